#include "support/Autopilot.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <fmt/format.h>
#include <queue>

#include "app/cCore.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "core/cUniquePrefabData.h"
#include "core/cUtil.h"
#include "entities/DBEntity.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "menus/cWindow_Inventory_Other.h"
#include "menus/cWindow_Inventory_Player.h"
#include "platform/Input.h"
#include "saves/cGameSaveManager.h"
#include "story/DBLock.h"
#include "story/DBSwitch.h"
#include "story/cDialogueChoice.h"
#include "story/cDialogueManager.h"
#include "story/cLock.h"
#include "story/cQuestData.h"
#include "story/cWindow_Dialogue.h"
#include "support/MainQuestRoute.h"
#include "support/StopWalk.h"
#include "tools/respack/StandInChests.h"
#include "ui/cGUIButton.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/details/cWindow_SmartBoxModular_Main.h"
#include "ui/hud/cHotbar.h"
#include "ui/input/cGUIButton_InvSlot.h"
#include "ui/messages/cWindow_Message.h"
#include "world/DBTerrain.h"
#include "world/cCamera.h"
#include "world/cFadeManager.h"
#include "world/cMapManager.h"
#include "world/cMapPosition.h"
#include "world/cTile.h"

namespace testsupport {

namespace {

constexpr int KEY_UP = 'w', KEY_DOWN = 's', KEY_LEFT = 'a', KEY_RIGHT = 'd', KEY_INTERACT = 'e';
constexpr int KEY_QUICKSAVE = pf::keys::F1 + 4;
constexpr int KEY_PLAYER_MENU = 'c';
// A tap is held this many frames, as a finger does; a frame or two is what the game reads as a press.
constexpr int TAP_FRAMES = 3;
// The reader's pace in a talk: a line clicked on once it has shown this long.
constexpr int64_t TALK_GAP = 18;
// Walking that gains less than this in so many frames is stuck (a wanderer in the way, a corner caught).
constexpr float STUCK_GAIN = 0.4f;
constexpr int64_t STUCK_FRAMES = 90;

bool walkable(int x, int y) {
    const cTile* t = cMapManager::getTileSafe(x, y);
    return t && t->mTerrainData && t->mBakedCollisionType_Final == DBTerrain::COLLISION_NORMAL_GROUND;
}

float gap(float ax, float ay, float bx, float by) {
    return std::hypot(ax - bx, ay - by);
}

cPlayer* mainPlayer() {
    return cPlayer::mMainPlayer;
}

bool shown(const cWindow* w) {
    return w && w->mIsActive;
}

// Every live creature on the hero's map: the loose entities and those the map presenter keeps live.
template <typename F> void forEachLiveEntity(const cEntity* heroIn, F&& fIn) {
    auto consider = [&](cEntity* e) {
        if (!e || e == heroIn || !e->mIsActive || e->mIsDead || !e->mMapPosition ||
            e->mMapPosition->mMapIndex != heroIn->mMapPosition->mMapIndex)
            return;
        fIn(e);
    };
    for (cEntity* e : cEntity::mStaticArray)
        consider(e);
    for (cUniquePrefabData* u : DBEntity::mUniquePrefabData)
        if (u)
            for (cEntity* e : u->mMapPresenter_Entity)
                consider(e);
}

} // namespace

RoadStep cellarChestStep() {
    RoadStep chest;
    chest.kind = RoadStep::Kind::Loot;
    chest.what = "the cellar's first chest";
    chest.map = 1;
    chest.x = respack::NEW_GAME_CHEST_X;
    chest.y = respack::NEW_GAME_CHEST_Y;
    return chest;
}

std::vector<RoadStep> mainQuestRoad(int fromStageIn) {
    std::vector<RoadStep> road;
    for (const RouteLeg& leg : mainQuestRoute()) {
        if (leg.stage < fromStageIn) continue;
        const int stage = leg.stage;
        auto reached = [stage] { return Autopilot::mainQuestStage() >= stage; };
        for (size_t i = 0; i < leg.steps.size(); i++) {
            const RouteStep& r = leg.steps[i];
            const bool last = i + 1 == leg.steps.size();
            RoadStep s;
            s.what = r.what;
            s.map = r.map;
            s.x = r.x;
            s.y = r.y;
            s.stage = stage;
            switch (r.kind) {
            case RouteStepKind::Walk:
                s.kind = RoadStep::Kind::Walk;
                break;
            case RouteStepKind::Talk:
                s.kind = RoadStep::Kind::Talk;
                s.who = [at = r.character] { return at ? *at : nullptr; };
                for (const std::string& a : r.answers)
                    s.answers.push_back(head(a.c_str()));
                if (last) s.done = reached;
                break;
            case RouteStepKind::Fetch:
                s.kind = RoadStep::Kind::Loot;
                break;
            case RouteStepKind::Beat:
                s.kind = RoadStep::Kind::Beat;
                s.done = reached;
                break;
            case RouteStepKind::Level:
                s.kind = RoadStep::Kind::Level;
                s.level = leg.levelWanted;
                break;
            case RouteStepKind::Travel:
                s.kind = RoadStep::Kind::Climb;
                s.toMap = r.toMap;
                break;
            case RouteStepKind::Open:
                // Used as a chest is, with the key in the bag; done once it stands open.
                s.kind = RoadStep::Kind::Loot;
                s.done = [sw = r.openSwitch, lock = r.openLock] {
                    const cLock* l = lock >= 0 ? DBLock::getSafe(lock) : nullptr;
                    return sw >= 0 ? DBSwitch::hasBeenActivatedSafe(sw) : l && !l->mIsLocked;
                };
                break;
            case RouteStepKind::Buy:
                // Shopping is left to a leg that needs it; walking to the seller keeps the road's order.
                s.kind = RoadStep::Kind::Walk;
                break;
            }
            road.push_back(std::move(s));
        }
        RoadStep save;
        save.kind = RoadStep::Kind::Save;
        save.what = fmt::format("F5 at stage {}", stage);
        save.stage = stage;
        road.push_back(std::move(save));
    }
    return road;
}

cEntity* Autopilot::hero() {
    cPlayer* p = mainPlayer();
    return p ? p->mCurrentlyControllingEntity : nullptr;
}

int Autopilot::heroLevel() {
    const cEntity* e = hero();
    return e && e->mPlayerData ? e->mPlayerData->mLevel : -1;
}

int Autopilot::mainQuestStage() {
    const cQuestData* q = DBQuestBH::rMainQuest;
    if (!q || !q->hasStarted() || !q->mQuestCurrentlyAtNode) return -1;
    return q->mQuestCurrentlyAtNode->mQuestID_ChildOnly;
}

int64_t Autopilot::stepDoneAt(size_t indexIn) const {
    return indexIn < mDoneAt.size() ? mDoneAt[indexIn] : -1;
}

std::string Autopilot::report() const {
    const cEntity* e = hero();
    const std::string where = e && e->mMapPosition
                                  ? fmt::format("map {} at ({:.1f}, {:.1f})", e->mMapPosition->mMapIndex,
                                                e->mMapPosition->mX, e->mMapPosition->mY)
                                  : std::string("no hero");
    const std::string step = mAt < mRoad.size()
                                 ? fmt::format("step {} of {} \"{}\"", mAt + 1, mRoad.size(), mRoad[mAt].what)
                                 : std::string("road done");
    const cItemData* weapon =
        e && e->mPlayerData ? e->mPlayerData->mCurrentWeaponHitData.mWeapon_Main.mItemDataBasedOn : nullptr;
    return fmt::format("{}; hero on {}, level {}, {:.0f} HP of {:.0f}, {}, fallen {} times; main quest stage {}", step,
                       where, heroLevel(), e ? e->mStatHP_ : 0.0f, e ? e->mStatTHP : 0.0f,
                       weapon ? weapon->mItemName : std::string("bare hands"), mDeaths, mainQuestStage());
}

// ---- Keys and mouse ----

void Autopilot::tap(int keyIn) {
    if (mTapUntil.count(keyIn) || mHeldNow[keyIn]) return;
    mTapUntil[keyIn] = -1;
}

void Autopilot::clickAt(pf::Vec2 screenPixelsIn, int64_t, int buttonIn) {
    if (mClickPhase != 0) return;
    mClickAt = screenPixelsIn;
    mClickButton = buttonIn;
    mClickPhase = 1;
}

void Autopilot::click(const cGUIButton* bIn, int64_t frameIn) {
    if (!bIn || !bIn->isActive()) return;
    const pf::Rectf r = bIn->isInBounds_Sub_GetRect();
    clickAt({r.x + r.w * 0.5f, r.y + r.h * 0.5f}, frameIn);
}

void Autopilot::applyKeys(int64_t frameIn) {
    // A tap goes down this frame and up TAP_FRAMES later.
    for (auto it = mTapUntil.begin(); it != mTapUntil.end();) {
        if (it->second < 0) it->second = frameIn + TAP_FRAMES;
        if (frameIn < it->second) {
            mWantHeld[it->first] = true;
            ++it;
        } else {
            it = mTapUntil.erase(it);
        }
    }
    for (auto& [key, held] : mHeldNow)
        if (held && !mWantHeld.count(key)) {
            pf::Input::setKeyState(key, false);
            held = false;
        }
    for (const auto& [key, want] : mWantHeld)
        if (want && !mHeldNow[key]) {
            pf::Input::setKeyState(key, true);
            mHeldNow[key] = true;
        }
    // The mouse: a click takes three frames (move, press, let go); an attack holds the left button where it aims.
    bool down[2] = {mAttackHeld, false};
    if (mClickPhase > 0) {
        mMouse = mClickAt;
        down[0] = mClickButton == 0 && mClickPhase == 2;
        down[1] = mClickButton == 1 && mClickPhase == 2;
        mClickPhase = mClickPhase == 3 ? 0 : mClickPhase + 1;
    }
    pf::Input::setMousePosition(mMouse);
    for (int b = 0; b < 2; b++)
        if (pf::Input::getMouseButton(b) != down[b]) pf::Input::setMouseButton(b, down[b]);
}

void Autopilot::aimAt(pf::Vec2 worldIn) {
    // The camera maps screen to world linearly: three points of it give the way back.
    const pf::Vec2 o = cCamera::screenToWorldPosition({0, 0});
    const pf::Vec2 ax = cCamera::screenToWorldPosition({1000, 0});
    const pf::Vec2 ay = cCamera::screenToWorldPosition({0, 1000});
    const float sx = (ax.x - o.x) / 1000.0f, sy = (ay.y - o.y) / 1000.0f;
    if (std::fabs(sx) < 1e-6f || std::fabs(sy) < 1e-6f) return;
    mMouse = {std::clamp((worldIn.x - o.x) / sx, 0.0f, float(pf::Input::screenWidth() - 1)),
              std::clamp((worldIn.y - o.y) / sy, 0.0f, float(pf::Input::screenHeight() - 1))};
}

// ---- The frame ----

void Autopilot::feed(int64_t frameIn) {
    mWantHeld.clear();
    mAttackHeld = false;
    cEntity* e = hero();
    // Until the game is entered the menus are the script's: the autopilot leaves keys and mouse alone.
    if (!cCore::mAppState_QuickBool_IsInGame && !mInGame) return;
    mInGame = true;
    if (mDoneAt.size() < mRoad.size()) mDoneAt.resize(mRoad.size(), -1);
    // A fall is seen through the death screen's fade: back on his feet after it, the hero takes the road up again.
    if (e && (e->mIsDead || e->mStatHP_ <= 0)) {
        mFallen = true;
    } else if (e && mFallen && !cUtil::isChangingMapOrStage()) {
        mFallen = false;
        mDeaths++;
        backFromTheSpawn();
    }
    if (cCore::mAppState_QuickBool_IsInGame && e && e->mMapPosition && !finished() && !cUtil::isChangingMapOrStage()) {
        if (mStepStartedAt < 0) {
            mStepStartedAt = frameIn;
            mMapAtStepStart = cMapManager::mCurrentMapIndex;
            mLastProgressAt = frameIn;
            mProgressX = e->mMapPosition->mX;
            mProgressY = e->mMapPosition->mY;
        }
        if (!windowsAndTalk(frameIn) && !fight(frameIn)) step(frameIn);
    }
    applyKeys(frameIn);
}

// Fallen and back at the spawn point on another map than the road's: the way out of there (the route's own
// ladder from that map), then the leg under way again from its first step.
void Autopilot::backFromTheSpawn() {
    if (finished() || mRoad[mAt].kind == RoadStep::Kind::Save || cMapManager::mCurrentMapIndex == mRoad[mAt].map)
        return;
    size_t first = mAt;
    while (first > 0 && mRoad[first - 1].stage == mRoad[mAt].stage && mRoad[first - 1].kind != RoadStep::Kind::Save)
        first--;
    mAt = first;
    for (const RouteLeg& leg : mainQuestRoute())
        for (const RouteStep& r : leg.steps)
            if (r.kind == RouteStepKind::Travel && r.map == cMapManager::mCurrentMapIndex && r.map != mRoad[mAt].map) {
                RoadStep out;
                out.kind = RoadStep::Kind::Climb;
                out.what = "back from the spawn point: " + r.what;
                out.map = r.map;
                out.x = r.x;
                out.y = r.y;
                out.toMap = r.toMap;
                out.stage = mRoad[mAt].stage;
                mRoad.insert(mRoad.begin() + static_cast<std::ptrdiff_t>(mAt), out);
                mDoneAt.insert(mDoneAt.begin() + static_cast<std::ptrdiff_t>(mAt), -1);
                break;
            }
    mStepStartedAt = mPressedAt = -1;
    mTalked = false;
    mPath.clear();
    mReplans = 0;
}

// The windows a player answers before anything else: a message box's OK, an opened chest's take-all and close, a
// talk read on line by line with the wanted answer clicked. True while one of them holds the hero.
bool Autopilot::windowsAndTalk(int64_t frameIn) {
    cPlayer* p = mainPlayer();
    const cWindow_Message* box = cWindow_Message::mSpecificClassInstance;
    if (shown(box) && cWindow_Message::getCurrent()) {
        if (frameIn >= mLastBoxClick + 30) {
            click(box->mButton_OK && box->mButton_OK->isActive() ? box->mButton_OK : box->mButton_Yes, frameIn);
            mLastBoxClick = frameIn;
        }
        return true;
    }
    cWindow_Inventory_Other* chest = p && p->mPlayerWindow ? p->mPlayerWindow->mWindow_Inventory_Other : nullptr;
    if (shown(chest)) {
        if (mChestSince < 0) mChestSince = frameIn;
        if (frameIn == mChestSince + 20) click(chest->mButton_TakeAll, frameIn);
        if (frameIn >= mChestSince + 50 && frameIn % 20 == 0) click(chest->mButton_Close, frameIn);
        return true;
    }
    if (mChestSince >= 0 && mAt < mRoad.size() && mRoad[mAt].kind == RoadStep::Kind::Loot) stepDone(frameIn);
    mChestSince = -1;
    cWindow_Inventory* bag = p && p->mPlayerWindow ? p->mPlayerWindow->mWindow_Inventory_Player : nullptr;
    if (shown(bag)) {
        if (!equipFromBag(bag, frameIn) && frameIn % 20 == 0) click(bag->mButton_Close, frameIn);
        return true;
    }
    cWindow_Dialogue* talk = cWindow_Dialogue::mSpecificClassInstance;
    if (!cDialogueManager::isActive() || !talk) return false;
    mTalked = true;
    if (talk->mCurrentState != cWindow_Dialogue::STATE_SHOWING_FINISHEDPLAYINGTEXT ||
        frameIn < mLastDialogueInput + TALK_GAP)
        return true;
    mLastDialogueInput = frameIn;
    if (!cDialogueManager::mChoice_IsActive) {
        tap(KEY_INTERACT);
        return true;
    }
    // The first wanted answer on show; else the topmost answer, as a player reads them.
    const cDialogueChoice* pick = nullptr;
    if (mAt < mRoad.size())
        for (const std::string& want : mRoad[mAt].answers) {
            for (int i = 0; i < cDialogueManager::MAX_CHOICES && !pick; i++) {
                const cDialogueChoice* c = cDialogueManager::mChoice[static_cast<size_t>(i)].get();
                if (c && c->mIsActive && c->mPreSorted_Text.find(want) != std::string::npos) pick = c;
            }
            if (pick) break;
        }
    for (int i = cDialogueManager::MAX_CHOICES - 1; i >= 0 && !pick; i--) {
        const cDialogueChoice* c = cDialogueManager::mChoice[static_cast<size_t>(i)].get();
        if (c && c->mIsActive) pick = c;
    }
    if (pick) click(pick->mButton, frameIn);
    return true;
}

// Whether a creature is one to fight: not of the hero's side, not one that cannot die.
static bool hostileTo(const cEntity* eIn, const cEntity* heroIn) {
    return !eIn->mPlayerData && !eIn->mCreaturePartyData && !eIn->isFriendlyWith(heroIn) && !eIn->isImmortal() &&
           !eIn->getFaction_IsImmortal();
}

// A creature that comes for the hero is fought where it stands: the mouse held on it, the hero closing in.
bool Autopilot::fight(int64_t frameIn) {
    cEntity* h = hero();
    cEntity* foe = nullptr;
    float best = 1e9f;
    forEachLiveEntity(h, [&](cEntity* e) {
        if (!hostileTo(e, h)) return;
        const float d = gap(e->mMapPosition->mX, e->mMapPosition->mY, h->mMapPosition->mX, h->mMapPosition->mY);
        const bool coming = e->isInCombat() ? d < 7.0f : d < 2.5f;
        if (coming && d < best) {
            best = d;
            foe = e;
        }
    });
    if (!foe) return false;
    drinkWhenHurt(frameIn);
    aimAt(foe->getPosition());
    mAttackHeld = mClickPhase == 0;
    if (best > 1.2f) walkTo(foe->mMapPosition->mX, foe->mMapPosition->mY, 1.0f, 0);
    mPath.clear();
    return true;
}

// Below half health, the hotbar key of a health potion the bar shows, one at a time.
void Autopilot::drinkWhenHurt(int64_t frameIn) {
    const cEntity* h = hero();
    if (!h->mPlayerData || !h->mPlayerData->mHotbarMain || h->mStatHP_ > h->mStatTHP * 0.5f ||
        frameIn < mLastDrinkAt + 90)
        return;
    cHotbar* bar = h->mPlayerData->mHotbarMain.get();
    for (int i = 0; i < bar->getTotalSlots() && i < 10; i++) {
        const cHotbarSlot* slot = bar->getHotbarSlot(i);
        const cItemData* d = slot->mLinkedItem ? slot->mLinkedItem->mItemData : slot->mLinkedItemData;
        if (d && (d == DBItemBH::rHealth_S || d == DBItemBH::rHealth_M || d == DBItemBH::rHealth_L)) {
            tap(i == 9 ? '0' : '1' + i);
            mLastDrinkAt = frameIn;
            return;
        }
    }
}

// ---- Walking ----

bool Autopilot::planPath(float xIn, float yIn) {
    const cEntity* h = hero();
    const int n = cMapManager::MAPPING_TILESINMAP;
    const int sx = int(h->mMapPosition->mX), sy = int(h->mMapPosition->mY), tx = int(xIn), ty = int(yIn);
    mPath.clear();
    mPathToX = xIn;
    mPathToY = yIn;
    mPathMap = cMapManager::mCurrentMapIndex;
    if (sx < 0 || sy < 0 || sx >= n || sy >= n || tx < 0 || ty < 0 || tx >= n || ty >= n) return false;
    // A* over the map's walkable cells, eight ways without cutting a corner; the goal may itself be a blocked cell
    // (the chest, the ladder, the one spoken to).
    std::vector<int32_t> g(size_t(n) * n, INT_MAX);
    std::vector<int32_t> from(size_t(n) * n, -1);
    using Node = std::pair<int32_t, int32_t>;
    std::priority_queue<Node, std::vector<Node>, std::greater<>> open;
    auto h8 = [&](int x, int y) {
        const int dx = std::abs(x - tx), dy = std::abs(y - ty);
        return 10 * (dx + dy) - 6 * std::min(dx, dy);
    };
    const int32_t start = sy * n + sx, goal = ty * n + tx;
    g[size_t(start)] = 0;
    open.push({h8(sx, sy), start});
    int expansions = 0;
    while (!open.empty() && expansions < 600000) {
        const auto [f, at] = open.top();
        open.pop();
        const int x = at % n, y = at / n;
        if (f - h8(x, y) > g[size_t(at)]) continue;
        if (at == goal) break;
        ++expansions;
        for (int dy = -1; dy <= 1; dy++)
            for (int dx = -1; dx <= 1; dx++) {
                if (!dx && !dy) continue;
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= n || ny >= n) continue;
                const int32_t ni = ny * n + nx;
                if (ni != goal && !walkable(nx, ny)) continue;
                if (dx && dy && (!walkable(x + dx, y) || !walkable(x, y + dy))) continue;
                const int32_t cost = g[size_t(at)] + (dx && dy ? 14 : 10);
                if (cost >= g[size_t(ni)]) continue;
                g[size_t(ni)] = cost;
                from[size_t(ni)] = at;
                open.push({cost + h8(nx, ny), ni});
            }
    }
    if (g[size_t(goal)] == INT_MAX) return false;
    for (int32_t at = goal; at != start && at >= 0; at = from[size_t(at)])
        mPath.push_back({at % n, at / n});
    return true;
}

