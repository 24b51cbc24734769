// The people: townsfolk, guards and the bank's grintel, all on the human body template and told apart by their
// characters' skins.
#include "content/DBEntityBH.h"

#include "content/DBFactionBH.h"

void DBEntityBH::loadDatabase_Humans() {
    struct Human {
        cEntityData** ref;
        const char* prefab;
        int level, ai;
    };
    const Human humans[] = {
        {&de_Human_Village, "entityDefault", 5, AITYPE_NPC_GENERIC},
        {&de_Human_Village_Guard, "same", 25, AITYPE_NPC_GENERIC_GUARD},
        {&de_Human_CreatureManager, "same", 5, AITYPE_NPC_GENERIC},
        {&de_Human_PubStaff, "same", 5, AITYPE_NPC_GENERIC},
        {&de_Human_Cook, "same", 5, AITYPE_NPC_GENERIC},
        {&de_Human_MagicWeaver, "same", 5, AITYPE_NPC_GENERIC},
        {&de_Grintel_Banker, "same", 5, AITYPE_NPC_STANDSTILL_TELEPORTBACK},
    };
    // The townsfolk, their guards and the banker are friends of the players.
    mCurrentFaction = DBFactionBH::rFriendlyCharacter;
    for (const Human& h : humans)
        mCurrentEntity = crEntity(*h.ref, h.prefab, "", 1.0f, false, 0, 1, "", h.level, 0, 1, h.ai, 0, false, -1, true);
}
