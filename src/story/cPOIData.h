#pragma once

#include <memory>
#include <string>
#include <vector>

#include "story/cProsperityData.h"
#include "text/cLanguageContainer.h"
#include "world/cMapPosition.h"

namespace pf {
struct Sprite;
}
class cAudioClipGroup;
class cReward;

// One discovery area of a place: a whole map or an inclusive rectangle of tiles on one map.
class cPOIData_DiscoveryItem {
public:
    static constexpr uint8_t TYPE_MAPINDEX = 1;
    static constexpr uint8_t TYPE_BOUNDARY = 2;
    uint8_t mType = 0;
    int32_t mMapIndex = 0;
    int32_t mBoundary_LeftX = 0, mBoundary_RightX = 1, mBoundary_TopY = 0, mBoundary_BottomY = 1;

    void setAsMapIndex(int mapIndexIn);
    void setAsBoundary(int mapIndexIn, int x, int y, int w, int h);
    bool isHere(int mapIndexIn) const { return mType == TYPE_MAPINDEX && mMapIndex == mapIndexIn; }
    bool isHere(const cMapPosition& posIn) const;
};

// One place (point of interest): a town, a dungeon, a fast-travel point, a portal's arrival, a spawn pool or a
// weather region, with its discovery areas, its region behaviours and its completion tracker.
class cPOIData {
public:
    static constexpr int BASETYPE_FASTTRAVEL = 4;

    int mIndexInDatabase = -1;
    int mType = 0;
    // The full map's cursor pictures and animation, taken from the table's per-type arrays at creation.
    pf::Sprite* mSprite_ForWorldMapIcon = nullptr;
    pf::Sprite* mSprite_ForWorldMapIcon_Complete_CanBeNull = nullptr;
    std::string mAnimationName;
    // The place's text record (made by cLanguage::lang; its coloured name is chosen by place kind), or none.
    // Spawn points share the text table's one record, so the pointer never owns.
    const cLanguageContainer* mLanguage = nullptr;
    std::unique_ptr<cLanguageContainer> mLanguage_Owned;
    // The place panel's picture; none in every row of this game.
    pf::Sprite* mSprite_POIPreview = nullptr;
    // Given to every player the first time the place is complete; may be none.
    std::unique_ptr<cReward> mRewardOnComplete;
    std::unique_ptr<cProsperityData> mProsperityData;
    std::string mFilenameForGuideMaker;
    // The full-map label offset in whole tiles.
    int32_t mFullMapIcon_TileOffsetX = 0;
    int32_t mFullMapIcon_TileOffsetY = -7;
    int32_t mDungeonLevel = 0;
    // The arrival point of portals, fast travel and spawn pools; mMapPosition_NonDiscovery_IsSet says whether
    // there is one.
    cMapPosition mMapPosition_NonDiscovery;
    bool mMapPosition_NonDiscovery_IsSet = false;
    std::unique_ptr<cMapPosition> mMapPosition_WorldMapCursorPosition_CanBeNull;
    bool mDiscovery_Enabled = false;
    bool mDiscovery_HasDiscovered = false;
    bool mDiscovery_HasDiscovered_ByDefault = false;
    bool mDiscovery_ShowMessageOnDiscovery = true;
    bool mIsSpawnPoint = false;
    std::vector<cPOIData_DiscoveryItem> mDiscovery_ItemArray;
    // Region behaviours: what the place pins while the camera is inside it.
    bool mBehaviour_LightingDarknessValEnabled = false;
    float mBehaviour_LightingDarknessVal = 0.0f;
    bool mBehaviour_MusicOverrideEnabled = false;
    cAudioClipGroup* mBehaviour_MusicOverride = nullptr;
    bool mBehaviour_WeatherOverrideEnabled = false;
    int32_t mBehaviour_WeatherOverrideState = 0;
    float mBehaviour_WeatherOverrideSeverityMin = 0.5f;
    float mBehaviour_WeatherOverrideSeverityMax = 1.0f;

    cPOIData();
    ~cPOIData();

    void resetToEmpty_ForNewGame();
    // The cursor position when one is set, else the place's point; none without either.
    const cMapPosition* getMapPositionForWorldMap() const;
    bool canBeDiscovered() const { return !mDiscovery_HasDiscovered && mDiscovery_Enabled; }
    // The coloured name dialogues and messages embed; "" for a row without a record.
    std::string getNameForDialogue() const { return mLanguage ? mLanguage->mNameWithColor : std::string(); }
    // The plain name; "" for a row without a record.
    std::string getName() const { return mLanguage ? mLanguage->mName : std::string(); }
    std::string ToString() const { return getNameForDialogue(); }
    // The developer guide's page name: the plain name in lower case, blanks and the characters a file name cannot
    // hold as "_", no apostrophes, no leading dot; "place_" and the index without a name. Cached.
    const std::string& getFileName_ForGuideMaker();
    // Gives the place its own text record.
    void setLanguage(cLanguageContainer containerIn);

    cPOIData* setFullMapOffset(int xIn, int yIn);
    cPOIData* behaviour_Set_WeatherOverride(int weatherStateIn, float severityMin, float severityMax);
    cPOIData* behaviour_Set_Darkness(float darkness_0IsNone_1IsDarker);
    cPOIData* behaviour_Set_MusicOverride(cAudioClipGroup* musicClipGroupIn);
    cPOIData* discovery_AddExtraMapIndexes(const std::vector<int>& mapIndexesIn);
    // A rectangle of w x h tiles from (x, y); with the flag the full map draws the place at its centre.
    cPOIData* discovery_AddXYWHArea(int mapIndex, int x, int y, int w, int h, bool setWorldMapCursorPositionAtCentre);
    cPOIData_DiscoveryItem* discovery_GetNextItem();
    // Spawn points carry an area but are never found by position.
    bool discovery_IsHere(const cMapPosition& posIn) const;
    bool discovery_IsHere(int mapIndexIn) const;

    // Entering the region: the shown completion jumps to its target, then weather, darkness and music.
    void behaviour_ApplyProperties(bool immediately);
    // Leaving it for newAmbienceRegionIn_CanBeNull: the weather is released only when the new region pins none.
    void behaviour_UndoProperties(bool immediately, const cPOIData* newAmbienceRegionIn_CanBeNull);
};
