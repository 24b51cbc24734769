/*
 * Builds Drengal's talks for each part of his day, chosen by the schedule dispatch, with a
 * merchant menu at work that leads to his quest. The quest builder passes control to the offer or
 * to the judging by quest state. The judging counts the living creatures the player has out and
 * sets the stage only when there are enough.
 */
#include "story/scripts/Lorwyck/cDia_Lorwyck_Drengal.h"

#include <algorithm>

#include "entities/cEntity.h"
#include "entities/cPlayerData.h"
#include "story/cDialogueManager.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;

// The party he wants to see out at once.
constexpr int PARTY = 10;
} // namespace

void cDia_Lorwyck_Drengal::diaConstruct_Entry() {
    P::schedule_DispatchAll(*this);
}

void cDia_Lorwyck_Drengal::diaConstruct_Revived() {
    P::say(*this, "Drengal.Revived.1");
}

void cDia_Lorwyck_Drengal::diaConstruct_AtWork() {
    P::says(*this, "Drengal.Work", 1, 2);
    P::merchant_Choice(*this, "Drengal.Work.Question", P::delegate(*this, &cDia_Lorwyck_Drengal::diaConstruct_Quest),
                       "Drengal.Work.Goodbye", "Drengal.Work.Farewell");
}

void cDia_Lorwyck_Drengal::diaConstruct_AtHome() {
    P::says(*this, "Drengal.Home", 1, 3);
}

void cDia_Lorwyck_Drengal::diaConstruct_AtLeisure() {
    P::says(*this, "Drengal.Leisure", 1, 2);
}

void cDia_Lorwyck_Drengal::diaConstruct_WalkingToWork() {
    P::says(*this, "Drengal.ToWork", 1, 2);
}

void cDia_Lorwyck_Drengal::diaConstruct_WalkingToHome() {
    P::says(*this, "Drengal.ToHome", 1, 2);
}

void cDia_Lorwyck_Drengal::diaConstruct_WalkingToLeisure() {
    P::says(*this, "Drengal.ToLeisure", 1, 2);
}

void cDia_Lorwyck_Drengal::diaConstruct_Quest(cDiaNode*& firstNode) {
    // The 0 is the stage at which the judging runs; the offer is for a quest not yet started.
    P::quest_Delegate(*this, firstNode, 0, &cDia_Lorwyck_Drengal::diaConstruct_QuestOffer,
                      &cDia_Lorwyck_Drengal::diaConstruct_QuestJudging);
}

void cDia_Lorwyck_Drengal::diaConstruct_QuestOffer() {
    P::says(*this, "Drengal.Offer", 1, 2);
    P::say(*this, "Drengal.Offer.3", arg("player", playerName()));
    P::says(*this, "Drengal.Offer", 4, 6);
}

void cDia_Lorwyck_Drengal::diaConstruct_QuestJudging() {
    P::says(*this, "Drengal.Check", 1, 2);
    // Leaving here sets no stage, so the quest stays at 0 and he counts the party afresh at the
    // next talk.
    if (!specialCheck_Has10CreatureParty()) {
        P::says(*this, "Drengal.NotMet", 1, 3, arg("player", playerName()));
        return;
    }
    P::says(*this, "Drengal.Met", 1, 2);
    hideDialogueBox();
    // Stage 1 completes the quest; the champion's reward is the quest table's.
    P::says(*this, "Drengal.Met", 3, 5)->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
}

bool cDia_Lorwyck_Drengal::specialCheck_Has10CreatureParty() {
    // The player is taken from the dialogue manager's shared state, so the answer holds for
    // whoever is talking at the moment of the call. No entity or no player data means no party.
    const cEntity* e = cDialogueManager::mSource_PlayerEntity;
    const cPlayerData* p = e ? e->mPlayerData : nullptr;
    if (!p) return false;
    // The count of members is kept beside the list; never read past either.
    const int total =
        std::min<int>(p->mCreatureParty_EntityList_Total, static_cast<int>(p->mCreatureParty_EntityList.size()));
    // Counts only the members that pass the test, not the places in the list: 12 members with 3
    // dead give 9 and fail.
    int out = 0;
    for (int i = 0; i < total; i++) {
        const cEntity* c = p->mCreatureParty_EntityList[static_cast<size_t>(i)];
        // The null test must come first, and the increment last, so that a missing, inactive or
        // dead creature is not counted. The tenth good one ends the loop at once.
        if (c && c->mIsActive && !c->mIsDead && ++out >= PARTY) return true;
    }
    return false;
}
