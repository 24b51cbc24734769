/*
 * Builds a tavern keeper's talk from the player's card wins, quest stages and inventory.
 * diaConstruct_Entry picks one opening: the secret after a win, a revival line, a closing talk
 * once both food quests are complete, or the tavern question, whose choices lead into the two
 * quest builders. The builders only read quest state while they add lines; it changes through
 * actions set on the last line of a branch. The card hook stands apart, but a win makes the secret
 * the next opening as long as the key quest has not started.
 */
#include "story/scripts/Ashwick/cDia_Ashwick_MediumJohn.h"

#include "content/DBCharacterBH.h"
#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "content/DBQuestBH.h"
#include "items/cItemData.h"
#include "minigames/cards/cCardGameManager.h"
#include "story/cQuestData.h"
#include "story/scripts/cDiaPattern.h"
#include "text/cLanguage.h"

namespace {
using P = cDiaPattern;
using C = DBCharacterBH;
using I = DBItemBH;
using fmt::arg;

// Used both to test what the player carries and to write the amount in the text, so the two cannot
// drift apart.
constexpr int64_t BROTHS = 10;
// The same fifteen counts for the tails and for the salads that may be brought instead.
constexpr int64_t TAILS = 15;

// Name and amount as one text for the dialogue, or an empty text when the item pointer is null.
std::string many(const cItemData* itemIn, int64_t quantityIn) {
    return itemIn ? itemIn->getName_WithQuantity(quantityIn) : std::string();
}
} // namespace

// True from the win until the house key quest starts. The entry and the reopening after a match
// share this test, so a talk that reopens begins with the secret.
bool cDia_Ashwick_MediumJohn::specialCheck_BeatenAndKeyNotGiven() {
    return card_HasBeaten(C::rAshwick_MediumJohn) && questNotStarted(DBQuestBH::rCardNPC_BigJohn_);
}

bool cDia_Ashwick_MediumJohn::autoOpenDialogueAfterCardGameFinished() {
    return specialCheck_BeatenAndKeyNotGiven();
}

void cDia_Ashwick_MediumJohn::diaConstruct_Entry() {
    // The secret comes before the revived test: the reopened talk after the match shows it.
    if (specialCheck_BeatenAndKeyNotGiven()) {
        diaConstruct_Beaten();
        return;
    }
    if (character_HasJustBeenRevived()) {
        P::say(*this, "MediumJohn.Revived.1");
        return;
    }
    const std::string self = P::name(C::rAshwick_MediumJohn);
    // Both quests must be complete. With only Foddy's done, the tavern question still follows and
    // can offer this keeper's own quest.
    if (questComplete(DBQuestBH::rAshwick_Foddy_Food) && questComplete(DBQuestBH::rAshwick_MediumJohn_Food)) {
        P::says(*this, "MediumJohn.Done", 1, 3);
        return;
    }
    P::says(*this, "MediumJohn.Tavern", 1, 2);
    P::say(*this, "MediumJohn.Tavern.3", arg("john", self));
    cDiaNode* choice = nullptr;
    choice_Setup(choice, P::line("MediumJohn.Tavern.Question"), false, nullptr);
    // Offered only between the start and the completion of Foddy's quest. The null test comes
    // first because the pointer is used for the choice's name.
    if (cQuestData* foddy = DBQuestBH::rAshwick_Foddy_Food; foddy && questStartedButNotComplete(foddy)) {
        addChoice(choice, foddy->getNameForDialogueChoice());
        addDiaConstructFunction(P::delegate(*this, &cDia_Ashwick_MediumJohn::diaConstruct_Quest_FoddyFood));
    }
    // This choice is shown even before Foddy's quest is complete; the builder behind it then sends
    // the player off to learn cooking first.
    if (mQuestRelated && questNotComplete()) {
        addChoice(choice, mQuestRelated->getNameForDialogueChoice());
        addDiaConstructFunction(P::delegate(*this, &cDia_Ashwick_MediumJohn::diaConstruct_Quest_MediumJohnFood));
    }
    // Added without a test, so the question has an answer even when neither quest choice applies.
    addChoice(choice, P::line("MediumJohn.Tavern.Nothing"));
    P::say(*this, "MediumJohn.Tavern.OffYouGo");
}

