#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/cColor.h"
#include "entities/cEntityExtension_GuideMaker.h"
#include "world/cItemDrop.h"

class cElementStats;
class cElementData;
class cMountData;
class cUniquePrefabData;
class cFactionData;
class cItemData;
class cPlayerData;
class cAction;
class cAudioClipGroup;
class cAudioCollection_Entity;
class cProjectileData_Container;
class cSpineHelper_TrackAnimContainer;
class cSpineHelper_ManualSkin;
class cSpineHelper_HumanNPCSkin;
namespace pf {
struct Sprite;
}

// A body type: one row of the body table, shared by every instance of a kind. Map files, saves and
// the creature party name bodies by the row index. The skins, drops, sounds and attack sets are
// filled in by the tables that own those kinds as they arrive.
class cEntityData {
public:
    // What a creature of this body may drop when it dies, rolled entry by entry.
    std::vector<cItemDrop> mDropData;
    // The template's resource path ("" = the default entity template) and its pool (null = the
    // default pool).
    std::string mUniquePrefab;
    cUniquePrefabData* mUniquePrefabData = nullptr;
    int32_t mIndexInContainer = 0;
    std::string mName;
    std::string mSpriteNameGUIOnly;
    int32_t mBaseType = 0;
    uint8_t mCollisionType_Byte = 0;
    int32_t mLevel = 0;
    int32_t mAIType = 0;
    int32_t mAISubRoutineDefault = 0;
    float mSpeedMult = 1.0f;
    int32_t mStatTHP = 10;
    float mAttackProjectile = 10.0f;
    float mAttackMelee = 10.0f;
    int32_t mDefence = 10;
    float mAttackCooldownMult = 1.0f;
    float mLeapingChanceMult = 1.0f;
    cItemData* mProjectileItemData = nullptr;
    // The body's attack set (null: it has no attacks of its own).
    cProjectileData_Container* mCombatData = nullptr;
    float mProjectileChanceMult = 1.0f;
    float mJumpVelocityMult = 1.0f;
    float mTurretSpeed = 1.0f;
    std::string mSpineSkinName_Base;
    // Played on further tracks from initialisation on; stopped by the death poses, played again on revival.
    std::shared_ptr<cSpineHelper_TrackAnimContainer> mSpineAnim_OnInit;
    std::shared_ptr<cSpineHelper_ManualSkin> mSpine_ManualSkin;
    std::shared_ptr<cSpineHelper_HumanNPCSkin> mSpine_HumanNPCSkin;
    // Footstep sounds of the skeleton's "fs" and "fsFly" events (null: the terrain's own).
    // Hurt and death sounds; the table's default for bodies that name none.
    cAudioCollection_Entity* mAudioCollection = nullptr;
    cAudioClipGroup* mSFX_FootStepOverride = nullptr;
    cAudioClipGroup* mSFX_FootStepSecondary = nullptr;
    float mInteractionBubble_OffsetY = 0.0f;
    int32_t mRogueLevel = -1;
    std::vector<pf::Sprite*> mSpriteData;
    int32_t mSpriteVarations = 1;
    cColor mRenderColor{1, 1, 1, 1};
    int32_t mShadowOffsetX = 0;
    int32_t mShadowOffsetY = 0;
    pf::Sprite* mSprite_GUIOnly = nullptr;
    std::string mDialogueSpriteName;
    cFactionData* mFaction = nullptr;
    // The body's own element (none for most bodies); the generic drops read it.
    cElementData* mElementMain_CanBeNull = nullptr;
    // The mount row of a rideable body (the camel's), else none.
    cMountData* mMountData = nullptr;
    // Share of each element's damage the body shrugs off (1: all of it); none for no defences.
    std::shared_ptr<cElementStats> mElementStats_DefenceMult_CanBeNull;
    int32_t mSpells_ScriptedAttackIndex = 0;
    int32_t mSpells_AbilityTierAvailableToEntity = 0;
    float mSpells_ChanceToCast = 0.0f;
    float mCreature_CaptureDefence = 0.0f;
    bool mIsBoss = false;
    bool mHuntingJournal_IncludedInHuntingJournal = false;
    int32_t mHuntingJournal_NumberKilled = 0;
    bool mHuntingJournal_HasBeenCaptured = false;
    cEntityExtension_GuideMaker mExtension_GuideMaker;
    // Runs when an instance of this body dies (none: nothing happens).
    std::shared_ptr<cAction> mAction_OnDeath;

    void resetToEmpty_ForNewGame() {
        mHuntingJournal_NumberKilled = 0;
        mHuntingJournal_HasBeenCaptured = false;
    }
    bool captureDefence_CanBeCaptured() const { return mCreature_CaptureDefence > 0; }
    // Null without sprites, else sprite (int)(count x variation) for a variation in [0, 1].
    pf::Sprite* resolveSprite(float variationIn) const;
    bool huntingJournal_CanShowDetails(const cPlayerData* p) const;
};
