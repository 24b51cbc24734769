// Texts of game data: action descriptions, elements, natures and attribute gains.
#include <cmath>
#include <fmt/format.h>
#include <string>

#include "combat/DBStatus.h"
#include "combat/cBuff.h"
#include "core/cGameSettings.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "entities/DBSkill.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "text/cLanguage.h"
#include "world/DBMapObject.h"

namespace {
using AM = cActionManager;

// Floats become integers by dropping the fraction; a value no int holds shows as 0.
int truncated(float v) {
    // Truncation goes toward zero, so 12.9 gives 12 and -3.7 gives -3. The range test below works
    // on this already truncated value.
    const float t = std::trunc(v);
    // Converting a float that the target type can't hold is undefined in C++, so NaN, infinities
    // and large magnitudes are caught before the cast. The limit of 2.0e9 sits a little under the
    // largest 32-bit int, 2147483647, which keeps both signs in range.
    return std::isfinite(t) && std::fabs(t) < 2.0e9f ? static_cast<int>(t) : 0;
}

// The index comes from action data or a caller's argument, so it is checked before the array is
// read. A bad index costs a log entry and shows GUI_UNKNOWN inside the sentence instead of
// stopping the whole description. The parameter type fixes the array at five names, so 0 to 4 are
// valid.
std::string attributeOrUnknown(const std::array<std::string, 5>& arr, int indexIn) {
    if (indexIn < 0 || indexIn >= static_cast<int>(arr.size())) {
        cUtil::log("cLanguage - unknown attribute index " + std::to_string(indexIn));
        return cLanguage::GUI_UNKNOWN;
    }
    return arr[indexIn];
}

// A status action names the record of the status row; none when the index is no row.
const cLanguageContainer* statusRecord(int indexIn) {
    // Two tables have to agree: the status must exist in the database and the language table must
    // be long enough to hold its text. No lower bound is tested here, so negative indices depend
    // on getSafe returning null for them.
    if (!DBStatus::getSafe(indexIn) || indexIn >= static_cast<int>(cLanguage::STATUS_LANGUAGE.size())) return nullptr;
    // The pointer refers into the shared language table and owns nothing. Callers read it at once
    // and must not keep it across a change to that table.
    return &cLanguage::STATUS_LANGUAGE[indexIn];
}

// The sign is decided by f1, while v is the number shown. With f1 = 25 and v = 25 the result is
// "+25" in the positive colour; with f1 = -10 and v = -10 it is red, and the minus comes from the
// number itself. Zero counts as not positive and shows as a red 0. The ending is passed as an
// argument and not as part of the format, and it stays outside the colour.
std::string signedAmount(float f1, int v, std::string (*positive)(const std::string&), const char* ending) {
    return fmt::format("{}{}", f1 > 0 ? positive(fmt::format("+{}", v)) : cTextCol::red(std::to_string(v)), ending);
}
} // namespace

// Shorter form for callers with no chance wording; it passes ACTION_EMPTYSTRING on as that text.
std::string cLanguage::action_GetDescription(const cAction* a, bool isReward) {
    return action_GetDescription(a, ACTION_EMPTYSTRING, isReward);
}

