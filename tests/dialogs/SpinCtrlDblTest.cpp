// The real-valued spin control in a window: typed text applied once, refused text put back,
// letters not typed at all, arrow steps and their events.
#include <wx/spinbutt.h>
#include <wx/spinctrl.h>
#include <wx/uiaction.h>

#include "DialogFixture.h"
#include "dialogs/wxSpinCtrlDbl.h"

namespace {

struct SpinCtrlDblTest : DialogTest {
    wxSpinCtrlDbl* spin = nullptr;
    std::vector<double> events;

    SpinCtrlDblTest() {
        spin = new wxSpinCtrlDbl(frame, 4711, wxEmptyString, wxPoint(10, 10), wxDefaultSize, 0, 0,
                                 100, 50);
        spin->Bind(wxEVT_SPINCTRL, [this](wxSpinEvent& event) {
            events.push_back(spin->GetValue());
            EXPECT_EQ(event.GetInt(), SpinValue::EventInteger(spin->GetValue()));
        });
    }
    void Type(const wxString& text) {
        spin->GetTextCtrl()->ChangeValue(text);
        spin->GetTextCtrl()->MarkDirty();
    }
    void Enter() {
        wxCommandEvent enter(wxEVT_TEXT_ENTER, spin->GetId());
        enter.SetEventObject(spin->GetTextCtrl());
        spin->GetTextCtrl()->ProcessWindowEvent(enter);
    }
    void LoseFocus() {
        wxFocusEvent lost(wxEVT_KILL_FOCUS, spin->GetId());
        spin->GetTextCtrl()->ProcessWindowEvent(lost);
    }
    void Arrow(bool up) {
        wxSpinEvent step(up ? wxEVT_SPIN_UP : wxEVT_SPIN_DOWN);
        wxWindow* button = wxDynamicCast(spin->FindWindow("wxSpinButton"), wxWindow);
        ASSERT_NE(button, nullptr);
        step.SetEventObject(button);
        button->ProcessWindowEvent(step);
    }
};

} // namespace

TEST_F(SpinCtrlDblTest, TypedTextAppliesOnceAndRefusedTextComesBack) {
    EXPECT_EQ(spin->GetTextCtrl()->GetValue(), "50");
    Type("2.5");
    Enter();
    LoseFocus(); // the same text again: no second event
    EXPECT_EQ(events, std::vector<double>{2.5});
    Type("150");
    Enter();
    EXPECT_EQ(spin->GetValue(), 100);
    Type("1,2,3");
    LoseFocus();
    EXPECT_EQ(spin->GetTextCtrl()->GetValue(), "100");
    EXPECT_EQ(events, (std::vector<double>{2.5, 100}));

    // Typed text is applied before an arrow step, without an event of its own.
    Type("7");
    Arrow(true);
    EXPECT_EQ(events, (std::vector<double>{2.5, 100, 8}));
    spin->SetValue(100);
    Arrow(true); // at the maximum: nothing, no event
    EXPECT_EQ(events.size(), 3u);
    EXPECT_EQ(spin->GetTextCtrl()->GetValue(), "100");
}

TEST_F(SpinCtrlDblTest, OnlyNumberCharactersCanBeTyped) {
    frame->Raise();
    spin->GetTextCtrl()->ChangeValue("");
    wxUIActionSimulator keyboard;
    const wxRect shown = spin->GetScreenRect();
    keyboard.MouseMove(shown.GetPosition() + shown.GetSize() / 2);
    Deliver();
    spin->SetFocus();
    Deliver();
    keyboard.Text("a2x.5e");
    Deliver();
    EXPECT_EQ(spin->GetTextCtrl()->GetValue(), "2.5e");
    keyboard.Char(WXK_RETURN);
    Deliver();
    EXPECT_EQ(spin->GetValue(), 50); // "2.5e" is no number: the value stays and shows again
    EXPECT_EQ(spin->GetTextCtrl()->GetValue(), "50");
    EXPECT_TRUE(events.empty());
}
