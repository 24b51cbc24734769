/*
 * Chooses a friendly or a curt talk by the state of the insult quest, then the lines by revival
 * and the place in the daily schedule. At work both talks offer the same merchant options, whose
 * quest answer is built through a delegate that branches on the quest's stage. At stage 3 a second
 * delegate takes over for the handing over and sets stage 4. The class has no fields, so what
 * carries over between talks sits in the quests.
 */
#include "story/scripts/Ashwick/cDia_Ashwick_Foddy.h"

#include "content/DBCharacterBH.h"
#include "content/DBItemBH.h"
#include "content/DBMapObjectBH.h"
#include "content/DBPOIBH.h"
#include "content/DBQuestBH.h"
#include "content/DBSkillBH.h"
#include "entities/cSkillData.h"
#include "story/cQuestData.h"
#include "story/scripts/cDiaPattern.h"

namespace {
using P = cDiaPattern;
using fmt::arg;

// Gives an empty string when the skill row is not there, so the lines that name the recipe can
// still be built.
std::string cookingRecipe() {
    return DBSkillBH::rCraft_Cooking ? DBSkillBH::rCraft_Cooking->getName_AsRecipePrefixFormat() : std::string();
}
} // namespace

// Only state 2 of the insult quest ends the friendliness: states 0 and 1 give true, 2 gives false.
// A missing quest row also counts as friendly.
bool cDia_Ashwick_Foddy::specialCheck_HasFallenOut() {
    // Named for the grudge it guards against: true means he still likes the player.
    const cQuestData* insult = DBQuestBH::rAshwick_Foddy_Insult;
    return !insult || insult->mState != 2;
}

void cDia_Ashwick_Foddy::diaConstruct_Entry() {
    const bool friendly = specialCheck_HasFallenOut();
    const bool revived = character_HasJustBeenRevived();
    if (friendly)
        diaConstruct_Friendly(revived);
    else
        diaConstruct_Curt(revived);
}

// The caller must have set up choiceIn first, and adds its own goodbye afterwards so that it comes
// last. The quest answer is there both before the quest starts and while it runs, and goes once it
// is complete.
void cDia_Ashwick_Foddy::diaConstruct_MerchantOptions(cDiaNode* choiceIn) {
    if (mShopRelated) addChoice_Shop(choiceIn, mShopRelated, nullptr);
    if (mQuestRelated && questNotComplete()) {
        addChoice(choiceIn, mQuestRelated->getNameForDialogueChoice());
        // This answer gets a function instead of lines; the function returns its opening node
        // through its reference parameter.
        addDiaConstructFunction(P::delegate(*this, &cDia_Ashwick_Foddy::diaConstruct_Quest));
    }
}

// Revival is tested first, so it replaces the work talk, and with it the shop and the quest, for
// that conversation. If none of the tests holds, no line is added.
void cDia_Ashwick_Foddy::diaConstruct_Friendly(bool revivedIn) {
    if (revivedIn) {
        P::says(*this, "Foddy.Revived", 1, 2);
    } else if (character_IsAtWork()) {
        P::says(*this, "Foddy.Work", 1, 2);
        cDiaNode* choice = nullptr;
        choice_Setup(choice, P::line("Foddy.Work.Question"), false, nullptr);
        diaConstruct_MerchantOptions(choice);
        addChoice(choice, P::line("Foddy.Work.Insult"));
        P::says(*this, "Foddy.Insulted", 1, 6);
        // The insult's stage lowers his regard, and with it his prices for this player.
        P::say(*this, "Foddy.Insulted.7")
            ->action_Set(cAction::crQuest_Set(DBQuestBH::rAshwick_Foddy_Insult, 1, nullptr));
        addChoice(choice, P::line("Foddy.Work.Goodbye"));
        P::say(*this, "Foddy.Work.Farewell");
    } else if (character_IsAtHome()) {
        P::says(*this, "Foddy.Home", 1, 2);
    } else if (character_IsAtLeisure()) {
        P::says(*this, "Foddy.Leisure", 1, 2);
    } else if (character_IsWalking_ToHome()) {
        P::says(*this, "Foddy.ToHome", 1, 2);
    } else if (character_IsWalking_ToWork()) {
        P::says(*this, "Foddy.ToWork", 1, 2);
    } else if (character_IsWalking_ToLeisure()) {
        P::say(*this, "Foddy.ToLeisure.1");
    }
}

// Follows the same order of tests as the friendly talk but leaves out the insult answer. The shop
// and the quest stay open, so the grudge does not block the quest.
void cDia_Ashwick_Foddy::diaConstruct_Curt(bool revivedIn) {
    if (revivedIn) {
        P::say(*this, "Foddy.Curt.Revived.1");
    } else if (character_IsAtWork()) {
        P::say(*this, "Foddy.Curt.Work.1");
        cDiaNode* choice = nullptr;
        choice_Setup(choice, P::line("Foddy.Curt.Work.Question"), false, nullptr);
        diaConstruct_MerchantOptions(choice);
        addChoice(choice, P::line("Foddy.Curt.Work.Goodbye"));
        P::say(*this, "Foddy.Curt.Work.Farewell");
    } else if (character_IsAtHome()) {
        P::says(*this, "Foddy.Curt.Home", 1, 2);
    } else if (character_IsAtLeisure()) {
        P::says(*this, "Foddy.Curt.Leisure", 1, 2);
    } else if (character_IsWalking_ToHome()) {
        P::say(*this, "Foddy.Curt.ToHome.1");
    } else if (character_IsWalking_ToWork()) {
        P::say(*this, "Foddy.Curt.ToWork.1");
    } else if (character_IsWalking_ToLeisure()) {
        P::say(*this, "Foddy.Curt.ToLeisure.1");
    }
}

