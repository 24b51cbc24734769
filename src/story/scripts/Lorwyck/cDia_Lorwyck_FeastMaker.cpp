/*
 * Builds the cook's talks for each part of his day, chosen by the schedule dispatch, with a
 * merchant menu at work that leads to his quest. One dish table serves both the spoken list and
 * the bag test, so what he asks for and what he checks stay in step. The offer and a failed
 * judging both recite the list; a passed judging sets the stage.
 */
#include "story/scripts/Lorwyck/cDia_Lorwyck_FeastMaker.h"

#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "content/DBSkillBH.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;

// The five fish dishes of his test, in the order he names them.
cItemData* const* const DISHES[] = {&DBItemBH::rCooking_FishSalad, &DBItemBH::rCooking_BoringFish,
                                    &DBItemBH::rCooking_FishZesty, &DBItemBH::rCooking_PoachedFish,
                                    &DBItemBH::rCooking_FriedShellfish};

// The dish list, said as one line wherever he names the dishes.
void sayDishes(cDia& d) {
    // The table holds the addresses of the item pointers, so each pointer is read when the line is
    // built and not when the table is set up. The five arguments are written out by hand: a sixth
    // dish in the table would be tested at once but not named until this line and its text gain a
    // d6.
    P::say(d, "FeastMaker.Dishes", arg("d1", P::name(*DISHES[0])), arg("d2", P::name(*DISHES[1])),
           arg("d3", P::name(*DISHES[2])), arg("d4", P::name(*DISHES[3])), arg("d5", P::name(*DISHES[4])));
}
} // namespace

void cDia_Lorwyck_FeastMaker::diaConstruct_Entry() {
    P::schedule_DispatchAll(*this);
}

void cDia_Lorwyck_FeastMaker::diaConstruct_Revived() {
    P::say(*this, "FeastMaker.Revived.1");
}

void cDia_Lorwyck_FeastMaker::diaConstruct_AtWork() {
    P::says(*this, "FeastMaker.Work", 1, 2);
    P::merchant_Choice(*this, "FeastMaker.Work.Question",
                       P::delegate(*this, &cDia_Lorwyck_FeastMaker::diaConstruct_Quest), "FeastMaker.Work.Goodbye",
                       "FeastMaker.Work.Farewell");
}

void cDia_Lorwyck_FeastMaker::diaConstruct_AtHome() {
    P::says(*this, "FeastMaker.Home", 1, 4);
}

void cDia_Lorwyck_FeastMaker::diaConstruct_AtLeisure() {
    P::says(*this, "FeastMaker.Leisure", 1, 4);
}

void cDia_Lorwyck_FeastMaker::diaConstruct_WalkingToWork() {
    P::say(*this, "FeastMaker.ToWork.1");
}

void cDia_Lorwyck_FeastMaker::diaConstruct_WalkingToHome() {
    P::say(*this, "FeastMaker.ToHome.1");
}

void cDia_Lorwyck_FeastMaker::diaConstruct_WalkingToLeisure() {
    P::say(*this, "FeastMaker.ToLeisure.1");
    P::say(*this, "FeastMaker.ToLeisure.2", arg("castle", P::name(DBPOIBH::rSettlement_LorwyckCastle)));
}

void cDia_Lorwyck_FeastMaker::diaConstruct_Quest(cDiaNode*& firstNode) {
    // Offer for a quest not started, judging at stage 0.
    P::quest_Delegate(*this, firstNode, 0, &cDia_Lorwyck_FeastMaker::diaConstruct_QuestOffer,
                      &cDia_Lorwyck_FeastMaker::diaConstruct_QuestJudging);
}

void cDia_Lorwyck_FeastMaker::diaConstruct_QuestOffer() {
    // Named once because two lines of the offer use it.
    const std::string cooking = P::name(DBSkillBH::rCraft_Cooking);
    P::say(*this, "FeastMaker.Offer.1", arg("cooking", cooking));
    P::says(*this, "FeastMaker.Offer", 2, 4);
    // The list falls between Offer.4 and Offer.5, so those two texts have to read well around it.
    sayDishes(*this);
    P::say(*this, "FeastMaker.Offer.5");
    P::say(*this, "FeastMaker.Offer.6", arg("cooking", cooking), arg("fishing", P::name(DBSkillBH::rCraft_Fishing)));
    P::say(*this, "FeastMaker.Offer.7");
}

void cDia_Lorwyck_FeastMaker::diaConstruct_QuestJudging() {
    P::says(*this, "FeastMaker.Judge", 1, 2);
    // A missing dish ends the talk before the stage is set, so the quest stays at 0 and he judges
    // again next time. The dishes are only looked for here; this builder takes none from the bag.
    if (!specialCheck_HasEveryDish()) {
        P::say(*this, "FeastMaker.NotReady.1", arg("player", playerName()));
        P::reply(*this, "FeastMaker.NotReady.Player");
        P::say(*this, "FeastMaker.NotReady.2");
        sayDishes(*this);
        P::say(*this, "FeastMaker.NotReady.3");
        return;
    }
    // Stage 1 completes the quest; the lessons and gifts are the quest table's.
    P::says(*this, "FeastMaker.Ready", 1, 5)->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
}

bool cDia_Lorwyck_FeastMaker::specialCheck_HasEveryDish() {
    // Stops at the first dish that is lacking: with the salad and the boring fish but no zesty
    // fish, the third test fails and the last two are not made. Five of one dish still count as
    // one.
    for (cItemData* const* dish : DISHES)
        if (!item_HasGot(*dish, 1)) return false;
    return true;
}
