// HugePageHeap: adding the allocator's huge-page setting to the environment and starting anew.
#include "document/HugePageHeap.h"

#include <cstdlib>

#include <unistd.h>

namespace {

constexpr const char* TunablesVariable = "GLIBC_TUNABLES";
constexpr const char* HugePageTunable = "glibc.malloc.hugetlb";

// Whether the colon-separated settings name the tunable.
bool NamesTunable(const std::string& settings, const std::string& name) {
    for (size_t start = 0; start <= settings.size();) {
        size_t end = settings.find(':', start);
        if (end == std::string::npos)
            end = settings.size();
        const std::string setting = settings.substr(start, end - start);
        if (setting.compare(0, name.size() + 1, name + "=") == 0)
            return true;
        start = end + 1;
    }
    return false;
}

} // namespace

std::optional<std::string> TunablesWithHugePageHeap(const char* current) {
    const std::string settings = current ? current : "";
    if (NamesTunable(settings, HugePageTunable))
        return std::nullopt;
    const std::string added = std::string(HugePageTunable) + "=1";
    return settings.empty() ? added : settings + ":" + added;
}

void RestartWithHugePageHeap(char** argv) {
    const char* current = std::getenv(TunablesVariable);
    const std::optional<std::string> tunables = TunablesWithHugePageHeap(current);
    if (!tunables)
        return;
    const std::optional<std::string> before =
        current ? std::optional<std::string>(current) : std::nullopt;
    if (setenv(TunablesVariable, tunables->c_str(), 1) != 0)
        return;
    execv("/proc/self/exe", argv);
    // Starting anew failed: the program runs on with the pages it has and hands on the settings
    // it was given.
    if (before)
        setenv(TunablesVariable, before->c_str(), 1);
    else
        unsetenv(TunablesVariable);
}
