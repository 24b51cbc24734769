// The main quest's north and end: Sholwisk and Rudira's commander by stage, the two bosses' last words and the
// fights they start at the end of the talk, Rudira's spirit's farewell that completes the game once, and the
// whole quest from not started to complete through its ten scripts, the ice key and both bosses' deaths.
#include <gtest/gtest.h>

#include "content/DBCharacterBH.h"
#include "content/DBCutsceneBH.h"
#include "content/DBDialogueBH.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "entities/cAIManager.h"
#include "rules/cActionManager.h"
#include "rules/cGameChangerBH.h"
#include "support/ScriptWalk.h"
#include "ui/messages/cWindow_Message.h"
#include "ui/messages/cWindow_Message_Entry.h"

namespace {
using Names = std::vector<std::string>;
using CS = DBCutsceneBH;
using testsupport::walk_Join;
using testsupport::walk_Run;

// Plays the last stages of the main quest in a ScriptWorld: a test sets a quest stage, talks to a
// character and compares the names of the lines shown with runs built by walk_Run and walk_Join,
// whose two numbers are both included. Beside the lines, the tests check what a talk leaves
// behind, such as the quest's stage, the items held, a boss's AI type, the ghost flag and the
// message box. The quest row and the ghost flag are reached through statics, so a test puts in the
// values it needs before talking. The last test sets a stage just once, at its start, and its
// steps depend on their order.
const Names SHOLWISK_BRIEFING = walk_Join({walk_Run("Sholwisk.Start", 1, 3),
                                           {"Sholwisk.Start.Player.1"},
                                           walk_Run("Sholwisk.Start", 4, 6),
                                           walk_Run("Sholwisk.Start.Player", 2, 3),
                                           walk_Run("Sholwisk.Start", 7, 8),
                                           {"Sholwisk.Start.Player.4"},
                                           walk_Run("Sholwisk.Start", 9, 14),
                                           walk_Run("Sholwisk.Start.Player", 5, 6),
                                           walk_Run("Sholwisk.Start", 15, 23)});
// Ten briefing lines and then six pursuit lines, sixteen in all; the same six pursuit lines alone
// are the whole talk once the quest stands at stage 7.
const Names COMMANDER_BRIEFING = walk_Join({walk_Run("Commander.Start", 1, 10), walk_Run("Commander.Pursuit", 1, 6)});

// The first loop covers the stages whose talk is fixed and the second the stages that the talk
// moves on, so 0 to 4 are missing from the first table. Not started (-1) and stage 9 expect
// silence.
TEST(EndGameScripts, SholwiskBriefsUpToStageFourAndFollowsTheLaterStages) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(DBCharacterBH::rCoulstell_Sholwisk, "Sholwisk", DBDialogueBH::rCoulstell_Sholwisk);
    // Only the first row names std::pair. The list's element type is deduced from it and the other
    // braced rows convert to it, so the first row must stay spelled out.
    for (auto [stage, names] : {std::pair{-1, Names{}},
                                {5, walk_Run("Sholwisk.Stage5", 1, 3)},
                                {6, walk_Run("Sholwisk.Stage6", 1, 8)},
                                {7, walk_Run("Sholwisk.Stage7", 1, 4)},
                                {8, walk_Run("Sholwisk.Stage8", 1, 2)},
                                {9, Names{}},
                                {10, walk_Run("Sholwisk.Stage10", 1, 4)}}) {
        w.quest(DBQuestBH::rMainQuest, stage);
        EXPECT_EQ(w.talk(c).names(), names) << "stage " << stage;
        // A revived value above zero replaces the stage's lines with the one complaint, also at -1
        // and 9, where he otherwise says nothing.
        w.revived(c, 3);
        EXPECT_EQ(w.talk(c).names(), Names{"Sholwisk.Revived.1"}) << "stage " << stage;
        // Back to zero, or the next stage's first talk would show the complaint instead of its own
        // lines.
        w.revived(c, 0);
    }
    // From any stage up to 4 the briefing reaches stage 5 and its supplies, once.
    for (int from : {0, 2, 4}) {
        w.quest(DBQuestBH::rMainQuest, from);
        // Emptied before each briefing so that the three scrolls counted below must come from this
        // talk and not from the round before.
        w.items(DBItemBH::rScroll_End, 0);
        EXPECT_EQ(w.talk(c).names(), SHOLWISK_BRIEFING) << "from " << from;
        EXPECT_TRUE(w.questAt(DBQuestBH::rMainQuest, 5)) << "from " << from;
        EXPECT_EQ(w.held(DBItemBH::rScroll_End), 3) << "from " << from;
        // The briefing left the quest at stage 5, so this talk takes the stage 5 branch and the
        // count stays at 3 instead of rising to 6.
        w.talk(c);
        EXPECT_EQ(w.held(DBItemBH::rScroll_End), 3) << "from " << from;
    }
}

