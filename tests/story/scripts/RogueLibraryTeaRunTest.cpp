// The library, the tea master, the House of Ry's ghosts and the roguelike hub in the running game: the interact key
// beside Buhuk with every book read completes his quest and the secret room's gate opens; Vazi's five talks take her
// quest to its end and teach the twelve teas; each ghost's door opens on its own path after a wrong one; in a
// roguelike game each hub merchant's talk is its shop window, and after the boss room is cleared the old man thanks
// the player. Screenshots are left beside the test binary for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../../platform/TempFolder.h"
#include "app/cCore.h"
#include "content/DBCharacterBH.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "content/DBRecipeBH.h"
#include "content/DBShopBH.h"
#include "content/DBSkillBH.h"
#include "content/DBSwitchBH.h"
#include "core/cUniquePrefabData.h"
#include "entities/DBEntity.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "entities/cSoulBindData.h"
#include "items/cInventory.h"
#include "items/crafting/cRecipeData.h"
#include "items/trade/cWindow_Shop.h"
#include "menus/cGUIModule_PlayerCreation.h"
#include "menus/cWindow_Journal.h"
#include "platform/Label.h"
#include "platform/Renderer.h"
#include "rogue/cRogueManager.h"
#include "rules/cGameChanger.h"
#include "saves/cWindow_MainMenu_GameSaveSlots.h"
#include "story/DBSwitch.h"
#include "story/cDia.h"
#include "story/cDialogueManager.h"
#include "story/cQuestData.h"
#include "story/cWindow_Dialogue.h"
#include "support/DialogueSteps.h"
#include "support/GameRun.h"
#include "text/cLanguageDia.h"
#include "tools/respack/StandInMap0_Library.h"
#include "tools/respack/StandInMap_HouseOfRy.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/messages/cGUIPageSystem.h"
#include "ui/messages/cWindow_Message.h"
#include "world/cCamera.h"
#include "world/cMapManager.h"
#include "world/cMapObjectPlaceholder.h"
#include "world/cMapPosition.h"

