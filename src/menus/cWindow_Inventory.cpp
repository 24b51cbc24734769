#include "menus/cWindow_Inventory.h"
#include "world/cMapObject.h"

#include "core/cGameSettings.h"
#include "ui/input/cJoypadExtension_Button.h"
#include "ui/input/cJoypadExtension_Window.h"

#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "menus/cWindow_Inventory_Player.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "rules/cGameChanger.h"
#include "ui/cClickInfo.h"
#include "ui/cGUITemplates.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/input/cDragAndDropManager.h"
#include "ui/input/cGUIButton_InvSlot.h"

namespace {
constexpr float SLOT_SIZE = 80.0f;
}

cWindow_Inventory::cWindow_Inventory(int typeIn, bool isForPlayer2In)
    : mInventoryWindowType(typeIn), mIsForPlayer2(isForPlayer2In) {
    mWindowType = WINDOWTYPE_NONCRITICAL;
}

pf::Object* cWindow_Inventory::buildTemplate(pf::Object* parentIn, const std::string& nameIn) {
    pf::Object* w = cGUITemplates::buildWindowFrame(parentIn, nameIn, {560, 640});
    pf::Object* slots = pf::Object::create("slots", w);
    slots->addComponent<pf::RectTransform>();
    // The template slot sits top left; the window copies it into the grid.
    cGUIButton_InvSlot::buildTemplate(slots, "buttonItemSlot", {-2.5f * (SLOT_SIZE - 0.25f), 150}, SLOT_SIZE);
    cGUIButton_InvSlot::buildPageControls(w, {0, -250}, 200);
    return w;
}

void cWindow_Inventory::fullyInit() {
    // Our frames are placed by their centre, so the pair sits either side of the screen's middle
    // rather than on its edges.
    if (!fullyInit_Begin(isPlayerWindow() ? 0.7f : 0.3f, 0.5f)) return;
    mButton_Close = cGUITemplates::wrapFrame(this, isPlayerWindow() ? "Inventory" : "");
    mPageSystem.initFromWindowFullyInit(this, nullptr, nullptr, [this] { syncToInventory(); });
    mPage_SlotsPerPage = mSlots_X * mSlots_Y;
    pf::Object* tmpl = object() ? object()->findChild("slots/buttonItemSlot") : nullptr;
    mGameObject_TemplateInventoryButton = tmpl;
    if (tmpl) {
        auto* rt = tmpl->getComponent<pf::RectTransform>();
        const pf::Vec2 size = rt ? rt->size() : pf::Vec2{SLOT_SIZE, SLOT_SIZE};
        const float stepX = size.x + mInventorySlotSpacingOffsetX;
        const float stepY = size.y + mInventorySlotSpacingOffsetY;
        const pf::Vec2 home = rt ? rt->anchoredPosition() : tmpl->localPosition();
        for (int y = 0; y < mSlots_Y; y++)
            for (int x = 0; x < mSlots_X; x++) {
                pf::Object* o = tmpl;
                if (x || y) {
                    o = cGUIButton_InvSlot::buildTemplate(tmpl->parent(), "buttonItemSlot",
                                                          {home.x + stepX * x, home.y - stepY * y}, size.x);
                }
                // Later slots draw under earlier ones.
                o->setAsFirstSibling();
                cGUIButton_InvSlot* b = button_CreateFromUIImageTransform_AsInvSlot(o, nullptr, AUDIOTYPE_NORMALCLICK);
                b->mSlotPosition = x + y * mSlots_X;
                mButton_InventorySlot.push_back(b);
            }
    }
    buttons_RecalcAllPixelSizes();
    joypad_SetupMapping();
}