TEST(EndGameScripts, TheCommanderBriefsUntilStageSevenRepeatsThePursuitThenFallsSilent) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(DBCharacterBH::rRudirasCommander, "Commander", DBDialogueBH::rMQ_RudiraCommander);
    // Not started, the first stage and the last one before 7: from each, one talk jumps straight
    // to 7 without passing through the stages between.
    for (int from : {-1, 0, 6}) {
        w.quest(DBQuestBH::rMainQuest, from);
        const testsupport::Walk walk = w.talk(c);
        EXPECT_EQ(walk.names(), COMMANDER_BRIEFING) << "from " << from;
        EXPECT_TRUE(w.questAt(DBQuestBH::rMainQuest, 7)) << "from " << from;
    }
    // Relies on the stage 7 left by the loop's last talk; no stage is set here.
    const testsupport::Walk again = w.talk(c);
    EXPECT_EQ(again.names(), walk_Run("Commander.Pursuit", 1, 6));
    EXPECT_TRUE(again.actionsRun.empty());
    for (int stage : {8, 9, 10}) {
        w.quest(DBQuestBH::rMainQuest, stage);
        EXPECT_FALSE(w.talk(c).saidAny()) << "stage " << stage;
    }
}

TEST(EndGameScripts, TheBossesSpeakLongThenShortAndTheirFightsStartWhenTheTalkEnds) {
    testsupport::ScriptWorld w;
    // The lines expected from a boss not yet spoken to, and the shorter ones expected once he has
    // been.
    struct Case {
        cCharacterData* boss;
        Names first;
        Names again;
    };
    cCharacterData* rudira = w.character(DBCharacterBH::rRudira, "Rudira", DBDialogueBH::rMQ_Rudira);
    cCharacterData* sire = w.character(DBCharacterBH::rSireOfDeath, "Sire", DBDialogueBH::rMQ_SireOfDeath);
    for (const Case& c : {
             Case{rudira,
                  walk_Join({walk_Run("Rudira.First", 1, 8),
                             {"Rudira.First.Player", "Rudira.First.9"},
                             walk_Run("Rudira.End", 1, 2)}),
                  walk_Join({{"Rudira.Again.1"}, walk_Run("Rudira.End", 1, 2)})},
             Case{sire,
                  walk_Join({walk_Run("Sire.First", 1, 5),
                             {"Sire.Weapons.1", "Sire.First.6", "Sire.First.7"},
                             walk_Run("Sire.End", 1, 2)}),
                  walk_Join({{"Sire.Weapons.1"}, walk_Run("Sire.End", 1, 2)})},
         }) {
        for (bool spoken : {false, true}) {
            // Set outright in both rounds, so the expected lines do not hang on what the previous
            // talk recorded.
            w.spokenTo(c.boss, spoken);
            // A known AI type put in before the talk, so that both its staying the same during the
            // talk and its change afterwards can be seen.
            c.boss->mResolvedAIType = 303;
            int aiWhileTalking = -1;
            // Overwritten at each call, so it ends with the value seen at the last node reported.
            // If the hook were not called it would stay -1 and fail the check. The hook refers to
            // locals of this round and is therefore cleared right after the talk.
            w.onNode = [&](const testsupport::WalkNode&) { aiWhileTalking = c.boss->mResolvedAIType; };
            const testsupport::Walk walk = w.talk(c.boss);
            w.onNode = nullptr;
            EXPECT_EQ(walk.names(), spoken ? c.again : c.first) << c.boss->mName << (spoken ? " again" : "");
            // The whole list is compared, so a second cutscene request or any other action in the
            // talk would fail as well.
            EXPECT_EQ(walk.actionsRun, std::vector<int>{cActionManager::GAME_CUTSCENE_REQUESTSIMPLEID});
            EXPECT_EQ(aiWhileTalking, 303) << "the boss struck while it spoke";
            EXPECT_EQ(c.boss->mResolvedAIType, cAIManager::AITYPE_ENEMY_BOSS_GENERIC);
        }
    }
    // The Sire names himself with his own name.
    w.spokenTo(sire, false);
    // Index 3 is the fourth node of the long talk, which is why he is first marked as not spoken
    // to; the short talk has just three named lines.
    EXPECT_NE(w.talk(sire).nodes[3].text.find(sire->getName()), std::string::npos);
}

