// The settings dialog's pages and how each control writes into the settings copy.
#include "dialogs/EinstellungenDialog.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/config.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "commands/AppPrompter.h"
#include "dialogs/DialogWindow.h"
#include "dialogs/SpinWidening.h"
#include "dialogs/rules/AxisLabels.h"
#include "dialogs/rules/SettingsRefusal.h"
#include "objects/Globals.h"
#include "objects/GuiServices.h"
#include "objects/TaggedText.h"
#include "objects/TypedNumber.h"

// Edits a copy of the global settings, m_settings, and keeps a second one, m_opened, as they were
// at opening. The show methods fill the controls from the copy, and the controls' events write
// each edit back into it; setting a text from code fires the same handlers as typing. Texts that
// do not read as numbers are collected in m_unreadTexts, and OK refuses to close while
// RefusedSetting objects. The controls must be created before LoadSettings fills them. The global
// settings are only read here.
wxIMPLEMENT_DYNAMIC_CLASS(EinstellungenDialog, wxDialog);

namespace {

// One check box and the boolean setting behind it. An inverted box shows the opposite of its flag:
// ticking "Undos mitspeichern" stores UndoNichtSpeichern as false.
struct SettingsCheckBox {
    int id;
    const char* label;
    const char* flag;
    bool inverted;
};

// The "Ansicht" page's boxes first, then the "Sonstiges" page's.
const SettingsCheckBox ViewCheckBoxes[] = {
    {EinstellungenDialog::ShowAxesId, "Zeige Koordinatensystem", "ZeigeKoordinatensystem", false},
    {EinstellungenDialog::ShowListId, "Zeige Liste", "ZeigeListe", false},
    {EinstellungenDialog::ShowButtonsId, "Zeige Knopfleiste", "ZeigeKnopfleiste", false},
    {EinstellungenDialog::ShowPointLabelsId, "Zeige Punktlabel", "ZeigePunktlabel", false},
    {EinstellungenDialog::NoRotationId, "Rotation deaktivieren", "RotationVerbieten", false},
};
const SettingsCheckBox OtherCheckBoxes[] = {
    {EinstellungenDialog::SaveUndosId, "Undos mitspeichern", "UndoNichtSpeichern", true},
    {EinstellungenDialog::AuxiliaryLinesId, "Hilfslinien bei Abbildungen anzeigen",
     "ZeigeHilfslinien", false},
    {EinstellungenDialog::ParallelLightId, "Paralleles Licht verwenden", "LichtParallel", false},
};

// This one setting can be edited in two places, the row of that name in the size list and the spin
// control. OnSizeChanged and OnDecimals keep the two in step through this key.
const char* const DecimalsKey = "Nachkommastellen";

// Ties a text field to its key in DoubleValues. The key is also the name under which an unreadable
// text is noted.
struct ViewBoxField {
    int id;
    const char* key;
};

// In the order the fields are filled.
const ViewBoxField ViewBoxFields[] = {
    {EinstellungenDialog::XminId, "xmin"}, {EinstellungenDialog::YminId, "ymin"},
    {EinstellungenDialog::ZminId, "zmin"}, {EinstellungenDialog::XmaxId, "xmax"},
    {EinstellungenDialog::YmaxId, "ymax"}, {EinstellungenDialog::ZmaxId, "zmax"},
    {EinstellungenDialog::StepId, "step"},
};

// Searches both pages' tables, since one handler serves all the boxes. Null for an id in neither;
// the pointer leads into a constant table and stays valid.
const SettingsCheckBox* FindCheckBox(int id) {
    for (const SettingsCheckBox& box : ViewCheckBoxes)
        if (box.id == id)
            return &box;
    for (const SettingsCheckBox& box : OtherCheckBoxes)
        if (box.id == id)
            return &box;
    return nullptr;
}

// The untranslated key of the list's selected row, or empty without a selection.
wxString SelectedKey(const wxListBox& list, const std::vector<wxString>& keys) {
    const int row = list.GetSelection();
    // wxNOT_FOUND is negative and has to be caught before the cast to size_t, which would turn it
    // into a huge index.
    if (row == wxNOT_FOUND || row >= static_cast<int>(keys.size()))
        return wxString();
    return keys[static_cast<size_t>(row)];
}

// Fills the list with the translated keys of the map and remembers the untranslated ones.
template <typename Map>
void FillKeyList(const Map& values, wxListBox& list, std::vector<wxString>& keys) {
    keys.clear();
    list.Clear();
    // Row n of the list must stay keys[n], because SelectedKey goes from one to the other by
    // position. A sorted list box would break this, as translated names sort differently from
    // their keys.
    for (const auto& entry : values) {
        keys.push_back(entry.first);
        list.Append(wxGetTranslation(entry.first));
    }
}

wxPanel* AddPage(wxNotebook& book, int id, const char* title) {
    // The book is the page's parent, as wxNotebook requires of its pages.
    auto* page =
        new wxPanel(&book, id, wxDefaultPosition, wxDefaultSize, wxSUNKEN_BORDER | wxTAB_TRAVERSAL);
    book.AddPage(page, wxGetTranslation(title));
    return page;
}

wxStaticText* Label(wxWindow* parent, const char* text) {
    return new wxStaticText(parent, wxID_STATIC, wxGetTranslation(text));
}

} // namespace

