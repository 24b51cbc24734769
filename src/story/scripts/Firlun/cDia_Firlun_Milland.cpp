/*
 * Builds Milland's talks, one builder for each part of his day, with the schedule dispatch
 * choosing which one runs. Lines are looked up by key and spoken in the order in which the calls
 * add them. At work he offers a menu whose teaching choice leads to the quest builder, and that
 * picks offer, reminder or lesson from the quest state and the ingots in the bag.
 */
#include "story/scripts/Firlun/cDia_Firlun_Milland.h"

#include "content/DBCharacterBH.h"
#include "content/DBItemBH.h"
#include "content/DBSkillBH.h"
#include "entities/cSkillData.h"
#include "items/cItemData.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;
} // namespace

void cDia_Firlun_Milland::diaConstruct_Entry() {
    P::schedule_DispatchAll(*this);
}

void cDia_Firlun_Milland::diaConstruct_Revived() {
    // The range includes both ends: 1, 3 says Milland.Revived.1, .2 and .3.
    P::says(*this, "Milland.Revived", 1, 3);
}

void cDia_Firlun_Milland::diaConstruct_AtWork() {
    P::says(*this, "Milland.Work", 1, 2);
    cDiaNode* choice = nullptr;
    choice_Setup(choice, P::line("Milland.Work.Question"), false, nullptr);
    if (mShopRelated) addChoice_Shop(choice, mShopRelated, nullptr);
    // Without a quest, or once it is complete, the menu holds just the goodbye and, if he has one,
    // the shop.
    if (mQuestRelated && questNotComplete()) {
        addChoice(choice, P::line("Milland.Work.Teach", arg("skill", P::name(DBSkillBH::rCraft_ArmourSmith))));
        addDiaConstructFunction(P::delegate(*this, &cDia_Firlun_Milland::diaConstruct_Quest));
    }
    addChoice(choice, P::line("Milland.Work.Goodbye"));
    // Lines added after a choice belong to it, so the farewell has to follow the goodbye choice.
    P::says(*this, "Milland.Work.Farewell", 1, 2);
}

void cDia_Firlun_Milland::diaConstruct_AtHome() {
    P::says(*this, "Milland.Home", 1, 2);
    P::reply(*this, "Milland.Home.Player.1");
    P::say(*this, "Milland.Home.3");
    P::reply(*this, "Milland.Home.Player.2");
    P::says(*this, "Milland.Home", 4, 5);
}

void cDia_Firlun_Milland::diaConstruct_AtLeisure() {
    P::says(*this, "Milland.Leisure", 1, 2);
}

void cDia_Firlun_Milland::diaConstruct_WalkingToWork() {
    P::says(*this, "Milland.ToWork", 1, 2);
}

void cDia_Firlun_Milland::diaConstruct_WalkingToHome() {
    P::say(*this, "Milland.ToHome.1");
}

void cDia_Firlun_Milland::diaConstruct_WalkingToLeisure() {
    P::says(*this, "Milland.ToLeisure", 1, 3);
}

void cDia_Firlun_Milland::diaConstruct_Quest(cDiaNode*& firstNode) {
    P::Branch b;
    const cItemData* ingot = DBItemBH::rSmithing_Ingot_Iron_S;
    // fmt::arg refers to its value without copying it, so the text must be a named local that
    // outlives the argument. A null ingot gives an empty text.
    const std::string ingots = ingot ? ingot->getName_WithQuantity(INGOTS) : std::string();
    const auto in = arg("ingots", ingots);
    const std::string hoText = P::name(DBCharacterBH::rFirlun_Hoppson);
    const auto ho = arg("hoppson", hoText);
    // Tested before the bag: a player who already carries 20 ingots still hears the offer first
    // and gets the lesson in a later talk.
    if (questNotStarted()) {
        P::say(*this, "Milland.Offer.1");
        P::says(*this, "Milland.Offer", 2, 3);
        P::reply(*this, "Milland.Offer.Player");
        P::say(*this, "Milland.Offer.4", in);
        P::say(*this, "Milland.Offer.5", ho)->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
    } else if (!item_HasGot(ingot, INGOTS)) {
        // Started but short, say with 19 of 20: the request is repeated, with no second start
        // action.
        P::say(*this, "Milland.Offer.4", in);
        P::say(*this, "Milland.Offer.5", ho);
    } else {
        // No stage test, and the ingots stay with the player: the quest table only teaches.
        const cSkillData* armour = DBSkillBH::rCraft_ArmourSmith;
        P::say(*this, "Milland.Lesson.1", in);
        P::say(*this, "Milland.Lesson.2");
        P::reply(*this, "Milland.Lesson.Player");
        P::say(*this, "Milland.Lesson.3");
        P::say(*this, "Milland.Lesson.4",
               arg("recipe", armour ? armour->getName_AsRecipePrefixFormat() : std::string()));
        P::say(*this, "Milland.Lesson.5")->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
    }
    firstNode = b.first();
}
