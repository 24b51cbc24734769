// The statistics panel and the damage vignette built from their layouts on a real GUI root: what the
// bars, labels and corners show, and the health rules reaching them through a seat.
#include "GUIFixture.h"

#include <cmath>

#include "combat/cEntityExtension_Status.h"
#include "combat/cStatusData.h"
#include "core/cTextCol.h"
#include "core/cVisualLogManager.h"
#include "entities/cEntity.h"
#include "entities/cPlayerData.h"
#include "input/cInputManager.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/RectTransform.h"
#include "rules/cGameChanger.h"
#include "saves/cGameSaveManager.h"
#include "ui/cGUIModule_CanvasGroupFader.h"
#include "ui/hud/cGUIModule_CompanionStats.h"
#include "ui/hud/cGUIModule_StatusIconBar.h"
#include "ui/hud/cWindow_Corners_Blood.h"
#include "ui/hud/cWindow_PlayerStats.h"
#include "world/cMapPosition.h"

namespace {

// Gives each test a panel on a real GUI root and two player entities. Statics such as the save's
// party array and the seats point at these members, so TearDown has to clear them before the
// fixture is destroyed.
class PlayerStats : public GUIFixture {
protected:
    cWindow_PlayerStats* panel = nullptr;
    cEntity hero;
    cEntity companion;

    // The base fixture comes first because the panel is built on its GUI root. The log is
    // initialised anew, so the log tests count their lines from an empty start.
    void SetUp() override {
        GUIFixture::SetUp();
        cVisualLogManager::init();
        panel = cWindow_PlayerStats::createInScene(false);
        hero.setAsPlayer();
        hero.mPlayerData->mPlayerName = "Ysolde";
        companion.setAsPlayer();
        companion.mPlayerData->mPlayerName = "Corvin";
        cGameSaveManager::mPlayerEntitiesInGameSave.fill(nullptr);
        // The companion has player data but no place in the party array, so the hero starts alone.
        // A test that wants company enters it itself.
        cGameSaveManager::mPlayerEntitiesInGameSave[0] = &hero;
    }
    void TearDown() override {
        // The party array, the seats and their window sets hold plain pointers to the entities and
        // the panel, so they are emptied while those still exist.
        cGameSaveManager::mPlayerEntitiesInGameSave.fill(nullptr);
        cPlayer::staticContainer_Clear();
        cPlayerWindowCollection::staticContainer_Reset();
        GUIFixture::TearDown();
    }
    // Bars and faders move in object updates. Tests pass a generous count, such as 200, when they
    // want the settled value, and a small one to catch a bar on its way.
    static void frames(int n) {
        for (int i = 0; i < n; i++)
            pf::Object::runUpdate();
    }
    // Reads the horizontal scale of the fill, which the tests compare directly with value over
    // total: 0 is empty and 1 is full.
    static float shown(const cWindow_PlayerStats* w, const cGUIProgressBar* bar) {
        return w->barFill(bar)->localScale().x;
    }
    static float alphaOf(const cGUIModule_CanvasGroupFader* f) { return f->mCanvasGroup->alpha; }
    // A seat steering the hero whose window set shows this panel, so the rules reach it as they reach the game's.
    cPlayer* seatWithThePanel() {
        cPlayer* seat = cPlayer::staticContainer_CreateNewPlayer();
        seat->setCurrentlyControllingEntity(&hero, false);
        // The seat gets its own window set and the panel is put into it. Without this link a
        // health rule would change the hero's numbers and find no panel to redraw.
        seat->mPlayerWindow = cPlayerWindowCollection::staticContainer_GetForPlayer(seat);
        seat->mPlayerWindow->mWindow_PlayerStats = panel;
        return seat;
    }
};

} // namespace

