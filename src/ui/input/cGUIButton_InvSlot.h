#pragma once

#include <cstdint>
#include <string>

#include "platform/Math.h"
#include "ui/cGUIButton.h"

class cAbilityData;
class cGUIItemCooldown;
class cGUI_ItemGlow;
class cItem;
class cItemData;
class cPlayerData;
namespace pf {
class Sprite;
}

// The square item slot of every item window: item picture, quantity, glow and equipped mark. It also
// remembers the item or item type it stands for; the owning window decides what that is.
class cGUIButton_InvSlot : public cGUIButton {
public:
    // A plain quantity label shows up to this before it gives up.
    static constexpr int64_t QUANTITY_LIMIT_PLAIN = 1000000;
    static constexpr int64_t QUANTITY_LIMIT_RICH = 10000;

    pf::Image* mImage_Equipped = nullptr;
    cGUIItemCooldown* mCooldown = nullptr;
    pf::Image* mImage_Item = nullptr;
    cGUI_ItemGlow* mItemGlow = nullptr;
    pf::Image* mImage_ConsoleIcon = nullptr;
    pf::Label* mText_Quantity = nullptr;
    pf::Label* mTMP_Quantity = nullptr;
    cItem* mLinkedItem = nullptr;
    cItemData* mLinkedItemData = nullptr;
    int mSlotPosition = 0;
    int mIndexInGUISlot = -1;

    cGUIButton_InvSlot(cWindow* parentWindowIn, pf::Object* gameObjectIn);
    // The stand-in slot layout with every child the slot looks up.
    static pf::Object* buildTemplate(pf::Object* parentIn, const std::string& nameIn, pf::Vec2 atIn, float sizeIn);
    // The previous and next page buttons and the page label under a list.
    static void buildPageControls(pf::Object* parentIn, pf::Vec2 atIn, float halfSpanIn);

    // The text a quantity label shows: plain digits, or the overflow mark past the label's limit.
    static std::string quantityText(int64_t quantityIn, bool richLabelIn);

    // The picture at the sprite's own size: the art is drawn for the slot.
    void setItemSprite(pf::Sprite* spriteIn);
    void setEquipped(bool valIn);
    void setQuantity(int64_t quantityIn);
    void setQuantity(int64_t quantityIn, bool hasEnoughQuantity);
    void setQuantity_AsRank(int rankIn);
    void setQuantityBlank();
    void setItemGlow(const cColor* colIn);
    void setCooldown(float valIn, float maxIn, bool doLog);
    // Full and frozen: the item is in use elsewhere.
    void setCooldown_AsFull_DontUpdate();
    void setFromItem(const cItem* i, cPlayerData* playerDataIn, bool forceSetQuantityInItem);
    void setFromItemData_Crafting(cItemData* itemDataIn, int64_t quantityIn, bool quantityAsBlank,
                                  bool hasEnoughQuantity);

    // A hotbar slot showing a kind (none: an empty slot): its icon, equipped mark and cooldown.
    void setFromItemData_Hotbar(cItemData* itemDataIn, cPlayerData* playerDataIn, int64_t quantityIn, bool isEquippedIn,
                                bool showQuantity);
    // A hotbar slot showing an ability: no quantity, glow or equipped mark.
    void setFromAbilityData_Hotbar(cAbilityData* abilityIn, cPlayerData* playerDataIn);
    // A gem or target in the enchanting window: the item itself, with no count, mark or cooldown.
    void setFromItem_Enchanting(cItem* itemIn);

private:
    void writeQuantity(const std::string& textIn, const cEngineColor& colIn);
    void empty();
};
