// Ability notices, the backstab texts, the weapon refusal of scripted attacks and the crafting potency.
#include <charconv>
#include <cmath>
#include <string>

#include "core/cTextCol.h"
#include "items/cItemData.h"
#include "text/cLanguage.h"

namespace {
// A value cut (not rounded) to two decimals, written in the shortest form that reads back as the same float:
// 1.5, 2, 0.45. Values no integer holds are written as 0.
std::string twoDecimalsShortest(float v) {
    const float scaled = std::trunc(v * 100.0f);
    const float cut = std::isfinite(scaled) && std::fabs(scaled) < 2.0e9f
                          ? static_cast<float>(static_cast<int>(scaled)) / 100.0f
                          : 0.0f;
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof(buf), cut == 0.0f ? 0.0f : cut);
    return std::string(buf, res.ptr);
}
} // namespace

std::string cLanguage::ABILITY_GAINED_SHORT(int amountIn) {
    if (amountIn <= 1) return "你找到了一个天赋币!";
    return "你找到了 x" + std::to_string(amountIn) + " 个天赋币!";
}

std::string cLanguage::ABILITY_LOCK_CHECKING_ERROR__NOT_HIGH_ENOUGH_LEVEL(int req) {
    return "等级" + std::to_string(req) + "才能解锁!";
}

std::string cLanguage::ABILITY_STEALTH_BACKSTAB_SUCCESS(bool isRanged, float multIn) {
    return cTextCol::gold((isRanged ? "偷袭成功! " : "背刺成功! ") + twoDecimalsShortest(multIn) + "x 伤害加成!");
}

std::string cLanguage::ABILITY_STEALTH_BACKSTAB_FAILED(bool isRanged) {
    return cTextCol::red(isRanged ? "偷袭失败!" : "背刺失败!");
}

std::string cLanguage::PROJECTILE_RESOLVEITEM_CANNOT(bool rule_AllowMelee, bool rule_AllowBows, bool rule_AllowWands) {
    if (rule_AllowMelee && !rule_AllowBows && !rule_AllowWands) return "请装备近战武器来使用此技能!";
    if (rule_AllowMelee && rule_AllowBows && !rule_AllowWands) return "请装备近战武器或弓箭来使用此技能!";
    if (rule_AllowMelee && rule_AllowBows && rule_AllowWands) return "请装备近战武器、弓或魔杖来使用此技能!";
    if (!rule_AllowMelee && rule_AllowBows && !rule_AllowWands) return "请装备弓来使用此技能!";
    if (!rule_AllowMelee && rule_AllowBows && rule_AllowWands) return "请装备弓或魔杖来使用此技能!";
    if (!rule_AllowMelee && !rule_AllowBows && rule_AllowWands) return "请装备魔杖来使用此技能!";
    // Melee and wands without bows, or nothing at all.
    return "武器无效!";
}

std::string cLanguage::craft_GetItemCraftDataPotency(const cItemData_CraftData* c) {
    // The potency is a factor: its percentage keeps two decimals, cut rather than rounded.
    return "效力: " + twoDecimalsShortest(c ? c->mPotency * 100.0f : 0.0f) + "%";
}
