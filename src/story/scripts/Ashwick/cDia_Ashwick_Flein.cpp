/*
 * Plays the opening question while the quest has not started, and afterwards a curt or warm
 * greeting chosen by regard. The opening's answer shifts that same regard, by 0.3 for yes and -0.2
 * for no, so it weighs on which greeting is heard later.
 */
#include "story/scripts/Ashwick/cDia_Ashwick_Flein.h"

#include "content/DBCharacterBH.h"
#include "content/DBCutsceneBH.h"
#include "story/cDialogueManager.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;
} // namespace

void cDia_Ashwick_Flein::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Flein.Revived.1");
        return;
    }
    if (questNotStarted()) {
        diaConstruct_Opening();
    } else if (character_Relationship_LessThan(RELATIONSHIP_CURT_BELOW)) {
        P::says(*this, "Flein.Curt", 1, 2);
    } else {
        P::say(*this, "Flein.Warm.1", arg("player", playerName()));
        P::say(*this, "Flein.Warm.2");
    }
}

// Neither answer starts the quest here, so the opening is built again in any talk for which
// questNotStarted() still holds.
void cDia_Ashwick_Flein::diaConstruct_Opening() {
    // The one talked to is Flein: his own regard for the player moves with the answer.
    const cCharacterData* self = cDialogueManager::mSource_TalkingToCharacter;
    const std::string ghenril = P::name(DBCharacterBH::rAshwick_Ghenril);
    const auto g = arg("ghenril", ghenril);
    P::say(*this, "Flein.Opening.1", arg("player", playerName()));
    P::say(*this, "Flein.Opening.2");
    cDiaNode* choice = nullptr;
    choice_Setup(choice, P::line("Flein.Opening.Question"), false, nullptr);

    // Lines added from here belong to this answer until the next addChoice. Both answers queue the
    // same walk to the elder, so the scene goes on whichever is picked.
    addChoice(choice, P::line("Flein.Opening.Yes"));
    P::say(*this, "Flein.Yes.1");
    P::say(*this, "Flein.Yes.2", g)
        ->action_Set(cAction::crCharacterRelationshipMod(self, RELATIONSHIP_TRAINING, nullptr));
    addCutsceneEvent(DBCutsceneBH::CUTSCENE_EVENT___ASHWICK_FLEIN_WALKTOELDER);

    addChoice(choice, P::line("Flein.Opening.No"));
    P::says(*this, "Flein.No", 1, 2);
    P::say(*this, "Flein.No.3", g)->action_Set(cAction::crCharacterRelationshipMod(self, RELATIONSHIP_LIED, nullptr));
    addCutsceneEvent(DBCutsceneBH::CUTSCENE_EVENT___ASHWICK_FLEIN_WALKTOELDER);
}
