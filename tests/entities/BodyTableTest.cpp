#include "EntityFixture.h"
#include "ambience/cAudioCollection_Entity.h"
#include "ambience/cAudioSFXBH.h"
#include "combat/cFormulaManagerBH.h"
#include "content/DBFactionBH.h"
#include "content/DBMountBH.h"
#include "content/DBProjectileBH.h"
#include "core/cColor.h"
#include "core/cDifficultySettings.h"
#include "entities/cAIManager.h"
#include "entities/cSpineHelper.h"
#include "entities/cSpineHelper_TrackAnimContainer.h"
#include "platform/Skeleton.h"
#include "rules/cAction.h"
#include "support/LogCapture.h"

#include <set>
#include <string>

// The body table: row order is a file format (map files and saves name bodies by id).

TEST_F(EntityTest, BodyTableRowCountAndPinnedIds) {
    EXPECT_EQ(DBEntity::mTotal, 396);
    // Every row field the builders filled holds the row of its creation position: no gap, no field twice.
    ASSERT_EQ(DBEntityBH::mNamedRows.size(), 396u);
    for (size_t i = 0; i < DBEntityBH::mNamedRows.size(); ++i) {
        ASSERT_NE(*DBEntityBH::mNamedRows[i], nullptr) << i;
        EXPECT_EQ((*DBEntityBH::mNamedRows[i])->mIndexInContainer, static_cast<int>(i));
    }
    const std::pair<cEntityData*, int> pinned[] = {
        {DBEntityBH::de_Player_0, 0},
        {DBEntityBH::de_Dog_1, 8},
        {DBEntityBH::de_Rat_S, 27},
        {DBEntityBH::de_Rat_Decayed, 30},
        {DBEntityBH::de_Rat_Golden, 31},
        {DBEntityBH::de_Curfian_RangeLord, 114},
        {DBEntityBH::de_Rhagdolos_Grunt, 115},
        {DBEntityBH::de_Naiad_Fire, 143},
        {DBEntityBH::de_Skeleton, 151},
        {DBEntityBH::de_Spirit_Dark, 169},
        {DBEntityBH::de_Lich, 195},
        {DBEntityBH::de_Vampire_Queen, 205},
        {DBEntityBH::de_Bane_Fire, 206},
        {DBEntityBH::de_Florun_Ice, 252},
        {DBEntityBH::de_IceDemon, 282},
        {DBEntityBH::de_Wyvern, 283},
        {DBEntityBH::de_Dragon_Fire, 290},
        {DBEntityBH::de_Valchist_King, 297},
        {DBEntityBH::de_Bandit_Archer, 298},
        {DBEntityBH::de_Human_Village, 318},
        {DBEntityBH::de_Ghost_Vazi, 351},
        {DBEntityBH::rBoss_AshwickSewer_FirstRat, 357},
        {DBEntityBH::rBoss_RilesunCrypt_, 366},
        {DBEntityBH::rBoss_ClanMagus_, 384},
        {DBEntityBH::de_Grintel_Banker, 393},
        {DBEntityBH::de_Camel_Mount_Black, 395},
    };
    for (auto [row, id] : pinned) {
        ASSERT_NE(row, nullptr) << id;
        EXPECT_EQ(row->mIndexInContainer, id);
        EXPECT_EQ(DBEntity::getSafe(id), row);
    }
    EXPECT_EQ(DBEntity::getSafe(396), nullptr) << "an empty slot inside the capacity";
    EXPECT_EQ(DBEntity::getSafe(421), nullptr);
    EXPECT_EQ(DBEntity::getSafe(-1), nullptr);
    ASSERT_EQ(DBEntity::mEntityData_PlayerStartingDataArray.size(), 1u);
    EXPECT_EQ(DBEntity::mEntityData_PlayerStartingDataArray[0], DBEntityBH::de_Player_0);
    // One pool record per template the rows name.
    EXPECT_EQ(DBEntity::mUniquePrefabData_Total, 95);
    // The summon buckets by level, in creation order.
    const int bucketSizes[] = {21, 22, 27, 34, 40, 43, 41, 11, 9, 16};
    ASSERT_EQ(DBEntity::mSummonEntityDataCollection.size(), 10u);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(DBEntity::mSummonEntityDataCollection[static_cast<size_t>(i)].mTotal, bucketSizes[i]) << i;
    EXPECT_EQ(DBEntity::mSummonEntityDataCollection[0].mArray[0], DBEntityBH::de_Rat_S);
}