TEST(EndGameScripts, TheSpiritsFarewellEndsTheGhostStateAndCompletesTheGameOnce) {
    testsupport::ScriptWorld w;
    cCharacterData* spirit =
        w.character(DBCharacterBH::rRudira_Spirit_GhostAtEndgame, "Spirit", DBDialogueBH::rMQ_RudiraSpirit);
    w.quest(DBQuestBH::rMainQuest, 9);
    // With the ghost state on, the script check below shows that the spirit is exempt from it, and
    // the flag's later fall to false must come from the farewell.
    w.ghosts(true);
    w.spokenTo(spirit, false);
    // The spirit keeps its own script in the ghost state.
    const testsupport::Walk walk = w.talk(spirit);
    EXPECT_EQ(walk.script, DBDialogueBH::rMQ_RudiraSpirit);
    // Asking for the event kind puts event nodes among the names, so this also fixes the order:
    // the game completes after the seventeenth line, not before it.
    EXPECT_EQ(walk.names({"event"}), walk_Join({walk_Run("Spirit.Farewell", 1, 17), {"event:Game_Complete"}}));
    EXPECT_FALSE(cGameChangerBH::mGameBool_CharactersShouldBeGhosts);
    EXPECT_EQ(DBQuestBH::rMainQuest->mState, 2);
    EXPECT_TRUE(w.questAt(DBQuestBH::rMainQuest, 10));
    const cWindow_Message_Entry* box = cWindow_Message::getCurrent();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->mDescription, "You have completed Vellmoor III!\nThank you so much for playing!");
    // A second talk builds nothing, so the game completes once.
    const testsupport::Walk again = w.talk(spirit);
    EXPECT_TRUE(again.ended);
    EXPECT_FALSE(again.saidAny());
}

