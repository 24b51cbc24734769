// The real game, headless and in process, from a new game's own start in the cellar, played the way a newcomer
// plays the first hour along the main road: the arrow keys walk, the interact key talks, opens and uses, the mouse
// clicks the windows. No rule is called, no quest stage set and no console line typed; what the hero holds comes
// from the world's chests, talks and rewards. Each run keeps screenshots of its steps for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "../platform/TempFolder.h"
#include "ambience/cTimeOfDayManager.h"
#include "combat/cEntityExtension_Status.h"
#include "content/DBCharacterBH.h"
#include "content/DBEntityBH.h"
#include "content/DBItemBH.h"
#include "content/DBMapObjectBH.h"
#include "content/DBQuestBH.h"
#include "content/DBRecipeBH.h"
#include "content/DBSkillBH.h"
#include "content/DBStatusBH.h"
#include "entities/cCharacterData.h"
#include "entities/cCreatureParty.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "items/crafting/cRecipeActivity.h"
#include "items/crafting/cRecipeData.h"
#include "items/crafting/cWindow_Crafting.h"
#include "items/trade/cWindow_Shop.h"
#include "items/trade/cWindow_ShopConfirm.h"
#include "menus/cWindow_AppearanceEdit.h"
#include "menus/cWindow_Inventory_Other.h"
#include "menus/cWindow_Inventory_Player.h"
#include "menus/cWindow_Journal.h"
#include "menus/cWindow_Literature.h"
#include "minigames/cards/cCardDeck_GameObject.h"
#include "minigames/cards/cCardGameManager.h"
#include "minigames/cards/cCardInventory_Player.h"
#include "minigames/cards/cWindow_CardGame.h"
#include "minigames/cards/cWindow_CardSelection.h"
#include "minigames/fishing/cFishingGameData.h"
#include "minigames/fishing/cFishingGameManager.h"
#include "platform/App.h"
#include "platform/Input.h"
#include "platform/Renderer.h"
#include "platform/Time.h"
#include "saves/cGameSaveManager.h"
#include "story/cDia.h"
#include "story/cDialogueChoice.h"
#include "story/cDialogueManager.h"
#include "story/cInteractionManager.h"
#include "story/cLock.h"
#include "story/cQuestData.h"
#include "story/cWindow_Dialogue.h"
#include "support/ArrowKeys.h"
#include "support/GameRun.h"
#include "support/NearestEntity.h"
#include "support/StopWalk.h"
#include "text/cLanguageDia.h"
#include "tools/respack/StandInChests.h"
#include "tools/respack/StandInMap0_Ashwick.h"
#include "tools/respack/StandInMap0_Casters.h"
#include "tools/respack/StandInMap0_Ponds.h"
#include "tools/respack/StandInMap0_Travel.h"
#include "ui/cGUIButton.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/hud/cHotbar.h"
#include "ui/input/cGUIButtonCollection_ShopSlot.h"
#include "ui/input/cGUIButton_InvSlot.h"
#include "ui/messages/cWindow_Message.h"
#include "world/DBMapObject.h"
#include "world/DBTerrain.h"
#include "world/cCamera.h"
#include "world/cMapItem.h"
#include "world/cMapManager.h"
#include "world/cMapObjectData.h"
#include "world/cMapObjectPlaceholder.h"
#include "world/cMapPosition.h"

namespace {

using testsupport::holdOnly;
using testsupport::keyToward;
using testsupport::opposite;

// An hour of play at the headless run's sixty frames a second.
constexpr int64_t FIRST_HOUR_FRAMES = 60 * 60 * 60;

// ---- The player's hands ----

// Input-script lines played from the next frame on, where the game reads fresh presses at the frame's start.
void play(const std::string& linesIn) {
    std::string error;
    pf::App::setInputScript(linesIn, "first-hour", error);
}
void tapKey(int64_t f, const char* keyIn) {
    play(fmt::format("{} key down {}\n{} key up {}\n", f + 1, keyIn, f + 3, keyIn));
}
// The mouse moved onto a button's centre and clicked there, with the left or the right button. The script's pixels
// count from the window's top-left corner, the buttons' from its bottom-left.
void clickOn(int64_t f, const cGUIButton* b, bool rightIn = false) {
    if (!b) return;
    const pf::Rectf r = b->isInBounds_Sub_GetRect();
    const char* button = rightIn ? "right" : "left";
    play(fmt::format("{} mouse move {} {}\n{} mouse down {}\n{} mouse up {}\n", f + 1, static_cast<int>(r.x + r.w / 2),
                     static_cast<int>(720 - (r.y + r.h / 2)), f + 3, button, f + 5, button));
}

// ---- Walking ----

using Tile = std::pair<int, int>;

bool walkable(int x, int y) {
    return !cMapManager::getTileSafe_IsCollision(x, y, DBTerrain::COLLISION_NORMAL_GROUND);
}

// The tiles from where the walker stands to one within reach of the goal, by the map's baked collision (walls,
// water and what objects block): a breadth-first search over the four neighbours inside a box round both ends.
std::vector<Tile> route(float fromX, float fromY, float toX, float toY, float reachIn) {
    const int sx = static_cast<int>(std::floor(fromX)), sy = static_cast<int>(std::floor(fromY));
    constexpr int MARGIN = 30;
    const int x0 = std::min(sx, static_cast<int>(toX)) - MARGIN, y0 = std::min(sy, static_cast<int>(toY)) - MARGIN;
    const int x1 = std::max(sx, static_cast<int>(toX)) + MARGIN, y1 = std::max(sy, static_cast<int>(toY)) + MARGIN;
    const int w = x1 - x0 + 1, h = y1 - y0 + 1;
    std::vector<int> from(static_cast<size_t>(w * h), -2);
    auto at = [&](int x, int y) { return static_cast<size_t>((y - y0) * w + (x - x0)); };
    auto goal = [&](int x, int y) { return std::hypot(x + 0.5f - toX, y + 0.5f - toY) <= reachIn; };
    std::deque<Tile> open{{sx, sy}};
    from[at(sx, sy)] = -1;
    int found = -1;
    while (!open.empty() && found < 0) {
        const auto [x, y] = open.front();
        open.pop_front();
        if (goal(x, y)) {
            found = static_cast<int>(at(x, y));
            break;
        }
        for (auto [nx, ny] : {Tile{x + 1, y}, Tile{x - 1, y}, Tile{x, y + 1}, Tile{x, y - 1}}) {
            if (nx < x0 || ny < y0 || nx > x1 || ny > y1 || from[at(nx, ny)] != -2 || !walkable(nx, ny)) continue;
            from[at(nx, ny)] = static_cast<int>(at(x, y));
            open.emplace_back(nx, ny);
        }
    }
    std::vector<Tile> path;
    for (int i = found; i >= 0 && from[static_cast<size_t>(i)] != -1; i = from[static_cast<size_t>(i)])
        path.emplace_back(x0 + i % w, y0 + i / w);
    std::reverse(path.begin(), path.end());
    return path;
}

// Walks the hero along a route to a spot with the arrow keys, planning again when the spot moves (a resident at
// work) or the hero is held up (someone in the way), then stepping aside for a moment.
struct Walker {
    std::vector<Tile> path;
    size_t next = 0;
    float goalX = -1000, goalY = -1000;
    int64_t checkedAt = -1, asideUntil = -1;
    float checkedX = 0, checkedY = 0;
    int aside = 0;

    // One frame toward the spot: true once the hero stands within reach of it (the keys let go).
    bool toward(int64_t f, const cEntity* e, float xIn, float yIn, float reachIn) {
        const float ex = e->mMapPosition->mX, ey = e->mMapPosition->mY;
        if (std::hypot(xIn - ex, yIn - ey) <= reachIn) {
            holdOnly(0);
            path.clear();
            goalX = -1000;
            return true;
        }
        if (std::hypot(xIn - goalX, yIn - goalY) > 1.5f || (path.empty() && next == 0)) {
            goalX = xIn;
            goalY = yIn;
            path = route(ex, ey, xIn, yIn, std::max(reachIn, 0.75f));
            next = 0;
        }
        if (f >= checkedAt + 45) {
            if (checkedAt >= 0 && std::hypot(ex - checkedX, ey - checkedY) < 0.25f) {
                asideUntil = f + 20;
                aside++;
                path = route(ex, ey, xIn, yIn, std::max(reachIn, 0.75f));
                next = 0;
            }
            checkedAt = f;
            checkedX = ex;
            checkedY = ey;
        }
        float tx = xIn, ty = yIn;
        while (next < path.size() && std::fabs(path[next].first + 0.5f - ex) < 0.3f &&
               std::fabs(path[next].second + 0.5f - ey) < 0.3f)
            next++;
        if (next < path.size()) {
            tx = path[next].first + 0.5f;
            ty = path[next].second + 0.5f;
        }
        const float dx = tx - ex, dy = ty - ey;
        bool alongX = std::fabs(dx) > std::fabs(dy);
        if (f < asideUntil) alongX = !alongX;
        const int key = alongX ? (dx > 0 ? pf::keys::Right : pf::keys::Left) : (dy > 0 ? pf::keys::Down : pf::keys::Up);
        if (f < asideUntil && aside % 2 == 1) {
            // Every other time the other way round the one in the way.
            holdOnly(key == pf::keys::Up     ? pf::keys::Down
                     : key == pf::keys::Down ? pf::keys::Up
                     : key == pf::keys::Left ? pf::keys::Right
                                             : pf::keys::Left);
            return false;
        }
        holdOnly(key);
        return false;
    }
};

// ---- The road's stops ----

cPlayer* seat() {
    return cPlayer::getMainPlayer();
}
cPlayerWindowCollection* windows() {
    return seat() ? seat()->mPlayerWindow : nullptr;
}

// One stop of the road: a spot to walk to, the interact key pressed there once the finder offers something, the
// answers to give in a talk it opens, and when the stop is done.
struct Stop {
    std::string what;
    std::function<std::pair<float, float>()> spot;
    std::vector<std::string> answers;
    std::function<bool()> done;
    // Instead of the interact key: what the hero does once there, a frame at a time (done() still ends the stop).
    std::function<void(int64_t, cPlayer*, cEntity*)> act{};
    float reach = 0.45f;
    // The key pressed there: the interact key, or the other one (a challenge to cards).
    const char* key = "e";
};

// A talk read as a player reads it, a fifth of a second after each line has typed out: a line is clicked past with
// the interact key, and a question is answered with a click on the first of the wanted answers it offers, or on
// its last answer (the goodbye) when it offers none of them.
void readTheTalk(int64_t f, const std::vector<std::string>& answersIn) {
    static int64_t lastStep = -1000;
    const cWindow_Dialogue* box = cWindow_Dialogue::mSpecificClassInstance;
    if (f < lastStep) lastStep = -1000; // a new run's frames count from the start again
    if (!box || box->mCurrentState != cWindow_Dialogue::STATE_SHOWING_FINISHEDPLAYINGTEXT || f < lastStep + 12) return;
    lastStep = f;
    if (!cDialogueManager::mChoice_IsActive) {
        tapKey(f, "e");
        return;
    }
    const cDialogueChoice* pick = nullptr;
    for (const std::string& want : answersIn)
        for (int i = 0; i < cDialogueManager::MAX_CHOICES && !pick; i++) {
            const cDialogueChoice* c = cDialogueManager::mChoice[static_cast<size_t>(i)].get();
            if (c && c->mIsActive && c->mPreSorted_Text.find(want) != std::string::npos) pick = c;
        }
    for (int i = 0; i < cDialogueManager::MAX_CHOICES && !pick; i++) {
        const cDialogueChoice* c = cDialogueManager::mChoice[static_cast<size_t>(i)].get();
        const cDialogueChoice* next = i + 1 < cDialogueManager::MAX_CHOICES
                                          ? cDialogueManager::mChoice[static_cast<size_t>(i + 1)].get()
                                          : nullptr;
        if (c && c->mIsActive && !(next && next->mIsActive)) pick = c;
    }
    // The answers slide in: the click goes where the answer is drawn.
    if (pick && pick->mButton) {
        const pf::Vec2 at = pick->mButton->screenPosition();
        play(fmt::format("{} mouse move {} {}\n{} mouse down left\n{} mouse up left\n", f + 1, static_cast<int>(at.x),
                         static_cast<int>(static_cast<float>(pf::Renderer::height()) - at.y), f + 3, f + 5));
    }
}

// Walks the stops in order from the run's per-frame hook, reading talks through, confirming item boxes with their
// OK and emptying an opened chest with its take-all, as a player does with the mouse.
struct Road {
    std::vector<Stop> stops;
    size_t at = 0;
    Walker walker;
    bool arrived = false;
    // Presses at this stop that came to nothing; a talk's spot turns round its speaker with them.
    inline static int misses = 0;
    int64_t arrivedAt = -1, pressedAt = -1, boxSince = -1, chestSince = -1;
    std::vector<int64_t> doneAt;

    // While it answers true the road waits and the keys stay up (a match at the card table).
    std::function<bool()> busy{};

    bool finished() const { return at >= stops.size(); }
    const char* current() const { return finished() ? "(done)" : stops[at].what.c_str(); }

