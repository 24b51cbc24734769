/*
 * Keeps the shared state of the game rules in order: it drops the instance pointer when its object
 * dies, clears a flag that lasts one update, and puts the working fields back to their start
 * values. The working fields carry values between rule methods, so a value left over from one run
 * would be seen by the next.
 */
#include "rules/cGameChanger.h"

#include <algorithm>

#include <fmt/format.h>

#include "combat/DBAbility.h"
#include "core/cUtil.h"
#include "entities/cPlayer.h"
#include "input/cInputManager.h"
#include "input/cJoypadDevice.h"
#include "input/cJoypadDeviceAssigner.h"
#include "input/cWindow_JoypadAssign.h"
#include "ui/cGUIManager.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/hud/cHotbar.h"
#include "ui/hud/cWindow_Hotbar.h"
#include "ui/input/cJoypadWrapper.h"
#include "ui/messages/cWindow_Message.h"
#include "ui/messages/cWindow_SuperMessage.h"
#include "world/cFadeManager.h"
#include "world/cMapHPBar.h"
#include "world/cMapObject.h"
#include "world/cMapObjectData.h"
#include "world/cMapPosition.h"

#include "core/cGameSettings.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cPlayerData.h"
#include "entities/cSkillData.h"
#include "items/cInventory.h"
#include "items/cItemData.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "story/DBAchievement.h"
#include "story/DBSwitch.h"
#include "story/cLock.h"
#include "story/cSwitchData.h"
#include "text/cLanguage.h"

std::unique_ptr<cMapPosition> cGameChanger::mMapPosition_TeleportSameMapRequest;

cGameChanger::~cGameChanger() {
    // The pointer is cleared only if it still refers to this object, so destroying an older
    // instance leaves a newer one registered.
    if (mInstance == this) mInstance = nullptr;
}

void cGameChanger::updateManual() {
    // Has to run once a frame; without it the flag would stay set after the first respawn message.
    mCreature_Respawn_HasShownMessageThisFrame = false;
}

void cGameChanger::resetAllForTest() {
    mWorking_ModifyHP_AmoundModifiedRef = 0;
    mWorking_ModifyHP_PrevHPBackup = 0;
    mWorking_ModifyHP_PlayerMultiplyerMod = 0;
    mMapPosition_TeleportSameMapRequest.reset();
    mWorkingInt_ForItemPrice = 0;
    mAutosortType_EquippedFirst = false;
    // Replaced by a fresh object rather than emptied, so the pointer is never null after a reset.
    mCreature_MorphData = std::make_unique<cCreature_MorphData>();
    mLock_WorkingErrorString.clear();
    mItem_CurrentlyIdentifying = nullptr;
    mItem_CurrentlyEnchanting = nullptr;
    mCreature_Respawn_HasShownMessageThisFrame = false;
    mPlayerOutOfBounds_LastLogTime = -1;
}
