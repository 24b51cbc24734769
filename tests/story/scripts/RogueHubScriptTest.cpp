// The roguelike hub's folk through the real runner and box: each merchant is nothing but its shop, opened at once
// whatever the merchant's state, and the old man's words follow the shortcut and the boss room's switch, which the
// boss room itself turns on once its last enemy falls.
#include <gtest/gtest.h>

#include "content/DBCharacterBH.h"
#include "content/DBDialogueBH.h"
#include "content/DBShopBH.h"
#include "content/DBSwitchBH.h"
#include "rogue/cRogueManager.h"
#include "support/ScriptWalk.h"
#include "world/cMapData.h"
#include "world/cMapPresenter.h"

namespace {
using Names = std::vector<std::string>;
using testsupport::walk_Join;
using testsupport::walk_Run;
using C = DBCharacterBH;
using D = DBDialogueBH;
using S = DBShopBH;
using namespace testsupport::schedule;

// The last three fields hold the addresses of the table's static pointers, not the pointers
// themselves. A test reads them with a star when it runs, so a row filled in after this array was
// initialised is still seen.
struct Merchant {
    const char* who;
    cCharacterData** row;
    cDia** script;
    cShopData** shop;
};

const Merchant MERCHANTS[] = {
    {"Alchemy", &C::rRogue_Alchemy, &D::rRogue_Alchemy, &S::rRogue_Alchemy},
    {"Armour", &C::rRogue_Armour, &D::rRogue_Armour, &S::rRogue_Armour},
    {"BlackSmith", &C::rRogue_BlackSmith, &D::rRogue_BlackSmith, &S::rRogue_BlackSmith},
    {"Cook", &C::rRogue_Cooking, &D::rRogue_Cooking, &S::rRogue_Cooking},
    {"CreatureShop", &C::rRogue_CreatureShop, &D::rRogue_CreatureShop, &S::rRogue_CreatureShop},
    {"Jewel", &C::rRogue_Jewel, &D::rRogue_Jewel, &S::rRogue_Jewel},
    {"MagicWeave", &C::rRogue_MagicWeave, &D::rRogue_MagicWeave, &S::rRogue_MagicWeave},
    {"Weapon", &C::rRogue_Weapon, &D::rRogue_Weapon, &S::rRogue_Weapon},
};

// The shop each shop node opened, in order.
std::vector<cShopData*> shopsOpened(testsupport::ScriptWorld& w, cCharacterData* c, testsupport::Walk& walkOut) {
    // Filled from inside the walk: the callback reads the shop off the node playing at that
    // moment. A shop node with a null shop still adds an entry, so an empty list means that no
    // shop node was seen.
    std::vector<cShopData*> opened;
    w.onNode = [&](const testsupport::WalkNode& n) {
        if (n.kind == "shop" && cDia::mDiaNode_CurrentPlaying)
            opened.push_back(cDia::mDiaNode_CurrentPlaying->mShopData);
    };
    walkOut = w.talk(c);
    // The callback holds a reference to the local list, so it must be gone before this function
    // returns; a later talk in the same world would otherwise write to a dead vector.
    w.onNode = nullptr;
    return opened;
}

TEST(RogueMerchantScripts, EachOpensItsOwnShopAtOnceWithNoLineInAnyStateEvenRevived) {
    testsupport::ScriptWorld w;
    for (const Merchant& m : MERCHANTS) {
        // Without this check a null row would pass unnoticed below, since a list holding one null
        // would equal the expected list holding one null.
        ASSERT_NE(*m.shop, nullptr) << m.who;
        cCharacterData* c = w.character(*m.row, m.who, *m.script);
        struct Case {
            int state;
            float revived;
        };
        // Five schedule states without a revival, then work again with a revival value of 30: six
        // talks for each of the eight merchants.
        for (const Case k :
             {Case{WORK, 0}, Case{HOME, 0}, Case{ASLEEP, 0}, Case{NORMAL, 0}, Case{TO_LEISURE, 0}, Case{WORK, 30.0f}}) {
            SCOPED_TRACE(std::string(m.who) + " state " + std::to_string(k.state) + (k.revived > 0 ? " revived" : ""));
            w.schedule(c, k.state);
            w.revived(c, k.revived);
            testsupport::Walk walk;
            const std::vector<cShopData*> opened = shopsOpened(w, c, walk);
            EXPECT_TRUE(walk.ended);
            // Asserted rather than expected, because the next line indexes the first node.
            ASSERT_EQ(walk.nodes.size(), 1u);
            EXPECT_EQ(walk.nodes[0].kind, "shop");
            // Comparing whole lists checks the count as well as the row: the right shop opened
            // twice would fail.
            EXPECT_EQ(opened, std::vector<cShopData*>{*m.shop});
            EXPECT_TRUE(walk.actionsRun.empty());
        }
        // The last case left 30 on this character; it goes back to 0 before the next merchant.
        w.revived(c, 0);
    }
}

TEST(RogueMerchantScripts, AMissingShopRowEndsTheTalkAtOnceWithoutACrash) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rRogue_Cooking, "Cook", D::rRogue_Cooking);
    // The row is a static shared with the other tests, so it is put back right after the walk,
    // ahead of the checks.
    cShopData* const kept = S::rRogue_Cooking;
    S::rRogue_Cooking = nullptr;
    testsupport::Walk walk;
    const std::vector<cShopData*> opened = shopsOpened(w, c, walk);
    S::rRogue_Cooking = kept;
    EXPECT_TRUE(walk.ended);
    // One null entry, not an empty list: the shop node is still reached, but carries no shop.
    EXPECT_EQ(opened, std::vector<cShopData*>{nullptr});
}

