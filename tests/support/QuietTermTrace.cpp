// Keeps the term language's trace off the test output for the whole test run; errors still go
// to standard error and the error log, and tests that capture the diagnostics install their own.
#include <gtest/gtest.h>

#include "terms/TermDiagnostics.h"

namespace {

class QuietTermTrace : public StandardTermDiagnostics {
public:
    void Trace(const std::string&) override {}
};

class QuietTermTraceEnvironment : public ::testing::Environment {
public:
    void SetUp() override { m_previous = SetTermDiagnostics(&m_quiet); }
    void TearDown() override { SetTermDiagnostics(m_previous); }

private:
    QuietTermTrace m_quiet;
    TermDiagnostics* m_previous = nullptr;
};

const ::testing::Environment* const installed =
    ::testing::AddGlobalTestEnvironment(new QuietTermTraceEnvironment);

} // namespace
