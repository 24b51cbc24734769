/*
 * Shows a companion's health, name and status icons, and fades the panel in or out depending on
 * whether that entity is alive and active in the party. The child widgets are looked up once and
 * each may be missing, so every later use checks for null. A sync makes sure the lookup has
 * happened, decides between hidden and shown, then hands the entity on to the health bar and the
 * icon bar. The key icon is separate and follows the input type.
 */
#include "ui/hud/cGUIModule_CompanionStats.h"

#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "input/cInputManager.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/Time.h"
#include "ui/cGUIModule_CanvasGroupFader.h"
#include "ui/hud/cGUIModule_StatusIconBar.h"

void cGUIModule_CompanionStats::fullyInit(cWindow* parentWindowIn) {
    // The flag is set only once the object exists, so a call that comes too early can be repeated
    // later.
    if (mHasInit || !object()) return;
    mHasInit = true;
    if (pf::Object* bar = object()->findChild(CHILD_BAR_HP)) {
        // The bar scales its first child, else itself, and steps on its own each frame.
        mHP = bar->getComponent<cGUIProgressBar>();
        // A bar that already carries the component keeps its own transition speed; only a newly
        // added one gets 2.0.
        if (!mHP) {
            mHP = bar->addComponent<cGUIProgressBar>();
            mHP->mTransitionSpeed = 2.0f;
        }
    }
    if (pf::Object* name = object()->findChild(CHILD_NAME)) mEntityName = name->getComponent<pf::Label>();
    mCanvasFader = object()->getComponent<cGUIModule_CanvasGroupFader>();
    if (pf::Object* key = object()->findChild(CHILD_KEYICON))
        mImage_KeySprite_SwitchCompanion = key->getComponent<pf::Image>();
    if (pf::Object* icons = object()->findChild(CHILD_STATUSICONS)) {
        mStatusIconBar = icons->getComponent<cGUIModule_StatusIconBar>();
        // The icon bar ignores its sync until it has been initialised, so this has to happen here.
        if (mStatusIconBar) mStatusIconBar->fullyInit(parentWindowIn);
    }
    // The window counts only on the call that does the setup, because later calls return at the
    // guard.
    if (parentWindowIn) syncKeySprites(cInputManager::getDefaultInputType(parentWindowIn));
}

void cGUIModule_CompanionStats::syncKeySprites(int inputTypeIn) {
    if (!mImage_KeySprite_SwitchCompanion) return;
    if (inputTypeIn == cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_MOUSEKB) {
        mImage_KeySprite_SwitchCompanion->setEnabled(false);
        return;
    }
    cInputManager* im = cPlayer::mMainPlayer ? cPlayer::mMainPlayer->mInputManager_Mem.get() : nullptr;
    pf::Sprite* key = im ? im->buttonWrapper_GetSprite_ToggleCharacter() : nullptr;
    mImage_KeySprite_SwitchCompanion->setSprite(key);
    // Without a main player, input manager or sprite the image is disabled, so no empty icon is
    // drawn.
    mImage_KeySprite_SwitchCompanion->setEnabled(key != nullptr);
}

void cGUIModule_CompanionStats::sync(cEntity* e, bool immediatelyOrFirstTime, bool forceSyncNames) {
    fullyInit(nullptr);
    const bool following =
        e && e->mPlayerData && !e->mIsDead && e->mPlayerData->mPlayerState == cPlayerData::STATE_ACTIVE_IN_PARTY;
    if (!following) {
        // The widgets are left untouched here, so the last companion's values stay on the panel
        // while it fades.
        mCurrentLinkdEntity = nullptr;
        if (mCanvasFader) mCanvasFader->requestHidden(immediatelyOrFirstTime, 1.0f);
        return;
    }
    mCurrentLinkdEntity = e;
    if (mCanvasFader) mCanvasFader->requestVisible(immediatelyOrFirstTime, 1.0f, 0.0f);
    sync_HPOnly(e, immediatelyOrFirstTime);
    // The name is not refreshed on ordinary syncs. A caller that switches to another entity has to
    // set one of the two flags, or the previous name remains.
    if ((immediatelyOrFirstTime || forceSyncNames) && mEntityName)
        mEntityName->setText(e->getName_CharacterNameIfPossible());
    if (mStatusIconBar) mStatusIconBar->sync(e);
}

void cGUIModule_CompanionStats::sync_HPOnly(cEntity* e, bool immediatelyOrFirstTime) {
    if (!e || !mHP) return;
    if (immediatelyOrFirstTime)
        mHP->setImmediate(e->mStatHP_, e->mStatTHP);
    else
        mHP->set(e->mStatHP_, e->mStatTHP);
}

void cGUIModule_CompanionStats::onDestroy() {
    mCurrentLinkdEntity = nullptr;
}
