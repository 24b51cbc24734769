// Lorwyck's townsfolk quests and castle lines, played through the real runner and box over the game's content:
// the card players' proofs (shiny cards, won games) and their hooks, the snow, the ladder and the eyes, the lost
// cat brought back within sight of the camera, the north gate, the adviser, the pub card player and the guards.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <tuple>

#include "content/DBCharacterBH.h"
#include "content/DBCutsceneBH.h"
#include "content/DBDialogueBH.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "content/DBSwitchBH.h"
#include "core/cTextCol.h"
#include "entities/cAIManager.h"
#include "entities/cEntityPlaceholder.h"
#include "minigames/cards/DBCard.h"
#include "minigames/cards/cCardInventory_CharacterUnique.h"
#include "story/scripts/Lorwyck/cDia_Lorwyck_Steeph.h"
#include "story/scripts/cDiaPattern.h"
#include "support/ScriptWalk.h"
#include "world/cCamera.h"
#include "world/cMapManager.h"

namespace {
using Names = std::vector<std::string>;
using testsupport::walk_Join;
using testsupport::walk_Run;
using C = DBCharacterBH;
using D = DBDialogueBH;
using Q = DBQuestBH;

// Exactly that many shiny cards, each of a different family (the shiny form is the third of every three rows).
void shinyCards(testsupport::ScriptWorld& w, int familiesIn) {
    // The count starts from nothing because the loop only adds rows. Cards left over from an
    // earlier call would otherwise add families, and a case of 69 could pass as 70.
    w.cards(0);
    auto& q = w.hero->mPlayerData->mCardInventory->mCardQuantities;
    for (int k = 0; k < familiesIn; k++) {
        // Rows are counted from zero, so k = 0 gives row 2, k = 1 gives row 5 and k = 69 gives row
        // 209. A step of three lands on a new family each time, so no family is counted twice. The
        // assertion below leaves this helper alone; the calling test carries on after it.
        const cCardData* c = DBCard::getSafe(2 + 3 * k);
        ASSERT_NE(c, nullptr) << "the card table has fewer than " << familiesIn << " families";
        // The quantity is stored under the card's own database index, cast because the container
        // is indexed by an unsigned size. One copy is enough, since the check counts different
        // families.
        q[static_cast<size_t>(c->mIndexInDatabase)] = 1;
    }
}

// Sets up one quest giver in a world of its own. The order of the members matters: w is built
// first because the initialiser of c calls into it, and q is read last. The row, script and quest
// pointers come in by reference, so their values are read after the world exists, not when the
// caller names them.
struct Giver {
    testsupport::ScriptWorld w;
    cCharacterData* c;
    cQuestData* q;
    Giver(cCharacterData*& rowIn, const char* nameIn, cDia*& scriptIn, cQuestData*& questIn)
        : c(w.character(rowIn, nameIn, scriptIn)), q(questIn) {
        // A constructor cannot use a fatal gtest assertion, because those return from the
        // function. A null quest is therefore recorded as a failure here and the test body still
        // runs.
        EXPECT_NE(q, nullptr);
        // A revived time of zero puts the character in his ordinary state. With time left he would
        // give his complaint in place of the quest lines, as the revived test further down shows.
        w.revived(c, 0);
    }
};

TEST(LorwyckYenderhScript, HeAsksForSeventyShinyFamiliesAndPlaysCardsOnlyOnceShown) {
    Giver g(C::rLorwyck_Yenderh, "Yenderh", D::rLorwyck_Yenderh, Q::rLorwyck_Yenderh);
    // Stage -1 means the quest has not been started. Stage 0 means it was asked for, and the proof
    // moves it to stage 1.
    g.w.quest(g.q, -1);
    EXPECT_EQ(g.w.talk(g.c).names(), walk_Run("Yenderh.Offer", 1, 4));
    EXPECT_TRUE(g.w.questAt(g.q, 0)) << "the offer's last line starts the quest";
    const Names check = {"Yenderh.Check.1", "Yenderh.Check.2"};
    // The cases sit on both sides of the limit: 69 must fail and 70 must pass, while 71 shows that
    // more than asked also counts. The first entry spells out the pair type and the others are
    // converted to it.
    for (auto [families, shown] : {std::pair{0, false}, {69, false}, {70, true}, {71, true}}) {
        // Each case goes back to stage 0, since a talk that succeeded has moved the quest on and
        // the next one would give the done lines.
        g.w.quest(g.q, 0);
        shinyCards(g.w, families);
        const testsupport::Walk walk = g.w.talk(g.c);
        // With 69 families the expected walk is the two check lines and then NotYet 1 to 3. With
        // 70 it is the same two lines and then Shown 1 to 4.
        EXPECT_EQ(walk.names(),
                  walk_Join({check, walk_Run(shown ? "Yenderh.Shown" : "Yenderh.NotYet", 1, shown ? 4 : 3)}))
            << families;
        EXPECT_EQ(g.w.questAt(g.q, 1), shown) << families;
        // State 2 is a completed quest. It is checked apart from the stage, so reaching stage 1
        // without completing the quest would fail here.
        EXPECT_EQ(g.q->mState == 2, shown) << families;
    }
    // Before completion the card challenge is his refusal alone; after it the generic challenge follows.
    g.w.cards(9);
    for (int stage : {-1, 0}) {
        g.w.quest(g.q, stage);
        const testsupport::Walk walk = g.w.challenge(g.c);
        EXPECT_EQ(walk.names(), walk_Run("Yenderh.Cards.Refuse", 1, 2)) << stage;
        // An empty event list proves that no card game was started behind the refusal.
        EXPECT_TRUE(walk.events().empty());
    }
    g.w.quest(g.q, 1);
    EXPECT_EQ(g.w.talk(g.c).names(), walk_Run("Yenderh.Done", 1, 3));
    const testsupport::Walk generic = g.w.challenge(g.c);
    ASSERT_TRUE(generic.saidAny());
    // Searching backwards from position 0 can match only at the very start, so this is a "starts
    // with" test. npos means the first line is not one of his own. The assertion before it
    // guarantees that there is a first line to read.
    EXPECT_EQ(generic.names().front().rfind("Yenderh.", 0), std::string::npos) << "the generic challenge speaks";
}

TEST(LorwyckIngirnScript, HeQuotesTheRealWonCountAndAChallengeBeforeCompletionIsHisTalk) {
    Giver g(C::rLorwyck_Ingirn, "Ingirn", D::rLorwyck_Ingirn, Q::rLorwyck_Ingirn);
    // A plain pointer into the player's data, which keeps ownership. It stays usable for the whole
    // test because g.w outlives it.
    cCardInventory_Player* cards = g.w.hero->mPlayerData->mCardInventory.get();
    const Names check = {"Ingirn.Check.1", "Ingirn.Check.2"};
    // The limit is tried at 99 and 100, and 250 shows that the rule is "at least", not "exactly".
    for (auto [won, proven] : {std::pair{0, false}, {99, false}, {100, true}, {250, true}}) {
        g.w.quest(g.q, 0);
        cards->mStat_TotalGamesWon = won;
        const testsupport::Walk walk = g.w.talk(g.c);
        EXPECT_EQ(walk.names(),
                  walk_Join({check, walk_Run(proven ? "Ingirn.Proven" : "Ingirn.NotYet", 1, proven ? 4 : 3)}))
            << won;
        if (!proven) {
            ASSERT_GT(walk.nodes.size(), 2u);
            // Index 2 is the node right after the two check lines, so the count must stand in the
            // first not-yet line. With 99 games won that text must contain "99". The size
            // assertion above keeps the index in range.
            EXPECT_NE(walk.nodes[2].text.find(std::to_string(won)), std::string::npos)
                << "the line shows the player's own count: " << walk.nodes[2].text;
        }
        EXPECT_EQ(g.w.questAt(g.q, 1), proven) << won;
    }
    // A challenge before completion: the offer itself, and the quest starts; at stage 0, the check.
    cards->mStat_TotalGamesWon = 0;
    // Nine cards are enough to play: the pub table later in these tests turns eight away as too
    // few and accepts nine. What he answers here therefore comes from the quest stage and not from
    // a short deck.
    g.w.cards(9);
    g.w.quest(g.q, -1);
    testsupport::Walk walk = g.w.challenge(g.c);
    EXPECT_EQ(walk.names(), walk_Run("Ingirn.Offer", 1, 5));
    EXPECT_TRUE(walk.events().empty());
    EXPECT_TRUE(g.w.questAt(g.q, 0));
    // The quest is not reset between the two challenges. The first one moved it from -1 to 0, so
    // the second must reach the check, where zero games won leads to the not-yet lines.
    walk = g.w.challenge(g.c);
    EXPECT_EQ(walk.names(), walk_Join({check, walk_Run("Ingirn.NotYet", 1, 3)}));
    // Complete: his done lines in talk, the generic challenge at the table.
    g.w.quest(g.q, 1);
    EXPECT_EQ(g.w.talk(g.c).names(), walk_Run("Ingirn.Done", 1, 3));
    walk = g.w.challenge(g.c);
    ASSERT_TRUE(walk.saidAny());
    EXPECT_EQ(walk.names().front().rfind("Ingirn.", 0), std::string::npos);
}

// Hand-ins by item: one fewer than asked offers only the not-yet answer.
struct HandIn {
    const char* who;
    // The table keeps the addresses of the content pointers, not their values, because it is
    // filled before the world is built. The loop follows them afterwards and so reads whatever
    // they hold by then.
    cCharacterData** row;
    cDia** script;
    cQuestData** quest;
    cItemData** item;
    int64_t asked;
    // The lines up to and including the question, then the two possible endings. An expected walk
    // is always before plus one of the other two.
    Names before, handed, notYet;
    // Answers are given by line name. The talk is told to pick one of these, and the same names
    // are compared with the list of answers that was offered.
    const char* handOver;
    const char* notYetAnswer;
};

TEST(LorwyckHandInScripts, TheFullQuantityIsHandedOverAndOneFewerIsNotYet) {
    const HandIn cases[] = {
        {"Plonbun",
         &C::rLorwyck_Plonbun,
         &D::rLorwyck_Plonbun,
         &Q::rLorwyck_Plonbun,
         &DBItemBH::rSnowball,
         10,
         {"Plonbun.Check.1", "Plonbun.Check.Question"},
         walk_Run("Plonbun.Given", 1, 8),
         walk_Run("Plonbun.NotYet", 1, 2),
         "Plonbun.Check.HandOver",
         "Plonbun.Check.NotYet"},
        {"Khennle",
         &C::rLorwyck_Khennle,
         &D::rLorwyck_Khennle,
         &Q::rLorwyck_Khennle,
         &DBItemBH::rQuestItem_AncestralLadder,
         1,
         {"Khennle.Check.1", "Khennle.Check.Question"},
         walk_Join({{"Khennle.Ladder.Player.1"},
                    walk_Run("Khennle.Ladder", 1, 2),
                    {"Khennle.Ladder.Player.2"},
                    walk_Run("Khennle.Ladder", 3, 4),
                    {"Khennle.Ladder.Player.3"},
                    walk_Run("Khennle.Ladder", 5, 6),
                    {"Khennle.Ladder.Player.4"},
                    walk_Run("Khennle.Ladder", 7, 8),
                    {"Khennle.Ladder.Player.5"},
                    walk_Run("Khennle.Ladder", 9, 12),
                    {"Khennle.Ladder.Player.6"}}),
         walk_Run("Khennle.NotYet", 1, 3),
         "Khennle.Check.HandOver",
         "Khennle.Check.NotYet"},
        {"Uunndal",
         &C::rLorwyck_Uunndal,
         &D::rLorwyck_Uunndal,
         &Q::rLorwyck_Uunndal,
         &DBItemBH::rEyeOfApion,
         50,
         {"Uunndal.Check.1", "Uunndal.Check.2", "Uunndal.Check.Question"},
         walk_Run("Uunndal.Given", 1, 12),
         walk_Run("Uunndal.NotYet", 1, 6),
         "Uunndal.Check.HandOver",
         "Uunndal.Check.NotYet"},
    };
    // One world for the table: the hero's bag is the one the talks read.
    testsupport::ScriptWorld w;
    for (const HandIn& k : cases) {
        // It has the same member names as Giver, but w is a reference here. That lets all the rows
        // share one world and one bag.
        struct {
            testsupport::ScriptWorld& w;
            cCharacterData* c;
            cQuestData* q;
        } g{w, w.character(*k.row, k.who, *k.script), *k.quest};
        // Both pointers are used without a further check below, so a missing row ends the test
        // here and names the giver.
        ASSERT_NE(g.q, nullptr) << k.who;
        ASSERT_NE(*k.item, nullptr) << k.who;
        // For the three rows this gives 9 and 10, 0 and 1, then 49 and 50. The ladder row
        // therefore also covers an empty bag.
        for (int64_t held : {k.asked - 1, k.asked}) {
            g.w.quest(g.q, 0);
            g.w.items(*k.item, held);
            const bool enough = held >= k.asked;
            // The walker has to pick an answer that is really on offer. One item short, handing
            // over is not in the list, so the not-yet answer is the one chosen.
            const testsupport::Walk walk = g.w.talk(g.c, {enough ? k.handOver : k.notYetAnswer});
            ASSERT_NE(walk.question(), nullptr) << k.who;
            // Holding enough does not remove the not-yet answer: both are offered, handing over
            // first. The comparison is exact, so a changed order fails as well.
            const Names answers = enough ? Names{k.handOver, k.notYetAnswer} : Names{k.notYetAnswer};
            EXPECT_EQ(walk.question()->answers, answers) << k.who << " " << held;
            EXPECT_EQ(walk.names(), walk_Join({k.before, enough ? k.handed : k.notYet})) << k.who << " " << held;
            EXPECT_EQ(g.w.questAt(g.q, 1), enough) << k.who << " " << held;
            EXPECT_EQ(g.q->mState == 2, enough) << k.who << " " << held;
        }
        // The bag is shared by the rows, so it is emptied of this item before the next giver is
        // asked.
        g.w.items(*k.item, 0);
    }
}

TEST(LorwyckHandInScripts, OffersStartTheQuestAtTheEndAndTheMockingGuardOnlyOnYes) {
    testsupport::ScriptWorld w;
    cCharacterData* plonbun = w.character(C::rLorwyck_Plonbun, "Plonbun", D::rLorwyck_Plonbun);
    w.quest(Q::rLorwyck_Plonbun, -1);
    EXPECT_EQ(
        w.talk(plonbun).names(),
        walk_Join({walk_Run("Plonbun.Offer", 1, 5), {"Plonbun.Offer.Player.1"}, walk_Run("Plonbun.Offer", 6, 8)}));
    EXPECT_TRUE(w.questAt(Q::rLorwyck_Plonbun, 0));
    w.quest(Q::rLorwyck_Plonbun, 1);
    EXPECT_EQ(w.talk(plonbun).names(), walk_Run("Plonbun.Done", 1, 4));

    cCharacterData* khennle = w.character(C::rLorwyck_Khennle, "Khennle", D::rLorwyck_Khennle);
    w.quest(Q::rLorwyck_Khennle, -1);
    const testsupport::Walk offer = w.talk(khennle);
    // Called with kinds, names() also returns those nodes, written in angle brackets at the place
    // where they play. Called without them it leaves them out, which is why the plain comparisons
    // list only spoken lines.
    EXPECT_EQ(offer.names({"hide", "wait"}), walk_Join({walk_Run("Khennle.Offer", 1, 3),
                                                        {"<hide>", "<wait>"},
                                                        walk_Run("Khennle.Offer", 4, 5),
                                                        {"Khennle.Offer.Player.1"}}));
    EXPECT_TRUE(w.questAt(Q::rLorwyck_Khennle, 0)) << "the player's promise starts it";
    w.quest(Q::rLorwyck_Khennle, 1);
    EXPECT_EQ(w.talk(khennle).names(), walk_Run("Khennle.Done", 1, 3));

    cCharacterData* c = w.character(C::rLorwyck_Uunndal, "Uunndal", D::rLorwyck_Uunndal);
    cQuestData* q = Q::rLorwyck_Uunndal;
    // Both answers start from stage -1. "No" must play two lines and leave the quest there, while
    // "Yes" must play five and bring it to stage 0.
    for (auto [answer, starts] : {std::pair{"Uunndal.Offer.No", false}, {"Uunndal.Offer.Yes", true}}) {
        w.quest(q, -1);
        const testsupport::Walk walk = w.talk(c, {answer});
        EXPECT_EQ(walk.names(), walk_Join({walk_Run("Uunndal.Offer", 1, 2),
                                           {"Uunndal.Offer.Question"},
                                           walk_Run(starts ? "Uunndal.Yes" : "Uunndal.No", 1, starts ? 5 : 2)}))
            << answer;
        EXPECT_EQ(w.questAt(q, 0), starts) << answer;
        EXPECT_EQ(w.questAt(q, -1), !starts) << answer;
    }
    // His disbelief: five lines, each with its own silence.
    w.quest(q, 0);
    // Fifty is the full quantity. With fewer, the answer chosen in the next line would not be
    // offered and the silences would never be reached.
    w.items(DBItemBH::rEyeOfApion, 50);
    const testsupport::Walk walk = w.talk(c, {"Uunndal.Check.HandOver"});
    std::vector<float> waits;
    for (const auto& n : walk.nodes)
        if (n.kind == "wait") waits.push_back(n.waitSeconds);
    // These values are exact in binary floating point, so comparing the vectors directly is sound.
    // The order counts too: the two-second silence must come last.
    EXPECT_EQ(waits, (std::vector<float>{0.5f, 1.0f, 0.5f, 1.0f, 2.0f}));
    w.items(DBItemBH::rEyeOfApion, 0);
    w.quest(q, 1);
    EXPECT_EQ(w.talk(c).names(), walk_Run("Uunndal.Done", 1, 5));
}

// The cat on a live entity of its own, linked to its character as a loaded map links it, and put back after.
struct LiveCat {
    // The character must be declared before wasPlaceholder, because the constructor reads the old
    // link through it. The camera and the line-of-sight flag are also saved by their initialisers,
    // before the constructor body changes them.
    cCharacterData* max;
    cEntityPlaceholder placeholder;
    cEntity entity;
    cEntityPlaceholder* wasPlaceholder;
    cMapPosition wasCamera = cCamera::mMapPosition;
    bool wasLOS = cMapManager::mLOSEnabledFinal;
    explicit LiveCat(testsupport::ScriptWorld& w)
        : max(w.character(C::rPet_Cat_Max, "Max", D::rPet_Cat_Max)), wasPlaceholder(max->mLinkedPlaceholder) {
        // Two links lead from the character to a live entity: the character points to the
        // placeholder and the placeholder to the entity. The Steeph tests cut each of them in
        // turn.
        placeholder.mLinkedEntity = &entity;
        max->mLinkedPlaceholder = &placeholder;
        entity.mIsActive = true;
        // The half puts the camera in the middle of tile 180, 600. Offsets of whole tiles then
        // stay in the middle of a tile and do not fall on an edge.
        cCamera::mMapPosition.set(180.5f, 600.5f, 0);
        cMapManager::mLOSEnabledFinal = true;
    }
    // The body of the destructor runs before the members are destroyed, so the character stops
    // pointing at this placeholder while it still exists. Without that, the shared row would keep
    // a dangling pointer after the test.
    ~LiveCat() {
        max->mLinkedPlaceholder = wasPlaceholder;
        cCamera::mMapPosition = wasCamera;
        cMapManager::mLOSEnabledFinal = wasLOS;
    }
    // Offsets are in tiles from the camera: at(4, -3) puts the cat at 184.5, 597.5.
    void at(float dx, float dy) { entity.mMapPosition->set(180.5f + dx, 600.5f + dy, 0); }
};

TEST(LorwyckSteephScript, TheCatCountsAsBroughtHomeOnlyNearTheCameraInSightAndOnceHeFollows) {
    Giver g(C::rLorwyck_Steeph, "Steeph", D::rLorwyck_Steeph, Q::rLorwyck_Steeph);
    LiveCat cat(g.w);
    // One position of the cat, with near as the expected result. That needs all of it together:
    // the quest at stage 1, the cat within range and his tile not dark.
    struct Case {
        int stage;
        float dx, dy;
        bool dark;
        bool near;
    };
    // Across, 4 tiles still count and 4.5 do not; up and down, 3 count and 3.5 do not, on either
    // side of the camera. The dark case is well within range, so darkness alone rules it out. In
    // the last case the cat is on the spot but does not follow yet at stage 0.
    for (const Case& k : {
             Case{1, 0, 0, false, true},
             Case{1, 4, 0, false, true},
             Case{1, -4, 3, false, true},
             Case{1, 4, -3, false, true},
             Case{1, 4.5f, 0, false, false},
             Case{1, -4.5f, 0, false, false},
             Case{1, 0, 3.5f, false, false},
             Case{1, 0, -3.5f, false, false},
             Case{1, 1, 1, true, false},
             Case{0, 0, 0, false, false},
         }) {
        g.w.quest(g.q, k.stage);
        cat.at(k.dx, k.dy);
        // The cast drops the fraction, so the tile is the one the cat stands on: offset 1, 1 gives
        // 181.5, 601.5 and thus tile 181, 601.
        cTile* tile = cMapManager::getTile(static_cast<int>(cat.entity.mMapPosition->mX),
                                           static_cast<int>(cat.entity.mMapPosition->mY));
        tile->mIsLOSBlack = k.dark;
        // The not-yet answer is picked in every case because it is the one always offered. What is
        // being tested is the list of answers beside it.
        const testsupport::Walk walk = g.w.talk(g.c, {"Steeph.Check.NotYet"});
        // The tile belongs to the shared map. It is lit again before the assertions, because a
        // fatal one would leave the test with the tile still dark.
        tile->mIsLOSBlack = false;
        ASSERT_NE(walk.question(), nullptr) << k.dx << "," << k.dy;
        const Names answers =
            k.near ? Names{"Steeph.Check.HereHeIs", "Steeph.Check.NotYet"} : Names{"Steeph.Check.NotYet"};
        EXPECT_EQ(walk.question()->answers, answers)
            << "stage " << k.stage << " at " << k.dx << "," << k.dy << (k.dark ? " dark" : "");
        EXPECT_EQ(walk.names(),
                  walk_Join({{"Steeph.Check.1", "Steeph.Check.Question"}, walk_Run("Steeph.NotYet", 1, 4)}));
        EXPECT_TRUE(g.w.questAt(g.q, k.stage)) << "the not-yet branch changes nothing";
    }
    // A dark tile counts as seen while line of sight is off.
    g.w.quest(g.q, 1);
    cat.at(1, 1);
    cTile* tile = cMapManager::getTile(181, 601);
    tile->mIsLOSBlack = true;
    cMapManager::mLOSEnabledFinal = false;
    // The cast is not checked at run time. It relies on this script row holding exactly this
    // class, and it is needed to call the check directly without a talk around it.
    auto* steeph = static_cast<cDia_Lorwyck_Steeph*>(D::rLorwyck_Steeph);
    EXPECT_TRUE(steeph->specialCheck_IsMaxNear());
    // The same tile and the same place, with only the flag changed. The two results together show
    // that darkness matters just while line of sight is on.
    cMapManager::mLOSEnabledFinal = true;
    EXPECT_FALSE(steeph->specialCheck_IsMaxNear());
    tile->mIsLOSBlack = false;
    // No live entity, or an inactive one: never near, and no crash.
    cat.entity.mIsActive = false;
    EXPECT_FALSE(steeph->specialCheck_IsMaxNear());
    // The entity is made active again before the next link is cut, so each false result has a
    // single cause. The tile is already lit and the cat is still within range.
    cat.entity.mIsActive = true;
    cat.placeholder.mLinkedEntity = nullptr;
    EXPECT_FALSE(steeph->specialCheck_IsMaxNear());
    EXPECT_EQ(g.w.talk(g.c).question()->answers, Names{"Steeph.Check.NotYet"});
    // Cutting the character's own link is the last step, since nothing after it needs the cat.
    // LiveCat puts the original link back when it goes out of scope.
    cat.max->mLinkedPlaceholder = nullptr;
    EXPECT_FALSE(steeph->specialCheck_IsMaxNear());
}

TEST(LorwyckSteephScript, HandedBackTheEventCompletesTheQuestAsItPlaysAndTheCatStops) {
    Giver g(C::rLorwyck_Steeph, "Steeph", D::rLorwyck_Steeph, Q::rLorwyck_Steeph);
    LiveCat cat(g.w);
    g.w.quest(g.q, -1);
    testsupport::Walk walk = g.w.talk(g.c);
    EXPECT_EQ(walk.names(), walk_Join({walk_Run("Steeph.Offer", 1, 4),
                                       {"Steeph.Offer.Player.1"},
                                       walk_Run("Steeph.Offer", 5, 7),
                                       {"Steeph.Offer.Player.2"},
                                       walk_Run("Steeph.Offer", 8, 10),
                                       {"Steeph.Offer.Player.3"}}));
    EXPECT_TRUE(g.w.questAt(g.q, 0));

    // The cat's follow event, then the hand-back in view of the camera.
    const int wasAI = cat.max->mResolvedAIType;
    // A true result lets the dialogue go on after the event. The event is called directly here,
    // without a talk, to bring the quest from stage 0 to stage 1.
    EXPECT_TRUE(DBCutsceneBH::doLogic_DialogueEventProcess_ReturnTrueToContinueWithDialogue(
        g.w.hero, DBCutsceneBH::CUTSCENE_EVENT___LORWYCK_STEEPHCAT_MAX_FOLLOW));
    EXPECT_TRUE(g.w.questAt(g.q, 1));
    EXPECT_EQ(cat.max->mResolvedAIType, cAIManager::AITYPE_NPC_FOLLOWPLAYERALWAYS);
    // Two tiles across and one up or down is within range, so the answer that he is here will be
    // offered.
    cat.at(2, -1);
    bool completeAtEvent = false;
    // The callback sees each node while the talk is still running, which a check after the walk
    // could not do. If no event plays, the flag stays false and the test fails.
    g.w.onNode = [&](const testsupport::WalkNode& n) {
        if (n.kind == "event") completeAtEvent = g.q->mState == 2 && g.w.questAt(g.q, 2);
    };
    walk = g.w.talk(g.c, {"Steeph.Check.HereHeIs"});
    // The callback holds references to local variables, so it is removed as soon as the walk it
    // was made for is over.
    g.w.onNode = nullptr;
    EXPECT_EQ(walk.names({"hide", "wait", "event"}), walk_Join({{"Steeph.Check.1", "Steeph.Check.Question"},
                                                                walk_Run("Steeph.Home", 1, 7),
                                                                {"<hide>", "<wait>"},
                                                                walk_Run("Steeph.Home", 8, 10),
                                                                {"event:SteephMax_Stay"}}));
    EXPECT_TRUE(completeAtEvent) << "the quest completes when the event plays, not at the end";
    EXPECT_EQ(cat.max->mResolvedAIType, cAIManager::AITYPE_WILDLIFE_CAT);
    // No dialogue action ran, so it was the event that completed the quest.
    EXPECT_TRUE(walk.actionsRun.empty());
    EXPECT_EQ(g.w.talk(g.c).names(), walk_Run("Steeph.Done", 1, 5));
    cat.max->mResolvedAIType = wasAI;

    // Her card hook: a refusal while the cat is lost, the generic challenge once he is home.
    g.w.cards(9);
    // The stage is set back by hand, because the hand-back above left the quest at stage 2.
    g.w.quest(g.q, 1);
    walk = g.w.challenge(g.c);
    EXPECT_EQ(walk.names(), walk_Run("Steeph.Cards.Refuse", 1, 3));
    EXPECT_TRUE(walk.events().empty());
    g.w.quest(g.q, 2);
    walk = g.w.challenge(g.c);
    ASSERT_TRUE(walk.saidAny());
    EXPECT_EQ(walk.names().front().rfind("Steeph.", 0), std::string::npos);
}

TEST(LorwyckSteephScript, TheCatsEventsWithoutALiveCatStillMoveTheQuest) {
    Giver g(C::rLorwyck_Steeph, "Steeph", D::rLorwyck_Steeph, Q::rLorwyck_Steeph);
    cCharacterData* max = g.w.character(C::rPet_Cat_Max, "Max", D::rPet_Cat_Max);
    cEntityPlaceholder* was = max->mLinkedPlaceholder;
    // With no placeholder the event has no entity to reach. It must still bring the quest from
    // stage 0 to stage 1, or the player could not go on.
    max->mLinkedPlaceholder = nullptr;
    const int wasAI = max->mResolvedAIType;
    g.w.quest(g.q, 0);
    DBCutsceneBH::doLogic_DialogueEventProcess_ReturnTrueToContinueWithDialogue(
        g.w.hero, DBCutsceneBH::CUTSCENE_EVENT___LORWYCK_STEEPHCAT_MAX_FOLLOW);
    EXPECT_TRUE(g.w.questAt(g.q, 1));
    const testsupport::Walk walk = g.w.talk(g.c);
    ASSERT_NE(walk.question(), nullptr);
    // The stage alone is not enough: at stage 1 but without a live cat, handing him back must not
    // be offered.
    EXPECT_EQ(walk.question()->answers, Names{"Steeph.Check.NotYet"});
    max->mResolvedAIType = wasAI;
    max->mLinkedPlaceholder = was;
}

TEST(LorwyckQuestScripts, UnboundFromTheirQuestTheyTalkWithoutActionsAndNeverCrash) {
    testsupport::ScriptWorld w;
    const std::pair<cCharacterData**, cDia**> rows[] = {
        {&C::rLorwyck_Yenderh, &D::rLorwyck_Yenderh}, {&C::rLorwyck_Ingirn, &D::rLorwyck_Ingirn},
        {&C::rLorwyck_Plonbun, &D::rLorwyck_Plonbun}, {&C::rLorwyck_Steeph, &D::rLorwyck_Steeph},
        {&C::rLorwyck_Khennle, &D::rLorwyck_Khennle}, {&C::rLorwyck_Uunndal, &D::rLorwyck_Uunndal},
    };
    for (auto [row, script] : rows) {
        cCharacterData* c = w.character(*row, "Unbound", *script);
        // The script objects are shared content, so the binding is saved here and put back right
        // after the two walks, before anything is compared.
        cQuestData* was = (*script)->mQuestRelated;
        (*script)->mQuestRelated = nullptr;
        const testsupport::Walk talk = w.talk(c);
        const testsupport::Walk cards = w.challenge(c);
        (*script)->mQuestRelated = was;
        // An ended walk means the talk ran to its close without the quest. The empty action list
        // then shows that it did not try to change one.
        EXPECT_TRUE(talk.ended) << c->mName;
        EXPECT_TRUE(talk.actionsRun.empty()) << c->mName;
        EXPECT_TRUE(cards.ended) << c->mName;
    }
}

TEST(LorwyckQuestScripts, RevivedTheyOnlyComplain) {
    testsupport::ScriptWorld w;
    const std::tuple<cCharacterData**, cDia**, Names> rows[] = {
        {&C::rLorwyck_Yenderh, &D::rLorwyck_Yenderh, {"Yenderh.Revived.1"}},
        {&C::rLorwyck_Ingirn, &D::rLorwyck_Ingirn, {"Ingirn.Revived.1"}},
        {&C::rLorwyck_Plonbun, &D::rLorwyck_Plonbun, {"Plonbun.Revived.1"}},
        {&C::rLorwyck_Steeph, &D::rLorwyck_Steeph, {"Steeph.Revived.1"}},
        {&C::rLorwyck_Khennle, &D::rLorwyck_Khennle, walk_Run("Khennle.Revived", 1, 2)},
        {&C::rLorwyck_Uunndal, &D::rLorwyck_Uunndal, {"Uunndal.Revived.1"}},
    };
    for (const auto& [row, script, names] : rows) {
        cCharacterData* c = w.character(*row, "Revived", *script);
        // Stage -1 is the telling choice, because an ordinary talk there would make the offer.
        // Finding the stage unchanged afterwards proves that the complaint comes first and starts
        // nothing.
        w.quest((*script)->mQuestRelated, -1);
        w.revived(c, 5.0f);
        const testsupport::Walk walk = w.talk(c);
        w.revived(c, 0);
        EXPECT_EQ(walk.names(), names);
        EXPECT_TRUE(w.questAt((*script)->mQuestRelated, -1)) << names.front();
    }
}

// ---- Castle and townsfolk lines ----

TEST(LorwyckCastleScripts, TheNorthGateArcherTurnsEveryoneBackWhileTheGateIsShutRevivedOrNot) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rLorwyck_Rehtu, "Rehtu", D::rLorwyck_Rehtu);
    struct Case {
        bool open;
        bool revived;
        Names names;
    };
    // The order of precedence is gate, then revival, then ordinary talk. With the gate shut both
    // cases give the same two lines, and the complaint is heard only once it is open.
    for (const Case& k :
         {Case{false, false, walk_Run("Rehtu.Gate", 1, 2)}, Case{false, true, walk_Run("Rehtu.Gate", 1, 2)},
          Case{true, true, {"Rehtu.Revived.1"}}, Case{true, false, walk_Run("Rehtu.Open", 1, 3)}}) {
        w.switchSet(DBSwitchBH::SWITCH_LORWYCK_NORTHGATE, k.open);
        w.revived(c, k.revived ? 5.0f : 0);
        EXPECT_EQ(w.talk(c).names(), k.names) << k.open << k.revived;
    }
    // The switch and the revived time are put back, so the gate is shut again when the test ends.
    w.switchSet(DBSwitchBH::SWITCH_LORWYCK_NORTHGATE, false);
    w.revived(c, 0);
}