// Keys towards the place along the path; true once within closeEnoughIn of it.
bool Autopilot::walkTo(float xIn, float yIn, float closeEnoughIn, int64_t frameIn) {
    const cEntity* h = hero();
    const float hx = h->mMapPosition->mX, hy = h->mMapPosition->mY;
    if (gap(hx, hy, xIn, yIn) <= closeEnoughIn) {
        mPath.clear();
        return true;
    }
    const bool stuck = frameIn > 0 && frameIn - mLastProgressAt > STUCK_FRAMES;
    if (mPath.empty() || mPathMap != cMapManager::mCurrentMapIndex || gap(mPathToX, mPathToY, xIn, yIn) > 1.5f ||
        stuck) {
        if (stuck) mReplans++;
        mLastProgressAt = frameIn;
        mProgressX = hx;
        mProgressY = hy;
        // No way through the walls: straight at it, as a player who cannot see one would. Standing in the goal's
        // own cell the way is empty: the last stretch is walked straight too.
        if (!planPath(xIn, yIn) || mPath.empty()) mPath.assign(1, {int(xIn), int(yIn)});
    }
    if (gap(hx, hy, mProgressX, mProgressY) > STUCK_GAIN) {
        mLastProgressAt = frameIn;
        mProgressX = hx;
        mProgressY = hy;
    }
    // The next node reached is passed; the last one is the goal itself.
    while (mPath.size() > 1 && gap(hx, hy, float(mPath.back().first) + 0.5f, float(mPath.back().second) + 0.5f) < 0.45f)
        mPath.pop_back();
    float nx = float(mPath.back().first) + 0.5f, ny = float(mPath.back().second) + 0.5f;
    if (mPath.size() == 1) {
        nx = xIn;
        ny = yIn;
    }
    // A step aside while stuck: across the way it was going, for a few frames.
    const float dx = nx - hx, dy = ny - hy;
    const bool side = mReplans % 2 == 1 && frameIn - mLastProgressAt < 20;
    const float mx = side ? -dy : dx, my = side ? dx : dy;
    const float dead = 0.12f;
    if (mx > dead) hold(KEY_RIGHT);
    if (mx < -dead) hold(KEY_LEFT);
    if (my > dead) hold(KEY_DOWN);
    if (my < -dead) hold(KEY_UP);
    return false;
}

