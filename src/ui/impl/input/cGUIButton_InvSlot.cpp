/*
 * Builds the square slots that show items and abilities, and paints them. buildTemplate lays out
 * named child objects, the constructor finds the parts again by those names, and the setFrom
 * methods fill a slot through the small setters. Each filler writes picture, equipped mark,
 * cooldown, quantity and glow, or hands over to empty(), so a reused slot shows nothing of its
 * earlier content. The fillers differ in which link field they write, so check that before relying
 * on one.
 */
#include "ui/input/cGUIButton_InvSlot.h"
#include "platform/Sprite.h"

#include "ui/cGUITemplates.h"
#include <fmt/format.h>

#include "combat/cAbilityData.h"
#include "core/cGameSettings.h"
#include "entities/cEntity.h"
#include "entities/cPlayerData.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "platform/Atlas.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "ui/cWindow.h"
#include "ui/input/cGUIButton_Widgets.h"
#include "ui/messages/cGUI_ItemGlow.h"

// Ownership moves into button_Register with the unique_ptr and the caller gets a borrowed pointer.
// The downcast relies on button_Register handing back the very button it was given. A null
// transform registers nothing.
cGUIButton_InvSlot* cWindow::button_CreateFromUIImageTransform_AsInvSlot(pf::Object* transformIn,
                                                                         std::shared_ptr<cAction> action_OnPressedIn,
                                                                         int audioType) {
    if (!transformIn) return nullptr;
    auto b = std::make_unique<cGUIButton_InvSlot>(this, transformIn);
    b->mSFX_AudioType = audioType;
    b->mAction_OnPressed = std::move(action_OnPressedIn);
    return static_cast<cGUIButton_InvSlot*>(button_Register(std::move(b)));
}

namespace {
// A missing parent, child or component ends in null, so a layout may lack parts; each setter
// checks its own part first.
template <typename T> T* childComponent(pf::Object* o, const char* name) {
    pf::Object* c = o ? o->findChild(name) : nullptr;
    return c ? c->getComponent<T>() : nullptr;
}
} // namespace

// The child names are a contract with the constructor, which looks parts up by these strings, so a
// renamed child silently stays unfilled. Sizes are fractions of sizeIn: at 100 the equipped mark
// is 25 wide at (35, 35) and the quantity font size is 30.
pf::Object* cGUIButton_InvSlot::buildTemplate(pf::Object* parentIn, const std::string& nameIn, pf::Vec2 atIn,
                                              float sizeIn) {
    pf::Object* s = cGUITemplates::rectChild(parentIn, nameIn, {sizeIn, sizeIn}, atIn);
    // A dark rim around a lighter well, so neighbouring slots read apart.
    cGUITemplates::guiImage(s, "gui_slot", {24, 26, 34, 255});
    cGUITemplates::guiImage(cGUITemplates::rectChild(s, "well", {sizeIn * 0.88f, sizeIn * 0.88f}, {0, 0}),
                            "gui_slotWell", {70, 66, 60, 255});
    pf::Object* glow = cGUITemplates::rectChild(s, "imageGlow", {sizeIn * 0.9f, sizeIn * 0.9f}, {0, 0});
    glow->addComponent<pf::Image>();
    glow->addComponent<cGUI_ItemGlow>();
    pf::Object* item = cGUITemplates::rectChild(s, "imageItem", {sizeIn * 0.8f, sizeIn * 0.8f}, {0, 0});
    item->addComponent<pf::Image>();
    item->setActive(false);
    pf::Object* equipped = cGUITemplates::rectChild(s, "imageEquipped", {sizeIn * 0.25f, sizeIn * 0.25f},
                                                    {sizeIn * 0.35f, sizeIn * 0.35f});
    cGUITemplates::guiImage(equipped, "gui_equipped", {230, 196, 80, 255});
    pf::Object* cooldown = cGUITemplates::rectChild(s, "imageCooldown", {sizeIn, sizeIn}, {0, 0});
    cooldown->addComponent<pf::Image>()->setColor({0, 0, 0, 150});
    cooldown->addComponent<cGUIItemCooldown>();
    cooldown->setActive(false);
    cGUITemplates::rectChild(s, "buttonIcon", {sizeIn * 0.3f, sizeIn * 0.3f}, {-sizeIn * 0.35f, sizeIn * 0.35f});
    auto* q = cGUITemplates::rectChild(s, "textQuantity", {sizeIn, sizeIn * 0.35f}, {sizeIn * 0.1f, -sizeIn * 0.32f})
                  ->addComponent<pf::Label>("");
    q->setFontSize(sizeIn * 0.3f);
    return s;
}

