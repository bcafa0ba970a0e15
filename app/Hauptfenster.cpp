// The main frame's construction order, title, file opening and teardown.
#include "app/Hauptfenster.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/laywin.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/tooltip.h>
#include <wx/treectrl.h>

#include "app/AboutPage.h"
#include "app/FrameIds.h"
#include "app/WxObjectTree.h"
#include "dialogs/AboutWindow.h"
#include "objects/Globals.h"
#include "view/TestGLCanvas.h"

Hauptfenster::Hauptfenster(wxWindow* parent, wxWindowID id, const wxString& title,
                           const wxPoint& pos, const wxSize& size, long style)
    : AnimationTimer(this, AnimationTimerId), BlinkTimer(this, BlinkTimerId),
      HelpController(wxHF_DEFAULT_STYLE, nullptr), SplashTimer(this, SplashTimerId) {
    Create(parent, id, title, pos, size, style);
    BindEvents();
    UpdateTitle();
    // The given-objects list appears only while a macro's inputs are marked.
    ListColumnSizer->Show(GivenListBox, false);
    InitializeHelp();

    AboutWin =
        new AboutWindow(this, AboutWindowId, _("About Window"), wxDefaultPosition, wxSize(800, 600),
                        wxCAPTION | wxRESIZE_BORDER | wxFRAME_FLOAT_ON_PARENT);
    AboutWin->SetPage(AboutPageHtml());
    AboutWin->Show();
    SplashTimer.StartOnce(SplashDurationMs);

    SetFocus();
    CreateObjectTreeRoots();
    m_objectTree = std::make_unique<WxObjectTree>(*ObjectTreeCtrl);
    ObjectTree = m_objectTree.get();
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

void Hauptfenster::BindEvents() {
    Bind(wxEVT_TIMER, &Hauptfenster::OnAnimationTimer, this, AnimationTimerId);
    Bind(wxEVT_TIMER, &Hauptfenster::OnBlinkTimer, this, BlinkTimerId);
    Bind(wxEVT_TIMER, &Hauptfenster::OnSplashTimer, this, SplashTimerId);
    Bind(wxEVT_SASH_DRAGGED, &Hauptfenster::OnSashDragged, this, TreeLayoutWindowId);
    Bind(wxEVT_CLOSE_WINDOW, &Hauptfenster::OnCloseWindow, this);
    Bind(wxEVT_MENU, &Hauptfenster::OnNew, this, NewId);
    Bind(wxEVT_MENU, &Hauptfenster::OnOpen, this, OpenId);
    Bind(wxEVT_MENU, &Hauptfenster::OnSave, this, SaveId);
    Bind(wxEVT_MENU, &Hauptfenster::OnSaveAs, this, SaveAsId);
    Bind(wxEVT_MENU, &Hauptfenster::OnLoadSettingsFromFile, this, LoadSettingsFromFileId);
    Bind(wxEVT_UPDATE_UI, &Hauptfenster::OnUpdateSave, this, SaveId);
    Bind(wxEVT_MENU, &Hauptfenster::OnQuit, this, QuitId);
    Bind(wxEVT_MENU, &Hauptfenster::OnAbout, this, AboutId);
    Bind(wxEVT_MENU, &Hauptfenster::OnToggleAnimations, this, ToggleAnimationsId);
    Bind(wxEVT_MENU, &Hauptfenster::OnToggleBlink, this, ToggleBlinkId);
    Bind(wxEVT_MENU, &Hauptfenster::OnSwitchLanguage, this, SwitchLanguageId);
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
}

void Hauptfenster::UpdateTitle() {
    if (KonstruktionsDatei.empty())
        SetTitle(_("Zentrik Toplex"));
    else
        SetTitle(wxFileName(KonstruktionsDatei).GetName());
}

void Hauptfenster::RenderView() { Canvas->Render(); }
