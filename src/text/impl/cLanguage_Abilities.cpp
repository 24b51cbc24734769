// Ability notices, the backstab texts, the weapon refusal of scripted attacks and the crafting potency.
#include <charconv>
#include <cmath>
#include <string>

#include "combat/cAbilityData.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "entities/cPlayerData.h"
#include "items/cItemData.h"
#include "text/cLanguage.h"

namespace {
// A float in the shortest form that reads back as the same float: 1.5, 2, 0.45; never "-0".
std::string shortest(float v) {
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof(buf), v == 0.0f ? 0.0f : v);
    return std::string(buf, res.ptr);
}

// A value cut (not rounded) to two decimals, written in the shortest form. Values no integer holds are
// written as 0.
std::string twoDecimalsShortest(float v) {
    const float scaled = std::trunc(v * 100.0f);
    const float cut = std::isfinite(scaled) && std::fabs(scaled) < 2.0e9f
                          ? static_cast<float>(static_cast<int>(scaled)) / 100.0f
                          : 0.0f;
    return shortest(cut);
}
} // namespace

std::string cLanguage::TUTORIAL_ABILITY_GOTCOIN() {
    return "你找到了一个天赋币!<br><br>在" + cTextCol::gold(PLAYERMENU_TITLES_ABILITIES) +
           "菜单中花费天赋币，可以解锁新的法术和能力。";
}

std::string cLanguage::TUTORIAL_ABILITY_OPENEDMENU() {
    return "在" + cTextCol::gold(PLAYERMENU_TITLES_ABILITIES) +
           "菜单中可以解锁法术和能力。<br><br>翻到后面的页面还有更多能力。<br><br>试着解锁一个吧!";
}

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
    // The potency is a factor: its percentage keeps two decimals, cut rather than rounded. The shared cut
    // scales it in one step; scaling by 100 twice rounds twice, and 0.042 would read 4.19 instead of 4.2.
    const float potency = c ? c->mPotency : 0.0f;
    const float scaled = potency * 10000.0f;
    return "效力: " +
           shortest(std::isfinite(scaled) && std::fabs(scaled) < 2.0e9f ? cUtil::floatTo2DecPlace_ThenPercent(potency)
                                                                        : 0.0f) +
           "%";
}

namespace {
std::string abilityName(const cAbilityData* ab) {
    return ab ? ab->getName() : cLanguage::GUI_UNKNOWN;
}

std::string abilityColoured(const cAbilityData* ab) {
    return ab ? ab->getName_WithColor() : cLanguage::GUI_UNKNOWN;
}

// A refusal's two forms differ only in the name they show; the short one is red as a whole.
std::string refusal(const cAbilityData* ab, bool shortVersion, const std::string& before, const std::string& after) {
    if (shortVersion) return cTextCol::red(before + abilityName(ab) + after);
    return before + abilityColoured(ab) + after;
}

int costOf(float cost) {
    const float t = std::trunc(cost);
    return std::isfinite(t) && std::fabs(t) < 2.0e9f ? static_cast<int>(t) : 0;
}
} // namespace

std::string cLanguage::ABILITY_CANTUSE_INPUT_IS_BUSY(const cAbilityData* ab, bool shortVersion) {
    return refusal(ab, shortVersion, "你无法使用", "。");
}

std::string cLanguage::ABILITY_CANTUSE_ON_MOUNT(const cAbilityData* ab, bool shortVersion) {
    return refusal(ab, shortVersion, "你无法使用", " whilst riding a mount.");
}

std::string cLanguage::ABILITY_CANTUSE_ALREADY_HAS_STATUS(const cAbilityData* ab, bool shortVersion) {
    return refusal(ab, shortVersion, "无法添加状态自", ".");
}

std::string cLanguage::ABILITY_CANTUSE_NO_TARGET(const cAbilityData* ab, bool shortVersion) {
    if (shortVersion) return cTextCol::red("未发现目标!");
    return "无法执行" + abilityColoured(ab) + " - 未发现目标!";
}

