// Shops open from their keepers' conversations: the shop table, the characters and the dialogue registry as
// the game loads them bind every town shop to one keeper, and the plaza keepers' trees hold its shop answer.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "ambience/cSchedule.h"
#include "content/DBCharacterBH.h"
#include "content/DBDialogueBH.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "content/DBShopBH.h"
#include "entities/cCharacterData.h"
#include "items/trade/DBShop.h"
#include "story/DBDialogue.h"
#include "story/cDia.h"
#include "story/cDiaNode.h"
#include "story/cDialogueManager.h"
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

TEST(ShopKeepers, EveryTownShopIsBoundToItsKeeperAndThePlazaKeepersOpenTheirOwn) {
    cLanguage::init();
    // The quest rows are made before any table loads, as the game makes them.
    DBQuestBH quests;
    DBItemBH items;
    items.loadDatabase();
    DBShopBH shops;
    shops.loadDatabase();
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
                          {C::rLorwyck_Quen, {S::rLorwyck_Quen}},
                          {C::rLorwyck_Werline, {S::rLorwyck_Werline}}};
    for (const Case& c : cases) {
        ASSERT_NE(c.keeper, nullptr);
        ASSERT_NE(c.keeper->mDialogue, nullptr) << c.keeper->mName;
        // A keeper offers the shop while at work.
        cDialogueManager::mSource_TalkingToCharacter = c.keeper;
        const int was = c.keeper->mScheduleState_Current;
        c.keeper->mScheduleState_Current = cSchedule::STATE_ATWORK;
        EXPECT_EQ(shopAnswers(c.keeper->mDialogue), c.want) << c.keeper->mName;
        c.keeper->mScheduleState_Current = was;
        cDialogueManager::mSource_TalkingToCharacter = nullptr;
    }
    // Each town shop has exactly one keeper in the registry; the roguelike merchants' scripts open theirs.
    std::map<cShopData*, int> bound;
    for (int i = 0; i < DBDialogue::mTotal; ++i)
        if (cDia* d = DBDialogue::getSafe(i); d && d->mShopRelated) ++bound[d->mShopRelated];
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(bound[DBShop::getSafe(i)], 1) << "shop " << i;
    EXPECT_EQ(bound[S::rShop_LorwyckLibrary], 1);
    for (int i = 50; i < DBShop::mTotal; ++i)
        EXPECT_EQ(bound.count(DBShop::getSafe(i)), 0u) << "shop " << i;
}

} // namespace
