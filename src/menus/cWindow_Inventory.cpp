/*
 * Lays out, fills and handles one seat's paged item grid, for its own items or for another
 * container. buildTemplate makes the scene objects, and frame_BuildContent later finds them by
 * child name and turns the one template slot into the whole grid. The four-argument
 * syncToInventory binds a container and the one without arguments redraws from it, so the slot
 * buttons are a fixed set that is pointed at other items for each page. Clicks arrive in
 * frame_HandleOwnClick, which passes item changes to cGameChanger.
 */
#include "menus/cWindow_Inventory.h"

#include <fmt/format.h>

#include "core/cColor.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "items/trade/cWindow_Enchanting.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "rules/cGameChanger.h"
#include "story/DBAchievement.h"
#include "ui/cClickInfo.h"
#include "ui/cGUITemplates.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/details/cWindow_SmartBoxModular_Main.h"
#include "ui/input/cDragAndDropManager.h"
#include "ui/input/cGUIButton_InvSlot.h"
#include "world/cMapObject.h"

namespace {
// Five steps of 79.75 plus one slot of 80 make the six columns 478.75 wide, which fits the 560 of
// the window.
constexpr float SLOT_SIZE = 80.0f;
constexpr float WINDOW_W = 560.0f;
constexpr float WINDOW_H = 640.0f;

// The label is returned so that a caller can replace the centred alignment, as the coin and
// take-all texts do.
pf::Label* buttonLabel(pf::Object* buttonIn, pf::Vec2 sizeIn, const std::string& textIn) {
    auto* l = cGUITemplates::rectChild(buttonIn, "text", sizeIn)->addComponent<pf::Label>(textIn);
    l->setFontSize(24);
    l->setColor({240, 228, 200, 255});
    l->align = pf::TextAlign::Center;
    return l;
}
} // namespace

cWindow_Inventory::cWindow_Inventory(int typeIn, bool isForPlayer2In)
    // The player's own inventory hugs the right edge, the other container the left.
    : cWindow_CharacterFrame(typeIn == INVENTORYWINDOWTYPE_PLAYER ? 1.0f : 0.0f, 0.5f), mInventoryWindowType(typeIn),
      mIsForPlayer2(isForPlayer2In) {}

// The child names are the contract with frame_BuildContent, which looks the parts up by the same
// CHILD_ constants. Only one slot is made here, so the grid size is decided later by mSlots_X and
// mSlots_Y.
pf::Object* cWindow_Inventory::buildTemplate(pf::Object* parentIn, const std::string& nameIn) {
    pf::Object* w = buildFrameLayout(parentIn, nameIn, {WINDOW_W, WINDOW_H});
    pf::Object* slots = cGUITemplates::rectChild(w, CHILD_SLOTS, {0, 0});
    addPageFader(slots);
    // The template slot sits top left; the window copies it into the grid.
    cGUIButton_InvSlot::buildTemplate(slots, "buttonItemSlot", {-2.5f * (SLOT_SIZE - 0.25f), 150}, SLOT_SIZE);
    buildPageControls(w, {0, -250}, 200);
    // Between the title bar and the grid: the coins on the left, sorting and take-all on the right.
    pf::Object* coin = cGUITemplates::rectChild(w, CHILD_COIN, {200, 44}, {-150, 222});
    cGUITemplates::guiImage(coin, "gui_coin", {64, 56, 40, 255});
    buttonLabel(coin, {190, 40}, "0")->align = pf::TextAlign::Right;
    pf::Object* sort = cGUITemplates::rectChild(w, CHILD_AUTOSORT, {110, 44}, {90, 222});
    cGUITemplates::guiImage(sort, "gui_buttonAutosort", {70, 90, 140, 255});
    buttonLabel(sort, {100, 40}, "Sort");
    pf::Object* take = cGUITemplates::rectChild(w, CHILD_TAKEALL, {100, 44}, {205, 222});
    cGUITemplates::guiImage(take, "gui_buttonTakeAll", {64, 120, 72, 255});
    // Left-aligned to leave the right end of the button to the arrow.
    buttonLabel(take, {70, 40}, "All")->align = pf::TextAlign::Left;
    // A child of the button, not of the window: frame_BuildContent searches for it there, and it
    // disappears together with the button.
    pf::Object* arrow = cGUITemplates::rectChild(take, CHILD_TAKEALL_ARROW, {24, 24}, {32, 0});
    cGUITemplates::guiImage(arrow, "gui_takeAllArrow", {240, 228, 200, 255});
    return w;
}

