/*
 * Decides what the detail panel shows for the thing under the mouse, the joypad cursor or the last
 * touch, and where the panel and its comparison partner stand. updateManual2 places the panel,
 * closes it where it must not show, works out mCurrentHoverOnWindow and mCurrentHoverOnButton from
 * the last used input and hands over to updateHovering_. That method picks a setter by window
 * type, and a rebuilt panel ends in module_Complete, which fills or closes the comparison panel
 * and places both. mTargetPosition carries the hovered button's place to ensureInCorrectPosition.
 * The container at the end builds the two panels for one player, links them and keeps an instance
 * pointer per player.
 */
#include "ui/details/cWindow_SmartBoxModular_Main.h"

#include <algorithm>
#include <string>

#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "input/cInputManager.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "items/crafting/DBRecipe.h"
#include "items/crafting/cRecipeData.h"
#include "items/crafting/cWindow_Crafting.h"
#include "items/trade/cShopData.h"
#include "items/trade/cWindow_Enchanting.h"
#include "items/trade/cWindow_Rewards.h"
#include "items/trade/cWindow_Shop.h"
#include "items/trade/cWindow_ShopConfirm.h"
#include "menus/cWindow_Ability.h"
#include "menus/cWindow_Attributes.h"
#include "menus/cWindow_Drop.h"
#include "menus/cWindow_Equipment.h"
#include "menus/cWindow_Inventory.h"
#include "menus/cWindow_Journal.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "rules/cGameChanger.h"
#include "text/cLanguage.h"
#include "ui/cClickInfo.h"
#include "ui/cGUIManager.h"
#include "ui/cGUIModule_CanvasGroupFader.h"
#include "ui/cGUITemplates.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/hud/cWindow_Fullmap.h"
#include "ui/input/cGUIButton_InvSlot.h"
#include "ui/input/cGUIButton_Widgets.h"
#include "ui/input/cJoypadWrapper.h"
#include "ui/messages/cGUIProgressBar.h"
#include "ui/messages/cWindow_Message.h"

namespace {
// Reserves 2.5 percent more than the measured height, so a panel of 400 pixels asks for 410.
constexpr float MARGIN = 1.025f;

int lastInputOf(const cPlayer* p) {
    return p && p->mInputManager_Mem ? p->mInputManager_Mem->mMostRecentlyUsedInputMethod
                                     : cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_NONEYET;
}
// No button gives the zero position instead of a read through null.
pf::Vec2 positionOf(const cGUIButton* b) {
    return b ? b->screenPosition() : pf::Vec2{};
}
} // namespace

cWindow_SmartBoxModular_Main::cWindow_SmartBoxModular_Main() {
    mIsMainSmartBox = true;
}

// Both panels keep their own record of the last subject, so both must be told; otherwise the
// comparison panel would keep old rows for an item that has changed.
void cWindow_SmartBoxModular_Main::setSomethingChanged_ForceSyncSmartBoxes_() {
    mPreviouslySynced_IGNORE_SOMETHINGHASCHANGED = true;
    if (mLinkedComparisonWindow) mLinkedComparisonWindow->mPreviouslySynced_IGNORE_SOMETHINGHASCHANGED = true;
}

// Only stores what was touched; the panel is filled by a later updateManual2 call, which leaves
// these two fields in place for touch on a phone.
void cWindow_SmartBoxModular_Main::updateHovering_SetFromTouch(cGUIButton* buttonIn, cTouch*) {
    mCurrentHoverOnWindow = buttonIn ? buttonIn->mParentWindow : nullptr;
    mCurrentHoverOnButton = buttonIn;
    // On a phone a tap on the fast-travel map travels; it never opens the panel.
    auto* map = dynamic_cast<cWindow_Fullmap*>(mCurrentHoverOnWindow);
    if (cUtil::isMobile() && map && map->isContext_FastTravel()) {
        mCurrentHoverOnWindow = nullptr;
        mCurrentHoverOnButton = nullptr;
    }
}

