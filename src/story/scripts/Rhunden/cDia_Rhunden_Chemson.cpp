/*
 * Runs a merchant's schedule talk with a quest hung on the work choice. The dispatcher picks the
 * builder for the current state, and the work builder passes the quest builder on as a delegate.
 * That builder reads the skill level as the talk is built and picks the poor or the good answer
 * from it.
 */
#include "story/scripts/Rhunden/cDia_Rhunden_Chemson.h"

#include "content/DBSkillBH.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;

// The lowest level that passes: 24 gets the poor answer, 25 the good one.
constexpr int GOOD_ENOUGH = 25;

std::string alchemy() {
    return P::name(DBSkillBH::rCraft_Alchemy);
}
} // namespace

void cDia_Rhunden_Chemson::diaConstruct_Entry() {
    P::schedule_DispatchAll(*this);
}

void cDia_Rhunden_Chemson::diaConstruct_Revived() {
    P::says(*this, "Chemson.Revived", 1, 2);
}

void cDia_Rhunden_Chemson::diaConstruct_AtWork() {
    // The temporary string lives until the end of this statement, which is enough for one call;
    // the quest builder uses its argument in several and so keeps a named string.
    P::says(*this, "Chemson.Work", 1, 2, arg("alchemy", alchemy()));
    P::merchant_Choice(*this, "Chemson.Work.Question", P::delegate(*this, &cDia_Rhunden_Chemson::diaConstruct_Quest),
                       "Chemson.Work.Goodbye", "Chemson.Work.Farewell");
}

void cDia_Rhunden_Chemson::diaConstruct_AtHome() {
    P::says(*this, "Chemson.Home", 1, 4);
    P::reply(*this, "Chemson.Home.Player");
}

void cDia_Rhunden_Chemson::diaConstruct_AtLeisure() {
    P::says(*this, "Chemson.Leisure", 1, 4);
}

void cDia_Rhunden_Chemson::diaConstruct_WalkingToWork() {
    P::says(*this, "Chemson.ToWork", 1, 2, arg("alchemy", alchemy()));
}

void cDia_Rhunden_Chemson::diaConstruct_WalkingToHome() {
    P::says(*this, "Chemson.ToHome", 1, 2, arg("alchemy", alchemy()));
}

void cDia_Rhunden_Chemson::diaConstruct_WalkingToLeisure() {
    P::says(*this, "Chemson.ToLeisure", 1, 2);
}

void cDia_Rhunden_Chemson::diaConstruct_Quest(cDiaNode*& firstNode) {
    // Created before any line is added and asked for its first node at the end, so that it spans
    // the lines of this branch. Once the quest is complete no line is added, but firstNode is
    // still assigned.
    P::Branch b;
    if (questNotComplete()) {
        const std::string skill = alchemy();
        const auto a = arg("alchemy", skill);
        P::says(*this, "Chemson.Quest", 1, 4, a);
        // The offer and the test are one talk: a poor alchemist has the quest started (a started one stays as it
        // is), a good one completes it at once, started or not.
        if (getAlchemySkill() < GOOD_ENOUGH)
            P::says(*this, "Chemson.Poor", 1, 4, a)->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
        else
            P::says(*this, "Chemson.Good", 1, 5, a)->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
    }
    firstNode = b.first();
}

int cDia_Rhunden_Chemson::getAlchemySkill() const {
    return P::skillLevel(DBSkillBH::rCraft_Alchemy);
}
