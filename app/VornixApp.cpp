// The application object: start-up of the program and its main window.
#include <wx/wx.h>

#include "document/Konstruktion.h"
#include "objects/Einstellungen.h"
#include "objects/Globals.h"
#include "view/TestGLCanvas.h"

namespace {

// The window the program opens: the 3D view of an empty construction.
class ViewFrame : public wxFrame {
public:
    ViewFrame() : wxFrame(nullptr, 10042, "Zentrik Toplex") {
        m_canvas = new TestGLCanvas(m_document, this);
        m_document.SetCanvas(&m_canvas->Interaction());
        m_document.ShowAxes(GlobalSettings().BoolValues["ZeigeKoordinatensystem"]);
        const osg::Vec3f background = GlobalSettings().Vec3Values["Hintergrundfarbe"];
        m_canvas->SetClearColor(osg::Vec4f(background, 1));
        m_canvas->SetProjectionMode(static_cast<int>(GlobalSettings().DoubleValues["Projektion"]));
        m_canvas->ViewAll();
    }
    // The view goes first: it refers to the document until it is gone.
    ~ViewFrame() override { DestroyChildren(); }

private:
    Konstruktion m_document;
    TestGLCanvas* m_canvas = nullptr;
};

} // namespace

class VornixApp : public wxApp {
public:
    bool OnInit() override {
        if (!wxApp::OnInit())
            return false;
        auto* frame = new ViewFrame;
        frame->Maximize();
        frame->Show();
        return true;
    }
};

wxIMPLEMENT_APP(VornixApp);
