// The dungeon bosses, the end-game bodies, the dark rolls, the banker and the riding camels: the last rows.
#include "content/DBEntityBH.h"

#include <memory>

#include "ambience/cAudioSFXBH.h"
#include "content/DBAchievementBH.h"
#include "content/DBElementBH.h"
#include "content/DBFactionBH.h"
#include "content/DBItemBH.h"
#include "content/DBMountBH.h"
#include "content/DBProjectileBH.h"
#include "entities/cAIManager.h"
#include "entities/cEntityData.h"
#include "entities/cSpineHelper_HumanNPCSkin.h"
#include "entities/cSpineHelper_TrackAnimContainer.h"
#include "rules/cAction.h"

namespace {
using E = DBElementBH;
using I = DBItemBH;
using P = DBProjectileBH;
using S = cAudioSFXBH;
// Fills in the closing stretch of the entity table, one block of statements per row. Each block
// makes an entity with crEntity or crEntityHuman, keeps the result in mCurrentEntity, and then
// refines it through helper calls and direct field writes. Faction, hit sounds and the boss flag
// are not arguments of those calls; they sit in shared members that are set ahead of a row and
// hold for the rows below until changed. The order of statements is therefore part of the data:
// moving a row can change its faction or sounds, and a helper call placed above its row belongs to
// the row before.
constexpr int AI_GENERIC = cAIManager::AITYPE_ENEMY_GENERIC;
} // namespace

namespace {
// The dark rolls wear the town guard's outfit, every slot in their own colour.
DBEntityBH::HumanSkin darkRolls() {
    // The entries below receive this address, not a colour value. mCol_DarkRolls is a static
    // member, so the pointer stays valid after this function returns and for as long as a skin
    // uses it.
    const cColor* c = &DBEntityBH::mCol_DarkRolls;
    // Each call builds a new skin object, so the three rows that call this do not share one. The
    // array size is fixed at 9 and has to follow the list: a tenth entry would not compile, while
    // a removed one would compile and leave a value-initialised entry at the end.
    return std::make_shared<cSpineHelper_HumanNPCSkin>(std::array<cSpineHelper_HumanNPCSkin::Entry, 9>{{
        {"de_Human_Town_Guard_Ranged_body", c},
        {"de_Human_Town_Guard_Ranged_helm", c},
        {"de_Human_Town_Guard_sword", c},
        {"de_Human_Town_Guard_shield", c},
        {"de_Human_clothes_hips", c},
        {"de_Human_trou_legbu", c},
        {"de_Human_trou_legbl", c},
        {"de_Human_trou_legfu", c},
        {"de_Human_trou_legfl", c},
    }});
}
} // namespace