TEST_F(PlayerStats, TheBarsJumpOrAnimateToValueOverTotal) {
    hero.mStatHP_ = 30;
    hero.mStatTHP = 120;
    hero.mPlayerData->mStatMP = 10;
    hero.mPlayerData->mStatTMP = 40;
    hero.mPlayerData->mStatSP = 0;
    hero.mPlayerData->mStatTSP = 0; // no total: empty, never a division by zero
    hero.mPlayerData->mEXP = 3;
    hero.mPlayerData->mEXPTNL = 4;
    hero.mPlayerData->mLevel = 7;
    panel->setActive(true, false);
    // The first flag makes the bars jump, so the values can be read without running a frame: 30 of
    // 120 and 10 of 40 both give 0.25, and 3 of 4 gives 0.75.
    panel->syncAllToEntity(&hero, true, true);
    EXPECT_FLOAT_EQ(shown(panel, panel->mHP), 0.25f);
    EXPECT_FLOAT_EQ(shown(panel, panel->mMP), 0.25f);
    EXPECT_FLOAT_EQ(shown(panel, panel->mSP), 0.0f);
    EXPECT_FLOAT_EQ(shown(panel, panel->mEXP), 0.75f);
    EXPECT_EQ(panel->mTMP_Level->text(), cTextCol::size_Custom("Lv.<br>", 3.5f) + "7");
    EXPECT_EQ(panel->mTMP_EntityName->text(), "Ysolde");

    // Without the jump the bar sets out from where it stands and gets there over frames.
    hero.mStatHP_ = 120;
    panel->syncAllToEntity(&hero, false, false);
    EXPECT_FLOAT_EQ(shown(panel, panel->mHP), 0.25f);
    // Three frames are enough to leave 0.25 but not to reach 1, which tells an animation from a
    // late jump.
    frames(3);
    const float partWay = shown(panel, panel->mHP);
    EXPECT_GT(partWay, 0.25f);
    EXPECT_LT(partWay, 1.0f);
    frames(120);
    EXPECT_FLOAT_EQ(shown(panel, panel->mHP), 1.0f);
}

TEST_F(PlayerStats, TheHealthRulesReachTheSeatsPanel) {
    seatWithThePanel();
    // A total of 100 makes the health steps easy to follow: 100 - 40 shows 0.6, and 20 back shows
    // 0.8.
    hero.mStatHP_ = hero.mStatTHP = 100;
    // Full bars of whatever totals the formulas gave the character.
    hero.mPlayerData->mStatMP = hero.mPlayerData->mStatTMP;
    hero.mPlayerData->mStatSP = hero.mPlayerData->mStatTSP;
    panel->setActive(true, false);
    panel->syncAllToEntity(&hero, true, false);

    // From here on the test does not sync the panel itself. The rules have to find it through the
    // seat, and the bars then need frames to reach their new values.
    ASSERT_TRUE(cGameChanger::modifyHP(&hero, -40, nullptr, false, false));
    cGameChanger::modifyMP(&hero, -hero.mPlayerData->mStatTMP / 2);
    cGameChanger::modifySP(&hero, -hero.mPlayerData->mStatTSP);
    frames(200);
    EXPECT_FLOAT_EQ(shown(panel, panel->mHP), 0.6f);
    EXPECT_FLOAT_EQ(shown(panel, panel->mMP), 0.5f);
    EXPECT_FLOAT_EQ(shown(panel, panel->mSP), 0.0f);
    ASSERT_TRUE(cGameChanger::modifyHP(&hero, 20, nullptr, false, false));
    frames(200);
    EXPECT_FLOAT_EQ(shown(panel, panel->mHP), 0.8f);
}

// A seat's hero brought back after its death shows its refilled mana and stamina, not the empty bars it fell with.
TEST_F(PlayerStats, ARespawnedHeroShowsItsRefilledBars) {
    seatWithThePanel();
    hero.mIsActive = true;
    hero.mIsDead = true;
    hero.mStatHP_ = 0;
    hero.mPlayerData->mStatMP = 0;
    hero.mPlayerData->mStatSP = 0;
    panel->setActive(true, false);
    panel->syncAllToEntity(&hero, true, false);
    // The empty bars are confirmed before the respawn, so the full ones at the end can come only
    // from a redraw after it.
    ASSERT_FLOAT_EQ(shown(panel, panel->mMP), 0.0f);
    ASSERT_FLOAT_EQ(shown(panel, panel->mSP), 0.0f);

    cGameChanger::death_RespawnPlayerEntity(&hero, false, 1.0f, true);
    // With a total of 0 a bar shows empty whatever the value is, so the checks for 1.0 need totals
    // above 0.
    ASSERT_GT(hero.mPlayerData->mStatTMP, 0.0f);
    ASSERT_GT(hero.mPlayerData->mStatTSP, 0.0f);
    frames(200);
    EXPECT_FLOAT_EQ(shown(panel, panel->mHP), 1.0f);
    EXPECT_FLOAT_EQ(shown(panel, panel->mMP), 1.0f);
    EXPECT_FLOAT_EQ(shown(panel, panel->mSP), 1.0f);
}

