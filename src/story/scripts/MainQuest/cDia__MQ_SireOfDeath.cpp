/*
 * Builds the talk before the Sire's fight. A first meeting gets the long speech, a later one just
 * the line about weapons, which both share; the common ending then attaches the request for the
 * fight to its last node.
 */
#include "story/scripts/MainQuest/cDia__MQ_SireOfDeath.h"

#include "content/DBCharacterBH.h"
#include "content/DBCutsceneBH.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using C = DBCharacterBH;
using fmt::arg;
} // namespace

void cDia__MQ_SireOfDeath::diaConstruct_Entry() {
    const std::string self = characterName();
    if (character_SpokenToAlready()) {
        P::say(*this, "Sire.Weapons.1");
    } else {
        P::says(*this, "Sire.First", 1, 4, arg("self", self));
        P::say(*this, "Sire.First.5", arg("rudira", P::name(C::rRudira)));
        P::say(*this, "Sire.Weapons.1");
        P::say(*this, "Sire.First.6");
        P::pause(*this, 0.1f);
        P::say(*this, "Sire.First.7");
    }
    // Placed after both branches, so a repeated talk starts the fight as well.
    P::says(*this, "Sire.End", 1, 2, arg("self", self))
        ->action_Set(cAction::crCutsceneRequestSimpleID(
            DBCutsceneBH::CUTSCENE_SIMPLEID_SIREOFDEATH_CONFRONT_START_FIGHT, nullptr));
}
