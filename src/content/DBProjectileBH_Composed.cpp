// The spell arrays composed of school rows (with the summoner's own summons), and the trap rows of map objects.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "combat/cProjectile.h"
#include "content/DBElementBH.h"
#include "content/DBProjectileBH.h"
#include "content/DBStatusBH.h"
#include "rules/cAction.h"

namespace {
using P = DBProjectileBH;

// A row of a school by tier and position, as the school holds it.
struct Ref {
    const P::SpellSchool* school;
    int position;
};

// Tier t of a composed array: the listed school rows of tier t, read now and never copied.
void compose(P::SpellSchool& array, int t, std::initializer_list<Ref> refs, std::vector<cProjectileData*> own = {}) {
    cProjectileData_Container& tier = array[static_cast<size_t>(t)];
    tier = cProjectileData_Container();
    std::vector<cProjectileData*> rows;
    rows.reserve(refs.size() + own.size());
    for (const Ref& r : refs)
        rows.push_back((*r.school)[static_cast<size_t>(t)].resolve(r.position));
    for (cProjectileData* r : own)
        rows.push_back(r);
    tier.setData(std::move(rows));
}

// Positions first to last of tier t of each school in turn.
void composeRuns(P::SpellSchool& array, int t, std::initializer_list<const P::SpellSchool*> schools, int last) {
    cProjectileData_Container& tier = array[static_cast<size_t>(t)];
    tier = cProjectileData_Container();
    std::vector<cProjectileData*> rows;
    for (const P::SpellSchool* s : schools)
        for (int k = 0; k <= last; ++k)
            rows.push_back((*s)[static_cast<size_t>(t)].resolve(k));
    tier.setData(std::move(rows));
}

// A summon carries no creature: the cast picks the body from the caster's level and lends it this lifetime.
cProjectileData* summon(float probability, float durationMult) {
    cProjectileData* r =
        P::crVM3("", nullptr, DBProjectile::BASETYPE_ENEMY_RANGED_UNIQUEPREFAB, true, probability, true, true, true, 1,
                 1, 1, 0, 0, false, 0, false, false, false, false, "", nullptr, nullptr, false);
    return r ? r->setNPCSpellData(0, P::SCRIPTEDATTACK_NPC_CONCLUSION___SUMMON, 1, 0, nullptr, {}, durationMult)
             : nullptr;
}

// A trap's row: a shot that hurts with its status (at full chance, testing the level difference).
struct Trap {
    float life, speed, scale, growth, spin;
    bool destroyOnMapObject, destroyOnTerrain, faces;
    const cStatusData* status;
    float strength;
};
cProjectileData* trap(const std::string& templateIn, const Trap& t) {
    return P::crVM3(templateIn, nullptr, DBProjectile::BASETYPE_ENEMY_RANGED_UNIQUEPREFAB, true, 1, false,
                    t.destroyOnMapObject, t.destroyOnTerrain, t.life, t.speed, t.scale, t.growth, t.spin, false, 0,
                    false, false, false, t.faces, "", nullptr,
                    cAction::crStatusGive(t.status, t.strength, 1, true, nullptr), false);
}
} // namespace

