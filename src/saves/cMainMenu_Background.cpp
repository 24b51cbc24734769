/*
 * Builds the main menu's backdrop, a picture with four dark edges, and fades the picture between
 * two strengths. createInScene makes the single instance, and fullyInit then scales the images and
 * sets the starting strength once. After that setOnPressStart picks the target, updateManual moves
 * towards it, and lateUpdate gives the UI cache a key for the current look. Without an instance
 * the static steps do nothing.
 */
#include "saves/cMainMenu_Background.h"

#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/ScreenTint.h"
#include "platform/Time.h"
#include "platform/UiCache.h"
#include "ui/cGUITemplates.h"
#include "world/cFadeManager.h"

namespace {
// A missing root, child or image component all give null, so callers test just the result.
pf::Image* imageOf(pf::Object* root, const char* name) {
    pf::Object* o = root ? root->findChild(name) : nullptr;
    return o ? o->getComponent<pf::Image>() : nullptr;
}
} // namespace

cMainMenu_Background::cMainMenu_Background() {
    // Registered while addComponent runs, so a second createInScene returns this instance instead
    // of building another.
    mInstance = this;
}

cMainMenu_Background::~cMainMenu_Background() {
    // The check keeps an older instance's destruction from unregistering a newer one.
    if (mInstance == this) mInstance = nullptr;
}

pf::Object* cMainMenu_Background::buildTemplate(pf::Object* parentIn) {
    pf::Object* root = pf::Object::create(OBJECT_NAME, parentIn);
    root->addComponent<pf::RectTransform>()->setSizeDelta({100, 100});
    pf::Object* bkg = cGUITemplates::rectChild(root, "image_Background", {1600, 900});
    cGUITemplates::guiImage(bkg, "mainMenu_background", {54, 70, 96, 255});
    // Top, bottom, left, right: each fades the picture into black at its edge.
    const struct {
        const char* name;
        pf::Vec2 size;
        const char* part;
    } grads[] = {{"image_GradU", {100, 160}, "mainMenu_gradientU"},
                 {"image_GradD", {100, 160}, "mainMenu_gradientD"},
                 {"image_GradL", {160, 100}, "mainMenu_gradientL"},
                 {"image_GradR", {160, 100}, "mainMenu_gradientR"}};
    // Black at 150 of 255, about 59 percent, on top of each gradient's own shape. The sizes given
    // here are provisional, as fullyInit scales the images to the screen.
    for (const auto& g : grads)
        cGUITemplates::guiImage(cGUITemplates::rectChild(root, g.name, g.size), g.part, {0, 0, 0, 150});
    return root;
}

cMainMenu_Background* cMainMenu_Background::createInScene() {
    if (mInstance) return mInstance;
    pf::Object* parent = cGUITemplates::windowParent();
    if (!parent) return nullptr;
    pf::Object* o = buildTemplate(parent);
    o->setAsFirstSibling();
    o->addComponent<pf::UiCache>();
    auto* b = o->addComponent<cMainMenu_Background>();
    // The images are looked up by name, so these names must match those in buildTemplate; a
    // mismatch leaves a null pointer.
    b->mImage_Background = imageOf(o, "image_Background");
    b->mImage_GradU = imageOf(o, "image_GradU");
    b->mImage_GradD = imageOf(o, "image_GradD");
    b->mImage_GradL = imageOf(o, "image_GradL");
    b->mImage_GradR = imageOf(o, "image_GradR");
    return b;
}

void cMainMenu_Background::applyAlpha() {
    // Adding 0.5 rounds to the nearest step: 0.5 gives 127.5 and becomes 128, and 1.0 still gives
    // 255. The strength must stay within 0 to 1 to fit the byte.
    if (mImage_Background)
        mImage_Background->setColor(
            {255, 255, 255, static_cast<uint8_t>(mPercChanger_BkgAlpha.mCurrent * 255.0f + 0.5f)});
}

void cMainMenu_Background::fullyInit() {
    cMainMenu_Background* b = mInstance;
    if (!b || b->mHasBeenInit) return;
    b->mHasBeenInit = true;
    cUtil::image_SetScaleToFillScreen(b->mImage_Background, true, FILL_EXTRA, false);
    cUtil::image_SetScaleToFillScreen_MainMenu_SetAsW(b->mImage_GradU, true, FILL_EXTRA);
    cUtil::image_SetScaleToFillScreen_MainMenu_SetAsW(b->mImage_GradD, false, FILL_EXTRA);
    cUtil::image_SetScaleToFillScreen_MainMenu_SetAsH(b->mImage_GradL, true, FILL_EXTRA);
    cUtil::image_SetScaleToFillScreen_MainMenu_SetAsH(b->mImage_GradR, false, FILL_EXTRA);
    b->mPercChanger_BkgAlpha.setCurrentAndTarget_AsSame(cGameSettings::MAINMENU_BKGIMAGE_ALPHA_PRESSSTART);
    // Needed because the strength was set directly, and the update applies it only when
    // updateLinear returns true.
    b->applyAlpha();
}

void cMainMenu_Background::setOnPressStart(bool valIn) {
    if (!mInstance) return;
    mInstance->mPercChanger_BkgAlpha.setTarget(valIn ? cGameSettings::MAINMENU_BKGIMAGE_ALPHA_PRESSSTART
                                                     : cGameSettings::MAINMENU_BKGIMAGE_ALPHA_OTHERWISE);
}

void cMainMenu_Background::updateManual() {
    updateManualWithDelta(pf::Time::deltaTime());
}

void cMainMenu_Background::updateManualWithDelta(float dt) {
    if (!mInstance) return;
    mInstance->mPercChanger_BkgAlpha.mSpeed = ALPHA_SPEED;
    if (mInstance->mPercChanger_BkgAlpha.updateLinear(dt)) mInstance->applyAlpha();
}

// Whatever changes the backdrop's look must be mixed in here, or the cache would not learn of it.
// The gradients are covered by mHasBeenInit, since this class leaves them alone after fullyInit.
uint64_t cMainMenu_Background::pictureKey() const {
    uint64_t h = 1469598103934665603ull;
    // Multiplying after each xor makes the order count, so the same values mixed in another order
    // give a different key.
    auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    mix(mHasBeenInit);
    mix(mImage_Background ? mImage_Background->color().a : 0u);
    // The fade is drawn by the camera, under every window: it shows only through a backdrop that is not opaque,
    // so the fade from the splash does not redraw an opaque backdrop every frame.
    const bool opaque = mImage_Background && mImage_Background->color().a == 255;
    const pf::ScreenTint* tint =
        !opaque && cFadeManager::mImage ? cFadeManager::mImage->getComponent<pf::ScreenTint>() : nullptr;
    const bool shown = tint && tint->isActiveAndEnabled();
    mix(shown);
    if (shown) {
        const pf::Color32 c = tint->color();
        // Each channel gets its own 8 bits, so two different colours cannot pack to the same
        // number: black at alpha 128 gives 128, and red 1 at alpha 0 gives 16777216.
        mix((uint64_t(c.r) << 24) | (uint64_t(c.g) << 16) | (uint64_t(c.b) << 8) | c.a);
    }
    return h;
}

void cMainMenu_Background::lateUpdate() {
    if (auto* cache = object()->getComponent<pf::UiCache>()) cache->setKey(pictureKey());
}