// Tests the reasons to close first and then splits by input method. On the phone touch path the
// hover fields persist between calls; on the joypad and mouse paths they are worked out anew.
void cWindow_SmartBoxModular_Main::updateManual2() {
    // Repeated on each call, because mTargetPosition can be written after module_Complete has
    // already placed the panel.
    ensureInCorrectPosition();
    cWindow_Message* box = cWindow_Message::mSpecificClassInstance;
    // An active message box that belongs to another player keeps this player's panel shut.
    if (box && box->mIsActive && box->mLinkedPlayer != mLinkedPlayer) {
        if (mIsActive) setActive(false, true);
        return;
    }
    // Touch has no pointer that leaves a slot, so the panel closes when no window is open, when no
    // window is hovered, or when the hovered one is no longer on top.
    if (cGameSettings::INPUT_TOUCH_USETOUCHINSTEADOFMOUSE && mIsActive) {
        if ((!cGUIManager::mWindowContainer_AreAnyNonCriticalWindowsOpen &&
             !cGUIManager::mWindowContainer_AreAnyCriticalWindowsOpen) ||
            !mCurrentHoverOnWindow || !cGUIManager::window_IsAtTop_NotSmartbox(mCurrentHoverOnWindow)) {
            mCurrentHoverOnWindow = nullptr;
            mCurrentHoverOnButton = nullptr;
            setActive(false, true);
            return;
        }
    }
    if (!mLinkedPlayer) return;
    const int input = lastInputOf(mLinkedPlayer);
    if (cUtil::isMobile() && input == cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_TOUCH) {
        updateHovering_();
        cGUIButton* b = mCurrentHoverOnButton;
        // The stored button can be switched off, or its window closed, while the fields still name
        // it; they are cleared then so that the next call does not fill the panel again.
        if (!b || !b->isActive() || !b->mParentWindow || !b->mParentWindow->mIsActive) {
            mCurrentHoverOnWindow = nullptr;
            mCurrentHoverOnButton = nullptr;
            if (mIsActive) setActive(false, true);
        }
        return;
    }
    // Cleared before each lookup, so leaving a window yields null and updateHovering_ closes the
    // panel.
    mCurrentHoverOnWindow = nullptr;
    mCurrentHoverOnButton = nullptr;
    cInputManager* in = mLinkedPlayer->mInputManager_Mem.get();
    if (input == cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_JOYPAD) {
        cJoypadWrapper* pad = cJoypadWrapper::ofPlayer(mLinkedPlayer);
        // While either bind button is held the panel stays shut.
        if (pad && (pad->mHotbar_IsHoldingBindButton_L2 || pad->mHotbar_IsHoldingBindButton_R2)) {
            if (mIsActive) setActive(false, true);
            return;
        }
        // Without a pad object the fields stay null, and the call below closes the panel.
        if (pad) {
            mCurrentHoverOnWindow = pad->mGUINav_CurrentWindow;
            mCurrentHoverOnButton = pad->mGUINav_CurrentButton;
        }
        updateHovering_();
        return;
    }
    // The two hover fields are output arguments here; they stay null for a player without keyboard
    // and mouse.
    if (in && in->mHasKeyboardAndMouse)
        cGUIManager::hovering_GetIsOverWindow(mLinkedPlayer, nullptr, in->mMousePos_OrmetScreenPixels,
                                              mCurrentHoverOnWindow, mCurrentHoverOnButton,
                                              cGUIManager::mSmartBox_Windows, cWindow::CLICK_SURPLUSMULT);
    updateHovering_();
}

// Null unless the inventory's player has the shop or its confirm window open. Otherwise it points
// at a member string, which a later call may overwrite when the price differs.
const std::string* cWindow_SmartBoxModular_Main::sellPriceText(cWindow* inventoryWindowIn, cItemData* itemDataIn) {
    cPlayerWindowCollection* set = inventoryWindowIn && inventoryWindowIn->mLinkedPlayer
                                       ? inventoryWindowIn->mLinkedPlayer->mPlayerWindow
                                       : nullptr;
    if (!itemDataIn || !set) return nullptr;
    const auto open = [](const cWindow* x) { return x && x->mIsActive; };
    if (!open(set->mWindow_Shop) && !open(set->mWindow_ShopConfirm)) return nullptr;
    cEntity* e = mLinkedPlayer ? mLinkedPlayer->mCurrentlyControllingEntity : nullptr;
    const int64_t price =
        cGameChanger::shop_GetSellPrice(e ? e->mPlayerData : nullptr, itemDataIn, 1, set->getShopSourceCharacter());
    // The price is asked for on each call, but the text is built only when the number changes; two
    // items at the same price share it.
    if (price != mSellPriceText_Price) {
        mSellPriceText = cLanguage::GUI_SHOP_SELLPRICE_SMARTBOX(static_cast<int>(price));
        mSellPriceText_Price = price;
    }
    return &mSellPriceText;
}