// Every template the rows name is registered, and nothing registered goes unused.
TEST_F(EntityTest, TheTemplateRegistryHoldsExactlyTheTemplatesTheRowsName) {
    std::set<std::string> registered{"entityPlayer"};
    for (std::string_view t : cEntityTemplates::CREATURE_TEMPLATES)
        registered.insert(std::string(t));
    const std::set<std::string> used(DBEntityBH::mTemplateNamesUsed.begin(), DBEntityBH::mTemplateNamesUsed.end());
    EXPECT_EQ(used, registered);
    EXPECT_EQ(DBEntityBH::mTemplateNamesUsed.size(), 95u);
    for (const std::string& path : DBEntityBH::mTemplatePathsLoaded)
        EXPECT_FALSE(path.empty());
    EXPECT_EQ(DBEntityBH::de_Human_Village->mUniquePrefab, "Prefab/VM3/entity/humanNPC");
}

// A run of rows sharing a template is told apart by skin numbers; a run of one has none.
TEST_F(EntityTest, TemplateRunsShareAPoolAndNumberTheirSkins) {
    using B = DBEntityBH;
    const std::pair<cEntityData*, const char*> skins[] = {
        {B::de_Player_0, ""},
        {B::de_Player_3, ""},
        {B::de_Dog_1, "0"},
        {B::de_Dog_4, "3"},
        {B::de_Loviebun, ""},
        {B::de_Bird_Garden_5, "4"},
        {B::de_Bird_Raven, ""},
        {B::de_Rat_S, "0"},
        {B::de_Rat_Golden, "2"},
        {B::de_Spider_S, ""},
        {B::de_Bat_S, ""},
        {B::de_Wolf_Cub, ""},
        {B::de_Naric_Cub, ""},
        {B::de_KusmutiDemon, ""},
        {B::de_Rhagdolos_Grunt, "0"},
        {B::de_Skeleton_Knight, "8"},
        {B::de_Undead_TowerKnight, "0"},
        {B::de_Undead_HammerKnight, ""},
        {B::de_Vampire_Queen, "6"},
        {B::de_Manticore, "1"},
        {B::de_Dragon_Golden, "5"},
        {B::de_Valchist, "0"},
        {B::de_EyeOfApion, ""},
        {B::de_IceDemon, ""},
        {B::de_Bandit_Swordsman, ""},
        {B::de_Ghost_Vazi, "3"},
        {B::de_GhostlySpirit, "0"},
        {B::de_SkeleCrawler_Cal, "1"},
        // The clan magus continues the spirit walker's run, so the walker's own "1" turns to "0".
        {B::rBoss_FeldnirsLastStand_2_, "0"},
        {B::rBoss_ClanMagus_, "1"},
        {B::rBoss_SerpentPit_SerpentBoss, "1"},
        {B::rBoss_AshwickSewer_FirstRat, ""},
        {B::de_Camel_Mount, ""},
        {B::de_Camel_Mount_Black, "1"},
    };
    for (auto [row, skin] : skins)
        EXPECT_EQ(row->mSpineSkinName_Base, skin) << row->mIndexInContainer;
    EXPECT_EQ(B::de_Dog_1->mUniquePrefabData, B::de_Dog_4->mUniquePrefabData);
    EXPECT_NE(B::de_Dog_1->mUniquePrefabData, B::de_Cat_1->mUniquePrefabData);
    ASSERT_NE(B::de_Rat_S->mUniquePrefabData, nullptr);
    EXPECT_EQ(B::de_Rat_S->mUniquePrefabData->mPrefab, "Prefab/VM3/entity/rat");
    EXPECT_EQ(B::de_Rat_S->mUniquePrefabData->mMapPresenter_Entity.size(), 20u);
    // A template named again starts a new run on the same pool.
    EXPECT_EQ(B::rBoss_AshwickSewer_FirstRat->mUniquePrefabData, B::de_Rat_S->mUniquePrefabData);
    EXPECT_EQ(B::rBoss_ClanMagus_->mUniquePrefabData, B::de_SpiritWalker->mUniquePrefabData);
    EXPECT_EQ(B::rBoss_ClanMagus_->mSpriteNameGUIOnly, "skeleton_de_Lich-2");
    EXPECT_EQ(B::de_Camel_Mount->mUniquePrefabData, B::de_Camel_Mount_Black->mUniquePrefabData);
    EXPECT_EQ(B::de_Bandit_Archer->mUniquePrefabData, B::de_Human_GrandPappyJohn->mUniquePrefabData);
    // Menu sprites carry the run's skin number; the misspelt names stand as the rows give them.
    EXPECT_EQ(B::de_Dog_4->mSpriteNameGUIOnly, "skeleton_de_Dog_1-3");
    EXPECT_EQ(B::de_Wolf_Cub->mSpriteNameGUIOnly, "sksleton_de_Wolf_Cub");
    EXPECT_EQ(B::de_Goblin_Fawn->mSpriteNameGUIOnly, "skeleton_de_Golbin_Fawn-0");
    EXPECT_EQ(B::de_Bird_Garden_3->mSpriteNameGUIOnly, "ENTITYGUISPRITE");
}

