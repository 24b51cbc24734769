#pragma once

#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Math.h"

namespace pf {
class Object;
class ParticleSystem;
class SortingGroup;
} // namespace pf

// A pooled one-shot particle effect: it plays from its request until its particle system stops, then waits
// idle in its kind's pool for the next request. The effects play no sound; callers play their own. Each kind
// keeps its template and pool through cQuickEffectPool.
class cQuickEffect : public pf::Component {
public:
    pf::ParticleSystem* mParticleSystem = nullptr;
    pf::SortingGroup* mSortingGroup = nullptr;
    bool mIsActive = false;
    bool mIsActive_HasBeenSet = false;

    void setActive(bool valIn);

    void onCreate() override;
    void onDestroy() override;

    // Pools start with room for 5 and grow by 10.
    static constexpr int POOL_START = 5;
    static constexpr int POOL_GROWTH = 10;

    // Where a kind hangs the effects it makes: under the caller's parent, or under the map presenter's
    // ambience node whatever the caller passes.
    enum class NewParent { Caller, AmbienceNode };

protected:
    // The untyped halves of a request, so the pools stay typed without repeating the placing.
    static bool noTemplate(std::string_view classNameIn, const std::string& prefabIn);
    static pf::Object* makeFromTemplate(const std::string& prefabIn, pf::Object* parentIn);
    static pf::Object* ambienceNode();
    static void place(cQuickEffect* e, pf::Vec2 posIn, int sortOrderIn);
};
