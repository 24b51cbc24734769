/*
 * Builds a smith's talk: the schedule dispatch picks the scene, and the work scene offers the shop
 * and, until the quest is complete, the smelting lesson. The quest builder has three parts: an
 * offer that starts the quest, a reminder while the slate is missing, and the lesson that sets
 * stage 1. Having the slate, not a stage number, decides between the last two.
 */
#include "story/scripts/Firlun/cDia_Firlun_Hoppson.h"

#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "content/DBSkillBH.h"
#include "entities/cSkillData.h"
#include "items/cItemData.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;
} // namespace

void cDia_Firlun_Hoppson::diaConstruct_Entry() {
    P::schedule_DispatchAll(*this);
}

void cDia_Firlun_Hoppson::diaConstruct_Revived() {
    P::say(*this, "Hoppson.Revived.1");
}

void cDia_Firlun_Hoppson::diaConstruct_AtWork() {
    P::says(*this, "Hoppson.Work", 1, 2);
    cDiaNode* choice = nullptr;
    choice_Setup(choice, P::line("Hoppson.Work.Question"), false, nullptr);
    if (mShopRelated) addChoice_Shop(choice, mShopRelated, nullptr);
    // Also keeps a finished quest out of diaConstruct_Quest, which makes no such test itself and
    // would build the reminder or the lesson again.
    if (mQuestRelated && questNotComplete()) {
        addChoice(choice, P::line("Hoppson.Work.Teach", arg("skill", P::name(DBSkillBH::rCraft_Smelting))));
        addDiaConstructFunction(P::delegate(*this, &cDia_Firlun_Hoppson::diaConstruct_Quest));
    }
    addChoice(choice, P::line("Hoppson.Work.Goodbye"));
    P::say(*this, "Hoppson.Work.Farewell");
}

void cDia_Firlun_Hoppson::diaConstruct_AtHome() {
    P::says(*this, "Hoppson.Home", 1, 2);
    P::reply(*this, "Hoppson.Home.Player");
    P::say(*this, "Hoppson.Home.3");
}

void cDia_Firlun_Hoppson::diaConstruct_AtLeisure() {
    // The name is a temporary, which is enough for an argument used within this one call.
    P::says(*this, "Hoppson.Leisure", 1, 3, arg("firlun", P::name(DBPOIBH::rSettlement_Firlun)));
}

void cDia_Firlun_Hoppson::diaConstruct_WalkingToWork() {
    P::says(*this, "Hoppson.ToWork", 1, 2, arg("firlun", P::name(DBPOIBH::rSettlement_Firlun)));
}

void cDia_Firlun_Hoppson::diaConstruct_WalkingToHome() {
    P::say(*this, "Hoppson.ToHome.1");
}

void cDia_Firlun_Hoppson::diaConstruct_WalkingToLeisure() {
    P::says(*this, "Hoppson.ToLeisure", 1, 2);
}

// Expects a quest that exists and is not complete. A player who already carries the slate still
// hears the offer first, and gets the lesson when choosing the option again.
void cDia_Firlun_Hoppson::diaConstruct_Quest(cDiaNode*& firstNode) {
    P::Branch b;
    const cSkillData* smelting = DBSkillBH::rCraft_Smelting;
    const std::string skill = P::name(smelting), slate = P::name(DBItemBH::rQuestItem_SlateOfPoetry),
                      fort = P::name(DBPOIBH::rDungeon_FortHinuol);
    const auto sk = arg("smelting", skill);
    const auto sl = arg("slate", slate);
    const auto fo = arg("fort", fort);
    if (questNotStarted()) {
        P::say(*this, "Hoppson.Offer.1", sk);
        P::says(*this, "Hoppson.Offer", 2, 4);
        P::reply(*this, "Hoppson.Offer.Player");
        P::say(*this, "Hoppson.Offer.5");
        P::say(*this, "Hoppson.Offer.6", sl, fo, sk);
        P::say(*this, "Hoppson.Offer.7")->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
    } else if (!item_HasGot(DBItemBH::rQuestItem_SlateOfPoetry, 1)) {
        P::say(*this, "Hoppson.Remind.1", sl, fo);
        P::say(*this, "Hoppson.Remind.2", sk);
        // The offer's closing line again, this time without the action that starts the quest.
        P::say(*this, "Hoppson.Offer.7");
    } else {
        // No stage test: once started, the slate in hand is enough. The quest table takes it and teaches.
        const cItemData* ore = DBItemBH::rSmithing_Ore_Iron_S;
        P::say(*this, "Hoppson.Lesson.1", sl);
        P::says(*this, "Hoppson.Lesson", 2, 3);
        P::reply(*this, "Hoppson.Lesson.Player", sk);
        P::say(*this, "Hoppson.Lesson.4");
        // Both texts fall back to empty if their data is null. The 8 only words the line: no ore
        // is counted, taken or given here.
        P::say(*this, "Hoppson.Lesson.5",
               arg("recipe", smelting ? smelting->getName_AsRecipePrefixFormat() : std::string()),
               arg("ore", ore ? ore->getName_WithQuantity(8) : std::string()));
        // Completes the quest, after which the work scene no longer shows the option to learn.
        P::say(*this, "Hoppson.Lesson.6", sk)->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
    }
    firstNode = b.first();
}
