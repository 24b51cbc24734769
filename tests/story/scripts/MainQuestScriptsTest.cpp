// The main quest's scripts by stage: what each says at every stage of the quest (not started, 0 to 10) and when
// revived, the send-offs that move the quest, their gifts at once and their stages at the end.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/DBCharacterBH.h"
#include "content/DBCutsceneBH.h"
#include "content/DBDialogueBH.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "rules/cActionManager.h"
#include "support/ScriptWalk.h"

namespace {
using Names = std::vector<std::string>;
using testsupport::walk_Join;
using testsupport::walk_Run;

// A main-quest character's script against its stage table: stages -1 (not started) to 10, each with the
// names it says; the revived case says only its revived lines.
struct StageCase {
    int stage;
    Names names;
};

// Talks to the character twice per case, first unrevived and then revived, and compares the names
// said each time. The tables hold only stages at which a talk is expected to repeat itself. Stages
// at which a talk moves the quest on are left out and tested separately by the callers. Nothing
// here checks where the quest stands after a talk, so that belongs in the caller too.
void expectStages(testsupport::ScriptWorld& w, cCharacterData* c, const std::vector<StageCase>& casesIn,
                  const Names& revivedIn) {
    for (const StageCase& s : casesIn) {
        // Setting the stage afresh for each case keeps the cases independent of one another, so a
        // table may skip stages without changing what the next case sees.
        w.quest(DBQuestBH::rMainQuest, s.stage);
        const testsupport::Walk walk = w.talk(c);
        // The end is checked apart from the names because some cases expect no names at all: at
        // stage 9 an empty list alone could not tell a silent talk from one that got stuck.
        EXPECT_TRUE(walk.ended) << c->mName << " at stage " << s.stage;
        EXPECT_EQ(walk.names(), s.names) << c->mName << " at stage " << s.stage;
        w.revived(c, 30);
        // The expected lines are the same for every case, so being revived has to win over the
        // stage. Even at stage 9, where the plain talk is silent, the revived lines must come.
        EXPECT_EQ(w.talk(c).names(), revivedIn) << c->mName << " revived at stage " << s.stage;
        // Back to zero, or the next case's plain talk would give the revived lines. It also leaves
        // the character unrevived for the talks a caller holds after this function returns.
        w.revived(c, 0);
    }
}

TEST(MainQuestScripts, GhenrilFollowsEveryStageAndSaysNothingAtNine) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(DBCharacterBH::rAshwick_Ghenril, "Ghenril", DBDialogueBH::rMQ_Ghenril);
    // Stage -1 is missing from the table because a talk there asks the opening question and starts
    // the quest, which is the next test's subject.
    expectStages(w, c,
                 {{0, walk_Run("Ghenril.Stage0", 1, 3)},
                  {1, walk_Run("Ghenril.Stage1", 1, 3)},
                  {2, walk_Run("Ghenril.Stage2", 1, 4)},
                  {3, walk_Run("Ghenril.Stage3", 1, 3)},
                  {4, walk_Run("Ghenril.Stage4", 1, 4)},
                  {5, walk_Run("Ghenril.Stage5", 1, 7)},
                  {6, walk_Run("Ghenril.Stage6", 1, 4)},
                  {7, walk_Run("Ghenril.Stage7", 1, 4)},
                  {8, {"Ghenril.Stage8.1"}},
                  {9, {}},
                  {10, walk_Run("Ghenril.Stage10", 1, 6)}},
                 {"Ghenril.Revived.1"});
    // Stage 5's pause sits between its two runs of lines.
    w.quest(DBQuestBH::rMainQuest, 5);
    // Listing the two kinds makes their nodes appear among the names in the order they were
    // reached. Plain names() leaves them out, which is why the table above can give stage 5 as one
    // run from 1 to 7.
    EXPECT_EQ(w.talk(c).names({"hide", "wait"}),
              walk_Join({walk_Run("Ghenril.Stage5", 1, 4), {"<hide>", "<wait>"}, walk_Run("Ghenril.Stage5", 5, 7)}));
}

