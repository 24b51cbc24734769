// King Lorwyck's script: the first audience from any stage before 4, its two answers and their packages, the
// short stage lines, the turn with its four events and the ghost state it leaves, and the lines of stages 9 and 10.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/DBCharacterBH.h"
#include "content/DBCutsceneBH.h"
#include "content/DBDialogueBH.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "content/DBSwitchBH.h"
#include "items/DBItem.h"
#include "rules/cGameChangerBH.h"
#include "story/DBSwitch.h"
#include "support/ScriptWalk.h"

namespace {
using Names = std::vector<std::string>;
using CS = DBCutsceneBH;
using testsupport::walk_Run;

// The world comes first because default member initialisers run in declaration order and each
// character row is made through it. Ahd Visse and the Sire are set up too, since their names are
// compared with the speaker of lines inside the king's own talk.
struct King {
    testsupport::ScriptWorld w;
    cCharacterData* king = w.character(DBCharacterBH::rLorwyck_KingLorwyck, "King", DBDialogueBH::rLorwyck_KingLorwyck);
    cCharacterData* ahd = w.character(DBCharacterBH::rLorwyck_AhdVisse, "Ahd Visse", DBDialogueBH::rLorwyck_AhdVisse);
    cCharacterData* sire = w.character(DBCharacterBH::rSireOfDeath, "Sire", DBDialogueBH::rMQ_SireOfDeath);
};

bool has(const Names& names, const std::string& n) {
    return std::find(names.begin(), names.end(), n) != names.end();
}

TEST(KingLorwyckScript, TheAudienceSendsThePlayerNorthWithOnePackageByTheAnswer) {
    King k;
    cItemData* bean = DBItem::mDefaultItemCrystalBean;
    struct Case {
        int from;
        const char* answer;
        const std::string& event;
        int64_t beans;
        int64_t potions;
        const char* firstOfBranch;
    };
    // All rounds share one world, so each sets the quest and both item counts afresh. The
    // confident answer is tried from -1 and from 3, which shows that the package follows the
    // answer and not the stage the player came from.
    for (const Case& c : {
             Case{-1, "King.Audience.AnswerA", CS::CUTSCENE_EVENT___KINGLORWYCK_ACCEPT_CONFIDENT, 1, 0,
                  "King.Confident.1"},
             Case{0, "King.Audience.AnswerB", CS::CUTSCENE_EVENT___KINGLORWYCK_ACCEPT_RESERVED, 2, 100,
                  "King.Reserved.1"},
             Case{3, "King.Audience.AnswerA", CS::CUTSCENE_EVENT___KINGLORWYCK_ACCEPT_CONFIDENT, 1, 0,
                  "King.Confident.1"},
         }) {
        k.w.quest(DBQuestBH::rMainQuest, c.from);
        k.w.items(bean, 0);
        k.w.items(DBItemBH::rHealth_L, 0);
        const bool gateBefore =
            k.w.held(bean) < 0 || DBSwitch::getSafe(DBSwitchBH::SWITCH_LORWYCK_NORTHGATE)->mIsActive;
        // The stage and the package come when the event plays: nothing is left for the end.
        bool atFourWhenPlayed = false;
        // No case expects -1 beans, so a talk in which no event plays cannot pass the later
        // comparison by chance.
        int64_t beansWhenPlayed = -1;
        // The callback holds references to this round's locals and runs during the walk, so it
        // sees the quest and the bag as they are at the event, not as they end up.
        k.w.onNode = [&](const testsupport::WalkNode& n) {
            if (n.kind != "event") return;
            atFourWhenPlayed = k.w.questAt(DBQuestBH::rMainQuest, 4);
            beansWhenPlayed = k.w.held(bean);
        };
        const testsupport::Walk walk = k.w.talk(k.king, {c.answer});
        // Unhooked before the second talk below, and before the captured locals go out of scope at
        // the end of the round.
        k.w.onNode = nullptr;
        const Names said = walk.names();
        // An assertion that returns at once, because front() and back() on an empty list are
        // undefined.
        ASSERT_FALSE(said.empty()) << c.from;
        EXPECT_EQ(said.front(), "King.Audience.1");
        EXPECT_TRUE(has(said, "King.Audience.Question"));
        EXPECT_TRUE(has(said, c.firstOfBranch)) << c.answer;
        EXPECT_EQ(said.back(), "King.North.19");
        // The whole list is compared, so a second event, or the other answer's event, fails as
        // surely as none.
        EXPECT_EQ(walk.events(), Names{c.event}) << c.from;
        EXPECT_TRUE(atFourWhenPlayed) << c.from;
        EXPECT_EQ(beansWhenPlayed, c.beans) << c.from;
        // Compared again after the last line: a confident answer that gave 1 bean at the event and
        // 1 more at the end would show 2 here.
        EXPECT_EQ(k.w.held(bean), c.beans) << "one package only, from " << c.from;
        EXPECT_EQ(k.w.held(DBItemBH::rHealth_L), c.potions) << c.from;
        EXPECT_TRUE(k.w.questAt(DBQuestBH::rMainQuest, 4)) << c.from;
        EXPECT_NE(DBSwitch::getSafe(DBSwitchBH::SWITCH_LORWYCK_NORTHGATE)->mIsActive, gateBefore) << c.from;
        // Ahd Visse interrupts through the speaker override.
        for (const testsupport::WalkNode& n : walk.nodes)
            if (n.name.find(".Ahd.") != std::string::npos) {
                EXPECT_EQ(n.speaker, k.ahd->mName) << n.name;
            }
        // The audience is not repeated.
        EXPECT_EQ(k.w.talk(k.king).names(), walk_Run("King.Stage4", 1, 4));
        // The switch row is shared and keeps its value between rounds. Left open, the next round
        // would read the gate as open both before and after, and the inequality above would fail.
        DBSwitch::getSafe(DBSwitchBH::SWITCH_LORWYCK_NORTHGATE)->mIsActive = false;
    }
}

TEST(KingLorwyckScript, EachLaterStageHasItsLinesAndARevivedKingOnlyHisOwn) {
    King k;
    // The first element spells out std::pair because the list's type is deduced from it; the bare
    // braces after it take that type. Stage 8 is left out as it belongs to the turn, tested below.
    for (auto [stage, names] : {std::pair{4, walk_Run("King.Stage4", 1, 4)},
                                {5, walk_Run("King.Stage5", 1, 4)},
                                {6, walk_Run("King.Stage6", 1, 7)},
                                {7, walk_Run("King.Stage7", 1, 7)},
                                {9, walk_Run("King.Astray", 1, 3)},
                                {10, walk_Run("King.Astray", 1, 3)}}) {
        k.w.quest(DBQuestBH::rMainQuest, stage);
        EXPECT_EQ(k.w.talk(k.king).names(), names) << "stage " << stage;
        // The revived line wins over the stage: the quest stays where it is, yet the same single
        // line is expected at all six stages.
        k.w.revived(k.king, 1);
        EXPECT_EQ(k.w.talk(k.king).names(), Names{"King.Revived.1"}) << "stage " << stage;
        // Without this the next stage's first talk would still give the revived line.
        k.w.revived(k.king, 0);
    }
}

TEST(KingLorwyckScript, TheTurnCallsTheSireAndLeavesTheWorldToTheGhostsAtStageNine) {
    King k;
    k.w.quest(DBQuestBH::rMainQuest, 8);
    // Switched off first, so that finding it on after the talk shows the turn did it.
    DBSwitch::getSafe(710)->mIsActive = false;
    bool ghostsAtTurn3 = false;
    k.w.onNode = [&](const testsupport::WalkNode& n) {
        // Sampled at the third event, so a ghost state raised only by the fourth event or at the
        // end of the talk would leave this false.
        if (n.kind == "event" && n.name == CS::CUTSCENE_EVENT___LORWYCKTURN_3)
            ghostsAtTurn3 = cGameChangerBH::mGameBool_CharactersShouldBeGhosts;
    };
    const testsupport::Walk walk = k.w.talk(k.king);
    // The parentheses around the list are needed: the preprocessor does not treat braces as
    // grouping, so the commas would split the macro's arguments.
    EXPECT_EQ(walk.events(), (Names{CS::CUTSCENE_EVENT___LORWYCKTURN_1, CS::CUTSCENE_EVENT___LORWYCKTURN_2,
                                    CS::CUTSCENE_EVENT___LORWYCKTURN_3, CS::CUTSCENE_EVENT___LORWYCKTURN_4}));
    const Names said = walk.names();
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.front(), "King.Turn.1");
    EXPECT_EQ(said.back(), "King.Turn.Sire.7");
    for (const testsupport::WalkNode& n : walk.nodes)
        if (n.name.find(".Sire.") != std::string::npos) {
            EXPECT_EQ(n.speaker, k.sire->mName) << n.name;
        }
    EXPECT_TRUE(ghostsAtTurn3);
    EXPECT_TRUE(cGameChangerBH::mGameBool_CharactersShouldBeGhosts);
    EXPECT_TRUE(k.w.questAt(DBQuestBH::rMainQuest, 9));
    EXPECT_TRUE(DBSwitch::getSafe(710)->mIsActive);
    // In the ghost state the king speaks through the ghosts' script: his stage-9 lines are not given.
    const testsupport::Walk after = k.w.talk(k.king);
    // His row was set up with his own script, so the different script here shows the ghost state
    // redirecting the talk. At the same stage 9 without ghosts, the test above gets the three
    // Astray lines.
    EXPECT_EQ(after.script, DBDialogueBH::rDeathlyWhispers);
    EXPECT_FALSE(has(after.names(), "King.Astray.1"));
}

} // namespace
