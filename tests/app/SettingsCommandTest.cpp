// The settings command: the dialog works on a copy (typing without a selected row, a colour row's
// four fields, the key lists), the axis-label warning's two answers, Reset showing what OK then
// applies, the decimals on two pages, the values OK refuses and the zeros it keeps, Cancel, saving
// as the next start's defaults, the choosers, and OK taking the copy over.
#include <functional>

#include <map>

#include <wx/checkbox.h>
#include <wx/config.h>
#include <wx/listbox.h>
#include <wx/radiobox.h>
#include <wx/spinctrl.h>
#include <wx/treectrl.h>

#include "FrameFixture.h"
#include "dialogs/EinstellungenDialog.h"
#include "objects/Einstellungen.h"
#include "objects/TaggedText.h"
#include "support/ScratchFiles.h"
#include "support/gui/ModalDialogScript.h"

namespace {

using Dialog = EinstellungenDialog;

// Each test drives the settings command through Open or OpenModal. Open plays the dialog without
// showing it and returns the result code itself, so the OK button's handler does not run.
// OpenModal runs a real modal loop, so Click on OK or Cancel goes through the dialog's own checks.
// Both return only after the command has finished, so the tests can read GlobalSettings() straight
// after them.
struct SettingsCommandTest : FrameTest {
    // A copy by value, taken when the test object is built and so before a test body changes the
    // store. Tests also use it as the expected value of whatever the dialog must leave alone.
    const Einstellungen saved = GlobalSettings();

    void TearDown() override {
        // The store comes back first, because the next line applies whatever the store holds at
        // that moment.
        GlobalSettings() = saved;
        ApplyDisplaySettings(GlobalSettings());
        // The configuration object outlives a single test. An entry left behind would make
        // LoadFromConfig find saved defaults where the Cancel test expects none.
        wxConfigBase::Get()->DeleteEntry("AlleEinstellungen");
        FrameTest::TearDown();
    }

    // Runs the settings command; the script plays the dialog and answers how it ended.
    void Open(std::function<int(Dialog&)> play) {
        // The lambda holds its own copy of play, so the script stays valid for as long as the
        // prompter keeps it. The cast is to a reference, so any other dialog arriving here throws
        // std::bad_cast instead of being played wrongly.
        prompter.dialogScript = [play](wxDialog& shown) {
            return play(dynamic_cast<Dialog&>(shown));
        };
        Menu(SettingsId);
    }
    // Runs the settings command with the dialog really modal, so that its own buttons end it.
    void OpenModal(std::function<void(Dialog&)> play) {
        Open([play](Dialog& dialog) {
            // The script object has to exist before ShowModal blocks and must live until it
            // returns, as play runs inside that modal loop.
            ModalDialogScript script(
                [play](wxDialog& shown) { play(dynamic_cast<Dialog&>(shown)); });
            // The code that the pressed button ended the dialog with goes back to the command,
            // just as a plain Open script returns its own.
            return dialog.ShowModal();
        });
    }

