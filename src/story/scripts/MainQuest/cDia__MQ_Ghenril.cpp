/*
 * Builds Ghenril's side of the main quest, from the scene that starts it to the lines for its end.
 * After the revival check a table picks the builder, with a slot of its own for the quest not yet
 * started. That opening is a scene for two speakers and ends in a choice; both answers start the
 * quest, but they differ in their lines, in their cutscene event and in Flein's opinion of the
 * player. The builders for the stages only speak.
 */
#include "story/scripts/MainQuest/cDia__MQ_Ghenril.h"

#include "content/DBCharacterBH.h"
#include "content/DBCutsceneBH.h"
#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using C = DBCharacterBH;
using L = DBPOIBH;
using fmt::arg;
} // namespace

void cDia__MQ_Ghenril::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Ghenril.Revived.1");
        return;
    }
    using G = cDia__MQ_Ghenril;
    // The list is read by position from stage 0. Slot 9 is null and holds the place, which puts
    // the last builder at stage 10.
    P::stage_Dispatch<G>(*this,
                         {.notStarted = &G::diaConstruct_NotStarted,
                          .stage = {&G::diaConstruct_HeadingToFirlun, &G::diaConstruct_HeadingToElmson,
                                    &G::diaConstruct_HeadingToRhunden, &G::diaConstruct_HeadingToLorwyckCastle,
                                    &G::diaConstruct_HeadingToCoulstell, &G::diaConstruct_HeadingToHalstormCastle,
                                    &G::diaConstruct_HeadingToBohghulMountain, &G::diaConstruct_HeadingToScornOfHell,
                                    &G::diaConstruct_KilledRudira, nullptr, &G::diaConstruct_Complete}});
}

void cDia__MQ_Ghenril::diaConstruct_NotStarted() {
    // The strings are named locals because the arguments made from them below keep references and
    // are used again throughout both answers.
    const std::string player = playerName(), firlun = P::name(L::rSettlement_Firlun);
    const std::string estelene = P::name(C::rFirlun_Estelene), flein = P::name(C::rAshwick_Flein);
    const auto a = arg("player", player);
    const auto f = arg("firlun", firlun);
    const auto e = arg("estelene", estelene);
    // Flein speaks inside Ghenril's talk here: sayAs names the speaker, while say leaves the line
    // to Ghenril.
    P::sayAs(*this, C::rAshwick_Flein, "Ghenril.Start.Flein.1", arg("ghenril", P::name(C::rAshwick_Ghenril)), a);
    P::say(*this, "Ghenril.Start.1");
    P::replies(*this, "Ghenril.Start.Player", 1, 2, arg("flein", flein));
    P::says(*this, "Ghenril.Start", 2, 4, f);
    P::reply(*this, "Ghenril.Start.Player.3");
    P::says(*this, "Ghenril.Start", 5, 9);
    cDiaNode* choice = nullptr;
    choice_Setup(choice, P::line("Ghenril.Start.Question", a), false, nullptr);

    // The confident answer.
    addChoice(choice, P::line("Ghenril.Start.AnswerA"));
    P::says(*this, "Ghenril.A", 1, 2, a);
    P::sayAs(*this, C::rAshwick_Flein, "Ghenril.A.Flein.1", a);
    P::say(*this, "Ghenril.A.3", f, e);
    // The same directions line is used under both answers, so a change to its text shows in both.
    P::say(*this, "Ghenril.Way.1", f);
    P::reply(*this, "Ghenril.A.Player.1", f, e);
    P::say(*this, "Ghenril.A.4");
    P::say(*this, "Ghenril.Explore.1", e)->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
    // The gifts come with the event, at once; the quest starts when the dialogue ends.
    addCutsceneEvent(DBCutsceneBH::CUTSCENE_EVENT___ASHWICK_GHENRIL_SENTAWAY_CONFIDENT);

    // The reserved answer costs Flein's good opinion.
    addChoice(choice, P::line("Ghenril.Start.AnswerB"));
    P::sayAs(*this, C::rAshwick_Flein, "Ghenril.B.Flein.1", a);
    // The loss of 0.15 hangs on this line, which only the reserved answer contains.
    P::sayAs(*this, C::rAshwick_Flein, "Ghenril.B.Flein.2")
        ->action_Set(cAction::crCharacterRelationshipMod(C::rAshwick_Flein, -0.15f, nullptr));
    // The arguments are matched by name, so their order here does not matter.
    P::says(*this, "Ghenril.B", 1, 5, arg("flein", flein), a, arg("ashwick", P::name(L::rSettlement_Ashwick)));
    P::reply(*this, "Ghenril.B.Player.1", f);
    P::says(*this, "Ghenril.B", 6, 7, f, e);
    P::say(*this, "Ghenril.Way.1", f);
    P::says(*this, "Ghenril.B", 8, 11, e);
    // The start is repeated here since the player takes one answer or the other; without it the
    // reserved path would leave the quest not started.
    P::say(*this, "Ghenril.Explore.1", e)->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
    addCutsceneEvent(DBCutsceneBH::CUTSCENE_EVENT___ASHWICK_GHENRIL_SENTAWAY_RESERVED);
}