// A spawn point brings back only the fallen, yet every hero of the party ends with its seat's windows redrawn:
// a living one's bars follow what it holds once the respawn is over.
TEST_F(PlayerStats, RespawningOnlyTheFallenStillRedrawsALivingHerosWindows) {
    seatWithThePanel();
    hero.mIsActive = true;
    hero.mPlayerData->mPlayerState = cPlayerData::STATE_ACTIVE_IN_PARTY;
    hero.mStatHP_ = hero.mStatTHP;
    hero.mPlayerData->mStatMP = hero.mPlayerData->mStatTMP;
    hero.mPlayerData->mStatSP = hero.mPlayerData->mStatTSP;
    ASSERT_GT(hero.mPlayerData->mStatTMP, 0.0f);
    panel->setActive(true, false);
    panel->syncAllToEntity(&hero, true, false);
    // Spent without any window being told.
    hero.mPlayerData->mStatMP = 0;

    // Taken as a copy, since the respawn receives a pointer to it and the hero's own position may
    // change during the call.
    const cMapPosition spawn = *hero.mMapPosition;
    cGameChanger::death_RespawnAllPlayerEntities(false, true, &spawn, true, true, true);
    EXPECT_FALSE(hero.mIsDead);
    // The value is checked before the bar. The bar last showed full mana, so it can reach 0 only
    // if the respawn redrew it from the unchanged data.
    EXPECT_FLOAT_EQ(hero.mPlayerData->mStatMP, 0.0f) << "a living hero is not refilled by a spawn point";
    frames(200);
    EXPECT_FLOAT_EQ(shown(panel, panel->mMP), 0.0f) << "the living hero's bars were not redrawn";
}

TEST_F(PlayerStats, TheLogStartsAMarginInFromTheScreensLeftEdge) {
    panel->setActive(true, false);
    cVisualLogManager::addGeneric("line");
    const auto* rt = panel->mTMP_VisualLog->object()->getComponent<pf::RectTransform>();
    ASSERT_NE(rt, nullptr);
    // The rectangle is in screen pixels, so the bounds hold whatever GUI scale the fixture uses:
    // the left edge has to lie from 8 up to just under 100.
    const pf::Rectf r = rt->screenRect();
    EXPECT_GE(r.x, 8.0f) << "the log's first letters are cut at the screen's edge";
    EXPECT_LT(r.x, 100.0f) << "the log left the corner it belongs in";
}

TEST_F(PlayerStats, TheLogShowsTheNineNewestLinesOldestFirst) {
    panel->setActive(true, false);
    // Three lines leave six of the nine rows empty, hence six leading breaks. Each row ends in a
    // break, the last one too.
    for (int i = 1; i <= 3; i++)
        cVisualLogManager::addGeneric("line " + std::to_string(i));
    EXPECT_EQ(panel->mTMP_VisualLog->text(), "<br><br><br><br><br><br>line 1<br>line 2<br>line 3<br>")
        << "before nine lines exist the top lines are empty";
    for (int i = 4; i <= 10; i++)
        cVisualLogManager::addGeneric("line " + std::to_string(i));
    std::string want;
    for (int i = 2; i <= 10; i++)
        want += "line " + std::to_string(i) + "<br>";
    EXPECT_EQ(panel->mTMP_VisualLog->text(), want);
}