    // ProcessWindowEvent runs the handler before it returns, so a test can check the effect on its
    // next line. The id must belong to a window of the dialog, since the result of FindWindow is
    // used unchecked.
    static void Click(Dialog& dialog, int id) {
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(dialog.FindWindow(id));
        dialog.FindWindow(id)->ProcessWindowEvent(click);
    }
    // Selects the row of the key as a click would.
    static void SelectKey(Dialog& dialog, int listId, const wxString& key) {
        auto* list = Find<wxListBox>(dialog, listId);
        const int row = list->FindString(key);
        // ASSERT_NE leaves only this helper, which is why it returns void. The calling test
        // records the failure and runs on without a selected row.
        ASSERT_NE(row, wxNOT_FOUND) << key;
        // SetSelection raises no event in wxWidgets, so the dialog would not notice the new row.
        // The listbox event sent below tells it.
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
    static wxString ShownText(Dialog& dialog, int id) {
        return Find<wxTextCtrl>(dialog, id)->GetValue();
    }
    // The decimals' spin set as a user's arrows set it.
    static void SpinDecimals(Dialog& dialog, int value) {
        auto* spin = Find<wxSpinCtrl>(dialog, Dialog::DecimalsId);
        // Setting a spin control's value from code raises no spin event either, so the event is
        // built and sent by hand with the same value.
        spin->SetValue(value);
        wxSpinEvent changed(wxEVT_SPINCTRL, Dialog::DecimalsId);
        changed.SetEventObject(spin);
        changed.SetPosition(value);
        spin->ProcessWindowEvent(changed);
    }

    // What every control of the pages shows, by id.
    using Shown = std::map<int, wxString>;
    // Flattens the dialog into a map that two openings can be compared by. Check boxes become 1 or
    // 0, radio boxes and spins their number, text fields their text. If two controls shared an id,
    // the one visited later would replace the other.
    static Shown PagesShow(Dialog& dialog) {
        Shown shown;
        // A std::function, because the lambda has to call itself by name to go down the window
        // tree.
        std::function<void(wxWindow&)> walk = [&](wxWindow& window) {
            for (wxWindow* child : window.GetChildren()) {
                if (auto* box = wxDynamicCast(child, wxCheckBox))
                    shown[box->GetId()] = box->GetValue() ? "1" : "0";
                else if (auto* radio = wxDynamicCast(child, wxRadioBox))
                    shown[radio->GetId()] = wxString::Format("%d", radio->GetSelection());
                else if (auto* spin = wxDynamicCast(child, wxSpinCtrl))
                    shown[spin->GetId()] = wxString::Format("%d", spin->GetValue());
                else if (auto* text = wxDynamicCast(child, wxTextCtrl))
                    shown[text->GetId()] = text->GetValue();
                // Pages and panels are themselves children of the dialog, so the controls are
                // reached only by descending. Pages that are not in front are included too.
                walk(*child);
            }
        };
        walk(dialog);
        return shown;
    }
};

TEST_F(SettingsCommandTest, TheCopyChangesOnlyUnderASelectedRowAndAColourFieldOnlyItsComponent) {
    // Added after the fixture took its copy, so the size list must be one row longer than
    // saved.DoubleValues. The key must be there before Open, as the dialog builds its lists from
    // the store.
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
        // The count alone would not show that the additional row is this key.
        EXPECT_NE(Find<wxListBox>(dialog, Dialog::SizeListId)->FindString("Zusatz"), wxNOT_FOUND);

        // The text form covers the whole copy, so one comparison shows that none of the four edits
        // below got through.
        const wxString before = copy.ToText();
        // One path field, two colour components and the size field: each writes to the key of its
        // list's selected row, and no row is selected yet.
        for (int id : {Dialog::PathValueId, Dialog::RedId, Dialog::AlphaId, Dialog::SizeValueId})
            Type(dialog, id, "0.75");
        EXPECT_EQ(copy.ToText(), before);

        // Taken by value on purpose. A reference would follow the edit below, and the comparison
        // with the old components would prove nothing.
        const osg::Vec4f colour = copy.Vec4Values.at("Punktfarbe");
        SelectKey(dialog, Dialog::ColourListId, "Punktfarbe");
        const int fields[] = {Dialog::RedId, Dialog::GreenId, Dialog::BlueId, Dialog::AlphaId};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(ShownText(dialog, fields[i]), DoubleToText(colour[i])) << i;
        // Green is component 1, so only colour[1] may become 0.5. That number is exact in a float,
        // which allows the plain equality check.
        Type(dialog, Dialog::GreenId, "0.5");
        const osg::Vec4f changed = copy.Vec4Values.at("Punktfarbe");
        EXPECT_EQ(changed, osg::Vec4f(colour[0], 0.5f, colour[2], colour[3]));

        SelectKey(dialog, Dialog::SizeListId, "Zusatz");
        EXPECT_EQ(ShownText(dialog, Dialog::SizeValueId), "1.5");
        // A text that is no number stands as 0 in the copy while it is being typed. Refusing it is
        // left to the OK button.
        Type(dialog, Dialog::SizeValueId, "kein");
        EXPECT_EQ(copy.DoubleValues.at("Zusatz"), 0);

        // Nothing reaches the store until the dialog ends with OK.
        EXPECT_EQ(GlobalSettings().Vec4Values.at("Punktfarbe"), colour);
        // The code is returned directly and no button is pressed, so the check that refuses such a
        // text does not run and the 0 reaches the store.
        return Dialog::OkId;
    });
    EXPECT_EQ(GlobalSettings().Vec4Values.at("Punktfarbe")[1], 0.5f);
    EXPECT_EQ(GlobalSettings().DoubleValues.at("Zusatz"), 0);
}

