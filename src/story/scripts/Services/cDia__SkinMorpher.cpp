/*
 * Builds the mirror keeper's talk along one of three paths: a single line just after he is
 * revived, the paid lines once the switch is on, or the offer, whose paying answer is built only
 * when the player holds the price.
 */
#include "story/scripts/Services/cDia__SkinMorpher.h"

#include "content/DBCutsceneBH.h"
#include "items/DBItem.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;
// The mirror's price; its event takes it when played and turns this switch on.
constexpr int64_t PRICE = 10000;
constexpr int PAID = 650;
} // namespace

void cDia__SkinMorpher::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        P::say(*this, "SkinMorpher.Revived.1");
        return;
    }
    if (switchCheck(PAID)) {
        P::says(*this, "SkinMorpher.Paid", 1, 2);
        return;
    }
    P::says(*this, "SkinMorpher.Offer", 1, 2);
    cDiaNode* choice = nullptr;
    choice_Setup(choice, P::line("SkinMorpher.Question", arg("price", currency(PRICE))), false, nullptr);
    if (item_HasGot(DBItem::mCurrencyItemData, PRICE)) {
        addChoice(choice, P::line("SkinMorpher.Pay", arg("price", currency(PRICE))));
        P::says(*this, "SkinMorpher.Paid", 1, 2);
        // Queued before the refusal's addChoice, so the event belongs to the paying answer; moved
        // below that call it would play for a refusal.
        addCutsceneEvent(DBCutsceneBH::CUTSCENE_EVENT___SKINMORPHER_ACCESS);
    }
    addChoice(choice, P::line("SkinMorpher.No"));
    P::says(*this, "SkinMorpher.Poor", 1, 2);
}
