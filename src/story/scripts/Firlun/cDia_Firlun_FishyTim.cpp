/*
 * Builds a fishing teacher's talk. The schedule dispatch picks the scene; two of the scenes give
 * bait once, each guarded by a switch, and the work scene leads to the shop and the quest. The
 * quest runs through the three builders behind diaConstruct_Quest: accepting starts it at stage 0,
 * handing over the salad sets stage 1, and handing over the fish sets stage 2. Each of these steps
 * hangs its action on the last line of its scene, so the stage changes at the end of the talk it
 * belongs to.
 */
#include "story/scripts/Firlun/cDia_Firlun_FishyTim.h"

#include "content/DBCharacterBH.h"
#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "content/DBSkillBH.h"
#include "items/cItemData.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;

// Gives the fish's name for 15 pieces, or an empty text if the item is null. The count is the one
// the hand-over test uses, so changing DIRTY_FISH changes what he asks for and what he accepts
// together.
std::string dirtyFish() {
    const cItemData* f = DBItemBH::rFish_Dirty;
    return f ? f->getName_WithQuantity(cDia_Firlun_FishyTim::DIRTY_FISH) : std::string();
}
} // namespace

void cDia_Firlun_FishyTim::diaConstruct_Entry() {
    P::schedule_DispatchAll(*this);
}

void cDia_Firlun_FishyTim::diaConstruct_Revived() {
    P::say(*this, "FishyTim.Revived.1");
}

void cDia_Firlun_FishyTim::diaConstruct_AtWork() {
    P::say(*this, "FishyTim.Work.1");
    // Nothing here looks at the quest's stage: diaConstruct_Quest is handed over as the builder
    // and finds the right step itself.
    P::merchant_Choice(*this, "FishyTim.Work.Question", P::delegate(*this, &cDia_Firlun_FishyTim::diaConstruct_Quest),
                       "FishyTim.Work.Goodbye", "FishyTim.Work.Farewell");
}

void cDia_Firlun_FishyTim::diaConstruct_AtHome() {
    // Once the gift is given, this early return keeps the lines below, and with them the action
    // that works the switch, from being built again.
    if (switchCheck(SWITCH_GIFT_HOME)) {
        P::says(*this, "FishyTim.Home", 1, 2);
        return;
    }
    P::says(*this, "FishyTim.Home.Gift", 1, 3);
    // The switch is off whenever this line is built, so processing it turns it on with the gift.
    P::say(*this, "FishyTim.Home.Gift.4")
        ->action_Set(cAction::crSwitchProcess(SWITCH_GIFT_HOME,
                                              cAction::crItemGive(DBItemBH::rFishingBait_Bread, GIFT_BAITS, nullptr)));
}

void cDia_Firlun_FishyTim::diaConstruct_AtLeisure() {
    // The same arrangement as at home, with a different bait and a switch of its own, so taking
    // one gift does not use up the other: a player can get 10 bread and 10 juicy worms in all.
    if (switchCheck(SWITCH_GIFT_LEISURE)) {
        P::says(*this, "FishyTim.Leisure", 1, 3);
        return;
    }
    P::says(*this, "FishyTim.Leisure.Gift", 1, 3);
    P::say(*this, "FishyTim.Leisure.Gift.4")
        ->action_Set(cAction::crSwitchProcess(
            SWITCH_GIFT_LEISURE, cAction::crItemGive(DBItemBH::rFishingBait_JuicyWorm, GIFT_BAITS, nullptr)));
}

void cDia_Firlun_FishyTim::diaConstruct_WalkingToWork() {
    P::say(*this, "FishyTim.ToWork.1");
}

void cDia_Firlun_FishyTim::diaConstruct_WalkingToHome() {
    P::says(*this, "FishyTim.ToHome", 1, 2);
}

void cDia_Firlun_FishyTim::diaConstruct_WalkingToLeisure() {
    // He says the same on both ways, so a change to the homeward lines shows here too.
    diaConstruct_WalkingToHome();
}

// Chooses the step by stage: the offer when unstarted, the salad at 0, the fish at 1. At any later
// stage it adds no line. The Branch is made before the first line and read after the last, as in
// the three builders below.
void cDia_Firlun_FishyTim::diaConstruct_Quest(cDiaNode*& firstNode) {
    P::Branch b;
    const std::string salad = P::name(DBItemBH::rCooking_FriedRatTailSalad), fish = dirtyFish();
    const auto s = arg("salad", salad);
    const auto f = arg("fish", fish);
    if (questNotStarted()) {
        P::say(*this, "FishyTim.Offer.1", arg("fishing", P::name(DBSkillBH::rCraft_Fishing)));
        P::says(*this, "FishyTim.Offer", 2, 3);
        P::reply(*this, "FishyTim.Offer.Player");
        P::says(*this, "FishyTim.Offer", 4, 5);
        cDiaNode* choice = nullptr;
        choice_Setup(choice, P::line("FishyTim.Offer.Question"), false, nullptr);
        addChoice(choice, P::line("FishyTim.Offer.Brave"));
        // Answering does not start the quest yet; the start hangs on the last line of the scene
        // this builder makes.
        addDiaConstructFunction(P::delegate(*this, &cDia_Firlun_FishyTim::diaConstruct_Quest_Accept));
        addChoice(choice, P::line("FishyTim.Offer.NotBrave"));
        // No action here, so the quest stays unstarted and the offer can be heard again.
        P::says(*this, "FishyTim.NotBrave", 1, 2);
    } else if (questCheck(0)) {
        P::say(*this, "FishyTim.Salad.1");
        cDiaNode* choice = nullptr;
        choice_Setup(choice, P::line("FishyTim.Salad.Question", s), false, nullptr);
        // The hand-over is offered only with the salad in the inventory, while the answer after it
        // is there either way.
        if (item_HasGot(DBItemBH::rCooking_FriedRatTailSalad, 1)) {
            addChoice(choice, P::line("FishyTim.Salad.HandOver", s));
            addDiaConstructFunction(P::delegate(*this, &cDia_Firlun_FishyTim::diaConstruct_Quest_GiveSalad));
        }
        addChoice(choice, P::line("FishyTim.Salad.NotYet"));
        P::say(*this, "FishyTim.Accept.9", arg("ashwick", P::name(DBPOIBH::rSettlement_Ashwick)),
               arg("foddy", P::name(DBCharacterBH::rAshwick_Foddy)), s);
        P::say(*this, "FishyTim.Accept.10");
    } else if (questCheck(1)) {
        P::say(*this, "FishyTim.Fish.1");
        cDiaNode* choice = nullptr;
        choice_Setup(choice, P::line("FishyTim.Fish.Question", f), false, nullptr);
        // With 14 dirty fish only the reminder can be chosen; the fifteenth brings the hand-over.
        if (item_HasGot(DBItemBH::rFish_Dirty, DIRTY_FISH)) {
            addChoice(choice, P::line("FishyTim.Fish.HandOver", f));
            addDiaConstructFunction(P::delegate(*this, &cDia_Firlun_FishyTim::diaConstruct_Quest_GiveFish));
        }
        addChoice(choice, P::line("FishyTim.Fish.NotYet"));
        P::say(*this, "FishyTim.Fish.Remind.1", f);
        P::say(*this, "FishyTim.Fish.Remind.2");
    }
    firstNode = b.first();
}