// Groups the digits by how many are left to the end of the text. 1234567 has 6 left at index 1 and
// 3 left at index 4, which gives 1,234,567.
std::string cWindow_Inventory::coinText(int64_t coinsIn) {
    const std::string text = std::to_string(coinsIn);
    const size_t first = coinsIn < 0 ? 1 : 0;
    std::string out = text.substr(0, first);
    for (size_t i = first; i < text.size(); i++) {
        // Starting after the sign and skipping the first digit keeps a comma from leading the
        // number: -123456 becomes -123,456, not -,123,456.
        if (i > first && (text.size() - i) % 3 == 0) out += ',';
        out += text[i];
    }
    return out;
}

void cWindow_Inventory::frame_BuildContent() {
    pf::Object* o = object();
    mT_Button_Autosort = o->findChild(CHILD_AUTOSORT);
    mButton_AutoSort = button_CreateFromUIImageTransform(mT_Button_Autosort, nullptr, -1, AUDIOTYPE_NORMALCLICK);
    // Has no click sound of its own because the take-all branch of frame_HandleOwnClick plays the
    // back sound.
    mButton_TakeAll = button_CreateFromUIImageTransform(o->findChild(CHILD_TAKEALL), nullptr, -1, AUDIOTYPE_NONE);
    if (mButton_TakeAll) {
        // Hidden until a redraw finds a container for which isTakeAllShown holds.
        mButton_TakeAll->setActive(false);
        mTransform_TakeAllArrow = mButton_TakeAll->mGameObject->findChild(CHILD_TAKEALL_ARROW);
    }
    mButton_Coin = button_CreateFromUIImageTransform(o->findChild(CHILD_COIN), nullptr, 0, AUDIOTYPE_NORMALCLICK);
    // Has to equal the number of slot buttons built below. The redraw multiplies the page number
    // by it, so a smaller value would repeat slots on the next page and a larger one would skip
    // some.
    mPage_SlotsPerPage = mSlots_X * mSlots_Y;
    pf::Object* tmpl = o->findChild(fmt::format("{}/buttonItemSlot", CHILD_SLOTS));
    mGameObject_TemplateInventoryButton = tmpl;
    // Without a template the button list stays empty: redraws then fill no slots and
    // getInvButtonFromXY returns null.
    if (!tmpl) {
        cUtil::log("ERROR - window " + o->name() + " has no template slot");
        return;
    }
    auto* rt = tmpl->getComponent<pf::RectTransform>();
    const pf::Vec2 size = rt ? rt->size() : pf::Vec2{SLOT_SIZE, SLOT_SIZE};
    // The offsets are added to the slot size, so the default -0.25 gives a step of 79.75 and lets
    // neighbours overlap by a quarter unit.
    const float stepX = size.x + mInventorySlotSpacingOffsetX;
    const float stepY = size.y + mInventorySlotSpacingOffsetY;
    const pf::Vec2 home = rt ? rt->anchoredPosition() : tmpl->localPosition();
    for (int y = 0; y < mSlots_Y; y++)
        for (int x = 0; x < mSlots_X; x++) {
            // The template itself serves as slot (0, 0); the other slots are built beside it at
            // the same size.
            pf::Object* s = tmpl;
            if (x || y)
                s = cGUIButton_InvSlot::buildTemplate(tmpl->parent(), "buttonItemSlot",
                                                      {home.x + stepX * x, home.y - stepY * y}, size.x);
            // Later slots draw under earlier ones.
            s->setAsFirstSibling();
            // Buttons are stored row by row, so slot (x, y) is at index x + y * mSlots_X. The
            // redraw and getInvButtonFromXY both rely on this order.
            cGUIButton_InvSlot* b = button_CreateFromUIImageTransform_AsInvSlot(s, nullptr, AUDIOTYPE_NORMALCLICK);
            b->mSlotPosition = x + y * mSlots_X;
            mButton_InventorySlot.push_back(b);
        }
}

// Turns a link number back into a button: 14 is column 2, row 2 in a grid six wide. The slots use
// 0 to 29, so a grid with more than 30 slots would run into LINK_AUTOSORT and LINK_TAKEALL.
cGUIButton* cWindow_Inventory::frame_LinkButton(int idIn) {
    if (idIn == LINK_AUTOSORT) return mButton_AutoSort;
    if (idIn == LINK_TAKEALL) return mButton_TakeAll;
    return getInvButtonFromXY(idIn % mSlots_X, idIn / mSlots_X);
}

