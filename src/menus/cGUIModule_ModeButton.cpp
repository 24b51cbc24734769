/*
 * Holds one on/off mode and redraws its tick whenever a change is made with syncNow. Given no row,
 * fullyInit stops before making a button, so the mode stays unclickable.
 */
#include "menus/cGUIModule_ModeButton.h"

#include "platform/Image.h"
#include "platform/Object.h"
#include "ui/cGUIButton.h"
#include "ui/cWindow.h"

void cGUIModule_ModeButton::fullyInit(cWindow* parentIn, pf::Object* rowIn, bool offeredIn) {
    mRow = rowIn;
    if (!rowIn) return;
    if (pf::Object* tick = rowIn->findChild(CHILD_TICK)) mTickImage = tick->getComponent<pf::Image>();
    rowIn->setActive(offeredIn);
    // The whole row takes the click: the tick itself is not drawn while the mode is off.
    if (offeredIn && parentIn && !mButton)
        mButton = parentIn->button_CreateFromUIImageTransform(rowIn, nullptr, -1, cWindow::AUDIOTYPE_NORMALCLICK);
    // Brings the tick in line with mModeEnabled, whatever state the layout left the image in.
    sync();
}

void cGUIModule_ModeButton::reset() {
    setFalse(true);
}

void cGUIModule_ModeButton::toggleValue(bool syncNow) {
    mModeEnabled = !mModeEnabled;
    if (syncNow) sync();
}

void cGUIModule_ModeButton::setFalse(bool syncNow) {
    mModeEnabled = false;
    if (syncNow) sync();
}

void cGUIModule_ModeButton::sync() {
    if (mTickImage) mTickImage->setEnabled(mModeEnabled);
}
