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
    // The buff rows beside the slot come with the equipment rules. LATER(items)
    std::vector<pf::Image*> mBuff_Image;
    std::vector<pf::Label*> mBuff_Text;
    pf::Label* mText_SlotLabel = nullptr;
    cGUIButton_InvSlot* mInvSlotButton = nullptr;

    cGUIButtonCollection_EquipSlot(pf::Object* gameObjectIn, cWindow* parentWindowIn, int slotIndexIn);

    void syncToItem(const cItem* itemIn, bool isFromShop);
    void syncToItemData(const cItemData* itemDataIn);
};