std::string cLanguage::ABILITY_CANTUSE_CANT_DO_ACTION(const cAbilityData* ab, bool shortVersion) {
    return refusal(ab, shortVersion, "无法执行", "。");
}

std::string cLanguage::ABILITY_CANTUSE_NOTENOUGHMP(const cAbilityData* ab, bool shortVersion) {
    const std::string cost = std::to_string(costOf(ab ? ab->mCost_Mana : 0.0f));
    if (shortVersion) return cTextCol::red("你需要" + cost + "MP来使用" + abilityName(ab) + ".");
    return "无法使用天赋!\n\n你没有足够的MP!你需要" + cost + "MP来使用" + abilityColoured(ab) + ".";
}

std::string cLanguage::ABILITY_CANTUSE_NOTENOUGHSP(const cAbilityData* ab, bool shortVersion) {
    const std::string cost = std::to_string(costOf(ab ? ab->mCost_Stamina : 0.0f));
    if (shortVersion) return cTextCol::red("你需要" + cost + "SP来使用" + abilityName(ab) + ".");
    return "无法使用天赋!\n\n你没有足够的SP!你需要" + cost + "SP来使用" + abilityColoured(ab) + ".";
}

std::string cLanguage::ABILITY_CANTUSE_COOLDOWNNOTREADY(const cPlayerData* p, const cAbilityData* ab,
                                                        bool shortVersion) {
    float left = 0.0f;
    if (p && ab && ab->mIndexInDatabase >= 0 &&
        ab->mIndexInDatabase < static_cast<int>(p->mAbilityCooldown_TimeLeft.size()))
        left = p->mAbilityCooldown_TimeLeft[static_cast<size_t>(ab->mIndexInDatabase)];
    else
        cUtil::log("cLanguage::ABILITY_CANTUSE_COOLDOWNNOTREADY - no cooldown for this ability");
    // Whole seconds while more than one is left; the last second counts down in hundredths.
    const std::string time = left > 1.0f ? std::to_string(costOf(left)) : twoDecimalsShortest(left);
    // Both forms show the coloured name, so the short one nests the ability's colour inside the red.
    const std::string tail = time + "秒才能使用" + abilityColoured(ab) + ".";
    if (shortVersion) return cTextCol::red("你需要等待" + tail);
    return "无法使用天赋！你需要等待" + tail;
}

std::string cLanguage::ABILITY_CANTUSE_ITSPASSIVE(const cAbilityData* ab) {
    return "无法使用天赋!\n\n" + abilityColoured(ab) + "是一个被动技能,效果已永久应用于你的角色。";
}

std::string cLanguage::ABILITY_CANTBIND_ITSPASSIVE(const cAbilityData* ab) {
    return "无法绑定天赋!\n\n" + abilityColoured(ab) + "是一个被动技能,效果已永久应用于你的角色。";
}

std::string cLanguage::ABILITY_CANTBIND_ITSLOCKED(const cAbilityData* ab) {
    return "无法绑定天赋/法术!\n\n" + abilityColoured(ab) + "未解锁,请先解锁它";
}

std::string cLanguage::ABILITY_LOCK_CHECKING_ERROR__UNLOCK_PARENT_FIRST(const cAbilityData* parent) {
    return "请先解锁" + abilityColoured(parent) + "!";
}

std::string cLanguage::ability_RequestUnlockMessage(const cAbilityData* ab, int playerCoinsIn, std::string& titleIn) {
    titleIn = "解锁天赋";
    const int required = ab ? ab->getAbilityCoinsRequired() : 0;
    // The ability's name, then the coins it takes, then what the player holds.
    return "请先解锁" + abilityColoured(ab) + "附近找" + cTextCol::blue(std::to_string(required)) +
           "天赋币？<br><br>可用的天赋币: " + cTextCol::blue(std::to_string(playerCoinsIn));
}
