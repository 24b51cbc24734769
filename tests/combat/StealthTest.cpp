/*
 * Checks the level test, the stealth test and the backstab multiplier of cFormulaManagerBH with
 * one player and one enemy. A fixture wires both entities to level data, and each test then sets
 * levels, distance, armour and combat target before calling the formulas. Chance results are
 * measured as pass shares over many seeded tries, while experience gifts are caught by a recorder
 * that stands in for the global game changer. The log, tile size, autosave countdown and
 * achievement pointer are static state, so tests set them before use and put them to a neutral
 * value afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/DBProjectile.h"
#include "combat/cFormulaManagerBH.h"
#include "combat/cProjectile.h"
#include "combat/cProjectileData.h"
#include "combat/cProjectileTemplates.h"
#include "content/DBAchievementBH.h"
#include "content/DBElementBH.h"
#include "core/cGameSettings.h"
#include "core/cVisualLogManager.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "platform/Random.h"
#include "rules/cGameChanger.h"
#include "saves/cGameSaveManager.h"
#include "story/cAchievementData.h"
#include "text/cLanguage.h"

namespace {
// The stealth experience the skill family was asked to give.
struct RecordingGameChanger : cGameChanger {
    // Grows with each gift and is never emptied by the recorder itself, so a test clears it before
    // the call it wants to judge.
    std::vector<float> gifts;
    // This initializer runs before the constructor body overwrites mInstance, so it still sees the
    // old instance, which the destructor puts back.
    cGameChanger* mPrevious = mInstance;
    RecordingGameChanger() { mInstance = this; }
    ~RecordingGameChanger() override { mInstance = mPrevious; }
    void notify_SkillGiveExp(cEntity*, cSkillData*, float amount, float) override { gifts.push_back(amount); }
};

class Stealth : public ::testing::Test {
protected:
    // Declared before the entities that point at them, so the bodies are destroyed after those
    // entities.
    cEntityData playerBody, enemyBody;
    cEntity player, enemy;
    RecordingGameChanger recorder;

    void SetUp() override {
        // Reseeding before each test makes the measured shares repeatable and independent of which
        // tests ran earlier.
        pf::Random::global().seed(21);
        // With a tile size of 1, the map coordinate written by place() equals the distance in
        // tiles.
        cGameSettings::ORMET_TILEW = cGameSettings::ORMET_TILEH = 1;
        player.setAsPlayer();
        player.mIsActive = true;
        player.mEntityData = &playerBody;
        enemy.mIsActive = true;
        enemy.mEntityData = &enemyBody;
        cVisualLogManager::resetToEmpty_ForNewGame();
    }
    void TearDown() override {
        cGameSettings::ORMET_TILEW = cGameSettings::ORMET_TILEH = 0;
        cVisualLogManager::resetToEmpty_ForNewGame();
    }
    // The enemy stands that many tiles away from the player.
    void place(float tilesAway) { enemy.mMapPosition->set(tilesAway, 0, 0); }
    // The share of passes over many seeded tries.
    template <typename Fn> static double share(Fn&& test) {
        constexpr int TRIES = 4000;
        int passed = 0;
        for (int i = 0; i < TRIES; ++i)
            passed += test() ? 1 : 0;
        return double(passed) / TRIES;
    }
};

// Counts active entries rather than the container's size, because mData can hold entries that are
// not in use.
int logLines() {
    int n = 0;
    for (const auto& line : cVisualLogManager::mData)
        n += line.mIsActive ? 1 : 0;
    return n;
}
} // namespace

TEST_F(Stealth, TheLevelRuleTakesPlayersLevelAndSixTenthsOfABody) {
    player.mPlayerData->mLevel = 17;
    enemyBody.mLevel = 55;
    EXPECT_EQ(cFormulaManagerBH::entity_LevelTest_SourceVsTarget_CalcLevel(&player), 17);
    // The enemy's level comes from its body: 55 x 0.6 = 33. The player's 17 is taken unscaled from
    // the player data.
    EXPECT_EQ(cFormulaManagerBH::entity_LevelTest_SourceVsTarget_CalcLevel(&enemy), 33);
}

TEST_F(Stealth, TheStealthTestWinsClearlyByChanceOrNotAtAll) {
    // Stealth skill 0 (no skill table yet), so d = (int)(player level x 0.7) + 1 and e = enemy level (x 1.7 near).
    struct Case {
        const char* name;
        int playerLevel, enemyBodyLevel;
        float tilesAway, heavy;
        bool backstab, hunted;
        // The expected probability; 1 and 0 stand for outcomes in which chance plays no part.
        double passShare;
        bool experience;
    };
    const Case cases[] = {
        // d 8 against e 6: a clear win, silent unless it is a backstab.
        {"clear win", 10, 10, 5, 0, false, false, 1, false},
        {"clear win backstab", 10, 10, 5, 0, true, false, 1, true},
        {"already hunted", 10, 10, 5, 0, false, true, 0, false},
        // d 1 against e 60: p = 0.8 / 60.
        {"by chance, far", 1, 100, 5, 0, false, false, 0.8 / 60, false},
        // Near: e = 102 and the pass teaches.
        {"by chance, near", 1, 100, 1, 0, false, false, 0.8 / 102, true},
        // Full heavy armour: (1 - H) d is 0 and p = 0.8 / 60 - 0.6 is below 0.
        {"heavy armour", 1, 100, 5, 1, false, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player.mPlayerData->mLevel = c.playerLevel;
        player.mPlayerData->mEquipment_PercentageOfArmour_Heavy = c.heavy;
        enemyBody.mLevel = c.enemyBodyLevel;
        // A target that already hunts the source defeats stealth outright, even where 8 against 6
        // would otherwise be a clear win.
        enemy.mAI_CombatTarget = c.hunted ? &player : nullptr;
        place(c.tilesAway);
        // The recorder lives for the whole test, so gifts from the previous row would otherwise
        // count for this one.
        recorder.gifts.clear();
        const double got =
            share([&] { return cFormulaManagerBH::entity_StealthTest_SourceVsTarget(&enemy, &player, c.backstab); });
        // The tolerance is 24 passes in 4000 tries. At 0.8 / 60 about 53 passes are expected, so
        // the random spread fits inside it.
        EXPECT_NEAR(got, c.passShare, 0.006);
        // One gift in 4000 tries is enough. The rarest teaching row passes with 0.8 / 102, about
        // 31 times, so a gift is practically certain to appear.
        EXPECT_EQ(!recorder.gifts.empty(), c.experience);
    }
    // The clear backstab's experience: k = (6 + 10 - 8) x 5 = 40, times 12, times random(0.9, 1.1).
    player.mPlayerData->mLevel = 10;
    player.mPlayerData->mEquipment_PercentageOfArmour_Heavy = 0;
    enemyBody.mLevel = 10;
    enemy.mAI_CombatTarget = nullptr;
    place(5);
    recorder.gifts.clear();
    ASSERT_TRUE(cFormulaManagerBH::entity_StealthTest_SourceVsTarget(&enemy, &player, true));
    // Stops the test before gifts[0] is read from an empty vector, and shows that one pass gives
    // one gift.
    ASSERT_EQ(recorder.gifts.size(), 1u);
    // The random factor allows 480 x 0.9 = 432 up to 480 x 1.1 = 528.
    EXPECT_GE(recorder.gifts[0], 480 * 0.9f);
    EXPECT_LE(recorder.gifts[0], 480 * 1.1f);
}

TEST_F(Stealth, TheLevelTestPassesFromNineTenthsAndOtherwiseByChance) {
    // Its mEntityData is never assigned, which is the case the two checks at the end need.
    cEntity noBody;
    noBody.mIsActive = true;
    struct Case {
        const char* name;
        int sourceBodyLevel, targetBodyLevel;
        double passShare;
    };
    // Levels are six tenths of the body level: 30 against 60 passes with chance 0.8 x 30 / 60.
    for (const Case& c : {Case{"equal", 50, 50, 1}, Case{"nine tenths", 45, 50, 1}, Case{"half", 50, 100, 0.4},
                          Case{"a tenth", 10, 100, 0.08}}) {
        SCOPED_TRACE(c.name);
        cEntityData sourceBody, targetBody;
        sourceBody.mLevel = c.sourceBodyLevel;
        targetBody.mLevel = c.targetBodyLevel;
        cEntity source, target;
        source.mEntityData = &sourceBody;
        target.mEntityData = &targetBody;
        // The margin is wider than in the stealth test because the spread grows towards the
        // middle: at 0.4 one standard deviation is about 0.008, so 0.025 is roughly three.
        EXPECT_NEAR(share([&] { return cFormulaManagerBH::entity_LevelTest_SourceVsTarget(&source, &target); }),
                    c.passShare, 0.025);
    }
    // An entity without a body fails the test in either role, as source or as target.
    EXPECT_FALSE(cFormulaManagerBH::entity_LevelTest_SourceVsTarget(&noBody, &enemy));
    EXPECT_FALSE(cFormulaManagerBH::entity_LevelTest_SourceVsTarget(&enemy, &noBody));
}

TEST_F(Stealth, ASeatedPlayersBackstabIsLoggedAndUnlocksItsAchievementWithoutAnAutosave) {
    // Must come before mMainPlayer is read on the next line, since the player is seated by that
    // pointer.
    cPlayer::staticContainer_Init();
    player.mControlledByPlayer = cPlayer::mMainPlayer;
    cAchievementData backstabs;
    // The static pointer now refers to a local object, so it has to be cleared before this test
    // returns.
    DBAchievementBH::aMisc_PerformBackstab = &backstabs;
    // Templates are registered and the projectile array is sized before cr is asked for a
    // projectile.
    cProjectileTemplates::registerAll();
    DBProjectile::setArraySize(430, 100,
                               "Prefab/VM3/projectile/" + std::string(cProjectileTemplates::TEMPLATE_DEFAULT));
    cProjectileData* d = nullptr;
    DBProjectile::cr(d, "", DBProjectile::BASETYPE_ITEMBASED, true, 1, false, true, true, 1, 0, 1, 0, 0, 0, false, 0,
                     false, false, false, false, false, "", nullptr, nullptr, false);
    ASSERT_NE(d, nullptr);
    cProjectile shot;
    shot.mProjectileData = d;
    player.mPlayerData->mBuff_StealthValue = 1;
    player.mPlayerData->mLevel = 10;
    enemyBody.mLevel = 10;
    place(5);
    // 240 serves as a marker: the exact comparison below fails if the backstab or its achievement
    // moves the countdown.
    cGameSaveManager::autoSave_SecondsTillAutoSave = 240.0f;
    cGameSaveManager::autoSave_LowPrioritySaveSafeguard_TimeSinceLastRequest_Cooldown = 0.0f;
    // A clear win: the ranged multiplier is max(0 x 0.57 + 3 + DEX / 200, 1.05) x random(0.9, 1.1).
    const float mult = cFormulaManagerBH::entity_Stealth_GetBackstabMult_DoTest(&enemy, &player, &shot);
    // With no DEX the base is 3, and 3 x 0.9 = 2.7 is the lowest roll; DEX can only raise it.
    EXPECT_GT(mult, 2.7f);
    EXPECT_EQ(logLines(), 1);
    // The text is built from the returned multiplier, so the log must show the same random roll
    // that the caller receives.
    EXPECT_EQ(cVisualLogManager::mData[0].mText, cLanguage::ABILITY_STEALTH_BACKSTAB_SUCCESS(true, mult));
    EXPECT_TRUE(backstabs.mHasBeenAchieved_ThisSession);
    EXPECT_EQ(cGameSaveManager::autoSave_SecondsTillAutoSave, 240.0f) << "a backstab mid-fight must not save";
    // Seen: the failed line, no achievement, multiplier 1.
    enemy.mAI_CombatTarget = &player;
    // The failed attempt returns a neutral factor of exactly 1, with no random spread.
    EXPECT_FLOAT_EQ(cFormulaManagerBH::entity_Stealth_GetBackstabMult_DoTest(&enemy, &player, &shot), 1);
    EXPECT_EQ(logLines(), 2);
    // Index 0 now holds the failure although two lines are active, so the newest line comes first.
    EXPECT_EQ(cVisualLogManager::mData[0].mText, cLanguage::ABILITY_STEALTH_BACKSTAB_FAILED(true));
    EXPECT_TRUE(backstabs.mHasBeenAchieved_ThisSession);
    DBAchievementBH::aMisc_PerformBackstab = nullptr;
    player.mControlledByPlayer = nullptr;
    // The countdown is static and outlives this test, so it does not stay at the marker value.
    cGameSaveManager::autoSave_SecondsTillAutoSave = 10.0f;
}
