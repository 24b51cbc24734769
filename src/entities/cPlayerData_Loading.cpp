// Emptying a player character's record before a save is read into it.
#include "entities/cPlayerData.h"
#include "items/cInventory.h"
#include "minigames/cards/cCardInventory_Player.h"
#include "ui/hud/cHotbar.h"

void cPlayerData::resetToEmpty_ForLoading() {
    attribute_ResetToEmpty_ForLoading();
    cooldown_ResetToEmpty_ForLoading();
    equip_ResetToEmpty_ForLoading();
    skill_ResetToEmpty_ForLoading();
    soulBind_ResetForNewGame();
    rewardsPending_ResetToEmpty();
    if (mHotbarMain) mHotbarMain->resetToEmpty_ForLoading();
    if (mInventoryBank) mInventoryBank->resetToEmpty_ForLoading();
    if (mCardInventory) mCardInventory->resetForNewGame();
    std::fill(mAbilityLocked.begin(), mAbilityLocked.end(), true);
    std::fill(mAbilityCooldown_TimeLeft.begin(), mAbilityCooldown_TimeLeft.end(), 0.0f);
    mAbilityCoins_ = 0;
    mStatMP = mStatTMP;
    mStatSP = mStatTSP;
}