TEST(MainQuestScripts, GhenrilsSendOffGivesItsGiftsAtOnceAndStartsTheQuestAtTheEnd) {
    struct Case {
        const char* answer;
        const std::string& event;
        int64_t gold;
        int64_t shields;
        // The change expected in Flein's relationship with the player, not its final value.
        float fleinMood;
    };
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(DBCharacterBH::rAshwick_Ghenril, "Ghenril", DBDialogueBH::rMQ_Ghenril);
    cCharacterData* flein = w.character(DBCharacterBH::rAshwick_Flein, "Flein", DBDialogueBH::rAshwick_Flein);
    for (const Case& k : {
             Case{"Ghenril.Start.AnswerA", DBCutsceneBH::CUTSCENE_EVENT___ASHWICK_GHENRIL_SENTAWAY_CONFIDENT, 350, 0,
                  0.0f},
             Case{"Ghenril.Start.AnswerB", DBCutsceneBH::CUTSCENE_EVENT___ASHWICK_GHENRIL_SENTAWAY_RESERVED, 23, 1,
                  -0.15f},
         }) {
        // Set again for each answer, so the second starts from the same mood as the first. The
        // check below compares the difference: the reserved answer takes 0.5 to about 0.35, which
        // is -0.15.
        flein->mRelationship_WithPlayer_Current = 0.5f;
        const float fleinBefore = flein->mRelationship_WithPlayer_Current;
        // The bag is emptied of all three gifts so that the counts held afterwards are what this
        // answer gave. Without it the second pass would end at 350 + 23 = 373 gold and find the
        // first pass's potions too.
        w.items(DBItemBH::rGold, 0);
        w.items(DBItemBH::rHealth_S, 0);
        w.items(DBItemBH::rWood_KiteShield, 0);
        w.quest(DBQuestBH::rMainQuest, -1);
        // Both values start out wrong on purpose: if no event node is ever reached, the hook
        // leaves them as they are and the two checks on them fail.
        bool startedAtEvent = true;
        int64_t goldAtEvent = -1;
        // Samples the state in the middle of the talk, at the event node, which the checks after
        // the talk could not do. Gold must already be in the bag by then while the quest is still
        // unstarted (mState 0). The hook refers to this pass's locals, so it may only be used by
        // talks inside the loop body; each pass installs its own before talking.
        w.onNode = [&](const testsupport::WalkNode& n) {
            if (n.kind != "event") return;
            startedAtEvent = DBQuestBH::rMainQuest->mState != 0;
            goldAtEvent = w.held(DBItemBH::rGold);
        };
        const testsupport::Walk walk = w.talk(c, {k.answer});
        EXPECT_EQ(walk.events(), (Names{k.event})) << k.answer;
        EXPECT_EQ(goldAtEvent, k.gold) << k.answer;
        EXPECT_FALSE(startedAtEvent) << "the quest started before the end, " << k.answer;
        EXPECT_TRUE(w.questAt(DBQuestBH::rMainQuest, 0)) << k.answer;
        // Three potions come with either answer; gold, shield and Flein's mood are what the choice
        // changes.
        EXPECT_EQ(w.held(DBItemBH::rHealth_S), 3) << k.answer;
        EXPECT_EQ(w.held(DBItemBH::rWood_KiteShield), k.shields) << k.answer;
        EXPECT_NEAR(flein->mRelationship_WithPlayer_Current - fleinBefore, k.fleinMood, 1e-4f) << k.answer;
        // Flein speaks his lines through the speaker override.
        ASSERT_FALSE(walk.nodes.empty());
        // The talk is held with Ghenril, yet its first node must carry Flein's name. The fatal
        // assertion above has to stay in front, as front() on an empty vector is undefined.
        EXPECT_EQ(walk.nodes.front().speaker, flein->mName);
        // The next talk is stage 0's, and gives nothing again.
        EXPECT_EQ(w.talk(c).names(), walk_Run("Ghenril.Stage0", 1, 3));
        EXPECT_EQ(w.held(DBItemBH::rGold), k.gold) << k.answer;
    }
}

