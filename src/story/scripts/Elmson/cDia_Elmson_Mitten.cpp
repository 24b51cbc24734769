/*
 * Builds the talk of a smith whose lines follow his schedule and partly the main quest, and who
 * teaches a craft in exchange for scales. The schedule pattern picks a private builder, and the
 * one for work opens a menu with the shop, the lesson and a farewell. The lesson depends on two
 * quests: a smelting quest, tested before all else, and his own, whose stage selects the offer or
 * the check. Accepting starts his quest, and the last line of the lesson sets stage 1.
 */
#include "story/scripts/Elmson/cDia_Elmson_Mitten.h"

#include "content/DBCharacterBH.h"
#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "content/DBQuestBH.h"
#include "content/DBSkillBH.h"
#include "entities/cSkillData.h"
#include "items/cItemData.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;

bool calm() {
    return cDia::questComplete(DBQuestBH::rMainQuest);
}
} // namespace

bool cDia_Elmson_Mitten::specialCheck_CanSmelt() {
    // At the stage itself, not reached: the smelting lesson's completing stage is its last.
    return questCheck(DBQuestBH::rFirlun_Metalwork, 1);
}

void cDia_Elmson_Mitten::diaConstruct_Entry() {
    P::schedule_DispatchAll(*this);
}

void cDia_Elmson_Mitten::diaConstruct_Revived() {
    P::say(*this, "Mitten.Revived.1");
}

void cDia_Elmson_Mitten::diaConstruct_AtWork() {
    if (calm())
        P::say(*this, "Mitten.Work.Calm.1");
    else
        P::says(*this, "Mitten.Work.Ghosts", 1, 2);
    cDiaNode* choice = nullptr;
    choice_Setup(choice, P::line("Mitten.Work.Question"), false, nullptr);
    // Each entry appears only if he has something behind it; the goodbye is unconditional, so even
    // a bare menu has a way out.
    if (mShopRelated) addChoice_Shop(choice, mShopRelated, nullptr);
    // The pointer is tested first, so the completion check is skipped for a smith without a quest.
    if (mQuestRelated && questNotComplete()) {
        addChoice(choice, P::line("Mitten.Work.Teach", arg("skill", P::name(DBSkillBH::rCraft_WeaponSmith))));
        // Belongs to the teaching answer just above; another addChoice in between would move the
        // lesson to that answer.
        addDiaConstructFunction(P::delegate(*this, &cDia_Elmson_Mitten::diaConstruct_Quest));
    }
    addChoice(choice, P::line("Mitten.Work.Goodbye"));
    P::say(*this, "Mitten.Work.Farewell");
}

void cDia_Elmson_Mitten::diaConstruct_AtHome() {
    if (calm())
        P::says(*this, "Mitten.Home.Calm", 1, 3);
    else
        P::says(*this, "Mitten.Home.Ghosts", 1, 3);
}

void cDia_Elmson_Mitten::diaConstruct_AtLeisure() {
    P::say(*this, "Mitten.Leisure.1");
    if (calm()) {
        P::say(*this, "Mitten.Leisure.Calm.1");
        // Keeps the ghost lines out of the calm talk, which ends after its second line.
        return;
    }
    P::say(*this, "Mitten.Leisure.Ghosts.1");
    P::say(*this, "Mitten.Leisure.Ghosts.2", arg("continent", continentNameZidivudud()));
}

void cDia_Elmson_Mitten::diaConstruct_WalkingToWork() {
    P::say(*this, "Mitten.ToWork.1");
}

void cDia_Elmson_Mitten::diaConstruct_WalkingToHome() {
    P::say(*this, calm() ? "Mitten.ToHome.Calm.1" : "Mitten.ToHome.Ghosts.1");
}

void cDia_Elmson_Mitten::diaConstruct_WalkingToLeisure() {
    if (calm())
        P::says(*this, "Mitten.ToLeisure.Calm", 1, 2);
    else
        P::say(*this, "Mitten.ToLeisure.Ghosts.1");
}

// The smelting test stands before the stage tests, so a player who fails it is told where to learn
// smelting, whatever stage this quest is at. Only then does the stage decide between the offer and
// the check.
void cDia_Elmson_Mitten::diaConstruct_Quest(cDiaNode*& firstNode) {
    P::Branch b;
    const std::string weapon = P::name(DBSkillBH::rCraft_WeaponSmith), marsh = P::name(DBPOIBH::rDungeon_PoisonMarsh);
    const cItemData* scale = DBItemBH::rHirnScale;
    // A null scale gives an empty text instead of a call through a null pointer.
    const std::string scales = scale ? scale->getName_WithQuantity(SCALES) : std::string();
    // These three refer to the strings above, which therefore have to outlive the lines that use
    // them.
    const auto w = arg("weapon", weapon);
    const auto m = arg("marsh", marsh);
    const auto s = arg("scales", scales);
    if (!specialCheck_CanSmelt()) {
        const std::string smText = P::name(DBSkillBH::rCraft_Smelting);
        const auto sm = arg("smelting", smText);
        P::say(*this, "Mitten.NoSmelt.1", sm);
        P::say(*this, "Mitten.NoSmelt.2", arg("hoppson", P::name(DBCharacterBH::rFirlun_Hoppson)),
               arg("firlun", P::name(DBPOIBH::rSettlement_Firlun)), sm);
    } else if (questNotStarted()) {
        P::say(*this, "Mitten.Offer.1", w);
        P::says(*this, "Mitten.Offer", 2, 3);
        P::reply(*this, "Mitten.Offer.Player");
        cDiaNode* choice = nullptr;
        choice_Setup(choice, P::line("Mitten.Offer.Question"), false, nullptr);
        addChoice(choice, P::line("Mitten.Offer.Yes"));
        P::says(*this, "Mitten.Yes", 1, 2);
        P::say(*this, "Mitten.Yes.3", m, s);
        P::say(*this, "Mitten.Yes.4", w)->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
        // No action hangs on this answer, so the quest stays unstarted and the offer returns next
        // time.
        addChoice(choice, P::line("Mitten.Offer.No"));
        P::say(*this, "Mitten.No.1");
    } else if (questCheck(0)) {
        P::say(*this, "Mitten.Check.1");
        cDiaNode* choice = nullptr;
        choice_Setup(choice, P::line("Mitten.Check.Question", s), false, nullptr);
        // SCALES serves the spoken amount and this test alike: with 24 scales he still asks, but
        // the hand-over answer is not added.
        if (item_HasGot(scale, SCALES)) {
            addChoice(choice, P::line("Mitten.Check.HandOver", s));
            P::say(*this, "Mitten.Lesson.1", m);
            P::say(*this, "Mitten.Lesson.2");
            P::reply(*this, "Mitten.Lesson.Player", w);
            P::say(*this, "Mitten.Lesson.3");
            const cSkillData* ws = DBSkillBH::rCraft_WeaponSmith;
            P::say(*this, "Mitten.Lesson.4", arg("recipe", ws ? ws->getName_AsRecipePrefixFormat() : std::string()));
            // Stage 1 takes the scales, teaches the recipe and gives the ingots.
            P::say(*this, "Mitten.Lesson.5")->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
        }
        // Added whether or not the scales are there, so a player who has them may still keep them
        // for now.
        addChoice(choice, P::line("Mitten.Check.NotYet"));
        P::say(*this, "Mitten.Remind.1");
        P::say(*this, "Mitten.Remind.2", m, s);
    }
    // Read once for whichever branch ran, so a new branch needs no code of its own to report its
    // first node.
    firstNode = b.first();
}
