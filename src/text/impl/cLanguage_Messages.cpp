// The parameterised messages of items, rewards, system prompts, experience and the card game.
#include <cmath>
#include <fmt/format.h>
#include <string>

#include "core/cGameSettings.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "entities/cEntityData.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "text/cLanguage.h"

namespace {
// Experience and amounts are floats in the rules; a text shows them truncated toward zero, and a value no
// integer holds shows as 0 rather than as whatever the conversion would make of it.
int64_t truncated(float v) {
    const float t = std::trunc(v);
    // The bound of 9.0e18 lies under the 64-bit limit of about 9.22e18, so the cast can't leave
    // the range. NaN and infinities fail the first test. For example, 1234.9 shows as 1234 and
    // -0.5 as 0.
    return std::isfinite(t) && std::fabs(t) < 9.0e18f ? static_cast<int64_t>(t) : 0;
}

// Shared by the messages below, so a null item puts GUI_UNKNOWN into the sentence and is never
// read.
std::string itemName(const cItemData* itemDataIn) {
    return itemDataIn ? std::string(itemDataIn->getName()) : cLanguage::GUI_UNKNOWN;
}

// Covers two gaps at once: no item, and an item without data.
std::string itemName(const cItem* itemIn) {
    return itemName(itemIn ? itemIn->mItemData : nullptr);
}
} // namespace

std::string cLanguage::item_PlacedAsTrap(const cItemData* itemData) {
    return "放置" + itemName(itemData) + "于地面";
}

std::string cLanguage::item_Identifying_Description(const cItem* itemIn) {
    return "正在检查" + itemName(itemIn) + "的属性...";
}

std::string cLanguage::item_Identifying_Complete(const cItem* itemIn) {
    return fmt::format("\n{}\n的鉴定已完成!", itemName(itemIn));
}

// The argument is the equipment slot the ammunition belongs in, not an item. A bad slot is logged,
// and the player still gets the red warning with GUI_UNKNOWN as the slot name.
std::string cLanguage::item_NoAmmo(int ammoEquipSlotIndexIn) {
    if (ammoEquipSlotIndexIn < 0 || ammoEquipSlotIndexIn >= static_cast<int>(EQUIPSLOT_LANGUAGE.size())) {
        cUtil::log("cLanguage::item_NoAmmo - unknown equipment slot " + std::to_string(ammoEquipSlotIndexIn));
        return cTextCol::red("No " + GUI_UNKNOWN + "弹药!");
    }
    return cTextCol::red("No " + EQUIPSLOT_LANGUAGE[ammoEquipSlotIndexIn].mName + "弹药!");
}

std::string cLanguage::EQUIP_CANTEQUIP_LOCKED_LONG(const cItemData* itemDataIn) {
    return "无法装备" + itemName(itemDataIn) + "!";
}

std::string cLanguage::item_CrystalBean_CannotUse(const cItemData* crystalBeanItemDataIn, std::string& title) {
    title = "无法使用物品";
    // The fallback is the bean's usual name and not GUI_UNKNOWN, so the explanation still makes
    // sense without item data.
    const std::string name = crystalBeanItemDataIn ? itemName(crystalBeanItemDataIn) : "水晶豆";
    return "你无法使用" + name + ",当你活着的时候!\n\n角色死亡后会被提示是否使用。";
}

// totalFreeSlots is how many of the chosen gems can take effect: with 2 free slots, the text says
// only the first 2 are usable. The function just words the question; the answer is handled by the
// caller.
std::string cLanguage::CRAFT_ENCHANTMENT_WARNING_TOOMANYGEMS(int totalFreeSlots, std::string& title) {
    title = "警告";
    return "警告 - 你选择的能量宝石太多了! 只有第一个" + std::to_string(totalFreeSlots) +
           "能量宝石可使用。\n你是否需要继续附魔?";
}

