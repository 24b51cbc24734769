/*
 * Checks which animations the seven crafting station views ask for, mostly without a skeleton or a
 * scene. A view answers a state change with a list of requests, and the cases compare names,
 * tracks, loops, blends and queueing in that list. Idle, active, action and timing bar calls are
 * asked directly, with a flag for the first call where it matters. The last case instead builds a
 * small scene by hand and follows the slot count and the titles from the view into the crafting
 * window.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "items/crafting/cRecipeActivity.h"
#include "items/crafting/cWindow_Crafting.h"
#include "items/crafting/cWindow_CraftingModule.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "text/cLanguage.h"

namespace {
using M = cWindow_CraftingModule;
using Req = M::cAnimRequest;

// Holds the views by value. The cases build their own set, so nothing a view may remember passes
// from one case to the next.
struct Views {
    cWindow_CraftingModule_Alchemy alchemy;
    cWindow_CraftingModule_ArmourSmith armour;
    cWindow_CraftingModule_Cooking cooking;
    cWindow_CraftingModule_JewelCraft jewel;
    cWindow_CraftingModule_MagicWeaving weaving;
    cWindow_CraftingModule_Smelting smelting;
    cWindow_CraftingModule_WeaponSmith weapon;
};

// The request on a track that is played (not queued), or none.
std::optional<Req> played(const std::vector<Req>& l, int trackIn) {
    // An action puts two requests on track 1, the single stroke and the queued loop after it.
    // Skipping queued entries finds the one that starts now.
    for (const Req& r : l)
        if (r.mTrack == trackIn && !r.mQueued) return r;
    return std::nullopt;
}

TEST(CraftStationView, TheMainToolBlendsInSoftlyOnFirstOpeningExceptThePan) {
    Views v;
    struct Case {
        const char* name;
        M* view;
        int toolTrack;
        const char* toolIdle;
        bool softFirst;
    };
    for (const Case& c :
         {Case{"alchemy", &v.alchemy, 1, "top_Idle", true}, Case{"armour", &v.armour, 1, "hammer_Idle", true},
          Case{"cooking", &v.cooking, 1, "pan_Idle", false}, Case{"jewel", &v.jewel, 1, "tongues_Idle", true},
          Case{"weaving", &v.weaving, 1, "loom_Idle", true}, Case{"smelting", &v.smelting, 1, "bellow_Idle", true},
          Case{"weapon", &v.weapon, 1, "hammer_Idle", true}}) {
        for (bool first : {true, false}) {
            const std::optional<Req> tool = played(c.view->requests_SetIdle(first), c.toolTrack);
            // Must stop here when nothing plays on the track, since the lines below read through
            // the optional.
            ASSERT_TRUE(tool.has_value()) << c.name;
            EXPECT_EQ(tool->mName, c.toolIdle) << c.name;
            EXPECT_TRUE(tool->mLoop) << c.name;
            EXPECT_FALSE(tool->mRestart) << c.name;
            // Alchemy, for example, blends at 0.1 on the first call and at 1.0 on the second; the
            // pan gets 1.0 both times.
            EXPECT_FLOAT_EQ(tool->mMix, first && c.softFirst ? 0.1f : 1.0f) << c.name << first;
        }
    }
}

// The five tool stations share one pattern: the piece loops on track 0 without the soft blend, the tool loops on
// track 1, the superglow rests on 3; at work the piece and the tool change loops.
TEST(CraftStationView, EachToolStationPlaysItsPieceItsToolAndItsGlow) {
    Views v;
    struct Case {
        M* view;
        std::vector<Req> idle, active;
    };
    // The values stand in the order name, loop, track, restart, mix, queued.
    const Req glowIdle{"superglow_Idle", false, 3, false, 1.0f, false};
    const Req glowOn{"superglow_Activate", false, 3, false, 1.0f, false};
    auto loop = [](const char* n, int track, float mix = 1.0f) { return Req{n, true, track, false, mix, false}; };
    for (const Case& c : {
             // The armour and weaving rows have no request on track 0, and the weapon's anvil
             // keeps its idle loop at work. The lists are compared whole, so an extra, missing or
             // reordered request fails too.
             Case{&v.armour, {loop("hammer_Idle", 1, 0.1f), glowIdle}, {loop("hammer_Active", 1), glowOn}},
             Case{&v.jewel,
                  {loop("gem_Idle", 0), loop("tongues_Idle", 1, 0.1f), glowIdle},
                  {loop("gem_Active", 0), loop("tongues_Active", 1), glowOn}},
             Case{&v.weaving, {loop("loom_Idle", 1, 0.1f), glowIdle}, {loop("loom_Active", 1), glowOn}},
             Case{&v.smelting,
                  {loop("glow_Idle", 0), loop("bellow_Idle", 1, 0.1f), glowIdle},
                  {loop("glow_Active", 0), loop("bellow_Active", 1), glowOn}},
             Case{&v.weapon,
                  {loop("anvil_Idle", 0), loop("hammer_Idle", 1, 0.1f), glowIdle},
                  {loop("anvil_Idle", 0), loop("hammer_Active", 1), glowOn}},
         }) {
        EXPECT_EQ(c.view->requests_SetIdle(true), c.idle) << c.view->craftKey();
        EXPECT_EQ(c.view->requests_SetActive(true), c.active) << c.view->craftKey();
    }
}

TEST(CraftStationView, TheActiveStateLightsTheSuperglowOnlyOnTheFirstCall) {
    Views v;
    // Cooking is left out of this list because the loop looks at track 3; its own check follows
    // below.
    for (M* view : std::vector<M*>{&v.alchemy, &v.armour, &v.jewel, &v.weaving, &v.smelting, &v.weapon}) {
        const std::optional<Req> glow = played(view->requests_SetActive(true), 3);
        ASSERT_TRUE(glow.has_value()) << view->craftKey();
        EXPECT_EQ(glow->mName, "superglow_Activate");
        EXPECT_FALSE(glow->mLoop);
        // The repeated call must send nothing at all to the glow's track, otherwise the glow would
        // be lit again.
        EXPECT_FALSE(played(view->requests_SetActive(false), 3).has_value()) << view->craftKey();
    }
    // The cooking view's superglow lives on track 2.
    EXPECT_EQ(played(v.cooking.requests_SetActive(true), 2)->mName, "superglow_Activate");
    // The piece, unlike the glow, is asked for on a repeated call as well.
    EXPECT_EQ(played(v.weapon.requests_SetActive(false), 0)->mName, "anvil_Idle");
}

TEST(CraftStationView, AToolActionRestartsQuicklyAndQueuesItsActiveLoop) {
    Views v;
    struct Case {
        M* view;
        const char* action;
        const char* active;
        int glowTrack;
    };
    for (const Case& c :
         {Case{&v.armour, "hammer_Action", "hammer_Active", 3}, Case{&v.cooking, "pan_Flick", "pan_Active", 2},
          Case{&v.jewel, "tongues_Action", "tongues_Active", 3}, Case{&v.smelting, "bellow_Blow", "bellow_Active", 3},
          Case{&v.weapon, "hammer_Action", "hammer_Active", 3}}) {
        const std::vector<Req> l = c.view->requests_DoAction();
        // Stops before the indexing below when the list is short. The order is part of the check:
        // stroke, queued loop, glow.
        ASSERT_EQ(l.size(), 3u) << c.action;
        // Restart is set so a second stroke can cut into a running one, with a blend of 0.2
        // instead of the full 1.0.
        EXPECT_EQ(l[0], (Req{c.action, false, 1, true, 0.2f, false}));
        EXPECT_EQ(l[1], (Req{c.active, true, 1, false, 1.0f, true}));
        EXPECT_EQ(l[2], (Req{"superglow_Flick", false, c.glowTrack, false, 1.0f, false}));
    }
    // The two views whose tool follows the timing bar only flick their glow.
    for (M* view : std::vector<M*>{&v.alchemy, &v.weaving})
        EXPECT_EQ(view->requests_DoAction(), (std::vector<Req>{{"superglow_Flick", false, 3, false, 1.0f, false}}));
}

TEST(CraftStationView, TheSpinAndTheWeaveFollowTheBandTheCursorIsIn) {
    Views v;
    cRecipeActivity a;
    a.mBar_Threshold_TooLow = 0.2f;
    a.mBar_Threshold_TooHigh = 0.8f;
    struct Case {
        float cursor;
        const char* spin;
        const char* weave;
    };
    // The thresholds belong to the outer bands: 0.2 still spins slowly and 0.8 already fast, so
    // only a cursor strictly between them gives the normal loop.
    for (Case c : {Case{0.1f, "top_SpinSlow", "loom_ActiveSlow"}, Case{0.2f, "top_SpinSlow", "loom_ActiveSlow"},
                   Case{0.5f, "top_SpinNormal", "loom_Active"}, Case{0.8f, "top_SpinFast", "loom_ActiveFast"},
                   Case{0.95f, "top_SpinFast", "loom_ActiveFast"}}) {
        a.mMinigamePercChanger.mCurrent = c.cursor;
        EXPECT_EQ(played(v.alchemy.requests_SyncMinigame(&a), 2)->mName, c.spin) << c.cursor;
        EXPECT_EQ(played(v.weaving.requests_SyncMinigame(&a), 1)->mName, c.weave) << c.cursor;
        EXPECT_FALSE(played(v.alchemy.requests_SyncMinigame(&a), 2)->mRestart);
    }
    // The other five views ignore the bar and must return an empty list, not a repeat of their
    // active loop.
    for (M* view : std::vector<M*>{&v.armour, &v.cooking, &v.jewel, &v.smelting, &v.weapon})
        EXPECT_TRUE(view->requests_SyncMinigame(&a).empty()) << view->craftKey();
}

TEST(CraftStationView, AStationWithThreeSlotPositionsOpensThreeSlotsAndTitlesTheWindow) {
    // The titles compared at the end are cLanguage's own statics, so they are set up before
    // anything reads them.
    cLanguage::init();
    pf::Object* view = pf::Object::create("module_Cooking");
    pf::Object* spots = pf::Object::create(M::CHILD_SLOTS, view);
    for (int i = 0; i < 3; i++)
        pf::Object::create("spot", spots)->setLocalPosition({float(i) * 10.0f, 0});
    // The spots have to hang under the view before this call: the slot total is already checked
    // right after it, so children added later would come too late for that check.
    auto* cooking = view->addComponent<cWindow_CraftingModule_Cooking>();
    EXPECT_EQ(cooking->mItemSlotTotal, 3);
    EXPECT_EQ(cooking->mSpineHelper_Main, nullptr) << "no skeleton: every animation call does nothing";
    cooking->animation_DoAction();
    cWindow_Crafting w;
    // Carries the view's three spots over into the window's own slot total.
    cooking->setWindowItemSlotButtonsAtCorrectPositions(&w);
    EXPECT_EQ(w.mItemDataSlots.mCurrentTotalSlots, 3);
    cooking->setAsActive(&w);
    EXPECT_EQ(w.mTitle, cLanguage::CRAFT_WINDOWTITLE_COOKING);
    EXPECT_EQ(w.mText_StartButton, cLanguage::CRAFT_STARTBUTTON_COOKING);
    // Clears the objects made by hand, so the next case starts without them. The cooking pointer
    // must not be used after this.
    pf::Object::destroyAllNow();
}

} // namespace
