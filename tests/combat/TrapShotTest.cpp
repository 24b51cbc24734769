// A shooter trap's shot starts on the map that is loaded, wherever its muzzle points.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "AbilityPool.h"
#include "combat/DBProjectile.h"
#include "combat/cProjectile.h"
#include "combat/cProjectileData.h"
#include "combat/cProjectileTemplates.h"
#include "core/cGameTimer.h"
#include "core/cUniquePrefabData.h"
#include "items/cItemData.h"
#include "platform/Object.h"
#include "platform/Physics.h"
#include "platform/Resources.h"
#include "rules/cGameChanger.h"
#include "world/DBMapObject.h"
#include "world/cMapManager.h"
#include "world/cMapObject.h"
#include "world/cMapObjectData.h"
#include "world/cMapPosition.h"

namespace {

// Builds the projectile templates and an ability pool for the test. The map index and the pause
// flag are statics that outlive it, so TearDown puts the index back and clears the pause even when
// an assertion has ended the test early.
class TrapShot : public ::testing::Test {
protected:
    std::unique_ptr<abilitytest::AbilityPool> pool;
    int savedMap = 0;
    void SetUp() override {
        pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
        pf::Physics::reset(false);
        cProjectileTemplates::registerAll();
        pool = std::make_unique<abilitytest::AbilityPool>();
        savedMap = cMapManager::mCurrentMapIndex;
    }
    void TearDown() override {
        cMapManager::mCurrentMapIndex = savedMap;
        cGameTimer::mIsPausedOverall = false;
        pool.reset();
        pf::Object::destroyAllNow();
        pf::Physics::reset(false);
    }
    // Gathers the active projectiles of the default map object row into a new list, so a caller
    // may deactivate them while walking it. Without the row or its prefab data the list is empty.
    static std::vector<cProjectile*> live() {
        std::vector<cProjectile*> out;
        const cProjectileData* row = DBProjectile::mDefaultProjectileData_MapObject;
        if (!row || !row->mUniquePrefabData) return out;
        for (cProjectile* pr : row->mUniquePrefabData->mMapPresenter_Projectile)
            if (pr && pr->mIsActive) out.push_back(pr);
        return out;
    }
};

TEST_F(TrapShot, ShootersFireOnTheLoadedMapAndNotDuringAPause) {
    // With no default row live() would be empty in every case, and the checks for no shot would
    // mean nothing.
    ASSERT_NE(DBProjectile::mDefaultProjectileData_MapObject, nullptr);
    struct Case {
        int subType;
        bool fires;
    };
    for (Case c :
         {Case{DBMapObject::SUBTYPE_TRAP_ROTATINGSHOOT, true}, Case{DBMapObject::SUBTYPE_TRAP_SHOOTVIACODE_L, true},
          Case{DBMapObject::SUBTYPE_TRAP_SPIKES, false}}) {
        SCOPED_TRACE(c.subType);
        // Clears the shot of the case before, so that a count of 1 belongs to this case alone.
        for (cProjectile* pr : live())
            pr->setActive(false);
        cMapObjectData row;
        row.mBaseType = DBMapObject::BASETYPE_TRAP;
        row.mSubType = c.subType;
        cItemData arrow;
        row.mCombat_ProjectileItemData = &arrow;
        pf::Object* o = pf::Object::create("trap");
        cMapObject* mo = o->addComponent<cMapObject>();
        cMapPosition at(20.5f, 20.5f, 7);
        mo->mMapObjectData = &row;
        mo->mMapPosition = &at;
        cMapManager::mCurrentMapIndex = 7;
        // The paused request comes first: it must be refused and leave no projectile behind.
        cGameTimer::mIsPausedOverall = true;
        EXPECT_FALSE(cGameChanger::trap_RequestShoot(mo, {1, 0}, nullptr));
        EXPECT_TRUE(live().empty());
        cGameTimer::mIsPausedOverall = false;
        // The request returns true for the spikes as well, though they shoot nothing, so the
        // return value alone does not show a shot. The live projectiles are counted for that.
        EXPECT_TRUE(cGameChanger::trap_RequestShoot(mo, {1, 0}, nullptr));
        const std::vector<cProjectile*> shots = live();
        // Stops here on a wrong count, since front() on an empty list is undefined.
        ASSERT_EQ(shots.size(), c.fires ? 1u : 0u);
        if (c.fires) {
            EXPECT_EQ(shots.front()->mMapPosition.mMapIndex, 7);
            EXPECT_EQ(shots.front()->mSourceItemData, &arrow) << "the trap's own projectile item, not the default";
        }
        // The row and the position are locals of this pass, while the object lives on until
        // TearDown destroys it, so its pointers to them are dropped here.
        mo->mMapObjectData = nullptr;
        mo->mMapPosition = nullptr;
    }
}

} // namespace
