// The buff rows beside an equipment slot: one picture and one text per buff of the worn kind.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat/cBuff.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "platform/App.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "ui/input/cGUIButtonCollection_EquipSlot.h"

namespace {

class EquipSlotRows : public ::testing::Test {
protected:
    pf::Object* root = nullptr;
    std::unique_ptr<cGUIButtonCollection_EquipSlot> slot;

    void SetUp() override {
        pf::App::initHeadlessForTest();
        root = pf::Object::create("equipSlot");
        pf::Object::create("buttonItemSlot", root);
        slot = std::make_unique<cGUIButtonCollection_EquipSlot>(root, nullptr, 0);
        for (int i = 0; i < 3; i++) {
            slot->mBuff_Image.push_back(pf::Object::create("buffImage", root)->addComponent<pf::Image>());
            pf::Label* l = pf::Object::create("buffText", root)->addComponent<pf::Label>();
            l->setText("was");
            slot->mBuff_Text.push_back(l);
        }
    }
    void TearDown() override {
        slot.reset();
        pf::Object::destroyAllNow();
        pf::App::shutdownForTest();
    }
    bool shown(int i) const { return slot->mBuff_Text[size_t(i)]->object()->activeSelf(); }
    std::string text(int i) const { return slot->mBuff_Text[size_t(i)]->text(); }
};

TEST_F(EquipSlotRows, EachBuffOfTheWornKindFillsARowInItsTextForm) {
    cItemData boots;
    boots.mBuff = {cBuff(cBuff::TYPE_MOVEMENT, 0.155f, 0, nullptr),
                   cBuff(cBuff::TYPE_COMBATSPEED_DISPLAYPURPOSESONLY, 1.5f, 0, nullptr),
                   cBuff(cBuff::TYPE_NULL, 9.0f, 0, nullptr), cBuff(cBuff::TYPE_HPMULT, 0.2f, 0, nullptr)};
    // Only the counted buffs show; the fourth is beyond the count.
    boots.mBuffTotal = 2;
    cItem worn(nullptr, 0);
    worn.mItemData = &boots;
    worn.mPooled_IsActive = true;
    slot->syncToItem(&worn, false);
    struct Row {
        bool shown;
        std::string text;
    };
    const Row want[] = {{true, "+15%"}, {true, "1.5"}, {false, "was"}};
    for (int i = 0; i < 3; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown(i), want[i].shown);
        EXPECT_EQ(text(i), want[i].text);
        EXPECT_EQ(slot->mBuff_Image[size_t(i)]->object()->activeSelf(), want[i].shown);
    }
    // A kind without a text form keeps the text it had.
    boots.mBuffTotal = 4;
    slot->syncToItemData(&boots);
    EXPECT_TRUE(shown(2));
    EXPECT_EQ(text(2), "was");
    // An item gone from its pool shows no rows, unless a shop shows it.
    worn.mPooled_IsActive = false;
    slot->syncToItem(&worn, false);
    EXPECT_FALSE(shown(0));
    slot->syncToItem(&worn, true);
    EXPECT_TRUE(shown(0));
    slot->syncToItem(nullptr, false);
    for (int i = 0; i < 3; i++)
        EXPECT_FALSE(shown(i)) << i;
}

} // namespace