TEST_F(EntityTest, ResolvingAKnownTemplateKeepsItsPool) {
    cUniquePrefabData* rat = DBEntityBH::de_Rat_S->mUniquePrefabData;
    EXPECT_EQ(DBEntity::uniquePrefab_ResolveFromPrefab(rat->mPrefab, 99), rat);
    EXPECT_EQ(rat->mMapPresenter_Entity.size(), 20u);
    // Two missing templates are the same template.
    cUniquePrefabData* none = DBEntity::uniquePrefab_ResolveFromPrefab("", 5);
    EXPECT_EQ(DBEntity::uniquePrefab_ResolveFromPrefab("", 7), none);
}

TEST_F(EntityTest, HuntingJournalListsTheHostileRowsInCreationOrder) {
    EXPECT_EQ(DBEntity::mHuntingJournal_OrderedEntityData_Total, 271);
    EXPECT_EQ(DBEntity::getSafe_HuntingJournal(0), DBEntityBH::de_Rat_S);
    EXPECT_EQ(DBEntity::getSafe_HuntingJournal(270), DBEntityBH::de_Valchist_King);
    EXPECT_EQ(DBEntity::getSafe_HuntingJournal(271), nullptr) << "the array has room, the journal does not";
    EXPECT_EQ(DBEntity::getSafe_HuntingJournal(-1), nullptr);
    for (cEntityData* notListed : {DBEntityBH::de_Bird_Raven, DBEntityBH::de_Human_Village,
                                   DBEntityBH::rBoss_AshwickSewer_FirstRat, DBEntityBH::de_Camel_Mount})
        EXPECT_FALSE(notListed->mHuntingJournal_IncludedInHuntingJournal) << notListed->mIndexInContainer;
}

TEST_F(EntityTest, RowModifiersAndSpellsOfTheRows) {
    EXPECT_EQ(DBEntityBH::de_Rat_Decayed->mRogueLevel, 5);
    EXPECT_EQ(DBEntityBH::de_Dog_1->mRogueLevel, -1);
    EXPECT_FLOAT_EQ(DBEntityBH::de_Rat_S->mCreature_CaptureDefence, 0.98f);
    EXPECT_TRUE(DBEntityBH::de_Rat_S->captureDefence_CanBeCaptured());
    EXPECT_FALSE(DBEntityBH::de_Dog_1->captureDefence_CanBeCaptured());
    // Spell chance = level / 250 x 0.3 x rate + 1; level 13 casts from the first tier.
    EXPECT_FLOAT_EQ(DBEntityBH::de_Rat_Golden->mSpells_ChanceToCast, 13.0f / 250.0f * 0.3f + 1.0f);
    EXPECT_EQ(DBEntityBH::de_Rat_Golden->mSpells_AbilityTierAvailableToEntity, 1);
    EXPECT_EQ(DBEntityBH::de_Rat_S->mSpells_ChanceToCast, 0.0f);
    EXPECT_FLOAT_EQ(DBEntityBH::de_Player_0->mLeapingChanceMult, 0.2f);
}

