// The stuffed toy and the shadow guild in the running game: the Heron in his fortress is spoken to with the
// interact key, then the player is moved to Deeslthin in Elmson (and back) and the talks go on there. The toy
// bought from him goes home (stages 6 and 7, the gold and the toy moved by the stages' own actions); the lie takes
// the player into the guild (stages 3, 4, 5 and the guild's start); the fall of Ashwick kills the Heron in his own
// last talk, opens the treasury, and his ghost closes the guild quest. A screenshot of the Heron's last offer to
// join is left for a person to look at.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/DBCharacterBH.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "content/DBSwitchBH.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayer.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "platform/Renderer.h"
#include "rules/cGameChanger.h"
#include "story/DBSwitch.h"
#include "story/cDia.h"
#include "story/cDialogueManager.h"
#include "story/cQuestData.h"
#include "story/cWindow_Dialogue.h"
#include "story/scripts/cDiaPattern.h"
#include "support/GameRun.h"
#include "support/ScriptWalk.h"
#include "text/cLanguageDia.h"

namespace {
using C = DBCharacterBH;
using Q = DBQuestBH;
using P = cDiaPattern;

// Just south of the Heron (694, 710) and of Deeslthin (550, 489) on the world map.
constexpr float HERON_X = 694.5f, HERON_Y = 711.3f;
constexpr float DEESLTHIN_X = 550.5f, DEESLTHIN_Y = 490.3f;

std::string toyLabel(const char* nameIn) {
    return P::line(nameIn, fmt::arg("toy", P::name(DBItemBH::rQuestItem_StuffedToy)));
}

// One conversation of a run: where the player stands for it (none: where the last one left off), whom it is with
// (the first talk is opened by the interact key of the input script), and the answers, each given to the first
// question that shows it.
struct Talk {
    cCharacterData** with;
    std::vector<std::string> answers;
    float x = 0, y = 0;
};

// Plays the talks one after another in a run started by the Heron; setUp runs once before the first. After each
// talk ends, done is called with its index and the player's entity.
struct TalkRun {
    std::vector<Talk> talks;
    std::function<void(cEntity*)> setUp;
    std::function<void(size_t, cEntity*)> done;
    // Called every frame a question shows, with its text, before it is answered; true holds the answer back.
    std::function<bool(int64_t, const std::string&)> onQuestion;
    size_t ended = 0;
    bool anyTalked = false;