void DBProjectileBH::loadDatabase_ComposedAndTraps() {
    const SpellSchool* const F = &de_NPCSpells_Fire;
    const SpellSchool* const I = &de_NPCSpells_Ice;
    const SpellSchool* const E = &de_NPCSpells_Earth;
    const SpellSchool* const D = &de_NPCSpells_Dark;
    const SpellSchool* const L = &de_NPCSpells_Light;
    const SpellSchool* const B = &de_NPCSpells_Blood;
    const SpellSchool* const Po = &de_NPCSpells_Poison;
    const SpellSchool* const Pl = &de_NPCSpells_Plague;
    const SpellSchool* const H = &de_NPCSpells_Healing;

    // Ordinary casters of low, middle and high level.
    compose(de_NPCSpells_Generic_LowLevel, 0, {{I, 0}, {H, 0}, {Po, 2}, {B, 1}});
    compose(de_NPCSpells_Generic_LowLevel, 1, {{I, 0}, {E, 0}, {H, 0}, {Po, 2}, {B, 1}});
    compose(de_NPCSpells_Generic_LowLevel, 2, {{I, 0}, {E, 0}, {H, 0}, {Po, 2}, {B, 1}});
    compose(de_NPCSpells_Generic_MidLevel, 0, {{F, 0}, {I, 0}, {H, 0}, {L, 1}});
    compose(de_NPCSpells_Generic_MidLevel, 1, {{F, 0}, {I, 0}, {H, 0}, {Pl, 2}, {L, 1}});
    compose(de_NPCSpells_Generic_MidLevel, 2, {{F, 0}, {I, 0}, {E, 1}, {H, 0}, {Po, 0}, {Pl, 2}, {L, 1}});
    compose(de_NPCSpells_Generic_HighLevel, 0, {{F, 0}, {I, 0}, {E, 0}, {H, 0}, {Pl, 2}, {Po, 1}, {L, 1}});
    compose(de_NPCSpells_Generic_HighLevel, 1,
            {{F, 0}, {F, 2}, {I, 0}, {I, 2}, {E, 0}, {H, 0}, {Pl, 2}, {Po, 1}, {L, 1}});
    compose(de_NPCSpells_Generic_HighLevel, 2,
            {{F, 0}, {F, 2}, {F, 5}, {I, 0}, {I, 2}, {I, 5}, {E, 0}, {H, 0}, {Pl, 2}, {Po, 1}, {L, 0}, {D, 0}});

    // The summoner: a few spells, then its own summons (rows 370 to 378), each made right where it sits.
    compose(de_NPCSpells_Summoner, 0, {{E, 0}, {H, 0}}, {summon(1, 0.76f)});
    compose(de_NPCSpells_Summoner, 1, {{F, 0}, {E, 0}, {H, 0}, {H, 2}},
            {summon(1, 0.9f), summon(0.7f, 1), summon(0.5f, 1.3f)});
    compose(de_NPCSpells_Summoner, 2, {{F, 0}, {E, 0}, {H, 0}, {H, 5}},
            {summon(1, 1), summon(1, 1.2f), summon(0.85f, 1.4f), summon(0.7f, 1.8f), summon(0.2f, 2)});

    // Mega casters: neither blood nor healing.
    compose(de_NPCSpells_Mega, 0, {{F, 0}, {F, 1}, {I, 0}, {I, 1}, {E, 0}, {Pl, 2}, {Po, 1}, {L, 1}, {D, 0}});
    compose(de_NPCSpells_Mega, 1,
            {{F, 0}, {F, 1}, {F, 2}, {I, 0}, {I, 1}, {I, 2}, {E, 0}, {E, 1}, {E, 2}, {Pl, 2}, {Po, 1}, {L, 1}, {D, 1}});
    compose(de_NPCSpells_Mega, 2,
            {{F, 0}, {F, 1}, {F, 2},  {F, 5},  {F, 6}, {I, 0}, {I, 1}, {I, 2}, {I, 5}, {I, 6}, {E, 0}, {E, 1}, {E, 2},
             {E, 5}, {E, 6}, {Pl, 2}, {Po, 1}, {L, 1}, {L, 2}, {L, 3}, {L, 5}, {L, 6}, {D, 1}, {D, 2}, {D, 3}});

    // Champions: the leading runs of every school but healing (blood only from tier 1 on).
    composeRuns(de_NPCSpells_Champion, 0, {F, I, E, Pl, Po, L, D}, 2);
    composeRuns(de_NPCSpells_Champion, 1, {F, I, E, Pl, Po, B, L, D}, 3);
    composeRuns(de_NPCSpells_Champion, 2, {F, I, E, Pl, Po, B, L, D}, 6);

    // The traps of map objects (rows 379 to 386). The cursed body shares the hatching egg's template.
    using St = DBStatusBH;
    using El = DBElementBH;
    const std::string egg = pre("projectileTrap_HatchingEgg");
    mProjectileData_MapObjectTrap_PoisonFlourish =
        trap(pre("projectileTrap_PoisonFlourish"),
             {1.5f, 0, 0.55f, 0.1f, 1, false, false, false, St::rDeplete_HP_Poison_ToEnemy, 0.6f});
    mProjectileData_MapObjectTrap_HealingFlower = trap(
        pre("projectileTrap_HealingFlower"), {2, 0, 0.55f, 0.1f, 1, false, false, false, St::rRegen_HP_Magical, 0.8f});
    mProjectileData_MapObjectTrap_VineTrap =
        trap(pre("projectileTrap_VineTrap"),
             {2, 0, 0.55f, 0.1f, 1, false, false, false, St::rDeplete_HP_Bleeding_ToEnemy, 0.8f});
    if (mProjectileData_MapObjectTrap_VineTrap)
        mProjectileData_MapObjectTrap_VineTrap->crHitData(El::rPhysical, 100, 0);
    mProjectileData_MapObjectTrap_CrystalBurst =
        trap(pre("projectileTrap_CrystalBurst"),
             {2, 0, 0.55f, 0.1f, 1, false, false, false, St::rDeplete_HP_Element_Light_ToEnemy, 0.5f});
    if (mProjectileData_MapObjectTrap_CrystalBurst)
        mProjectileData_MapObjectTrap_CrystalBurst->crHitData(El::rLight, 200, 0);
    mProjectileData_MapObjectTrap_GraveTrap =
        trap(pre("projectileTrap_GraveTrap"),
             {2, 0, 0.55f, 0.1f, 1, false, false, false, St::rDeplete_HP_And_MP_Disease_ToEnemy, 0.8f});
    if (mProjectileData_MapObjectTrap_GraveTrap) mProjectileData_MapObjectTrap_GraveTrap->crHitData(El::rDark, 400, 0);
    mProjectileData_MapObjectTrap_HatchingEgg =
        trap(egg, {1.5f, 0, 0.55f, 0.1f, 1, false, false, false, St::rDeplete_HP_And_MP_Disease_ToEnemy, 0.5f});
    // The spirit void's shots fly out of the ring and end on the first wall or map object.
    mProjectileData_MapObjectTrap_SpiritVoid =
        trap(pre("projectileTrap_SpiritVoid"),
             {2, 1, 0.35f, 0, 0, true, true, true, St::rDeplete_HP_Element_Dark_ToEnemy, 1});
    if (mProjectileData_MapObjectTrap_SpiritVoid)
        mProjectileData_MapObjectTrap_SpiritVoid->crHitData(El::rDark, 500, 0);
    mProjectileData_MapObjectTrap_CursedBody =
        trap(egg, {1.5f, 0, 0.55f, 0.1f, 1, false, false, false, St::rDeplete_HP_Element_Dark_ToEnemy, 1.5f});
    if (mProjectileData_MapObjectTrap_CursedBody)
        mProjectileData_MapObjectTrap_CursedBody->crHitData(El::rDark, 500, 0);
}
