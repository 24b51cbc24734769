/*
 * Builds the talk of a character whose lines follow his daily schedule and whose quest asks first
 * for two salmon and then for five carps. The entry point leaves the choice of builder to the
 * shared schedule pattern, and the quest branch hangs on the merchant menu he opens at work. The
 * quest stage is what carries over from one talk to the next: it picks the branch, and actions on
 * closing lines move it on.
 */
#include "story/scripts/Coulstell/cDia_Coulstell_Wetfish.h"

#include "content/DBItemBH.h"
#include "items/cItemData.h"
#include "story/scripts/cDiaPattern.h"
#include "text/cLanguage.h"

namespace {
using P = cDiaPattern;
using fmt::arg;

// Used for both the spoken amount and the item check, so the number he asks for and the number he
// tests cannot drift apart.
constexpr int64_t CARPS = 5;

// A null item gives an empty string, so the line is still built, only without the name.
std::string many(const cItemData* itemIn, int64_t quantityIn) {
    return itemIn ? itemIn->getName_WithQuantity(quantityIn) : std::string();
}
} // namespace

void cDia_Coulstell_Wetfish::diaConstruct_Entry() {
    P::schedule_DispatchAll(*this);
}

void cDia_Coulstell_Wetfish::diaConstruct_Revived() {
    P::say(*this, "Wetfish.Revived.1", arg("continent", continentName()));
}

void cDia_Coulstell_Wetfish::diaConstruct_AtWork() {
    P::say(*this, "Wetfish.Work.1");
    // The quest part goes in as a builder, not as finished nodes; it reports its opening node
    // through firstNode.
    P::merchant_Choice(*this, "Wetfish.Work.Question", P::delegate(*this, &cDia_Coulstell_Wetfish::diaConstruct_Quest),
                       "Wetfish.Work.Goodbye", "Wetfish.Work.Farewell");
}

void cDia_Coulstell_Wetfish::diaConstruct_AtHome() {
    // The two numbers are the first and last line of a run, both included: 1 to 4, then the
    // player's reply, then 5 to 7.
    P::says(*this, "Wetfish.Home", 1, 4);
    P::reply(*this, "Wetfish.Home.Player");
    P::says(*this, "Wetfish.Home", 5, 7);
}

void cDia_Coulstell_Wetfish::diaConstruct_AtLeisure() {
    P::says(*this, "Wetfish.Leisure", 1, 2, arg("game", cLanguage::CARDGAME_NAME.mNameWithColor));
}

void cDia_Coulstell_Wetfish::diaConstruct_WalkingToWork() {
    P::say(*this, "Wetfish.ToWork.1");
}

void cDia_Coulstell_Wetfish::diaConstruct_WalkingToHome() {
    P::say(*this, "Wetfish.ToHome.1", arg("game", cLanguage::CARDGAME_NAME.mNameWithColor));
}

void cDia_Coulstell_Wetfish::diaConstruct_WalkingToLeisure() {
    P::says(*this, "Wetfish.ToLeisure", 1, 2, arg("game", cLanguage::CARDGAME_NAME.mNameWithColor));
}

// Builds one branch by quest stage: the offer, the salmon check at stage 0 or the carp check at
// stage 1; later stages add no line. The Branch object is created before the first line and asked
// for its first node after the last, so new lines belong between the two.
void cDia_Coulstell_Wetfish::diaConstruct_Quest(cDiaNode*& firstNode) {
    P::Branch b;
    const cItemData* blue = DBItemBH::rFish_SalmonBlue;
    const cItemData* red = DBItemBH::rFish_SalmonRed;
    const cItemData* carp = DBItemBH::rFish_KingCarp;
    // fmt::arg keeps a reference to its value, so pair and carpsText have to be named locals that
    // live as long as salmon and carps are used.
    const std::string pair = P::line("Wetfish.SalmonPair", arg("blue", many(blue, 1)), arg("red", many(red, 1)));
    const auto salmon = arg("pair", pair);
    const std::string carpsText = many(carp, CARPS);
    const auto carps = arg("carps", carpsText);
    cDiaNode* choice = nullptr;
    if (questNotStarted()) {
        P::say(*this, "Wetfish.Offer.1");
        P::say(*this, "Wetfish.Offer.2", arg("blue", P::name(blue)), arg("red", P::name(red)));
        P::say(*this, "Wetfish.Offer.3", arg("red", P::name(red)));
        P::say(*this, "Wetfish.Offer.4", salmon);
        P::say(*this, "Wetfish.Offer.5")->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
    } else if (questCheck(0)) {
        P::says(*this, "Wetfish.Salmon", 1, 2, salmon);
        choice_Setup(choice, P::line("Wetfish.Salmon.Question"), false, nullptr);
        // Both kinds are needed: with a red salmon alone the yes answer is not added and only the
        // not-yet answer is left.
        if (item_HasGot(red, 1) && item_HasGot(blue, 1)) {
            addChoice(choice, P::line("Wetfish.Salmon.Yes"));
            P::says(*this, "Wetfish.SalmonSeen", 1, 2);
            P::pause(*this, 0.5f);
            P::says(*this, "Wetfish.SalmonSeen", 3, 5);
            P::pause(*this, 0.5f);
            P::say(*this, "Wetfish.SalmonSeen.6");
            P::say(*this, "Wetfish.SalmonSeen.7", arg("player", playerName()));
            P::says(*this, "Wetfish.SalmonSeen", 8, 10, carps);
            // Stage 1 takes one salmon of each kind and sets the carp task.
            P::say(*this, "Wetfish.SalmonSeen.11")->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
        }
        // Outside the item check, so the question has an answer for an empty-handed player too.
        addChoice(choice, P::line("Wetfish.Salmon.NotYet"));
        P::says(*this, "Wetfish.Salmon.Fiction", 1, 2);
    } else if (questCheck(1)) {
        P::say(*this, "Wetfish.Carp.1", carps);
        choice_Setup(choice, P::line("Wetfish.Carp.Question"), false, nullptr);
        // Four carps leave only the not-yet answer; the fifth opens the way to stage 2.
        if (item_HasGot(carp, CARPS)) {
            addChoice(choice, P::line("Wetfish.Carp.Yes"));
            P::say(*this, "Wetfish.CarpSeen.1");
            P::say(*this, "Wetfish.CarpSeen.2", arg("carp", P::name(carp)), arg("count", CARPS));
            P::says(*this, "Wetfish.CarpSeen", 3, 5);
            // Stage 2 completes the quest, takes the carps and gives the big reward.
            P::say(*this, "Wetfish.CarpSeen.6")->action_Set(cAction::crQuest_Set(mQuestRelated, 2, nullptr));
        }
        addChoice(choice, P::line("Wetfish.Carp.NotYet"));
        P::says(*this, "Wetfish.Carp.Elusive", 1, 5);
    }
    firstNode = b.first();
}
