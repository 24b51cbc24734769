// The real game, headless and in process, from a new game's own start in the cellar, played the way a newcomer
// plays the first hour along the main road: the arrow keys walk, the interact key talks, opens and uses, the mouse
// clicks the windows. No rule is called, no quest stage set and no console line typed; what the hero holds comes
// from the world's chests, talks and rewards. Each run keeps screenshots of its steps for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <fmt/format.h>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../platform/TempFolder.h"
#include "ambience/cTimeOfDayManager.h"
#include "combat/cEntityExtension_Status.h"
#include "content/DBCharacterBH.h"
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
#include "platform/App.h"
#include "platform/Input.h"
#include "platform/Renderer.h"
#include "platform/Time.h"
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
#include "ui/cGUIButton.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/input/cGUIButtonCollection_ShopSlot.h"
#include "ui/input/cGUIButton_InvSlot.h"
#include "ui/messages/cWindow_Message.h"
#include "world/DBMapObject.h"
#include "world/DBTerrain.h"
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

// The cellar's ladder up, as the presenter brought it in.
std::pair<float, float> ladderUp() {
    const cEntity* e = hero();
    float bestX = 0, bestY = 0, best = 1e9f;
    for (int i = 0; i < cMapManager::mLaddersOnMap_Total && i < static_cast<int>(cMapManager::mLaddersOnMap.size());
         i++) {
        const cMapObjectPlaceholder* l = cMapManager::mLaddersOnMap[static_cast<size_t>(i)];
        if (!l || !e) continue;
        const float d = std::hypot(l->mMapPosition.mX - e->mMapPosition->mX, l->mMapPosition.mY - e->mMapPosition->mY);
        if (d < best) {
            best = d;
            bestX = l->mMapPosition.mX;
            bestY = l->mMapPosition.mY;
        }
    }
    return {bestX, bestY};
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
    void run(int framesIn, const std::function<void(int64_t, cPlayer*, cEntity*)>& watch = {}) {
        testsupport::GameRun game{dir / "data", testsupport::newGame_ThenInGame(""), framesIn};
        game.keepNewGameStart = true;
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

Stop equipTheWeapon() {
    auto openedAt = std::make_shared<int64_t>(-1);
    Stop s{"the axe in hand",
           [] {
               return std::pair{hero()->mMapPosition->mX, hero()->mMapPosition->mY};
           },
           {},
           [] {
               const cPlayerWindowCollection* set = windows();
               const cItem* a = axe();
               return a && a->isEquipped() && set && !set->isInventoryOpen();
           }};
    s.reach = 1.0f;
    s.act = [openedAt](int64_t f, cPlayer* p, cEntity*) {
        cPlayerWindowCollection* set = p->mPlayerWindow;
        const cItem* a = axe();
        if (!set || !a) return;
        const bool open = set->isInventoryOpen();
        if (!open) {
            if (a->isEquipped() || f % 60 != 0) return;
            tapKey(f, "c");
            return;
        }
        if (*openedAt < 0) *openedAt = f;
        // Once the window has slid in: the right click on the axe, then the key again to put the menu away.
        if (f < *openedAt + 40 || f % 40 != 0) return;
        if (a->isEquipped()) {
            tapKey(f, "c");
            return;
        }
        for (cGUIButton_InvSlot* slot : set->mWindow_Inventory_Player->mButton_InventorySlot)
            if (slot && slot->mLinkedItem == a) {
                pf::Renderer::saveScreenshot(testsupport::runShotPath("first_hour_inventory.png"));
                clickOn(f, slot, true);
            }
    };
    return s;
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
                if (cCard_GameObject* c = me.mDeck->getFirstCardInState(cCard_GameObject::STATE_INDECK))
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
    int64_t sets = 0;
    size_t at = 0, raised = 0;
    bool selling = true;
    int64_t lastClick = -1000;
    int64_t goldBefore = -1, goldSold = -1, goldAfter = -1;
    int sold = 0;
};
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
                    slot->mLinkedItem->mQuantity > 0 && !keptFromSale(*slot->mLinkedItem)) {
                    clickOn(f, slot, true);
                    return;
                }
            b.selling = false;
            b.goldSold = gold();
            int setPrice = 0;
            for (const auto& slot : shop->mButton_ShopSlot)
                for (cItemData* const* ware : b.list)
                    if (slot->mItemSlot && slot->mItemSlot->mLinkedItem &&
                        slot->mItemSlot->mLinkedItem->mItemData == *ware)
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
            const cItem* ware = slot->mItemSlot ? slot->mItemSlot->mLinkedItem : nullptr;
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
    int batches = 0, attempts = 0;
    int64_t lastClick = -1000;
};
int cookingLevel() {
    const cEntity* e = hero();
    return e && e->mPlayerData ? e->mPlayerData->skill_GetLevel(DBSkillBH::rCraft_Cooking) : -1;
}
Stop trainAtTheFire(std::shared_ptr<Training> training) {
    auto enoughOrOut = [training] {
        if (cookingLevel() >= training->level) return true;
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
            clickOn(f, c->mButton_Confirm);
        } else if (c->craftState_IsCrafting()) {
            t.lastClick = f - 12;
            if (c->mRecipeActivity && c->mRecipeActivity->mMinigamePercChanger.mCurrent < 0.45f)
                clickOn(f, c->mCrafting_Action);
        } else if (c->craftState_IsComplete()) {
            pf::Renderer::saveScreenshot(testsupport::runShotPath("first_hour_training_done.png"));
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
    auto shopping = std::make_shared<Shopping>();
    // A bait for each snare: a snare that does not take leaves too little charm for the next.
    shopping->list = {&DBItemBH::rCreature_Bait_S, &DBItemBH::rCreature_SnareTrap_S};
    auto hunt = std::make_shared<Hunt>();
    const std::string confident(cLanguageDia::get("Ghenril.Start.AnswerA"));
    h.road.stops = {
        // The start room's: the cellar's other rooms lead on into the far dungeons.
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
        buyFromJospeth(shopping),
        // The field's rats roam a few steps north of where its runs start.
        catchACreature(respack::FIELD_START_X - 1.5f, respack::FIELD_START_Y - 16.0f, hunt),
    };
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