TEST(LorwyckCastleScripts, TheAdviserKeepsThePlayerAwayUntilTheMainQuestIsComplete) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rLorwyck_AhdVisse, "AhdVisse", D::rLorwyck_AhdVisse);
    cQuestData* mq = Q::rMainQuest;
    ASSERT_NE(mq, nullptr);
    for (int stage = -1; stage <= 10; stage++) {
        // Stages above zero are skipped when the quest has no such child, so the loop does not
        // depend on how many there are. Stages -1 and 0 are always tried.
        if (stage > 0 && !mq->findChild(stage)) continue;
        w.quest(mq, stage);
        // Completion is read from the quest after the stage is set, not worked out from the
        // number. The expected lines follow the quest data if its last stage changes.
        const bool complete = mq->mState == 2;
        EXPECT_EQ(w.talk(c).names(), walk_Run(complete ? "AhdVisse.Lost" : "AhdVisse.KeepAway", 1, 3)) << stage;
    }
    // This talk runs at whichever stage the loop ended on, and the complaint must still win over
    // both sets of lines.
    w.revived(c, 5.0f);
    EXPECT_EQ(w.talk(c).names(), Names{"AhdVisse.Revived.1"});
    w.revived(c, 0);
    w.quest(mq, 0);
}

TEST(LorwyckCastleScripts, ThePubCardPlayerPlaysOnlyAfterHisBrotherAndNeverLetsTheGenericChallengeRun) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rLorwyck_RoyalJohn, "RoyalJohn", D::rLorwyck_RoyalJohn);
    cCharacterData* brother = C::rCoulstell_SmallJohn;
    ASSERT_NE(brother, nullptr);
    ASSERT_NE(brother->mCardInventory, nullptr);
    ASSERT_NE(c->mCardInventory, nullptr);
    cCardInventory_CharacterUnique* deck = c->mCardInventory;
    // These totals live in the shared card data of the character, so they are kept here and
    // restored after the cases.
    const int wasGold = deck->mContainer_Card_Total, wasWon = deck->mContainer_Card_CollectedFromPlayer_Total;
    const Names open = walk_Run("RoyalJohn.Cards", 1, 2);
    const Names play = walk_Join({open, walk_Run("RoyalJohn.Cards", 3, 4)});
    struct Case {
        bool brotherBeaten;
        int cards;
        int gold, won;
        Names names;
        bool plays;
    };
    // The first two cases carry totals of 3 and 3 to show that no total is mentioned when no game
    // follows. Then 8 cards against 9 marks the limit. The last four turn each total on and off: a
    // zero leaves its line out, so 2 and 2 gives the four play lines plus two more.
    for (const Case& k : {
             Case{false, 30, 3, 3, walk_Run("RoyalJohn.Cards.Refuse", 1, 4), false},
             Case{true, 8, 3, 3, walk_Join({open, {"RoyalJohn.Cards.Short"}}), false},
             Case{true, 9, 0, 0, play, true},
             Case{true, 9, 2, 0, walk_Join({play, {""}}), true},
             Case{true, 9, 0, 2, walk_Join({play, {""}}), true},
             Case{true, 9, 2, 2, walk_Join({play, {"", ""}}), true},
         }) {
        brother->mCardInventory->mHasBeenBeaten = k.brotherBeaten;
        deck->mContainer_Card_Total = k.gold;
        deck->mContainer_Card_CollectedFromPlayer_Total = k.won;
        w.cards(k.cards);
        // Being beaten is a flag on the brother's own card data. This challenge reads it there,
        // although the brother takes no part in the talk.
        const testsupport::Walk walk = w.challenge(c);
        EXPECT_EQ(walk.names(), k.names) << k.brotherBeaten << " " << k.cards << " " << k.gold << " " << k.won;
        // A list with just the card game event means his script starts the game itself, once. In
        // the refusals the list is empty.
        EXPECT_EQ(walk.events(), k.plays ? Names{DBCutsceneBH::CUTSCENE_EVENT___CARD_GAME} : Names{});
        std::vector<std::string> coloured;
        // A coloured line has its text wrapped in colour codes, so it no longer matches an entry
        // of the table and comes back with an empty name. These lines are therefore collected by
        // text and compared with the coloured text built below.
        for (const auto& n : walk.nodes)
            if (n.kind == "line" && n.name.empty()) coloured.push_back(n.text);
        Names want;
        if (k.plays && k.gold > 0)
            want.push_back(cTextCol::blueIce(std::string(cDiaPattern::line("RoyalJohn.Cards.Gold"))));
        if (k.plays && k.won > 0)
            want.push_back(cTextCol::goldOrange(std::string(cDiaPattern::line("RoyalJohn.Cards.Won"))));
        // The order is part of the check: with both totals above zero, the blue gold-card line
        // must come before the orange one about cards won.
        EXPECT_EQ(coloured, want);
    }
    brother->mCardInventory->mHasBeenBeaten = false;
    deck->mContainer_Card_Total = wasGold;
    deck->mContainer_Card_CollectedFromPlayer_Total = wasWon;
    EXPECT_EQ(w.talk(c).names(), walk_Run("RoyalJohn", 1, 5));
    w.revived(c, 5.0f);
    EXPECT_EQ(w.talk(c).names(), walk_Run("RoyalJohn.Revived", 1, 2));
    w.revived(c, 0);
}

