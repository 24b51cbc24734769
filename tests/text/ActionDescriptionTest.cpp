/*
 * Compares the texts that cLanguage builds for actions, buffs, places and menus with the full
 * expected strings, colour markup included. The fixture fills the language table first and then
 * the status and skill rows, because the texts look names up in them by index. The tests build
 * their tables of cases inside the test body, after that set-up, and run them through a loop. The
 * tables and mode flags are static and outlive a test, so the fixture resets them on both sides of
 * each one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat/DBStatus.h"
#include "combat/cBuff.h"
#include "content/DBSkillBH.h"
#include "core/cGameSettings.h"
#include "core/cTextCol.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "text/cLanguage.h"
#include "world/DBMapObject.h"

namespace {

using AM = cActionManager;

// Builds an action from the few values a case cares about; the defaults mean amount 0, ids 0,
// chance 1 and no chained child. The parameters are not in the constructor's order: f1 comes first
// here so that amount cases stay short, and it is swapped behind i1 in the call below. A status
// case therefore gives the effect strength first and the status row second, as in f1 = 0.5, i1 =
// 7.
std::shared_ptr<cAction> act(int index, float f1 = 0, int i1 = 0, int i2 = 0, float p = 1,
                             std::shared_ptr<cAction> child = nullptr) {
    return std::make_shared<cAction>(index, i1, f1, std::move(child), i2, p, nullptr);
}

// SetUp and TearDown run around every test of this fixture, so each test gets freshly built rows
// and may change the static state freely.
class ActionDescriptionTest : public ::testing::Test {
protected:
    void SetUp() override {
        cLanguage::init();
        // Static rows survive from one test to the next, so the reset comes before the array is
        // sized and filled.
        DBStatus::resetAllForTest();
        // Rows up to the bleeding status, so index 7 names a row and 40 names none.
        DBStatus::setArraySize(8);
        // Every pass gives cr the same arguments and a fresh null pointer, so the rows differ only
        // by their order of creation. Eight passes match the size of 8 set above; with fewer, the
        // status cases would lose row 7.
        for (int i = 0; i <= 7; ++i) {
            cStatusData* row = nullptr;
            DBStatus::cr(row, {}, DBStatus::TYPE_BUFFBASED, 1, 1, nullptr, {}, true, "", "", 0, 0, 10, 1, false, -1);
        }
        // The skill rows, so skill 3 (axes) has its name.
        DBSkillBH::resetAllForTest();
        DBSkillBH().loadDatabase();
    }
    void TearDown() override {
        DBStatus::resetAllForTest();
        DBSkillBH::resetAllForTest();
        // Clearing the flag here, and not at the end of the test that sets it, means a failure in
        // that test cannot carry the mode into the next one.
        cGameSettings::MODE_PERMADEATH = false;
    }
};

// One row of the action table. The label is printed on a mismatch, and the action is a shared
// pointer so that a row can also stand for a missing action by holding null.
struct Case {
    const char* what;
    std::shared_ptr<cAction> action;
    // Words put after the chance percentage of a status. When this is empty the whole chance line
    // is dropped, whatever chance the action holds.
    std::string chance;
    // Changes the layout of skill experience: in an item the amount and the skill stand on one
    // line, as a reward there is a line break between them.
    bool isReward;
    std::string want;
};

} // namespace

// Numbers are cut towards zero, not rounded: -20.7 shows as -20, 0.255 becomes 25.5 and shows as
// +25, and 12000.9 shows as 12,000. Gains carry a plus sign, green for HP and blue for MP, while
// losses are red in both. Zero counts as no gain, so it is red and has no sign.
TEST_F(ActionDescriptionTest, DescriptionsByKindSignAndChain) {
    const std::string bleeding = cLanguage::STATUS_LANGUAGE[7].mNameWithColor;
    const std::string onHit = cLanguage::BUFF_CHANCESTRING_ONHIT;
    // A chained child goes on a new line after HP changes and status cures, but the experience
    // text stops at itself, so its +5 HP child leaves no trace. Ids outside the tables give a
    // placeholder: attribute 9 reads 未知, and status 40 and -1 both read NULL STATUS!. A kind
    // without wording shows its number, and a null action gives an empty text.
    const Case cases[] = {
        {"heal", act(AM::GAME_HPMOD, 50), "", false, cTextCol::green("+50") + " HP"},
        {"harm", act(AM::GAME_HPMOD, -20.7f), "", false, cTextCol::red("-20") + " HP"},
        {"zero", act(AM::GAME_HPMOD, 0), "", false, cTextCol::red("0") + " HP"},
        {"percent truncates", act(AM::GAME_HPMOD_PERCENT, 0.255f), "", false, cTextCol::green("+25") + "% HP"},
        {"mana", act(AM::GAME_MPMOD, 30), "", false, cTextCol::blue("+30") + " MP"},
        {"mana percent", act(AM::GAME_MPMOD_PERCENT, -0.5f), "", false, cTextCol::red("-50") + "% MP"},
        {"chain", act(AM::GAME_HPMOD, 50, 0, 0, 1, act(AM::GAME_MPMOD, 10)), "", false,
         cTextCol::green("+50") + " HP\n" + cTextCol::blue("+10") + " MP"},
        {"experience ignores its chain", act(AM::GAME_EXPERIENCE_GIVE, 12000.9f, 0, 0, 1, act(AM::GAME_HPMOD, 5)), "",
         false, cTextCol::gold("12,000经验值")},
        {"skill experience in an item", act(AM::GAME_SKILL_EXPERIENCE_GIVE, 1500, 3), "", false,
         "1,500 '" + cTextCol::blueIce("斧") + "'经验值"},
        {"skill experience as a reward", act(AM::GAME_SKILL_EXPERIENCE_GIVE, 1500, 3), "", true,
         "1,500\n'" + cTextCol::blueIce("斧") + "'经验值"},
        {"attribute", act(AM::GAME_ATTRIBUTE_GIVE, 0, 1, 3), "", false,
         "获得 x3 " + cTextCol::attribute_Dex("敏捷") + " 属性点"},
        {"creature attribute", act(AM::GAME_CREATURE_ATTRIBUTEBOOST, 0, 4), "", false,
         "给予 +1 " + cTextCol::attribute_Wis("'知识'") + "到1个魔物"},
        {"bad attribute", act(AM::GAME_ATTRIBUTE_GIVE, 0, 9, 1), "", false, "获得 x1 未知 属性点"},
        {"dragon wing", act(AM::GAME_DRAGONWING), "", false, cTextCol::gold("传送至你的血池")},
        {"book", act(AM::GAME_REQUEST_LITERATURE), "", false, "读"},
        {"status with chance", act(AM::GAME_STATUS_GIVE, 0.5f, 7, 0, 0.255f), onHit, false,
         "给予状态:\n" + bleeding + "\n25% " + onHit + "\n50% 效果"},
        {"status without chance", act(AM::GAME_STATUS_GIVE, 1.0f, 7, 0, 0.25f), "", false,
         "给予状态:\n" + bleeding + "\n100% 效果"},
        {"status cure", act(AM::GAME_STATUS_REMOVE, 0, 7, 0, 1, act(AM::GAME_HPMOD, 5)), "", false,
         "治疗状态:\n" + bleeding + "\n" + cTextCol::green("+5") + " HP"},
        {"unknown status", act(AM::GAME_STATUS_REMOVE, 0, 40), "", false, "NULL STATUS!"},
        {"negative status", act(AM::GAME_STATUS_GIVE, 0, -1), "", false, "NULL STATUS!"},
        {"unknown kind", act(AM::GAME_HPMOD_AMOUNT_AND_PERCENT, 5), "", false, "Action 566 NOT DEF"},
        {"null", nullptr, "", false, ""},
    };
    // The table keeps each action alive, so the raw pointer is valid for the call. EXPECT_EQ lets
    // the loop go on after a mismatch and report the remaining rows too.
    for (const Case& c : cases)
        EXPECT_EQ(cLanguage::action_GetDescription(c.action.get(), c.chance, c.isReward), c.want) << c.what;
    // The two-argument form passes the empty chance text.
    EXPECT_EQ(cLanguage::action_GetDescription(act(AM::GAME_STATUS_GIVE, 1.0f, 7).get(), false),
              "给予状态:\n" + bleeding + "\n100% 效果");
}

// One action object is described before and after the flag changes, which shows that the wording
// depends on the mode at the time of the call. The normal text has to be taken before the flag is
// set.
TEST_F(ActionDescriptionTest, TheCrystalBeanFollowsThePermanentDeathMode) {
    const auto bean = act(AM::GAME_CRYSTALBEAN_LABELONLY);
    const std::string normal = cLanguage::action_GetDescription(bean.get(), false);
    cGameSettings::MODE_PERMADEATH = true;
    EXPECT_EQ(cLanguage::action_GetDescription(bean.get(), false), cTextCol::red("这个物品在永久死亡模式中不可用!"));
    // The normal wording is not spelled out anywhere; the test asks only that it differs from the
    // warning.
    EXPECT_NE(normal, cLanguage::action_GetDescription(bean.get(), false));
}

// The recipe form names the status without its numbers, so the 0.3 chance and 0.5 strength of the
// first row do not appear. The chance text becomes the prefix, and an empty one is replaced by the
// fixed "On Hit: ".
TEST_F(ActionDescriptionTest, RecipeForm) {
    const std::string bleeding = cLanguage::STATUS_LANGUAGE[7].mNameWithColor;
    struct RecipeCase {
        std::shared_ptr<cAction> action;
        std::string chance, want;
    };
    // An HP change on its own has no recipe wording and shows its kind number, yet as the child of
    // a status it reads "+5 HP". Chained children are thus worded in the full form, even after an
    // unknown status.
    const RecipeCase cases[] = {
        {act(AM::GAME_STATUS_GIVE, 0.5f, 7, 0, 0.3f), cLanguage::BUFF_CHANCESTRING_ONHIT, "命中时: " + bleeding},
        {act(AM::GAME_STATUS_GIVE, 0.5f, 7), "", "On Hit: " + bleeding},
        {act(AM::GAME_STATUS_GIVE, 0, 40, 0, 1, act(AM::GAME_HPMOD, 5)), "",
         "NULL STATUS!\n" + cTextCol::green("+5") + " HP"},
        {act(AM::GAME_HPMOD, 5), "", "Action 564 NOT DEF"},
        {nullptr, "", ""},
    };
    for (const RecipeCase& c : cases)
        EXPECT_EQ(cLanguage::action_GetDescription_AsRecipe(c.action.get(), c.chance), c.want);
}

// Out-of-range ids end differently by builder: elements 7 and -1 give the uncoloured 无元素, while
// creature natures 4 and -1 give an empty text. For attribute gains the first argument is the
// attribute and the second the amount.
TEST_F(ActionDescriptionTest, ElementNatureAndAttributeTexts) {
    const std::pair<std::string, std::string> cases[] = {
        {cLanguage::element_GetSafe_WithColor(2), cTextCol::orange("火")},
        {cLanguage::element_GetSafe_WithColor(7), "无元素"},
        {cLanguage::element_GetSafe_WithColor(-1), "无元素"},
        {cLanguage::creature_Nature(0), "全面"},
        {cLanguage::creature_Nature(2), "防御"},
        {cLanguage::creature_Nature(4), ""},
        {cLanguage::creature_Nature(-1), ""},
        {cLanguage::attribute_GetTextFromGain(0, 1), "获得 1 " + cTextCol::attribute_Str("'力量'") + " 点"},
        {cLanguage::attribute_GetTextFromGain(2, 5), "获得 5 " + cTextCol::attribute_End("'耐力'") + " 点"},
    };
    for (const auto& [got, want] : cases)
        EXPECT_EQ(got, want);
}

// Unknown places give an empty text, unknown interactions the general 交互, and an unknown menu
// button shows its id. A fishing record of 0 or NaN means there is none; NaN compares false with
// every number, so a plain "not above zero" check written as <= would miss it. 12.34 is shown with
// one decimal, and the shop price has no thousands separator.
TEST_F(ActionDescriptionTest, LabelsOfPlacesMapObjectsAndMenus) {
    const std::pair<std::string, std::string> cases[] = {
        {cLanguage::poi_TypeString(0), cTextCol::pinkStamina("Me")},
        {cLanguage::poi_TypeString(6), cTextCol::red("地下城")},
        {cLanguage::poi_TypeString(9), cTextCol::pinkStamina("血池")},
        {cLanguage::poi_TypeString(10), ""},
        {cLanguage::poi_TypeString(-1), ""},
        {cLanguage::interaction_GetDescription(DBMapObject::BASETYPE_SPAWN), "设置血池"},
        {cLanguage::interaction_GetDescription(DBMapObject::BASETYPE_PORTAL_PERSONAL), "进入传送门"},
        {cLanguage::interaction_GetDescription(DBMapObject::BASETYPE_CHEST), "打开箱子"},
        {cLanguage::interaction_GetDescription(DBMapObject::BASETYPE_TREE), "交互"},
        {cLanguage::interaction_GetDescription(-5), "交互"},
        {cLanguage::CARDGAME_CARDSELECTION_MENUPANEL_BUTTONNAME(4), "玩" + cTextCol::gold("卡牌") + "\n2 Player"},
        {cLanguage::CARDGAME_CARDSELECTION_MENUPANEL_BUTTONNAME(9), "NULL ID =9"},
        {cLanguage::FISHINGJOURNAL_RECORD(0), "纪录: 无"},
        {cLanguage::FISHINGJOURNAL_RECORD(NAN), "纪录: 无"},
        {cLanguage::FISHINGJOURNAL_RECORD(12.34f), "纪录: 12.3cm"},
        {cLanguage::item_TotalFreeBuffSlotsLeft(3), cTextCol::pinkStamina("3个空buff槽")},
        {cLanguage::GUI_SHOP_SELLPRICE_SMARTBOX(12345), "出售价格:<br>" + cTextCol::gold("12345")},
        {cLanguage::stage_Locked(), ""},
    };
    for (const auto& [got, want] : cases)
        EXPECT_EQ(got, want);
}

TEST_F(ActionDescriptionTest, BuffLinesAndTheirRecipeNames) {
    const std::string fire = cTextCol::orange("火");
    // The lambda lets the buff be const although its action is set after construction. The buff's
    // own amount stays 0, because the text comes from the action: chance 0.2 gives 20%, strength
    // 0.5 gives 50%.
    const cBuff onHit = [] {
        cBuff b(cBuff::TYPE_WEAPON_ONHIT_ACTION, 0, 0, nullptr);
        b.mActionOnHit = act(AM::GAME_STATUS_GIVE, 0.5f, 7, 0, 0.2f);
        return b;
    }();
    const std::string bleeding = cLanguage::STATUS_LANGUAGE[7].mNameWithColor;
    const std::string chance = cLanguage::BUFF_CHANCESTRING_ONHIT;
    struct BuffCase {
        cBuff buff;
        std::string want;
    };
    // An on-hit buff without an action falls back to its type number, 14, just like a type that
    // has no wording. Element 99 takes the no-element name.
    const BuffCase cases[] = {
        {cBuff(cBuff::TYPE_MOVEMENT, 0.125f, 0, nullptr), "移动速度: 12.50%"},
        {cBuff(cBuff::TYPE_HPMULT, 0.005f, 0, nullptr), "生命值: +0.50%"},
        {cBuff(cBuff::TYPE_ELEMENTAL_MOD_ATTACK, 12.9f, 2, nullptr), fire + "攻击: 12"},
        {cBuff(cBuff::TYPE_ELEMENTAL_MOD_DEFENCE, -3.5f, 99, nullptr), "无元素防御: -3"},
        {cBuff(cBuff::TYPE_ELEMENTAL_MULT_DEFENCE, 0.12f, 2, nullptr), fire + "防御: +12.00%"},
        {cBuff(cBuff::TYPE_EXP_BOOST, 0.1f, 0, nullptr), cTextCol::gold("经验获取") + " +10.00%"},
        {onHit, "给予状态:\n" + bleeding + "\n20% " + chance + "\n50% 效果"},
        {cBuff(cBuff::TYPE_WEAPON_ONHIT_ACTION, 1, 0, nullptr), "Action 14 NOT DEF"},
        {cBuff(cBuff::TYPE_HIDDEN_STATUSONLY_STEALTH, 1, 0, nullptr), "Action 13 NOT DEF"},
        {cBuff(cBuff::TYPE_KILLFRIENDLYNPC, 1, 0, nullptr), "允许你攻击友方角色"},
    };
    for (const BuffCase& c : cases)
        EXPECT_EQ(cLanguage::buff_GetDescription(&c.buff), c.want) << c.buff.mType;
    EXPECT_EQ(cLanguage::buff_GetDescription(nullptr), "");

    // The recipe name is built from type, element and action alone. With no amount to show, a
    // multiplier ends in a bare "+%".
    const std::pair<std::string, std::string> recipes[] = {
        {cLanguage::buff_GetName_AsRecipe(cBuff::TYPE_ELEMENTAL_MULT_ATTACK, 2, nullptr), fire + "攻击 +%"},
        {cLanguage::buff_GetName_AsRecipe(cBuff::TYPE_WEAPON_ONHIT_ACTION, 0, onHit.mActionOnHit.get()),
         "命中时: " + bleeding},
        {cLanguage::buff_GetName_AsRecipe(cBuff::TYPE_WEAPON_ONHIT_ACTION, 0, nullptr), "Action 14 NOT DEF"},
        {cLanguage::buff_GetName_AsRecipe(cBuff::TYPE_KILLFRIENDLYNPC, 0, nullptr), "影杀"},
        {cLanguage::buff_GetName_AsRecipe(0, 0, nullptr), "Action 0 NOT DEF"},
    };
    for (const auto& [got, want] : recipes)
        EXPECT_EQ(got, want);
}
