// Ashwick's residents talked to in the running game with the interact key, as a player does: the alchemist at her
// working place teaches for her fee, and the cook's food quest is walked from its offer to the broth recipe through
// his own conversations and the tavern's sewer door. Each keeps a screenshot for a person to look at.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "ambience/cSchedule.h"
#include "content/DBCharacterBH.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "content/DBRecipeBH.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayer.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "items/crafting/cRecipeData.h"
#include "menus/cWindow_Inventory_Other.h"
#include "menus/cWindow_Inventory_Player.h"
#include "platform/Renderer.h"
#include "rules/cGameChanger.h"
#include "story/cDia.h"
#include "story/cDialogueChoice.h"
#include "story/cDialogueManager.h"
#include "story/cInteractionManager.h"
#include "story/cLock.h"
#include "story/cQuestData.h"
#include "story/cWindow_Dialogue.h"
#include "support/DialogueSteps.h"
#include "support/GameRun.h"
#include "support/StopWalk.h"
#include "text/cLanguageDia.h"
#include "tools/respack/StandInMap0_Ashwick.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/messages/cWindow_Message.h"

namespace {

using testsupport::below;
using testsupport::head;
using testsupport::runNewGameAt;
using testsupport::showing;
using testsupport::StopWalk;

// The frame function only records what it sees into the locals it captures by reference; the
// expectations run once the 1800 frames are over. Until frame 390 it does no more than hold the
// alchemist in her working state, and on 390 it fills the bag, lists the single stop and begins to
// walk it.
TEST(AshwickWalksRun, JimeahAtHerWorkingPlaceTakesHerFeeForTheLessonAndStartsHerQuest) {
    const respack::AshwickCell work = respack::ASHWICK_WORK_JIMEAH;
    // A new game by her working place; she is kept at work and the fee is in the bag. At work she wanders about a
    // tile around her place, so the player steps up beside her, as one would, before the interact key.
    int64_t goldBefore = -1, gold = -1;
    // Each flag latches or is refreshed inside the run. As long as talked is false her schedule
    // state is written again on each frame, so she stays at work until the first talk with her
    // opens, and from then on her state is left alone.
    bool talked = false, shot = false, started = false;
    StopWalk walk;
    const int rc = runNewGameAt(work.x + 0.5f, work.y + 1.4f, 1800, "", [&](int64_t f, cPlayer* p, cEntity* e) {
        cCharacterData* jimeah = DBCharacterBH::rAshwick_WizardessJimeah;
        cQuestData* quest = DBQuestBH::rAshwick_WizardessJimeah_Alchemy;
        if (!jimeah || !quest) return;
        if (!talked) jimeah->mScheduleState_Current = cSchedule::STATE_ATWORK;
        if (f == 390) {
            e->mInventory->addItem(DBItem::mCurrencyItemData, 600, false, false);
            goldBefore = e->mInventory->getQuantity(DBItem::mCurrencyItemData);
            walk.stops = {{"Jimeah's lesson",
                           [] { return below(DBCharacterBH::rAshwick_WizardessJimeah); },
                           {head("Jimeah.Work.Teach"), head("Jimeah.Offer.Pay")},
                           [quest] { return cDia::questStarted(quest); }}};
        }
        // Frame 390 itself passes, so the stop listed just above is walked in the same frame.
        if (f < 390) return;
        walk.frame(f, p, e);
        // The talk has closed again by the end of the run, so one sighting is kept for good.
        // Comparing the source character keeps a talk with somebody else from counting.
        talked = talked || (cDialogueManager::isActive() && cDialogueManager::mSource_TalkingToCharacter == jimeah);
        // The line stays up for many frames; shot limits the picture to the first of them.
        if (!shot && showing("Jimeah.Paid.6")) {
            pf::Renderer::saveScreenshot(testsupport::runShotPath("ashwick_jimeah_lesson.png"));
            shot = true;
        }
        // Overwritten on each frame, so after the run it holds the count of the last one, when the
        // fee has long been paid.
        gold = e->mInventory->getQuantity(DBItem::mCurrencyItemData);
        started = cDia::questStarted(quest);
    });
    ASSERT_EQ(rc, 0);
    EXPECT_TRUE(talked) << "the interact key beside the alchemist at work opened no talk with her";
    EXPECT_TRUE(shot) << "the lesson's last line never showed";
    EXPECT_TRUE(started);
    // The start count is read after the 600 are added, so whatever the bag held before cancels
    // out: with 0 held, 600 - 100 = 500. Had frame 390 not been reached, both would still be -1
    // and the difference 0.
    EXPECT_EQ(goldBefore - gold, 500) << "the lesson's fee";
}

TEST(AshwickWalksRun, FoddysFoodQuestFromHisOfferThroughTheSewerKeyAndItsDoorToTheBrothRecipe) {
    using Q = DBQuestBH;
    // Builds a check to be called later, during the walk. The number is captured by value because
    // the parameter is gone by then.
    auto stage = [](int n) { return [n] { return cDia::questCheck(Q::rAshwick_Foddy_Food, n); }; };
    // The title is read when this is called, on frame 380 inside the run, and not here. A missing
    // quest gives "?" in place of a null read.
    auto title = [] { return Q::rAshwick_Foddy_Food ? Q::rAshwick_Foddy_Food->mTitle : std::string("?"); };
    StopWalk walk;
    // Two of these counts are expected to be 0 at the end, so they start at -1: a count that was
    // never taken cannot pass for an empty bag.
    int64_t keyAfterJohn = -1, keyAfterDoor = -1, ingredientsAtEnd = -1;
    bool recipeLockedBefore = false, recipeUnlocked = false, shot = false;
    std::string lessonLine;
    const int rc = runNewGameAt(
        respack::ASHWICK_WORK_FODDY.x + 0.5f, respack::ASHWICK_WORK_FODDY.y + 1.4f, 9000, "",
        [&](int64_t f, cPlayer* p, cEntity* e) {
            if (f == 380) {
                const std::string t = title();
                // The order matters to the code below, which goes by index: 1 is Medium John, 2
                // the sewer door, 4 the broth recipe. A stop added or moved shifts those numbers.
                walk.stops = {
                    {"Foddy's offer",
                     [] { return below(DBCharacterBH::rAshwick_Foddy); },
                     {t, head("Foddy.Quest.Offer.Yes")},
                     stage(0)},
                    {"Medium John's key", [] { return below(DBCharacterBH::rAshwick_MediumJohn); }, {t}, stage(1)},
                    {"the sewer door",
                     [] {
                         // A door has no conversation, so the list of choices is empty and
                         // reaching quest stage 2 is what shows that it was used.
                         return std::pair{respack::ASHWICK_SEWER_DOOR_X, respack::ASHWICK_SEWER_DOOR_Y + 0.9f};
                     },
                     {},
                     stage(2)},
                    {"the store room's chest",
                     [] {
                         return std::pair{respack::ASHWICK_SEWER_CHEST_X, respack::ASHWICK_SEWER_CHEST_Y + 0.9f};
                     },
                     {},
                     stage(3)},
                    {"Foddy's broth recipe",
                     [] { return below(DBCharacterBH::rAshwick_Foddy); },
                     {t, head("Foddy.Quest.Stage3.Yes")},
                     [] { return cDia::questComplete(Q::rAshwick_Foddy_Food); }},
                };
                // Read before the first stop is walked, as the lock's later state proves nothing
                // without it. A missing recipe or lock gives false here and in the unlocked check
                // too, so neither expectation can pass without a real lock.
                recipeLockedBefore = DBRecipeBH::rCooking_SmellyBroth && DBRecipeBH::rCooking_SmellyBroth->mLock &&
                                     DBRecipeBH::rCooking_SmellyBroth->mLock->mIsLocked;
            }
            if (f < 390) return;
            // The cook is kept at his work for the walk.
            if (DBCharacterBH::rAshwick_Foddy)
                DBCharacterBH::rAshwick_Foddy->mScheduleState_Current = cSchedule::STATE_ATWORK;
            // The picture once the line has typed out and before the walk clicks past it: the fire's name shows.
            const cWindow_Dialogue* box = cWindow_Dialogue::mSpecificClassInstance;
            if (!shot && walk.at == 4 && showing("Foddy.Give.14") &&
                box->mCurrentState == cWindow_Dialogue::STATE_SHOWING_FINISHEDPLAYINGTEXT) {
                pf::Renderer::saveScreenshot(testsupport::runShotPath("ashwick_foddy_broth_recipe.png"));
                // The text is copied now because the box has moved on by the time the run ends.
                lessonLine = box->mCurrentText;
                shot = true;
            }
            // The index from before the step shows on which frame a stop was finished: 1 before
            // and 2 after means Medium John's has just ended, and the key is counted at that
            // moment, before the door can take it.
            const size_t before = walk.at;
            walk.frame(f, p, e);
            const int64_t key = e->mInventory->getQuantity(DBItemBH::rQuestItem_AshwickSewerKey);
            if (before == 1 && walk.at == 2) keyAfterJohn = key;
            if (before == 2 && walk.at == 3) keyAfterDoor = key;
            ingredientsAtEnd = e->mInventory->getQuantity(DBItemBH::rQuestItem_SpecialIngredients);
            recipeUnlocked = DBRecipeBH::rCooking_SmellyBroth && DBRecipeBH::rCooking_SmellyBroth->mLock &&
                             !DBRecipeBH::rCooking_SmellyBroth->mLock->mIsLocked;
        });
    ASSERT_EQ(rc, 0);
    // The walk has to be complete before the counts below mean anything; on failure the message
    // names the stop it was still at.
    ASSERT_EQ(walk.at, walk.stops.size())
        << "the walk stopped at " << (walk.at < walk.stops.size() ? walk.stops[walk.at].what : "");
    EXPECT_EQ(keyAfterJohn, 1) << "Medium John hands over the sewer key";
    EXPECT_EQ(keyAfterDoor, 0) << "the door keeps its key";
    EXPECT_TRUE(recipeLockedBefore);
    EXPECT_TRUE(recipeUnlocked) << "the broth recipe is the quest's reward";
    EXPECT_EQ(ingredientsAtEnd, 0) << "Foddy takes his ingredients back";
    EXPECT_TRUE(shot) << "Foddy's last line never showed";
    // The raw text is searched, markup included, so both the fire's name and its colour are
    // checked. If no picture was taken the line is empty and this fails as well.
    EXPECT_NE(lessonLine.find("'<color=#b9e28aff>Fry-Fire</color>'"), std::string::npos) << lessonLine;
}

} // namespace
