#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/cColor.h"
#include "platform/Component.h"
#include "platform/Math.h"

class cMapPosition;
namespace pf {
class TextRenderer;
}

// A short-lived number or notice over the map (hit point changes): it rises and fades out within
// MAPTEXT_DURATION. Pooled; at most MAPTEXT_MAXGAMEOBJECTSALLOWED exist, and when all are in use the newest
// replaces the one nearest its end.
class cMapText : public pf::Component {
public:
    static constexpr int INITIAL_SIZE = 100;
    static constexpr int GROW_STEP = 40;

    bool mIsActive = false;
    float mTimeLeft = 1.0f;
    pf::TextRenderer* mRichText = nullptr;
    cColor mColor;
    pf::Vec2 mPosition;

    inline static std::vector<cMapText*> mStaticArray;
    inline static int32_t mStaticArrayTotal = 0;
    inline static int32_t mStaticArrayTotalInUse = 0;

    static cMapText* container_SpawnNew() { return container_FindFree(); }
    static cMapText* container_FindFree();
    // Hides every text (a map load or clear).
    static void container_ClearAll();

    bool initFromJustSpawned();
    // At a map position, half a tile north of it; a null colour is white.
    bool initFromNewData(const std::string& stringIn, const cColor* colIn, const cMapPosition& mapPositionIn);
    // At a scene position, keeping the sorting order.
    bool initFromNewData(const std::string& stringIn, const cColor* colIn, pf::Vec2 positionIn);
    void setSortingOrder(const cMapPosition& p);
    void setActive(bool valIn);
    void update() override;

    // Forgets the pool (the scene objects went with the test's scene).
    static void resetAllForTest() {
        mStaticArray.clear();
        mStaticArrayTotal = mStaticArrayTotalInUse = 0;
    }

private:
    void show(const std::string& stringIn, const cColor* colIn);
    void applyColour();
};