TEST_F(SettingsCommandTest, YesToTheWarningKeepsTheDialogWithItsEditsAndNoEndsItAsOk) {
    // The answers are used in order: yes to the first OK, which keeps the dialog open, and no to
    // the second, which ends it.
    prompter.yesNoAnswers = {true, false};
    OpenModal([&](Dialog& dialog) {
        Type(dialog, Dialog::XminId, "-10");
        Type(dialog, Dialog::XmaxId, "10");
        // From -10 to 10 the axis spans 20 units. A step of 0.09 gives about 222 labels, above the
        // limit of 200, so OK has to ask.
        Type(dialog, Dialog::StepId, "0.09");
        Click(dialog, Dialog::OkId);
        // The handler has already run by now, so a dialog that is still modal means the yes kept
        // it open.
        EXPECT_TRUE(dialog.IsModal());
        EXPECT_EQ(ShownText(dialog, Dialog::StepId), "0.09");
        EXPECT_EQ(dialog.Settings().DoubleValues.at("step"), 0.09);
        Click(dialog, Dialog::OkId);
    });
    // An empty queue shows that both clicks on OK asked their question.
    ASSERT_EQ(prompter.yesNoAnswers.size(), 0u);
    EXPECT_TRUE(prompter.asked.back().StartsWith("WARNING|You are about to generate"));
    EXPECT_EQ(GlobalSettings().DoubleValues.at("step"), 0.09);
    EXPECT_EQ(GlobalSettings().DoubleValues.at("xmin"), -10);

    // 200 labels are still fine: OK ends the dialog without a question.
    const size_t questions = prompter.asked.size();
    OpenModal([&](Dialog& dialog) {
        // Only the step is typed, because the first OK already stored -10 and 10. 20 / 0.1 is 200
        // labels, just within the limit.
        Type(dialog, Dialog::StepId, "0.1");
        Click(dialog, Dialog::OkId);
    });
    EXPECT_EQ(prompter.asked.size(), questions + 1); // only the dialog itself
    EXPECT_EQ(GlobalSettings().DoubleValues.at("step"), 0.1);
}

TEST_F(SettingsCommandTest, ResetShowsTheBuiltInDefaultsWhichOkAppliesAndCancelDrops) {
    // A lesson in degrees with 4 decimals, the axes hidden, a view box from -5 and own colours,
    // sizes and folders.
    Einstellungen& lesson = GlobalSettings();
    lesson.BoolValues["UseDegree"] = true;
    lesson.DoubleValues["Nachkommastellen"] = 4;
    lesson.BoolValues["ZeigeKoordinatensystem"] = false;
    lesson.BoolValues["UndoNichtSpeichern"] = true;
    for (const char* key : {"xmin", "ymin", "zmin"})
        lesson.DoubleValues[key] = -5;
    lesson.Vec4Values["Punktfarbe"] = osg::Vec4f(0.2f, 0.4f, 0.6f, 0.8f);
    lesson.StringValues["LoadTexture"] = "/eigene/Texturen";
    // Carries the lesson's settings into the frame and the globals, so DecimalPlaces no longer has
    // its default. Otherwise the later check for 2 would hold even if OK applied nothing.
    frame->ApplyViewSettings();
    // A text snapshot, because lesson is a reference to the store and changes along with it.
    const wxString before = lesson.ToText();
    // A freshly built object holds the built-in defaults and serves as the yardstick for what
    // Reset must produce.
    const Einstellungen defaults;
    // The value fields show the key of the selected row, so the same three rows must be selected
    // in each opening before the pages can be compared.
    const auto selectRows = [](Dialog& dialog) {
        SelectKey(dialog, Dialog::PathListId, "LoadTexture");
        SelectKey(dialog, Dialog::ColourListId, "Punktfarbe");
        SelectKey(dialog, Dialog::SizeListId, "Nachkommastellen");
    };

    // Cancel comes first because it must leave the lesson in place for the OK round. The other way
    // round, the lesson would already be replaced by the defaults.
    for (const int end : {int(wxID_CANCEL), int(Dialog::OkId)}) {
        SCOPED_TRACE(end);
        Shown shownAtEnd;
        Open([&](Dialog& dialog) {
            selectRows(dialog);
            Click(dialog, Dialog::ResetId);
            // The pages show the built-in defaults at once.
            EXPECT_EQ(Find<wxRadioBox>(dialog, Dialog::AngleUnitId)->GetSelection(), 0);
            EXPECT_EQ(Find<wxSpinCtrl>(dialog, Dialog::DecimalsId)->GetValue(), 2);
            EXPECT_TRUE(Find<wxCheckBox>(dialog, Dialog::ShowAxesId)->GetValue());
            // The box has the opposite sense of its setting: UndoNichtSpeichern is true in the
            // lesson, which leaves the box empty, and Reset ticks it.
            EXPECT_TRUE(Find<wxCheckBox>(dialog, Dialog::SaveUndosId)->GetValue());
            EXPECT_EQ(ShownText(dialog, Dialog::XminId), "-10");
            // The selected size row is Nachkommastellen, so this field shows the same 2 as the
            // spin.
            EXPECT_EQ(ShownText(dialog, Dialog::SizeValueId), "2");
            EXPECT_EQ(ShownText(dialog, Dialog::RedId), "1");
            EXPECT_EQ(ShownText(dialog, Dialog::AlphaId), "1");
            EXPECT_EQ(ShownText(dialog, Dialog::PathValueId),
                      defaults.StringValues.at("LoadTexture"));
            // Recorded before the dialog ends, to be held against a second dialog opened on the
            // applied values.
            shownAtEnd = PagesShow(dialog);
            return end;
        });
        if (end != Dialog::OkId) {
            EXPECT_EQ(GlobalSettings().ToText(), before);
            continue;
        }
        EXPECT_EQ(GlobalSettings().ToText(), defaults.ToText());
        EXPECT_EQ(DecimalPlaces, 2);
        // Opened again on what OK applied, the pages show what they showed.
        Open([&](Dialog& dialog) {
            selectRows(dialog);
            EXPECT_EQ(PagesShow(dialog), shownAtEnd);
            return int(wxID_CANCEL);
        });
    }
}

