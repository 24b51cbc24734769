#include "content/DBRecipeBH.h"

#include <vector>

#include "content/DBItemBH.h"
#include "content/DBSkillBH.h"
#include "platform/Log.h"
#include "platform/Object.h"

DBRecipeBH::DBRecipeBH() {
    if (!mInstance) mInstance = this;
}

void DBRecipeBH::onCreate() {
    if (mInstance != this) {
        if (object()) pf::Object::destroy(object());
        return;
    }
    if (object()) object()->root()->setKeepAcrossScenes(true);
}

// LATER(content): the recipe rows of the crafting content, in their own fixed order; until then
// these stand-in rows let every kind of recipe be tried at a station.
void DBRecipeBH::loadDatabase() {
    setArraySize(8);
    using I = DBItemBH;
    using S = DBSkillBH;
    const std::vector<cItemData*> meat{I::rRawMeat_S}, seasonings{I::rSalt, I::rSeasoning_S};
    const std::vector<cItemData*> rolls{I::rBreadRoll_S};
    const std::vector<int> one{1}, two{2};
    cr(rCooking_CookedMeat, S::rCraft_Cooking, 1, nullptr, false, true, 0.0f, I::rCookedMeat_S, &meat, &one,
       &seasonings, 0, 0.0f, "", BASETYPE_GENERIC, nullptr, 50);
    cr(rCooking_BreadRoll, S::rCraft_Cooking, 5, nullptr, true, false, 0.1f, I::rBreadRoll_M, &rolls, &two, nullptr, 0,
       0.0f, "", BASETYPE_GENERIC, nullptr, 50);
    cr(rAlchemy_Health, S::rCraft_Alchemy, 1, nullptr, false, true, 0.0f, I::rHealth_S, nullptr, nullptr, nullptr, 0,
       10.0f, "", BASETYPE_POINTSBASED, nullptr, 50);
    cr(rJewel_PowerGem, S::rCraft_JewelSmith, 1, nullptr, false, true, 0.0f, I::rTea_Radiant_S, nullptr, nullptr,
       nullptr, 0, 10.0f, "Radiant gem", BASETYPE_POINTSBASED, nullptr, 50);
    rJewel_PowerGem->mPowerUpGem_ItemApplicationType = POWERUPGEM__APPLICATION_ANY;
    rJewel_PowerGem->mShowRecipeNameInResultItemSmartBox = true;
    pf::logInfo("Database recipe BH loaded! Total={}", mTotal);
}
