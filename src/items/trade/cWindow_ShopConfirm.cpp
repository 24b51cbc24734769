/*
 * Builds and runs the small window that asks how many units of one item to buy or sell before the
 * trade goes through. A caller stores the trade with setData_Buy or setData_Sell, and activation
 * then draws it through sync(). The step buttons change the quantity through modifyQuantity(),
 * which draws the window again with prices asked from cGameChanger. Submit copies the stored trade
 * into locals, closes the window and hands the copies to cGameChanger, because closing resets the
 * trade. The widgets are found by child name, so buildLayout and fullyInit must agree on those
 * names.
 */
#include "items/trade/cWindow_ShopConfirm.h"

#include <algorithm>
#include <fmt/format.h>

#include "core/cColor.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "rules/cGameChanger.h"
#include "text/cLanguage.h"
#include "ui/cClickInfo.h"
#include "ui/cGUITemplates.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/details/cWindow_SmartBoxModular_Main.h"
#include "ui/input/cGUIButton_InvSlot.h"
#include "ui/input/cJoypadExtension_Button.h"
#include "ui/input/cJoypadExtension_Window.h"
#include "ui/messages/cWindow_QuickMessage.h"

namespace {
// Sets the markup size unit on each label, because sync() writes a size tag into the currency
// line.
pf::Label* label(pf::Object* parent, const char* name, pf::Vec2 size, pf::Vec2 at, float fontIn) {
    auto* l = cGUITemplates::rectChild(parent, name, size, at)->addComponent<pf::Label>("");
    l->setFontSize(fontIn);
    l->setMarkupSizeUnit(cGUITemplates::TEXT_MARKUP_SIZE_UNIT);
    l->align = pf::TextAlign::Center;
    return l;
}

// The quantity steps' own colour: a step that can still move the count shows it, one at its limit shows it dimmed.
constexpr pf::Color32 STEP_COLOUR{80, 70, 60, 255};

// Draws only a coloured fill with a centred caption. It becomes clickable when fullyInit looks the
// object up by name and wraps it as a cGUIButton.
void button(pf::Object* parent, const char* name, const char* text, pf::Vec2 at, pf::Vec2 size, pf::Color32 c,
            pf::Color32 textIn) {
    pf::Object* b = cGUITemplates::rectChild(parent, name, size, at);
    b->addComponent<pf::Image>()->setColor(c);
    pf::Label* l = label(b, "text", size, {0, 0}, 22);
    l->setText(text);
    l->setColor(textIn);
}

// The step's colour as its state tints it: a plain fill tinted white would show as a bare white block.
cColor stepTint(bool canMoveIn) {
    // Color32 holds bytes while cColor works in fractions, so a channel of 80 becomes about 0.31.
    const cColor own(STEP_COLOUR.r / 255.0f, STEP_COLOUR.g / 255.0f, STEP_COLOUR.b / 255.0f, 1.0f);
    if (canMoveIn) return own;
    const cColor& grey = cColor::mColor_GUI_GreyedOut;
    return {own.r() * grey.r(), own.g() * grey.g(), own.b() * grey.b(), grey.a()};
}

// Accepts a null object and a missing child, and returns null for both. A path may go down a
// level, as in "coinTotal/text".
pf::Label* findLabel(pf::Object* o, const char* path) {
    pf::Object* c = o ? o->findChild(path) : nullptr;
    return c ? c->getComponent<pf::Label>() : nullptr;
}

// A label that the layout lacks is skipped, so sync() can write every text without testing each
// pointer.
void setText(pf::Label* l, const std::string& s) {
    if (l) l->setText(s);
}
} // namespace

// The flag chooses which of the two static instance pointers onCreate fills, one for each seat.
cWindow_ShopConfirm::cWindow_ShopConfirm(bool isForPlayer2In) : mIsForPlayer2(isForPlayer2In) {
    mWindowType = WINDOWTYPE_NONCRITICAL;
    mAutoPushToTop = true;
    mDontAllowButtonClicksPastThis = true;
}

// Clears a static pointer only while it still points at this window, so destroying an older window
// leaves a newer registration in place.
cWindow_ShopConfirm::~cWindow_ShopConfirm() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
    if (mSpecificClassInstance_Player2 == this) mSpecificClassInstance_Player2 = nullptr;
}

