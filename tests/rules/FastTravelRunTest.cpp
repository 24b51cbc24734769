// The real game, headless and in process: Ashwick's travel master, north of the town, offers the trip for its
// price, his answer opens the full map for choosing, a click on another carrier's stop asks once more, and the yes
// takes the hero there, paid for. The player only presses keys and clicks; the test gives the purse and the second
// stop found (a walk there is a long one). The map and the arrival keep screenshots for a person to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "../platform/TempFolder.h"
#include "content/DBCharacterBH.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "platform/Renderer.h"
#include "story/DBPOI.h"
#include "story/cDialogueManager.h"
#include "story/cPOIData.h"
#include "support/GameRun.h"
#include "ui/cGUIButton.h"
#include "ui/hud/cWindow_Fullmap.h"
#include "ui/input/cGUIButton_Widgets.h"
#include "ui/messages/cWindow_Message.h"
#include "world/cMapManager.h"

namespace {

using DM = cDialogueManager;

cEntity* hero() {
    cPlayer* p = cPlayer::mMainPlayer;
    return p ? p->mCurrentlyControllingEntity : nullptr;
}

// The script's frames, in-game: a step north to the travel master, his greeting, his question, "Fast travel" (the
// upper of his two answers), his last line, whose end opens the map; Elmson's stop on the map, then the yes.
constexpr int TALK = 300, NEXT = TALK + 160, ANSWER = TALK + 280, CLOSE = TALK + 440, PICK = TALK + 520,
              CONFIRM = TALK + 590, LAST = CONFIRM + 700;
// Window pixels (1280 x 720) of what is clicked.
constexpr int ANSWER_X = 834, ANSWER_Y = 400;
constexpr int ELMSON_X = 616, ELMSON_Y = 390;
constexpr int YES_X = 748, YES_Y = 427;
constexpr int SHIFT = testsupport::NEW_GAME_SHIFT;
// The fast-travel rows of Ashwick's and Elmson's carriers.
constexpr int ASHWICK_STOP = 1, ELMSON_STOP = 2;
constexpr int64_t PRICE = 2000;

std::string script() {
    auto at = [](int f) { return std::to_string(f); };
    auto tap = [&](int f) { return at(f) + " key down e\n" + at(f + 2) + " key up e\n"; };
    auto click = [&](int f, int x, int y) {
        return at(f - 4) + " mouse move " + at(x) + " " + at(y) + "\n" + at(f) + " mouse down left\n" + at(f + 2) +
               " mouse up left\n";
    };
    return testsupport::newGame_ThenInGame("200 key down Up\n290 key up Up\n" + tap(TALK) + tap(NEXT) +
                                           click(ANSWER, ANSWER_X, ANSWER_Y) + tap(CLOSE) +
                                           click(PICK, ELMSON_X, ELMSON_Y) + click(CONFIRM, YES_X, YES_Y));
}

TEST(FastTravelRun, TheTravelMasterInAshwickOffersTheTripAndTheMapTakesTheHeroToElmsonForItsPrice) {
    TempFolder data;
    const std::string mapShot = testsupport::runShotPath("fast_travel_map.png");
    const std::string arrivalShot = testsupport::runShotPath("fast_travel_arrival.png");
    std::filesystem::remove(mapShot);
    std::filesystem::remove(arrivalShot);
    const testsupport::GameRun game{data.path, script(), LAST + SHIFT, arrivalShot, LAST + SHIFT - 2, 390.5f, 548.5f};
    std::string talkedTo, master;
    float elmsonX = 0, elmsonY = 0;
    bool mapForTravel = false, asked = false;
    int64_t goldAtPick = -1, goldAfter = -1;
    float endX = 0, endY = 0;
    int endMap = -1;
    testsupport::runGame(game, [&](int64_t frame) {
        cEntity* e = hero();
        if (!e || !e->mMapPosition || !e->mInventory) return;
        if (frame == TALK + SHIFT - 100) {
            // The purse for the fare, and the second stop as found.
            for (int i : {ASHWICK_STOP, ELMSON_STOP})
                if (cPOIData* poi = DBPOI::getSafe(i)) poi->mDiscovery_HasDiscovered = true;
            e->mInventory->addItem(DBItem::mCurrencyItemData, PRICE, false, true);
        }
        if (master.empty() && DBCharacterBH::rTravelMaster_Ashwick)
            master = DBCharacterBH::rTravelMaster_Ashwick->mName;
        if (const cPOIData* elmson = DBPOI::getSafe(ELMSON_STOP)) {
            elmsonX = elmson->mMapPosition_NonDiscovery.mX;
            elmsonY = elmson->mMapPosition_NonDiscovery.mY;
        }
        if (DM::isActive() && DM::mSource_TalkingToCharacter && talkedTo.empty())
            talkedTo = DM::mSource_TalkingToCharacter->mName;
        cWindow_Fullmap* map = cWindow_Fullmap::mSpecificClassInstance;
        if (map && map->mIsActive && map->isContext_FastTravel()) mapForTravel = true;
        if (frame == PICK + SHIFT - 10) pf::Renderer::saveScreenshot(mapShot);
        cWindow_Message* m = cWindow_Message::mSpecificClassInstance;
        if (m && m->mIsActive && m->mButton_Yes && frame > PICK + SHIFT) asked = true;
        const int64_t gold = e->mInventory->getQuantity(DBItem::mCurrencyItemData);
        if (frame == PICK + SHIFT) goldAtPick = gold;
        goldAfter = gold;
        endX = e->mMapPosition->mX;
        endY = e->mMapPosition->mY;
        endMap = cMapManager::mCurrentMapIndex;
    });
    ASSERT_FALSE(master.empty());
    EXPECT_EQ(talkedTo, master);
    EXPECT_TRUE(mapForTravel) << "the answer opened no map to choose on";
    EXPECT_TRUE(asked) << "the stop's click asked nothing";
    EXPECT_EQ(goldAtPick - goldAfter, PRICE);
    EXPECT_EQ(endMap, 0);
    EXPECT_LT(std::hypot(endX - elmsonX, endY - elmsonY), 3.0f) << endX << "," << endY;
    EXPECT_TRUE(std::filesystem::exists(mapShot));
    EXPECT_TRUE(std::filesystem::exists(arrivalShot));
}

} // namespace
