// The windows of the running game as its scene makes them: how much each class blocks (passive, non-critical,
// critical) and the few flags a class changes from the window defaults. A wrong class lets the player walk
// behind a menu or dims the game behind a HUD panel; a stray flag moves, shrinks or refuses a window.
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <typeinfo>

#include "../platform/TempFolder.h"
#include "platform/Object.h"
#include "support/GameRun.h"
#include "ui/cWindow.h"

namespace {

// The flags a class changes from the defaults; every other flag keeps its default.
constexpr unsigned NO_PUSH_ON_CLICK = 1; // mPushWindowToTopIfClicked cleared
constexpr unsigned NO_RESET_ON_OPEN = 2; // mResetPositionEverytimeSetActive cleared
constexpr unsigned NO_SAFE_ZONE = 4;     // mEnsureWithinSafeZone cleared
constexpr unsigned BARRIER = 8;          // mDontAllowButtonClicksPastThis
constexpr unsigned DEAD_CLICKS = 16;     // mCanBeClickedWhenPlayerIsDead
constexpr unsigned COUNTS_IN_SET = 32;   // mForceAffect2PlayerwindowEvenIfPassive
constexpr unsigned PANEL_TO_LEFT = 64;   // mSmartBox_ShouldBeToTheLeft
constexpr unsigned AUTO_TO_TOP = 128;    // mAutoPushToTop
constexpr unsigned ACTIVE_NOT_SET = 256; // mIsActive_HASBEENSETYET cleared

unsigned flagsOf(const cWindow* w) {
    return (w->mPushWindowToTopIfClicked ? 0u : NO_PUSH_ON_CLICK) |
           (w->mResetPositionEverytimeSetActive ? 0u : NO_RESET_ON_OPEN) |
           (w->mEnsureWithinSafeZone ? 0u : NO_SAFE_ZONE) | (w->mDontAllowButtonClicksPastThis ? BARRIER : 0u) |
           (w->mCanBeClickedWhenPlayerIsDead ? DEAD_CLICKS : 0u) |
           (w->mForceAffect2PlayerwindowEvenIfPassive ? COUNTS_IN_SET : 0u) |
           (w->mSmartBox_ShouldBeToTheLeft ? PANEL_TO_LEFT : 0u) | (w->mAutoPushToTop ? AUTO_TO_TOP : 0u) |
           (w->mIsActive_HASBEENSETYET ? 0u : ACTIVE_NOT_SET);
}

std::string className(const cWindow* w) {
    int status = 0;
    char* d = abi::__cxa_demangle(typeid(*w).name(), nullptr, nullptr, &status);
    std::string out = d ? d : typeid(*w).name();
    std::free(d);
    return out;
}

struct Class {
    int type;
    unsigned flags;
};

constexpr int P = cWindow::WINDOWTYPE_PASSIVE;
constexpr int N = cWindow::WINDOWTYPE_NONCRITICAL;
constexpr int C = cWindow::WINDOWTYPE_CRITICAL;

const std::map<std::string, Class> CLASSES = {
    {"cWindow_Message", {C, 0}},
    {"cWindow_Fullmap", {C, PANEL_TO_LEFT}},
    {"cWindow_Options", {C, 0}},
    {"cWindow_Rewards", {C, 0}},
    {"cWindow_AppearanceEdit", {C, 0}},
    {"cWindow_Literature", {C, 0}},
    {"cWindow_RogueFloorChooser", {C, DEAD_CLICKS}},
    {"cWindow_SuperMessage", {C, 0}},
    {"cWindow_JoypadAssign", {C, 0}},
    {"cWindow_KeyboardRemap_Window", {C, 0}},
    {"cWindow_GamepadRemap_Window", {C, 0}},
    {"cWindow_PlayerMenu", {N, 0}},
    {"cWindow_Inventory_Player", {N, PANEL_TO_LEFT}},
    {"cWindow_Inventory_Other", {N, 0}},
    {"cWindow_Equipment", {N, 0}},
    {"cWindow_Attributes", {N, 0}},
    {"cWindow_Skills", {N, 0}},
    {"cWindow_Ability", {N, 0}},
    {"cWindow_CreatureParty", {N, 0}},
    {"cWindow_CreatureManage", {N, 0}},
    {"cWindow_Journal", {N, 0}},
    {"cWindow_QuestLog", {N, 0}},
    {"cWindow_Crafting", {N, 0}},
    {"cWindow_Enchanting", {N, 0}},
    {"cWindow_Shop", {N, 0}},
    {"cWindow_ShopConfirm", {N, BARRIER | AUTO_TO_TOP}},
    {"cWindow_Drop", {N, 0}},
    {"cWindow_Dialogue", {N, 0}},
    {"cWindow_CardGame", {N, NO_PUSH_ON_CLICK}},
    {"cWindow_CardSelection", {N, 0}},
    {"cWindow_Respawn_CrystalBean", {N, DEAD_CLICKS}},
    {"cWindow_Fishing_Catching", {N, 0}},
    {"cWindow_Hotbar", {P, 0}},
    {"cWindow_PlayerStats", {P, 0}},
    {"cWindow_Minimap", {P, 0}},
    {"cWindow_InteractionDescription", {P, 0}},
    {"cWindow_QuickMessage", {P, 0}},
    {"cWindow_SaveAnimation", {P, 0}},
    {"cWindow_BossHP", {P, 0}},
    {"cWindow_BigBlack", {P, 0}},
    {"cWindow_Corners_Blood", {P, NO_SAFE_ZONE}},
    {"cWindow_SpeedRunWindow", {P, 0}},
    {"cWindow_Thumbpads", {P, 0}},
    {"cWindow_MainMenu_GameSaveSlots", {P, 0}},
    {"cWindow_Fishing_Casting", {P, COUNTS_IN_SET}},
    {"cWindow_Fishing_WaitingForBite", {P, 0}},
    {"cWindow_SmartBoxModular_Main", {P, NO_RESET_ON_OPEN}},
    {"cWindow_SmartBoxModular_Comparison", {P, NO_RESET_ON_OPEN}},
};

TEST(WindowClassesRun, EachWindowOfTheGameTakesItsClassAndFlags) {
    TempFolder data;
    testsupport::GameRun game;
    game.dataDir = data.path;
    game.frames = testsupport::NEW_GAME_FIRST_GAME_FRAME + 10;
    game.startX = 200.5f;
    game.startY = 174.5f;
    std::map<std::string, Class> seen;
    bool looked = false;
    testsupport::runGame(game, [&](int64_t) {
        if (looked) return;
        looked = true;
        for (pf::Object* o : pf::Object::all())
            for (const cWindow* w : o->getComponents<cWindow>())
                seen[className(w)] = {w->mWindowType, flagsOf(w)};
    });
    ASSERT_TRUE(looked) << "the game was reached";
    // The game scene makes every window of the game but the main menu's, the phone's sticks and the
    // consoles' super message.
    const std::set<std::string> elsewhere = {"cWindow_MainMenu_GameSaveSlots", "cWindow_Thumbpads",
                                             "cWindow_SuperMessage"};
    for (const auto& [name, want] : CLASSES) {
        const auto it = seen.find(name);
        if (it == seen.end()) {
            EXPECT_TRUE(elsewhere.count(name)) << name << " is not in the game scene";
            continue;
        }
        EXPECT_EQ(it->second.type, want.type) << name;
        EXPECT_EQ(it->second.flags, want.flags) << name;
    }
}

} // namespace