// Rows built with this game's formulas store the enemy health of their level; a boss row the boss form.
TEST_F(EntityTest, RowsStoreTheEnemyHealthFormulaOfTheirLevel) {
    cFormulaManagerBH formulas;
    DBEntity::resetAllForTest();
    bodies = std::make_unique<DBEntityBH>();
    bodies->loadDatabase();
    EXPECT_EQ(DBEntityBH::de_Rat_S->mStatTHP, 56);       // level 2: 50 + 4 x 1.7
    EXPECT_EQ(DBEntityBH::de_Rat_Golden->mStatTHP, 337); // level 13: 50 + 169 x 1.7
    struct Case {
        int level;
        bool boss;
        int want;
    };
    const Case cases[] = {
        {0, false, 50},      {100, false, 17050},  {0, true, 675},        {119, true, 325669},
        {120, true, 993465}, {199, true, 2728554}, {200, true, 16536150},
    };
    for (const Case& c : cases) {
        cEntityData* row = nullptr;
        DBEntity::cr(row, c.boss, {}, "", 0, 0, 1, c.level, 0, 0, nullptr, 1, 0, false, nullptr, nullptr, 1, "", 0, "",
                     1, "", nullptr, "", nullptr, nullptr, {}, nullptr, "", false);
        EXPECT_EQ(row->mStatTHP, c.want) << c.level << (c.boss ? " boss" : "");
    }
}

// A spawned enemy's health: the stored total x the current difficulty, and in hard mode x 25 for a boss,
// x 3 below level 121 and x 10 from it.
TEST_F(EntityTest, SpawnedEnemyHealthFollowsDifficultyAndHardMode) {
    cFormulaManagerBH formulas;
    EXPECT_EQ(cDifficultySettings::mCurrent, cDifficultySettings::mDefault) << "the default from the start";
    struct Case {
        int level, aiType, storedTHP;
        float difficulty;
        bool hard;
        int want;
    };
    const Case cases[] = {
        {5, 100, 90, 1, false, 90},   {5, 100, 90, 1.4f, false, 126}, {120, 100, 90, 1, true, 270},
        {121, 100, 90, 1, true, 900}, {50, 200, 90, 1, true, 2250},   {50, 298, 90, 2, true, 4500},
        {50, 299, 90, 1, true, 270},  {50, 201, 90, 1, false, 90},
    };
    for (const Case& c : cases) {
        cEntityData body;
        body.mLevel = c.level;
        body.mAIType = c.aiType;
        body.mStatTHP = c.storedTHP;
        cDifficultySettings record(c.difficulty, 1);
        cDifficultySettings::setDifficulty(&record);
        cGameSettings::MODE_HARDMODE = c.hard;
        EXPECT_EQ(cFormulaManagerBH::calcTHP_Enemy_Current(&body), c.want)
            << "level " << c.level << " ai " << c.aiType << " x" << c.difficulty << (c.hard ? " hard" : "");
    }
    cGameSettings::MODE_HARDMODE = false;
    cDifficultySettings::setDifficulty(nullptr);
    EXPECT_EQ(cFormulaManagerBH::calcTHP_Enemy_Current(nullptr), 100);
}

