#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "combat/DBProjectile.h"
#include "combat/cCombat_WeaponHitData.h"
#include "core/cColor.h"
#include "entities/cSpineHelper_ManualSkin_EfficientSlot.h"
#include "world/cMapPosition.h"

class cAbilityData;
class cAudioClipGroup;
class cCombat_WeaponHitData_Sub;
class cProjectile_GamePrefab;
class cProjectileRecordsBH;
class cItemData;
class cMapObjectData;
class cPlayerData;

// The game's projectile table, built in code.
class DBProjectileBH : public DBProjectile {
public:
    // Back to the start-of-program state: every named row and set of the game's table emptied (tests).
    static void resetAllForTest();
    // Scratch hit values of the scripted attack routines.
    inline static cCombat_WeaponHitData mWorkingWeaponHitData;
    // The generic enemy melee hits, and the two sets built of them that bodies take by default.
    inline static cProjectileData* mEnemy_Generic_Hit1 = nullptr;
    inline static cProjectileData* mEnemy_Generic_Hit2 = nullptr;
    inline static cProjectileData_Container mCombatData_Default;
    inline static cProjectileData_Container mCombatData_Default_Just1Attack;
    // The player's weapon families. The item table keeps these objects before this table fills them, so they
    // exist from static initialisation on and are filled in place. The fishing set stays empty: attacking with a
    // rod starts casting, recognised by the set itself.
    inline static cProjectileData_Container mCombatData_Player_DefaultNoWeaponFound;
    inline static cProjectileData_Container mCombatData_Player_Melee1H;
    inline static cProjectileData_Container mCombatData_Player_Melee1H_DualWield;
    inline static cProjectileData_Container mCombatData_Player_Melee2H;
    inline static cProjectileData_Container mCombatData_Player_Polearm;
    inline static cProjectileData_Container mCombatData_Player_Dagger;
    inline static cProjectileData_Container mCombatData_Player_Dagger_DualWield;
    inline static cProjectileData_Container mCombatData_Player_Bow;
    inline static cProjectileData_Container mCombatData_Player_Crossbow;
    inline static cProjectileData_Container mCombatData_Player_MagicStaff;
    inline static cProjectileData_Container mCombatData_Player_MagicStaff_DualWield;
    inline static cProjectileData_Container mCombatData_Player_Mining;
    inline static cProjectileData_Container mCombatData_Player_Fishing;
    // Weapon bursts: rows 0 to 2 are tiers 1 to 3.
    inline static cProjectileData_Container mScriptedAttack_WeaponBurst;
    inline static cProjectileData_Container mScriptedAttack_WeaponBurst_Arrow;
    // Ability attack sets: row n is the attack of tier n + 1.
    inline static cProjectileData_Container mAbility_StunWave;
    inline static cProjectileData_Container mAbility_Revive;
    inline static cProjectileData_Container mAbility_FireBall;
    inline static cProjectileData_Container mAbility_FireCircle;
    inline static cProjectileData_Container mAbility_IceBall;
    inline static cProjectileData_Container mAbility_IceStorm;
    inline static cProjectileData_Container mAbility_EarthRock;
    inline static cProjectileData_Container mAbility_EarthQuake;
    // The earthquake's stones: the slot each stone fills and the pictures it chooses from.
    inline static cSpineHelper_ManualSkin_EfficientSlot mAbility_EarthQuake_SpineSkinEfficientSlot_Stone{
        "earthQuake_00"};
    inline static const std::vector<std::string> mAbility_EarthQuake_SpineSkinEfficientSlot_Stone_Names{
        "earthQuake_00", "earthQuake_01", "earthQuake_02"};
    inline static const std::vector<std::string> mAbility_EarthQuake_SpineSkinEfficientSlot_Stone_Names_NPCEnemy{
        "earthQuake_03", "earthQuake_04", "earthQuake_05"};
    inline static cProjectileData_Container mAbility_DarkSpite;
    inline static cProjectileData_Container mAbility_DarkVoid;
    inline static cProjectileData_Container mAbility_LightBanish;
    inline static cProjectileData_Container mAbility_LightPillar;
    inline static cProjectileData_Container mAbility_PoisonShard_To_Enemy;
    inline static cProjectileData_Container mAbility_Disease_To_Enemy;
    inline static cProjectileData_Container mAbility_CreatureHealthBoost;
    inline static cProjectileData_Container mAbility_CreatureHealthRegen;
    inline static cProjectileData_Container mAbility_CreatureHealthBoostAll;
    inline static cProjectileData_Container mAbility_CreatureHealthRegenAll;
    inline static cProjectileData_Container mAbility_CreatureAttackBoostAll;
    inline static cProjectileData_Container mAbility_CreatureDefenceBoostAll;
    // Non-player blood spells share the earthquake's slot with spikes of their own.
    inline static cSpineHelper_ManualSkin_EfficientSlot mSpell_NPC_BloodAOE_SpineSkinEfficientSlot{"earthQuake_00"};
    inline static const std::vector<std::string> mSpell_NPC_BloodAOE_SpineSkinEfficientSlot_Names{
        "bloodSpike_1", "bloodSpike_2", "bloodSpike_3"};
    // The enemy sets; the body table keeps them, and they are filled after the guard sets.
    inline static cProjectileData_Container mCombatData_Default_SpiderL;
    inline static cProjectileData_Container mCombatData_Slime_G;
    inline static cProjectileData_Container mCombatData_Slime_B;
    inline static cProjectileData_Container mCombatData_Slime_Y;
    inline static cProjectileData_Container mCombatData_Slime_R;
    inline static cProjectileData_Container mCombatData_Slime_T;
    // The default slime is the green slime: one object under two names, so a body of either shoots the same blob.
    inline static cProjectileData_Container& mCombatData_Default_Slime = mCombatData_Slime_G;
    inline static cProjectileData_Container mCombatData_WaterGern;
    inline static cProjectileData_Container mCombatData_WaterGern_Fierce;
    inline static cProjectileData_Container mCombatData_Kobold_Archer;
    inline static cProjectileData_Container mCombatData_Curfian_Archer;
    inline static cProjectileData_Container mCombatData_Naiad_Fire;
    inline static cProjectileData_Container mCombatData_Naiad_Ice;
    inline static cProjectileData_Container mCombatData_Naiad_Earth;
    inline static cProjectileData_Container mCombatData_Naiad_Light;
    inline static cProjectileData_Container mCombatData_Naiad_Queen;
    inline static cProjectileData_Container mCombatData_Grintel;
    inline static cProjectileData_Container mCombatData_SkeleBone_Small;
    inline static cProjectileData_Container mCombatData_SkeleBone_Small_Plagued;
    inline static cProjectileData_Container mCombatData_SkeleBone;
    inline static cProjectileData_Container mCombatData_SkeleBone_Enchanted;
    inline static cProjectileData_Container mCombatData_SkeleBone_Enchanted_Other;
    inline static cProjectileData_Container mCombatData_SkeleBone_Arrow;
    inline static cProjectileData_Container mCombatData_SkeleBone_Large;
    inline static cProjectileData_Container mCombatData_Spirit_Fire;
    inline static cProjectileData_Container mCombatData_Spirit_Ice;
    inline static cProjectileData_Container mCombatData_Spirit_Earth;
    inline static cProjectileData_Container mCombatData_Spirit_Dark;
    inline static cProjectileData_Container mCombatData_Spirit_Light;
    inline static cProjectileData_Container mCombatData_Spirit_Lord;
    inline static cProjectileData_Container mCombatData_DemonSpawn;
    inline static cProjectileData_Container mCombatData_DemonSpawn_Emperor;
    inline static cProjectileData_Container mCombatData_Wraith;
    inline static cProjectileData_Container mCombatData_Wraith_Shadowed;
    inline static cProjectileData_Container mCombatData_Wraith_King;
    inline static cProjectileData_Container mCombatData_SpiritWalker;
    inline static cProjectileData_Container mCombatData_SpiritWalker_Holy;
    inline static cProjectileData_Container mCombatData_Deadknight;
    inline static cProjectileData_Container mCombatData_Felworm;
    inline static cProjectileData_Container mCombatData_Felworm_Crypt;
    inline static cProjectileData_Container mCombatData_Horscremmer;
    inline static cProjectileData_Container mCombatData_Horscremmer_Foul;
    inline static cProjectileData_Container mCombatData_Lich;
    inline static cProjectileData_Container mCombatData_Vampire;
    inline static cProjectileData_Container mCombatData_Bane_Fire;
    inline static cProjectileData_Container mCombatData_Bane_Ice;
    inline static cProjectileData_Container mCombatData_Bane_Earth;
    inline static cProjectileData_Container mCombatData_Bane_Dark;
    inline static cProjectileData_Container mCombatData_Bane_Light;
    inline static cProjectileData_Container mCombatData_Bane_Mega;
    inline static cProjectileData_Container mCombatData_Pincake;
    inline static cProjectileData_Container mCombatData_Lync;
    inline static cProjectileData_Container mCombatData_EyeOfApion;
    inline static cProjectileData_Container mCombatData_Serphini;
    inline static cProjectileData_Container mCombatData_Serphini_Fire;
    inline static cProjectileData_Container mCombatData_Serphini_Ice;
    inline static cProjectileData_Container mCombatData_Serphini_Dark;
    inline static cProjectileData_Container mCombatData_Serphini_Light;
    inline static cProjectileData_Container mCombatData_Thalope;
    inline static cProjectileData_Container mCombatData_Thalope_Earth;
    inline static cProjectileData_Container mCombatData_Toisen;
    inline static cProjectileData_Container mCombatData_Hirn;
    inline static cProjectileData_Container mCombatData_Hirn_Earth;
    inline static cProjectileData_Container mCombatData_Orijaw;
    inline static cProjectileData_Container mCombatData_Orijaw_Dark;
    inline static cProjectileData_Container mCombatData_Balhound;
    inline static cProjectileData_Container mCombatData_Balhound_Dark;
    inline static cProjectileData_Container mCombatData_Unigriff_Light;
    inline static cProjectileData_Container mCombatData_Manticore_Dark;
    inline static cProjectileData_Container mCombatData_Honoriut;
    inline static cProjectileData_Container mCombatData_KlhonBard;
    inline static cProjectileData_Container mCombatData_Sattaricus;
    inline static cProjectileData_Container mCombatData_Pulpyt;
    inline static cProjectileData_Container mCombatData_Pulpyt_Dark;
    inline static cProjectileData_Container mCombatData_Florun_Fire;
    inline static cProjectileData_Container mCombatData_Florun_Ice;
    inline static cProjectileData_Container mCombatData_Florun_Earth;
    inline static cProjectileData_Container mCombatData_TreeFox;
    inline static cProjectileData_Container mCombatData_Mutant;
    inline static cProjectileData_Container mCombatData_Mutant_Dark;
    inline static cProjectileData_Container mCombatData_Winewolf;
    inline static cProjectileData_Container mCombatData_SandCrawler;
    inline static cProjectileData_Container mCombatData_DesertWorm;
    inline static cProjectileData_Container mCombatData_SandCreeper;
    inline static cProjectileData_Container mCombatData_SandCreeper_Fire;
    inline static cProjectileData_Container mCombatData_SandCreeper_Dark;
    inline static cProjectileData_Container mCombatData_Camel;
    inline static cProjectileData_Container mCombatData_Camel_Dark;
    inline static cProjectileData_Container mCombatData_Cactus;
    inline static cProjectileData_Container mCombatData_SandHopper;
    inline static cProjectileData_Container mCombatData_Snowman;
    inline static cProjectileData_Container mCombatData_IceShard;
    inline static cProjectileData_Container mCombatData_SnowTrawler;
    inline static cProjectileData_Container mCombatData_FrostSpawn;
    inline static cProjectileData_Container mCombatData_IceDemon;
    // The flying beasts and dragons.
    inline static cProjectileData_Container de_Wyvern1;
    inline static cProjectileData_Container de_Wyvern2;
    inline static cProjectileData_Container de_Wyvern3;
    inline static cProjectileData_Container de_Wyvern4;
    inline static cProjectileData_Container de_Hypocron;
    inline static cProjectileData_Container de_Hypocron_Dark;
    inline static cProjectileData_Container de_Dragon_Fire;
    inline static cProjectileData_Container de_Dragon_Ice;
    inline static cProjectileData_Container de_Dragon_Earth;
    inline static cProjectileData_Container de_Dragon_Dark;
    inline static cProjectileData_Container de_Dragon_Light;
    inline static cProjectileData_Container de_Dragon_Golden;
    inline static cProjectileData_Container de_Dragon_Valchist;
    inline static cProjectileData_Container de_Dragon_Valchist_King;
    inline static cProjectileData_Container de_SireOfDeath;
    // The town guards.
    inline static cProjectileData_Container mCombatData_Guard_Melee;
    inline static cProjectileData_Container mCombatData_Guard_Archer;
    // A caster above level 30 may use its school's second tier, above 80 its third.
    static constexpr int SPELLS_TIER_LEVEL_REQUIREMENT_1 = 30;
    static constexpr int SPELLS_TIER_LEVEL_REQUIREMENT_2 = 80;
    static constexpr int MAX_NPC_SPELL_TIERS = 3;
    using SpellSchool = std::array<cProjectileData_Container, MAX_NPC_SPELL_TIERS>;
    // Non-player spell schools, one set per tier.
    inline static SpellSchool de_NPCSpells_Fire;
    inline static SpellSchool de_NPCSpells_Ice;
    inline static SpellSchool de_NPCSpells_Earth;
    inline static SpellSchool de_NPCSpells_Dark;
    inline static SpellSchool de_NPCSpells_Light;
    inline static SpellSchool de_NPCSpells_Blood;
    inline static SpellSchool de_NPCSpells_Poison;
    inline static SpellSchool de_NPCSpells_Plague;
    inline static SpellSchool de_NPCSpells_Healing;
    inline static SpellSchool de_NPCSpells_Generic_LowLevel;
    inline static SpellSchool de_NPCSpells_Generic_MidLevel;
    inline static SpellSchool de_NPCSpells_Generic_HighLevel;
    inline static SpellSchool de_NPCSpells_Summoner;
    inline static SpellSchool de_NPCSpells_Mega;
    inline static SpellSchool de_NPCSpells_Champion;
    static constexpr int ROWS_CAPACITY = 430;
    static constexpr int TEMPLATES_CAPACITY = 100;
    // What the plant, egg and curse traps cast; none until the table is loaded, so such a trap casts nothing.
    inline static cProjectileData* mProjectileData_MapObjectTrap_PoisonFlourish = nullptr;
    inline static cProjectileData* mProjectileData_MapObjectTrap_HealingFlower = nullptr;
    inline static cProjectileData* mProjectileData_MapObjectTrap_VineTrap = nullptr;
    inline static cProjectileData* mProjectileData_MapObjectTrap_CrystalBurst = nullptr;
    inline static cProjectileData* mProjectileData_MapObjectTrap_GraveTrap = nullptr;
    inline static cProjectileData* mProjectileData_MapObjectTrap_HatchingEgg = nullptr;
    inline static cProjectileData* mProjectileData_MapObjectTrap_SpiritVoid = nullptr;
    inline static cProjectileData* mProjectileData_MapObjectTrap_CursedBody = nullptr;

