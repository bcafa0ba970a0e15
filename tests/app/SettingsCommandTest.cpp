// The settings command: the dialog works on a copy (typing without a selected row, a colour row's
// four fields, the key lists), the axis-label warning's two answers, Reset, Cancel, saving as the
// next start's defaults, the choosers, and OK taking the copy over.
#include <functional>

#include <wx/config.h>
#include <wx/listbox.h>
#include <wx/treectrl.h>

#include "FrameFixture.h"
#include "dialogs/EinstellungenDialog.h"
#include "objects/Einstellungen.h"
#include "objects/TaggedText.h"
#include "support/gui/ModalDialogScript.h"

namespace {

using Dialog = EinstellungenDialog;

struct SettingsCommandTest : FrameTest {
    const Einstellungen saved = GlobalSettings();

    void TearDown() override {
        GlobalSettings() = saved;
        wxConfigBase::Get()->DeleteEntry("AlleEinstellungen");
        FrameTest::TearDown();
    }

    // Runs the settings command; the script plays the dialog and answers how it ended.
    void Open(std::function<int(Dialog&)> play) {
        prompter.dialogScript = [play](wxDialog& shown) {
            return play(dynamic_cast<Dialog&>(shown));
        };
        Menu(SettingsId);
    }
    // Runs the settings command with the dialog really modal, so that its own buttons end it.
    void OpenModal(std::function<void(Dialog&)> play) {
        Open([play](Dialog& dialog) {
            ModalDialogScript script(
                [play](wxDialog& shown) { play(dynamic_cast<Dialog&>(shown)); });
            return dialog.ShowModal();
        });
    }

    static void Click(Dialog& dialog, int id) {
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(dialog.FindWindow(id));
        dialog.FindWindow(id)->ProcessWindowEvent(click);
    }
    // Selects the row of the key as a click would.
    static void SelectKey(Dialog& dialog, int listId, const wxString& key) {
        auto* list = Find<wxListBox>(dialog, listId);
        const int row = list->FindString(key);
        ASSERT_NE(row, wxNOT_FOUND) << key;
        list->SetSelection(row);
        wxCommandEvent select(wxEVT_LISTBOX, listId);
        select.SetEventObject(list);
        select.SetInt(row);
        list->ProcessWindowEvent(select);
    }
    // Typing replaces the field's text and raises its change event.
    static void Type(Dialog& dialog, int id, const wxString& text) {
        Find<wxTextCtrl>(dialog, id)->SetValue(text);
    }
    static wxString Shown(Dialog& dialog, int id) {
        return Find<wxTextCtrl>(dialog, id)->GetValue();
    }
};

TEST_F(SettingsCommandTest, TheCopyChangesOnlyUnderASelectedRowAndAColourFieldOnlyItsComponent) {
    GlobalSettings().DoubleValues["Zusatz"] = 1.5;
    Open([&](Dialog& dialog) {
        const Einstellungen& copy = dialog.Settings();
        // The lists hold exactly the store's keys.
        const struct {
            int id;
            size_t count;
        } lists[] = {{Dialog::PathListId, saved.StringValues.size()},
                     {Dialog::ColourListId, saved.Vec4Values.size()},
                     {Dialog::SizeListId, saved.DoubleValues.size() + 1}};
        for (const auto& list : lists)
            EXPECT_EQ(Find<wxListBox>(dialog, list.id)->GetCount(), list.count) << list.id;
        EXPECT_NE(Find<wxListBox>(dialog, Dialog::SizeListId)->FindString("Zusatz"), wxNOT_FOUND);

        const wxString before = copy.ToText();
        for (int id : {Dialog::PathValueId, Dialog::RedId, Dialog::AlphaId, Dialog::SizeValueId})
            Type(dialog, id, "0.75");
        EXPECT_EQ(copy.ToText(), before);

        const osg::Vec4f colour = copy.Vec4Values.at("Punktfarbe");
        SelectKey(dialog, Dialog::ColourListId, "Punktfarbe");
        const int fields[] = {Dialog::RedId, Dialog::GreenId, Dialog::BlueId, Dialog::AlphaId};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Shown(dialog, fields[i]), DoubleToText(colour[i])) << i;
        Type(dialog, Dialog::GreenId, "0.5");
        const osg::Vec4f changed = copy.Vec4Values.at("Punktfarbe");
        EXPECT_EQ(changed, osg::Vec4f(colour[0], 0.5f, colour[2], colour[3]));

        SelectKey(dialog, Dialog::SizeListId, "Zusatz");
        EXPECT_EQ(Shown(dialog, Dialog::SizeValueId), "1.5");
        Type(dialog, Dialog::SizeValueId, "kein");
        EXPECT_EQ(copy.DoubleValues.at("Zusatz"), 0);

        // Nothing reaches the store until the dialog ends with OK.
        EXPECT_EQ(GlobalSettings().Vec4Values.at("Punktfarbe"), colour);
        return Dialog::OkId;
    });
    EXPECT_EQ(GlobalSettings().Vec4Values.at("Punktfarbe")[1], 0.5f);
    EXPECT_EQ(GlobalSettings().DoubleValues.at("Zusatz"), 0);
}