TEST_F(PlayerStats, TheCompanionPanelAndNamesFollowTheParty) {
    cPlayer* seat = cPlayer::staticContainer_CreateNewPlayer();
    seat->setCurrentlyControllingEntity(&hero, false);
    panel->setActive(true, false);
    cGUIModule_CompanionStats* sub = panel->mCompanionModule;
    ASSERT_NE(sub, nullptr);
    // Kept from before the companion joins, as the reference for the slide. World y grows upwards,
    // so a lower panel has the smaller y.
    const pf::Vec2 home = panel->getWorldPosition();

    panel->syncAllToEntity(&hero, true, true);
    EXPECT_EQ(sub->mCurrentLinkdEntity, nullptr);
    EXPECT_FLOAT_EQ(alphaOf(panel->mCanvasFader_EntityName), 0.0f) << "alone in one-player mode: no name";

    companion.mStatHP_ = 25;
    companion.mStatTHP = 50;
    companion.mPlayerData->mPlayerState = cPlayerData::STATE_ACTIVE_IN_PARTY;
    // Slot 1 stays empty, so the search for a companion has to pass over a gap in the party array.
    cGameSaveManager::mPlayerEntitiesInGameSave[2] = &companion;
    // No jump this time: the link and the name change at once, while the fades and the slide need
    // the frames below.
    panel->syncAllToEntity(&hero, false, true);
    EXPECT_EQ(sub->mCurrentLinkdEntity, &companion);
    EXPECT_EQ(sub->mEntityName->text(), "Corvin");
    frames(120);
    EXPECT_FLOAT_EQ(alphaOf(panel->mCanvasFader_EntityName), 1.0f) << "the name fades in with a companion";
    EXPECT_FLOAT_EQ(alphaOf(sub->mCanvasFader), 1.0f);
    EXPECT_LT(panel->getWorldPosition().y, home.y - 1.0f) << "the panel slides down to make room for the names";
    // The health rule's partial refresh reaches the sub-panel only for the entity it shows.
    panel->syncCompanion_HPOnly(&companion, true);
    EXPECT_FLOAT_EQ(sub->mHP->getShownValue(), 0.5f);
    // The hero is not the entity shown in the sub-panel, so the 25 of 50 from the call before has
    // to stay.
    panel->syncCompanion_HPOnly(&hero, true);
    EXPECT_FLOAT_EQ(sub->mHP->getShownValue(), 0.5f);

    // The unary plus turns each lambda into a plain function pointer. Two lambdas have different
    // types, and the braced list needs a single one.
    for (auto leave : {+[](cEntity& c) { c.mIsDead = true; },
                       +[](cEntity& c) { c.mPlayerData->mPlayerState = cPlayerData::STATE_WAITING_ON_MAP; }}) {
        // Both conditions are restored in each round, so the companion leaves for one reason at a
        // time, and the ASSERT proves it was linked again first.
        companion.mIsDead = false;
        companion.mPlayerData->mPlayerState = cPlayerData::STATE_ACTIVE_IN_PARTY;
        panel->syncAllToEntity(&hero, true, false);
        ASSERT_EQ(sub->mCurrentLinkdEntity, &companion);
        leave(companion);
        // Syncing with the jump sets the fader to 0 at once, so no frames are run before the
        // check.
        panel->syncAllToEntity(&hero, true, false);
        EXPECT_EQ(sub->mCurrentLinkdEntity, nullptr);
        EXPECT_FLOAT_EQ(alphaOf(sub->mCanvasFader), 0.0f);
    }
}

// The icons show the active statuses in array order among the first mTotal; a bar with a count but
// nothing active stays up and empty; without statuses it hides.
TEST_F(PlayerStats, TheStatusIconsShowTheActiveStatusesInOrder) {
    panel->setActive(true, false);
    cGUIModule_StatusIconBar* bar = panel->mStatusIconBar;
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->mStatusIconImageArray.size(), static_cast<size_t>(cWindow_PlayerStats::STATUSICONS_SHOWN));
    // Both vectors get their full size here and do not grow later, because the statuses and the
    // icons keep pointers to their elements.
    std::vector<pf::Sprite> sprites(9);
    std::vector<cStatusData> rows(9);
    cEntityExtension_Status ext(&hero);
    ext.mStatusArray.resize(9);
    for (size_t i = 0; i < 9; i++) {
        rows[i].mGUISprite = &sprites[i];
        ext.mStatusArray[i] = std::make_unique<cStatus>(&ext);
        ext.mStatusArray[i]->mStatusData = &rows[i];
    }
    hero.mExtension_Status = &ext;

    // Nine statuses are allocated, but mTotal has not been raised yet, so the bar still treats the
    // hero as having none.
    panel->syncAllToEntity(&hero, true, false);
    EXPECT_FALSE(bar->object()->activeSelf()) << "no statuses: the bar hides";

    // Active: 1, 3, 4, 5, 6, 7 and 8, but only the first eight count.
    for (size_t i : {1u, 3u, 4u, 5u, 6u, 7u, 8u})
        ext.mStatusArray[i]->mIsActive = true;
    // Index 8 is active but lies beyond the count. That leaves 1, 3, 4, 5, 6 and 7, packed into
    // icons 0 to 5 without gaps.
    ext.mTotal = 8;
    bar->sync(&hero);
    EXPECT_TRUE(bar->object()->activeSelf());
    const size_t want[] = {1, 3, 4, 5, 6, 7};
    for (size_t k = 0; k < 6; k++) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(bar->mStatusIconImageArray[k]->enabled());
        EXPECT_EQ(bar->mStatusIconImageArray[k]->sprite(), &sprites[want[k]]);
    }
    // Only indices 0 to 4 count now, so 1, 3 and 4 take the first three icons and the fourth has
    // to lose its old picture.
    ext.mTotal = 5;
    bar->sync(&hero);
    EXPECT_EQ(bar->mStatusIconImageArray[2]->sprite(), &sprites[4]);
    EXPECT_FALSE(bar->mStatusIconImageArray[3]->enabled()) << "icons left over are switched off";

    for (auto& st : ext.mStatusArray)
        st->mIsActive = false;
    bar->sync(&hero);
    EXPECT_TRUE(bar->object()->activeSelf()) << "a count above 0 keeps the bar up, empty";
    EXPECT_FALSE(bar->mStatusIconImageArray[0]->enabled());
    // The extension is a local that is destroyed before the hero, so the pointer must not outlive
    // this test.
    hero.mExtension_Status = nullptr;
}

