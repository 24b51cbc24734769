#include "story/scripts/Services/cDia__CalsParadise_Cal.h"

#include "content/DBCutsceneBH.h"
#include "items/DBItem.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;
constexpr int64_t PRICE = 25000;
} // namespace

void cDia__CalsParadise_Cal::diaConstruct_Entry() {
    const std::string price = currency(PRICE);
    P::says(*this, "Cal.Intro", 1, 4);
    P::say(*this, "Cal.Intro.5", arg("price", price));
    P::say(*this, "Cal.Intro.6");
    cDiaNode* choice = nullptr;
    choice_Setup(choice, P::line("Cal.Question", arg("price", price)), false, nullptr);
    // Always offered: a player short of the price is told so.
    addChoice(choice, P::line("Cal.Reset"));
    if (item_HasGot(DBItem::mCurrencyItemData, PRICE)) {
        P::say(*this, "Cal.Reset.1");
        hideDialogueBox();
        wait(0.13f);
        // The reset happens as the event plays; the price is taken when the talk ends.
        P::say(*this, "Cal.Reset.2")->action_Set(cAction::crItemTake(DBItem::mCurrencyItemData, PRICE, nullptr));
        addCutsceneEvent(DBCutsceneBH::CUTSCENE_EVENT___RESETATTRIBUTES);
    } else {
        P::says(*this, "Cal.NoGold", 1, 2);
        P::say(*this, "Cal.NoGold.3", arg("price", price));
    }
    addChoice(choice, P::line("Cal.NoThanks"));
    P::say(*this, "Cal.Enjoy.1");
}
