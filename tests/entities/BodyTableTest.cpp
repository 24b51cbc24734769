#include "EntityFixture.h"
#include "ambience/cAudioCollection_Entity.h"
#include "ambience/cAudioSFXBH.h"
#include "combat/cFormulaManagerBH.h"
#include "content/DBFactionBH.h"
#include "content/DBProjectileBH.h"
#include "core/cDifficultySettings.h"
#include "entities/cAIManager.h"

// The body table: row order is a file format (map files and saves name bodies by id).

TEST_F(EntityTest, BodyTableRowCountAndPinnedIds) {
    EXPECT_EQ(DBEntity::mTotal, 46);
    const std::pair<cEntityData*, int> pinned[] = {
        {DBEntityBH::de_Player_0, 0},       {DBEntityBH::de_Player_7, 7},
        {DBEntityBH::de_Dog_1, 8},          {DBEntityBH::de_Loviebun, 20},
        {DBEntityBH::de_Bird_Raven, 26},    {DBEntityBH::de_Rat_S, 27},
        {DBEntityBH::de_Rat_Decayed, 30},   {DBEntityBH::de_Rat_Golden, 31},
        {DBEntityBH::de_Human_Village, 32}, {DBEntityBH::de_Grintel_Banker, 38},
        {DBEntityBH::de_Metler_Fire, 39},   {DBEntityBH::de_Curfian_Summoner, 41},
        {DBEntityBH::de_Camel_Mount, 42},   {DBEntityBH::de_Camel_Mount_Black, 43},
        {DBEntityBH::de_Ghost_Vazi, 44},    {DBEntityBH::de_GhostlySpirit, 45},
    };
    for (auto [row, id] : pinned) {
        ASSERT_NE(row, nullptr) << id;
        EXPECT_EQ(row->mIndexInContainer, id);
        EXPECT_EQ(DBEntity::getSafe(id), row);
    }
    EXPECT_EQ(DBEntity::getSafe(46), nullptr) << "an empty slot inside the capacity";
    EXPECT_EQ(DBEntity::getSafe(421), nullptr);
    EXPECT_EQ(DBEntity::getSafe(-1), nullptr);
    ASSERT_EQ(DBEntity::mEntityData_PlayerStartingDataArray.size(), 1u);
    EXPECT_EQ(DBEntity::mEntityData_PlayerStartingDataArray[0], DBEntityBH::de_Player_0);
}

