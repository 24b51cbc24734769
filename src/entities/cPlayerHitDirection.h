#pragma once

#include "core/cColor.h"
#include "core/cPercChanger.h"
#include "platform/Component.h"

class cEntity;
namespace pf {
class SpriteRenderer;
}

// A seat's aim arrow: two sprites under the steered entity that fade in while the attack is held and point along
// the aim. Its colour tells what is equipped: the reticule colour of the weapon's or tool's skill, white without one.
class cPlayerHitDirection : public pf::Component {
public:
    // Names of the two sprite children of the template.
    static constexpr const char* CHILD_MAIN = "main";
    static constexpr const char* CHILD_SUB = "sub";

    pf::SpriteRenderer* mSpriteRenderer_Main = nullptr;
    pf::SpriteRenderer* mSpriteRenderer_Sub = nullptr;
    cColor mColor{1, 1, 1, 1};
    // A full fade takes 1/6 second.
    cPercChanger mPercChanger_Alpha{0, 6, 0};

    void onCreate() override;

    void setColor(const cColor& c, bool syncNow);
    void setVisible(bool valIn, bool immediately);
    void syncAlpha(bool updateMainToo);
    // Once per physics step from the steered entity.
    void updateManual(cEntity* e);
};