void cDia__MQ_Ghenril::diaConstruct_HeadingToFirlun() {
    P::says(*this, "Ghenril.Stage0", 1, 3, arg("firlun", P::name(L::rSettlement_Firlun)),
            arg("estelene", P::name(C::rFirlun_Estelene)));
}

void cDia__MQ_Ghenril::diaConstruct_HeadingToElmson() {
    P::says(*this, "Ghenril.Stage1", 1, 3, arg("player", playerName()), arg("estelene", P::name(C::rFirlun_Estelene)),
            arg("elmson", P::name(L::rSettlement_Elmson)));
}

void cDia__MQ_Ghenril::diaConstruct_HeadingToRhunden() {
    P::says(*this, "Ghenril.Stage2", 1, 4, arg("rhunden", P::name(L::rSettlement_Rhunden)));
}

void cDia__MQ_Ghenril::diaConstruct_HeadingToLorwyckCastle() {
    P::says(*this, "Ghenril.Stage3", 1, 3, arg("lorwyck", P::name(L::rSettlement_LorwyckCastle)));
}

void cDia__MQ_Ghenril::diaConstruct_HeadingToCoulstell() {
    P::says(*this, "Ghenril.Stage4", 1, 4, arg("king", P::name(C::rLorwyck_KingLorwyck)), arg("player", playerName()),
            arg("rudira", P::name(C::rRudira)), arg("coulstell", P::name(L::rSettlement_Coulstell)));
}

void cDia__MQ_Ghenril::diaConstruct_HeadingToHalstormCastle() {
    P::says(*this, "Ghenril.Stage5", 1, 4, arg("halstorm", P::name(L::rDungeon_HalstormCastle)),
            arg("key", P::name(DBItemBH::rQuestItem_IceMainKey)));
    P::pause(*this, 0.2f);
    P::says(*this, "Ghenril.Stage5", 5, 7, arg("player", playerName()));
}

void cDia__MQ_Ghenril::diaConstruct_HeadingToBohghulMountain() {
    P::says(*this, "Ghenril.Stage6", 1, 4, arg("bohlgul", P::name(L::rDungeon_BohlgulMountain)),
            arg("player", playerName()));
}

void cDia__MQ_Ghenril::diaConstruct_HeadingToScornOfHell() {
    P::says(*this, "Ghenril.Stage7", 1, 4, arg("rudira", P::name(C::rRudira)), arg("player", playerName()));
}

void cDia__MQ_Ghenril::diaConstruct_KilledRudira() {
    P::say(*this, "Ghenril.Stage8.1", arg("rudira", P::name(C::rRudira)));
}

// Keyed Stage10 straight after Stage8, like its slot in the table.
void cDia__MQ_Ghenril::diaConstruct_Complete() {
    P::says(*this, "Ghenril.Stage10", 1, 6, arg("player", playerName()),
            arg("ashwick", P::name(L::rSettlement_Ashwick)));
}
