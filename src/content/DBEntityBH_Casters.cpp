// Three casters ahead of the full body table, one for each spell school the fields outside the town show: a fire
// caster, a healer and a summoner. They share a hostile faction, so they fight the players together and the healer
// mends the others.
#include "content/DBEntityBH.h"

#include "content/DBFactionBH.h"
#include "content/DBProjectileBH.h"

void DBEntityBH::loadDatabase_StandInCasters() {
    // LATER(content): these rows belong at their own ids of the full body table; until it lands they follow the
    // people, on the human body.
    struct Caster {
        cEntityData** ref;
        const char* prefab;
        int level, spell;
    };
    // The summoner is low enough to raise the rats of the lowest summon list.
    const Caster casters[] = {
        {&de_Metler_Fire, "entityDefault", 5, DBProjectileBH::SPELLS_FIRE},
        {&de_Crab_Desert, "same", 5, DBProjectileBH::SPELLS_HEALING},
        {&de_Curfian_Summoner, "same", 4, DBProjectileBH::SPELLS_SUMMONER},
    };
    cFactionData* previousFaction = mCurrentFaction;
    mCurrentFaction = DBFactionBH::rBeastMagical;
    for (const Caster& c : casters)
        mCurrentEntity = crEntity(*c.ref, c.prefab, "", 0.8f, false, c.spell, 1, "", c.level, 0, 0.6f,
                                  AITYPE_ENEMY_GENERIC, 0, false, -1, true);
    mCurrentFaction = previousFaction;
}
