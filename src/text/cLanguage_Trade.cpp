// The hotbar's and the shops' refusals.
#include <string>

#include "combat/cAbilityData.h"
#include "items/cItemData.h"
#include "text/cLanguage.h"

// LATER(combat): the ability's coloured name goes between the two lines once ability rows carry names.
std::string cLanguage::ABILITY_CANTBIND_ITSLOCKED(const cAbilityData*) {
    return "无法绑定天赋/法术!\n\n未解锁,请先解锁它";
}

std::string cLanguage::ABILITY_CANTBIND_ITSPASSIVE(const cAbilityData*) {
    return "无法绑定天赋!\n\n是一个被动技能,效果已永久应用于你的角色。";
}

std::string cLanguage::GUI_SHOP_SELL_NOLONGERHELD(const cItemData* itemDataIn) {
    return (itemDataIn ? itemDataIn->getName() : std::string()) + " 已不在你的背包中!";
}
