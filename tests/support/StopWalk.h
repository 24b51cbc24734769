#pragma once

// A run test's walk past a town's residents, doors and chests, driven from the run's per-frame hook the way a
// player plays it: the hero is brought beside each in turn, the interact press goes to the player's own
// interaction finder, talks are read through by their answers, an item box is acknowledged with its OK and an
// opened chest is emptied with its take-all and closed.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayer.h"
#include "menus/cWindow_Inventory_Other.h"
#include "menus/cWindow_Inventory_Player.h"
#include "rules/cGameChanger.h"
#include "story/cDialogueChoice.h"
#include "story/cDialogueManager.h"
#include "story/cInteractionManager.h"
#include "story/cWindow_Dialogue.h"
#include "support/DialogueSteps.h"
#include "text/cLanguageDia.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/messages/cWindow_Message.h"

namespace testsupport {

// The first of the wanted answer texts the shown question offers, or none.
inline std::string shownAnswer(std::initializer_list<std::string> partsIn) {
    for (const std::string& part : partsIn)
        for (int i = 0; i < cDialogueManager::MAX_CHOICES; i++) {
            const cDialogueChoice* c = cDialogueManager::mChoice[static_cast<size_t>(i)].get();
            if (c && c->mIsActive && c->mPreSorted_Text.find(part) != std::string::npos) return part;
        }
    return std::string(1, '\x01');
}

// A line's text up to its first field, enough to find it among the shown answers.
inline std::string head(const char* nameIn) {
    const std::string s(cLanguageDia::get(nameIn));
    return s.substr(0, s.find('{'));
}

inline bool showing(const char* nameIn) {
    const cWindow_Dialogue* box = cWindow_Dialogue::mSpecificClassInstance;
    return box && cDialogueManager::isActive() && box->mCurrentText.find(head(nameIn)) != std::string::npos;
}

// One stop of a walk: the hero is brought below the spot and, once the finder has had time to see what stands
// there, presses interact; a talk it opens is read through, answering with the first of the wanted answers shown.
struct Stop {
    const char* what;
    std::function<std::pair<float, float>()> spot;
    std::vector<std::string> answers;
    // Whether the stop is done: read once its talk has ended (or, for a door or a chest, a while after the press).
    std::function<bool()> done;
};

// Walks the stops in order from a run's per-frame hook; at counts the stops done.
struct StopWalk {
    std::vector<Stop> stops;
    size_t at = 0;
    int64_t arrivedAt = -1, pressedAt = -1, lastStep = 0, boxSince = -1, chestSince = -1;
    void frame(int64_t f, cPlayer* p, cEntity* e) {
        if (at >= stops.size()) return;
        // A message box (an item given) holds the game until its OK is clicked, as the player does once it shows.
        const cWindow_Message* box = cWindow_Message::mSpecificClassInstance;
        if (box && box->mIsActive && cWindow_Message::getCurrent()) {
            if (boxSince < 0) boxSince = f;
            if (f >= boxSince + 30) {
                cWindow_Message::button_OKClicked();
                boxSince = -1;
            }
            return;
        }
        boxSince = -1;
        // An opened chest: its take-all, then its close button, as the player clicks them.
        cWindow_Inventory_Other* chest = p->mPlayerWindow ? p->mPlayerWindow->mWindow_Inventory_Other : nullptr;
        cWindow_Inventory* bag = p->mPlayerWindow ? p->mPlayerWindow->mWindow_Inventory_Player : nullptr;
        if (chest && chest->mIsActive) {
            if (chestSince < 0) chestSince = f;
            if (f == chestSince + 30 && chest->mButton_TakeAll)
                chest->button_HandleClick(chest->mButton_TakeAll, nullptr);
            if (f >= chestSince + 60)
                for (cWindow_Inventory* w : {static_cast<cWindow_Inventory*>(chest), bag})
                    if (w && w->mIsActive && w->mButton_Close) w->button_HandleClick(w->mButton_Close, nullptr);
            return;
        }
        chestSince = -1;
        Stop& s = stops[at];
        if (arrivedAt < 0) {
            const auto [x, y] = s.spot();
            cGameChanger::teleport_SendEntityTo(e, x, y, 0, true);
            arrivedAt = f;
            return;
        }
        if (pressedAt < 0 && f >= arrivedAt + 20) {
            if (cInteractionManager* im = p->getInteractionManager()) im->interaction_RequestProcess(false);
            pressedAt = f;
            return;
        }
        if (pressedAt < 0) return;
        if (cDialogueManager::isActive()) {
            std::string answer(1, '\x01');
            for (const std::string& a : s.answers)
                if (shownAnswer({a}) == a) {
                    answer = a;
                    break;
                }
            testsupport::dialogue_StepTowardAnswer(f, lastStep, answer, 12);
            return;
        }
        if (f < pressedAt + 60) return;
        if (!s.done()) {
            // Nothing came of the press (a press just after a talk is not taken, and a wandering resident may have
            // stepped out of reach): step up beside it again and press once more.
            if (f >= pressedAt + 120) arrivedAt = pressedAt = -1;
            return;
        }
        at++;
        arrivedAt = pressedAt = -1;
    }
};

inline cEntity* liveEntityOf(const cCharacterData* c) {
    return c && c->mLinkedPlaceholder ? c->mLinkedPlaceholder->mLinkedEntity : nullptr;
}

// Just below a character's live entity, or below where its record has it while it has none (out of the
// presenter's reach, it comes alive once the hero is there).
inline std::pair<float, float> below(cCharacterData* c) {
    if (const cEntity* e = liveEntityOf(c); e && e->mMapPosition)
        return {e->mMapPosition->mX, e->mMapPosition->mY + 0.9f};
    if (!c) return {0, 0};
    return {c->mMapPosition_Current_.mX, c->mMapPosition_Current_.mY + 0.9f};
}

} // namespace testsupport