    // The attack palette: element tints many rows share; applied, never changed.
    inline static const cColor mColor_Fire{true, 255, 134, 81, 255};
    inline static const cColor mColor_Ice{true, 81, 241, 255, 255};
    inline static const cColor mColor_Earth{true, 106, 255, 81, 255};
    inline static const cColor mColor_Dark{true, 188, 19, 203, 255};
    inline static const cColor mColor_Light{true, 255, 242, 170, 255};
    inline static const cColor mColor_Grey{0.6f, 0.6f, 0.6f, 1};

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
    // What a trap item's attack comes to: its victim's health drained, a burst of arrows, a spell, a summoned beast.
    static constexpr int SCRIPTEDATTACK_ITEM_CONCLUSION___DEPLETEHP = 1;
    static constexpr int SCRIPTEDATTACK_ITEM_CONCLUSION___PROJECTILEBURST = 2;
    static constexpr int SCRIPTEDATTACK_ITEM_CONCLUSION___DOSPELL = 3;
    static constexpr int SCRIPTEDATTACK_ITEM_CONCLUSION___SUMMON = 4;
    // The trap items' own numbers (an item's scripted attack for a trap), small, medium and large of each.
    static constexpr uint8_t SCRIPTEDATTACK_ITEM_DEPLETEHP_S = 1;
    static constexpr uint8_t SCRIPTEDATTACK_ITEM_DEPLETEHP_M = 2;
    static constexpr uint8_t SCRIPTEDATTACK_ITEM_DEPLETEHP_L = 3;
    static constexpr uint8_t SCRIPTEDATTACK_ITEM_ARROWBURST_S = 4;
    static constexpr uint8_t SCRIPTEDATTACK_ITEM_ARROWBURST_M = 5;
    static constexpr uint8_t SCRIPTEDATTACK_ITEM_ARROWBURST_L = 6;
    static constexpr uint8_t SCRIPTEDATTACK_ITEM_FIRECIRCLE_S = 7;
    static constexpr uint8_t SCRIPTEDATTACK_ITEM_FIRECIRCLE_M = 8;
    static constexpr uint8_t SCRIPTEDATTACK_ITEM_FIRECIRCLE_L = 9;
    static constexpr uint8_t SCRIPTEDATTACK_ITEM_ICESTORM_S = 10;
    static constexpr uint8_t SCRIPTEDATTACK_ITEM_ICESTORM_M = 11;
    static constexpr uint8_t SCRIPTEDATTACK_ITEM_ICESTORM_L = 12;
    static constexpr uint8_t SCRIPTEDATTACK_ITEM_ROCK_S = 13;
    static constexpr uint8_t SCRIPTEDATTACK_ITEM_ROCK_M = 14;
    static constexpr uint8_t SCRIPTEDATTACK_ITEM_ROCK_L = 15;
    static constexpr uint8_t SCRIPTEDATTACK_ITEM_DARKVOID_S = 16;
    static constexpr uint8_t SCRIPTEDATTACK_ITEM_DARKVOID_M = 17;
    static constexpr uint8_t SCRIPTEDATTACK_ITEM_DARKVOID_L = 18;
    static constexpr uint8_t SCRIPTEDATTACK_ITEM_SUMMON_S = 19;
    static constexpr uint8_t SCRIPTEDATTACK_ITEM_SUMMON_M = 20;
    static constexpr uint8_t SCRIPTEDATTACK_ITEM_SUMMON_L = 21;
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

