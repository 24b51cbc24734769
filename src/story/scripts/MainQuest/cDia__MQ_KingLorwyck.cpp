/*
 * Builds the king's conversation for the current state of the main quest. A revived king is dealt
 * with first; otherwise the stage dispatch picks one builder. The audience ends in a question
 * whose two answers have their own builders, which share one briefing and then each add a cutscene
 * event of their own. The turn after Rudira's death weaves spoken lines between four cutscene
 * events in a fixed order. Lines, pauses and events are added one after another, so the order of
 * the statements is the order of the scene.
 */
#include "story/scripts/MainQuest/cDia__MQ_KingLorwyck.h"

#include "content/DBCharacterBH.h"
#include "content/DBCutsceneBH.h"
#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using C = DBCharacterBH;
using L = DBPOIBH;
using CS = DBCutsceneBH;
using fmt::arg;
} // namespace

// The revival check comes before the dispatch and returns, so a king just revived says one line
// whatever the stage, and that conversation holds neither the audience's question nor the events
// of the turn.
void cDia__MQ_KingLorwyck::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        P::say(*this, "King.Revived.1");
        return;
    }
    using K = cDia__MQ_KingLorwyck;
    // Met before the quest reaches him, he gives the first audience all the same.
    const auto audience = &K::diaConstruct_HeadingToLorwyckCastle;
    // The position in the stage list is the stage number: entries 0 to 3 are the audience, entry 4
    // is the first reminder, entry 8 the turn and entry 10 the last. Adding or dropping an entry
    // in the middle would move every later stage onto the wrong lines.
    P::stage_Dispatch<K>(*this,
                         {.notStarted = audience,
                          .stage = {audience, audience, audience, audience, &K::diaConstruct_HeadingToCoulstell,
                                    &K::diaConstruct_HeadingToHalstormCastle, &K::diaConstruct_HeadingToBohghulMountain,
                                    &K::diaConstruct_HeadingToScornOfHell, &K::diaConstruct_KilledRudira,
                                    &K::diaConstruct_LorwyckTurned, &K::diaConstruct_Complete}});
}

void cDia__MQ_KingLorwyck::diaConstruct_HeadingToLorwyckCastle() {
    cCharacterData* ahd = C::rLorwyck_AhdVisse;
    // The texts are held in named strings because fmt::arg keeps only a reference to its value.
    // The arguments stored below are used down to the end of the method, so one made from a
    // temporary string would soon refer to a dead object. An arg written inside a call needs no
    // such local, since a temporary lasts until that statement ends.
    const std::string player = playerName(), continent = continentName(), east = continentNameZidivudud();
    const std::string ahdName = P::name(ahd), sire = P::name(C::rSireOfDeath);
    const auto p = arg("player", player), c = arg("continent", continent), e = arg("east", east);
    const auto a = arg("ahd", ahdName), s = arg("sire", sire);
    P::says(*this, "King.Audience", 1, 2, p);
    P::pause(*this, 0);
    P::say(*this, "King.Audience.3");
    P::pause(*this, 0.6f);
    P::says(*this, "King.Audience", 4, 5, c);
    P::pause(*this, 0.6f);
    P::replies(*this, "King.Audience.Player", 1, 2);
    P::says(*this, "King.Audience", 6, 7);
    P::sayAs(*this, ahd, "King.Audience.Ahd.1");
    P::says(*this, "King.Audience", 8, 10, a, p);
    P::reply(*this, "King.Audience.Player.3");
    P::say(*this, "King.Audience.11");
    P::sayAs(*this, ahd, "King.Audience.Ahd.2");
    P::says(*this, "King.Audience", 12, 14, a, p, s, e);
    P::reply(*this, "King.Audience.Player.4", e);
    P::sayAs(*this, ahd, "King.Audience.Ahd.3");
    P::says(*this, "King.Audience", 15, 20, e, s);
    P::say(*this, "King.Audience.21");
    P::pause(*this, 0.7f);
    P::say(*this, "King.Audience.22");
    P::sayAs(*this, ahd, "King.Audience.Ahd.4");
    P::says(*this, "King.Audience", 23, 24, a, c);
    P::pause(*this, 0.7f);
    P::reply(*this, "King.Audience.Player.5");
    P::say(*this, "King.Audience.25");
    P::pause(*this, 0.7f);
    P::reply(*this, "King.Audience.Player.6");
    P::say(*this, "King.Audience.26", a);
    P::sayAs(*this, ahd, "King.Audience.Ahd.5");
    P::reply(*this, "King.Audience.Player.7");
    P::sayAs(*this, ahd, "King.Audience.Ahd.6");
    P::says(*this, "King.Audience", 27, 28, a);
    P::pause(*this, 0.7f);
    P::says(*this, "King.Audience", 29, 31, p);
    P::reply(*this, "King.Audience.Player.8");
    P::says(*this, "King.Audience", 32, 35, c, arg("ashwick", P::name(L::rSettlement_Ashwick)));
    P::pause(*this, 0.7f);
    P::say(*this, "King.Audience.36");
    cDiaNode* choice = nullptr;
    // The node pointer starts out null, so the question has to be set up before the answers are
    // added to it.
    choice_Setup(choice, P::line("King.Audience.Question", p), false, nullptr);
    addChoice(choice, P::line("King.Audience.AnswerA"));
    // This call does not name an answer; it belongs to the one added just before it. Keep each
    // pair together, or answer A would lead into the reserved lines.
    addDiaConstructFunction(
        P::delegate(*this, &cDia__MQ_KingLorwyck::diaConstruct_HeadingToLorwyckCastle_Sub_Confident));
    addChoice(choice, P::line("King.Audience.AnswerB"));
    addDiaConstructFunction(
        P::delegate(*this, &cDia__MQ_KingLorwyck::diaConstruct_HeadingToLorwyckCastle_Sub_Reserved));
}

