// The arrow buttons of the dialogs on a desktop with a window manager, with real clicks and keys:
// a click steps them, and keys typed after it never reach them (the toolkit's arrows would take
// digits into an unseen entry of their own and jump to them); the point and model dialogs open
// with their first value selected, so that a number typed at once replaces it.
#include <functional>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "FrameFixture.h"
#include "dialogs/FarbeundTexturDialog.h"
#include "dialogs/LocusEinstellungenDialog.h"
#include "dialogs/ModellDazuDialog.h"
#include "dialogs/NameandLabelDialog.h"
#include "dialogs/NewToolbarDialog.h"
#include "dialogs/PunktDazuDialog.h"
#include "dialogs/Schieberegler.h"
#include "dialogs/wxSpinCtrlDbl.h"
#include "objects/KynModel.h"
#include "support/SourceTree.h"

namespace {

struct ArrowButtonsTest : DesktopFrameTest {
    void SetUp() override {
        DesktopFrameTest::SetUp();
        SizeOnDesktop(*frame);
    }

    KynPoint* PointAt(osg::Vec3f position) {
        Menu(FreePointMenuId); // as the side panel's button makes it, with its hidden dialog
        auto* point = dynamic_cast<KynPoint*>(frame->Document.GetObjects().back());
        point->SetPosition(position);
        point->UpdateDependents();
        return point;
    }
    // A model without a file, at the origin.
    KynModel* Model() {
        auto* model = new KynModel;
        model->SetName("M");
        model->Realize();
        frame->Document.AddObject(model);
        return model;
    }
    // The dialog the object editor opened, once the window manager has made it the active
    // window.
    wxDialog* Edit(KynObject& object) {
        frame->EditObject(&object);
        auto* dialog = dynamic_cast<wxDialog*>(object.GetEditDialog());
        if (dialog)
            Activated(*dialog);
        return dialog;
    }
    static void Activated(wxTopLevelWindow& window) {
        RunEventsUntil([&] { return window.IsActive(); });
        RunEventsFor(200);
        ASSERT_TRUE(window.IsActive()) << window.GetTitle();
    }
    // Keys pressed as the display server delivers them.
    static void Type(std::initializer_list<int> keys) {
        wxUIActionSimulator keyboard;
        for (int key : keys) {
            keyboard.Char(key);
            RunEventsFor(100);
        }
    }
    // A click on the arrow that counts up: the upper one, or the right one of arrows the toolkit
    // lays out side by side.
    static void ClickUp(wxWindow& arrows) {
        wxUIActionSimulator mouse;
        const wxRect shown = arrows.GetScreenRect();
        const bool sideBySide = shown.width > shown.height;
        mouse.MouseMove(shown.GetPosition() + (sideBySide
                                                   ? wxPoint(shown.width * 3 / 4, shown.height / 2)
                                                   : wxPoint(shown.width / 2, shown.height / 4)));
        RunEventsFor(100);
        mouse.MouseClick();
        RunEventsFor(200);
    }
};

// The arrows a click steps and the number they step; none for arrows that step nothing.
struct ArrowRow {
    wxWindow* arrows;
    std::function<double()> value;
};
using RowOf = std::function<ArrowRow(wxWindow& dialog)>;

// The arrows of a real-valued spin control and its value.
RowOf SpinControlRow(int id) {
    return [id](wxWindow& dialog) {
        auto* control = Find<wxSpinCtrlDbl>(dialog, id);
        return ArrowRow{control->FindWindow("wxSpinButton"),
                        [control] { return control->GetValue(); }};
    };
}

// A button the dialog shows, where typed digits do nothing.
wxButton* ShownButton(wxWindow& window) {
    for (wxWindow* child : window.GetChildren()) {
        if (auto* button = wxDynamicCast(child, wxButton); button && button->IsShownOnScreen())
            return button;
        if (wxButton* inner = ShownButton(*child))
            return inner;
    }
    return nullptr;
}

} // namespace

// The first value's text has the focus with its text selected, also when the dialog opens again:
// a number typed at once replaces it and moves the object.
TEST_F(ArrowButtonsTest, PointAndModelDialogsOpenWithTheirFirstValueSelected) {
    KynPoint* point = PointAt({4, 2, 3});
    KynModel* model = Model();
    const struct {
        KynPoint* object; // a model is a point too
        int firstText;
    } cases[] = {{point, PunktDazuDialog::XTextId}, {model, ModellDazuDialog::XTextId}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object->GetName().utf8_string());
        for (const char* typed : {"7", "5"}) {
            wxDialog* opened = Edit(*c.object);
            ASSERT_TRUE(opened);
            wxDialog& dialog = *opened;
            auto* first = wxDynamicCast(dialog.FindWindow(c.firstText), wxTextCtrl);
            ASSERT_EQ(wxWindow::FindFocus(), first);
            long from = 0, to = 0;
            first->GetSelection(&from, &to);
            EXPECT_EQ(from, 0);
            EXPECT_EQ(to, first->GetLastPosition());

            Type({*typed, WXK_TAB});
            EXPECT_EQ(first->GetValue(), typed);
            EXPECT_EQ(c.object->GetPosition().x(), wxAtoi(typed));
            // OK hides the dialog; the object editor shows it again.
            wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
            dialog.FindWindow(wxID_OK)->ProcessWindowEvent(ok);
            ASSERT_FALSE(dialog.IsShown());
        }
    }
    EXPECT_EQ(point->GetPosition(), osg::Vec3f(5, 2, 3));
}