    // The template at the projectile folder plus pathIn, or "" (one log line) when none is registered there.
    static std::string pre(const std::string& pathIn);
    // A new row from every setting, with the presets of its base type: the default sprite, how far it is moved
    // forwards when made and, for some types, its lifespan.
    static cProjectileData* crVM3(const std::string& prefabIn, cAudioClipGroup* audioCreate, int baseTypeIn,
                                  bool isRangedAttack, float probabilityIn, bool destroyOnEnemyHit,
                                  bool destroyOnMapObjectHit, bool destroyOnTerrainHit, float lifespanIn,
                                  float speedIn_0IfStatic, float scaleIn, float scalingOverTimeIn_0IfNone,
                                  float rotationOverTimeIn_0IfNone, bool parentToSourceEntity,
                                  float reenableCollisionEveryMS, bool homingEnabled, bool homingFollowDirection,
                                  bool homingAllowHitOtherEntites, bool setRotationToDirection,
                                  const std::string& linkedEntityAnimationName,
                                  std::shared_ptr<cSpineHelper_TrackAnimContainer> spine_ExtraAnimation,
                                  std::shared_ptr<cAction> actionOnHitEntity, bool processImportantMapObjects);
    // crVM3 with the record's template and create sound; the row also takes the record's idle sound.
    static cProjectileData* crVM3n(const cProjectile_GamePrefab& prefabIn, int baseTypeIn, bool isRangedAttack,
                                   float probabilityIn, bool destroyOnEnemyHit, bool destroyOnMapObjectHit,
                                   bool destroyOnTerrainHit, float lifespanIn, float speedIn_0IfStatic, float scaleIn,
                                   float scalingOverTimeIn_0IfNone, float rotationOverTimeIn_0IfNone,
                                   bool parentToSourceEntity, float reenableCollisionEveryMS, bool homingEnabled,
                                   bool homingFollowDirection, bool homingAllowHitOtherEntites,
                                   bool setRotationToDirection, const std::string& linkedEntityAnimationName,
                                   std::shared_ptr<cSpineHelper_TrackAnimContainer> spine_ExtraAnimation,
                                   std::shared_ptr<cAction> actionOnHitEntity, bool processImportantMapObjects);