// ---- The road ----

void Autopilot::stepDone(int64_t frameIn) {
    if (mAt >= mRoad.size()) return;
    mDoneAt[mAt] = frameIn;
    const size_t done = mAt;
    mAt++;
    mStepStartedAt = mPressedAt = -1;
    mTalked = false;
    mPath.clear();
    mReplans = 0;
    if (onStepDone) onStepDone(done);
}

// A weapon carried while the hands are bare: the player menu opened, to wear it from the bag.
bool Autopilot::wantsToEquip(int64_t frameIn) {
    const cEntity* h = hero();
    if (!h->mPlayerData || !h->mInventory || h->mPlayerData->mCurrentWeaponHitData.mWeapon_Main.mItemDataBasedOn)
        return false;
    const cItem* carried = nullptr;
    for (const auto& i : h->mInventory->mItem)
        if (i && i->mItemData && i->mItemData->isWeapon() && !i->isEquipped() && i.get() != mEquipGivenUp)
            carried = i.get();
    if (!carried) return false;
    if (mEquipOpenedAt < 0 || frameIn >= mEquipOpenedAt + 240) {
        // A menu that never showed the bag: this one is left in the bag.
        if (mEquipOpenedAt >= 0) mEquipGivenUp = carried;
        tap(KEY_PLAYER_MENU);
        mEquipOpenedAt = frameIn;
        mEquipHoverSince = -1;
    }
    return true;
}

