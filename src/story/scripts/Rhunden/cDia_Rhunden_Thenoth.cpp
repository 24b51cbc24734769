/*
 * Answers by schedule state and, at work, adds an ore quest to the shop's menu. The entry leaves
 * the choice of builder to the shared pattern, and the quest builder reaches the menu as a
 * delegate. That builder asks in turn for the metalwork quest, the start of its own quest and the
 * ore in the bag, so each test may rely on the ones before it.
 */
#include "story/scripts/Rhunden/cDia_Rhunden_Thenoth.h"

#include "content/DBCharacterBH.h"
#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "content/DBQuestBH.h"
#include "content/DBSkillBH.h"
#include "items/cItemData.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;

constexpr int64_t ORES = 20;

// Gives name and count in one text, or an empty string when the ore row is null.
std::string ores() {
    const cItemData* i = DBItemBH::rSmithing_Ore_Gold_S;
    return i ? i->getName_WithQuantity(ORES) : std::string();
}
} // namespace

void cDia_Rhunden_Thenoth::diaConstruct_Entry() {
    P::schedule_DispatchAll(*this);
}

void cDia_Rhunden_Thenoth::diaConstruct_Revived() {
    P::say(*this, "Thenoth.Revived.1");
}

void cDia_Rhunden_Thenoth::diaConstruct_AtWork() {
    P::says(*this, "Thenoth.Work", 1, 2);
    P::merchant_Choice(*this, "Thenoth.Work.Question", P::delegate(*this, &cDia_Rhunden_Thenoth::diaConstruct_Quest),
                       "Thenoth.Work.Goodbye", "Thenoth.Work.Farewell");
}

void cDia_Rhunden_Thenoth::diaConstruct_AtHome() {
    P::says(*this, "Thenoth.Home", 1, 2);
}

void cDia_Rhunden_Thenoth::diaConstruct_AtLeisure() {
    P::says(*this, "Thenoth.Leisure", 1, 2, arg("smelting", P::name(DBSkillBH::rCraft_Smelting)));
}

void cDia_Rhunden_Thenoth::diaConstruct_WalkingToWork() {
    P::say(*this, "Thenoth.ToWork.1");
}

void cDia_Rhunden_Thenoth::diaConstruct_WalkingToHome() {
    P::says(*this, "Thenoth.ToHome", 1, 3);
}

void cDia_Rhunden_Thenoth::diaConstruct_WalkingToLeisure() {
    P::say(*this, "Thenoth.ToLeisure.1");
}

void cDia_Rhunden_Thenoth::diaConstruct_Quest(cDiaNode*& firstNode) {
    P::Branch b;
    const std::string mining = P::name(DBSkillBH::rCraft_Mining), many = ores();
    const std::string sinrock = P::name(DBPOIBH::rDungeon_Sinrock);
    const auto k = arg("mining", mining);
    const auto o = arg("ores", many);
    const auto s = arg("sinrock", sinrock);
    // Comes first, so a player without the metalwork quest gets only the pointer to Firlun,
    // whatever the state of this quest.
    if (!specialCheck_CanMine()) {
        P::says(*this, "Thenoth.CannotMine", 1, 4, k, arg("hoppson", P::name(DBCharacterBH::rFirlun_Hoppson)),
                arg("firlun", P::name(DBPOIBH::rSettlement_Firlun)));
    } else if (questNotStarted()) {
        P::say(*this, "Thenoth.Offer.1", k);
        P::reply(*this, "Thenoth.Offer.Player");
        P::says(*this, "Thenoth.Offer", 2, 3, s, o)->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
    } else if (questCheck(0)) {
        P::say(*this, "Thenoth.Check.1", o);
        cDiaNode* choice = nullptr;
        choice_Setup(choice, P::line("Thenoth.Check.Question"), false, nullptr);
        // The hand-over answer needs all 20 ores: with 19 the menu holds just the not-yet answer.
        if (item_HasGot(DBItemBH::rSmithing_Ore_Gold_S, ORES)) {
            addChoice(choice, P::line("Thenoth.Check.HandOver"));
            // Stage 1 completes the quest, takes the ore and gives the pickaxe.
            P::says(*this, "Thenoth.Done", 1, 4, arg("pickaxe", P::name(DBItemBH::rPickaxe_Magic)))
                ->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
        }
        addChoice(choice, P::line("Thenoth.Check.NotYet"));
        // Uses the same placeholder as the closing lines above, but filled with rPickaxe, not
        // rPickaxe_Magic.
        P::says(*this, "Thenoth.NotYet", 1, 4, s, arg("pickaxe", P::name(DBItemBH::rPickaxe)));
    }
    firstNode = b.first();
}

// Rests on another quest's completion, not on a skill level.
bool cDia_Rhunden_Thenoth::specialCheck_CanMine() {
    return questComplete(DBQuestBH::rFirlun_Metalwork);
}
