// The task givers of Firlun, Elmson and Rhunden in the running game, one walk a row: the player stands beside the
// character at work, presses the interact key, reads the talk through with the answers a player taking the task
// would give, and comes back with what was asked for. The quest's stage, the items the hand-in took and, for a
// teacher's row, the recipe row of the crafting journal are read in the game's own state afterwards.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "ambience/cSchedule.h"
#include "content/DBCharacterBH.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "content/DBRecipeBH.h"
#include "content/DBSkillBH.h"
#include "entities/DBCharacter.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayer.h"
#include "items/cInventory.h"
#include "items/cItemData.h"
#include "items/crafting/cRecipeData.h"
#include "menus/cWindow_Journal.h"
#include "platform/Renderer.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "story/cDialogueManager.h"
#include "story/cQuestData.h"
#include "story/cWindow_Dialogue.h"
#include "support/GameRun.h"
#include "text/cLanguageDia.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/messages/cWindow_Message.h"

namespace {

using testsupport::runNewGameAt;

// The first frame a talk may start, and the frames between the interact presses (each talk has ended by then).
constexpr int FIRST_PRESS = 400;
constexpr int TALK_FRAMES = 1500;
// The player arrives with the goods early enough to read the received-items box away before the first press.
constexpr int ARRIVE = FIRST_PRESS - 70;

// A line of the text table up to its first inserted field: the part every wording of an answer shares.
std::string fixedPart(std::string_view keyIn) {
    const std::string_view t = cLanguageDia::get(keyIn);
    return std::string(t.substr(0, t.find('{')));
}

// One walk. Texts are worked out once the game's tables are loaded.
struct Walk {
    const char* name;
    cCharacterData** character;
    // Where the player starts, about a tile south of the character's place at work.
    float x, y;
    cQuestData** quest;
    int talks;
    // Answers in order of preference: each question takes the first whose text one of its answers holds.
    std::function<std::vector<std::string>()> answers;
    // What the player arrives with (and any earlier quest the task waits for).
    std::function<void(cEntity*, cPlayer*)> arrive;
    // The item handed in, how many the player brings and how many the hand-in takes.
    cItemData** handIn;
    int brought, taken;
    // The stage the quest stands at after the last talk, and whether the quest is then complete.
    int stageAfter;
    bool completeAfter;
    // For a teacher: the recipe the lesson opens and the skill whose journal lists it.
    cRecipeData** recipe = nullptr;
    cSkillData** skill = nullptr;
};

void give(cEntity* e, cItemData* item, int count) {
    e->mInventory->addItem(item, count, false, false);
}

// Moves a quest on as its own stage action would, for the task that waits on another quest.
void setStage(cEntity* e, cPlayer* p, cQuestData* q, int stageIn) {
    const cAction::Ptr a = cAction::crQuest_Set(q, stageIn, nullptr);
    cActionManager::processAction(a.get(), e, p, nullptr, 1.0f, e, nullptr, nullptr);
}

std::string questOption(cQuestData* q) {
    return q->getNameForDialogueChoice();
}

// Clicks a running talk on as a reader does, once its line has typed out; a question takes the first preferred
// answer it offers.
void stepToward(int64_t f, int64_t& lastStep, const std::vector<std::string>& prefer) {
    cWindow_Dialogue* box = cWindow_Dialogue::mSpecificClassInstance;
    if (!box || !cDialogueManager::isActive() ||
        box->mCurrentState != cWindow_Dialogue::STATE_SHOWING_FINISHEDPLAYINGTEXT || f < lastStep + 12)
        return;
    lastStep = f;
    if (!cDialogueManager::mChoice_IsActive) {
        box->input_ProcessClick();
        return;
    }
    for (const std::string& want : prefer)
        for (int i = 0; i < cDialogueManager::MAX_CHOICES; i++) {
            const cDialogueChoice* c = cDialogueManager::mChoice[static_cast<size_t>(i)].get();
            if (c && c->mIsActive && c->mPreSorted_Text.find(want) != std::string::npos) {
                cDialogueManager::choice_Process(i);
                return;
            }
        }
}

using C = DBCharacterBH;
using Q = DBQuestBH;
using I = DBItemBH;

const std::vector<Walk>& walks() {
    static const std::vector<Walk> w = {
        // The smelting teacher shares a home with the carpenter and the armour teacher with the weaver: each works
        // on a cell of his own.
        {"FirlunSmeltingTeacher", &C::rFirlun_Hoppson, 317.5f, 554.4f, &Q::rFirlun_Metalwork, 2,
         [] { return std::vector<std::string>{fixedPart("Hoppson.Work.Teach")}; },
         [](cEntity* e, cPlayer*) { give(e, I::rQuestItem_SlateOfPoetry, 1); }, &I::rQuestItem_SlateOfPoetry, 1, 1, 1,
         true, &DBRecipeBH::rSmithing_Ingot_Iron_S, &DBSkillBH::rCraft_Smelting},
        {"FirlunArmourTeacher", &C::rFirlun_Milland, 306.5f, 546.4f, &Q::rFirlun_ArmourSmithing, 2,
         [] { return std::vector<std::string>{fixedPart("Milland.Work.Teach")}; },
         [](cEntity* e, cPlayer*) { give(e, I::rSmithing_Ingot_Iron_S, 20); }, &I::rSmithing_Ingot_Iron_S, 20, 0, 1,
         true, &DBRecipeBH::rIron_HalfHelm, &DBSkillBH::rCraft_ArmourSmith},
        {"ElmsonSmith", &C::rElmson_Mitten, 561.4f, 483.1f, &Q::rElmson_Mitten, 2,
         [] {
             return std::vector<std::string>{I::rHirnScale->getName_NoQuotes_NoColor(), fixedPart("Mitten.Offer.Yes"),
                                             fixedPart("Mitten.Work.Teach")};
         },
         [](cEntity* e, cPlayer* p) {
             // He teaches only a player who has learned smelting in Firlun.
             setStage(e, p, Q::rFirlun_Metalwork, 1);
             give(e, I::rHirnScale, 25);
         },
         &I::rHirnScale, 25, 25, 1, true},
        {"ElmsonJeweller", &C::rElmson_GemmyLeGem, 540.5f, 504.4f, &Q::rElmson_GemmyLeGem, 2,
         [] {
             return std::vector<std::string>{I::rGoblinBlood->getName_NoQuotes_NoColor(),
                                             fixedPart("Gemmy.Work.Teach")};
         },
         [](cEntity* e, cPlayer*) { give(e, I::rGoblinBlood, 25); }, &I::rGoblinBlood, 25, 0, 1, true},
        {"ElmsonFisher", &C::rElmson_Pleon, 557.3f, 491.4f, &Q::rElmson_Pleon, 2,
         [] {
             return std::vector<std::string>{fixedPart("Pleon.Check.HandOver"), fixedPart("Pleon.Offer.Yes"),
                                             questOption(Q::rElmson_Pleon)};
         },
         [](cEntity* e, cPlayer* p) {
             // He gives his task only to a player the Firlun fishing teacher has taught.
             setStage(e, p, Q::rFirlun_FishyTim_TeachFishing, 1);
             give(e, I::rFish_Pike, 7);
         },
         &I::rFish_Pike, 7, 7, 1, true},
        {"ElmsonGuard", &C::rElmson_Winholo, 549.2f, 504.8f, &Q::rElmson_Winholo, 2,
         [] {
             return std::vector<std::string>{I::rIron_Helm->getName_NoQuotes_NoColor(), fixedPart("Winholo.Offer.Yes"),
                                             questOption(Q::rElmson_Winholo)};
         },
         [](cEntity* e, cPlayer*) { give(e, I::rIron_Helm, 15); }, &I::rIron_Helm, 15, 0, 1, true},
        {"ElmsonTrader", &C::rElmson_Vlendo, 550.7f, 486.8f, &Q::rElmson_Vlendo, 2,
         [] {
             return std::vector<std::string>{fixedPart("Vlendo.Check.HandOver"), fixedPart("Vlendo.Work.Wrong")};
         },
         [](cEntity* e, cPlayer*) { give(e, I::rQuestItem_StolenGoods, 1); }, &I::rQuestItem_StolenGoods, 1, 1, 1,
         true},
        // The guard on Rhunden's south side asks for horns at his post; his talk has no answers to pick.
        {"RhundenGuard", &C::rRhunden_Saussy, 728.5f, 590.4f, &Q::rRhunden_Saussy, 2,
         [] { return std::vector<std::string>{}; }, [](cEntity* e, cPlayer*) { give(e, I::rRhagdolosHorn, 15); },
         &I::rRhagdolosHorn, 15, 15, 1, true},
        {"RhundenPubKeeper", &C::rRhunden_SizeableJohn, 706.5f, 565.3f, &Q::rElmson_Deeslthin, 1,
         [] { return std::vector<std::string>{I::rQuestItem_StuffedToy->getName_NoQuotes_NoColor()}; },
         [](cEntity* e, cPlayer* p) {
             // The trader's note has sent the player on to Rhunden.
             setStage(e, p, Q::rElmson_Deeslthin, 1);
         },
         &I::rQuestItem_StuffedToy, 0, 0, 2, false},
    };
    return w;
}

// A failing row names itself, not its bytes.
void PrintTo(const Walk& w, std::ostream* os) {
    *os << w.name;
}

class TownTasksRun : public testing::TestWithParam<Walk> {};

TEST_P(TownTasksRun, TheTaskIsTakenAndHandedInWithTheInteractKey) {
    const Walk& w = GetParam();
    std::string inputs;
    for (int t = 0; t < w.talks; t++) {
        const int at = FIRST_PRESS + t * TALK_FRAMES;
        inputs += std::to_string(at) + " key down E\n" + std::to_string(at + 4) + " key up E\n";
    }
    const int end = FIRST_PRESS + w.talks * TALK_FRAMES;
    std::vector<std::string> prefer;
    int64_t lastStep = 0, heldBefore = -1, held = -1, boxSeen = -1;
    int talks = 0, stageAfterFirst = -1, stateAfterFirst = -1;
    bool wasActive = false, shot = false, lockedBefore = false, lockedAfterTalk = true, journalOpen = false;
    bool journalRowFound = false, journalRowHidden = true;
    std::string seen;
    const int rc = runNewGameAt(w.x, w.y, end + 120, inputs, [&](int64_t f, cPlayer* p, cEntity* e) {
        cCharacterData* c = *w.character;
        cQuestData* q = *w.quest;
        if (!c || !q) return;
        if (f == ARRIVE) {
            w.arrive(e, p);
            prefer = w.answers();
            heldBefore = e->mInventory->getQuantity(*w.handIn);
            if (w.recipe) lockedBefore = (*w.recipe)->isLocked();
        }
        if (f < ARRIVE) return;
        c->mScheduleState_Current = cSchedule::STATE_ATWORK;
        // A worker moves about his place of work: before each press the player steps up just below him.
        const cEntity* ce = c->mLinkedPlaceholder ? c->mLinkedPlaceholder->mLinkedEntity : nullptr;
        const int64_t sincePress = ((f - FIRST_PRESS) % TALK_FRAMES + TALK_FRAMES) % TALK_FRAMES;
        if (ce && ce->mMapPosition && f < end && (sincePress == TALK_FRAMES - 8 || sincePress == TALK_FRAMES - 2)) {
            cGameChanger::teleport_SendEntityTo(e, ce->mMapPosition->mX, ce->mMapPosition->mY + 0.9f, 0, true);
            // A neighbour who wandered onto that spot is sent a few steps off, or the press would talk to him: where
            // the townsfolk wander follows the game's draws, which every line's length shifts.
            for (int i = 0; i < DBCharacter::mTotal; i++) {
                cCharacterData* other = DBCharacter::getSafe(i);
                cEntity* oe = other && other != c && other->mLinkedPlaceholder
                                  ? other->mLinkedPlaceholder->mLinkedEntity
                                  : nullptr;
                if (!oe || !oe->mIsActive || !oe->mMapPosition || oe->mMapPosition->mMapIndex != 0) continue;
                if (std::abs(oe->mMapPosition->mX - ce->mMapPosition->mX) < 2.5f &&
                    std::abs(oe->mMapPosition->mY - ce->mMapPosition->mY) < 2.5f)
                    cGameChanger::teleport_SendEntityTo(oe, ce->mMapPosition->mX + 5, ce->mMapPosition->mY, 0, true);
            }
        }
        if (f == FIRST_PRESS) {
            // Where the character stood when the key went down, for a walk that opened no talk.
            if (ce && ce->mMapPosition)
                seen = std::to_string(ce->mMapPosition->mX) + ", " + std::to_string(ce->mMapPosition->mY);
        }
        const bool active = cDialogueManager::isActive();
        if (active && !wasActive) talks++;
        wasActive = active;
        if (active && !shot && f > FIRST_PRESS + 120) {
            pf::Renderer::saveScreenshot(testsupport::runShotPath("towntasks_" + std::string(w.name) + ".png"));
            shot = true;
        }
        if (f > FIRST_PRESS + 10) stepToward(f, lastStep, prefer);
        // A box of received items is read and closed, outside a talk.
        cWindow_Message* box = cWindow_Message::mSpecificClassInstance;
        const bool boxUp = box && box->mIsActive && !active;
        if (boxUp && boxSeen < 0) boxSeen = f;
        if (!boxUp) boxSeen = -1;
        if (boxUp && f >= boxSeen + 20) box->button_OKClicked();
        if (f == FIRST_PRESS + TALK_FRAMES - 10) {
            stateAfterFirst = q->mState;
            stageAfterFirst = q->mQuestCurrentlyAtNode ? q->mQuestCurrentlyAtNode->mQuestID_ChildOnly : -1;
        }
        held = e->mInventory->getQuantity(*w.handIn);
        // The crafting journal opened on the teacher's craft once the lesson is over.
        if (w.recipe && f == end + 20) {
            lockedAfterTalk = (*w.recipe)->isLocked();
            auto* journal =
                dynamic_cast<cWindow_Journal*>(p->mPlayerWindow ? p->mPlayerWindow->mWindow_Journal : nullptr);
            if (!journal) return;
            journal->setContextAndSetActive(cWindow_Journal::CONTEXT_CRAFT_CHOOSINGRECIPE, *w.skill);
            journalOpen = journal->mIsActive;
            for (const cWindow_Journal_Sub& s : journal->mJournalData)
                if (s.mIsActive && s.mLinkedRecipeData == *w.recipe) {
                    journalRowFound = true;
                    journalRowHidden = s.mIsEntryHidden;
                }
        }
        if (w.recipe && f == end + 80)
            pf::Renderer::saveScreenshot(testsupport::runShotPath("towntasks_" + std::string(w.name) + "_journal.png"));
    });
    ASSERT_EQ(rc, 0);
    const cQuestData* q = *w.quest;
    EXPECT_EQ(talks, w.talks) << "each interact press beside the character opened one talk; the character stood at "
                              << seen;
    EXPECT_TRUE(shot);
    if (w.talks > 1) {
        EXPECT_EQ(stateAfterFirst, 1) << "the first talk started the task";
        EXPECT_EQ(stageAfterFirst, 0) << "the first talk only started the task";
    }
    EXPECT_TRUE(q->isCurrentlyAtChildNode_FromSubIDIn(w.stageAfter)) << "the quest stands at its next stage";
    EXPECT_EQ(q->isComplete_CallOnMainNodeOnly(), w.completeAfter);
    EXPECT_EQ(heldBefore, w.brought);
    EXPECT_EQ(held, w.brought - w.taken) << "the hand-in took what the quest table names";
    if (w.recipe) {
        EXPECT_TRUE(lockedBefore) << "the recipe was open before the lesson";
        EXPECT_FALSE(lockedAfterTalk) << "the lesson did not open the recipe";
        EXPECT_TRUE(journalOpen);
        EXPECT_TRUE(journalRowFound) << "the crafting journal does not list the recipe on its first page";
        EXPECT_FALSE(journalRowHidden) << "the crafting journal shows the recipe's row as unknown";
    }
}

INSTANTIATE_TEST_SUITE_P(Towns, TownTasksRun, testing::ValuesIn(walks()),
                         [](const testing::TestParamInfo<Walk>& i) { return std::string(i.param.name); });

} // namespace
