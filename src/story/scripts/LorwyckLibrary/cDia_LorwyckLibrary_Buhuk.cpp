#include "story/scripts/LorwyckLibrary/cDia_LorwyckLibrary_Buhuk.h"

#include "content/DBCharacterBH.h"
#include "content/DBCutsceneBH.h"
#include "core/cUtil.h"
#include "story/cDialogueManager.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;
} // namespace

bool cDia_LorwyckLibrary_Buhuk::specialCheck_HasGotAllOtherBooks(cEntity* e) {
    // The story's own test of the same run of books, so the librarian and the cutscenes never disagree.
    return DBCutsceneBH::specialCheck(e, DBCutsceneBH::SPECIALCHECK_ALLLEISUREBOOKSSOULBOUND);
}

void cDia_LorwyckLibrary_Buhuk::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Buhuk.Revived.1");
        return;
    }
    if (!mQuestRelated) {
        // Without his quest he can only send the player off to read; nothing is started or completed.
        cUtil::log("Dialogue - Buhuk has no library quest bound; he only sends the player to read");
    } else if (questNotStarted()) {
        const std::string buhuk = P::name(DBCharacterBH::rLorwyckLib_Buhuk);
        P::say(*this, "Buhuk.Offer.1", arg("buhuk", buhuk));
        P::say(*this, "Buhuk.Offer.2", arg("buhuk", buhuk));
        P::says(*this, "Buhuk.Offer", 3, 4);
        P::reply(*this, "Buhuk.Offer.Player");
        P::says(*this, "Buhuk.Offer", 5, 8);
        P::say(*this, "Buhuk.Offer.9")->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
        return;
    } else if (questCheck(1)) {
        P::says(*this, "Buhuk.Done", 1, 3);
        P::reply(*this, "Buhuk.Done.Player");
        return;
    } else if (specialCheck_HasGotAllOtherBooks(cDialogueManager::mSource_PlayerEntity)) {
        P::says(*this, "Buhuk.Worthy", 1, 2);
        P::reply(*this, "Buhuk.Worthy.Player.1");
        P::says(*this, "Buhuk.Worthy", 3, 6);
        P::reply(*this, "Buhuk.Worthy.Player.2");
        P::says(*this, "Buhuk.Worthy", 7, 10);
        // Stage 1 completes the quest; its action opens the secret room's door.
        P::say(*this, "Buhuk.Worthy.11")->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
        return;
    }
    P::says(*this, "Buhuk.Again", 1, 2);
    P::say(*this, "Buhuk.Again.3", arg("paarchmehnt", P::name(DBCharacterBH::rLorwyckLib_Paarchmehnt)));
}