// A click on the arrows steps them once and leaves the focus where it was: on a button, where
// the digit typed next and Tab change nothing. The coordinate rows and the real-valued spin
// controls of the other dialogs alike; the tool-bar editor's arrows step nothing.
TEST_F(ArrowButtonsTest, AClickStepsTheArrowsAndTheKeysTypedNextMissThem) {
    frame->LoadConstructionFile(
        wxString::FromUTF8((ProgramDataDir() / "Beispiele" / "Ortslinie.kynsave").string()));
    Konstruktion& document = frame->Document;
    KynPoint* point = PointAt({4, 2, 3});
    KynModel* model = Model();
    KynObject* locus = document.GetObject(document.FindObjectIndexByName("LOCUS"));
    ASSERT_TRUE(locus);
    Menu(NewSliderId);
    KynObject* slider = document.GetObjects().back();

    // What a case checks on its dialog while it is shown and active.
    using Check = std::function<void(wxTopLevelWindow&)>;
    using Opener = std::function<void(const Check&)>;
    const auto edit = [this](KynObject* object) -> Opener {
        return [this, object](const Check& check) {
            wxDialog* dialog = Edit(*object);
            ASSERT_TRUE(dialog);
            check(*dialog);
        };
    };
    // A modal dialog's check runs inside its run, as its user acts there.
    const auto modal = [this](std::function<void()> command) -> Opener {
        return [this, command](const Check& check) {
            prompter.dialogScript = [check](wxDialog& dialog) {
                dialog.Show();
                Activated(dialog);
                check(dialog);
                dialog.Hide();
                return int(wxID_CANCEL);
            };
            command();
        };
    };
    const auto popup = [this, point](int command) {
        return [this, point, command] {
            frame->PopupObject = point;
            Menu(command);
        };
    };
    const Opener colour = [&](const Check& check) {
        popup(PopupColourAndTextureId)();
        auto* dialog = dynamic_cast<FarbeundTexturDialog*>(point->GetColourDialog());
        ASSERT_TRUE(dialog);
        Find<wxNotebook>(*dialog, FarbeundTexturDialog::NotebookId)->SetSelection(1); // "Groesse"
        Activated(*dialog);
        check(*dialog);
    };
    const Opener toolbarEditor = [&](const Check& check) {
        NewToolbarDialog* editor = OpenToolbarEditor(*frame);
        ASSERT_TRUE(editor);
        Activated(*editor);
        check(*editor);
        editor->Destroy();
    };
    const auto coordinate = [](int arrowsId, std::function<double()> value) -> RowOf {
        return [arrowsId, value](wxWindow& dialog) {
            return ArrowRow{dialog.FindWindow(arrowsId), value};
        };
    };
    const struct {
        const char* name;
        Opener open;
        RowOf row;
        double step;
    } cases[] = {
        {"point", edit(point),
         coordinate(PunktDazuDialog::XSpinId, [point] { return point->GetPosition().x(); }), 0.1},
        {"model", edit(model),
         coordinate(ModellDazuDialog::ScaleSpinId, [model] { return model->GetScale().x(); }),
         0.01},
        {"slider", modal([&] { frame->EditObject(slider); }),
         SpinControlRow(Schieberegler::MinimumId), 0.5},
        {"locus", edit(locus), SpinControlRow(LocusEinstellungenDialog::StepXId), 0.05},
        {"colour", colour, SpinControlRow(FarbeundTexturDialog::SizeId), 0.01},
        {"label", modal(popup(PopupNameId)), SpinControlRow(NameandLabelDialog::SizeId), 0.1},
        {"tool-bar editor", toolbarEditor, coordinate(NewToolbarDialog::CommandSpinId, nullptr), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool checked = false;
        c.open([&](wxTopLevelWindow& dialog) {
            checked = true;
            const ArrowRow row = c.row(dialog);
            ASSERT_TRUE(row.arrows);
            wxButton* button = ShownButton(dialog);
            ASSERT_TRUE(button);
            button->SetFocus();
            RunEventsUntil([&] { return wxWindow::FindFocus() == button; });
            const double stepped = (row.value ? row.value() : 0) + c.step;

            const auto expectStepped = [&] {
                if (row.value) {
                    EXPECT_NEAR(row.value(), stepped, 1e-5);
                }
            };
            ClickUp(*row.arrows);
            expectStepped();
            EXPECT_EQ(wxWindow::FindFocus(), button);
            Type({'7', WXK_TAB});
            expectStepped();
        });
        EXPECT_TRUE(checked);
    }
}
