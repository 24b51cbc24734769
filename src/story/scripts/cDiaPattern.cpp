/*
 * Holds the non-template helpers, which need the full entity, item, quest and card types that the
 * header only forward declares. Lookups fall back to an empty string, 0, null or false when
 * something is missing, while merchant_Choice and card_Challenge append nodes to the dialogue they
 * are given. The talking player and character are read from cDialogueManager's static pointers at
 * the moment of the call, so these decide what gets built.
 */
#include "story/scripts/cDiaPattern.h"

#include "content/DBCutsceneBH.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cPlayerData.h"
#include "entities/cSkillData.h"
#include "items/cItemData.h"
#include "minigames/cards/cCardInventory_CharacterUnique.h"
#include "minigames/cards/cCardInventory_Player.h"
#include "story/cDialogueManager.h"
#include "story/cPOIData.h"
#include "story/cQuestData.h"
#include "world/cMapObjectData.h"

// Called from the catch in fill, which then returns the unfilled text, so a bad line never stops
// the dialogue from being built.
void cDiaPattern::logBadFields(std::string_view nameIn) {
    cUtil::log("Dialogue - the line " + std::string(nameIn) + " has fields its script does not fill; shown as written");
}

std::string cDiaPattern::name(const cCharacterData* c) {
    return c ? c->getName() : std::string();
}
std::string cDiaPattern::name(const cPOIData* p) {
    return p ? p->getNameForDialogue() : std::string();
}
std::string cDiaPattern::name(const cSkillData* s) {
    return s ? s->getName() : std::string();
}
std::string cDiaPattern::name(const cItemData* i) {
    return i ? i->getName() : std::string();
}
std::string cDiaPattern::name(const cMapObjectData* m) {
    return m ? m->getName() : std::string();
}

// Skills are matched by row pointer, and a skill missing from the player's list gives 0 just as a
// missing player does.
int cDiaPattern::skillLevel(const cSkillData* s) {
    cEntity* e = cDialogueManager::mSource_PlayerEntity;
    if (!e || !e->mPlayerData || !s) return 0;
    for (const cSkill& k : e->mPlayerData->mSkill)
        if (k.mSkillData == s) return k.mLevel;
    return 0;
}

cDiaNode* cDiaPattern::merchant_Choice(cDia& d, std::string_view questionNameIn,
                                       const cDiaNode::Delegate_DiaConstructionFunction& questIn,
                                       std::string_view goodbyeNameIn, std::string_view farewellNameIn) {
    cDiaNode* choice = nullptr;
    d.choice_Setup(choice, line(questionNameIn), false, nullptr);
    if (d.mShopRelated) d.addChoice_Shop(choice, d.mShopRelated, nullptr);
    // The pointer is tested first, so the quest state is only asked for with a quest bound.
    if (d.mQuestRelated && d.questNotComplete()) {
        d.addChoice(choice, d.mQuestRelated->getNameForDialogueChoice());
        // Must directly follow its addChoice, so that questIn builds under the quest option.
        d.addDiaConstructFunction(questIn);
    }
    if (!goodbyeNameIn.empty()) {
        d.addChoice(choice, line(goodbyeNameIn));
        // A farewell needs its goodbye option; a farewell name given alone is ignored.
        if (!farewellNameIn.empty()) d.add(line(farewellNameIn));
    }
    return choice;
}

cCardInventory_CharacterUnique* cDiaPattern::card_TalkingToDeck() {
    cCharacterData* c = cDialogueManager::mSource_TalkingToCharacter;
    return c ? c->mCardInventory : nullptr;
}

// A missing player, player data or collection counts as too few cards, so card_Challenge then
// gives its refusal line.
bool cDiaPattern::card_PlayerHasEnoughForMatch() {
    cEntity* e = cDialogueManager::mSource_PlayerEntity;
    cPlayerData* p = e ? e->mPlayerData : nullptr;
    return p && p->mCardInventory && p->mCardInventory->hasEnoughCardsForMatch();
}

bool cDiaPattern::card_Challenge(cDia& d, std::initializer_list<std::string_view> challengeNamesIn,
                                 std::string_view goldCardNameIn, std::string_view wonCardsNameIn,
                                 std::string_view notEnoughNameIn) {
    // Returning here keeps the card game event out of the tree; the result is true on both paths,
    // so callers cannot tell them apart by it.
    if (!card_PlayerHasEnoughForMatch()) {
        d.add(line(notEnoughNameIn));
        return true;
    }
    for (std::string_view n : challengeNamesIn)
        d.add(line(n));
    const cCardInventory_CharacterUnique* deck = card_TalkingToDeck();
    // The two deck lines are independent: 2 gold cards and 0 won cards add only the blue one.
    // Without a deck both are left out, yet the event is still added.
    if (deck && deck->mContainer_Card_Total >= 1) d.add(cTextCol::blueIce(std::string(line(goldCardNameIn))));
    if (deck && deck->mContainer_Card_CollectedFromPlayer_Total >= 1)
        d.add(cTextCol::goldOrange(std::string(line(wonCardsNameIn))));
    d.addCutsceneEvent(DBCutsceneBH::CUTSCENE_EVENT___CARD_GAME);
    return true;
}
