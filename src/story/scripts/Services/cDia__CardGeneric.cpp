/*
 * Builds the talk that leads into a card match, or turns the match down. The entry runs through
 * tests in a fixed order, and the first that applies ends it: no opponent or deck, a revival, the
 * character's own hook, enough cards for a match, and last a weak or strong opponent for a player
 * short of cards. The match itself is a cutscene event added after the lines, both for a ready
 * player and for one who accepts the starter cards.
 */
#include "story/scripts/Services/cDia__CardGeneric.h"

#include "content/DBCutsceneBH.h"
#include "content/DBPOIBH.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "entities/cCharacterData.h"
#include "items/DBItem.h"
#include "minigames/cards/cCardInventory_CharacterUnique.h"
#include "story/cDialogueManager.h"
#include "story/scripts/cDiaPattern.h"
#include "text/cLanguage.h"

namespace {
using P = cDiaPattern;
using fmt::arg;

std::string cardGameName() {
    return cLanguage::CARDGAME_NAME.mNameWithColor;
}
} // namespace

void cDia__CardGeneric::diaConstruct_Entry() {
    cCharacterData* c = cDialogueManager::mSource_TalkingToCharacter;
    // A challenge always has an opponent with a deck; a force-speak or a hook gone wrong without one builds nothing.
    if (!c || !c->mCardInventory) {
        // The log text depends on which part is missing, so c->mName is read only when c is not
        // null.
        cUtil::log(std::string("Dialogue - a card challenge without ") +
                   (c ? "a card deck for " + c->mName : std::string("a character")) + " builds nothing");
        return;
    }
    const std::string game = cardGameName();
    if (character_HasJustBeenRevived()) {
        P::says(*this, "CardGeneric.Revived", 1, 2, arg("game", game));
        return;
    }
    // A character without a script of its own falls through to the generic talk, as does one whose
    // hook returns false.
    if (c->mDialogue && c->mDialogue->cardGame_DoDialogueBeforeGeneric_ReturnTrueToPreventGenericDialogue()) return;
    if (P::card_PlayerHasEnoughForMatch()) {
        diaConstruct_RandomCardString();
        diaConstruct_RandomCardString_HasShinyCards();
        diaConstruct_RandomCardString_HasPlayerCards();
        addCutsceneEvent(DBCutsceneBH::CUTSCENE_EVENT___CARD_GAME);
        return;
    }
    P::says(*this, "CardGeneric.Short", 1, 2, arg("game", game), arg("count", CARDS_FOR_A_MATCH));
    // Skill 14 still offers starter cards, skill 15 gets the refusal.
    if (c->mCardInventory->mAILevel < AILEVEL_REFUSES_TO_SELL) {
        diaConstruct_StarterOffer();
        return;
    }
    P::says(*this, "CardGeneric.Refuse", 1, 5, arg("ashwick", P::name(DBPOIBH::rSettlement_Ashwick)),
            arg("game", game));
}

void cDia__CardGeneric::diaConstruct_StarterOffer() {
    const std::string game = cardGameName();
    cDiaNode* choice = nullptr;
    choice_Setup(choice, P::line("CardGeneric.Offer.Question", arg("price", currency(STARTER_PRICE))), false, nullptr);
    addChoice(choice, P::line("CardGeneric.Offer.Accept"));
    // Paid by the closing line's action at the end of the conversation; a player who cannot pay is not refused.
    const bool canPay = item_HasGot(DBItem::mCurrencyItemData, STARTER_PRICE);
    // Chooses only the wording; the same flag below decides whether the price is taken.
    if (canPay) {
        P::says(*this, "CardGeneric.Offer.Paid", 1, 2);
    } else {
        P::say(*this, "CardGeneric.Offer.Free.1", arg("currency", currency()));
        P::says(*this, "CardGeneric.Offer.Free", 2, 3);
    }
    P::reply(*this, "CardGeneric.Offer.Thanks");
    P::pause(*this, 0.2f);
    // The child runs first: the starter cards come before the price is taken.
    P::say(*this, "CardGeneric.Offer.Play")
        ->action_Set(canPay ? cAction::crItemTake(DBItem::mCurrencyItemData, STARTER_PRICE,
                                                  cAction::crCardGame_GiveStarterCards(nullptr))
                            : cAction::crCardGame_GiveStarterCards(nullptr));
    // Added before the decline choice, so the match belongs to the accept answer alone.
    addCutsceneEvent(DBCutsceneBH::CUTSCENE_EVENT___CARD_GAME);
    addChoice(choice, P::line("CardGeneric.Offer.Decline"));
    P::says(*this, "CardGeneric.Declined", 1, 2, arg("game", game));
}

void cDia__CardGeneric::diaConstruct_RandomCardString() {
    static constexpr int LINES[] = {2, 3, 2, 2, 1, 1, 2, 2, 1, 2};
    const int draw = cUtil::randomInt(0, 10);
    char prefix[32];
    // format_to_n writes no terminating null, so the view's length is taken from the end pointer
    // it returns.
    const auto end = fmt::format_to_n(prefix, sizeof(prefix) - 1, "CardGeneric.Opener{}", draw).out;
    P::says(*this, std::string_view(prefix, static_cast<size_t>(end - prefix)), 1, LINES[draw],
            arg("game", cardGameName()));
}

void cDia__CardGeneric::diaConstruct_RandomCardString_HasShinyCards() {
    const cCardInventory_CharacterUnique* deck = P::card_TalkingToDeck();
    if (!deck || deck->mContainer_Card_Total < 1) return;
    char name[32];
    const auto end = fmt::format_to_n(name, sizeof(name) - 1, "CardGeneric.Gold.{}", cUtil::randomInt(0, 6)).out;
    add(cTextCol::blueIce(std::string(P::line(std::string_view(name, static_cast<size_t>(end - name))))));
}

void cDia__CardGeneric::diaConstruct_RandomCardString_HasPlayerCards() {
    const cCardInventory_CharacterUnique* deck = P::card_TalkingToDeck();
    // A null deck counts as 0 won cards, which is logged and then adds no line.
    const int won = deck ? deck->mContainer_Card_CollectedFromPlayer_Total : 0;
    cUtil::log("cardChar.mContainer_Card_CollectedFromPlayer_Total=" + std::to_string(won));
    if (won < 1) return;
    char name[32];
    const auto end = fmt::format_to_n(name, sizeof(name) - 1, "CardGeneric.Won.{}", cUtil::randomInt(0, 6)).out;
    add(cTextCol::goldOrange(std::string(P::line(std::string_view(name, static_cast<size_t>(end - name))))));
}
