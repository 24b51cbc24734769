/*
 * Remembers which 11 x 11 tile blocks of each floor have been seen and copies newly seen ones into
 * the floor picture. notifyVisible marks blocks, and a first sighting also enters the floor's
 * change list. notifyRedraw later paints that list and empties it. Both go through currentFloor,
 * so on the hub they do nothing.
 */
#include "rogue/cRogueFogOfWar.h"

#include "platform/Texture32.h"
#include "rogue/cRogueManager.h"
#include "world/cMapManager.h"

namespace {
// Negative tiles are refused before the division, which rounds towards zero: tile -5 would
// otherwise land in block 0. Tile 989 gives block 89, the last one; 990 gives 90 and fails.
bool blockOf(int tileX, int tileY, int& bx, int& by) {
    if (tileX < 0 || tileY < 0) return false;
    bx = tileX / cRogueFogOfWar::BLOCKSIZE;
    by = tileY / cRogueFogOfWar::BLOCKSIZE;
    return bx < cRogueFogOfWar::BLOCKS && by < cRogueFogOfWar::BLOCKS;
}
} // namespace

void cRogueFogOfWar_Floor::resetForNewGame() {
    for (auto& column : mVisible)
        column.fill(false);
    // Old entries stay in the list; only the count says which are valid.
    mFloorChanges_Total = 0;
}

void cRogueFogOfWar_Floor::setVisible(int tileX, int tileY) {
    int bx = 0, by = 0;
    // Leaving early on a seen block keeps it from being queued twice.
    if (!blockOf(tileX, tileY, bx, by) || mVisible[bx][by]) return;
    mVisible[bx][by] = true;
    if (mFloorChanges_Total >= static_cast<int>(mFloorChanges.size())) mFloorChanges.resize(mFloorChanges.size() + 5);
    mFloorChanges[static_cast<size_t>(mFloorChanges_Total++)] = {bx, by};
}

// A block marked here is not queued, and a later setVisible skips it as seen, so notifyRedraw does
// not paint it.
void cRogueFogOfWar_Floor::setVisible_DontAddToChanges(int tileX, int tileY) {
    int bx = 0, by = 0;
    if (blockOf(tileX, tileY, bx, by)) mVisible[bx][by] = true;
}

bool cRogueFogOfWar_Floor::getIsVisible(int tileX, int tileY) const {
    int bx = 0, by = 0;
    return blockOf(tileX, tileY, bx, by) && mVisible[bx][by];
}

void cRogueFogOfWar::fullyInit() {
    if (mHasFullyInit) return;
    mHasFullyInit = true;
    mFloor.assign(cRogueManager::MAX_FLOORS, cRogueFogOfWar_Floor{});
}

void cRogueFogOfWar::resetForNewGame() {
    fullyInit();
    for (cRogueFogOfWar_Floor& f : mFloor)
        f.resetForNewGame();
}

cRogueFogOfWar_Floor* cRogueFogOfWar::currentFloor() {
    const int f = cRogueManager::mCurrentFloor;
    if (cRogueManager::isOnHubWorld() || f < 0 || f >= static_cast<int>(mFloor.size())) return nullptr;
    return &mFloor[static_cast<size_t>(f)];
}

void cRogueFogOfWar::notifyVisible(int tX, int tY) {
    cRogueFogOfWar_Floor* f = currentFloor();
    if (!f) return;
    // With the camera at tile (12, 12) the corners fall on tiles 10 and 14, so blocks 0 and 1 are
    // marked on both axes; at (16, 16) all four lie in block 1.
    f->setVisible(tX - 2, tY - 2);
    f->setVisible(tX - 2, tY + 2);
    f->setVisible(tX + 2, tY + 2);
    f->setVisible(tX + 2, tY - 2);
}

void cRogueFogOfWar::notifyRedraw() {
    cRogueFogOfWar_Floor* f = currentFloor();
    pf::Texture32* tex = cRogueManager::mMapTexture.get();
    // Without a picture or tile data the list is kept, so its blocks are painted by a later call.
    if (!f || f->mFloorChanges_Total == 0 || !tex || !cMapManager::mTileData) return;
    constexpr int S = BLOCKSIZE;
    for (int c = 0; c < f->mFloorChanges_Total; ++c) {
        const cRogueFogOfWar_FloorChange& ch = f->mFloorChanges[static_cast<size_t>(c)];
        for (int a = 0; a < S; ++a)
            for (int j = 0; j < S; ++j) {
                const cTile* t = cRogueManager::tile(ch.mBlockX * S + a, ch.mBlockY * S + j);
                // Flips the rows: j = 0 goes to index 110 + a, the last row, and j = 10 to row 0.
                mColorBlock[static_cast<size_t>((S - 1 - j) * S + a)] =
                    t ? cRogueManager::mapTexture_TileColor(t) : pf::Color32{0, 0, 0, 255};
            }
        // Rows count upwards in the texture; blocks past pixel 919 are clipped by the write.
        tex->setPixels32(ch.mBlockX * S, cRogueManager::TEXTURESIZE - ch.mBlockY * S - S, S, S, mColorBlock.data());
    }
    f->mFloorChanges_Total = 0;
    tex->apply();
}
