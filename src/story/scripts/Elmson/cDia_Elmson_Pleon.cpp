/*
 * Builds the talk of a fisher who keeps a shop and sets a task for pike, with lines that follow
 * his schedule and in places the main quest. The schedule pattern picks the private builder, and
 * the one for work opens the merchant menu that leads to the quest part. There a fishing quest
 * from elsewhere acts as the gate, and his own quest stage then selects the offer or the check.
 * Agreeing starts the quest, and the closing line of the hand-over sets stage 1.
 */
#include "story/scripts/Elmson/cDia_Elmson_Pleon.h"

#include "content/DBCharacterBH.h"
#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "content/DBQuestBH.h"
#include "items/cItemData.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;

bool calm() {
    return cDia::questComplete(DBQuestBH::rMainQuest);
}
} // namespace

// With the limit at 1, a fishing quest at stage 1 or 2 passes, while one at stage 0 does not.
bool cDia_Elmson_Pleon::specialCheck_CanPlayerfish() {
    // Reached, not at: taught fishing stays taught after the teacher's last step.
    return questReached(DBQuestBH::rFirlun_FishyTim_TeachFishing, 1);
}

void cDia_Elmson_Pleon::diaConstruct_Entry() {
    P::schedule_DispatchAll(*this);
}

void cDia_Elmson_Pleon::diaConstruct_Revived() {
    P::says(*this, "Pleon.Revived", 1, 3);
}

void cDia_Elmson_Pleon::diaConstruct_AtWork() {
    if (calm())
        P::say(*this, "Pleon.Work.Calm.1");
    else
        P::says(*this, "Pleon.Work.Ghosts", 1, 2);
    // The quest part is passed as a builder that hands back its opening node through its reference
    // parameter.
    P::merchant_Choice(*this, "Pleon.Work.Question", P::delegate(*this, &cDia_Elmson_Pleon::diaConstruct_Quest),
                       "Pleon.Work.Goodbye", "Pleon.Work.Farewell");
}

void cDia_Elmson_Pleon::diaConstruct_AtHome() {
    P::says(*this, "Pleon.Home", 1, 3);
}

void cDia_Elmson_Pleon::diaConstruct_AtLeisure() {
    P::says(*this, "Pleon.Leisure", 1, 3);
}

void cDia_Elmson_Pleon::diaConstruct_WalkingToWork() {
    P::say(*this, "Pleon.ToWork.1");
}

void cDia_Elmson_Pleon::diaConstruct_WalkingToHome() {
    P::says(*this, "Pleon.ToHome", 1, 2);
}

void cDia_Elmson_Pleon::diaConstruct_WalkingToLeisure() {
    P::says(*this, "Pleon.ToLeisure", 1, 2);
}

// The fishing test comes first and outranks the stage of his own quest, so an untaught player
// hears only where to learn. Stages after 0 add no line here.
void cDia_Elmson_Pleon::diaConstruct_Quest(cDiaNode*& firstNode) {
    P::Branch b;
    const cItemData* pike = DBItemBH::rFish_Pike;
    // Two texts for the same fish: the bare name for talk about it, and the name with the amount
    // for the request. Both stay named because p1 and p7 refer to them.
    const std::string one = P::name(pike), seven = pike ? pike->getName_WithQuantity(PIKE) : std::string();
    const auto p1 = arg("pike", one);
    const auto p7 = arg("pikes", seven);
    if (!specialCheck_CanPlayerfish()) {
        P::say(*this, "Pleon.Untrained.1");
        P::say(*this, "Pleon.Untrained.2", arg("firlun", P::name(DBPOIBH::rSettlement_Firlun)),
               arg("tim", P::name(DBCharacterBH::rFirlun_FishyTim)));
        P::say(*this, "Pleon.Untrained.3");
    } else if (questNotStarted()) {
        P::say(*this, "Pleon.Offer.1");
        if (!calm()) P::say(*this, "Pleon.Offer.Ghosts.1");
        P::says(*this, "Pleon.Offer", 2, 3);
        P::reply(*this, "Pleon.Offer.Player");
        P::say(*this, "Pleon.Offer.4", p1);
        // The first talk already asks the hand-in question; agreeing only starts the quest.
        cDiaNode* choice = nullptr;
        choice_Setup(choice, P::line("Pleon.Check.Question", p7), false, nullptr);
        addChoice(choice, P::line("Pleon.Offer.Yes"));
        P::say(*this, "Pleon.Yes.1");
        P::say(*this, "Pleon.Yes.2", p1);
        P::say(*this, "Pleon.Yes.3")->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
        // Declining carries no action, so the next talk makes the same offer.
        addChoice(choice, P::line("Pleon.Offer.No"));
        P::says(*this, "Pleon.No", 1, 2);
    } else if (questCheck(0)) {
        P::say(*this, "Pleon.Check.1");
        cDiaNode* choice = nullptr;
        choice_Setup(choice, P::line("Pleon.Check.Question", p7), false, nullptr);
        // Six pike leave only the not-yet answer; seven add the hand-over.
        if (item_HasGot(pike, PIKE)) {
            addChoice(choice, P::line("Pleon.Check.HandOver"));
            P::say(*this, "Pleon.Done.1", p1);
            P::says(*this, "Pleon.Done", 2, 3);
            // Stage 1 takes the pike and gives the rod.
            P::say(*this, "Pleon.Done.4", arg("rod", P::name(DBItemBH::rFishingRod_Lucky)))
                ->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
        }
        addChoice(choice, P::line("Pleon.Check.NotYet"));
        P::say(*this, "Pleon.Remind.1");
        // Only the middle one of the three reminders depends on the main quest; the last repeats
        // the amount.
        P::say(*this, calm() ? "Pleon.Remind.Calm.2" : "Pleon.Remind.Ghosts.2");
        P::say(*this, "Pleon.Remind.3", p7);
    }
    firstNode = b.first();
}
