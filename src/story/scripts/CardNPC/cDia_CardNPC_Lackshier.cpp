#include "story/scripts/CardNPC/cDia_CardNPC_Lackshier.h"

#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;
constexpr int POTIONS = 10;
} // namespace

void cDia_CardNPC_Lackshier::diaConstruct_Entry() {
    const std::string sinrock = P::name(DBPOIBH::rDungeon_Sinrock);
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Lackshier.Revived.1");
        return;
    }
    // Any talk that ends marks him spoken to, a card challenge as well: the potions are for the first talk only.
    if (character_SpokenToAlready()) {
        P::says(*this, "Lackshier.Watch", 1, 3, arg("sinrock", sinrock));
        return;
    }
    P::says(*this, "Lackshier.First", 1, 4, arg("sinrock", sinrock));
    hideDialogueBox();
    P::says(*this, "Lackshier.First", 5, 7)->action_Set(cAction::crItemGive(DBItemBH::rHealth_L, POTIONS, nullptr));
}
