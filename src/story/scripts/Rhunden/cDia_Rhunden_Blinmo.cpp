/*
 * Builds a quest in two steps, each passed by having a certain kind of creature in the party. The
 * entry reads the quest stage and scans the talking player's party while the talk is built, then
 * adds either the lines that ask again or those that move the stage on. The stage runs from 0 to 1
 * to 2, and whatever matches no earlier branch gets the closing lines.
 */
#include "story/scripts/Rhunden/cDia_Rhunden_Blinmo.h"

#include <algorithm>

#include "content/DBEntityBH.h"
#include "content/DBPOIBH.h"
#include "core/cTextCol.h"
#include "entities/cEntity.h"
#include "entities/cPlayerData.h"
#include "story/cDialogueManager.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;

// Any present, active, living member of the talking player's party that passes the test; stored creatures are not
// in the party list and never count.
template <class Test> bool partyHas(Test testIn) {
    const cEntity* e = cDialogueManager::mSource_PlayerEntity;
    const cPlayerData* p = e ? e->mPlayerData : nullptr;
    // Without a talking player or player data there is no party, so each test fails and the asking
    // lines are played.
    if (!p) return false;
    const auto& party = p->mCreatureParty_EntityList;
    // The loop stays within both the list and the stored total. The total is raised to 0 before
    // the cast, since a negative int would become a huge size_t: a total of -1 gives 0 steps, and
    // a total of 8 with a list of 6 gives 6.
    const size_t total = std::min(party.size(), static_cast<size_t>(std::max(p->mCreatureParty_EntityList_Total, 0)));
    for (size_t i = 0; i < total; i++) {
        const cEntity* c = party[i];
        // The null test must come first, and testIn last, so the test only sees live, active
        // creatures.
        if (c && c->mIsActive && !c->mIsDead && testIn(c)) return true;
    }
    return false;
}

bool bodyIsOneOf(const cEntity* entityIn, std::initializer_list<const cEntityData*> rowsIn) {
    if (!entityIn || !entityIn->mEntityData) return false;
    // Rows are compared by address, not by name or content, so a body counts only if its own row
    // is listed.
    return std::find(rowsIn.begin(), rowsIn.end(), entityIn->mEntityData) != rowsIn.end();
}
} // namespace

bool cDia_Rhunden_Blinmo::specialCheck_IsCurfian(const cEntity* entityIn) {
    using E = DBEntityBH;
    // A new kind of Curfian has to be added to this list before it can pass the quest.
    return bodyIsOneOf(entityIn,
                       {E::de_Curfian_Rogue, E::de_Curfian_Archer, E::de_Curfian_Solider, E::de_Curfian_SharpShooter,
                        E::de_Curfian_Crossbower, E::de_Curfian_Summoner, E::de_Curfian_RangeLord});
}

bool cDia_Rhunden_Blinmo::specialCheck_IsFelworm(const cEntity* entityIn) {
    using E = DBEntityBH;
    return bodyIsOneOf(entityIn, {E::de_Felworm, E::de_Felworm_Horned, E::de_Crypt_Felworm});
}

bool cDia_Rhunden_Blinmo::specialCheck_HasACurfian() {
    return partyHas(&specialCheck_IsCurfian);
}

bool cDia_Rhunden_Blinmo::specialCheck_HasAFelworm() {
    return partyHas(&specialCheck_IsFelworm);
}

void cDia_Rhunden_Blinmo::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Blinmo.Revived.1");
        return;
    }
    const std::string curfian = cTextCol::gold(std::string(P::line("Blinmo.Word.Curfian")));
    const std::string felworm = cTextCol::gold(std::string(P::line("Blinmo.Word.Felworm")));
    const std::string place = P::name(DBPOIBH::rDungeon_KihnHide);
    // These arguments refer to the strings above, which must therefore stay named locals for the
    // rest of the method.
    const auto c = arg("curfian", curfian);
    const auto f = arg("felworm", felworm);
    const auto k = arg("place", place);
    if (questNotStarted()) {
        P::says(*this, "Blinmo.Offer", 1, 5, c, k);
        P::pause(*this, 0.3f);
        P::says(*this, "Blinmo.Offer", 6, 7, c)->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
    } else if (questCheck(0) && !specialCheck_HasACurfian()) {
        P::says(*this, "Blinmo.NoCurfian", 1, 2, c);
        P::reply(*this, "Blinmo.NoCurfian.Player");
        P::says(*this, "Blinmo.NoCurfian", 3, 6, k);
    } else if (questCheck(0)) {
        P::say(*this, "Blinmo.Curfian.1");
        P::reply(*this, "Blinmo.Curfian.Player.1", c);
        P::says(*this, "Blinmo.Curfian", 2, 6);
        P::pause(*this, 0.5f);
        P::says(*this, "Blinmo.Curfian", 7, 8);
        P::reply(*this, "Blinmo.Curfian.Player.2");
        // The creature stays in the party: stage 1 only rewards the sight of it.
        P::says(*this, "Blinmo.Curfian", 9, 11, c, f)->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
    } else if (questCheck(1) && !specialCheck_HasAFelworm()) {
        P::says(*this, "Blinmo.NoFelworm", 1, 4, f);
    } else if (questCheck(1)) {
        // Only the felworm is looked for at stage 1; the Curfian may have left the party by now.
        // Stage 2 then sends later talks to the Done lines.
        P::says(*this, "Blinmo.Felworm", 1, 5, f);
        P::pause(*this, 1.0f);
        P::says(*this, "Blinmo.Felworm", 6, 8)->action_Set(cAction::crQuest_Set(mQuestRelated, 2, nullptr));
    } else {
        P::says(*this, "Blinmo.Done", 1, 4);
    }
}