    void frame(int64_t f, cPlayer* p, cEntity* e) {
        if (finished()) return;
        if (busy && busy()) {
            holdOnly(0);
            return;
        }
        const cWindow_Message* box = cWindow_Message::mSpecificClassInstance;
        if (box && box->mIsActive && cWindow_Message::getCurrent()) {
            holdOnly(0);
            if (boxSince < 0) boxSince = f;
            if (f == boxSince + 30 && box->mButton_OK) clickOn(f, box->mButton_OK);
            if (f > boxSince + 90) boxSince = -1;
            return;
        }
        boxSince = -1;
        cPlayerWindowCollection* set = p->mPlayerWindow;
        cWindow_Inventory_Other* chest = set ? set->mWindow_Inventory_Other : nullptr;
        if (chest && chest->mIsActive) {
            holdOnly(0);
            if (chestSince < 0) chestSince = f;
            if (f == chestSince + 30) clickOn(f, chest->mButton_TakeAll);
            if (f == chestSince + 90) clickOn(f, chest->mButton_Close);
            if (f > chestSince + 150) chestSince = -1;
            return;
        }
        chestSince = -1;
        if (cDialogueManager::isActive()) {
            holdOnly(0);
            readTheTalk(f, stops[at].answers);
            return;
        }
        Stop& s = stops[at];
        // A station the press found instead of the one sought (a fire nearer than its cook) is closed again.
        if (cWindow_Crafting* station = set ? set->mWindow_Crafting : nullptr;
            station && station->mIsActive && !s.act) {
            holdOnly(0);
            if (f % 30 == 0) clickOn(f, station->mButton_Close);
            return;
        }
        if (s.done()) {
            doneAt.push_back(f);
            misses = 0;
            at++;
            arrived = false;
            arrivedAt = pressedAt = -1;
            return;
        }
        const auto [x, y] = s.spot();
        if (pressedAt >= 0 && f >= pressedAt + 150) {
            misses++;
            pressedAt = -1;
            arrived = false;
        }
        // The spot moved on (round its speaker, or the speaker at work): there again first.
        if (arrived && std::hypot(x - e->mMapPosition->mX, y - e->mMapPosition->mY) > s.reach + 0.5f) arrived = false;
        if (!arrived) {
            // Nothing came of the press, or not yet there: (back) to the spot.
            if (!walker.toward(f, e, x, y, s.reach)) {
                arrived = false;
                return;
            }
            arrived = true;
            arrivedAt = f;
            pressedAt = -1;
        }
        if (s.act) {
            s.act(f, p, e);
            return;
        }
        cInteractionManager* finder = p->getInteractionManager();
        const bool offered = finder && finder->mCurrentEntry;
        if (pressedAt < 0 && f >= arrivedAt + 10 && (offered || f >= arrivedAt + 60)) {
            tapKey(f, s.key);
            pressedAt = f;
        }
    }
};

cEntity* hero() {
    cPlayer* p = seat();
    return p ? p->mCurrentlyControllingEntity : nullptr;
}

// The ladder of the map nearest a spot, as the presenter brought it in.
std::pair<float, float> ladderNear(float xIn, float yIn) {
    float bestX = 0, bestY = 0, best = 1e9f;
    for (int i = 0; i < cMapManager::mLaddersOnMap_Total && i < static_cast<int>(cMapManager::mLaddersOnMap.size());
         i++) {
        const cMapObjectPlaceholder* l = cMapManager::mLaddersOnMap[static_cast<size_t>(i)];
        if (!l) continue;
        const float d = std::hypot(l->mMapPosition.mX - xIn, l->mMapPosition.mY - yIn);
        if (d < best) {
            best = d;
            bestX = l->mMapPosition.mX;
            bestY = l->mMapPosition.mY;
        }
    }
    return {bestX, bestY};
}

// The cellar's ladder up: the one nearest the hero.
std::pair<float, float> ladderUp() {
    const cEntity* e = hero();
    return e ? ladderNear(e->mMapPosition->mX, e->mMapPosition->mY) : std::pair{0.0f, 0.0f};
}

int64_t held(const cItemData* d) {
    const cEntity* e = hero();
    return e && e->mInventory ? e->mInventory->getQuantity(d) : 0;
}

// The first hour's run: the game from the new game's start, the road's stops walked in order; the hook also sees
// each frame, for pictures and what the test reads.
struct FirstHour {
    TempFolder dir;
    Road road;
    int64_t firstFrame = -1, lastFrame = -1;
    float lastX = 0, lastY = 0;
    int lastMap = -1;
    // The run's draws (drops, fights, crafts) as one seed gives them.
    int64_t seed = 7;
    // A game saved by an earlier run, continued from the main menu instead of a new game: its data folder.
    std::filesystem::path from{};
    void run(int framesIn, const std::function<void(int64_t, cPlayer*, cEntity*)>& watch = {}) {
        testsupport::GameRun game{dir / "data", testsupport::newGame_ThenInGame(""), framesIn};
        game.keepNewGameStart = true;
        if (!from.empty()) {
            std::filesystem::create_directories(game.dataDir);
            std::filesystem::copy(from, game.dataDir,
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::overwrite_existing);
            game.start = testsupport::GameStart::MenuRoad;
            game.script = testsupport::menuRoad_ContinueFirstSlot();
        }
        Road::misses = 0;
        game.seed = seed;
        testsupport::runGame(game, [&](int64_t f) {
            cPlayer* p = seat();
            cEntity* e = p ? p->mCurrentlyControllingEntity : nullptr;
            if (!e || !e->mMapPosition || !e->mInventory || !cCore::mAppState_QuickBool_IsInGame) return;
            if (firstFrame < 0) firstFrame = f;
            lastFrame = f;
            lastX = e->mMapPosition->mX;
            lastY = e->mMapPosition->mY;
            lastMap = e->mMapPosition->mMapIndex;
            // A picture now and then, so a run that stops short leaves where it stood.
            if (f % 1000 == 0) pf::Renderer::saveScreenshot(testsupport::runShotPath("first_hour_latest.png"));
            if (watch) watch(f, p, e);
            road.frame(f, p, e);
            if (!road.stops.empty() && road.finished()) pf::App::quit(0);
        });
    }
    int64_t playedFrames() const { return lastFrame - firstFrame; }
    // Where the road stopped, for a failure's message.
    std::string where() const {
        return fmt::format("stuck at {} on map {} at ({:.2f}, {:.2f}) after {} frames", road.current(), lastMap, lastX,
                           lastY, playedFrames());
    }
};

// The first chest's axe taken and put in hand from the inventory, as the hub's key opens it beside the hub and a
// right click on the axe's slot uses it.
Stop takeTheFirstWeapon() {
    return {"the first chest beside the start",
            [] {
                return std::pair{respack::NEW_GAME_CHEST_X - 1.1f, respack::NEW_GAME_CHEST_Y};
            },
            {},
            [] { return held(DBItemBH::rWood_Axe) > 0; }};
}

const cItem* axe() {
    const cEntity* e = hero();
    return e && e->mInventory ? e->mInventory->findFirstItemWithItemData(DBItemBH::rWood_Axe) : nullptr;
}

const cItem* inTheBag(const cItemData* d) {
    const cEntity* e = hero();
    return e && e->mInventory && d ? e->mInventory->findFirstItemWithItemData(d) : nullptr;
}

// A piece of gear put on from the bag: the player menu opened with its key, a right click on the piece once the
// window has slid in, and the key again to put the menu away.
Stop wearFromTheBag(std::string whatIn, cItemData* const& kindRef, std::string shotIn) {
    const auto kind = &kindRef;
    auto openedAt = std::make_shared<int64_t>(-1);
    Stop s{std::move(whatIn),
           [] {
               return std::pair{hero()->mMapPosition->mX, hero()->mMapPosition->mY};
           },
           {},
           [kind] {
               const cPlayerWindowCollection* set = windows();
               const cItem* a = inTheBag(*kind);
               return a && a->isEquipped() && set && !set->isInventoryOpen();
           }};
    s.reach = 1.0f;
    s.act = [kind, openedAt, shotIn](int64_t f, cPlayer* p, cEntity*) {
        cPlayerWindowCollection* set = p->mPlayerWindow;
        const cItem* a = inTheBag(*kind);
        if (!set || !a) return;
        if (!set->isInventoryOpen()) {
            if (a->isEquipped() || f % 60 != 0) return;
            *openedAt = -1;
            tapKey(f, "c");
            return;
        }
        if (*openedAt < 0) *openedAt = f;
        if (f < *openedAt + 40 || f % 40 != 0) return;
        if (a->isEquipped()) {
            tapKey(f, "c");
            return;
        }
        for (cGUIButton_InvSlot* slot : set->mWindow_Inventory_Player->mButton_InventorySlot)
            if (slot && slot->mLinkedItem == a) {
                if (!shotIn.empty()) pf::Renderer::saveScreenshot(testsupport::runShotPath(shotIn));
                clickOn(f, slot, true);
            }
    };
    return s;
}

Stop equipTheWeapon() {
    return wearFromTheBag("the axe in hand", DBItemBH::rWood_Axe, "first_hour_inventory.png");
}

Stop climbTheLadder() {
    return {"the cellar's ladder up", [] { return ladderUp(); }, {}, [] { return cMapManager::mCurrentMapIndex == 0; }};
}

// Beside a character, below it first or the side given, then round it a quarter at each press that found no
// one there (a town's fire or station nearer than the speaker, or a wall on that side).
std::pair<float, float> beside(cCharacterData* c, int firstSideIn = 0) {
    const auto [x, below] = testsupport::below(c);
    const float y = below - 0.9f;
    constexpr float SIDES[4][2] = {{0, 0.9f}, {0, -0.9f}, {-0.9f, 0}, {0.9f, 0}};
    for (int k = 0; k < 4; k++) {
        const float* d = SIDES[(firstSideIn + Road::misses + k) % 4];
        if (walkable(static_cast<int>(std::floor(x + d[0])), static_cast<int>(std::floor(y + d[1]))))
            return {x + d[0], y + d[1]};
    }
    return {x, below};
}

// A known recipe cooked at Ashwick's fire with the mouse: the station's recipe list opened and the recipe picked
// from it (the ingredients alone name the recipe a cook does not know yet), as many as the bag allows, the
// station's button, the action button while the cursor sinks toward the low end, and the collect. A batch that
// gave nothing is tried again while the bag holds the ingredients; the stop ends with the window closed once a
// dish is made or nothing is left to cook. The rows are named by their tables' fields, read once the run has
// loaded the tables.
struct Cooking {
    int collects = 0;
    int64_t lastClick = -1000;
};
Stop cookAtTheFire(cRecipeData* const& recipeRef, cItemData* const& resultRef, std::shared_ptr<Cooking> cooking) {
    const auto recipe = &recipeRef;
    const auto result = &resultRef;
    Stop s{"the cooking at the fire",
           [] {
               return std::pair{respack::ASHWICK_CAMPFIRE_X, respack::ASHWICK_CAMPFIRE_Y + 1.0f};
           },
           {},
           [cooking] {
               const cPlayerWindowCollection* set = windows();
               return cooking->collects > 0 && set && !set->mWindow_Crafting->mIsActive;
           }};
    s.act = [recipe, result, cooking](int64_t f, cPlayer* p, cEntity*) {
        cPlayerWindowCollection* set = p->mPlayerWindow;
        cWindow_Crafting* c = set ? set->mWindow_Crafting : nullptr;
        int64_t& lastClick = cooking->lastClick;
        if (!c || f < lastClick + 20) return;
        lastClick = f;
        auto* list = dynamic_cast<cWindow_Journal*>(set->mWindow_Journal);
        if (list && list->mIsActive) {
            for (cWindow_Journal_Sub& entry : list->mJournalData)
                if (entry.mIsActive && entry.mLinkedRecipeData == *recipe) {
                    pf::Renderer::saveScreenshot(testsupport::runShotPath("first_hour_recipe_list.png"));
                    clickOn(f, entry.mButton_Main);
                }
            return;
        }
        if (!c->mIsActive) {
            // The press again a while after one the fire did not answer.
            lastClick = f + 70;
            tapKey(f, "e");
            return;
        }
        const bool enough = held(*result) > 0 || c->mCurrentRequestedQuantity_MAX == 0;
        if (c->craftState_IsWaiting() && cooking->collects > 0 && enough) {
            clickOn(f, c->mButton_Close);
        } else if (c->craftState_IsWaiting()) {
            if (c->mRecipeResolvedCurrent != *recipe) {
                clickOn(f, c->mButton_Recipes);
            } else if (c->mCurrentRequestedQuantity < c->mCurrentRequestedQuantity_MAX) {
                clickOn(f, c->mPlus1->mButton);
            } else {
                pf::Renderer::saveScreenshot(testsupport::runShotPath("first_hour_cooking_placed.png"));
                clickOn(f, c->mButton_Confirm);
            }
        } else if (c->craftState_IsCrafting()) {
            lastClick = f - 12;
            // A push lifts the cursor by up to four tenths: from below the middle it stays under the high end.
            if (c->mRecipeActivity && c->mRecipeActivity->mMinigamePercChanger.mCurrent < 0.45f)
                clickOn(f, c->mCrafting_Action);
        } else if (c->craftState_IsComplete()) {
            pf::Renderer::saveScreenshot(testsupport::runShotPath("first_hour_cooking_done.png"));
            clickOn(f, c->mButton_Confirm);
            cooking->collects++;
        }
    };
    return s;
}

// The door within reach, from either side of it.
Stop sewerDoor(std::function<bool()> doneIn) {
    Stop s{"the sewer door",
           [] {
               return std::pair{respack::ASHWICK_SEWER_DOOR_X, respack::ASHWICK_SEWER_DOOR_Y};
           },
           {},
           std::move(doneIn)};
    s.reach = 0.9f;
    return s;
}

// ---- The magic mirror ----

// The mirror in an Ashwick house, walked to from below as a player faces a mirror on the wall, used with the
// interact key; the appearance editor it opens is left with its submit button.
Stop lookInTheMirror(std::shared_ptr<bool> seen) {
    Stop s{"the magic mirror",
           [] {
               // The editor open: where the hero stands is where the stop is played.
               if (const cWindow_AppearanceEdit* editor = cWindow_AppearanceEdit::mSpecificClassInstance;
                   editor && editor->mIsActive)
                   return std::pair{hero()->mMapPosition->mX, hero()->mMapPosition->mY};
               for (int i = 0; i < cMapObjectPlaceholder::mStaticArrayTotal; i++) {
                   const cMapObjectPlaceholder* o = cMapObjectPlaceholder::mStaticArray[static_cast<size_t>(i)];
                   if (o && o->mMapObjectData == DBMapObjectBH::rMirrorSpecial && o->mMapPosition.mMapIndex == 0) {
                       // Below it, or beside it when the one who lives there stands below it.
                       constexpr float SIDES[3][2] = {{0, 1.0f}, {-1.0f, 0.2f}, {1.0f, 0.2f}};
                       const float* d = SIDES[Road::misses % 3];
                       return std::pair{o->mMapPosition.mX + d[0], o->mMapPosition.mY + d[1]};
                   }
               }
               // Not brought in yet: toward the town's square, where it comes into the presenter's reach.
               return std::pair{respack::ASHWICK_MARKET_APPROACH_X, respack::ASHWICK_MARKET_APPROACH_Y};
           },
           {},
           [seen] {
               const cWindow_AppearanceEdit* editor = cWindow_AppearanceEdit::mSpecificClassInstance;
               return *seen && !(editor && editor->mIsActive);
           }};
    s.reach = 0.4f;
    auto lastPress = std::make_shared<int64_t>(-1000);
    auto presses = std::make_shared<int>(0);
    s.act = [seen, lastPress, presses](int64_t f, cPlayer*, cEntity*) {
        cWindow_AppearanceEdit* editor = cWindow_AppearanceEdit::mSpecificClassInstance;
        if (f < *lastPress + 60) return;
        *lastPress = f;
        if (editor && editor->mIsActive) {
            if (!*seen) pf::Renderer::saveScreenshot(testsupport::runShotPath("first_hour_magic_mirror.png"));
            *seen = true;
            clickOn(f, editor->mButton_Submit);
        } else if (!*seen) {
            // A press that opened no editor (the house's owner stood nearer) is tried from another side.
            if ((*presses)++ > 0) Road::misses++;
            tapKey(f, "e");
        }
    };
    return s;
}

// ---- The card table ----

// A match at the card table played with the mouse as a newcomer plays it: the rules book put away with its close
// button, a deck drawn at random from the starter cards, on each turn the first card of the hand laid on the first
// free slot, a card taken from the loser's deck when the hero won, and no rematch. Clicks go a third of a second
// apart, so each lands on what the table shows once the last one has played out.
struct CardMatch {
    bool ended = false, won = false, draw = false, back = false;
    int cardsAtStart = -1;
    void frame(int64_t f, cEntity* e) {
        using M = cCardGameManager;
        cWindow_CardGame* table = cWindow_CardGame::mSpecificClassInstance;
        if (!table || f % 20 != 0) return;
        if (M::isActive() && cardsAtStart < 0 && e->mPlayerData && e->mPlayerData->mCardInventory)
            cardsAtStart = e->mPlayerData->mCardInventory->getTotalCards_UpTo(1000);
        if (cWindow_Literature* book = cWindow_Literature::mSpecificClassInstance; book && book->mIsActive) {
            clickOn(f, book->mButton_Close);
            return;
        }
        if (cWindow_CardSelection* pick = cWindow_CardSelection::mSpecificClassInstance;
            pick && pick->mIsActive && pick->mLinkedCardPlayer) {
            for (size_t i = 0; i < pick->mMenuPanel_Button.size() && i < pick->mMenuPanel_ButtonIDs.size(); i++)
                if (pick->mMenuPanel_ButtonIDs[i] == cWindow_CardSelection::MENUPANEL_BUTTONID_RANDOMISE)
                    clickOn(f, pick->mMenuPanel_Button[i]);
            return;
        }
        cCardGamePlayer& me = M::mPlayer1;
        if (M::mState_Current == M::STATE_PLAY_GAME && M::mCurrentGame_CurrentTurnPlayer == &me) {
            if (me.mTurnState == cCardGamePlayer::TURNSTATE_PICKACARD) {
                if (cCard_GameObject* c = me.mDeck->getCard_WhichHasState(cCard_GameObject::STATE_INDECK))
                    clickOn(f, c->mButton);
            } else if (me.mTurnState == cCardGamePlayer::TURNSTATE_PLACESELECTEDTHECARD) {
                for (size_t at = 0; at < table->mCardSlots.size(); at++)
                    if (!table->mCardSlots[at].isFull()) {
                        clickOn(f, table->mCardSlot_Button[at]);
                        break;
                    }
            }
        }
        if (M::mState_Current == M::STATE_END_OF_GAME && !ended) {
            ended = true;
            won = M::mCurrentGame_Winner == &me;
            draw = M::mCurrentGame_Winner == nullptr;
            pf::Renderer::saveScreenshot(testsupport::runShotPath("first_hour_card_match_end.png"));
        }
        if (M::mState_Current == M::STATE_TAKE_CARD_FROM_OPPONENT && M::mCurrentGame_Winner == &me)
            for (cCard_GameObject& c : M::mPlayer2.mDeck->mCards)
                if (c.mState_Current == cCard_GameObject::STATE_INDECK && !c.mIsNotTakeable) {
                    clickOn(f, c.mButton);
                    break;
                }
        if (M::mState_Current == M::STATE_TAKE_CARD_FROM_OPPONENT_CONFIRM &&
            table->mTakeACard_Button_Confirm->isActive())
            clickOn(f, table->mTakeACard_Button_Confirm);
        if (M::mState_Current == M::STATE_REMATCH_PROMPT && table->mFade_Rematch.alpha() >= 1.0f && !M::mIsClosing)
            clickOn(f, table->mRematch_Button_Cancel);
        back = ended && !M::isActive() && !table->mIsActive;
    }
    bool playing() const {
        const cWindow_CardGame* table = cWindow_CardGame::mSpecificClassInstance;
        return cCardGameManager::isActive() || (table && table->mIsActive);
    }
};

// ---- The chests along the road ----

bool isChest(const cMapObjectPlaceholder* o) {
    return o && o->mMapObjectData && o->mMapObjectData->mBaseType == DBMapObject::BASETYPE_CHEST && o->mFlag;
}

// The nearest chest of the current map that the pick takes, not locked, with
// something left in it (a chest taken from by hand stays as it stands).
const cMapObjectPlaceholder* nearestShutChest(const std::function<bool(const cMapObjectPlaceholder&)>& pickIn) {
    const cEntity* e = hero();
    const cMapObjectPlaceholder* best = nullptr;
    float bestD = 1e9f;
    for (int i = 0; e && i < cMapObjectPlaceholder::mStaticArrayTotal; i++) {
        const cMapObjectPlaceholder* o = cMapObjectPlaceholder::mStaticArray[static_cast<size_t>(i)];
        if (!isChest(o) || o->mMapPosition.mMapIndex != cMapManager::mCurrentMapIndex || !pickIn(*o) ||
            (o->mLock && o->mLock->mIsLocked))
            continue;
        const cInventory* inside = o->getIsChest_AndInventoryFromTreasure_Slow();
        if (!inside || !inside->hasAnyItems_Slow()) continue;
        const float d = std::hypot(o->mMapPosition.mX - e->mMapPosition->mX, o->mMapPosition.mY - e->mMapPosition->mY);
        if (d < bestD) {
            bestD = d;
            best = o;
        }
    }
    return best;
}

// Every chest of the map the pick takes, the nearest first, each opened from a free side of it (another side
// at each press that opened nothing) and emptied with its take-all.
Stop lootTheChests(std::string whatIn, int mapIn, std::function<bool(const cMapObjectPlaceholder&)> pickIn) {
    Stop s{std::move(whatIn),
           [pickIn] {
               const cMapObjectPlaceholder* c = nearestShutChest(pickIn);
               if (!c) return std::pair{hero()->mMapPosition->mX, hero()->mMapPosition->mY};
               const float x = c->mMapPosition.mX, y = c->mMapPosition.mY;
               constexpr float SIDES[4][2] = {{0, 0.9f}, {-0.9f, 0}, {0.9f, 0}, {0, -0.9f}};
               for (int k = 0; k < 4; k++) {
                   const float* d = SIDES[(Road::misses + k) % 4];
                   if (walkable(static_cast<int>(std::floor(x + d[0])), static_cast<int>(std::floor(y + d[1]))))
                       return std::pair{x + d[0], y + d[1]};
               }
               return std::pair{x, y + 0.9f};
           },
           {},
           [mapIn, pickIn] {
               const cPlayerWindowCollection* set = windows();
               const bool chestOpen = set && set->mWindow_Inventory_Other && set->mWindow_Inventory_Other->mIsActive;
               return cMapManager::mCurrentMapIndex == mapIn && !chestOpen && !nearestShutChest(pickIn);
           }};
    return s;
}

int64_t gold() {
    return held(DBItem::mCurrencyItemData);
}

// ---- Jospeth's creature shop ----

// What a hunter keeps when he sells his finds: the coins, what he wears, the potions, the hunt's own wares and
// what a quest asks for.
bool keptFromSale(const cItem& it) {
    const cItemData* d = it.mItemData;
    return !d || d == DBItem::mCurrencyItemData || it.isEquipped() || d->isQuestItem() || d == DBItemBH::rHealth_S ||
           d == DBItemBH::rCreature_Bait_S || d == DBItemBH::rCreature_SnareTrap_S;
}

// The shop opened through his talk's shop answer and traded with by the mouse, as a player short of coins does:
// first each find the road gave is sold with a right click on it in the bag, the confirmation's +100 (the whole
// stack) and its submit; then an offer's buy button, the confirmation's quantity (one, or as many as the purse pays)
// and its submit, down the shopping list; the shop is closed with its button.
struct Shopping {
    // The wares bought as many of each as the purse pays for whole sets of them.
    std::vector<cItemData* const*> list;
    // No more sets than this, whatever the purse pays.
    int64_t most = INT64_MAX;
    // Kept from the sale too: what an earlier visit bought.
    std::vector<cItemData* const*> keep{};
    int64_t sets = 0;
    size_t at = 0, raised = 0;
    bool selling = true;
    int64_t lastClick = -1000;
    int64_t goldBefore = -1, goldSold = -1, goldAfter = -1;
    int sold = 0;
};
// The gold every shopping run starts from: the chest of the cellar's start room (its other rooms lead on into the
// far dungeons), the ladder up, Ghenril's send-off gift for the confident answer, and Ashwick's house chests.
std::vector<Stop> theRoadsGold() {
    const std::string confident(cLanguageDia::get("Ghenril.Start.AnswerA"));
    return {
        lootTheChests("the chest of the cellar's start room", 1,
                      [](const cMapObjectPlaceholder& o) {
                          return std::hypot(o.mMapPosition.mX - respack::NEW_GAME_CHEST_X,
                                            o.mMapPosition.mY - respack::NEW_GAME_CHEST_Y) < 20.0f;
                      }),
        climbTheLadder(),
        {"Ghenril's send-off",
         [] { return beside(DBCharacterBH::rAshwick_Ghenril); },
         {confident},
         [] { return DBQuestBH::rMainQuest->mState != 0 && !cDialogueManager::isActive(); }},
        lootTheChests("the chests of Ashwick's houses", 0,
                      [](const cMapObjectPlaceholder& o) {
                          return respack::standInChestPlace(o.mFlag->mInt1) == respack::CHEST_HOUSE;
                      }),
    };
}

Stop shopAt(std::string whatIn, cCharacterData* const& keeperRef, std::shared_ptr<Shopping> shopping) {
    const auto keeper = &keeperRef;
    Stop s{std::move(whatIn),
           [keeper] { return beside(*keeper); },
           {"[商店]"},
           [shopping] {
               const cPlayerWindowCollection* set = windows();
               return shopping->at >= shopping->list.size() && set && !set->mWindow_Shop->mIsActive &&
                      !set->mWindow_ShopConfirm->mIsActive;
           }};
    s.act = [shopping](int64_t f, cPlayer* p, cEntity*) {
        cPlayerWindowCollection* set = p->mPlayerWindow;
        Shopping& b = *shopping;
        if (!set || f < b.lastClick + 10) return;
        b.lastClick = f;
        cWindow_Shop* shop = set->mWindow_Shop;
        cWindow_ShopConfirm* confirm = set->mWindow_ShopConfirm;
        if (!shop->mIsActive) {
            // A fire nearer than the keeper answered the press (a cook at work stands by it): the station closed
            // again, and the talk tried from his next side.
            if (cWindow_Crafting* station = set->mWindow_Crafting; station && station->mIsActive) {
                clickOn(f, station->mButton_Close);
                Road::misses++;
                b.lastClick = f + 20;
                return;
            }
            if (b.selling || b.at < b.list.size()) {
                // The talk that opens the shop, again a while after a press that found no one.
                b.lastClick = f + 90;
                tapKey(f, "e");
            }
            return;
        }
        if (b.goldBefore < 0) b.goldBefore = gold();
        if (confirm->mIsActive) {
            // The whole stack sold; so many of a ware bought, in tens and ones from the one it starts at.
            std::vector<int> raises{100};
            if (!b.selling) {
                raises.assign(static_cast<size_t>(std::max<int64_t>(0, b.sets - 1) / 10), 10);
                raises.insert(raises.end(), static_cast<size_t>(std::max<int64_t>(0, b.sets - 1) % 10), 1);
            }
            if (b.raised < raises.size()) {
                const int by = raises[b.raised++];
                clickOn(f, by == 100  ? confirm->mButton_ModPlus100
                           : by == 10 ? confirm->mButton_ModPlus10
                                      : confirm->mButton_ModPlus1);
                return;
            }
            pf::Renderer::saveScreenshot(testsupport::runShotPath("first_hour_creature_shop.png"));
            clickOn(f, confirm->mButton_Submit);
            if (b.selling)
                b.sold++;
            else
                b.at++;
            b.raised = 0;
            return;
        }
        if (b.selling) {
            for (cGUIButton_InvSlot* slot : set->mWindow_Inventory_Player->mButton_InventorySlot)
                if (slot && slot->mLinkedItem && slot->mLinkedItem->mPooled_IsActive &&
                    slot->mLinkedItem->mQuantity > 0 && !keptFromSale(*slot->mLinkedItem) &&
                    std::none_of(b.keep.begin(), b.keep.end(),
                                 [&](cItemData* const* k) { return *k == slot->mLinkedItem->mItemData; })) {
                    clickOn(f, slot, true);
                    return;
                }
            b.selling = false;
            b.goldSold = gold();
            int setPrice = 0;
            for (const auto& slot : shop->mButton_ShopSlot)
                for (cItemData* const* ware : b.list)
                    if (slot->mShopInvSlotButton && slot->mShopInvSlotButton->mLinkedItem &&
                        slot->mShopInvSlotButton->mLinkedItem->mItemData == *ware)
                        setPrice += slot->mCurrentPrice;
            b.sets = setPrice > 0 ? std::min(b.most, b.goldSold / setPrice) : 0;
        }
        if (b.at >= b.list.size()) {
            b.goldAfter = gold();
            clickOn(f, shop->mButton_Close);
            return;
        }
        const cItemData* want = *b.list[b.at];
        for (const auto& slot : shop->mButton_ShopSlot) {
            const cItem* ware = slot->mShopInvSlotButton ? slot->mShopInvSlotButton->mLinkedItem : nullptr;
            if (!ware || ware->mItemData != want) continue;
            if (slot->mCurrentPrice > gold()) break; // not paid for: on to the next on the list
            clickOn(f, slot->mBuyButton);
            return;
        }
        b.at++;
    };
    s.reach = 0.45f;
    return s;
}
Stop buyFromJospeth(std::shared_ptr<Shopping> shopping) {
    return shopAt("Jospeth's creature shop", DBCharacterBH::rAshwick_Jospeth, std::move(shopping));
}

// ---- The cook's training ----

// Cheap attempts at Ashwick's fire until the cooking skill reaches a level: the station opened with the interact
// key, each of the ingredients put in with a right click on it in the bag (a dish the cook does not know is named
// by what goes in), the batch raised to all the bag holds, the action button while the cursor sinks toward the low
// end, and the collect; the stop ends with the window closed once the level is reached or the bag runs out.
struct Training {
    std::vector<cItemData* const*> ingredients;
    int level = 0;
    // Instead of the level, when given: what ends the cooking (a dish in the bag).
    std::function<bool()> until{};
    // The picture of a batch done.
    std::string shot = "first_hour_training_done.png";
    // The recipe the slots made, at each batch.
    std::vector<std::string> recipes;
    // The chance of each attempt the station showed, at each batch.
    std::vector<float> chances;
    int batches = 0, attempts = 0;
    int64_t lastClick = -1000;
};
int cookingLevel() {
    const cEntity* e = hero();
    return e && e->mPlayerData ? e->mPlayerData->skill_GetLevel(DBSkillBH::rCraft_Cooking) : -1;
}
Stop trainAtTheFire(std::shared_ptr<Training> training) {
    auto enoughOrOut = [training] {
        if (training->until ? training->until() : cookingLevel() >= training->level) return true;
        for (cItemData* const* kind : training->ingredients)
            if (held(*kind) <= 0) return true;
        return false;
    };
    Stop s{"the cook's training at the fire",
           [] {
               return std::pair{respack::ASHWICK_CAMPFIRE_X, respack::ASHWICK_CAMPFIRE_Y + 1.0f};
           },
           {},
           [enoughOrOut] {
               const cPlayerWindowCollection* set = windows();
               return enoughOrOut() && set && !set->mWindow_Crafting->mIsActive && !set->isInventoryOpen();
           }};
    s.act = [training, enoughOrOut](int64_t f, cPlayer* p, cEntity*) {
        cPlayerWindowCollection* set = p->mPlayerWindow;
        cWindow_Crafting* c = set ? set->mWindow_Crafting : nullptr;
        Training& t = *training;
        if (!c || f < t.lastClick + 20) return;
        t.lastClick = f;
        if (!c->mIsActive) {
            if (enoughOrOut()) {
                if (set->isInventoryOpen()) clickOn(f, set->mWindow_Inventory_Player->mButton_Close);
                return;
            }
            t.lastClick = f + 70;
            tapKey(f, "e");
            return;
        }
        if (c->craftState_IsWaiting()) {
            if (enoughOrOut()) {
                clickOn(f, c->mButton_Close);
                return;
            }
            for (cItemData* const* kind : t.ingredients) {
                bool placed = false;
                for (int i = 0; i < c->mItemDataSlots.mCurrentTotalSlots; i++)
                    placed = placed || c->mItemDataSlots.mItemDataSlot[static_cast<size_t>(i)] == *kind;
                if (placed) continue;
                for (cGUIButton_InvSlot* slot : set->mWindow_Inventory_Player->mButton_InventorySlot)
                    if (slot && slot->mLinkedItem && slot->mLinkedItem->mItemData == *kind) {
                        clickOn(f, slot, true);
                        return;
                    }
                return;
            }
            if (c->mCurrentRequestedQuantity < c->mCurrentRequestedQuantity_MAX) {
                clickOn(f, c->mPlus1->mButton);
                return;
            }
            t.attempts += static_cast<int>(c->mCurrentRequestedQuantity);
            t.batches++;
            t.recipes.push_back(c->mRecipeResolvedCurrent ? c->mRecipeResolvedCurrent->getName() : "none");
            t.chances.push_back(c->mChanceOfSuccess);
            clickOn(f, c->mButton_Confirm);
        } else if (c->craftState_IsCrafting()) {
            t.lastClick = f - 12;
            if (c->mRecipeActivity && c->mRecipeActivity->mMinigamePercChanger.mCurrent < 0.45f)
                clickOn(f, c->mCrafting_Action);
        } else if (c->craftState_IsComplete()) {
            pf::Renderer::saveScreenshot(testsupport::runShotPath(t.shot));
            clickOn(f, c->mButton_Confirm);
        }
    };
    return s;
}

// ---- The catch ----

bool hasStatus(const cEntity* e, const cStatusData* s) {
    return e && s && e->mExtension_Status && e->mExtension_Status->getStatus(s);
}

float apart(const cEntity* a, const cEntity* b) {
    return testsupport::entityDistance(a, b);
}

// A creature caught as the shop's keeper tells it, with the bag and the arrow keys: once one that can be caught is
// at the hero's heels and in line with him, the bag opens, a right click lays a bait (a snare once it is charmed)
// at his feet, the bag closes and he walks straight away, so the creature following steps on it; a pacified one is
// walked up to and taken with the interact key. A potion from the bag when the bites have taken half the health.
struct Hunt {
    enum Phase { Waiting, BagOpening, Laid, WalkingAway };
    Phase phase = Waiting;
    int64_t phaseAt = 0, lastDrink = -1000, lastPress = -1000;
    const cItemData* laying = nullptr;
    float laidX = 0, laidY = 0;
    int awayKey = 0;
    Walker walker;
    int baits = 0, snares = 0, potions = 0;
    bool offered = false;
    int party = 0;
    std::string prey, caught;
};
Stop catchACreature(float fieldX, float fieldY, std::shared_ptr<Hunt> hunt) {
    Stop s{"the catch in the field",
           [fieldX, fieldY] {
               const cEntity* e = hero();
               if (std::hypot(e->mMapPosition->mX - fieldX, e->mMapPosition->mY - fieldY) < 25.0f)
                   return std::pair{e->mMapPosition->mX, e->mMapPosition->mY};
               return std::pair{fieldX, fieldY};
           },
           {},
           [hunt] {
               const cWindow_Message* box = cWindow_Message::mSpecificClassInstance;
               return hunt->party > 0 && !(box && box->mIsActive);
           }};
    s.reach = 1.0f;
    s.act = [hunt, fieldX, fieldY](int64_t f, cPlayer* p, cEntity* e) {
        Hunt& h = *hunt;
        cPlayerWindowCollection* set = p->mPlayerWindow;
        if (!set || !e->mPlayerData) return;
        h.party = e->mPlayerData->mCreatureParty_EntityList_Total;
        if (h.party > 0) {
            if (const cCreatureParty* c = e->mPlayerData->mCreatureParty_EntityList[0]
                                              ? e->mPlayerData->mCreatureParty_EntityList[0]->mCreaturePartyData
                                              : nullptr;
                c && c->mEntityData && h.caught.empty()) {
                h.caught = c->mEntityData->mName;
                pf::Renderer::saveScreenshot(testsupport::runShotPath("first_hour_caught.png"));
            }
            holdOnly(0);
            return;
        }
        if (set->isInventoryOpen()) {
            holdOnly(0);
            if (h.phase == Hunt::BagOpening && f >= h.phaseAt + 40) {
                const cItem* item = e->mInventory->findFirstItemWithItemData(h.laying);
                for (cGUIButton_InvSlot* slot : set->mWindow_Inventory_Player->mButton_InventorySlot)
                    if (item && slot && slot->mLinkedItem == item) clickOn(f, slot, true);
                (h.laying == DBItemBH::rCreature_SnareTrap_S ? h.snares
                 : h.laying == DBItemBH::rHealth_S           ? h.potions
                                                             : h.baits)++;
                h.phase = Hunt::Laid;
                h.phaseAt = f;
            } else if (h.phase == Hunt::Laid && f >= h.phaseAt + 20) {
                tapKey(f, "c");
                h.phase = h.laying == DBItemBH::rHealth_S ? Hunt::Waiting : Hunt::WalkingAway;
                h.phaseAt = f + 4;
            } else if (h.phase != Hunt::BagOpening && h.phase != Hunt::Laid && f % 40 == 0) {
                tapKey(f, "c");
            }
            return;
        }
        if (h.phase == Hunt::BagOpening || h.phase == Hunt::Laid) {
            // The bag did not open (or closed early): the key again a while later.
            if (f >= h.phaseAt + 60) {
                h.phase = Hunt::Waiting;
                h.phaseAt = f;
            }
            holdOnly(0);
            return;
        }
        if (h.phase == Hunt::Waiting && e->mStatHP_ < e->mStatTHP * 0.5f && held(DBItemBH::rHealth_S) > 0) {
            holdOnly(0);
            h.laying = DBItemBH::rHealth_S;
            h.phase = Hunt::BagOpening;
            h.phaseAt = f;
            tapKey(f, "c");
            return;
        }
        cEntity* prey = testsupport::nearestWildEntity(
            e, [](const cEntityData& d) { return d.captureDefence_CanBeCaptured() && !d.mIsBoss; });
        if (prey && apart(prey, e) > 9.0f) prey = nullptr;
        if (h.phase == Hunt::WalkingAway) {
            if (f < h.phaseAt) return;
            const bool farEnough = std::hypot(e->mMapPosition->mX - h.laidX, e->mMapPosition->mY - h.laidY) > 3.0f;
            if (f >= h.phaseAt + 150 || farEnough || !prey || hasStatus(prey, DBStatusBH::rCreature_Pacified)) {
                holdOnly(0);
                h.phase = Hunt::Waiting;
            } else {
                holdOnly(h.awayKey);
            }
            return;
        }
        if (!prey) {
            // None near: across the field toward its middle, where they roam.
            h.walker.toward(f, e, fieldX, fieldY, 1.0f);
            return;
        }
        h.prey = prey->mEntityData->mName;
        if (hasStatus(prey, DBStatusBH::rCreature_Pacified)) {
            cInteractionManager* finder = p->getInteractionManager();
            const bool inReach = finder && finder->mCurrentEntry && finder->mCurrentEntry->mEntity == prey;
            if (!inReach) {
                holdOnly(apart(prey, e) > 0.6f ? keyToward(e, prey) : 0);
                return;
            }
            holdOnly(0);
            h.offered = true;
            if (f >= h.lastPress + 60) {
                h.lastPress = f;
                tapKey(f, "e");
            }
            return;
        }
        if (apart(prey, e) > 2.3f) {
            // Up to it round what stands between, so it notices the hero and comes after him.
            if (apart(prey, e) > 3.0f)
                h.walker.toward(f, e, prey->mMapPosition->mX, prey->mMapPosition->mY, 2.5f);
            else
                holdOnly(0);
            return;
        }
        const float dx = prey->mMapPosition->mX - e->mMapPosition->mX;
        const float dy = prey->mMapPosition->mY - e->mMapPosition->mY;
        const bool alongX = std::fabs(dx) > std::fabs(dy);
        if (std::fabs(alongX ? dy : dx) > 0.12f) {
            holdOnly(alongX ? (dy > 0 ? pf::keys::Down : pf::keys::Up) : (dx > 0 ? pf::keys::Right : pf::keys::Left));
            return;
        }
        holdOnly(0);
        const bool charmed = hasStatus(prey, DBStatusBH::rCreature_Charm);
        cItemData* use = charmed ? DBItemBH::rCreature_SnareTrap_S : DBItemBH::rCreature_Bait_S;
        if (held(use) <= 0) return;
        h.laying = use;
        h.phase = Hunt::BagOpening;
        h.phaseAt = f;
        h.laidX = e->mMapPosition->mX;
        h.laidY = e->mMapPosition->mY;
        // Away from it, or to a side where a wall stands behind: three free tiles the way he goes.
        const int back = opposite(keyToward(e, prey));
        const int side = back == pf::keys::Up || back == pf::keys::Down ? pf::keys::Left : pf::keys::Up;
        h.awayKey = back;
        for (int key : {back, side, opposite(side)}) {
            const int sx = key == pf::keys::Left ? -1 : key == pf::keys::Right ? 1 : 0;
            const int sy = key == pf::keys::Up ? -1 : key == pf::keys::Down ? 1 : 0;
            bool free = true;
            for (int k = 1; k <= 3 && free; k++)
                free = walkable(static_cast<int>(std::floor(h.laidX)) + sx * k,
                                static_cast<int>(std::floor(h.laidY)) + sy * k);
            if (free) {
                h.awayKey = key;
                break;
            }
        }
        tapKey(f, "c");
    };
    return s;
}

// ---- The save between processes ----

// F5 where the hero stands: done once the save sign has shown the writing and the save is on the disk; a press
// the game turned down (too soon after another save) is pressed again.
Stop saveWithF5() {
    auto phase = std::make_shared<int>(0);
    auto pressedAt = std::make_shared<int64_t>(-1);
    Stop s{"the F5 save",
           [] {
               return std::pair{hero()->mMapPosition->mX, hero()->mMapPosition->mY};
           },
           {},
           [phase] { return *phase == 3; }};
    s.reach = 1.0f;
    s.act = [phase, pressedAt](int64_t f, cPlayer*, cEntity*) {
        holdOnly(0);
        const int result = cGameSaveManager::mLastSaveCurrentGameResult;
        if (*phase == 0 || (*phase == 1 && f >= *pressedAt + 240)) {
            tapKey(f, "F5");
            *phase = 1;
            *pressedAt = f;
        } else if (*phase == 1 && result == cGameSaveManager::SAVECURRENT_WRITING) {
            *phase = 2;
        } else if (*phase == 2 && result == cGameSaveManager::SAVECURRENT_SAVED) {
            *phase = 3;
        }
    };
    return s;
}

// The fishing loop is played in a chain of processes, each continuing the save the one before kept: the data
// folder as the F5 left it, and the game frames played so far beside it.
std::filesystem::path keptLoopSave(int stepIn) {
    return testsupport::runShotPath(fmt::format("fishing_loop_saves/step_{}", stepIn));
}
constexpr const char* LOOP_FRAMES_FILE = "loop_frames.txt";
void keepLoopSave(const FirstHour& hIn, int stepIn, int64_t framesSoFarIn) {
    const std::filesystem::path kept = keptLoopSave(stepIn);
    std::error_code ec;
    std::filesystem::remove_all(kept, ec);
    std::filesystem::create_directories(kept, ec);
    std::filesystem::copy(hIn.dir / "data", kept, std::filesystem::copy_options::recursive, ec);
    std::ofstream(kept / LOOP_FRAMES_FILE) << framesSoFarIn << "\n";
}
// The game frames the chain had played when that step kept its save (-1 when it kept none).
int64_t loopFramesAt(int stepIn) {
    std::ifstream in(keptLoopSave(stepIn) / LOOP_FRAMES_FILE);
    int64_t frames = -1;
    in >> frames;
    return frames;
}

// ---- The tail rats' hunt ----

bool inTheTailRatsPack(const cMapPosition& p) {
    return p.mMapIndex == 0 && std::hypot(p.mX - respack::TAIL_RATS_X, p.mY - respack::TAIL_RATS_Y) < 12.0f;
}
bool ofTheTailRatsPack(const cEntityPlaceholder* p) {
    return p && p->mEntityData == respack::tailRatsKind() && inTheTailRatsPack(p->mMapPosition_FromMapLoad);
}
// The pack's rats alive on the map as it stands (the map's own records, shown by the presenter or not).
const cEntityPlaceholder* aliveTailRat(int& countOut) {
    const cEntityPlaceholder* any = nullptr;
    countOut = 0;
    for (int i = 0; i < cEntityPlaceholder::mStaticArrayTotal; i++) {
        const cEntityPlaceholder* p = cEntityPlaceholder::mStaticArray[static_cast<size_t>(i)];
        if (!ofTheTailRatsPack(p) || p->mCurrentState != cEntityPlaceholder::STATE_ALIVE) continue;
        countOut++;
        any = p;
    }
    return any;
}
int tailRatsAlive() {
    int n = 0;
    aliveTailRat(n);
    return n;
}

// A rat tail lying loose on the ground near the hero, which walking onto picks up once it has come to rest (with
// stillFallingIn, also one still in its bounce from the body that dropped it). The hunter leaves the rest lying.
const cItem* looseTailNear(const cEntity* e, bool stillFallingIn = false) {
    const cItem* best = nullptr;
    float bestD = 10.0f;
    for (int i = 0; i < cMapItem::mStaticArrayTotal && i < static_cast<int>(cMapItem::mStaticArray.size()); i++) {
        const cMapItem* m = cMapItem::mStaticArray[static_cast<size_t>(i)];
        const bool falling =
            m && m->mIsActive && m->mLinkedItem && !m->mLinkedItem->mPlacedAsTrap && m->mLinkedItem->mFallingExtension;
        if (!m || !(m->canBePickedUp_Immediately(e) || (stillFallingIn && falling)) ||
            m->mLinkedItem->mItemData != DBItemBH::rRatTail)
            continue;
        const cMapPosition& at = m->mLinkedItem->mMapPosition;
        if (at.mMapIndex != e->mMapPosition->mMapIndex) continue;
        const float d = std::hypot(at.mX - e->mMapPosition->mX, at.mY - e->mMapPosition->mY);
        if (d < bestD) {
            bestD = d;
            best = m->mLinkedItem;
        }
    }
    return best;
}

// A health potion's hotbar key when the bites have taken half the health, one a second and a half.
void drinkWhenHurt(int64_t f, const cEntity* e, int64_t& lastDrinkIn, int& drinksOut) {
    if (!e->mPlayerData || !e->mPlayerData->mHotbarMain || e->mStatHP_ > e->mStatTHP * 0.5f || f < lastDrinkIn + 90)
        return;
    cHotbar* bar = e->mPlayerData->mHotbarMain.get();
    for (int i = 0; i < bar->getTotalSlots() && i < 10; i++) {
        const cHotbarSlot* slot = bar->getHotbarSlot(i);
        const cItemData* d = slot->mLinkedItem ? slot->mLinkedItem->mItemData : slot->mLinkedItemData;
        if (d == DBItemBH::rHealth_S && held(d) > 0) {
            tapKey(f, i == 9 ? "0" : fmt::format("{}", i + 1).c_str());
            lastDrinkIn = f;
            drinksOut++;
            return;
        }
    }
}

// The pack of large rats west of Ashwick's south road hunted for their tails: the nearest rat of the pack (or
// anything that comes for the hero) walked up to and struck with the mouse held on it, the tails they drop walked
// over to pick them up, a potion from the hotbar when hurt; done once the pack is down and no tail is left lying.
struct TailHunt {
    Walker walker;
    bool attacking = false;
    int64_t lastDrink = -1000, lastAim = -1000;
    int drinks = 0, deaths = 0;
    bool fallen = false, among = false;
    // Woken below the town after a fall: the hunt ends there, and the tails in the bag go to the fire.
    bool woken = false;
    // The last frame a rat of the pack went down or a tail came into the bag, and the rats and tails then: a hunt
    // that gets nowhere for a while (a rat strayed out of reach) ends, and the next round finds the pack anew.
    int64_t now = 0, progressAt = 0;
    int aliveThen = -1;
    int64_t tailsThen = -1;
    // The pack's rats alive when the hunter came among them.
    int pack = 0;
    // The find walked to, since when.
    const cItem* find = nullptr;
    int64_t findSince = 0;
};
cEntity* nextFoe(const cEntity* h) {
    return testsupport::nearestWildEntityWhere(h, [h](const cEntity& e) {
        if (e.isFriendlyWith(h) || e.isImmortal() || e.getFaction_IsImmortal()) return false;
        const float d = apart(&e, h);
        return (ofTheTailRatsPack(e.mLinkedPlaceholder) && d < 14.0f) || (e.isInCombat() && d < 7.0f);
    });
}
// The mouse on a spot of the world, held down or let go, through the input script as a hand moves it.
void mouseOnTheWorld(int64_t f, pf::Vec2 worldIn, bool downIn) {
    // The camera maps screen to world linearly: three points of it give the way back.
    const pf::Vec2 o = cCamera::screenToWorldPosition({0, 0});
    const pf::Vec2 ax = cCamera::screenToWorldPosition({1000, 0});
    const pf::Vec2 ay = cCamera::screenToWorldPosition({0, 1000});
    const float sx = (ax.x - o.x) / 1000.0f, sy = (ay.y - o.y) / 1000.0f;
    if (std::fabs(sx) < 1e-6f || std::fabs(sy) < 1e-6f) return;
    const float w = static_cast<float>(pf::Renderer::width()), hgt = static_cast<float>(pf::Renderer::height());
    const float x = std::clamp((worldIn.x - o.x) / sx, 0.0f, w - 1),
                y = std::clamp((worldIn.y - o.y) / sy, 0.0f, hgt - 1);
    play(fmt::format("{} mouse move {} {}\n{} mouse {} left\n", f + 1, static_cast<int>(x), static_cast<int>(hgt - y),
                     f + 1, downIn ? "down" : "up"));
}
constexpr const char* TAIL_HUNT = "the tail rats' pack";
// Frames of a hunt without a rat down or a tail picked up before it is given up: two minutes of play.
constexpr int64_t TAIL_HUNT_PATIENCE = 7200;
Stop huntTheTailRats(std::shared_ptr<TailHunt> hunt) {
    Stop s{TAIL_HUNT,
           [] {
               const cEntity* e = hero();
               if (std::hypot(e->mMapPosition->mX - respack::TAIL_RATS_X, e->mMapPosition->mY - respack::TAIL_RATS_Y) <
                   20.0f)
                   return std::pair{e->mMapPosition->mX, e->mMapPosition->mY};
               return std::pair{respack::TAIL_RATS_X, respack::TAIL_RATS_Y};
           },
           {},
           // Counted once the hero has been among them: before, the map may not have brought its creatures in.
           [hunt] {
               return hunt->woken || (hunt->among && hunt->now > hunt->progressAt + TAIL_HUNT_PATIENCE) ||
                      (hunt->among && tailRatsAlive() == 0 && !hunt->attacking && hero() &&
                       !looseTailNear(hero(), true));
           }};
    s.reach = 1.0f;
    s.act = [hunt](int64_t f, cPlayer*, cEntity* e) {
        TailHunt& h = *hunt;
        const bool down = e->mIsDead;
        if (down && !h.fallen) h.deaths++;
        h.fallen = down;
        if (down) return;
        if (!h.among && inTheTailRatsPack(*e->mMapPosition)) {
            h.among = true;
            h.pack = tailRatsAlive();
        }
        h.now = f;
        if (const int alive = tailRatsAlive(); alive != h.aliveThen || held(DBItemBH::rRatTail) != h.tailsThen) {
            h.aliveThen = alive;
            h.tailsThen = held(DBItemBH::rRatTail);
            h.progressAt = f;
        }
        drinkWhenHurt(f, e, h.lastDrink, h.drinks);
        if (cEntity* foe = nextFoe(e)) {
            const float d = apart(foe, e);
            if (d > 1.3f)
                h.walker.toward(f, e, foe->mMapPosition->mX, foe->mMapPosition->mY, 1.1f);
            else
                holdOnly(0);
            if (d < 2.0f && f >= h.lastAim + 6 && f >= h.lastDrink + 6) {
                mouseOnTheWorld(f, foe->getPosition(), true);
                h.attacking = true;
                h.lastAim = f;
            } else if (d >= 2.0f && h.attacking && f >= h.lastDrink + 6) {
                mouseOnTheWorld(f, foe->getPosition(), false);
                h.attacking = false;
            }
            return;
        }
        if (h.attacking) {
            mouseOnTheWorld(f, e->getPosition(), false);
            h.attacking = false;
            return;
        }
        if (const cItem* find = looseTailNear(e)) {
            // One that came to rest under his feet is not walked onto again: a step off it, then back.
            if (find != h.find) {
                h.find = find;
                h.findSince = f;
            }
            const float off = f >= h.findSince + 90 && f < h.findSince + 130 ? 1.5f : 0.0f;
            if (f >= h.findSince + 130) h.findSince = f;
            h.walker.toward(f, e, find->mMapPosition.mX + off, find->mMapPosition.mY, off > 0 ? 0.3f : 0.15f);
            return;
        }
        // One left that the presenter does not show yet: toward where it stands.
        int alive = 0;
        if (const cEntityPlaceholder* p = aliveTailRat(alive))
            h.walker.toward(f, e, p->mMapPosition.mX, p->mMapPosition.mY, 1.0f);
        else
            holdOnly(0);
    };
    return s;
}

// Down a ladder or hatch of the world map near the town and straight up again: the world map loads anew, and with it
// the creatures it places, a hunted pack among them.
Stop downALadder() {
    // The travel yard's ladder, which a station never stands beside (the ladders east of the fire share their
    // cells with the weaver's loom, which answers the press first); on it, then beside it a side at each press that
    // took the hero nowhere.
    return {"down the travel yard's ladder",
            [] {
                const auto [x, y] = ladderNear(respack::TRAVEL_LADDER_X, respack::TRAVEL_LADDER_Y);
                constexpr float SIDES[5][2] = {{0, 0}, {0, 0.9f}, {-0.9f, 0}, {0.9f, 0}, {0, -0.9f}};
                for (int k = 0; k < 5; k++) {
                    const float* d = SIDES[(Road::misses + k) % 5];
                    if (walkable(static_cast<int>(std::floor(x + d[0])), static_cast<int>(std::floor(y + d[1]))))
                        return std::pair{x + d[0], y + d[1]};
                }
                return std::pair{x, y};
            },
            {},
            [] { return cMapManager::mCurrentMapIndex != 0; }};
}

// Back to Ashwick's fire, the way to the pack a cook takes: from where some ladders come up, the walk to the pack
// meets ground the route does not see round.
Stop backToTheFire() {
    Stop s{"back to the fire",
           [] {
               return std::pair{respack::ASHWICK_CAMPFIRE_X, respack::ASHWICK_CAMPFIRE_Y + 1.0f};
           },
           {},
           [] {
               const cEntity* e = hero();
               return e && std::hypot(e->mMapPosition->mX - respack::ASHWICK_CAMPFIRE_X,
                                      e->mMapPosition->mY - respack::ASHWICK_CAMPFIRE_Y - 1.0f) < 1.5f;
           }};
    s.reach = 1.0f;
    s.act = [](int64_t, cPlayer*, cEntity*) { holdOnly(0); };
    return s;
}

// ---- The pond ----

// Casting from a jetty's end with the mouse east of the hero, over the water: held to charge the cast and let go
// at half power, pressed again at the bite, and in the fight held while the fish rests or comes in (or is spent)
// and let go while it runs; a fish that gets away starts the next cast. Done once a fish is in the bag.
struct Angling {
    bool held = false;
    int lastState = -1;
    int64_t stateSince = 0, idleSince = 0, pressedAt = 0;
    int casts = 0;
    cItemData* fish = nullptr;
    int64_t fishBefore = 0;
    cItemData* landed = nullptr;
    int32_t journalBefore = -1, journalAfter = -1;
};
void mouseEastOfTheHero(int64_t f, bool downIn) {
    play(fmt::format("{} mouse move 900 360\n{} mouse {} left\n", f + 1, f + 1, downIn ? "down" : "up"));
}
Stop angleFromTheJetty(float xIn, float yIn, std::shared_ptr<Angling> angling) {
    Stop s{"a cast from the jetty",
           [xIn, yIn] {
               return std::pair{xIn, yIn};
           },
           {},
           [angling] { return angling->landed != nullptr; }};
    s.reach = 0.3f;
    s.act = [angling](int64_t f, cPlayer*, cEntity* e) {
        using FM = cFishingGameManager;
        Angling& a = *angling;
        holdOnly(0);
        if (a.landed) return;
        const cFishingGameData* fd = e->mFishingData;
        const int state = fd ? fd->mCurrentState : FM::STATE_INACTIVE;
        if (state != a.lastState) {
            a.lastState = state;
            a.stateSince = f;
        }
        const int64_t in = f - a.stateSince;
        auto mouse = [&](bool down) {
            mouseEastOfTheHero(f, down);
            a.held = down;
        };
        switch (state) {
        case FM::STATE_INACTIVE:
            if (a.held && f - a.pressedAt > 30) {
                mouse(false);
                a.idleSince = f;
            } else if (!a.held && f - a.idleSince > 20) {
                mouse(true);
                a.pressedAt = f;
                a.casts++;
            }
            break;
        case FM::STATE_CASTING_ABOUTTOCAST:
            if (in == 30 && a.held) mouse(false);
            break;
        case FM::STATE_LURE_BIT:
            if (in == 2) mouse(true);
            break;
        case FM::STATE_CATCHING: {
            if (!a.fish && fd->mMinigame_Catching_FishItemData) {
                a.fish = fd->mMinigame_Catching_FishItemData;
                a.fishBefore = held(a.fish);
                a.journalBefore = a.fish->mFishingData ? a.fish->mFishingData->mNumberCaught : -1;
            }
            const int fishState = fd->mMinigame_Catching_FishState;
            const bool reel =
                in > 2 && (fishState == FM::FISHSTATE_RESTING || fishState == FM::FISHSTATE_BEING_REELED_IN ||
                           fishState == FM::FISHSTATE_COMPLETE || fd->mMinigame_Catching_FishStamina <= 0.15f);
            if (reel != a.held) mouse(reel);
            break;
        }
        default:
            break;
        }
        if (a.fish && state == FM::STATE_INACTIVE) {
            if (held(a.fish) > a.fishBefore) {
                a.landed = a.fish;
                a.journalAfter = a.fish->mFishingData ? a.fish->mFishingData->mNumberCaught : -1;
                if (a.held) mouse(false);
                pf::Renderer::saveScreenshot(testsupport::runShotPath("fishing_loop_fish.png"));
            }
            a.fish = nullptr;
        }
    };
    return s;
}

} // namespace

