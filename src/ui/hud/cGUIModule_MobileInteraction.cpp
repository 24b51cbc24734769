/*
 * Keeps a pool of touch buttons, one per child object, and hands them out from the first each time
 * the list is rebuilt. sync_ClearAboutToAdd starts the list, sync_Add takes the next button and
 * records its type, and getTypeOfButton maps a button back to that type. The static
 * mTotalButtonsVisible is both the number in use and the next free index. The static calls have no
 * effect until fullyInit publishes the instance.
 */
#include "ui/hud/cGUIModule_MobileInteraction.h"

#include "platform/Object.h"
#include "ui/cGUIButton.h"
#include "ui/cWindow.h"

cGUIModule_MobileInteraction::~cGUIModule_MobileInteraction() {
    // A module that is no longer the published one must leave the shared count alone, since it
    // belongs to its successor.
    if (mInstance == this) {
        mInstance = nullptr;
        mTotalButtonsVisible = 0;
    }
}

void cGUIModule_MobileInteraction::fullyInit(cWindow* parentWindowIn) {
    if (mHasInit || !parentWindowIn || !object()) return;
    mHasInit = true;
    mInstance = this;
    mT_Button = object()->children();
    mButton.clear();
    mButton_Type.assign(mT_Button.size(), TYPE_MAIN_INTERACTION);
    for (pf::Object* t : mT_Button) {
        cGUIButton* b =
            parentWindowIn->button_CreateFromUIImageTransform(t, nullptr, 0, cWindow::AUDIOTYPE_NORMALCLICK);
        if (b) b->setActive(false);
        // A null is stored too, so the same index fits mButton, mT_Button and mButton_Type.
        mButton.push_back(b);
    }
}

void cGUIModule_MobileInteraction::sync_ClearAboutToAdd() {
    cGUIModule_MobileInteraction* m = mInstance;
    if (!m || m->mButton.empty()) return;
    if (m->object()) m->object()->setActive(true);
    for (cGUIButton* b : m->mButton)
        if (b && b->isActive()) b->setActive(false);
    mTotalButtonsVisible = 0;
}

void cGUIModule_MobileInteraction::sync_Add(const std::string& text, int type) {
    cGUIModule_MobileInteraction* m = mInstance;
    // With 3 buttons, a fourth entry finds 3 >= 3 and is dropped.
    if (!m || m->mButton.empty() || mTotalButtonsVisible >= static_cast<int>(m->mButton.size())) return;
    cGUIButton* b = m->mButton[static_cast<size_t>(mTotalButtonsVisible)];
    if (b) {
        b->setActive(true);
        b->setText(text);
    }
    m->mButton_Type[static_cast<size_t>(mTotalButtonsVisible)] = type;
    mTotalButtonsVisible++;
}

void cGUIModule_MobileInteraction::requestHide() {
    if (mInstance && mInstance->object()) mInstance->object()->setActive(false);
}

int cGUIModule_MobileInteraction::getTypeOfButton(const cGUIButton* b) {
    const cGUIModule_MobileInteraction* m = mInstance;
    if (!m || !b) return -1;
    // Stops at the buttons in use, because later ones still hold types from earlier lists: with 1
    // in use, the button at index 1 gives -1.
    for (int i = 0; i < mTotalButtonsVisible && i < static_cast<int>(m->mButton.size()); i++)
        if (m->mButton[static_cast<size_t>(i)] == b) return m->mButton_Type[static_cast<size_t>(i)];
    return -1;
}
