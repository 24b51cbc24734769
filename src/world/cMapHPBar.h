#pragma once
#include <cstdint>
#include <vector>

#include "core/cPercChanger.h"
#include "platform/Component.h"
#include "platform/Math.h"

class cEntity;
class cMapObject;
namespace pf {
class Object;
class SpriteRenderer;
} // namespace pf

// A small health bar over an entity or a map object whose hit points are not full. Pooled; it eases its fill
// towards each new value, hides itself once a pooled bar has emptied, and for everyone but player characters
// turns invisible while full.
class cMapHPBar : public pf::Component {
public:
    static constexpr int INITIAL_SIZE = 40;
    static constexpr int GROW_STEP = 14;

    inline static std::vector<cMapHPBar*> mStaticArray;
    inline static int32_t mStaticArrayTotal = 0;
    inline static int32_t mStaticArrayTotalInUse = 0;

    bool mCreatedFromPool = false;
    bool mIsActive = false;
    bool mIsActive_HasBeenSetYet = false;
    bool mHasBeenSetSinceSpawning = false;
    cPercChanger mPercChanger_Bar{1.0f, 1.0f, 0.15f};
    cEntity* mLinked_Entity = nullptr;
    cMapObject* mLinked_MapObject = nullptr;
    // The fill: the template's first child, scaled horizontally by the fill fraction.
    pf::Object* mTransform_HPBar = nullptr;
    std::vector<pf::SpriteRenderer*> mSpriteRendererArray;
    bool mSetInvisibleWhenFull = true;
    pf::Vec2 mOriginalScale{1, 1};
    bool mSetInvisibleIfFull = true;

    // A bar attached to its owner (one of the two is null).
    static cMapHPBar* container_SpawnNew(cEntity* eIn, cMapObject* moIn);
    static cMapHPBar* container_FindFree();
    // A map load: every bar is hidden but the shown ones of party creatures.
    static void container_ClearAll_();
    static void container_CompletelyDeleteAll_() { mStaticArrayTotalInUse = 0; }

    void initFromJustSpawned(bool createdFromPool);
    // A pool never shrinks, but a bar's object can still be destroyed with the one it hangs under (a scene torn
    // down round a player character that showed its bar): the entry leaves the pool so no one is handed a dead bar.
    void onDestroy() override;
    cMapHPBar* setActive(bool valIn);
    void set(float val, float max);
    void set_Immediate(float val, float max);
    void sync();
    void update() override;

    static void resetAllForTest() {
        mStaticArray.clear();
        mStaticArrayTotal = mStaticArrayTotalInUse = 0;
    }

private:
    void parkUnderKeepingNode();
};
