/*
 * Builds a hunt quest's talk as one chain of quest states: not started, started with 15 horns in
 * hand, started without them, finished. The offer and the reminder share one lambda for the threat
 * lines. Revival is tested first and ends the talk.
 */
#include "story/scripts/Rhunden/cDia_Rhunden_Saussy.h"

#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "items/cItemData.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;

constexpr int64_t HORNS = 15;
} // namespace

void cDia_Rhunden_Saussy::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Saussy.Revived.1");
        return;
    }
    const cItemData* horn = DBItemBH::rRhagdolosHorn;
    const std::string horns = horn ? horn->getName_WithQuantity(HORNS) : std::string();
    const std::string torjunn = P::name(DBPOIBH::rDungeon_Torjunn), pass = P::name(DBPOIBH::rDungeon_VundilPass);
    const auto h = arg("horns", horns);
    // Returns the last line's node, so the offer can hang the quest start on it; the reminder
    // ignores it and changes nothing.
    const auto threat = [&] {
        return P::says(*this, "Saussy.Threat", 1, 3, h, arg("place", torjunn), arg("pass", pass));
    };
    if (questNotStarted()) {
        P::says(*this, "Saussy.Offer", 1, 2);
        threat()->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
    } else if (questNotComplete() && item_HasGot(horn, HORNS)) {
        // Stage 1 completes the quest and takes the horns.
        P::says(*this, "Saussy.Done", 1, 3, h)->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
    } else if (questNotComplete()) {
        threat();
    } else {
        P::says(*this, "Saussy.Farewell", 1, 2);
    }
}
