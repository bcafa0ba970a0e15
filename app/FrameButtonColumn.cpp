// The side panel's column of construction and property buttons, built from its layout and the
// buttons' records, with the density control between "Dicke" and "Textur".
#include "app/Hauptfenster.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "app/FrameIds.h"
#include "app/MenuTable.h"
#include "commands/CommandRecords.h"

namespace {

// Builds a vertical column of controls from a constant table, walked from top to bottom, so the
// order of the rows is both the order on screen and the keyboard's tab order. The kind of a row
// decides what is created for it, and a button's texts are looked up by its id. The side panel and
// its row sizer must exist before CreateButtonColumn runs; it leaves the column's sizer and the
// density control in members of the frame.
enum class Entry { Button, Line, DensityRow };

// A button's label and tooltip come from its command record.
struct ButtonRow {
    // Decides which other fields count: style and hidden are read for buttons only, and the
    // density row's id is not used.
    Entry entry;
    int id;
    int flags; // sizer flags; proportion is 0 for every row
    int border;
    // Stands before hidden, so a row that sets hidden has to spell out the style too: in "Centred,
    // 0, 0, true" the first 0 is the border and the second the style.
    long style = 0;
    bool hidden = false;
};

constexpr int Expand = wxEXPAND | wxALL;
constexpr int Centred = wxALIGN_CENTER_HORIZONTAL | wxALL;
// Leaving out the left side shows only with a border above 0: a line with border 1 gets a pixel on
// three sides, while the transform button with border 0 is laid out as with Expand.
constexpr int ExpandNoLeft = wxEXPAND | wxRIGHT | wxTOP | wxBOTTOM;

// clang-format off
const ButtonRow Buttons[] = {
    {Entry::Button, PlaneButtonId, Expand, 0, wxBU_EXACTFIT},
    {Entry::Button, ParallelogramButtonId, Expand, 0},
    {Entry::Button, TriangleButtonId, Expand, 0},
    {Entry::Button, VectorButtonId, Expand, 0},
    {Entry::Button, LineButtonId, Expand, 0},
    {Entry::Button, SegmentsButtonId, Expand, 0},
    {Entry::Button, DependentObjectsId, Expand, 0},
    {Entry::Button, FreePointButtonId, Expand, 0},
    {Entry::Button, SphereButtonId, Expand, 0},
    {Entry::Button, CircleButtonId, Expand, 0},
    {Entry::Button, ModelButtonId, Expand, 0},
    {Entry::Button, NormalButtonId, Expand, 0},
    {Entry::Button, LocusButtonId, Expand, 0},
    {Entry::Button, VectorSumButtonId, Expand, 0},
    {Entry::Button, VectorDifferenceButtonId, Expand, 0},
    {Entry::Button, TransformButtonId, ExpandNoLeft, 0},
    {Entry::Line, wxID_STATIC, ExpandNoLeft, 1},
    {Entry::Button, ColourButtonId, Centred, 0},
    {Entry::Button, ThicknessButtonId, Centred, 0, 0, true},
    {Entry::DensityRow, wxID_ANY, wxALIGN_CENTER_HORIZONTAL | wxRIGHT | wxTOP | wxBOTTOM, 0},
    {Entry::Button, TextureButtonId, Centred, 0, 0, true},
    {Entry::Button, TextureCoordinatesButtonId, Centred, 0, 0, true},
    {Entry::Line, wxID_STATIC, ExpandNoLeft, 1},
    {Entry::Button, BindPointButtonId, Expand, 0},
    {Entry::Button, UnbindPointButtonId, Expand, 0},
    {Entry::Line, wxID_STATIC, Expand, 1},
    {Entry::Button, HideSelectedButtonId, Centred, 0},
    {Entry::Button, DeleteSelectedId, Centred, 0},
};
// clang-format on

} // namespace

void Hauptfenster::CreateButtonColumn() {
    ButtonColumnSizer = new wxBoxSizer(wxVERTICAL);
    SidePanelRowSizer->Add(ButtonColumnSizer, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    for (const ButtonRow& row : Buttons) {
        switch (row.entry) {
        case Entry::Button: {
            // An id without a record yields the shared empty record, so a wrong id in the table
            // gives a button without its text instead of an error.
            const CommandRecord& record = RecordOf(row.id);
            auto* button =
                new wxButton(SidePanel, row.id, TranslatedText(record.label), wxDefaultPosition,
                             wxDefaultSize, row.style, wxDefaultValidator, "button");
            // Tests the first character, so an empty string means no tooltip; the pointer itself
            // must not be null.
            if (*record.tooltip)
                button->SetToolTip(TranslatedText(record.tooltip));
            ButtonColumnSizer->Add(button, 0, row.flags, row.border);
            // The button is in the sizer all the same. A sizer gives hidden windows no room, so
            // showing it later needs a new layout but no insertion.
            if (row.hidden)
                button->Hide();
            break;
        }
        case Entry::Line:
            ButtonColumnSizer->Add(new wxStaticLine(SidePanel, row.id, wxDefaultPosition,
                                                    wxDefaultSize, wxLI_HORIZONTAL, "staticLine"),
                                   0, row.flags, row.border);
            break;
        case Entry::DensityRow: {
            auto* densityRow = new wxBoxSizer(wxHORIZONTAL);
            // The column's sizer owns the nested one from here on and deletes it with itself.
            ButtonColumnSizer->Add(densityRow, 0, row.flags, row.border);
            densityRow->Add(new wxStaticText(SidePanel, wxID_STATIC, _("Dichte:")), 0,
                            wxALIGN_CENTER_VERTICAL | wxALL, 0);
            // The starting value 70 is given twice, as text and as number, and the two have to
            // agree; the range is 0 to 100.
            DensitySpin = new wxSpinCtrl(SidePanel, DensitySpinId, "70", wxDefaultPosition,
                                         wxSize(50, -1), wxSP_ARROW_KEYS, 0, 100, 70, "wxSpinCtrl");
            densityRow->Add(DensitySpin, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
            break;
        }
        }
    }
}
