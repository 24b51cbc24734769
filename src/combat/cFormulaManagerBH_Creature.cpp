// The creature member and soul-binding formulas.
#include <algorithm>

#include "combat/cFormulaManagerBH.h"
#include "core/cGameSettings.h"
#include "entities/cCreatureParty.h"
#include "entities/cEntityData.h"
#include "entities/cPlayerData.h"

float cFormulaManagerBH::calcTHP_CreatureParty(cCreatureParty* c) {
    if (!c) return 0;
    const bool hard = cGameSettings::MODE_HARDMODE;
    // Both modes give 240 before any stat counts (150 x 1.6 and 200 x 1.2), but hard mode
    // multiplies the stats by less. Stats adding up to 428 make 924.8 normally and 753.6 in hard
    // mode.
    const float base = hard ? 200.0f : 150.0f;
    const float factor = hard ? 1.2f : 1.6f;
    const float bodyLevel = c->mEntityData ? static_cast<float>(c->mEntityData->mLevel) : 0.0f;
    const auto str = static_cast<float>(c->mAttribute_Total[cMoreIndepthData::ATTRIBUTE_STR]);
    const auto end = static_cast<float>(c->mAttribute_Total[cMoreIndepthData::ATTRIBUTE_END]);
    return (base + static_cast<float>(c->mLevel) * 14 + bodyLevel * 10 +
            static_cast<float>(c->mCombatPower_CalculatedTotal) * 1.4f + str * 3 + end * 18) *
           factor;
}

float cFormulaManagerBH::calcEXPTNL_CreatureParty(cCreatureParty* c) {
    if (!c) return 0;
    const auto level = static_cast<float>(c->mLevel);
    // Squared as a float, so a high level cannot overflow a whole number. Level 10 needs 2030.
    return 30 + level * level * 20;
}

float cFormulaManagerBH::soulBind_CalcIntBonus(cPlayerData* p) {
    if (!p) return 1;
    const float itl = static_cast<float>(p->mAttribute_Total[cMoreIndepthData::ATTRIBUTE_ITL]);
    // The top is reached at ITL 400, and a negative total still gives 1.
    return std::clamp(itl / 100.0f + 1.0f, 1.0f, 5.0f);
}