TEST(LorwyckTownsfolkScripts, EachHasItsRevivedLinesAndItsOwnLinesOtherwise) {
    testsupport::ScriptWorld w;
    const Names chant = walk_Run("Betrie.Chant", 1, 4);
    // Each row gives the ordinary lines in full, pauses included. Betrie's chant is heard twice,
    // so her walk has 4 + 2 + 3 + 4 = 13 entries.
    const struct {
        const char* who;
        cCharacterData** row;
        cDia** script;
        Names lines;
    } rows[] = {
        {"Betrie", &C::rLorwyck_Betrie, &D::rLorwyck_Betrie,
         walk_Join({chant, {"<hide>", "<wait>", "Betrie.WhereFrom", "Betrie.Player.1", "Betrie.Stinks"}, chant})},
        {"Briijor", &C::rLorwyck_Briijor, &D::rLorwyck_Briijor, walk_Run("Briijor", 1, 3)},
        {"Crundle", &C::rLorwyck_Crundle, &D::rLorwyck_Crundle, walk_Run("Crundle", 1, 5)},
        {"Dheson", &C::rLorwyck_Dheson, &D::rLorwyck_Dheson, walk_Run("Dheson", 1, 4)},
        {"Erelisn", &C::rLorwyck_Erelisn, &D::rLorwyck_Erelisn, walk_Run("Erelisn", 1, 4)},
        {"Grelson", &C::rLorwyck_Grelson, &D::rLorwyck_Grelson, walk_Run("Grelson", 1, 3)},
        {"Huoling", &C::rLorwyck_Huoling, &D::rLorwyck_Huoling,
         walk_Join({walk_Run("Huoling", 1, 2), {"<hide>", "<wait>"}, walk_Run("Huoling", 3, 4), {"Huoling.Player.1"}})},
        {"Illnoit", &C::rLorwyck_Illnoit, &D::rLorwyck_Illnoit, walk_Run("Illnoit", 1, 3)},
        {"Wruen", &C::rLorwyck_Wruen, &D::rLorwyck_Wruen, walk_Run("Wruen", 1, 2)},
        {"Ylondor", &C::rLorwyck_Ylondor, &D::rLorwyck_Ylondor, walk_Run("Ylondor", 1, 3)},
        {"Leatle", &C::rLorwyck_Leatle, &D::rLorwyck_Leatle, walk_Run("Leatle", 1, 2)},
        {"Relhin", &C::rLorwyck_Relhin, &D::rLorwyck_Relhin, walk_Run("Relhin", 1, 5)},
    };
    for (const auto& r : rows) {
        cCharacterData* c = w.character(*r.row, r.who, *r.script);
        // The revived talk comes first and the time is cleared after it, so the second talk of the
        // same character must fall back to the ordinary lines.
        w.revived(c, 5.0f);
        testsupport::Walk walk = w.talk(c);
        EXPECT_EQ(walk.names(), Names{std::string(r.who) + ".Revived.1"}) << r.who;
        w.revived(c, 0);
        walk = w.talk(c);
        EXPECT_TRUE(walk.ended) << r.who;
        EXPECT_EQ(walk.names({"hide", "wait"}), r.lines) << r.who;
        EXPECT_TRUE(walk.actionsRun.empty()) << r.who;
        // Fields are written in braces in the texts, so a brace left in a shown line means its
        // value was never put in.
        for (const auto& n : walk.nodes)
            EXPECT_EQ(n.text.find('{'), std::string::npos) << r.who << ": a field left unfilled in " << n.text;
    }
}

