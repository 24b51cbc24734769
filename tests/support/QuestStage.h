#pragma once

#include "story/cQuestData.h"

namespace testsupport {

// The quest standing at its start, or at a stage, without running any stage's action (as another town's script or
// an earlier talk would have left it).
inline void questAt(cQuestData* q, int stageIn) {
    q->resetToEmpty_ForNewGame();
    q->mState = 1;
    q->mQuestCurrentlyAtNode = q;
    if (cQuestData* s = stageIn > 0 ? q->findChild(stageIn) : nullptr) {
        s->mState = 1;
        q->mQuestCurrentlyAtNode = s;
    }
}

} // namespace testsupport
