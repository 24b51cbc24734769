/*
 * Builds a pub menu whose choices depend on two separate quests, and a card talk that gates a
 * match. The entry puts the menu together and adds each quest's builder right after its choice, so
 * the builder's lines hang under that choice. Both builders hand their first line back through
 * firstNode. The card method is not called from the entry; the generic card talk asks it and stops
 * when it returns true.
 */
#include "story/scripts/Rhunden/cDia_Rhunden_SizeableJohn.h"

#include "content/DBCharacterBH.h"
#include "content/DBEntityBH.h"
#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "content/DBQuestBH.h"
#include "entities/cEntityData.h"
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

constexpr int64_t MUSHROOMS = 3;
// The toy quest of Elmson: its trail reaches his pub at stage 1, and he points on to the guild with stage 2.
constexpr int TOY_TRAIL_HERE = 1;
constexpr int TOY_TRAIL_TO_GUILD = 2;

std::string mushrooms() {
    const cItemData* i = I::rLegendaryMushroom;
    return i ? i->getName_WithQuantity(MUSHROOMS) : std::string();
}
// Like mushrooms(), gives an empty string when the row is null.
std::string naiad() {
    const cEntityData* e = DBEntityBH::de_Naiad_Fire;
    return e ? e->mName : std::string();
}
} // namespace

void cDia_Rhunden_SizeableJohn::diaConstruct_Entry() {
    const std::string johnText = P::name(C::rRhunden_SizeableJohn);
    const auto john = arg("john", johnText);
    if (character_HasJustBeenRevived()) {
        P::say(*this, "SizeableJohn.Revived.1", john);
        return;
    }
    P::says(*this, "SizeableJohn.Pub", 1, 2);
    cDiaNode* choice = nullptr;
    choice_Setup(choice, P::line("SizeableJohn.Pub.Question"), false, nullptr);
    // The null test comes first because the quest supplies the choice's label; a finished quest
    // drops out of the menu.
    if (mQuestRelated && questNotComplete()) {
        addChoice(choice, mQuestRelated->getNameForDialogueChoice());
        addDiaConstructFunction(P::delegate(*this, &cDia_Rhunden_SizeableJohn::diaConstruct_Quest));
    }
    // Tested apart from his own quest, so both choices can stand in the menu together, or neither.
    if (questCheck(DBQuestBH::rElmson_Deeslthin, TOY_TRAIL_HERE)) {
        addChoice(choice, P::name(I::rQuestItem_StuffedToy));
        addDiaConstructFunction(P::delegate(*this, &cDia_Rhunden_SizeableJohn::diaConstruct_Quest_Sub_StuffedToy));
    }
    addChoice(choice, P::line("SizeableJohn.Pub.Goodbye"));
    P::say(*this, "SizeableJohn.Pub.Farewell");
}

void cDia_Rhunden_SizeableJohn::diaConstruct_Quest(cDiaNode*& firstNode) {
    P::Branch b;
    // fmt::arg refers to its value instead of copying it, so these strings need names that outlive
    // the args built from them.
    const std::string many = mushrooms(), creature = naiad(), one = P::name(I::rLegendaryMushroom);
    const auto ms = arg("mushrooms", many);
    const auto c = arg("creature", creature);
    if (questNotStarted()) {
        P::say(*this, "SizeableJohn.Offer.1");
        P::says(*this, "SizeableJohn.Offer", 2, 4);
        P::reply(*this, "SizeableJohn.Offer.Player");
        // P::says gives back the last line it adds, here Offer.9, and the quest start is attached
        // to that one.
        P::says(*this, "SizeableJohn.Offer", 5, 9, ms, c, arg("mushroom", one))
            ->action_Set(cAction::crQuest_Start(mQuestRelated, nullptr));
    } else if (questCheck(0)) {
        P::say(*this, "SizeableJohn.Check.1");
        cDiaNode* choice = nullptr;
        choice_Setup(choice, P::line("SizeableJohn.Check.Question", ms), false, nullptr);
        // With 2 mushrooms only the not-yet answer is offered; with 3 both are.
        if (item_HasGot(I::rLegendaryMushroom, MUSHROOMS)) {
            addChoice(choice, P::line("SizeableJohn.Check.HandOver"));
            // Stage 1 completes the quest and takes the mushrooms.
            P::says(*this, "SizeableJohn.Done", 1, 5)->action_Set(cAction::crQuest_Set(mQuestRelated, 1, nullptr));
        }
        addChoice(choice, P::line("SizeableJohn.Check.NotYet"));
        P::says(*this, "SizeableJohn.NotYet", 1, 2, c);
    }
    firstNode = b.first();
}

void cDia_Rhunden_SizeableJohn::diaConstruct_Quest_Sub_StuffedToy(cDiaNode*& firstNode) {
    P::Branch b;
    const std::string toy = P::name(I::rQuestItem_StuffedToy), thief = P::name(C::rShadowHeron);
    const auto t = arg("toy", toy);
    const auto h = arg("thief", thief);
    P::say(*this, "SizeableJohn.Toy.1", t);
    P::says(*this, "SizeableJohn.Toy", 2, 3);
    P::reply(*this, "SizeableJohn.Toy.Player.1");
    P::says(*this, "SizeableJohn.Toy", 4, 6, t, h);
    P::reply(*this, "SizeableJohn.Toy.Player.2", h);
    // Names the toy's quest outright, since mQuestRelated is his own mushroom quest and would be
    // the wrong one to advance.
    P::says(*this, "SizeableJohn.Toy", 7, 10, arg("guild", P::name(DBPOIBH::rShadowGuild)))
        ->action_Set(cAction::crQuest_Set(DBQuestBH::rElmson_Deeslthin, TOY_TRAIL_TO_GUILD, nullptr));
    firstNode = b.first();
}

bool cDia_Rhunden_SizeableJohn::cardGame_DoDialogueBeforeGeneric_ReturnTrueToPreventGenericDialogue() {
    const std::string game = cLanguage::CARDGAME_NAME.mNameWithColor;
    const auto g = arg("game", game);
    // Only a win over Hot John counts: a drawn match leaves him unbeaten.
    if (!card_HasBeaten(C::rRaderer_HotJohn)) {
        P::says(*this, "SizeableJohn.Cards.Refuse", 1, 4, g);
        P::say(*this, "SizeableJohn.Cards.Refuse.5", g, arg("hotjohn", P::name(C::rRaderer_HotJohn)));
        // True stops the caller from going on to its own taunts and match.
        return true;
    }
    P::says(*this, "SizeableJohn.Cards", 1, 2, g);
    // The refusal above comes before the deck check, so Hot John is named even to a player who is
    // also short of cards.
    if (!P::card_PlayerHasEnoughForMatch()) {
        P::say(*this, "SizeableJohn.Cards.Short", arg("count", cCardGameManager::MAX_CARDS_IN_DECK));
        return true;
    }
    return P::card_Challenge(*this, {"SizeableJohn.Cards.Play"}, "SizeableJohn.Cards.Gold", "SizeableJohn.Cards.Won",
                             "SizeableJohn.Cards.Short");
}
