#pragma once

#include <memory>
#include <vector>

class cItem;
class cItemData;
class cQuestData;

// One shop: the kinds a shopkeeper sells in unlimited supply, in the order they were added, and
// the rules that lock the stock. The entries are item instances of no inventory, owned here; their
// quantity means nothing. Never saved: what changes the offer is the found flags and the quest.
class cShopData {
public:
    // The stock; its length is the capacity, entries at and past mTotalItems are none.
    std::vector<std::unique_ptr<cItem>> mItemArray;
    int mIndexInDatabase = -1;
    int mTotalItems = 0;
    // A kind is sold only once the player found one of it in this game.
    bool mShopRule_HasToHaveFoundItemBeforeSelling = false;
    // The whole stock is locked except while this quest stands at the given child stage.
    cQuestData* mShopRule_LockedBehindQuestAt = nullptr;
    int mShopRule_LockedBehindQuestAt_Value = 0;

    explicit cShopData(int arraySizeIn);
    ~cShopData();
    // The same kind may be added twice; it then shows twice.
    void addItem(cItemData* itemDataIn);
    cItem* getSafe(int indexIn) const;
    bool isShopItemLocked(const cItem* itemIn) const;
};