// The long scene after the player says yes. The salad's name is held in a local because several
// lines use the same argument, which only refers to the text.
void cDia_Firlun_FishyTim::diaConstruct_Quest_Accept(cDiaNode*& firstNode) {
    P::Branch b;
    const std::string salad = P::name(DBItemBH::rCooking_FriedRatTailSalad);
    const auto s = arg("salad", salad);
    P::says(*this, "FishyTim.Accept", 1, 3);
    P::reply(*this, "FishyTim.Accept.Player.1");
    P::says(*this, "FishyTim.Accept", 4, 5);
    P::reply(*this, "FishyTim.Accept.Player.2");
    P::say(*this, "FishyTim.Accept.6", s);
    P::reply(*this, "FishyTim.Accept.Player.3", s);
    P::says(*this, "FishyTim.Accept", 7, 8);
    P::say(*this, "FishyTim.Accept.9", arg("ashwick", P::name(DBPOIBH::rSettlement_Ashwick)),
           arg("foddy", P::name(DBCharacterBH::rAshwick_Foddy)), s);
    P::say(*this, "FishyTim.Accept.10")->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
    firstNode = b.first();
}

void cDia_Firlun_FishyTim::diaConstruct_Quest_GiveSalad(cDiaNode*& firstNode) {
    P::Branch b;
    const std::string salad = P::name(DBItemBH::rCooking_FriedRatTailSalad), rod = P::name(DBItemBH::rFishingRod_Basic);
    const cItemData* bread = DBItemBH::rFishingBait_Bread;
    // The 20 only words the line in which he hands over the bait; no item is given by this scene
    // itself. If the step's reward changes, this number has to follow.
    const std::string baits = bread ? bread->getName_WithQuantity(20) : std::string();
    const auto s = arg("salad", salad);
    const auto r = arg("rod", rod);
    P::say(*this, "FishyTim.Given.1", s);
    P::say(*this, "FishyTim.Given.2");
    P::pause(*this, 0.5f);
    P::says(*this, "FishyTim.Given", 3, 6);
    // What he hands over here is the first step's own reward in the quest table.
    P::say(*this, "FishyTim.Given.7", r, arg("bait", baits));
    P::says(*this, "FishyTim.Given", 8, 9);
    P::reply(*this, "FishyTim.Given.Player.1");
    P::says(*this, "FishyTim.Given", 10, 11);
    P::say(*this, "FishyTim.Given.12", s);
    P::says(*this, "FishyTim.Given", 13, 15);
    P::say(*this, "FishyTim.Given.16", r);
    P::reply(*this, "FishyTim.Given.Player.2");
    P::say(*this, "FishyTim.Given.17");
    // A temporary text is enough here, since it lives until the end of the whole call.
    P::say(*this, "FishyTim.Given.18", arg("fish", dirtyFish()));
    // Stage 1 is what makes diaConstruct_Quest ask for the fish from now on.
    P::say(*this, "FishyTim.Given.19")->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
    firstNode = b.first();
}

void cDia_Firlun_FishyTim::diaConstruct_Quest_GiveFish(cDiaNode*& firstNode) {
    P::Branch b;
    const std::string elm = P::name(DBItemBH::rFishingRod_Elm), fish = dirtyFish();
    const auto e = arg("elm", elm);
    P::say(*this, "FishyTim.Fished.1");
    // Stage 2 takes the fish and gives the rod.
    P::say(*this, "FishyTim.Fished.2", arg("fish", fish), e);
    P::say(*this, "FishyTim.Fished.3");
    P::say(*this, "FishyTim.Fished.4", e);
    P::reply(*this, "FishyTim.Fished.Player.1");
    P::says(*this, "FishyTim.Fished", 5, 6);
    P::reply(*this, "FishyTim.Fished.Player.2");
    P::says(*this, "FishyTim.Fished", 7, 8);
    // The action sits on the player's closing reply rather than on a line of Tim's, because that
    // reply is the last node of the scene.
    P::reply(*this, "FishyTim.Fished.Player.3")->action_Set(cAction::crQuest_Set(mQuestRelated, 2, nullptr));
    firstNode = b.first();
}