// Turns an action into display text by its index. The custom fields change meaning from case to
// case: mCustomInt1 may be a skill, an attribute or a status, and mCustomFloat1 an amount or a
// fraction. A new case has to read them the way the rules fill them for that action.
std::string cLanguage::action_GetDescription(const cAction* a, const std::string& chanceStringIn, bool isReward) {
    if (!a) return "";
    // The chain reads from this action outward, one line each.
    auto child = [&]() -> std::string {
        // The recursion stops at the first action without a child, so a chain must not loop back
        // on itself. The newline is added here, in front of the child, so a last action leaves no
        // trailing break: +20 HP with a +5 MP child reads "+20 HP", newline, "+5 MP". Only the HP,
        // MP and status cases call this; in the others a child is not shown.
        return a->mChildAction
                   ? fmt::format("\n{}", action_GetDescription(a->mChildAction.get(), chanceStringIn, false))
                   : "";
    };
    const float f1 = a->mCustomFloat1;
    switch (a->mActionIndex) {
    case AM::GAME_PORTAL_CREATEPERSONAL:
        return "开启一道传送门,通向你的" + BLOODSPAWNNAME + ",也可让你再次回到当前所在位置。";
    case AM::GAME_EXPERIENCE_GIVE:
        return cTextCol::gold(cUtil::intToFormattedString(truncated(f1)) + "经验值");
    // isReward matters in this case alone: a reward puts the skill name on its own line, other
    // uses keep it on the same line after a space.
    case AM::GAME_SKILL_EXPERIENCE_GIVE:
        return cUtil::intToFormattedString(truncated(f1)) + (isReward ? "\n" : " ") +
               DBSkill::getNameSafe(a->mCustomInt1) + "经验值";
    case AM::GAME_HPMOD:
        return signedAmount(f1, truncated(f1), cTextCol::green, " HP") + child();
    // Percent actions store a fraction, so 0.25 is scaled to 25 before truncation and shows as
    // "+25% HP". Scaling after truncation would turn fractions below one into 0.
    case AM::GAME_HPMOD_PERCENT:
        return signedAmount(f1, truncated(f1 * 100.0f), cTextCol::green, "% HP") + child();
    case AM::GAME_MPMOD:
        return signedAmount(f1, truncated(f1), cTextCol::blue, " MP") + child();
    case AM::GAME_MPMOD_PERCENT:
        return signedAmount(f1, truncated(f1 * 100.0f), cTextCol::blue, "% MP") + child();
    case AM::GAME_CREATURE_ATTRIBUTEBOOST:
        return "给予 +1 " + attributeOrUnknown(ATTRIBUTE_NAME_LONG_COL_QUOTES, a->mCustomInt1) + "到1个魔物";
    case AM::GAME_CREATURE_MORPHSTONE_REQUESTUSEITEM:
        return "将魔物变形回1级,并保留其部分状态值。多次变形能使魔物变得更强大。";
    case AM::GAME_DRAGONWING:
        return cTextCol::gold("传送至你的" + BLOODSPAWNNAME);
    // The text depends on the game mode at the moment of the call, so a stored copy would go stale
    // if the mode changed.
    case AM::GAME_CRYSTALBEAN_LABELONLY:
        return cGameSettings::MODE_PERMADEATH
                   ? cTextCol::red("这个物品在永久死亡模式中不可用!")
                   : cTextCol::gold("死亡后,你可以使用这些特殊豆子中的一个让你在当前位置重生!");
    // mCustomInt2 is the number of points and mCustomInt1 the attribute they go to.
    case AM::GAME_ATTRIBUTE_GIVE:
        return "获得 x" + std::to_string(a->mCustomInt2) + " " +
               attributeOrUnknown(ATTRIBUTE_NAME_LONG_COL, a->mCustomInt1) + " 属性点";
    case AM::GAME_REQUEST_LITERATURE:
        return "读";
    case AM::GAME_STATUS_GIVE: {
        const cLanguageContainer* status = statusRecord(a->mCustomInt1);
        // A missing status record still lets the child text follow, so the rest of the chain stays
        // readable.
        if (!status) return "NULL STATUS!" + child();
        std::string s = "给予状态:\n" + status->mNameWithColor + "\n";
        // The probability line appears only when the caller supplies wording for it. A probability
        // of 0.25 then shows as "25% " followed by that wording; without it the chance is left out
        // and only the strength below remains.
        if (!chanceStringIn.empty())
            s += std::to_string(truncated(a->mProbability_ * 100.0f)) + "% " + chanceStringIn + "\n";
        // f1 is the strength of the status as a fraction, separate from the chance above: 0.5
        // shows as 50%.
        return s + std::to_string(truncated(f1 * 100.0f)) + "% 效果" + child();
    }
    case AM::GAME_STATUS_REMOVE: {
        const cLanguageContainer* status = statusRecord(a->mCustomInt1);
        if (!status) return "NULL STATUS!" + child();
        return "治疗状态:\n" + status->mNameWithColor + child();
    }
    // An index with no text shows its number on screen, which tells a maintainer which case to
    // add. The child chain is not followed here.
    default:
        return "Action " + std::to_string(a->mActionIndex) + " NOT DEF";
    }
}

