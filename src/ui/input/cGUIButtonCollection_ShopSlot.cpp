/*
 * Builds the objects of one shop entry and binds such an entry to its images, labels and buttons.
 * buildTemplate and the constructor meet through the CHILD_ names: what the first creates, the
 * second finds by name, so a child renamed on one side only would be lost. The constructor
 * tolerates missing children and leaves their pointers null.
 */
#include "ui/input/cGUIButtonCollection_ShopSlot.h"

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
pf::Object* rectChild(pf::Object* parent, const char* name, pf::Vec2 size, pf::Vec2 at) {
    pf::Object* o = pf::Object::create(name, parent);
    auto* rt = o->addComponent<pf::RectTransform>();
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(at);
    return o;
}

// With art from the atlas the colour is white, so the sprite keeps its own colours. Without an
// atlas or the named part, the image has no sprite and the tint stands in for it.
pf::Image* image(pf::Object* o, const char* part, pf::Color32 tint) {
    pf::Sprite* s = cGameSettings::mSpriteAtlas_GUI ? cGameSettings::mSpriteAtlas_GUI->find(part) : nullptr;
    auto* img = o->addComponent<pf::Image>(s);
    img->setColor(s ? pf::Color32{255, 255, 255, 255} : tint);
    return img;
}

// Logs a missing child and returns null. A child that exists but lacks the component is not
// logged, so callers must test the result either way.
template <typename T> T* child(pf::Object* o, const char* name) {
    pf::Object* c = o ? o->findChild(name) : nullptr;
    if (!c) {
        cUtil::log(std::string("ERROR - shop entry ") + (o ? o->name() : "?") + " has no child " + name);
        return nullptr;
    }
    return c->getComponent<T>();
}
} // namespace

cGUIButtonCollection_ShopSlot::cGUIButtonCollection_ShopSlot(cWindow* windowIn, pf::Object* gameObjectIn)
    : mGameObject(gameObjectIn) {
    mImage_Coin = child<pf::Image>(gameObjectIn, CHILD_COIN);
    mImage_LockedGraphic = child<pf::Image>(gameObjectIn, CHILD_LOCKED);
    mImage_BuyImage = child<pf::Image>(gameObjectIn, CHILD_BUY);
    mTMP_Price = child<pf::Label>(gameObjectIn, CHILD_PRICE);
    mTMP_Name = child<pf::Label>(gameObjectIn, CHILD_NAME);
    // The colours are read from the images as bound, so this has to follow the lookups above and
    // come before anything recolours them.
    if (mImage_BuyImage) mBuyImage_BaseColor = mImage_BuyImage->color();
    if (mImage_Coin) mCoin_BaseColor = mImage_Coin->color();
    // Buttons are made through the window. Without one, the images and labels are still bound but
    // mBuyButton and mItemSlot stay null.
    if (!windowIn || !gameObjectIn) return;
    if (pf::Object* b = gameObjectIn->findChild(CHILD_BUY))
        mBuyButton = windowIn->button_CreateFromUIImageTransform(b, nullptr, -1, cWindow::AUDIOTYPE_NORMALCLICK);
    if (pf::Object* s = gameObjectIn->findChild(CHILD_ITEMSLOT)) {
        mItemSlot = windowIn->button_CreateFromUIImageTransform_AsInvSlot(s, nullptr, cWindow::AUDIOTYPE_NORMALCLICK);
        // The supply is unlimited: no quantity is shown.
        mItemSlot->setQuantityBlank();
    }
}

// Lays the entry out around its centre, with a fixed height of 84 and the horizontal places
// derived from widthIn.
pf::Object* cGUIButtonCollection_ShopSlot::buildTemplate(pf::Object* parentIn, const std::string& nameIn, float yIn,
                                                         float widthIn) {
    constexpr float H = 84.0f;
    pf::Object* e = rectChild(parentIn, nameIn.c_str(), {widthIn, H}, {0, yIn});
    image(e, "gui_shopEntry", {52, 46, 40, 230});
    // For a width of 600, left is -300: the item slot is centred at -252, the name is 300 wide
    // around -54 and so runs from -204 to 96, and the buy button is centred at 230, ending 15
    // before the right edge.
    const float left = -widthIn * 0.5f;
    cGUIButton_InvSlot::buildTemplate(e, CHILD_ITEMSLOT, {left + 48, 0}, 68);
    auto* name =
        rectChild(e, CHILD_NAME, {widthIn * 0.5f, 36}, {left + 96 + widthIn * 0.25f, 14})->addComponent<pf::Label>("");
    name->setFontSize(24);
    image(rectChild(e, CHILD_COIN, {24, 24}, {left + 108, -20}), "gui_coin", {230, 196, 80, 255});
    auto* price = rectChild(e, CHILD_PRICE, {160, 30}, {left + 208, -20})->addComponent<pf::Label>("");
    price->setFontSize(22);
    // Placed at the same point as the item slot, so the lock covers the middle of the slot's
    // picture.
    pf::Object* lock = rectChild(e, CHILD_LOCKED, {40, 40}, {left + 48, 0});
    image(lock, "gui_locked", {120, 40, 40, 220});
    // The buy image and button are both looked up on this one object, so it needs its Image as
    // well as its name.
    pf::Object* buy = rectChild(e, CHILD_BUY, {110, 52}, {widthIn * 0.5f - 70, 0});
    image(buy, "gui_buttonBuy", {60, 130, 70, 255});
    buy->addComponent<pf::Animator>()->addState(pf::AnimationClip{BUY_CLIP, {}, 12, 1.0f, true, {}});
    auto* label = rectChild(buy, "text", {110, 52}, {0, 0})->addComponent<pf::Label>("买");
    label->setFontSize(24);
    label->align = pf::TextAlign::Center;
    return e;
}

void cGUIButtonCollection_ShopSlot::setActive(bool valIn) {
    if (mGameObject) mGameObject->setActive(valIn);
}
