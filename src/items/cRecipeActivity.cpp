#include "items/cRecipeActivity.h"

#include "platform/Time.h"

void cRecipeActivity::resetToEmpty_ForNewGame() {
    mActivities.clear();
    mTotal = 0;
}

void cRecipeActivity::updateStatic() {
    updateStaticWithDelta(pf::Time::deltaTime());
}

// LATER(items): finishing a craft
// Finishing a craft (its items and skill experience) comes with the crafting rules.
void cRecipeActivity::updateStaticWithDelta(float dtIn) {
    for (cRecipeActivity& a : mActivities)
        if (a.mIsActive && a.mTimeLeft > 0.0f) a.mTimeLeft -= dtIn;
}
