/*
 * Compares finished Chinese message strings from cLanguage, exact to the character, for ability,
 * weapon and crafting texts. Inputs sit in tables beside the wanted text, so a new case is a new
 * row. Colour wrapping goes through cTextCol on the wanted side, which leaves the markup itself
 * unchecked here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/cTextCol.h"
#include "items/cItemData.h"
#include "text/cLanguage.h"

TEST(AbilityMessages, CountsLevelsAndBackstabs) {
    cLanguage::init();
    // The left strings are made while this array is built, so init has to run above it. Counts 0
    // and 1 share the text without a number; multipliers are cut, not rounded (1.999 gives 1.99),
    // lose trailing zeros, and NaN reads as 0.
    const std::pair<std::string, std::string> cases[] = {
        {cLanguage::ABILITY_GAINED_SHORT(0), "你找到了一个天赋币!"},
        {cLanguage::ABILITY_GAINED_SHORT(1), "你找到了一个天赋币!"},
        {cLanguage::ABILITY_GAINED_SHORT(2), "你找到了 x2 个天赋币!"},
        {cLanguage::ABILITY_LOCK_CHECKING_ERROR__NOT_HIGH_ENOUGH_LEVEL(15), "等级15才能解锁!"},
        {cLanguage::ABILITY_STEALTH_BACKSTAB_SUCCESS(false, 1.999f), cTextCol::gold("背刺成功! 1.99x 伤害加成!")},
        {cLanguage::ABILITY_STEALTH_BACKSTAB_SUCCESS(true, 2.0f), cTextCol::gold("偷袭成功! 2x 伤害加成!")},
        {cLanguage::ABILITY_STEALTH_BACKSTAB_SUCCESS(false, 1.5f), cTextCol::gold("背刺成功! 1.5x 伤害加成!")},
        {cLanguage::ABILITY_STEALTH_BACKSTAB_SUCCESS(false, 1.25f), cTextCol::gold("背刺成功! 1.25x 伤害加成!")},
        {cLanguage::ABILITY_STEALTH_BACKSTAB_SUCCESS(false, NAN), cTextCol::gold("背刺成功! 0x 伤害加成!")},
        {cLanguage::ABILITY_STEALTH_BACKSTAB_FAILED(true), cTextCol::red("偷袭失败!")},
        {cLanguage::ABILITY_STEALTH_BACKSTAB_FAILED(false), cTextCol::red("背刺失败!")},
    };
    for (const auto& [got, want] : cases)
        EXPECT_EQ(got, want);
}

TEST(AbilityMessages, TheWeaponRefusalNamesWhatTheAttackAllows) {
    struct Case {
        bool melee, bows, wands;
        const char* want;
    };
    // All eight flag combinations: melee with wands but no bows gets the same refusal as no weapon
    // at all.
    const Case cases[] = {
        {true, false, false, "请装备近战武器来使用此技能!"},
        {true, true, false, "请装备近战武器或弓箭来使用此技能!"},
        {true, true, true, "请装备近战武器、弓或魔杖来使用此技能!"},
        {false, true, false, "请装备弓来使用此技能!"},
        {false, true, true, "请装备弓或魔杖来使用此技能!"},
        {false, false, true, "请装备魔杖来使用此技能!"},
        {true, false, true, "武器无效!"},
        {false, false, false, "武器无效!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cLanguage::PROJECTILE_RESOLVEITEM_CANNOT(c.melee, c.bows, c.wands), c.want)
            << c.melee << c.bows << c.wands;
}

TEST(AbilityMessages, CraftPotencyKeepsTwoCutDecimals) {
    struct Case {
        float potency;
        const char* want;
    };
    // 0.072f is stored slightly below 0.072, so cutting gives 7.19 where rounding would give 7.2.
    const Case cases[] = {{0.12345f, "效力: 12.34%"}, {0.5f, "效力: 50%"},    {0.0f, "效力: 0%"},
                          {1.255f, "效力: 125.5%"},   {0.042f, "效力: 4.2%"}, {0.072f, "效力: 7.19%"},
                          {0.183f, "效力: 18.3%"},    {NAN, "效力: 0%"}};
    for (const Case& c : cases) {
        cItemData_CraftData data(nullptr);
        data.mPotency = c.potency;
        EXPECT_EQ(cLanguage::craft_GetItemCraftDataPotency(&data), c.want) << c.potency;
    }
    // Null craft data reads like zero potency.
    EXPECT_EQ(cLanguage::craft_GetItemCraftDataPotency(nullptr), "效力: 0%");
}