// Reached from the entry while the key quest has not started. The start is set on the last line,
// so until that action runs the secret is told again at the next talk.
void cDia_Ashwick_MediumJohn::diaConstruct_Beaten() {
    const std::string game = cLanguage::CARDGAME_NAME.mNameWithColor;
    P::says(*this, "MediumJohn.Beaten", 1, 4);
    hideDialogueBox();
    P::say(*this, "MediumJohn.Beaten.5");
    P::say(*this, "MediumJohn.Beaten.6", arg("game", game));
    P::say(*this, "MediumJohn.Beaten.7", arg("place", P::name(DBPOIBH::rPlace_Torghul_FastTravel)));
    P::says(*this, "MediumJohn.Beaten", 8, 9);
    // The quest's start gives the house key.
    P::say(*this, "MediumJohn.Beaten.10")->action_Set(cAction::crQuest_Start(DBQuestBH::rCardNPC_BigJohn_, nullptr));
}

// Adds the lines for the current stage of Foddy's quest and hands back the first of them through
// firstNode, for the choice that was given this builder. Only the stage 0 branch moves the quest
// on; the others are single lines of reminder.
void cDia_Ashwick_MediumJohn::diaConstruct_Quest_FoddyFood(cDiaNode*& firstNode) {
    // Made before any line is added and read after the last one, so that it can give the start of
    // this branch.
    P::Branch b;
    const cQuestData* q = DBQuestBH::rAshwick_Foddy_Food;
    // fmt::arg keeps a reference to its value, not a copy. The names are held in local strings
    // because s, f and i are used over many statements; a temporary is good only within the one
    // call it is written in.
    const std::string sewer = P::name(DBPOIBH::rDungeon_AshwickSewer), foddy = P::name(C::rAshwick_Foddy);
    const std::string ingredients = P::name(I::rQuestItem_SpecialIngredients);
    const auto s = arg("sewer", sewer);
    const auto f = arg("foddy", foddy);
    const auto i = arg("ingredients", ingredients);
    if (questCheck(q, 0)) {
        P::says(*this, "MediumJohn.Key", 1, 2, s);
        P::reply(*this, "MediumJohn.Key.Player.1", f, i);
        P::say(*this, "MediumJohn.Key.3");
        P::say(*this, "MediumJohn.Key.4", f);
        P::say(*this, "MediumJohn.Key.5");
        P::say(*this, "MediumJohn.Key.6");
        P::reply(*this, "MediumJohn.Key.Player.2", f);
        P::says(*this, "MediumJohn.Key", 7, 11, s);
        // Stage 1 gives the sewer key.
        P::reply(*this, "MediumJohn.Key.Player.3", arg("john", P::name(C::rAshwick_MediumJohn)))
            ->action_Set(cAction::crQuest_Set(DBQuestBH::rAshwick_Foddy_Food, 1, nullptr));
    } else if (questCheck(q, 1)) {
        P::say(*this, "MediumJohn.Key.Given", s);
    } else if (questCheck(q, 2)) {
        P::say(*this, "MediumJohn.Key.InSewer", s, i);
    } else {
        // Covers the stages after 2, as the entry offers this builder only while the quest is
        // started and not complete.
        P::say(*this, "MediumJohn.Key.Found", i);
    }
    firstNode = b.first();
}