// Maps the hovered window to its setter. The first matching cast wins, so a window class derived
// from another has to be tested ahead of its base. A window that matches no branch closes the
// panel.
void cWindow_SmartBoxModular_Main::updateHovering_() {
    cWindow* w = mCurrentHoverOnWindow;
    cGUIButton* b = mCurrentHoverOnButton;
    const auto close = [this] {
        if (mIsActive) setActive(false, true);
    };
    if (!w) {
        close();
        return;
    }
    auto* slot = dynamic_cast<cGUIButton_InvSlot*>(b);
    // slot is used without a test, so a branch must rule out null before calling this. An empty
    // slot with no data passes null for both, and setFromItem then closes the panel.
    const auto item = [&](bool inv, bool equip, bool shop, bool message, const std::string* extra, cItemData* d,
                          bool hidden, int value) {
        setFromItem(w, slot->mLinkedItem, d, inv, equip, shop, message, extra, hidden, false, value);
        mTargetPosition = positionOf(slot);
    };
    if (dynamic_cast<cWindow_Inventory*>(w)) {
        if (!slot) return close();
        cItemData* d = slot->mLinkedItem ? slot->mLinkedItem->mItemData : nullptr;
        // Without an item d is null, so sellPriceText returns null and no extra line is asked for.
        item(true, false, false, false, sellPriceText(w, d), nullptr, false, -1);
        return;
    }
    if (dynamic_cast<cWindow_Equipment*>(w)) {
        if (!slot) return close();
        // The equipment flag keeps setFromItem from looking up a worn counterpart for an item that
        // is itself worn.
        item(false, true, false, false, nullptr, nullptr, false, -1);
        return;
    }
    if (auto* shop = dynamic_cast<cWindow_Shop*>(w)) {
        if (!updateHovering_Shop(shop, b)) close();
        return;
    }
    if (auto* ench = dynamic_cast<cWindow_Enchanting*>(w)) {
        if (!slot) return close();
        updateHovering_Enchanting(ench, slot);
        return;
    }
    if (auto* craft = dynamic_cast<cWindow_Crafting*>(w)) {
        if (!slot) return close();
        updateHovering_Crafting(craft, slot);
        return;
    }
    if (dynamic_cast<cWindow_Message*>(w)) {
        if (!slot) return close();
        item(false, false, false, true, nullptr, nullptr, false, -1);
        return;
    }
    if (dynamic_cast<cWindow_Rewards*>(w)) {
        if (!slot) return close();
        // A reward may be bare data, so the slot's data goes along; an instance still wins when
        // there is one.
        item(false, false, false, true, nullptr, slot->mLinkedItemData, false, -1);
        return;
    }
    if (auto* journal = dynamic_cast<cWindow_Journal*>(w)) {
        cWindow_Journal_Sub* row = journal->getJournalSub_FromGUIButton(b);
        // A row whose object is switched off in the scene counts as no row.
        if (!row || !row->mMainGameObject || !row->mMainGameObject->activeSelf()) return close();
        setFromJournal(row, row);
        mTargetPosition = positionOf(b);
        return;
    }
    if (auto* abilities = dynamic_cast<cWindow_Ability*>(w)) {
        cWindow_Ability_Sub_Item* cell = abilities->getAbilitySubItem_FromGUIButton(b);
        if (!cell || !cell->mGameObjectMain || !cell->mGameObjectMain->activeSelf()) return close();
        setFromAbility(cell);
        mTargetPosition = positionOf(b);
        return;
    }
    if (auto* attributes = dynamic_cast<cWindow_Attributes*>(w)) {
        cWindow_Attributes_Sub* row = attributes->getAttributeSubItem_FromGUIButton(b);
        if (!row) return close();
        setFromAttribute(row);
        mTargetPosition = positionOf(b);
        return;
    }
    if (auto* map = dynamic_cast<cWindow_Fullmap*>(w)) {
        cGUIButton_MapCursor* cursor = map->getMapCursorOver_FromGUIButton(b);
        if (!cursor) return close();
        // A cursor with neither link leaves the panel and its target as they are, while a button
        // that is no map cursor closes the panel.
        if (cursor->mLinkedPOIData)
            setFromPOI(cursor->mLinkedPOIData);
        else if (cursor->mLinkedFishingArea)
            setFromFishingArea(cursor->mLinkedFishingArea);
        else
            return;
        mTargetPosition = positionOf(b);
        return;
    }
    close();
}

