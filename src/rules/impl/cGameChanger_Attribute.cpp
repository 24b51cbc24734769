// The attribute and appearance families: pending points in the attributes window, points found in the
// world, the reset to the new-game values, and the appearance editor's request and result.
#include <algorithm>
#include <cctype>
#include <string>

#include "content/DBAchievementBH.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "core/cVisualLogManager.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "menus/cGUIModule_PlayerCreation.h"
#include "menus/cWindow_AppearanceEdit.h"
#include "menus/cWindow_Attributes.h"
#include "rules/cGameChanger.h"
#include "rules/cGameChangerBH.h"
#include "saves/cGameSaveManager.h"
#include "text/cLanguage.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/messages/cWindow_Message.h"

namespace {
bool validAttribute(int a) {
    return a >= 0 && a < cMoreIndepthData::ATTRIBUTE_MAX;
}
std::string lowered(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
} // namespace

void cGameChanger::attributes_ModifyCurrentlyEditing(cPlayer* p, int attributeIndex, int amount) {
    cEntity* e = p ? p->mCurrentlyControllingEntity : nullptr;
    cPlayerData* d = e ? e->mPlayerData : nullptr;
    if (!d || !validAttribute(attributeIndex)) return;
    d->attribute_RecalcPointsLeft();
    int32_t& pending = d->mAttribute_CurrentlyEditing_PendingConfirm[static_cast<size_t>(attributeIndex)];
    const bool allowed = amount < 0 ? pending >= -amount : d->mAttribute_PointsToSpend >= amount;
    if (allowed) pending += amount;
    d->attribute_RecalcPointsLeft();
}

void cGameChanger::attributes_ConfirmCurrentlyEditingSpend(cPlayer* p) {
    cEntity* e = p ? p->mCurrentlyControllingEntity : nullptr;
    cPlayerData* d = e ? e->mPlayerData : nullptr;
    if (!d) return;
    for (size_t a = 0; a < d->mAttribute_ManuallyAdded.size(); ++a) {
        d->mAttribute_ManuallyAdded[a] += d->mAttribute_CurrentlyEditing_PendingConfirm[a];
        d->mAttribute_CurrentlyEditing_PendingConfirm[a] = 0;
    }
    e->recalc_Entity(true);
}

bool cGameChanger::attributes_Give(cEntity* e, int attributeIn, int amountIn, bool showMessage, bool syncWindows) {
    if (!e || !validAttribute(attributeIn)) {
        // From an action or a save: a bad id gives nothing.
        if (e && !validAttribute(attributeIn))
            cUtil::log("ERROR - attributes_Give: no attribute id " + std::to_string(attributeIn));
        return false;
    }
    cMoreIndepthData* d = e->mPlayerData;
    if (!d) return false;
    d->mAttribute_FoundByMap[static_cast<size_t>(attributeIn)] += amountIn;
    e->recalc_Entity(true);
    const std::string text = showMessage ? cLanguage::attribute_GetTextFromGain(attributeIn, amountIn) : "";
    if (!text.empty()) {
        cVisualLogManager::addGeneric(text);
        cWindow_Message::reqNew_OK(e->mControlledByPlayer ? e->mControlledByPlayer : cPlayer::mMainPlayer, text,
                                   nullptr, cLanguage::ATTRIBUTE_GAINED);
    }
    cPlayer* seat = e->mControlledByPlayer;
    cWindow_Attributes* w = seat && seat->mPlayerWindow ? seat->mPlayerWindow->mWindow_Attributes : nullptr;
    if (syncWindows && w && w->mIsActive) w->syncToPlayer();
    return true;
}

void cGameChanger::attributes_GiveAllPlayerEntities(int attributeType, int amount, bool showMessage, bool syncGUI) {
    bool given = false;
    for (cEntity* e : cGameSaveManager::mPlayerEntitiesInGameSave)
        if (attributes_Give(e, attributeType, amount, showMessage && !given, syncGUI)) given = true;
}

void cGameChanger::attributes_Reset(cEntity* e, bool openAttributesWindowWhenDone) {
    if (!e || !e->mPlayerData) return;
    cPlayerData* d = e->mPlayerData;
    for (size_t a = 0; a < d->mAttribute_ManuallyAdded.size(); ++a) {
        const int32_t start = cGameSettings::ATTRIBUTE_NEWGAMEVAL[a];
        d->mAttribute_PointsToSpend += d->mAttribute_ManuallyAdded[a] - start;
        d->mAttribute_ManuallyAdded[a] = start;
    }
    e->recalc_Entity(true);
    if (openAttributesWindowWhenDone && e->mControlledByPlayer && e->mControlledByPlayer->mPlayerWindow)
        e->mControlledByPlayer->mPlayerWindow->requestWindow_Attributes();
}

void cGameChanger::appearance_RequestChange(cEntity* e) {
    cWindow_AppearanceEdit* w = cWindow_AppearanceEdit::mSpecificClassInstance;
    if (!e || !e->mControlledByPlayer || !w) return;
    w->mLinkedPlayer = e->mControlledByPlayer;
    w->mCurrentlyEditingEntity = e;
    w->setActive(true, true);
}

// The name typed in the message box's text prompt goes to the appearance window's character panel; nothing is
// kept until the change is confirmed.
void cGameChanger::appearance_SetPlayerName_FromTypedText(cPlayer*, const std::string& nameIn) {
    cWindow_AppearanceEdit* w = cWindow_AppearanceEdit::mSpecificClassInstance;
    if (w && w->mPlayerCreationModule) w->mPlayerCreationModule->setPlayerName(nameIn, true);
}

void cGameChanger::appearance_FulfilChange(cEntity* e, cWindow_AppearanceEdit* w) {
    if (!e || !e->mPlayerData || !w) return;
    // 1.
    const std::string oldName = e->mPlayerData->mPlayerName;
    // 2.
    if (w->mPlayerCreationModule) w->mPlayerCreationModule->copyCreationValuesOverToEntity(e, true, true);
    // 3.
    w->setActive(false, true);
    // 4.
    cGameChangerBH::equip_SyncAllSpine_FromGameLoad(e);
    // 5.
    if (e->mControlledByPlayer && e->mControlledByPlayer->mPlayerWindow)
        e->mControlledByPlayer->mPlayerWindow->sync_SyncAllPlayerWindows_Everything(false);
    // 6. A change of letter case only is no rename.
    if (e->mPlayerData->mPlayerType == cPlayerData::TYPE_AI_COMPANION &&
        lowered(e->mPlayerData->mPlayerName) != lowered(oldName))
        DBAchievementBH::notify_CompanionNameChanged();
    // 7.
    e->syncPlayer_EntityNameAndHPBarFromChange();
    // 8.
    cGameSaveManager::autoSave_Request(true);
}
