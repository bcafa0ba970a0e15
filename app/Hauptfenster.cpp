// The main frame's construction order, title, file opening and teardown.
#include "app/Hauptfenster.h"

#include <algorithm>

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/laywin.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/tooltip.h>
#include <wx/treectrl.h>

#include "app/FrameIds.h"
#include "app/HelpViewer.h"
#include "app/MenuTable.h"
#include "app/WxObjectTree.h"
#include "dialogs/AboutWindow.h"
#include "dialogs/WindowPlacement.h"
#include "objects/Globals.h"
#include "view/TestGLCanvas.h"

Hauptfenster::Hauptfenster(wxWindow* parent, wxWindowID id, const wxString& title,
                           const wxPoint& pos, const wxSize& size, long style)
    : AnimationTimer(this, AnimationTimerId), BlinkTimer(this, BlinkTimerId),
      HelpController(wxHF_DEFAULT_STYLE, nullptr), SplashTimer(this, SplashTimerId) {
    Create(parent, id, title, pos, size, style);
    BindEvents();
    // The status bar names the selection after every change of it.
    Selection.Observe([this] { UpdateSelectionStatus(); });
    UpdateTitle();
    BuildMacroMenu(ConfiguredMacroFolder());
    LoadUserToolbars();
    ObjectPopupMenu.reset(CreateObjectPopupMenu());
    VectorPopupMenu.reset(CreateVectorPopupMenu());
    IntersectionPopupMenu.reset(CreateIntersectionPopupMenu());
    // The view settings below decide whether the button column shows.
    ListColumnSizer->Show(GivenListBox, false);
    SidePanelRowSizer->Show(ButtonColumnSizer, false);
    InitializeHelp();

    AboutWin =
        new AboutWindow(this, AboutWindowId, _("About Window"), wxDefaultPosition, wxSize(800, 600),
                        wxCAPTION | wxRESIZE_BORDER | wxFRAME_FLOAT_ON_PARENT);
    AboutWin->SetPage(Document.GetAboutHtml());

    SetFocus();
    CreateObjectTreeRoots();
    ApplyViewSettings();
    Canvas->ViewAll();
    m_objectTree = std::make_unique<WxObjectTree>(*ObjectTreeCtrl);
    ObjectTree = m_objectTree.get();
    Document.AddForgetListener([this](const KynObjectList& objects) {
        const auto going = [&objects](KynObject* object) {
            return std::find(objects.begin(), objects.end(), object) != objects.end();
        };
        if (going(PopupObject))
            PopupObject = nullptr;
        m_heldObjects.erase(std::remove_if(m_heldObjects.begin(), m_heldObjects.end(), going),
                            m_heldObjects.end());
    });
    KindWords = TranslatedKindWords();
    wxToolTip::SetDelay(500);
}

Hauptfenster::~Hauptfenster() {
    // The tree goes with the frame's children; the objects the document deletes below must not
    // reach it through the global any more.
    if (ObjectTree == m_objectTree.get()) {
        ObjectTree = nullptr;
        ObjectsRootItem = AuxiliaryRootItem = TreeItemId();
    }
    // The view refers to the document until it is gone, so the children go before the members.
    Document.SetCanvas(nullptr);
    DestroyChildren();
}

bool Hauptfenster::Create(wxWindow* parent, wxWindowID id, const wxString& title,
                          const wxPoint& pos, const wxSize& size, long style) {
    wxFrame::Create(parent, id, title, pos, size, style, "frame");
    CreateControls();
    Centre();
    return true;
}

void Hauptfenster::CreateObjectTreeRoots() {
    const wxTreeItemId root = ObjectTreeCtrl->AddRoot(_("Nicht angezeigt"));
    ObjectsRootItem = WxObjectTree::ToId(ObjectTreeCtrl->AppendItem(root, _("Objekte")));
    AuxiliaryRootItem = WxObjectTree::ToId(ObjectTreeCtrl->AppendItem(root, _("Hilfsobjekte")));
}

void Hauptfenster::InitializeHelp() {
    // The controller tries the book's name with each format it reads (zip, htb, hhp); a missing
    // book is reported only when help is asked for.
    HelpController.Initialize(DataFilePath("Dokumentation/" + _("htmlhelp.chm")));
    m_helpViewer = std::make_unique<HtmlHelpViewer>(HelpController);
    Help = m_helpViewer.get();
}

void Hauptfenster::UpdateTitle() {
    if (KonstruktionsDatei.empty())
        SetTitle(_("Zentrik Toplex"));
    else
        SetTitle(wxFileName(KonstruktionsDatei).GetName());
}

void Hauptfenster::ShowSplash() {
    ShowAt(*AboutWin, wxRect(AboutWin->GetSize()).CentreIn(GetRect()));
    SplashTimer.StartOnce(SplashDurationMs);
}

void Hauptfenster::RenderView() { Canvas->Render(); }
