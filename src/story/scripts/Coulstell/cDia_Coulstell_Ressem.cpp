/*
 * Builds a cook's talk by schedule, with a shop menu at work that leads to a cooking quest. The
 * quest is offered as a yes or no question, and a later talk checks the player's dishes and
 * completes it. The list of dishes is composed once as a single text and then inserted whole into
 * the quest lines.
 */
#include "story/scripts/Coulstell/cDia_Coulstell_Ressem.h"

#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "content/DBSkillBH.h"
#include "items/cItemData.h"
#include "story/scripts/cDiaPattern.h"
#include "text/cLanguage.h"

namespace {
using P = cDiaPattern;
using fmt::arg;

// One number serves all three dishes, both in the text and in the inventory test.
constexpr int64_t FEASTS = 3;

// Gives the item's name with the quantity, or an empty text when the item's row is missing.
std::string three(const cItemData* itemIn) {
    return itemIn ? itemIn->getName_WithQuantity(FEASTS) : std::string();
}
} // namespace

void cDia_Coulstell_Ressem::diaConstruct_Entry() {
    P::schedule_DispatchAll(*this);
}

void cDia_Coulstell_Ressem::diaConstruct_Revived() {
    P::say(*this, "Ressem.Revived.1");
}

void cDia_Coulstell_Ressem::diaConstruct_AtWork() {
    P::say(*this, "Ressem.Work.1");
    // The farewell argument is left empty and the line is spoken separately just below, because it
    // needs the player's name filled in.
    P::merchant_Choice(*this, "Ressem.Work.Question", P::delegate(*this, &cDia_Coulstell_Ressem::diaConstruct_Quest),
                       "Ressem.Work.Goodbye", {});
    P::say(*this, "Ressem.Work.Farewell", arg("player", playerName()));
}

void cDia_Coulstell_Ressem::diaConstruct_AtHome() {
    P::says(*this, "Ressem.Home", 1, 3, arg("raderer", P::name(DBPOIBH::rSettlement_Raderer)));
}

void cDia_Coulstell_Ressem::diaConstruct_AtLeisure() {
    P::says(*this, "Ressem.Leisure", 1, 3, arg("game", cLanguage::CARDGAME_NAME.mNameWithColor));
}

void cDia_Coulstell_Ressem::diaConstruct_WalkingToWork() {
    P::says(*this, "Ressem.ToWork", 1, 2);
}

void cDia_Coulstell_Ressem::diaConstruct_WalkingToHome() {
    P::says(*this, "Ressem.ToHome", 1, 2);
}

void cDia_Coulstell_Ressem::diaConstruct_WalkingToLeisure() {
    P::say(*this, "Ressem.ToLeisure.1");
}

void cDia_Coulstell_Ressem::diaConstruct_Quest(cDiaNode*& firstNode) {
    P::Branch b;
    // The strings from three() are temporaries that last until this statement ends, which is long
    // enough since line() returns the finished text. That text is stored in a local because the
    // argument f refers to it afterwards.
    const std::string feasts =
        P::line("Ressem.Feasts", arg("fish", three(DBItemBH::rCooking_FeastOfFish)),
                arg("meat", three(DBItemBH::rCooking_FeastOfMeat)), arg("veg", three(DBItemBH::rCooking_FeastOfVeg)));
    const auto f = arg("feasts", feasts);
    const std::string cookingText = P::name(DBSkillBH::rCraft_Cooking);
    const auto cooking = arg("cooking", cookingText);
    if (questNotStarted()) {
        P::says(*this, "Ressem.Offer", 1, 3);
        cDiaNode* choice = nullptr;
        choice_Setup(choice, P::line("Ressem.Offer.Question"), false, nullptr);
        // The lines up to the next addChoice belong to the "yes" answer, and the last of them
        // starts the quest.
        addChoice(choice, P::line("Ressem.Offer.Yes"));
        P::says(*this, "Ressem.Challenge", 1, 2, cooking);
        P::pause(*this, 0.5f);
        P::says(*this, "Ressem.Challenge", 3, 4, f);
        P::say(*this, "Ressem.Challenge.5")->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
        // Declining attaches no action, so the quest stays unstarted and the offer can be made
        // again.
        addChoice(choice, P::line("Ressem.Offer.No"));
        P::says(*this, "Ressem.Declined", 1, 2, cooking);
    } else if (questCheck(0)) {
        P::says(*this, "Ressem.Check", 1, 2);
        // All three kinds at once: the stage takes three of each.
        if (item_HasGot(DBItemBH::rCooking_FeastOfFish, FEASTS) &&
            item_HasGot(DBItemBH::rCooking_FeastOfMeat, FEASTS) && item_HasGot(DBItemBH::rCooking_FeastOfVeg, FEASTS)) {
            P::says(*this, "Ressem.Done", 1, 5, f, cooking);
            P::say(*this, "Ressem.Done.6")->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
        } else {
            // One short kind is enough to end up here: three fish, three meat and two vegetable
            // feasts still count as not ready.
            P::says(*this, "Ressem.NotYet", 1, 4, f, cooking);
        }
    }
    firstNode = b.first();
}
