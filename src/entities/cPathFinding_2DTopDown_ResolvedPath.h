#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Math.h"

class cEntity;

// One found path: scene positions of tile centres. Node 0 is the target tile, the highest index the tile next to
// the start; the walker counts down. Paths are pooled and never destroyed.
class cPathFinding_2DTopDown_ResolvedPath {
public:
    int mIndexInArray = 0;
    bool mIsActive = false;
    cEntity* mLinkedEntity = nullptr;
    int mNodeCurrentIndex = 0;
    int mNumberOfAttemptsAtThisNode = 0;
    float mMovementSpeedMult = 1;
    int mNodeTotal = 0;
    std::vector<pf::Vec2> mNodeArray = std::vector<pf::Vec2>(20);
    int mBehaviourType = 0;

    inline static std::vector<std::unique_ptr<cPathFinding_2DTopDown_ResolvedPath>> mStaticContainer_Array;
    inline static int mStaticContainer_Total = 0;

    bool getCurrentTargetPos(pf::Vec2& out) const;
    bool bumpToNextNode(pf::Vec2& out);
    pf::Vec2 getFinalTargetPos() const;
    void addNode(pf::Vec2 v);
    void setActive(bool valIn) { mIsActive = valIn; }
    void reset();

    static cPathFinding_2DTopDown_ResolvedPath* staticContainer_FindFree();
    static void resetAllForTest();
};
