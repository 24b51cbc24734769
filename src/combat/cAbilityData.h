#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "text/cLanguageContainer.h"

class cAbilityCategory;
class cAbilityTargetingData;
class cAction;
class cAudioClipGroup;
class cLock;
class cPlayerData;
class cProjectileData;
class cSkillData;
class cStatusData;
namespace pf {
class Sprite;
}

// One ability: a shared, read-only record filled once while the ability table loads. What differs between
// players (unlocked, cooldown) lives in the player data under the row's id.
class cAbilityData {
public:
    cLanguageContainer mLanguage;
    int32_t mIndexInDatabase = 0;
    // The skills that gain experience from a use (either may be none).
    cSkillData* mSkillData = nullptr;
    cSkillData* mSkillData_Extra = nullptr;
    cAbilityCategory* mAbilityCategory = nullptr;
    // A passive row's amount; the strength of a linked status; carried unused by attacks and actions.
    float mPotency = 0.0f;
    int32_t mBaseType = 0;
    // The passive type of a passive row, else 0.
    int32_t mSubType = 0;
    cAbilityTargetingData* mTargetingData = nullptr;
    // Position in its upgrade chain, 0 for the first.
    int32_t mTier = 0;
    float mSkillExpEarn_PerCast_Mult = 1.0f;
    bool mOnUse_RemoveStealthFromUser = false;
    bool mMount_CanBeUsedOnMount = false;
    int32_t mScriptedAttack = 0;
    cProjectileData* mLinkedProjectileData = nullptr;
    cStatusData* mLinkedStatusData = nullptr;
    std::shared_ptr<cAction> mActionOnProcess;
    // An ability-coin lock whose child chain holds the level, attribute and skill requirements.
    cLock* mLock_ActualValueStoredInPlayerData = nullptr;
    pf::Sprite* mSprite = nullptr;
    // The name mSprite was looked up by, so the resource pack can draw every icon the table asks for.
    std::string mIconName;
    cAbilityData* mParentAbility = nullptr;
    cAbilityData* mChildAbility = nullptr;
    cAudioClipGroup* mAudioSFX_OnUse = nullptr;
    float mCost_Mana = 0.0f;
    float mCost_Stamina = 0.0f;
    // Seconds, despite the name.
    float mCooldown_DelayMS = 1.0f;

    const std::string& getName() const { return mLanguage.getName(); }
    const std::string& getName_WithColor() const { return mLanguage.getName_WithColor(); }
    // Links the next tier and returns it, so a chain is built by adding each tier to the one returned before.
    cAbilityData* addChild(cAbilityData* childIn);
    // Still locked for the player; a player without an entry for the row counts as locked.
    bool isLocked(const cPlayerData* p) const;
    // Locked, and whether its immediate parent is locked too (false when the row is open).
    bool isLocked_(const cPlayerData* p, bool& parentIsLockedOut) const;
    // The coin cost: the lock's first requirement.
    int getAbilityCoinsRequired() const;
    // Ancestors up the parent chain; a chain longer than 100 gives 0.
    int calcNestLevel_Slow() const;
    // Rows keep no per-game state.
    void resetToEmpty_ForNewGame() {}
};
