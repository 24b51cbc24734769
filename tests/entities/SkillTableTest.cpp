// The skill table and its name formats, a player's skill entries.
#include <gtest/gtest.h>

#include <string>

#include "content/DBSkillBH.h"
#include "core/cColor.h"
#include "core/cTextCol.h"
#include "entities/cEntity.h"
#include "entities/cPlayerData.h"
#include "text/cLanguage.h"

namespace {

// Loads a new skill table for each test, with the language set up first because the tests compare
// names with Chinese text. Rows are reached in two ways that must agree: through the static row
// pointers of DBSkillBH and through the static lookups of DBSkill by index or name. A player's
// entries follow the same index, so entry 25 of a player belongs to row 25 of the table.
class SkillTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        cLanguage::init();
        table.loadDatabase();
    }
    DBSkillBH table;
};

} // namespace

TEST_F(SkillTableTest, RowsInTheirFixedOrderWithTheirNamesGroupsAndColours) {
    EXPECT_EQ(DBSkill::mTotal, 38);
    EXPECT_EQ(DBSkill::mInstance, &table);
    // A sample of the 38 rows. It includes neighbours where the group changes: 24 and 25 from
    // defensive to crafting, 33 and 34 from crafting to misc.
    struct Row {
        int index;
        cSkillData* row;
        const char* name;
        int type;
        float minigame;
        cColor colour;
    };
    const cColor red = cColor::mColor_RedPure, blue = cColor::mColor_Blue_Light;
    const Row rows[] = {
        {0, DBSkillBH::rMelee, "近战", DBSkillBH::SKILL_TYPE_COMBAT_MELEE, 0, red},
        {9, DBSkillBH::rMarksmanship, "射击术", DBSkillBH::SKILL_TYPE_COMBAT_RANGED, 0, red},
        {15, DBSkillBH::rMagicElement_Fire, "火系魔法", DBSkillBH::SKILL_TYPE_COMBAT_MAGIC, 0, red},
        {24, DBSkillBH::rDefensiveMagical, "魔法防御", DBSkillBH::SKILL_TYPE_DEFENSIVE, 0, red},
        {25, DBSkillBH::rCraft_Cooking, "烹饪", DBSkillBH::SKILL_TYPE_CRAFTING, 0.2f, red},
        {26, DBSkillBH::rCraft_Fishing, "垂钓", DBSkillBH::SKILL_TYPE_CRAFTING, 0, blue},
        {27, DBSkillBH::rCraft_Mining, "挖矿", DBSkillBH::SKILL_TYPE_CRAFTING, 0, blue},
        {28, DBSkillBH::rCraft_Smelting, "熔炼", DBSkillBH::SKILL_TYPE_CRAFTING, 0.1f, red},
        {33, DBSkillBH::rCraft_Alchemy, "炼金术", DBSkillBH::SKILL_TYPE_CRAFTING, 0.6f, red},
        {34, DBSkillBH::rMonster_Capturing, "魔物捕捉", DBSkillBH::SKILL_TYPE_MISC, 0, red},
        {37, DBSkillBH::rBartering, "以物易物", DBSkillBH::SKILL_TYPE_MISC, 0, red},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_NE(r.row, nullptr);
        // Index to row, row back to index, then name to row below: a row inserted or moved in the
        // table breaks the sampled indices after it.
        EXPECT_EQ(DBSkill::getSafe(r.index), r.row);
        EXPECT_EQ(r.row->mIndexInDatabase, r.index);
        EXPECT_EQ(r.row->getName_NoQuotesOrColor(), r.name);
        EXPECT_EQ(r.row->mSkillType, r.type);
        EXPECT_FLOAT_EQ(r.row->mCrafting_MinigameSparadicBehaviourAmount, r.minigame);
        EXPECT_EQ(r.row->mColor_Weapon_Equipped_TargetReticuleColor.mColor, r.colour.mColor);
        EXPECT_EQ(DBSkill::getFromName(r.name), r.row);
    }
}

TEST_F(SkillTableTest, EntriesWithoutARowAnswerNone) {
    // Room for 47 entries, 38 rows.
    for (int i : {-1, 38, 40, 46, 47, 1000}) {
        // -1 lies below the array, 38 to 46 are inside its room but hold no row, and 47 is the
        // first index past the end.
        SCOPED_TRACE(i);
        EXPECT_EQ(DBSkill::getSafe(i), nullptr);
        EXPECT_EQ(DBSkill::getNameSafe(i), "Null skill");
    }
    EXPECT_EQ(DBSkill::getFromName("no such skill"), nullptr);
    // A second setArraySize keeps the array.
    DBSkill::setArraySize(5);
    // Index 37 is the last row and lies beyond 5, so shrinking the array would lose it.
    EXPECT_EQ(DBSkill::getSafe(37), DBSkillBH::rBartering);
}

TEST_F(SkillTableTest, NameFormats) {
    const cSkillData* cooking = DBSkillBH::rCraft_Cooking;
    // The quotes stay outside the colour markup; the recipe format below also puts its suffix
    // inside the colour.
    EXPECT_EQ(cooking->getName(), "'" + cTextCol::blueIce("烹饪") + "'");
    EXPECT_EQ(DBSkill::getNameSafe(25), cooking->getName());
    EXPECT_EQ(cooking->getName_NoQuotes_KeepColor(), cTextCol::blueIce("烹饪"));
    EXPECT_EQ(cooking->getName_AsRecipePrefixFormat(), "'" + cTextCol::itemName("烹饪 Recipe") + "'");

    cEntity hero;
    cPlayerData data(&hero);
    // Entry 25 is cooking's own index, which is how the level 12 reaches the formatted text.
    data.mSkill[25].mLevel = 12;
    EXPECT_EQ(cooking->getName_AsCraftingWindowFormat(&data, nullptr, true), "烹饪技能: 12");
}

TEST_F(SkillTableTest, APlayerHasOneEntryPerRowAndAResetStartsItOver) {
    cEntity hero;
    cPlayerData data(&hero);
    ASSERT_EQ(data.mSkill.size(), 38u);
    for (size_t i = 0; i < data.mSkill.size(); ++i)
        EXPECT_EQ(data.mSkill[i].mSkillData, DBSkill::getSafe(static_cast<int>(i)));
    // This reference is read again after the reset, so the reset has to refill the entries in
    // place; reallocating the vector would leave it dangling.
    cSkill& axes = data.mSkill[3];
    EXPECT_EQ(axes.mLevel, 0);
    EXPECT_FLOAT_EQ(axes.mEXPTNL, 50);
    // All three values differ from the starting 0, 0 and 50, so a field the reset skipped would
    // show.
    axes.mLevel = 9;
    axes.mEXP = 120;
    axes.mEXPTNL = 900;
    data.skill_ResetToEmpty_ForLoading();
    EXPECT_EQ(axes.mLevel, 0);
    EXPECT_FLOAT_EQ(axes.mEXP, 0);
    EXPECT_FLOAT_EQ(axes.mEXPTNL, 50);
}
