/*
 * Builds an opaque black square window, 8000 units on a side, that starts out hidden.
 * createInScene asks for the common window parent and, if there is one, passes it to buildLayout,
 * which adds the window component last. onCreate then keeps the starting scale and hides the
 * object, while fullyInit places the window around 0.5, 0.5.
 */
#include "ui/hud/cWindow_BigBlack.h"

#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "ui/cGUITemplates.h"

namespace {
// Larger than any screen at any interface scale: the image is centred and never needs re-fitting.
constexpr float SIDE = 8000.0f;
} // namespace

cWindow_BigBlack::cWindow_BigBlack() {
    mWindowType = WINDOWTYPE_PASSIVE;
    mSpecificClassInstance = this;
}

cWindow_BigBlack::~cWindow_BigBlack() {
    // A newer window may have taken over the static pointer, so it is cleared only while it still
    // points here.
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

cWindow_BigBlack* cWindow_BigBlack::createInScene() {
    pf::Object* parent = cGUITemplates::windowParent();
    return parent ? buildLayout(parent) : nullptr;
}

cWindow_BigBlack* cWindow_BigBlack::buildLayout(pf::Object* parentIn) {
    pf::Object* w = pf::Object::create("Window_BigBlack", parentIn);
    w->addComponent<pf::RectTransform>()->setSizeDelta({SIDE, SIDE});
    cGUITemplates::rectChild(w, CHILD_IMAGE, {SIDE, SIDE}, {0, 0})->addComponent<pf::Image>()->setColor({0, 0, 0, 255});
    return w->addComponent<cWindow_BigBlack>();
}

void cWindow_BigBlack::onCreate() {
    if (!object()) return;
    mOriginalLocalScale = object()->localScale();
    object()->setActive(false);
}

void cWindow_BigBlack::fullyInit() {
    if (!fullyInit_Begin(0.5f, 0.5f)) return;
    windowPosition_Set();
    buttons_RecalcAllPixelSizes();
}
