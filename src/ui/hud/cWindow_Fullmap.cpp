/*
 * Opens the full map in a requested context and holds a pause condition from activation to
 * deactivation. The openers store the context on the shared window first and then activate it for
 * the given player; closing puts the context back to normal. The picture arrives separately
 * through setMapSprite.
 */
#include "ui/hud/cWindow_Fullmap.h"

#include "core/cGameTimer.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/Texture32.h"

cWindow_Fullmap::cWindow_Fullmap() {
    mWindowType = WINDOWTYPE_CRITICAL;
    mSpecificClassInstance = this;
}

cWindow_Fullmap::~cWindow_Fullmap() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

void cWindow_Fullmap::onActivated() {
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_GUI_FULLMAPOPEN, true);
}

void cWindow_Fullmap::onDeactivated() {
    // Without this, a fast travel context would outlast the closing of the map.
    mContext_Requested = CONTEXT_NORMAL;
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_GUI_FULLMAPOPEN, false);
}

void cWindow_Fullmap::setActive_Context_Normal(cPlayer* p) {
    cWindow_Fullmap* w = mSpecificClassInstance;
    if (!w) return;
    w->mContext_Requested = CONTEXT_NORMAL;
    w->setActive_OverrideLinkedPlayer_ONLY_FOR_SHARED_WINDOWS(true, p);
}

void cWindow_Fullmap::setActive_Context_FastTravel(cPlayer* p, const std::vector<cPOIData*>& excludedIn) {
    cWindow_Fullmap* w = mSpecificClassInstance;
    if (!w) return;
    w->mContext_Requested = CONTEXT_FASTTRAVEL;
    w->mContext_ExcludedPoints = excludedIn;
    w->setActive_OverrideLinkedPlayer_ONLY_FOR_SHARED_WINDOWS(true, p);
}

void cWindow_Fullmap::fullyInit() {
    if (mHasFullyInit) return;
    // Set before the lookup, so a missing image is not searched for again on later calls.
    mHasFullyInit = true;
    if (pf::Object* o = object())
        if (pf::Object* m = o->findChild("imageMap")) mImage_Map = m->getComponent<pf::Image>();
}

void cWindow_Fullmap::setMapSprite(pf::Sprite* s) {
    // The picture may come before the window was ever initialised, so the image is looked up here
    // first.
    fullyInit();
    if (mImage_Map) mImage_Map->setSprite(s);
    // Without a sprite or texture the previous size stays; a 512 x 256 texture gives 512.0 and
    // 256.0.
    if (s && s->texture) {
        mPixelsInMapImageX = static_cast<float>(s->texture->width());
        mPixelsInMapImageY = static_cast<float>(s->texture->height());
    }
}
