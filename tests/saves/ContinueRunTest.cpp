// The real game, headless and in process, played through its input script: a new game climbs the start room's
// ladder to the world map and quick-saves there; then the slot is continued from the main menu twice, and each
// continued game quick-saves on the world map again. The hero's inventory (stacks, items and coins) is the new
// game's own start all the way: a load brings back what was saved, and no map load hands anything out again.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/LogCapture.h"
#include "../platform/TempFolder.h"
#include "content/DBItemBH.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "support/GameRun.h"
#include "support/MenuRoad.h"
#include "support/ResetAll.h"
#include "world/cMapManager.h"

namespace {

struct Count {
    int stacks = -1;
    int64_t items = -1;
    int64_t coins = -1;
    bool operator==(const Count&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Count& c) {
    return os << c.stacks << " stacks, " << c.items << " items, " << c.coins << " coins";
}

cEntity* hero() {
    cPlayer* p = cPlayer::mMainPlayer;
    return p ? p->mCurrentlyControllingEntity : nullptr;
}

Count countOf(const cEntity* e) {
    Count c;
    if (!e || !e->mInventory) return c;
    c.stacks = 0;
    c.items = 0;
    for (const auto& it : e->mInventory->mItem) {
        if (!it || !it->mPooled_IsActive) continue;
        ++c.stacks;
        c.items += it->mQuantity;
    }
    c.coins = e->mInventory->getQuantity(DBItemBH::rGold);
    return c;
}

// One session: what the hero holds as the game is entered and just before the quick save, the map then, and
// whether the save was written.
struct Session {
    Count atEntry, atSave;
    int mapAtEntry = -1, mapAtSave = -1;
    bool saved = false;
};

constexpr int SAVE_GAP = 4;

Session play(const std::string& dataIn, const std::string& scriptIn, int saveFrameIn) {
    Session s;
    testsupport::LogCapture log;
    size_t savesBefore = 0;
    testsupport::GameRun game{dataIn, scriptIn, saveFrameIn + 60};
    game.keepNewGameStart = true;
    testsupport::runGame(game, [&](int64_t frame) {
        cEntity* e = hero();
        if (!e || !e->mMapPosition) return;
        if (s.mapAtEntry < 0) {
            s.atEntry = countOf(e);
            s.mapAtEntry = cMapManager::mCurrentMapIndex;
        }
        if (frame == saveFrameIn - 1) {
            s.atSave = countOf(e);
            s.mapAtSave = cMapManager::mCurrentMapIndex;
            savesBefore = log.countHolding("Game saved!");
        }
        if (frame == saveFrameIn + 40) s.saved = log.countHolding("Game saved!") > savesBefore;
    });
    return s;
}

std::string quickSaveAt(int frameIn) {
    return std::to_string(frameIn) + " key down F5\n" + std::to_string(frameIn + SAVE_GAP) + " key up F5\n";
}

TEST(ContinueRun, ASaveMadeOnTheWorldMapContinuesTwiceWithTheSameInventory) {
    TempFolder data;
    // North to the ladder, E to climb it, and the quick save once the world map is there.
    constexpr int CLIMB_SAVE = 800;
    const Session first = play(data.path,
                               testsupport::menuRoad_ThenInGame("200 key down Up\n480 key up Up\n500 key down e\n"
                                                                "502 key up e\n" +
                                                                quickSaveAt(CLIMB_SAVE)),
                               CLIMB_SAVE + testsupport::MENU_ROAD_SHIFT);
    EXPECT_EQ(first.mapAtEntry, 1) << "a new game starts in the start room";
    const Count start = first.atEntry;
    EXPECT_EQ(start.coins, 100);
    EXPECT_EQ(first.mapAtSave, 0) << "the ladder led up to the world map";
    EXPECT_EQ(first.atSave, start) << "the climb to the world map";
    ASSERT_TRUE(first.saved);

    // Press start, the saved slot, and enter: the slot is continued.
    const std::string road = "150 key down Return\n152 key up Return\n170 mouse move 438 316\n172 mouse down left\n"
                             "174 mouse up left\n195 mouse move 640 605\n197 mouse down left\n199 mouse up left\n";
    constexpr int CONTINUE_SAVE = 600;
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE("continued " + std::to_string(n) + " times");
        testsupport::resetAll();
        const Session again = play(data.path, road + quickSaveAt(CONTINUE_SAVE), CONTINUE_SAVE);
        EXPECT_EQ(again.mapAtEntry, 0) << "the continued game is where it was saved";
        EXPECT_EQ(again.atEntry, start);
        EXPECT_EQ(again.mapAtSave, 0);
        EXPECT_EQ(again.atSave, start);
        EXPECT_TRUE(again.saved);
    }
}

} // namespace
