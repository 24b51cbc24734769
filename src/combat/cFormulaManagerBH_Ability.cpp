// The ability formulas of this game.
#include <algorithm>

#include "combat/cAbilityData.h"
#include "combat/cFormulaManagerBH.h"
#include "core/cUtil.h"

float cFormulaManagerBH::skillExp_CalcFromSuccessfulAbility(const cAbilityData* a, float affectedTargetsCount,
                                                            bool isMainSkill) {
    if (!a) return 0.0f;
    // Long cooldowns train more, up to a cap; every target reached and every tier adds to it.
    const float base = std::min(10.0f + 10.0f * a->mCooldown_DelayMS, 100.0f);
    return a->mSkillExpEarn_PerCast_Mult * (isMainSkill ? 1.0f : 0.5f) * (1.0f + 0.3f * affectedTargetsCount) * 2.0f *
           base * static_cast<float>(a->mTier + 1) * cUtil::randomFloat(0.9f, 1.1f);
}
