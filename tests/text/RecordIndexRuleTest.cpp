// The element, equipment-slot and skill tables take the text table's record at each row's id, and share it.
#include <gtest/gtest.h>

#include <string>

#include "combat/DBElement.h"
#include "combat/cElementData.h"
#include "content/DBElementBH.h"
#include "content/DBEquipSlotBH.h"
#include "content/DBSkillBH.h"
#include "core/cTextCol.h"
#include "entities/DBSkill.h"
#include "entities/cSkillData.h"
#include "items/DBEquipSlot.h"
#include "items/cEquipSlotData.h"
#include "text/cLanguage.h"

namespace {

// The row tables and text records are static and outlive a test, so the fixture clears and refills
// them around every test instead of relying on what an earlier one left.
class RecordIndexRuleTest : public ::testing::Test {
protected:
    // The text tables are filled before the loaders run, because the loaded rows point at text
    // records. The resets come before loading so that the row totals count this load alone.
    void SetUp() override {
        cLanguage::init();
        DBSkill::resetAllForTest();
        DBElement::resetAllForTest();
        DBEquipSlot::resetAllForTest();
        skills.loadDatabase();
        elements.loadDatabase();
        slots.loadDatabase();
    }
    // Rows go first, then the text is initialised again, since a test here writes colours into the
    // shared records.
    void TearDown() override {
        DBEquipSlot::resetAllForTest();
        DBElement::resetAllForTest();
        DBSkill::resetAllForTest();
        cLanguage::init();
    }
    DBSkillBH skills;
    DBElementBH elements;
    DBEquipSlotBH slots;
};

} // namespace

TEST_F(RecordIndexRuleTest, EachRowHoldsTheArraysRecordAtItsId) {
    // The loops below index the text tables by row id, so a differing size has to stop the test
    // before an index runs past the end.
    ASSERT_EQ(DBElement::mTotal, static_cast<int>(cLanguage::ELEMENT_LANGUAGE.size()));
    ASSERT_EQ(DBEquipSlot::mTotal, static_cast<int>(cLanguage::EQUIPSLOT_LANGUAGE.size()));
    ASSERT_EQ(DBSkill::mTotal, static_cast<int>(cLanguage::SKILL_LANGUAGE.size()));
    // Addresses are compared, not text: a row holding its own copy of the record would fail even
    // with equal words.
    for (int i = 0; i < DBElement::mTotal; ++i)
        EXPECT_EQ(DBElement::getSafe(i)->mLanguage, &cLanguage::ELEMENT_LANGUAGE[i]) << "element " << i;
    for (int i = 0; i < DBEquipSlot::mTotal; ++i)
        EXPECT_EQ(DBEquipSlot::getSafe(i)->mLanguage, &cLanguage::EQUIPSLOT_LANGUAGE[i]) << "slot " << i;
    for (int i = 0; i < DBSkill::mTotal; ++i)
        EXPECT_EQ(DBSkill::getSafe(i)->mLanguage, &cLanguage::SKILL_LANGUAGE[i]) << "skill " << i;

    struct Named {
        const char* what;
        const cLanguageContainer* record;
        std::string name;
    };
    // The address loops would still pass if the text records themselves were in the wrong order.
    // Checking known rows against their words catches such a shift.
    const Named rows[] = {
        {"smelting", DBSkillBH::rCraft_Smelting->mLanguage, "熔炼"},
        {"jewel smith", DBSkillBH::rCraft_JewelSmith->mLanguage, "宝石制作"},
        {"fire", DBElementBH::rFire->mLanguage, "火"},
        {"light", DBElementBH::rLight->mLanguage, "光"},
        {"off hand", DBEquipSlotBH::EQUIP_SLOT_HAND_F->mLanguage, "Off Hand"},
        {"last ring", DBEquipSlotBH::EQUIP_SLOT_RING_5->mLanguage, "戒指"},
        {"bait", DBEquipSlotBH::EQUIP_SLOT_FISHING_BAIT->mLanguage, "鱼饵"},
    };
    for (const Named& r : rows) {
        ASSERT_NE(r.record, nullptr) << r.what;
        EXPECT_EQ(r.record->mName, r.name) << r.what;
    }
}

TEST_F(RecordIndexRuleTest, AColourARowWritesShowsInTheTableAndKeepsTheOriginalName) {
    cSkillData* smelting = DBSkillBH::rCraft_Smelting;
    // Written through the row and read back through the table at index 28, which works only
    // because both reach one record.
    smelting->mLanguage->mNameWithColor = cTextCol::gold(smelting->mLanguage->mName);
    EXPECT_EQ(cLanguage::SKILL_LANGUAGE[28].mNameWithColor, cTextCol::gold("熔炼"));
    EXPECT_EQ(cLanguage::SKILL_LANGUAGE[28].mNameOriginal, "熔炼");
    // Lookups by name go by the original name, whatever the shown one became.
    EXPECT_EQ(DBSkill::getFromName("熔炼"), smelting);
    cElementData* fire = DBElementBH::rFire;
    fire->mLanguage->mNameWithColor = cTextCol::red("火");
    EXPECT_EQ(cLanguage::element_GetSafe_WithColor(2), cTextCol::red("火"));
    EXPECT_EQ(fire->mLanguage->mNameOriginal, "火");
}