// Takes the restocking quest from the offer through ten broths at stage 0 to fifteen tails or
// fifteen salads at stage 1. Later stages add no lines: stages 2 and 3 complete the quest, and the
// entry offers this builder only while it is not complete.
void cDia_Ashwick_MediumJohn::diaConstruct_Quest_MediumJohnFood(cDiaNode*& firstNode) {
    P::Branch b;
    const std::string broth = P::name(I::rCooking_SmellyBroth), broths = many(I::rCooking_SmellyBroth, BROTHS);
    const std::string tail = P::name(I::rCooking_FriedRatTail), tails = many(I::rCooking_FriedRatTail, TAILS);
    const std::string salad = P::name(I::rCooking_FriedRatTailSalad);
    const std::string salads = many(I::rCooking_FriedRatTailSalad, TAILS);
    // Tested before the quest's own state, so the offer cannot be reached until Foddy's quest is
    // complete.
    if (questNotComplete(DBQuestBH::rAshwick_Foddy_Food)) {
        // A player who has not learned cooking is sent to Foddy; nothing is offered.
        P::say(*this, "MediumJohn.Food.CanYouCook");
        P::reply(*this, "MediumJohn.Food.CannotCook");
        P::says(*this, "MediumJohn.Food.LearnFirst", 1, 4);
    } else if (questNotStarted()) {
        P::say(*this, "MediumJohn.Food.CanYouCook.Again");
        P::reply(*this, "MediumJohn.Food.CanCook");
        P::says(*this, "MediumJohn.Food.Offer", 1, 2);
        cDiaNode* choice = nullptr;
        choice_Setup(choice, P::line("MediumJohn.Food.Offer.Question"), false, nullptr);
        // Lines added after a choice belong to it until the next addChoice, so the order of the
        // calls gives the dialogue its shape.
        addChoice(choice, P::line("MediumJohn.Food.Offer.Yes"));
        P::says(*this, "MediumJohn.Food.Yes", 1, 2);
        P::say(*this, "MediumJohn.Food.Yes.3", arg("broths", broths));
        P::say(*this, "MediumJohn.Food.Yes.4")->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
        addChoice(choice, P::line("MediumJohn.Food.Offer.No"));
        P::say(*this, "MediumJohn.Food.No");
    } else if (questCheck(0)) {
        P::say(*this, "MediumJohn.Broth.1", arg("broth", broth));
        P::say(*this, "MediumJohn.Broth.2");
        cDiaNode* choice = nullptr;
        choice_Setup(choice, P::line("MediumJohn.Broth.Question", arg("broths", broths)), false, nullptr);
        // Read while the talk is built: with nine broths the hand-over is left out and only the
        // not-yet answer remains.
        if (item_HasGot(I::rCooking_SmellyBroth, BROTHS)) {
            addChoice(choice, P::line("MediumJohn.Broth.HandOver", arg("broths", broths)));
            P::say(*this, "MediumJohn.Broth.3");
            P::say(*this, "MediumJohn.Broth.4", arg("broth", broth));
            P::say(*this, "MediumJohn.Broth.5");
            P::replies(*this, "MediumJohn.Broth.Player", 1, 2);
            P::says(*this, "MediumJohn.Broth", 6, 8);
            P::say(*this, "MediumJohn.Broth.9", arg("john", P::name(C::rAshwick_MediumJohn)));
            P::say(*this, "MediumJohn.Broth.10");
            P::reply(*this, "MediumJohn.Broth.Player.3");
            P::says(*this, "MediumJohn.Broth", 11, 12);
            P::say(*this, "MediumJohn.Broth.13", arg("tail", tail));
            P::say(*this, "MediumJohn.Broth.14", arg("tails", tails));
            P::say(*this, "MediumJohn.Broth.15", arg("tail", tail));
            P::say(*this, "MediumJohn.Broth.16", arg("rattail", P::name(I::rRatTail)),
                   arg("sewer", P::name(DBPOIBH::rDungeon_AshwickSewer)));
            // Stage 1 has no action: the broths stay with the player.
            P::say(*this, "MediumJohn.Broth.17", arg("tails", tails))
                ->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
        }
        addChoice(choice, P::line("MediumJohn.Food.NotYet"));
        P::say(*this, "MediumJohn.Food.ComeBack");
    } else if (questCheck(1)) {
        P::say(*this, "MediumJohn.Tails.1", arg("broth", broth));
        P::say(*this, "MediumJohn.Tails.2", arg("tail", tail));
        P::say(*this, "MediumJohn.Tails.3", arg("salad", salad));
        P::say(*this, "MediumJohn.Tails.4");
        cDiaNode* choice = nullptr;
        choice_Setup(choice, P::line("MediumJohn.Tails.Question", arg("tails", tails)), false, nullptr);
        // The two hand-overs are tested separately. Fifteen tails and fifteen salads show both,
        // fourteen tails and fifteen salads show just the salad one, and fourteen of each leave
        // only the not-yet answer.
        if (item_HasGot(I::rCooking_FriedRatTail, TAILS)) {
            addChoice(choice, P::line("MediumJohn.Tails.HandOver", arg("tails", tails)));
            P::says(*this, "MediumJohn.Tails.Done", 1, 5);
            P::reply(*this, "MediumJohn.Tails.Done.Player");
            P::say(*this, "MediumJohn.Tails.Done.6");
            // Stage 2 completes the quest and takes the tails.
            P::say(*this, "MediumJohn.Tails.Done.7")->action_Set(cAction::crQuest_Set(mQuestRelated, 2, nullptr));
        }
        if (item_HasGot(I::rCooking_FriedRatTailSalad, TAILS)) {
            addChoice(choice, P::line("MediumJohn.Salad.HandOver", arg("salads", salads)));
            P::say(*this, "MediumJohn.Salad.1");
            P::say(*this, "MediumJohn.Salad.2", arg("salad", salad));
            P::says(*this, "MediumJohn.Salad", 3, 7);
            // Stage 3 completes the quest, takes the salads and gives the richer reward.
            P::say(*this, "MediumJohn.Salad.8")->action_Set(cAction::crQuest_Set(mQuestRelated, 3, nullptr));
        }
        addChoice(choice, P::line("MediumJohn.Food.NotYet"));
        P::say(*this, "MediumJohn.Food.ComeBack");
    }
    firstNode = b.first();
}

