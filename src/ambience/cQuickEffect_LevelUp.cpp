/*
 * Serves level-up effects through the shared pool helpers, on statics that belong to this kind
 * alone.
 */
#include "ambience/cQuickEffect_LevelUp.h"

cQuickEffect_LevelUp* cQuickEffect_LevelUp::request(pf::Vec2 posIn, pf::Object* parentIn, int sortOrderIn) {
    return requestFromPool<cQuickEffect_LevelUp>("cQuickEffect_LevelUp", mStatic_Prefab, mStatic_Container,
                                                 mStatic_Container_Total, posIn, parentIn, sortOrderIn);
}

void cQuickEffect_LevelUp::resetToEmpty_ForNewGame() {
    hideAll(mStatic_Container, mStatic_Container_Total);
}

void cQuickEffect_LevelUp::onDestroy() {
    // Leaves the static container first, as its plain pointer would otherwise outlast the
    // destroyed effect.
    forget<cQuickEffect_LevelUp>(mStatic_Container, mStatic_Container_Total, this);
    cQuickEffect::onDestroy();
}