// A shop's offer under the buy button, with its price and whether it is still locked; false with no offer there.
bool cWindow_SmartBoxModular_Main::updateHovering_Shop(cWindow_Shop* shop, cGUIButton* b) {
    // Filled by the lookup and passed on as the price override, so the panel shows this offer's
    // price and not the generic one.
    int shownPrice = 0;
    cGUIButton_InvSlot* offer = shop->getInvSlotFromPotentialBuyButton(b, shownPrice);
    if (!offer) return false;
    // An empty offer closes the panel and leaves its target where it was.
    if (!offer->mLinkedItem) {
        setFromItem(shop, nullptr, nullptr, false, false, true, false, nullptr, false, false, -1);
        return true;
    }
    // Set before the fill, so module_Complete already places the panel at this offer.
    mTargetPosition = positionOf(offer);
    // Without synced shop data an offer counts as unlocked. A locked one shows the notice, with
    // its title and price masked.
    const bool locked =
        shop->mCurrentlySyncedShopData && shop->mCurrentlySyncedShopData->isShopItemLocked(offer->mLinkedItem);
    setFromItem(shop, offer->mLinkedItem, nullptr, false, false, true, false,
                locked ? &cLanguage::GUI_SHOP_ITEMISLOCKED : nullptr, locked, false, shownPrice);
    return true;
}

// An empty slot says what goes in it; a gem that does not fit the item says so.
void cWindow_SmartBoxModular_Main::updateHovering_Enchanting(cWindow_Enchanting* ench, cGUIButton_InvSlot* slot) {
    if (!slot->mLinkedItem) {
        setAsText("附魔中", slot == ench->mButton_ItemToEnchant
                                ? "Place a weapon or piece of equipment here that you want to enchant with Power Gems"
                                : "Place Power Gems in these slots to apply to the equipment.");
        mTargetPosition = positionOf(slot);
        return;
    }
    cItemData* d = slot->mLinkedItem->mItemData;
    // Only slots other than the one for the item itself are judged, and only once an item to
    // enchant is in place; an entry without craft data is passed over.
    const bool incompatible = slot != ench->mButton_ItemToEnchant && d && d->mCraftData_CanBeNull &&
                              ench->mItemToEnchant && !DBRecipe::powerGem_IsCompatibleWithItem(d, ench->mItemToEnchant);
    // Passing fromShop as true leaves out the quantity row.
    setFromItem(ench, slot->mLinkedItem, nullptr, false, false, true, false,
                incompatible ? &cLanguage::CRAFT_ENCHANTMENT_INCOMPATIBLE : nullptr, false, false, -1);
    mTargetPosition = positionOf(slot);
}

// The result slot names its recipe where the recipe asks for it.
void cWindow_SmartBoxModular_Main::updateHovering_Crafting(cWindow_Crafting* craft, cGUIButton_InvSlot* slot) {
    const cRecipeData* recipe = craft->mRecipeResolvedCurrent;
    const bool named = slot == craft->mInvSlot_Result && recipe && recipe->mShowRecipeNameInResultItemSmartBox;
    // The name is fetched again only when the recipe changes. Keeping it in a member also means
    // the pointer handed to setFromItem does not refer to a temporary.
    if (named && recipe != mCraftRecipeName_For) {
        mCraftRecipeName = recipe->getName_ForJournal();
        mCraftRecipeName_For = recipe;
    }
    // Only item data is passed, so neither a quantity nor an equipped mark appears.
    setFromItem(craft, nullptr, slot->mLinkedItemData, false, false, false, false, named ? &mCraftRecipeName : nullptr,
                false, false, -1);
    mTargetPosition = positionOf(slot);
}

