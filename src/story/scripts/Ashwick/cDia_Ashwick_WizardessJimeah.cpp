/*
 * Builds an alchemist's talk by the time of day, and runs her quest from the at-work talk.
 * diaConstruct_Entry lets cDiaPattern choose the builder; at work, a choice leads to
 * diaConstruct_Quest, which passes control to the offer or to the fang check by the quest's stage.
 * Both show the choice that moves the quest on only if the player holds enough, and set the change
 * of stage as an action on that choice's last line.
 */
#include "story/scripts/Ashwick/cDia_Ashwick_WizardessJimeah.h"

#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "content/DBSkillBH.h"
#include "items/DBItem.h"
#include "items/cItemData.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;

// The lesson's fee; the quest's start takes it.
constexpr int64_t FEE = 500;
// The fangs she asks to see; they stay with the player, as the recipe she teaches needs them.
constexpr int64_t FANGS = 8;

// Amount and name as one text for the dialogue, or an empty text when the item pointer is null.
std::string fangs() {
    return DBItemBH::rSnakeFang ? DBItemBH::rSnakeFang->getName_WithQuantity(FANGS) : std::string();
}
} // namespace

void cDia_Ashwick_WizardessJimeah::diaConstruct_Entry() {
    P::schedule_DispatchAll(*this);
}

void cDia_Ashwick_WizardessJimeah::diaConstruct_Revived() {
    P::say(*this, "Jimeah.Revived.1");
}

void cDia_Ashwick_WizardessJimeah::diaConstruct_AtWork() {
    P::say(*this, "Jimeah.Work.1");
    cDiaNode* choice = nullptr;
    choice_Setup(choice, P::line("Jimeah.Work.Question"), false, nullptr);
    if (mShopRelated) addChoice_Shop(choice, mShopRelated, nullptr);
    // Once the quest is complete the lesson is no longer offered, and the shop and the goodbye
    // remain.
    if (mQuestRelated && questNotComplete()) {
        addChoice(choice, P::line("Jimeah.Work.Teach", arg("skill", P::name(DBSkillBH::rCraft_Alchemy))));
        addDiaConstructFunction(P::delegate(*this, &cDia_Ashwick_WizardessJimeah::diaConstruct_Quest));
    }
    addChoice(choice, P::line("Jimeah.Work.Goodbye"));
    P::say(*this, "Jimeah.Work.Farewell");
}

// The offer and the check add their lines to the branch opened here, and the first line goes back
// through firstNode. The two cases are enough for the at-work choice: stage 1 completes the quest,
// and from then on the choice is not shown.
void cDia_Ashwick_WizardessJimeah::diaConstruct_Quest(cDiaNode*& firstNode) {
    P::Branch b;
    if (questNotStarted())
        diaConstruct_QuestOffer();
    else if (questCheck(0))
        diaConstruct_QuestCheck();
    firstNode = b.first();
}

