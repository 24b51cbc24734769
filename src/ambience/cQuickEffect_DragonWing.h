#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace pf {
class Object;
}

// A pooled one-shot particle effect from its template.
class cQuickEffect_DragonWing : public pf::Component {
public:
    // Loaded by the spawn manager; none while the template is missing.
    inline static std::string mStatic_Prefab; // the template's resource path
    inline static std::vector<cQuickEffect_DragonWing*> mPool;

    // Plays the effect at a scene position; none (with a log line) without the template.
    static cQuickEffect_DragonWing* request(pf::Vec2 posIn, pf::Object* parentIn, int sortOrderIn);
    static cQuickEffect_DragonWing* request(pf::Vec2 posIn, int sortOrderIn) {
        return request(posIn, nullptr, sortOrderIn);
    }
    // Hides every instance.
    static void resetToEmpty_ForNewGame();
};
