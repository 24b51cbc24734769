/*
 * Serves the blood effect through the shared pool helpers, always passing the map presenter's
 * ambience node as parent.
 */
#include "ambience/cQuickEffect_LorwyckBlood.h"

#include "world/cMapPresenter.h"

cQuickEffect_LorwyckBlood* cQuickEffect_LorwyckBlood::request(pf::Vec2 posIn, pf::Object*, int sortOrderIn) {
    // The node is read afresh at each call, so a request uses whichever node the presenter holds
    // then.
    return requestFromPool<cQuickEffect_LorwyckBlood>("cQuickEffect_LorwyckBlood", mStatic_Prefab, mStatic_Container,
                                            mStatic_Container_Total, posIn, cMapPresenter::mParentNode_Ambience,
                                            sortOrderIn);
}

void cQuickEffect_LorwyckBlood::resetToEmpty_ForNewGame() {
    hideAll(mStatic_Container, mStatic_Container_Total);
}

void cQuickEffect_LorwyckBlood::onDestroy() {
    // Comes before the base call so that the container keeps no pointer to a destroyed effect.
    forget<cQuickEffect_LorwyckBlood>(mStatic_Container, mStatic_Container_Total, this);
    cQuickEffect::onDestroy();
}
