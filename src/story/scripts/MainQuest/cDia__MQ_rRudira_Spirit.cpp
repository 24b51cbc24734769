#include "story/scripts/MainQuest/cDia__MQ_rRudira_Spirit.h"

#include "content/DBCharacterBH.h"
#include "content/DBCutsceneBH.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using C = DBCharacterBH;
using fmt::arg;
} // namespace

void cDia__MQ_rRudira_Spirit::diaConstruct_Entry() {
    // No input ends a conversation early, so a first talk always reaches the game's end; a second builds nothing.
    if (character_SpokenToAlready()) return;
    const std::string player = playerName(), sire = P::name(C::rSireOfDeath);
    P::says(*this, "Spirit.Farewell", 1, 3, arg("player", player));
    P::pause(*this, 0.1f);
    P::says(*this, "Spirit.Farewell", 4, 12, arg("sire", sire), arg("continent", continentName()),
            arg("east", continentNameZidivudud()));
    P::pause(*this, 0.1f);
    P::says(*this, "Spirit.Farewell", 13, 14, arg("player", player));
    P::pause(*this, 0.1f);
    P::says(*this, "Spirit.Farewell", 15, 17, arg("player", player));
    addCutsceneEvent(DBCutsceneBH::CUTSCENE_EVENT___GAME_COMPLETE);
}
