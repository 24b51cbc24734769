// Shops open from their keepers' conversations: the plaza keepers' trees, built with the shop table, the
// characters and the dialogue registry as the game loads them, hold a shop answer for every stall of the table.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "content/DBCharacterBH.h"
#include "content/DBDialogueBH.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "content/DBShopBH.h"
#include "entities/cCharacterData.h"
#include "items/trade/DBShop.h"
#include "story/cDia.h"
#include "story/cDiaNode.h"
#include "text/cLanguage.h"

namespace {

// The shops that the tree's shop answers open, in the order the tree reaches them.
std::vector<cShopData*> shopAnswers(cDia* d) {
    std::vector<cShopData*> out;
    d->dia_Request();
    std::set<cDiaNode*> seen;
    std::vector<cDiaNode*> todo{cDia::mDiaNode_Entry};
    while (!todo.empty()) {
        cDiaNode* n = todo.back();
        todo.pop_back();
        if (!n || !seen.insert(n).second) continue;
        if (n->mType == cDiaNode::TYPE_SHOP) out.push_back(n->mShopData);
        todo.push_back(n->mDiaNode_Next);
        for (auto it = n->mDiaNode_Choices.rbegin(); it != n->mDiaNode_Choices.rend(); ++it)
            todo.push_back(*it);
    }
    return out;
}

TEST(ShopKeepers, EveryStallOpensFromItsKeepersConversation) {
    cLanguage::init();
    DBItemBH items;
    items.loadDatabase();
    DBShopBH shops;
    shops.loadDatabase();
    DBQuestBH quests;
    quests.loadDatabase();
    DBCharacterBH characters;
    characters.loadDatabase();
    DBDialogueBH registry;
    registry.loadDatabase();
    using S = DBShopBH;
    using C = DBCharacterBH;
    struct Case {
        cCharacterData* keeper;
        std::vector<cShopData*> want;
    };
    const Case cases[] = {{C::rLorwyck_FeastMaker, {S::rLorwyck_FeastMaker}},
                          {C::rLorwyck_Quen, {S::rShop_General, S::rShop_QuestLocked}},
                          {C::rLorwyck_Werline, {S::rShop_FoundFirst}}};
    std::set<cShopData*> reached;
    for (const Case& c : cases) {
        ASSERT_NE(c.keeper, nullptr);
        ASSERT_NE(c.keeper->mDialogue, nullptr) << c.keeper->mName;
        const std::vector<cShopData*> got = shopAnswers(c.keeper->mDialogue);
        EXPECT_EQ(got, c.want) << c.keeper->mName;
        reached.insert(got.begin(), got.end());
    }
    // No stall of the table is left without a keeper.
    for (int i = 0; i < DBShop::mTotal; ++i)
        EXPECT_TRUE(reached.count(DBShop::getSafe(i))) << "shop " << i;
}

} // namespace
