/*
 * Reuses a fixed set of touch buttons for the interactions currently on offer. After setup, each
 * refresh calls sync_ClearAboutToAdd once and then sync_Add for each interaction, with
 * mTotalButtonsVisible as the next free index. These calls reach the module through mInstance and
 * do nothing while it is null.
 */
#include "ui/hud/cGUIModule_MobileInteraction.h"

#include "platform/Object.h"
#include "ui/cGUIButton.h"
#include "ui/cWindow.h"

void cGUIModule_MobileInteraction::fullyInit(cWindow* parentWindowIn) {
    mInstance = this;
    // Both arrays match mT_Button in length, so one index fits all three.
    mButton.assign(mT_Button.size(), nullptr);
    mButton_Type.assign(mT_Button.size(), TYPE_MAIN_INTERACTION);
    for (size_t i = 0; i < mT_Button.size(); i++) {
        pf::Object* t = mT_Button[i];
        if (!t || !parentWindowIn) continue;
        // Child 0 is the button's label: sync_Add writes the interaction into it.
        mButton[i] = parentWindowIn->button_CreateFromUIImageTransform(t, nullptr, t->children().empty() ? -1 : 0,
                                                                       cWindow::AUDIOTYPE_NORMALCLICK);
        t->setActive(false);
    }
}

void cGUIModule_MobileInteraction::sync_ClearAboutToAdd() {
    cGUIModule_MobileInteraction* m = mInstance;
    if (!m || m->mButton.empty()) return;
    if (m->object()) m->object()->setActive(true);
    for (cGUIButton* b : m->mButton)
        if (b && b->mGameObject && b->mGameObject->activeSelf()) b->setActive(false);
    mTotalButtonsVisible = 0;
}

void cGUIModule_MobileInteraction::sync_Add(const std::string& textIn, int typeIn) {
    cGUIModule_MobileInteraction* m = mInstance;
    // With three buttons, a fourth interaction finds the count at 3 and is dropped.
    if (!m || m->mButton.empty() || mTotalButtonsVisible >= static_cast<int>(m->mButton.size())) return;
    const size_t i = static_cast<size_t>(mTotalButtonsVisible);
    if (cGUIButton* b = m->mButton[i]) {
        b->setActive(true);
        b->setText(textIn);
    }
    m->mButton_Type[i] = typeIn;
    mTotalButtonsVisible++;
}

void cGUIModule_MobileInteraction::requestHide() {
    // The next sync_ClearAboutToAdd switches the object back on.
    if (mInstance && mInstance->object()) mInstance->object()->setActive(false);
}

void cGUIModule_MobileInteraction::onDestroy() {
    // A module that has already been replaced must not clear the newer one's pointer.
    if (mInstance == this) mInstance = nullptr;
}
