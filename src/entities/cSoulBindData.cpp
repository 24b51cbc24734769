/*
 * Advances a player's bond with an item kind while it is equipped, and saves and restores that
 * progress. The periodic update adds a small amount, hands over to the game rules once progress
 * reaches 1, and then tells the player's window to refresh. Only the progress and the reward flag
 * are saved.
 */
#include "entities/cSoulBindData.h"

#include <exception>

#include "combat/cFormulaManagerBH.h"
#include "core/cGameTimer.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "items/cItemData.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "platform/Time.h"
#include "rules/cGameChanger.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/details/cWindow_SmartBoxModular_Main.h"

void cSoulBindData::resetForNewGame() {
    mProgress = 0;
    mHasGivenReward = false;
    mCurrentlyHasThisEquipped = false;
}

void cSoulBindData::update_Every5S() {
    // Once the reward is given, progress stands still. With a step of 0.02 and all multipliers at
    // 1, a call adds 0.02 * 0.24 = 0.0048, so binding takes 209 calls.
    if (!mCurrentlyHasThisEquipped || mHasGivenReward || !mLinkedItemData) return;
    // One physics step's worth, though this runs only every five seconds: binding is meant to be slow.
    mProgress += pf::Time::fixedDeltaTime() * cGameTimer::mTimerMult_Player * 0.24f *
                 mLinkedItemData->mSoulBound_ProgressSpeedMult *
                 cFormulaManagerBH::soulBind_CalcIntBonus(mLinkedPlayerData);
    if (mProgress >= 1) cGameChanger::soulBind_ProcessComplete(mLinkedPlayerData, this, mLinkedItemData, true);
    cEntity* e = mLinkedPlayerData ? mLinkedPlayerData->mLinkedEntity : nullptr;
    cPlayer* seat = e ? e->mControlledByPlayer : nullptr;
    // A character that nobody steers has no window to refresh, but its progress has still been
    // added.
    if (seat && seat->mPlayerWindow && seat->mPlayerWindow->mWindow_SmartBoxMain)
        seat->mPlayerWindow->mWindow_SmartBoxMain->setSomethingChanged_ForceSyncSmartBoxes_();
}

void cSoulBindData::toSaveString(pf::BinaryWriter& w) const {
    w.writeFloat(mProgress);
    w.writeBool(mHasGivenReward);
}

bool cSoulBindData::parseFromString(pf::BinaryReader& r) {
    try {
        // Both values go through locals, so a block that ends early leaves the record unchanged.
        const float progress = r.readFloat();
        const bool given = r.readBool();
        mProgress = progress;
        mHasGivenReward = given;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
