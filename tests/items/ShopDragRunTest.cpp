// The real game, headless, with the mouse: the shop opens beside the inventory, the pointer resting on an offer
// shows its price in the detail panel, and an offer dragged onto inventory slot 7 lands there once the
// confirmation is submitted. The pointer's places are read from the windows as they stand in the running game,
// then played as input. A screenshot is left for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../platform/TempFolder.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "items/trade/cShopData.h"
#include "items/trade/cWindow_Shop.h"
#include "items/trade/cWindow_ShopConfirm.h"
#include "menus/cWindow_Inventory_Player.h"
#include "platform/App.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/Renderer.h"
#include "rules/cGameChanger.h"
#include "support/GameRun.h"
#include "ui/cGUIButton.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/details/cWindow_SmartBoxModular_Main.h"
#include "ui/input/cGUIButtonCollection_ShopSlot.h"
#include "ui/input/cGUIButton_InvSlot.h"

namespace {

// Every shown label under an object, in tree order, joined.
std::string shownText(const pf::Object* o) {
    std::string out;
    if (!o || !o->activeSelf()) return out;
    if (auto* l = o->getComponent<pf::Label>()) out += l->text() + "|";
    for (const pf::Object* c : o->children())
        out += shownText(c);
    return out;
}

// A button's centre in the script's window pixels, origin top left.
std::string at(const cGUIButton* b) {
    const pf::Vec2 p = b->screenPosition();
    return std::to_string(static_cast<int>(p.x)) + " " +
           std::to_string(static_cast<int>(static_cast<float>(pf::Renderer::height()) - p.y));
}

std::string line(int64_t frame, const std::string& what) {
    return std::to_string(frame) + " " + what + "\n";
}

TEST(ShopDragRun, AnOfferDraggedOntoSlotSevenLandsThereAndHoveringShowsItsPrice) {
    TempFolder data;
    const std::string shot = testsupport::runShotPath("shop_drag_slot7.png");
    std::filesystem::remove(shot);
    int64_t first = -1;
    int offer = -1;
    int hoverPrice = 0;
    cItemData* ware = nullptr;
    std::string panelWhileHovering;
    bool confirmOpened = false;
    cItemData* inSlot7 = nullptr;
    int64_t wareHeld = -1;
    std::string error;
    testsupport::GameRun game;
    game.dataDir = data.path;
    game.frames = 420;
    game.startX = 200.5f;
    game.startY = 174.5f;
    testsupport::runGame(game, [&](int64_t frame) {
        if (first < 0) first = frame;
        const int64_t t = frame - first;
        cPlayer* seat = cPlayer::getMainPlayer();
        cEntity* hero = seat ? seat->mCurrentlyControllingEntity : nullptr;
        cPlayerWindowCollection* set = seat ? seat->mPlayerWindow : nullptr;
        if (!hero || !set || !set->mWindow_Shop) return;
        cWindow_Shop* shop = set->mWindow_Shop;
        if (t == 20) cGameChanger::shop_Request(hero, 0);
        if (t == 80 && shop->mIsActive) {
            // Bought: the first open offer the hero can pay for and does not carry yet, so it makes a stack of its
            // own; the one after it is hovered first.
            const int64_t purse = hero->mInventory->getQuantity(DBItem::mCurrencyItemData);
            for (size_t i = 0; i + 1 < shop->mButton_ShopSlot.size() && offer < 0; i++) {
                const cItem* stock = shop->mCurrentlySyncedShopData->getSafe(static_cast<int>(i));
                const int price = shop->mButton_ShopSlot[i]->mCurrentPrice;
                if (stock && price > 0 && price <= purse && hero->mInventory->getQuantity(stock->mItemData) == 0 &&
                    shop->mButton_ShopSlot[i + 1]->mCurrentPrice > 0)
                    offer = static_cast<int>(i);
            }
            if (offer < 0) return;
            // Slot 7 is free for the stack.
            if (hero->mInventory->findItemWithSlotIndex(7)) ADD_FAILURE() << "slot 7 is taken before the drag";
            const auto& buy = shop->mButton_ShopSlot[size_t(offer)];
            const auto& hover = shop->mButton_ShopSlot[size_t(offer) + 1];
            // The first page shows the stock from its start.
            if (const cItem* stock = shop->mCurrentlySyncedShopData->getSafe(offer)) ware = stock->mItemData;
            hoverPrice = hover->mCurrentPrice;
            const cGUIButton* slot7 = set->mWindow_Inventory_Player->mButton_InventorySlot[7];
            std::string s = line(frame + 2, "mouse move " + at(hover->mShopInvSlotButton));
            // The drag: pressed on the offer's picture, carried over the inventory, let go on slot 7.
            s += line(frame + 50, "mouse move " + at(buy->mShopInvSlotButton));
            s += line(frame + 52, "mouse down left");
            s += line(frame + 56, "mouse move " + at(set->mWindow_Inventory_Player->mButton_InventorySlot[0]));
            s += line(frame + 60, "mouse move " + at(slot7));
            s += line(frame + 64, "mouse up left");
            if (!pf::App::setInputScript(s, "shop drag", error)) ADD_FAILURE() << error;
        }
        if (t == 120 && offer >= 0 && set->mWindow_SmartBoxMain)
            panelWhileHovering = shownText(set->mWindow_SmartBoxMain->object());
        if (t == 170 && offer >= 0) {
            cWindow_ShopConfirm* c = set->mWindow_ShopConfirm;
            confirmOpened = c && c->mIsActive;
            if (!confirmOpened || !c->mButton_Submit) return;
            const std::string s = line(frame + 2, "mouse move " + at(c->mButton_Submit)) +
                                  line(frame + 4, "mouse down left") + line(frame + 6, "mouse up left");
            if (!pf::App::setInputScript(s, "shop confirm", error)) ADD_FAILURE() << error;
        }
        if (t == 200) {
            cItem* bought = hero->mInventory->findItemWithSlotIndex(7);
            inSlot7 = bought ? bought->mItemData : nullptr;
            wareHeld = ware ? hero->mInventory->getQuantity(ware) : -1;
            pf::Renderer::saveScreenshot(shot);
        }
    });
    ASSERT_GE(offer, 0) << "the shop opened with two open offers side by side";
    EXPECT_NE(panelWhileHovering.find(std::to_string(hoverPrice)), std::string::npos)
        << "the hovered offer's price shows in the detail panel: " << panelWhileHovering;
    EXPECT_TRUE(confirmOpened) << "letting go over the inventory asks for the confirmation";
    ASSERT_NE(ware, nullptr);
    EXPECT_EQ(inSlot7, ware) << "the bought stack lands in the slot it was dropped on";
    EXPECT_GE(wareHeld, 1);
    EXPECT_TRUE(std::filesystem::exists(shot));
}

} // namespace
