// A worn quiver reaches the attack request: the slot table, the recalculation and the combat request, all real.
#include <gtest/gtest.h>

#include <string>

#include "ItemsFixture.h"
#include "combat/DBProjectile.h"
#include "combat/cCombatManager.h"
#include "combat/cProjectileData.h"
#include "combat/cProjectileData_Container.h"
#include "combat/cProjectileTemplates.h"
#include "core/cVisualLogManager.h"
#include "platform/Random.h"

namespace {
using itemsfixture::ItemWorld;
using S = DBEquipSlotBH;

const std::string FOLDER = "Prefab/VM3/projectile/";

// Every test starts with a hero at 100 health and with four item kinds: a bow that needs the arrow
// slot, a crossbow that needs the bolt slot, and one kind of ammunition for each. Nothing is worn
// yet; a test gives and wears what its case needs.
class AmmoSeam : public ::testing::Test {
protected:
    ItemWorld world;
    // Both weapon kinds keep the address of this container, so it is a member that lives through
    // the whole test and not a local of SetUp.
    cProjectileData_Container shots;
    cItemData* bow = nullptr;
    cItemData* crossbow = nullptr;
    cItemData* arrows = nullptr;
    cItemData* bolts = nullptr;

    void SetUp() override {
        pf::Random::global().seed(3);
        cProjectileTemplates::registerAll();
        DBProjectile::setArraySize(430, 100, FOLDER + std::string(cProjectileTemplates::TEMPLATE_DEFAULT));
        cProjectileData* row = nullptr;
        DBProjectile::cr(row, FOLDER + std::string(cProjectileTemplates::TEMPLATE_DEFAULT),
                         DBProjectile::BASETYPE_ITEMBASED, true, 1, false, false, true, 0.2f, 0, 1, 0, 0, 0, false, 0,
                         false, false, false, false, false, "com_Ranged1", nullptr, nullptr, false);
        shots.setData({row});
        bow = ranged("Bow", S::ID_HAND_B, DBSkillBH::rBows, S::ID_AMMO_ARROW);
        crossbow = ranged("Crossbow", S::ID_HAND_B, DBSkillBH::rCrossbows, S::ID_AMMO_BOLT);
        arrows = ammo("Arrow", S::ID_AMMO_ARROW);
        bolts = ammo("Bolt", S::ID_AMMO_BOLT);
        world.hero.mStatHP_ = world.hero.mStatTHP = 100;
        // The log is static and outlives the fixture, so it is emptied before and after each test;
        // otherwise lines from one test would be counted by the next.
        cVisualLogManager::resetToEmpty_ForNewGame();
    }
    void TearDown() override { cVisualLogManager::resetToEmpty_ForNewGame(); }

    cItemData* ranged(const char* name, int slot, cSkillData* skill, int ammoSlot) {
        cItemData* k = ItemWorld::equipment(name, slot, cItemData::SUBTYPE_WEAPON);
        k->mSkillData = skill;
        k->mWeapon_IsRanged = true;
        k->mRequiresAmmoInEquipSlotIndex = ammoSlot;
        k->mCombat_BaseProjectileDataContainer = &shots;
        return k;
    }
    // The kind is created without a slot, so the slot it is worn in is set by hand here.
    static cItemData* ammo(const char* name, int slot) {
        cItemData* k = ItemWorld::kind(cItemData::BASETYPE_AMMO, name);
        k->mEquipmentSlot = slot;
        return k;
    }
    // Wears one item in its slot through the rule hub, then recalculates as the game does after a change.
    void wear(cItem* i, int slot) {
        // A failed assertion leaves only this helper: the recalculation is skipped, but the
        // calling test goes on.
        ASSERT_TRUE(cGameChanger::equip_RequestEquipItem(i, &world.hero, slot, false, false, true, true));
        world.hero.recalc_Entity(false);
    }
    // Clears the attack flag and the cooldown first, so the answer depends on weapon and
    // ammunition and not on how recently the hero attacked.
    bool shoot() {
        world.hero.mAI_IsAttacking = false;
        world.hero.mCombat_CooldownMS = 0;
        return cCombatManager::combat_PlayerRequestShoot(&world.hero, {1, 0});
    }
    // Entries in the log can be inactive, so the active ones are counted instead of taking the
    // container's size.
    static int logLines() {
        int n = 0;
        for (const auto& line : cVisualLogManager::mData)
            n += line.mIsActive ? 1 : 0;
        return n;
    }
};
} // namespace

