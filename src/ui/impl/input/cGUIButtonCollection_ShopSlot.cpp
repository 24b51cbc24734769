/*
 * Binds one shop entry's child objects to fields, creates its buy and item buttons on the window,
 * and lets the shop set name and price. The constructor finds the parts by the CHILD_ names that
 * buildTemplate gives them, so the two must stay in step. The setters skip parts that weren't
 * found.
 */
#include "ui/input/cGUIButtonCollection_ShopSlot.h"
#include "ui/cGUITemplates.h"

#include "core/cColor.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "platform/Animator.h"
#include "platform/Atlas.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "ui/cWindow.h"
#include "ui/input/cGUIButton_InvSlot.h"

namespace {
// Logs a missing child and returns null, so an incomplete entry still gets built. A child that
// exists but lacks the component isn't logged.
template <typename T> T* child(pf::Object* o, const char* name) {
    pf::Object* c = o ? o->findChild(name) : nullptr;
    if (!c) {
        cUtil::log(std::string("ERROR - shop entry ") + (o ? o->name() : "?") + " has no child " + name);
        return nullptr;
    }
    return c->getComponent<T>();
}
} // namespace

cGUIButtonCollection_ShopSlot::cGUIButtonCollection_ShopSlot(cWindow* windowIn, pf::Object* gameObjectIn,
                                                             int slotIndexIn)
    : mGameObject(gameObjectIn) {
    mImage_Coin = child<pf::Image>(gameObjectIn, CHILD_COIN);
    mImage_LockedGraphic = child<pf::Image>(gameObjectIn, CHILD_LOCKED);
    mImage_BuyImage = child<pf::Image>(gameObjectIn, CHILD_BUY);
    mTMP_Price = child<pf::Label>(gameObjectIn, CHILD_PRICE);
    mTMP_Name = child<pf::Label>(gameObjectIn, CHILD_NAME);
    // The starting colours are read once here, before later code can tint the images.
    if (mImage_BuyImage) mBuyImage_BaseColor = mImage_BuyImage->color();
    if (mImage_Coin) mCoin_BaseColor = mImage_Coin->color();
    // Without a window the labels and images above still work; only the buttons are left out.
    if (!windowIn || !gameObjectIn) return;
    if (pf::Object* b = gameObjectIn->findChild(CHILD_BUY))
        mBuyButton = windowIn->button_CreateFromUIImageTransform(b, nullptr, -1, cWindow::AUDIOTYPE_NORMALCLICK);
    if (pf::Object* s = gameObjectIn->findChild(CHILD_ITEMSLOT)) {
        mShopInvSlotButton =
            windowIn->button_CreateFromUIImageTransform_AsInvSlot(s, nullptr, cWindow::AUDIOTYPE_NORMALCLICK);
        mShopInvSlotButton->mIndexInGUISlot = slotIndexIn;
        // The supply is unlimited: no quantity is shown.
        mShopInvSlotButton->setQuantityBlank();
    }
}

pf::Object* cGUIButtonCollection_ShopSlot::buildTemplate(pf::Object* parentIn, const std::string& nameIn, float yIn,
                                                         float widthIn) {
    constexpr float H = 84.0f;
    pf::Object* e = cGUITemplates::rectChild(parentIn, nameIn.c_str(), {widthIn, H}, {0, yIn});
    cGUITemplates::guiImage(e, "gui_shopEntry", {52, 46, 40, 230});
    // Positions count from the entry's centre. For a width of 600 left is -300, so the item slot
    // is centred at -252.
    const float left = -widthIn * 0.5f;
    cGUIButton_InvSlot::buildTemplate(e, CHILD_ITEMSLOT, {left + 48, 0}, 68);
    // The added quarter width turns a left edge into a centre: at width 600 the label is 300 wide
    // and centred at -54, so it begins at -204, which is left + 96.
    auto* name = cGUITemplates::rectChild(e, CHILD_NAME, {widthIn * 0.5f, 36}, {left + 96 + widthIn * 0.25f, 14})
                     ->addComponent<pf::Label>("");
    name->setFontSize(24);
    cGUITemplates::guiImage(cGUITemplates::rectChild(e, CHILD_COIN, {24, 24}, {left + 108, -20}), "gui_coin",
                            {230, 196, 80, 255});
    auto* price = cGUITemplates::rectChild(e, CHILD_PRICE, {160, 30}, {left + 208, -20})->addComponent<pf::Label>("");
    price->setFontSize(22);
    pf::Object* lock = cGUITemplates::rectChild(e, CHILD_LOCKED, {40, 40}, {left + 48, 0});
    cGUITemplates::guiImage(lock, "gui_locked", {120, 40, 40, 220});
    // Placed from the right edge: at width 600 the centre is at 230 and the button ends at 285, 15
    // short of the edge.
    pf::Object* buy = cGUITemplates::rectChild(e, CHILD_BUY, {110, 52}, {widthIn * 0.5f - 70, 0});
    cGUITemplates::guiImage(buy, "gui_buttonBuy", {60, 130, 70, 255});
    buy->addComponent<pf::Animator>()->addState(pf::AnimationClip{BUY_CLIP, {}, 12, 1.0f, true, {}});
    auto* label = cGUITemplates::rectChild(buy, "text", {110, 52}, {0, 0})->addComponent<pf::Label>("买");
    label->setFontSize(24);
    label->align = pf::TextAlign::Center;
    return e;
}

void cGUIButtonCollection_ShopSlot::setActive(bool valIn) {
    if (mGameObject) mGameObject->setActive(valIn);
}

// The number is stored even when there is no label to show it. A null colour keeps the label's
// present one.
void cGUIButtonCollection_ShopSlot::setPrice(int priceIn, const cColor* colIn) {
    mCurrentPrice = priceIn;
    if (!mTMP_Price) return;
    mTMP_Price->setText(cUtil::intToFormattedString(priceIn));
    if (colIn) mTMP_Price->setColor(colIn->mColor.toColor32());
}

void cGUIButtonCollection_ShopSlot::setPrice_AsUnknownString(const std::string& priceStringIn, const cColor* colIn) {
    // The text stands for no known number, so the stored price is 0.
    mCurrentPrice = 0;
    if (!mTMP_Price) return;
    mTMP_Price->setText(priceStringIn);
    if (colIn) mTMP_Price->setColor(colIn->mColor.toColor32());
}

// Blanks only the text; mCurrentPrice keeps its last value.
void cGUIButtonCollection_ShopSlot::setPrice_AsInactive() {
    if (mTMP_Price) mTMP_Price->setText("");
}

void cGUIButtonCollection_ShopSlot::setName(const std::string& nameIn) {
    if (mTMP_Name) mTMP_Name->setText(nameIn);
}
