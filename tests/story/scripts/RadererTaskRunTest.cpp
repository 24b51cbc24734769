// Raderer's tasks in the running game: beside each asker, the interact key opens the talk, the reader answers
// toward the hand-over, and when the talk ends the task is complete, what the asker keeps has left the bag and
// the reward has arrived. The gift box is bought from the alchemist and carried to the jeweller in one run. A
// screenshot of each task's last line is left for a person to look at.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/DBCharacterBH.h"
#include "content/DBEntityBH.h"
#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "content/DBQuestBH.h"
#include "entities/DBCharacter.h"
#include "entities/cCharacterData.h"
#include "entities/cCreatureParty.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "minigames/cards/cCardInventory_CharacterUnique.h"
#include "platform/Renderer.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "story/cDia.h"
#include "story/cDiaNode.h"
#include "story/cDialogueManager.h"
#include "story/cQuestData.h"
#include "story/cWindow_Dialogue.h"
#include "support/GameRun.h"
#include "text/cLanguageDia.h"
#include "ui/messages/cWindow_Message.h"
#include "world/cCamera.h"

namespace {

using testsupport::runNewGameAt;
using C = DBCharacterBH;
using I = DBItemBH;
using Q = DBQuestBH;

// The quest standing at its start, or at a stage, without running any stage's action.
void questAt(cQuestData* q, int stageIn) {
    q->resetToEmpty_ForNewGame();
    q->mState = 1;
    q->mQuestCurrentlyAtNode = q;
    if (cQuestData* s = stageIn > 0 ? q->findChild(stageIn) : nullptr) {
        s->mState = 1;
        q->mQuestCurrentlyAtNode = s;
    }
}

cEntity* liveEntity(const cCharacterData* c) {
    return c && c->mLinkedPlaceholder ? c->mLinkedPlaceholder->mLinkedEntity : nullptr;
}

int64_t held(const cEntity* e, const cItemData* d) {
    return e && e->mInventory && d ? e->mInventory->getQuantity(d) : 0;
}

void setHeld(cEntity* e, const cItemData* d, int64_t n) {
    if (!e || !e->mInventory || !d) return;
    const int64_t now = held(e, d);
    if (now > 0) e->mInventory->removeQuantity(d, now, false, false);
    if (n > 0) e->mInventory->addItem(const_cast<cItemData*>(d), n, false, false);
}

bool typedOut() {
    const cWindow_Dialogue* box = cWindow_Dialogue::mSpecificClassInstance;
    return box && box->mCurrentState == cWindow_Dialogue::STATE_SHOWING_FINISHEDPLAYINGTEXT;
}

// A reader moving the talk on: a question gets the first answer (in the reader's order) whose text it shows; any
// other line is clicked past once it has typed out.
void readToward(int64_t f, int64_t& lastStep, const std::vector<std::string>& answers) {
    cWindow_Dialogue* box = cWindow_Dialogue::mSpecificClassInstance;
    if (!box || !cDialogueManager::isActive() || !typedOut() || f < lastStep + 12) return;
    lastStep = f;
    if (!cDialogueManager::mChoice_IsActive) {
        box->input_ProcessClick();
        return;
    }
    for (const std::string& a : answers)
        for (int i = 0; i < cDialogueManager::MAX_CHOICES; i++) {
            const cDialogueChoice* c = cDialogueManager::mChoice[static_cast<size_t>(i)].get();
            if (c && c->mIsActive && c->mPreSorted_Text.find(a) != std::string::npos) {
                cDialogueManager::choice_Process(i);
                return;
            }
        }
}

// The line that moves the quest on is showing.
bool questStepShowing() {
    const cDiaNode* n = cDia::mDiaNode_CurrentPlaying;
    return cDialogueManager::isActive() && n && n->mAction && n->mAction->mActionIndex == cActionManager::GAME_QUEST_SET &&
           typedOut();
}

// The player steps up just below the character's live entity (or the character is brought above the player).
void standBelow(cEntity* e, cCharacterData* c) {
    if (cEntity* d = liveEntity(c)) {
        cGameChanger::teleport_SendEntityTo(e, d->mMapPosition->mX, d->mMapPosition->mY + 0.9f, 0, true);
        return;
    }
    cGameChanger::teleport_SendOutOfScopeCharacterTo(c, e->mMapPosition->mX, e->mMapPosition->mY - 0.9f, -1);
}

struct Task {
    const char* what;
    cCharacterData** who;
    float homeX, homeY; // where the asker lives: the new game starts just below
    cQuestData** quest;
    bool atWork; // a merchant, reached through the quest option of his counter talk
    std::vector<std::string> answers; // by line name
    // The hand-in the bag holds before the talk and what is left of it after.
    cItemData** handIn;
    int64_t handInHeld, handInLeft;
    // One item of the reward and how many of it arrive.
    cItemData** reward;
    int64_t rewardCount;
    // The rest of what the task needs, set up before the talk (frame 380, then every frame while 'kept' is true).
    std::function<void(int64_t, cEntity*)> setUp;
    const char* shot;
};

struct TaskResult {
    bool talked = false, ended = false, shot = false;
    int stateAfter = -1;
    int64_t handInAfter = -1, rewardAfter = -1, rewardBefore = -1;
};

TaskResult playTask(const Task& k) {
    TaskResult r;
    int64_t lastStep = 0;
    std::vector<std::string> answers;
    for (const std::string& a : k.answers)
        answers.emplace_back(cLanguageDia::get(a));
    const float x = k.homeX + 0.5f, y = k.homeY + 1.3f;
    const int rc = runNewGameAt(x, y, 3000, "460 key down E\n464 key up E\n", [&](int64_t f, cPlayer*, cEntity* e) {
        cCharacterData* c = *k.who;
        cQuestData* q = *k.quest;
        if (!c || !q) return;
        if (f == 380) {
            questAt(q, 0);
            if (k.handIn) setHeld(e, *k.handIn, k.handInHeld);
            if (k.reward) setHeld(e, *k.reward, 0);
            r.rewardBefore = k.reward ? held(e, *k.reward) : 0;
            if (k.atWork) answers.insert(answers.begin(), q->getNameForDialogueChoice());
        }
        if (k.setUp && f >= 380) k.setUp(f, e);
        if (k.atWork && f >= 380 && f <= 460) c->mScheduleState_Current = 3;
        if (f == 452 || f == 458) standBelow(e, c);
        const bool active = cDialogueManager::isActive();
        r.talked = r.talked || active;
        if (r.talked && !active) r.ended = true;
        if (!r.shot && questStepShowing()) {
            pf::Renderer::saveScreenshot(testsupport::runShotPath(k.shot));
            r.shot = true;
        }
        if (f > 470) readToward(f, lastStep, answers);
        r.stateAfter = q->mState;
        r.handInAfter = k.handIn ? held(e, *k.handIn) : 0;
        r.rewardAfter = k.reward ? held(e, *k.reward) : 0;
    });
    EXPECT_EQ(rc, 0) << k.what;
    return r;
}

// Every Rhunden card player has been beaten (the elder's test leaves out the strongest of them anyway).
void beatRhunden() {
    for (int i = 0; i < DBCharacter::mTotal; i++)
        if (cCharacterData* ch = DBCharacter::getSafe(i))
            if (ch->mCardInventory && ch->mBelongsToRegion == DBPOIBH::rSettlement_Rhunden)
                ch->mCardInventory->mHasBeenBeaten = true;
}

// A level-50 creature joins the player's party, as a captured one would.
void levelFiftyInParty(cEntity* e) {
    if (!e || !e->mPlayerData) return;
    auto* record = new cCreatureParty(nullptr);
    record->mCreatureParty_BelongToPartyLeader = e;
    record->mEntityData = DBEntityBH::de_Rat_S;
    record->mLevel = 50;
    if (!cGameChanger::creatureParty_RequestAddToParty(record, false)) {
        e->mPlayerData->creatureParty_Adopt(record);
        return;
    }
    // Fresh from the catch it stands at full health (a record without any health would be placed lying dead).
    if (cEntity* pet = record->mLinkedEntity) cGameChanger::creatureParty_FinallyPutCreatureOnMap(pet, true);
}

// The camel stands beside the player once its own quest is done.
void camelBeside(int64_t f, cEntity* e) {
    if (f == 380) Q::r_CamelMount->mState = 2;
    cCharacterData* camel = C::rCamel;
    if (!camel || (f != 380 && f != 459)) return;
    // Three tiles beside the player, within sight of the camera but out of the interact key's reach.
    if (cEntity* ce = liveEntity(camel))
        cGameChanger::teleport_SendEntityTo(ce, e->mMapPosition->mX + 3.0f, e->mMapPosition->mY, 0, false);
    else
        cGameChanger::teleport_SendOutOfScopeCharacterTo(camel, e->mMapPosition->mX + 3.0f, e->mMapPosition->mY, -1);
}

// One game a task: each plays in its own process.
const std::vector<Task>& tasks() {
    static const std::vector<Task> all = {
        {"cactus", &C::rRaderer_Crossi, 80, 773, &Q::rRaderer_Crossi, false,
         {"Crossi.Check.HandOver"}, &I::rCactusSap, 15, 0, &I::rAlchemy_Catalyst_M,
         10, nullptr, "raderer_crossi_cactus.png"},
        {"trinket", &C::rRaderer_Domyu, 82, 734, &Q::rRaderer_Domyu, true, {"Domyu.Check.Found"}, &I::rQuestItem_LostArmourTrinket,
         1, 0, &I::rSteel_Helm, 1, nullptr, "raderer_domyu_trinket.png"},
        {"card", &C::rRaderer_Gorimene, 107, 732, &Q::rRaderer_Gorimene, false, {}, nullptr, 0, 0, &I::rScroll_Itl, 1,
         [](int64_t f, cEntity*) {
             if (f == 380) beatRhunden();
         },
         "raderer_gorimene_cards.png"},
        {"creature", &C::rRaderer_Mundurl, 72, 738, &Q::rRaderer_Mundurl, true, {}, nullptr, 0, 0, &I::rCreature_MorphStone_L,
         2,
         [](int64_t f, cEntity* e) {
             if (f == 380) levelFiftyInParty(e);
         },
         "raderer_mundurl_creature.png"},
        {"camel", &C::rRaderer_Satdy, 80, 750, &Q::rRaderer_Satdy, false, {}, nullptr, 0, 0, &I::rSpawnPortalStone, 2,
         camelBeside, "raderer_satdy_camel.png"},
        {"lich", &C::rRaderer_Wunfeid, 109, 756, &Q::rRaderer_Wunfeid, false,
         {"Wunfeid.Check.HandOver"}, &I::rLichSkull, 25, 0, &I::rDragonWing, 2,
         nullptr, "raderer_wunfeid_skulls.png"},
    };
    return all;
}

class RadererTaskRun : public ::testing::TestWithParam<size_t> {};

TEST_P(RadererTaskRun, CompletesFromTheInteractKeyTakesWhatTheAskerKeepsAndPays) {
    const Task& k = tasks()[GetParam()];
    const TaskResult r = playTask(k);
    EXPECT_TRUE(r.talked) << k.what << ": the interact key opened no talk";
    EXPECT_TRUE(r.ended) << k.what;
    EXPECT_TRUE(r.shot) << k.what << ": the line completing the task never showed";
    EXPECT_EQ(r.stateAfter, 2) << k.what;
    EXPECT_EQ(r.handInAfter, k.handInLeft) << k.what;
    EXPECT_EQ(r.rewardAfter - r.rewardBefore, k.rewardCount) << k.what;
}

std::string taskName(const ::testing::TestParamInfo<size_t>& i) {
    static const char* const names[] = {"cactus", "trinket", "card", "creature", "camel", "lich"};
    return names[i.param];
}

INSTANTIATE_TEST_SUITE_P(Raderer, RadererTaskRun, ::testing::Range<size_t>(0, 6), taskName);

TEST(RadererRun, TheGiftBoxIsBoughtFromCradleyForItsPriceAndCarriedToBlossun) {
    // Cradley's counter first; once his talk ends the player steps up to Blossun and presses the key again.
    const std::string deal(cLanguageDia::get("Cradley.Box.Deal"));
    const std::string bought(cLanguageDia::get("Blossun.Check.Bought"));
    std::vector<std::string> reading;
    int64_t lastStep = 0, cradleyEnded = -1;
    bool cradleyTalked = false, blossunTalked = false, shot = false;
    int stageAfterCradley = -1, stateAfter = -1;
    int64_t goldAfterCradley = -1, boxAfterCradley = -1, goldAfter = -1, boxAfter = -1;
    // Cradley lives at (64, 747), Blossun a few steps south-west.
    const float x = 64.5f, y = 748.3f;
    const int rc = runNewGameAt(x, y, 4200, "460 key down E\n464 key up E\n1860 key down E\n1864 key up E\n",
                                [&](int64_t f, cPlayer*, cEntity* e) {
                                    cQuestData* q = Q::rRaderer_Blossun_And_Cradley;
                                    cCharacterData* cradley = C::rRaderer_Cradley;
                                    cCharacterData* blossun = C::rRaderer_Blossun;
                                    cItemData* box = I::rQuestItem_AlchemistsGiftBox;
                                    const cItemData* money = DBItem::mCurrencyItemData;
                                    if (!q || !cradley || !blossun || !box) return;
                                    if (f == 380) {
                                        questAt(q, 0);
                                        setHeld(e, money, 30000);
                                        setHeld(e, box, 0);
                                        reading = {box->getName_NoQuotes_NoColor(), deal,
                                                   q->getNameForDialogueChoice(), bought};
                                    }
                                    if (f >= 380) {
                                        cradley->mScheduleState_Current = 3;
                                        blossun->mScheduleState_Current = 3;
                                    }
                                    if (f == 452 || f == 458) standBelow(e, cradley);
                                    // The reader confirms the box announcing what the sale handed over.
                                    if (f == 1800)
                                        if (cWindow_Message* m = cWindow_Message::mSpecificClassInstance)
                                            if (m->mIsActive && m->mButton_OK) m->button_HandleClick(m->mButton_OK, nullptr);
                                    if (f == 1852 || f == 1858) standBelow(e, blossun);
                                    const bool active = cDialogueManager::isActive();
                                    if (f < 1800) {
                                        cradleyTalked = cradleyTalked || active;
                                        if (cradleyTalked && !active && cradleyEnded < 0) {
                                            cradleyEnded = f;
                                            stageAfterCradley = q->isCurrentlyAtChildNode_FromSubIDIn(1) ? 1 : -1;
                                            goldAfterCradley = held(e, money);
                                            boxAfterCradley = held(e, box);
                                        }
                                    } else {
                                        blossunTalked = blossunTalked || active;
                                    }
                                    if (!shot && f > 1800 && questStepShowing()) {
                                        pf::Renderer::saveScreenshot(
                                            testsupport::runShotPath("raderer_blossun_giftbox.png"));
                                        shot = true;
                                    }
                                    if (f > 470) readToward(f, lastStep, reading);
                                    stateAfter = q->mState;
                                    goldAfter = held(e, money);
                                    boxAfter = held(e, box);
                                });
    ASSERT_EQ(rc, 0);
    EXPECT_TRUE(cradleyTalked) << "the interact key below Cradley opened no talk";
    EXPECT_GT(cradleyEnded, 0) << "Cradley's talk never ended before the walk to Blossun";
    EXPECT_EQ(stageAfterCradley, 1);
    EXPECT_EQ(goldAfterCradley, 5000) << "the sale takes its price";
    EXPECT_EQ(boxAfterCradley, 1) << "the sale hands the box over";
    EXPECT_TRUE(blossunTalked) << "the interact key below Blossun opened no talk";
    EXPECT_TRUE(shot);
    EXPECT_EQ(stateAfter, 2);
    EXPECT_EQ(boxAfter, 0) << "Blossun keeps the box";
    EXPECT_EQ(goldAfter, 35000) << "and repays the kindness";
}

} // namespace
