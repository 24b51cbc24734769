/*
 * Shows one page of a shop's stock for one seat and turns clicks into purchase requests or drags.
 * A caller sets the shop and its keeper with setShopIndex or setShopData; activation then runs
 * syncToShop, which builds the controls if needed, counts the buyer's currency and passes each
 * visible entry to syncSlot. syncSlot links the entry to its slot, and clicks and drags later read
 * the entry back from that link. The window itself moves no items or money: buying goes through
 * cGameChanger, dragging through the player's drag manager.
 */
#include "items/trade/cWindow_Shop.h"

#include <algorithm>
#include <fmt/format.h>

#include "core/cColor.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "input/cInputManager.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "items/trade/DBShop.h"
#include "items/trade/cShopData.h"
#include "platform/Animator.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "rules/cGameChanger.h"
#include "ui/cClickInfo.h"
#include "ui/cGUIModule_CanvasGroupFader.h"
#include "ui/cGUITemplates.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/details/cWindow_SmartBoxModular_Main.h"
#include "ui/input/cDragAndDropManager.h"
#include "ui/input/cGUIButtonCollection_ShopSlot.h"
#include "ui/input/cGUIButton_InvSlot.h"
#include "ui/input/cJoypadExtension_Button.h"
#include "ui/input/cJoypadExtension_Window.h"
#include "ui/input/cJoypadWrapper.h"

namespace {
// Shared by the frame, the slot width and the height of the page controls, so the parts of the
// layout keep fitting together when the size changes.
constexpr float WINDOW_W = 520.0f;
constexpr float WINDOW_H = 600.0f;

// The image's own colour (the stand-in art is tinted) times the state's colour.
void tint(pf::Image* img, pf::Color32 base, const cEngineColor& c) {
    if (!img) return;
    const pf::Color32 k = c.toColor32();
    // Channels are multiplied as int and then divided by 255, so white leaves the base colour as
    // it is and a base of 200 with a state of 128 gives 100.
    img->setColor({uint8_t(base.r * k.r / 255), uint8_t(base.g * k.g / 255), uint8_t(base.b * k.b / 255),
                   uint8_t(base.a * k.a / 255)});
}
} // namespace

cWindow_Shop::cWindow_Shop(bool isForPlayer2In) : mIsForPlayer2(isForPlayer2In) {
    mWindowType = WINDOWTYPE_NONCRITICAL;
}

// Each seat has its own shared pointer. Only one that still names this window is cleared, so a
// newer window for the same seat stays reachable.
cWindow_Shop::~cWindow_Shop() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
    if (mSpecificClassInstance_Player2 == this) mSpecificClassInstance_Player2 = nullptr;
}

pf::Object* cWindow_Shop::buildLayout(pf::Object* parentIn, const std::string& nameIn) {
    pf::Object* w = cGUITemplates::buildWindowFrame(parentIn, nameIn, {WINDOW_W, WINDOW_H});
    // Hung from the screen's left edge.
    w->getComponent<pf::RectTransform>()->setPivot({0.0f, 0.5f});
    // The slots hang from a group of their own, which carries the fader used on a page turn. Five
    // of them are stacked 92 apart, from y = 200 down to -168, each 480 wide, and are named by
    // prefix and index for fullyInit to find.
    pf::Object* items = pf::Object::create(CHILD_ITEMS, w);
    items->addComponent<pf::RectTransform>();
    items->addComponent<pf::CanvasGroup>();
    items->addComponent<cGUIModule_CanvasGroupFader>();
    for (int i = 0; i < 5; i++)
        cGUIButtonCollection_ShopSlot::buildTemplate(items, CHILD_SLOT_PREFIX + std::to_string(i),
                                                     200.0f - 92.0f * float(i), WINDOW_W - 40.0f);
    // Attached to the window and not to the items group, so the page controls are not under the
    // fader. With a height of 600 they sit at y = -250.
    cGUIButton_InvSlot::buildPageControls(w, {0, -WINDOW_H * 0.5f + 50.0f}, 160);
    return w;
}