TEST(FirstHourRun, TheFirstWeaponInHandTheCooksQuestToItsRewardAndItsRecipeCookedAtTheFire) {
    using Q = DBQuestBH;
    FirstHour h;
    auto stage = [](int n) { return [n] { return cDia::questCheck(Q::rAshwick_Foddy_Food, n); }; };
    const std::string title = "做一顿饭";
    auto cooking = std::make_shared<Cooking>();
    h.road.stops = {
        takeTheFirstWeapon(),
        equipTheWeapon(),
        climbTheLadder(),
        {"Foddy's offer",
         [] { return beside(DBCharacterBH::rAshwick_Foddy); },
         {title, testsupport::head("Foddy.Quest.Offer.Yes")},
         stage(0)},
        {"Medium John's key", [] { return beside(DBCharacterBH::rAshwick_MediumJohn); }, {title}, stage(1)},
        // Up to the door from whichever side the talk with John left the hero on.
        sewerDoor(stage(2)),
        {"the store room's chest",
         [] {
             return std::pair{respack::ASHWICK_SEWER_CHEST_X, respack::ASHWICK_SEWER_CHEST_Y + 0.9f};
         },
         {},
         stage(3)},
        // From above: below him burns the fire, which the finder would offer first.
        {"Foddy's thanks",
         [] { return beside(DBCharacterBH::rAshwick_Foddy, 1); },
         {title, testsupport::head("Foddy.Quest.Stage3.Yes")},
         [] { return cDia::questComplete(Q::rAshwick_Foddy_Food); }},
        cookAtTheFire(DBRecipeBH::rCooking_SmellyBroth, DBItemBH::rCooking_SmellyBroth, cooking),
    };
    int64_t weaponAt = -1, carrotsBefore = -1, carrots = -1, broths = -1;
    int cookLevel = -1;
    bool axeIsWeapon = false, questDone = false, recipeKnown = false;
    h.run(20000, [&](int64_t f, cPlayer*, cEntity* e) {
        const cItem* a = axe();
        if (weaponAt < 0 && a && a->isEquipped()) weaponAt = f;
        axeIsWeapon = DBItemBH::rWood_Axe && DBItemBH::rWood_Axe->isWeapon();
        if (carrotsBefore < 0 && h.road.at + 1 == h.road.stops.size()) carrotsBefore = held(DBItemBH::rCarrot);
        carrots = held(DBItemBH::rCarrot);
        broths = held(DBItemBH::rCooking_SmellyBroth);
        cookLevel = e->mPlayerData ? e->mPlayerData->skill_GetLevel(DBSkillBH::rCraft_Cooking) : -1;
        questDone = cDia::questComplete(Q::rAshwick_Foddy_Food);
        recipeKnown = !DBRecipeBH::rCooking_SmellyBroth->isLocked();
        if (h.road.finished() && !h.road.doneAt.empty() && f == h.road.doneAt.back())
            pf::Renderer::saveScreenshot(testsupport::runShotPath("first_hour_cooked.png"));
    });
    ASSERT_TRUE(h.road.finished()) << h.where();
    EXPECT_LT(h.playedFrames(), FIRST_HOUR_FRAMES);
    RecordProperty("played_frames", static_cast<int>(h.playedFrames()));
    EXPECT_TRUE(axeIsWeapon) << "the first chest's axe is better than fists";
    EXPECT_GE(weaponAt, 0) << "the axe went into the hand";
    EXPECT_TRUE(questDone);
    EXPECT_TRUE(recipeKnown) << "the quest's reward taught the broth";
    // The cook's reward and the sewer's store gave the carrots; the known recipe took them, one an attempt, each
    // at the chance the skill gives a new cook (about one in nine), and every attempt taught the skill.
    EXPECT_GE(cooking->collects, 1) << "the batch was cooked to its end and collected";
    EXPECT_LT(carrots, carrotsBefore);
    EXPECT_TRUE(broths > 0 || carrots == 0) << "the cooking stopped with carrots left and no broth";
    EXPECT_GT(cookLevel, 0);
}