// Builds the cursor's neighbour table. The player's window sits on the right and leads out to the
// left, the other one sits on the left and leads out to the right; on the opposite edge the row
// wraps round.
void cWindow_Inventory::frame_SetupJoypad() {
    const int W = mSlots_X, H = mSlots_Y;
    const auto slot = [W](int x, int y) { return x + y * W; };
    const bool player = isPlayerWindow();
    std::vector<Link> links;
    for (int y = 0; y < H; y++)
        for (int x = 0; x < W; x++) {
            Link l{slot(x, y)};
            l.up = {y > 0 ? slot(x, y - 1) : LINK_CLOSE};
            // From the bottom row, columns 0 to 2 go down to the previous-page button and columns
            // 3 to 5 to the next-page button.
            l.down = {y < H - 1 ? slot(x, y + 1) : (x < W / 2 ? LINK_PAGEPREV : LINK_PAGENEXT)};
            if (player) {
                l.left = {x > 0 ? slot(x - 1, y) : LINK_LEFTWINDOWS};
                l.right = {x < W - 1 ? slot(x + 1, y) : slot(0, y)};
            } else {
                l.left = {x > 0 ? slot(x - 1, y) : slot(W - 1, y)};
                l.right =
                    x < W - 1 ? std::vector<int>{slot(x + 1, y)} : std::vector<int>{LINK_RIGHTWINDOWS, slot(0, y)};
            }
            links.push_back(l);
        }
    // In the 6 by 5 grid these are slots 25, 28 and 0: the slots above the page buttons and the
    // top left one.
    const int s14 = slot(1, H - 1), s44 = slot(W - 2, H - 1), s00 = slot(0, 0);
    if (player) {
        // LINK_TAKEALL is missing from this table because isTakeAllShown is false for the player's
        // window.
        links.push_back({LINK_PAGEPREV, {s14}, {LINK_AUTOSORT, LINK_CLOSE}, {LINK_LEFTWINDOWS}, {LINK_PAGENEXT}});
        links.push_back({LINK_PAGENEXT, {s44}, {LINK_CLOSE}, {LINK_PAGEPREV}, {LINK_PAGEPREV}});
        links.push_back({LINK_CLOSE, {LINK_PAGENEXT}, {s00}, {LINK_AUTOSORT}, {s00}});
        links.push_back({LINK_AUTOSORT, {LINK_PAGENEXT}, {s00}, {LINK_LEFTWINDOWS}, {LINK_CLOSE}});
    } else {
        links.push_back({LINK_PAGEPREV, {s14}, {LINK_CLOSE}, {LINK_PAGENEXT}, {LINK_PAGENEXT}});
        links.push_back({LINK_PAGENEXT,
                         {s44},
                         {LINK_TAKEALL, LINK_AUTOSORT, LINK_CLOSE},
                         {LINK_PAGEPREV},
                         {LINK_RIGHTWINDOWS, LINK_PAGEPREV}});
        links.push_back({LINK_CLOSE, {LINK_PAGEPREV}, {s00}, {s00}, {LINK_AUTOSORT}});
        links.push_back({LINK_AUTOSORT, {LINK_PAGENEXT}, {s00}, {LINK_CLOSE}, {LINK_TAKEALL, LINK_RIGHTWINDOWS}, true});
        links.push_back({LINK_TAKEALL, {LINK_PAGENEXT}, {s00}, {LINK_AUTOSORT}, {LINK_RIGHTWINDOWS}});
    }
    joypad_ApplyLinks(links);
}

// The redraw, the click handler and the default joypad button all ask here, so they agree on when
// take-all applies.
bool cWindow_Inventory::isTakeAllShown() const {
    return !isPlayerWindow() && mButton_TakeAll && mCurrentSyncedInventory && !mCurrentSyncedInventory->mIsBank;
}

void cWindow_Inventory::syncToInventory(cInventory* invIn, bool setActiveNow, const std::string& titleIn,
                                        cMapObject* source_MapObjectIn) {
    mCurrentSyncedInventory = invIn;
    mSource_MapObject = source_MapObjectIn;
    // Only opening returns to the first page; binding again while open keeps the current one. The
    // test has to come before setActive, which changes the state it reads.
    if (!mIsActive && setActiveNow) mPageSystem.setCurrentPage(0, false);
    if (setActiveNow) setActive(true, true);
    // Does nothing while the window is closed, so binding without opening just stores the
    // container and, if one is given, sets the title.
    syncToInventory();
    if (mText_Title && titleIn != DONTSETTITLE) mText_Title->setText(titleIn);
}

