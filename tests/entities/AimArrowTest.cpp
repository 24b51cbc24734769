// The seat's aim arrow: it fades in while the attack is held, points along the aim and shows the weapon's colour.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "content/DBSkillBH.h"
#include "core/cColor.h"
#include "entities/cEntity.h"
#include "entities/cEntityTemplates.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "entities/cPlayerHitDirection.h"
#include "input/cInputManager.h"
#include "items/DBEquipSlot.h"
#include "items/DBItem.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "text/cLanguage.h"

namespace {

// No frame loop runs here: each updateManual call is one step of the arrow, so a test decides
// exactly how much time passes. Input lives in the seat, which the arrow reaches through the
// entity's mControlledByPlayer.
class AimArrowTest : public ::testing::Test {
protected:
    void SetUp() override {
        arrow = cEntityTemplates::buildPlayerHitDirection()->getComponent<cPlayerHitDirection>();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use arrow
        // without checking it again.
        ASSERT_NE(arrow, nullptr);
        hero.mControlledByPlayer = &seat;
        hero.mPosition = {3, -4};
    }
    void TearDown() override {
        // The entity is unlinked before the built objects are destroyed. After destroyAllNow the
        // arrow pointer dangles, which is harmless because gtest makes a new fixture for the next
        // test.
        hero.mControlledByPlayer = nullptr;
        pf::Object::destroyAllNow();
    }
    void hold(pf::Vec2 aim) {
        // This sets input state and nothing more. The arrow reacts at the next updateManual, and
        // the state stays as set until release or another hold.
        seat.mInputManager_Mem->mCombatPressed = true;
        seat.mInputManager_Mem->mCombatVector = aim;
    }
    void release() { seat.mInputManager_Mem->mCombatPressed = false; }
    // The fader's own float, exact enough for float comparison. mainAlpha reads what the sprite
    // got, which is rounded to a byte, hence the 1/255 tolerances.
    float alpha() const { return arrow->mPercChanger_Alpha.mCurrent; }
    static float mainAlpha(const cPlayerHitDirection* a) { return a->mSpriteRenderer_Main->alpha(); }

    cPlayer seat{0};
    cEntity hero;
    cPlayerHitDirection* arrow = nullptr;
};

} // namespace

TEST_F(AimArrowTest, StartsHiddenAndWhite) {
    EXPECT_FLOAT_EQ(alpha(), 0);
    EXPECT_FLOAT_EQ(mainAlpha(arrow), 0);
    EXPECT_EQ(arrow->mColor.mColor, cColor::mColor_White.mColor);
    EXPECT_TRUE(arrow->object()->keepAcrossScenes());
}

TEST_F(AimArrowTest, PointsAlongTheAimAndFollowsTheEntity) {
    struct Case {
        pf::Vec2 aim;
        float degrees;
    };
    // The angles are atan2(y, x) in degrees less 90, so rotation 0 points up. Aiming down gives
    // -90 - 90 = -180; the comparison is numeric, so an equivalent +180 would fail.
    for (Case c : {Case{{1, 0}, -90}, Case{{0, 1}, 0}, Case{{-1, 0}, 90}, Case{{0, -1}, -180}}) {
        hold(c.aim);
        arrow->updateManual(&hero);
        EXPECT_NEAR(arrow->object()->rotation(), c.degrees, 1e-3f) << c.aim.x << ", " << c.aim.y;
    }
    EXPECT_EQ(arrow->object()->position(), pf::Vec2(3, -4));
}

