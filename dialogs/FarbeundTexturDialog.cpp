// The colour, size and texture dialog: its pages, filling them from the object, the live colour,
// density, size and repetition changes, and Cancel.
#include "dialogs/FarbeundTexturDialog.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include "commands/AppPrompter.h"
#include "dialogs/DialogWindow.h"
#include "dialogs/ObjectChange.h"
#include "dialogs/SpinWidening.h"
#include "dialogs/TexCoordPicker.h"
#include "dialogs/rules/DialogMappings.h"
#include "dialogs/wxSpinCtrlDbl.h"
#include "objects/Einstellungen.h"
#include "objects/KynObject.h"

// Builds a three-page dialog and writes each change of a control straight into the attached
// object, then has ShowObjectChange show it in the view. Attach sets the object and the view;
// LoadFromObject then keeps the object's look and has ShowObjectValues fill the controls, and
// RestoreObject writes the kept look back on Cancel. The change handlers do nothing while
// m_loading is set or when m_object is null, which it is before Attach and again after ObjectGone.
wxIMPLEMENT_DYNAMIC_CLASS(FarbeundTexturDialog, wxDialog);

namespace {

// The whole count nearest to a texture's repeat count, for a spin control that shows no
// fractions; a positive count shows as at least once.
int ShownRepeat(float count) {
    // The clamp keeps the later cast within the range of int. A count of 2.5 shows as 3, and 0.3
    // rounds to 0 but shows as 1, while 0 itself stays 0.
    const float nearest = std::round(std::clamp(count, -1e9f, 1e9f));
    return count > 0 && nearest < 1 ? 1 : static_cast<int>(nearest);
}

} // namespace

FarbeundTexturDialog::FarbeundTexturDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                                           const wxPoint& pos, const wxSize& size, long style) {
    Create(parent, id, caption, pos, size, style);
}

FarbeundTexturDialog::~FarbeundTexturDialog() {
    // The object's link is cleared only if it still names this dialog, so another dialog
    // registered since then keeps its place. After ObjectGone the pointer is null and the object
    // is not touched.
    if (m_object && m_object->GetColourDialog() == this)
        m_object->SetColourDialog(nullptr);
}

bool FarbeundTexturDialog::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                                  const wxPoint& pos, const wxSize& size, long style) {
    return CreateFittedDialog(*this, parent, id, caption, pos, size, style,
                              [this] { CreateControls(); });
}

void FarbeundTexturDialog::CreateControls() {
    auto* column = new wxBoxSizer(wxVERTICAL);
    SetSizer(column);
    auto* book = new wxNotebook(this, NotebookId);
    book->AddPage(CreateColourPage(book), _("Farbe"));
    book->AddPage(CreateSizePage(book), _("Groesse"));
    book->AddPage(CreateTexturePage(book), _("Textur"));
    column->Add(book, 1, wxEXPAND | wxALL, 5);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    column->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    buttons->Add(new wxButton(this, wxID_OK, _("&OK")), 0, wxALL, 5);
    buttons->Add(new wxButton(this, wxID_CANCEL, _("&Cancel")), 0, wxALL, 5);

    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { ChooseColour(); }, ChooseColourId);
    // OnDensity takes a wxCommandEvent, the common base of spin and text events, so that arrows
    // and typed digits can share one handler. When both events arrive for one change, the second
    // writes the same density again.
    Bind(wxEVT_SPINCTRL, &FarbeundTexturDialog::OnDensity, this, DensityId);
    Bind(wxEVT_TEXT, &FarbeundTexturDialog::OnDensity, this, DensityId);
    Bind(wxEVT_SPINCTRL, &FarbeundTexturDialog::OnSize, this, SizeId);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { RemoveTexture(); }, RemoveTextureId);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { ChooseTexture(); }, ChooseTextureId);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { m_picker->RotateTexCoords(); }, RotateId);
    // The two ids form an inclusive range, so they must stay consecutive with no other spin
    // control's id between them. OnRepeat tells the axes apart by the event's id.
    Bind(wxEVT_SPINCTRL, &FarbeundTexturDialog::OnRepeat, this, RepeatXId, RepeatYId);
    // The close box ends up here too, since wxDialog answers it with a Cancel button event.
    Bind(wxEVT_BUTTON, &FarbeundTexturDialog::OnCancel, this, wxID_CANCEL);
}

