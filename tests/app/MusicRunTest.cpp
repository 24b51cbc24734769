// The real game, headless and in process, along the lava road: the main menu, the game, a boss bar opened and
// closed by the boss rules' own calls, the burns that kill the player and the respawn. Each frame the test reads
// what the mixer's music stream plays.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "../platform/TempFolder.h"
#include "ambience/cAudioClipGroup.h"
#include "ambience/cAudioMusic.h"
#include "ambience/cAudioMusicBH.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "platform/Audio.h"
#include "platform/Music.h"
#include "support/GameRun.h"
#include "tools/respack/StandInMap_HazardRoom.h"
#include "ui/hud/cWindow_BossHP.h"
#include "world/cMapData.h"
#include "world/cMapManager.h"

namespace {

bool in(const cAudioClipGroup* g, const std::string& pathIn) {
    for (int i = 0; g && i < g->mTotal; i++)
        if (g->mClip[static_cast<size_t>(i)]->resourceName() == pathIn) return true;
    return false;
}

// The current map's own music: a track of its group or of the group's gap filler.
bool mapMusic(const std::string& pathIn) {
    const cMapData* map = cMapManager::mCurrentMapData;
    const cAudioClipGroup* g = map ? map->mMapMusic : nullptr;
    return g && (in(g, pathIn) || in(g->mMusic_GapFiller, pathIn));
}

// What the run heard, in order.
struct Heard {
    int menuFrames = 0, menuTitle = 0;
    bool mapBeforeBoss = false, bossUnderBar = false, mapAfterBoss = false;
    int deathStarts = 0;
    bool heroDied = false, mapAfterRespawn = false;
    uint64_t lastPlay = 0;
};

constexpr int64_t BOSS_OPEN = 330, BOSS_CLOSE = 360;

TEST(MusicRun, TitleMapBossDeathAndTheMapAgainThroughTheMixer) {
    TempFolder data;
    testsupport::GameRun game{data.path, testsupport::readTestScript("lava_strip.txt"), 1670};
    game.start = testsupport::GameStart::MenuRoad;
    // The lava strip lies in the hazard room, the script's start.
    game.startX = respack::HAZARD_ROOM_START_X;
    game.startY = respack::HAZARD_ROOM_START_Y;
    game.startMap = respack::HAZARD_ROOM_MAP;
    Heard h;
    cEntity boss;
    boss.mStatTHP = boss.mStatHP_ = 100;
    const auto onGame = [&](int64_t frame) {
        const pf::Audio::MusicReport m = pf::Audio::reportMusic();
        const cEntity* hero = cPlayer::mMainPlayer ? cPlayer::mMainPlayer->mCurrentlyControllingEntity : nullptr;
        if (pf::Music::playCount() != h.lastPlay) {
            h.lastPlay = pf::Music::playCount();
            if (m.path == "Audio/Music/Death") h.deathStarts++;
        }
        if (frame == BOSS_OPEN - 1) h.mapBeforeBoss = m.playing && mapMusic(m.path);
        // The boss rules' own call opens the bar (a boss with a combat target), and its end closes it.
        if (frame == BOSS_OPEN) cWindow_BossHP::notify_BossActiveAndHasCombatTarget(&boss);
        if (frame == BOSS_OPEN + 1) h.bossUnderBar = m.path == "Audio/Music/21_Boss" && m.playing;
        if (frame == BOSS_CLOSE) cWindow_BossHP::ensureResetAndClosed(false, false);
        // A one-second fade, then the map's music again.
        if (frame == BOSS_CLOSE + 70) h.mapAfterBoss = m.playing && mapMusic(m.path);
        if (hero && hero->mIsDead) h.heroDied = true;
        if (h.heroDied && hero && !hero->mIsDead && m.playing && mapMusic(m.path)) h.mapAfterRespawn = true;
    };
    const auto onMenu = [&](int64_t) {
        const pf::Audio::MusicReport m = pf::Audio::reportMusic();
        h.menuFrames++;
        h.menuTitle += m.playing && m.path == "Audio/Music/00_MainTheme";
    };
    testsupport::runGame(game, onGame, onMenu);
    EXPECT_GT(h.menuFrames, 0);
    EXPECT_EQ(h.menuTitle, h.menuFrames) << "the title theme plays all through the menu";
    EXPECT_TRUE(h.mapBeforeBoss);
    EXPECT_TRUE(h.bossUnderBar);
    EXPECT_TRUE(h.mapAfterBoss);
    ASSERT_TRUE(h.heroDied) << "the burns never killed the hero";
    EXPECT_EQ(h.deathStarts, 1) << "the death music plays once";
    EXPECT_TRUE(h.mapAfterRespawn);
}

} // namespace