// Creates the objects only. The child names given here are the ones fullyInit searches for, so a
// rename has to be made in both places.
pf::Object* cWindow_ShopConfirm::buildLayout(pf::Object* parentIn, const std::string& nameIn) {
    pf::Object* w = cGUITemplates::buildWindowFrame(parentIn, nameIn, {520, 420});
    cGUIButton_InvSlot::buildTemplate(w, "buttonItemSlot", {-170, 90}, 80);
    label(w, "textDescription", {320, 60}, {60, 110}, 22);
    label(w, "textQuantity", {160, 40}, {-170, 30}, 24);
    label(w, "textPrice", {160, 40}, {60, 60}, 26);
    const char* names[6] = {"modMinus100", "modMinus10", "modMinus1", "modPlus1", "modPlus10", "modPlus100"};
    const char* texts[6] = {"-100", "-10", "-1", "+1", "+10", "+100"};
    for (int i = 0; i < 6; i++)
        button(w, names[i], texts[i], {-200.0f + 80.0f * float(i), -20}, {70, 44}, STEP_COLOUR, {240, 228, 200, 255});
    // The fifth letter tells the two rows apart: 'T' in "coinTotal" puts that row at -80, and 'A'
    // in "coinAvailable" puts the other at -115.
    for (const char* coin : {"coinTotal", "coinAvailable"}) {
        pf::Object* c = cGUITemplates::rectChild(w, coin, {460, 36}, {0, coin[4] == 'T' ? -80.0f : -115.0f});
        label(c, "text", {200, 36}, {-120, 0}, 20);
        label(c, "textCurrency", {240, 36}, {110, 0}, 20);
    }
    button(w, "buttonSubmit", "OK", {120, -170}, {160, 52}, {60, 130, 70, 255}, {30, 24, 18, 255});
    return w;
}

// Returns null when there is neither a given parent nor a default one. The layout is built before
// the component is added to its root.
cWindow_ShopConfirm* cWindow_ShopConfirm::createInScene(bool isForPlayer2In, pf::Object* parentIn) {
    pf::Object* parent = parentIn ? parentIn : cGUITemplates::windowParent();
    if (!parent) return nullptr;
    return buildLayout(parent, fmt::format("Window_ShopConfirm{}", isForPlayer2In ? "_P2" : "_P1"))
        ->addComponent<cWindow_ShopConfirm>(isForPlayer2In);
}

void cWindow_ShopConfirm::onCreate() {
    (mIsForPlayer2 ? mSpecificClassInstance_Player2 : mSpecificClassInstance) = this;
    // Records the scale the layout was built with, then hides the window until a trade opens it.
    if (object()) mOriginalLocalScale = object()->localScale();
    if (object()) object()->setActive(false);
}

void cWindow_ShopConfirm::fullyInit() {
    // Over the shop window at the screen's left, which it belongs to: the inventory on the right stays in sight.
    constexpr float OVER_THE_SHOP_ANCHOR_X = 0.15f;
    // sync() calls fullyInit on every refresh, so this early return is what keeps the lookups and
    // button creation below from running again.
    if (!fullyInit_Begin(OVER_THE_SHOP_ANCHOR_X, 0.45f)) return;
    windowPosition_Set();
    mButton_Close = cGUITemplates::wrapFrame(this, "");
    pf::Object* o = object();
    // A child missing from the layout gives a null button. The joypad mapping, the tinting and the
    // click handling all test for that.
    auto make = [this, o](const char* name, int audio) -> cGUIButton* {
        pf::Object* c = o ? o->findChild(name) : nullptr;
        return c ? button_CreateFromUIImageTransform(c, nullptr, -1, audio) : nullptr;
    };
    mButton_Submit = make("buttonSubmit", AUDIOTYPE_CONFIRM);
    mButton_ModMinus1 = make("modMinus1", AUDIOTYPE_NORMALCLICK);
    mButton_ModMinus10 = make("modMinus10", AUDIOTYPE_NORMALCLICK);
    mButton_ModMinus100 = make("modMinus100", AUDIOTYPE_NORMALCLICK);
    mButton_ModPlus1 = make("modPlus1", AUDIOTYPE_NORMALCLICK);
    mButton_ModPlus10 = make("modPlus10", AUDIOTYPE_NORMALCLICK);
    mButton_ModPlus100 = make("modPlus100", AUDIOTYPE_NORMALCLICK);
    if (pf::Object* c = o ? o->findChild("buttonItemSlot") : nullptr)
        mButton_InvSlot = button_CreateFromUIImageTransform_AsInvSlot(c, nullptr, AUDIOTYPE_NORMALCLICK);
    mText_Price = findLabel(o, "textPrice");
    mText_Quantity = findLabel(o, "textQuantity");
    mTMP_WindowTitle = findLabel(o, cGUITemplates::CHILD_TITLE);
    mTMP_Description = findLabel(o, "textDescription");
    mTMP_Currency_Description_Total = findLabel(o, "coinTotal/text");
    mTMP_Currency_Value_Total = findLabel(o, "coinTotal/textCurrency");
    mTMP_Currency_Description_Available = findLabel(o, "coinAvailable/text");
    mTMP_Currency_Value_Available = findLabel(o, "coinAvailable/textCurrency");
    buttons_RecalcAllPixelSizes();
    // Has to follow the button creation above, because the mapping reads the member pointers as
    // they are at that moment.
    joypad_SetupMapping();
}

