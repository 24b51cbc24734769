#include "story/scripts/Coulstell/cDia_Coulstell_Berrshin.h"

#include "content/DBCharacterBH.h"
#include "content/DBPOIBH.h"
#include "content/DBQuestBH.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;

// What he heard of the mine, and that he was there that day: told before either thanks.
template <class... A> void mineMemory(cDia& d, const A&... argsIn) {
    P::says(d, "Berrshin.Mine", 1, 5, argsIn...);
    P::pause(d, 0.3f);
}
} // namespace

void cDia_Coulstell_Berrshin::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Berrshin.Revived.1");
        return;
    }
    const std::string player = playerName();
    const auto p = arg("player", player);
    const std::string esrellText = P::name(DBCharacterBH::rElmson_Esrell);
    const auto esrell = arg("esrell", esrellText);
    // His quest is never started by anyone: a state other than 0 means one of the two thanks was given.
    if (questStarted()) {
        P::say(*this, "Berrshin.Thanked.1", p, esrell);
        P::says(*this, "Berrshin.Thanked", 2, 3);
        return;
    }
    const std::string mineText = P::name(DBPOIBH::rDungeon_YorgunMine);
    const auto mine = arg("mine", mineText);
    if (questCheck(DBQuestBH::rElmson_Esrell, 2)) {
        mineMemory(*this, p, esrell, mine);
        P::say(*this, "Berrshin.Heroic.1", esrell);
        P::say(*this, "Berrshin.Heroic.2", p)->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
        return;
    }
    if (questCheck(DBQuestBH::rElmson_Esrell, 3)) {
        mineMemory(*this, p, esrell, mine);
        P::says(*this, "Berrshin.Truth", 1, 2, esrell);
        P::say(*this, "Berrshin.Truth.3", p)->action_Set(cAction::crQuest_Set(mQuestRelated, 2, nullptr));
        return;
    }
    P::says(*this, "Berrshin.Ask", 1, 7, esrell, arg("ashwick", P::name(DBPOIBH::rSettlement_Ashwick)),
            arg("elmson", P::name(DBPOIBH::rSettlement_Elmson)));
}
