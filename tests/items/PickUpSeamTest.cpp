// The world and the rule hub meet at a ground item's view: a player character whose collider comes
// onto the view's trigger picks the item up through the real physics contact.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>

#include "entities/EntityFixture.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "rules/cGameChanger.h"
#include "world/cMapItem.h"
#include "world/cMapManager.h"
#include "world/cWorldTemplates.h"

namespace {

class PickUpSeam : public EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        cWorldTemplates::registerAll();
        cSpawnManager::mPrefab_MapItem =
            fmt::format("{}{}", cSpawnManager::RESOURCEPATH_MAPMISC, cWorldTemplates::TEMPLATE_MAPITEM);
        cMapManager::mMapInventory.clear();
        for (int i = 0; i < 102; i++)
            cMapManager::mMapInventory.push_back(std::make_unique<cInventory>(nullptr, false, 10));
        cMapManager::mCurrentMapIndex = 0;
    }
    void TearDown() override {
        cMapItem::container_ClearAll();
        cMapManager::mMapInventory.clear();
        cSpawnManager::mPrefab_MapItem.clear();
        EntityTest::TearDown();
    }
};

TEST_F(PickUpSeam, WalkingOntoAGroundItemPicksItUp) {
    cItemData* apple = nullptr;
    DBItem::cr(apple, "", cItemData::BASETYPE_CONSUMABLE, nullptr, 0.5f, 1, nullptr, "Apple", std::nullopt, nullptr,
               nullptr, nullptr, 0, false);
    apple->mDoesStack = true;
    cPlayer::staticContainer_Init();
    cEntity* hero = cEntity::container_SpawnNew_AsPlayer(cPlayer::mMainPlayer);
    hero->initFromNewData(nullptr, true, false);
    cPlayer::mMainPlayer->setCurrentlyControllingEntity(hero, false);
    hero->setOrmetPosition(cMapPosition(5.5f, 5.5f, 0).getOrmetPosition());
    // The item lies where the character's feet will be, away from it for now.
    const cMapPosition spot(9.5f, 5.89f, 0);
    cItem* item =
        cGameChanger::itemMap_SpawnOntoGround(&spot, apple, 3, false, false, false, false, nullptr, &spot, nullptr);
    cMapItem* view = cMapItem::container_SpawnNew();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->mCollider, nullptr) << "the template's trigger";
    view->initFromNewData(item);
    pf::App::runFrames(40);
    ASSERT_TRUE(item->mPooled_IsActive) << "nothing picked up from afar";
    hero->setOrmetPosition(cMapPosition(9.5f, 5.5f, 0).getOrmetPosition());
    pf::App::runFrames(10);
    EXPECT_EQ(hero->mInventory->getQuantity(apple), 3);
    EXPECT_FALSE(item->mPooled_IsActive);
    EXPECT_FALSE(view->mIsActive);
}

} // namespace
