// Bringing a picked texture picture beside the construction.
#include "dialogs/rules/TextureCopy.h"

#include <system_error>

namespace fs = std::filesystem;

// Decides from the disk alone what a copy would meet, and copies nothing itself. The error-code
// overloads report failures without throwing, so a picked folder or an unreadable path ends as
// MissingFile.
TextureCopyPlan PlanTextureCopy(const fs::path& chosen, const fs::path& constructionFolder) {
    TextureCopyPlan plan;
    plan.target = constructionFolder / chosen.filename();
    std::error_code error;
    if (!fs::is_regular_file(chosen, error))
        plan.action = TextureCopy::MissingFile;
    else if (!fs::exists(plan.target, error))
        plan.action = TextureCopy::Copy;
    else if (fs::equivalent(chosen, plan.target, error))
        plan.action = TextureCopy::SameFile;
    else
        plan.action = TextureCopy::Ask;
    return plan;
}

fs::path TextureReference(const fs::path& target) {
    std::error_code error;
    const fs::path bare = target.filename();
    // The bare name resolves against the working directory. The target must already exist, or the
    // comparison fails and the full path is kept.
    if (fs::equivalent(bare, target, error))
        return bare;
    return target;
}