wxWindow* FarbeundTexturDialog::CreateColourPage(wxWindow* book) {
    auto* page = new wxPanel(book, ColourPageId, wxDefaultPosition, wxDefaultSize,
                             wxSUNKEN_BORDER | wxTAB_TRAVERSAL);
    auto* column = new wxBoxSizer(wxVERTICAL);
    page->SetSizer(column);
    m_swatch = new wxPanel(page, SwatchId, wxDefaultPosition, wxSize(100, 60), wxSUNKEN_BORDER);
    column->Add(m_swatch, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    column->Add(new wxButton(page, ChooseColourId, _("Farbe waehlen")), 0,
                wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    column->Add(new wxStaticText(page, wxID_STATIC, _("Dichte (0-100):")), 0,
                wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    m_density = new wxSpinCtrl(page, DensityId, "0", wxDefaultPosition, wxDefaultSize,
                               wxSP_ARROW_KEYS, 0, 100, 0);
    column->Add(m_density, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    return page;
}

wxWindow* FarbeundTexturDialog::CreateSizePage(wxWindow* book) {
    auto* page = new wxPanel(book, SizePageId);
    auto* column = new wxBoxSizer(wxVERTICAL);
    page->SetSizer(column);
    column->Add(new wxStaticText(page, wxID_STATIC,
                                 _("Die Groesse legt bei Geraden\ndie Dicke, bei Punkten die "
                                   "\nPunktgroesse und bei Ebenen \ndie Ausdehnung fest:")),
                0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    // The range given here lasts only until ShowObjectValues sets 0 to 20 with steps of 0.01.
    m_size = new wxSpinCtrlDbl(page, SizeId, "0", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS,
                               0, 100, 0);
    column->Add(m_size, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    return page;
}

wxWindow* FarbeundTexturDialog::CreateTexturePage(wxWindow* book) {
    auto* page = new wxPanel(book, TexturePageId);
    auto* column = new wxBoxSizer(wxVERTICAL);
    page->SetSizer(column);
    m_picker = new TexCoordPicker(page, PickerId, wxDefaultPosition, wxSize(200, 200),
                                  wxSUNKEN_BORDER | wxTAB_TRAVERSAL);
    column->Add(m_picker, 1, wxEXPAND | wxALL, 5);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    column->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    buttons->Add(new wxButton(page, RemoveTextureId, _("Textur entfernen")), 0, wxALL, 5);
    buttons->Add(new wxButton(page, ChooseTextureId, _("Textur waehlen")), 0, wxALL, 5);
    buttons->Add(new wxButton(page, RotateId, _("Koordinaten drehen")), 0, wxALL, 5);
    auto* repeats = new wxBoxSizer(wxHORIZONTAL);
    column->Add(repeats, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    m_repeatX = new wxSpinCtrl(page, RepeatXId, "1", wxDefaultPosition, wxDefaultSize,
                               wxSP_ARROW_KEYS, 1, 100, 1);
    repeats->Add(m_repeatX, 0, wxALL, 5);
    m_repeatY = new wxSpinCtrl(page, RepeatYId, "1", wxDefaultPosition, wxDefaultSize,
                               wxSP_ARROW_KEYS, 1, 100, 1);
    repeats->Add(m_repeatY, 0, wxALL, 5);
    return page;
}

// The object must not be null. It learns of the dialog here, while the controls stay as they are
// until LoadFromObject or ShowObjectValues runs.
void FarbeundTexturDialog::Attach(KynObject* object, TestGLCanvas* view) {
    m_object = object;
    m_view = view;
    object->SetColourDialog(this);
    SetTitle(object->GetName());
}

void FarbeundTexturDialog::ObjectGone() {
    // Both pointers go before Destroy, because a top-level window is deleted later and events can
    // still reach it until then. The null pointer also keeps the destructor from calling into the
    // object.
    m_object = nullptr;
    m_picker->SetObject(nullptr);
    Destroy();
}

void FarbeundTexturDialog::LoadFromObject() {
    if (!m_object)
        return;
    m_savedColour = m_object->GetColor();
    m_savedSize = m_object->GetSize();
    m_savedTexture = m_object->GetTextureFile();
    osg::ref_ptr<osg::Vec2Array> coords = m_object->GetTexCoords();
    // A deep copy, because ShowTexture hands the object's own array to the picker and sharing it
    // would let edits change the kept coordinates as well. The object must return an array here,
    // even if an empty one.
    m_savedCoords = new osg::Vec2Array(coords->begin(), coords->end());
    ShowObjectValues();
}

void FarbeundTexturDialog::ShowObjectValues() {
    if (!m_object)
        return;
    // Setting a control's value can raise the same events as the user's input. Without the flag
    // the handlers would write rounded values back: a repeat count of 0.3, shown as 1, would
    // become 1 in the object.
    m_loading = true;
    ShowTexture(m_object->GetTextureFile());
    const ObjectTexture& texture = m_object->GetTexture();
    for (const auto& [spin, count] :
         {std::pair{m_repeatX, texture.repeatX}, std::pair{m_repeatY, texture.repeatY}}) {
        // The usual range comes back first, so that one widened for an earlier value does not
        // linger.
        spin->SetRange(1, 100);
        ShowIntegerWidening(*spin, ShownRepeat(count));
    }
    const osg::Vec4f colour = m_object->GetColor();
    m_density->SetRange(0, 100);
    // Alpha runs from 0 to 1 and the control shows percent: 0.5 appears as 50, and OnDensity
    // divides by 100 on the way back.
    m_density->SetValue(TruncatedToInt(colour.a() * 100.0));
    ShowSwatch(
        wxColour(ColourByteOf(colour.r()), ColourByteOf(colour.g()), ColourByteOf(colour.b())));
    m_size->SetRange(0, 20);
    m_size->SetIncrement(0.01);
    m_size->SetValueWidening(m_object->GetSize());
    m_loading = false;
}

void FarbeundTexturDialog::FollowSaveUnder(const wxString& constructionPath,
                                           const RenameMap& renames) {
    m_constructionPath = constructionPath;
    // The kept name is the key, so it must be spelled as in the map. A name without an entry stays
    // as it is, and the object itself is not changed here.
    const auto renamed = renames.find(m_savedTexture);
    if (renamed != renames.end())
        m_savedTexture = renamed->second;
}

void FarbeundTexturDialog::ShowSwatch(const wxColour& colour) {
    m_swatch->SetBackgroundColour(colour);
    m_swatch->Refresh();
}

void FarbeundTexturDialog::OnDensity(wxCommandEvent&) {
    if (m_loading || !m_object)
        return;
    const osg::Vec4f colour = m_object->GetColor();
    // Only alpha changes; red, green and blue are read from the object and written back. A density
    // of 40 gives an alpha of 0.4.
    m_object->SetColor(colour.r(), colour.g(), colour.b(), m_density->GetValue() / 100.0f);
    ShowObjectChange(*m_object, m_view);
}

void FarbeundTexturDialog::OnSize(wxSpinEvent& event) {
    // Skipping before the guard lets the event travel on to other handlers even when this one does
    // nothing.
    event.Skip();
    if (m_loading || !m_object)
        return;
    m_object->SetSize(static_cast<float>(m_size->GetValue()));
    ShowObjectChange(*m_object, m_view);
}

void FarbeundTexturDialog::OnRepeat(wxSpinEvent& event) {
    if (m_loading || !m_object)
        return;
    // The other axis keeps what the object holds: its spin may show a fraction rounded.
    const ObjectTexture& texture = m_object->GetTexture();
    // With 2.5 held for Y and shown as 3, setting X to 4 stores 4 and 2.5, not 4 and 3.
    if (event.GetId() == RepeatXId)
        m_object->SetTextureRepeat(m_repeatX->GetValue(), texture.repeatY);
    else
        m_object->SetTextureRepeat(texture.repeatX, m_repeatY->GetValue());
    ShowObjectChange(*m_object, m_view);
}

void FarbeundTexturDialog::ChooseColour() {
    AppPrompter* prompter = GetAppPrompter();
    if (!m_object || !prompter)
        return;
    const wxColour picked = prompter->ChooseColour(this, wxEmptyString);
    // An invalid colour means that none was picked, and the object and the swatch stay as they
    // were.
    if (!picked.IsOk())
        return;
    // The picked colour supplies only red, green and blue; alpha comes from the object, so the
    // density set on the same page survives.
    m_object->SetColor(ShareOfColourByte(picked.Red()), ShareOfColourByte(picked.Green()),
                       ShareOfColourByte(picked.Blue()), m_object->GetColor().a());
    ShowObjectChange(*m_object, m_view);
    ShowSwatch(picked);
}

void FarbeundTexturDialog::OnCancel(wxCommandEvent& event) {
    RestoreObject();
    // The framework's own Cancel hides the dialog.
    event.Skip();
}

// Writes the kept colour, size, texture and coordinates back in one go. The kept values remain, so
// it can run again after further changes. Of the controls only the picker is filled again.
void FarbeundTexturDialog::RestoreObject() {
    if (!m_object)
        return;
    m_object->SetColor(m_savedColour.r(), m_savedColour.g(), m_savedColour.b(), m_savedColour.a());
    m_object->SetSize(m_savedSize);
    m_object->LoadTexture(m_savedTexture);
    // A copy: the saved coordinates stay apart from the array later drags edit, so a later
    // Cancel still undoes them.
    m_object->SetTexCoords(new osg::Vec2Array(m_savedCoords->begin(), m_savedCoords->end()));
    ShowObjectChange(*m_object, m_view);
    // The picker gets the object's present picture and coordinates in place of those it held
    // before the restore.
    ShowTexture(m_object->GetTextureFile());
}
