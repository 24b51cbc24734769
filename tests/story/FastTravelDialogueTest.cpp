// The travel master's tree: the trip is offered, at its price, once two carrier stops are known; choosing it
// ends on the action that opens the map for choosing a destination, and nothing is taken in the talk itself.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../items/ItemsFixture.h"
#include "items/DBItem.h"
#include "rules/cActionManager.h"
#include "story/DBPOI.h"
#include "story/cDiaNode.h"
#include "story/cDialogueManager.h"
#include "story/cPOIData.h"
#include "story/scripts/Services/cDia__FastTravel.h"

namespace {

// The first answer below the choice node that follows the greeting, or none.
cDiaNode* choiceAfterGreeting() {
    cDiaNode* entry = cDia::mDiaNode_Entry;
    return entry && entry->mDiaNode_Next && entry->mDiaNode_Next->mType == cDiaNode::TYPE_CHOICE ? entry->mDiaNode_Next
                                                                                                 : nullptr;
}

} // namespace

TEST(FastTravelDialogue, TheTripIsOfferedAtItsPriceOnceTwoStopsAreKnown) {
    itemsfixture::ItemWorld world;
    cDialogueManager::mSource_PlayerEntity = &world.hero;
    cItemData* gold = itemsfixture::ItemWorld::kind(cItemData::BASETYPE_PICKUP_NOTREALITEM, "Gold");
    DBItem::mCurrencyItemData = gold;
    const size_t placesBefore = DBPOI::mData.size();
    std::vector<cPOIData*> stops;
    for (int i = 0; i < 2; ++i) {
        DBPOI::mData.push_back(std::make_unique<cPOIData>());
        stops.push_back(DBPOI::mData.back().get());
        stops.back()->mType = cPOIData::BASETYPE_FASTTRAVEL;
    }
    struct Case {
        const char* what;
        int known;
        int64_t gold;
        int answers;
        bool offersTrip;
    };
    const Case cases[] = {
        {"one stop known: no choice", 1, 5000, 0, false},
        {"two stops, the price in hand", 2, 2000, 2, true},
        {"two stops, short of the price", 2, 1999, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 2; ++i)
            stops[static_cast<size_t>(i)]->mDiscovery_HasDiscovered = i < c.known;
        world.hero.mInventory->resetToEmpty_ForLoading();
        world.give(gold, c.gold);
        cDia__FastTravel script;
        script.dia_Request();
        cDiaNode* q = choiceAfterGreeting();
        if (c.answers == 0) {
            EXPECT_EQ(q, nullptr);
            continue;
        }
        ASSERT_NE(q, nullptr);
        ASSERT_EQ(q->mDiaNode_ChoicesTotal, c.answers);
        const cDiaNode* reply = q->getChoiceSafe(0)->mDiaNode_Next;
        ASSERT_NE(reply, nullptr);
        EXPECT_EQ(reply->mAction && reply->mAction->mActionIndex == cActionManager::GAME_FASTTRAVEL_REQUESETSETUP,
                  c.offersTrip);
        EXPECT_EQ(world.hero.mInventory->getQuantity(gold), c.gold) << "the talk takes nothing";
    }
    DBPOI::mData.resize(placesBefore);
    DBItem::mCurrencyItemData = nullptr;
    cDialogueManager::mSource_PlayerEntity = nullptr;
}
