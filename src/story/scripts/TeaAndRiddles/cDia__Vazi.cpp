/*
 * Builds Vazi's talk as a chain of tea errands, one part for each stage of the quest bound as
 * mQuestRelated. Entry picks the part; each errand part first tests that the player carries what
 * the stage asks for, and either reminds him and returns or speaks on and sets the next stage on
 * its last line. The path runs from the start through stages 0, 1, 2 and 3 to completion, where a
 * separate part also makes up for recipes still locked.
 */
#include "story/scripts/TeaAndRiddles/cDia__Vazi.h"

#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "content/DBRecipeBH.h"
#include "content/DBSkillBH.h"
#include "core/cUtil.h"
#include "items/crafting/cRecipeData.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using I = DBItemBH;
using fmt::arg;

// Her pauses while a memory comes back.
constexpr float PAUSE_SECONDS = 0.1f;

// A single one in hand is enough for her; this looks and takes nothing.
bool has(const cItemData* itemIn) {
    return cDia::item_HasGot(itemIn, 1);
}
} // namespace

void cDia__Vazi::diaConstruct_Entry() {
    // Her first words come once, before whatever else the first conversation holds.
    if (!character_SpokenToAlready()) P::says(*this, "Vazi.Intro", 1, 6);
    // Comes after the intro, so a first talk still has her opening words, and before the parts,
    // which all rely on the quest.
    if (!mQuestRelated) {
        cUtil::log("Dialogue - Vazi has no tea quest bound; she says nothing more");
        return;
    }
    // The branches exclude each other, so a talk builds at most one part. The stage that part sets
    // is met by this chain on the next talk, not in this one.
    if (questNotStarted())
        diaConstruct_NotStarted();
    else if (questCheck(0))
        diaConstruct_RecipeList();
    else if (questCheck(1))
        diaConstruct_RedTea();
    else if (questCheck(2))
        diaConstruct_TwoTeas();
    else if (questComplete())
        diaConstruct_Complete();
    else if (questCheck(3))
        diaConstruct_MediumTeas();
}

// Alchemy at level 1 is the condition for starting. Without it she points the player to Ashwick
// and sets no action, so the quest stays not started and the skill is tested again next time.
void cDia__Vazi::diaConstruct_NotStarted() {
    const std::string alchemy = P::name(DBSkillBH::rCraft_Alchemy);
    if (!skillCheck(DBSkillBH::rCraft_Alchemy, 1)) {
        const auto a = arg("alchemy", alchemy);
        P::say(*this, "Vazi.NoAlchemy.1", a);
        P::say(*this, "Vazi.NoAlchemy.2");
        P::say(*this, "Vazi.NoAlchemy.3", a);
        P::say(*this, "Vazi.NoAlchemy.4", arg("ashwick", P::name(DBPOIBH::rSettlement_Ashwick)));
        return;
    }
    P::say(*this, "Vazi.Start.1", arg("player", playerName()));
    P::says(*this, "Vazi.Start", 2, 3);
    P::pause(*this, PAUSE_SECONDS);
    P::says(*this, "Vazi.Start", 4, 5);
    P::say(*this, "Vazi.Start.6", arg("key", P::name(I::rQuestItem_HouseOfVazi_CellarKey)));
    // The quest's start hands over the cellar key.
    P::say(*this, "Vazi.Start.7")->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
}

// Stage 0 waits for the recipe list; until the player carries it she repeats the search lines and
// the stage stands still.
void cDia__Vazi::diaConstruct_RecipeList() {
    if (!has(I::rQuestItem_HouseOfVazi_RecipeList)) {
        P::says(*this, "Vazi.Find", 1, 2);
        P::reply(*this, "Vazi.Find.Player");
        P::says(*this, "Vazi.Find", 3, 5);
        return;
    }
    const std::string alchemy = P::name(DBSkillBH::rCraft_Alchemy);
    P::say(*this, "Vazi.List.1");
    P::say(*this, "Vazi.List.2", arg("list", P::name(I::rQuestItem_HouseOfVazi_RecipeList)));
    P::pause(*this, PAUSE_SECONDS);
    P::say(*this, "Vazi.List.3");
    P::pause(*this, PAUSE_SECONDS);
    P::says(*this, "Vazi.List", 4, 7);
    P::reply(*this, "Vazi.List.Player");
    P::says(*this, "Vazi.List", 8, 9);
    P::pause(*this, PAUSE_SECONDS);
    P::says(*this, "Vazi.List", 10, 11);
    P::say(*this, "Vazi.List.12", arg("alchemy", alchemy));
    P::says(*this, "Vazi.List", 13, 14);
    P::pause(*this, PAUSE_SECONDS);
    P::say(*this, "Vazi.List.15", arg("tea", P::name(I::rTea_Red_S)), arg("alchemy", alchemy));
    // Stage 1 takes the list and teaches the first tea.
    P::say(*this, "Vazi.List.16")->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
}

