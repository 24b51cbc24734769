/*
 * Builds the talk of a shopkeeper whose lines follow his schedule and the state of the main quest,
 * and who teaches a craft once the player can show enough goblin blood. The schedule pattern picks
 * one of the private builders, and the one for work opens a menu with the shop, the quest and a
 * farewell. The quest builder leaves the lesson itself to a second builder. The quest moves only
 * through actions on lines: the closing pair starts it, and the last reply of the lesson sets
 * stage 1.
 */
#include "story/scripts/Elmson/cDia_Elmson_GemmyLeGem.h"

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

// The ghosts roam the village until the main quest is done; his lines change with them.
bool calm() {
    // Asked anew on every call, so a talk built after the main quest ends uses the calm lines with
    // nothing to update here.
    return cDia::questComplete(DBQuestBH::rMainQuest);
}
// Spoken form of the same BLOOD amount that the item check uses; empty if the item is null.
std::string blood() {
    const cItemData* b = DBItemBH::rGoblinBlood;
    return b ? b->getName_WithQuantity(cDia_Elmson_GemmyLeGem::BLOOD) : std::string();
}
// Empty if the skill is null, so the recipe line is still built, without the name.
std::string jewelRecipe() {
    const cSkillData* s = DBSkillBH::rCraft_JewelSmith;
    return s ? s->getName_AsRecipePrefixFormat() : std::string();
}
} // namespace

void cDia_Elmson_GemmyLeGem::diaConstruct_Entry() {
    // The pattern reaches the private builders through the friend declaration in the header, so
    // renaming or removing one of them affects cDiaPattern as well.
    P::schedule_DispatchAll(*this);
}

void cDia_Elmson_GemmyLeGem::diaConstruct_Revived() {
    P::say(*this, "Gemmy.Revived.1");
}

void cDia_Elmson_GemmyLeGem::diaConstruct_AtWork() {
    if (calm())
        P::says(*this, "Gemmy.Work.Calm", 1, 2);
    else
        P::says(*this, "Gemmy.Work.Ghosts", 1, 2);
    cDiaNode* choice = nullptr;
    choice_Setup(choice, P::line("Gemmy.Work.Question"), false, nullptr);
    // Shop and lesson are left out when he has none; the goodbye below has no condition, so the
    // menu is never empty.
    if (mShopRelated) addChoice_Shop(choice, mShopRelated, nullptr);
    // The lesson is offered only until the quest is complete, which is why the quest builder has
    // no branch for a finished one.
    if (mQuestRelated && questNotComplete()) {
        addChoice(choice, P::line("Gemmy.Work.Teach", arg("skill", P::name(DBSkillBH::rCraft_JewelSmith))));
        // Attaches to the answer just added, so it has to follow its own addChoice directly.
        addDiaConstructFunction(P::delegate(*this, &cDia_Elmson_GemmyLeGem::diaConstruct_Quest));
    }
    addChoice(choice, P::line("Gemmy.Work.Goodbye"));
    P::say(*this, "Gemmy.Work.Farewell");
}

void cDia_Elmson_GemmyLeGem::diaConstruct_AtHome() {
    if (calm())
        P::says(*this, "Gemmy.Home.Calm", 1, 3);
    else
        P::says(*this, "Gemmy.Home.Ghosts", 1, 3);
}

void cDia_Elmson_GemmyLeGem::diaConstruct_AtLeisure() {
    if (calm()) {
        P::says(*this, "Gemmy.Leisure.Calm", 1, 2);
        return;
    }
    P::says(*this, "Gemmy.Leisure.Ghosts", 1, 2);
    P::reply(*this, "Gemmy.Leisure.Ghosts.Player");
    P::say(*this, "Gemmy.Leisure.Ghosts.3");
}

void cDia_Elmson_GemmyLeGem::diaConstruct_WalkingToWork() {
    P::say(*this, calm() ? "Gemmy.ToWork.Calm.1" : "Gemmy.ToWork.Ghosts.1");
    P::say(*this, "Gemmy.ToWork.2");
}

