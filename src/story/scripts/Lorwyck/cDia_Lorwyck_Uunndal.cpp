/*
 * Builds Uunndal's talk by quest state: a revival line, the wager while the quest is not started,
 * the reckoning at stage 0, and a fixed run of lines afterwards. The item record is looked up
 * first because both questions name the eyes. The quest moves on through actions set on the last
 * line of an answer, so a refusal or a lack of eyes leaves it alone.
 */
#include "story/scripts/Lorwyck/cDia_Lorwyck_Uunndal.h"

#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "items/cItemData.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;

// His disbelief, line by line, each followed by a silence of its own length.
constexpr std::pair<const char*, float> DISBELIEF[] = {
    {"Uunndal.Given.3", 0.5f}, {"Uunndal.Given.4", 1.0f}, {"Uunndal.Given.5", 0.5f},
    {"Uunndal.Given.6", 1.0f}, {"Uunndal.Given.7", 2.0f},
};
} // namespace

void cDia_Lorwyck_Uunndal::diaConstruct_Entry() {
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Uunndal.Revived.1");
        return;
    }
    const cItemData* eye = DBItemBH::rEyeOfApion;
    // A null item record gives an empty name instead of a null dereference. The string is a named
    // local because fmt::arg keeps a reference to it.
    const std::string eyesText = eye ? eye->getName_WithQuantity(EYES) : std::string();
    const auto eyes = arg("eyes", eyesText);
    if (questNotStarted()) {
        P::says(*this, "Uunndal.Offer", 1, 2);
        cDiaNode* choice = nullptr;
        choice_Setup(choice, P::line("Uunndal.Offer.Question", eyes), false, nullptr);
        // Only a yes starts the quest: a no leaves him laughing and the quest where it was.
        addChoice(choice, P::line("Uunndal.Offer.Yes"));
        P::say(*this, "Uunndal.Yes.1");
        P::say(*this, "Uunndal.Yes.2", eyes);
        P::says(*this, "Uunndal.Yes", 3, 4);
        P::say(*this, "Uunndal.Yes.5")->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
        addChoice(choice, P::line("Uunndal.Offer.No"));
        P::says(*this, "Uunndal.No", 1, 2);
        return;
    }
    if (questCheck(0)) {
        P::says(*this, "Uunndal.Check", 1, 2);
        cDiaNode* choice = nullptr;
        choice_Setup(choice, P::line("Uunndal.Check.Question", eyes), false, nullptr);
        // With 49 eyes this answer is left out and just the not-yet one remains.
        if (item_HasGot(eye, EYES)) {
            addChoice(choice, P::line("Uunndal.Check.HandOver"));
            P::says(*this, "Uunndal.Given", 1, 2);
            for (const auto& [line, seconds] : DISBELIEF) {
                P::say(*this, line);
                P::pause(*this, seconds);
            }
            P::says(*this, "Uunndal.Given", 8, 11);
            // Stage 1 completes the quest; the table's stage gives the reward.
            P::say(*this, "Uunndal.Given.12")->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
        }
        addChoice(choice, P::line("Uunndal.Check.NotYet"));
        P::says(*this, "Uunndal.NotYet", 1, 5);
        P::say(*this, "Uunndal.NotYet.6", arg("fortress", P::name(DBPOIBH::rDungeon_OrynsFortress)));
        return;
    }
    P::says(*this, "Uunndal.Done", 1, 4);
    P::say(*this, "Uunndal.Done.5", arg("player", playerName()));
}