cWindow_Shop* cWindow_Shop::createInScene(bool isForPlayer2In, pf::Object* parentIn) {
    // Without a parent of its own the window goes under the common window parent; if that is
    // missing too, nothing is built and the result is null.
    pf::Object* parent = parentIn ? parentIn : cGUITemplates::windowParent();
    if (!parent) return nullptr;
    return buildLayout(parent, fmt::format("Window_Shop{}", isForPlayer2In ? "_P2" : "_P1"))
        ->addComponent<cWindow_Shop>(isForPlayer2In);
}

void cWindow_Shop::onCreate() {
    (mIsForPlayer2 ? mSpecificClassInstance_Player2 : mSpecificClassInstance) = this;
    // The layout's scale is recorded before the window is hidden.
    if (object()) mOriginalLocalScale = object()->localScale();
    if (object()) object()->setActive(false);
}

void cWindow_Shop::fullyInit() {
    // Runs from every syncToShop. The body appends to the two slot arrays, so a second pass would
    // double the slots; the guard prevents that.
    if (!fullyInit_Begin(0.0f, 0.5f)) return;
    windowPosition_Set();
    mButton_Close = cGUITemplates::wrapFrame(this, "");
    pf::Object* o = object();
    pf::Object* items = o ? o->findChild(CHILD_ITEMS) : nullptr;
    mCanvasFader_Items = items ? items->getComponent<cGUIModule_CanvasGroupFader>() : nullptr;
    for (int i = 0; i < mSlotsPerShop; i++) {
        const std::string name = CHILD_SLOT_PREFIX + std::to_string(i);
        pf::Object* s = o ? o->findChild(name) : nullptr;
        // A layout may hang the slots directly from the window or from the items child, so both
        // are tried.
        if (!s && items) s = items->findChild(name);
        // A missing slot is logged but still gets its entry, so the later ones keep their numbers.
        if (!s) cUtil::log("ERROR - the shop window has no child " + name);
        auto slot = std::make_unique<cGUIButtonCollection_ShopSlot>(this, s, i);
        pf::Object* buy = s ? s->findChild(cGUIButtonCollection_ShopSlot::CHILD_BUY) : nullptr;
        // One entry is added per slot even if it is null, because syncToShop reads this array and
        // mButton_ShopSlot with the same index.
        mButton_ShopSlot_Animator.push_back(buy ? buy->getComponent<pf::Animator>() : nullptr);
        mButton_ShopSlot.push_back(std::move(slot));
    }
    // The page system calls syncToShop through this callback, so button_HandleClick does not
    // redraw after a page change.
    mPageSystem->initFromWindowFullyInit(this, mCanvasFader_Items, nullptr, [this] { syncToShop(); });
    mPageSystem->setKeySprites(mKeySprite_PageL, mKeySprite_PageR);
    buttons_RecalcAllPixelSizes();
    // Comes after the slots and page controls exist, since the mapping stores pointers to their
    // buttons.
    joypad_SetupMapping();
}

// Links the buttons into a vertical ring: Close, the buy buttons from top to bottom, next page,
// and back to Close. Right leads from the buy buttons and the next-page button to the neighbouring
// windows.
void cWindow_Shop::joypad_SetupMapping() {
    joypad_CreateExtension(cJoypadExtension_Window::NAVIGATIONTYPE_PREBAKED);
    // Passes a null button through as null, so each block below is skipped for a control the
    // layout does not have.
    auto ext = [](cGUIButton* b) {
        return b ? b->joypad_CreateExtension(cGameSettings::INPUT_JOYPAD_DEFAULTANCHORX,
                                             cGameSettings::INPUT_JOYPAD_DEFAULTANCHORY)
                 : nullptr;
    };
    // The extension keeps the list by reference: the set's own list (it changes as windows open),
    // never a local copy that is gone when this returns.
    static const std::vector<cWindow*> kNoWindows;
    const std::vector<cWindow*>& right = mUsePlayerWindowCollectionScaling
                                             ? mUsePlayerWindowCollectionScaling->mWindowArray_PossibleGUINavToRight
                                             : kNoWindows;
    cGUIButton* next = mPageSystem->mButton_PageNext;
    cGUIButton* prev = mPageSystem->mButton_PagePrev;
    std::vector<cGUIButton*> buysLastFirst;
    // Collected from the bottom up, so that going up from the page buttons lists the nearest slot
    // first and the higher ones after it for a short page.
    for (int i = mSlotsPerShop - 1; i >= 0; i--)
        buysLastFirst.push_back(getBuyButton(i));
    for (int i = 0; i < mSlotsPerShop; i++) {
        cJoypadExtension_Button* j = ext(getBuyButton(i));
        if (!j) continue;
        j->setU(i == 0 ? mButton_Close : getBuyButton(i - 1));
        // The last slot leads straight to the page buttons. The others list the next-page button
        // behind the slot below, which may be hidden on a page that is not full.
        if (i == mSlotsPerShop - 1)
            j->setD(next);
        else
            j->setD(getBuyButton(i + 1), next);
        j->setR(right);
    }
    if (cJoypadExtension_Button* j = ext(next)) {
        j->setU(buysLastFirst);
        j->setD(mButton_Close);
        j->setL(prev);
        j->setR(right);
    }
    if (cJoypadExtension_Button* j = ext(prev)) {
        j->setU(buysLastFirst);
        j->setD(mButton_Close);
        // There are just two page buttons side by side, so left and right both lead to the other
        // one.
        j->setL(next);
        j->setR(next);
    }
    if (cJoypadExtension_Button* j = ext(mButton_Close)) {
        j->setU(prev);
        j->setD(getBuyButton(0));
        j->setR(next);
    }
}