void cDia_Ashwick_WizardessJimeah::diaConstruct_QuestOffer() {
    const std::string alchemy = P::name(DBSkillBH::rCraft_Alchemy), f = fangs(), fee = currency(FEE);
    const std::string pit = P::name(DBPOIBH::rDungeon_SerpentPit);
    // These arguments refer to the strings above rather than copy them, so the strings must live
    // as long as the arguments are used.
    const auto a = arg("alchemy", alchemy);
    const auto fa = arg("fangs", f);
    const auto p = arg("pit", pit);
    P::says(*this, "Jimeah.Offer", 1, 2, a);
    P::reply(*this, "Jimeah.Offer.Player");
    // The whole range is given both arguments; fmt passes over one that a text does not name.
    P::says(*this, "Jimeah.Offer", 3, 6, a, fa);
    cDiaNode* choice = nullptr;
    choice_Setup(choice, P::line("Jimeah.Offer.Question", arg("fee", fee)), false, nullptr);
    // With 499 in hand the pay choice is left out, and refusing is the only answer.
    if (item_HasGot(DBItem::mCurrencyItemData, FEE)) {
        addChoice(choice, P::line("Jimeah.Offer.Pay", arg("fee", fee)));
        P::say(*this, "Jimeah.Paid.1", arg("currency", currency()));
        // The same text key as in the range 3 to 6 above, so a change to that text shows in both
        // places.
        P::say(*this, "Jimeah.Offer.4", a);
        P::say(*this, "Jimeah.Paid.3", fa);
        P::say(*this, "Jimeah.Paid.4", p);
        P::say(*this, "Jimeah.Paid.5", arg("fang", P::name(DBItemBH::rSnakeFang)));
        P::reply(*this, "Jimeah.Paid.Player", p);
        // Starting the quest takes the fee: its start is the quest table's.
        P::say(*this, "Jimeah.Paid.6", fa)->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
    }
    addChoice(choice, P::line("Jimeah.Offer.Refuse"));
    P::says(*this, "Jimeah.Refused", 1, 3);
}

void cDia_Ashwick_WizardessJimeah::diaConstruct_QuestCheck() {
    const std::string alchemy = P::name(DBSkillBH::rCraft_Alchemy), f = fangs();
    const std::string potion = P::name(DBItemBH::rHealth_S), pit = P::name(DBPOIBH::rDungeon_SerpentPit);
    const auto a = arg("alchemy", alchemy);
    const auto fa = arg("fangs", f);
    const auto po = arg("potion", potion);
    P::say(*this, "Jimeah.Check.1");
    cDiaNode* choice = nullptr;
    choice_Setup(choice, P::line("Jimeah.Check.Question", fa), false, nullptr);
    // With seven fangs only the not-yet answer is shown, which repeats the amount and names the
    // place to go.
    if (item_HasGot(DBItemBH::rSnakeFang, FANGS)) {
        addChoice(choice, P::line("Jimeah.Check.HandOver", fa));
        P::say(*this, "Jimeah.Lesson.1");
        P::say(*this, "Jimeah.Lesson.2", fa);
        P::say(*this, "Jimeah.Lesson.3", a);
        P::say(*this, "Jimeah.Lesson.4", po);
        P::say(*this, "Jimeah.Lesson.5");
        hideDialogueBox();
        P::say(*this, "Jimeah.Lesson.6");
        P::say(*this, "Jimeah.Lesson.7", po);
        P::say(*this, "Jimeah.Lesson.8", po);
        P::say(*this, "Jimeah.Lesson.9", a);
        P::says(*this, "Jimeah.Lesson", 10, 11);
        // Stage 1 completes the quest; the recipe and the experience are its action.
        P::reply(*this, "Jimeah.Lesson.Player")->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
    }
    // Shown also to a player who has the fangs, so the lesson can be put off.
    addChoice(choice, P::line("Jimeah.Check.NotYet"));
    P::say(*this, "Jimeah.Remind.1", fa);
    P::say(*this, "Jimeah.Remind.2", arg("pit", pit));
}

void cDia_Ashwick_WizardessJimeah::diaConstruct_AtHome() {
    P::say(*this, "Jimeah.Home.1");
}

void cDia_Ashwick_WizardessJimeah::diaConstruct_AtLeisure() {
    P::says(*this, "Jimeah.Leisure", 1, 2);
}

void cDia_Ashwick_WizardessJimeah::diaConstruct_WalkingToWork() {
    P::say(*this, "Jimeah.ToWork.1");
}

void cDia_Ashwick_WizardessJimeah::diaConstruct_WalkingToHome() {
    P::say(*this, "Jimeah.ToHome.1");
}

// Shares the two lines of the leisure talk, so a change there is heard on the way as well.
void cDia_Ashwick_WizardessJimeah::diaConstruct_WalkingToLeisure() {
    diaConstruct_AtLeisure();
}
