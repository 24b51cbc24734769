/*
 * Splits Werline's talk into small builders, which the shared schedule dispatch picks between. The
 * one for work opens the merchant choice and hands it the quest builder as a delegate, so the plea
 * for money is reached through the shop talk. That builder uses the quest state to decide what to
 * say around the shared investment offer.
 */
#include "story/scripts/Lorwyck/cDia_Lorwyck_Werline.h"

#include "content/DBPOIBH.h"
#include "items/DBItem.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;

// The investment he asks for; the quest's completing stage takes it when the conversation ends.
constexpr int64_t INVESTMENT = 10000;
} // namespace

void cDia_Lorwyck_Werline::diaConstruct_Entry() {
    P::schedule_DispatchAll(*this);
}

void cDia_Lorwyck_Werline::diaConstruct_Revived() {
    P::say(*this, "Werline.Revived.1");
}

void cDia_Lorwyck_Werline::diaConstruct_AtWork() {
    P::say(*this, "Werline.Work.1");
    P::merchant_Choice(*this, "Werline.Work.Question", P::delegate(*this, &cDia_Lorwyck_Werline::diaConstruct_Quest),
                       "Werline.Work.Goodbye", "Werline.Work.Farewell");
}

void cDia_Lorwyck_Werline::diaConstruct_AtHome() {
    P::says(*this, "Werline.Home", 1, 4);
}

void cDia_Lorwyck_Werline::diaConstruct_AtLeisure() {
    P::says(*this, "Werline.Leisure", 1, 2);
    P::say(*this, "Werline.Leisure.3", arg("castle", P::name(DBPOIBH::rSettlement_LorwyckCastle)));
    P::say(*this, "Werline.Leisure.4");
}

void cDia_Lorwyck_Werline::diaConstruct_WalkingToWork() {
    P::say(*this, "Werline.ToWork.1");
}

void cDia_Lorwyck_Werline::diaConstruct_WalkingToHome() {
    P::say(*this, "Werline.ToHome.1");
}

void cDia_Lorwyck_Werline::diaConstruct_WalkingToLeisure() {
    P::says(*this, "Werline.ToLeisure", 1, 2);
}

void cDia_Lorwyck_Werline::diaConstruct_Quest(cDiaNode*& firstNode) {
    // Made before the first line is built, since its first node is what the merchant choice gets
    // back through firstNode.
    P::Branch b;
    if (questNotStarted()) {
        P::says(*this, "Werline.Ask", 1, 2);
        hideDialogueBox();
        diaConstruct_Investment();
        // Only a refusal starts the quest; investing at once completes it from not started.
        P::say(*this, "Werline.Invest.ThinkOver")->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
    } else if (questCheck(0)) {
        P::say(*this, "Werline.Still.1");
        diaConstruct_Investment();
        // This lands under the refusal, where the cursor was left. It carries no action, as the
        // quest is already running.
        P::say(*this, "Werline.Invest.ThinkOver");
    }
    firstNode = b.first();
}

void cDia_Lorwyck_Werline::diaConstruct_Investment() {
    // Held in a local because fmt::arg refers to the string and does not copy it.
    const std::string sum = currency(INVESTMENT);
    const auto s = arg("sum", sum);
    P::says(*this, "Werline.Invest", 1, 3, s);
    cDiaNode* choice = nullptr;
    choice_Setup(choice, P::line("Werline.Invest.Question", s), false, nullptr);
    // At 9,999 the yes is missing and the player can only refuse.
    if (item_HasGot(DBItem::mCurrencyItemData, INVESTMENT)) {
        addChoice(choice, P::line("Werline.Invest.Yes", s));
        P::say(*this, "Werline.Invested.1");
        hideDialogueBox();
        P::say(*this, "Werline.Invested.2");
        hideDialogueBox();
        // Stage 1 completes the quest and takes the investment.
        P::says(*this, "Werline.Invested", 3, 7)->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
    }
    // The refusal has to be added last: both places that call this append their closing line to
    // the answer built last.
    addChoice(choice, P::line("Werline.Invest.No"));
    P::says(*this, "Werline.Refused", 1, 2);
}
