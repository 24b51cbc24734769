/*
 * Builds a quest talk in which the player may refuse the task and later chooses how to tell its
 * outcome. The chain tests for a fresh revival first and then for the quest stage, while the state
 * of the main quest swaps single lines in the offer and in the closing talk. The script starts the
 * quest and sets its two final stages; stage 1 is only read.
 */
#include "story/scripts/Elmson/cDia_Elmson_Esrell.h"

#include "content/DBPOIBH.h"
#include "content/DBQuestBH.h"
#include "story/scripts/cDiaPattern.h"

void cDia_Elmson_Esrell::diaConstruct_Entry() {
    using P = cDiaPattern;
    const bool ghostsGone = questComplete(DBQuestBH::rMainQuest);
    // Kept as a local because m merely refers to it.
    const std::string mine = P::name(DBPOIBH::rDungeon_YorgunMine);
    const auto m = fmt::arg("mine", mine);
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Esrell.Revived.1");
    } else if (questNotStarted()) {
        P::say(*this, ghostsGone ? "Esrell.Offer.1.After" : "Esrell.Offer.1");
        P::say(*this, "Esrell.Offer.2");
        P::reply(*this, "Esrell.Offer.Player");
        P::says(*this, "Esrell.Offer", 3, 6, m);
        cDiaNode* choice = nullptr;
        choice_Setup(choice, P::line("Esrell.Offer.Question"), false, nullptr);
        addChoice(choice, P::line("Esrell.Offer.Help"));
        P::says(*this, "Esrell.Help", 1, 3, m);
        P::say(*this, "Esrell.Help.4")->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
        // Refusing carries no action, so the quest stays unstarted and the next talk makes the
        // offer again.
        addChoice(choice, P::line("Esrell.Offer.Cannot"));
        P::say(*this, "Esrell.Cannot.1", m);
    } else if (questCheck(0)) {
        P::say(*this, "Esrell.Stage0.1", m);
        P::reply(*this, "Esrell.Stage0.Player");
        P::says(*this, "Esrell.Stage0", 2, 3);
    } else if (questCheck(1)) {
        // Only once the brother's ghost has told his story: both tellings complete the quest, each with its reward.
        P::say(*this, "Esrell.News.1");
        cDiaNode* choice = nullptr;
        choice_Setup(choice, P::line("Esrell.News.Question"), false, nullptr);
        // The stage records which story was told: this first answer leads to 3 and the second to
        // 2. The numbers run against the order of the answers, so keep each with its own block
        // when moving them.
        addChoice(choice, P::line("Esrell.News.Fault"));
        P::replies(*this, "Esrell.Fault.Player", 1, 4, m);
        P::says(*this, "Esrell.Fault", 1, 5);
        P::say(*this, "Esrell.Fault.6")->action_Set(cAction::crQuest_Set(mQuestRelated, 3, nullptr));
        addChoice(choice, P::line("Esrell.News.Hero"));
        P::replies(*this, "Esrell.Hero.Player", 1, 4, m);
        P::says(*this, "Esrell.Hero", 1, 5);
        P::say(*this, "Esrell.Hero.6")->action_Set(cAction::crQuest_Set(mQuestRelated, 2, nullptr));
    } else if (questCheck(2) || questCheck(3)) {
        // Both endings meet here in the same words.
        P::say(*this, "Esrell.Done.1");
        P::say(*this, ghostsGone ? "Esrell.Done.2.After" : "Esrell.Done.2");
    }
}
