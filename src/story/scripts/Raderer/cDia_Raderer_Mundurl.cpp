/*
 * Builds the talk of a merchant whose quest asks for a strong creature instead of an item. The
 * schedule pattern and the merchant menu lead to the quest builder, which looks through the
 * player's party at stage 0 and finishes with stage 1 if one creature is good enough. The party
 * comes from the dialogue manager's current player entity, so the answer holds for the moment the
 * talk is built.
 */
#include "story/scripts/Raderer/cDia_Raderer_Mundurl.h"

#include <algorithm>

#include "entities/cCreatureParty.h"
#include "entities/cEntity.h"
#include "entities/cPlayerData.h"
#include "story/cDialogueManager.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
} // namespace

void cDia_Raderer_Mundurl::diaConstruct_Entry() {
    P::schedule_DispatchAll(*this);
}

void cDia_Raderer_Mundurl::diaConstruct_Revived() {
    P::say(*this, "Mundurl.Revived.1");
}

void cDia_Raderer_Mundurl::diaConstruct_AtWork() {
    P::says(*this, "Mundurl.Work", 1, 2);
    P::merchant_Choice(*this, "Mundurl.Work.Question", P::delegate(*this, &cDia_Raderer_Mundurl::diaConstruct_Quest),
                       "Mundurl.Work.Goodbye", "Mundurl.Work.Farewell");
}

void cDia_Raderer_Mundurl::diaConstruct_AtHome() {
    P::says(*this, "Mundurl.Home", 1, 3);
}

void cDia_Raderer_Mundurl::diaConstruct_AtLeisure() {
    P::says(*this, "Mundurl.Leisure", 1, 3);
}

void cDia_Raderer_Mundurl::diaConstruct_WalkingToWork() {
    P::says(*this, "Mundurl.ToWork", 1, 2);
}

void cDia_Raderer_Mundurl::diaConstruct_WalkingToHome() {
    P::says(*this, "Mundurl.ToHome", 1, 2);
}

void cDia_Raderer_Mundurl::diaConstruct_WalkingToLeisure() {
    P::says(*this, "Mundurl.ToLeisure", 1, 2);
}

void cDia_Raderer_Mundurl::diaConstruct_Quest(cDiaNode*& firstNode) {
    P::Branch b;
    if (questNotStarted()) {
        P::says(*this, "Mundurl.Offer", 1, 3);
        P::pause(*this, 0.5f);
        P::says(*this, "Mundurl.Offer", 4, 5);
        P::say(*this, "Mundurl.Offer.6")->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
    } else if (questCheck(0)) {
        P::says(*this, "Mundurl.Check", 1, 2);
        if (!specialCheck_HasLevel50Creature()) {
            P::says(*this, "Mundurl.NotYet", 1, 2);
            P::pause(*this, 0.5f);
            P::say(*this, "Mundurl.NotYet.3");
            P::pause(*this, 0.5f);
            P::say(*this, "Mundurl.NotYet.4");
        } else {
            P::says(*this, "Mundurl.Strong", 1, 4);
            P::pause(*this, 0.5f);
            P::say(*this, "Mundurl.Strong.5");
            P::say(*this, "Mundurl.Strong.6")->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
        }
    }
    firstNode = b.first();
}

bool cDia_Raderer_Mundurl::specialCheck_HasLevel50Creature() {
    const cEntity* e = cDialogueManager::mSource_PlayerEntity;
    const cPlayerData* p = e ? e->mPlayerData : nullptr;
    // No player entity or no player data counts as having no such creature.
    if (!p) return false;
    // Takes the smaller of list size and stated total: 6 entries with a total of 4 give 4, with 9
    // give 6. Raising a negative total to 0 first matters, since -1 as size_t would be huge and
    // let the whole list through.
    const size_t total = std::min(p->mCreatureParty_EntityList.size(),
                                  static_cast<size_t>(std::max(0, p->mCreatureParty_EntityList_Total)));
    for (size_t i = 0; i < total; i++) {
        const cEntity* c = p->mCreatureParty_EntityList[i];
        // Null slots and creatures failing isOK are passed over; level 49 is too low, 50 will do.
        if (c && c->isOK(true) && c->mCreaturePartyData && c->mCreaturePartyData->mLevel >= CREATURE_LEVEL_WANTED)
            return true;
    }
    return false;
}