// Returning true holds back the generic card talk, and a refusal does so too. The brother is
// tested first, then the player's cards; card_Challenge is called once both tests pass, and its
// result is returned unchanged.
bool cDia_Ashwick_MediumJohn::cardGame_DoDialogueBeforeGeneric_ReturnTrueToPreventGenericDialogue() {
    const std::string game = cLanguage::CARDGAME_NAME.mNameWithColor;
    const auto g = arg("game", game);
    if (!card_HasBeaten(C::rRhunden_SizeableJohn)) {
        P::say(*this, "MediumJohn.Cards.Refuse.1", g);
        P::says(*this, "MediumJohn.Cards.Refuse", 2, 3);
        P::say(*this, "MediumJohn.Cards.Refuse.4", arg("brother", P::name(C::rRhunden_SizeableJohn)));
        P::say(*this, "MediumJohn.Cards.Refuse.5");
        return true;
    }
    P::say(*this, "MediumJohn.Cards.1", g);
    P::say(*this, "MediumJohn.Cards.2");
    if (!P::card_PlayerHasEnoughForMatch()) {
        P::say(*this, "MediumJohn.Cards.Short.1");
        P::say(*this, "MediumJohn.Cards.Short.2", arg("count", std::to_string(cCardGameManager::MAX_CARDS_IN_DECK)));
        return true;
    }
    P::say(*this, "MediumJohn.Cards.3", g);
    return P::card_Challenge(*this, {}, "MediumJohn.Cards.Gold", "MediumJohn.Cards.Won", "MediumJohn.Cards.Short.1");
}