// Places the panel by mTargetPosition and then the comparison panel relative to it. It returns at
// once while the panel is closed, so the panel has to be activated first.
void cWindow_SmartBoxModular_Main::ensureInCorrectPosition() {
    if (!mIsActive) return;
    if (!mLinkedPlayer) {
        setActive(false, true);
        return;
    }
    // The follow step takes GUI units; the heights come from the panels' transforms, which know the
    // window scales between GUI units and pixels.
    const float toGUI = 1.0f / std::max(cUtil::windowOrButtonPositionToScreen(1.0f), 1e-6f);
    // With 2 pixels to a GUI unit, a panel of 400 pixels needs 400 * 1.025 / 2 = 205 units.
    float yBottom = getH_Pixels() * MARGIN * toGUI;
    float yTop = 0.0f;
    bool above = false;
    cWindow_SmartBoxModular_Comparison* comp = mLinkedComparisonWindow;
    if (comp && comp->mIsActive) {
        // The panels are stacked only if both fit the safe height: 400 and 300 pixels need 717.5,
        // so a safe height of 720 stacks them and one of 700 puts them side by side.
        if ((getH_Pixels() + comp->getH_Pixels()) * MARGIN <= static_cast<float>(cUtil::screen_GetH_SafeArea(1.0f))) {
            yTop = comp->getH_Pixels() * MARGIN * toGUI;
            above = true;
        } else {
            // Side by side, the taller panel decides how much room is needed.
            yBottom = std::max(yBottom, comp->getH_Pixels() * MARGIN * toGUI);
        }
    }
    pf::Vec2 target = mTargetPosition;
    cPlayerWindowCollection* set = mLinkedPlayer->mPlayerWindow;
    cJoypadWrapper* pad = cJoypadWrapper::ofPlayer(mLinkedPlayer);
    // While the joypad is on the drop window, y comes from the screen height and the panel's own
    // height; only x still follows the target.
    if (set && set->mWindow_Drop && pad && pad->mGUINav_CurrentWindow == set->mWindow_Drop)
        target = {mTargetPosition.x, static_cast<float>(cUtil::screen_GetH()) - getH()};
    windowPosition_MoveTo_EnsureBetween_LeftAndRight(target, mCurrentHoverOnWindow, true, yTop, yBottom);
    // Comes last, because the comparison panel takes its place from this panel's world position.
    if (comp) comp->ensureInCorrectPosition(this, above);
}

// The order matters: the frame is fitted first, then the comparison panel is filled or closed,
// then this panel is activated, and only then is it placed. The placement ignores a closed panel
// and asks whether the comparison panel is active.
void cWindow_SmartBoxModular_Main::module_Complete() {
    fitFrameToContent();
    cWindow_SmartBoxModular_Comparison* comp = mLinkedComparisonWindow;
    if (mResolvedComparisonItem && mResolvedComparisonItem != mCurrentlyLinked_Item) {
        if (comp) {
            // Set before the fill, since the rows reach the player's data through this link.
            comp->mLinkedPlayer = mLinkedPlayer;
            // No window and the equipment flag mean that the worn item gets no input hints and
            // starts no further comparison.
            comp->setFromItem(nullptr, mResolvedComparisonItem, nullptr, false, true, false, false, nullptr, false,
                              false, -1);
            // setFromItem returns early for an unchanged item without reaching module_Complete, so
            // the panel is opened here as well.
            comp->setActive(true, false);
        }
    } else if (comp) {
        comp->setActive(false, true);
    }
    setActive(true, true);
    ensureInCorrectPosition();
}

void cWindow_SmartBoxModular_Main::onActivated() {
    if (mCanvasGroupFader) mCanvasGroupFader->requestFade(0.0f, 0.1f);
}

// The comparison panel closes along with the main one, so it does not stay behind alone.
void cWindow_SmartBoxModular_Main::onDeactivated() {
    if (mLinkedComparisonWindow) mLinkedComparisonWindow->setActive(false, true);
}

namespace {
// Shared by both panels: uses the linked instance if there is one, and the linked data otherwise.
// True means the click was on this panel's use button, even when nothing is linked.
bool useLinked(cWindow_SmartBoxModular* panel, cGUIButton* bIn, cClickInfo* clickInfoIn) {
    // A click that carries L1 or R1 is not taken as a use.
    if (clickInfoIn && (clickInfoIn->mJoypad_L1 || clickInfoIn->mJoypad_R1)) return false;
    if (!bIn || bIn != panel->mButtonUse) return false;
    cEntity* e = panel->mLinkedPlayer ? panel->mLinkedPlayer->mCurrentlyControllingEntity : nullptr;
    if (panel->mCurrentlyLinked_Item)
        cGameChanger::item_RequestUseItem(panel->mCurrentlyLinked_Item, e, true);
    else if (panel->mCurrentlyLinked_ItemData)
        cGameChanger::item_RequestUseItem(panel->mCurrentlyLinked_ItemData, e, true);
    return true;
}
} // namespace

bool cWindow_SmartBoxModular_Main::button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) {
    return useLinked(this, bIn, clickInfoIn);
}

