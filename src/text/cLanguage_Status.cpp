#include "combat/cStatusData.h"
#include "core/cTextCol.h"
#include "text/cLanguage.h"
#include "text/cLanguageContainer.h"

std::string cLanguage::status_Got(const cStatusData* statusIn) {
    if (!statusIn) return "";
    const std::string name = statusIn->mLanguage ? statusIn->mLanguage->mName : "";
    return std::string(statusIn->mIsBeneficial ? "增益状态: '" : "虚弱状态: '") + cTextCol::skillName(name) + "'";
}