TEST_F(AmmoSeam, TheQuiversRelyOnTheirWeaponSkills) {
    EXPECT_EQ(S::EQUIP_SLOT_AMMO_ARROW->mRelyOnOtherEquipSlotData_MustHaveThisItemSkillEquipped, DBSkillBH::rBows);
    EXPECT_EQ(S::EQUIP_SLOT_AMMO_BOLT->mRelyOnOtherEquipSlotData_MustHaveThisItemSkillEquipped, DBSkillBH::rCrossbows);
    // Guards the first check above: two null pointers would also compare equal.
    EXPECT_NE(DBSkillBH::rBows, nullptr);
}

TEST_F(AmmoSeam, ABowSpendsOneWornArrowPerShot) {
    wear(world.give(bow), S::ID_HAND_B);
    cItem* quiver = world.give(arrows, 20);
    wear(quiver, S::ID_AMMO_ARROW);
    // Asserted before the shot, so that a quiver the recalculation failed to pick up is told apart
    // from a shot that was refused.
    ASSERT_EQ(world.data()->mCurrentWeaponHitData.mWeapon_Main.mItemDataAmmo, arrows);
    ASSERT_TRUE(shoot());
    EXPECT_TRUE(world.hero.mAI_IsAttacking);
    EXPECT_EQ(world.hero.mInventory->getQuantity(arrows), 19);
    EXPECT_EQ(logLines(), 0);
}

TEST_F(AmmoSeam, WithoutItsOwnAmmunitionABowIsRefusedWithTheLine) {
    struct Case {
        const char* name;
        cItemData* weapon;
        cItemData* worn; // null: nothing in the quiver
        // The slot the weapon draws from, not the one the worn ammunition sits in; the refusal
        // line is built from it.
        int ammoSlot;
    };
    const Case cases[] = {
        {"a bow with an empty quiver", bow, nullptr, S::ID_AMMO_ARROW},
        // Bolts rely on a crossbow's skill: behind a bow they do not count.
        {"a bow with bolts worn", bow, bolts, S::ID_AMMO_ARROW},
        {"a crossbow with arrows worn", crossbow, arrows, S::ID_AMMO_BOLT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one hero, so everything worn comes off first. Bolts left on from the
        // second case would feed the crossbow of the third, and its shot would no longer be
        // refused.
        for (auto& slot : world.data()->mEquipSlot)
            if (slot.mItem) {
                ASSERT_TRUE(cGameChanger::equip_RequestUnequipItem(slot.mItem, &world.hero, false));
            }
        wear(world.give(c.weapon), S::ID_HAND_B);
        if (c.worn) wear(world.give(c.worn, 20), c.worn == arrows ? S::ID_AMMO_ARROW : S::ID_AMMO_BOLT);
        // Emptied after the equipping, so the single line counted below can only come from the
        // shot.
        cVisualLogManager::resetToEmpty_ForNewGame();
        EXPECT_FALSE(shoot());
        EXPECT_FALSE(world.hero.mAI_IsAttacking);
        ASSERT_EQ(logLines(), 1);
        EXPECT_EQ(cVisualLogManager::mData.front().mText, cLanguage::item_NoAmmo(c.ammoSlot));
        if (c.worn) {
            // A refused shot spends nothing. Bolts and arrows are each given in one case only, so
            // the count is exactly that case's 20.
            EXPECT_EQ(world.hero.mInventory->getQuantity(c.worn), 20);
        }
    }
}

// A companion the AI steers with an empty quiver: the refusal is the same, and its line, when it comes (one try in
// five), names the companion.
TEST_F(AmmoSeam, TheAIsLineWithoutAmmunitionNamesTheEntity) {
    wear(world.give(bow), S::ID_HAND_B);
    cEntity target;
    target.mPosition = world.hero.mPosition + pf::Vec2{3, 0};
    cVisualLogManager::resetToEmpty_ForNewGame();
    pf::Random::global().seed(5);
    // Stops at the first line. With one chance in five a try, 60 silent tries in a row would come
    // up about once in 650,000 (0.8 to the power 60), and the fixed seed makes the outcome
    // repeatable.
    for (int i = 0; i < 60 && logLines() == 0; ++i) {
        world.hero.mAI_IsAttacking = false;
        world.hero.mCombat_CooldownMS = 0;
        EXPECT_FALSE(cCombatManager::combat_PlayerRequestShoot_FromAI(&world.hero, &target));
    }
    ASSERT_EQ(logLines(), 1);
    EXPECT_EQ(cVisualLogManager::mData.front().mText, cLanguage::item_NoAmmo(&world.hero, S::ID_AMMO_ARROW));
    // Shows that the two overloads differ in text; if they were equal, the check above would not
    // prove that the entity is named.
    EXPECT_NE(cVisualLogManager::mData.front().mText, cLanguage::item_NoAmmo(S::ID_AMMO_ARROW));
}
