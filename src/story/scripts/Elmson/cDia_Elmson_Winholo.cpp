/*
 * Builds an armourer's talk: the schedule dispatch picks a scene, and the state of the main quest
 * picks the calm or the frightened wording within it. At work the player can reach the shop and,
 * until it is complete, the helm quest. The quest builder serves the offer and the check at stage
 * 0, and the same HELMS count feeds both its texts and its item test.
 */
#include "story/scripts/Elmson/cDia_Elmson_Winholo.h"

#include "content/DBCharacterBH.h"
#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "content/DBQuestBH.h"
#include "items/cItemData.h"
#include "story/cQuestData.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;

bool calm() {
    return cDia::questComplete(DBQuestBH::rMainQuest);
}
} // namespace

void cDia_Elmson_Winholo::diaConstruct_Entry() {
    P::schedule_DispatchAll(*this);
}

void cDia_Elmson_Winholo::diaConstruct_Revived() {
    P::says(*this, "Winholo.Revived", 1, 2);
}

void cDia_Elmson_Winholo::diaConstruct_AtWork() {
    P::say(*this, "Winholo.Work.1");
    if (!calm()) P::say(*this, "Winholo.Work.Ghosts.2");
    cDiaNode* choice = nullptr;
    choice_Setup(choice, P::line("Winholo.Work.Question"), false, nullptr);
    if (mShopRelated) addChoice_Shop(choice, mShopRelated, nullptr);
    // The null test has to come first, since the option's text is read from the quest itself.
    // Unstarted counts as not complete, so this one option leads to both the offer and the later
    // check.
    if (mQuestRelated && questNotComplete()) {
        addChoice(choice, mQuestRelated->getNameForDialogueChoice());
        addDiaConstructFunction(P::delegate(*this, &cDia_Elmson_Winholo::diaConstruct_Quest));
    }
    addChoice(choice, P::line("Winholo.Work.Goodbye"));
    P::say(*this, calm() ? "Winholo.Work.Farewell.Calm" : "Winholo.Work.Farewell.Ghosts");
}

void cDia_Elmson_Winholo::diaConstruct_AtHome() {
    if (calm()) {
        P::says(*this, "Winholo.Home.Calm", 1, 2);
        return;
    }
    P::says(*this, "Winholo.Home.Ghosts", 1, 2);
    P::reply(*this, "Winholo.Home.Ghosts.Player");
    P::say(*this, "Winholo.Home.Ghosts.3");
}

void cDia_Elmson_Winholo::diaConstruct_AtLeisure() {
    P::say(*this, "Winholo.Leisure.1");
    if (!calm()) P::says(*this, "Winholo.Leisure.Ghosts", 2, 3);
}

void cDia_Elmson_Winholo::diaConstruct_WalkingToWork() {
    P::says(*this, "Winholo.ToWork", 1, 2);
}

void cDia_Elmson_Winholo::diaConstruct_WalkingToHome() {
    P::say(*this, "Winholo.ToHome.1");
}

void cDia_Elmson_Winholo::diaConstruct_WalkingToLeisure() {
    P::say(*this, calm() ? "Winholo.ToLeisure.Calm.1" : "Winholo.ToLeisure.Ghosts.1");
}

void cDia_Elmson_Winholo::diaConstruct_Quest(cDiaNode*& firstNode) {
    P::Branch b;
    const cItemData* helm = DBItemBH::rIron_Helm;
    // The wording comes from the item's own name for 15 pieces, or is empty if the item is null.
    // The text is kept in a local because fmt::arg only refers to it.
    const std::string helms = helm ? helm->getName_WithQuantity(HELMS) : std::string();
    const auto hs = arg("helms", helms);
    const std::string miText = P::name(DBCharacterBH::rFirlun_Milland);
    const auto mi = arg("milland", miText);
    const std::string fiText = P::name(DBPOIBH::rSettlement_Firlun);
    const auto fi = arg("firlun", fiText);
    if (questNotStarted()) {
        P::says(*this, "Winholo.Offer", 1, 2);
        if (!calm()) P::say(*this, "Winholo.Offer.Ghosts.3");
        P::say(*this, "Winholo.Offer.4", hs);
        P::says(*this, "Winholo.Offer", 5, 6);
        cDiaNode* choice = nullptr;
        choice_Setup(choice, P::line("Winholo.Offer.Question"), false, nullptr);
        addChoice(choice, P::line("Winholo.Offer.Yes"));
        P::say(*this, "Winholo.Yes.1");
        P::say(*this, "Winholo.Yes.2", mi, fi)->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
        addChoice(choice, P::line("Winholo.Offer.No"));
        // Saying no sets no action, so the offer is made again next time.
        P::say(*this, "Winholo.No.1");
    } else if (questCheck(0)) {
        P::say(*this, "Winholo.Check.1");
        cDiaNode* choice = nullptr;
        choice_Setup(choice, P::line("Winholo.Check.Question", hs), false, nullptr);
        // With 14 helms only the answer below is offered; with 15 the player can choose either.
        if (item_HasGot(helm, HELMS)) {
            addChoice(choice, P::line("Winholo.Check.HandOver", hs));
            P::says(*this, "Winholo.Done", 1, 3);
            // The helms stay with the player: the stage only pays.
            P::say(*this, "Winholo.Done.4")->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
        }
        addChoice(choice, P::line("Winholo.Check.NotYet"));
        P::says(*this, "Winholo.Remind", 1, 2);
        // Repeats the names given in Winholo.Yes.2, for a player who has forgotten where to go.
        P::say(*this, "Winholo.Remind.3", mi, fi);
    }
    firstNode = b.first();
}
