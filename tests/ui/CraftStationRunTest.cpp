/*
 * Runs one craft at each kind of crafting station, from opening the window to the finished craft,
 * and compares texts, slots and skeleton animations with a table. The test parameter is an index
 * into that table. The fixture puts the player beside one station, and a case turns it into its
 * own kind by writing the base type before it requests the interaction. The order then matters:
 * the ingredient must resolve the recipe before the craft can start, and the craft must run before
 * the action button is pressed. A last test checks that an object of no craft leaves the window
 * closed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CraftStationStand.h"
#include "GUIFixture.h"
#include "entities/cSpineHelper.h"
#include "items/ItemsFixture.h"
#include "items/crafting/DBRecipe.h"
#include "items/crafting/cRecipeActivity.h"
#include "items/crafting/cRecipeData.h"
#include "items/crafting/cWindow_Crafting.h"
#include "items/crafting/cWindow_CraftingModule.h"
#include "menus/cWindow_Inventory_Player.h"
#include "platform/AnimationState.h"
#include "platform/Label.h"
#include "platform/Resources.h"
#include "platform/SkeletonData.h"
#include "saves/cGameSaveManager.h"
#include "story/cInteractionManager.h"
#include "text/cLanguage.h"
#include "ui/cGUIButton.h"
#include "ui/input/cGUIButton_InvSlot.h"
#include "world/DBMapObject.h"
#include "world/cMapObject.h"
#include "world/cMapObjectData.h"

namespace {
using itemsfixture::ItemWorld;
using R = DBRecipe;
using craftstand::FRAME;

// What a view plays on one track of its skeleton.
struct Track {
    // Tracks play side by side on one skeleton, so an expectation names the track along with the
    // animation.
    int track;
    const char* name;
};
// One station kind: its map object, its craft, its view and texts, and what its skeleton plays when the window
// opens, when the craft starts and when the player acts (with the loop queued behind a tool action).
struct Station {
    // Also the name of the test case, so it must be unique and hold only letters, digits or
    // underscores, as GoogleTest demands.
    const char* key;
    int baseType;
    // A pointer to the skill pointer, read when the test runs. The table is already built when
    // GoogleTest names the cases, before any SetUp, so a copied skill could be out of date.
    cSkillData** skill;
    // A pointer to member: it picks the view out of whichever window the running test has, as no
    // window exists when the table is built.
    cWindow_CraftingModule* cWindow_Crafting::*module;
    // The texts are held by address for the same reason as the skill: the language is initialised
    // in SetUp, after the table is built.
    const std::string* title;
    const std::string* start;
    const std::string* action;
    const std::string* low;
    const std::string* mid;
    const std::string* high;
    std::vector<Track> idle, active, doAction;
    // Empty where the action leaves the tool in its working loop, as at the alchemy bench, where
    // top_Active plays on. The armour smith's hammer_Action replaces the loop, so hammer_Active
    // has to be queued behind it.
    std::vector<Track> queuedAfterAction;
};

// The main seat's window set and one station the interaction finder stands at, whose kind each case sets.
class CraftStationRun : public GUIFixture, public ::testing::WithParamInterface<int> {
protected:
    ItemWorld world;
    cPlayerWindowCollection* set = nullptr;
    // The station reads its kind from this object at the time of use, which lets a test change the
    // base type after SetUp has placed the station.
    cMapObjectData type;
    cMapPosition stationPos{5.5f, 5.5f, 0};
    cMapObject station;
    cInteractionManager finder;

    void SetUp() override {
        GUIFixture::SetUp();
        // The resource root is set and the skeleton cache emptied before the station is set up, so
        // skeletons cached by an earlier test are not reused.
        pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
        pf::SkeletonData::clearCache();
        cLanguage::init();
        world.data()->setPlayerType(cPlayerData::TYPE_MAIN_PLAYER);
        set = craftstand::seatBesideStation(world, station, type, stationPos, finder);
        // Makes the station the current interaction by hand, so a request acts on it without a
        // search for the nearest object.
        finder.setCurrentInteraction(nullptr, &station, nullptr, false);
    }
    void TearDown() override {
        // Undoes the setup in reverse: the station is left while the GUI still exists, and the
        // skeleton cache is emptied after the base class has finished.
        craftstand::leaveStation();
        GUIFixture::TearDown();
        pf::SkeletonData::clearCache();
    }
    cWindow_Crafting* w() { return set->mWindow_Crafting; }
    void runFrames(float seconds) { craftstand::runFrames(w(), seconds); }
    // The animation a track plays now, and the one queued after it.
    static std::string current(cWindow_CraftingModule* m, int track) {
        // The bracketed words match no animation name, so a missing view, skeleton or entry shows
        // up as a readable mismatch instead of a null access.
        if (!m || !m->mSpineHelper_Main) return "<no skeleton>";
        pf::TrackEntry* e = m->mSpineHelper_Main->current(track);
        return e ? e->name() : "<empty>";
    }
    static std::string next(cWindow_CraftingModule* m, int track) {
        if (!m || !m->mSpineHelper_Main) return "<no skeleton>";
        pf::TrackEntry* e = m->mSpineHelper_Main->current(track);
        // Looks one entry ahead of the playing one. An empty track and a track with nothing queued
        // give the same answer.
        return e && e->next() ? e->next()->name() : "<none>";
    }
};

const std::vector<Station>& stations() {
    using L = cLanguage;
    static const std::vector<Station> s{
        {"alchemy",
         DBMapObject::BASETYPE_ALCHEMYBENCH,
         &DBSkillBH::rCraft_Alchemy,
         &cWindow_Crafting::mModule_Alchemy,
         &L::CRAFT_WINDOWTITLE_ALCHEMY,
         &L::CRAFT_STARTBUTTON_ALCHEMY,
         &L::CRAFT_MINIGAME_ALCHEMY_ACTIONBUTTON,
         &L::CRAFT_MINIGAME_ALCHEMY_LOW,
         &L::CRAFT_MINIGAME_ALCHEMY_MID,
         &L::CRAFT_MINIGAME_ALCHEMY_HIGH,
         {{0, "glow_Idle"}, {1, "top_Idle"}, {2, "top_SpinStop"}},
         {{0, "glow_Active"}, {1, "top_Active"}, {2, "top_SpinNormal"}, {3, "superglow_Activate"}},
         {{3, "superglow_Flick"}, {1, "top_Active"}},
         {}},
        {"armour",
         DBMapObject::BASETYPE_ARMOURSMITH,
         &DBSkillBH::rCraft_ArmourSmith,
         &cWindow_Crafting::mModule_ArmourSmith,
         &L::CRAFT_WINDOWTITLE_ARMOURSMITH,
         &L::CRAFT_STARTBUTTON_ARMOURSMITH,
         &L::CRAFT_MINIGAME_ARMOURSMITH_ACTIONBUTTON,
         &L::CRAFT_MINIGAME_ARMOURSMITH_LOW,
         &L::CRAFT_MINIGAME_ARMOURSMITH_MID,
         &L::CRAFT_MINIGAME_ARMOURSMITH_HIGH,
         {{1, "hammer_Idle"}, {3, "superglow_Idle"}},
         {{1, "hammer_Active"}, {3, "superglow_Activate"}},
         {{1, "hammer_Action"}, {3, "superglow_Flick"}},
         {{1, "hammer_Active"}}},
        {"cooking",
         DBMapObject::BASETYPE_COOKER,
         &DBSkillBH::rCraft_Cooking,
         &cWindow_Crafting::mModule_Cooking,
         &L::CRAFT_WINDOWTITLE_COOKING,
         &L::CRAFT_STARTBUTTON_COOKING,
         &L::CRAFT_MINIGAME_COOKING_ACTIONBUTTON,
         &L::CRAFT_MINIGAME_COOKING_LOW,
         &L::CRAFT_MINIGAME_COOKING_MID,
         &L::CRAFT_MINIGAME_COOKING_HIGH,
         {{0, "glow_Idle"}, {1, "pan_Idle"}},
         {{0, "glow_Active"}, {1, "pan_Active"}, {2, "superglow_Activate"}},
         {{1, "pan_Flick"}, {2, "superglow_Flick"}},
         {{1, "pan_Active"}}},
        {"jewel",
         DBMapObject::BASETYPE_JEWELCRAFT,
         &DBSkillBH::rCraft_JewelSmith,
         &cWindow_Crafting::mModule_JewelCraft,
         &L::CRAFT_WINDOWTITLE_JEWELCRAFT,
         &L::CRAFT_STARTBUTTON_JEWELCRAFT,
         &L::CRAFT_MINIGAME_JEWELCRAFT_ACTIONBUTTON,
         &L::CRAFT_MINIGAME_JEWELCRAFT_LOW,
         &L::CRAFT_MINIGAME_JEWELCRAFT_MID,
         &L::CRAFT_MINIGAME_JEWELCRAFT_HIGH,
         {{0, "gem_Idle"}, {1, "tongues_Idle"}, {3, "superglow_Idle"}},
         {{0, "gem_Active"}, {1, "tongues_Active"}, {3, "superglow_Activate"}},
         {{1, "tongues_Action"}, {3, "superglow_Flick"}},
         {{1, "tongues_Active"}}},
        {"weaving",
         DBMapObject::BASETYPE_MAGICWEAVING,
         &DBSkillBH::rCraft_MagicWeaving,
         &cWindow_Crafting::mModule_MagicWeaving,
         &L::CRAFT_WINDOWTITLE_MAGICWEAVING,
         &L::CRAFT_STARTBUTTON_MAGICWEAVING,
         &L::CRAFT_MINIGAME_MAGICWEAVING_ACTIONBUTTON,
         &L::CRAFT_MINIGAME_MAGICWEAVING_LOW,
         &L::CRAFT_MINIGAME_MAGICWEAVING_MID,
         &L::CRAFT_MINIGAME_MAGICWEAVING_HIGH,
         {{1, "loom_Idle"}, {3, "superglow_Idle"}},
         {{1, "loom_Active"}, {3, "superglow_Activate"}},
         {{3, "superglow_Flick"}, {1, "loom_Active"}},
         {}},
        {"smelting",
         DBMapObject::BASETYPE_SMELTING,
         &DBSkillBH::rCraft_Smelting,
         &cWindow_Crafting::mModule_Smelting,
         &L::CRAFT_WINDOWTITLE_SMELTING,
         &L::CRAFT_STARTBUTTON_SMELTING,
         &L::CRAFT_MINIGAME_SMELTING_ACTIONBUTTON,
         &L::CRAFT_MINIGAME_SMELTING_LOW,
         &L::CRAFT_MINIGAME_SMELTING_MID,
         &L::CRAFT_MINIGAME_SMELTING_HIGH,
         {{0, "glow_Idle"}, {1, "bellow_Idle"}, {3, "superglow_Idle"}},
         {{0, "glow_Active"}, {1, "bellow_Active"}, {3, "superglow_Activate"}},
         {{1, "bellow_Blow"}, {3, "superglow_Flick"}},
         {{1, "bellow_Active"}}},
        {"weapon",
         DBMapObject::BASETYPE_WEAPONSMITH,
         &DBSkillBH::rCraft_WeaponSmith,
         &cWindow_Crafting::mModule_WeaponSmith,
         &L::CRAFT_WINDOWTITLE_WEAPONSMITH,
         &L::CRAFT_STARTBUTTON_WEAPONSMITH,
         &L::CRAFT_MINIGAME_WEAPONSMITH_ACTIONBUTTON,
         &L::CRAFT_MINIGAME_WEAPONSMITH_LOW,
         &L::CRAFT_MINIGAME_WEAPONSMITH_MID,
         &L::CRAFT_MINIGAME_WEAPONSMITH_HIGH,
         {{0, "anvil_Idle"}, {1, "hammer_Idle"}, {3, "superglow_Idle"}},
         {{0, "anvil_Idle"}, {1, "hammer_Active"}, {3, "superglow_Activate"}},
         {{1, "hammer_Action"}, {3, "superglow_Flick"}},
         {{1, "hammer_Active"}}},
    };
    return s;
}

// Each station opens its own view: its texts on the window, its slots, and its skeleton idle, at work and acting
// on the tracks its craft uses.
TEST_P(CraftStationRun, EachStationTitlesTheWindowAndAnimatesItsToolOnItsTracks) {
    // The parameter is used as an index without a range check, so the range given to the suite has
    // to fit the table.
    const Station& s = stations()[size_t(GetParam())];
    SCOPED_TRACE(s.key);
    cSkillData* skill = *s.skill;
    cItemData* ore = ItemWorld::kind(cItemData::BASETYPE_MONSTERDROP, "Ore");
    // The ingredient is tied to the skill of this case, so the same ore item serves a different
    // craft each time.
    ore->createCraftData()->setAsSimpleIngredient({skill});
    cItemData* made = ItemWorld::kind(cItemData::BASETYPE_CONSUMABLE, "Made");
    cRecipeData* r = nullptr;
    const std::vector<cItemData*> ings{ore};
    const std::vector<int> one{1};
    // The call fills r, which starts as null; the resolved recipe is later compared with this
    // pointer. The two lists run in parallel, here one ore.
    R::cr(r, skill, 1, nullptr, false, true, 0, made, &ings, &one, nullptr, 0, 0, "", R::BASETYPE_GENERIC, nullptr, 50);
    world.data()->skill_Get(skill)->mLevel = 10;
    world.give(ore, 5);
    // Has to come before the request, which chooses the view and the skill by this kind.
    type.mBaseType = s.baseType;
    finder.interaction_RequestProcess(false);
    cWindow_Crafting* c = w();
    ASSERT_TRUE(c && c->mIsActive);
    // Applies the table's pointer to member to the open window; the next check then proves that
    // the window chose this very view.
    cWindow_CraftingModule* m = c->*s.module;
    EXPECT_EQ(c->mCurrentCraftType_Module, m);
    EXPECT_EQ(c->mCraftSkill, skill);
    EXPECT_EQ(c->mText_Title->text(), *s.title);
    EXPECT_EQ(c->mButton_Confirm->mTMP->text(), *s.start);
    EXPECT_EQ(c->mCrafting_Action->mTMP->text(), *s.action);
    EXPECT_EQ(c->mCrafting_Minigame_Text_Low->text(), *s.low);
    EXPECT_EQ(c->mCrafting_Minigame_Text_Mid->text(), *s.mid);
    EXPECT_EQ(c->mCrafting_Minigame_Text_High->text(), *s.high);
    EXPECT_EQ(c->mItemDataSlots.mCurrentTotalSlots, m->mItemSlotTotal);
    // Slots are shown from the front: with a total of 3, slots 0 to 2 are active and the rest are
    // hidden.
    for (size_t i = 0; i < c->mInvSlots.size(); i++)
        EXPECT_EQ(c->mInvSlots[i]->mGameObject->activeSelf(), int(i) < m->mItemSlotTotal) << i;
    for (const Track& t : s.idle)
        EXPECT_EQ(current(m, t.track), t.name) << "idle t" << t.track;
    // A context click in the inventory moves the ore into the crafting window, and that is what
    // resolves the recipe.
    cGameChanger::item_ClickContext_FromInventoryOnly_RequestProcess(
        set->mWindow_Inventory_Player, world.hero.mInventory->findFirstItemWithItemData(ore), world.seat, false);
    ASSERT_EQ(c->mRecipeResolvedCurrent, r);
    // The button is handed over directly, so the click position of {0, 0} need not lie on it.
    c->button_HandleClick(c->mButton_Confirm, &click(world.seat, {0, 0}));
    ASSERT_TRUE(c->craftState_IsCrafting());
    for (const Track& t : s.active)
        EXPECT_EQ(current(m, t.track), t.name) << "active t" << t.track;
    c->button_HandleClick(c->mCrafting_Action, &click(world.seat, {0, 0}));
    for (const Track& t : s.doAction)
        EXPECT_EQ(current(m, t.track), t.name) << "action t" << t.track;
    // Read before any frame runs, while the action is still the current entry and the loop waits
    // behind it.
    for (const Track& t : s.queuedAfterAction)
        EXPECT_EQ(next(m, t.track), t.name) << "queued t" << t.track;
    // Half a minute of frames, given in one go, must be enough for the craft to complete with a
    // single press of the action button.
    runFrames(30.0f);
    ASSERT_TRUE(c->craftState_IsComplete());
    for (const Track& t : s.idle)
        if (t.track < 2) {
            EXPECT_EQ(current(m, t.track), t.name) << "finished idle t" << t.track;
        }
}
// The end of the range is exclusive, so this runs 0 to 6, one for each row. A new row is not
// tested until the 7 is raised, and a larger number would read past the table.
INSTANTIATE_TEST_SUITE_P(SevenStations, CraftStationRun, ::testing::Range(0, 7),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return std::string(stations()[size_t(i.param)].key);
                         });

// A map object of no craft opens no crafting window.
TEST_F(CraftStationRun, AnObjectOfNoCraftOpensNoCraftingWindow) {
    // A plain test on the parameterised fixture: it has no parameter, so GetParam must not be
    // called here and the kind is set by hand.
    type.mBaseType = DBMapObject::BASETYPE_DIALOGUE;
    cGameChanger::craft_ShowWindow(&world.hero, &station);
    EXPECT_FALSE(w()->mIsActive);
    // The skill is still null, so the request ended before a craft was chosen, not merely before
    // the window was shown.
    EXPECT_EQ(w()->mCraftSkill, nullptr);
}

} // namespace