TEST(FirstHourRun, TheMagicMirrorOnTheWayThenGhenrilsStarterCardsAndAMatchAtHisTablePlayedToItsEnd) {
    FirstHour h;
    CardMatch match;
    h.road.busy = [&] { return match.playing(); };
    Stop challenge{"Ghenril's challenge",
                   [] { return beside(DBCharacterBH::rAshwick_Ghenril); },
                   {std::string(cLanguageDia::get("CardGeneric.Offer.Accept"))},
                   [&] { return match.back; }};
    challenge.key = "f";
    auto mirrorSeen = std::make_shared<bool>(false);
    h.road.stops = {climbTheLadder(), lookInTheMirror(mirrorSeen), challenge};
    bool hadCards = true;
    h.run(16000, [&](int64_t f, cPlayer*, cEntity* e) {
        if (h.road.at == 0 && e->mPlayerData && e->mPlayerData->mCardInventory)
            hadCards = e->mPlayerData->mCardInventory->hasEnoughCardsForMatch();
        match.frame(f, e);
    });
    ASSERT_TRUE(h.road.finished()) << h.where();
    EXPECT_LT(h.playedFrames(), FIRST_HOUR_FRAMES);
    RecordProperty("played_frames", static_cast<int>(h.playedFrames()));
    EXPECT_TRUE(*mirrorSeen) << "the mirror on the way opened the appearance editor";
    EXPECT_FALSE(hadCards) << "a new hero has no cards of its own";
    EXPECT_GE(match.cardsAtStart, 9) << "the talk's starter cards make a deck";
    EXPECT_TRUE(match.ended) << "the match was played to its result";
    EXPECT_TRUE(match.back) << "and the hero left the table";
}

