// Typed input in the main frame: the command line's Enter lists what the command made, selects
// the text and draws, or keeps the text as typed after a message.
#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include "FrameFixture.h"
#include "app/ObjectListView.h"

namespace {

struct TypedInputTest : FrameTest {
    void Enter(const wxString& text) {
        frame->CommandLine->ChangeValue(text);
        wxCommandEvent event(wxEVT_TEXT_ENTER, CommandLineId);
        event.SetEventObject(frame->CommandLine);
        frame->CommandLine->ProcessWindowEvent(event);
        wxTheApp->ProcessPendingEvents();
    }
    std::vector<wxString> ListRows() const {
        std::vector<wxString> rows;
        for (unsigned row = 0; row < frame->ObjectListBox->GetCount(); ++row)
            rows.push_back(frame->ObjectListBox->GetString(row));
        return rows;
    }
};

} // namespace

TEST_F(TypedInputTest, CommandLineListsWhatItMadeAndSelectsTheText) {
    Enter("u = (1, 2, 3)");
    const std::vector<wxString> rows = ListRows();
    ASSERT_EQ(rows.size(), frame->Document.GetObjects().size());
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i], frame->Document.GetObject(i)->GetName());
    EXPECT_EQ(rows.back(), "u");
    long from = 0, to = 0;
    frame->CommandLine->GetSelection(&from, &to);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, frame->CommandLine->GetLastPosition());
    EXPECT_TRUE(prompter.asked.empty());

    const size_t count = frame->Document.GetObjects().size();
    Enter("P=Punkt(1,2");
    EXPECT_EQ(prompter.asked, std::vector<wxString>{"Message|Unvorhergesehenes Ende der Eingabe!"});
    EXPECT_EQ(frame->CommandLine->GetValue(), "P=Punkt(1,2");
    EXPECT_EQ(frame->Document.GetObjects().size(), count);
    EXPECT_EQ(ListRows().size(), count);
}