    // A player's ability with a scripted attack; false with a text in errorString for a refusal the player
    // caused, false without one when nothing should be charged.
    static bool scriptedAttack_Process(cEntity* e, cPlayerData* p, cAbilityData* sourceAbiltyIn,
                                       int32_t scriptedAttackIn, std::string& errorString,
                                       float strengthMult_SpellOnly);
    // A body's scripted spell attack in a direction; true when it was carried out.
    static bool scriptedAttack_Process_NPC(cEntity* e, cEntityData* entityData, int scriptedAttackIn,
                                           pf::Vec2 directionIn);
    static bool scriptedAttack_Process_MapObject(cMapObject* mo, cMapObjectData* mapObjectDataData,
                                                 int32_t scriptedAttackIn, cEntity* triggeredByEntity_CanBeNull);
    static bool scriptedAttack_Process_ItemAsTrap(cItemData* itemDataIn, const cMapPosition& mapPositionIn,
                                                  int32_t scriptedAttackIn, cEntity* triggeredByEntity_CanBeNull,
                                                  cEntity* sourceEntityIn);
    // What a trap item's code comes to (a SCRIPTEDATTACK_ITEM_CONCLUSION___ value); 0 for a code no trap carries.
    static int scriptedAttack_ItemConclusion(int32_t scriptedAttackIn);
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
    // The weapon bursts and the ability sets.
    static void loadDatabase_Abilities(const cProjectileRecordsBH& rec);
    // The player weapon sets and the guards' sets.
    static void loadDatabase_PlayerWeapons(const cProjectileRecordsBH& rec);
    // The enemy, flying beast and dragon sets (rows 103 to 236).
    static void loadDatabase_Enemies(const cProjectileRecordsBH& rec);
    // The nine spell schools of non-player casters (rows 237 to 369).
    static void loadDatabase_Schools(const cProjectileRecordsBH& rec);
    // The six arrays composed of school rows, with the summoner's own rows (370 to 378), then the trap rows
    // (379 to 386).
    static void loadDatabase_ComposedAndTraps();
};