// Short form for recipe lists, which names the status without chance or strength. It supports the
// status-giving action alone.
std::string cLanguage::action_GetDescription_AsRecipe(const cAction* a, const std::string& chanceStringIn) {
    if (!a) return "";
    if (a->mActionIndex != AM::GAME_STATUS_GIVE) return "Action " + std::to_string(a->mActionIndex) + " NOT DEF";
    const cLanguageContainer* status = statusRecord(a->mCustomInt1);
    if (!status) {
        // Without a record there is no name to show, so the text falls back to the full
        // description of the child, if there is one.
        return "NULL STATUS!" +
               (a->mChildAction ? "\n" + action_GetDescription(a->mChildAction.get(), chanceStringIn, false) : "");
    }
    // The chance wording only selects the prefix here; its own text is not printed.
    return (chanceStringIn.empty() ? "On Hit: " : "命中时: ") + status->mNameWithColor;
}

// An index outside the table is an ordinary case and is not logged: it reads as "no element". The
// buff functions below rely on this, as they look up an element even for buffs that don't use one.
std::string cLanguage::element_GetSafe_WithColor(int indexIn) {
    if (indexIn < 0 || indexIn >= static_cast<int>(ELEMENT_LANGUAGE.size())) return "无元素";
    return ELEMENT_LANGUAGE[indexIn].mNameWithColor;
}

// The numbers are a fixed mapping from 0 to 3. Other values give empty text without a log entry.
std::string cLanguage::creature_Nature(int natureIn) {
    switch (natureIn) {
    case 0:
        return "全面";
    case 1:
        return "强壮";
    case 2:
        return "防御";
    case 3:
        return "智慧";
    default:
        return "";
    }
}

std::string cLanguage::attribute_GetTextFromGain(int attributeTypeIn, int pointQuantityIn) {
    // One point and several points end alike.
    return "获得 " + std::to_string(pointQuantityIn) + " " +
           attributeOrUnknown(ATTRIBUTE_NAME_LONG_COL_QUOTES, attributeTypeIn) + " 点";
}

std::string cLanguage::item_TotalFreeBuffSlotsLeft(int totalIn) {
    return cTextCol::pinkStamina(std::to_string(totalIn) + "个空buff槽");
}

// The line break is the markup tag and not a newline, unlike the action texts above.
std::string cLanguage::GUI_SHOP_SELLPRICE_SMARTBOX(int priceIn) {
    return "出售价格:<br>" + cTextCol::gold(std::to_string(priceIn));
}

std::string cLanguage::FISHINGJOURNAL_RECORD(float cmIn) {
    // NaN is no record either.
    if (!(cmIn > 0.0f)) return "纪录: 无";
    return "纪录: " + cUtil::floatToString1DP(cmIn) + "cm";
}

std::string cLanguage::stage_Locked() {
    return "";
}

// Types 1 and 6 share one label, so the map text alone doesn't tell them apart. An unlisted type
// gives an empty string, which leaves the point without a label.
std::string cLanguage::poi_TypeString(int typeIn) {
    switch (typeIn) {
    case 0: // my location
        return cTextCol::pinkStamina("Me");
    case 1: // dungeon
    case 6: // dungeon that can be completed
        return cTextCol::red("地下城");
    case 2: // ladder
        return cTextCol::red("梯子");
    case 3: // castle
        return cTextCol::red("城堡");
    case 4: // fast travel
        return cTextCol::gold("快速旅行");
    case 5: // settlement
        return cTextCol::blue("聚居地");
    case 7: // portal
        return cTextCol::blue("Portal");
    case 8: // weather region
        return cTextCol::blue("气候");
    case 9: // respawn point
        return cTextCol::pinkStamina(BLOODSPAWNNAME);
    default:
        return "";
    }
}

