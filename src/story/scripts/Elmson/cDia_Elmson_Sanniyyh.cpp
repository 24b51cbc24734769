/*
 * Builds one guard's whole talk in a single pass: a revival greeting, or an opening line followed
 * by the part that fits the quest's state. The first talk starts the quest, a later one with the
 * bones completes it, and after that only the opening line is left.
 */
#include "story/scripts/Elmson/cDia_Elmson_Sanniyyh.h"

#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "content/DBQuestBH.h"
#include "story/scripts/cDiaPattern.h"

namespace {
constexpr int BONES_WANTED = 10;
}

void cDia_Elmson_Sanniyyh::diaConstruct_Entry() {
    using P = cDiaPattern;
    if (character_HasJustBeenRevived()) {
        P::says(*this, "Sanniyyh.Revived", 1, 2);
        return;
    }
    P::say(*this, questComplete(DBQuestBH::rMainQuest) ? "Sanniyyh.Open.After" : "Sanniyyh.Open");
    const std::string sinrock = P::name(DBPOIBH::rDungeon_Sinrock);
    const std::string bones = cDiaPattern::name(DBItemBH::rBoneBewitched);
    const auto s = fmt::arg("sinrock", sinrock);
    const auto b = fmt::arg("bones", bones);
    const auto n = fmt::arg("count", BONES_WANTED);
    // The task starts on the first talk, without being asked; the bones stay with the player when it completes.
    if (questNotStarted()) {
        P::says(*this, "Sanniyyh.Task", 1, 2, s);
        P::say(*this, "Sanniyyh.Task.3", b, n)->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
    } else if (questNotComplete() && item_HasGot(DBItemBH::rBoneBewitched, BONES_WANTED)) {
        // Reached only on a later talk, since the first one takes the branch above even with ten
        // bones in hand. With 9 bones the reminder below is built instead.
        P::says(*this, "Sanniyyh.Proof", 1, 2, b, n);
        P::say(*this, "Sanniyyh.Proof.3")->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
    } else if (questNotComplete()) {
        P::says(*this, "Sanniyyh.Remind", 1, 3, s, b, n);
    }
}
