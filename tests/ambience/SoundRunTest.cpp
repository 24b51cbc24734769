// The real game, headless and in process, heard rather than seen: the title music in the menu, a new game started
// beside one of Ashwick's street torches, then a trip into the cellar dungeon behind a screen fade and on to
// Coulstell, whose snow has its own music.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../platform/TempFolder.h"
#include "ambience/cAudioAmbienceManager.h"
#include "ambience/cAudioMusic.h"
#include "ambience/cAudioMusicBH.h"
#include "ambience/cAudioSFX.h"
#include "core/cGameSettings.h"
#include "platform/Object.h"
#include "rules/cGameChanger.h"
#include "saves/cNewGameManagerBH.h"
#include "support/GameRun.h"
#include "world/cCamera.h"
#include "world/cMapData.h"
#include "world/cMapManager.h"
#include "world/cMapPosition.h"
#include "world/cMapPresenter.h"

namespace {

// The street torch the run starts one tile south of, and a tile inside Coulstell.
constexpr float TORCH_X = 365.5f, TORCH_Y = 644.5f;
constexpr float COULSTELL_X = 455.5f, COULSTELL_Y = 106.5f;
// Frames counted from the first game frame.
constexpr int64_t SETTLED = 20, BY_THE_TORCH_UNTIL = 60, TO_CELLAR = 61, IN_CELLAR_FOR = 240, IN_COULSTELL_FOR = 300;

struct Heard {
    bool titleInMenu = false;
    bool soundPlayersKept = false;
    float hearing = 0, veryNear = 0, hearingWant = 0;
    float firePoints = 0, firePointsWant = 0, fireVolume = 0, firePointsMost = 0;
    bool fireLooping = false;
    float mapChangeFadeTarget = -1, mapChangeFadeSpeed = -1;
    int64_t inCellar = -1, inCoulstell = -1;
    cAudioClipGroup *cellarMapMusic = nullptr, *cellarDefault = nullptr, *cellarPlaying = nullptr;
    cAudioClipGroup* coulstellPlaying = nullptr;
};

// What reaches the ear from the presenter, the map objects and the map loads: the hearing distances the presenter
// sets, a torch feeding the fire loop by its distance to the camera, the map change's fade, the map's own music and
// a place's music taking over.
TEST(SoundRun, TitleTorchDungeonAndAPlacesMusic) {
    TempFolder data;
    Heard h;
    testsupport::GameRun game{data.path, "", 0, "", -1, TORCH_X, TORCH_Y + 1};
    game.frames = static_cast<int>(testsupport::NEW_GAME_FIRST_GAME_FRAME + TO_CELLAR + IN_CELLAR_FOR + 400);
    testsupport::runGame(
        game,
        [&](int64_t frame) {
            const int64_t t = frame - game.firstGameFrame;
            if (t == SETTLED) {
                h.soundPlayersKept = cAudioSFX::mInstance && cAudioSFX::mInstance->object()->keepAcrossScenes() &&
                                     cAudioMusic::mInstance && cAudioMusic::mInstance->object()->keepAcrossScenes();
                h.hearing = cGameSettings::AUDIO_MAXHEARINGDISTANCE_ORMETUNITS;
                h.veryNear = cGameSettings::AUDIO_MAXHEARINGDISTANCE_ORMETUNITS_VERYNEAR;
                h.hearingWant = cGameSettings::ORMET_TILEW * static_cast<float>(cMapPresenter::mTilesOnShowY / 2);
                // The camera stands still here, so last frame's points came from this distance.
                cMapPosition torch;
                torch.set(TORCH_X, TORCH_Y, 0);
                const pf::Vec2 a = torch.getOrmetPosition(), c = cCamera::mCurrentTransformPosition_AsVector2;
                const float d = std::hypot(a.x - c.x, a.y - c.y);
                h.firePointsWant = (1 - std::min(d / 1.6f, 1.0f)) * cGameSettings::AUDIO_AMBIENCE_VOLUMEMUTBASE * 1.2f;
                h.firePoints = cAudioAmbienceManager::mContinuousSFX[0].mAmbienceSpecific_VolumePoints;
            }
            if (t > SETTLED && t <= BY_THE_TORCH_UNTIL) {
                h.fireVolume = std::max(h.fireVolume, cAudioAmbienceManager::channelVolume(0));
                h.firePointsMost =
                    std::max(h.firePointsMost, cAudioAmbienceManager::mContinuousSFX[0].mAmbienceSpecific_VolumePoints);
                h.fireLooping = h.fireLooping || cAudioAmbienceManager::channelPlaying(0);
            }
            if (t == TO_CELLAR) {
                const cMapPosition& cellar = cNewGameManagerBH::NEWGAME_STARTINGPOSITION;
                cGameChanger::teleport_SendAllPlayerEntitiesTo(cellar.mX, cellar.mY, 1, nullptr, true, false, false, 1,
                                                               false, 1, 0, 0, false, true);
                h.mapChangeFadeTarget = cAudioMusic::mPercChanger_Fade.mTarget;
                h.mapChangeFadeSpeed = cAudioMusic::mPercChanger_Fade.mSpeed;
            }
            if (t > TO_CELLAR && h.inCellar < 0 && cMapManager::mCurrentMapIndex == 1) h.inCellar = t;
            if (h.inCellar > 0 && t == h.inCellar + IN_CELLAR_FOR) {
                h.cellarMapMusic = cMapManager::mCurrentMapData ? cMapManager::mCurrentMapData->mMapMusic : nullptr;
                h.cellarDefault = cAudioMusic::mMusicDefaultOnCurrentMapOrLevel.mAudioClipGroup;
                h.cellarPlaying = cAudioMusic::mMusicCurrent.mAudioClipGroup;
                cGameChanger::teleport_SendAllPlayerEntitiesTo(COULSTELL_X, COULSTELL_Y, 0, nullptr, false, false,
                                                               false, 1, false, 1, 0, 0, false, true);
            }
            if (h.inCellar > 0 && t > h.inCellar + IN_CELLAR_FOR && h.inCoulstell < 0 &&
                cMapManager::mCurrentMapIndex == 0)
                h.inCoulstell = t;
            if (h.inCoulstell > 0 && t == h.inCoulstell + IN_COULSTELL_FOR)
                h.coulstellPlaying = cAudioMusic::mMusicCurrent.mAudioClipGroup;
        },
        [&](int64_t) {
            h.titleInMenu = h.titleInMenu || cAudioMusic::mMusicCurrent.mAudioClipGroup == cAudioMusicBH::mMusic_Title;
        });
    ASSERT_GE(game.firstGameFrame, 0) << "the game was never reached";
    EXPECT_TRUE(h.titleInMenu);
    EXPECT_TRUE(h.soundPlayersKept);
    EXPECT_FLOAT_EQ(h.hearing, h.hearingWant);
    EXPECT_FLOAT_EQ(h.veryNear, 0.4f * h.hearingWant);
    ASSERT_GT(h.firePointsWant, 0) << "the run starts within earshot of the torch";
    EXPECT_NEAR(h.firePoints, h.firePointsWant, 1e-3f);
    EXPECT_TRUE(h.fireLooping);
    EXPECT_NEAR(h.fireVolume, cGameSettings::AUDIO_VOLUMEMULT_SFX * h.firePointsMost, 1e-4f);
    EXPECT_FLOAT_EQ(h.mapChangeFadeTarget, 0.0f);
    EXPECT_FLOAT_EQ(h.mapChangeFadeSpeed, 1.3f);
    ASSERT_GT(h.inCellar, 0) << "the cellar was never reached";
    EXPECT_EQ(h.cellarMapMusic, cAudioMusicBH::mMusic_Dungeon);
    EXPECT_EQ(h.cellarDefault, cAudioMusicBH::mMusic_Dungeon);
    EXPECT_EQ(h.cellarPlaying, cAudioMusicBH::mMusic_Dungeon);
    ASSERT_GT(h.inCoulstell, 0) << "Coulstell was never reached";
    EXPECT_EQ(h.coulstellPlaying, cAudioMusicBH::mMusic_Snow) << "the town's snow music takes over after its delay";
}

} // namespace
