/*
 * Turns the state of the related quest into the ghost's talk: a murmur before the start, the whole
 * tale at stage 0, and no lines once stage 0 has passed.
 */
#include "story/scripts/Pets/cDia_Misc_LostBrother.h"

#include "content/DBCharacterBH.h"
#include "content/DBCutsceneBH.h"
#include "story/scripts/cDiaPattern.h"

void cDia_Misc_LostBrother::diaConstruct_Entry() {
    using P = cDiaPattern;
    const std::string brother = P::name(DBCharacterBH::rElmson_Esrell);
    const auto b = fmt::arg("brother", brother);
    if (questNotStarted()) {
        P::says(*this, "LostBrother.Murmur", 1, 2, b);
    } else if (questCheck(0)) {
        P::says(*this, "LostBrother.Tell", 1, 2, b);
        P::reply(*this, "LostBrother.Tell.Player.1", b);
        P::says(*this, "LostBrother.Tell", 3, 4, b);
        P::reply(*this, "LostBrother.Tell.Player.2");
        P::says(*this, "LostBrother.Tell", 5, 13, b);
        // He fades as he finishes; Esrell hears the story only once the talk is over.
        P::say(*this, "LostBrother.Tell.14")->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
        // Sits in the stage 0 branch beside the step to stage 1, so a later talk no longer asks
        // for the scene.
        addCutsceneEvent(DBCutsceneBH::CUTSCENE_EVENT___LOSTBROTHER_LEAVE);
    }
}
