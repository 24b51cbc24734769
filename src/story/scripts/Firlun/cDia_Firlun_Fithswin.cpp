/*
 * Builds the talk of a guard before a gate, chosen from two states: how far his quest has come and
 * whether the gate's switch is on. The tests run in a fixed order and the first that fits wins, so
 * moving one changes who hears what. An unstarted quest starts at the end of his story, and it
 * completes on a talk with the switch on.
 */
#include "story/scripts/Firlun/cDia_Firlun_Fithswin.h"

#include "content/DBCharacterBH.h"
#include "content/DBPOIBH.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;
} // namespace

void cDia_Firlun_Fithswin::diaConstruct_Entry() {
    const std::string firlun = P::name(DBPOIBH::rSettlement_Firlun), ruins = P::name(DBPOIBH::rDungeon_LuppiRuins);
    const auto f = arg("firlun", firlun);
    const auto r = arg("ruins", ruins);
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Fithswin.Revived.1");
    } else if (questNotComplete() && switchCheck(SWITCH_GATE)) {
        // A player who opened the gate before ever meeting him is rewarded all the same: the stage completes a
        // quest that never started.
        P::say(*this, "Fithswin.Reward.1");
        // With the switch on and the quest unstarted, the next test would fit as well; coming
        // first is what gives the reward instead of the story.
        P::say(*this, "Fithswin.Reward.2")->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
    } else if (questNotStarted()) {
        P::say(*this, "Fithswin.Intro.1", f);
        P::reply(*this, "Fithswin.Intro.Player.1", arg("ghenril", P::name(DBCharacterBH::rAshwick_Ghenril)),
                 arg("estelene", P::name(DBCharacterBH::rFirlun_Estelene)));
        P::says(*this, "Fithswin.Intro", 2, 4);
        P::reply(*this, "Fithswin.Intro.Player.2");
        P::says(*this, "Fithswin.Intro", 5, 6);
        P::say(*this, "Fithswin.Intro.7", r);
        P::say(*this, "Fithswin.Intro.8");
        P::reply(*this, "Fithswin.Intro.Player.3", r)->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
    } else if (!questNotComplete()) {
        P::says(*this, "Fithswin.Done", 1, 2);
    } else {
        // What is left is a started quest with the gate still shut. Neither answer below sets an
        // action, so the explanation can be heard on every visit.
        P::say(*this, "Fithswin.Wait.1");
        P::say(*this, "Fithswin.Wait.2", f);
        cDiaNode* choice = nullptr;
        choice_Setup(choice, P::line("Fithswin.Wait.Question"), false, nullptr);
        addChoice(choice, P::line("Fithswin.Wait.How"));
        P::says(*this, "Fithswin.How", 1, 3, r);
        P::reply(*this, "Fithswin.How.Player", r);
        addChoice(choice, P::line("Fithswin.Wait.Fine"));
        P::says(*this, "Fithswin.Fine", 1, 2);
    }
}
