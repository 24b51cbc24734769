#pragma once

#include <cstdint>
#include <string>

#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "rules/cGameChanger.h"
#include "story/cDialogueManager.h"
#include "story/cWindow_Dialogue.h"

namespace testsupport {

// Moves a running dialogue on as a reader would, from a run's per-frame hook: once the shown line has typed out
// and a second has passed since the last step, a question is answered with its first answer whose text holds
// answerIn, and any other line is clicked past. lastStepIn keeps the frame of the last step between calls; a long
// conversation may read faster, gapFramesIn apart.
inline void dialogue_StepTowardAnswer(int64_t frameIn, int64_t& lastStepIn, const std::string& answerIn,
                                      int64_t gapFramesIn = 60) {
    cWindow_Dialogue* box = cWindow_Dialogue::mSpecificClassInstance;
    if (!box || !cDialogueManager::isActive() ||
        box->mCurrentState != cWindow_Dialogue::STATE_SHOWING_FINISHEDPLAYINGTEXT || frameIn < lastStepIn + gapFramesIn)
        return;
    lastStepIn = frameIn;
    if (!cDialogueManager::mChoice_IsActive) {
        box->input_ProcessClick();
        return;
    }
    for (int i = 0; i < cDialogueManager::MAX_CHOICES; i++) {
        const cDialogueChoice* c = cDialogueManager::mChoice[static_cast<size_t>(i)].get();
        if (c && c->mIsActive && c->mPreSorted_Text.find(answerIn) != std::string::npos) {
            cDialogueManager::choice_Process(i);
            return;
        }
    }
}

// Puts the hero just below where a townsperson stands now, as a player walks up to talk: one who wanders about his
// spot may be a step off it whenever the run comes by, and a talk is only in reach within a tile. Call it some
// frames before the interact press, so the hero's reach has met him by then.
inline void hero_StepBelow(cEntity* heroIn, const cCharacterData* characterIn, float belowIn = 0.7f) {
    if (!heroIn || !characterIn) return;
    const cMapPosition& at = characterIn->mMapPosition_Current_;
    cGameChanger::teleport_SendEntityTo(heroIn, at.mX, at.mY + belowIn, at.mMapIndex, true);
}

} // namespace testsupport