// ---- Comparison ----

void cWindow_SmartBoxModular_Comparison::ensureInCorrectPosition(cWindow_SmartBoxModular_Main* mainWindowIn,
                                                                 bool shouldBePlacedAbove) {
    if (!mIsActive || !mainWindowIn) return;
    // Everything below is measured from the main panel, so that one has to be placed first.
    const pf::Vec2 m = mainWindowIn->getWorldPosition();
    if (shouldBePlacedAbove) {
        // Measured through the panel's transform: the window scales stand between GUI units and pixels.
        setWorldPosition({m.x, m.y + getH_Pixels()});
        return;
    }
    // Half of each width brings the two edges together: halves of 3 and 2 give an offset of 5, or
    // -5 where the hovered window wants its panel on the left.
    float dx = mainWindowIn->getHalfW() + getHalfW();
    if (mainWindowIn->mCurrentHoverOnWindow && mainWindowIn->mCurrentHoverOnWindow->mSmartBox_ShouldBeToTheLeft)
        dx = -dx;
    setWorldPosition({m.x + dx, m.y});
}

void cWindow_SmartBoxModular_Comparison::module_Complete() {
    // The frame is fitted before the extra gap is added, so the gap does not enlarge the frame
    // itself.
    fitFrameToContent();
    // One gap taller than its frame, so the two panels never touch.
    mModularResize_CurrentY += mModularResize_PaddingBetweenModules;
    setActive(true, true);
}

bool cWindow_SmartBoxModular_Comparison::button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) {
    return useLinked(this, bIn, clickInfoIn);
}

// ---- Holder ----

cSmartBoxContainer* cSmartBoxContainer::createInScene(bool isForPlayer2In, pf::Object* parentIn) {
    // Without a given parent the shared window parent is used; with neither, nothing is built and
    // the result is null.
    pf::Object* parent = parentIn ? parentIn : cGUITemplates::windowParent();
    if (!parent) return nullptr;
    const std::string suffix = isForPlayer2In ? "_P2" : "_P1";
    pf::Object* holder = pf::Object::create("SmartBoxContainer" + suffix, parent);
    // A canvas element, so the panels take the window scales like every other window.
    holder->addComponent<pf::RectTransform>()->setSizeDelta({0, 0});
    pf::Object* mainObject = cWindow_SmartBoxModular::buildTemplate(holder, "Window_SmartBox_Main" + suffix);
    pf::Object* compObject = cWindow_SmartBoxModular::buildTemplate(holder, "Window_SmartBox_Comparison" + suffix);
    auto* comp = compObject->addComponent<cWindow_SmartBoxModular_Comparison>();
    auto* main = mainObject->addComponent<cWindow_SmartBoxModular_Main>();
    // The link runs one way: the main panel fills, places and closes its partner, which receives
    // the main panel as an argument when it is placed.
    main->mLinkedComparisonWindow = comp;
    // The progress bar has no name the panel looks for: the scene hands each panel its own.
    for (cWindow_SmartBoxModular* panel :
         {static_cast<cWindow_SmartBoxModular*>(main), static_cast<cWindow_SmartBoxModular*>(comp)}) {
        // The search starts at the panel's own object, so the two do not share a bar; if the child
        // is missing, both fields are null.
        pf::Object* bar = panel->object()->findChild("module_ProgressBar");
        panel->mModule_ProgressBar_RectTransform = bar ? bar->getComponent<pf::RectTransform>() : nullptr;
        panel->mModule_ProgressBar_ProgressBar = bar ? bar->getComponent<cGUIProgressBar>() : nullptr;
    }
    auto* c = holder->addComponent<cSmartBoxContainer>(isForPlayer2In);
    c->mWindow_SBMain = main;
    c->mWindow_SBComparison = comp;
    (isForPlayer2In ? mInstance_Player2 : mInstance_Player1) = c;
    return c;
}

// Registers the holder under its player's pointer; a holder created later for the same player
// takes the earlier one's place.
void cSmartBoxContainer::onCreate() {
    (mIsForPlayer2 ? mInstance_Player2 : mInstance_Player1) = this;
}

// A pointer is cleared only if it still names this holder, so destroying an old holder after its
// replacement does not unregister the newer one.
void cSmartBoxContainer::onDestroy() {
    if (mInstance_Player1 == this) mInstance_Player1 = nullptr;
    if (mInstance_Player2 == this) mInstance_Player2 = nullptr;
}
