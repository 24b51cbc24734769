#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/cColor.h"
#include "core/cPercChanger.h"
#include "platform/Component.h"
#include "platform/Math.h"

class cEntity;
class cMapPosition;
namespace pf {
class SpriteRenderer;
class TextRenderer;
} // namespace pf

// The name over one entity, for as long as the entity holds it: the name in a colour on a blurred plate
// sized to the text, just above the entity or above its health bar. It never expires; it can fade out when
// its entity dies for good and stays attached at alpha 0 until the entity gives it back. Pooled.
class cMapText_EntityName : public pf::Component {
public:
    static constexpr int INITIAL_SIZE = 40;
    static constexpr int GROW_STEP = 10;
    // The plate reaches a little past the text on every side.
    static constexpr float BACKBLUR_MARGIN_X = 1.72f;
    static constexpr float BACKBLUR_MARGIN_Y = 1.35f;
    // Sitting on a health bar the label is a little smaller, so the two read as one.
    static constexpr float ON_HPBAR_SCALE = 0.9f;
    inline static const std::string TEXT_DEAD = "Dead";

    bool mIsActive = false;
    float mTimeLeft = 1.0f;
    cEntity* mLinked_Entity = nullptr;
    pf::Vec2 mOriginalScale{1, 1};
    float mManualScale = 1.0f;
    pf::TextRenderer* mRichText = nullptr;
    cColor mColor;
    pf::Vec2 mPosition;
    std::unique_ptr<cPercChanger> mPercChanger_Alpha;
    pf::SpriteRenderer* mBackBlur_SpriteRenderer = nullptr;
    float mBackBlur_OriginalBoundsSizeX = 1.0f;
    float mBackBlur_OriginalBoundsSizeY = 1.0f;

    inline static std::vector<cMapText_EntityName*> mStaticArray;
    inline static int32_t mStaticArrayTotal = 0;
    inline static int32_t mStaticArrayTotalInUse = 0;

    // A label attached to eIn, shown; null when the template is missing. The entity keeps it.
    static cMapText_EntityName* container_SpawnNew(cEntity* eIn);
    static cMapText_EntityName* container_FindFree();
    // Hides every label (a map load or clear).
    static void container_ClearAll();

    bool initFromJustSpawned();
    // A label standing alone at a map position, half a tile north of it; a null colour is white.
    bool initFromNewData(const std::string& stringIn, const cColor* colIn, const cMapPosition& mapPositionIn);
    // The entity's name (with "Dead" under it when the entity is dead) in colIn, white when null.
    void setText(const std::string& nameIn, const cEntity* e, const cColor* colIn, float scaleIn);
    // Above the entity, or on its health bar when it has one or forceSetAsMapHPBar.
    void syncPosition(bool forceSetAsMapHPBar);
    // Hidden labels stay in use (a rider's name while it rides).
    void setHidden(bool valIn);
    void setSortingOrder(const cMapPosition& p);
    void setActive(bool valIn);
    void fadeOut();
    // The fade, stepped by the entity's physics step.
    void updateManual();

    // Forgets the pool (the scene objects went with the test's scene).
    static void resetAllForTest() {
        mStaticArray.clear();
        mStaticArrayTotal = mStaticArrayTotalInUse = 0;
    }

private:
    void applyColour();
    void opaque();
};
