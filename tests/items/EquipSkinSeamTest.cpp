// Wearing the game's item rows dresses the pack's human body: the equip rules put each row's worn skin
// on the skeleton and the empty-slot skins take it off again.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ItemsFixture.h"
#include "content/DBElementBH.h"
#include "content/DBItemBH.h"
#include "content/DBItemBH_Load.h"
#include "entities/cSpineHelper.h"
#include "entities/cSpineHelper_ManualSkin.h"
#include "platform/App.h"
#include "platform/Object.h"
#include "platform/Resources.h"
#include "platform/Skeleton.h"
#include "platform/SkeletonAnimation.h"
#include "platform/SkeletonGraphic.h"
#include "rules/cGameChangerBH.h"
#include "support/LogCapture.h"

namespace {
class EquipSkinSeam : public ::testing::Test {
protected:
    testsupport::LogCapture log;
    std::unique_ptr<itemsfixture::ItemWorld> world;
    DBElementBH elements;
    std::unique_ptr<DBItemBH> table;
    std::unique_ptr<cSpineHelper> spine;
    void SetUp() override {
        pf::App::initHeadlessForTest();
        pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
        pf::SkeletonData::clearCache();
        DBItem::resetAllForTest();
        DBItemBH::resetAllForTest();
        world = std::make_unique<itemsfixture::ItemWorld>();
        elements.loadDatabase();
        table = std::make_unique<DBItemBH>();
        table->loadDatabase();
        auto* skeleton =
            pf::Object::create("hero")->addComponent<pf::SkeletonAnimation>(pf::SkeletonData::load("Skeletons/human"));
        spine = std::make_unique<cSpineHelper>(skeleton, nullptr);
        world->hero.mSpineHelper_Base = spine.get();
    }
    void TearDown() override {
        world->hero.mSpineHelper_Base = nullptr;
        spine.reset();
        table.reset();
        world.reset();
        DBItem::resetAllForTest();
        DBItemBH::resetAllForTest();
        pf::App::shutdownForTest();
        pf::SkeletonData::clearCache();
    }
    const pf::Slot* slot(const char* name) const {
        return spine->mSkeleton->slotAt(spine->mSkeleton->findSlotIndex(name));
    }
    std::string shown(const char* name) const {
        const pf::Slot* s = slot(name);
        return s && s->attachment ? s->attachment->name : "";
    }
    bool equip(cItemData* d) {
        return cGameChanger::equip_RequestEquipItem(world->give(d), &world->hero, -1, true, false, false, false);
    }
};

pf::Color32 c32(const cColor& c) {
    auto ch = [](float v) { return static_cast<uint8_t>(v * 255.0f + 0.5f); };
    return {ch(c.mColor.r), ch(c.mColor.g), ch(c.mColor.b), ch(c.mColor.a)};
}
} // namespace

TEST_F(EquipSkinSeam, WornRowsShowTheirAttachmentsInTheirTintsAndComeOffAgain) {
    ASSERT_FALSE(spine->mSkeleton->data()->placeholder) << "the pack's human body";
    struct Case {
        cItemData* row;
        const char* slotName;
        const char* attachment;
        const cColor* tint;
    };
    // Rows below level 8, which carry no lock.
    const cColor snakeskin = itemrows::c255(182, 227, 166);
    const Case cases[] = {
        {DBItemBH::rWood_Sword, "weapb", "equipSword_000", &itemrows::WoodTint},
        {DBItemBH::rWood_Plank, "weapf", "equipShield_000", nullptr},
        {DBItemBH::rSnakeskin_Cap, "hat", "equipLightHead_001", &snakeskin},
        {DBItemBH::rSnakeskin_Jacket, "equipTorso", "equipLight_Body_001", &snakeskin},
        {DBItemBH::rSnakeskin_Leggings, "equip_LegFL", "de_Human_trou_legfl", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row->mSpriteName);
        ASSERT_TRUE(equip(c.row));
        EXPECT_EQ(shown(c.slotName), c.attachment);
        if (c.tint) {
            EXPECT_EQ(slot(c.slotName)->color, c32(*c.tint));
        }
    }
    // Taking the sword off shows the empty main hand again.
    ASSERT_TRUE(cGameChanger::equip_RequestUnequipItem(world->worn(DBEquipSlotBH::ID_HAND_B), &world->hero, false));
    EXPECT_EQ(shown("weapb"), "");
    // A two-handed sword takes the shield off the front hand.
    ASSERT_TRUE(equip(DBItemBH::rWood_HeavySword));
    EXPECT_EQ(world->worn(DBEquipSlotBH::ID_HAND_F)->mItemData, DBItemBH::rWood_HeavySword);
    EXPECT_EQ(shown("weapf"), "equipGreatsword_000");
}

// A loaded game's slots already hold their items: dressing the fresh skeleton shows each worn row's skin and the
// empty-slot skin of every slot left bare.
TEST_F(EquipSkinSeam, ALoadedCharacterIsDressedInWhatItsSlotsHold) {
    ASSERT_TRUE(equip(DBItemBH::rWood_Sword));
    ASSERT_TRUE(equip(DBItemBH::rSnakeskin_Cap));
    auto* fresh =
        pf::Object::create("loaded")->addComponent<pf::SkeletonAnimation>(pf::SkeletonData::load("Skeletons/human"));
    spine = std::make_unique<cSpineHelper>(fresh, nullptr);
    world->hero.mSpineHelper_Base = spine.get();
    // What the skeleton wore before the load (a jacket no slot holds now) comes off.
    DBItemBH::rSnakeskin_Jacket->mSpineManualSkin->applyManualSkin(spine.get());
    ASSERT_EQ(shown("equipTorso"), "equipLight_Body_001");
    cGameChangerBH::equip_SyncAllSpine_FromGameLoad(&world->hero);
    EXPECT_EQ(shown("weapb"), "equipSword_000");
    EXPECT_EQ(shown("hat"), "equipLightHead_001");
    EXPECT_EQ(shown("weapf"), "");
    // The bare torso's own skin.
    EXPECT_EQ(shown("equipTorso"), "equipLight_Body_000");
}

// A save slot's preview dresses its interface skeleton from the saved character the same way.
TEST_F(EquipSkinSeam, ASaveSlotPreviewWearsWhatTheCharacterWears) {
    ASSERT_TRUE(equip(DBItemBH::rWood_Sword));
    auto* preview =
        pf::Object::create("preview")->addComponent<pf::SkeletonGraphic>(pf::SkeletonData::load("Skeletons/human"));
    cSpineHelper previewSpine(preview, nullptr);
    cGameChangerBH::mainMenu_SyncSpineToEntity(&previewSpine, nullptr, &world->hero);
    pf::Skeleton* skeleton = preview->skeleton();
    ASSERT_NE(skeleton, nullptr);
    const pf::Slot* hand = skeleton->slotAt(skeleton->findSlotIndex("weapb"));
    ASSERT_NE(hand, nullptr);
    ASSERT_NE(hand->attachment, nullptr);
    EXPECT_EQ(hand->attachment->name, "equipSword_000");
    const pf::Slot* head = skeleton->slotAt(skeleton->findSlotIndex("hat"));
    EXPECT_TRUE(!head || !head->attachment || head->attachment->name.empty()) << "nothing worn on the head";
}