// The bodies' sounds: player bodies are hurt and die with the player's hit group, every other body so
// far with the default (the middle hit group, the monster death); the groups name the pack's clips.
TEST_F(EntityTest, BodiesCarryTheirHurtAndDeathSounds) {
    cAudioSFXBH::resetAllForTest();
    cAudioSFXBH::init();
    bodies = std::make_unique<DBEntityBH>();
    DBEntity::resetAllForTest();
    bodies->loadDatabase();
    ASSERT_NE(DBEntityBH::de_Player_0->mAudioCollection, nullptr);
    EXPECT_EQ(DBEntityBH::de_Player_0->mAudioCollection->mHurt, cAudioSFXBH::hit_Player);
    EXPECT_EQ(DBEntityBH::de_Player_7->mAudioCollection->mDeath, cAudioSFXBH::hit_Player);
    // Each family takes the hit group its rows name; nobody is left on the default collection.
    const std::pair<cEntityData*, cAudioClipGroup*> hurt[] = {
        {DBEntityBH::de_Rat_S, cAudioSFXBH::hit_S},
        {DBEntityBH::de_Wolf, cAudioSFXBH::hit_M},
        {DBEntityBH::de_Aligator, cAudioSFXBH::hit_L},
        {DBEntityBH::de_Skeleton, cAudioSFXBH::hit_Skele},
        {DBEntityBH::de_Spirit_Fire, cAudioSFXBH::hit_Ghost},
        {DBEntityBH::de_Human_Village, cAudioSFXBH::hit_M},
        {DBEntityBH::de_Boss_DarkRolls1, cAudioSFXBH::hit_Skele},
        {DBEntityBH::de_SireOfDeath, cAudioSFXBH::hit_Ghost},
    };
    for (auto [row, group] : hurt) {
        ASSERT_NE(row->mAudioCollection, nullptr) << row->mIndexInContainer;
        EXPECT_EQ(row->mAudioCollection->mHurt, group) << row->mIndexInContainer;
        EXPECT_EQ(row->mAudioCollection->mDeath, group) << row->mIndexInContainer;
    }
    // Footsteps: the primary on "fs", the secondary on "fsFly"; none falls back to the terrain.
    EXPECT_EQ(DBEntityBH::de_WaterGern->mSFX_FootStepOverride, cAudioSFXBH::sFootsteps_Water);
    EXPECT_EQ(DBEntityBH::de_Dragon_Fire->mSFX_FootStepOverride, nullptr);
    EXPECT_EQ(DBEntityBH::de_Dragon_Fire->mSFX_FootStepSecondary, cAudioSFXBH::fs_FlyL);
    EXPECT_EQ(DBEntityBH::de_Grintel_Banker->mSFX_FootStepSecondary, cAudioSFXBH::fs_FlyS);
    EXPECT_EQ(DBEntityBH::de_Wolf->mSFX_FootStepOverride, nullptr);
    EXPECT_EQ(DBEntity::mDefaultAudioCollection->mHurt, cAudioSFXBH::hit_M);
    EXPECT_EQ(DBEntity::mDefaultAudioCollection->mDeath, cAudioSFXBH::sEntity_MonsterDie);
    EXPECT_EQ(DBEntityBH::mAudioCollections.size(), 7u);
    ASSERT_EQ(cAudioSFXBH::mVoiceArray_Pain.size(), 3u);
    for (cAudioClipGroup* g : {cAudioSFXBH::hit_M, cAudioSFXBH::hit_Player, cAudioSFXBH::mVoice_Pain_H}) {
        ASSERT_GT(g->mTotal, 1);
        for (int i = 0; i < g->mTotal; i++)
            EXPECT_TRUE(pf::Resources::exists(g->mClip[i]->resourceName() + ".wav"))
                << g->mClip[i]->resourceName() << " is missing from the pack";
    }
    EXPECT_EQ(cAudioSFXBH::mVoiceArray_Pain[1]->mClip[2]->resourceName(), "Audio/SFX/sVoice_Pain_M_02");
    cAudioSFXBH::resetAllForTest();
}