TEST_F(AimArrowTest, FadesInWhileHeldAndOutOverASixthOfASecondKeepingItsRotation) {
    const float dt = pf::Time::fixedDeltaTime();
    hold({1, 0});
    arrow->updateManual(&hero);
    // The fade gains 6 per second, so full opacity takes a sixth of a second. With a step of 0.02
    // s the first update would give 0.12.
    EXPECT_NEAR(alpha(), 6 * dt, 1e-5f);
    EXPECT_NEAR(mainAlpha(arrow), 6 * dt, 1.0f / 255);
    // More steps than the fade needs, to show that the value stops at 1 instead of running past
    // it.
    for (int i = 0; i < 20; ++i)
        arrow->updateManual(&hero);
    EXPECT_FLOAT_EQ(alpha(), 1);
    release();
    int steps = 0;
    // The cap of 100 turns a fade that never ends into a failed count below, not a hung test.
    while (alpha() > 0 && steps < 100) {
        arrow->updateManual(&hero);
        ++steps;
    }
    // With a 0.02 s step, 0.1667 / 0.02 = 8.33, so 9 steps. The small subtraction keeps float
    // noise from rounding an exact quotient up to one step more.
    EXPECT_EQ(steps, static_cast<int>(std::ceil((1.0f / 6) / dt - 1e-4f)));
    EXPECT_NEAR(arrow->object()->rotation(), -90, 1e-3f);
    EXPECT_FLOAT_EQ(mainAlpha(arrow), 0);
}

TEST_F(AimArrowTest, ANewColourShowsAtOnceWithoutChangingTheOpacity) {
    hold({1, 0});
    // Three steps leave the fade partway, so a colour change that reset the opacity to 0 or 1
    // would be noticed.
    for (int i = 0; i < 3; ++i)
        arrow->updateManual(&hero);
    const float a = alpha();
    arrow->setColor(cColor::mColor_Blue_Light, true);
    EXPECT_FLOAT_EQ(alpha(), a);
    // Read with no update in between: setColor itself has to reach the sprite.
    const pf::Color32 c = arrow->mSpriteRenderer_Main->color();
    EXPECT_EQ(
        c, (cEngineColor{cColor::mColor_Blue_Light.r(), cColor::mColor_Blue_Light.g(), cColor::mColor_Blue_Light.b(), a}
                .toColor32()));
}

TEST_F(AimArrowTest, AtFullOpacityOnlyTheSubSpriteKeepsFlickering) {
    hold({1, 0});
    for (int i = 0; i < 20; ++i)
        arrow->updateManual(&hero);
    // A marker colour that the arrow would not produce itself; if it survives, nothing has written
    // to the main sprite.
    arrow->mSpriteRenderer_Main->setColor({1, 2, 3, 4});
    cColor::mFlickerColor_Fast.mColor.a = 0;
    arrow->updateManual(&hero);
    EXPECT_EQ(arrow->mSpriteRenderer_Main->color(), (pf::Color32{1, 2, 3, 4})) << "standing still: not recoloured";
    arrow->syncAlpha(false);
    // The sub sprite gets half its opacity from the fade and half from the flicker: flicker alpha
    // 0 gives 0.5 and 1 gives 1.0.
    EXPECT_NEAR(arrow->mSpriteRenderer_Sub->alpha(), 0.5f, 1.0f / 255);
    cColor::mFlickerColor_Fast.mColor.a = 1;
    arrow->syncAlpha(false);
    EXPECT_NEAR(arrow->mSpriteRenderer_Sub->alpha(), 1.0f, 1.0f / 255);
    EXPECT_EQ(arrow->mSpriteRenderer_Main->color(), (pf::Color32{1, 2, 3, 4}));
}

TEST_F(AimArrowTest, WithoutASeatItHidesAtOnce) {
    hold({1, 0});
    for (int i = 0; i < 5; ++i)
        arrow->updateManual(&hero);
    hero.mControlledByPlayer = nullptr;
    // One step is enough. An ordinary fade-out would still leave part of the opacity gained in the
    // five steps above.
    arrow->updateManual(&hero);
    EXPECT_FLOAT_EQ(alpha(), 0);
    EXPECT_FLOAT_EQ(mainAlpha(arrow), 0);
    arrow->updateManual(nullptr);
    EXPECT_FLOAT_EQ(alpha(), 0);
}

