// The two soul bodies the story needs before the full body table: the spirits of the world map and the
// ghost the townsfolk become at the end of the game. Both belong to the immortal faction, so nothing
// fights them.
#include "content/DBEntityBH.h"

#include "content/DBFactionBH.h"
#include "entities/cEntityData.h"

#include <string>

void DBEntityBH::loadDatabase_StandInSpirits() {
    // LATER(content): these rows belong at their own ids of the full body table; until it lands they follow
    // the casters.
    struct Soul {
        cEntityData** ref;
        const char* prefab;
        int skin;
    };
    const Soul souls[] = {{&de_Ghost_Vazi, "soul", 3}, {&de_GhostlySpirit, "same", 0}};
    cFactionData* previousFaction = mCurrentFaction;
    mCurrentFaction = DBFactionBH::rImmortalFaction;
    for (const Soul& s : souls) {
        mCurrentEntity = crEntity(*s.ref, s.prefab, "", 1.0f, false, SPELLS_NONE, 1, "skeleton_de_Soul-3", 55, 0, 0.3f,
                                  AITYPE_NPC_GENERIC, 1, false, s.skin, false);
        mCurrentEntity->mSpineSkinName_Base = std::to_string(s.skin);
    }
    mCurrentFaction = previousFaction;
}
