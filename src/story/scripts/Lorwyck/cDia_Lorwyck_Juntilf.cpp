#include "story/scripts/Lorwyck/cDia_Lorwyck_Juntilf.h"

#include <iterator>

#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "content/DBQuestBH.h"
#include "content/DBSkillBH.h"
#include "entities/cEntity.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "story/cDialogueManager.h"
#include "story/cQuestData.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;

// The gems the jeweller wants to see; the player keeps them.
constexpr int64_t GEMS = 10;
// The price of the brooch's repair; the brooch quest's stage 1 takes it with the brooch.
constexpr int64_t REPAIR = 8000;

// The power gems of every kind, in the item table's order.
cItemData* const* const POWER_GEMS[] = {
    &DBItemBH::rJewelers_PowerGem_ElemAttack_Dark,
    &DBItemBH::rJewelers_PowerGem_ElemAttack_Earth,
    &DBItemBH::rJewelers_PowerGem_ElemAttack_Fire,
    &DBItemBH::rJewelers_PowerGem_ElemAttack_Ice,
    &DBItemBH::rJewelers_PowerGem_ElemAttack_Light,
    &DBItemBH::rJewelers_PowerGem_ElemAttack_Mag,
    &DBItemBH::rJewelers_PowerGem_ElemAttack_Phys,
    &DBItemBH::rJewelers_PowerGem_OnHit_Bleed,
    &DBItemBH::rJewelers_PowerGem_OnHit_Poison,
    &DBItemBH::rJewelers_PowerGem_OnHit_Disease,
    &DBItemBH::rJewelers_PowerGem_OnHit_Slow,
    &DBItemBH::rJewelers_PowerGem_ElemAttackPerc_Dark,
    &DBItemBH::rJewelers_PowerGem_ElemAttackPerc_Earth,
    &DBItemBH::rJewelers_PowerGem_ElemAttackPerc_Fire,
    &DBItemBH::rJewelers_PowerGem_ElemAttackPerc_Ice,
    &DBItemBH::rJewelers_PowerGem_ElemAttackPerc_Light,
    &DBItemBH::rJewelers_PowerGem_ElemAttackPerc_Magical,
    &DBItemBH::rJewelers_PowerGem_ElemAttackPerc_Phys,
    &DBItemBH::rJewelers_PowerGem_ElemDefence_Dark,
    &DBItemBH::rJewelers_PowerGem_ElemDefence_Earth,
    &DBItemBH::rJewelers_PowerGem_ElemDefence_Fire,
    &DBItemBH::rJewelers_PowerGem_ElemDefence_Ice,
    &DBItemBH::rJewelers_PowerGem_ElemDefence_Light,
    &DBItemBH::rJewelers_PowerGem_ElemDefence_Magical,
    &DBItemBH::rJewelers_PowerGem_ElemDefence_Phys,
    &DBItemBH::rJewelers_PowerGem_Crafting,
    &DBItemBH::rJewelers_PowerGem_SpellAttack,
    &DBItemBH::rJewelers_PowerGem_MovementSpeed,
    &DBItemBH::rJewelers_PowerGem_Health,
    &DBItemBH::rJewelers_PowerGem_ExpGain,
    &DBItemBH::rJewelers_PowerGem_SkillExpGain,
};
static_assert(std::size(POWER_GEMS) == 31);

// The repair's touches, each after a pause with the box hidden.
struct Touch {
    float seconds;
    const char* line;
};
constexpr Touch TOUCHES[] = {
    {0.8f, "Juntilf.Repair.2"}, {1.0f, "Juntilf.Repair.3"}, {0.5f, "Juntilf.Repair.4"}, {0.5f, "Juntilf.Repair.5"}};
} // namespace

void cDia_Lorwyck_Juntilf::diaConstruct_Entry() {
    P::schedule_DispatchAll(*this);
}

void cDia_Lorwyck_Juntilf::diaConstruct_Revived() {
    P::say(*this, "Juntilf.Revived.1");
}

void cDia_Lorwyck_Juntilf::diaConstruct_AtWork() {
    P::say(*this, "Juntilf.Work.1", arg("jewel", P::name(DBSkillBH::rCraft_JewelSmith)));
    P::say(*this, "Juntilf.Work.2");
    cDiaNode* choice = nullptr;
    choice_Setup(choice, P::line("Juntilf.Work.Question"), false, nullptr);
    if (mShopRelated) addChoice_Shop(choice, mShopRelated, nullptr);
    // The jeweller names the quest by its title alone, not in the other merchants' quest label.
    if (mQuestRelated && questNotComplete()) {
        addChoice(choice, mQuestRelated->getName());
        addDiaConstructFunction(P::delegate(*this, &cDia_Lorwyck_Juntilf::diaConstruct_Quest));
    }
    // The repair is offered only to a player who can pay for it and has the brooch to hand over.
    if (questCheck(DBQuestBH::rLorwyck_Yunrul, 0) && item_HasGot(DBItem::mCurrencyItemData, REPAIR) &&
        item_HasGot(DBItemBH::rQuestItem_BrokenBroach, 1)) {
        addChoice(choice, P::name(DBItemBH::rQuestItem_BrokenBroach));
        addDiaConstructFunction(P::delegate(*this, &cDia_Lorwyck_Juntilf::diaConstruct_Quest_Broach));
    }
    addChoice(choice, P::line("Juntilf.Work.Goodbye"));
    P::say(*this, "Juntilf.Work.Farewell");
}

