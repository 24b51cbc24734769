#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/cWindow.h"
#include "ui/messages/cGUIPageSystem.h"

class cCharacterData;
class cEntity;
class cGUIButtonCollection_ShopSlot;
class cGUIButton_InvSlot;
class cItem;
class cShopData;
namespace pf {
class Animator;
class Image;
} // namespace pf

// A seat's shop window: the current shop's entries, five a page, with their buy prices. It opens
// beside the seat's inventory, so selling is a click or a drop of an inventory item; every trade
// goes through the rule hub's shop family.
class cWindow_Shop : public cWindow {
public:
    static constexpr const char* CHILD_SLOT_PREFIX = "shopSlot";
    static constexpr const char* CHILD_ITEMS = "items";
    // The title of a shop opened without a keeper.
    static constexpr const char* SHOP_TITLE = "Shop";

    inline static cWindow_Shop* mSpecificClassInstance = nullptr;
    inline static cWindow_Shop* mSpecificClassInstance_Player2 = nullptr;
    bool mIsForPlayer2 = false;

    cGUIButton* mButton_Close = nullptr;
    int mSlotsPerShop = 5;
    std::vector<std::unique_ptr<cGUIButtonCollection_ShopSlot>> mButton_ShopSlot;
    std::vector<pf::Animator*> mButton_ShopSlot_Animator;
    cShopData* mCurrentlySyncedShopData = nullptr;
    cCharacterData* mSourcedFromCharacter = nullptr;
    std::unique_ptr<cGUIPageSystem> mPageSystem = std::make_unique<cGUIPageSystem>();
    cGUIModule_CanvasGroupFader* mCanvasFader_Items = nullptr;
    pf::Image* mKeySprite_PageL = nullptr;
    pf::Image* mKeySprite_PageR = nullptr;

    explicit cWindow_Shop(bool isForPlayer2In = false);
    ~cWindow_Shop() override;
    static cWindow_Shop* createInScene(bool isForPlayer2In, pf::Object* parentIn = nullptr);
    static pf::Object* buildLayout(pf::Object* parentIn, const std::string& nameIn);

    void onCreate() override;
    void fullyInit() override;
    void onActivated() override;
    void onDeactivated() override;
    bool button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;
    void button_HandleNewHoverFromJoypad(cGUIButton*, pf::Vec2) override {}
    void button_HandleCancelOrBackRequest(cClickInfo* clickInfoIn) override;
    cGUIButton* joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) override;

    // Shows shop shopIndexIn of the table (a missing row clears the shown shop); true when it exists.
    bool setShopIndex(int shopIndexIn, cCharacterData* sourcedFromCharacter);
    bool setShopData(cShopData* shopIn, cCharacterData* sourcedFromCharacter);
    void syncToShop();
    // For the detail panel: the entry's item slot of a slot's item or buy button, and its price.
    cGUIButton_InvSlot* getInvSlotFromPotentialBuyButton(cGUIButton* bIn, int& priceShown);
    cEntity* getControlledEntity() const;
    // The buy button of slot i, or none.
    cGUIButton* getBuyButton(int slotIn) const;

private:
    // Picks the entry of a slot up to drop it on an inventory slot, where the bought stack then lands.
    void startDrag(cClickInfo* clickInfoIn, cGUIButton_InvSlot* slotIn);
    void syncSlot(cGUIButtonCollection_ShopSlot* slotIn, pf::Animator* animIn, cItem* entryIn, int64_t currencyIn,
                  bool lockedIn);
    void joypad_SetupMapping();
    // An entry is dragged out towards the seat's inventory, where dropping it buys.
    void dragEntry(cClickInfo* clickInfoIn, cGUIButton_InvSlot* slotIn);
};
