/*
 * Gives Estelene her lines by the stage of the main quest, chosen through a table of builders
 * after the revival check. At stage 0 the talk is a choice with two answers: each runs through the
 * same ghost briefing, sets stage 1 and adds its own cutscene event. The later builders only
 * speak, filling names of people and places into their text, and leave the quest as it is.
 */
#include "story/scripts/MainQuest/cDia__MQ_Estelene.h"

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

void cDia__MQ_Estelene::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Estelene.Revived.1");
        return;
    }
    using E = cDia__MQ_Estelene;
    // The position in the list is the stage, counted from 0. The null at 9 keeps the place, so
    // that the last builder lands on stage 10, matching its Stage10 text keys.
    P::stage_Dispatch<E>(*this,
                         {.stage = {&E::diaConstruct_HeadingToFirlun, &E::diaConstruct_HeadingToElmson,
                                    &E::diaConstruct_HeadingToRhunden, &E::diaConstruct_HeadingToLorwyckCastle,
                                    &E::diaConstruct_HeadingToCoulstell, &E::diaConstruct_HeadingToHalstormCastle,
                                    &E::diaConstruct_HeadingToBohghulMountain, &E::diaConstruct_HeadingToScornOfHell,
                                    &E::diaConstruct_KilledRudira, nullptr, &E::diaConstruct_Complete}});
}

void cDia__MQ_Estelene::diaConstruct_HeadingToFirlun() {
    const std::string firlun = P::name(L::rSettlement_Firlun), elmson = P::name(L::rSettlement_Elmson);
    // This name and elmson serve both answers, so they are looked up once, before the choice is
    // set up.
    const std::string ghenril = P::name(C::rAshwick_Ghenril);
    P::says(*this, "Estelene.Start", 1, 2, arg("firlun", firlun), arg("estelene", P::name(C::rFirlun_Estelene)));
    cDiaNode* choice = nullptr;
    choice_Setup(choice, P::line("Estelene.Start.Question"), false, nullptr);

    addChoice(choice, P::line("Estelene.Start.AnswerA"));
    // This answer alone raises the relationship with Estelene, by 0.3.
    P::say(*this, "Estelene.A.1", arg("ghenril", ghenril))
        ->action_Set(cAction::crCharacterRelationshipMod(C::rFirlun_Estelene, 0.3f, nullptr));
    diaConstruct_GhostBriefing("Estelene.A.Player.1");
    P::say(*this, "Estelene.GoEast.1", arg("elmson", elmson));
    P::say(*this, "Estelene.A.2");
    P::reply(*this, "Estelene.SendOff.Player", arg("elmson", elmson));
    // Each answer carries its own stage change, because the player goes through just one of them;
    // without it here, the confident path would leave the quest at stage 0.
    P::say(*this, "Estelene.SendOff.1")->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
    addCutsceneEvent(DBCutsceneBH::CUTSCENE_EVENT___FIRLUN_ESTELENE_SENTAWAY_CONFIDENT);

    addChoice(choice, P::line("Estelene.Start.AnswerB", arg("ghenril", ghenril)));
    P::says(*this, "Estelene.B", 1, 4, arg("ghenril", ghenril));
    diaConstruct_GhostBriefing("Estelene.B.Player.1");
    P::say(*this, "Estelene.GoEast.1", arg("elmson", elmson));
    P::say(*this, "Estelene.B.5");
    P::reply(*this, "Estelene.SendOff.Player", arg("elmson", elmson));
    P::say(*this, "Estelene.SendOff.1")->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
    // The event is what sets the two send-offs apart: the lines from the send-off reply on are the
    // same.
    addCutsceneEvent(DBCutsceneBH::CUTSCENE_EVENT___FIRLUN_ESTELENE_SENTAWAY_RESERVED);
}

// Adds to the answer being built, so it has to be called after addChoice. For the first answer the
// key is Estelene.A.Player.1; after that question both answers get the same lines.
void cDia__MQ_Estelene::diaConstruct_GhostBriefing(const char* playerAsksIn) {
    const std::string elmson = P::name(L::rSettlement_Elmson);
    P::reply(*this, playerAsksIn);
    P::says(*this, "Estelene.Ghosts", 1, 5, arg("elmson", elmson), arg("king", P::name(C::rLorwyck_KingLorwyck)));
    P::reply(*this, "Estelene.Ghosts.Player", arg("elmson", elmson));
    P::say(*this, "Estelene.Ghosts.6");
}

void cDia__MQ_Estelene::diaConstruct_HeadingToElmson() {
    P::says(*this, "Estelene.Stage1", 1, 2, arg("elmson", P::name(L::rSettlement_Elmson)));
}

void cDia__MQ_Estelene::diaConstruct_HeadingToRhunden() {
    const std::string player = playerName();
    P::say(*this, "Estelene.Stage2.1", arg("rasirth", P::name(C::rElmson_Rasirth)));
    // The names go to the run as a whole, so either reply can use them.
    P::replies(*this, "Estelene.Stage2.Player", 1, 2, arg("rhunden", P::name(L::rSettlement_Rhunden)),
               arg("lorwyck", P::name(L::rSettlement_LorwyckCastle)), arg("king", P::name(C::rLorwyck_KingLorwyck)));
    P::says(*this, "Estelene.Stage2", 2, 3, arg("player", player));
    P::reply(*this, "Estelene.Stage2.Player.3");
}

void cDia__MQ_Estelene::diaConstruct_HeadingToLorwyckCastle() {
    P::says(*this, "Estelene.Stage3", 1, 3);
}

void cDia__MQ_Estelene::diaConstruct_HeadingToCoulstell() {
    P::says(*this, "Estelene.Stage4", 1, 4, arg("player", playerName()));
}

void cDia__MQ_Estelene::diaConstruct_HeadingToHalstormCastle() {
    P::says(*this, "Estelene.Stage5", 1, 4, arg("player", playerName()),
            arg("halstorm", P::name(L::rDungeon_HalstormCastle)));
}

void cDia__MQ_Estelene::diaConstruct_HeadingToBohghulMountain() {
    P::says(*this, "Estelene.Stage6", 1, 3, arg("player", playerName()),
            arg("bohlgul", P::name(L::rDungeon_BohlgulMountain)));
}

void cDia__MQ_Estelene::diaConstruct_HeadingToScornOfHell() {
    P::says(*this, "Estelene.Stage7", 1, 3, arg("player", playerName()));
}

void cDia__MQ_Estelene::diaConstruct_KilledRudira() {
    P::says(*this, "Estelene.Stage8", 1, 3, arg("rudira", P::name(C::rRudira)));
}

// The keys jump from Stage8 to Stage10, in step with the empty slot in the table.
void cDia__MQ_Estelene::diaConstruct_Complete() {
    P::says(*this, "Estelene.Stage10", 1, 5, arg("player", playerName()),
            arg("ashwick", P::name(L::rSettlement_Ashwick)), arg("king", P::name(C::rLorwyck_KingLorwyck)));
}
