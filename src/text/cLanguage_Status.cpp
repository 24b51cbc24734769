/*
 * Builds messages about a status gained, a death, a revival or a level-up from the live record
 * passed in. A null record gives an empty text instead of a crash, so callers need no check of
 * their own.
 */
#include "combat/cStatusData.h"
#include "core/cTextCol.h"
#include "entities/cCreatureParty.h"
#include "entities/cPlayerData.h"
#include "text/cLanguage.h"
#include "text/cLanguageContainer.h"

// A status whose mLanguage is null still gets its message, with an empty name.
std::string cLanguage::status_Got(const cStatusData* statusIn) {
    if (!statusIn) return "";
    const std::string name = statusIn->mLanguage ? statusIn->mLanguage->mName : "";
    return std::string(statusIn->mIsBeneficial ? "增益状态: '" : "虚弱状态: '") + cTextCol::skillName(name) + "'";
}

std::string cLanguage::creature_Died(const cCreatureParty* c) {
    return c ? cTextCol::red(c->mName + "已死亡!") : "";
}

std::string cLanguage::creature_Revived(const cCreatureParty* c) {
    return c ? cTextCol::green(c->mName + "已经复活了!") : "";
}

std::string cLanguage::creature_LeveledUp(const cCreatureParty* c) {
    return c ? c->mName + "达到了等级" + std::to_string(c->mLevel) : "";
}

std::string cLanguage::companion_Revived(const cPlayerData* p) {
    return p ? cTextCol::green(p->mPlayerName + "已经复活了!") : "";
}
