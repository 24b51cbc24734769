#pragma once

#include <string>

#include "platform/Math.h"

class cColor;
class cGUIButton;
class cGUIButton_InvSlot;
class cWindow;
namespace pf {
class Image;
class Label;
class Object;
} // namespace pf

// One shop entry on a shop window's page: its item slot, name, price with its coin, the lock
// picture and the buy button, and the price last shown.
class cGUIButtonCollection_ShopSlot {
public:
    static constexpr const char* CHILD_COIN = "coin";
    static constexpr const char* CHILD_LOCKED = "lockedGraphic";
    static constexpr const char* CHILD_BUY = "buttonBuy";
    static constexpr const char* CHILD_PRICE = "TMPPrice";
    static constexpr const char* CHILD_NAME = "TMPName";
    static constexpr const char* CHILD_ITEMSLOT = "buttonItemSlot";
    // The buy button's clip, restarted whenever the entry is drawn.
    static constexpr const char* BUY_CLIP = "buttonBuy_Shine";

    pf::Object* mGameObject = nullptr;
    pf::Image* mImage_Coin = nullptr;
    pf::Image* mImage_LockedGraphic = nullptr;
    pf::Image* mImage_BuyImage = nullptr;
    pf::Label* mTMP_Price = nullptr;
    pf::Label* mTMP_Name = nullptr;
    // 0 after a price was cleared (a locked entry).
    int mCurrentPrice = 0;
    cGUIButton* mBuyButton = nullptr;
    cGUIButton_InvSlot* mShopInvSlotButton = nullptr;
    // The buy and coin images' colours as laid out, which the affordability tint multiplies.
    pf::Color32 mBuyImage_BaseColor{255, 255, 255, 255};
    pf::Color32 mCoin_BaseColor{255, 255, 255, 255};

    // Wraps the entry's children, its item slot numbered as the entry of the page; a missing child is logged and
    // left out.
    cGUIButtonCollection_ShopSlot(cWindow* windowIn, pf::Object* gameObjectIn, int slotIndexIn);
    // The stand-in entry layout with every child above.
    static pf::Object* buildTemplate(pf::Object* parentIn, const std::string& nameIn, float yIn, float widthIn);
    void setActive(bool valIn);

    // The price with thousands separators, remembered as the price shown; a given colour tints it.
    void setPrice(int priceIn, const cColor* colIn);
    // A text in place of a price ("???" for a locked entry): no price is shown.
    void setPrice_AsUnknownString(const std::string& priceStringIn, const cColor* colIn);
    // Empties the price text and keeps the price last shown.
    void setPrice_AsInactive();
    void setName(const std::string& nameIn);
};