namespace {

using testsupport::runNewGameAt;

cMapObjectPlaceholder* placedAt(float x, float y) {
    for (int i = 0; i < cMapObjectPlaceholder::mStaticArrayTotal; i++) {
        cMapObjectPlaceholder* p = cMapObjectPlaceholder::mStaticArray[static_cast<size_t>(i)];
        if (p && p->mMapPosition.mX == x && p->mMapPosition.mY == y) return p;
    }
    return nullptr;
}

// Reads a running conversation as a player would: each shown line is clicked past a few frames after it has typed
// out, and each question is answered with the next of the given labels. Records the text of every line shown.
struct Reader {
    std::deque<std::string> answers;
    std::vector<std::string> shown;
    int64_t lastStep = 0;
    const cDiaNode* lastNode = nullptr;
    int lastType = -1;
    std::string lastText;
    void step(int64_t f) {
        cWindow_Dialogue* box = cWindow_Dialogue::mSpecificClassInstance;
        // Each tree reuses the nodes of the one before: a new conversation starts unread.
        if (!cDialogueManager::isActive()) {
            lastNode = nullptr;
            return;
        }
        // A node of the next tree may be the very node the last one ended on, now holding another line.
        const cDiaNode* n = cDia::mDiaNode_CurrentPlaying;
        if (n && (n != lastNode || n->mType != lastType || n->mText != lastText)) {
            lastNode = n;
            lastType = n->mType;
            lastText = n->mText;
            if (n->mType == cDiaNode::TYPE_NORMAL) shown.push_back(n->mText);
        }
        if (!box || box->mCurrentState != cWindow_Dialogue::STATE_SHOWING_FINISHEDPLAYINGTEXT || f < lastStep + 8)
            return;
        lastStep = f;
        if (!cDialogueManager::mChoice_IsActive) {
            box->input_ProcessClick();
            return;
        }
        if (answers.empty()) return;
        for (int i = 0; i < cDialogueManager::MAX_CHOICES; i++) {
            const cDialogueChoice* c = cDialogueManager::mChoice[static_cast<size_t>(i)].get();
            if (c && c->mIsActive && c->mPreSorted_Text == answers.front()) {
                answers.pop_front();
                lastNode = nullptr;
                cDialogueManager::choice_Process(i);
                return;
            }
        }
    }
    // A new conversation asked for: nothing of it read yet.
    void restart() {
        shown.clear();
        lastNode = nullptr;
        lastText.clear();
    }
    bool said(const std::string& nameIn) const {
        const std::string text(cLanguageDia::get(nameIn));
        for (const std::string& s : shown)
            if (s == text) return true;
        return false;
    }
};

void moveHeroTo(cEntity* e, float x, float y) {
    e->mMapPosition->set(x, y, cMapManager::mCurrentMapIndex);
    e->setOrmetPosition(e->mMapPosition->getOrmetPosition());
    cCamera::followTarget_TeleportToInstantly(false);
}

std::vector<cRecipeData*> teaRecipes() {
    using R = DBRecipeBH;
    return {R::rAlchemy_Tea_Red_S,       R::rAlchemy_Tea_Red_M,       R::rAlchemy_Tea_Red_L,
            R::rAlchemy_Tea_Berry_S,     R::rAlchemy_Tea_Berry_M,     R::rAlchemy_Tea_Berry_L,
            R::rAlchemy_Tea_Radiant_S,   R::rAlchemy_Tea_Radiant_M,   R::rAlchemy_Tea_Radiant_L,
            R::rAlchemy_Tea_Legendary_S, R::rAlchemy_Tea_Legendary_M, R::rAlchemy_Tea_Legendary_L};
}
int teasLocked() {
    int n = 0;
    for (const cRecipeData* r : teaRecipes())
        n += r && r->isLocked();
    return n;
}

// The alchemy journal opened on its recipe list, page by page: the drawn name of each tea's row, in page order.
std::vector<std::string> journalTeaNames(cPlayer* pl) {
    std::vector<std::string> out;
    auto* journal =
        pl && pl->mPlayerWindow ? dynamic_cast<cWindow_Journal*>(pl->mPlayerWindow->mWindow_Journal) : nullptr;
    if (!journal) return out;
    journal->setContextAndSetActive(cWindow_Journal::CONTEXT_CRAFT_CHOOSINGRECIPE, DBSkillBH::rCraft_Alchemy);
    const std::vector<cRecipeData*> teas = teaRecipes();
    for (int page = 0; page < journal->mPageSystem->getMaxPage(); page++) {
        for (const cWindow_Journal_Sub& row : journal->mJournalData)
            if (row.mIsActive && std::find(teas.begin(), teas.end(), row.mLinkedRecipeData) != teas.end())
                out.push_back(row.mText_Name ? row.mText_Name->text() : std::string());
        journal->mPageSystem->page_Change(1, false);
    }
    journal->setActive(false, true);
    return out;
}

TEST(LibraryRun, BuhukLetsAPlayerWhoReadEveryBookIntoTheSecretRoomAndItsGateOpens) {
    using respack::LIBRARY_SECRETROOM_GATE_X, respack::LIBRARY_SECRETROOM_GATE_Y;
    // Below Buhuk (191, 461): E opens his talk. He walks about among the shelves, so the hero steps up below where
    // he stands just before the press.
    Reader reader;
    bool prepared = false, gateShutBefore = false, talked = false, shot = false;
    int gateState = -1;
    const int rc =
        runNewGameAt(191.5f, 462.3f, 1500, "400 key down E\n404 key up E\n", [&](int64_t f, cPlayer*, cEntity* e) {
            cMapObjectPlaceholder* gate = placedAt(LIBRARY_SECRETROOM_GATE_X, LIBRARY_SECRETROOM_GATE_Y);
            if (f == 390) testsupport::hero_StepBelow(e, DBCharacterBH::rLorwyckLib_Buhuk);
            if (!prepared && gate) {
                // The quest was taken and every book read before this visit.
                cQuestData* q = DBQuestBH::rLibraryQuest;
                q->mState = 1;
                q->mQuestCurrentlyAtNode = q;
                for (auto& r : e->mPlayerData->mSoulBindData)
                    if (r) r->mHasGivenReward = true;
                gateShutBefore = gate->mCurrentState == cMapObjectPlaceholder::STATE_ALIVE;
                prepared = true;
            }
            talked = talked || cDialogueManager::isActive();
            reader.step(f);
            if (gate) gateState = gate->mCurrentState;
            // Once open, the player steps up to the gate for its picture.
            if (gateState == cMapObjectPlaceholder::STATE_INACTIVE && f == 1300)
                moveHeroTo(e, LIBRARY_SECRETROOM_GATE_X, LIBRARY_SECRETROOM_GATE_Y + 2.0f);
            if (!shot && gateState == cMapObjectPlaceholder::STATE_INACTIVE && f > 1340) {
                pf::Renderer::saveScreenshot(testsupport::runShotPath("library_secret_room_open.png"));
                shot = true;
            }
        });
    ASSERT_EQ(rc, 0);
    ASSERT_TRUE(prepared) << "the library's gate was not on the map";
    EXPECT_TRUE(talked) << "the interact press below Buhuk opened no dialogue";
    EXPECT_TRUE(gateShutBefore);
    EXPECT_TRUE(reader.said("Buhuk.Worthy.11"));
    EXPECT_EQ(DBQuestBH::rLibraryQuest->mState, 2);
    EXPECT_TRUE(DBSwitch::hasBeenActivatedSafe(respack::LIBRARY_SECRETROOM_SWITCH));
    EXPECT_EQ(gateState, cMapObjectPlaceholder::STATE_INACTIVE);
    EXPECT_TRUE(shot);
}

TEST(TeaMasterRun, FiveTalksWithTheTeasOfEachStageEndHerQuestAndTeachTheTwelveTeas) {
    using I = DBItemBH;
    // Below Vazi (260, 657): E opens the first talk; each later one follows once the one before has ended and the
    // player holds what its stage asks for.
    Reader reader;
    // The rows are built as the game loads, so the table names their fields.
    const std::vector<std::vector<cItemData**>> brought = {
        {},
        {&I::rQuestItem_HouseOfVazi_RecipeList},
        {&I::rTea_Red_S},
        {&I::rTea_Berry_S, &I::rTea_Radiant_S},
        {&I::rTea_Red_M, &I::rTea_Berry_M, &I::rTea_Radiant_M},
    };
    size_t talks = 0;
    bool wasActive = false, shot = false, keyGiven = false;
    // The alchemy journal's rows of the teas, opened once her last talk is over: each tea's drawn name.
    int64_t doneAt = -1;
    std::vector<std::string> journalTeas;
    int lockedAtStart = -1;
    std::vector<int> stages;
    const int rc =
        runNewGameAt(260.5f, 658.3f, 9000, "400 key down E\n404 key up E\n", [&](int64_t f, cPlayer* pl, cEntity* e) {
            if (lockedAtStart < 0) {
                lockedAtStart = teasLocked();
                for (cSkill& k : e->mPlayerData->mSkill)
                    if (k.mSkillData == DBSkillBH::rCraft_Alchemy) k.mLevel = 5;
            }
            const bool active = cDialogueManager::isActive();
            if (active && !wasActive) talks++;
            if (!active && wasActive) {
                stages.push_back(DBQuestBH::rVaziQuest->mQuestCurrentlyAtNode
                                     ? DBQuestBH::rVaziQuest->mQuestCurrentlyAtNode->mQuestID_ChildOnly
                                     : -1);
                keyGiven = keyGiven || e->mInventory->getQuantity(I::rQuestItem_HouseOfVazi_CellarKey) > 0;
                if (talks < brought.size()) {
                    for (cItemData** it : brought[talks])
                        e->mInventory->addItem(*it, 1, false, true);
                    cGameChanger::dialogue_ReqestFromInteraction(pl, DBCharacterBH::rTeaMasterVazi, nullptr);
                }
            }
            if (doneAt < 0 && talks == brought.size() && !active && !wasActive) doneAt = f;
            if (doneAt >= 0 && f == doneAt + 30) journalTeas = journalTeaNames(pl);
            // The player clicks away the box of what a stage gave.
            if (cWindow_Message::getCurrent()) cWindow_Message::button_OKClicked();
            // Her lesson, once the recipe list has brought her memory back.
            if (!shot && cDia::mDiaNode_CurrentPlaying &&
                cDia::mDiaNode_CurrentPlaying->mText == cLanguageDia::get("Vazi.List.13") &&
                cWindow_Dialogue::mSpecificClassInstance &&
                cWindow_Dialogue::mSpecificClassInstance->mCurrentState ==
                    cWindow_Dialogue::STATE_SHOWING_FINISHEDPLAYINGTEXT) {
                pf::Renderer::saveScreenshot(testsupport::runShotPath("vazi_lesson.png"));
                shot = true;
            }
            wasActive = active;
            reader.step(f);
        });
    ASSERT_EQ(rc, 0);
    EXPECT_EQ(lockedAtStart, 12) << "a new game knows none of the teas";
    EXPECT_EQ(talks, 5u);
    EXPECT_EQ(stages, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(keyGiven);
    EXPECT_TRUE(reader.said("Vazi.Intro.1"));
    EXPECT_TRUE(reader.said("Vazi.Three.9"));
    EXPECT_EQ(DBQuestBH::rVaziQuest->mState, 2);
    EXPECT_EQ(teasLocked(), 0);
    // The journal draws every tea by its name, none as unknown.
    ASSERT_EQ(journalTeas.size(), 12u);
    for (const std::string& name : journalTeas)
        EXPECT_EQ(name.find("???"), std::string::npos) << name;
    EXPECT_TRUE(shot);
}

TEST(RiddleGhostRun, EachGhostsDoorOpensOnItsOwnPathAfterAWrongOne) {
    using respack::HOUSEOFRY_DOOR_GHOST1, respack::HOUSEOFRY_DOOR_GHOST2;
    const auto& g1 = HOUSEOFRY_DOOR_GHOST1;
    const auto& g2 = HOUSEOFRY_DOOR_GHOST2;
    TempFolder dir;
    // Below the first ghost on the House of Ry's map: E opens its riddle.
    testsupport::GameRun run{dir / "data",
                             testsupport::newGame_ThenInGame("400 key down E\n404 key up E\n"),
                             5000 + testsupport::NEW_GAME_SHIFT,
                             "",
                             -1,
                             g1.ghostX + 0.5f,
                             g1.ghostY + 1.3f};
    run.startMap = respack::HOUSEOFRY_MAP;
    std::filesystem::create_directories(run.dataDir);
    Reader reader;
    // Ghost 1: a wrong path, then the right one; then ghost 2 the same.
    const std::vector<std::vector<std::string>> talks = {{"9", "1", "7"}, {"9", "1", "3"}, {"4", "7"}, {"1", "4"}};
    cCharacterData** const ghost1 = &DBCharacterBH::rHouseOfRy_Ghost1;
    cCharacterData** const ghost2 = &DBCharacterBH::rHouseOfRy_Ghost2;
    const std::vector<cCharacterData**> who = {ghost1, ghost1, ghost2, ghost2};
    size_t talk = 0;
    bool wasActive = false, shot = false;
    std::vector<std::pair<bool, bool>> doorsAfter;
    int gate1 = -1, gate2 = -1;
    reader.answers.assign(talks[0].begin(), talks[0].end());
    const int rc = testsupport::runGame(run, [&](int64_t f) {
        cPlayer* pl = cPlayer::getMainPlayer();
        cEntity* e = pl ? pl->mCurrentlyControllingEntity : nullptr;
        if (!cCore::mAppState_QuickBool_IsInGame || !e || !e->mMapPosition) return;
        const bool active = cDialogueManager::isActive();
        if (!active && wasActive) {
            doorsAfter.emplace_back(DBSwitch::hasBeenActivatedSafe(g1.doorSwitch),
                                    DBSwitch::hasBeenActivatedSafe(g2.doorSwitch));
            if (++talk < talks.size()) {
                reader.answers.assign(talks[talk].begin(), talks[talk].end());
                const auto& d = who[talk] == ghost1 ? g1 : g2;
                moveHeroTo(e, d.ghostX + 0.5f, d.ghostY + 1.3f);
                cGameChanger::dialogue_ReqestFromInteraction(pl, *who[talk], nullptr);
            }
        }
        wasActive = active;
        reader.step(f);
        if (cMapObjectPlaceholder* g = placedAt(g1.gateX(), g1.gateY())) gate1 = g->mCurrentState;
        if (cMapObjectPlaceholder* g = placedAt(g2.gateX(), g2.gateY())) gate2 = g->mCurrentState;
        if (!shot && talk == 1 && cDialogueManager::mChoice_IsActive) {
            pf::Renderer::saveScreenshot(testsupport::runShotPath("house_of_ry_riddle.png"));
            shot = true;
        }
    });
    ASSERT_EQ(rc, 0);
    EXPECT_EQ(doorsAfter,
              (std::vector<std::pair<bool, bool>>{{false, false}, {true, false}, {true, false}, {true, true}}));
    EXPECT_EQ(gate1, cMapObjectPlaceholder::STATE_INACTIVE);
    EXPECT_EQ(gate2, cMapObjectPlaceholder::STATE_INACTIVE);
    EXPECT_TRUE(reader.said("Ghost1.No.2"));
    EXPECT_TRUE(reader.said("Ghost1.Open"));
    EXPECT_TRUE(reader.said("Ghost2.Open"));
    EXPECT_TRUE(shot);
}

// The arena's boss falls: every live enemy is dead.
void killEveryEnemy() {
    for (int i = 0; i < cEntity::mStaticArrayTotal; ++i)
        if (cEntity* e = cEntity::mStaticArray[static_cast<size_t>(i)]; e && !e->mPlayerData) e->mIsDead = true;
    for (int u = 0; u < DBEntity::mUniquePrefabData_Total; ++u)
        if (cUniquePrefabData* d = DBEntity::mUniquePrefabData[static_cast<size_t>(u)])
            for (int i = 0; i < d->mMapPresenterTotal; ++i)
                if (cEntity* e = d->mMapPresenter_Entity[static_cast<size_t>(i)]; e && !e->mPlayerData)
                    e->mIsDead = true;
}

TEST(RogueHubRun, EachMerchantsTalkIsItsShopAndTheOldManThanksThePlayerAfterTheBoss) {
    using R = cRogueManager;
    using C = DBCharacterBH;
    using S = DBShopBH;
    struct Stall {
        cCharacterData** who;
        cShopData** shop;
    };
    const std::vector<Stall> stalls = {
        {&C::rRogue_Alchemy, &S::rRogue_Alchemy},           {&C::rRogue_Armour, &S::rRogue_Armour},
        {&C::rRogue_BlackSmith, &S::rRogue_BlackSmith},     {&C::rRogue_Cooking, &S::rRogue_Cooking},
        {&C::rRogue_CreatureShop, &S::rRogue_CreatureShop}, {&C::rRogue_Jewel, &S::rRogue_Jewel},
        {&C::rRogue_MagicWeave, &S::rRogue_MagicWeave},     {&C::rRogue_Weapon, &S::rRogue_Weapon},
    };
    TempFolder dir;
    testsupport::GameRun run;
    run.dataDir = dir / "data";
    std::filesystem::create_directories(run.dataDir);
    run.keepNewGameStart = true;
    constexpr int64_t STEP = 90;
    run.frames = static_cast<int>(testsupport::NEW_GAME_FIRST_GAME_FRAME + STEP * (stalls.size() + 12));
    Reader reader;
    int64_t first = -1;
    bool onHub = false, shot = false, gateOpened = false, oldManAsked = false;
    std::vector<cShopData*> opened;
    std::vector<bool> lineShown;
    cPlayer* player = nullptr;
    testsupport::runGame(
        run,
        [&](int64_t f) {
            cPlayer* pl = cPlayer::getMainPlayer();
            cEntity* e = pl ? pl->mCurrentlyControllingEntity : nullptr;
            if (!e || !e->mMapPosition) return;
            player = pl;
            if (first < 0) first = f;
            const int64_t t = f - first;
            reader.step(f);
            if (t == STEP) R::portal_Process(7, pl, true, *e->mMapPosition, false);
            if (t == 2 * STEP) onHub = cMapManager::mCurrentMapIndex == R::HUBWORLD_MAPINDEX;
            // A merchant a step: beside them, the interaction's own request; a step later, what opened.
            const int64_t k = t / STEP - 2;
            if (t % STEP == 0 && k >= 0 && k < static_cast<int64_t>(stalls.size())) {
                cCharacterData* c = *stalls[static_cast<size_t>(k)].who;
                pl->mPlayerWindow->closeAllFromMapChange();
                moveHeroTo(e, c->mMapPosition_NewGameDefault.mX + 0.5f, c->mMapPosition_NewGameDefault.mY + 1.3f);
                reader.restart();
                cGameChanger::dialogue_ReqestFromInteraction(pl, c, nullptr);
            }
            if (t % STEP == STEP / 2 && k >= 0 && k < static_cast<int64_t>(stalls.size())) {
                cWindow_Shop* w = pl->mPlayerWindow->mWindow_Shop;
                opened.push_back(w && w->mIsActive && !cDialogueManager::isActive() ? w->mCurrentlySyncedShopData
                                                                                    : nullptr);
                lineShown.push_back(!reader.shown.empty());
                if (!shot && k == 3) {
                    pf::Renderer::saveScreenshot(testsupport::runShotPath("rogue_hub_cook_shop.png"));
                    shot = true;
                }
            }
            const int64_t after = static_cast<int64_t>(stalls.size()) + 2;
            if (t == after * STEP) {
                pl->mPlayerWindow->closeAllFromMapChange();
                R::portal_Process(200, pl, true, *e->mMapPosition, false);
            }
            if (t == (after + 1) * STEP && R::isOnBossMap()) killEveryEnemy();
            if (t == (after + 2) * STEP) {
                gateOpened = DBSwitch::hasBeenActivatedSafe(DBSwitchBH::SWITCH_ROGUE_COMPLETE);
                R::portal_Process(0, pl, true, *e->mMapPosition, false);
            }
            if (t == (after + 3) * STEP && cMapManager::mCurrentMapIndex == R::HUBWORLD_MAPINDEX) {
                cCharacterData* c = C::rRogue_OldMan;
                moveHeroTo(e, c->mMapPosition_NewGameDefault.mX + 0.5f, c->mMapPosition_NewGameDefault.mY + 1.3f);
                reader.restart();
                cGameChanger::dialogue_ReqestFromInteraction(pl, c, nullptr);
                oldManAsked = true;
            }
        },
        [](int64_t) {
            auto* w = cWindow_MainMenu_GameSaveSlots::mSpecificClassInstance;
            if (w && w->mPlayerCreationModule) w->mPlayerCreationModule->mModeButton_RogueLike.mModeEnabled = true;
        });
    ASSERT_GE(first, 0) << "the game was reached";
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(onHub);
    std::vector<cShopData*> want;
    for (const Stall& s : stalls)
        want.push_back(*s.shop);
    EXPECT_EQ(opened, want);
    EXPECT_EQ(lineShown, std::vector<bool>(stalls.size(), false)) << "a merchant says nothing before the shop";
    EXPECT_TRUE(gateOpened);
    EXPECT_TRUE(oldManAsked);
    EXPECT_TRUE(reader.said("RogueOldMan.Saved.1"));
    EXPECT_TRUE(reader.said("RogueOldMan.Saved.2"));
    EXPECT_FALSE(reader.said("RogueOldMan.End.1"));
    EXPECT_TRUE(shot);
}

} // namespace