void cWindow_Inventory::syncToInventory() {
    if (!mIsActive || !mCurrentSyncedInventory) return;
    if (mLinkedPlayer && mLinkedPlayer->mPlayerWindow && mLinkedPlayer->mPlayerWindow->mWindow_SmartBoxMain)
        mLinkedPlayer->mPlayerWindow->mWindow_SmartBoxMain->setSomethingChanged_ForceSyncSmartBoxes_();
    fullyInit();
    // The highest index has to be fetched before the slot loop, because that call gives slotless
    // items the positions the loop searches by. With 30 slots a page, a result of 29 gives 2 pages
    // and 30 gives 3.
    cInventory* inv = mCurrentSyncedInventory;
    // Places the items without a slot; counts the items too, so it is above 0 once one item is inside.
    const int highest = inv->getHighestSlotIndex();
    // Always one empty page after the last used one.
    mPageSystem.setMaxPages(highest / mPage_SlotsPerPage + 2);
    // Stays null for another container, or when the seat controls no entity, and is handed to
    // setFromItem as it is.
    cPlayerData* playerData = nullptr;
    if (isPlayerWindow() && mLinkedPlayer && mLinkedPlayer->mCurrentlyControllingEntity)
        playerData = mLinkedPlayer->mCurrentlyControllingEntity->mPlayerData;
    // While the seat enchants, the items the enchanting window holds are shown as taken.
    cWindow_Enchanting* enchanting =
        mLinkedPlayer && mLinkedPlayer->mPlayerWindow
            ? dynamic_cast<cWindow_Enchanting*>(mLinkedPlayer->mPlayerWindow->mWindow_Enchanting)
            : nullptr;
    // A closed enchanting window counts as none, so items it may still refer to are not marked.
    if (enchanting && !enchanting->mIsActive) enchanting = nullptr;
    // Compares item pointers, so another item of the same kind is not marked. The null test keeps
    // empty slots from matching an empty enchanting field.
    const auto takenByEnchanting = [enchanting](const cItem* item) {
        if (!enchanting || !item) return false;
        if (item == enchanting->mItemToEnchant) return true;
        for (const cWindow_Enchanting_Sub& gem : enchanting->mGemSlots)
            if (gem.mLinkedItem == item) return true;
        return false;
    };
    const int page = mPageSystem.getCurrentPage();
    for (size_t i = 0; i < mButton_InventorySlot.size(); i++) {
        cGUIButton_InvSlot* b = mButton_InventorySlot[i];
        // The position counts through the whole container, not the page: button 4 on page 1 shows
        // slot 1 * 30 + 4 = 34.
        b->mSlotPosition = page * mPage_SlotsPerPage + static_cast<int>(i);
        b->mLinkedItem = inv->findItemWithSlotIndex(b->mSlotPosition);
        b->setFromItem(b->mLinkedItem, playerData, false);
        if (takenByEnchanting(b->mLinkedItem)) b->setCooldown_AsFull_DontUpdate();
    }
    // Recounts first, since both the coin text and the achievement read mCurrencyCount.
    inv->forceCountCurrency();
    if (mButton_Coin) mButton_Coin->setText(coinText(inv->mCurrencyCount));
    // The money achievement counts what the player's own inventory shows.
    if (isPlayerWindow() && DBAchievement::mInstance && mLinkedPlayer && mLinkedPlayer->mCurrentlyControllingEntity)
        DBAchievement::mInstance->notify_ItemCurrencyCount(mLinkedPlayer->mCurrentlyControllingEntity,
                                                           inv->mCurrencyCount);
    const bool takeAll = isTakeAllShown();
    if (mButton_TakeAll) {
        mButton_TakeAll->setActive(takeAll);
        if (takeAll) {
            // An empty chest keeps its take-all button visible, but greyed out, not clickable and
            // without the arrow.
            const bool hasItems = highest > 0;
            mButton_TakeAll->setClickEnabled(
                hasItems, hasItems ? cColor::mColor_White : cColor(cColor::mColor_ButtonGreyedOut_SolidAlpha), false);
            if (mTransform_TakeAllArrow) mTransform_TakeAllArrow->setActive(hasItems);
        }
    }
    // Coins and take-all exclude each other: a chest with the button hides its coins, while the
    // bank and the player's window show them.
    if (mButton_Coin) mButton_Coin->setActive(!takeAll);
    mPageSystem.setText();
}

