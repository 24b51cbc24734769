/*
 * Builds a trader's talk, where the schedule dispatch chooses the scene and two states choose the
 * words: whether his own quest is complete (robbed or stocked) and whether the main quest is (calm
 * or ghosts). The work scene is the hub: it adds the shop and hangs the two quest builders behind
 * their options. Those builders hand their first node back through firstNode. Completing his own
 * quest also opens the useful half of the toy talk.
 */
#include "story/scripts/Elmson/cDia_Elmson_Vlendo.h"

#include "content/DBCharacterBH.h"
#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "content/DBQuestBH.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;

// Picks between the Calm and Ghosts wording. It asks about the main quest, not about this trader's
// own.
bool calm() {
    return cDia::questComplete(DBQuestBH::rMainQuest);
}
} // namespace

void cDia_Elmson_Vlendo::diaConstruct_Entry() {
    P::schedule_DispatchAll(*this);
}

void cDia_Elmson_Vlendo::diaConstruct_Revived() {
    P::say(*this, "Vlendo.Revived.1");
}

void cDia_Elmson_Vlendo::diaConstruct_AtWork() {
    // Read once, so that the greeting, the question and the quest option agree on the same state.
    const bool robbed = questNotComplete();
    if (robbed)
        P::says(*this, "Vlendo.Work.Robbed", 1, 2);
    else
        P::says(*this, "Vlendo.Work.Stocked", 1, 2);
    cDiaNode* choice = nullptr;
    choice_Setup(choice, P::line(robbed ? "Vlendo.Work.Robbed.Question" : "Vlendo.Work.Stocked.Question"), false,
                 nullptr);
    // Offered even while robbed: the shop then opens with every item locked.
    if (mShopRelated) addChoice_Shop(choice, mShopRelated, nullptr);
    // The option goes away once the quest is complete. The null test matters because the builder
    // passes mQuestRelated on to the quest actions.
    if (mQuestRelated && robbed) {
        addChoice(choice, P::line("Vlendo.Work.Wrong"));
        addDiaConstructFunction(P::delegate(*this, &cDia_Elmson_Vlendo::diaConstruct_Quest));
    }
    // Depends only on the other quest being at stage 0, so this option and the one above can stand
    // in the list together.
    if (questCheck(DBQuestBH::rElmson_Deeslthin, 0)) {
        addChoice(choice, P::line("Vlendo.Work.Toy", arg("toy", P::name(DBItemBH::rQuestItem_StuffedToy))));
        addDiaConstructFunction(P::delegate(*this, &cDia_Elmson_Vlendo::diaConstruct_Quest_StuffedToy));
    }
    addChoice(choice, P::line("Vlendo.Work.Goodbye"));
    P::say(*this, "Vlendo.Work.Farewell");
}

void cDia_Elmson_Vlendo::diaConstruct_AtHome() {
    if (questNotComplete()) {
        P::says(*this, "Vlendo.Home.Robbed", 1, 2);
        return;
    }
    P::says(*this, "Vlendo.Home.Stocked", 1, 2);
    if (!calm()) P::say(*this, "Vlendo.Home.Stocked.Ghosts.1");
}

void cDia_Elmson_Vlendo::diaConstruct_AtLeisure() {
    const std::string eText = P::name(DBPOIBH::rSettlement_Elmson);
    const auto e = arg("elmson", eText);
    if (questNotComplete()) {
        P::say(*this, "Vlendo.Leisure.Robbed.1", e);
        P::say(*this, calm() ? "Vlendo.Leisure.Robbed.Calm.2" : "Vlendo.Leisure.Robbed.Ghosts.2");
        P::say(*this, "Vlendo.Leisure.Robbed.3");
    } else {
        P::say(*this, "Vlendo.Leisure.Stocked.1");
        if (calm())
            P::say(*this, "Vlendo.Leisure.Stocked.Calm.2");
        else
            P::say(*this, "Vlendo.Leisure.Stocked.Ghosts.2", e);
        P::say(*this, "Vlendo.Leisure.Stocked.3");
    }
}

void cDia_Elmson_Vlendo::diaConstruct_WalkingToWork() {
    P::say(*this, questNotComplete() ? "Vlendo.ToWork.Robbed.1" : "Vlendo.ToWork.Stocked.1");
}

void cDia_Elmson_Vlendo::diaConstruct_WalkingToHome() {
    P::say(*this, calm() ? "Vlendo.ToHome.Calm.1" : "Vlendo.ToHome.Ghosts.1");
}