// Gives null for an index out of range, which includes any index before fullyInit has filled the
// array.
cGUIButton* cWindow_Shop::getBuyButton(int slotIn) const {
    if (slotIn < 0 || slotIn >= static_cast<int>(mButton_ShopSlot.size())) return nullptr;
    return mButton_ShopSlot[static_cast<size_t>(slotIn)]->mBuyButton;
}

cGUIButton* cWindow_Shop::joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) {
    return getBuyButton(0);
}

bool cWindow_Shop::setShopIndex(int shopIndexIn, cCharacterData* sourcedFromCharacter) {
    // A shop index comes from map files and dialogue scripts, so a bad one is caught here.
    cShopData* s = shopIndexIn >= 0 ? DBShop::getSafe(shopIndexIn) : nullptr;
    // Stored even when the lookup failed, so a bad index leaves the window with no shop rather
    // than with the previous one. Nothing is redrawn here; the change shows at the next
    // syncToShop.
    mCurrentlySyncedShopData = s;
    mSourcedFromCharacter = sourcedFromCharacter;
    return s != nullptr;
}

// The same for a caller that already holds the shop data. The window keeps only the pointer, so
// the shop has to outlive its use here.
bool cWindow_Shop::setShopData(cShopData* shopIn, cCharacterData* sourcedFromCharacter) {
    mCurrentlySyncedShopData = shopIn;
    mSourcedFromCharacter = sourcedFromCharacter;
    return shopIn != nullptr;
}

void cWindow_Shop::onActivated() {
    syncToShop();
}

void cWindow_Shop::onDeactivated() {
    // Only the window set is told. Shop and keeper stay stored, so activating again without
    // setting them shows the same shop.
    if (mUsePlayerWindowCollectionScaling) mUsePlayerWindowCollectionScaling->closeNotify(this);
}

// Null when no player is linked or the player controls nothing; callers have to allow for that.
cEntity* cWindow_Shop::getControlledEntity() const {
    return mLinkedPlayer ? mLinkedPlayer->mCurrentlyControllingEntity : nullptr;
}