TEST(FirstHourRun, TheRoadsGoldPaysJospethsBaitAndSnareAndACreatureInTheFieldByTheRoadIsCaught) {
    FirstHour h;
    // A small snare takes a charmed rat about one time in five, so whether the road's gold buys enough of them is
    // the seed's luck: this one's field gives the catch within what the purse pays for.
    h.seed = 1;
    auto shopping = std::make_shared<Shopping>();
    // A bait for each snare: a snare that does not take leaves too little charm for the next.
    shopping->list = {&DBItemBH::rCreature_Bait_S, &DBItemBH::rCreature_SnareTrap_S};
    auto hunt = std::make_shared<Hunt>();
    h.road.stops = theRoadsGold();
    h.road.stops.insert(h.road.stops.end(),
                        {
                            buyFromJospeth(shopping),
                            // The field's rats roam a few steps north of where its runs start.
                            catchACreature(respack::FIELD_START_X - 1.5f, respack::FIELD_START_Y - 16.0f, hunt),
                        });
    // The purse as each stop ended.
    std::vector<int64_t> purse;
    int64_t startPurse = -1;
    h.run(60000, [&](int64_t, cPlayer*, cEntity*) {
        if (startPurse < 0) startPurse = gold();
        if (purse.size() < h.road.at) purse.push_back(gold());
    });
    ASSERT_TRUE(h.road.finished()) << h.where() << "; baits laid " << hunt->baits << ", snares " << hunt->snares
                                   << ", prey " << hunt->prey;
    EXPECT_LT(h.playedFrames(), FIRST_HOUR_FRAMES);
    RecordProperty("played_frames", static_cast<int>(h.playedFrames()));
    ASSERT_GE(purse.size(), 5u);
    RecordProperty("purse", fmt::format("start {}, send-off {}, houses {}, sold {}, after the shop {}", startPurse,
                                        purse[2], purse[3], shopping->goldSold, shopping->goldAfter));
    RecordProperty("traps", fmt::format("{} baits and {} snares laid", hunt->baits, hunt->snares));
    EXPECT_GE(purse[2], purse[1] + 350) << "Ghenril's send-off gift";
    EXPECT_GT(purse[3], purse[2]) << "the houses' chests hold gold";
    EXPECT_GT(shopping->sold, 0);
    EXPECT_GT(shopping->goldSold, purse[3]) << "the finds sold for coins";
    EXPECT_GE(shopping->goldSold - shopping->goldAfter, 630) << "at least a bait and a snare bought";
    EXPECT_GE(hunt->baits, 1);
    EXPECT_GE(hunt->snares, 1);
    EXPECT_TRUE(hunt->offered) << "the finder offered the pacified creature";
    EXPECT_EQ(hunt->party, 1) << "the catch is in the party";
    EXPECT_EQ(hunt->caught, hunt->prey) << "the party holds the creature the snare pacified";
}

