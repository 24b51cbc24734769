// Emptying a player character's record before a save is read into it.
#include "entities/cEntity.h"
#include "entities/cPlayerData.h"
#include "items/cInventory.h"
#include "minigames/cards/cCardInventory_Player.h"
#include "ui/hud/cHotbar.h"

// Level, mana and stamina stay as they are: the loader reads them, and a new game sets them itself.
void cPlayerData::resetToEmpty_ForLoading() {
    // What the character was doing in the last game (path, route, bar, statuses) ends with it.
    if (mLinkedEntity) mLinkedEntity->resetGenericValuesFromInit();
    attribute_ResetToEmpty_ForLoading();
    skill_ResetToEmpty_ForLoading();
    cooldown_ResetToEmpty_ForLoading();
    equip_ResetToEmpty_ForLoading();
    if (mHotbarMain) mHotbarMain->resetToEmpty_ForLoading();
    mSpecialPower_IsActive = false;
    sprint_SetActive_DontUseThisForRequests(false);
    if (mInventoryBank) mInventoryBank->resetToEmpty_ForLoading();
    // The last game's creatures leave with it, party and storage alike.
    creatureParty_ResetToEmpty_ForLoading();
    mEXP = 0;
    if (mCardInventory) mCardInventory->resetForNewGame();
    mAbilityCoins_ = 0;
    mAI_LastHitEntity = nullptr;
    std::fill(mAbilityLocked.begin(), mAbilityLocked.end(), true);
    std::fill(mAbilityCooldown_TimeLeft.begin(), mAbilityCooldown_TimeLeft.end(), 0.0f);
    rewardsPending_ResetToEmpty();
    soulBind_ResetForNewGame();
}