void cWindow_ShopConfirm::joypad_SetupMapping() {
    joypad_CreateExtension(cJoypadExtension_Window::NAVIGATIONTYPE_PREBAKED);
    auto ext = [](cGUIButton* b) {
        return b ? b->joypad_CreateExtension(cGameSettings::INPUT_JOYPAD_DEFAULTANCHORX,
                                             cGameSettings::INPUT_JOYPAD_DEFAULTANCHORY)
                 : nullptr;
    };
    // "A, else B": the 100-steps may be missing from the layout.
    auto orElse = [](cGUIButton* a, cGUIButton* b) { return a ? a : b; };
    // One target serves both up and down, since the buttons form just two rows: the quantity
    // steps, and submit with close. From submit either direction reaches +1, and from +1 either
    // direction returns to submit.
    struct Row {
        cGUIButton* b;
        cGUIButton* ud;
        cGUIButton* l;
        cGUIButton* r;
    };
    // Left and right wrap round the step row: left from -100 lands on +100, or on +10 when +100 is
    // missing. A row whose own button is missing is skipped in the loop below.
    const Row rows[] = {
        {mButton_Submit, mButton_ModPlus1, mButton_Close, orElse(mButton_ModPlus100, mButton_ModPlus10)},
        {mButton_Close, mButton_ModMinus1, orElse(mButton_ModMinus100, mButton_ModMinus10), mButton_Submit},
        {mButton_ModMinus100, mButton_Submit, orElse(mButton_ModPlus100, mButton_ModPlus10), mButton_ModMinus10},
        {mButton_ModMinus10, mButton_Close, orElse(mButton_ModMinus100, mButton_ModPlus10), mButton_ModMinus1},
        {mButton_ModMinus1, mButton_Close, mButton_ModMinus10, mButton_ModPlus1},
        {mButton_ModPlus1, mButton_Submit, mButton_ModMinus1, mButton_ModPlus10},
        {mButton_ModPlus10, mButton_Submit, mButton_ModPlus1, orElse(mButton_ModPlus100, mButton_ModMinus10)},
        {mButton_ModPlus100, mButton_Submit, mButton_ModPlus10, orElse(mButton_ModMinus100, mButton_ModMinus10)},
    };
    for (const Row& row : rows) {
        cJoypadExtension_Button* j = ext(row.b);
        if (!j) continue;
        j->setU(row.ud);
        j->setD(row.ud);
        j->setL(row.l);
        j->setR(row.r);
    }
}

// The setData calls store a trade without drawing it, so the first drawing happens here.
void cWindow_ShopConfirm::onActivated() {
    sync();
}

// With the type back at CONFIRMTYPE_NULL, a submit would send nothing. The entity, quantity,
// maximum, slot and shop character keep their old values until the next setData call overwrites
// them.
void cWindow_ShopConfirm::onDeactivated() {
    // Closing by any means drops the trade.
    mConfirmType = CONFIRMTYPE_NULL;
    mRequestedItem = nullptr;
    mRequestedItemData = nullptr;
    mRequestedShopData = nullptr;
    if (mUsePlayerWindowCollectionScaling) mUsePlayerWindowCollectionScaling->closeNotify(this);
}

// Stores the trade even when it returns false, so the caller has to use the result to decide
// whether to open the window. The price is asked for a single unit, and only the unit price
// written to each is used.
bool cWindow_ShopConfirm::setData_Buy(cEntity* entityIn, cShopData* shopDataIn, cItem* shopItemIn,
                                      int targetSlotIndexIn, cCharacterData* sourceShopCharacterIn) {
    mRequestedQuantity = 1;
    mRequestedEntity = entityIn;
    mRequestedTargetSlotIndex = targetSlotIndexIn;
    mConfirmType = CONFIRMTYPE_BUY;
    mRequestedItem = shopItemIn;
    mRequestedItemData = shopItemIn ? shopItemIn->mItemData : nullptr;
    mRequestedShopData = shopDataIn;
    mSourceShopCharacter = sourceShopCharacterIn;
    int each = 1;
    cGameChanger::shop_GetBuyPrice(entityIn ? entityIn->mPlayerData : nullptr,
                                   shopItemIn ? shopItemIn->mItemData : nullptr, 1, each, sourceShopCharacterIn);
    int64_t currency = 0;
    if (entityIn && entityIn->mInventory) {
        // mCurrencyCount is a stored total, so it is counted afresh before the maximum is worked
        // out from it.
        entityIn->mInventory->forceCountCurrency();
        currency = entityIn->mInventory->mCurrencyCount;
    }
    // With 250 carried and a unit price of 40 the maximum is 6; with 30 carried it is 0 and the
    // purchase is refused. A price of 0 is treated as 1, which avoids dividing by zero, and
    // BUY_MAX caps the result, so 5000 at a price of 3 gives 999 rather than 1666.
    mCurrentMaxQuantity = std::min<int64_t>(BUY_MAX, currency / std::max(1, each));
    return mCurrentMaxQuantity >= 1;
}