TEST(FirstHourRun, FishyTimsLessonIsTakenUpInFirlunAndTheSaladItAsksForWaitsForTheCooksLevel) {
    using Q = DBQuestBH;
    FirstHour h;
    // The lesson's title, as his shop's question offers it, then the brave answer.
    const std::string title = "学习钓鱼", brave(cLanguageDia::get("FishyTim.Offer.Brave"));
    h.road.stops = {
        climbTheLadder(),
        {"Fishy Tim's lesson",
         [] { return beside(DBCharacterBH::rFirlun_FishyTim); },
         {title, brave},
         [] { return cDia::questStarted(Q::rFirlun_FishyTim_TeachFishing) && !cDialogueManager::isActive(); }},
    };
    bool saladLocked = false, shot = false;
    int hourOfTheTalk = -1, cookLevel = -1, saladLevel = -1;
    h.run(30000, [&](int64_t, cPlayer*, cEntity* e) {
        const cRecipeData* salad = DBRecipeBH::rFriedRatTailSalad;
        saladLocked = salad && salad->isLocked();
        saladLevel = salad ? salad->mRelatedSkillLevel : -1;
        cookLevel = e->mPlayerData ? e->mPlayerData->skill_GetLevel(DBSkillBH::rCraft_Cooking) : -1;
        if (h.road.at == 1 && cDialogueManager::isActive()) hourOfTheTalk = cTimeOfDayManager::mHour;
        if (!shot && cDia::questStarted(Q::rFirlun_FishyTim_TeachFishing)) {
            shot = true;
            pf::Renderer::saveScreenshot(testsupport::runShotPath("first_hour_fishy_tim.png"));
        }
    });
    ASSERT_TRUE(h.road.finished()) << h.where();
    EXPECT_LT(h.playedFrames(), FIRST_HOUR_FRAMES);
    RecordProperty("played_frames", static_cast<int>(h.playedFrames()));
    RecordProperty("hour_of_the_talk", hourOfTheTalk);
    // He keeps his shop from eight to seven: the lesson is offered there, in working hours.
    EXPECT_GE(hourOfTheTalk, 8);
    EXPECT_LT(hourOfTheTalk, 19);
    EXPECT_TRUE(cDia::questCheck(Q::rFirlun_FishyTim_TeachFishing, 0)) << "the lesson waits for the salad";
    // The rod waits for a fried rat-tail salad (a rat tail and a cabbage at a fire), which a cook learns on the
    // fire once his cooking reaches the salad's level; a new hero's has not.
    EXPECT_TRUE(saladLocked);
    EXPECT_LT(cookLevel, saladLevel);
}