TEST_F(SettingsCommandTest, YesToTheWarningKeepsTheDialogWithItsEditsAndNoEndsItAsOk) {
    prompter.yesNoAnswers = {true, false};
    OpenModal([&](Dialog& dialog) {
        Type(dialog, Dialog::XminId, "-10");
        Type(dialog, Dialog::XmaxId, "10");
        Type(dialog, Dialog::StepId, "0.09");
        Click(dialog, Dialog::OkId);
        EXPECT_TRUE(dialog.IsModal());
        EXPECT_EQ(Shown(dialog, Dialog::StepId), "0.09");
        EXPECT_EQ(dialog.Settings().DoubleValues.at("step"), 0.09);
        Click(dialog, Dialog::OkId);
    });
    ASSERT_EQ(prompter.yesNoAnswers.size(), 0u);
    EXPECT_TRUE(prompter.asked.back().StartsWith("WARNING|You are about to generate"));
    EXPECT_EQ(GlobalSettings().DoubleValues.at("step"), 0.09);
    EXPECT_EQ(GlobalSettings().DoubleValues.at("xmin"), -10);

    // 200 labels are still fine: OK ends the dialog without a question.
    const size_t questions = prompter.asked.size();
    OpenModal([&](Dialog& dialog) {
        Type(dialog, Dialog::StepId, "0.1");
        Click(dialog, Dialog::OkId);
    });
    EXPECT_EQ(prompter.asked.size(), questions + 1); // only the dialog itself
    EXPECT_EQ(GlobalSettings().DoubleValues.at("step"), 0.1);
}

TEST_F(SettingsCommandTest, ResetThenOkAppliesTheBuiltInDefaultsAndLaterEditsOnTop) {
    GlobalSettings().DoubleValues["xmin"] = -3;
    GlobalSettings().Vec4Values["Punktfarbe"] = osg::Vec4f(0.1f, 0.2f, 0.3f, 0.4f);
    GlobalSettings().BoolValues["ZeigeListe"] = false;
    Open([&](Dialog& dialog) {
        Click(dialog, Dialog::ResetId);
        // The pages still show the values from before.
        EXPECT_EQ(Shown(dialog, Dialog::XminId), "-3");
        Type(dialog, Dialog::YmaxId, "7");
        return Dialog::OkId;
    });
    Einstellungen expected;
    expected.DoubleValues["ymax"] = 7;
    EXPECT_EQ(GlobalSettings().ToText(), expected.ToText());
}

TEST_F(SettingsCommandTest, CancelLeavesTheStoreAndASavedDefaultWaitsForTheNextStart) {
    const wxString before = GlobalSettings().ToText();
    for (bool save : {false, true}) {
        SCOPED_TRACE(save ? "saved" : "not saved");
        Open([&](Dialog& dialog) {
            Type(dialog, Dialog::XminId, "-4");
            SelectKey(dialog, Dialog::PathListId, "LoadTexture");
            prompter.folderAnswers.push_back("/gewaehlt");
            Click(dialog, Dialog::ChooseFolderId);
            EXPECT_EQ(dialog.Settings().StringValues.at("LoadTexture"), "/gewaehlt");
            if (save)
                Click(dialog, Dialog::SaveAsDefaultId);
            return int(wxID_CANCEL);
        });
        EXPECT_EQ(GlobalSettings().ToText(), before);
        Einstellungen nextStart;
        EXPECT_EQ(nextStart.LoadFromConfig(*wxConfigBase::Get()), save);
        if (save) {
            EXPECT_EQ(nextStart.DoubleValues.at("xmin"), -4);
            EXPECT_EQ(nextStart.StringValues.at("LoadTexture"), "/gewaehlt");
        }
    }

    // The dialog's own Cancel button and its close box end it the same way.
    for (const std::function<void(Dialog&)>& end :
         {std::function<void(Dialog&)>([](Dialog& dialog) { Click(dialog, Dialog::CancelId); }),
          std::function<void(Dialog&)>(&ModalDialogScript::CloseBox)}) {
        OpenModal([&](Dialog& dialog) {
            Type(dialog, Dialog::XminId, "-5");
            end(dialog);
            EXPECT_FALSE(dialog.IsModal());
        });
        EXPECT_EQ(GlobalSettings().ToText(), before);
    }
}

TEST_F(SettingsCommandTest, CancelledChoosersKeepWhatWasChosenAndOkGivesTheTreeItsFont) {
    const wxFont chosen(wxFontInfo(17).Family(wxFONTFAMILY_TELETYPE));
    const wxFont treeFont = frame->ObjectTreeCtrl->GetFont();
    Open([&](Dialog& dialog) {
        Click(dialog, Dialog::TreeFontId); // cancelled before any choice
        EXPECT_FALSE(dialog.TreeFontChosen());
        prompter.fontAnswers = {chosen, wxFont()};
        Click(dialog, Dialog::TreeFontId);
        Click(dialog, Dialog::TreeFontId); // cancelled after a choice
        EXPECT_TRUE(dialog.TreeFontChosen());
        EXPECT_EQ(dialog.TreeFont(), chosen);

        prompter.colourAnswers = {wxColour(255, 0, 51), wxColour()};
        Click(dialog, Dialog::BackgroundId);
        Click(dialog, Dialog::BackgroundId);
        EXPECT_EQ(dialog.Settings().Vec3Values.at("Hintergrundfarbe"),
                  osg::Vec3f(1, 0, 51 / 255.0f));
        return int(wxID_CANCEL);
    });
    EXPECT_EQ(frame->ObjectTreeCtrl->GetFont(), treeFont);

    prompter.fontAnswers = {chosen};
    Open([&](Dialog& dialog) {
        Click(dialog, Dialog::TreeFontId);
        return Dialog::OkId;
    });
    EXPECT_EQ(frame->ObjectTreeCtrl->GetFont().GetPointSize(), 17);
}

} // namespace
