/*
 * Works out the darkness colour for the current map, eases towards it and writes it to the light
 * overlay. init has to come first, because setColor refuses to work without an overlay.
 * syncColor_IfInGame chooses the target, and the update carries a soft change through frame by
 * frame.
 */
#include "ambience/cLightManager.h"

#include <algorithm>

#include "ambience/cTimeOfDayManager.h"
#include "ambience/cWeatherManager.h"
#include "app/api/cAppStatus.h"
#include "core/cGameSettings.h"
#include "platform/Lights.h"
#include "platform/Object.h"
#include "platform/Time.h"
#include "story/DBPOI.h"
#include "world/DBMap.h"
#include "world/cMapManager.h"

namespace {
void writeOverlay(const cColor& c) {
    if (pf::LightOverlay* o = pf::LightOverlay::instance()) o->setDarkness({c.r(), c.g(), c.b(), c.a()});
}
} // namespace

void cLightManager::init() {
    if (pf::LightOverlay::instance()) return;
    pf::Object* o = pf::Object::create("LightingManager");
    o->setKeepAcrossScenes(true);
    auto* overlay = o->addComponent<pf::LightOverlay>();
    overlay->setSortingLayer(cGameSettings::SORTINGORDER_ID_LIGHTING);
}

pf::LightOverlay* cLightManager::overlay() {
    return pf::LightOverlay::instance();
}

bool cLightManager::setColor(const cColor& colIn, bool doSoftTransition) {
    if (!pf::LightOverlay::instance()) return false;
    // A soft change only moves the target, and updateManualWithDelta writes the overlay as the
    // colour gets there. An immediate one is written to the overlay at once.
    if (mColorChanger.mHasBeenSetYet && doSoftTransition) {
        mColorChanger.setTarget(colIn);
    } else {
        mColorChanger.setImmediate(colIn);
        writeOverlay(mColorChanger);
    }
    return true;
}

bool cLightManager::setColor(float r, float g, float b, float a, bool doSoftTransition) {
    mWorkingColor.set(r, g, b, a);
    return setColor(mWorkingColor, doSoftTransition);
}

cColor cLightManager::overworldColor(const cColor& dayLightIn, float darknessIn) {
    cColor out;
    out.special_SetFromColor_AverageBetweenDarknessValueIn_ForLighting(&dayLightIn, std::clamp(darknessIn, 0.0f, 1.0f));
    return out;
}

void cLightManager::syncColor_IfInGame(bool immediatelyIn) {
    const cMapData* map = cMapManager::mCurrentMapData;
    if (!cAppStatus::mAppState_QuickBool_IsInGame || !map) return;
    // Maps of any other base type use their own colour, untouched by clock, weather or region.
    if (map->mBaseType != DBMap::BASETYPE_OVERWORLD) {
        mWorkingColor.copy(map->mLightingColor);
    } else {
        // The sum may pass 1: weather 0.3 and region 0.9 give 1.2, which overworldColor clamps to
        // 1.
        const float m = cWeatherManager::getCurrentWeatherDarkness_0IsNone() + DBPOI::mDarknessValFromRegion_0IsNone;
        mWorkingColor = overworldColor(cTimeOfDayManager::mCurrentLightingColor, m);
    }
    setColor(mWorkingColor, !immediatelyIn);
}

void cLightManager::updateManual() {
    updateManualWithDelta(pf::Time::deltaTime());
}

void cLightManager::updateManualWithDelta(float dtIn) {
    // The overlay is written only when the changer reports a change.
    if (mColorChanger.updateManual(dtIn)) writeOverlay(mColorChanger);
}

void cLightManager::resetAllForTest() {
    // A fresh changer also forgets that a colour was ever set, so the next setColor applies at
    // once.
    mColorChanger = cColorChanger(0.5f);
    mWorkingColor.set(1.0f, 1.0f, 1.0f, 1.0f);
}