void cDia_Lorwyck_Juntilf::diaConstruct_AtHome() {
    P::says(*this, "Juntilf.Home", 1, 3);
    P::reply(*this, "Juntilf.Home.Player");
    P::says(*this, "Juntilf.Home", 4, 5);
}

void cDia_Lorwyck_Juntilf::diaConstruct_AtLeisure() {
    P::says(*this, "Juntilf.Leisure", 1, 3);
}

void cDia_Lorwyck_Juntilf::diaConstruct_WalkingToWork() {
    P::say(*this, "Juntilf.ToWork.1");
}

void cDia_Lorwyck_Juntilf::diaConstruct_WalkingToHome() {
    P::says(*this, "Juntilf.ToHome", 1, 2);
}

void cDia_Lorwyck_Juntilf::diaConstruct_WalkingToLeisure() {
    P::say(*this, "Juntilf.ToLeisure.1");
}

void cDia_Lorwyck_Juntilf::diaConstruct_Quest(cDiaNode*& firstNode) {
    P::quest_Delegate(*this, firstNode, 0, &cDia_Lorwyck_Juntilf::diaConstruct_QuestOffer,
                      &cDia_Lorwyck_Juntilf::diaConstruct_QuestJudging);
}

void cDia_Lorwyck_Juntilf::diaConstruct_QuestOffer() {
    P::say(*this, "Juntilf.Offer.1", arg("jewel", P::name(DBSkillBH::rCraft_JewelSmith)));
    P::says(*this, "Juntilf.Offer", 2, 4);
}

void cDia_Lorwyck_Juntilf::diaConstruct_QuestJudging() {
    P::says(*this, "Juntilf.Check", 1, 3);
    if (!specialCheck_Got10Gems()) {
        P::says(*this, "Juntilf.NotMet", 1, 2);
        P::say(*this, "Juntilf.NotMet.3", arg("elmson", P::name(DBPOIBH::rSettlement_Elmson)));
        P::say(*this, "Juntilf.NotMet.4");
        return;
    }
    // Stage 1 completes the quest; the gems stay with the player.
    P::says(*this, "Juntilf.Met", 1, 4)->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
}

void cDia_Lorwyck_Juntilf::diaConstruct_Quest_Broach(cDiaNode*& firstNode) {
    // Setting the repair's stage twice would be refused; past the brooch quest's start there is nothing to repair.
    if (!questCheck(DBQuestBH::rLorwyck_Yunrul, 0)) {
        firstNode = nullptr;
        return;
    }
    P::Branch b;
    const std::string price = currency(REPAIR);
    P::say(*this, "Juntilf.Broach.1");
    P::say(*this, "Juntilf.Broach.2", arg("brooch", P::name(DBItemBH::rQuestItem_BrokenBroach)));
    P::say(*this, "Juntilf.Broach.3");
    P::reply(*this, "Juntilf.Broach.Player");
    P::says(*this, "Juntilf.Broach", 4, 5);
    cDiaNode* choice = nullptr;
    choice_Setup(choice, P::line("Juntilf.Broach.Question", arg("price", price)), false, nullptr);
    addChoice(choice, P::line("Juntilf.Broach.Yes"));
    P::say(*this, "Juntilf.Repair.1", arg("currency", currency()));
    // The jeweller works with the box hidden, pausing between touches.
    for (const Touch& t : TOUCHES) {
        P::pause(*this, t.seconds);
        P::say(*this, t.line);
    }
    P::reply(*this, "Juntilf.Repair.Player", arg("price", price));
    // Stage 1 takes the price and the broken brooch and gives the repaired one.
    P::says(*this, "Juntilf.Repair", 6, 9)->action_Set(cAction::crQuest_Set(DBQuestBH::rLorwyck_Yunrul, 1, nullptr));
    addChoice(choice, P::line("Juntilf.Broach.No"));
    P::says(*this, "Juntilf.Refused", 1, 2);
    firstNode = b.first();
}

bool cDia_Lorwyck_Juntilf::specialCheck_Got10Gems() {
    const cEntity* e = cDialogueManager::mSource_PlayerEntity;
    const cInventory* bag = e ? e->mInventory : nullptr;
    if (!bag) return false;
    int64_t total = 0;
    for (cItemData* const* gem : POWER_GEMS) {
        if (!*gem) continue;
        total += bag->getQuantity(*gem);
        if (total >= GEMS) return true;
    }
    return false;
}