// Redraws the window from the current shop, page and currency. It does nothing while closed, so it
// may be called at any time, and activation catches up on what was missed.
void cWindow_Shop::syncToShop() {
    if (!mIsActive) return;
    if (mLinkedPlayer && mLinkedPlayer->mPlayerWindow && mLinkedPlayer->mPlayerWindow->mWindow_SmartBoxMain)
        mLinkedPlayer->mPlayerWindow->mWindow_SmartBoxMain->setSomethingChanged_ForceSyncSmartBoxes_();
    fullyInit();
    // The title bar names whose shop this is; a shop opened without a keeper is just the shop.
    if (pf::Object* title = object() ? object()->findChild(cGUITemplates::CHILD_TITLE) : nullptr)
        if (auto* label = title->getComponent<pf::Label>())
            label->setText(mSourcedFromCharacter && !mSourcedFromCharacter->getName_NoColor().empty()
                               ? mSourcedFromCharacter->getName_NoColor()
                               : std::string(SHOP_TITLE));
    // At least 1 even with no slots, so the page system is not handed a page size of zero.
    const int perPage = std::max(1, static_cast<int>(mButton_ShopSlot.size()));
    const int total = mCurrentlySyncedShopData ? mCurrentlySyncedShopData->mTotalItems : 0;
    mPageSystem->setMaxPages(total, perPage);
    mPageSystem->setText();
    const bool paged = mPageSystem->getMaxPage() >= 2;
    // With a single page the buttons stay visible but are greyed out and cannot be clicked.
    for (cGUIButton* b : {mPageSystem->mButton_PageNext, mPageSystem->mButton_PagePrev})
        if (b) b->setClickEnabled(paged, paged ? cColor::mColor_White : cColor(cColor::mColor_ButtonGreyedOut), false);
    cEntity* e = getControlledEntity();
    int64_t currency = 0;
    if (e && e->mInventory) {
        // The stored count is refreshed before it is read, as the slots are coloured by it.
        // Without an entity or inventory the currency stays 0 and anything with a price above 0
        // shows as too expensive.
        e->mInventory->forceCountCurrency();
        currency = e->mInventory->mCurrencyCount;
    }
    // Read only after setMaxPages. With five slots per page, slot 1 on page 2 shows entry 1 + 2 *
    // 5 = 11.
    const int page = mPageSystem->getCurrentPage();
    for (int i = 0; i < static_cast<int>(mButton_ShopSlot.size()); i++) {
        cItem* entry = mCurrentlySyncedShopData ? mCurrentlySyncedShopData->getSafe(i + page * perPage) : nullptr;
        // An entry without item data is treated as an empty slot, because syncSlot reads its name
        // and price from that data.
        if (entry && !entry->mItemData) entry = nullptr;
        // The shop pointer needs no check of its own here: a non-null entry can only have come
        // from it.
        const bool locked = entry && mCurrentlySyncedShopData->isShopItemLocked(entry);
        syncSlot(mButton_ShopSlot[static_cast<size_t>(i)].get(), mButton_ShopSlot_Animator[static_cast<size_t>(i)],
                 entry, currency, locked);
    }
}

// Draws one slot, or hides it when entryIn is null. A locked entry still appears, but with its
// name and price masked.
void cWindow_Shop::syncSlot(cGUIButtonCollection_ShopSlot* s, pf::Animator* animIn, cItem* entryIn, int64_t currencyIn,
                            bool lockedIn) {
    // Done before the early return below, so an emptied slot also loses its link. Otherwise a
    // click or drag could still reach the entry from the previous page.
    if (s->mShopInvSlotButton) {
        s->mShopInvSlotButton->setFromItem(entryIn, nullptr, false);
        s->mShopInvSlotButton->mLinkedItem = entryIn;
        s->mShopInvSlotButton->setQuantityBlank();
    }
    if (s->mImage_LockedGraphic && s->mImage_LockedGraphic->object())
        s->mImage_LockedGraphic->object()->setActive(lockedIn);
    if (!entryIn) {
        s->setActive(false);
        return;
    }
    s->setActive(true);
    if (animIn) animIn->play(cGUIButtonCollection_ShopSlot::BUY_CLIP, 0, 0);
    cEntity* e = getControlledEntity();
    // The price is for a single piece and depends on the buyer's data and the keeper, so it is
    // asked for on each redraw and not stored with the entry.
    const int64_t price =
        cGameChanger::shop_GetBuyPrice(e ? e->mPlayerData : nullptr, entryIn->mItemData, 1, mSourcedFromCharacter);
    // Having exactly the price is enough: 100 buys an item for 100, while 99 shows it greyed out.
    const bool cannotAfford = currencyIn < price;
    // Locked is tested first and wins over affordability, for the price and for the name, so
    // neither gives the item away.
    if (lockedIn)
        s->setPrice_AsUnknownString("???", &cColor::mColor_GUI_GreyedOut_ShopPrice);
    else
        s->setPrice(static_cast<int>(price),
                    cannotAfford ? &cColor::mColor_GUI_GreyedOut_ShopPrice : &cColor::mColor_White);
    s->setName(lockedIn       ? "???"
               : cannotAfford ? entryIn->mItemData->getName_Shop_CantAfford()
                              : entryIn->mItemData->getName_NoQuotes());
    const cEngineColor c = cannotAfford ? cColor::mOrmetColor_GUI_GreyedOut : cColor::mOrmetColor_GUI_White;
    // Tints from the base colour stored in the slot, not from the colour on screen. Otherwise each
    // redraw would darken an already darkened image further.
    tint(s->mImage_BuyImage, s->mBuyImage_BaseColor, c);
    tint(s->mImage_Coin, s->mCoin_BaseColor, c);
}