void cWindow_Inventory::joypad_SetupMapping() {
    joypad_CreateExtension(cJoypadExtension_Window::NAVIGATIONTYPE_PREBAKED);
    constexpr float ax = cGameSettings::INPUT_JOYPAD_DEFAULTANCHORX;
    constexpr float ay = cGameSettings::INPUT_JOYPAD_DEFAULTANCHORY;
    cPlayerWindowCollection* set = mUsePlayerWindowCollectionScaling;
    cGUIButton* prev = mPageSystem.mButton_PagePrev;
    cGUIButton* next = mPageSystem.mButton_PageNext;
    for (int y = 0; y < mSlots_Y; y++)
        for (int x = 0; x < mSlots_X; x++) {
            cGUIButton* b = getInvButtonFromXY(x, y);
            if (!b) continue;
            cJoypadExtension_Button* j = b->joypad_CreateExtension(ax, ay);
            j->setU(y > 0 ? getInvButtonFromXY(x, y - 1) : mButton_Close);
            j->setD(y < mSlots_Y - 1 ? getInvButtonFromXY(x, y + 1) : (x < mSlots_X / 2 ? prev : next));
            const bool leftEdge = x == 0, rightEdge = x == mSlots_X - 1;
            cGUIButton* left = leftEdge ? getInvButtonFromXY(mSlots_X - 1, y) : getInvButtonFromXY(x - 1, y);
            cGUIButton* right = rightEdge ? getInvButtonFromXY(0, y) : getInvButtonFromXY(x + 1, y);
            if (isPlayerWindow()) {
                if (leftEdge && set)
                    j->setL(set->mWindowArray_PossibleGUINavToLeft);
                else
                    j->setL(leftEdge ? nullptr : left);
                j->setR(right);
            } else {
                j->setL(left);
                if (rightEdge && set)
                    j->setR(set->mWindowArray_PossibleGUINavToRight, right);
                else
                    j->setR(right);
            }
        }
    // Autosort and take-all come with the item rules; their links fall through to the next entry.
    cGUIButton* firstSlot = getInvButtonFromXY(0, 0);
    cGUIButton* slot14 = getInvButtonFromXY(1, mSlots_Y - 1);
    cGUIButton* slot44 = getInvButtonFromXY(mSlots_X - 2, mSlots_Y - 1);
    static const std::vector<cWindow*> none;
    const std::vector<cWindow*>& toLeft = set ? set->mWindowArray_PossibleGUINavToLeft : none;
    const std::vector<cWindow*>& toRight = set ? set->mWindowArray_PossibleGUINavToRight : none;
    if (isPlayerWindow()) {
        if (prev) prev->joypad_CreateExtension(ax, ay)->setU(slot14)->setD(mButton_Close)->setL(toLeft)->setR(next);
        if (next) next->joypad_CreateExtension(ax, ay)->setButtons(slot44, mButton_Close, prev, prev);
        if (mButton_Close)
            mButton_Close->joypad_CreateExtension(ax, ay)->setButtons(next, firstSlot, nullptr, firstSlot);
    } else {
        if (prev) prev->joypad_CreateExtension(ax, ay)->setButtons(slot14, mButton_Close, next, next);
        if (next)
            next->joypad_CreateExtension(ax, ay)->setU(slot44)->setD(mButton_Close)->setL(prev)->setR(toRight, prev);
        if (mButton_Close)
            mButton_Close->joypad_CreateExtension(ax, ay)->setButtons(prev, firstSlot, firstSlot, nullptr);
    }
}

void cWindow_Inventory::syncToInventory(cInventory* invIn, bool setActiveNow, const std::string& titleIn,
                                        cMapObject* source_MapObjectIn) {
    mCurrentSyncedInventory = invIn;
    mSource_MapObject = source_MapObjectIn;
    if (!mIsActive && setActiveNow) mPageSystem.setCurrentPage(0, false);
    if (setActiveNow) setActive(true, true);
    syncToInventory();
    if (titleIn != DONTSETTITLE && object())
        if (pf::Object* t = object()->findChild(cGUITemplates::CHILD_TITLE))
            if (auto* l = t->getComponent<pf::Label>()) l->setText(titleIn);
}