TEST(LorwyckFolkTexts, EveryLineOfTheseScriptsHasAText) {
    // A name without a text shows as itself; the walker would then still match by name, so check the table.
    for (const char* prefix : {"Yenderh.", "Ingirn.", "Plonbun.", "Steeph.", "Khennle.", "Uunndal.", "AhdVisse.",
                               "RoyalJohn.", "Rehtu.", "Betrie."}) {
        bool any = false;
        for (const auto& [name, text] : cLanguageDia::all())
            if (name.rfind(prefix, 0) == 0) any = true;
        // One entry under the prefix is enough, so this catches a script whose texts are absent
        // from the table altogether.
        EXPECT_TRUE(any) << prefix;
    }
    // None of these lines shares its text with another line: a shown line is told apart by its text alone.
    const char* const prefixes[] = {"Yenderh.",  "Ingirn.",    "Plonbun.", "Steeph.",  "Khennle.", "Uunndal.",
                                    "AhdVisse.", "RoyalJohn.", "Rehtu.",   "Betrie.",  "Briijor.", "Crundle.",
                                    "Dheson.",   "Erelisn.",   "Grelson.", "Huoling.", "Illnoit.", "Wruen.",
                                    "Ylondor.",  "Leatle.",    "Relhin."};
    // Texts compare by their fixed parts: "{max}" and "{snowballs}" in the same place read as the same line.
    auto fixedParts = [](const std::string& textIn) {
        std::string out;
        for (size_t i = 0; i < textIn.size(); i++) {
            // A field is replaced only if a closing brace follows. The index jumps to that brace
            // and the loop steps past it, so "Bring {snowballs} now" becomes "Bring {} now". A
            // brace that is never closed is copied like any other character.
            if (textIn[i] == '{' && textIn.find('}', i) != std::string::npos) {
                i = textIn.find('}', i);
                out += "{}";
            } else {
                out += textIn[i];
            }
        }
        return out;
    };
    std::map<std::string, std::vector<std::string>> byText;
    // The whole table is grouped, not just the lines of these scripts, so a clash with a line from
    // elsewhere is found too.
    for (const auto& [name, text] : cLanguageDia::all())
        byText[fixedParts(std::string(text))].emplace_back(name);
    for (const auto& [text, names] : byText) {
        // A single name under a text is the normal case. Groups where no name has one of the
        // prefixes pass through the loop below without a failure.
        if (names.size() < 2) continue;
        for (const std::string& name : names)
            for (const char* prefix : prefixes)
                if (name.rfind(prefix, 0) == 0) {
                    // The failure is not fatal, so one run lists all the clashes and does not stop
                    // at the first.
                    ADD_FAILURE() << name << " shares its text with " << names.front() << " and " << names.size() - 1
                                  << " more: " << text;
                }
    }
}

} // namespace