    int run(int framesIn) {
        size_t current = 0;
        bool active = false;
        int64_t lastStep = 0, nextStart = -1;
        const std::string inputs = "400 key down E\n404 key up E\n";
        return testsupport::runNewGameAt(HERON_X, HERON_Y, framesIn, inputs, [&](int64_t f, cPlayer* pl, cEntity* e) {
            if (f == 380 && setUp) setUp(e);
            if (f < 400 || current >= talks.size()) return;
            const bool now = cDialogueManager::isActive();
            if (now) {
                active = anyTalked = true;
                step(f, lastStep);
                return;
            }
            if (active && !cDialogueManager::mDia_Current && !cDialogueManager::mDia_Requested) {
                active = false;
                if (done) done(current, e);
                ended = ++current;
                nextStart = f + 20;
                return;
            }
            if (current == 0 || f != nextStart || current >= talks.size()) return;
            const Talk& t = talks[current];
            if (t.x > 0) {
                cGameChanger::teleport_SendAllPlayerEntitiesTo(t.x, t.y, false, true);
                nextStart = f + 90;
                talks[current].x = 0;
                return;
            }
            cGameChanger::dialogue_ReqestFromInteraction(pl, *t.with, nullptr);
        });
    }
    void step(int64_t f, int64_t& lastStep) {
        cWindow_Dialogue* box = cWindow_Dialogue::mSpecificClassInstance;
        if (!box || box->mCurrentState != cWindow_Dialogue::STATE_SHOWING_FINISHEDPLAYINGTEXT) return;
        if (cDialogueManager::mChoice_IsActive && onQuestion && cDia::mDiaNode_CurrentPlaying &&
            onQuestion(f, cDia::mDiaNode_CurrentPlaying->mText))
            return;
        if (f < lastStep + 12) return;
        const Talk& t = talks[ended];
        for (const std::string& a : t.answers)
            for (int i = 0; i < cDialogueManager::MAX_CHOICES && cDialogueManager::mChoice_IsActive; i++) {
                const cDialogueChoice* c = cDialogueManager::mChoice[static_cast<size_t>(i)].get();
                if (c && c->mIsActive && c->mPreSorted_Text.find(a) != std::string::npos) {
                    lastStep = f;
                    cDialogueManager::choice_Process(i);
                    return;
                }
            }
        if (cDialogueManager::mChoice_IsActive) return;
        lastStep = f;
        box->input_ProcessClick();
    }
};

TEST(ShadowGuildRun, TheToyBoughtFromTheHeronIsPaidAtTheEndAndGoesHomeToDeeslthin) {
    const std::string buy = toyLabel("Heron.Choice.Buy");
    const std::string lastOffer(cLanguageDia::get("Heron.Buy.Question"));
    int64_t goldAfterBuy = -1, toysAfterBuy = -1, toysAfterHome = -1;
    bool boughtAtSix = false, homeAtSeven = false, shot = false;
    int64_t offerSeen = -1;
    TalkRun r;
    r.talks = {{&C::rShadowHeron, {buy}}, {&C::rElmson_Deeslthin, {}, DEESLTHIN_X, DEESLTHIN_Y}};
    r.setUp = [](cEntity* e) {
        testsupport::ScriptWorld::quest(Q::rElmson_Deeslthin, 2);
        testsupport::ScriptWorld::quest(Q::rShadowGuild, -1);
        e->mInventory->removeQuantity(DBItem::mCurrencyItemData, e->mInventory->getQuantity(DBItem::mCurrencyItemData),
                                      false, false);
        e->mInventory->addItem(DBItem::mCurrencyItemData, 15000, false, false);
    };
    // The offer stays up a moment for its picture before the reader answers.
    r.onQuestion = [&](int64_t f, const std::string& text) {
        if (shot || text != lastOffer) return false;
        if (offerSeen < 0) offerSeen = f;
        if (f < offerSeen + 40) return true;
        pf::Renderer::saveScreenshot(testsupport::runShotPath("shadow_heron_last_offer.png"));
        shot = true;
        return false;
    };
    r.done = [&](size_t i, cEntity* e) {
        if (i == 0) {
            boughtAtSix = cDia::questCheck(Q::rElmson_Deeslthin, 6);
            goldAfterBuy = e->mInventory->getQuantity(DBItem::mCurrencyItemData);
            toysAfterBuy = e->mInventory->getQuantity(DBItemBH::rQuestItem_StuffedToy);
        } else {
            homeAtSeven = cDia::questCheck(Q::rElmson_Deeslthin, 7);
            toysAfterHome = e->mInventory->getQuantity(DBItemBH::rQuestItem_StuffedToy);
        }
    };
    ASSERT_EQ(r.run(6000), 0);
    EXPECT_TRUE(r.anyTalked) << "the interact press by the Heron opened no dialogue";
    ASSERT_EQ(r.ended, 2u) << "the talks did not both end";
    EXPECT_TRUE(shot) << "the last offer to join never showed";
    EXPECT_TRUE(boughtAtSix);
    EXPECT_EQ(goldAfterBuy, 0);
    EXPECT_EQ(toysAfterBuy, 1);
    EXPECT_TRUE(homeAtSeven);
    EXPECT_EQ(toysAfterHome, 0);
    EXPECT_EQ(Q::rElmson_Deeslthin->mState, 2);
}

TEST(ShadowGuildRun, TheLieToDeeslthinTakesThePlayerIntoTheGuild) {
    const std::string join = toyLabel("Heron.Choice.Join");
    const std::string destroyed(cLanguageDia::get("Deeslthin.Lie.Destroyed")),
        fire(cLanguageDia::get("Deeslthin.Destroyed.Fire"));
    std::vector<int> toyStages;
    bool guildStarted = false;
    TalkRun r;
    r.talks = {{&C::rShadowHeron, {join}},
               {&C::rElmson_Deeslthin, {destroyed, fire}, DEESLTHIN_X, DEESLTHIN_Y},
               {&C::rShadowHeron, {}, HERON_X, HERON_Y}};
    r.setUp = [](cEntity*) {
        testsupport::ScriptWorld::quest(Q::rElmson_Deeslthin, 2);
        testsupport::ScriptWorld::quest(Q::rShadowGuild, -1);
    };
    r.done = [&](size_t, cEntity*) {
        for (int s : {3, 4, 5})
            if (cDia::questCheck(Q::rElmson_Deeslthin, s)) toyStages.push_back(s);
        guildStarted = cDia::questCheck(Q::rShadowGuild, 0);
    };
    ASSERT_EQ(r.run(7000), 0);
    EXPECT_TRUE(r.anyTalked);
    ASSERT_EQ(r.ended, 3u) << "the talks did not all end";
    EXPECT_EQ(toyStages, (std::vector<int>{3, 4, 5}));
    EXPECT_TRUE(guildStarted);
    EXPECT_EQ(Q::rElmson_Deeslthin->mState, 2);
}

TEST(ShadowGuildRun, TheFallOfAshwickKillsTheHeronInHisLastTalkAndHisGhostClosesTheGuild) {
    const std::vector<cCharacterData**> ashwick{
        &C::rAshwick_Jospeth, &C::rAshwick_MediumJohn,      &C::rAshwick_Henroth,    &C::rAshwick_AMourey,
        &C::rAshwick_Foddy,   &C::rAshwick_WizardessJimeah, &C::rAshwick_Ghenril,    &C::rAshwick_Flein,
        &C::rAshwick_Tobbiun, &C::rAshwick_Blonir,          &C::rAshwick_Charloenne, &C::rAshwick_Kathein,
        &C::rAshwick_Wolten};
    bool heronLiveBefore = false, heronDeadAfter = false, treasuryBefore = true, treasuryAfter = false;
    bool stageNine = false, complete = false;
    TalkRun r;
    r.talks = {{&C::rShadowHeron, {}}, {&C::rShadowGhost, {}}};
    r.setUp = [&](cEntity*) {
        testsupport::ScriptWorld::quest(Q::rElmson_Deeslthin, 5);
        testsupport::ScriptWorld::quest(Q::rShadowGuild, 8);
        for (cCharacterData** c : ashwick)
            if (*c) (*c)->mEntityState_Current = cEntityPlaceholder::STATE_DEAD;
        const cCharacterData* h = C::rShadowHeron;
        heronLiveBefore = h && h->mLinkedPlaceholder && h->mLinkedPlaceholder->mLinkedEntity;
        treasuryBefore = DBSwitch::hasBeenActivatedSafe(DBSwitchBH::SWITCH_SHADOWGUILD_TREASURY);
    };
    r.done = [&](size_t i, cEntity*) {
        if (i == 0) {
            heronDeadAfter = C::rShadowHeron->isDead();
            stageNine = cDia::questCheck(Q::rShadowGuild, 9);
            treasuryAfter = DBSwitch::hasBeenActivatedSafe(DBSwitchBH::SWITCH_SHADOWGUILD_TREASURY);
        } else {
            complete = cDia::questCheck(Q::rShadowGuild, 10) && Q::rShadowGuild->mState == 2;
        }
    };
    ASSERT_EQ(r.run(7000), 0);
    EXPECT_TRUE(r.anyTalked);
    ASSERT_EQ(r.ended, 2u);
    EXPECT_TRUE(heronLiveBefore) << "the Heron was not in the world by his fortress";
    EXPECT_TRUE(heronDeadAfter) << "the event of his last talk did not kill him";
    EXPECT_FALSE(treasuryBefore);
    EXPECT_TRUE(treasuryAfter);
    EXPECT_TRUE(stageNine);
    EXPECT_TRUE(C::rShadowHeron->mHasSpokenTo_Once);
    EXPECT_TRUE(complete) << "the ghost's first talk did not complete the guild quest";
}

} // namespace
