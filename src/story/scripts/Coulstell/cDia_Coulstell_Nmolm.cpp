/*
 * Builds a creature keeper's talk by time of day, with a shop menu at work that also opens his
 * quest. The quest asks for a certain demon and is settled by looking through the player's current
 * party, not by handing anything over. The scan takes the player from the dialogue manager's
 * shared source entity, so its result depends on who is speaking at that moment.
 */
#include "story/scripts/Coulstell/cDia_Coulstell_Nmolm.h"

#include <algorithm>

#include "content/DBEntityBH.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cPlayerData.h"
#include "story/cDialogueManager.h"
#include "story/scripts/cDiaPattern.h"
#include "text/cLanguage.h"

namespace {
using P = cDiaPattern;
using fmt::arg;

// Gives an empty name when the demon's data row is missing, so the quest lines can still be built.
std::string demonName() {
    const cEntityData* d = DBEntityBH::de_IceDemon;
    return d ? d->mName : std::string();
}
} // namespace

void cDia_Coulstell_Nmolm::diaConstruct_Entry() {
    P::schedule_DispatchAll(*this);
}

void cDia_Coulstell_Nmolm::diaConstruct_Revived() {
    P::say(*this, "Nmolm.Revived.1");
}

void cDia_Coulstell_Nmolm::diaConstruct_AtWork() {
    P::says(*this, "Nmolm.Work", 1, 2);
    // The quest talk goes in as a delegate, so the shop menu can lead into it.
    P::merchant_Choice(*this, "Nmolm.Work.Question", P::delegate(*this, &cDia_Coulstell_Nmolm::diaConstruct_Quest),
                       "Nmolm.Work.Goodbye", "Nmolm.Work.Farewell");
}

void cDia_Coulstell_Nmolm::diaConstruct_AtHome() {
    P::says(*this, "Nmolm.Home", 1, 3);
}

void cDia_Coulstell_Nmolm::diaConstruct_AtLeisure() {
    P::says(*this, "Nmolm.Leisure", 1, 3, arg("game", cLanguage::CARDGAME_NAME.mNameWithColor));
}

void cDia_Coulstell_Nmolm::diaConstruct_WalkingToWork() {
    P::say(*this, "Nmolm.ToWork.1");
}

void cDia_Coulstell_Nmolm::diaConstruct_WalkingToHome() {
    P::say(*this, "Nmolm.ToHome.1");
}

void cDia_Coulstell_Nmolm::diaConstruct_WalkingToLeisure() {
    P::say(*this, "Nmolm.ToLeisure.1");
}

void cDia_Coulstell_Nmolm::diaConstruct_Quest(cDiaNode*& firstNode) {
    P::Branch b;
    // Kept in a local because fmt::arg refers to the string rather than copying it; passing the
    // call's result straight in would leave demon dangling.
    const std::string name = demonName();
    const auto demon = arg("demon", name);
    if (questNotStarted()) {
        P::says(*this, "Nmolm.Offer", 1, 5, demon);
        P::say(*this, "Nmolm.Offer.6")->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
    } else if (questCheck(0)) {
        P::says(*this, "Nmolm.Check", 1, 2, demon);
        // Without the demon no action is attached, so the quest stays at stage 0 and the same
        // check can be made again in a later talk.
        if (!specialCheck_HasIceDemon()) {
            P::says(*this, "Nmolm.NotYet", 1, 3, demon);
        } else {
            P::says(*this, "Nmolm.Seen", 1, 6);
            P::pause(*this, 0.3f);
            // Stage 1 completes the quest; the demon stays in the party.
            P::say(*this, "Nmolm.Seen.7")->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
        }
    }
    firstNode = b.first();
}

bool cDia_Coulstell_Nmolm::specialCheck_HasIceDemon() {
    const cEntity* e = cDialogueManager::mSource_PlayerEntity;
    const cPlayerData* p = e ? e->mPlayerData : nullptr;
    // With no player data or no demon row there is nothing to compare, and the answer is no.
    if (!p || !DBEntityBH::de_IceDemon) return false;
    // Only the party on the map counts: a demon in storage has no entity in this list.
    const size_t total = std::min(p->mCreatureParty_EntityList.size(),
                                  static_cast<size_t>(std::max(0, p->mCreatureParty_EntityList_Total)));
    // The bound is the smaller of the list's size and its stored total: size 5 with total 3 scans
    // 3 entries, and total 7 still stops at 5. A negative total becomes 0 before the cast, which
    // would otherwise turn it into a huge count.
    for (size_t i = 0; i < total; i++) {
        const cEntity* c = p->mCreatureParty_EntityList[i];
        // Empty slots, inactive entities and dead creatures are passed over, and the kind is
        // matched by the data row's pointer, not by name.
        if (c && c->mIsActive && !c->mIsDead && c->mEntityData == DBEntityBH::de_IceDemon) return true;
    }
    return false;
}
