#pragma once

#include "combat/DBProjectile.h"

// The game's projectile table, built in code.
class DBProjectileBH : public DBProjectile {
public:
    // Weapon bursts: rows 0 to 2 are tiers 1 to 3.
    inline static cProjectileData_Container mScriptedAttack_WeaponBurst;
    inline static cProjectileData_Container mScriptedAttack_WeaponBurst_Arrow;
    // Ability attack sets: row n is the attack of tier n.
    inline static cProjectileData_Container mAbility_EarthQuake;
    inline static cProjectileData_Container mAbility_LightBanish;
    inline static cProjectileData_Container mAbility_FireCircle;
    inline static cProjectileData_Container mAbility_IceStorm;
    inline static cProjectileData_Container mAbility_DarkVoid;
    inline static cProjectileData_Container mAbility_StunWave;
    inline static cProjectileData_Container mAbility_FireBall;
    inline static cProjectileData_Container mAbility_IceBall;
    inline static cProjectileData_Container mAbility_EarthRock;
    inline static cProjectileData_Container mAbility_DarkSpite;
    inline static cProjectileData_Container mAbility_LightPillar;
    inline static cProjectileData_Container mAbility_PoisonShard_To_Enemy;
    inline static cProjectileData_Container mAbility_Disease_To_Enemy;
    inline static cProjectileData_Container mAbility_CreatureHealthBoost;
    inline static cProjectileData_Container mAbility_CreatureHealthRegen;
    inline static cProjectileData_Container mAbility_CreatureHealthBoostAll;
    inline static cProjectileData_Container mAbility_CreatureHealthRegenAll;
    inline static cProjectileData_Container mAbility_CreatureAttackBoostAll;
    inline static cProjectileData_Container mAbility_CreatureDefenceBoostAll;
    inline static cProjectileData_Container mAbility_Revive;
    inline static cSpineHelper_ManualSkin_EfficientSlot* mAbility_EarthQuake_SpineSkinEfficientSlot_Stone = nullptr;
    inline static std::vector<std::string> mAbility_EarthQuake_SpineSkinEfficientSlot_Stone_Names;
    // Non-player spell schools, one set per tier.
    inline static std::vector<cProjectileData_Container> de_NPCSpells_Generic_LowLevel;
    inline static std::vector<cProjectileData_Container> de_NPCSpells_Generic_MidLevel;
    inline static std::vector<cProjectileData_Container> de_NPCSpells_Generic_HighLevel;
    inline static std::vector<cProjectileData_Container> de_NPCSpells_Fire;
    inline static std::vector<cProjectileData_Container> de_NPCSpells_Ice;
    inline static std::vector<cProjectileData_Container> de_NPCSpells_Earth;
    inline static std::vector<cProjectileData_Container> de_NPCSpells_Dark;
    inline static std::vector<cProjectileData_Container> de_NPCSpells_Light;
    inline static std::vector<cProjectileData_Container> de_NPCSpells_Blood;
    inline static std::vector<cProjectileData_Container> de_NPCSpells_Plague;
    inline static std::vector<cProjectileData_Container> de_NPCSpells_Poison;
    inline static std::vector<cProjectileData_Container> de_NPCSpells_Summoner;
    inline static std::vector<cProjectileData_Container> de_NPCSpells_Healing;
    inline static std::vector<cProjectileData_Container> de_NPCSpells_Mega;
    inline static std::vector<cProjectileData_Container> de_NPCSpells_Champion;
    // The set a player entity uses when its weapons give none, and the fishing rod's set.
    inline static cProjectileData_Container mCombatData_Player_DefaultNoWeaponFound;
    inline static cProjectileData_Container mCombatData_Player_Fishing;
    // Until the attack content names each body's set, every creature bites with the default enemy melee.
    inline static cProjectileData_Container mCombatData_Creature_StandInBite; // LATER(content)
    // The stand-in bow's set until the item content names its own. LATER(content)
    inline static cProjectileData_Container mCombatData_Player_Bow;
    // The weapon families' sets; until the attack content gives each its own, they swing the bare-hand rows
    // (melee), or shoot the bow's arrow (staves, crossbows). LATER(content)
    inline static cProjectileData_Container mCombatData_Player_Melee1H;
    inline static cProjectileData_Container mCombatData_Player_Melee1H_DualWield;
    inline static cProjectileData_Container mCombatData_Player_Melee2H;
    inline static cProjectileData_Container mCombatData_Player_Polearm;
    inline static cProjectileData_Container mCombatData_Player_Mining;
    inline static cProjectileData_Container mCombatData_Player_Dagger;
    inline static cProjectileData_Container mCombatData_Player_Dagger_DualWield;
    inline static cProjectileData_Container mCombatData_Player_MagicStaff;
    inline static cProjectileData_Container mCombatData_Player_MagicStaff_DualWield;
    inline static cProjectileData_Container mCombatData_Player_Crossbow;
    static constexpr int ROWS_CAPACITY = 430;
    static constexpr int TEMPLATES_CAPACITY = 100;
    inline static cProjectileData* rBow_Arrow = nullptr;
    inline static cProjectileData* rSpell_Orb = nullptr;
    inline static cProjectileData* rBolt_WallStop = nullptr;
    inline static cProjectileData* rSpell_Skeletal = nullptr;

    DBProjectileBH();
    void loadDatabase() override;

    // A body's scripted spell attack in a direction; true when it was carried out.
    static bool scriptedAttack_Process_NPC(cEntity* e, cEntityData* entityData, int scriptedAttackIn,
                                           pf::Vec2 directionIn);
    static bool scriptedAttack_Process_MapObject(int scriptedAttackIn, cMapObject* mo, cEntity* triggeredByIn);
};
