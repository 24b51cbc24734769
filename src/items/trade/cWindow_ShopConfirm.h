#pragma once

#include <cstdint>
#include <string>

#include "ui/cWindow.h"

class cCharacterData;
class cEntity;
class cGUIButton_InvSlot;
class cItem;
class cItemData;
class cShopData;
namespace pf {
class Label;
} // namespace pf

// The confirmation of one purchase or sale: its quantity (1 up to what the trade allows), the total
// and each price. Closing it by any means drops the trade.
class cWindow_ShopConfirm : public cWindow {
public:
    static constexpr int CONFIRMTYPE_NULL = 0;
    static constexpr int CONFIRMTYPE_BUY = 1;
    static constexpr int CONFIRMTYPE_SELL = 2;
    // A purchase never asks for more than this at once.
    static constexpr int64_t BUY_MAX = 999;

    inline static cWindow_ShopConfirm* mSpecificClassInstance = nullptr;
    inline static cWindow_ShopConfirm* mSpecificClassInstance_Player2 = nullptr;
    bool mIsForPlayer2 = false;

    cGUIButton* mButton_Close = nullptr;
    cGUIButton* mButton_Submit = nullptr;
    cGUIButton* mButton_ModMinus1 = nullptr;
    cGUIButton* mButton_ModMinus10 = nullptr;
    cGUIButton* mButton_ModMinus100 = nullptr;
    cGUIButton* mButton_ModPlus1 = nullptr;
    cGUIButton* mButton_ModPlus10 = nullptr;
    cGUIButton* mButton_ModPlus100 = nullptr;
    cGUIButton_InvSlot* mButton_InvSlot = nullptr;
    cCharacterData* mSourceShopCharacter = nullptr;
    pf::Label* mText_Price = nullptr;
    pf::Label* mText_Quantity = nullptr;
    pf::Label* mTMP_WindowTitle = nullptr;
    pf::Label* mTMP_Description = nullptr;
    pf::Label* mTMP_Currency_Description_Total = nullptr;
    pf::Label* mTMP_Currency_Value_Total = nullptr;
    pf::Label* mTMP_Currency_Description_Available = nullptr;
    pf::Label* mTMP_Currency_Value_Available = nullptr;
    int mConfirmType = CONFIRMTYPE_NULL;
    cItem* mRequestedItem = nullptr;
    // The kind of the trade when it was set: a stack can go while the window is open and its pool
    // entry come back as another kind, so a sale is resolved by kind on submit.
    cItemData* mRequestedItemData = nullptr;
    cShopData* mRequestedShopData = nullptr;
    int64_t mRequestedQuantity = 1;
    int64_t mCurrentMaxQuantity = 1;
    cEntity* mRequestedEntity = nullptr;
    int mRequestedTargetSlotIndex = -1;

    explicit cWindow_ShopConfirm(bool isForPlayer2In = false);
    ~cWindow_ShopConfirm() override;
    static cWindow_ShopConfirm* createInScene(bool isForPlayer2In, pf::Object* parentIn = nullptr);
    static pf::Object* buildLayout(pf::Object* parentIn, const std::string& nameIn);

    void onCreate() override;
    void fullyInit() override;
    void onActivated() override;
    void onDeactivated() override;
    bool button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;
    void button_HandleCancelOrBackRequest(cClickInfo* clickInfoIn) override;
    cGUIButton* joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) override { return mButton_Submit; }

    // A purchase of 1 with a maximum of what the carried currency pays for (at most 999); false when
    // not even one unit is affordable.
    bool setData_Buy(cEntity* entityIn, cShopData* shopDataIn, cItem* shopItemIn, int targetSlotIndexIn,
                     cCharacterData* sourceShopCharacterIn);
    // A sale of 1 with a maximum of the units of the kind held outside equipment.
    void setData_Sell(cEntity* entityIn, cItem* inventoryItemIn, cCharacterData* sourceShopCharacterIn);
    void modifyQuantity(int modValIn);
    void sync();

private:
    void joypad_SetupMapping();
};
