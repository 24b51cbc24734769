/*
 * Builds the talk that leads into Rudira's fight. The first meeting gets the full speech and later
 * ones a single line, after which both paths join in the same closing lines, whose last node
 * carries the request to start the fight.
 */
#include "story/scripts/MainQuest/cDia__MQ_Rudira.h"

#include "content/DBCharacterBH.h"
#include "content/DBCutsceneBH.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using C = DBCharacterBH;
using fmt::arg;
} // namespace

void cDia__MQ_Rudira::diaConstruct_Entry() {
    if (character_SpokenToAlready()) {
        P::say(*this, "Rudira.Again.1");
    } else {
        const std::string king = P::name(C::rLorwyck_KingLorwyck);
        P::says(*this, "Rudira.First", 1, 3, arg("king", king));
        P::pause(*this, 0.1f);
        P::says(*this, "Rudira.First", 4, 8, arg("continent", continentName()), arg("king", king));
        P::reply(*this, "Rudira.First.Player", arg("continent", continentName()));
        P::say(*this, "Rudira.First.9");
    }
    // The fight starts when the conversation ends, so he does not strike while he speaks.
    P::says(*this, "Rudira.End", 1, 2, arg("sire", P::name(C::rSireOfDeath)))
        ->action_Set(
            cAction::crCutsceneRequestSimpleID(DBCutsceneBH::CUTSCENE_SIMPLEID_RUDIRA_CONFRONT_START_FIGHT, nullptr));
}