void cWindow_Inventory::syncToInventory() {
    if (!mIsActive || !mCurrentSyncedInventory) return;
    fullyInit();
    cInventory* inv = mCurrentSyncedInventory;
    const int h = inv->getHighestSlotIndex();
    // Always one empty page after the last used one.
    mPageSystem.setMaxPages(h / mPage_SlotsPerPage + 2);
    cPlayerData* playerData = nullptr;
    if (isPlayerWindow() && mLinkedPlayer && mLinkedPlayer->mCurrentlyControllingEntity)
        playerData = mLinkedPlayer->mCurrentlyControllingEntity->mPlayerData;
    const int page = mPageSystem.getCurrentPage();
    for (size_t i = 0; i < mButton_InventorySlot.size(); i++) {
        cGUIButton_InvSlot* b = mButton_InventorySlot[i];
        b->mSlotPosition = page * mPage_SlotsPerPage + static_cast<int>(i);
        b->mLinkedItem = inv->findItemWithSlotIndex(b->mSlotPosition);
        b->setFromItem(b->mLinkedItem, playerData, false);
    }
    mPageSystem.setText();
}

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
    syncToInventory(mCurrentSyncedInventory, false, DONTSETTITLE, nullptr);
    windowPosition_SetAutoMove_FromOffscreenToOnScreen();
    if (!isPlayerWindow() && mUsePlayerWindowCollectionScaling)
        mUsePlayerWindowCollectionScaling->requestWindow_Inventory(this);
}

void cWindow_Inventory::onDeactivated() {
    if (mUsePlayerWindowCollectionScaling) mUsePlayerWindowCollectionScaling->closeNotify(this);
}

bool cWindow_Inventory::button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) {
    if (!bIn) return false;
    if (clickInfoIn && clickInfoIn->mJoypad && (clickInfoIn->mJoypad_L1 || clickInfoIn->mJoypad_R1)) {
        mPageSystem.page_Change(clickInfoIn->mJoypad_L1 ? -1 : 1, true);
        return true;
    }
    if (bIn == mButton_Close) {
        requestClose();
        sfx_PlayGenericBack();
        return true;
    }
    if (mPageSystem.button_HandleClick(bIn)) return true;
    for (cGUIButton_InvSlot* slot : mButton_InventorySlot) {
        if (slot != bIn) continue;
        cItem* item = slot->mLinkedItem;
        if (!item) return true;
        // A left press, a touch or the joypad's drag button picks the item up; other clicks use it.
        if (clickInfoIn && (clickInfoIn->mMouse_LeftClick || clickInfoIn->mTouch || clickInfoIn->mJoypad_Drag)) {
            if (mLinkedPlayer && mLinkedPlayer->mDragAndDropManager)
                mLinkedPlayer->mDragAndDropManager->setDrag_FromInventory(clickInfoIn, mCurrentSyncedInventory, item,
                                                                          slot);
            return true;
        }
        if (auto* own = isPlayerWindow() ? dynamic_cast<cWindow_Inventory_Player*>(this) : nullptr)
            cGameChanger::item_ClickContext_FromInventoryOnly_RequestProcess(own, item, mLinkedPlayer, false);
        else if (mLinkedPlayer && mLinkedPlayer->mCurrentlyControllingEntity)
            cGameChanger::item_RequestTakeFromOtherInventoryGUI(item, mLinkedPlayer->mCurrentlyControllingEntity, true);
        syncToInventory();
        return true;
    }
    return false;
}

void cWindow_Inventory::button_HandleCancelOrBackRequest(cClickInfo*) {
    requestClose();
    sfx_PlayGenericBack();
}

cGUIButton* cWindow_Inventory::joypad_GetDefaultButtonFromJoypadComeIntoScope(bool fromOtherWindowIn, bool) {
    if (mButton_InventorySlot.empty()) return nullptr;
    if (fromOtherWindowIn && !isPlayerWindow()) return getInvButtonFromXY(mSlots_X - 1, 0);
    return getInvButtonFromXY(0, 0);
}
