// The floor picture: one pixel a tile, black where the players have not been.
#include "content/DBTerrainBH.h"
#include "platform/Texture32.h"
#include "rogue/cRogueFogOfWar.h"
#include "rogue/cRogueManager.h"
#include "world/DBTerrain.h"
#include "world/cMapManager.h"
#include "world/cTerrainData.h"
#include "world/cTile.h"

pf::Color32 cRogueManager::mapTexture_TileColor(const cTile* t) {
    constexpr pf::Color32 BLACK{0, 0, 0, 255};
    if (!t || !t->mTerrainData || t->mTerrainData == DBTerrainBH::rEmptyMap) return BLACK;
    const int type = t->mRogueType;
    if (type != static_cast<int>(rogueType::empty) && type >= 0 && type < static_cast<int>(mMinimapColor.size()))
        return mMinimapColor[static_cast<size_t>(type)];
    if (t->mTerrainData->mBaseType == DBTerrain::BASETYPE_WALL) return {179, 175, 170, 255};
    return {141, 90, 69, 255};
}

void cRogueManager::mapTexture_Paint() {
    constexpr int S = TEXTURESIZE;
    constexpr pf::Color32 BLACK{0, 0, 0, 255};
    if (!mMapTexture) mMapTexture = pf::Texture32::create(S, S, BLACK);
    cRogueFogOfWar::fullyInit();
    cRogueFogOfWar_Floor* fog = cRogueFogOfWar::currentFloor();
    if (fog)
        fog->setVisible_DontAddToChanges(static_cast<int>(mMapPosition_EntryPoint.mX),
                                         static_cast<int>(mMapPosition_EntryPoint.mY));
    // Outside the floor's box every tile is empty rock: black, seen or not.
    std::vector<pf::Color32>& px = mMapTexture->storage();
    std::fill(px.begin(), px.end(), BLACK);
    if (fog && !mFloorBox.empty() && cMapManager::mTileData) {
        const int x1 = std::max(0, mFloorBox.x1), x2 = std::min(S - 1, mFloorBox.x2);
        const int y1 = std::max(0, mFloorBox.y1), y2 = std::min(S - 1, mFloorBox.y2);
        for (int x = x1; x <= x2; ++x)
            for (int y = y1; y <= y2; ++y)
                if (fog->getIsVisible(x, y))
                    // Storage runs top row first; the picture's rows run upwards (tile y is pixel row 919 - y).
                    px[static_cast<size_t>(y) * S + static_cast<size_t>(x)] =
                        mapTexture_TileColor(cMapManager::getTile(x, y));
    }
    mMapTexture->setFilterMode(pf::FilterMode::Point);
    mMapTexture->apply();
    if (!mMapTexture_Sprite) mMapTexture_Sprite = mMapTexture->createSprite({0.5f, 0.5f}, 1.0f);
}