TEST(RogueOldManScript, TheBossSwitchBringsThanksAndTheShortcutSwitchOnlyChangesTheWordsBeforeIt) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rRogue_OldMan, "Old Man", D::rRogue_OldMan);
    struct Case {
        bool shortcut, complete;
        Names said;
    };
    // With only the shortcut on, the old man says End.1, Shortcut.1 and Shortcut.2. Once complete
    // is on, the shortcut makes no difference, so the last two rows expect the same words.
    const Case cases[] = {
        {false, false, walk_Join({{"RogueOldMan.End.1"}, walk_Run("RogueOldMan.Deeper", 1, 2)})},
        {true, false, walk_Join({{"RogueOldMan.End.1"}, walk_Run("RogueOldMan.Shortcut", 1, 2)})},
        {false, true, walk_Run("RogueOldMan.Saved", 1, 2)},
        {true, true, walk_Run("RogueOldMan.Saved", 1, 2)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string("shortcut ") + (k.shortcut ? "on" : "off") + ", complete " +
                     (k.complete ? "on" : "off"));
        // All cases share one world, so both switches are set each time and nothing carries over
        // from the case before.
        w.switchSet(DBSwitchBH::SWITCH_ROGUE_SWITCH_SHORTCUTTOBOSS, k.shortcut);
        w.switchSet(DBSwitchBH::SWITCH_ROGUE_COMPLETE, k.complete);
        const testsupport::Walk walk = w.talk(c);
        EXPECT_TRUE(walk.ended);
        EXPECT_EQ(walk.names(), k.said);
        for (const auto& n : walk.nodes)
            EXPECT_EQ(n.speaker, c->mName) << n.name;
        EXPECT_TRUE(walk.actionsRun.empty());
    }
}

// The hub's own switches: the boss room's clearing turns on the completion and never the shortcut, which nothing
// in the game turns on yet, so the old man's shortcut words stay unheard in play.
TEST(RogueOldManScript, ClearingTheBossRoomTurnsItsSwitchOnAndTheOldManThanksThePlayer) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rRogue_OldMan, "Old Man", D::rRogue_OldMan);
    w.switchSet(DBSwitchBH::SWITCH_ROGUE_SWITCH_SHORTCUTTOBOSS, false);
    w.switchSet(DBSwitchBH::SWITCH_ROGUE_COMPLETE, false);
    // Shows that the thanks are not already being said. It also stands before the manager's
    // statics are swapped, so an early return here leaves them untouched.
    ASSERT_EQ(w.talk(c).names().front(), "RogueOldMan.End.1");

    // The manager's map and floor are static. The map is moved out, replaced by a bare one
    // carrying the boss arena's index, and moved back after the call, which also frees the bare
    // one.
    std::unique_ptr<cMapData> keptMap = std::move(cRogueManager::mMapData);
    const int keptFloor = cRogueManager::mCurrentFloor;
    cRogueManager::mMapData = std::make_unique<cMapData>();
    cRogueManager::mMapData->mIndexInDatabase = cRogueManager::BOSSARENA_MAPINDEX;
    cRogueManager::mCurrentFloor = cRogueManager::HUBWORLD_FLOORLEVEL;
    cMapPresenter::mSync_LowPriority_SyncEntitiesOnNextFrame_Counter = 0;
    // The test places no enemies of its own, so this single call stands for the moment after the
    // last one has fallen.
    cRogueManager::bossRoom_CheckGateOpen();
    cRogueManager::mMapData = std::move(keptMap);
    cRogueManager::mCurrentFloor = keptFloor;

    EXPECT_TRUE(DBSwitch::hasBeenActivatedSafe(DBSwitchBH::SWITCH_ROGUE_COMPLETE));
    EXPECT_FALSE(DBSwitch::hasBeenActivatedSafe(DBSwitchBH::SWITCH_ROGUE_SWITCH_SHORTCUTTOBOSS));
    EXPECT_EQ(w.talk(c).names(), walk_Run("RogueOldMan.Saved", 1, 2));
    // The call above turned this switch on, so it is turned off again for whatever runs next. The
    // checks before it are expectations, which do not return on failure, so this line is still
    // reached.
    w.switchSet(DBSwitchBH::SWITCH_ROGUE_COMPLETE, false);
}

} // namespace
