/*
 * Serves dragon wing effects through the shared pool helpers, with this kind's own static template
 * and container.
 */
#include "ambience/cQuickEffect_DragonWing.h"

cQuickEffect_DragonWing* cQuickEffect_DragonWing::request(pf::Vec2 posIn, pf::Object* parentIn, int sortOrderIn) {
    return requestFromPool<cQuickEffect_DragonWing>("cQuickEffect_DragonWing", mStatic_Prefab, mStatic_Container,
                                                    mStatic_Container_Total, posIn, parentIn, sortOrderIn);
}

void cQuickEffect_DragonWing::resetToEmpty_ForNewGame() {
    hideAll(mStatic_Container, mStatic_Container_Total);
}

void cQuickEffect_DragonWing::onDestroy() {
    // The static container keeps plain pointers, so this effect leaves it before the base class's
    // own clean-up runs.
    forget<cQuickEffect_DragonWing>(mStatic_Container, mStatic_Container_Total, this);
    cQuickEffect::onDestroy();
}