// The cursor state and the writes after the builder calls: factions, the boss flag, AI types, collision, mounts and
// the death actions the rows carry.
TEST_F(EntityTest, RowsCarryTheirFactionBossFlagAndAfterCallWrites) {
    DBFactionBH factions;
    factions.loadDatabase();
    // The bodies again, now that their faction rows exist, as the game loads them.
    DBEntity::resetAllForTest();
    bodies = std::make_unique<DBEntityBH>();
    bodies->loadDatabase();
    using B = DBEntityBH;
    using F = DBFactionBH;
    struct Case {
        cEntityData* row;
        cFactionData* faction;
        bool boss;
        int ai;
        int collision;
    };
    const Case cases[] = {
        {B::de_Player_0, F::rPlayer, false, cAIManager::AITYPE_ENEMY_GENERIC, 0},
        {B::de_Dog_1, F::rAnimalsPassive, false, cAIManager::AITYPE_WILDLIFE_DOG, 0},
        {B::de_Loviebun, F::rImmortalFaction, false, cAIManager::AITYPE_ENEMY_GENERIC, 0},
        {B::de_Kobold_Archer, F::rAnimalsAggressive, false, cAIManager::AITYPE_ENEMY_RANGED, 0},
        {B::de_Curfian_RangeLord, F::rAnimalsAggressive, false, cAIManager::AITYPE_ENEMY_RANGED, 0},
        {B::de_WaterGern, F::rAnimalsAggressive, false, cAIManager::AITYPE_ENEMY_WATERBASED, 1},
        {B::de_Skeleton_Archer, F::rAnimalsAggressive, false, cAIManager::AITYPE_ENEMY_RANGED, 0},
        {B::de_Bandit_Archer, F::rAnimalsAggressive, false, cAIManager::AITYPE_ENEMY_RANGED, 0},
        {B::de_Human_Village_Guard, F::rFriendlyCharacter, false, cAIManager::AITYPE_NPC_GENERIC_GUARD, 0},
        {B::de_Human_Lorwyck_King, F::rImmortalFaction, false, cAIManager::AITYPE_NPC_GENERIC, 0},
        {B::de_WaterGernFriendly, F::rImmortalFaction, false, cAIManager::AITYPE_NPC_GENERIC, 0},
        {B::de_Bandit_ShadowHeron, F::rImmortalFaction, false, cAIManager::AITYPE_NPC_GENERIC, 0},
        {B::rBoss_AshwickSewer_FirstRat, F::rAnimalsAggressive, false, cAIManager::AITYPE_ENEMY_GENERIC, 0},
        {B::rBoss_AshwickSewer_SewerLurker, F::rAnimalsAggressive, true, cAIManager::AITYPE_ENEMY_BOSS_GENERIC, 0},
        {B::de_SireOfDeath, F::rAnimalsAggressive, true, cAIManager::AITYPE_ENEMY_BOSS_GENERIC, 0},
        {B::de_Boss_DarkRolls2, F::rAnimalsAggressive, true, cAIManager::AITYPE_ENEMY_BOSS_GENERIC, 0},
        {B::de_Grintel_Banker, F::rFriendlyCharacter, true, cAIManager::AITYPE_NPC_GENERIC, 0},
        {B::de_Camel_Mount_Black, F::rImmortalFaction, true, cAIManager::AITYPE_NPC_MOUNT, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row->mIndexInContainer);
        EXPECT_EQ(c.row->mFaction, c.faction);
        EXPECT_EQ(c.row->mIsBoss, c.boss);
        EXPECT_EQ(c.row->mAIType, c.ai);
        EXPECT_EQ(c.row->mCollisionType_Byte, c.collision);
    }
    // Attack sets: a dash in the tables is the default set; the ice and earth floruns fight with dragon sets.
    using P = DBProjectileBH;
    const std::pair<cEntityData*, cProjectileData_Container*> sets[] = {
        {B::de_Wolf_Cub, &P::mCombatData_Default},
        {B::de_Player_0, &P::mCombatData_Default},
        {B::de_Spider_L, &P::mCombatData_Default_SpiderL},
        {B::de_Florun_Fire, &P::mCombatData_Florun_Fire},
        {B::de_Florun_Ice, &P::de_Dragon_Ice},
        {B::de_Florun_Earth, &P::de_Dragon_Earth},
        {B::de_Human_Town_Guard_Ranged, &P::mCombatData_Guard_Archer},
        {B::rBoss_HalstormCastle_IceGuardian, &P::de_Dragon_Ice},
    };
    for (auto [row, set] : sets)
        EXPECT_EQ(row->mCombatData, set) << row->mIndexInContainer;
    // The pulpyts, the sand hopper and the snow trawlers never leap.
    for (cEntityData* grounded : {B::de_Pulpyt, B::de_SandHopper, B::de_SnowTrawler_Warlock})
        EXPECT_EQ(grounded->mLeapingChanceMult, 0) << grounded->mIndexInContainer;
    // A boss row with a capture defence still joins no summon bucket.
    EXPECT_GT(B::rBoss_GrikkosCave_->mCreature_CaptureDefence, 0);
    for (const cSummonEntityDataCollection& bucket : DBEntity::mSummonEntityDataCollection)
        for (int i = 0; i < bucket.mTotal; ++i)
            EXPECT_FALSE(bucket.mArray[static_cast<size_t>(i)]->mIsBoss);
    EXPECT_EQ(B::de_Camel_Mount->mMountData, DBMountBH::rCamel);
    // Death actions: a switch for most bosses, none for the giirhun, cutscene events for the end-game pair.
    ASSERT_NE(B::rBoss_AshwickSewer_SewerLurker->mAction_OnDeath, nullptr);
    EXPECT_EQ(B::rBoss_GiirhunsDen_Giirhun->mAction_OnDeath, nullptr);
    ASSERT_NE(B::de_Rudira->mAction_OnDeath, nullptr);
    ASSERT_NE(B::rBoss_HoleOfKol_4_->mAction_OnDeath, nullptr);
    EXPECT_NE(B::rBoss_HoleOfKol_4_->mAction_OnDeath->mChildAction, nullptr) << "the achievement rides along";
    // Start-up tracks: each player body its own wings, the naiads one shared glow with wings linked on track 2.
    ASSERT_NE(B::de_Player_0->mSpineAnim_OnInit, nullptr);
    EXPECT_NE(B::de_Player_0->mSpineAnim_OnInit, B::de_Player_1->mSpineAnim_OnInit);
    EXPECT_EQ(B::de_Player_0->mSpineAnim_OnInit->mAnimName, "track1_wings");
    ASSERT_NE(B::de_Naiad_Fire->mSpineAnim_OnInit, nullptr);
    EXPECT_EQ(B::de_Naiad_Fire->mSpineAnim_OnInit, B::de_Naiad_Queen->mSpineAnim_OnInit);
    EXPECT_EQ(B::de_Naiad_Fire->mSpineAnim_OnInit->mAnimName, "track1_glow");
    ASSERT_NE(B::de_Naiad_Fire->mSpineAnim_OnInit->mLinkedSpineHelper, nullptr);
    EXPECT_EQ(B::de_Naiad_Fire->mSpineAnim_OnInit->mLinkedSpineHelper->mAnimName, "track2_wings");
    EXPECT_EQ(B::de_Naiad_Fire->mSpineAnim_OnInit->mLinkedSpineHelper->mTrackIndex, 2);
    EXPECT_EQ(B::de_Dog_1->mSpineAnim_OnInit, nullptr);
    DBFactionBH::resetAllForTest();
}