void cDia_Elmson_GemmyLeGem::diaConstruct_WalkingToHome() {
    if (calm())
        P::say(*this, "Gemmy.ToHome.Calm.1");
    else
        P::says(*this, "Gemmy.ToHome.Ghosts", 1, 2);
}

void cDia_Elmson_GemmyLeGem::diaConstruct_WalkingToLeisure() {
    P::say(*this, calm() ? "Gemmy.ToLeisure.Calm.1" : "Gemmy.ToLeisure.Ghosts.1");
}

// Shared ending of the offer and of the not-yet answer. It adds to whichever branch is open when
// it is called, so its place among the calls in diaConstruct_Quest matters.
void cDia_Elmson_GemmyLeGem::diaConstruct_ClosingPair() {
    P::say(*this, "Gemmy.Close.1", arg("blood", blood()));
    // Also under the not-yet answer of a started quest, where the start is refused (logged) and changes nothing.
    P::say(*this, "Gemmy.Close.2", arg("den", P::name(DBPOIBH::rDungeon_GiirhunsDen)))
        ->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
}

void cDia_Elmson_GemmyLeGem::diaConstruct_Quest(cDiaNode*& firstNode) {
    P::Branch b;
    // Named strings, because the stored arguments j and bo only refer to them. An argument written
    // inside a say call may use a temporary, which lives until that statement ends.
    const std::string jewel = P::name(DBSkillBH::rCraft_JewelSmith), bl = blood();
    const auto j = arg("jewel", jewel);
    const auto bo = arg("blood", bl);
    if (questNotStarted()) {
        P::say(*this, "Gemmy.Offer.1");
        P::says(*this, "Gemmy.Offer", 2, 3);
        P::say(*this, "Gemmy.Offer.4", j);
        hideDialogueBox();
        P::say(*this, "Gemmy.Offer.5", j);
        P::say(*this, "Gemmy.Offer.6", arg("recipe", jewelRecipe()));
        P::reply(*this, "Gemmy.Offer.Player.1");
        P::say(*this, "Gemmy.Offer.7", bo);
        P::reply(*this, "Gemmy.Offer.Player.2", arg("goblinblood", P::name(DBItemBH::rGoblinBlood)), j);
        P::say(*this, "Gemmy.Offer.8", j);
        diaConstruct_ClosingPair();
    } else if (questCheck(0)) {
        P::say(*this, "Gemmy.Check.1");
        cDiaNode* choice = nullptr;
        choice_Setup(choice, P::line("Gemmy.Check.Question", bo), false, nullptr);
        // With 24 goblin blood only the not-yet answer appears; 25 adds the hand-over, whose lines
        // come from diaConstruct_Quest_Sub.
        if (item_HasGot(DBItemBH::rGoblinBlood, BLOOD)) {
            addChoice(choice, P::line("Gemmy.Check.HandOver", bo));
            addDiaConstructFunction(P::delegate(*this, &cDia_Elmson_GemmyLeGem::diaConstruct_Quest_Sub));
        }
        addChoice(choice, P::line("Gemmy.Check.NotYet"));
        diaConstruct_ClosingPair();
    }
    firstNode = b.first();
}

// The lesson behind the hand-over answer. It does not check the blood again, but relies on
// diaConstruct_Quest to offer it only when the amount is there.
void cDia_Elmson_GemmyLeGem::diaConstruct_Quest_Sub(cDiaNode*& firstNode) {
    P::Branch b;
    const std::string jewel = P::name(DBSkillBH::rCraft_JewelSmith);
    const auto j = arg("jewel", jewel);
    P::say(*this, "Gemmy.Sub.1");
    P::say(*this, "Gemmy.Sub.2", j);
    P::reply(*this, "Gemmy.Sub.Player.1", arg("goblinblood", P::name(DBItemBH::rGoblinBlood)), j);
    P::says(*this, "Gemmy.Sub", 3, 6);
    P::say(*this, "Gemmy.Sub.7", arg("recipe", jewelRecipe()));
    P::say(*this, "Gemmy.Sub.8");
    // The blood stays with the player: the stage only teaches and gives the shards.
    P::reply(*this, "Gemmy.Sub.Player.2")->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
    firstNode = b.first();
}
