/*
 * Picks a talk by the character's place in the daily schedule and, at work, puts a cooking quest
 * beside the shop. The entry only hands over to the shared pattern, which calls back into the
 * builders here. The quest builder is passed on as a delegate and reads the quest stage afresh to
 * choose its lines. Its stages run 0 after the promise, 1 once the dishes are delivered, 2 once
 * the closing lines are said.
 */
#include "story/scripts/Rhunden/cDia_Rhunden_SeasonySam.h"

#include "content/DBCharacterBH.h"
#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "content/DBQuestBH.h"
#include "items/cItemData.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;

// Used for the wording alone: no line here counts the player's dishes.
constexpr int64_t DISHES = 3;

// A null item row gives an empty string, so the text shows a gap where the dishes would stand.
std::string dishes() {
    const cItemData* i = DBItemBH::rCooking_RoastedMeatSpecial;
    return i ? i->getName_WithQuantity(DISHES) : std::string();
}
} // namespace

void cDia_Rhunden_SeasonySam::diaConstruct_Entry() {
    P::schedule_DispatchAll(*this);
}

void cDia_Rhunden_SeasonySam::diaConstruct_Revived() {
    P::say(*this, "SeasonySam.Revived.1");
}

void cDia_Rhunden_SeasonySam::diaConstruct_AtWork() {
    P::says(*this, "SeasonySam.Work", 1, 2);
    P::merchant_Choice(*this, "SeasonySam.Work.Question",
                       P::delegate(*this, &cDia_Rhunden_SeasonySam::diaConstruct_Quest), "SeasonySam.Work.Goodbye",
                       "SeasonySam.Work.Farewell");
}

void cDia_Rhunden_SeasonySam::diaConstruct_AtHome() {
    P::says(*this, "SeasonySam.Home", 1, 4);
}

void cDia_Rhunden_SeasonySam::diaConstruct_AtLeisure() {
    P::says(*this, "SeasonySam.Leisure", 1, 3);
}

void cDia_Rhunden_SeasonySam::diaConstruct_WalkingToWork() {
    P::say(*this, "SeasonySam.ToWork.1");
}

void cDia_Rhunden_SeasonySam::diaConstruct_WalkingToHome() {
    P::say(*this, "SeasonySam.ToHome.1");
}

void cDia_Rhunden_SeasonySam::diaConstruct_WalkingToLeisure() {
    P::says(*this, "SeasonySam.ToLeisure", 1, 2);
}

void cDia_Rhunden_SeasonySam::diaConstruct_Quest(cDiaNode*& firstNode) {
    P::Branch b;
    const std::string meats = dishes(), meat = P::name(DBItemBH::rCooking_RoastedMeatSpecial);
    const std::string raderer = P::name(DBPOIBH::rSettlement_Raderer), prylo = P::name(DBCharacterBH::rRaderer_Prylo);
    const auto m = arg("meats", meats);
    const auto r = arg("raderer", raderer);
    const auto c = arg("prylo", prylo);
    // Tested before the quest state, so without the cooking quest done neither the offer nor the
    // reward can be reached.
    if (!specialCheck_CanCook()) {
        P::say(*this, "SeasonySam.Task.1");
        P::says(*this, "SeasonySam.CannotCook", 1, 2);
    } else if (questNotStarted()) {
        P::say(*this, "SeasonySam.Task.1");
        P::say(*this, "SeasonySam.Offer.1");
        P::say(*this, "SeasonySam.Offer.2", m, r);
        P::say(*this, "SeasonySam.Offer.3", m);
        cDiaNode* choice = nullptr;
        choice_Setup(choice, P::line("SeasonySam.Offer.Question"), false, nullptr);
        addChoice(choice, P::line("SeasonySam.Offer.Yes"));
        // The promise to teach the dish unlocks nothing: the player finds the recipe elsewhere.
        P::says(*this, "SeasonySam.Yes", 1, 6, m, r, c, arg("meat", meat))
            ->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
        // Refusing sets no action, so the quest stays unstarted and the offer can come again.
        addChoice(choice, P::line("SeasonySam.Offer.No"));
        P::says(*this, "SeasonySam.No", 1, 2);
    } else if (questCheck(1)) {
        // Only the customer in Raderer sets stage 1, when the dishes are handed to him.
        P::says(*this, "SeasonySam.Paid", 1, 4)->action_Set(cAction::crQuest_Set(mQuestRelated, 2, nullptr));
    } else if (questCheck(0)) {
        P::says(*this, "SeasonySam.Remind", 1, 4, m, r, c);
    }
    // There is no final else: a state that none of the tests accepts adds no line.
    firstNode = b.first();
}

bool cDia_Rhunden_SeasonySam::specialCheck_CanCook() {
    return questComplete(DBQuestBH::rAshwick_Foddy_Food);
}