// Each step starts from whatever the step before left, so the stages link up only if every script
// hands over to the next.
TEST(EndGameScripts, TheMainQuestRunsFromNotStartedToCompleteThroughItsScripts) {
    testsupport::ScriptWorld w;
    using C = DBCharacterBH;
    using D = DBDialogueBH;
    cCharacterData* ghenril = w.character(C::rAshwick_Ghenril, "Ghenril", D::rMQ_Ghenril);
    cCharacterData* estelene = w.character(C::rFirlun_Estelene, "Estelene", D::rMQ_Estelene);
    cCharacterData* rasirth = w.character(C::rElmson_Rasirth, "Rasirth", D::rElmson_Rasirth);
    cCharacterData* senrilh = w.character(C::rRhunden_Senrilh, "Senrilh", D::rRhunden_Senrilh);
    cCharacterData* king = w.character(C::rLorwyck_KingLorwyck, "King", D::rLorwyck_KingLorwyck);
    cCharacterData* sholwisk = w.character(C::rCoulstell_Sholwisk, "Sholwisk", D::rCoulstell_Sholwisk);
    cCharacterData* commander = w.character(C::rRudirasCommander, "Commander", D::rMQ_RudiraCommander);
    cCharacterData* rudira = w.character(C::rRudira, "Rudira", D::rMQ_Rudira);
    cCharacterData* sire = w.character(C::rSireOfDeath, "Sire", D::rMQ_SireOfDeath);
    cCharacterData* spirit = w.character(C::rRudira_Spirit_GhostAtEndgame, "Spirit", D::rMQ_RudiraSpirit);
    cQuestData* q = DBQuestBH::rMainQuest;
    w.quest(q, -1);
    // Each step, and the stage it leaves the quest at.
    const auto death = [&](int eventIn) {
        // A boss's death is played as the simple cutscene request with its killed id, run directly
        // through the action manager, so the test needs no fight to move the quest on.
        cActionManager::processAction(cAction::crCutsceneRequestSimpleID(eventIn, nullptr).get(), w.hero, w.seat,
                                      nullptr, 1.0f, w.hero, nullptr, nullptr);
    };
    // What to do, then the stage and ghost flag that must hold once it is done. The actions
    // capture the test's locals by reference and must not outlive them.
    struct Step {
        const char* what;
        std::function<void()> act;
        int stage;
        bool ghosts;
    };
    const std::vector<Step> steps = {
        {"Ghenril's send-off", [&] { w.talk(ghenril, {"Ghenril.Start.AnswerA"}); }, 0, false},
        {"Estelene's send-off", [&] { w.talk(estelene, {"Estelene.Start.AnswerA"}); }, 1, false},
        {"Rasirth's briefing", [&] { w.talk(rasirth); }, 2, false},
        {"Senrilh's briefing", [&] { w.talk(senrilh); }, 3, false},
        {"the king's audience", [&] { w.talk(king, {"King.Audience.AnswerB"}); }, 4, false},
        {"Sholwisk's briefing", [&] { w.talk(sholwisk); }, 5, false},
        {"the ice key, received as a reward gives it",
         [&] {
             // The key goes through the item-give action, and receiving it is enough to take the
             // quest from 5 to 6 without a talk.
             cActionManager::processAction(cAction::crItemGive(DBItemBH::rQuestItem_IceMainKey, 1, nullptr).get(),
                                           w.hero, w.seat, nullptr, 1.0f, w.hero, nullptr, nullptr);
         },
         6, false},
        {"the commander's briefing", [&] { w.talk(commander); }, 7, false},
        {"Rudira's last words and death",
         [&] {
             // Talk and death form one step, so stage 8 is checked only after both.
             w.talk(rudira);
             death(CS::CUTSCENE_SIMPLEID_RUDIRA_KILLED);
         },
         8, false},
        {"the king's turn", [&] { w.talk(king); }, 9, true},
        {"the Sire's last words and death",
         [&] {
             // The Sire's death leaves the stage at 9 and the ghosts on; the spirit's farewell is
             // what ends both.
             w.talk(sire);
             death(CS::CUTSCENE_SIMPLEID_SIREOFDEATH_KILLED);
         },
         9, true},
        {"the spirit's farewell", [&] { w.talk(spirit); }, 10, false},
    };
    for (const Step& s : steps) {
        s.act();
        // These are EXPECT checks, so the run goes on after a failed step; later failures may just
        // follow from the first one, whose name is in the message.
        EXPECT_TRUE(w.questAt(q, s.stage)) << "after " << s.what << ", wanted stage " << s.stage;
        EXPECT_EQ(cGameChangerBH::mGameBool_CharactersShouldBeGhosts, s.ghosts) << "after " << s.what;
    }
    EXPECT_EQ(q->mState, 2);
}

} // namespace