namespace {

// The player recalculation colours the steering seat's arrow by the equipped weapons' skills.
class AimArrowColourTest : public AimArrowTest {
protected:
    void SetUp() override {
        // The base SetUp comes first because it builds the arrow that is handed to the seat below.
        AimArrowTest::SetUp();
        cLanguage::init();
        skills.loadDatabase();
        for (int i = 0; i < 2; ++i)
            DBEquipSlot::cr();
        DBEquipSlot::mEquipSlotIndex_Weapon_Main = 0;
        DBEquipSlot::mEquipSlotIndex_Weapon_Secondary = 1;
        record = std::make_unique<cPlayerData>(&hero);
        hero.mPlayerData = record.get();
        // recalcAsPlayer gets to the arrow from the record through hero and its seat, so these
        // links must exist before it is called.
        seat.mPlayerHitDirection = arrow;
    }
    void TearDown() override {
        // The borrowed pointers are cleared before the base destroys the arrow and before record
        // is freed. The slot indices are static and go back to -1 so that they don't leak into
        // other tests.
        seat.mPlayerHitDirection = nullptr;
        hero.mPlayerData = nullptr;
        DBEquipSlot::mEquipSlotIndex_Weapon_Main = DBEquipSlot::mEquipSlotIndex_Weapon_Secondary = -1;
        AimArrowTest::TearDown();
    }
    cItemData* weapon(cSkillData* skill) {
        cItemData* k = nullptr;
        // The new item data comes back through the first argument; the subtype and skill are then
        // set on it directly.
        DBItem::cr(k, "", cItemData::BASETYPE_EQUIPMENT, nullptr, 0, 0, nullptr, "test weapon", std::nullopt, nullptr,
                   nullptr, nullptr, 0, false);
        k->mSubType = cItemData::SUBTYPE_WEAPON;
        k->mSkillData = skill;
        return k;
    }
    void wear(int slot, cItemData* k) {
        // The slot keeps a raw pointer, so items owns each cItem until the test ends. Growing the
        // vector moves the unique_ptrs, not the items they point to. A null k empties the slot.
        items.push_back(std::make_unique<cItem>(nullptr, static_cast<int>(items.size())));
        items.back()->mItemData = k;
        record->mEquipSlot[static_cast<size_t>(slot)].mItem = k ? items.back().get() : nullptr;
    }
    DBSkillBH skills;
    std::unique_ptr<cPlayerData> record;
    std::vector<std::unique_ptr<cItem>> items;
};

} // namespace

TEST_F(AimArrowColourTest, ToolsTurnItLightBlueWeaponsRedAndNothingWhite) {
    const cColor red = cColor::mColor_RedPure, blue = cColor::mColor_Blue_Light, white = cColor::mColor_White;
    struct Case {
        const char* what;
        cSkillData* main;
        cSkillData* secondary;
        cColor want;
    };
    const Case cases[] = {
        {"a fishing rod", DBSkillBH::rCraft_Fishing, nullptr, blue},
        {"a pickaxe", DBSkillBH::rCraft_Mining, nullptr, blue},
        {"a long sword", DBSkillBH::rLongSwords, nullptr, red},
        {"a bow", DBSkillBH::rBows, nullptr, red},
        {"a sword and a pickaxe: the secondary stands", DBSkillBH::rLongSwords, DBSkillBH::rCraft_Mining, blue},
        {"nothing", nullptr, nullptr, white},
    };
    // Both slots are written in every case, so no weapon carries over. The empty case comes after
    // a coloured one and so proves that the arrow goes back to white.
    for (const Case& c : cases) {
        wear(0, c.main ? weapon(c.main) : nullptr);
        wear(1, c.secondary ? weapon(c.secondary) : nullptr);
        record->recalcAsPlayer();
        EXPECT_EQ(arrow->mColor.mColor, c.want.mColor) << c.what;
    }
}