// The branch object is made before the first line and asked for its first node after the last.
// That node goes back through firstNode, which is how the chosen answer finds its way into these
// lines.
void cDia__MQ_KingLorwyck::diaConstruct_HeadingToLorwyckCastle_Sub_Confident(cDiaNode*& firstNode) {
    P::Branch b;
    P::says(*this, "King.Confident", 1, 2);
    P::say(*this, "King.Confident.3", arg("player", playerName()), arg("continent", continentName()));
    diaConstruct_NorthernBriefing();
    // The event sets stage 4, turns the north gate and gives the package at once; nothing follows it.
    addCutsceneEvent(CS::CUTSCENE_EVENT___KINGLORWYCK_ACCEPT_CONFIDENT);
    firstNode = b.first();
}

void cDia__MQ_KingLorwyck::diaConstruct_HeadingToLorwyckCastle_Sub_Reserved(cDiaNode*& firstNode) {
    P::Branch b;
    const std::string player = playerName();
    P::saysAs(*this, C::rLorwyck_AhdVisse, "King.Reserved.Ahd", 1, 2, arg("player", player));
    P::says(*this, "King.Reserved", 1, 3, arg("player", player));
    P::say(*this, "King.Reserved.4", arg("continent", continentName()));
    diaConstruct_NorthernBriefing();
    // The shared briefing sets nothing itself, so the outcome of this answer hangs on this event
    // alone. It differs from the confident one and must stay after the briefing, at the end of the
    // branch.
    addCutsceneEvent(CS::CUTSCENE_EVENT___KINGLORWYCK_ACCEPT_RESERVED);
    firstNode = b.first();
}

// No branch is opened here: the lines join the one the calling answer has already opened, so the
// call belongs between the making of that branch and the reading of its first node.
void cDia__MQ_KingLorwyck::diaConstruct_NorthernBriefing() {
    const std::string sire = P::name(C::rSireOfDeath), rudira = P::name(C::rRudira);
    const std::string coulstell = P::name(L::rSettlement_Coulstell), player = playerName();
    const auto s = arg("sire", sire), r = arg("rudira", rudira), p = arg("player", player);
    P::reply(*this, "King.North.Player.1");
    P::says(*this, "King.North", 1, 3, s);
    P::reply(*this, "King.North.Player.2", s);
    P::says(*this, "King.North", 4, 5, r);
    P::sayAs(*this, C::rLorwyck_AhdVisse, "King.North.Ahd.1");
    P::says(*this, "King.North", 6, 10, arg("ahd", P::name(C::rLorwyck_AhdVisse)), r, s);
    P::pause(*this, 0.7f);
    P::says(*this, "King.North", 11, 14, r, p, arg("lorwyck", P::name(L::rSettlement_LorwyckCastle)),
            arg("vlaks", P::name(L::rDungeon_VlaksForrest)), arg("bohlgul", P::name(L::rDungeon_BohlgulMountain)),
            arg("coulstell", coulstell));
    P::pause(*this, 0.7f);
    P::says(*this, "King.North", 15, 19, arg("coulstell", coulstell), p);
}

// The argument names are the placeholders used in the texts, so renaming one here means changing
// the texts too. One set serves all four lines, and a line need not use every name.
void cDia__MQ_KingLorwyck::diaConstruct_HeadingToCoulstell() {
    P::says(*this, "King.Stage4", 1, 4, arg("player", playerName()), arg("rudira", P::name(C::rRudira)),
            arg("bohlgul", P::name(L::rDungeon_BohlgulMountain)), arg("coulstell", P::name(L::rSettlement_Coulstell)));
}