// A run of rows sharing a template is told apart by skin numbers; a run of one has none.
TEST_F(EntityTest, TemplateRunsShareAPoolAndNumberTheirSkins) {
    const std::pair<cEntityData*, const char*> skins[] = {
        {DBEntityBH::de_Player_0, ""},
        {DBEntityBH::de_Player_3, ""},
        {DBEntityBH::de_Dog_1, "0"},
        {DBEntityBH::de_Dog_4, "3"},
        {DBEntityBH::de_Loviebun, ""},
        {DBEntityBH::de_Bird_Garden_5, "4"},
        {DBEntityBH::de_Bird_Raven, ""},
        {DBEntityBH::de_Rat_S, "0"},
        {DBEntityBH::de_Rat_S_Dark, "1"},
        {DBEntityBH::de_Rat_L, "0"},
        {DBEntityBH::de_Rat_Golden, "2"},
        {DBEntityBH::de_Camel_Mount, "0"},
        {DBEntityBH::de_Camel_Mount_Black, "1"},
    };
    for (auto [row, skin] : skins)
        EXPECT_EQ(row->mSpineSkinName_Base, skin) << row->mIndexInContainer;
    EXPECT_EQ(DBEntityBH::de_Dog_1->mUniquePrefabData, DBEntityBH::de_Dog_4->mUniquePrefabData);
    EXPECT_NE(DBEntityBH::de_Dog_1->mUniquePrefabData, DBEntityBH::de_Cat_1->mUniquePrefabData);
    EXPECT_NE(DBEntityBH::de_Rat_S->mUniquePrefabData, DBEntityBH::de_Rat_L->mUniquePrefabData);
    ASSERT_NE(DBEntityBH::de_Rat_S->mUniquePrefabData, nullptr);
    EXPECT_EQ(DBEntityBH::de_Rat_S->mUniquePrefabData->mPrefab, "Prefab/VM3/entity/rat");
    EXPECT_EQ(DBEntityBH::de_Rat_S->mUniquePrefabData->mMapPresenter_Entity.size(), 20u);
    // entityPlayer, dog, cat, pibble, loviebun, birdGarden, raven, rat, ratL, the people's entityDefault and the
    // camels' camel_Mount and the spirits' soul.
    EXPECT_EQ(DBEntity::mUniquePrefabData_Total, 12);
    EXPECT_EQ(DBEntityBH::de_Camel_Mount->mUniquePrefabData, DBEntityBH::de_Camel_Mount_Black->mUniquePrefabData);
    EXPECT_EQ(DBEntityBH::de_Human_Village->mUniquePrefabData, DBEntityBH::de_Grintel_Banker->mUniquePrefabData);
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
    EXPECT_EQ(DBEntity::mHuntingJournal_OrderedEntityData_Total, 5);
    EXPECT_EQ(DBEntity::getSafe_HuntingJournal(0), DBEntityBH::de_Rat_S);
    EXPECT_EQ(DBEntity::getSafe_HuntingJournal(4), DBEntityBH::de_Rat_Golden);
    EXPECT_EQ(DBEntity::getSafe_HuntingJournal(5), nullptr) << "the array has room, the journal does not";
    EXPECT_EQ(DBEntity::getSafe_HuntingJournal(-1), nullptr);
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
        DBEntity::cr(row, c.boss, "", 0, 0, 1, c.level, 0, 0, nullptr, 1, 0, 1, "", 0, "", 1, "", nullptr, "", nullptr,
                     "", false);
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
    EXPECT_EQ(DBEntityBH::de_Rat_S->mAudioCollection, DBEntity::mDefaultAudioCollection);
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

// The stand-in casters of the fields: one school each, one hostile faction that holds together, and a summoner
// whose summons come from the rats' list.
TEST_F(EntityTest, TheStandInCastersCarryTheirSchoolsAndHoldTogether) {
    DBFactionBH factions;
    factions.loadDatabase();
    // The bodies again, now that their faction rows exist, as the game loads them.
    DBEntity::resetAllForTest();
    bodies = std::make_unique<DBEntityBH>();
    bodies->loadDatabase();
    struct Case {
        cEntityData* body;
        int school;
    };
    const Case cases[] = {{DBEntityBH::de_Metler_Fire, DBProjectileBH::SPELLS_FIRE},
                          {DBEntityBH::de_Crab_Desert, DBProjectileBH::SPELLS_HEALING},
                          {DBEntityBH::de_Curfian_Summoner, DBProjectileBH::SPELLS_SUMMONER}};
    for (const Case& c : cases) {
        ASSERT_NE(c.body, nullptr);
        SCOPED_TRACE(c.body->mIndexInContainer);
        EXPECT_EQ(c.body->mSpells_ScriptedAttackIndex, c.school);
        EXPECT_GT(c.body->mSpells_ChanceToCast, 0);
        EXPECT_EQ(c.body->mAIType, cAIManager::AITYPE_ENEMY_GENERIC);
        ASSERT_EQ(c.body->mFaction, DBFactionBH::rBeastMagical);
    }
    EXPECT_TRUE(DBFactionBH::rBeastMagical->isFriendlyWith(DBFactionBH::rBeastMagical));
    EXPECT_FALSE(DBFactionBH::rBeastMagical->isFriendlyWith(DBFactionBH::rPlayer));
    // A summon of level + 5 draws from list (level + 5) / 100 x 10, the one the rats fill.
    const int list = (DBEntityBH::de_Curfian_Summoner->mLevel + 5) * 10 / 100;
    EXPECT_EQ(list, 0);
    ASSERT_FALSE(DBEntity::mSummonEntityDataCollection.empty());
    EXPECT_GT(DBEntity::mSummonEntityDataCollection[0].mTotal, 0);
    DBFactionBH::resetAllForTest();
}
