/*
 * Builds a smith's talk for the different parts of his day, with a shop menu at work that also
 * leads to his ore quest. The entry point leaves the choice of builder to the shared schedule
 * dispatch. The quest talk moves from offer to check to completion through the quest stage, which
 * its own closing lines set.
 */
#include "story/scripts/Coulstell/cDia_Coulstell_Dhortu.h"

#include "content/DBItemBH.h"
#include "content/DBSkillBH.h"
#include "items/cItemData.h"
#include "story/scripts/cDiaPattern.h"
#include "text/cLanguage.h"

namespace {
using P = cDiaPattern;
using fmt::arg;

// Used for the wording and for the inventory test alike, so the amount asked for and the amount
// checked stay equal.
constexpr int64_t ORES = 25;
} // namespace

void cDia_Coulstell_Dhortu::diaConstruct_Entry() {
    P::schedule_DispatchAll(*this);
}

void cDia_Coulstell_Dhortu::diaConstruct_Revived() {
    P::say(*this, "Dhortu.Revived.1");
}

void cDia_Coulstell_Dhortu::diaConstruct_AtWork() {
    P::say(*this, "Dhortu.Work.1");
    // The quest talk is passed in as a delegate, which hands its opening node back through
    // firstNode.
    P::merchant_Choice(*this, "Dhortu.Work.Question", P::delegate(*this, &cDia_Coulstell_Dhortu::diaConstruct_Quest),
                       "Dhortu.Work.Goodbye", "Dhortu.Work.Farewell");
}

void cDia_Coulstell_Dhortu::diaConstruct_AtHome() {
    P::says(*this, "Dhortu.Home", 1, 3);
}

void cDia_Coulstell_Dhortu::diaConstruct_AtLeisure() {
    P::says(*this, "Dhortu.Leisure", 1, 2, arg("game", cLanguage::CARDGAME_NAME.mNameWithColor));
}

void cDia_Coulstell_Dhortu::diaConstruct_WalkingToWork() {
    P::say(*this, "Dhortu.ToWork.1");
}

void cDia_Coulstell_Dhortu::diaConstruct_WalkingToHome() {
    P::say(*this, "Dhortu.ToHome.1");
}

void cDia_Coulstell_Dhortu::diaConstruct_WalkingToLeisure() {
    P::say(*this, "Dhortu.ToLeisure.1", arg("game", cLanguage::CARDGAME_NAME.mNameWithColor));
}

void cDia_Coulstell_Dhortu::diaConstruct_Quest(cDiaNode*& firstNode) {
    P::Branch b;
    const cItemData* ore = DBItemBH::rSmithing_Ore_Frost_M;
    // fmt::arg keeps a reference to its value, so the text needs a named local that outlives every
    // use of the argument.
    const std::string miningText = P::name(DBSkillBH::rCraft_Mining);
    const auto mining = arg("mining", miningText);
    const std::string oresText = ore ? ore->getName_WithQuantity(ORES) : std::string();
    const auto ores = arg("ores", oresText);
    // Not started gives the offer and stage 0 gives the check; from stage 1 on neither branch runs
    // and no quest line is added.
    if (questNotStarted()) {
        P::says(*this, "Dhortu.Offer", 1, 5, mining, ores);
        P::say(*this, "Dhortu.Offer.6")->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
    } else if (questCheck(0)) {
        P::say(*this, "Dhortu.Check.1", mining);
        cDiaNode* choice = nullptr;
        choice_Setup(choice, P::line("Dhortu.Check.Question", ores), false, nullptr);
        // The hand-over answer exists only while the ores are held: with 24 the player sees just
        // the "not yet" answer, with 25 both.
        if (item_HasGot(ore, ORES)) {
            addChoice(choice, P::line("Dhortu.Check.HandOver"));
            P::says(*this, "Dhortu.Done", 1, 4, mining, ores, arg("ingot", P::name(DBItemBH::rSmithing_Ingot_Frost_L)),
                    arg("smelting", P::name(DBSkillBH::rCraft_Smelting)));
            // Stage 1 completes the quest; the ores stay with the player.
            P::say(*this, "Dhortu.Done.5", mining)->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
        }
        // Added outside the test, so the question has at least one answer even when the ores are
        // missing.
        addChoice(choice, P::line("Dhortu.Check.NotYet"));
        P::says(*this, "Dhortu.NotYet", 1, 4, mining, ores);
    }
    firstNode = b.first();
}
