#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "entities/cEntityPlaceholder.h"
#include "entities/cWaypointCurrentlyFollowing.h"
#include "world/cMapPosition.h"

class cEntityData;
class cPOIData;
class cSchedule;
class cFactionData;
class cCardInventory_CharacterUnique;
class cCardData;
class cDia;
class cSpineHelper_HumanNPCSkinOverride;
class cSpineHelper_ManualSkin;

// The record of a named non-player character: one row of DBCharacter. It lives for the whole run whether or not the
// character's map is loaded, and holds where the character is, its body, its schedule state, its standing with the
// player and its dialogue.
class cCharacterData {
public:
    inline static constexpr int CARD_SHINY = 2;
    // A card family: its normal, framed and shiny rows.
    using CardFamily = std::array<cCardData*, 3>;

    std::string mName;
    std::string mName_LowerCase;
    int mIndexInDatabase = -1;
    int mType = -1;
    int mSubType = 0;
    bool mDeath_CanBeRevived = false;
    // Where the character is now, also while its map is not loaded.
    cMapPosition mMapPosition_Current_;
    // Home, at the tile's centre.
    cMapPosition mMapPosition_NewGameDefault;
    // Starts at home and moves to the end of each completed route.
    cMapPosition mMapPosition_WanderAroundThisAnchoredPosition;
    cEntityData* mEntityData = nullptr;
    // The per-map record while the character is on the loaded map, else none.
    cEntityPlaceholder* mLinkedPlaceholder = nullptr;
    cPOIData* mBelongsToRegion = nullptr;
    std::string mDialogueBox_PortraitSpriteName;
    float mJustRevived_TimeLeftTillFullyComeToTerms = 0.0f;
    float mRelationship_WithPlayer_Current = 0.5f;
    float mRelationship_WithPlayer_NewGameDefault = 0.5f;
    std::unique_ptr<cSchedule> mSchedule;
    bool mSchedule_Ignore = false;
    bool mSchedule_Ignore_DefaultNewGame = false;
    int mScheduleState_Current = 0;
    int mScheduleState_Default = 0;
    std::unique_ptr<cWaypointCurrentlyFollowing> mWaypointCurrentlyFollowing;
    cFactionData* mFactionOverride = nullptr;
    // The character's card deck, or none for a character who does not play cards.
    cCardInventory_CharacterUnique* mCardInventory = nullptr;
    // The deck crCard made; tests may point mCardInventory at a deck of their own instead.
    std::unique_ptr<cCardInventory_CharacterUnique> mCardInventory_Owned;
    // The cEntityPlaceholder state constants.
    int32_t mEntityState_Current = cEntityPlaceholder::STATE_ALIVE;
    int32_t mEntityState_NewGameDefault = cEntityPlaceholder::STATE_ALIVE;
    int mResolvedAIType = 0;
    int mResolvedAIType_DefaultNewGame = 0;
    int mSkinColorIndex = -1;
    bool mHasSpokenTo_Once = false;
    cDia* mDialogue = nullptr;
    std::unique_ptr<cSpineHelper_HumanNPCSkinOverride> mSpineHumanNPCSkinOverride_CanBeNull_Owned;
    cSpineHelper_HumanNPCSkinOverride* mSpineHumanNPCSkinOverride_CanBeNull = nullptr;
    std::vector<cSpineHelper_ManualSkin*> mSpineManualSkin_DialogueProfilePic;

    cCharacterData();
    explicit cCharacterData(std::string nameIn);
    cCharacterData(cCharacterData&&) noexcept;
    ~cCharacterData();

    void resetToEmpty_ForNewGame_();
    // Gives the character a deck of each family's shiny card, in order, playing at levelOverrideIn, or at the
    // base level of the last family's card when it is below 0. A family with no rows adds nothing; with no card
    // at all the character keeps no deck.
    cCharacterData* crCard(int levelOverrideIn, const std::vector<const CardFamily*>& familiesIn);
    // The name in the character-name colour.
    std::string getName() const;
    std::string ToString() const { return getName(); }
    const std::string& getName_NoColor() const { return mName; }
    bool isDead() const {
        return mEntityState_Current == cEntityPlaceholder::STATE_DEAD ||
               mEntityState_Current == cEntityPlaceholder::STATE_DEAD_BUTCANBEREVIVED;
    }
    bool hasJustBeenRevived() const { return mJustRevived_TimeLeftTillFullyComeToTerms > 0; }
    bool isMount() const;
    cWaypointCurrentlyFollowing* GetWaypointCurrentlyFollowing(bool createIfNull);
    cSpineHelper_HumanNPCSkinOverride* crSpineHumanNPCSkinOverride();
    cSpineHelper_ManualSkin* getSpineManualSkin_DialogueProfilePic(int variaitonIn) const;
    bool schedule_CheckState(int stateIn) const { return mScheduleState_Current == stateIn; }
    void schedule_SetState(int stateIn) { mScheduleState_Current = stateIn; }
    void updateManual_1000msUniversalTime();
};
