/*
 * Builds Rilleno's talks for each part of her day, chosen by the schedule dispatch. Her work menu
 * adds the shop and the lesson only when they apply, and the lesson choice hands over to the quest
 * builder. That one asks whether the player knows a spell: if so it teaches and sets the stage,
 * otherwise it explains what is lacking and starts the quest if need be.
 */
#include "story/scripts/Firlun/cDia_Firlun_Rilleno.h"

#include "content/DBAbilityBH.h"
#include "content/DBPOIBH.h"
#include "content/DBSkillBH.h"
#include "entities/cEntity.h"
#include "entities/cSkillData.h"
#include "story/cDialogueManager.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;
} // namespace

// A null entity counts as knowing no spell, so the quest builder can pass the player entity on
// untested.
bool cDia_Firlun_Rilleno::specialCheck_KnowAnySpells(cEntity* e) {
    return e && DBAbilityBH::knowsAnySpell(e->mPlayerData);
}

void cDia_Firlun_Rilleno::diaConstruct_Entry() {
    P::schedule_DispatchAll(*this);
}

void cDia_Firlun_Rilleno::diaConstruct_Revived() {
    P::say(*this, "Rilleno.Revived.1");
}

void cDia_Firlun_Rilleno::diaConstruct_AtWork() {
    P::says(*this, "Rilleno.Work", 1, 2);
    cDiaNode* choice = nullptr;
    choice_Setup(choice, P::line("Rilleno.Work.Question"), false, nullptr);
    if (mShopRelated) addChoice_Shop(choice, mShopRelated, nullptr);
    if (mQuestRelated && questNotComplete()) {
        addChoice(choice, P::line("Rilleno.Work.Teach", arg("skill", P::name(DBSkillBH::rCraft_MagicWeaving))));
        // The delegate has to follow the teaching choice directly, since what it builds is the
        // answer to that choice.
        addDiaConstructFunction(P::delegate(*this, &cDia_Firlun_Rilleno::diaConstruct_Quest));
    }
    addChoice(choice, P::line("Rilleno.Work.Goodbye"));
    P::say(*this, "Rilleno.Work.Farewell");
}

void cDia_Firlun_Rilleno::diaConstruct_AtHome() {
    P::says(*this, "Rilleno.Home", 1, 3, arg("firlun", P::name(DBPOIBH::rSettlement_Firlun)));
}

void cDia_Firlun_Rilleno::diaConstruct_AtLeisure() {
    P::says(*this, "Rilleno.Leisure", 1, 3);
}

void cDia_Firlun_Rilleno::diaConstruct_WalkingToWork() {
    P::say(*this, "Rilleno.ToWork.1");
}

void cDia_Firlun_Rilleno::diaConstruct_WalkingToHome() {
    P::say(*this, "Rilleno.ToHome.1");
}

void cDia_Firlun_Rilleno::diaConstruct_WalkingToLeisure() {
    P::says(*this, "Rilleno.ToLeisure", 1, 2);
}

void cDia_Firlun_Rilleno::diaConstruct_Quest(cDiaNode*& firstNode) {
    // No stage test: a known spell is proof enough, even on a quest never started.
    P::Branch b;
    // Said in both cases, so firstNode is the node of Rilleno.Quest.1 whichever way the test goes.
    P::says(*this, "Rilleno.Quest", 1, 2);
    if (specialCheck_KnowAnySpells(cDialogueManager::mSource_PlayerEntity)) {
        const cSkillData* weaving = DBSkillBH::rCraft_MagicWeaving;
        P::say(*this, "Rilleno.Known.1");
        P::say(*this, "Rilleno.Known.2",
               arg("recipe", weaving ? weaving->getName_AsRecipePrefixFormat() : std::string()));
        P::say(*this, "Rilleno.Known.3")->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
    } else {
        P::reply(*this, "Rilleno.Unknown.Player");
        P::say(*this, "Rilleno.Unknown.1");
        // The node is kept because the start action goes on it only while the quest is not
        // started. On a repeat visit the same lines are said and the quest is left as it stands.
        cDiaNode* last = P::say(*this, "Rilleno.Unknown.2");
        if (questNotStarted()) last->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
    }
    firstNode = b.first();
}