// Base types without a case of their own still get a generic prompt, so a new kind of object works
// before it has a text.
std::string cLanguage::interaction_GetDescription(int mapObjectBaseTypeIn) {
    using MO = DBMapObject;
    switch (mapObjectBaseTypeIn) {
    case MO::BASETYPE_AUTODOOR:
        return "开门";
    case MO::BASETYPE_SWITCH:
        return "激活控制杆";
    case MO::BASETYPE_LADDER_U:
        return "去上面";
    case MO::BASETYPE_LADDER_D:
        return "去下面";
    case MO::BASETYPE_CHEST:
        return "打开箱子";
    case MO::BASETYPE_SPAWN:
        return "设置" + BLOODSPAWNNAME;
    case MO::BASETYPE_GATE:
        return "检查门";
    case MO::BASETYPE_SHOP:
        return "商店";
    case MO::BASETYPE_BED:
        return "睡觉";
    case MO::BASETYPE_PORTAL:
    case MO::BASETYPE_PORTAL_PERSONAL:
        return "进入传送门";
    case MO::BASETYPE_ORB:
        return "激活法球";
    case MO::BASETYPE_FASTTRAVEL:
        return "出游";
    case MO::BASETYPE_SIGN:
        return "看标志牌";
    case MO::BASETYPE_COOKER:
        return "烹饪";
    case MO::BASETYPE_LADDER_FLAG_MAPBASED:
        return "进入";
    case MO::BASETYPE_ALCHEMYBENCH:
        return "炼金";
    case MO::BASETYPE_SMELTING:
        return "熔炼矿石";
    case MO::BASETYPE_WEAPONSMITH:
        return "武器锻造";
    case MO::BASETYPE_ARMOURSMITH:
        return "护甲锻造";
    case MO::BASETYPE_JEWELCRAFT:
        return "宝石合成";
    case MO::BASETYPE_MAGICWEAVING:
        return "魔法编织";
    case MO::BASETYPE_ABILITYCOIN:
        return "收集天赋币";
    case MO::BASETYPE_MINECARTMOUNT:
        return "乘坐矿车";
    case MO::BASETYPE_APPEARANCECHANGE:
        return "改变外貌";
    default:
        return "交互";
    }
}

// Ids run from 1 to 5. Others, including 0, produce a visible text with the id in it.
std::string cLanguage::CARDGAME_CARDSELECTION_MENUPANEL_BUTTONNAME(int idIn) {
    switch (idIn) {
    case 1:
        return "选择卡牌";
    case 2:
        return "卡组预设";
    case 3:
        return "随机选取";
    case 4:
        return "玩" + CARDGAME_NAME.mNameWithColor + "\n2 Player";
    case 5:
        return "教程";
    default:
        return "NULL ID =" + std::to_string(idIn);
    }
}

namespace {
// Shares its wording with the unknown action text, so the number after "Action" can also be a buff
// type. It also serves on-hit buffs that carry no action.
std::string unknownBuffType(int typeIn) {
    return "Action " + std::to_string(typeIn) + " NOT DEF";
}
} // namespace

