/*
 * Builds Ilsul's talks for each part of the day, chosen by the schedule dispatch, with a merchant
 * menu at work that leads to the quest. The offer and the hand-in take the amount from the same
 * constant, so the spoken quantity and the bag test agree. The hand-in adds the choice to give the
 * blubber only when the bag holds enough, and just that path sets the stage.
 */
#include "story/scripts/Lorwyck/cDia_Lorwyck_Ilsul.h"

#include "content/DBEntityBH.h"
#include "content/DBItemBH.h"
#include "entities/cEntityData.h"
#include "items/cItemData.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;

// The blubber he asks to taste; the hand-over is offered only with all of it in the bag.
constexpr int64_t BLUBBER = 15;

// The item's name together with the amount of 15, or an empty text if the item is null.
std::string blubber() {
    return DBItemBH::rLurtakBlubber ? DBItemBH::rLurtakBlubber->getName_WithQuantity(BLUBBER) : std::string();
}
} // namespace

void cDia_Lorwyck_Ilsul::diaConstruct_Entry() {
    P::schedule_DispatchAll(*this);
}

void cDia_Lorwyck_Ilsul::diaConstruct_Revived() {
    P::say(*this, "Ilsul.Revived.1");
}

void cDia_Lorwyck_Ilsul::diaConstruct_AtWork() {
    P::say(*this, "Ilsul.Work.1");
    P::merchant_Choice(*this, "Ilsul.Work.Question", P::delegate(*this, &cDia_Lorwyck_Ilsul::diaConstruct_Quest),
                       "Ilsul.Work.Goodbye", "Ilsul.Work.Farewell");
}

void cDia_Lorwyck_Ilsul::diaConstruct_AtHome() {
    P::says(*this, "Ilsul.Home", 1, 2);
}

void cDia_Lorwyck_Ilsul::diaConstruct_AtLeisure() {
    P::says(*this, "Ilsul.Leisure", 1, 2);
}

void cDia_Lorwyck_Ilsul::diaConstruct_WalkingToWork() {
    P::say(*this, "Ilsul.ToWork.1");
}

void cDia_Lorwyck_Ilsul::diaConstruct_WalkingToHome() {
    P::say(*this, "Ilsul.ToHome.1");
}

void cDia_Lorwyck_Ilsul::diaConstruct_WalkingToLeisure() {
    P::say(*this, "Ilsul.ToLeisure.1");
}

void cDia_Lorwyck_Ilsul::diaConstruct_Quest(cDiaNode*& firstNode) {
    // Offer for a quest not started, hand-in at stage 0.
    P::quest_Delegate(*this, firstNode, 0, &cDia_Lorwyck_Ilsul::diaConstruct_QuestOffer,
                      &cDia_Lorwyck_Ilsul::diaConstruct_QuestHandIn);
}

void cDia_Lorwyck_Ilsul::diaConstruct_QuestOffer() {
    P::says(*this, "Ilsul.Offer", 1, 5);
    P::say(*this, "Ilsul.Offer.6", arg("blubber", blubber()));
    P::say(*this, "Ilsul.Offer.7");
}

void cDia_Lorwyck_Ilsul::diaConstruct_QuestHandIn() {
    const std::string b = blubber();
    const cEntityData* lutrak = DBEntityBH::de_Lutrak;
    // A null creature entry leaves the name empty and the line is still said.
    P::say(*this, "Ilsul.Check.1", arg("creature", lutrak ? lutrak->mName : std::string()));
    cDiaNode* choice = nullptr;
    choice_Setup(choice, P::line("Ilsul.Check.Question", arg("blubber", b)), false, nullptr);
    // With 14 in the bag the test fails and only the refusal is offered; 15 or more adds the
    // hand-over. The test is made as the talk is built, before the player has chosen.
    if (item_HasGot(DBItemBH::rLurtakBlubber, BLUBBER)) {
        addChoice(choice, P::line("Ilsul.Check.HandOver"));
        P::say(*this, "Ilsul.Given.1");
        // Uses the bare item name, while the question above gives the name with its quantity.
        P::say(*this, "Ilsul.Given.2", arg("blubber", P::name(DBItemBH::rLurtakBlubber)));
        P::say(*this, "Ilsul.Given.3");
        P::reply(*this, "Ilsul.Given.Player");
        P::says(*this, "Ilsul.Given", 4, 5);
        P::say(*this, "Ilsul.Given.6", arg("currency", currency()));
        // Stage 1 completes the quest; the payment is the quest table's.
        P::say(*this, "Ilsul.Given.7")->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
    }
    // Added last and without a condition, so there is a way out in either case. It sets no stage,
    // which leaves the quest at 0 for another try.
    addChoice(choice, P::line("Ilsul.Check.NotYet"));
    P::says(*this, "Ilsul.NotYet", 1, 3);
}