// The branch object is made before the first line and asked for its first node after the last one.
// No call in between passes it a line, so keep it at the top and the assignment to firstNode at
// the end.
void cDia_Ashwick_Foddy::diaConstruct_Quest(cDiaNode*& firstNode) {
    P::Branch b;
    // These strings are locals because fmt::arg only refers to them, and the arguments are used
    // again in many lines below.
    const std::string ingredients = P::name(DBItemBH::rQuestItem_SpecialIngredients);
    const std::string sewer = P::name(DBPOIBH::rDungeon_AshwickSewer),
                      john = P::name(DBCharacterBH::rAshwick_MediumJohn);
    const auto i = arg("ingredients", ingredients);
    const auto s = arg("sewer", sewer);
    const auto j = arg("john", john);
    if (questNotStarted()) {
        P::say(*this, "Foddy.Quest.Offer.1", i);
        P::says(*this, "Foddy.Quest.Offer", 2, 3, s);
        P::reply(*this, "Foddy.Quest.Offer.Player", i);
        P::says(*this, "Foddy.Quest.Offer", 4, 5, j, s);
        P::say(*this, "Foddy.Quest.Offer.6", arg("recipe", cookingRecipe()));
        cDiaNode* choice = nullptr;
        choice_Setup(choice, P::line("Foddy.Quest.Offer.Question", i), false, nullptr);
        addChoice(choice, P::line("Foddy.Quest.Offer.Yes"));
        P::say(*this, "Foddy.Quest.Yes.1");
        // Only the yes answer carries the start action. After a no the quest is still not started,
        // so the same offer is made next time.
        P::say(*this, "Foddy.Quest.Yes.2", j, s)->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
        addChoice(choice, P::line("Foddy.Quest.Offer.No"));
        P::says(*this, "Foddy.Quest.No", 1, 2);
    } else if (questCheck(0)) {
        P::say(*this, "Foddy.Quest.Stage0.1", i);
        P::say(*this, "Foddy.Quest.Stage0.2", j, s);
    } else if (questCheck(1)) {
        P::say(*this, "Foddy.Quest.Stage1.1", j, s);
    } else if (questCheck(2)) {
        P::say(*this, "Foddy.Quest.Stage2.1", s);
        P::say(*this, "Foddy.Quest.Stage2.2", i);
    } else if (questCheck(3)) {
        // The one stage at which the ingredients can be handed over. The not-yet answer sets
        // nothing, so the question returns in the next talk.
        cDiaNode* choice = nullptr;
        choice_Setup(choice, P::line("Foddy.Quest.Stage3.Question", i), false, nullptr);
        addChoice(choice, P::line("Foddy.Quest.Stage3.Yes"));
        addDiaConstructFunction(P::delegate(*this, &cDia_Ashwick_Foddy::diaConstruct_Quest_GiveIngredients));
        addChoice(choice, P::line("Foddy.Quest.Stage3.NotYet"));
        P::say(*this, "Foddy.Quest.Stage3.Later");
    } else {
        // Catches whatever quest state the tests above leave over, so the branch has at least one
        // line and a first node to return.
        P::say(*this, "Foddy.Quest.Hello");
    }
    firstNode = b.first();
}

void cDia_Ashwick_Foddy::diaConstruct_Quest_GiveIngredients(cDiaNode*& firstNode) {
    P::Branch b;
    const std::string ingredients = P::name(DBItemBH::rQuestItem_SpecialIngredients);
    const std::string ring = P::name(DBItemBH::rFishbiten_Ring), recipe = cookingRecipe();
    const auto i = arg("ingredients", ingredients);
    const auto r = arg("ring", ring);
    // His lines and the player's replies are numbered separately: his run 1, 2, 3 to 5, 6, 7 to 9,
    // 10 to 11 and 12 to 14, the player's 1, 2 to 3 and 4. A new line in the middle means moving
    // these ranges along with the text keys.
    P::say(*this, "Foddy.Give.1", i);
    P::say(*this, "Foddy.Give.2");
    P::reply(*this, "Foddy.Give.Player.1", i);
    P::says(*this, "Foddy.Give", 3, 5, i);
    P::say(*this, "Foddy.Give.6", i, r);
    P::replies(*this, "Foddy.Give.Player", 2, 3, r);
    P::says(*this, "Foddy.Give", 7, 9, r);
    P::reply(*this, "Foddy.Give.Player.4", r);
    P::says(*this, "Foddy.Give", 10, 11, r);
    P::say(*this, "Foddy.Give.12", arg("recipe", recipe));
    P::say(*this, "Foddy.Give.13", arg("broth", P::name(DBItemBH::rCooking_SmellyBroth)));
    // Stage 4 completes the quest: the recipe, the experience and the broth's ingredients are its action.
    P::say(*this, "Foddy.Give.14", arg("station", P::name(DBMapObjectBH::rKitchen_FryFire)))
        ->action_Set(cAction::crQuest_Set(mQuestRelated, 4, nullptr));
    firstNode = b.first();
}