// Runs straight through with no branches, so the position of a line decides which row it affects.
// On return the shared members keep their last values: mDoingBosses is true, mCurrentFaction is
// rImmortalFaction and mCurrentEntity is the black camel. Code that adds rows afterwards has to
// set its own values first.
void DBEntityBH::loadDatabase_Bosses() {
    // Holds for ids 357 to 392; the next assignment comes just before the banker. A friendly or
    // neutral row inserted among the bosses needs its own faction, and the aggressive one has to
    // be put back after it.
    mCurrentFaction = DBFactionBH::rAnimalsAggressive;
    // Cleared explicitly because the flag is shared and may still hold a value from earlier rows.
    // It has to be false before the first crEntity call, since the first rat is the one row here
    // made without it.
    mDoingBosses = false;

    // Dungeon bosses, ids 357-386.
    mCurrentAudioCollection = mAudio_hit_S;
    // The result has to land in mCurrentEntity before any helper runs. actionOnDeath, itemDrop,
    // elem and fs are not told which entity they are for, so they depend on this assignment.
    mCurrentEntity =
        crEntity(rBoss_AshwickSewer_FirstRat, "rat", "Ashwick Sewer First Rat", 0.3f, false, P::SPELLS_NONE, 1,
                 "skeleton_de_Rat_S-0", 1, 0, nullptr, 1, AI_GENERIC, nullptr, 0.2f, {}, true, -1, false); // 357
    // The first argument is the switch this death works on, and the second is a child action,
    // nullptr where nothing else has to happen. The numbers differ from boss to boss, so a copied
    // row needs its own; a repeated one would tie two deaths to the same switch.
    actionOnDeath(cAction::crSwitchProcess(7, nullptr));
    // Arguments come in pairs, an item and then its number. Rows in this table pass one to three
    // pairs, with numbers from 0.02 to 1. The first rat keeps the AI_GENERIC it was created with,
    // unlike the bosses that follow.
    itemDrop(I::rRatTooth, 0.6f);
    // Every row after the first rat is made as a boss, the banker and the camels too.
    mDoingBosses = true;
    // No new hit sounds are chosen for this row, so it still uses mAudio_hit_S from the rat.
    // SPELLS_NONE goes together with a 1 in the next argument, here and in every other row without
    // spells; rows with a spell set pass some other number there, such as 3.2 or 4.5.
    mCurrentEntity =
        crEntity(rBoss_AshwickSewer_SewerLurker, "bodymorph", "Ashwick Sewer Sewer Lurker", 0.9f, false, P::SPELLS_NONE,
                 1, "skeleton_de_BodyMorph-0", 10, 0, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 358
    actionOnDeath(cAction::crSwitchProcess(9, nullptr));
    elem(E::rEarth, 0.5f);
    itemDrop(I::rFlexibleSkin, 0.1f);
    fs(S::fs_Slime, nullptr);
    // Replaces the AI_GENERIC passed to crEntity a few lines above. The creating call itself still
    // works with the generic type, and only the finished entity carries the boss type. Rows 358 to
    // 389 all need this line; without it a boss would keep the ordinary enemy type.
    mCurrentEntity->mAIType = cAIManager::AITYPE_ENEMY_BOSS_GENERIC;
    // Set between two rows on purpose: the lurker above is already made, and the goblin and the
    // serpent below pick this up. The switch to the skeleton sounds further down ends its reach.
    mCurrentAudioCollection = mAudio_hit_M;
    mCurrentEntity =
        crEntity(rBoss_LuppiRuins_Goblin, "goblin", "Luppi Ruins Goblin", 0.7f, false, P::SPELLS_GENERIC_LOWLEVEL, 3.2f,
                 "skeleton_de_Golbin_Fawn-0", 12, 0, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 359
    actionOnDeath(cAction::crSwitchProcess(23, nullptr));
    itemDrop(I::rGoblinEye, 1, I::rSnakeSkin_Buckler, 1);
    mCurrentEntity->mAIType = cAIManager::AITYPE_ENEMY_BOSS_GENERIC;
    // The next-to-last argument is 1 here, equal to the number that ends the sprite name, and no
    // mSpineSkinName_Base follows. Rows 360 to 362 work this way, the last of them with 6. The
    // other crEntity rows pass -1 and write the skin name afterwards where they want one.
    mCurrentEntity = crEntity(rBoss_SerpentPit_SerpentBoss, "serpent", "Serpent Pit Serpent Boss", 0.9f, false,
                              P::SPELLS_POISON, 3.2f, "skeleton_de_Serpent_Poison-1", 20, 0, nullptr, 1, AI_GENERIC,
                              nullptr, 1, {}, true, 1, false); // 360
    actionOnDeath(cAction::crSwitchProcess(27, nullptr));
    elem(E::rDark, 0.4f);
    itemDrop(I::rSerpentTongue, 0.12f);
    fs(S::fs_Snake, nullptr);
    mCurrentEntity->mAIType = cAIManager::AITYPE_ENEMY_BOSS_GENERIC;
    mCurrentAudioCollection = mAudio_hit_Skele;
    mCurrentEntity =
        crEntity(rBoss_FortHinuol_TrappedWarrior, "skeleton", "", 0.6f, false, P::SPELLS_POISON, 3.2f,
                 "skeleton_de_Skeleton-1", 28, 0, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, 1, false); // 361
    actionOnDeath(cAction::crSwitchProcess(38, nullptr));
    elem(E::rDark, 0.5f);
    itemDrop(I::rBone, 0.72f);
    mCurrentEntity->mAIType = cAIManager::AITYPE_ENEMY_BOSS_GENERIC;
    mCurrentAudioCollection = mAudio_hit_M;
    mCurrentEntity = crEntity(rBoss_GiirhunsDen_Giirhun, "goblin", "Giirhuns Den Giirhun", 0.96f, false,
                              P::SPELLS_GENERIC_MIDLEVEL, 3.2f, "skeleton_de_Golbin_Fawn-6", 45, 0, nullptr, 1,
                              AI_GENERIC, nullptr, 1, {}, true, 6, false); // 362
    elem(E::rDark, 0.5f);
    itemDrop(I::rGoblinSkin, 0.1f, I::rGoblinBlood, 0.3f);
    mCurrentEntity->mAIType = cAIManager::AITYPE_ENEMY_BOSS_GENERIC;
    mCurrentAudioCollection = mAudio_hit_Skele;
    // Uses the same skeleton sprite as row 361 but passes -1 in the next-to-last argument, so the
    // skin is written by hand below. When copying a row, take both parts of one style and do not
    // mix them.
    mCurrentEntity =
        crEntity(rBoss_GrikkosCave_, "skeleton", "Grikkos Cave", 0.9f, false, P::SPELLS_NONE, 1,
                 "skeleton_de_Skeleton-1", 40, 0.45f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 363
    actionOnDeath(cAction::crSwitchProcess(70, nullptr));
    elem(E::rDark, 0.5f);
    itemDrop(I::rBone, 0.12f);
    // A string and not a number, and it has to come after crEntity because it is written into the
    // entity that call returned. Placed higher up, it would change the skin of the previous boss.
    mCurrentEntity->mSpineSkinName_Base = "1";
    mCurrentEntity->mAIType = cAIManager::AITYPE_ENEMY_BOSS_GENERIC;
    mCurrentAudioCollection = mAudio_hit_M;
    mCurrentEntity = crEntity(rBoss_YorgunMine_, "kobold", "Yorgun Mine", 1.2f, false, P::SPELLS_DARK, 3.2f,
                              "skeleton_de_Kobold_Peasant-6", 56, 0.15f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true,
                              -1, false); // 364
    actionOnDeath(cAction::crSwitchProcess(83, nullptr));
    itemDrop(I::rKoboldSalts, 0.1f, I::rKoboldFoot, 0.3f);
    mCurrentEntity->mSpineSkinName_Base = "6";
    mCurrentEntity->mAIType = cAIManager::AITYPE_ENEMY_BOSS_GENERIC;
    mCurrentAudioCollection = mAudio_hit_Ghost;
    // From here most rows pass the address of a combat data object, where the earlier ones pass
    // nullptr. The number after it goes with that choice: every nullptr row has 1, while this row
    // has 0.8.
    mCurrentEntity =
        crEntity(rBoss_Sinrock_, "spirit", "Sinrock", 1, false, P::SPELLS_FIRE, 3.2f, "skeleton_de_Spirit-0", 65, 0.25f,
                 &P::mCombatData_Spirit_Fire, 0.8f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 365
    actionOnDeath(cAction::crSwitchProcess(124, nullptr));
    // The element is chosen separately from the spell set. This row casts from SPELLS_FIRE and
    // still gets the dark element at 0.65, so changing one does not change the other.
    elem(E::rDark, 0.65f);
    itemDrop(I::rSpiritSaltsFire, 0.14f);
    fs(S::fs_Ghost, nullptr);
    mCurrentEntity->mAIType = cAIManager::AITYPE_ENEMY_BOSS_GENERIC;
    mCurrentAudioCollection = mAudio_hit_Skele;
    mCurrentEntity = crEntity(rBoss_RilesunCrypt_, "skeletonL2H", "Rilesun Crypt", 0.9f, false, P::SPELLS_SUMMONER,
                              3.2f, "skeleton_de_SkeletonLarge_2H", 75, 0.05f, &P::mCombatData_SkeleBone_Large, 1,
                              AI_GENERIC, nullptr, 1, {}, true, -1, false); // 366
    actionOnDeath(cAction::crSwitchProcess(169, nullptr));
    elem(E::rDark, 0.6f);
    itemDrop(I::rBoneCursed, 0.2f, I::rSkullFragile, 0.14f);
    mCurrentEntity->mAIType = cAIManager::AITYPE_ENEMY_BOSS_GENERIC;
    mCurrentAudioCollection = mAudio_hit_M;
    mCurrentEntity = crEntity(rBoss_HouseOfRy_, "vampire", "House Of Ry", 1.8f, false, P::SPELLS_BLOOD, 3.2f,
                              "skeleton_de_Vampire-6", 80, 0.25f, &P::mCombatData_Vampire, 0.9f, AI_GENERIC, nullptr, 1,
                              {}, true, -1, false); // 367
    actionOnDeath(cAction::crSwitchProcess(171, nullptr));
    elem(E::rDark, 0.85f);
    itemDrop(I::rVampireBlood, 0.32f, I::rVampireBone, 0.25f);
    mCurrentEntity->mSpineSkinName_Base = "6";
    mCurrentEntity->mAIType = cAIManager::AITYPE_ENEMY_BOSS_GENERIC;
    mCurrentAudioCollection = mAudio_hit_L;
    mCurrentEntity =
        crEntity(rBoss_BlacksteelFortress_, "rhagdolos", "Blacksteel Fortress", 0.94f, false, P::SPELLS_SUMMONER, 3.2f,
                 "skeleton_de_Rhagdolos-4", 105, 0.1f, nullptr, 1, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 368
    actionOnDeath(cAction::crSwitchProcess(210, nullptr));
    itemDrop(I::rRhagdolosBrain, 0.1f, I::rRhagdolosHorn, 0.2f);
    mCurrentEntity->mSpineSkinName_Base = "4";
    mCurrentEntity->mAIType = cAIManager::AITYPE_ENEMY_BOSS_GENERIC;
    mCurrentAudioCollection = mAudio_hit_M;
    mCurrentEntity = crEntity(rBoss_FeinhallRuin_1_, "skinrit", "Feinhall Ruin 1", 0.97f, false, P::SPELLS_LIGHT, 3.2f,
                              "skeleton_de_Skinrit-5", 85, 0.25f, &P::mCombatData_Default_SpiderL, 0.8f, AI_GENERIC,
                              nullptr, 1, {}, true, -1, false); // 369
    actionOnDeath(cAction::crSwitchProcess(265, nullptr));
    elem(E::rLight, 0.5f);
    itemDrop(I::rSkinritScale, 0.2f, I::rSkinritFin, 0.3f);
    mCurrentEntity->mSpineSkinName_Base = "5";
    mCurrentEntity->mAIType = cAIManager::AITYPE_ENEMY_BOSS_GENERIC;
    mCurrentAudioCollection = mAudio_hit_Ghost;
    mCurrentEntity = crEntity(rBoss_FeinhallRuin_2_, "bane", "Feinhall Ruin 2", 0.9f, false, P::SPELLS_FIRE, 3.2f,
                              "skeleton_de_Bane-0", 100, 0.15f, &P::mCombatData_Bane_Fire, 0.6f, AI_GENERIC, nullptr, 1,
                              {}, true, -1, false); // 370
    actionOnDeath(cAction::crSwitchProcess(268, nullptr));
    elem(E::rFire, 0.5f);
    itemDrop(I::rBaneShard, 0.1f);
    fs(S::fs_Bane, nullptr);
    mCurrentEntity->mAIType = cAIManager::AITYPE_ENEMY_BOSS_GENERIC;
    mCurrentAudioCollection = mAudio_hit_M;
    // First of four rows for the same dungeon, with switches 278, 279, 283 and 284. The numbers
    // are not consecutive, so they cannot be worked out from the position of the row.
    mCurrentEntity =
        crEntity(rBoss_HoleOfKol_1_, "camel", "Hole Of Kol 1", 1.3f, false, P::SPELLS_NONE, 1, "skeleton_de_Camel-0",
                 80, 0, &P::mCombatData_Camel, 0.86f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 371
    actionOnDeath(cAction::crSwitchProcess(278, nullptr));
    elem(E::rFire, 0.2f);
    itemDrop(I::rCamelHoof, 0.19f, I::rCamelHump, 0.12f);
    mCurrentEntity->mAIType = cAIManager::AITYPE_ENEMY_BOSS_GENERIC;
    mCurrentEntity = crEntity(rBoss_HoleOfKol_2_, "snowman", "Hole Of Kol 2", 1.3f, false, P::SPELLS_ICE, 3.2f,
                              "skeleton_de_Snowman", 90, 0.15f, &P::mCombatData_Snowman, 0.66f, AI_GENERIC, nullptr, 1,
                              {}, true, -1, false); // 372
    actionOnDeath(cAction::crSwitchProcess(279, nullptr));
    elem(E::rIce, 0.7f);
    fs(S::fs_Snake, nullptr);
    mCurrentEntity->mAIType = cAIManager::AITYPE_ENEMY_BOSS_GENERIC;
    // A second camel built on the same template as row 371, told apart by its sprite, spells,
    // combat data and skin. It drops the same two items with higher numbers: the hoof goes from
    // 0.19 to 0.44 and the hump from 0.12 to 0.24.
    mCurrentEntity =
        crEntity(rBoss_HoleOfKol_3_, "camel", "Hole Of Kol 3", 1.3f, false, P::SPELLS_DARK, 3.2f, "skeleton_de_Camel-1",
                 100, 0, &P::mCombatData_Camel_Dark, 0.86f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 373
    actionOnDeath(cAction::crSwitchProcess(283, nullptr));
    elem(E::rDark, 0.9f);
    itemDrop(I::rCamelHoof, 0.44f, I::rCamelHump, 0.24f);
    mCurrentEntity->mSpineSkinName_Base = "1";
    mCurrentEntity->mAIType = cAIManager::AITYPE_ENEMY_BOSS_GENERIC;
    mCurrentAudioCollection = mAudio_hit_L;
    mCurrentEntity = crEntity(rBoss_HoleOfKol_4_, "orijaw", "Hole Of Kol 4", 1.5f, false, P::SPELLS_DARK, 3.2f,
                              "skeleton_de_Orijaw-2", 110, 0.1f, &P::mCombatData_Orijaw_Dark, 0.8f, AI_GENERIC, nullptr,
                              1, {}, true, -1, false); // 374
    // The achievement unlocks first, then the switch (a child action runs before its parent).
    actionOnDeath(
        cAction::crSwitchProcess(284, cAction::crUnlockAchievement(DBAchievementBH::aMisc_HoleOfKol, nullptr)));
    elem(E::rDark, 0.75f);
    itemDrop(I::rOrijawTooth, 0.2f, I::rOrijawTongue, 0.167f);
    mCurrentEntity->mSpineSkinName_Base = "2";
    mCurrentEntity->mAIType = cAIManager::AITYPE_ENEMY_BOSS_GENERIC;
    // Still under the mAudio_hit_L set for the orijaw, as are the two worms after it.
    // mCombatData_Felworm is shared by rows 375 and 376, so an edit to that data reaches both; row
    // 377 has its own mCombatData_Felworm_Crypt.
    mCurrentEntity = crEntity(rBoss_LeinhartHoard_1_, "felworm", "Leinhart Hoard 1", 1, false, P::SPELLS_NONE, 1,
                              "skeleton_de_Felworm-0", 99, 0.15f, &P::mCombatData_Felworm, 0.5f, AI_GENERIC, nullptr, 1,
                              {}, true, -1, false); // 375
    actionOnDeath(cAction::crSwitchProcess(297, nullptr));
    elem(E::rDark, 0.65f);
    itemDrop(I::rFelwormHide, 0.19f, I::rFelwormScale, 0.16f);
    mCurrentEntity->mSpineSkinName_Base = "0";
    mCurrentEntity->mAIType = cAIManager::AITYPE_ENEMY_BOSS_GENERIC;
    mCurrentEntity = crEntity(rBoss_LeinhartHoard_2_, "felworm", "Leinhart Hoard 2", 1.2f, false, P::SPELLS_POISON,
                              3.2f, "skeleton_de_Felworm-1", 105, 0.15f, &P::mCombatData_Felworm, 0.7f, AI_GENERIC,
                              nullptr, 1, {}, true, -1, false); // 376
    actionOnDeath(cAction::crSwitchProcess(300, nullptr));
    elem(E::rDark, 0.65f);
    // Three pairs, the longest list used here. The three worms drop different variants of the hide
    // and scale, so each row names its own items.
    itemDrop(I::rFelwormHideGold, 0.19f, I::rFelwormScaleGold, 0.16f, I::rFelwormHornGold, 0.12f);
    mCurrentEntity->mSpineSkinName_Base = "1";
    mCurrentEntity->mAIType = cAIManager::AITYPE_ENEMY_BOSS_GENERIC;
    mCurrentEntity = crEntity(rBoss_LeinhartHoard_3_, "felworm", "Leinhart Hoard 3", 1.4f, false, P::SPELLS_PLAGUE,
                              3.2f, "skeleton_de_Felworm-2", 110, 0.15f, &P::mCombatData_Felworm_Crypt, 0.86f,
                              AI_GENERIC, nullptr, 1, {}, true, -1, false); // 377
    actionOnDeath(cAction::crSwitchProcess(302, nullptr));
    elem(E::rDark, 0.65f);
    itemDrop(I::rFelwormHideDark, 0.12f, I::rFelwormScaleDark, 0.13f, I::rFelwormHornDark, 0.1f);
    mCurrentEntity->mSpineSkinName_Base = "2";
    mCurrentEntity->mAIType = cAIManager::AITYPE_ENEMY_BOSS_GENERIC;
    mCurrentAudioCollection = mAudio_hit_Ghost;
    mCurrentEntity =
        crEntity(rBoss_TenkirHide_, "bane", "Tenkir Hide", 1.3f, false, P::SPELLS_MEGA, 3.2f, "skeleton_de_Bane-5", 110,
                 0.05f, &P::mCombatData_Bane_Mega, 0.8f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 378
    actionOnDeath(cAction::crSwitchProcess(316, nullptr));
    fs(S::fs_Ghost, nullptr);
    mCurrentEntity->mSpineSkinName_Base = "5";
    mCurrentEntity->mAIType = cAIManager::AITYPE_ENEMY_BOSS_GENERIC;
    mCurrentAudioCollection = mAudio_hit_L;
    mCurrentEntity = crEntity(rBoss_KrinsorDam_, "horScremmer", "Krinsor Dam", 1.2f, false, P::SPELLS_PLAGUE, 4.5f,
                              "skeleton_de_HorScremmer-1", 110, 0.035f, &P::mCombatData_Horscremmer, 0.8f, AI_GENERIC,
                              nullptr, 1, {}, true, -1, false); // 379
    actionOnDeath(cAction::crSwitchProcess(366, nullptr));
    elem(E::rDark, 0.85f);
    itemDrop(I::rHorScremmerBone, 0.19f, I::rHorScremmerDarkHeart, 0.13f);
    mCurrentEntity->mSpineSkinName_Base = "1";
    mCurrentEntity->mAIType = cAIManager::AITYPE_ENEMY_BOSS_GENERIC;
    mCurrentAudioCollection = mAudio_hit_M;
    mCurrentEntity = crEntity(rBoss_ShatterdMine_, "demon", "Shatterd Mine", 1.1f, false, P::SPELLS_FIRE, 4.5f,
                              "skeleton_de_Demonspawn-0", 115, 0.1f, &P::mCombatData_DemonSpawn, 0.86f, AI_GENERIC,
                              nullptr, 1, {}, true, -1, false); // 380
    actionOnDeath(cAction::crSwitchProcess(409, nullptr));
    elem(E::rDark, 0.7f);
    itemDrop(I::rDemonWing, 0.14f, I::rDemonHorn, 0.2f);
    fs(S::fs_Ghost, nullptr);
    mCurrentEntity->mSpineSkinName_Base = "0";
    mCurrentEntity->mAIType = cAIManager::AITYPE_ENEMY_BOSS_GENERIC;
    mCurrentEntity =
        crEntity(rBoss_Minhern_, "wineWolf", "Minhern", 1.7f, false, P::SPELLS_MEGA, 4.5f, "skeleton_de_WineWolf-2",
                 120, 0, &P::mCombatData_Winewolf, 0.9f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 381
    actionOnDeath(cAction::crSwitchProcess(434, nullptr));
    itemDrop(I::rWineWolf_Fang, 0.2f);
    mCurrentEntity->mSpineSkinName_Base = "2";
    mCurrentEntity->mAIType = cAIManager::AITYPE_ENEMY_BOSS_GENERIC;
    mCurrentAudioCollection = mAudio_hit_L;
    mCurrentEntity =
        crEntity(rBoss_FeldnirsLastStand_1_, "kusmuti", "Feldnirs Last Stand 1", 1.2f, false, P::SPELLS_FIRE, 4.5f,
                 "skeleton_de_KusmutiDemon", 125, 0.02f, &P::mCombatData_Default_SpiderL, 0.8f, AI_GENERIC, nullptr, 1,
                 {}, true, -1, false); // 382
    actionOnDeath(cAction::crSwitchProcess(442, nullptr));
    elem(E::rDark, 0.8f);
    itemDrop(I::rKusmutiTongue, 0.25f, I::rKusmutiHeart, 0.13f);
    mCurrentEntity->mAIType = cAIManager::AITYPE_ENEMY_BOSS_GENERIC;
    mCurrentEntity = crEntity(rBoss_FeldnirsLastStand_2_, "spiritWalker", "Feldnirs Last Stand 2", 1.4f, false,
                              P::SPELLS_BLOOD, 4.5f, "skeleton_de_SpiritWalker-1", 135, 0.1f,
                              &P::mCombatData_SpiritWalker, 0.78f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 383
    actionOnDeath(cAction::crSwitchProcess(443, nullptr));
    elem(E::rDark, 0.6f);
    itemDrop(I::rSpiritWalkerHeart, 0.16f);
    // Written "1" here; the next row continues this template run and turns it to "0".
    mCurrentEntity->mSpineSkinName_Base = "1";
    mCurrentEntity->mAIType = cAIManager::AITYPE_ENEMY_BOSS_GENERIC;
    // The template argument is "same" instead of a name, which ties this row to the one directly
    // above. Keep rows 383 and 384 next to each other and in this order; a row put between them
    // would become the one that is continued.
    mCurrentEntity =
        crEntity(rBoss_ClanMagus_, "same", "Clan Magus", 1.34f, false, P::SPELLS_DARK, 4.5f, "skeleton_de_Lich-2", 150,
                 0.05f, &P::mCombatData_Lich, 0.8f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 384
    actionOnDeath(cAction::crSwitchProcess(452, nullptr));
    elem(E::rDark, 0.5f);
    itemDrop(I::rLichBlood, 0.13f, I::rLichSkull, 0.1f);
    fs(S::fs_Ghost, nullptr);
    mCurrentEntity->mSpineSkinName_Base = "1";
    mCurrentEntity->mAIType = cAIManager::AITYPE_ENEMY_BOSS_GENERIC;
    mCurrentEntity = crEntity(rBoss_HalstormCastle_IceGuardian, "dragon", "Halstorm Castle Ice Guardian", 1.4f, false,
                              P::SPELLS_ICE, 4.5f, "skeleton_de_Dragon-0", 150, 0.02f, &P::de_Dragon_Ice, 0.81f,
                              AI_GENERIC, nullptr, 1, {}, true, -1, false); // 385
    actionOnDeath(cAction::crSwitchProcess(499, nullptr));
    elem(E::rIce, 0.84f);
    itemDrop(I::rDragonHorn, 0.1f, I::rDragonScaleIce, 0.12f);
    // The flying sound goes into the second argument and the first stays nullptr, the reverse of
    // the rows with slime, snake or ghost sounds. Both positions accept the same kind of value, so
    // the compiler will not notice a swap.
    fs(nullptr, S::fs_FlyL);
    mCurrentEntity->mSpineSkinName_Base = "1";
    mCurrentEntity->mAIType = cAIManager::AITYPE_ENEMY_BOSS_GENERIC;
    mCurrentAudioCollection = mAudio_hit_M;
    mCurrentEntity = crEntity(rBoss_CursedLair_, "demon", "Cursed Lair", 1.4f, false, P::SPELLS_DARK, 4.5f,
                              "skeleton_de_Demonspawn-1", 170, 0.08f, &P::mCombatData_DemonSpawn_Emperor, 0.97f,
                              AI_GENERIC, nullptr, 1, {}, true, -1, false); // 386
    actionOnDeath(cAction::crSwitchProcess(513, nullptr));
    elem(E::rDark, 0.7f);
    itemDrop(I::rDemonWingBlack, 0.2f, I::rDemonHornBlack, 0.1f);
    fs(S::fs_Ghost, nullptr);
    mCurrentEntity->mSpineSkinName_Base = "1";
    mCurrentEntity->mAIType = cAIManager::AITYPE_ENEMY_BOSS_GENERIC;

    // The end-game bodies, ids 387-389.
    mCurrentAudioCollection = mAudio_hit_L;
    mCurrentEntity = crEntity(de_Valchist_Shadow, "valchist", "Valchist Shadow", 1.75f, false, P::SPELLS_MEGA, 4.5f,
                              "skeleton_de_Valchist-0", 220, 0.01f, &P::de_Dragon_Valchist, 0.83f, AI_GENERIC, nullptr,
                              1, {}, true, -1, false); // 387
    actionOnDeath(cAction::crSwitchProcess(572, nullptr));
    elem(E::rDark, 0.84f);
    itemDrop(I::rValchistHorn, 0.05f, I::rValchistHeart, 0.02f);
    fs(nullptr, S::fs_FlyL);
    // The skin name is not derived from the sprite name: the sprite here ends in 0 and the skin is
    // "2". Check both when changing the look of a row.
    mCurrentEntity->mSpineSkinName_Base = "2";
    mCurrentEntity->mAIType = cAIManager::AITYPE_ENEMY_BOSS_GENERIC;
    mCurrentEntity = crEntity(de_Rudira, "lich", "Rudira", 1, false, P::SPELLS_MEGA, 600, "skeleton_de_Lich-0", 280,
                              0.5f, &P::mCombatData_Lich, 0.05f, AI_GENERIC, nullptr, 1, {}, true, -1, false); // 388
    // This death requests cutscene 10 where the bosses before it work a switch. The number is a
    // cutscene id, separate from the switch numbers above.
    actionOnDeath(cAction::crCutsceneRequestSimpleID(10, nullptr));
    elem(E::rDark, 0.5f);
    fs(S::fs_FlyL, nullptr);
    mCurrentEntity->mSpineSkinName_Base = "4";
    mCurrentEntity->mAIType = cAIManager::AITYPE_ENEMY_BOSS_GENERIC;
    // Needed only for the row below, which would otherwise keep the mAudio_hit_L used by the two
    // bodies before it. That row also shares the sprite name of row 387 but has combat data of its
    // own.
    mCurrentAudioCollection = mAudio_hit_Ghost;
    mCurrentEntity = crEntity(de_SireOfDeath, "sireOfDeath", "Sire Of Death", 1.9f, false, P::SPELLS_CHAMPION, 8,
                              "skeleton_de_Valchist-0", 350, 0.01f, &P::de_SireOfDeath, 0.83f, AI_GENERIC, nullptr, 1,
                              {}, true, -1, false); // 389
    actionOnDeath(cAction::crCutsceneRequestSimpleID(25, nullptr));
    elem(E::rDark, 0.84f);
    fs(S::fs_FlyL, nullptr);
    mCurrentEntity->mAIType = cAIManager::AITYPE_ENEMY_BOSS_GENERIC;

    // The dark rolls, ids 390-392: the town guard's outfit in their own colour.
    mCurrentAudioCollection = mAudio_hit_Skele;
    // crEntityHuman orders its arguments differently: a whole number, 70 here, stands before the
    // spell set, and the skin object comes last. The boss AI type is passed directly, so no
    // mAIType line has to follow. The outfit is the same in all three rows; what varies is the
    // fourth argument, that whole number and the spell settings.
    mCurrentEntity = crEntityHuman(de_Boss_DarkRolls1, "humanNPC", "Boss Dark Rolls1", 1.1f, false, 70, P::SPELLS_NONE,
                                   1, "ENTITYGUISPRITE", &P::mCombatData_Guard_Melee, 0.5f,
                                   cAIManager::AITYPE_ENEMY_BOSS_GENERIC, nullptr, 8, darkRolls()); // 390
    mCurrentEntity = crEntityHuman(de_Boss_DarkRolls2, "humanNPC", "Boss Dark Rolls2", 1.3f, false, 100, P::SPELLS_DARK,
                                   0.3f, "ENTITYGUISPRITE", &P::mCombatData_Guard_Melee, 0.5f,
                                   cAIManager::AITYPE_ENEMY_BOSS_GENERIC, nullptr, 8, darkRolls()); // 391
    mCurrentEntity = crEntityHuman(de_Boss_DarkRolls3, "humanNPC", "Boss Dark Rolls3", 1.65f, false, 200,
                                   P::SPELLS_DARK, 1.2f, "ENTITYGUISPRITE", &P::mCombatData_Guard_Melee, 0.5f,
                                   cAIManager::AITYPE_ENEMY_BOSS_GENERIC, nullptr, 8, darkRolls()); // 392

    // The bank's grintel, id 393, and the two riding camels, 394 and 395.
    mCurrentAudioCollection = mAudio_hit_M;
    // Ends the aggressive faction that has held since the first rat. It must stand before the
    // banker is made, or he would be created among the hostile animals.
    mCurrentFaction = DBFactionBH::rFriendlyCharacter;
    // Passes its NPC type straight to crEntity, so the overwrite used for the bosses is absent.
    // Adding that line here by habit would turn the banker into a boss enemy.
    mCurrentEntity = crEntity(de_Grintel_Banker, "grintelBanker", "Grintel Banker", 1, false, P::SPELLS_NONE, 1,
                              "ENTITYGUISPRITE", 20, 0, &P::mCombatData_Default_SpiderL, 0.86f,
                              cAIManager::AITYPE_NPC_GENERIC, nullptr, 1, {}, true, -1, false); // 393
    fs(nullptr, S::fs_FlyS);
    // Nobody can hurt a mount.
    mCurrentFaction = DBFactionBH::rImmortalFaction;
    mCurrentEntity = crEntity(de_Camel_Mount, "camel_Mount", "Camel Mount", 1.3f, false, P::SPELLS_NONE, 1,
                              "skeleton_de_Camel-0", 20, 0, &P::mCombatData_Default_SpiderL, 0.86f,
                              cAIManager::AITYPE_NPC_MOUNT, nullptr, 1, {}, true, -1, false); // 394
    // crEntity takes no mount argument, so the mount record is attached afterwards. A new mount
    // needs both this line and AITYPE_NPC_MOUNT in the call above.
    mCurrentEntity->mMountData = DBMountBH::rCamel;
    mCurrentEntity = crEntity(de_Camel_Mount_Black, "camel_Mount", "Camel Mount Black", 1.3f, false, P::SPELLS_NONE, 1,
                              "skeleton_de_Camel-0", 20, 0, &P::mCombatData_Default_SpiderL, 0.86f,
                              cAIManager::AITYPE_NPC_MOUNT, nullptr, 1, {}, true, -1, false); // 395
    // The black camel repeats the arguments of the other mount apart from id and display name,
    // sprite included. This skin, the same "1" that row 373 uses, is what sets its look apart;
    // both point to rCamel, so they share one mount record.
    mCurrentEntity->mSpineSkinName_Base = "1";
    mCurrentEntity->mMountData = DBMountBH::rCamel;
}
