#pragma once
#include <cstdint>

#include "platform/Component.h"

class cTerrainData;
namespace pf {
class SpriteRenderer;
class BoxCollider;
} // namespace pf

// One pooled tile sprite of the presenter's live window. It carries the sight state of the cell it shows
// (written by the line-of-sight pass) and animates water while it shows a water cell.
class cMapPresenterTile : public pf::Component {
public:
    static constexpr int32_t BEHAVIOURTYPE_NULL = 0;
    static constexpr int32_t BEHAVIOURTYPE_2D_WATERANIMATION = 1;

    pf::SpriteRenderer* mSpriteRenderer = nullptr;
    // The tile's collision box: the redraw retypes it by moving the object to the terrain's layer.
    pf::BoxCollider* mBoxCollider = nullptr;
    cTerrainData* mCurrentLinkedTerrainData = nullptr;
    bool mLOS_HasBeenDone = false;
    bool mLOS_IsBlack = true;
    bool mLOS_IsBlack_Final = true;
    bool mLOS_BakedValue = false;
    int32_t mGridLocX = 0;
    int32_t mGridLocY = 0;
    int32_t mCurrentUpdateBehaviourType = BEHAVIOURTYPE_NULL;

    void onCreate() override;
    void update() override;

    // Per-frame calls run only while the tile animates, so a window of still ground costs nothing.
    void setBehaviourType(int32_t typeIn);
};
