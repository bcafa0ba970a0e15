// The text window: its text field fills the window and grows with it.
#include <wx/textctrl.h>

#include "DialogFixture.h"
#include "dialogs/KonstruktionsbeschreibungDialog.h"

// The start size and a far taller text are fixed up front, so growth can only come from resizing
// the window.
TEST_F(DialogTest, TextWindowFieldGrowsWithTheWindow) {
    auto* window = new KonstruktionsbeschreibungDialog(
        frame, KonstruktionsbeschreibungDialog::DialogId, "Konstruktionsbeschreibung",
        wxDefaultPosition, wxSize(400, 400), wxCAPTION | wxRESIZE_BORDER);
    wxString text;
    for (int line = 0; line < 500; ++line)
        text += wxString::Format("Zeile %d\n", line);
    window->BeschreibungText->ChangeValue(text);
    EXPECT_EQ(window->GetSize(), wxSize(400, 400));
    // Layout runs by hand before each measurement, so neither size depends on a pending size
    // event.
    window->Layout();
    const wxSize before = window->BeschreibungText->GetSize();
    window->SetSize(600, 700);
    window->Layout();
    const wxSize after = window->BeschreibungText->GetSize();
    // Differences leave borders and caption out: 600 - 400 = 200 wide, 700 - 400 = 300 high.
    EXPECT_EQ(after.x - before.x, 200);
    EXPECT_EQ(after.y - before.y, 300);
    EXPECT_EQ(window->BeschreibungText->GetValue(), text);
    window->Destroy();
}