TEST(MainQuestScripts, EsteleneWaitsForTheQuestAndHerSendOffSetsStageOne) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(DBCharacterBH::rFirlun_Estelene, "Estelene", DBDialogueBH::rMQ_Estelene);
    // Stage 0 is not in this table: a talk there is the send-off, covered by the loop below.
    expectStages(w, c,
                 {{-1, {}},
                  {1, walk_Run("Estelene.Stage1", 1, 2)},
                  {2,
                   {"Estelene.Stage2.1", "Estelene.Stage2.Player.1", "Estelene.Stage2.Player.2", "Estelene.Stage2.2",
                    "Estelene.Stage2.3", "Estelene.Stage2.Player.3"}},
                  {3, walk_Run("Estelene.Stage3", 1, 3)},
                  {4, walk_Run("Estelene.Stage4", 1, 4)},
                  {5, walk_Run("Estelene.Stage5", 1, 4)},
                  {6, walk_Run("Estelene.Stage6", 1, 3)},
                  {7, walk_Run("Estelene.Stage7", 1, 3)},
                  {8, walk_Run("Estelene.Stage8", 1, 3)},
                  {9, {}},
                  {10, walk_Run("Estelene.Stage10", 1, 5)}},
                 {"Estelene.Revived.1"});
    // Both answers lead through this same passage, so it is written once and joined into the names
    // of each case.
    const Names ghosts =
        walk_Join({walk_Run("Estelene.Ghosts", 1, 5), {"Estelene.Ghosts.Player", "Estelene.Ghosts.6"}});
    struct Case {
        const char* answer;
        Names names;
        const std::string& event;
        // What the event gives at once: the bow and arrows, or gold and potions.
        std::vector<std::pair<cItemData*, int64_t>> gifts;
        // The confident answer pleases her.
        float mood;
    };
    // Each case holds only what its own answer adds to the talk. The opening, the question and the
    // farewell are common to both and are joined on in the check below.
    for (const Case& k : {
             Case{"Estelene.Start.AnswerA",
                  walk_Join({{"Estelene.A.1", "Estelene.A.Player.1"}, ghosts, {"Estelene.GoEast.1", "Estelene.A.2"}}),
                  DBCutsceneBH::CUTSCENE_EVENT___FIRLUN_ESTELENE_SENTAWAY_CONFIDENT,
                  {{DBItemBH::rCrudeWood_ShortBow, 1}, {DBItemBH::rWoodenArrow, 40}},
                  0.3f},
             Case{"#1",
                  walk_Join({walk_Run("Estelene.B", 1, 4),
                             {"Estelene.B.Player.1"},
                             ghosts,
                             {"Estelene.GoEast.1", "Estelene.B.5"}}),
                  DBCutsceneBH::CUTSCENE_EVENT___FIRLUN_ESTELENE_SENTAWAY_RESERVED,
                  {{DBItemBH::rGold, 30}, {DBItemBH::rHealth_S, 10}},
                  0.0f},
         }) {
        w.quest(DBQuestBH::rMainQuest, 0);
        // Emptying just this case's own gifts is enough, since no other item is counted. The bow
        // and arrows left over from the first answer do not affect the check for gold and potions
        // in the second.
        for (auto [item, n] : k.gifts)
            w.items(item, 0);
        // A known starting mood for each answer: the confident one should end at 0.5 + 0.3 = 0.8,
        // the reserved one stay at 0.5. The comparison is made only where isStandIn is false; the
        // gifts, lines, event and stage are checked in either case.
        c->mRelationship_WithPlayer_Current = 0.5f;
        const testsupport::Walk walk = w.talk(c, {k.answer});
        if (!w.isStandIn(c)) {
            EXPECT_NEAR(c->mRelationship_WithPlayer_Current, 0.5f + k.mood, 1e-4f) << k.answer;
        }
        for (auto [item, n] : k.gifts)
            EXPECT_EQ(w.held(item), n) << k.answer;
        EXPECT_EQ(walk.names(), walk_Join({walk_Run("Estelene.Start", 1, 2),
                                           {"Estelene.Start.Question"},
                                           k.names,
                                           {"Estelene.SendOff.Player", "Estelene.SendOff.1"}}))
            << k.answer;
        // Comparing the whole list shows that one event played and that it was not the other
        // answer's.
        EXPECT_EQ(walk.events(), (Names{k.event}));
        EXPECT_TRUE(w.questAt(DBQuestBH::rMainQuest, 1)) << k.answer;
    }
}

