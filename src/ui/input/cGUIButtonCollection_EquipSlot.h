#pragma once

#include <vector>

class cBuff;
class cGUIButton_InvSlot;
class cItem;
class cItemData;
class cWindow;
namespace pf {
class Image;
class Label;
class Object;
} // namespace pf

// One slot of the equipment window: its item slot button ("buttonItemSlot") and the slot's name
// ("text"), shown while the slot is empty.
class cGUIButtonCollection_EquipSlot {
public:
    pf::Object* mGameObject = nullptr;
    // One picture and one text per buff row beside the slot, parallel; either may be empty (no rows).
    std::vector<pf::Image*> mBuff_Image;
    std::vector<pf::Label*> mBuff_Text;
    pf::Label* mText_SlotLabel = nullptr;
    cGUIButton_InvSlot* mInvSlotButton = nullptr;

    cGUIButtonCollection_EquipSlot(pf::Object* gameObjectIn, cWindow* parentWindowIn, int slotIndexIn);

    void syncToItem(const cItem* itemIn, bool isFromShop);
    void syncToItemData(const cItemData* itemDataIn);
    // Row i shows the buff, or hides for none.
    void syncToItem_Sub(int buffIndexIn, const cBuff* buffIn);

private:
    void syncRows(const cItemData* kindIn);
};
