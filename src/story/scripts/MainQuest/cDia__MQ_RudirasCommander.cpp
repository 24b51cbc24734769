/*
 * Builds the commander's conversation from two builders that share their final part. The briefing
 * puts its own opening before the pursuit lines and asks them to advance the quest, while the
 * reminder plays the pursuit lines alone and leaves the stage as it is.
 */
#include "story/scripts/MainQuest/cDia__MQ_RudirasCommander.h"

#include "content/DBCharacterBH.h"
#include "content/DBPOIBH.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using C = DBCharacterBH;
using L = DBPOIBH;
using fmt::arg;
} // namespace

void cDia__MQ_RudirasCommander::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Commander.Revived.1");
        return;
    }
    using R = cDia__MQ_RudirasCommander;
    // Met before the quest reaches him, he gives the full briefing all the same; from stage 8 on he is silent.
    const auto briefing = &R::diaConstruct_HeadingToBohghulMountain;
    // Position gives the stage: the briefing fills entries 0 to 6 and the reminder is entry 7.
    // Once the briefing has set stage 7, the next talk therefore takes the short form.
    P::stage_Dispatch<R>(*this, {.notStarted = briefing,
                                 .stage = {briefing, briefing, briefing, briefing, briefing, briefing, briefing,
                                           &R::diaConstruct_HeadingToScornOfHell}});
}

void cDia__MQ_RudirasCommander::diaConstruct_HeadingToBohghulMountain() {
    P::says(*this, "Commander.Start", 1, 10, arg("rudira", P::name(C::rRudira)));
    P::pause(*this, 0.1f);
    diaConstruct_Pursuit(true);
}

void cDia__MQ_RudirasCommander::diaConstruct_HeadingToScornOfHell() {
    diaConstruct_Pursuit(false);
}

void cDia__MQ_RudirasCommander::diaConstruct_Pursuit(bool setsStageIn) {
    P::says(*this, "Commander.Pursuit", 1, 4, arg("rudira", P::name(C::rRudira)),
            arg("king", P::name(C::rLorwyck_KingLorwyck)), arg("scorn", P::name(L::rDungeon_ScornOfHell)),
            arg("hollow", P::name(L::rDungeon_HollowMountain)));
    P::pause(*this, 0.1f);
    cDiaNode* last = P::says(*this, "Commander.Pursuit", 5, 6, arg("continent", continentName()));
    if (setsStageIn) last->action_Set(cAction::crQuest_Set(mQuestRelated, 7, nullptr));
}