void cDia_Elmson_Vlendo::diaConstruct_WalkingToLeisure() {
    P::say(*this, "Vlendo.ToLeisure.1", arg("cave", P::name(DBPOIBH::rDungeon_TulsdinCave)));
}

// Shared by the offer and the reminder. It sets no action, so hearing it again in the reminder
// leaves the quest as it is.
void cDia_Elmson_Vlendo::diaConstruct_HideoutTriple() {
    P::says(*this, "Vlendo.Hideout", 1, 2);
    P::say(*this, "Vlendo.Hideout.3", arg("goods", P::name(DBItemBH::rQuestItem_StolenGoods)),
           arg("hideout", P::name(DBPOIBH::rDungeon_BanditHideout)));
}

// Builds the branch for the unstarted quest or for stage 0; at any other stage it adds no line.
// The Branch is made before the first line and asked for its first node after the last, so new
// lines belong between the two.
void cDia_Elmson_Vlendo::diaConstruct_Quest(cDiaNode*& firstNode) {
    P::Branch b;
    if (questNotStarted()) {
        P::say(*this, "Vlendo.Offer.1");
        P::say(*this, calm() ? "Vlendo.Offer.Calm.2" : "Vlendo.Offer.Ghosts.2");
        P::say(*this, "Vlendo.Offer.3");
        P::reply(*this, "Vlendo.Offer.Player.1");
        diaConstruct_HideoutTriple();
        // The offer has no refusal: this second reply of the player starts the quest.
        P::reply(*this, "Vlendo.Offer.Player.2")->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
    } else if (questCheck(0)) {
        const std::string gText = P::name(DBItemBH::rQuestItem_StolenGoods);
        // fmt::arg keeps a reference to its value, so the string needs a name that lives as long
        // as g is used.
        const auto g = arg("goods", gText);
        P::say(*this, "Vlendo.Check.1");
        cDiaNode* choice = nullptr;
        choice_Setup(choice, P::line("Vlendo.Check.Question", g), false, nullptr);
        if (item_HasGot(DBItemBH::rQuestItem_StolenGoods, 1)) {
            addChoice(choice, P::line("Vlendo.Check.HandOver"));
            P::says(*this, "Vlendo.Found", 1, 3);
            // Stage 1 takes the goods back, and with it the shop's lock opens.
            P::say(*this, "Vlendo.Found.4")->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
        }
        addChoice(choice, P::line("Vlendo.Check.NotYet"));
        diaConstruct_HideoutTriple();
    }
    firstNode = b.first();
}

void cDia_Elmson_Vlendo::diaConstruct_Quest_StuffedToy(cDiaNode*& firstNode) {
    // Tests the same condition as the option in the work scene, and gives a null first node if it
    // does not hold.
    if (!questCheck(DBQuestBH::rElmson_Deeslthin, 0)) {
        firstNode = nullptr;
        return;
    }
    P::Branch b;
    const std::string toy = P::name(DBItemBH::rQuestItem_StuffedToy), heron = P::name(DBCharacterBH::rShadowHeron),
                      rhunden = P::name(DBPOIBH::rSettlement_Rhunden);
    const auto t = arg("toy", toy);
    const auto h = arg("heron", heron);
    const auto r = arg("rhunden", rhunden);
    P::say(*this, "Vlendo.Toy.1", t);
    // This is his own quest, not the toy's. While it is open he adds only two lines and the toy
    // quest stays at stage 0, so the option returns until his goods are back.
    if (!questComplete()) {
        P::says(*this, "Vlendo.Toy.Robbed", 1, 2);
    } else {
        P::say(*this, "Vlendo.Toy.Note.1", t);
        P::say(*this, "Vlendo.Toy.Note.2");
        P::reply(*this, "Vlendo.Toy.Player.1");
        P::say(*this, "Vlendo.Toy.Note.3", t, r, h);
        P::say(*this, "Vlendo.Toy.Note.4");
        P::reply(*this, "Vlendo.Toy.Player.2", h);
        // Moves the other quest on instead of mQuestRelated. The test for its stage 0 then fails,
        // and the toy option is gone from the work scene.
        P::say(*this, "Vlendo.Toy.Note.5", r)
            ->action_Set(cAction::crQuest_Set(DBQuestBH::rElmson_Deeslthin, 1, nullptr));
    }
    firstNode = b.first();
}