// Returns null for negative coordinates, for an index past the last button and when no grid was
// built. Callers keep xIn below mSlots_X.
cGUIButton_InvSlot* cWindow_Inventory::getInvButtonFromXY(int xIn, int yIn) const {
    const int i = xIn + yIn * mSlots_X;
    if (xIn < 0 || yIn < 0 || i >= static_cast<int>(mButton_InventorySlot.size())) return nullptr;
    return mButton_InventorySlot[static_cast<size_t>(i)];
}

void cWindow_Inventory::requestClose() {
    if (mSource_MapObject) mSource_MapObject->animPlay_ChestClose();
    setActive(false, true);
}

void cWindow_Inventory::onActivated() {
    // Opening forgets the chest it was opened from: only a binding call names one.
    syncToInventory(mCurrentSyncedInventory, false, DONTSETTITLE, nullptr);
    windowPosition_SetAutoMove_FromOffscreenToOnScreen();
    if (!isPlayerWindow() && mUsePlayerWindowCollectionScaling)
        mUsePlayerWindowCollectionScaling->requestWindow_Inventory(this);
}

// Returns true once the click is used up. Take-all is tested before the slots, so the triangle on
// an item empties the chest instead of using that item.
bool cWindow_Inventory::frame_HandleOwnClick(cGUIButton* bIn, cClickInfo* clickInfoIn) {
    const bool triangle = clickInfoIn && clickInfoIn->mJoypad_Triangle;
    const bool pageButton = bIn == mPageSystem.mButton_PageNext || bIn == mPageSystem.mButton_PagePrev;
    // The triangle takes everything from a chest wherever the cursor is, even from an empty one, and closes it.
    if (isTakeAllShown() && (bIn == mButton_TakeAll || (triangle && !pageButton))) {
        // Without a controlled entity nothing is requested, but the window still closes.
        if (mLinkedPlayer && mLinkedPlayer->mCurrentlyControllingEntity)
            cGameChanger::item_RequestTakeFromOtherInventoryGUI_ALLITEMS(mCurrentSyncedInventory,
                                                                         mLinkedPlayer->mCurrentlyControllingEntity);
        requestClose();
        sfx_PlayGenericBack();
        return true;
    }
    if (pageButton) return false;
    if (bIn == mButton_AutoSort) {
        cGameChanger::inventory_Autosort(mCurrentSyncedInventory, this, true);
        return true;
    }
    for (cGUIButton_InvSlot* slot : mButton_InventorySlot) {
        if (slot != bIn) continue;
        cItem* item = slot->mLinkedItem;
        // A click on an empty slot is used up without any effect.
        if (!item) return true;
        // A left press, a touch or the joypad's drag button picks the item up; other clicks use it.
        if (clickInfoIn && (clickInfoIn->mMouse_LeftClick || clickInfoIn->mTouch || clickInfoIn->mJoypad_Drag)) {
            // Without a drag manager the press is still used up and does not fall through to using
            // the item.
            if (mLinkedPlayer && mLinkedPlayer->mDragAndDropManager)
                mLinkedPlayer->mDragAndDropManager->setDrag_FromInventory(clickInfoIn, mCurrentSyncedInventory, item,
                                                                          slot);
            return true;
        }
        cGameChanger::item_ClickContext_FromInventoryOnly_RequestProcess(this, item, mLinkedPlayer,
                                                                         clickInfoIn && clickInfoIn->mJoypad);
        // Using the item may have changed the container, so the slots fetch their items again at
        // once.
        syncToInventory();
        return true;
    }
    return false;
}

cGUIButton* cWindow_Inventory::joypad_GetDefaultButtonFromJoypadComeIntoScope(bool fromOtherWindowIn, bool) {
    if (mButton_InventorySlot.empty()) return nullptr;
    if (!fromOtherWindowIn) {
        // With MODE_SPEEDRUN set, the cursor starts on take-all when a chest opens.
        if (cGameSettings::MODE_SPEEDRUN && isTakeAllShown()) return mButton_TakeAll;
        return getInvButtonFromXY(0, 0);
    }
    // Arriving from a neighbour lands on the nearest top corner: column 0 for the player's window
    // on the right, column 5 for the other one on the left.
    return isPlayerWindow() ? getInvButtonFromXY(0, 0) : getInvButtonFromXY(mSlots_X - 1, 0);
}
