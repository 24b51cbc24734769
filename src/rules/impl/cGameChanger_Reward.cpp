/*
 * Hands out rewards in two stages: a reward is first added to the pending list of each player
 * character in the save, and is paid only when a player picks one of its options in the rewards
 * window. Picking takes the reward off that list and runs the option's action through
 * cActionManager. Open player menus are refreshed after either stage, so they show the current
 * list.
 */
#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "items/trade/cReward.h"
#include "items/trade/cWindow_Rewards.h"
#include "menus/cWindow_PlayerMenu.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "saves/cGameSaveManager.h"
#include "text/cLanguage.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/messages/cWindow_Message.h"
#include "ui/messages/cWindow_QuickMessage.h"

namespace {
void syncPlayerMenu(cPlayer* p) {
    if (!p || !p->mPlayerWindow) return;
    if (cWindow_PlayerMenu* m = p->mPlayerWindow->mWindow_PlayerMenu)
        if (m->mIsActive) m->sync();
}
} // namespace

void cGameChanger::reward_Give_AllPlayers(cReward* r, bool showMessage, bool autoSyncGUI) {
    bool anyone = false;
    for (cEntity* e : cGameSaveManager::mPlayerEntitiesInGameSave) {
        if (!e || !e->mPlayerData) continue;
        // The flag turns true after the first character with player data, so the message is
        // requested for that one at most, while all of them receive the reward. It also keeps the
        // sound below to one play.
        reward_Give__DontCallOutisdeAllPlayers(e->mPlayerData, r, showMessage && !anyone, autoSyncGUI);
        anyone = true;
    }
    if (anyone && r) cAudioSFX::play(cAudioSFXBH::sEntity_RewardGet, 1.0f);
}

void cGameChanger::reward_Give__DontCallOutisdeAllPlayers(cPlayerData* p, cReward* r, bool showMessage,
                                                          bool autoSyncGUI) {
    if (!p || !r) return;
    p->rewardsPending_Add(r);
    cEntity* e = p->mLinkedEntity;
    cPlayer* seat = e ? e->mControlledByPlayer : nullptr;
    // A character nobody controls still gets the reward in its list; only the menu and the message
    // need a seat.
    if (autoSyncGUI) syncPlayerMenu(seat);
    if (showMessage && seat) cWindow_QuickMessage::request(cLanguage::reward_GetShort(r), true);
}

void cGameChanger::reward_RequestProcessChoose(cWindow_Rewards_Option* rewardOption, cWindow_Rewards* window,
                                               cPlayerData* playerData) {
    cPlayer* seat = window ? window->mLinkedPlayer : nullptr;
    if (!rewardOption || !rewardOption->mIsActive || !window || !window->mCurrentlySyncedReward) {
        cWindow_Message::reqNew_OK_Error(seat, cLanguage::REWARD_PLEASE_SELECT_A_REWARD, nullptr);
        return;
    }
    cReward* r = window->mCurrentlySyncedReward;
    // The option's place in the window is its index in the action array. With three actions, 0 to
    // 2 are valid, and 3 yields a null action.
    const int index = rewardOption->indexInArray;
    const cAction* a = index >= 0 && index < static_cast<int>(r->mRewardActionArray.size())
                           ? r->mRewardActionArray[static_cast<size_t>(index)].get()
                           : nullptr;
    // Out of the list before the action runs: a reward whose action fails half way is never handed
    // out twice.
    if (playerData) playerData->rewardsPending_RemoveFirst(r);
    cEntity* e = playerData ? playerData->mLinkedEntity : nullptr;
    cPlayer* controller = e ? e->mControlledByPlayer : nullptr;
    if (!cActionManager::processAction(a, e, controller, nullptr, 1.0f, nullptr, nullptr, nullptr))
        cUtil::log(cTextCol::red("ERROR - reward option " + std::to_string(index) + " of reward '" + r->mName +
                                 "' did nothing"));
    window->sync(false, true);
    syncPlayerMenu(seat);
}