TEST_F(SettingsCommandTest, AFieldEditedAfterResetOverridesOnlyItsOwnKey) {
    // Neither value is the built-in one, so a Reset that skipped a key would show in the final
    // comparison.
    GlobalSettings().DoubleValues["xmin"] = -3;
    GlobalSettings().Vec4Values["Punktfarbe"] = osg::Vec4f(0.1f, 0.2f, 0.3f, 0.4f);
    Open([&](Dialog& dialog) {
        Click(dialog, Dialog::ResetId);
        Type(dialog, Dialog::YmaxId, "7");
        return Dialog::OkId;
    });
    // Built-in defaults with one key changed. Comparing the text forms checks the other keys as
    // well, not only ymax.
    Einstellungen expected;
    expected.DoubleValues["ymax"] = 7;
    EXPECT_EQ(GlobalSettings().ToText(), expected.ToText());
}

TEST_F(SettingsCommandTest, TheDecimalsShowOneValueOnBothPagesWhicheverWasEditedLast) {
    // With the field last, the spin goes to 3 and the field then to 4, so 4 is stored. With the
    // spin last, the field goes to 5 and the spin then to 3, so 3 is stored. After each edit the
    // other control must already have followed.
    for (const bool spinLast : {false, true}) {
        SCOPED_TRACE(spinLast ? "spin last" : "field last");
        Open([&](Dialog& dialog) {
            SelectKey(dialog, Dialog::SizeListId, "Nachkommastellen");
            auto* spin = Find<wxSpinCtrl>(dialog, Dialog::DecimalsId);
            if (spinLast) {
                Type(dialog, Dialog::SizeValueId, "5");
                EXPECT_EQ(spin->GetValue(), 5);
            }
            SpinDecimals(dialog, 3);
            EXPECT_EQ(ShownText(dialog, Dialog::SizeValueId), "3");
            if (!spinLast) {
                Type(dialog, Dialog::SizeValueId, "4");
                EXPECT_EQ(spin->GetValue(), 4);
            }
            return Dialog::OkId;
        });
        EXPECT_EQ(GlobalSettings().DoubleValues.at("Nachkommastellen"), spinLast ? 3 : 4);
    }

    // Decimals OK refuses show on both pages too, until either page puts them right.
    OpenModal([&](Dialog& dialog) {
        SelectKey(dialog, Dialog::SizeListId, "Nachkommastellen");
        auto* spin = Find<wxSpinCtrl>(dialog, Dialog::DecimalsId);
        Type(dialog, Dialog::SizeValueId, "7");
        // 7 lies above the spin's usual maximum of 6, so its range has to widen to show it.
        EXPECT_EQ(spin->GetValue(), 7);
        Click(dialog, Dialog::OkId);
        EXPECT_TRUE(dialog.IsModal());
        // Put right, the spin's arrows no longer offer the refused value.
        Type(dialog, Dialog::SizeValueId, "3");
        EXPECT_EQ(spin->GetValue(), 3);
        // The widened range must shrink again as soon as a permitted value is typed.
        EXPECT_EQ(spin->GetMax(), 6);
        // The second refusal is a text that is no number, and this time it is put right from the
        // spin instead of the field.
        Type(dialog, Dialog::SizeValueId, "sechs");
        Click(dialog, Dialog::OkId);
        EXPECT_TRUE(dialog.IsModal());
        SpinDecimals(dialog, 6);
        EXPECT_EQ(ShownText(dialog, Dialog::SizeValueId), "6");
        Click(dialog, Dialog::OkId);
        EXPECT_FALSE(dialog.IsModal());
    });
    EXPECT_EQ(GlobalSettings().DoubleValues.at("Nachkommastellen"), 6);

    // Decimals beyond the spin's range, from an older lesson, show as they are on both pages and
    // stay through OK.
    GlobalSettings().DoubleValues["Nachkommastellen"] = 10;
    OpenModal([&](Dialog& dialog) {
        EXPECT_EQ(Find<wxSpinCtrl>(dialog, Dialog::DecimalsId)->GetValue(), 10);
        SelectKey(dialog, Dialog::SizeListId, "Nachkommastellen");
        EXPECT_EQ(ShownText(dialog, Dialog::SizeValueId), "10");
        // Selecting the row is no edit, so the stored 10 passes although a typed 7 was refused
        // above.
        Click(dialog, Dialog::OkId);
        EXPECT_FALSE(dialog.IsModal());
    });
    EXPECT_EQ(GlobalSettings().DoubleValues.at("Nachkommastellen"), 10);
}

