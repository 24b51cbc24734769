/*
 * Builds a companion's talk from two facts, the quest's stage and SWITCH_COMPANION. At stage 1
 * nothing is said; with the switch on, the talk ends by setting stage 1. With it off, the
 * companion asks for help until the quest is started and afterwards only reminds.
 */
#include "story/scripts/Services/cDia__Companion.h"

#include "content/DBPOIBH.h"
#include "content/DBSwitchBH.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;

// The companion's named line (its first companion speaks it).
template <class... A> cDiaNode* companion(cDia& d, std::string_view nameIn, const A&... argsIn) {
    // The pack may be empty, and then P::line gets the name alone.
    if constexpr (sizeof...(A) == 0)
        return d.addCompanion(P::line(nameIn));
    else
        return d.addCompanion(P::line(nameIn, argsIn...));
}
cDiaNode* companions(cDia& d, std::string_view prefixIn, int fromIn, int toIn) {
    cDiaNode* last = nullptr;
    for (int i = fromIn; i <= toIn; i++)
        last = companion(d, std::string(prefixIn) + "." + std::to_string(i));
    // Null when toIn is below fromIn, so attach an action only for a range that holds a line.
    return last;
}
} // namespace

void cDia__Companion::diaConstruct_Entry() {
    // Stage 1 is the joined companion: the event that starts this talk has nothing more to say.
    if (questCheck(1)) return;
    const std::string fort = P::name(DBPOIBH::rDungeon_FortHinuol);
    if (switchCheck(DBSwitchBH::SWITCH_COMPANION)) {
        // The switch can be on before the quest was ever started; the opening lines differ, yet
        // both paths end at stage 1.
        if (questNotStarted()) {
            companions(*this, "Companion.Freed", 1, 2);
            P::reply(*this, "Companion.Freed.Player.1");
        } else {
            companion(*this, "Companion.Found.1");
            companion(*this, "Companion.Found.2", arg("fort", fort));
            P::reply(*this, "Companion.Found.Player.1");
        }
        companions(*this, "Companion.Join", 1, 4);
        // The stage's action unlocks the companion.
        companion(*this, "Companion.Join.5")->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
        return;
    }
    companions(*this, "Companion.Trapped", 1, 2);
    if (questStarted()) {
        companion(*this, "Companion.Waiting.1");
        companion(*this, "Companion.Waiting.2", arg("fort", fort));
        return;
    }
    companions(*this, "Companion.Ask", 1, 2);
    P::reply(*this, "Companion.Ask.Player.1");
    companion(*this, "Companion.Ask.3", arg("fort", fort));
    companion(*this, "Companion.Ask.4", arg("fort", fort));
    // Starting the quest on the closing reply makes a later talk take the waiting branch while the
    // switch is off.
    P::reply(*this, "Companion.Ask.Player.2")->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
}