// Describes a buff with its amount. mAmount is a fraction for the percent types and a plain number
// for the two elemental MOD types, so the type decides how it must be read.
std::string cLanguage::buff_GetDescription(const cBuff* b) {
    if (!b) return "";
    const std::string element = element_GetSafe_WithColor(b->mCustomInt1);
    // The percentage of a factor, with its two decimals.
    const std::string pct = cUtil::floatToString2DP(b->mAmount * 100.0f);
    switch (b->mType) {
    case cBuff::TYPE_MOVEMENT:
        return "移动速度: " + pct + "%";
    case cBuff::TYPE_HPMULT:
        return "生命值: +" + pct + "%";
    // A flat bonus: an amount of 12 shows as 12, with the fraction dropped. The MULT cases further
    // down take 0.12 and show it as +12%.
    case cBuff::TYPE_ELEMENTAL_MOD_ATTACK:
        return element + "攻击: " + std::to_string(truncated(b->mAmount));
    case cBuff::TYPE_ELEMENTAL_MOD_DEFENCE:
        return element + "防御: " + std::to_string(truncated(b->mAmount));
    case cBuff::TYPE_ELEMENTAL_MULT_ATTACK:
        return element + "攻击: +" + pct + "%";
    case cBuff::TYPE_ELEMENTAL_MULT_DEFENCE:
        return element + "防御: +" + pct + "%";
    case cBuff::TYPE_EXP_BOOST:
        return cTextCol::gold("经验获取") + " +" + pct + "%";
    case cBuff::TYPE_SKILLEXP_BOOST:
        return cTextCol::skillName("技能经验获取") + " +" + pct + "%";
    case cBuff::TYPE_WEAPON_ONHIT_ACTION:
        if (!b->mActionOnHit) return unknownBuffType(b->mType);
        // Passing the on-hit wording makes a status action show its probability line, and a
        // chained child follows on the next lines.
        return action_GetDescription(b->mActionOnHit.get(), BUFF_CHANCESTRING_ONHIT, false);
    case cBuff::TYPE_SPELL_ATTACK_UP:
        return "法术攻击 +" + pct + "%";
    case cBuff::TYPE_CRAFT_CHANCE_BUFF:
        return "制造成功率 +" + pct + "%";
    case cBuff::TYPE_KILLFRIENDLYNPC:
        return "允许你攻击友方角色";
    default:
        return unknownBuffType(b->mType);
    }
}

// Works from bare indices because a recipe has no finished buff to read; hence the names carry a
// plus or a percent sign but no amounts. The set of cases mirrors buff_GetDescription, and a new
// buff type needs an entry in both.
std::string cLanguage::buff_GetName_AsRecipe(int buffIndex, int elementIndex, const cAction* buffType_OnHitAction) {
    const std::string element = element_GetSafe_WithColor(elementIndex);
    switch (buffIndex) {
    case cBuff::TYPE_MOVEMENT:
        return "移速加成";
    case cBuff::TYPE_HPMULT:
        return "生命值加成";
    case cBuff::TYPE_ELEMENTAL_MOD_ATTACK:
        return element + "攻击 +";
    case cBuff::TYPE_ELEMENTAL_MOD_DEFENCE:
        return element + "防御 +";
    case cBuff::TYPE_ELEMENTAL_MULT_ATTACK:
        return element + "攻击 +%";
    case cBuff::TYPE_ELEMENTAL_MULT_DEFENCE:
        return element + "防御 +%";
    case cBuff::TYPE_EXP_BOOST:
        return "经验加成";
    case cBuff::TYPE_SKILLEXP_BOOST:
        return "技能经验加成";
    case cBuff::TYPE_WEAPON_ONHIT_ACTION:
        if (!buffType_OnHitAction) return unknownBuffType(buffIndex);
        return action_GetDescription_AsRecipe(buffType_OnHitAction, BUFF_CHANCESTRING_ONHIT);
    case cBuff::TYPE_SPELL_ATTACK_UP:
        return "法术攻击加成";
    case cBuff::TYPE_CRAFT_CHANCE_BUFF:
        return "制作加成";
    case cBuff::TYPE_KILLFRIENDLYNPC:
        return "影杀";
    default:
        return unknownBuffType(buffIndex);
    }
}
