// The boss bar built from its layout on a real GUI root: which boss it shows, its health, and the boss
// music it starts and ends.
#include "GUIFixture.h"

#include "ambience/cAudioClipGroup.h"
#include "ambience/cAudioMusic.h"
#include "entities/cEntity.h"
#include "ui/hud/cWindow_BossHP.h"
#include "ui/messages/cGUIProgressBar.h"
#include "world/cFadeManager.h"

namespace {

class BossBar : public GUIFixture {
protected:
    cWindow_BossHP* bar = nullptr;
    cEntity ogre;
    cEntity troll;
    cAudioClipGroup mapMusic{{"Audio/Music/overworld"}};
    cAudioClipGroup bossMusic{{"Audio/Music/boss"}};

    void SetUp() override {
        GUIFixture::SetUp();
        bar = cWindow_BossHP::createInScene();
        cAudioMusic::mMapDefaultMusic = &mapMusic;
        cAudioMusic::mBossMusic = &bossMusic;
        cAudioMusic::mCurrentMusic = &mapMusic;
        for (cEntity* e : {&ogre, &troll}) {
            e->mStatTHP = 200;
            e->mStatHP_ = 200;
        }
    }
    void TearDown() override {
        cWindow_BossHP::ensureResetAndClosed(true, true);
        cFadeManager::mCurrentState = cFadeManager::STATE_NOTFADING_BUTPOTENTIALLYACTIVEFORGUI;
        cAudioMusic::mMapDefaultMusic = cAudioMusic::mBossMusic = cAudioMusic::mCurrentMusic = nullptr;
        cAudioMusic::mBoss_HasJustPlayedBossMusic_IgnoreAllRequestsUntilCleared = false;
        GUIFixture::TearDown();
    }
    float shown() const { return bar->mProgressBar->getShownValue(); }
};

TEST_F(BossBar, AFightingBossOpensTheBarWithItsHealthAndMusic) {
    ogre.mStatHP_ = 50;
    cWindow_BossHP::notify_BossActiveAndHasCombatTarget(&ogre);
    EXPECT_TRUE(bar->mIsActive);
    EXPECT_EQ(cWindow_BossHP::mCurrentlySyncedBossEntity, &ogre);
    EXPECT_FLOAT_EQ(shown(), 0.25f);
    EXPECT_EQ(cAudioMusic::mCurrentMusic, &bossMusic);
    // Damage animates the bar; the frame check follows the fit boss.
    ogre.mStatHP_ = 20;
    bar->step();
    EXPECT_FLOAT_EQ(bar->mProgressBar->mPercChanger.mTarget, 0.1f);
}

TEST_F(BossBar, OneBossAtATimeUntilTheShownOneIsNoLongerFit) {
    cWindow_BossHP::notify_BossActiveAndHasCombatTarget(&ogre);
    cWindow_BossHP::notify_BossActiveAndHasCombatTarget(&troll);
    EXPECT_EQ(cWindow_BossHP::mCurrentlySyncedBossEntity, &ogre);
    ogre.mIsDead = true;
    cWindow_BossHP::notify_BossActiveAndHasCombatTarget(&troll);
    EXPECT_EQ(cWindow_BossHP::mCurrentlySyncedBossEntity, &troll);
    EXPECT_TRUE(bar->mIsActive);
}

TEST_F(BossBar, TheBossDyingClosesTheBarAndTheMapMusicReturns) {
    cWindow_BossHP::notify_BossActiveAndHasCombatTarget(&ogre);
    // In the frame of its death the health may run below zero: the bar stays empty, never negative.
    ogre.mStatHP_ = -30;
    bar->sync_HPOnly(true);
    EXPECT_FLOAT_EQ(shown(), 0.0f);
    ogre.mIsDead = true;
    bar->step();
    EXPECT_FALSE(bar->mIsActive);
    EXPECT_EQ(cWindow_BossHP::mCurrentlySyncedBossEntity, nullptr);
    EXPECT_EQ(cAudioMusic::mCurrentMusic, &mapMusic);
    EXPECT_FALSE(cAudioMusic::mBoss_HasJustPlayedBossMusic_IgnoreAllRequestsUntilCleared);
}

TEST_F(BossBar, ABossDuringTheFadeToBlackWaitsForItsNextStep) {
    cFadeManager::mCurrentState = cFadeManager::STATE_FADE_TOBLACK;
    cWindow_BossHP::notify_BossActiveAndHasCombatTarget(&ogre);
    EXPECT_FALSE(bar->mIsActive);
    cFadeManager::mCurrentState = cFadeManager::STATE_NOTFADING_BUTPOTENTIALLYACTIVEFORGUI;
    cWindow_BossHP::notify_BossActiveAndHasCombatTarget(&ogre);
    EXPECT_TRUE(bar->mIsActive);
}

TEST_F(BossBar, ResetsForgetTheBossAndOnlyASceneChangeLeavesTheWindowAlone) {
    struct Case {
        bool fromSceneChange, dontPlayNext, wantOpen;
        cAudioClipGroup* wantMusic;
    };
    const std::vector<Case> cases = {
        {false, false, false, &mapMusic},
        {false, true, false, nullptr},
        {true, true, true, &bossMusic},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fromSceneChange ? "scene change" : c.dontPlayNext ? "death" : "map load");
        cAudioMusic::mCurrentMusic = &mapMusic;
        cWindow_BossHP::notify_BossActiveAndHasCombatTarget(&ogre);
        cWindow_BossHP::ensureResetAndClosed(c.fromSceneChange, c.dontPlayNext);
        EXPECT_EQ(cWindow_BossHP::mCurrentlySyncedBossEntity, nullptr);
        EXPECT_EQ(bar->mIsActive, c.wantOpen);
        EXPECT_EQ(cAudioMusic::mCurrentMusic, c.wantMusic);
        bar->setActive(false, true);
    }
}

} // namespace