// The arrows sit halfSpanIn to each side of atIn: with atIn.x 0 and halfSpanIn 150 they are at
// -150 and 150.
void cGUIButton_InvSlot::buildPageControls(pf::Object* parentIn, pf::Vec2 atIn, float halfSpanIn) {
    cGUITemplates::guiImage(
        cGUITemplates::rectChild(parentIn, "buttonPagePrev", {56, 56}, {atIn.x - halfSpanIn, atIn.y}), "gui_pagePrev",
        {92, 74, 48, 255});
    cGUITemplates::guiImage(
        cGUITemplates::rectChild(parentIn, "buttonPageNext", {56, 56}, {atIn.x + halfSpanIn, atIn.y}), "gui_pageNext",
        {92, 74, 48, 255});
    pf::Object* middle = cGUITemplates::rectChild(parentIn, "buttonPageMiddle", {200, 48}, atIn);
    auto* l = cGUITemplates::rectChild(middle, "text", {200, 48}, {0, 0})->addComponent<pf::Label>("");
    l->setFontSize(28);
    l->setColor({240, 228, 200, 255});
}

cGUIButton_InvSlot::cGUIButton_InvSlot(cWindow* parentWindowIn, pf::Object* gameObjectIn)
    : cGUIButton(parentWindowIn, gameObjectIn, AUDIOTYPE_NORMALCLICK) {
    mImage_Equipped = childComponent<pf::Image>(gameObjectIn, "imageEquipped");
    mCooldown = childComponent<cGUIItemCooldown>(gameObjectIn, "imageCooldown");
    mImage_Item = childComponent<pf::Image>(gameObjectIn, "imageItem");
    mItemGlow = childComponent<cGUI_ItemGlow>(gameObjectIn, "imageGlow");
    mImage_ConsoleIcon = childComponent<pf::Image>(gameObjectIn, "buttonIcon");
    // Our labels are plain text; rich quantity labels would take precedence.
    mText_Quantity = childComponent<pf::Label>(gameObjectIn, "textQuantity");
    // buildTemplate leaves the mark switched on, so it has to be hidden here before an item is
    // set.
    setEquipped(false);
}

// The cap depends on the label kind, so richLabelIn must describe the label that writeQuantity
// will pick. Counts at or above the limit become a fixed text.
std::string cGUIButton_InvSlot::quantityText(int64_t quantityIn, bool richLabelIn) {
    if (richLabelIn && quantityIn >= QUANTITY_LIMIT_RICH) return ">9,999";
    if (!richLabelIn && quantityIn >= QUANTITY_LIMIT_PLAIN) return ">999999";
    return std::to_string(quantityIn);
}

// The rich label wins when both exist. Colour is written with each text, so the red of a short
// quantity does not linger on a reused slot.
void cGUIButton_InvSlot::writeQuantity(const std::string& textIn, const cEngineColor& colIn) {
    pf::Label* l = mTMP_Quantity ? mTMP_Quantity : mText_Quantity;
    if (!l) return;
    l->setText(textIn);
    l->setColor(colIn.toColor32());
}

// Null hides the picture object but leaves the old sprite in the image. A new sprite has to be in
// place before setNativeSize, so that the size is taken for it and not for the previous one.
void cGUIButton_InvSlot::setItemSprite(pf::Sprite* spriteIn) {
    if (!mImage_Item) return;
    if (!spriteIn) {
        if (mImage_Item->object()) mImage_Item->object()->setActive(false);
        return;
    }
    mImage_Item->setSprite(spriteIn);
    mImage_Item->setColor({255, 255, 255, 255});
    if (mImage_Item->object()) mImage_Item->object()->setActive(true);
    mImage_Item->setNativeSize();
}

