/*
 * Runs a merchant's schedule talk and a quest won by the size of the player's party. The
 * dispatcher picks the builder for the current state; the work builder passes the quest builder on
 * as a delegate. That one makes the offer, or at stage 0 a choice whose winning option depends on
 * a party count taken as the talk is built.
 */
#include "story/scripts/Rhunden/cDia_Rhunden_Dlemnir.h"

#include <algorithm>

#include "entities/cEntity.h"
#include "entities/cPlayerData.h"
#include "story/cDialogueManager.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;

constexpr int CONTEST_SIZE = 5;
} // namespace

void cDia_Rhunden_Dlemnir::diaConstruct_Entry() {
    P::schedule_DispatchAll(*this);
}

void cDia_Rhunden_Dlemnir::diaConstruct_Revived() {
    P::say(*this, "Dlemnir.Revived.1");
}

void cDia_Rhunden_Dlemnir::diaConstruct_AtWork() {
    P::say(*this, "Dlemnir.Work.1");
    P::merchant_Choice(*this, "Dlemnir.Work.Question", P::delegate(*this, &cDia_Rhunden_Dlemnir::diaConstruct_Quest),
                       "Dlemnir.Work.Goodbye", "Dlemnir.Work.Farewell");
}

void cDia_Rhunden_Dlemnir::diaConstruct_AtHome() {
    P::says(*this, "Dlemnir.Home", 1, 4);
}

void cDia_Rhunden_Dlemnir::diaConstruct_AtLeisure() {
    P::says(*this, "Dlemnir.Leisure", 1, 3);
}

void cDia_Rhunden_Dlemnir::diaConstruct_WalkingToWork() {
    P::says(*this, "Dlemnir.ToWork", 1, 2);
}

void cDia_Rhunden_Dlemnir::diaConstruct_WalkingToHome() {
    P::says(*this, "Dlemnir.ToHome", 1, 2);
}

void cDia_Rhunden_Dlemnir::diaConstruct_WalkingToLeisure() {
    P::says(*this, "Dlemnir.ToLeisure", 1, 4);
}

void cDia_Rhunden_Dlemnir::diaConstruct_Quest(cDiaNode*& firstNode) {
    // Marks the start of this branch, so it has to come before the first line is added.
    P::Branch b;
    if (questNotStarted()) {
        P::says(*this, "Dlemnir.Offer", 1, 2);
        P::reply(*this, "Dlemnir.Offer.Player");
        P::says(*this, "Dlemnir.Offer", 3, 5)->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
    } else if (questCheck(0)) {
        P::say(*this, "Dlemnir.Check.1");
        cDiaNode* choice = nullptr;
        choice_Setup(choice, P::line("Dlemnir.Check.Question"), false, nullptr);
        // With too few creatures the winning option is left out altogether, and the player can
        // only answer not yet, which keeps stage 0 for another try.
        if (specialCheck_Has5Creatures()) {
            addChoice(choice, P::line("Dlemnir.Check.HandOver"));
            // Stage 1 completes the quest; the creatures stay in the party.
            P::says(*this, "Dlemnir.Win", 1, 9)->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
        }
        addChoice(choice, P::line("Dlemnir.Check.NotYet"));
        P::says(*this, "Dlemnir.NotYet", 1, 2);
    }
    firstNode = b.first();
}

bool cDia_Rhunden_Dlemnir::specialCheck_Has5Creatures() {
    const cEntity* e = cDialogueManager::mSource_PlayerEntity;
    const cPlayerData* p = e ? e->mPlayerData : nullptr;
    if (!p) return false;
    const auto& party = p->mCreatureParty_EntityList;
    // Bounds the loop by the smaller of list size and stored total. A negative total becomes 0
    // before the cast, as it would otherwise turn into a huge unsigned number.
    const size_t total = std::min(party.size(), static_cast<size_t>(std::max(p->mCreatureParty_EntityList_Total, 0)));
    int count = 0;
    for (size_t i = 0; i < total; i++) {
        const cEntity* c = party[i];
        // The increment stands last in the chain, so empty, inactive and dead entries are never
        // counted. Six members with one dead reach 5 and pass; five with one inactive stop at 4
        // and fail. The scan ends at the fifth match.
        if (c && c->mIsActive && !c->mIsDead && ++count >= CONTEST_SIZE) return true;
    }
    return false;
}
