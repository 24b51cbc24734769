#pragma once
#include <cstdint>
#include <string>

class cUniquePrefabData;

// The type record of one kind of placed map object: one row of the map object table. The map file
// names placed objects by the row's index, so the row order is part of the map file format.
// Only the fields the map data side reads are here; the live-object fields arrive with the live objects.
class cMapObjectData {
public:
    // Name of the object template the row's live objects are made from (resolved to a pool by the presenter).
    std::string mUniquePrefabName;
    // The pool of live objects of that template (one per distinct template, shared by its rows).
    cUniquePrefabData* mUniquePrefabData = nullptr;
    int32_t mIndexInContainer = 0;
    std::string mName;
    std::string mSpriteFileName;
    int32_t mBaseType = 0;
    int32_t mSubType = 0;
    int32_t mVisibleBlockType = 0;
    bool mIsInteractive = false;
    bool mContainsFlagInfo = false;
    bool mIsFloorItem = false;
    std::string mSpineSkinName;
    float mStatTHP = 1.0f;
    float mMiscDirection = 0.0f;
    float m2DRPG_OffsetZ = 0.0f;
    float m2DRPG_PlacementWhenLoadOffsetX = 0.0f;
    float m2DRPG_PlacementWhenLoadOffsetY = 0.0f;
    float mCustomInteractionOffsetX = 0.0f;
    float mCustomInteractionOffsetY = 0.0f;
    int32_t mAudioAmbienceType = -1;
    float mAudioAmbienceType_VolMult = 1.0f;
    float mCollider_SpecialUseSizeMultiplier = 1.0f;
    bool mCollision_DoesChangeVaryingOnState = false;
    int32_t mCollision_NumberOfTilesToSetAsPathFindingCollision_X = 0;
    uint8_t mCombat_ScriptedAttack = 0;
    float mCombat_AttackMult = 1.0f;
    int32_t mSpriteVarations = 0;
    uint8_t mFlipType = 0;
};
