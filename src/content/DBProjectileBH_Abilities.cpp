// The attack rows of the abilities, the weapon bursts and the spell schools of non-player casters.
#include "combat/cProjectileTemplates.h"
#include "content/DBElementBH.h"
#include "content/DBProjectileBH.h"
#include "content/DBStatusBH.h"
#include "core/cSpawnManager.h"
#include "entities/cSpineHelper_ManualSkin_EfficientSlot.h"
#include "rules/cAction.h"

namespace {
using P = DBProjectileBH;

std::string templatePath(std::string_view name) {
    return std::string(cSpawnManager::RESOURCEPATH_PROJECTILES) + std::string(name);
}

// What one attack row of this file states; the rest are the table's defaults.
struct Row {
    std::string_view kind = cProjectileTemplates::TEMPLATE_PARTICLES;
    int baseType = DBProjectile::BASETYPE_ITEMBASED_SPECIALPOWER;
    float lifespan = 1;
    float speed = 0;
    float scale = 1;
    float growth = 0;
    bool homing = false;
    bool destroyOnEnemyHit = false;
    bool destroyOnTerrainHit = false;
    cElementData* element = nullptr;
    float damage = 0;
    std::shared_ptr<cAction> onHit{};
    // Non-player spells: how the spell ends, how many projectiles and their spacing, the summon length.
    int conclusion = 0;
    int projectiles = 1;
    float delayStep = 0;
    float summonMult = 1;
    int level = -1;
};

cProjectileData* make(const Row& r) {
    cProjectileData* row = nullptr;
    const bool moving = r.speed > 0;
    DBProjectile::cr(row, templatePath(r.kind), r.baseType, true, 1, r.destroyOnEnemyHit, moving, r.destroyOnTerrainHit,
                     r.lifespan, r.speed, r.scale, r.growth, 0, 0, false, 0, r.homing, r.homing, false, true, moving,
                     "com_Spell", nullptr, r.onHit, false);
    if (!row) return nullptr;
    if (r.element && r.damage > 0) row->crHitData(r.element, r.damage, 0);
    row->mNPCSpell_ScriptedAttack_Conclusion = r.conclusion;
    row->mNPCSpell_NumberOfProjectiles = r.projectiles;
    row->mNPCSpell_DelayPerProjectileIteration = r.delayStep;
    row->mNPCSpell_Summon_DurationMult = r.summonMult;
    row->mNPCSpell_LevelRequirement = r.level;
    return row;
}

// Three tiers of one row kind, growing in damage and size.
void tiers(cProjectileData_Container& set, Row r, float damageStep, float scaleStep) {
    std::vector<cProjectileData*> rows;
    for (int t = 0; t < 3; ++t) {
        rows.push_back(make(r));
        r.damage += damageStep;
        r.scale += scaleStep;
    }
    set.setData(rows);
}

Row missile(cElementData* e, float damage) {
    return {.kind = cProjectileTemplates::TEMPLATE_MISSILE,
            .lifespan = 1.6f,
            .speed = 3.2f,
            .destroyOnEnemyHit = true,
            .destroyOnTerrainHit = true,
            .element = e,
            .damage = damage};
}
Row homingMissile(cElementData* e, float damage) {
    Row r = missile(e, damage);
    r.kind = cProjectileTemplates::TEMPLATE_PARTICLES;
    r.homing = true;
    return r;
}
Row ring(cElementData* e, float damage) {
    return {.lifespan = 1.0f, .scale = 1.2f, .growth = 0.8f, .element = e, .damage = damage};
}
// A friendly spell that flies to its target and helps it.
Row helper(std::shared_ptr<cAction> onHit) {
    return {.lifespan = 2.0f, .speed = 3.0f, .homing = true, .destroyOnEnemyHit = true, .onHit = std::move(onHit)};
}
} // namespace

