/*
 * Drives the static health, mana, stamina and element rules of cGameChanger on bare bodies made in
 * each test, and reads back what changed. Most cases go through modifyHP, which returns whether
 * anything changed and can report the amount applied; percent changes, element hits, regeneration
 * and a burn action are judged by the values they leave. One fixture needs only the rules, and a
 * second adds the headless app and the map text pool, so that the numbers and bars over a body can
 * be checked too. Seats, party places, pause, camera and text pools are static, so tests set them
 * before the hit and put back what would reach the next one.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ambience/cAudioCollection_Entity.h"
#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "combat/cElementStats.h"
#include "combat/cFactionData.h"
#include "content/DBElementBH.h"
#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "core/cSpawnManager.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "platform/App.h"
#include "platform/Audio.h"
#include "platform/AudioSource.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/TextRenderer.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "saves/cGameSaveManager.h"
#include "support/SoundTables.h"
#include "ui/hud/cWindow_Corners_Blood.h"
#include "world/cCamera.h"
#include "world/cMapHPBar.h"
#include "world/cMapPosition.h"
#include "world/cMapText.h"
#include "world/cWorldTemplates.h"

namespace {

// Hears the hand-offs to rule families that are not built yet (the death family).
class RecordingGameChanger : public cGameChanger {
public:
    // Pairs the name of the operation with the entity it was asked for; the entity is borrowed,
    // not owned.
    std::vector<std::pair<std::string, cEntity*>> mSeen;
    // Constructing the object is enough to put it in place as the rules' instance, which is why
    // the fixture merely holds one as a member.
    RecordingGameChanger() { mInstance = this; }
    void notify_RequestNotBuilt(const char* operationIn, cEntity* e) override { mSeen.emplace_back(operationIn, e); }
};

// Gives each test one living body that is not a player, at 100 of 100 health, so that an amount is
// also its percentage of the total.
class Health : public ::testing::Test {
protected:
    RecordingGameChanger rules;
    cEntity e;
    void SetUp() override { live(e, 100, 100); }
    // Takes away the seats that some tests create, so that none goes on pointing at a body that is
    // about to be destroyed.
    void TearDown() override { cPlayer::staticContainer_Clear(); }
    // Writes the fields directly, past the rules. It doesn't clear the dead flag, so a test that
    // reuses a killed body has to do that itself.
    static void live(cEntity& x, float hp, float thp) {
        x.mIsActive = true;
        x.mStatHP_ = hp;
        x.mStatTHP = thp;
    }
    // Turns a body into a player and puts its health back afterwards, so the caller's numbers hold
    // whatever setAsPlayer does to them. That is why live may be called before it.
    static void player(cEntity& x) {
        const float hp = x.mStatHP_, thp = x.mStatTHP;
        x.setAsPlayer();
        live(x, hp, thp);
    }
};

// The same, with the real map text pool of the game behind the hits.
class HealthShown : public Health {
protected:
    void SetUp() override {
        Health::SetUp();
        pf::App::initHeadlessForTest();
        cWorldTemplates::registerAll();
        // The path is joined from the folder and the template's name. It is set after the
        // templates are registered and before the pool is reset.
        cSpawnManager::mPrefab_MapText =
            fmt::format("{}{}", cSpawnManager::RESOURCEPATH_MAPMISC, cWorldTemplates::TEMPLATE_MAPTEXT);
        cMapText::resetAllForTest();
    }
    void TearDown() override {
        cMapText::resetAllForTest();
        // The prefab name is static; emptied here, it doesn't stay behind for the tests that run
        // without the app.
        cSpawnManager::mPrefab_MapText.clear();
        pf::App::shutdownForTest();
        Health::TearDown();
    }
    // The texts on screen now, as "text/colour" with r for red and g for green.
    static std::vector<std::string> shown() {
        std::vector<std::string> out;
        // Goes through the whole pool and skips the texts not in use, so the result follows the
        // pool's order and not the order of the hits.
        for (int i = 0; i < cMapText::mStaticArrayTotal; ++i) {
            const cMapText* t = cMapText::mStaticArray[static_cast<size_t>(i)];
            if (!t->mIsActive) continue;
            const pf::Color32 c = t->mRichText->color();
            // Any other colour turns into a question mark, which makes the comparison fail with a
            // readable value.
            const char* colour = c == cColor::mColor_Text_Red.mColor.toColor32()     ? "r"
                                 : c == cColor::mColor_Text_Green.mColor.toColor32() ? "g"
                                                                                     : "?";
            out.push_back(t->mRichText->text() + "/" + colour);
        }
        return out;
    }
};

} // namespace

// The number shown is the amount asked for, the change applied is what the health bar allowed.
TEST_F(HealthShown, WhatIsAppliedAndWhatIsShown) {
    // Keeps the amount asked for apart from the amount applied, because the number on screen
    // follows the first and the health follows the second.
    struct Case {
        float hp, amount, wantApplied, wantHP;
        std::vector<std::string> wantShown;
        bool wantsDeath;
    };
    // At 90 of 100 a heal of 50 applies 10 but shows 50; at 20 a hit of 30 applies -20 but shows
    // 30. A hit of 25.7 shows 25, so the fraction is cut off and not rounded.
    const std::vector<Case> cases = {
        {90, 50, 10, 100, {"50/g"}, false},
        {20, -30, -20, 0, {"30/r"}, true}, // the death family sets a dead creature's health to 0
        {60, -25.7f, -25.7f, 34.3f, {"25/r"}, false},
        {60, -0.6f, -0.6f, 59.4f, {}, false}, // under one point: no number
        {100, 5, 0, 100, {}, false},          // full: refused, nothing shown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        // The second case kills the body, and a dead one refuses every change, so the flag is
        // cleared before each case.
        e.mIsDead = false;
        live(e, c.hp, 100);
        rules.mSeen.clear();
        cMapText::container_ClearAll();
        // Starts at 0 because a refused change leaves it untouched, which is what the case at full
        // health expects.
        float applied = 0;
        cGameChanger::modifyHP(&e, c.amount, applied, nullptr, true, false);
        EXPECT_NEAR(applied, c.wantApplied, 1e-4f);
        EXPECT_NEAR(e.mStatHP_, c.wantHP, 1e-4f);
        EXPECT_EQ(shown(), c.wantShown);
        EXPECT_EQ(e.mIsDead, c.wantsDeath);
    }
    // Without the ask for a number, none shows.
    live(e, 50, 100);
    cMapText::container_ClearAll();
    cGameChanger::modifyHP(&e, -10, nullptr, false, false);
    EXPECT_TRUE(shown().empty());
}

TEST_F(HealthShown, RegenerationRisesGreenAndAFullyDefendedHitShowsNothing) {
    player(e);
    live(e, 500, 1000);
    cGameChanger::regen_Process_Player_HP(&e);
    // 20 plus 2 % of the total of 1000 makes 40, shown in green as a heal.
    EXPECT_EQ(shown(), std::vector<std::string>{"40/g"});

    DBElementBH elements;
    elements.loadDatabase();
    cEntity creature;
    live(creature, 100, 100);
    cEntityData body;
    body.mElementStats_DefenceMult_CanBeNull = std::make_shared<cElementStats>();
    // A multiplier of 1 takes the whole fire hit away, so no health changes and no number appears.
    body.mElementStats_DefenceMult_CanBeNull->mStat[cElementStats::ELEMENT_FIRE] = 1;
    creature.mEntityData = &body;
    cMapText::container_ClearAll();
    cGameChanger::element_DoHit(&creature, DBElementBH::rFire, 20, nullptr, false);
    EXPECT_FLOAT_EQ(creature.mStatHP_, 100);
    EXPECT_TRUE(shown().empty());
    // Ice has no entry in the same body's table, so the full 20 goes through and is shown in red.
    cGameChanger::element_DoHit(&creature, DBElementBH::rIce, 20, nullptr, false);
    EXPECT_EQ(shown(), std::vector<std::string>{"20/r"});
}

// A body no seat controls shows its health on a bar over it: damage makes the bar, a heal only moves one that is
// there.
TEST_F(HealthShown, AHitMakesTheHealthBarAndAHealOnlyMovesIt) {
    cSpawnManager::mPrefab_GUI_MapHPBar =
        fmt::format("{}{}", cSpawnManager::RESOURCEPATH_GUIMISC, cWorldTemplates::TEMPLATE_MAPHPBAR);
    cMapHPBar::resetAllForTest();
    live(e, 50, 100);
    EXPECT_TRUE(cGameChanger::modifyHP(&e, 10, nullptr, false, false));
    EXPECT_EQ(e.mapHPBar_Get(false), nullptr) << "a heal makes no bar";
    EXPECT_TRUE(cGameChanger::modifyHP(&e, -20, nullptr, false, false));
    cMapHPBar* bar = e.mapHPBar_Get(false);
    ASSERT_NE(bar, nullptr);
    // 50 + 10 - 20 leaves 40 of 100, so the bar heads for 0.4; the heal after it brings the same
    // bar to 0.5.
    EXPECT_FLOAT_EQ(bar->mPercChanger_Bar.mTarget, 0.4f);
    EXPECT_TRUE(cGameChanger::modifyHP(&e, 10, nullptr, false, false));
    EXPECT_FLOAT_EQ(bar->mPercChanger_Bar.mTarget, 0.5f);
    // The body lets go of its bar before the pool is reset, so that it doesn't keep a pointer into
    // it.
    e.mapHPBar_Remove();
    cMapHPBar::resetAllForTest();
    cSpawnManager::mPrefab_GUI_MapHPBar.clear();
}

TEST_F(Health, AHealIsCutAtTotalHealthAndReportsWhatItApplied) {
    e.mStatHP_ = 90;
    float applied = 0;
    EXPECT_TRUE(cGameChanger::modifyHP(&e, 50, applied, nullptr, true, false));
    EXPECT_FLOAT_EQ(applied, 10);
    EXPECT_FLOAT_EQ(e.mStatHP_, 100);
    // The health before the change is kept in a static, so later steps can still tell where the
    // body started from.
    EXPECT_FLOAT_EQ(cGameChanger::mWorking_ModifyHP_PrevHPBackup, 90);
    // Already full: nothing to do.
    EXPECT_FALSE(cGameChanger::modifyHP(&e, 50, applied, nullptr, true, false));
}

TEST_F(Health, AKillReportsMinusThePreviousHealthAndHandsOverToDeath) {
    // The death family takes the player character (its creatures die with it: CreaturePartyTest).
    player(e);
    // 20 health against a hit of 30: the amount applied is cut to -20, the health there was, and
    // not the amount asked for.
    e.mStatHP_ = 20;
    float applied = 0;
    EXPECT_TRUE(cGameChanger::modifyHP(&e, -30, applied, nullptr, true, false));
    EXPECT_FLOAT_EQ(applied, -20);
    EXPECT_TRUE(e.mIsDead);
}

TEST_F(Health, RefusesWhatCannotChange) {
    cEntity dead, inactive;
    live(dead, 10, 100);
    dead.mIsDead = true;
    live(inactive, 10, 100);
    // live makes the body active, so the flag has to be turned off after that call.
    inactive.mIsActive = false;
    // 7 is a value that none of these calls would produce, so any write to the variable would be
    // seen.
    float applied = 7;
    EXPECT_FALSE(cGameChanger::modifyHP(nullptr, -5, applied, nullptr, true, false));
    EXPECT_FALSE(cGameChanger::modifyHP(&e, 0, applied, nullptr, true, false));
    EXPECT_FALSE(cGameChanger::modifyHP(&dead, -5, applied, nullptr, true, false));
    EXPECT_FALSE(cGameChanger::modifyHP(&inactive, 5, applied, nullptr, true, false));
    EXPECT_FLOAT_EQ(applied, 7) << "a refusal leaves the caller's variable alone";
    EXPECT_FLOAT_EQ(dead.mStatHP_, 10);
    EXPECT_FLOAT_EQ(inactive.mStatHP_, 10);
}

TEST_F(Health, ANonPlayerHealsAtMost150000AtOnce) {
    // The total of one million leaves ample room, so it is the cap and not the health bar that
    // cuts the heal: 1 + 150000 = 150001.
    live(e, 1, 1e6f);
    float applied = 0;
    EXPECT_TRUE(cGameChanger::modifyHP(&e, 200000, applied, nullptr, true, false));
    EXPECT_FLOAT_EQ(applied, 150000);
    EXPECT_FLOAT_EQ(e.mStatHP_, 150001);
    // A player's heal is not capped.
    cEntity p;
    live(p, 1, 1e6f);
    player(p);
    EXPECT_TRUE(cGameChanger::modifyHP(&p, 200000, applied, nullptr, true, false));
    EXPECT_FLOAT_EQ(applied, 200000);
}

TEST_F(Health, APauseStopsHealthButNotManaOrStamina) {
    player(e);
    e.mPlayerData->mStatMP = 10;
    e.mPlayerData->mStatSP = 10;
    // The pause is static and is lifted again before the values are compared, so a failed
    // comparison can't leave the game paused for other tests.
    cGameTimer::mIsPausedOverall = true;
    EXPECT_FALSE(cGameChanger::modifyHP(&e, -5, nullptr, true, false));
    cGameChanger::modifyMP(&e, 5);
    cGameChanger::modifySP(&e, -20);
    cGameTimer::mIsPausedOverall = false;
    EXPECT_FLOAT_EQ(e.mStatHP_, 100);
    EXPECT_FLOAT_EQ(e.mPlayerData->mStatMP, 15);
    EXPECT_FLOAT_EQ(e.mPlayerData->mStatSP, 0) << "clamped at 0";
    cGameChanger::modifyMP(&e, 1000);
    EXPECT_FLOAT_EQ(e.mPlayerData->mStatMP, e.mPlayerData->mStatTMP) << "clamped at the total";
}

// The percent forms take their share of the totals; a body without player data has no mana or stamina, and a
// dead player's change none.
TEST_F(Health, PercentChangesTakeAShareOfTheTotals) {
    player(e);
    cPlayerData* p = e.mPlayerData;
    p->mStatTMP = 200;
    p->mStatTSP = 80;
    p->mStatMP = p->mStatSP = 0;
    // A quarter of 200 mana gives 50 and half of 80 stamina gives 40, both counted from an empty
    // start.
    cGameChanger::modifyMP_Percent(&e, 0.25f, nullptr, true);
    cGameChanger::modifySP_Percent(&e, 0.5f);
    EXPECT_FLOAT_EQ(p->mStatMP, 50);
    EXPECT_FLOAT_EQ(p->mStatSP, 40);
    e.mStatHP_ = 50;
    // The share is taken from the total and not from the present health: 50 + 10 % of 100 is 60,
    // where a tenth of the present 50 would have given 55.
    EXPECT_TRUE(cGameChanger::modifyHP_Percent(&e, 0.1f, nullptr, false, false));
    EXPECT_FLOAT_EQ(e.mStatHP_, 60);
    EXPECT_FLOAT_EQ(cGameChanger::mWorking_ModifyHP_AmoundModifiedRef, 10);
    EXPECT_FLOAT_EQ(cGameChanger::mWorking_ModifyHP_PrevHPBackup, 50);
    e.mIsDead = true;
    cGameChanger::modifyMP(&e, -10);
    cGameChanger::modifySP_Percent(&e, -1);
    EXPECT_FLOAT_EQ(p->mStatMP, 50);
    EXPECT_FLOAT_EQ(p->mStatSP, 40);
    e.mIsDead = false;
    cEntity rat;
    live(rat, 10, 10);
    // The rat was never made a player and has no player data, so both calls have to turn back
    // before they reach for it.
    cGameChanger::modifyMP_Percent(&rat, 1, nullptr, true);
    cGameChanger::modifySP_Percent(&rat, 1);
    EXPECT_EQ(rat.mPlayerData, nullptr);
    EXPECT_FALSE(cGameChanger::modifyHP_Percent(nullptr, 1, nullptr, false, false));
}

TEST_F(Health, ThePlaceholderKeepsTheCurrentHealth) {
    cEntityPlaceholder record;
    record.mCurrentHP = 100;
    // The record is linked by hand and borrowed. Both forms of change must write through to it:
    // 100 - 12.5 = 87.5, then 5 % of 100 on top makes 92.5.
    e.mLinkedPlaceholder = &record;
    EXPECT_TRUE(cGameChanger::modifyHP(&e, -12.5f, nullptr, false, false));
    EXPECT_FLOAT_EQ(record.mCurrentHP, 87.5f);
    EXPECT_TRUE(cGameChanger::modifyHP_Percent(&e, 0.05f, nullptr, false, false));
    EXPECT_FLOAT_EQ(record.mCurrentHP, 92.5f);
}

// Respawn immortality is the projectiles' own test, so only non-players are spared here.
TEST_F(Health, ImmortalityGuardsNonPlayersOnly) {
    cFactionData immortal;
    immortal.mIsImmortal = true;
    cEntityPlaceholder record;
    record.mCurrentFaction = &immortal;
    // The body gets its immortality by way of the placeholder's current faction; nothing is set on
    // the entity itself.
    e.mLinkedPlaceholder = &record;
    EXPECT_FALSE(cGameChanger::modifyHP(&e, -10, nullptr, true, false));
    cEntity waiting;
    live(waiting, 100, 100);
    player(waiting);
    waiting.mPlayerData->mPlayerState = cPlayerData::STATE_WAITING_ON_MAP_NOTUNLOCKEDYET;
    // Makes sure that the waiting state really counts as immortal, since otherwise the hit that
    // follows would prove nothing.
    ASSERT_TRUE(waiting.isImmortal());
    EXPECT_TRUE(cGameChanger::modifyHP(&waiting, -10, nullptr, true, false));
    EXPECT_FLOAT_EQ(waiting.mStatHP_, 90);
}

TEST_F(Health, ASeatedPlayersHitGivesFeedbackByItsShareOfTotalHealth) {
    cWindow_Corners_Blood vignette;
    player(e);
    cPlayer* seat = cPlayer::staticContainer_CreateNewPlayer();
    seat->setCurrentlyControllingEntity(&e, false);
    // A hit of a quarter of the total gives the full strength of 1, while one of a hundredth still
    // gives 0.27, so small hits are felt too.
    for (auto [hit, want] : {std::pair{-25.0f, 1.0f}, std::pair{-1.0f, 0.27f}}) {
        SCOPED_TRACE(hit);
        live(e, 100, 100);
        // Vignette and camera shake are set back before each hit, so the targets read below come
        // from this hit alone.
        vignette.mPercChanger_Alpha.set(0);
        cCamera::mPercChanger_CameraShake.setTarget(0);
        EXPECT_TRUE(cGameChanger::modifyHP(&e, hit, nullptr, true, false));
        EXPECT_FLOAT_EQ(cGameChanger::mWorking_ModifyHP_PlayerMultiplyerMod, want);
        // The strength times 1.35, held at 1: the small hit gives 0.3645, and the large one would
        // give 1.35 and is cut.
        EXPECT_FLOAT_EQ(vignette.mPercChanger_Alpha.mTarget, std::min(1.35f * want, 1.0f));
        if (cGameSettings::CAMERA_SHAKE_ENABLED) {
            EXPECT_NE(cCamera::mPercChanger_CameraShake.mTarget, 0.0f);
        }
    }
    // The hide flag travels along and changes no feedback.
    live(e, 100, 100);
    vignette.mPercChanger_Alpha.set(0);
    float applied = 0;
    EXPECT_TRUE(cGameChanger::modifyHP(&e, -25, applied, nullptr, true, true));
    EXPECT_FLOAT_EQ(vignette.mPercChanger_Alpha.mTarget, 1);
}

// Hit by a creature, the seat's character now and then turns the idle companions of its party on the
// attacker (one draw of 0.2 for the whole party); busy, waiting or seated party members stay as they
// are, and a player attacker never starts it.
TEST_F(Health, ACreatureHittingASeatedPlayerSometimesTurnsTheIdleCompanionsOnIt) {
    player(e);
    cPlayer* seat = cPlayer::staticContainer_CreateNewPlayer();
    seat->setCurrentlyControllingEntity(&e, false);
    cEntity idle, busy, waiting, rat, other;
    for (cEntity* c : {&idle, &busy, &waiting}) {
        live(*c, 100, 100);
        player(*c);
        c->mPlayerData->mPlayerState = cPlayerData::STATE_ACTIVE_IN_PARTY;
    }
    waiting.mPlayerData->mPlayerState = cPlayerData::STATE_WAITING_ON_MAP;
    // A target of its own marks this companion as busy, and the test checks at the end that it
    // still has the same one.
    busy.mAI_CombatTarget = &other;
    live(rat, 10, 10);
    live(other, 10, 10);
    // The party is read from the static places of the save, so they are emptied first and then
    // filled with the bodies of this test.
    cGameSaveManager::mPlayerEntitiesInGameSave.fill(nullptr);
    cGameSaveManager::mPlayerEntitiesInGameSave[0] = &e;
    cGameSaveManager::mPlayerEntitiesInGameSave[1] = &idle;
    cGameSaveManager::mPlayerEntitiesInGameSave[2] = &busy;
    pf::Random::global().seed(11);
    int turned = 0;
    for (int i = 0; i < 400; i++) {
        // Health is filled up each round; otherwise 400 hits of one point would kill the player
        // after the first hundred.
        live(e, 100, 100);
        // Cleared each round, because a companion that already has a target no longer counts as
        // idle and would not be turned again.
        idle.mAI_CombatTarget = nullptr;
        ASSERT_TRUE(cGameChanger::modifyHP(&e, -1, &rat, false, false));
        if (idle.mAI_CombatTarget == &rat) turned++;
    }
    // 400 hits at a chance of 0.2 make about 80, so the limits leave half of that on either side.
    EXPECT_GT(turned, 40) << "about one hit in five";
    EXPECT_LT(turned, 120) << "about one hit in five";
    EXPECT_EQ(busy.mAI_CombatTarget, &other);
    EXPECT_EQ(waiting.mAI_CombatTarget, nullptr);

    // A player attacker (another seat's character) never turns them.
    idle.mAI_CombatTarget = nullptr;
    cEntity rival;
    live(rival, 100, 100);
    player(rival);
    // Sixty hits are enough: at a chance of 0.2 the odds that all of them miss are about one in
    // 650000.
    for (int i = 0; i < 60; i++) {
        live(e, 100, 100);
        cGameChanger::modifyHP(&e, -1, &rival, false, false);
    }
    EXPECT_EQ(idle.mAI_CombatTarget, nullptr);
    // The places point at bodies local to this test, so they are emptied before those go out of
    // scope.
    cGameSaveManager::mPlayerEntitiesInGameSave.fill(nullptr);
}

TEST_F(Health, ASourcePlayerRemembersWhomItHit) {
    cEntity hero;
    live(hero, 100, 100);
    player(hero);
    // Any value other than 0 will do here; it shows that the hit starts the time again.
    hero.mPlayerData->mAI_TimeSinceLastHitCombatTarget = 9;
    EXPECT_TRUE(cGameChanger::modifyHP(&e, -5, &hero, true, false));
    EXPECT_EQ(hero.mPlayerData->mAI_LastHitEntity, &e);
    EXPECT_FLOAT_EQ(hero.mPlayerData->mAI_TimeSinceLastHitCombatTarget, 0);
}

TEST_F(Health, ElementHitsMeetTheBodysDefenceMultiplier) {
    DBElementBH elements;
    elements.loadDatabase();
    cEntityData body;
    body.mElementStats_DefenceMult_CanBeNull = std::make_shared<cElementStats>();
    body.mElementStats_DefenceMult_CanBeNull->mStat[cElementStats::ELEMENT_FIRE] = 1;
    body.mElementStats_DefenceMult_CanBeNull->mStat[cElementStats::ELEMENT_ICE] = 0.5f;
    e.mEntityData = &body;
    // Health runs on from one hit to the next: fire is stopped whole and leaves 100, ice is halved
    // and takes 10, and dark has no entry and takes all 20, which leaves 70.
    for (auto [element, want] : {std::pair{DBElementBH::rFire, 100.0f}, std::pair{DBElementBH::rIce, 90.0f},
                                 std::pair{DBElementBH::rDark, 70.0f}}) {
        cGameChanger::element_DoHit(&e, element, 20, nullptr, false);
        EXPECT_FLOAT_EQ(e.mStatHP_, want) << element->mIndexInDatabase;
    }
    // No element: nothing.
    cGameChanger::element_DoHit(&e, nullptr, 20, nullptr, false);
    EXPECT_FLOAT_EQ(e.mStatHP_, 70);
    // A fifth of the total of 100 is a hit of 20, and the ice multiplier halves it as before: 70 -
    // 10 = 60.
    cGameChanger::element_DoHit_THP_Percent(&e, DBElementBH::rIce, 0.2f, nullptr, false);
    EXPECT_FLOAT_EQ(e.mStatHP_, 60);
}

// A burn tick (an element action run at the status strength) on a player wearing fire defence:
// the defence takes value x multiplier off the hit, at most 80 % of it.
TEST_F(Health, APlayersElementDefenceLowersABurnTick) {
    DBElementBH elements;
    elements.loadDatabase();
    player(e);
    auto burn = cAction::cr_Elemental_Hit(DBElementBH::rFire, 10, false, nullptr);
    struct Case {
        float value, mult, want;
    };
    // The hit is 10 at strength 2, so 20. Value 5 with multiplier 3 takes off 15 and leaves 95;
    // value 100 with multiplier 1 is held at 80 % of the hit, so 16 come off and 4 get through. A
    // multiplier of 0 makes even a value of 50 useless.
    for (Case c : {Case{0, 0, 80}, Case{5, 1, 85}, Case{50, 0, 80}, Case{5, 3, 95}, Case{100, 1, 96}}) {
        SCOPED_TRACE(c.value * 100 + c.mult);
        live(e, 100, 100);
        e.mPlayerData->mElementStats_Defence.mStat[cElementStats::ELEMENT_FIRE] = c.value;
        e.mPlayerData->mElementStats_Defence.mStat_MULT[cElementStats::ELEMENT_FIRE] = c.mult;
        // The strength of 2.0 is handed in with the run, not stored in the action, so one burn
        // action serves all the cases.
        EXPECT_TRUE(cActionManager::processAction(burn.get(), &e, nullptr, nullptr, 2.0f, nullptr, nullptr, nullptr));
        EXPECT_FLOAT_EQ(e.mStatHP_, c.want);
    }
}

TEST_F(Health, RegenerationTicks) {
    player(e);
    live(e, 500, 1000);
    cGameChanger::regen_Process_Player_HP(&e);
    EXPECT_FLOAT_EQ(e.mStatHP_, 540) << "20 + 2 % of total health";

    cPlayerData* p = e.mPlayerData;
    p->mStatTMP = 1000;
    p->mStatTSP = 100;
    struct Case {
        float mp;
        bool sprinting;
        float wantMP, wantSP;
    };
    // Mana grows by 10 + 5 % of the mana there is now; stamina by 35 % of its total, not while sprinting.
    for (Case c : {Case{0, false, 10, 35}, Case{200, false, 220, 35}, Case{0, true, 10, 0}}) {
        p->mStatMP = c.mp;
        p->mStatSP = 0;
        p->mSprint_Active = c.sprinting;
        cGameChanger::regen_Process_Player_MP_SP(&e);
        EXPECT_FLOAT_EQ(p->mStatMP, c.wantMP);
        EXPECT_FLOAT_EQ(p->mStatSP, c.wantSP);
    }
}

TEST(RuleHub, TheOncePerFrameRespawnMessageFlagClearsAtTheFramesEnd) {
    cGameChanger::mCreature_Respawn_HasShownMessageThisFrame = true;
    // Called by hand in place of a frame; the flag has to be down again afterwards, or the message
    // would be held back in later frames.
    cGameChanger::updateManual();
    EXPECT_FALSE(cGameChanger::mCreature_Respawn_HasShownMessageThisFrame);
    EXPECT_FALSE(cGameChanger::mAutosortType_EquippedFirst);
    // The morph data exists from the start but names no creature, so code that reads it has to
    // test the creature and not the holder.
    ASSERT_NE(cGameChanger::mCreature_MorphData, nullptr);
    EXPECT_EQ(cGameChanger::mCreature_MorphData->mCreature, nullptr);
}

// The hit reaches the sound player: the body's hurt group sounds from the creature's place by the camera.
TEST_F(Health, AHitCreatureIsHeardThroughItsBodysHurtSound) {
    pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
    pf::App::initHeadlessForTest();
    pf::Audio::init();
    // The sound player is a component on an object and has to exist before the hit, since the
    // rules are given no sound player to use.
    pf::Object::create("sound player")->addComponent<cAudioSFX>();
    testsupport::soundTablesWithSources();
    cEntityData body;
    cAudioCollection_Entity sounds(cAudioSFXBH::hit_S, nullptr);
    // The body data only points at the collection, and the entity only points at the body, so both
    // locals have to outlive the hit.
    body.mAudioCollection = &sounds;
    e.mEntityData = &body;
    *e.mMapPosition = cMapPosition(0, 0, 0);
    // Body and camera stand at the same place, so distance can't make the sound too faint to be
    // played.
    cCamera::mCurrentTransformPosition_AsVector2 = {0, 0};
    float applied = 0;
    EXPECT_TRUE(cGameChanger::modifyHP(&e, -10, applied, nullptr, true, false));
    pf::AudioSource* heard = cAudioSFX::audioSource_Get(cAudioSFXBH::hit_S);
    ASSERT_NE(heard, nullptr);
    EXPECT_TRUE(heard->isPlaying());
    ASSERT_EQ(pf::Audio::reportVoices().size(), 1u);
    // Searching backwards from position 0 finds the text only at the very start, so this tests the
    // beginning of the path and leaves open which sound of the group was picked.
    EXPECT_EQ(pf::Audio::reportVoices()[0].path.rfind("Audio/SFX/hit_S_", 0), 0u);
    // The body data and its sounds are locals that go before the fixture's entity does, so the
    // entity lets go of them here.
    e.mEntityData = nullptr;
    pf::App::shutdownForTest();
    pf::Audio::shutdown();
    pf::Audio::clearCache();
}