// Asks for the small red tea. The reminder path returns before the action, so stage 2 can't be set
// without the tea in hand.
void cDia__Vazi::diaConstruct_RedTea() {
    const std::string red = P::name(I::rTea_Red_S);
    if (!has(I::rTea_Red_S)) {
        P::say(*this, "Vazi.Red.Remind.1", arg("tea", red));
        P::say(*this, "Vazi.Red.Remind.2");
        P::say(*this, "Vazi.Red.Remind.3", arg("tea", red));
        return;
    }
    P::say(*this, "Vazi.Red.1", arg("tea", red));
    P::says(*this, "Vazi.Red", 2, 4);
    P::pause(*this, PAUSE_SECONDS);
    P::say(*this, "Vazi.Red.5");
    P::say(*this, "Vazi.Red.6", arg("berry", P::name(I::rTea_Berry_S)), arg("radiant", P::name(I::rTea_Radiant_S)));
    P::say(*this, "Vazi.Red.7")->action_Set(cAction::crQuest_Set(mQuestRelated, 2, nullptr));
}

void cDia__Vazi::diaConstruct_TwoTeas() {
    const std::string berry = P::name(I::rTea_Berry_S), radiant = P::name(I::rTea_Radiant_S);
    // Either tea missing is enough for the reminder, which names both, even if the player already
    // has one of them.
    if (!has(I::rTea_Berry_S) || !has(I::rTea_Radiant_S)) {
        P::say(*this, "Vazi.Two.Remind.1", arg("berry", berry), arg("radiant", radiant));
        P::say(*this, "Vazi.Two.Remind.2");
        return;
    }
    P::say(*this, "Vazi.Two.1", arg("berry", berry), arg("radiant", radiant));
    P::says(*this, "Vazi.Two", 2, 3);
    P::pause(*this, PAUSE_SECONDS);
    P::say(*this, "Vazi.Two.4");
    P::say(*this, "Vazi.Two.5", arg("red_m", P::name(I::rTea_Red_M)), arg("red_l", P::name(I::rTea_Red_L)),
           arg("berry_m", P::name(I::rTea_Berry_M)), arg("berry_l", P::name(I::rTea_Berry_L)),
           arg("radiant_m", P::name(I::rTea_Radiant_M)), arg("radiant_l", P::name(I::rTea_Radiant_L)));
    P::say(*this, "Vazi.Two.6", arg("alchemy", P::name(DBSkillBH::rCraft_Alchemy)));
    P::say(*this, "Vazi.Two.7");
    // The action is set on the node that say returns, so it belongs to this closing line, which
    // names the three medium teas the next stage tests for.
    P::say(*this, "Vazi.Two.8", arg("red_m", P::name(I::rTea_Red_M)), arg("berry_m", P::name(I::rTea_Berry_M)),
           arg("radiant_m", P::name(I::rTea_Radiant_M)))
        ->action_Set(cAction::crQuest_Set(mQuestRelated, 3, nullptr));
}

void cDia__Vazi::diaConstruct_MediumTeas() {
    // The args below refer to these strings, so the strings have to stay in scope for as long as
    // r, b and g are used.
    const std::string red = P::name(I::rTea_Red_M), berry = P::name(I::rTea_Berry_M),
                      radiant = P::name(I::rTea_Radiant_M);
    const auto r = arg("red_m", red), b = arg("berry_m", berry), g = arg("radiant_m", radiant);
    // All three medium teas must be carried at once; two of three still gives the reminder. The
    // large teas she spoke of at stage 2 aren't tested.
    if (!has(I::rTea_Red_M) || !has(I::rTea_Berry_M) || !has(I::rTea_Radiant_M)) {
        P::say(*this, "Vazi.Three.Remind.1", r, b, g);
        P::say(*this, "Vazi.Three.Remind.2");
        return;
    }
    P::says(*this, "Vazi.Three", 1, 3);
    P::pause(*this, PAUSE_SECONDS);
    P::say(*this, "Vazi.Three.4");
    P::say(*this, "Vazi.Three.5", arg("legendary_s", P::name(I::rTea_Legendary_S)),
           arg("legendary_m", P::name(I::rTea_Legendary_M)), arg("legendary_l", P::name(I::rTea_Legendary_L)));
    P::says(*this, "Vazi.Three", 6, 8);
    // Stage 4 completes the quest: the legendary teas, the experience and the achievement are its action.
    P::say(*this, "Vazi.Three.9")->action_Set(cAction::crQuest_Set(mQuestRelated, 4, nullptr));
}

void cDia__Vazi::diaConstruct_Complete() {
    // The node is kept so that the unlocking can be hung on it. The talk reads the same whether or
    // not the action is set, and the large legendary recipe stands for all three: if it is locked,
    // small, medium and large are unlocked in one chain; if it is open or has no row, nothing is
    // added.
    cDiaNode* greeting = P::say(*this, "Vazi.Done.1");
    // A game whose last stage ran before the legendary teas were taught gets them now.
    if (const cRecipeData* last = DBRecipeBH::rAlchemy_Tea_Legendary_L; last && last->isLocked())
        greeting->action_Set(cAction::crUnlockRecipe(
            DBRecipeBH::rAlchemy_Tea_Legendary_S,
            cAction::crUnlockRecipe(DBRecipeBH::rAlchemy_Tea_Legendary_M,
                                    cAction::crUnlockRecipe(DBRecipeBH::rAlchemy_Tea_Legendary_L, nullptr))));
    P::says(*this, "Vazi.Done", 2, 4);
    P::say(*this, "Vazi.Done.5", arg("player", playerName()));
}
