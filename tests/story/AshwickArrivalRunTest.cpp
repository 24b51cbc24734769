// The real game, headless and in process, from a new game in the sewer's cellar, played only through its input
// script: up the ladder to the world map, north along the road into Ashwick's market, a word with Werline at her
// stall, then the feast maker: her greeting, her question, the shop answer, one water bought with the mouse and its
// confirmation. Each step keeps a screenshot for a person to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "../platform/TempFolder.h"
#include "content/DBCharacterBH.h"
#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "content/DBShopBH.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "items/cInventory.h"
#include "items/trade/cWindow_Shop.h"
#include "items/trade/cWindow_ShopConfirm.h"
#include "platform/Renderer.h"
#include "story/cDialogueManager.h"
#include "story/cPOIData.h"
#include "support/GameRun.h"
#include "tools/respack/StandInMap0_Ashwick.h"
#include "ui/cPlayerWindowCollection.h"
#include "world/cMapManager.h"

namespace {

using DM = cDialogueManager;

// The script's frames, in-game. Up the cellar to its ladder and climb it; on the world map keep north, a few
// steps east at first so the road's bend into the market is followed, until beside Werline's stall.
constexpr int CLIMB = 360;
constexpr int BESIDE_WERLINE = 3408;
// Werline: her greeting, her question, "Another time" (the lowest of her three answers), her farewell.
constexpr int WERLINE_NEXT = BESIDE_WERLINE + 110;
constexpr int WERLINE_CLICK = BESIDE_WERLINE + 230;
constexpr int WERLINE_CLOSE = BESIDE_WERLINE + 300;
// North-east to the feast maker, her greeting and question, the shop answer (the highest of her four), the second
// offer's buy button, and the confirmation's OK.
constexpr int TO_FEAST_MAKER = WERLINE_CLOSE + 18;
constexpr int BESIDE_FEAST_MAKER = TO_FEAST_MAKER + 168;
constexpr int FEAST_NEXT = BESIDE_FEAST_MAKER + 110;
constexpr int FEAST_CLICK = BESIDE_FEAST_MAKER + 240;
constexpr int BUY_CLICK = FEAST_CLICK + 100;
constexpr int OK_CLICK = BUY_CLICK + 60;
constexpr int LAST = OK_CLICK + 40;

// Window pixels (1280 x 720) of the buttons clicked.
constexpr int CHOICE_X = 834, WERLINE_GOODBYE_Y = 428, FEAST_SHOP_Y = 342;
// Her stall's first offer is water, the cheapest thing a new character can pay for.
constexpr int BUY_X = 310, FIRST_OFFER_Y = 216;
constexpr int OK_X = 278, OK_Y = 446;

std::string script() {
    auto at = [](int f) { return std::to_string(f); };
    auto tap = [&](int f, const char* key) {
        return at(f) + " key down " + key + "\n" + at(f + 2) + " key up " + key + "\n";
    };
    auto click = [&](int f, int x, int y) {
        return at(f - 4) + " mouse move " + at(x) + " " + at(y) + "\n" + at(f) + " mouse down left\n" + at(f + 2) +
               " mouse up left\n";
    };
    std::string s = "120 key down Up\n" + tap(CLIMB, "e") + at(CLIMB + 20) + " key down Right\n" + at(CLIMB + 280) +
                    " key up Right\n" + at(BESIDE_WERLINE) + " key up Up\n";
    s += tap(BESIDE_WERLINE + 4, "e") + tap(WERLINE_NEXT, "e") + click(WERLINE_CLICK, CHOICE_X, WERLINE_GOODBYE_Y) +
         tap(WERLINE_CLOSE, "e");
    s += at(TO_FEAST_MAKER) + " key down Up\n" + at(TO_FEAST_MAKER) + " key down Right\n" + at(TO_FEAST_MAKER + 140) +
         " key up Up\n" + at(BESIDE_FEAST_MAKER) + " key up Right\n";
    s += tap(BESIDE_FEAST_MAKER + 4, "e") + tap(FEAST_NEXT, "e") + click(FEAST_CLICK, CHOICE_X, FEAST_SHOP_Y) +
         click(BUY_CLICK, BUY_X, FIRST_OFFER_Y) + click(OK_CLICK, OK_X, OK_Y);
    return testsupport::newGame_ThenInGame(s);
}

constexpr int SHIFT = testsupport::NEW_GAME_SHIFT;

cEntity* hero() {
    cPlayer* p = cPlayer::mMainPlayer;
    return p ? p->mCurrentlyControllingEntity : nullptr;
}

bool inAshwick(float x, float y) {
    return x >= 369 && x <= 403 && y >= 578 && y <= 635;
}

// The pictures kept, each at the in-game frame its step is seen at.
struct Shot {
    const char* name;
    int frame;
};
constexpr Shot SHOTS[] = {
    {"ashwick_arrival_1_up_from_the_sewer.png", CLIMB + 100},
    {"ashwick_arrival_2_werline.png", WERLINE_CLICK - 8},
    {"ashwick_arrival_3_feast_maker.png", FEAST_CLICK - 8},
    {"ashwick_arrival_4_confirmation.png", OK_CLICK - 8},
    {"ashwick_arrival_5_bought.png", LAST - 2},
};

struct Seen {
    int mapBeforeClimb = -1, mapAfterClimb = -1;
    float arrivalX = 0, arrivalY = 0;
    int64_t discoveredAt = -1;
    std::string firstSpeaker, secondSpeaker;
    bool firstInAshwick = false, secondInAshwick = false, firstEnded = false;
    int64_t firstTalkAt = -1;
    int64_t secondTalkAt = -1;
    cShopData* shop = nullptr;
    bool confirmation = false;
    int64_t waterBefore = -1, waterAfter = -1, goldBefore = -1, goldAfter = -1;
    int64_t boughtAt = -1;
};

TEST(AshwickArrivalRun, ANewGameWalksFromTheSewerIntoAshwickTalksAndBuysFromTheFeastMaker) {
    TempFolder data;
    Seen s;
    for (const Shot& shot : SHOTS)
        std::filesystem::remove(testsupport::runShotPath(shot.name));
    testsupport::GameRun game{data.path, script(), LAST + SHIFT};
    game.keepNewGameStart = true;
    testsupport::runGame(game, [&](int64_t frame) {
        cEntity* e = hero();
        cPlayer* p = cPlayer::mMainPlayer;
        if (!e || !e->mMapPosition || !p) return;
        for (const Shot& shot : SHOTS)
            if (frame == shot.frame + SHIFT) pf::Renderer::saveScreenshot(testsupport::runShotPath(shot.name));
        const float x = e->mMapPosition->mX, y = e->mMapPosition->mY;
        if (frame < CLIMB + SHIFT) s.mapBeforeClimb = cMapManager::mCurrentMapIndex;
        if (frame == CLIMB + SHIFT + 100) {
            s.mapAfterClimb = cMapManager::mCurrentMapIndex;
            s.arrivalX = x;
            s.arrivalY = y;
        }
        if (s.discoveredAt < 0 && DBPOIBH::rSettlement_Ashwick &&
            DBPOIBH::rSettlement_Ashwick->mDiscovery_HasDiscovered)
            s.discoveredAt = frame;
        const cCharacterData* with = DM::isActive() ? DM::mSource_TalkingToCharacter : nullptr;
        const bool talking = with != nullptr;
        if (talking && s.firstSpeaker.empty()) {
            s.firstSpeaker = with->mName;
            s.firstInAshwick = inAshwick(x, y);
            s.firstTalkAt = frame;
        }
        if (!s.firstSpeaker.empty() && !DM::isActive()) s.firstEnded = true;
        if (talking && s.firstEnded && s.secondSpeaker.empty()) {
            s.secondSpeaker = with->mName;
            s.secondInAshwick = inAshwick(x, y);
            s.secondTalkAt = frame;
        }
        cWindow_Shop* shop = p->mPlayerWindow ? p->mPlayerWindow->mWindow_Shop : nullptr;
        if (shop && shop->mIsActive) s.shop = shop->mCurrentlySyncedShopData;
        cWindow_ShopConfirm* confirm = p->mPlayerWindow ? p->mPlayerWindow->mWindow_ShopConfirm : nullptr;
        if (confirm && confirm->mIsActive) s.confirmation = true;
        if (e->mInventory && DBItemBH::rWater && DBItemBH::rGold) {
            const int64_t water = e->mInventory->getQuantity(DBItemBH::rWater);
            const int64_t gold = e->mInventory->getQuantity(DBItemBH::rGold);
            if (frame == BUY_CLICK + SHIFT) {
                s.waterBefore = water;
                s.goldBefore = gold;
            }
            if (s.waterBefore >= 0 && s.boughtAt < 0 && water == s.waterBefore + 1) s.boughtAt = frame;
            s.waterAfter = water;
            s.goldAfter = gold;
        }
    });
    EXPECT_EQ(s.mapBeforeClimb, 1);
    EXPECT_EQ(s.mapAfterClimb, 0);
    EXPECT_LT(std::hypot(s.arrivalX - (respack::ASHWICK_SEWER_ARRIVAL_X + 0.5f),
                         s.arrivalY - (respack::ASHWICK_SEWER_ARRIVAL_Y + 0.5f)),
              1.5f)
        << s.arrivalX << "," << s.arrivalY;
    EXPECT_GT(s.discoveredAt, CLIMB + SHIFT) << "Ashwick was never reached";
    EXPECT_LT(s.discoveredAt, s.firstTalkAt) << "the first talk was not in Ashwick";
    EXPECT_EQ(s.firstSpeaker, "Werline");
    EXPECT_TRUE(s.firstInAshwick);
    EXPECT_EQ(s.secondSpeaker, "Feast Maker");
    EXPECT_TRUE(s.secondInAshwick);
    EXPECT_EQ(s.shop, DBShopBH::rLorwyck_FeastMaker);
    EXPECT_TRUE(s.confirmation) << "the buy button opened no confirmation";
    EXPECT_EQ(s.waterAfter, s.waterBefore + 1) << "no water bought";
    EXPECT_LT(s.goldAfter, s.goldBefore) << "the water cost nothing";
    EXPECT_GT(s.boughtAt, OK_CLICK + SHIFT - 1);
    for (const Shot& shot : SHOTS)
        EXPECT_TRUE(std::filesystem::exists(testsupport::runShotPath(shot.name))) << shot.name;
}

} // namespace