TEST(MainQuestScripts, RasirthsBriefingSetsStageTwoFromZeroOrOneAndStageOneIsNeverSet) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(DBCharacterBH::rElmson_Rasirth, "Rasirth", DBDialogueBH::rElmson_Rasirth);
    const Names briefing = walk_Join({walk_Run("Rasirth.Start", 1, 2),
                                      {"Rasirth.Start.Player.1"},
                                      walk_Run("Rasirth.Start", 3, 14),
                                      {"Rasirth.Start.Player.2"},
                                      walk_Run("Rasirth.Start", 15, 18),
                                      {"Rasirth.Start.Player.3"},
                                      walk_Run("Rasirth.Start", 19, 26),
                                      {"Rasirth.Start.Player.4"}});
    // Stages 0 and 1 are absent because a talk at either one runs the briefing and moves the quest
    // to 2.
    expectStages(w, c,
                 {{-1, {}},
                  {2, walk_Run("Rasirth.Stage2", 1, 4)},
                  {3, walk_Run("Rasirth.Stage3", 1, 3)},
                  {4, walk_Run("Rasirth.Stage4", 1, 4)},
                  {5, walk_Run("Rasirth.Stage5", 1, 5)},
                  {6, walk_Run("Rasirth.Stage6", 1, 3)},
                  {7, walk_Run("Rasirth.Stage7", 1, 3)},
                  {8, walk_Run("Rasirth.Stage8", 1, 2)},
                  {9, {}},
                  {10, walk_Run("Rasirth.Stage10", 1, 3)}},
                 walk_Run("Rasirth.Revived", 1, 2));
    for (int from : {0, 1}) {
        w.quest(DBQuestBH::rMainQuest, from);
        // Emptied on each pass, otherwise the second would count 60 instead of 30.
        w.items(DBItemBH::rHealth_M, 0);
        const testsupport::Walk walk = w.talk(c);
        EXPECT_EQ(walk.names(), briefing) << "from stage " << from;
        EXPECT_TRUE(w.questAt(DBQuestBH::rMainQuest, 2)) << "from stage " << from;
        // Stage 2's supplies, once.
        EXPECT_EQ(w.held(DBItemBH::rHealth_M), 30) << "from stage " << from;
        // A second talk straight away must find the quest at stage 2 and give the short lines
        // instead of the briefing. The count after it must still be 30, so talking again hands out
        // no further supplies.
        EXPECT_EQ(w.talk(c).names(), walk_Run("Rasirth.Stage2", 1, 4));
        EXPECT_EQ(w.held(DBItemBH::rHealth_M), 30) << "from stage " << from;
    }
    // From stage 0 the quest skips stage 1: Estelene shows her stage-2 lines and stage 1 stays unset.
    w.quest(DBQuestBH::rMainQuest, 0);
    // The loop's last pass began at stage 1, so this talk needs the reset to 0 just above it; the
    // check on stage 1's own state would otherwise read what that pass had set.
    w.talk(c);
    EXPECT_EQ(DBQuestBH::rMainQuest->findChild(1)->mState, 0);
    cCharacterData* estelene = w.character(DBCharacterBH::rFirlun_Estelene, "Estelene", DBDialogueBH::rMQ_Estelene);
    EXPECT_EQ(w.talk(estelene).names().front(), "Estelene.Stage2.1");
}

TEST(MainQuestScripts, SenrilhsBriefingSetsStageThreeFromAnyStageUpToTwo) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(DBCharacterBH::rRhunden_Senrilh, "Senrilh", DBDialogueBH::rRhunden_Senrilh);
    const Names briefing = walk_Join({walk_Run("Senrilh.Start", 1, 4),
                                      walk_Run("Senrilh.Start.Player", 1, 3),
                                      walk_Run("Senrilh.Start", 5, 16),
                                      {"Senrilh.Start.Player.4"},
                                      walk_Run("Senrilh.Start", 17, 18)});
    // Stages 0, 1 and 2 are absent because each of them leads into the briefing. Stage 3 ends with
    // the player's fourth reply from the briefing, so that name is expected in two different
    // talks.
    expectStages(w, c,
                 {{-1, {}},
                  {3, walk_Join({walk_Run("Senrilh.Stage3", 1, 3), {"Senrilh.Start.Player.4"}})},
                  {4, walk_Run("Senrilh.Stage4", 1, 6)},
                  {5, walk_Run("Senrilh.Stage5", 1, 5)},
                  {6, walk_Run("Senrilh.Stage6", 1, 3)},
                  {7, walk_Run("Senrilh.Stage7", 1, 3)},
                  {8, walk_Run("Senrilh.Stage8", 1, 2)},
                  {9, {}},
                  {10, walk_Run("Senrilh.Stage10", 1, 4)}},
                 walk_Run("Senrilh.Revived", 1, 2));
    // The stage has to be set on each pass, since the previous briefing left the quest at 3, where
    // only the short stage 3 lines are said.
    for (int from : {0, 1, 2}) {
        w.quest(DBQuestBH::rMainQuest, from);
        const testsupport::Walk walk = w.talk(c);
        EXPECT_EQ(walk.names(), briefing) << "from stage " << from;
        // Two pauses without a wait split the briefing.
        EXPECT_EQ(std::count_if(walk.nodes.begin(), walk.nodes.end(), [](auto& n) { return n.kind == "hide"; }), 2);
        EXPECT_TRUE(w.questAt(DBQuestBH::rMainQuest, 3)) << "from stage " << from;
    }
}

} // namespace