// A sale has no shop entry and no target slot, so those are reset to null and -1 in case an
// earlier purchase left values there. Without an entity, inventory or item the maximum is 0.
void cWindow_ShopConfirm::setData_Sell(cEntity* entityIn, cItem* inventoryItemIn,
                                       cCharacterData* sourceShopCharacterIn) {
    mRequestedQuantity = 1;
    mRequestedEntity = entityIn;
    mRequestedTargetSlotIndex = -1;
    mConfirmType = CONFIRMTYPE_SELL;
    mRequestedItem = inventoryItemIn;
    mRequestedItemData = inventoryItemIn ? inventoryItemIn->mItemData : nullptr;
    mRequestedShopData = nullptr;
    mSourceShopCharacter = sourceShopCharacterIn;
    mCurrentMaxQuantity = entityIn && entityIn->mInventory && inventoryItemIn
                              ? entityIn->mInventory->getQuantity_EXCLUDEEQUIPPED(inventoryItemIn->mItemData)
                              : 0;
}

// Adds the step first and then limits the result. With a maximum of 37, +100 from 1 gives 101 and
// settles at 37, and -100 from there gives -63 and settles at 1. Steps are not rounded, so +10
// from 1 gives 11.
void cWindow_ShopConfirm::modifyQuantity(int modValIn) {
    mRequestedQuantity += modValIn;
    if (mRequestedQuantity > mCurrentMaxQuantity)
        mRequestedQuantity = mCurrentMaxQuantity;
    else if (mRequestedQuantity <= 0)
        mRequestedQuantity = 1;
    sync();
}

void cWindow_ShopConfirm::sync() {
    // An inactive window is left undrawn; onActivated calls sync() again when it opens.
    if (!mIsActive) return;
    if (mLinkedPlayer && mLinkedPlayer->mPlayerWindow && mLinkedPlayer->mPlayerWindow->mWindow_SmartBoxMain)
        mLinkedPlayer->mPlayerWindow->mWindow_SmartBoxMain->setSomethingChanged_ForceSyncSmartBoxes_();
    fullyInit();
    cEntity* e = mLinkedPlayer ? mLinkedPlayer->mCurrentlyControllingEntity : nullptr;
    cPlayerData* pd = e ? e->mPlayerData : nullptr;
    cItemData* kind = mRequestedItem ? mRequestedItem->mItemData : nullptr;
    if (mButton_InvSlot) {
        // The slot is filled from the kind and the requested quantity, so it shows the size of the
        // trade rather than the size of the stack. The item itself is linked afterwards.
        mButton_InvSlot->setFromItemData_Crafting(kind, mRequestedQuantity, false, true);
        mButton_InvSlot->mLinkedItem = mRequestedItem;
    }
    // Both stay 0 when no trade is set, and the currency lines below are still written with them.
    int64_t total = 0;
    int each = 0;
    if (mConfirmType != CONFIRMTYPE_NULL) {
        const bool sell = mConfirmType == CONFIRMTYPE_SELL;
        setText(mTMP_WindowTitle, sell ? cLanguage::GUI_SHOP_SELL : cLanguage::GUI_SHOP_BUY);
        // The call returns the total for the whole quantity and writes the unit price into each,
        // which the currency line shows in brackets after the total.
        total = sell ? cGameChanger::shop_GetSellPrice(pd, kind, mRequestedQuantity, each, mSourceShopCharacter)
                     : cGameChanger::shop_GetBuyPrice(pd, kind, mRequestedQuantity, each, mSourceShopCharacter);
        setText(mText_Quantity, fmt::format("x{}", mRequestedQuantity));
        setText(mText_Price, cUtil::longToFormattedString(total));
        // Colours only: the buttons stay clickable at the limits.
        const cColor minus = stepTint(mRequestedQuantity > 1);
        // At 5 of 5 the plus steps are dimmed and the minus steps keep their colour; when the
        // maximum is 1, both groups are dimmed.
        const cColor plus = stepTint(mRequestedQuantity < mCurrentMaxQuantity);
        for (cGUIButton* b : {mButton_ModMinus1, mButton_ModMinus10, mButton_ModMinus100})
            if (b) b->setClickEnabled(true, minus, true);
        for (cGUIButton* b : {mButton_ModPlus1, mButton_ModPlus10, mButton_ModPlus100})
            if (b) b->setClickEnabled(true, plus, true);
        setText(mTMP_Description, (sell ? cLanguage::GUI_SHOP_SELL : cLanguage::GUI_BUY) + " " +
                                      (kind ? kind->getName() : std::string()) + " x" +
                                      std::to_string(mRequestedQuantity) + "?");
    }
    setText(mTMP_Currency_Description_Total, cLanguage::GUI_SHOP_CURRENCY_TOTAL);
    setText(mTMP_Currency_Description_Available, cLanguage::GUI_SHOP_CURRENCY_YOURS);
    setText(mTMP_Currency_Value_Total, cUtil::longToFormattedString(total) + " <size=2.8>(" +
                                           cUtil::intToFormattedString(each) + " " + cLanguage::GUI_SHOP_EACH +
                                           ")</size>");
    // Reads the stored currency count without counting again; setData_Buy refreshes it when a
    // purchase is set.
    const int64_t available =
        mRequestedEntity && mRequestedEntity->mInventory ? mRequestedEntity->mInventory->mCurrencyCount : 0;
    setText(mTMP_Currency_Value_Available, cUtil::longToFormattedString(available));
}