void cGUIButton_InvSlot::setEquipped(bool valIn) {
    if (mImage_Equipped && mImage_Equipped->object()) mImage_Equipped->object()->setActive(valIn);
}

void cGUIButton_InvSlot::setQuantity(int64_t quantityIn) {
    writeQuantity(quantityText(quantityIn, mTMP_Quantity != nullptr), cGameSettings::COLOR_ITEM_QUANTITY);
}

void cGUIButton_InvSlot::setQuantity(int64_t quantityIn, bool hasEnoughQuantity) {
    writeQuantity(quantityText(quantityIn, mTMP_Quantity != nullptr),
                  hasEnoughQuantity ? cGameSettings::COLOR_ITEM_QUANTITY : cColor::mColor_Text_Red.mColor);
}

// Ranks count from zero but show from one: rankIn 0 reads +1 and 4 reads +5.
void cGUIButton_InvSlot::setQuantity_AsRank(int rankIn) {
    writeQuantity(fmt::format("+{}", rankIn + 1), cColor::mOrmetColor_Text_Gold);
}

void cGUIButton_InvSlot::setQuantityBlank() {
    pf::Label* l = mTMP_Quantity ? mTMP_Quantity : mText_Quantity;
    if (l) l->setText("");
}

void cGUIButton_InvSlot::setItemGlow(const cColor* colIn) {
    if (mItemGlow) mItemGlow->setActive(colIn);
}

void cGUIButton_InvSlot::setCooldown(float valIn, float maxIn, bool) {
    if (mCooldown) mCooldown->set(valIn, maxIn);
}

// The order matters: cGUIItemCooldown::set clears mIgnoreUpdate, so raising the flag first would
// be undone. At 1 of 1 the overlay has its full size and stands still until the next set call.
void cGUIButton_InvSlot::setCooldown_AsFull_DontUpdate() {
    if (!mCooldown) return;
    mCooldown->set(1, 1);
    mCooldown->mIgnoreUpdate = true;
}

// Resets the visible parts and leaves the link fields to the caller. Setting the cooldown to 0
// also lifts a freeze left by setCooldown_AsFull_DontUpdate.
void cGUIButton_InvSlot::empty() {
    setCooldown(0, 1, false);
    setItemSprite(nullptr);
    setQuantityBlank();
    setEquipped(false);
    setItemGlow(nullptr);
}

// Shows one item instance. mLinkedItemData is cleared and mLinkedItem is not touched, so linking
// the instance is left to the caller.
void cGUIButton_InvSlot::setFromItem(const cItem* i, cPlayerData* playerDataIn, bool forceSetQuantityInItem) {
    mLinkedItemData = nullptr;
    if (!i || !i->mItemData) {
        empty();
        return;
    }
    cItemData* d = i->mItemData;
    setItemSprite(d->mSprite);
    setEquipped(i->mEquippedToSlot >= 0);
    // That player's time left for the kind, out of the kind's own cooldown.
    const int idx = d->mIndexInDatabase;
    // The index is checked at both ends: -1, or 5 with a list of 5, gives no cooldown instead of a
    // read outside the list.
    const float left = playerDataIn && idx >= 0 && idx < static_cast<int>(playerDataIn->mCooldown_TimeLeft.size())
                           ? playerDataIn->mCooldown_TimeLeft[static_cast<size_t>(idx)]
                           : 0.0f;
    setCooldown(left, d->mCooldown_DelayMS > 0 ? d->mCooldown_DelayMS : 1.0f, false);
    cInventory* carried =
        playerDataIn && playerDataIn->mLinkedEntity ? playerDataIn->mLinkedEntity->mInventory : nullptr;
    // An item linked to an inventory, or a forced call, shows its own stack; another item shows
    // how many of its kind the player's entity carries. A linked stack of 3 reads 3 even if the
    // inventory holds 20 in total.
    if (i->mInventory_Linked || forceSetQuantityInItem)
        setQuantity(i->mQuantity);
    else if (carried)
        setQuantity(carried->getQuantity(d));
    else
        setQuantityBlank();
    setItemGlow(d->mColorGlow ? &*d->mColorGlow : nullptr);
}