void cDia__MQ_KingLorwyck::diaConstruct_HeadingToHalstormCastle() {
    P::says(*this, "King.Stage5", 1, 4, arg("sholwisk", P::name(C::rCoulstell_Sholwisk)),
            arg("key", P::name(DBItemBH::rQuestItem_IceMainKey)), arg("halstorm", P::name(L::rDungeon_HalstormCastle)),
            arg("player", playerName()), arg("bohlgul", P::name(L::rDungeon_BohlgulMountain)),
            arg("rudira", P::name(C::rRudira)));
}

void cDia__MQ_KingLorwyck::diaConstruct_HeadingToBohghulMountain() {
    P::says(*this, "King.Stage6", 1, 7, arg("bohlgul", P::name(L::rDungeon_BohlgulMountain)),
            arg("rudira", P::name(C::rRudira)), arg("sire", P::name(C::rSireOfDeath)), arg("player", playerName()),
            arg("continent", continentName()));
}

void cDia__MQ_KingLorwyck::diaConstruct_HeadingToScornOfHell() {
    P::says(*this, "King.Stage7", 1, 7, arg("rudira", P::name(C::rRudira)),
            arg("scorn", P::name(L::rDungeon_ScornOfHell)), arg("player", playerName()));
}

// Plays at stage 8. The dialogue sets no stage directly; whatever changes in the world comes
// through the four events, which must keep their order among the lines.
void cDia__MQ_KingLorwyck::diaConstruct_KilledRudira() {
    cCharacterData* sire = C::rSireOfDeath;
    const std::string player = playerName(), rudira = P::name(C::rRudira), sireName = P::name(sire);
    const auto p = arg("player", player), r = arg("rudira", rudira), s = arg("sire", sireName);
    P::says(*this, "King.Turn", 1, 3, r, p);
    P::reply(*this, "King.Turn.Player.1");
    // Each laugh is a line of its own with a short pause before it, so the three come as separate
    // beats: pause, laugh 1, pause, laugh 2, pause, laugh 3.
    for (const char* laugh : {"King.Turn.Laugh.1", "King.Turn.Laugh.2", "King.Turn.Laugh.3"}) {
        P::pause(*this, 0.1f);
        P::say(*this, laugh);
    }
    P::says(*this, "King.Turn", 4, 7, arg("east", continentNameZidivudud()), s);
    P::sayAs(*this, C::rLorwyck_AhdVisse, "King.Turn.Ahd.1");
    P::say(*this, "King.Turn.8");
    P::says(*this, "King.Turn", 9, 18, p, r, s);
    for (const char* feel : {"King.Turn.Feel.1", "King.Turn.Feel.2", "King.Turn.Feel.3"}) {
        P::pause(*this, 0.1f);
        P::say(*this, feel);
    }
    // The events play the turn as it is told: blood, the Sire appears, the world's ghosts, the Sire leaves.
    hideDialogueBox();
    // The first three events share one pattern: hide the box, add the event, then wait before
    // anyone speaks. Without the hiding, the last line's box would stay up over the event; without
    // the wait, the next line would come right on top of it.
    addCutsceneEvent(CS::CUTSCENE_EVENT___LORWYCKTURN_1);
    wait(2.5f);
    P::say(*this, "King.Turn.19");
    P::reply(*this, "King.Turn.Player.2");
    hideDialogueBox();
    addCutsceneEvent(CS::CUTSCENE_EVENT___LORWYCKTURN_2);
    wait(1.0f);
    P::saysAs(*this, sire, "King.Turn.Sire", 1, 2);
    hideDialogueBox();
    addCutsceneEvent(CS::CUTSCENE_EVENT___LORWYCKTURN_3);
    wait(2.5f);
    P::saysAs(*this, sire, "King.Turn.Sire", 3, 7, arg("gauntlet", P::name(L::rDungeon_Gauntlet)));
    // The closing event has no wait after it, as no further line has to be held back.
    addCutsceneEvent(CS::CUTSCENE_EVENT___LORWYCKTURN_4);
}

void cDia__MQ_KingLorwyck::diaConstruct_LorwyckTurned() {
    P::says(*this, "King.Astray", 1, 3);
}

// Stage 10 uses the same three texts as stage 9, so an edit to them shows in both.
void cDia__MQ_KingLorwyck::diaConstruct_Complete() {
    P::says(*this, "King.Astray", 1, 3);
}
