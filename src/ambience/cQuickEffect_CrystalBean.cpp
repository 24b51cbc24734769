/*
 * Ties the crystal bean effect to the shared pool helpers, passing this kind's own static
 * template, container and count.
 */
#include "ambience/cQuickEffect_CrystalBean.h"

cQuickEffect_CrystalBean* cQuickEffect_CrystalBean::request(pf::Vec2 posIn, pf::Object* parentIn, int sortOrderIn) {
    return requestFromPool<cQuickEffect_CrystalBean>("cQuickEffect_CrystalBean", mStatic_Prefab, mStatic_Container,
                                                     mStatic_Container_Total, posIn, parentIn, sortOrderIn);
}

void cQuickEffect_CrystalBean::resetToEmpty_ForNewGame() {
    hideAll(mStatic_Container, mStatic_Container_Total);
}

void cQuickEffect_CrystalBean::onDestroy() {
    // The container holds plain pointers and outlives the effect, so the entry goes before the
    // base class finishes.
    forget<cQuickEffect_CrystalBean>(mStatic_Container, mStatic_Container_Total, this);
    cQuickEffect::onDestroy();
}
