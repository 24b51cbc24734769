// The real game, headless and in process, from a new game started a few steps from one object: the player walks
// up to a sign, a bed, a lever and a trap the player has placed; the interaction finder offers it with its bubble
// over it and its hint on screen, and the interact press does what that object does. Each case keeps a
// screenshot of the offer for a person to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "../platform/TempFolder.h"
#include "app/cCore.h"
#include "content/DBItemBH.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "menus/cWindow_Literature.h"
#include "platform/Label.h"
#include "platform/Renderer.h"
#include "rules/cGameChanger.h"
#include "story/DBSwitch.h"
#include "story/cInteractionManager.h"
#include "support/GameRun.h"
#include "support/MenuRoad.h"
#include "tools/respack/StandInMap0_Ashwick.h"
#include "tools/respack/StandInMap0_Locks.h"
#include "tools/respack/StandInMap0_Travel.h"
#include "ui/hud/cWindow_InteractionDescription.h"
#include "world/cFadeManager.h"
#include "world/cMapItem.h"
#include "world/cMapObject.h"
#include "world/cMapPosition.h"

namespace {

constexpr int SHIFT = testsupport::NEW_GAME_SHIFT;
// The walk north, the look at the offer, the press and a while for what it does.
constexpr int WALK_FROM = 400, WALK_TO = 480, OFFER = 510, PRESS = 520, RUN_END = 640;

enum class Kind { SIGN, BED, LEVER, PLACED_TRAP };

struct Walk {
    const char* name;
    Kind kind;
    float x, y; // the object's tile on map 0
    // The side the walk comes from: south (walking north) or north (walking south).
    bool fromSouth = true;
};

std::ostream& operator<<(std::ostream& o, const Walk& w) {
    return o << w.name;
}

struct Seen {
    bool offered = false;   // the finder's current candidate is the object
    bool bubble = false;    // its bubble shows
    std::string hint;       // the hint's first line
    bool performed = false; // what the object does, after the press
    bool performedEarly = false;
    float nearest = 1e9f;
};

cEntity* hero() {
    cPlayer* p = cPlayer::getMainPlayer();
    return p ? p->mCurrentlyControllingEntity : nullptr;
}

class FinderWalkRun : public ::testing::TestWithParam<Walk> {};

TEST_P(FinderWalkRun, TheObjectIsOfferedWithItsBubbleAndHintAndThePressUsesIt) {
    const Walk& w = GetParam();
    TempFolder dir;
    auto at = [](int f) { return std::to_string(f); };
    const std::string key = w.fromSouth ? "Up" : "Down";
    const std::string script =
        testsupport::newGame_ThenInGame(at(WALK_FROM) + " key down " + key + "\n" + at(WALK_TO) + " key up " + key +
                                        "\n" + at(PRESS) + " key down e\n" + at(PRESS + 2) + " key up e\n");
    // Nearly two and a half tiles off the object: out of the finder's reach until the walk.
    const testsupport::GameRun game{
        dir / "data", script, RUN_END + SHIFT, "", -1, w.x, w.y + (w.fromSouth ? 2.4f : -2.4f)};
    Seen s;
    cItem* trap = nullptr;
    int64_t trapsHeld = 0;
    const std::string shot = testsupport::runShotPath(std::string("finder_walk_") + w.name + ".png");
    testsupport::runGame(game, [&](int64_t frame) {
        cEntity* e = hero();
        if (!cCore::mAppState_QuickBool_IsInGame || !e || !e->mMapPosition || !e->mPlayerData) return;
        cInteractionManager* finder = e->mPlayerData->mInteractionManager;
        if (!finder) return;
        if (w.kind == Kind::PLACED_TRAP && !trap && frame >= WALK_FROM - 100 + SHIFT) {
            // The player has set a trap down where the walk leads.
            const cMapPosition where(w.x, w.y, 0);
            trap = cGameChanger::itemMap_SpawnOntoGround(&where, DBItemBH::rLegTrap_S, 1, false, false, true, true, e,
                                                         nullptr, nullptr);
            trapsHeld = e->mInventory ? e->mInventory->getQuantity(DBItemBH::rLegTrap_S) : 0;
        }
        s.nearest = std::min(s.nearest, std::hypot(e->mMapPosition->mX - w.x, e->mMapPosition->mY - w.y));
        auto performed = [&] {
            switch (w.kind) {
            case Kind::SIGN:
                return cWindow_Literature::mSpecificClassInstance &&
                       cWindow_Literature::mSpecificClassInstance->mIsActive;
            case Kind::BED:
                return cFadeManager::isCurrentlyFadingToBlack();
            case Kind::LEVER:
                return DBSwitch::hasBeenActivatedSafe(28);
            case Kind::PLACED_TRAP:
                return e->mInventory && e->mInventory->getQuantity(DBItemBH::rLegTrap_S) > trapsHeld;
            }
            return false;
        };
        if (frame < PRESS + SHIFT && performed()) s.performedEarly = true;
        if (frame == OFFER + SHIFT) {
            const cInteractionManager_Entry* c = finder->mCurrentEntry.get();
            if (c && c->mMapObject && c->mMapObject->mMapPosition)
                s.offered =
                    std::hypot(c->mMapObject->mMapPosition->mX - w.x, c->mMapObject->mMapPosition->mY - w.y) < 0.6f;
            if (c && c->mMapItem && trap) s.offered = c->mMapItem == trap->mLinkedMapItem;
            s.bubble = finder->mapInteractionBubble_IsShown();
            cWindow_InteractionDescription* hint = finder->getWindow();
            if (hint && hint->mIsActive && !hint->mText.empty() && hint->mText[0]) s.hint = hint->mText[0]->text();
            pf::Renderer::saveScreenshot(shot);
        }
        if (frame > PRESS + SHIFT && performed()) s.performed = true;
    });
    EXPECT_TRUE(s.offered) << "nearest " << s.nearest;
    EXPECT_TRUE(s.bubble);
    EXPECT_FALSE(s.hint.empty());
    EXPECT_FALSE(s.performedEarly);
    EXPECT_TRUE(s.performed);
}

INSTANTIATE_TEST_SUITE_P(Objects, FinderWalkRun,
                         ::testing::Values(Walk{"sign", Kind::SIGN, respack::ASHWICK_SIGN_X, respack::ASHWICK_SIGN_Y, false},
                                           Walk{"bed", Kind::BED, respack::TRAVEL_BED_X, respack::TRAVEL_BED_Y},
                                           Walk{"lever", Kind::LEVER, respack::LOCKS_LEVER_X, respack::LOCKS_LEVER_Y},
                                           Walk{"trap", Kind::PLACED_TRAP, 203.5f, 172.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
