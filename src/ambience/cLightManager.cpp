#include "ambience/cLightManager.h"

#include <algorithm>

#include "platform/Time.h"

bool cLightManager::setColor(const cColor& colIn, bool doSoftTransition) {
    if (!mHasInit) return false;
    mColor_Target = colIn;
    if (!doSoftTransition) mColor_Current = colIn;
    return true;
}

// LATER(ambience): day light
// The day light follows the time of day and the map's base type once the ambience subsystem arrives.
void cLightManager::syncColor_IfInGame(bool immediately) {
    if (immediately) mColor_Current = mColor_Target;
}

void cLightManager::updateManual() {
    float t = std::clamp(mSpeed * pf::Time::deltaTime(), 0.0f, 1.0f);
    mColor_Current.set(mColor_Current.r() + (mColor_Target.r() - mColor_Current.r()) * t,
                       mColor_Current.g() + (mColor_Target.g() - mColor_Current.g()) * t,
                       mColor_Current.b() + (mColor_Target.b() - mColor_Current.b()) * t,
                       mColor_Current.a() + (mColor_Target.a() - mColor_Current.a()) * t);
}
