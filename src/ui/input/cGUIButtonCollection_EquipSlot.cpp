/*
 * Binds one equipment slot's scene objects to an item slot button and a name label, then shows the
 * label only while the slot is empty. The constructor does the lookups; the two sync methods
 * switch the label afterwards.
 */
#include "ui/input/cGUIButtonCollection_EquipSlot.h"

#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "ui/input/cGUIButton_InvSlot.h"
#include "ui/cWindow.h"

cGUIButtonCollection_EquipSlot::cGUIButtonCollection_EquipSlot(pf::Object* gameObjectIn, cWindow* parentWindowIn,
                                                               int slotIndexIn)
    : mGameObject(gameObjectIn) {
    pf::Object* slot = gameObjectIn ? gameObjectIn->findChild("buttonItemSlot") : nullptr;
    // A null game object also ends up here. mInvSlotButton then stays null, as it does without a
    // parent window, so users must test it.
    if (!slot) {
        cUtil::log(cTextCol::red("ERROR - equipment slot " + std::to_string(slotIndexIn) + " has no buttonItemSlot"));
    } else if (parentWindowIn) {
        mInvSlotButton =
            parentWindowIn->button_CreateFromUIImageTransform_AsInvSlot(slot, nullptr, cWindow::AUDIOTYPE_NORMALCLICK);
        // Ties the button to its slot number, so code given the button can tell which slot it
        // stands for.
        mInvSlotButton->mIndexInGUISlot = slotIndexIn;
    }
    if (pf::Object* t = gameObjectIn ? gameObjectIn->findChild("text") : nullptr)
        mText_SlotLabel = t->getComponent<pf::Label>();
}

// Passing null means the slot is empty and brings the name back. The second argument has no effect
// here.
void cGUIButtonCollection_EquipSlot::syncToItem(const cItem* itemIn, bool) {
    if (mText_SlotLabel && mText_SlotLabel->object()) mText_SlotLabel->object()->setActive(itemIn == nullptr);
}

void cGUIButtonCollection_EquipSlot::syncToItemData(const cItemData* itemDataIn) {
    if (mText_SlotLabel && mText_SlotLabel->object()) mText_SlotLabel->object()->setActive(itemDataIn == nullptr);
}
