// The view's GUI tests run in the shared GUI surroundings with a recording prompter and, as the
// program has from its start, the PNG handler the clipboard's pictures travel in.
#include <wx/image.h>

#include "support/FakeGui.h"
#include "support/gui/GuiEnvironment.h"

namespace {

class ViewGuiEnvironment : public GuiEnvironment {
    void Started() override {
        m_prompter = std::make_unique<FakePrompter>();
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
    }
    void Ending() override { m_prompter.reset(); }

    std::unique_ptr<FakePrompter> m_prompter;
};

const ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new ViewGuiEnvironment);

} // namespace
