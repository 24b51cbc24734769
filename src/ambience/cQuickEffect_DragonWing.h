#pragma once

#include <string>
#include <vector>

#include "ambience/cQuickEffect.h"
#include "platform/Math.h"

namespace pf {
class Object;
}

// The dragon wing's flight: a pooled one-shot effect at each player carried home, from its template.
class cQuickEffect_DragonWing : public cQuickEffect {
public:
    // Loaded by the spawn manager; empty while the template is missing.
    inline static std::string mStatic_Prefab;
    // The pool: entries 0 to mStatic_Container_Total - 1 are the effects made so far.
    inline static std::vector<cQuickEffect_DragonWing*> mStatic_Container;
    inline static int mStatic_Container_Total = 0;

    // Plays the effect at a scene position; none (with a log line) without the template.
    static cQuickEffect_DragonWing* request(pf::Vec2 posIn, pf::Object* parentIn, int sortOrderIn);
    static cQuickEffect_DragonWing* request(pf::Vec2 posIn, int sortOrderIn) {
        return request(posIn, nullptr, sortOrderIn);
    }
    // Hides every effect made so far.
    static void resetToEmpty_ForNewGame();
    // Forgets the pool (its objects go with the scene).
    static void resetAllForTest() {
        mStatic_Container.clear();
        mStatic_Container_Total = 0;
    }

    void onDestroy() override;
};
