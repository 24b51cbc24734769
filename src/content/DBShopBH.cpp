#include "content/DBShopBH.h"

#include <initializer_list>

#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "platform/Log.h"

DBShopBH::DBShopBH() {
    mInstance = this;
}

namespace {
void stock(cShopData* s, std::initializer_list<cItemData*> kinds) {
    for (cItemData* k : kinds)
        if (k) s->addItem(k);
}
} // namespace

void DBShopBH::loadDatabase() {
    setArraySize(TOTAL_SHOPS);
    using I = DBItemBH;
    // 0: the general store. Eleven kinds, so its list turns over three pages.
    cr(rShop_General, 11);
    stock(rShop_General, {I::rHealth_S, I::rHealth_M, I::rMana_S, I::rMana_M, I::rBreadRoll_S, I::rApple, I::rWater,
                          I::rRawMeat_S, I::rBandage_S, I::rSalt, I::rHoney});
    // 1: sells a kind only once the player has found one of it.
    cr(rShop_FoundFirst, 6);
    rShop_FoundFirst->mShopRule_HasToHaveFoundItemBeforeSelling = true;
    stock(rShop_FoundFirst, {I::rApple, I::rPeach, I::rPear, I::rRedBerries, I::rLemon, I::rHealth_L});
    // 2: open while the camel quest stands at its root stage; the quest table ties the quest when it
    // loads, after the shops.
    cr(rShop_QuestLocked, 4);
    rShop_QuestLocked->mShopRule_LockedBehindQuestAt = DBQuestBH::r_CamelMount;
    rShop_QuestLocked->mShopRule_LockedBehindQuestAt_Value = 0;
    stock(rShop_QuestLocked, {I::rHaste_S, I::rPower_S, I::rWisdom_S, I::rElixer_S});
    // 3: the feast maker's food stall in the plaza, a stand-in until the town's shops are laid out.
    cr(rLorwyck_FeastMaker, 5);
    stock(rLorwyck_FeastMaker, {I::rBreadRoll_S, I::rApple, I::rRawMeat_S, I::rHoney, I::rWater});
    // Every stall has a keeper who opens it from the conversation: the dialogue registry binds Quen to the
    // general store and Werline to the found-first stall, and Quen also keeps the camel quest's stall.
    rLorwyck_Quen = rShop_General;
    rLorwyck_Werline = rShop_FoundFirst;
    pf::logInfo("Database shop BH loaded! Total={}", mTotal);
}
