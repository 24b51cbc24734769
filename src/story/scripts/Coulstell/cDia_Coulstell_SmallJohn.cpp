#include "story/scripts/Coulstell/cDia_Coulstell_SmallJohn.h"

#include "content/DBCharacterBH.h"
#include "content/DBPOIBH.h"
#include "core/cUtil.h"
#include "story/scripts/cDiaPattern.h"
#include "text/cLanguage.h"

namespace {
using P = cDiaPattern;
using fmt::arg;

struct Town {
    cPOIData* const* place;
    // The town's John brother, who plays in the brothers' chain and not in his town's circle.
    cCharacterData* const* john;
};

// The order the list names the towns in.
const Town TOWNS[] = {
    {&DBPOIBH::rSettlement_Ashwick, &DBCharacterBH::rAshwick_MediumJohn},
    {&DBPOIBH::rSettlement_Firlun, nullptr},
    {&DBPOIBH::rSettlement_Elmson, nullptr},
    {&DBPOIBH::rSettlement_Rhunden, &DBCharacterBH::rRhunden_SizeableJohn},
    {&DBPOIBH::rSettlement_Raderer, &DBCharacterBH::rRaderer_HotJohn},
    {&DBPOIBH::rSettlement_LorwyckCastle, &DBCharacterBH::rLorwyck_RoyalJohn},
    {&DBPOIBH::rSettlement_Coulstell, &DBCharacterBH::rCoulstell_SmallJohn},
};
} // namespace

void cDia_Coulstell_SmallJohn::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        P::says(*this, "SmallJohn.Revived", 1, 2);
        return;
    }
    P::says(*this, "SmallJohn.Hello", 1, 3, arg("game", cLanguage::CARDGAME_NAME.mNameWithColor));
}

bool cDia_Coulstell_SmallJohn::cardGame_DoDialogueBeforeGeneric_ReturnTrueToPreventGenericDialogue() {
    const auto game = arg("game", cLanguage::CARDGAME_NAME.mNameWithColor);
    std::string unbeaten;
    for (const Town& t : TOWNS) {
        const cPOIData* place = *t.place;
        if (!place) {
            // A town without its row has no circle to beat; it is left out of the list rather than named empty.
            cUtil::log("Dialogue - Small John's town list has a town without its place row; skipped");
            continue;
        }
        if (card_HasBeaten(place, t.john ? *t.john : nullptr)) continue;
        if (!unbeaten.empty()) unbeaten += ", ";
        unbeaten += P::name(place);
    }
    if (!unbeaten.empty()) {
        P::say(*this, "SmallJohn.Cards.Refuse.1", game);
        P::say(*this, "SmallJohn.Cards.Refuse.2", arg("towns", unbeaten));
        P::say(*this, "SmallJohn.Cards.Refuse.3");
        return true;
    }
    P::say(*this, "SmallJohn.Cards.1");
    if (!P::card_PlayerHasEnoughForMatch()) {
        P::say(*this, "SmallJohn.Cards.Short", game);
        return true;
    }
    return P::card_Challenge(*this, {"SmallJohn.Cards.2"}, "SmallJohn.Cards.Gold", "SmallJohn.Cards.Won",
                             "SmallJohn.Cards.Short");
}