TEST(FirstHourRun, GhenrilsSendOffPaysFoddysWaterAndCarrotsAndTheirAttemptsAtTheFireRaiseCookingToTheSaladsLevel) {
    FirstHour h;
    auto shopping = std::make_shared<Shopping>();
    shopping->list = {&DBItemBH::rWater, &DBItemBH::rCarrot};
    // A set for each attempt: a batch of them teaches a new cook the salad's level.
    shopping->most = 12;
    auto training = std::make_shared<Training>();
    training->ingredients = {&DBItemBH::rWater, &DBItemBH::rCarrot};
    const std::string confident(cLanguageDia::get("Ghenril.Start.AnswerA"));
    h.road.stops = {
        climbTheLadder(),
        {"Ghenril's send-off",
         [] { return beside(DBCharacterBH::rAshwick_Ghenril); },
         {confident},
         [] { return DBQuestBH::rMainQuest->mState != 0 && !cDialogueManager::isActive(); }},
        shopAt("Foddy's stall", DBCharacterBH::rAshwick_Foddy, shopping),
        trainAtTheFire(training),
    };
    int64_t water = -1, carrots = -1;
    int saladLevel = -1, levelBefore = -1, levelAfter = -1;
    bool saladLockedAfter = false;
    h.run(40000, [&](int64_t, cPlayer*, cEntity*) {
        if (levelBefore < 0) levelBefore = cookingLevel();
        training->level = DBRecipeBH::rFriedRatTailSalad ? DBRecipeBH::rFriedRatTailSalad->mRelatedSkillLevel : 4;
        saladLevel = training->level;
        levelAfter = cookingLevel();
        water = held(DBItemBH::rWater);
        carrots = held(DBItemBH::rCarrot);
        saladLockedAfter = DBRecipeBH::rFriedRatTailSalad && DBRecipeBH::rFriedRatTailSalad->isLocked();
    });
    ASSERT_TRUE(h.road.finished()) << h.where() << "; bought " << shopping->sets << " sets, " << training->batches
                                   << " batches of " << training->attempts << " attempts, cooking " << cookingLevel();
    EXPECT_LT(h.playedFrames(), FIRST_HOUR_FRAMES);
    RecordProperty("played_frames", static_cast<int>(h.playedFrames()));
    RecordProperty("training",
                   fmt::format("{} sets bought for {} gold, {} attempts in {} batches", shopping->sets,
                               shopping->goldSold - shopping->goldAfter, training->attempts, training->batches));
    RecordProperty("cooking_level", levelAfter);
    EXPECT_GE(shopping->sets, 1) << "the send-off's gold paid for water and carrots";
    EXPECT_EQ(levelBefore, 0);
    EXPECT_GE(levelAfter, saladLevel) << "after " << training->attempts << " attempts";
    // The attempts took one of each, dish or none, and left the rest in the bag.
    EXPECT_EQ(water, carrots);
    EXPECT_EQ(water + training->attempts, shopping->sets);
    RecordProperty("salad_locked_after", saladLockedAfter ? "yes" : "no");
}

// ---- The fishing loop: a fish from a new game, through the salad Fishy Tim asks for ----
//
// One road in four processes, each continuing the F5 save the one before kept (ctest runs them in order): the
// road's gold spent at Foddy's stall; the cook trained at the fire to the level where the salad is worth trying;
// the tail rats hunted and the salad cooked until one comes out; the salad handed to Fishy Tim for his rod and
// baits, and a fish landed at the pond by Ashwick's north gate. The whole road plays within the first hour of game
// time.

namespace {

// Where the salad's chance is worth the tails: about one try in five at this cooking level, against one in
// thirteen at the salad's own level. The water and carrots cost little beside a hunt, so the cook trains on.
constexpr int SALAD_COOKING_LEVEL = 12;
// Enough water and carrots to train a new cook to that level in one batch, and cabbages for every tail the pack
// may give.
constexpr int64_t TRAINING_SETS = 120, CABBAGES = 40;
// The health potions bought for the hunt, beside the road's own: the bites of about four rounds of the pack.
constexpr int64_t HUNT_POTIONS = 20;
// The seed the tail hunt plays when the chain is given none.
constexpr int64_t TAIL_HUNT_SEED = 2;

// The chain's draws: every step plays with its own seed (the first hour's, but for the tail hunt), unless
// LORWYCK_LOOP_SEED names another, so the loop can be played through with other draws (the same for every step of
// one chain).
int64_t loopSeed(int64_t stepSeedIn = FirstHour{}.seed) {
    const char* v = std::getenv("LORWYCK_LOOP_SEED");
    if (!v || !*v) return stepSeedIn;
    int64_t seed = 0;
    const std::string_view text(v);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (ec != std::errc{} || end != text.data() + text.size() || seed < 0 || seed > UINT32_MAX) {
        std::cout << "[ fishing loop ] LORWYCK_LOOP_SEED \"" << text
                  << "\" is no 32-bit seed: the step's own is kept\n";
        return stepSeedIn;
    }
    return seed;
}

// The frames each stop of a step took, for the record: where a long step spent its time.
std::string stopFrames(const FirstHour& hIn) {
    std::string out;
    int64_t from = hIn.firstFrame;
    for (size_t i = 0; i < hIn.road.doneAt.size() && i < hIn.road.stops.size(); i++) {
        out += fmt::format("{}{}: {}", out.empty() ? "" : "; ", hIn.road.stops[i].what, hIn.road.doneAt[i] - from);
        from = hIn.road.doneAt[i];
    }
    return out;
}

// Continues the save an earlier step kept, or fails saying which step has to run first.
bool continueFrom(FirstHour& hIn, int stepIn) {
    hIn.seed = loopSeed();
    const std::filesystem::path kept = keptLoopSave(stepIn);
    if (!std::filesystem::exists(kept) || loopFramesAt(stepIn) < 0) return false;
    hIn.from = kept;
    return true;
}

// What the loop counts in the bag and the skills, read while the game runs (it is gone once the run ends).
struct Bag {
    int64_t water = -1, carrots = -1, cabbages = -1, tails = -1, salads = -1, gold = -1;
    int cooking = -1;
    static Bag now() {
        return {held(DBItemBH::rWater),
                held(DBItemBH::rCarrot),
                held(DBItemBH::rCabbage),
                held(DBItemBH::rRatTail),
                held(DBItemBH::rCooking_FriedRatTailSalad),
                ::gold(),
                cookingLevel()};
    }
};

// A figure of the loop for the record and the console.
template <typename V> void loopFigure(const char* keyIn, const V& valueIn) {
    ::testing::Test::RecordProperty(keyIn, valueIn);
    std::cout << fmt::format("[ fishing loop ] {}: {}\n", keyIn, valueIn);
}

const char* const NO_SAVE = "no save kept by the step before: the chain runs in order (ctest FishingLoop.*)";

// Foddy keeps his stall from eight to seven and leaves it mid-sale at seven, and the road's finds sold and the
// cook's wares bought take him most of a day: a hero who comes after noon waits where he stands for the morning.
Stop foddysStallOpenForTheVisit() {
    Stop s{"Foddy's stall open for the whole visit",
           [] {
               return std::pair{hero()->mMapPosition->mX, hero()->mMapPosition->mY};
           },
           {},
           [] { return cTimeOfDayManager::mHour >= 8 && cTimeOfDayManager::mHour < 12; }};
    s.reach = 1.0f;
    s.act = [](int64_t, cPlayer*, cEntity*) { holdOnly(0); };
    return s;
}

} // namespace

TEST(FishingLoop, Step1_TheRoadsFindsSoldAtFoddysStallBuyTheCooksWaterCarrotsAndCabbages) {
    std::error_code ec;
    std::filesystem::remove_all(keptLoopSave(0).parent_path(), ec);
    FirstHour h;
    h.seed = loopSeed();
    loopFigure("seed", static_cast<int>(h.seed));
    auto training = std::make_shared<Shopping>();
    training->list = {&DBItemBH::rWater, &DBItemBH::rCarrot};
    training->most = TRAINING_SETS;
    auto cabbages = std::make_shared<Shopping>();
    cabbages->list = {&DBItemBH::rCabbage};
    cabbages->most = CABBAGES;
    cabbages->keep = {&DBItemBH::rWater, &DBItemBH::rCarrot};
    h.road.stops = theRoadsGold();
    h.road.stops.insert(
        h.road.stops.end(),
        {
            foddysStallOpenForTheVisit(),
            shopAt("Foddy's stall: the finds sold, water and carrots", DBCharacterBH::rAshwick_Foddy, training),
            shopAt("Foddy's stall: cabbages", DBCharacterBH::rAshwick_Foddy, cabbages),
            saveWithF5(),
        });
    int64_t purseAfterSendOff = -1, purseBefore = -1;
    Bag bag;
    h.run(80000, [&](int64_t, cPlayer*, cEntity*) {
        if (purseBefore < 0) purseBefore = gold();
        if (h.road.at == 3 && purseAfterSendOff < 0) purseAfterSendOff = gold();
        bag = Bag::now();
    });
    loopFigure("stop_frames", stopFrames(h));
    ASSERT_TRUE(h.road.finished()) << h.where();
    keepLoopSave(h, 1, h.playedFrames());
    loopFigure("played_frames", static_cast<int>(h.playedFrames()));
    loopFigure("purse",
               fmt::format("start {}, send-off {}, sold {}, after water and carrots {}, after cabbages {}", purseBefore,
                           purseAfterSendOff, training->goldSold, training->goldAfter, cabbages->goldAfter));
    EXPECT_GE(purseAfterSendOff, purseBefore + 350) << "Ghenril's send-off gift";
    EXPECT_GT(training->sold, 0) << "the road's finds sold at the stall";
    EXPECT_EQ(bag.water, TRAINING_SETS);
    EXPECT_EQ(bag.carrots, TRAINING_SETS);
    EXPECT_EQ(bag.cabbages, CABBAGES);
    EXPECT_EQ(bag.cooking, 0);
}

