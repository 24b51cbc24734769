// The refusals of an ability use, the unlock question and the lock requirement texts.
#include <cmath>
#include <string>

#include "combat/cAbilityData.h"
#include "core/cTextCol.h"
#include "entities/cPlayerData.h"
#include "entities/cSkillData.h"
#include "story/cLock.h"
#include "text/cLanguage.h"

namespace {
// A null ability reads as "?", so the texts below can be built without a record and never
// dereference null.
std::string named(const cAbilityData* a) {
    return a ? a->getName_WithColor() : std::string("?");
}
// The long form names the ability; the log line stays short.
std::string refusal(const cAbilityData* a, bool shortIn, const std::string& why) {
    return shortIn ? why : named(a) + ": " + why;
}
} // namespace

std::string cLanguage::ABILITY_CANTUSE_INPUT_IS_BUSY(const cAbilityData* a, bool shortIn) {
    return refusal(a, shortIn, "你正忙着别的事情!");
}

std::string cLanguage::ABILITY_CANTUSE_ITSPASSIVE(const cAbilityData* a, bool shortIn) {
    return refusal(a, shortIn, "被动天赋会自动生效, 无需使用!");
}

std::string cLanguage::ABILITY_CANTUSE_COOLDOWNNOTREADY(const cPlayerData* p, const cAbilityData* a, bool shortIn) {
    float left = 0.0f;
    // An ability without a valid index, or one past the end of the player's cooldown array, keeps
    // left at 0 and the text reads 0.0; the sign is tested before the cast because a negative
    // index would turn into a huge size_t.
    if (p && a && a->mIndexInDatabase >= 0 &&
        static_cast<size_t>(a->mIndexInDatabase) < p->mAbilityCooldown_TimeLeft.size())
        left = p->mAbilityCooldown_TimeLeft[static_cast<size_t>(a->mIndexInDatabase)];
    // Rounding up keeps a short remainder from showing as zero: 0.03 s becomes 0.3, then 1 tenth,
    // shown as "0.1"; 12.34 s becomes 124 tenths, shown as "12.4". Splitting the integer gives
    // exactly one decimal without float formatting.
    const int tenths = static_cast<int>(std::ceil(left * 10.0f));
    return refusal(a, shortIn,
                   "冷却中, 还需 " + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " 秒!");
}

std::string cLanguage::ABILITY_CANTUSE_NOTENOUGHMP(const cAbilityData* a, bool shortIn) {
    return refusal(a, shortIn, "法力不足!");
}

std::string cLanguage::ABILITY_CANTUSE_NOTENOUGHSP(const cAbilityData* a, bool shortIn) {
    return refusal(a, shortIn, "体力不足!");
}

std::string cLanguage::ABILITY_CANTUSE_ON_MOUNT(const cAbilityData* a, bool shortIn) {
    return refusal(a, shortIn, "骑乘时无法使用!");
}

std::string cLanguage::ABILITY_CANTUSE_ALREADY_HAS_STATUS(const cAbilityData* a, bool shortIn) {
    return refusal(a, shortIn, "目标已经拥有该效果!");
}

std::string cLanguage::ABILITY_CANTUSE_NO_TARGET(const cAbilityData* a, bool shortIn) {
    return refusal(a, shortIn, "附近没有目标!");
}

std::string cLanguage::ABILITY_CANTUSE_CANT_DO_ACTION(const cAbilityData* a, bool shortIn) {
    return refusal(a, shortIn, "现在无法使用!");
}

std::string cLanguage::ABILITY_LOCK_CHECKING_ERROR__UNLOCK_PARENT_FIRST(const cAbilityData* parentIn) {
    return "请先解锁 " + named(parentIn) + "!";
}

// The question is the return value and its heading goes out through titleOut, which is overwritten
// even for a null ability; that case asks about "?" at a cost of 0. The coins held are only
// displayed, not compared with the cost.
std::string cLanguage::ability_RequestUnlockMessage(const cAbilityData* a, int coinsHeldIn, std::string& titleOut) {
    titleOut = "解锁天赋";
    const int cost = a ? a->getAbilityCoinsRequired() : 0;
    return "花费 " + std::to_string(cost) + " 个天赋币解锁 " + named(a) + "?\n(你有 " + std::to_string(coinsHeldIn) +
           " 个天赋币)";
}

std::string cLanguage::lock_GetLockString(const cLock* l) {
    // No lock gives an empty text, whereas a lock of a type without its own case still gets a
    // message.
    if (!l) return "";
    switch (l->mLockType) {
    case cLock::LOCKTYPE_SKILLLEVEL:
        return (l->mRequirementSkill ? l->mRequirementSkill->getName() : std::string("?")) + " 需要达到 " +
               std::to_string(l->mRequirementInt1) + " 级!";
    // For this type mRequirementInt2 selects the attribute and mRequirementInt1 is the value to
    // reach; an unlisted attribute falls back to the general word, so the sentence stays whole.
    case cLock::LOCKTYPE_ATTRIBUTE: {
        const char* attribute = l->mRequirementInt2 == cLock::ATTRIBUTE_DEX   ? "敏捷"
                                : l->mRequirementInt2 == cLock::ATTRIBUTE_ITL ? "智力"
                                : l->mRequirementInt2 == cLock::ATTRIBUTE_WIS ? "智慧"
                                                                              : "属性";
        return std::string(attribute) + " 需要达到 " + std::to_string(l->mRequirementInt1) + "!";
    }
    // Other lock types show their own name as the message, and the general refusal only when that
    // name is empty.
    default:
        return l->mName.empty() ? std::string("未满足条件!") : l->mName;
    }
}
