#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/cColor.h"
#include "world/cItemDrop.h"

class cAction;
class cProjectileData;
class cItemData;
class cUniquePrefabData;
#include "ambience/cAudioCollection_MapObject.h"
class cAudioClipGroup;
namespace pf {
struct Sprite;
}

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
    // The name as a line shows it: in the map-object colour, between single quotes.
    std::string getName() const;
    const std::string& getName_WithoutQuotes_NoColour() const { return mName; }
    // A ladder down or an invisible discovery trigger: its first flag integer names a place to discover.
    bool potentiallyHasPOIDiscoveryInfo() const;
    int32_t mAudioAmbienceType = -1;
    float mAudioAmbienceType_VolMult = 1.0f;
    float mCollider_SpecialUseSizeMultiplier = 1.0f;
    bool mCollision_DoesChangeVaryingOnState = false;
    int32_t mCollision_NumberOfTilesToSetAsPathFindingCollision_X = 0;
    uint8_t mCombat_ScriptedAttack = 0;
    // What a shooting trap fires; none for a trap without its own row.
    cProjectileData* mCombat_ProjectileData = nullptr;
    // The item whose projectile an arrow trap or a rotating shooter fires; none fires the map objects' default.
    cItemData* mCombat_ProjectileItemData = nullptr;
    float mCombat_AttackMult = 1.0f;
    int32_t mSpriteVarations = 0;
    // The sprite variations in scan order (empty when the type has none).
    std::vector<pf::Sprite*> mSpriteData;
    uint8_t mFlipType = 0;
    // Each entry is rolled by itself when the object is destroyed.
    std::vector<cItemDrop> mDropData;
    cAudioCollection_MapObject* mAudioCollection = nullptr;
    // The coloured lights' colour.
    cColor mColor_SpecialUse;
    // The skeletal animation a live object starts with (empty name = none).
    std::string mSpineAnim_OnInit_Name;
    int32_t mSpineAnim_OnInit_Track = 0;
    bool mSpineAnim_OnInit_Loop = false;
    // Run by the rule hub, with the player as entity and source, when a player uses the object (spawn points);
    // none for most rows.
    std::shared_ptr<cAction> mAction_OnInteractionExtra;

    void setCollider_SpecialUseSizeMultiplier(float multIn) { mCollider_SpecialUseSizeMultiplier = multIn; }
    void setAudioAmbient(int32_t ambienceTypeIn, float volMultIn) {
        mAudioAmbienceType = ambienceTypeIn;
        mAudioAmbienceType_VolMult = volMultIn;
    }
    // A trap's scripted attack number and the row it casts (none casts nothing).
    void setScriptedAttack(int32_t scriptedAttackIn, cProjectileData* projectileIn) {
        mCombat_ScriptedAttack = static_cast<uint8_t>(scriptedAttackIn);
        mCombat_ProjectileData = projectileIn;
    }
    // A collection shared by a line of rows.
    void setAudio(cAudioCollection_MapObject* collectionIn) { mAudioCollection = collectionIn; }
    // A collection of the row's own, with no hit sound.
    void setAudio(cAudioClipGroup* useIn, cAudioClipGroup* breakIn);
    // Variation int(count x variationIn) for variationIn in [0, 1], the last for 1; null without sprites.
    pf::Sprite* resolveSprite(float variationIn) const;
    // Null when the type has no sprites.
    pf::Sprite* getSpriteFirst() const { return mSpriteData.empty() ? nullptr : mSpriteData.front(); }

private:
    std::vector<std::unique_ptr<cAudioCollection_MapObject>> mOwnedAudio;
};
