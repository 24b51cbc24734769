/*
 * Flashes a glow in the corners of the screen and fades it out again. request sets a target
 * opacity and opens the window; update then drives step, which moves the opacity to the target,
 * turns it back towards zero once it arrives, and closes the window when zero is reached.
 * mPercChanger_Alpha holds the opacity, and sync copies it to the corner images, but only while
 * the window is active.
 */
#include "ui/hud/cWindow_Corners_Blood.h"

#include <algorithm>

#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "platform/Atlas.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Time.h"
#include "ui/cGUITemplates.h"

cWindow_Corners_Blood::cWindow_Corners_Blood()
    : mPercChanger_Alpha(0.0f, cGameSettings::GUI_CORNERS_BLOOD_FADESPEED_IN, 0.0f) {
    mWindowType = WINDOWTYPE_PASSIVE;
    mEnsureWithinSafeZone = false;
    mSpecificClassInstance = this;
}

cWindow_Corners_Blood::~cWindow_Corners_Blood() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

cWindow_Corners_Blood* cWindow_Corners_Blood::createInScene() {
    pf::Object* parent = cGUITemplates::windowParent();
    return parent ? buildLayout(parent) : nullptr;
}

cWindow_Corners_Blood* cWindow_Corners_Blood::buildLayout(pf::Object* parentIn) {
    pf::Object* w = pf::Object::create("Window_Corners_Blood", parentIn);
    auto* rt = w->addComponent<pf::RectTransform>();
    rt->setSizeDelta({0, 0});
    rt->setPivot({0, 1});
    pf::Sprite* s = cGameSettings::mSpriteAtlas_GUI ? cGameSettings::mSpriteAtlas_GUI->find(SPRITE_CORNER) : nullptr;
    // Each corner's glow is centred on its screen corner, so one round picture serves all four.
    // Corners 0 and 1 sit on the top edge; the window puts 2 and 3 on the bottom edge.
    for (int i = 0; i < MAX_CORNERS; i++) {
        pf::Object* c = pf::Object::create("corner" + std::to_string(i), w);
        c->addComponent<pf::RectTransform>()->setSizeDelta({100, 100});
        // With alpha 0 the corners stay invisible until sync gives them a colour.
        c->addComponent<pf::Image>(s)->setColor({255, 0, 0, 0});
    }
    return w->addComponent<cWindow_Corners_Blood>();
}

void cWindow_Corners_Blood::onCreate() {
    if (object()) {
        mOriginalLocalScale = object()->localScale();
        object()->setActive(false);
    }
}

void cWindow_Corners_Blood::fullyInit() {
    if (!fullyInit_Begin(0.0f, 0.0f)) return;
    if (object()) mOriginalLocalScale = object()->localScale();
    windowPosition_Set();
    pf::Object* o = object();
    if (!o) return;
    const auto& kids = o->children();
    const float w = static_cast<float>(cUtil::screen_GetW());
    // Children are matched to corners by index, so their order in buildLayout matters. Corners 0
    // and 2 go to POSITION_OVERRIDE_X, 1 and 3 to the screen width; 2 and 3 move to y = 0, while 0
    // and 1 keep their y.
    for (int i = 0; i < MAX_CORNERS && i < static_cast<int>(kids.size()); i++) {
        mImage_Corner[i] = kids[static_cast<size_t>(i)]->getComponent<pf::Image>();
        // The factor is applied to the scale the child has now, so a second pass would scale it
        // again. sync calls fullyInit on each refresh and relies on the check at the top to
        // prevent that.
        const pf::Vec2 sc = kids[static_cast<size_t>(i)]->localScale();
        kids[static_cast<size_t>(i)]->setLocalScale(
            {sc.x * cGameSettings::GUI_CORNERS_BLOOD_BASESCALE_X, sc.y * cGameSettings::GUI_CORNERS_BLOOD_BASESCALE_Y});
        auto* rt = kids[static_cast<size_t>(i)]->getComponent<pf::RectTransform>();
        if (!rt) continue;
        const float y = rt->worldPosition().y;
        const float x = (i == 0 || i == 2) ? POSITION_OVERRIDE_X : w;
        rt->setWorldPosition({x, i < 2 ? y : 0.0f});
    }
    buttons_RecalcAllPixelSizes();
}

void cWindow_Corners_Blood::STATICrequest(float multIn) {
    if (mSpecificClassInstance) mSpecificClassInstance->request(multIn);
}

void cWindow_Corners_Blood::request(float multIn) {
    const float target = std::clamp(
        cGameSettings::GUI_CORNERS_BLOOD_MAXALPHA * cGameSettings::GUI_CORNERS_BLOOD_REQUESTMULT * multIn, 0.0f, 1.0f);
    // From the opacity it has now: a new hit during a fade never restarts from zero.
    mPercChanger_Alpha.setTarget(target);
    mPercChanger_Alpha.mSpeed = cGameSettings::GUI_CORNERS_BLOOD_FADESPEED_IN;
    // sync returns at once on an inactive window, so activation comes first.
    setActive(true, true);
    sync();
}

void cWindow_Corners_Blood::sync() {
    if (!mIsActive) return;
    fullyInit();
    // Adding 0.5 rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.5, which
    // is cut to 255.
    mBaseColor.a = static_cast<uint8_t>(std::clamp(mPercChanger_Alpha.mCurrent, 0.0f, 1.0f) * 255.0f + 0.5f);
    for (pf::Image* img : mImage_Corner)
        if (img) img->setColor(mBaseColor);
}

void cWindow_Corners_Blood::update() {
    cWindow::update();
    if (mIsActive) step(pf::Time::unscaledDeltaTime());
}

void cWindow_Corners_Blood::step(float dtIn) {
    if (mPercChanger_Alpha.updateLinear(dtIn)) {
        sync();
        return;
    }
    // The opacity has come to rest. At a target of zero the flash is over; at a higher one this is
    // the peak, and the next steps fade it out.
    if (mPercChanger_Alpha.mTarget <= 0.0f) {
        setActive(false, true);
    } else {
        mPercChanger_Alpha.mTarget = 0.0f;
        mPercChanger_Alpha.mSpeed = cGameSettings::GUI_CORNERS_BLOOD_FADESPEED_OUT;
    }
}
