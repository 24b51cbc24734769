/*
 * Serves the appearing effect through the shared pool helpers, on this kind's own static template
 * and container and under the map presenter's ambience node.
 */
#include "ambience/cQuickEffect_TeleportNPC_Appear.h"

#include "world/cMapPresenter.h"

cQuickEffect_TeleportNPC_Appear* cQuickEffect_TeleportNPC_Appear::request(pf::Vec2 posIn, pf::Object*,
                                                                          int sortOrderIn) {
    // The caller's parent is left unnamed because it plays no part; the node is read at the moment
    // of the request.
    return requestFromPool<cQuickEffect_TeleportNPC_Appear>("cQuickEffect_TeleportNPC_Appear", mStatic_Prefab,
                                                            mStatic_Container, mStatic_Container_Total, posIn,
                                                            cMapPresenter::mParentNode_Ambience, sortOrderIn);
}

void cQuickEffect_TeleportNPC_Appear::resetToEmpty_ForNewGame() {
    hideAll(mStatic_Container, mStatic_Container_Total);
}

void cQuickEffect_TeleportNPC_Appear::onDestroy() {
    // Drops the plain pointer from the static container before the base class finishes with the
    // object.
    forget<cQuickEffect_TeleportNPC_Appear>(mStatic_Container, mStatic_Container_Total, this);
    cQuickEffect::onDestroy();
}
