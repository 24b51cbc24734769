/*
 * Shows one equipment slot: its inventory button, a label for the empty slot and rows describing
 * the item's buffs. Both sync methods switch the label and pass the item data, or null, to
 * syncRows, which sets or hides each row through syncToItem_Sub.
 */
#include "ui/input/cGUIButtonCollection_EquipSlot.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "combat/cBuff.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "ui/cWindow.h"
#include "ui/input/cGUIButton_InvSlot.h"

cGUIButtonCollection_EquipSlot::cGUIButtonCollection_EquipSlot(pf::Object* gameObjectIn, cWindow* parentWindowIn,
                                                               int slotIndexIn)
    : mGameObject(gameObjectIn) {
    pf::Object* slot = gameObjectIn ? gameObjectIn->findChild("buttonItemSlot") : nullptr;
    // A missing child is logged and mInvSlotButton is not assigned; the label is still looked up
    // afterwards.
    if (!slot) {
        cUtil::log(cTextCol::red("ERROR - equipment slot " + std::to_string(slotIndexIn) + " has no buttonItemSlot"));
    } else if (parentWindowIn) {
        mInvSlotButton =
            parentWindowIn->button_CreateFromUIImageTransform_AsInvSlot(slot, nullptr, cWindow::AUDIOTYPE_NORMALCLICK);
        mInvSlotButton->mIndexInGUISlot = slotIndexIn;
    }
    if (pf::Object* t = gameObjectIn ? gameObjectIn->findChild("text") : nullptr)
        mText_SlotLabel = t->getComponent<pf::Label>();
}

void cGUIButtonCollection_EquipSlot::syncToItem(const cItem* itemIn, bool isFromShop) {
    if (mText_SlotLabel && mText_SlotLabel->object()) mText_SlotLabel->object()->setActive(itemIn == nullptr);
    // Shop items count even when not active in the pool. For any other inactive item the label is
    // hidden but the rows stay empty.
    const bool shows = itemIn && (itemIn->mPooled_IsActive || isFromShop);
    syncRows(shows ? itemIn->mItemData : nullptr);
}

void cGUIButtonCollection_EquipSlot::syncToItemData(const cItemData* itemDataIn) {
    if (mText_SlotLabel && mText_SlotLabel->object()) mText_SlotLabel->object()->setActive(itemDataIn == nullptr);
    syncRows(itemDataIn);
}

void cGUIButtonCollection_EquipSlot::syncRows(const cItemData* kindIn) {
    const size_t rows = std::min(mBuff_Image.size(), mBuff_Text.size());
    for (size_t i = 0; i < rows; i++) {
        // Both the declared total and the real list size limit the rows. With three rows and a
        // total of 2, the third gets null and is hidden.
        const bool has = kindIn && static_cast<int>(i) < kindIn->mBuffTotal && i < kindIn->mBuff.size();
        syncToItem_Sub(static_cast<int>(i), has ? &kindIn->mBuff[i] : nullptr);
    }
}

void cGUIButtonCollection_EquipSlot::syncToItem_Sub(int buffIndexIn, const cBuff* buffIn) {
    if (buffIndexIn < 0) return;
    const auto i = static_cast<size_t>(buffIndexIn);
    pf::Image* image = i < mBuff_Image.size() ? mBuff_Image[i] : nullptr;
    pf::Label* text = i < mBuff_Text.size() ? mBuff_Text[i] : nullptr;
    if (image && image->object()) image->object()->setActive(buffIn != nullptr);
    if (text && text->object()) text->object()->setActive(buffIn != nullptr);
    if (!buffIn) return;
    if (image) image->setSprite(cBuff::getItemBuffSpriteSafe(buffIn->mType));
    if (!text) return;
    // These amounts are fractions shown as percentages, cut to whole numbers: 0.25 gives +25% and
    // 0.125 gives +12%.
    if (buffIn->mType == cBuff::TYPE_MOVEMENT || buffIn->mType == cBuff::TYPE_HPMULT)
        text->setText(fmt::format("+{}%", static_cast<int>(buffIn->mAmount * 100.0f)));
    else if (buffIn->mType == cBuff::TYPE_COMBATSPEED_DISPLAYPURPOSESONLY)
        text->setText(fmt::format("{}", buffIn->mAmount));
}
