// The starter lookup on the command records, and the step kinds a creation gives its starter.
#include "commands/ConstructionStarters.h"

#include "commands/CommandRecords.h"
#include "commands/ConstructionCodes.h"
#include "document/CreationRow.h"

namespace {

// The one type number of a class, or -1 for a class of several types.
int SoleTypeOf(ParentClass parentClass) {
    for (int type = 0; type < 32; ++type)
        if (parentClass == ClassOf(type))
            return type;
    return -1;
}

} // namespace

std::vector<int> StepKindsOfCreation(int code) {
    const ConstructionCode* row = FindConstructionCode(code);
    if (!row || row->action != ConstructionCode::Action::Create)
        return {};
    const KindParents& parents = CreationRowOf(row->command).parents;
    if (parents.count == KindParents::AnyCount)
        return {};
    std::vector<int> kinds;
    for (int place = 0; place < parents.count; ++place) {
        const int type = SoleTypeOf(parents.classes[place]);
        if (type < 0)
            return {};
        kinds.push_back(type);
    }
    return kinds;
}

const ConstructionStarter* FindConstructionStarter(int id) {
    const CommandRecord* record = FindCommandRecord(id);
    return record && record->starter.code != NoStarterCode ? &record->starter : nullptr;
}
