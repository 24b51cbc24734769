/*
 * Builds a villager's whole talk in one chain that tests for a fresh revival first and then for
 * the quest stage, so at most one branch adds lines. The script starts the quest and sets stages 4
 * and 7; it only reads the others to choose the lines. Stage 3 opens a two-level question whose
 * six endings all lead to stage 4, while stage 6 leads to the completing stage 7. The actions sit
 * on closing lines, so the quest moves at the end of a branch and not at its opening.
 */
#include "story/scripts/Elmson/cDia_Elmson_Deeslthin.h"

#include "content/DBCharacterBH.h"
#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "content/DBQuestBH.h"
#include "story/scripts/cDiaPattern.h"

namespace {
// Stage 4: he has been told the toy is lost. Every lie ends here, whichever story the player tells.
constexpr int STAGE_DECEIVED = 4;
} // namespace

void cDia_Elmson_Deeslthin::diaConstruct_Entry() {
    using P = cDiaPattern;
    // These strings must stay named locals: fmt::arg stores a reference, and t, v, h and r are
    // used throughout the method. A temporary put into one of them would be gone before the first
    // line is built.
    const std::string toy = P::name(DBItemBH::rQuestItem_StuffedToy);
    const std::string vlendo = P::name(DBCharacterBH::rElmson_Vlendo), heron = P::name(DBCharacterBH::rShadowHeron),
                      rhunden = P::name(DBPOIBH::rSettlement_Rhunden);
    const auto t = fmt::arg("toy", toy);
    const auto v = fmt::arg("vlendo", vlendo);
    const auto h = fmt::arg("heron", heron);
    const auto r = fmt::arg("rhunden", rhunden);
    // Called anew at each ending, so each of the six closing lines gets the result of its own
    // crQuest_Set call.
    const auto lied = [this] { return cAction::crQuest_Set(mQuestRelated, STAGE_DECEIVED, nullptr); };

    // Tested before the stages, so right after a revival he says this one line whatever the quest
    // stands at.
    if (character_HasJustBeenRevived()) {
        P::say(*this, "Deeslthin.Revived.1");
    } else if (questNotStarted()) {
        P::say(*this, "Deeslthin.Offer.1");
        P::say(*this, questComplete(DBQuestBH::rMainQuest) ? "Deeslthin.Offer.2.After" : "Deeslthin.Offer.2");
        P::say(*this, "Deeslthin.Offer.3");
        P::reply(*this, "Deeslthin.Offer.Player.1");
        P::says(*this, "Deeslthin.Offer", 4, 6, v);
        P::reply(*this, "Deeslthin.Offer.Player.2");
        P::says(*this, "Deeslthin.Offer", 7, 9, t);
        // The start hangs on the player's last reply, so a talk that never gets that far leaves
        // the quest unstarted.
        P::reply(*this, "Deeslthin.Offer.Player.3")->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
    } else if (questCheck(0)) {
        P::say(*this, "Deeslthin.Stage0.1", t);
        P::reply(*this, "Deeslthin.Stage0.Player");
        P::says(*this, "Deeslthin.Stage0", 2, 3, v);
    } else if (questCheck(1)) {
        P::say(*this, "Deeslthin.Stage1.1", t);
        P::reply(*this, "Deeslthin.Stage1.Player.1", v, t);
        P::says(*this, "Deeslthin.Stage1", 2, 3);
        P::reply(*this, "Deeslthin.Stage1.Player.2", h, t, r);
        P::says(*this, "Deeslthin.Stage1", 4, 6, t, r);
    } else if (questCheck(2)) {
        P::say(*this, "Deeslthin.Stage2.1", t);
        P::reply(*this, "Deeslthin.Stage2.Player", h, t);
        P::says(*this, "Deeslthin.Stage2", 2, 3);
    } else if (questCheck(3)) {
        P::says(*this, "Deeslthin.Lie", 1, 2);
        // The outer question stays in use across the nested ones: each addChoice on lie goes back
        // to it after an inner question has been built. Passing an inner node there would hang the
        // answer under the wrong question.
        cDiaNode* lie = nullptr;
        choice_Setup(lie, P::line("Deeslthin.Lie.Question", t), false, nullptr);

        addChoice(lie, P::line("Deeslthin.Lie.Destroyed"));
        P::say(*this, "Deeslthin.Destroyed.1");
        cDiaNode* how = nullptr;
        choice_Setup(how, P::line("Deeslthin.Destroyed.Question"), false, nullptr);
        // Lines built after an addChoice belong to that answer. Fire runs from 1 to 6 and ends
        // with the lie, and the next addChoice on the same node opens Axe beside it.
        addChoice(how, P::line("Deeslthin.Destroyed.Fire"));
        P::says(*this, "Deeslthin.Fire", 1, 5, t);
        P::say(*this, "Deeslthin.Fire.6")->action_Set(lied());
        addChoice(how, P::line("Deeslthin.Destroyed.Axe"));
        P::says(*this, "Deeslthin.Axe", 1, 2);
        P::replies(*this, "Deeslthin.Axe.Player", 1, 3);
        P::says(*this, "Deeslthin.Axe", 3, 5);
        P::say(*this, "Deeslthin.Axe.6")->action_Set(lied());

        addChoice(lie, P::line("Deeslthin.Lie.NeverExisted"));
        P::says(*this, "Deeslthin.Never", 1, 2);
        cDiaNode* saw = nullptr;
        choice_Setup(saw, P::line("Deeslthin.Never.Question", t), false, nullptr);
        addChoice(saw, P::line("Deeslthin.Never.Nonsense"));
        P::says(*this, "Deeslthin.Nonsense", 1, 3);
        hideDialogueBox();
        P::say(*this, "Deeslthin.Nonsense.4");
        P::say(*this, "Deeslthin.Nonsense.5", t)->action_Set(lied());
        addChoice(saw, P::line("Deeslthin.Never.Blind"));
        P::says(*this, "Deeslthin.Blind", 1, 5);
        P::say(*this, "Deeslthin.Blind.6")->action_Set(lied());

        addChoice(lie, P::line("Deeslthin.Lie.Undeserving"));
        P::says(*this, "Deeslthin.Undeserving", 1, 2);
        cDiaNode* why = nullptr;
        choice_Setup(why, P::line("Deeslthin.Undeserving.Question"), false, nullptr);
        addChoice(why, P::line("Deeslthin.Undeserving.Smell"));
        P::says(*this, "Deeslthin.Smell", 1, 5, t);
        // An ending without this action would leave the quest at stage 3, and he would ask for the
        // toy's fate again.
        P::say(*this, "Deeslthin.Smell.6")->action_Set(lied());
        addChoice(why, P::line("Deeslthin.Undeserving.Pure"));
        P::says(*this, "Deeslthin.Pure", 1, 5, t);
        P::say(*this, "Deeslthin.Pure.6")->action_Set(lied());
    } else if (questCheck(4) || questCheck(5)) {
        // Stage 5 sounds the same as stage 4 here, and neither moves the quest; the talk about the
        // returned toy needs stage 6.
        P::says(*this, "Deeslthin.Grieving", 1, 2, t);
    } else if (questCheck(6)) {
        P::says(*this, "Deeslthin.Returned", 1, 3, t);
        P::reply(*this, "Deeslthin.Returned.Player.1");
        P::says(*this, "Deeslthin.Returned", 4, 5);
        P::reply(*this, "Deeslthin.Returned.Player.2");
        P::says(*this, "Deeslthin.Returned", 6, 11, t);
        // Stage 7 completes the quest: the toy changes hands, with his thanks, in its action.
        P::say(*this, "Deeslthin.Returned.12")->action_Set(cAction::crQuest_Set(mQuestRelated, 7, nullptr));
    } else if (questCheck(7)) {
        // Sets no action, so the thanks repeat for as long as the quest stands at 7.
        P::says(*this, "Deeslthin.Thanks", 1, 4, t);
    }
}
