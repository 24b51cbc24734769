/*
 * Serves the blood wave through the shared pool helpers, with the map presenter's ambience node in
 * place of the caller's parent.
 */
#include "ambience/cQuickEffect_LorwyckBloodWave.h"

#include "world/cMapPresenter.h"

cQuickEffect_LorwyckBloodWave* cQuickEffect_LorwyckBloodWave::request(pf::Vec2 posIn, pf::Object*, int sortOrderIn) {
    // The ambience node is looked up per request and not stored, so it follows the presenter.
    return requestFromPool<cQuickEffect_LorwyckBloodWave>("cQuickEffect_LorwyckBloodWave", mStatic_Prefab, mStatic_Container,
                                            mStatic_Container_Total, posIn, cMapPresenter::mParentNode_Ambience,
                                            sortOrderIn);
}

void cQuickEffect_LorwyckBloodWave::resetToEmpty_ForNewGame() {
    hideAll(mStatic_Container, mStatic_Container_Total);
}

void cQuickEffect_LorwyckBloodWave::onDestroy() {
    // The container is static and outlives this object, so its entry must go first.
    forget<cQuickEffect_LorwyckBloodWave>(mStatic_Container, mStatic_Container_Total, this);
    cQuickEffect::onDestroy();
}
