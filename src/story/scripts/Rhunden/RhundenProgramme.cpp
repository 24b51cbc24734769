#include "story/scripts/Rhunden/RhundenProgramme.h"

#include <string>

#include "content/DBItemBH.h"
#include "entities/cEntity.h"
#include "entities/cPlayerData.h"
#include "story/cDialogueManager.h"
#include "story/scripts/cDiaPattern.h"

namespace rhunden {
namespace {
using P = cDiaPattern;
using fmt::arg;

std::string named(const char* prefixIn, const char* restIn) {
    return std::string(prefixIn) + "." + restIn;
}
} // namespace

bool programme_SkillCheck(const cSkillData* skillIn) {
    // A player without player data has no level to show, not a level of 0 that might pass by mistake.
    const cEntity* e = cDialogueManager::mSource_PlayerEntity;
    if (!e || !e->mPlayerData) return false;
    return P::skillLevel(skillIn) >= PROGRAMME_LEVEL;
}

void programme_Entry(cDia& d, const char* prefixIn, const cSkillData* skillIn, bool passedIn) {
    if (cDia::character_HasJustBeenRevived()) {
        P::say(d, named(prefixIn, "Revived.1"));
        return;
    }
    const std::string skill = P::name(skillIn);
    const auto s = arg("skill", skill);
    if (d.questNotStarted()) {
        // The partner's name in the opening line is the salad's name, as the programme's own notice has it.
        const std::string salad = P::name(DBItemBH::rCooking_FriedRatTailSalad);
        P::says(d, named(prefixIn, "Offer"), 1, 4, arg("partner", salad), s)
            ->action_Set(cAction::crQuest_Start(d.mQuestRelated, nullptr));
    } else if (d.questCheck(0) && passedIn) {
        P::say(d, named(prefixIn, "Check.1"), s);
        P::says(d, named(prefixIn, "Pass"), 1, 2);
        P::reply(d, named(prefixIn, "Pass.Player"));
        P::says(d, named(prefixIn, "Pass"), 3, 5)->action_Set(cAction::crQuest_Set(d.mQuestRelated, 1, nullptr));
    } else if (d.questCheck(0)) {
        P::say(d, named(prefixIn, "Check.1"), s);
        P::says(d, named(prefixIn, "Fail"), 1, 2, s);
    } else {
        P::says(d, named(prefixIn, "Done"), 1, 2);
    }
}
} // namespace rhunden
