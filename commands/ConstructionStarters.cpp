// The starter lookup on the command records.
#include "commands/ConstructionStarters.h"

#include "commands/CommandRecords.h"

const ConstructionStarter* FindConstructionStarter(int id) {
    const CommandRecord* record = FindCommandRecord(id);
    return record && record->starter.code != NoStarterCode ? &record->starter : nullptr;
}
