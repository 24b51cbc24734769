// The dialogue registry: its 159 rows in order, the field-name rule and its exceptions, bindings and decks.
#include <gtest/gtest.h>

#include <map>
#include <typeinfo>

#include "content/DBCardBH.h"
#include "content/DBCharacterBH.h"
#include "content/DBDialogueBH.h"
#include "content/DBElementBH.h"
#include "content/DBQuestBH.h"
#include "content/DBShopBH.h"
#include "minigames/cards/cCardInventory_CharacterUnique.h"
#include "story/DBDialogue.h"
#include "story/scripts/CardNPC/cDIa_CardNPC_Flonyrin.h"
#include "story/scripts/Lorwyck/cDia_Lorwyck_FeastMaker.h"
#include "story/scripts/MainQuest/cDia__MQ_Rasirth.h"
#include "story/scripts/Rogue/cDia_Rogue_Cook.h"
#include "story/scripts/Rogue/cDia_Rogue_OldMan.h"
#include "story/scripts/Services/cDia__Companion.h"
#include "support/LogCapture.h"

namespace {

TEST(DialogueRegistry, HoldsTheScriptsInOrderAndSafeGettersRefuseOutsideThem) {
    testsupport::LogCapture log;
    DBCharacterBH characters;
    DBDialogueBH registry;
    registry.loadDatabase();
    EXPECT_EQ(DBDialogue::mTotal, 159);
    EXPECT_EQ(DBDialogue::mData.size(), 200u);
    EXPECT_EQ(log.lines.back().second, "Database dialogue Database BH loaded! Total=159");
    for (int i : {159, 199, 200, -1})
        EXPECT_EQ(DBDialogue::getSafe(i), nullptr) << i;
    EXPECT_EQ(DBDialogue::getSafe(0), DBDialogueBH::rCompanion);
    EXPECT_NE(dynamic_cast<cDia__Companion*>(DBDialogue::getSafe(0)), nullptr);
    // The name rule's exceptions: a field name that does not follow the class name.
    struct Case {
        int index;
        cDia* field;
        bool rightClass;
    };
    for (const Case& c : {
             Case{2, DBDialogueBH::rCardGame, true},
             Case{35, DBDialogueBH::rElmson_Rasirth,
                  dynamic_cast<cDia__MQ_Rasirth*>(DBDialogueBH::rElmson_Rasirth) != nullptr},
             Case{130, DBDialogueBH::rCardNPC_Flonyrin,
                  dynamic_cast<cDIa_CardNPC_Flonyrin*>(DBDialogueBH::rCardNPC_Flonyrin) != nullptr},
             Case{151, DBDialogueBH::rRogue_Cooking,
                  dynamic_cast<cDia_Rogue_Cook*>(DBDialogueBH::rRogue_Cooking) != nullptr},
             Case{158, DBDialogueBH::rRogue_OldMan,
                  dynamic_cast<cDia_Rogue_OldMan*>(DBDialogueBH::rRogue_OldMan) != nullptr},
         }) {
        EXPECT_EQ(DBDialogue::getSafe(c.index), c.field) << c.index;
        EXPECT_TRUE(c.rightClass) << c.index;
    }
    // Every script is its own object.
    std::map<cDia*, int> seen;
    for (int i = 0; i < 159; i++)
        EXPECT_EQ(seen[DBDialogue::getSafe(i)]++, 0) << i;
    // Loading again binds nothing twice; the objects stay the same for the run.
    cDia* before = DBDialogueBH::rCompanion;
    registry.loadDatabase();
    EXPECT_EQ(DBDialogue::mTotal, 159);
    EXPECT_EQ(DBDialogueBH::rCompanion, before);
}

TEST(DialogueRegistry, BindsCharactersQuestsAndShopsThatExistAndNothingForEmptyFields) {
    DBCharacterBH characters;
    characters.loadDatabase();
    DBQuestBH quests;
    DBDialogueBH registry;
    registry.loadDatabase();
    // The stand-in town folk speak their own scripts.
    EXPECT_EQ(DBCharacterBH::rLorwyck_FeastMaker->mDialogue, DBDialogueBH::rLorwyck_FeastMaker);
    EXPECT_NE(dynamic_cast<cDia_Lorwyck_FeastMaker*>(DBCharacterBH::rLorwyck_FeastMaker->mDialogue), nullptr);
    EXPECT_EQ(DBCharacterBH::rAshwick_Jospeth->mDialogue, DBDialogueBH::rAshwick_Jospeth);
    // Ghenril speaks the main-quest script of row 9, not one of its own name.
    EXPECT_EQ(DBCharacterBH::rAshwick_Ghenril->mDialogue, DBDialogueBH::rMQ_Ghenril);
    // The banker was given the shared bank script by its row.
    EXPECT_EQ(DBCharacterBH::rAshwick_Bluhndihr->mDialogue, DBDialogueBH::rBankGeneric);
    // The service rows bind no character; empty quest and shop fields bind nothing.
    EXPECT_EQ(DBDialogueBH::rCompanion->mQuestRelated, DBQuestBH::rCompanionQuest);
    EXPECT_EQ(DBDialogueBH::rAshwick_Jospeth->mShopRelated, DBShopBH::rShop_Ashwick_Jospeth_CreatureShop);
    EXPECT_EQ(DBDialogueBH::rStableMaster->mQuestRelated, DBQuestBH::r_CamelMount);
    EXPECT_NE(DBQuestBH::r_CamelMount, nullptr);
    EXPECT_EQ(DBDialogueBH::rRogue_Alchemy->mShopRelated, nullptr);
}

TEST(DialogueRegistry, DecksFollowTheirFamiliesAndLevels) {
    const auto& decks = DBDialogueBH::decks();
    ASSERT_EQ(decks.size(), 125u);
    std::map<size_t, int> bySize;
    std::map<std::string, const DBDialogueBH::Deck*> byField;
    for (const auto& d : decks) {
        bySize[d.families.size()]++;
        byField[d.scriptField] = &d;
    }
    EXPECT_EQ(bySize, (std::map<size_t, int>{{1, 81}, {2, 35}, {3, 6}, {4, 1}, {5, 2}}));
    EXPECT_EQ(byField.at("rMQ_Ghenril")->aiLevel, 10);
    EXPECT_EQ(byField.at("rAshwick_Wolten")->aiLevel, 0);
    EXPECT_EQ(byField.at("rAshwick_MediumJohn")->aiLevel, -1);
    EXPECT_EQ(std::string(byField.at("rAshwick_MediumJohn")->families.back()), "de_Dragon_Fire");
    int numbered = 0;
    for (const auto& d : decks)
        numbered += d.aiLevel >= 0;
    EXPECT_EQ(numbered, 12);
    for (const char* none : {"rMQ_Rudira", "rLorwyck_KingLorwyck", "rLostBrother", "rPet_Cat_Max", "rRogue_OldMan"})
        EXPECT_EQ(byField.count(none), 0u) << none;
}

TEST(DialogueRegistry, ANewGameClearsEveryScriptsQueue) {
    DBCharacterBH characters;
    DBDialogueBH registry;
    registry.loadDatabase();
    DBDialogueBH::rCompanion->actionsToProcess_AddQueued_DONTUSETHISFROMDIALOGUECONSTRUCT(
        cAction::crModHP(1, true, nullptr));
    registry.resetToEmpty_ForNewGame();
    EXPECT_EQ(DBDialogueBH::rCompanion->mActionsToProcess_Total, 0);
}

} // namespace