// Shows a kind rather than an instance, so mLinkedItem is dropped and an item from earlier use is
// not mistaken for the content. hasEnoughQuantity only picks the colour and has no effect when
// quantityAsBlank is set.
void cGUIButton_InvSlot::setFromItemData_Crafting(cItemData* itemDataIn, int64_t quantityIn, bool quantityAsBlank,
                                                  bool hasEnoughQuantity) {
    mLinkedItem = nullptr;
    mLinkedItemData = itemDataIn;
    if (!itemDataIn) {
        empty();
        return;
    }
    setItemSprite(itemDataIn->mSprite);
    setEquipped(false);
    setCooldown(0, 1, false);
    if (quantityAsBlank)
        setQuantityBlank();
    else
        setQuantity(quantityIn, hasEnoughQuantity);
    setItemGlow(itemDataIn->mColorGlow ? &*itemDataIn->mColorGlow : nullptr);
}

void cGUIButton_InvSlot::setFromItemData_Hotbar(cItemData* itemDataIn, cPlayerData* playerDataIn, int64_t quantityIn,
                                                bool isEquippedIn, bool showQuantity) {
    // The instance link is the owning window's to set, before or after.
    mLinkedItemData = itemDataIn;
    if (!itemDataIn) {
        empty();
        return;
    }
    setItemSprite(itemDataIn->mSprite);
    setEquipped(isEquippedIn);
    // The item-use cooldown of the kind, in seconds left out of the kind's own cooldown.
    const int idx = itemDataIn->mIndexInDatabase;
    const float left = playerDataIn && idx >= 0 && idx < static_cast<int>(playerDataIn->mCooldown_TimeLeft.size())
                           ? playerDataIn->mCooldown_TimeLeft[static_cast<size_t>(idx)]
                           : 0.0f;
    setCooldown(left, itemDataIn->mCooldown_DelayMS > 0 ? itemDataIn->mCooldown_DelayMS : 1.0f, false);
    if (showQuantity)
        setQuantity(quantityIn);
    else
        setQuantityBlank();
    setItemGlow(itemDataIn->mColorGlow ? &*itemDataIn->mColorGlow : nullptr);
}

// Links the instance before the check, so passing null also drops the item linked earlier.
// Quantity stays blank and the mark off, even for an equipped item.
void cGUIButton_InvSlot::setFromItem_Enchanting(cItem* itemIn) {
    mLinkedItem = itemIn;
    mLinkedItemData = nullptr;
    if (!itemIn || !itemIn->mItemData) {
        empty();
        return;
    }
    cItemData* d = itemIn->mItemData;
    setItemSprite(d->mSprite);
    setEquipped(false);
    setCooldown(0, 1, false);
    setQuantityBlank();
    setItemGlow(d->mColorGlow ? &*d->mColorGlow : nullptr);
}

// Writes neither link field, so the caller keeps them in step with the ability shown. Cooldowns
// come from a list of their own, indexed by the ability's database index.
void cGUIButton_InvSlot::setFromAbilityData_Hotbar(cAbilityData* abilityIn, cPlayerData* playerDataIn) {
    if (!abilityIn) {
        empty();
        return;
    }
    setItemSprite(abilityIn->mSprite);
    setEquipped(false);
    // The ability's cooldown, in seconds left out of its own; a bar without a player shows none.
    const int id = abilityIn->mIndexInDatabase;
    const float left = playerDataIn && id >= 0 && id < static_cast<int>(playerDataIn->mAbilityCooldown_TimeLeft.size())
                           ? playerDataIn->mAbilityCooldown_TimeLeft[static_cast<size_t>(id)]
                           : 0.0f;
    setCooldown(left, abilityIn->mCooldown_DelayMS > 0 ? abilityIn->mCooldown_DelayMS : 1.0f, false);
    setQuantityBlank();
    setItemGlow(nullptr);
}
