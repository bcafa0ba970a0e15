// The view's GUI tests run in the shared GUI surroundings with a recording prompter.
#include "support/gui/GuiEnvironment.h"
#include "support/FakeGui.h"

namespace {

class ViewGuiEnvironment : public GuiEnvironment {
    void Started() override { m_prompter = std::make_unique<FakePrompter>(); }
    void Ending() override { m_prompter.reset(); }

    std::unique_ptr<FakePrompter> m_prompter;
};

const ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new ViewGuiEnvironment);

} // namespace