TEST_F(SettingsCommandTest, OkRefusesASizeBelowZeroAndDecimalsItDoesNotOfferAndKeepsAZero) {
    const wxString decimals = "Message|Nachkommastellen muss eine ganze Zahl von 0 bis 6 sein!";
    // For a refused row, applied is the value the store had before, so these numbers must match
    // what the fixture's saved copy holds. For a taken row it is the typed value as it is stored.
    const struct {
        const char* key;
        const char* typed;
        const char* refusal; // none: taken
        double applied;
    } rows[] = {
        {"Punktgr", "-1", "Message|Punktgr kann nicht kleiner als 0 sein!", 0.15},
        {"Kreisgr", "-0.01", "Message|Kreisgr kann nicht kleiner als 0 sein!", 0.07},
        {"Nachkommastellen", "-1", decimals, 2},
        {"Nachkommastellen", "7", decimals, 2},
        {"Nachkommastellen", "2.5", decimals, 2},
        // A decimal comma stands for the point.
        {"Nachkommastellen", "1,5", decimals, 2},
        // A text that is no number, or one too large, would stand as 0.
        {"Punktgr", "abc", "Message|Punktgr muss eine Zahl sein!", 0.15},
        {"Punktgr", "", "Message|Punktgr muss eine Zahl sein!", 0.15},
        {"Punktgr", "1e40", "Message|Diese Zahl ist zu gross fuer Punktgr!", 0.15},
        {"Nachkommastellen", "1e40", "Message|Diese Zahl ist zu gross fuer Nachkommastellen!", 2},
        {"xmax", "x", "Message|xmax muss eine Zahl sein!", 10},
        {"Punktgr", "1,5", nullptr, 1.5},
        {"Punktgr", "0", nullptr, 0},
        {"Geradengr", "-0", nullptr, 0},
        {"Nachkommastellen", "0", nullptr, 0},
        {"Nachkommastellen", "6", nullptr, 6},
        {"EyeSeparation", "0", nullptr, 0},
        // The view box holds no size: its 0 still means "not set".
        {"xmin", "0", nullptr, -10},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.key) + " " + row.typed);
        // Each row starts from the same store and an empty record. A value taken by an earlier row
        // would otherwise pass for this row's result.
        GlobalSettings() = saved;
        prompter.asked.clear();
        OpenModal([&](Dialog& dialog) {
            SelectKey(dialog, Dialog::SizeListId, row.key);
            Type(dialog, Dialog::SizeValueId, row.typed);
            Click(dialog, Dialog::OkId);
            EXPECT_EQ(dialog.IsModal(), row.refusal != nullptr);
            // A row that was taken has already ended the dialog, so there is nothing left to
            // inspect or cancel.
            if (!dialog.IsModal())
                return;
            EXPECT_EQ(ShownText(dialog, Dialog::SizeValueId), row.typed) << "the edit stays";
            // A refusal leaves the modal loop running, so the script has to end it. Cancel also
            // keeps the refused edit out of the store.
            Click(dialog, Dialog::CancelId);
        });
        // The prompter records the opening of the dialog as well, so only the message entries are
        // compared. A taken row must have none.
        std::vector<wxString> messages;
        for (const wxString& asked : prompter.asked)
            if (asked.StartsWith("Message|"))
                messages.push_back(asked);
        EXPECT_EQ(messages,
                  row.refusal ? std::vector<wxString>{row.refusal} : std::vector<wxString>{});
        // Equality treats both zeros alike, so the row typed as -0 passes whichever sign the
        // stored zero has.
        EXPECT_EQ(GlobalSettings().DoubleValues.at(row.key), row.applied);
        // What OK took reads back from the settings a lesson and the configuration keep.
        Einstellungen reread;
        reread.FromText(GlobalSettings().ToText(), true);
        EXPECT_EQ(reread.DoubleValues.at(row.key), row.applied);
    }
}

