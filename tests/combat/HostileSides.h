#pragma once

#include <cstddef>

#include "combat/cFactionData.h"
#include "entities/cEntityData.h"

namespace combattest {

// Two factions, each friendly to itself and hostile to the other (ids 0 and 1, also as the new game's
// default), and a body row for each.
inline void makeHostileSides(cFactionData& players, cFactionData& monsters, cEntityData& playerBody,
                             cEntityData& monsterBody) {
    players.mIndexInDatabase = 0;
    monsters.mIndexInDatabase = 1;
    for (cFactionData* f : {&players, &monsters}) {
        f->mRelationshipWithOtherFaction_Current.assign(2, cFactionData::RELATIONSHIP_HOSTILE);
        f->mRelationshipWithOtherFaction_Current[static_cast<size_t>(f->mIndexInDatabase)] = 1;
        f->mRelationshipWithOtherFaction_NewGameDefault = f->mRelationshipWithOtherFaction_Current;
    }
    playerBody.mFaction = &players;
    monsterBody.mFaction = &monsters;
}

} // namespace combattest