TEST_F(PlayerStats, NoEntityOrNoPlayerDataChangesNothing) {
    // This entity was not set up as a player, so it has no player data to fill the bars from.
    cEntity rat;
    panel->syncAllToEntity(nullptr, true, true);
    panel->syncAllToEntity(&rat, true, true);
    EXPECT_EQ(panel->mSyncedEntity, nullptr);
    // A panel whose layout lacks its parts still takes every call.
    cWindow_PlayerStats bare(true);
    bare.syncAllToEntity(&hero, true, true);
    bare.syncVisualLog(cVisualLogManager::mData);
    bare.syncLevel(&hero);
    // Its bars were not built, so the lookup gets a null bar and has to answer with null.
    EXPECT_EQ(bare.barFill(bare.mHP), nullptr);
}

namespace {

class Vignette : public GUIFixture {
protected:
    cWindow_Corners_Blood* v = nullptr;
    void SetUp() override {
        GUIFixture::SetUp();
        v = cWindow_Corners_Blood::createInScene();
    }
    // Reads the first corner's image, where opacity runs from 0 to 255, unlike the 0 to 1 of the
    // fade value.
    int alpha() const { return v->mImage_Corner[0]->color().a; }
};

} // namespace

TEST_F(Vignette, TheCornersSitOnTheScreenCorners) {
    v->request(1);
    ASSERT_TRUE(v->mIsActive);
    // Order: top left, top right, bottom left, bottom right, with y counted from the bottom of a
    // 1280 by 720 screen. The left corners sit 5 pixels outside it.
    const pf::Vec2 want[] = {{-5, 720}, {1280, 720}, {-5, 0}, {1280, 0}};
    for (int i = 0; i < cWindow_Corners_Blood::MAX_CORNERS; i++) {
        SCOPED_TRACE(i);
        ASSERT_NE(v->mImage_Corner[i], nullptr);
        const pf::Vec2 at = v->mImage_Corner[i]->object()->getComponent<pf::RectTransform>()->worldPosition();
        EXPECT_NEAR(at.x, want[i].x, 0.5f);
        EXPECT_NEAR(at.y, want[i].y, 0.5f);
    }
}

