#pragma once

// What the script benchmarks share: a quest set to a stage the way a game reaches it.

#include "story/cQuestData.h"

namespace scriptbench {

// -1 not started, 0 at its start, then stage n (a stage that completes the quest marks it complete).
inline void questAt(cQuestData* q, int stageIn) {
    if (!q) return;
    q->resetToEmpty_ForNewGame();
    if (stageIn < 0) return;
    q->mState = 1;
    q->mQuestCurrentlyAtNode = q;
    if (cQuestData* s = stageIn > 0 ? q->findChild(stageIn) : nullptr) {
        s->mState = 1;
        q->mQuestCurrentlyAtNode = s;
        if (s->mSetQuestCompleteIfThisIsReached) q->mState = 2;
    }
}

} // namespace scriptbench
