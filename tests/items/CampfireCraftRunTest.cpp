// The real game, headless, at Ashwick's campfire with nothing but the player's own input: E at the fire, a right
// click on the water and the raw meat in the bag, the station's button, and the collect. The pointer's places are
// read from the windows as they stand in the running game, then played as input. A screenshot of the placed
// ingredients and one of the finished craft are left for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../platform/TempFolder.h"
#include "content/DBItemBH.h"
#include "content/DBRecipeBH.h"
#include "content/DBSkillBH.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "items/cInventory.h"
#include "items/cItem.h"
#include "items/crafting/cRecipeData.h"
#include "items/crafting/cWindow_Crafting.h"
#include "menus/cWindow_Inventory_Player.h"
#include "platform/App.h"
#include "platform/Label.h"
#include "platform/Renderer.h"
#include "support/ButtonClick.h"
#include "support/GameRun.h"
#include "tools/respack/StandInMap0_Ashwick.h"
#include "ui/cGUIButton.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/input/cGUIButton_InvSlot.h"

namespace {
using I = DBItemBH;

// The bag's slot button showing the item of that kind, or none.
const cGUIButton* bagSlot(cWindow_Inventory_Player* inv, cItemData* kindIn) {
    for (cGUIButton_InvSlot* s : inv->mButton_InventorySlot)
        if (s && s->mLinkedItem && s->mLinkedItem->mItemData == kindIn) return s;
    return nullptr;
}

TEST(CampfireCraftRun, ThePlayersOwnClicksCookTheBoringMeatIntoTheBag) {
    TempFolder data;
    const std::string placedShot = testsupport::runShotPath("craft_campfire_placed.png");
    const std::string doneShot = testsupport::runShotPath("craft_campfire_done.png");
    std::filesystem::remove(placedShot);
    std::filesystem::remove(doneShot);
    testsupport::GameRun game;
    game.dataDir = data.path;
    game.frames = 1100;
    // Just south of the cook's fire: north of it the cook stands at work and would be the one offered.
    game.startX = respack::ASHWICK_CAMPFIRE_X;
    game.startY = respack::ASHWICK_CAMPFIRE_Y + 1;
    int64_t first = -1, placedAt = -1, startedAt = -1, collectAt = -1;
    bool opened = false, drawn = false, crafting = false, finished = false;
    std::string resultLine, error;
    cRecipeData* resolved = nullptr;
    int64_t meatBefore = -1, waterBefore = -1, cooked = -1, waterLeft = -1, meatLeft = -1;
    testsupport::runGame(game, [&](int64_t frame) {
        if (first < 0) first = frame;
        const int64_t t = frame - first;
        cPlayer* seat = cPlayer::getMainPlayer();
        cEntity* hero = seat ? seat->mCurrentlyControllingEntity : nullptr;
        cPlayerWindowCollection* set = seat ? seat->mPlayerWindow : nullptr;
        if (!hero || !hero->mInventory || !set || !set->mWindow_Crafting) return;
        cWindow_Crafting* c = set->mWindow_Crafting;
        cInventory* bag = hero->mInventory;
        if (t == 10) {
            bag->addItem(I::rWater, 2, false, true);
            bag->addItem(I::rRawMeat_S, 2, false, true);
            // A cook of the recipe's level knows it once the ingredients meet; a sure hand makes the one attempt.
            hero->mPlayerData->skill_Get(DBSkillBH::rCraft_Cooking)->mLevel = 15;
            hero->mPlayerData->mBuff_Ability_CraftmanshipMult = 100.0f;
            const std::string s = std::to_string(frame + 20) + " key down Up\n" + std::to_string(frame + 23) +
                                  " key up Up\n" + std::to_string(frame + 40) + " key down e\n" +
                                  std::to_string(frame + 42) + " key up e\n";
            if (!pf::App::setInputScript(s, "to the fire", error)) ADD_FAILURE() << error;
        }
        if (t == 90) {
            opened = c->mIsActive;
            const cGUIButton* water = bagSlot(set->mWindow_Inventory_Player, I::rWater);
            const cGUIButton* meat = bagSlot(set->mWindow_Inventory_Player, I::rRawMeat_S);
            if (!opened || !water || !meat) return;
            meatBefore = bag->getQuantity(I::rRawMeat_S);
            waterBefore = bag->getQuantity(I::rWater);
            if (!pf::App::setInputScript(testsupport::clickButton(frame + 2, water, "right") +
                                             testsupport::clickButton(frame + 12, meat, "right"),
                                         "into the slots", error))
                ADD_FAILURE() << error;
            placedAt = frame + 30;
        }
        if (frame == placedAt) {
            resolved = c->mRecipeResolvedCurrent;
            drawn = c->mInvSlots[0]->mLinkedItemData == I::rWater && c->mInvSlots[1]->mLinkedItemData == I::rRawMeat_S;
            resultLine = c->mText_Success ? c->mText_Success->text() : "";
            pf::Renderer::saveScreenshot(placedShot);
            if (!pf::App::setInputScript(testsupport::clickButton(frame + 2, c->mButton_Confirm, "left"), "cook",
                                         error))
                ADD_FAILURE() << error;
            startedAt = frame + 12;
        }
        if (frame == startedAt) crafting = c->craftState_IsCrafting();
        if (startedAt > 0 && frame > startedAt && collectAt < 0 && c->craftState_IsComplete()) {
            finished = true;
            if (!pf::App::setInputScript(testsupport::clickButton(frame + 2, c->mButton_Confirm, "left"), "collect",
                                         error))
                ADD_FAILURE() << error;
            collectAt = frame + 12;
        }
        if (frame == collectAt) {
            cooked = bag->getQuantity(I::rCooking_BoringMeat);
            waterLeft = bag->getQuantity(I::rWater);
            meatLeft = bag->getQuantity(I::rRawMeat_S);
            pf::Renderer::saveScreenshot(doneShot);
        }
    });
    ASSERT_TRUE(opened) << "E south of the fire opens its crafting window";
    EXPECT_TRUE(drawn) << "both right-clicked ingredients are drawn in their slots";
    EXPECT_EQ(resolved, DBRecipeBH::rCooking_BoringMeat);
    EXPECT_FALSE(resolved && resolved->isLocked()) << "matching taught the recipe to a cook of its level";
    EXPECT_EQ(resultLine, "结果: 100% 成功");
    EXPECT_TRUE(crafting) << "the station's button starts the attempt";
    EXPECT_TRUE(finished);
    EXPECT_EQ(cooked, 1) << "the collect puts the boring meat in the bag";
    EXPECT_EQ(waterLeft, waterBefore - 1) << "one water and one meat make one";
    EXPECT_EQ(meatLeft, meatBefore - 1);
    EXPECT_TRUE(std::filesystem::exists(placedShot));
    EXPECT_TRUE(std::filesystem::exists(doneShot));
}

} // namespace