void DBProjectileBH::loadDatabase_Abilities() {
    using E = DBElementBH;
    using St = DBStatusBH;
    // Weapon bursts: a thrown copy of the chosen weapon, or of the ammunition for bows and crossbows.
    tiers(mScriptedAttack_WeaponBurst,
          {.kind = cProjectileTemplates::TEMPLATE_MISSILE,
           .baseType = BASETYPE_ITEMBASED,
           .lifespan = 1.0f,
           .speed = 3.0f,
           .destroyOnEnemyHit = true,
           .destroyOnTerrainHit = true,
           .element = E::rPhysical,
           .damage = 14},
          8, 0);
    tiers(mScriptedAttack_WeaponBurst_Arrow,
          {.kind = cProjectileTemplates::TEMPLATE_MISSILE,
           .baseType = BASETYPE_ITEMBASED,
           .lifespan = 1.0f,
           .speed = 3.5f,
           .destroyOnEnemyHit = true,
           .destroyOnTerrainHit = true,
           .element = E::rPhysical,
           .damage = 12},
          7, 0);
    tiers(mAbility_StunWave, ring(E::rPhysical, 6), 4, 0.3f);
    for (cProjectileData* r : mAbility_StunWave.mData)
        if (r) r->mProcess_Action_OnHitEntity = cAction::crStatusGive(St::rMovementSpeed_Stun, 1, 1, false, nullptr);
    tiers(mAbility_FireBall, homingMissile(E::rFire, 22), 10, 0.1f);
    tiers(mAbility_FireCircle, ring(E::rFire, 14), 8, 0.3f);
    tiers(mAbility_IceBall, homingMissile(E::rIce, 20), 9, 0.1f);
    tiers(mAbility_IceStorm, ring(E::rIce, 14), 8, 0.3f);
    tiers(mAbility_EarthRock, homingMissile(E::rEarth, 24), 10, 0.1f);
    tiers(mAbility_DarkSpite, homingMissile(E::rDark, 22), 10, 0.1f);
    tiers(mAbility_DarkVoid, ring(E::rDark, 16), 9, 0.3f);
    tiers(mAbility_LightPillar, ring(E::rLight, 16), 9, 0.3f);
    tiers(mAbility_LightBanish, missile(E::rLight, 14), 7, 0.1f);
    tiers(mAbility_PoisonShard_To_Enemy, homingMissile(E::rEarth, 8), 4, 0);
    for (cProjectileData* r : mAbility_PoisonShard_To_Enemy.mData)
        if (r)
            r->mProcess_Action_OnHitEntity =
                cAction::crStatusGive(St::rDeplete_HP_Poison_ToEnemy, 1, 1, false, nullptr);
    tiers(mAbility_Disease_To_Enemy, ring(E::rDark, 8), 4, 0.3f);
    // The earthquake's stones fall where they are put and show one of three stones.
    tiers(
        mAbility_EarthQuake,
        {.kind = cProjectileTemplates::TEMPLATE_EARTHQUAKESTONE, .lifespan = 1.2f, .element = E::rEarth, .damage = 18},
        9, 0.1f);
    if (!mAbility_EarthQuake_SpineSkinEfficientSlot_Stone) {
        static cSpineHelper_ManualSkin_EfficientSlot stone;
        stone.mSlotName = "stone";
        mAbility_EarthQuake_SpineSkinEfficientSlot_Stone = &stone;
    }
    mAbility_EarthQuake_SpineSkinEfficientSlot_Stone_Names = {"stone0", "stone1", "stone2"};
    tiers(mAbility_CreatureHealthBoost, helper(cAction::crModHP_AmountAndPercent(40, 0.2f, false, nullptr)), 0, 0);
    tiers(mAbility_CreatureHealthRegen, helper(cAction::crStatusGive(St::rRegen_HP_Magical, 1, 1, false, nullptr)), 0,
          0);
    tiers(mAbility_CreatureHealthBoostAll, helper(cAction::crModHP_AmountAndPercent(60, 0.25f, false, nullptr)), 0, 0);
    tiers(mAbility_CreatureHealthRegenAll, helper(cAction::crStatusGive(St::rRegen_HP_Magical, 1, 1, false, nullptr)),
          0, 0);
    tiers(mAbility_CreatureAttackBoostAll,
          helper(cAction::crStatusGive(St::rCombat_Physical_Attack_Bonus, 1, 1, false, nullptr)), 0, 0);
    tiers(mAbility_CreatureDefenceBoostAll,
          helper(cAction::crStatusGive(St::rCombat_Physical_Defence_Bonus, 1, 1, false, nullptr)), 0, 0);
    // Revive holds two rows: the second brings the fallen back with more health.
    mAbility_Revive.setData(
        {make(helper(cAction::crRevive(0.3f, nullptr))), make(helper(cAction::crRevive(0.7f, nullptr)))});

    // ---- Spell schools: one set per tier the body may reach ----
    auto school = [](std::vector<cProjectileData_Container>& s, std::vector<std::vector<Row>> sets) {
        s.clear();
        for (auto& rows : sets) {
            std::vector<cProjectileData*> made;
            for (const Row& r : rows)
                made.push_back(make(r));
            s.emplace_back(made);
        }
    };
    auto spread = [](Row r, int n, float step) {
        r.conclusion = SCRIPTEDATTACK_NPC_CONCLUSION___SPREADSHOT;
        r.projectiles = n;
        r.delayStep = step;
        return r;
    };
    auto atSelf = [](Row r, int n, float step) {
        r.conclusion = SCRIPTEDATTACK_NPC_CONCLUSION___STATIC_AT_SELF;
        r.projectiles = n;
        r.delayStep = step;
        return r;
    };
    auto nearTarget = [](Row r, int n, float step) {
        r.conclusion = SCRIPTEDATTACK_NPC_CONCLUSION___STATIC_NEAR_TARGET;
        r.projectiles = n;
        r.delayStep = step;
        return r;
    };
    Row single = missile(E::rMagical, 10);
    school(de_NPCSpells_Generic_LowLevel, {{single, spread(missile(E::rMagical, 8), 3, 0.05f)}});
    school(de_NPCSpells_Generic_MidLevel, {{missile(E::rMagical, 16), spread(missile(E::rMagical, 12), 3, 0.05f)}});
    school(de_NPCSpells_Generic_HighLevel, {{missile(E::rMagical, 24), spread(missile(E::rMagical, 18), 5, 0.04f)}});
    school(de_NPCSpells_Fire, {{missile(E::rFire, 14), spread(missile(E::rFire, 10), 3, 0.06f)},
                               {atSelf(ring(E::rFire, 18), 1, 0), nearTarget(ring(E::rFire, 16), 3, 0.2f)}});
    school(de_NPCSpells_Ice, {{missile(E::rIce, 14), spread(missile(E::rIce, 10), 3, 0.06f)}});
    school(de_NPCSpells_Earth, {{missile(E::rEarth, 14), nearTarget(ring(E::rEarth, 14), 2, 0.2f)}});
    school(de_NPCSpells_Dark, {{missile(E::rDark, 14), spread(missile(E::rDark, 10), 3, 0.06f)}});
    school(de_NPCSpells_Light, {{missile(E::rLight, 14), atSelf(ring(E::rLight, 14), 1, 0)}});
    school(de_NPCSpells_Blood, {{missile(E::rDark, 16)}});
    school(de_NPCSpells_Plague, {{spread(missile(E::rEarth, 8), 4, 0.05f)}});
    school(de_NPCSpells_Poison, {{missile(E::rEarth, 8)}});
    Row heal = helper(cAction::crModHP_AmountAndPercent(20, 0.15f, false, nullptr));
    heal.conclusion = SCRIPTEDATTACK_NPC_CONCLUSION___HEAL_FRIENDLY;
    heal.projectiles = 3;
    heal.delayStep = 0.15f;
    school(de_NPCSpells_Healing, {{heal}});
    Row summon = atSelf(ring(E::rMagical, 0), 1, 0);
    summon.conclusion = SCRIPTEDATTACK_NPC_CONCLUSION___SUMMON;
    summon.summonMult = 1;
    school(de_NPCSpells_Summoner, {{summon}});
    school(de_NPCSpells_Mega, {{spread(missile(E::rMagical, 30), 7, 0.03f)}});
    school(de_NPCSpells_Champion, {{spread(missile(E::rPhysical, 26), 5, 0.03f)}});
}
