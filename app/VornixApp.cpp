// The application object: start-up of the program and its main window.
#include <wx/wx.h>

class VornixApp : public wxApp {
public:
    bool OnInit() override {
        if (!wxApp::OnInit())
            return false;
        auto* frame = new wxFrame(nullptr, 10042, "Zentrik Toplex");
        frame->Maximize();
        frame->Show();
        return true;
    }
};

wxIMPLEMENT_APP(VornixApp);
