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

// One place (point of interest): a town, a dungeon entrance, a fast-travel point, a region.
class cPOIData {
public:
    static constexpr int BASETYPE_FASTTRAVEL = 4;

    int mIndexInDatabase = -1;
    int mType = 0;
    std::string mName;
    // The arrival position of portals and fast travel; set for every fast-travel point.
    cMapPosition mMapPosition_NonDiscovery;
    bool mHasBeenDiscovered = false;
    std::unique_ptr<cProsperityData> mProsperityData;
    // The place's text record (made by cLanguage::lang; its coloured name is chosen by place kind), or none.
    std::unique_ptr<cLanguageContainer> mLanguage;

    // The coloured name dialogues and messages embed; the plain name for a row without a record.
    std::string getNameForDialogue() const { return mLanguage ? mLanguage->mNameWithColor : mName; }

    void resetForNewGame() { mHasBeenDiscovered = mDiscovery_HasDiscovered_ByDefault; }

    // ---- Full-map presentation and discovery areas ----
    // The full map's cursor pictures and animation, taken from the table's per-type arrays at creation.
    pf::Sprite* mSprite_ForWorldMapIcon = nullptr;
    pf::Sprite* mSprite_ForWorldMapIcon_Complete_CanBeNull = nullptr;
    std::string mAnimationName;
    // The place panel's picture; none in every row of this game.
    pf::Sprite* mSprite_POIPreview = nullptr;
    // The full-map label offset in whole tiles.
    int32_t mFullMapIcon_TileOffsetX = 0;
    int32_t mFullMapIcon_TileOffsetY = -7;
    // Whether mMapPosition_NonDiscovery holds a point at all.
    bool mMapPosition_NonDiscovery_IsSet = false;
    std::unique_ptr<cMapPosition> mMapPosition_WorldMapCursorPosition_CanBeNull;
    bool mDiscovery_Enabled = false;
    bool mDiscovery_HasDiscovered_ByDefault = false;
    std::vector<cPOIData_DiscoveryItem> mDiscovery_ItemArray;

    // The cursor position when one is set, else the place's point; none without either.
    const cMapPosition* getMapPositionForWorldMap() const;
    bool canBeDiscovered() const { return !mHasBeenDiscovered && mDiscovery_Enabled; }
    cPOIData* setFullMapOffset(int xIn, int yIn);
    cPOIData* discovery_AddExtraMapIndexes(const std::vector<int>& mapIndexesIn);
    // A rectangle of w x h tiles from (x, y); with the flag the full map draws the place at its centre.
    cPOIData* discovery_AddXYWHArea(int mapIndex, int x, int y, int w, int h, bool setWorldMapCursorPositionAtCentre);
    // Spawn points carry an area but are never found by position.
    bool discovery_IsHere(const cMapPosition& posIn) const;
    bool discovery_IsHere(int mapIndexIn) const;
};