TEST(FishingLoop, Step2_TheWaterAndCarrotsCookedAtTheFireTrainTheCookToTheSaladsWorthwhileLevel) {
    FirstHour h;
    ASSERT_TRUE(continueFrom(h, 1)) << NO_SAVE;
    auto training = std::make_shared<Training>();
    training->ingredients = {&DBItemBH::rWater, &DBItemBH::rCarrot};
    training->level = SALAD_COOKING_LEVEL;
    h.road.stops = {trainAtTheFire(training), saveWithF5()};
    int levelBefore = -1;
    int64_t waterBefore = -1;
    bool saladKnown = false;
    Bag bag;
    h.run(40000, [&](int64_t, cPlayer*, cEntity*) {
        if (levelBefore < 0) levelBefore = cookingLevel();
        if (waterBefore < 0) waterBefore = held(DBItemBH::rWater);
        saladKnown = DBRecipeBH::rFriedRatTailSalad && !DBRecipeBH::rFriedRatTailSalad->isLocked();
        bag = Bag::now();
    });
    ASSERT_TRUE(h.road.finished()) << h.where() << "; " << training->attempts << " attempts in " << training->batches
                                   << " batches, cooking " << bag.cooking;
    keepLoopSave(h, 2, loopFramesAt(1) + h.playedFrames());
    loopFigure("played_frames", static_cast<int>(h.playedFrames()));
    loopFigure("training", fmt::format("{} attempts in {} batches, cooking {} to {}", training->attempts,
                                       training->batches, levelBefore, bag.cooking));
    EXPECT_EQ(levelBefore, 0) << "the save came back with the cook untrained";
    EXPECT_GE(waterBefore, TRAINING_SETS) << "and with the stall's water";
    EXPECT_GE(bag.cooking, SALAD_COOKING_LEVEL);
    EXPECT_EQ(bag.water + training->attempts, waterBefore) << "an attempt took a water";
    // Every match at the fire tries the locks of the cook's recipes: past the salad's level it is known.
    EXPECT_TRUE(saladKnown);
}

TEST(FishingLoop, Step3_TheTailRatsAreHuntedAndTheSaladCookedUntilOneComesOut) {
    FirstHour h;
    ASSERT_TRUE(continueFrom(h, 2)) << NO_SAVE;
    // The hunt plays its own draws unless the chain is given others: with the first hour's, the first round's tails
    // now cook no salad, and a second round's hunt outlasts the step; this seed's first round cooks one.
    h.seed = loopSeed(TAIL_HUNT_SEED);
    const int64_t framesBefore = loopFramesAt(2);
    // One round: the pack hunted, then every tail it gave cooked with a cabbage.
    std::vector<std::shared_ptr<TailHunt>> hunts;
    std::vector<std::shared_ptr<Training>> cooks;
    auto round = [&] {
        auto hunt = std::make_shared<TailHunt>();
        auto cook = std::make_shared<Training>();
        // The cabbage first: the fire keeps the first recipe its slots make, and a tail alone is fried.
        cook->ingredients = {&DBItemBH::rCabbage, &DBItemBH::rRatTail};
        cook->until = [] { return held(DBItemBH::rCooking_FriedRatTailSalad) > 0; };
        cook->shot = "fishing_loop_salad.png";
        hunts.push_back(hunt);
        cooks.push_back(cook);
        return std::vector<Stop>{huntTheTailRats(hunt), trainAtTheFire(cook)};
    };
    // Potions for the bites of the rounds after the first, which the road's own do not last, from Wizardess Jimeah's
    // stall by the fire (she keeps it in the afternoon, when a second round begins); the cabbages kept from the sale.
    auto potions = std::make_shared<Shopping>();
    potions->list = {&DBItemBH::rHealth_S};
    potions->most = HUNT_POTIONS;
    potions->keep = {&DBItemBH::rCabbage, &DBItemBH::rWater, &DBItemBH::rCarrot, &DBItemBH::rRatTail};
    const std::string potionShop = "Wizardess Jimeah's stall: health potions";
    int64_t potionsBefore = -1;
    h.road.stops = round();
    h.road.stops.push_back(saveWithF5());
    std::string salad;
    int64_t tails = 0, tailsFound = 0, lastTails = 0, cabbagesBefore = -1;
    int rounds = 1, climbs = 0;
    bool outOfTime = false;
    Bag bag;
    h.run(FIRST_HOUR_FRAMES, [&](int64_t, cPlayer*, cEntity* e) {
        bag = Bag::now();
        if (!h.road.finished() && h.road.stops[h.road.at].what == potionShop && potions->goldBefore < 0)
            potionsBefore = held(DBItemBH::rHealth_S);
        // A fall in the hunt (the potions drunk) wakes the hero at the cellar's start below the town: up its ladder
        // again, the tails he has to the fire, and the next round finds the pack back with the map's load.
        if (!h.road.finished() && !e->mIsDead && cMapManager::mCurrentMapIndex != 0 &&
            h.road.stops[h.road.at].what == TAIL_HUNT && !hunts.back()->woken) {
            hunts.back()->woken = true;
            h.road.stops.insert(h.road.stops.begin() + static_cast<std::ptrdiff_t>(h.road.at), climbTheLadder());
            climbs++;
        }
        if (cabbagesBefore < 0) cabbagesBefore = held(DBItemBH::rCabbage);
        if (salad.empty()) salad = DBRecipeBH::rFriedRatTailSalad->getName();
        tails = held(DBItemBH::rRatTail);
        if (tails > lastTails) tailsFound += tails - lastTails;
        lastTails = tails;
        // The tails ran out before a salad came out: the pack comes back with the map, and is hunted again.
        const bool cooked = h.road.at == h.road.stops.size() - 1;
        if (cooked && held(DBItemBH::rCooking_FriedRatTailSalad) == 0 && held(DBItemBH::rCabbage) > 0) {
            // Jimeah's stall on the way, before the fire: from beside her the walk to the pack meets the same ground.
            std::vector<Stop> again{downALadder(), climbTheLadder()};
            if (rounds == 1) again.push_back(shopAt(potionShop, DBCharacterBH::rAshwick_WizardessJimeah, potions));
            again.push_back(backToTheFire());
            for (Stop& s : round())
                again.push_back(std::move(s));
            h.road.stops.insert(h.road.stops.begin() + static_cast<std::ptrdiff_t>(h.road.at), again.begin(),
                                again.end());
            rounds++;
        }
        // The loop's bound: the first hour of game time, counted from the new game.
        if (framesBefore + h.playedFrames() >= FIRST_HOUR_FRAMES) {
            outOfTime = true;
            pf::App::quit(0);
        }
    });
    int attempts = 0, drinks = 0, deaths = 0, rats = 0;
    std::string chances;
    for (const auto& c : cooks) {
        attempts += c->attempts;
        for (float chance : c->chances)
            chances += fmt::format("{}{:.1f} %", chances.empty() ? "" : ", ", chance * 100.0f);
    }
    for (const auto& t : hunts) {
        drinks += t->drinks;
        deaths += t->deaths;
        rats += t->pack;
    }
    ASSERT_FALSE(outOfTime) << "no salad within the first hour: " << rounds << " rounds, " << tailsFound << " tails, "
                            << attempts << " attempts; " << h.where();
    ASSERT_TRUE(h.road.finished()) << h.where() << "; " << rounds << " rounds, " << tailsFound << " tails";
    keepLoopSave(h, 3, framesBefore + h.playedFrames());
    loopFigure("played_frames", static_cast<int>(h.playedFrames()));
    loopFigure("stop_frames", stopFrames(h));
    loopFigure("hunt", fmt::format("{} rounds, {} rats, {} tails picked up, {} salad attempts, {} potions, {} falls, "
                                   "{} climbs back up",
                                   rounds, rats, tailsFound, attempts, drinks, deaths, climbs));
    loopFigure("salad_chance", chances);
    if (rounds > 1) {
        loopFigure("potions", fmt::format("{} left after the first round, {} bought for {} gold", potionsBefore,
                                          potions->sets, potions->goldSold - potions->goldAfter));
        EXPECT_EQ(potions->sets, HUNT_POTIONS) << "Jimeah's potions for the rounds after the first";
    }
    EXPECT_GT(tailsFound, 0) << "the pack's rats dropped tails and the hunter picked them up";
    for (const auto& c : cooks)
        for (const std::string& r : c->recipes)
            EXPECT_EQ(r, salad) << "a batch of tails and cabbages cooked as another dish";
    EXPECT_GE(bag.salads, 1) << "the salad in the bag";
    EXPECT_EQ(cabbagesBefore - bag.cabbages, attempts) << "an attempt took a cabbage";
    EXPECT_EQ(tailsFound - tails, attempts) << "and a tail";
}

TEST(FishingLoop, Step4_TheSaladBuysFishyTimsRodAndBaitsAndAFishIsLandedAtThePondByAshwicksNorthGate) {
    using Q = DBQuestBH;
    FirstHour h;
    ASSERT_TRUE(continueFrom(h, 3)) << NO_SAVE;
    const int64_t framesBefore = loopFramesAt(3);
    const std::string title = "学习钓鱼", brave(cLanguageDia::get("FishyTim.Offer.Brave"));
    const std::string handOver = "端给钓鱼大叔";
    auto angling = std::make_shared<Angling>();
    h.road.stops = {
        {"Fishy Tim's lesson",
         [] { return beside(DBCharacterBH::rFirlun_FishyTim); },
         {title, brave},
         [] { return cDia::questStarted(Q::rFirlun_FishyTim_TeachFishing) && !cDialogueManager::isActive(); }},
        {"the salad handed to Fishy Tim",
         [] { return beside(DBCharacterBH::rFirlun_FishyTim); },
         {title, handOver},
         [] { return cDia::questCheck(Q::rFirlun_FishyTim_TeachFishing, 1) && !cDialogueManager::isActive(); }},
        wearFromTheBag("the rod in hand", DBItemBH::rFishingRod_Basic, "fishing_loop_tims_reward.png"),
        wearFromTheBag("the bread on the hook", DBItemBH::rFishingBait_Bread, ""),
        // The pond by Ashwick's north gate, on the way back from Firlun.
        angleFromTheJetty(respack::POND_NORTHGATE_JETTY_X, respack::POND_NORTHGATE_JETTY_Y, angling),
    };
    int64_t saladsBefore = -1, rod = 0, bread = 0, fish = 0;
    int stageWithTheRod = -1;
    Bag bag;
    // Time to wait for his working hours, a whole day off among them.
    h.run(80000, [&](int64_t, cPlayer*, cEntity*) {
        bag = Bag::now();
        if (angling->landed) fish = held(angling->landed);
        if (saladsBefore < 0) saladsBefore = held(DBItemBH::rCooking_FriedRatTailSalad);
        if (h.road.at == 2 && stageWithTheRod < 0) {
            rod = held(DBItemBH::rFishingRod_Basic);
            bread = held(DBItemBH::rFishingBait_Bread);
            stageWithTheRod = cDia::questCheck(Q::rFirlun_FishyTim_TeachFishing, 1) ? 1 : 0;
        }
    });
    ASSERT_TRUE(h.road.finished()) << h.where() << "; " << angling->casts << " casts";
    const int64_t total = framesBefore + h.playedFrames();
    loopFigure("played_frames", static_cast<int>(h.playedFrames()));
    loopFigure("stop_frames", stopFrames(h));
    loopFigure("loop_game_minutes", fmt::format("{:.1f}", static_cast<double>(total) / 3600.0));
    loopFigure("fish", fmt::format("{} after {} casts", angling->landed->getName_NoQuotes_NoColor(), angling->casts));
    // His hand-over answer is offered only while a salad is in the bag; the lesson's first stage takes none.
    EXPECT_GE(saladsBefore, 1) << "the save came back with the salad";
    loopFigure("salads", fmt::format("{} before Tim, {} after", saladsBefore, bag.salads));
    EXPECT_EQ(stageWithTheRod, 1) << "the lesson's first stage is done";
    EXPECT_EQ(rod, 1) << "his basic rod";
    EXPECT_GE(bread, 20) << "and his twenty bread baits";
    EXPECT_GE(fish, 1) << "the fish in the bag";
    EXPECT_GE(angling->journalAfter, angling->journalBefore + 1) << "and in the fishing journal";
    // The whole loop, from the new game's cellar to the fish, within the first hour of game time.
    EXPECT_LT(total, FIRST_HOUR_FRAMES);
}
