#pragma once

#include <cstdint>
#include <string>

#include "combat/DBProjectile.h"
#include "world/cMapPosition.h"

class cAbilityData;
class cCombat_WeaponHitData_Sub;
class cItemData;
class cMapObjectData;
class cPlayerData;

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
    // What the plant, egg and curse traps cast; none until the enemy attacks are built, so such a trap casts
    // nothing. LATER(content)
    inline static cProjectileData* mProjectileData_MapObjectTrap_PoisonFlourish = nullptr;
    inline static cProjectileData* mProjectileData_MapObjectTrap_HealingFlower = nullptr;
    inline static cProjectileData* mProjectileData_MapObjectTrap_VineTrap = nullptr;
    inline static cProjectileData* mProjectileData_MapObjectTrap_CrystalBurst = nullptr;
    inline static cProjectileData* mProjectileData_MapObjectTrap_GraveTrap = nullptr;
    inline static cProjectileData* mProjectileData_MapObjectTrap_HatchingEgg = nullptr;
    inline static cProjectileData* mProjectileData_MapObjectTrap_SpiritVoid = nullptr;
    inline static cProjectileData* mProjectileData_MapObjectTrap_CursedBody = nullptr;
    inline static cProjectileData* rBow_Arrow = nullptr;
    inline static cProjectileData* rSpell_Orb = nullptr;
    inline static cProjectileData* rBolt_WallStop = nullptr;
    inline static cProjectileData* rSpell_Skeletal = nullptr;

    // ---- Scripted attacks ----
    static constexpr int SCRIPTEDATTACK_NULL = 0;
    static constexpr int SCRIPTEDATTACK_GROUP_WEAPONBURST_TIER_1 = 1;
    static constexpr int SCRIPTEDATTACK_GROUP_WEAPONBURST_TIER_2 = 2;
    static constexpr int SCRIPTEDATTACK_GROUP_WEAPONBURST_TIER_3 = 3;
    static constexpr int SCRIPTEDATTACK_WEAPONBURST_SWORDS = 5;
    static constexpr int SCRIPTEDATTACK_WEAPONBURST_SWORDS_2H = 6;
    static constexpr int SCRIPTEDATTACK_WEAPONBURST_AXES = 7;
    static constexpr int SCRIPTEDATTACK_WEAPONBURST_AXES_2H = 8;
    static constexpr int SCRIPTEDATTACK_WEAPONBURST_POLEARMS = 9;
    static constexpr int SCRIPTEDATTACK_WEAPONBURST_BLUNTS = 10;
    static constexpr int SCRIPTEDATTACK_WEAPONBURST_BLUNTS_2H = 11;
    static constexpr int SCRIPTEDATTACK_WEAPONBURST_DAGGERS = 12;
    static constexpr int SCRIPTEDATTACK_WEAPONBURST_BOWS = 13;
    static constexpr int SCRIPTEDATTACK_WEAPONBURST_CROSSBOWS = 14;
    static constexpr int SCRIPTEDATTACK_ABILITY_EARTHQUAKE = 20;
    static constexpr int SCRIPTEDATTACK_ABILITY_BANISH = 21;
    static constexpr int SCRIPTEDATTACK_CALL_MOUNT = 22;
    // The map object traps' own numbers (a map object's scripted attack).
    static constexpr int SCRIPTEDATTACK_MAPOBJECT_HATCHINGEGG1 = 1;
    static constexpr int SCRIPTEDATTACK_MAPOBJECT_HATCHINGEGG2 = 2;
    static constexpr int SCRIPTEDATTACK_MAPOBJECT_SPIRITVOID = 3;
    static constexpr int SCRIPTEDATTACK_MAPOBJECT_CURSEDBODY = 4;
    // Non-player spell schools (a body's spell index).
    static constexpr int SPELLS_NONE = 0;
    static constexpr int SPELLS_GENERIC_LOWLEVEL = 2;
    static constexpr int SPELLS_GENERIC_MIDLEVEL = 3;
    static constexpr int SPELLS_GENERIC_HIGHLEVEL = 4;
    static constexpr int SPELLS_FIRE = 10;
    static constexpr int SPELLS_ICE = 11;
    static constexpr int SPELLS_EARTH = 12;
    static constexpr int SPELLS_DARK = 13;
    static constexpr int SPELLS_LIGHT = 14;
    static constexpr int SPELLS_BLOOD = 15;
    static constexpr int SPELLS_PLAGUE = 16;
    static constexpr int SPELLS_POISON = 17;
    static constexpr int SPELLS_SUMMONER = 20;
    static constexpr int SPELLS_HEALING = 21;
    static constexpr int SPELLS_MEGA = 22;
    static constexpr int SPELLS_CHAMPION = 30;
    // How a resolved spell row ends (its conclusion number).
    static constexpr int SCRIPTEDATTACK_NPC_CONCLUSION___SIMPLE_SINGLE_PROJECTILE = 0;
    static constexpr int SCRIPTEDATTACK_NPC_CONCLUSION___SPREADSHOT = 1;
    static constexpr int SCRIPTEDATTACK_NPC_CONCLUSION___STATIC_AT_SELF = 3;
    static constexpr int SCRIPTEDATTACK_NPC_CONCLUSION___STATIC_NEAR_TARGET = 4;
    static constexpr int SCRIPTEDATTACK_NPC_CONCLUSION___HEAL_FRIENDLY = 5;
    static constexpr int SCRIPTEDATTACK_NPC_CONCLUSION___SUMMON = 6;
    static constexpr int SCRIPTEDATTACK_MAPOBJECT_CONCLUSION___SPREADSHOT = 1;
    static constexpr int SCRIPTEDATTACK_MAPOBJECT_CONCLUSION___SUMMON = 6;
    // The spawn position being computed; every spawn copies it.
    inline static cMapPosition mWorkingMapPositionTemp;

    DBProjectileBH();
    void loadDatabase() override;

    // A player's ability with a scripted attack; false with a text in errorString for a refusal the player
    // caused, false without one when nothing should be charged.
    static bool scriptedAttack_Process(cEntity* e, cPlayerData* p, cAbilityData* sourceAbiltyIn, int32_t scriptedAttackIn,
                                       std::string& errorString, float strengthMult_SpellOnly);
    // A body's scripted spell attack in a direction; true when it was carried out.
    static bool scriptedAttack_Process_NPC(cEntity* e, cEntityData* entityData, int scriptedAttackIn,
                                           pf::Vec2 directionIn);
    static bool scriptedAttack_Process_MapObject(cMapObject* mo, cMapObjectData* mapObjectDataData,
                                                 int32_t scriptedAttackIn, cEntity* triggeredByEntity_CanBeNull);
    static bool scriptedAttack_Process_ItemAsTrap(cItemData* itemDataIn, const cMapPosition& mapPositionIn,
                                                  int32_t scriptedAttackIn, cEntity* triggeredByEntity_CanBeNull,
                                                  cEntity* sourceEntityIn);
    // The weapon a burst uses: the main or the second weapon that passes the rules.
    static bool scriptedAttack_Helper_ResolveWeaponItemData(cPlayerData* p, cItemData*& itemData,
                                                            cCombat_WeaponHitData_Sub*& resolved_WeaponHitData_Sub,
                                                            bool rule_AllowMelee, bool rule_AllowBows,
                                                            bool rule_AllowWands, std::string& errorString);
    static bool scriptedAttack_Helper_ResolveWeaponItemData_CheckRules(const cItemData* id, bool rule_AllowMelee,
                                                                       bool rule_AllowBows, bool rule_AllowWands);
    static void scriptedAttack_Helper_CalcAngleSpread(int32_t numProjectilesIn, pf::Vec2 beginDirection,
                                                      float& currentRadians, float& radiansSpreadPerIteration);

private:
    // The ability sets, the weapon bursts and the spell schools, appended after the main rows.
    static void loadDatabase_Abilities();
};