EinstellungenDialog::EinstellungenDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                                         const wxPoint& pos, const wxSize& size, long style) {
    Create(parent, id, caption, pos, size, style);
    // Needs the lists and fields that Create has just made.
    LoadSettings();
    Layout();
}

bool EinstellungenDialog::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                                 const wxPoint& pos, const wxSize& size, long style) {
    return CreateFittedDialog(*this, parent, id, caption, pos, size, style,
                              [this] { CreateControls(); });
}

void EinstellungenDialog::CreateControls() {
    auto* column = new wxBoxSizer(wxVERTICAL);
    SetSizer(column);
    auto* book = new wxNotebook(this, NotebookId, wxDefaultPosition, wxDefaultSize, wxBK_TOP);
    column->Add(book, 1, wxEXPAND | wxALL, 5);

    // A key list on the left, labelled value fields on the right.
    const auto keyPage = [&](int pageId, const char* title, int listId, wxListBox*& list) {
        wxPanel* page = AddPage(*book, pageId, title);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        page->SetSizer(row);
        // Created without a sorting style, so the rows keep the order in which FillKeyList appends
        // them.
        list = new wxListBox(page, listId, wxDefaultPosition, wxSize(180, 200), 0, nullptr,
                             wxLB_SINGLE);
        row->Add(list, 0, wxEXPAND | wxALL, 5);
        auto* fields = new wxFlexGridSizer(2);
        row->Add(fields, 0, wxALIGN_TOP | wxALL, 5);
        return std::make_pair(page, fields);
    };
    const auto field = [](wxPanel* page, wxFlexGridSizer* fields, int id, const char* label) {
        fields->Add(Label(page, label), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        auto* text = new wxTextCtrl(page, id, wxEmptyString);
        fields->Add(text, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        return text;
    };

    auto [paths, pathFields] = keyPage(10297, "Pfade", PathListId, m_pathList);
    m_pathValue = field(paths, pathFields, PathValueId, "Wert:");
    // Fills the label cell of the two-column grid, so that the button lands under the value field.
    pathFields->AddSpacer(0);
    pathFields->Add(new wxButton(paths, ChooseFolderId, wxGetTranslation("Verzeichnis waehlen")), 0,
                    wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    auto [colours, colourFields] = keyPage(10298, "Farben", ColourListId, m_colourList);
    const char* const componentLabels[] = {"Rot:", "Gruen:", "Blau:", "Alpha:"};
    // Index and id run together: RedId + 2 is m_components[2], "Blau:". OnComponentChanged relies
    // on this to get the index back from the id.
    for (int i = 0; i < 4; ++i)
        m_components[i] = field(colours, colourFields, RedId + i, componentLabels[i]);

    auto [sizes, sizeFields] = keyPage(10299, "Groessen", SizeListId, m_sizeList);
    m_sizeValue = field(sizes, sizeFields, SizeValueId, "Wert:");

    wxPanel* view = AddPage(*book, 10305, "Ansicht");
    auto* viewRow = new wxBoxSizer(wxHORIZONTAL);
    view->SetSizer(viewRow);
    auto* viewLeft = new wxBoxSizer(wxVERTICAL);
    viewRow->Add(viewLeft, 0, wxALIGN_TOP | wxALL, 5);
    for (const SettingsCheckBox& box : ViewCheckBoxes) {
        // Boxes of both pages go into the same vector; ShowSettings finds the setting of each by
        // its id, not by its position.
        m_checkBoxes.push_back(new wxCheckBox(view, box.id, wxGetTranslation(box.label)));
        viewLeft->Add(m_checkBoxes.back(), 0, wxALL, 5);
    }
    viewLeft->Add(new wxButton(view, BackgroundId, wxGetTranslation("Hintergrundfarbe")), 0, wxALL,
                  5);
    viewLeft->Add(new wxButton(view, TreeFontId, wxGetTranslation("Tree-Font")), 0, wxALL, 5);
    // Four columns hold two pairs of label and field, so xmin and xmax share a row. The seventh
    // pair, the step, stands alone in the fourth row.
    auto* box = new wxFlexGridSizer(4);
    viewRow->Add(box, 0, wxALIGN_TOP | wxALL, 5);
    // In reading order, which differs from ViewBoxFields. The two orders are independent, because
    // fields are looked up by id.
    const struct {
        int id;
        const char* label;
    } boxLayout[] = {{XminId, "xmin"}, {XmaxId, "xmax"}, {YminId, "ymin"}, {YmaxId, "ymax"},
                     {ZminId, "zmin"}, {ZmaxId, "zmax"}, {StepId, "Step"}};
    for (const auto& entry : boxLayout) {
        box->Add(Label(view, entry.label), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        m_viewBox.push_back(
            new wxTextCtrl(view, entry.id, wxEmptyString, wxDefaultPosition, wxSize(50, -1)));
        box->Add(m_viewBox.back(), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    }

    wxPanel* measure = AddPage(*book, 10387, "Messen und Rechnen");
    auto* measureColumn = new wxBoxSizer(wxVERTICAL);
    measure->SetSizer(measureColumn);
    auto* decimalsRow = new wxBoxSizer(wxHORIZONTAL);
    measureColumn->Add(decimalsRow, 0, wxALL, 5);
    decimalsRow->Add(Label(measure, "Nachkommastellen:"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // Range and value hold only until ShowDecimals sets both from the settings.
    m_decimals = new wxSpinCtrl(measure, DecimalsId, "2", wxDefaultPosition, wxDefaultSize,
                                wxSP_ARROW_KEYS, 0, OfferedDecimalPlaces, 2);
    decimalsRow->Add(m_decimals, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // The order carries meaning: selection 0 is radians and 1 is degrees, as ShowSettings and
    // OnAngleUnit take it.
    const wxString units[] = {wxGetTranslation("&Bogenmasz"), wxGetTranslation("&Grad")};
    m_angleUnit = new wxRadioBox(measure, AngleUnitId, wxGetTranslation("Winkeleinheit"),
                                 wxDefaultPosition, wxDefaultSize, 2, units, 1, wxRA_SPECIFY_COLS,
                                 wxDefaultValidator, "RadioWinkel");
    measureColumn->Add(m_angleUnit, 0, wxALL, 5);

    wxPanel* other = AddPage(*book, 10390, "Sonstiges");
    auto* otherColumn = new wxBoxSizer(wxVERTICAL);
    other->SetSizer(otherColumn);
    for (const SettingsCheckBox& entry : OtherCheckBoxes) {
        m_checkBoxes.push_back(new wxCheckBox(
            other, entry.id, wxGetTranslation(entry.label), wxDefaultPosition, wxDefaultSize, 0,
            wxDefaultValidator,
            entry.id == ParallelLightId ? wxString("CheckParallel") : wxString(wxCheckBoxNameStr)));
        otherColumn->Add(m_checkBoxes.back(), 0, wxALL, 5);
    }

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    column->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    buttons->Add(new wxButton(this, OkId, _("&OK")), 0, wxALL, 5);
    buttons->Add(new wxButton(this, CancelId, _("&Cancel")), 0, wxALL, 5);
    buttons->Add(new wxButton(this, SaveAsDefaultId, _("Als Voreinstellung uebernehmen")), 0, wxALL,
                 5);
    buttons->Add(new wxButton(this, ResetId, _("Reset")), 0, wxALL, 5);
    // The cancel button ends the dialog like Escape and the close box.
    SetEscapeId(CancelId);

    // Bound last, when the members that the handlers use have all been set.
    Bind(wxEVT_LISTBOX, &EinstellungenDialog::OnPathSelected, this, PathListId);
    Bind(wxEVT_TEXT, &EinstellungenDialog::OnPathChanged, this, PathValueId);
    Bind(wxEVT_LISTBOX, &EinstellungenDialog::OnColourSelected, this, ColourListId);
    // One binding covers a range of ids, so the four components need consecutive ids from RedId to
    // AlphaId.
    Bind(wxEVT_TEXT, &EinstellungenDialog::OnComponentChanged, this, RedId, AlphaId);
    Bind(wxEVT_LISTBOX, &EinstellungenDialog::OnSizeSelected, this, SizeListId);
    Bind(wxEVT_TEXT, &EinstellungenDialog::OnSizeChanged, this, SizeValueId);
    Bind(wxEVT_TEXT, &EinstellungenDialog::OnViewBoxChanged, this, XminId, StepId);
    // Bound without an id: the event of a check box on any page travels up to the dialog and is
    // sorted out in OnCheckBox.
    Bind(wxEVT_CHECKBOX, &EinstellungenDialog::OnCheckBox, this);
    Bind(wxEVT_RADIOBOX, &EinstellungenDialog::OnAngleUnit, this, AngleUnitId);
    Bind(wxEVT_SPINCTRL, &EinstellungenDialog::OnDecimals, this, DecimalsId);
    Bind(wxEVT_BUTTON, &EinstellungenDialog::OnBackground, this, BackgroundId);
    Bind(wxEVT_BUTTON, &EinstellungenDialog::OnTreeFont, this, TreeFontId);
    Bind(wxEVT_BUTTON, &EinstellungenDialog::OnChooseFolder, this, ChooseFolderId);
    Bind(wxEVT_BUTTON, &EinstellungenDialog::OnSaveAsDefault, this, SaveAsDefaultId);
    Bind(wxEVT_BUTTON, &EinstellungenDialog::OnReset, this, ResetId);
    Bind(wxEVT_BUTTON, &EinstellungenDialog::OnOk, this, OkId);
}

void EinstellungenDialog::LoadSettings() {
    const Einstellungen& global = GlobalSettings();
    m_settings = global;
    // Kept unedited for comparison: ShowDecimals takes its range from it, and RefusedSetting gets
    // it beside the edited copy.
    m_opened = global;
    FillKeyList(global.StringValues, *m_pathList, m_pathKeys);
    FillKeyList(global.Vec4Values, *m_colourList, m_colourKeys);
    FillKeyList(global.DoubleValues, *m_sizeList, m_sizeKeys);
    // Last, because it looks up the selected rows. Freshly filled lists have none, so the value
    // fields stay as they are until the user picks a row.
    ShowSettings();
}

void EinstellungenDialog::ShowSettings() {
    for (wxCheckBox* box : m_checkBoxes) {
        const SettingsCheckBox* entry = FindCheckBox(box->GetId());
        // Unequal means ticked. For an inverted box, flag true gives true != true, so the box is
        // empty; flag false ticks it.
        box->SetValue(m_settings.BoolValues[entry->flag] != entry->inverted);
    }
    m_angleUnit->SetSelection(m_settings.BoolValues["UseDegree"] ? 1 : 0);
    ShowDecimals(m_settings.DoubleValues[DecimalsKey]);
    // Each field's own handler stores the value read back from the shown text.
    for (const ViewBoxField& entry : ViewBoxFields)
        wxDynamicCast(FindWindow(entry.id), wxTextCtrl)
            ->SetValue(DoubleToText(m_settings.DoubleValues[entry.key]));
    ShowSelectedPath();
    ShowSelectedColour();
    ShowSelectedSize();
}

void EinstellungenDialog::OnPathSelected(wxCommandEvent&) { ShowSelectedPath(); }

void EinstellungenDialog::ShowSelectedPath() {
    const wxString key = SelectedKey(*m_pathList, m_pathKeys);
    // Setting the text fires OnPathChanged, which stores the same text under the same key.
    if (!key.empty())
        m_pathValue->SetValue(m_settings.StringValues[key]);
}

void EinstellungenDialog::OnPathChanged(wxCommandEvent&) {
    // Without a selected row the text belongs to no setting and is not stored.
    const wxString key = SelectedKey(*m_pathList, m_pathKeys);
    if (!key.empty())
        m_settings.StringValues[key] = m_pathValue->GetValue();
}

void EinstellungenDialog::OnColourSelected(wxCommandEvent&) { ShowSelectedColour(); }

void EinstellungenDialog::ShowSelectedColour() {
    const wxString key = SelectedKey(*m_colourList, m_colourKeys);
    if (key.empty())
        return;
    // Copied first: each field's handler writes its component back into the map.
    const osg::Vec4f colour = m_settings.Vec4Values[key];
    // Each SetValue runs OnComponentChanged. If "x" was typed for a component, choosing its colour
    // again shows the last value that read and so clears the note that OK would refuse.
    for (int i = 0; i < 4; ++i)
        m_components[i]->SetValue(DoubleToText(colour[i]));
}

void EinstellungenDialog::OnComponentChanged(wxCommandEvent& event) {
    const wxString key = SelectedKey(*m_colourList, m_colourKeys);
    if (key.empty())
        return;
    // The field with id RedId + 2 gives 2, the third component, "Blau".
    const int component = event.GetId() - RedId;
    const TypedNumber number = ReadTypedNumber(m_components[component]->GetValue());
    // A text that does not read leaves the component as it was; OK names the field.
    static const char* const componentNames[] = {"Rot", "Gruen", "Blau", "Alpha"};
    // Colour and component together name the note, so putting one component right leaves the note
    // on another in place.
    NoteReading(wxGetTranslation(key) + " (" + wxGetTranslation(componentNames[component]) + ")",
                number);
    if (number)
        m_settings.Vec4Values[key][component] = static_cast<float>(number.value);
}

void EinstellungenDialog::OnSizeSelected(wxCommandEvent&) { ShowSelectedSize(); }

void EinstellungenDialog::ShowSelectedSize() {
    const wxString key = SelectedKey(*m_sizeList, m_sizeKeys);
    if (!key.empty())
        m_sizeValue->SetValue(DoubleToText(m_settings.DoubleValues[key]));
}

// Unlike the fields of the view box, an emptied field counts as unread here and is noted.
void EinstellungenDialog::OnSizeChanged(wxCommandEvent&) {
    const wxString key = SelectedKey(*m_sizeList, m_sizeKeys);
    if (key.empty())
        return;
    const TypedNumber number = ReadTypedNumber(m_sizeValue->GetValue());
    // A typed "-0" is 0, and shows so when the row is selected again.
    const double value = number.value + 0.0;
    m_settings.DoubleValues[key] = value;
    // A text that does not read stands as 0 in the copy; OK refuses it rather than apply a 0
    // nobody typed.
    NoteReading(key, number);
    // The decimals have a page of their own, which follows, even to a value OK will refuse.
    if (key == DecimalsKey)
        ShowDecimals(value);
}

void EinstellungenDialog::ShowDecimals(double places) {
    // Looked up with find, since [] would add a missing key to the settings kept from the opening.
    // A missing entry counts as 0.
    const auto opened = m_opened.DoubleValues.find(DecimalsKey);
    const int openedPlaces =
        opened == m_opened.DoubleValues.end() ? 0 : TruncatedToInt(opened->second);
    // Set afresh each time: a value shown once must not leave the arrows offering it later.
    m_decimals->SetRange(std::min(0, openedPlaces), std::max(OfferedDecimalPlaces, openedPlaces));
    // The control holds whole numbers, so 2.7 is shown as 2.
    ShowIntegerWidening(*m_decimals, TruncatedToInt(places));
}

// Each field has at most one note, the fault of its latest text; a text that reads removes it.
// OnOk hands the notes to RefusedSetting.
void EinstellungenDialog::NoteReading(const wxString& field, const TypedNumber& number) {
    if (number)
        m_unreadTexts.erase(field);
    else
        m_unreadTexts[field] = number.fault;
}

void EinstellungenDialog::OnViewBoxChanged(wxCommandEvent& event) {
    // An emptied field keeps the value, as it always has.
    const TypedNumber number = ReadTypedNumber(event.GetString());
    for (const ViewBoxField& entry : ViewBoxFields) {
        if (entry.id != event.GetId())
            continue;
        // An empty text passes as read, which clears an earlier note. With xmin at -5, typing "x"
        // notes a fault and deleting it removes the note; -5 stays in the copy throughout.
        NoteReading(entry.key, number.fault == TypedNumberFault::Empty ? TypedNumber() : number);
        if (number)
            m_settings.DoubleValues[entry.key] = number.value;
    }
}

void EinstellungenDialog::OnCheckBox(wxCommandEvent& event) {
    // The same comparison as in ShowSettings turns the tick back into the flag: a ticked inverted
    // box gives true != true, so false is stored.
    if (const SettingsCheckBox* entry = FindCheckBox(event.GetId()))
        m_settings.BoolValues[entry->flag] = event.IsChecked() != entry->inverted;
}

void EinstellungenDialog::OnAngleUnit(wxCommandEvent& event) {
    m_settings.BoolValues["UseDegree"] = event.GetSelection() != 0;
}

void EinstellungenDialog::OnDecimals(wxSpinEvent& event) {
    m_settings.DoubleValues[DecimalsKey] = event.GetPosition();
    // The spin control delivers a number, so a note left by an unreadable text in the size field
    // no longer applies. OnSizeChanged files it under this same untranslated key.
    m_unreadTexts.erase(DecimalsKey);
    // The size field follows only while its row is the decimals' one. ChangeValue sends no text
    // event, so OnSizeChanged does not run and set the spin control in turn.
    if (SelectedKey(*m_sizeList, m_sizeKeys) == DecimalsKey)
        m_sizeValue->ChangeValue(DoubleToText(event.GetPosition()));
}

void EinstellungenDialog::OnBackground(wxCommandEvent&) {
    AppPrompter* prompter = GetAppPrompter();
    if (!prompter)
        return;
    const wxColour colour = prompter->ChooseColour(this, wxEmptyString);
    // An invalid colour leaves the background as it was. Channels go from 0..255 to 0..1, so 51
    // becomes 0.2.
    if (colour.IsOk())
        m_settings.Vec3Values["Hintergrundfarbe"] =
            osg::Vec3f(colour.Red() / 255.0f, colour.Green() / 255.0f, colour.Blue() / 255.0f);
}

void EinstellungenDialog::OnTreeFont(wxCommandEvent&) {
    AppPrompter* prompter = GetAppPrompter();
    if (!prompter)
        return;
    // A cancelled chooser keeps the font chosen before.
    const wxFont font = prompter->ChooseFont(this, wxEmptyString);
    if (!font.IsOk())
        return;
    // The font is held outside m_settings, so neither OnReset nor OnSaveAsDefault touches it. The
    // flag records that one was chosen.
    m_treeFont = font;
    m_treeFontChosen = true;
}

void EinstellungenDialog::OnChooseFolder(wxCommandEvent&) {
    AppPrompter* prompter = GetAppPrompter();
    if (!prompter)
        return;
    const wxString folder = prompter->ChooseFolder("Bitte waehlen Sie ein Verzeichnis:");
    // SetValue rather than ChangeValue: its text event lets OnPathChanged store the folder under
    // the selected key. With no row selected the folder is only shown.
    if (!folder.empty())
        m_pathValue->SetValue(folder);
}

void EinstellungenDialog::OnSaveAsDefault(wxCommandEvent&) {
    // With false, Get does not create a configuration when none is set, and nothing is saved then.
    // The copy is written at once, so a later Cancel does not take it back.
    if (wxConfigBase* config = wxConfigBase::Get(false))
        m_settings.SaveToConfig(*config);
}

void EinstellungenDialog::OnReset(wxCommandEvent&) {
    m_settings = Einstellungen();
    // Cleared explicitly, because ShowSettings rewrites only the fields on view; notes on colours
    // or sizes not selected would survive and make OK refuse.
    m_unreadTexts.clear();
    // m_opened is left alone, so the decimals' range still reaches the value at opening.
    ShowSettings();
}

void EinstellungenDialog::OnOk(wxCommandEvent&) {
    // A refused value keeps the dialog open with every edit, so the user can put it right.
    if (const std::optional<wxString> refusal =
            RefusedSetting(m_settings, m_opened, m_unreadTexts)) {
        ShowUserMessage(*refusal);
        return;
    }
    std::map<wxString, double>& reals = m_settings.DoubleValues;
    // Filled by position: minimum before maximum for each axis, then the step.
    const AxisBox box{reals["xmin"], reals["xmax"], reals["ymin"], reals["ymax"],
                      reals["zmin"], reals["zmax"], reals["step"]};
    // A warning, not a refusal. Yes returns to the dialog with all edits kept; No accepts the
    // step, and so does a program without a prompter.
    if (TooManyAxisLabels(box)) {
        AppPrompter* prompter = GetAppPrompter();
        if (prompter &&
            prompter->AskYesNo(
                _("You are about to generate more than 200 labels on at least one of the axes. It "
                  "is recommended to change the step-variable in the View-tab. Do you want to "
                  "change the setting?"),
                _("WARNING")))
            return;
    }
    // Ends the modal loop with OkId as its result; the edited values remain in m_settings.
    EndModal(OkId);
}
