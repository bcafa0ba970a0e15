// The external programs' launcher and the private folder for their work files.
#include "document/ProgramLauncher.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <wx/filename.h>
#include <wx/process.h>
#include <wx/utils.h>

namespace {

// Keeps the wide strings alive while the system copies them into the new process.
struct ArgumentVector {
    explicit ArgumentVector(const std::vector<wxString>& arguments) {
        for (const wxString& argument : arguments)
            pointers.push_back(argument.wc_str());
        pointers.push_back(nullptr);
    }
    std::vector<const wchar_t*> pointers;
};

// Tells its owner the exit code and goes away with the process.
class EndingProcess : public wxProcess {
public:
    explicit EndingProcess(ProgramEnd onEnd) : m_onEnd(std::move(onEnd)) {}
    void OnTerminate(int, int status) override {
        if (m_onEnd)
            m_onEnd(status);
        delete this;
    }

private:
    ProgramEnd m_onEnd;
};

} // namespace

int RunProgramAndWait(const std::vector<wxString>& arguments) {
    if (arguments.empty())
        return -1;
    const ArgumentVector argv(arguments);
    return int(wxExecute(argv.pointers.data(), wxEXEC_SYNC | wxEXEC_NOEVENTS));
}

bool LaunchProgram(const std::vector<wxString>& arguments, const ProgramEnd& onEnd) {
    if (arguments.empty())
        return false;
    const ArgumentVector argv(arguments);
    auto* process = new EndingProcess(onEnd);
    if (wxExecute(argv.pointers.data(), wxEXEC_ASYNC, process) > 0)
        return true;
    // A process that never started is not ended by the system, so nobody else deletes it.
    delete process;
    return false;
}

namespace {

std::string& MadePrivateFolder() {
    static std::string folder;
    return folder;
}

void RemovePrivateFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(MadePrivateFolder(), ignored);
}

} // namespace

wxString PrivateTempFolder() {
    static const wxString folder = [] {
        std::string pattern = (wxFileName::GetTempDir() + "/zentrik-XXXXXX").utf8_string();
        if (!mkdtemp(pattern.data()))
            return wxString();
        // The run's work files go with it.
        MadePrivateFolder() = pattern;
        std::atexit(RemovePrivateFolder);
        return wxString::FromUTF8(pattern);
    }();
    return folder;
}