TEST_F(Vignette, AHitFadesInFastThenOutAndCloses) {
    const float dt = 1.0f / 60.0f;
    // A hit for 1 % of the total health: strength 0.27, opacity 1.35 × 0.27.
    v->request(0.27f);
    EXPECT_NEAR(v->mPercChanger_Alpha.mTarget, 0.3645f, 1e-4f);
    // The fade-in runs at 8 per second, so two steps give 0.267, still below 0.3645. A third would
    // reach that target, so the second hit comes before it.
    for (int i = 0; i < 2; i++)
        v->step(dt);
    EXPECT_NEAR(v->mPercChanger_Alpha.mCurrent, 8 * 2 * dt, 1e-4f);
    EXPECT_EQ(alpha(), static_cast<int>(std::lround(8 * 2 * dt * 255)));
    // A second hit during the fade-in heads for its own target from where the opacity is.
    v->request(1);
    EXPECT_FLOAT_EQ(v->mPercChanger_Alpha.mTarget, 1.0f);
    v->step(dt);
    EXPECT_NEAR(v->mPercChanger_Alpha.mCurrent, 8 * 3 * dt, 1e-4f);
    int steps = 0;
    // A target of 0 marks the turn to the fade-out. The cap of 100 steps keeps a missed turn from
    // looping forever.
    while (v->mPercChanger_Alpha.mTarget > 0 && steps < 100) {
        v->step(dt);
        steps++;
    }
    EXPECT_FLOAT_EQ(v->mPercChanger_Alpha.mCurrent, 1.0f) << "the fade-out waits for the target to be reached";
    EXPECT_FLOAT_EQ(v->mPercChanger_Alpha.mSpeed, 1.0f);
    // At 1 per second the fade-out takes 60 steps. After 59 a sliver is left and the window stays
    // open; three more leave room for rounding.
    for (int i = 0; i < 59; i++)
        v->step(dt);
    EXPECT_TRUE(v->mIsActive);
    for (int i = 0; i < 3; i++)
        v->step(dt);
    EXPECT_FALSE(v->mIsActive) << "faded to nothing, the vignette closes";
    EXPECT_EQ(alpha(), 0);
}

// The key icons follow the input method: touch hides the player-menu key, keyboard and mouse hide the
// switch-companion key, and an icon without a picture stays off.
TEST_F(PlayerStats, KeyIconsFollowTheInputMethod) {
    cPlayer* seat = cPlayer::staticContainer_CreateNewPlayer();
    seat->setCurrentlyControllingEntity(&hero, false);
    panel->setActive(true, false);
    ASSERT_NE(panel->mGameObject_BackpackMainGO, nullptr);
    cGUIModule_CompanionStats* sub = panel->mCompanionModule;
    ASSERT_NE(sub->mImage_KeySprite_SwitchCompanion, nullptr);
    // Whether a key has a picture depends on the seat's input manager, so the test expects the
    // icon to match that instead of assuming it shows.
    const bool hasKeySprite = seat->mInputManager_Mem && seat->mInputManager_Mem->buttonWrapper_GetSprite_Inventory();

    panel->syncKeySprites(cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_MOUSEKB);
    EXPECT_EQ(panel->mGameObject_BackpackMainGO->activeSelf(), hasKeySprite);
    EXPECT_EQ(panel->mImage_KeySprite_Backpack->enabled(), hasKeySprite);
    panel->syncKeySprites(cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_TOUCH);
    EXPECT_FALSE(panel->mGameObject_BackpackMainGO->activeSelf());

    sub->syncKeySprites(cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_JOYPAD);
    const bool hasToggle =
        seat->mInputManager_Mem && seat->mInputManager_Mem->buttonWrapper_GetSprite_ToggleCharacter();
    EXPECT_EQ(sub->mImage_KeySprite_SwitchCompanion->enabled(), hasToggle);
    sub->syncKeySprites(cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_MOUSEKB);
    EXPECT_FALSE(sub->mImage_KeySprite_SwitchCompanion->enabled()) << "switching to keyboard and mouse hides it";
}

// The seat's input method reaches its panel's key icons through the window manager, as the input manager
// reports each change.
TEST_F(PlayerStats, TheSeatsNewInputMethodReachesItsPanelsKeyIcons) {
    cPlayer* seat = seatWithThePanel();
    ASSERT_NE(seat->mInputManager_Mem, nullptr);
    panel->setActive(true, false);
    const bool hasKeySprite = seat->mInputManager_Mem->buttonWrapper_GetSprite_Inventory() != nullptr;
    // Touch goes first because it hides the icon whether or not a picture exists; the change back
    // then shows that the icon follows in both directions.
    seat->mInputManager_Mem->setMostRecentlyUsedInputMethod(cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_TOUCH, true);
    EXPECT_FALSE(panel->mGameObject_BackpackMainGO->activeSelf()) << "no key on a touch screen";
    seat->mInputManager_Mem->setMostRecentlyUsedInputMethod(cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_MOUSEKB, true);
    EXPECT_EQ(panel->mGameObject_BackpackMainGO->activeSelf(), hasKeySprite);
    // A seat without a window set, or none, changes nothing.
    cGUIManager::notifyInputTypeChanged(nullptr);
    cPlayer bare(1);
    cGUIManager::notifyInputTypeChanged(&bare);
    EXPECT_EQ(panel->mGameObject_BackpackMainGO->activeSelf(), hasKeySprite);
}