// The result says whether the click was used. Clicks carrying L1 or R1 are refused before any
// button is compared, so they can neither submit nor change the quantity.
bool cWindow_ShopConfirm::button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) {
    if (clickInfoIn && (clickInfoIn->mJoypad_L1 || clickInfoIn->mJoypad_R1)) return false;
    if (!bIn) return false;
    if (bIn == mButton_Close) {
        button_HandleCancelOrBackRequest(clickInfoIn);
        return true;
    }
    if (bIn == mButton_Submit) {
        // The trade is taken before closing drops it.
        const int type = mConfirmType;
        cEntity* e = mRequestedEntity;
        cItem* item = mRequestedItem;
        cItemData* kind = mRequestedItemData;
        cShopData* shop = mRequestedShopData;
        const int64_t q = mRequestedQuantity;
        const int slot = mRequestedTargetSlotIndex;
        cCharacterData* c = mSourceShopCharacter;
        // Runs onDeactivated's reset, so from here on only the local copies describe the trade.
        setActive(false, true);
        if (type == CONFIRMTYPE_SELL) {
            cInventory* inv = e ? e->mInventory : nullptr;
            // The stored stack is used only if it is still active in its pool, still of the same
            // kind and still in this inventory. Otherwise the first stack of that kind takes its
            // place, so a sale goes on if the chosen stack was merged into another one.
            if (inv && (!item || !item->mPooled_IsActive || item->mItemData != kind || item->mInventory_Linked != inv))
                item = inv->findFirstItemWithItemData(kind);
            // Nothing of the kind is left to sell, so the player gets a message instead. The click
            // still counts as handled.
            if (!item) {
                cWindow_QuickMessage::request(cLanguage::GUI_SHOP_SELL_NOLONGERHELD(kind), true);
                return true;
            }
            cGameChanger::shop_Request_Confirm_Sell(e, item, q, c);
        } else if (type == CONFIRMTYPE_BUY)
            cGameChanger::shop_Request_Confirm_Buy(e, shop, item, q, slot, c);
        return true;
    }
    const struct {
        cGUIButton* b;
        int step;
    } steps[] = {{mButton_ModMinus1, -1}, {mButton_ModMinus10, -10}, {mButton_ModMinus100, -100},
                 {mButton_ModPlus1, 1},   {mButton_ModPlus10, 10},   {mButton_ModPlus100, 100}};
    for (const auto& s : steps) {
        // A step button missing from the layout is null and is passed over.
        if (!s.b || bIn != s.b) continue;
        // Only the minus steps play the back sound here, before the quantity changes.
        if (s.step < 0) sfx_PlayGenericBack();
        modifyQuantity(s.step);
        return true;
    }
    return false;
}

// Serves both the close button and a back request. No trade is sent, and closing clears the stored
// one.
void cWindow_ShopConfirm::button_HandleCancelOrBackRequest(cClickInfo*) {
    setActive(false, true);
    sfx_PlayGenericBack();
}