namespace {
// With the card table loaded first, the characters hold their decks: the shiny card of each family in order, the
// row's own AI level where it has one, else the last card's base level; the main-quest foes play no cards.
TEST(DialogueRegistry, TheCharactersHoldTheirShinyDecksAtTheirLevels) {
    DBElementBH elements;
    elements.loadDatabase();
    DBCardBH cards;
    cards.loadDatabase();
    DBCharacterBH characters;
    characters.loadDatabase();
    DBQuestBH quests;
    DBDialogueBH registry;
    registry.loadDatabase();
    const auto* ghenril = DBCharacterBH::rAshwick_Ghenril->mCardInventory;
    ASSERT_NE(ghenril, nullptr);
    const auto* g = dynamic_cast<const cCardInventory_CharacterUnique*>(ghenril);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->mAILevel, 10);
    ASSERT_EQ(g->mContainer_Card_.size(), 1u);
    EXPECT_EQ(g->mContainer_Card_[0], DBCardBH::de_Crab[2]);
    const auto* mj =
        dynamic_cast<const cCardInventory_CharacterUnique*>(DBCharacterBH::rAshwick_MediumJohn->mCardInventory);
    ASSERT_NE(mj, nullptr);
    ASSERT_EQ(mj->mContainer_Card_.size(), 5u);
    EXPECT_EQ(mj->mContainer_Card_[0], DBCardBH::de_Dragon_Light[2]);
    EXPECT_EQ(mj->mContainer_Card_[4], DBCardBH::de_Dragon_Fire[2]);
    EXPECT_EQ(mj->mAILevel, DBCardBH::de_Dragon_Fire[2]->mBaseLevel);
    const auto* w = dynamic_cast<const cCardInventory_CharacterUnique*>(DBCharacterBH::rAshwick_Wolten->mCardInventory);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->mAILevel, 0);
    EXPECT_EQ(DBCharacterBH::rRudira ? DBCharacterBH::rRudira->mCardInventory : nullptr, nullptr);
}
} // namespace