// The view box and the colour fields read as the size field does; a colour field that does not
// read is named with its component, and the colour keeps its value.
TEST_F(SettingsCommandTest, ViewBoxAndColourFieldsTakeADecimalCommaOrOkNamesTheField) {
    // The first column decides the route: with a colour name its list row is selected first,
    // without one the field belongs to the view box and needs no row.
    const struct {
        const char* colour; // the view box when none
        int field;
        const char* typed;
        const char* refusal; // none: taken
    } rows[] = {
        {nullptr, Dialog::XminId, "-5,5", nullptr},
        {nullptr, Dialog::XminId, "", nullptr},
        {nullptr, Dialog::XminId, "-5,5x", "Message|xmin muss eine Zahl sein!"},
        {nullptr, Dialog::StepId, "1e40", "Message|Diese Zahl ist zu gross fuer step!"},
        {"Punktfarbe", Dialog::GreenId, "0,5", nullptr},
        {"Punktfarbe", Dialog::GreenId, "0.5x", "Message|Punktfarbe (Gruen) muss eine Zahl sein!"},
        {"Punktfarbe", Dialog::AlphaId, "", "Message|Punktfarbe (Alpha) muss eine Zahl sein!"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        GlobalSettings() = saved;
        prompter.asked.clear();
        OpenModal([&](Dialog& dialog) {
            if (row.colour)
                SelectKey(dialog, Dialog::ColourListId, row.colour);
            Type(dialog, row.field, row.typed);
            Click(dialog, Dialog::OkId);
            EXPECT_EQ(dialog.IsModal(), row.refusal != nullptr);
            if (dialog.IsModal())
                Click(dialog, Dialog::CancelId);
        });
        // The complete record is compared here, so a second message or an unexpected question
        // fails the row too.
        const std::vector<wxString> dialog = {"dialog|EinstellungenDialog"};
        const std::vector<wxString> refused = {dialog[0], row.refusal ? row.refusal : ""};
        EXPECT_EQ(prompter.asked, row.refusal ? refused : dialog);
        if (row.colour) {
            // Relies on the four colour ids being consecutive in the order red, green, blue,
            // alpha: GreenId - RedId is 1 and AlphaId - RedId is 3, the indices into the vector.
            const float component =
                GlobalSettings().Vec4Values.at(row.colour)[row.field - Dialog::RedId];
            const float before = saved.Vec4Values.at(row.colour)[row.field - Dialog::RedId];
            EXPECT_EQ(component, row.refusal ? before : 0.5f);
        } else {
            // Only these two view box fields occur in the table; a row for another field would
            // need its key added here.
            const wxString key = row.field == Dialog::XminId ? "xmin" : "step";
            // An empty view box field is taken but leaves the saved value, just as a refusal does.
            // The one other taken row is "-5,5", hence -5.5.
            EXPECT_EQ(GlobalSettings().DoubleValues.at(key),
                      row.refusal || !*row.typed ? saved.DoubleValues.at(key) : -5.5);
        }
    }
}

TEST_F(SettingsCommandTest, ASizeAndDecimalsOfZeroStayThroughSavingAndOpeningTheLesson) {
    ScratchFolder folder;
    Open([&](Dialog& dialog) {
        SelectKey(dialog, Dialog::SizeListId, "Punktgr");
        Type(dialog, Dialog::SizeValueId, "0");
        SpinDecimals(dialog, 0);
        return Dialog::OkId;
    });
    Enter("A=Punkt(1,1,1)");
    prompter.fileAnswers = {folder.File("Null.kynsave")};
    Menu(SaveAsId);
    // Puts the former size and decimals back, so the zeros checked below can only have come from
    // the opened file.
    GlobalSettings() = saved;
    Menu(NewId);
    prompter.fileAnswers = {folder.File("Null.kynsave")};
    Menu(OpenId);
    EXPECT_EQ(GlobalSettings().DoubleValues.at("Punktgr"), 0);
    EXPECT_EQ(GlobalSettings().DoubleValues.at("Nachkommastellen"), 0);
    EXPECT_EQ(DecimalPlaces, 0);
    // Asserted, because the next line dereferences the result.
    ASSERT_NE(frame->Document.FindObjectByName("A"), nullptr);
    // The point was made while the size setting was 0, and its own size must survive the file as
    // well.
    EXPECT_EQ(frame->Document.FindObjectByName("A")->GetSize(), 0);
}

TEST_F(SettingsCommandTest, CancelLeavesTheStoreAndASavedDefaultWaitsForTheNextStart) {
    const wxString before = GlobalSettings().ToText();
    // The round without saving has to come first, because the saving round leaves an entry in the
    // configuration that LoadFromConfig would then find.
    for (bool save : {false, true}) {
        SCOPED_TRACE(save ? "saved" : "not saved");
        Open([&](Dialog& dialog) {
            Type(dialog, Dialog::XminId, "-4");
            SelectKey(dialog, Dialog::PathListId, "LoadTexture");
            // The answer must be queued before the click, since the handler asks for the folder
            // while Click is still running.
            prompter.folderAnswers.push_back("/gewaehlt");
            Click(dialog, Dialog::ChooseFolderId);
            EXPECT_EQ(dialog.Settings().StringValues.at("LoadTexture"), "/gewaehlt");
            // Saving takes the dialog's copy with its edits, not the store, so the -4 gets into
            // the configuration even though Cancel follows.
            if (save)
                Click(dialog, Dialog::SaveAsDefaultId);
            return int(wxID_CANCEL);
        });
        EXPECT_EQ(GlobalSettings().ToText(), before);
        // A new object plays the next start. LoadFromConfig also reports whether there was
        // anything to load, which must match whether the button was pressed.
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
            // Either way of ending runs inside the modal loop, so the dialog must have stopped
            // being modal by the next line.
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
        // No font answer is queued yet, and the prompter then behaves as if the chooser had been
        // cancelled.
        Click(dialog, Dialog::TreeFontId); // cancelled before any choice
        EXPECT_FALSE(dialog.TreeFontChosen());
        // An invalid wxFont stands for a cancelled chooser, so the second click must keep the font
        // of the first. The invalid wxColour below does the same for the background.
        prompter.fontAnswers = {chosen, wxFont()};
        Click(dialog, Dialog::TreeFontId);
        Click(dialog, Dialog::TreeFontId); // cancelled after a choice
        EXPECT_TRUE(dialog.TreeFontChosen());
        EXPECT_EQ(dialog.TreeFont(), chosen);

        prompter.colourAnswers = {wxColour(255, 0, 51), wxColour()};
        Click(dialog, Dialog::BackgroundId);
        Click(dialog, Dialog::BackgroundId);
        // The 0 to 255 channels are stored as fractions of 1, so 51 becomes 51 / 255 = 0.2.
        EXPECT_EQ(dialog.Settings().Vec3Values.at("Hintergrundfarbe"),
                  osg::Vec3f(1, 0, 51 / 255.0f));
        return int(wxID_CANCEL);
    });
    // A font had been chosen, but the dialog ended with Cancel, so the tree must still have its
    // old one.
    EXPECT_EQ(frame->ObjectTreeCtrl->GetFont(), treeFont);

    prompter.fontAnswers = {chosen};
    Open([&](Dialog& dialog) {
        Click(dialog, Dialog::TreeFontId);
        return Dialog::OkId;
    });
    EXPECT_EQ(frame->ObjectTreeCtrl->GetFont().GetPointSize(), 17);
}

} // namespace