// In the open bag: the pointer rests on the weapon until its details show, then their use button wears it. False
// once there is nothing left to wear (the bag is closed then).
bool Autopilot::equipFromBag(cWindow_Inventory* bagIn, int64_t frameIn) {
    const cEntity* h = hero();
    if (mEquipOpenedAt < 0 || !h->mPlayerData || h->mPlayerData->mCurrentWeaponHitData.mWeapon_Main.mItemDataBasedOn)
        return false;
    const cGUIButton_InvSlot* slot = nullptr;
    for (const cGUIButton_InvSlot* b : bagIn->mButton_InventorySlot)
        if (b && b->isActive() && b->mLinkedItem && b->mLinkedItem->mItemData &&
            b->mLinkedItem->mItemData->isWeapon() && !b->mLinkedItem->isEquipped() && b->mLinkedItem != mEquipGivenUp)
            slot = b;
    if (!slot) return false;
    if (mEquipHoverSince < 0) mEquipHoverSince = frameIn;
    // The details say the right button wears it: once they show for the weapon, a right click on its slot.
    const cPlayer* p = mainPlayer();
    const cWindow_SmartBoxModular_Main* details = p->mPlayerWindow->mWindow_SmartBoxMain;
    const pf::Rectf r = slot->isInBounds_Sub_GetRect();
    const pf::Vec2 centre{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    if (details && shown(details) && details->mCurrentlyLinked_Item == slot->mLinkedItem &&
        frameIn >= mEquipHoverSince + 20 && (frameIn - mEquipHoverSince) % 40 == 0)
        clickAt(centre, frameIn, 1);
    else if (mClickPhase == 0)
        mMouse = centre;
    if (frameIn >= mEquipHoverSince + 200) {
        mEquipGivenUp = slot->mLinkedItem;
        return false;
    }
    return true;
}

void Autopilot::step(int64_t frameIn) {
    RoadStep& s = mRoad[mAt];
    const cEntity* h = hero();
    if (wantsToEquip(frameIn)) return;
    switch (s.kind) {
    case RoadStep::Kind::Walk:
        if (walkTo(s.x, s.y, 0.6f, frameIn)) stepDone(frameIn);
        return;
    case RoadStep::Kind::Climb:
        if (s.toMap >= 0 ? cMapManager::mCurrentMapIndex == s.toMap
                         : cMapManager::mCurrentMapIndex != mMapAtStepStart) {
            stepDone(frameIn);
            return;
        }
        [[fallthrough]];
    case RoadStep::Kind::Loot:
        if (s.done && s.done()) {
            stepDone(frameIn);
            return;
        }
        // Up beside it, then the interact key; again a while later if nothing opened.
        if (!walkTo(s.x, s.y, 1.1f, frameIn)) return;
        if (mPressedAt < 0 || frameIn >= mPressedAt + 90) {
            tap(KEY_INTERACT);
            mPressedAt = frameIn;
        }
        return;
    case RoadStep::Kind::Talk: {
        if (mTalked && (!s.done || s.done())) {
            stepDone(frameIn);
            return;
        }
        mTalked = false;
        cCharacterData* c = s.who ? s.who() : nullptr;
        if (!c) return;
        const cEntity* body = c->mLinkedPlaceholder ? c->mLinkedPlaceholder->mLinkedEntity : nullptr;
        float cx = c->mMapPosition_Current_.mX, cy = c->mMapPosition_Current_.mY;
        if (body && body->mMapPosition && body->mIsActive) {
            cx = body->mMapPosition->mX;
            cy = body->mMapPosition->mY;
        }
        if (!walkTo(cx, cy + 0.9f, 0.5f, frameIn) && gap(h->mMapPosition->mX, h->mMapPosition->mY, cx, cy) > 1.3f)
            return;
        // Facing them, the interact key.
        if (cy < h->mMapPosition->mY - 0.3f && frameIn % 8 < 2) hold(KEY_UP);
        if (mPressedAt < 0 || frameIn >= mPressedAt + 60) {
            tap(KEY_INTERACT);
            mPressedAt = frameIn;
        }
        return;
    }
    case RoadStep::Kind::Beat:
        // Where the body stands: the fight itself is the frame's fight, taken before any step.
        if (s.done && s.done()) {
            stepDone(frameIn);
            return;
        }
        walkTo(s.x, s.y, 1.5f, frameIn);
        return;
    case RoadStep::Kind::Level: {
        // The hunting ground until the level the next fights ask for: the nearest creature there that a hero of
        // this health can take on is walked up to (the frame's fight takes it from there); none in sight, a round
        // of the ground.
        if (heroLevel() >= s.level) {
            stepDone(frameIn);
            return;
        }
        const cEntity* prey = nullptr;
        float best = 30.0f;
        forEachLiveEntity(h, [&](cEntity* e) {
            const float d = gap(e->mMapPosition->mX, e->mMapPosition->mY, h->mMapPosition->mX, h->mMapPosition->mY);
            if (hostileTo(e, h) && e->mStatHP_ <= h->mStatTHP * 3.0f && d < best) {
                best = d;
                prey = e;
            }
        });
        if (prey) {
            walkTo(prey->mMapPosition->mX, prey->mMapPosition->mY, 1.0f, frameIn);
            return;
        }
        const float turn = float(frameIn / 900 % 8) * 0.785f;
        walkTo(s.x + 8.0f * std::cos(turn), s.y + 8.0f * std::sin(turn), 1.0f, frameIn);
        return;
    }
    case RoadStep::Kind::Save: {
        // The save sign's writing, then written: that F5's save is on the disk. A press the game turned down (too
        // soon after another save) is pressed again.
        const int result = cGameSaveManager::mLastSaveCurrentGameResult;
        if (mPressedAt < 0) {
            mSawWriting = false;
            tap(KEY_QUICKSAVE);
            mPressedAt = frameIn;
            return;
        }
        if (result == cGameSaveManager::SAVECURRENT_WRITING) mSawWriting = true;
        if (mSawWriting && result == cGameSaveManager::SAVECURRENT_SAVED)
            stepDone(frameIn);
        else if (!mSawWriting && frameIn >= mPressedAt + 240)
            mPressedAt = -1;
        return;
    }
    }
}

} // namespace testsupport
