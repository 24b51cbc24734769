/*
 * Tests the schedule states itself and runs one builder for the first that holds; at work the shop
 * menu also carries a frog quest. The quest builder is handed to the menu as a delegate and
 * reports its first line through firstNode. Its quest goes from not started to stage 0 when the
 * player says yes, and to stage 1 when 15 frogs are handed over; in a state that neither test
 * accepts it adds no line.
 */
#include "story/scripts/Rhunden/cDia_Rhunden_Troutman.h"

#include "content/DBCharacterBH.h"
#include "content/DBItemBH.h"
#include "items/cItemData.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;

constexpr int64_t FROGS = 15;

// A null row gives an empty string, so the offer loses the amount but still builds.
std::string frogs() {
    const cItemData* i = DBItemBH::rFrogGross;
    return i ? i->getName_WithQuantity(FROGS) : std::string();
}
} // namespace

// When no state holds, no line is built at all.
void cDia_Rhunden_Troutman::diaConstruct_Entry() {
    // His walking cases are tested home first: the states exclude each other, the order only reads as his.
    if (character_HasJustBeenRevived())
        diaConstruct_Revived();
    else if (character_IsAtWork())
        diaConstruct_AtWork();
    else if (character_IsAtHome())
        diaConstruct_AtHome();
    else if (character_IsAtLeisure())
        diaConstruct_AtLeisure();
    else if (character_IsWalking_ToHome())
        diaConstruct_WalkingToHome();
    else if (character_IsWalking_ToWork())
        diaConstruct_WalkingToWork();
    else if (character_IsWalking_ToLeisure())
        diaConstruct_WalkingToLeisure();
}

void cDia_Rhunden_Troutman::diaConstruct_Revived() {
    P::say(*this, "Troutman.Revived.1");
}

void cDia_Rhunden_Troutman::diaConstruct_AtWork() {
    P::says(*this, "Troutman.Work", 1, 2);
    P::merchant_Choice(*this, "Troutman.Work.Question", P::delegate(*this, &cDia_Rhunden_Troutman::diaConstruct_Quest),
                       "Troutman.Work.Goodbye", "Troutman.Work.Farewell");
}

void cDia_Rhunden_Troutman::diaConstruct_AtHome() {
    P::says(*this, "Troutman.Home", 1, 2);
}

void cDia_Rhunden_Troutman::diaConstruct_AtLeisure() {
    P::says(*this, "Troutman.Leisure", 1, 5);
}

void cDia_Rhunden_Troutman::diaConstruct_WalkingToWork() {
    P::say(*this, "Troutman.ToWork.1");
}

void cDia_Rhunden_Troutman::diaConstruct_WalkingToHome() {
    P::say(*this, "Troutman.ToHome.1");
}

void cDia_Rhunden_Troutman::diaConstruct_WalkingToLeisure() {
    P::says(*this, "Troutman.ToLeisure", 1, 2);
}

void cDia_Rhunden_Troutman::diaConstruct_Quest(cDiaNode*& firstNode) {
    P::Branch b;
    const std::string many = frogs(), frog = P::name(DBItemBH::rFrogGross);
    const std::string self = P::name(DBCharacterBH::rRhunden_Troutman);
    // These args refer to the strings above, so those must stay named locals for the whole method.
    const auto f = arg("frog", frog);
    const auto fs = arg("frogs", many);
    const auto t = arg("troutman", self);
    if (questNotStarted()) {
        P::says(*this, "Troutman.Offer", 1, 4);
        P::reply(*this, "Troutman.Offer.Player.1");
        P::says(*this, "Troutman.Offer", 5, 7, t, fs);
        P::replies(*this, "Troutman.Offer.Player", 2, 3, f);
        P::say(*this, "Troutman.Offer.8", f, t, arg("player", playerName()));
        P::say(*this, "Troutman.Offer.9");
        cDiaNode* choice = nullptr;
        choice_Setup(choice, P::line("Troutman.Offer.Question", fs), false, nullptr);
        addChoice(choice, P::line("Troutman.Offer.Yes"));
        P::says(*this, "Troutman.Yes", 1, 4, fs)->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
        // No action hangs here, so the quest stays unstarted and the whole offer can be made
        // again.
        addChoice(choice, P::line("Troutman.Offer.No"));
        P::says(*this, "Troutman.No", 1, 2);
    } else if (questCheck(0)) {
        P::say(*this, "Troutman.Check.1");
        cDiaNode* choice = nullptr;
        choice_Setup(choice, P::line("Troutman.Check.Question", fs), true, nullptr);
        // Fewer than 15 frogs leaves only the not-yet answer, which changes no quest state.
        if (item_HasGot(DBItemBH::rFrogGross, FROGS)) {
            addChoice(choice, P::line("Troutman.Check.HandOver"));
            P::says(*this, "Troutman.Done", 1, 3);
            P::reply(*this, "Troutman.Done.Player");
            // Stage 1 completes the quest and takes the frogs.
            P::says(*this, "Troutman.Done", 4, 6)->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
        }
        addChoice(choice, P::line("Troutman.Check.NotYet"));
        P::says(*this, "Troutman.NotYet", 1, 3);
    }
    firstNode = b.first();
}
