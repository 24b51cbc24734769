/*
 * Runs a merchant's schedule talk and, from his work choice, a quest that judges one craft skill.
 * The dispatcher picks a builder for the current state; the work builder passes the quest builder
 * on as a delegate, and that one chooses between offer and judging. Only the top judgement changes
 * the quest from here.
 */
#include "story/scripts/Raderer/cDia_Raderer_Yarrrn.h"

#include "content/DBCharacterBH.h"
#include "content/DBPOIBH.h"
#include "content/DBSkillBH.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
} // namespace

void cDia_Raderer_Yarrrn::diaConstruct_Entry() {
    P::schedule_DispatchAll(*this);
}

void cDia_Raderer_Yarrrn::diaConstruct_Revived() {
    P::say(*this, "Yarrrn.Revived.1");
}

void cDia_Raderer_Yarrrn::diaConstruct_AtWork() {
    P::says(*this, "Yarrrn.Work", 1, 2);
    // The delegate ties the quest builder to this object, so the merchant choice can build the
    // quest talk as one of its branches.
    P::merchant_Choice(*this, "Yarrrn.Work.Question", P::delegate(*this, &cDia_Raderer_Yarrrn::diaConstruct_Quest),
                       "Yarrrn.Work.Goodbye", "Yarrrn.Work.Farewell");
}

void cDia_Raderer_Yarrrn::diaConstruct_AtHome() {
    P::says(*this, "Yarrrn.Home", 1, 4);
    P::reply(*this, "Yarrrn.Home.Player");
}

void cDia_Raderer_Yarrrn::diaConstruct_AtLeisure() {
    const std::string name = P::name(DBCharacterBH::rRaderer_Yarrrn);
    // self refers to the string in name and does not copy it; both must live until the last line
    // that uses them is built.
    const auto self = fmt::arg("name", name);
    P::says(*this, "Yarrrn.Leisure", 1, 4, self);
    P::reply(*this, "Yarrrn.Leisure.Player", self);
    P::say(*this, "Yarrrn.Leisure.5");
}

void cDia_Raderer_Yarrrn::diaConstruct_WalkingToWork() {
    P::says(*this, "Yarrrn.ToWork", 1, 2);
}

void cDia_Raderer_Yarrrn::diaConstruct_WalkingToHome() {
    P::say(*this, "Yarrrn.ToHome.1");
}

void cDia_Raderer_Yarrrn::diaConstruct_WalkingToLeisure() {
    P::says(*this, "Yarrrn.ToLeisure", 1, 2);
}

void cDia_Raderer_Yarrrn::diaConstruct_Quest(cDiaNode*& firstNode) {
    // Stage 0 is the one at which judging takes the place of the offer.
    P::quest_Delegate(*this, firstNode, 0, &cDia_Raderer_Yarrrn::diaConstruct_QuestOffer,
                      &cDia_Raderer_Yarrrn::diaConstruct_QuestJudging);
}

void cDia_Raderer_Yarrrn::diaConstruct_QuestOffer() {
    P::says(*this, "Yarrrn.Quest.Offer", 1, 3, fmt::arg("weaving", P::name(DBSkillBH::rCraft_MagicWeaving)));
}

void cDia_Raderer_Yarrrn::diaConstruct_QuestJudging() {
    const std::string skill = P::name(DBSkillBH::rCraft_MagicWeaving);
    const auto weaving = fmt::arg("weaving", skill);
    P::says(*this, "Yarrrn.Quest.Judge", 1, 4, weaving);
    // The level splits three ways: 0 gets the None lines, 1 to 39 the Low lines, and 40 or more
    // the High lines. The first two set no action, so the quest stays open and the player can come
    // back with a better level.
    const int level = getYarnSkill();
    if (level < 1) {
        P::says(*this, "Yarrrn.Quest.None", 1, 3, weaving, fmt::arg("firlun", P::name(DBPOIBH::rSettlement_Firlun)));
    } else if (level < WEAVING_JUDGED_EXCELLENT) {
        P::says(*this, "Yarrrn.Quest.Low", 1, 5, weaving, fmt::arg("player", playerName()));
    } else {
        // Stage 1 completes the quest; its reward is the quest table's.
        P::says(*this, "Yarrrn.Quest.High", 1, 6)->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
    }
}

// Reads the same skill row that the quest lines name, so text and test agree.
int cDia_Raderer_Yarrrn::getYarnSkill() const {
    return P::skillLevel(DBSkillBH::rCraft_MagicWeaving);
}