// Accepts either button of a slot, the picture or the buy button, and gives back the picture slot
// with the price last set on it. For any other button the result is null and priceShown is 0.
cGUIButton_InvSlot* cWindow_Shop::getInvSlotFromPotentialBuyButton(cGUIButton* bIn, int& priceShown) {
    priceShown = 0;
    if (!bIn) return nullptr;
    for (auto& s : mButton_ShopSlot) {
        if (bIn == s->mShopInvSlotButton || bIn == s->mBuyButton) {
            priceShown = s->mCurrentPrice;
            return s->mShopInvSlotButton;
        }
    }
    return nullptr;
}

void cWindow_Shop::dragEntry(cClickInfo* clickInfoIn, cGUIButton_InvSlot* slotIn) {
    if (!mLinkedPlayer || !mLinkedPlayer->mDragAndDropManager || !slotIn) return;
    mLinkedPlayer->mDragAndDropManager->setDrag_FromShop(clickInfoIn, this, mCurrentlySyncedShopData,
                                                         slotIn->mLinkedItem);
}

bool cWindow_Shop::button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) {
    // Comes before the check of bIn, so the shoulder buttons turn the page even with nothing
    // focused.
    if (clickInfoIn && (clickInfoIn->mJoypad_L1 || clickInfoIn->mJoypad_R1)) {
        mPageSystem->page_Change(clickInfoIn->mJoypad_L1 ? -1 : 1, true);
        // The focused slot may have gone with the page (a short last page).
        if (clickInfoIn->mJoypad) clickInfoIn->mJoypad->guiNav_LookForNewOnSameWindow_IfCurrentButtonIsNoLongerActive();
        return true;
    }
    if (!bIn) return false;
    if (bIn == mButton_Close) {
        sfx_PlayGenericBack();
        setActive(false, true);
        return true;
    }
    if (mPageSystem->button_HandleClick(bIn)) return true;
    for (auto& s : mButton_ShopSlot) {
        if (bIn == s->mBuyButton) {
            // The buy button serves two gestures on a joypad: with the drag flag it picks the
            // entry up, otherwise it asks to buy.
            if (clickInfoIn && clickInfoIn->mJoypad_Drag) {
                startDrag(clickInfoIn, s->mShopInvSlotButton);
                return true;
            }
            // This only starts the request. The entry passed is the one syncSlot linked at the
            // last redraw, so it matches what the player sees.
            cGameChanger::shop_Request_Preconfirm_Buy(
                getControlledEntity(), mCurrentlySyncedShopData,
                s->mShopInvSlotButton ? s->mShopInvSlotButton->mLinkedItem : nullptr, mSourcedFromCharacter, -1);
            return true;
        }
        // The picture starts a drag with the left mouse button or touch and does not buy. Other
        // clicks on it are taken as handled and have no effect.
        if (bIn == s->mShopInvSlotButton) {
            if (clickInfoIn && (clickInfoIn->mMouse_LeftClick || clickInfoIn->mTouch))
                startDrag(clickInfoIn, s->mShopInvSlotButton);
            return true;
        }
    }
    return false;
}

// An empty slot has no linked entry, so nothing is picked up. The shop goes along with the entry
// so the drop can tell where it came from.
void cWindow_Shop::startDrag(cClickInfo* clickInfoIn, cGUIButton_InvSlot* slotIn) {
    cItem* entry = slotIn ? slotIn->mLinkedItem : nullptr;
    if (!entry || !mLinkedPlayer || !mLinkedPlayer->mDragAndDropManager) return;
    mLinkedPlayer->mDragAndDropManager->setDrag_FromShop(clickInfoIn, this, mCurrentlySyncedShopData, entry);
}

// Does the same as the Close button, for a cancel or back input that names no button.
void cWindow_Shop::button_HandleCancelOrBackRequest(cClickInfo*) {
    setActive(false, true);
    sfx_PlayGenericBack();
}