// Size and record are independent. A huge fish gets a gold remark before its size, and a record
// adds a gold note after it, so one catch can show both.
std::string cLanguage::FISHING_COMPLETE(const cItemData* itemDataIn, float sizeIn_CM, bool newRecordSet,
                                        bool hasCaughtHugeOne) {
    const std::string size = cUtil::floatToString1DP(sizeIn_CM);
    std::string s = "你抓到了" + itemName(itemDataIn) + "!\n\n";
    s += hasCaughtHugeOne ? cTextCol::gold("它太大了!") + " 大小: " + size + "cm" : "尺寸: " + size + "cm";
    if (newRecordSet) s += " - " + cTextCol::gold("新纪录!");
    return s;
}

std::string cLanguage::reward_GetShort(const cReward*) {
    return "你获得了奖励!";
}

// The heading goes out through title and the body is the return value, the pattern of the other
// prompts here. The previous content of title is overwritten.
std::string cLanguage::GUI_MESSAGE_FORCEKILL(std::string& title) {
    title = "重生";
    return "你确定要自杀然后返回到" + BLOODSPAWNNAME + "?";
}

std::string cLanguage::COMMAND_PROMPT_DESCRIPTION(std::string& title) {
    title = "命令行";
    return "请输入一个游戏命令:";
}

// timesLeft is only printed; the caller has to count it down.
std::string cLanguage::REVIEW_BEG(int timesLeft, std::string& title) {
    title = "Sorry to interupt";
    return "The future of this game and of its sequels relies on your feedback. If you are enjoying it, please "
           "consider leaving a rating and a review for the game.\n\nThank you! This message will show \"" +
           std::to_string(timesLeft) + "\" more times.";
}

std::string cLanguage::creature_CaptureTrapFailed(const cEntityData* e) {
    return cTextCol::red((e ? e->mName : GUI_UNKNOWN) + "打破了你的圈套,无法被安抚!");
}

std::string cLanguage::creature_CaptureTrapSuccess(const cEntityData* e) {
    return cTextCol::green((e ? e->mName : GUI_UNKNOWN) + "已成果安抚!");
}

std::string cLanguage::creature_Revived_All() {
    return cTextCol::green("倒下的队伍成员已复活!");
}

// The minimum level is read from the game settings, so the message follows the rule when that
// setting changes.
std::string cLanguage::creature_UseMorphStoneMinLevelNotMet() {
    return "无法使用变形石!<br><br>魔物必须达到等级" + std::to_string(cGameSettings::CREATURE_MORPH_MINLEVELREQUIRED) +
           "才能使用变形石!";
}

// Takes the float used by the rules and groups the digits after truncation. A gain under 1 shows
// as 0, unlike the skill experience lines, which show at least 1.
std::string cLanguage::EXPERIENCE_GAINED_MESSAGE(float experienceIn, std::string& title) {
    title = "获取到经验";
    return "你获得了" + cUtil::longToFormattedString(truncated(experienceIn)) + "经验!";
}

std::string cLanguage::experience_GetTextFromOrb(float experienceIn) {
    return "获得 " + cUtil::longToFormattedString(truncated(experienceIn)) + "经验从法球";
}

std::string cLanguage::LEVEL_UP(int newLevelIn) {
    return "达到等级 " + std::to_string(newLevelIn) + "!";
}

// Expects the loss as a positive amount, since the sentence already says it was lost; 250.7 shows
// as 250.
std::string cLanguage::EXPERIENCE_LOST_FROMDEATH(float amountIn) {
    // Written without grouping, unlike the gained message.
    return cTextCol::red("你失去了" + std::to_string(truncated(amountIn)) + "经验!");
}

// The text states the price of leaving, one card to the opponent, before it asks. Nothing is
// forfeited here.
std::string cLanguage::CARDGAME_FORFEIT(std::string& title) {
    title = "放弃比赛";
    return "现在退出将放弃比赛,你将失去一张牌给对手。\n\n你确定要放弃并退出吗?";
}