// A row on a template the pack lacks: one line names it, the row keeps its id, and the creature still spawns (on the
// default body).
TEST_F(EntityTest, ARowOnAMissingTemplateIsNamedOnceAndStillSpawns) {
    testsupport::LogCapture log;
    cEntityData* row = nullptr;
    DBEntityBH::mCurrentEntity =
        DBEntityBH::crEntity(row, "noSuchCreature", "Nobody", 1, false, 0, 1, "", 5, 0.5f, nullptr, 1,
                             cAIManager::AITYPE_ENEMY_GENERIC, nullptr, 1, {}, true, -1, false);
    cEntityData* second = nullptr;
    DBEntityBH::crEntity(second, "noSuchCreature", "Nobody", 1, false, 0, 1, "", 5, 0.5f, nullptr, 1,
                         cAIManager::AITYPE_ENEMY_GENERIC, nullptr, 1, {}, true, -1, false);
    EXPECT_EQ(log.countHolding("noSuchCreature"), 1u);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->mIndexInContainer, 396);
    EXPECT_EQ(row->mUniquePrefab, "");
    cEntity* e = spawnFor(placeholder(row, 5, 5));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->mEntityData, row);
}

// The skin colour of a character's body: below 0 leaves the skeleton alone, past the palette takes its last colour.
TEST_F(EntityTest, ACharactersSkinColourIsClampedToThePalette) {
    cEntity* e = spawnFor(placeholder(DBEntityBH::de_Human_Village, 5, 5));
    ASSERT_NE(e, nullptr);
    ASSERT_NE(e->mSpineHelper_Base, nullptr);
    const pf::Skeleton* s = e->mSpineHelper_Base->mSkeleton;
    ASSERT_NE(s, nullptr);
    const int head = s->findSlotIndex("de_Human_head");
    ASSERT_GE(head, 0);
    auto headColour = [&] { return s->slots()[static_cast<size_t>(head)].color; };
    const pf::Color32 before = headColour();
    bodies->applySkinColor_NPC(e, -1);
    EXPECT_EQ(headColour().r, before.r);
    EXPECT_EQ(headColour().g, before.g);
    EXPECT_EQ(headColour().b, before.b);
    const cColor& last = cColor::mColor_SkinColor_Array[15];
    for (int index : {15, 16, 40}) {
        bodies->applySkinColor_NPC(e, 0);
        bodies->applySkinColor_NPC(e, index);
        EXPECT_NEAR(headColour().r, last.r() * 255.0f, 1.0f) << index;
        EXPECT_NEAR(headColour().g, last.g() * 255.0f, 1.0f) << index;
        EXPECT_NEAR(headColour().b, last.b() * 255.0f, 1.0f) << index;
    }
    // A player's own colour; without player data nothing changes.
    bodies->applySkinColor_Player(e);
    EXPECT_NEAR(headColour().r, last.r() * 255.0f, 1.0f);
}
