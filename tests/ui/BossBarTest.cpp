// The boss bar built from its layout on a real GUI root: which boss it shows, its health, and the boss
// music it starts and ends.
#include "GUIFixture.h"

#include "ambience/cAudioClipGroup.h"
#include "ambience/cAudioMusic.h"
#include "ambience/cAudioMusicBH.h"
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
    cAudioClipGroup mapMusic;
    cAudioClipGroup bossMusic;

    void SetUp() override {
        GUIFixture::SetUp();
        bar = cWindow_BossHP::createInScene();
        mapMusic.music_SetSize(1)->music_Add("02_Travel_00_001b", 1);
        bossMusic.music_SetSize(1)->music_Add("21_Boss", 1);
        cAudioMusicBH::mMusic_Boss = &bossMusic;
        mapMusicPlays();
        for (cEntity* e : {&ogre, &troll}) {
            e->mStatTHP = 200;
            e->mStatHP_ = 200;
        }
    }
    void TearDown() override {
        cWindow_BossHP::ensureResetAndClosed(true, true);
        cFadeManager::mCurrentState = cFadeManager::STATE_NOTFADING_BUTPOTENTIALLYACTIVEFORGUI;
        cAudioMusicBH::mMusic_Boss = nullptr;
        cAudioMusic::resetAllForTest();
        GUIFixture::TearDown();
    }
    // The map's music, started by the map load's two calls.
    void mapMusicPlays() {
        cAudioMusic::clearAndSetDefaultMapOrLevelMusic(&mapMusic);
        cAudioMusic::playDefaultOrRequestedMusicNowFromMapLoad();
    }
    // The music player's group after it has run for that long (a change fades out for a second first).
    static cAudioClipGroup* musicAfter(float secondsIn) {
        for (int i = 0; i < static_cast<int>(secondsIn * 60); i++)
            cAudioMusic::frameStep(1.0f / 60);
        return cAudioMusic::mMusicCurrent.mAudioClipGroup;
    }
    float shown() const { return bar->mProgressBar->getShownValue(); }
};

TEST_F(BossBar, AFightingBossOpensTheBarWithItsHealthAndMusic) {
    ogre.mStatHP_ = 50;
    cWindow_BossHP::notify_BossActiveAndHasCombatTarget(&ogre);
    EXPECT_TRUE(bar->mIsActive);
    EXPECT_EQ(cWindow_BossHP::mCurrentlySyncedBossEntity, &ogre);
    EXPECT_FLOAT_EQ(shown(), 0.25f);
    EXPECT_EQ(cAudioMusic::mMusicCurrent.mAudioClipGroup, &bossMusic);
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
    EXPECT_FALSE(cAudioMusic::mBoss_HasJustPlayedBossMusic_IgnoreAllRequestsUntilCleared_);
    // Outside a place the map music comes back after the boss track's one-second fade.
    EXPECT_EQ(musicAfter(0.5f), &bossMusic);
    EXPECT_EQ(musicAfter(0.6f), &mapMusic);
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
        {false, true, false, &bossMusic},
        {true, true, true, &bossMusic},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fromSceneChange ? "scene change" : c.dontPlayNext ? "death" : "map load");
        mapMusicPlays();
        cWindow_BossHP::notify_BossActiveAndHasCombatTarget(&ogre);
        cWindow_BossHP::ensureResetAndClosed(c.fromSceneChange, c.dontPlayNext);
        EXPECT_EQ(cWindow_BossHP::mCurrentlySyncedBossEntity, nullptr);
        EXPECT_EQ(bar->mIsActive, c.wantOpen);
        // Only the closed bar that may start the next music brings the map's back.
        EXPECT_EQ(musicAfter(1.1f), c.wantMusic);
        bar->setActive(false, true);
    }
}

} // namespace
