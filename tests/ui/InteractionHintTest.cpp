// The interaction finder's hint window and the phone's touch buttons on the main seat's real window set, and
// a crafting station opening its window through the finder.
#include <gtest/gtest.h>

#include <string>

#include "GUIFixture.h"
#include "combat/cFactionData.h"
#include "entities/cCharacterData.h"
#include "entities/cEntityData.h"
#include "entities/cEntityPlaceholder.h"
#include "input/cInputManager.h"
#include "items/ItemsFixture.h"
#include "items/crafting/cWindow_Crafting.h"
#include "menus/cWindow_Inventory_Player.h"
#include "minigames/cards/cCardInventory_CharacterUnique.h"
#include "platform/Label.h"
#include "story/cDia.h"
#include "story/cDialogueManager.h"
#include "story/cInteractionManager.h"
#include "text/cLanguage.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/hud/cGUIModule_MobileInteraction.h"
#include "ui/hud/cWindow_InteractionDescription.h"
#include "world/DBMapObject.h"
#include "world/cMapObject.h"
#include "world/cMapObjectData.h"

namespace {
using itemsfixture::ItemWorld;

class ADialogue : public cDia {};

class InteractionHint : public GUIFixture {
protected:
    ItemWorld world;
    cPlayerWindowCollection* set = nullptr;
    cInteractionManager finder;
    cMapObjectData signType, cookerType;
    cMapObject sign, other;
    cMapPosition stationPos{5.5f, 5.5f, 0};
    // A friendly character with a dialogue and cards.
    cFactionData faction;
    cEntityData body;
    cCharacterData tamsin{"Tamsin"};
    cEntityPlaceholder placeholder;
    cEntity townsfolk;
    ADialogue talk;
    cCardInventory_CharacterUnique cards{&tamsin, 0, {}};

    void SetUp() override {
        GUIFixture::SetUp();
        cPlayerWindowCollection::buildSet(cGUITemplates::windowParent(), false);
        set = cPlayerWindowCollection::staticContainer_GetForPlayer(world.seat);
        world.seat->mPlayerWindow = set;
        finder.mBelongToEntity = &world.hero;
        world.hero.mPlayerData->mInteractionManager = &finder;
        signType.mBaseType = DBMapObject::BASETYPE_SIGN;
        signType.mIsInteractive = true;
        cookerType.mBaseType = DBMapObject::BASETYPE_COOKER;
        cookerType.mIsInteractive = true;
        sign.mMapObjectData = &signType;
        other.mMapObjectData = &cookerType;
        other.mMapPosition = &stationPos;
        faction.mIndexInDatabase = 0;
        faction.mRelationshipWithOtherFaction_Current = {1.0f};
        body.mFaction = &faction;
        world.hero.mEntityData = &body;
        tamsin.mType = 0;
        tamsin.mDialogue = &talk;
        tamsin.mCardInventory = &cards;
        tamsin.mFactionOverride = &faction;
        placeholder.mCharacterData = &tamsin;
        townsfolk.mIsActive = true;
        townsfolk.mEntityData = &body;
        townsfolk.mLinkedPlaceholder = &placeholder;
    }
    void TearDown() override {
        cUtil::setPlatformType(cUtil::Platform::LinuxPlayer);
        GUIFixture::TearDown();
    }
    cWindow_InteractionDescription* hint() const {
        return dynamic_cast<cWindow_InteractionDescription*>(set->mWindow_Interaction);
    }
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (pf::Label* l : hint()->mText)
            if (l->enabled()) out.push_back(l->text());
        return out;
    }
};

} // namespace

TEST_F(InteractionHint, TheHintNamesTheCandidateAndAddsTheToggleLineForTwo) {
    ASSERT_NE(hint(), nullptr);
    finder.setCurrentInteraction(nullptr, &sign, nullptr, false);
    EXPECT_TRUE(hint()->mIsActive);
    EXPECT_EQ(lines(), std::vector<std::string>{cLanguage::interaction_GetDescription(DBMapObject::BASETYPE_SIGN)});
    // A character with cards: the talk line, the card-game line and, with two candidates, the toggle line.
    finder.setCurrentInteraction(&townsfolk, nullptr, nullptr, true);
    const std::string talkLine = cLanguage::GUI_INTERACTION_TALKTO_ENTITY + townsfolk.getName_CharacterNameIfPossible();
    EXPECT_EQ(lines(), (std::vector<std::string>{talkLine, cLanguage::CARDGAME_PLAY_INTERACTION,
                                                 cLanguage::INTERACTION_TOGGLE}));
    // Nothing current: the hint goes.
    finder.resetEverything(true);
    EXPECT_FALSE(hint()->mIsActive);
}

TEST_F(InteractionHint, TheInventoryHidesTheHintAndClosingItBringsItBack) {
    finder.setCurrentInteraction(nullptr, &sign, nullptr, false);
    ASSERT_TRUE(hint()->mIsActive);
    set->mWindow_Inventory_Player->setActive(true, false);
    finder.updateManual();
    EXPECT_FALSE(hint()->mIsActive);
    // Closing it collects the candidates anew: the old one goes until the trigger reports it again.
    set->mWindow_Inventory_Player->setActive(false, false);
    EXPECT_FALSE(finder.mCurrentEntry);
    finder.setCurrentInteraction(nullptr, &sign, nullptr, false);
    hint()->setActive(false, false);
    finder.updateManual();
    EXPECT_TRUE(hint()->mIsActive);
    EXPECT_EQ(lines().size(), 1u);
}

TEST_F(InteractionHint, ARunningConversationHidesTheHintAndItsEndBringsItBack) {
    finder.setCurrentInteraction(nullptr, &sign, nullptr, false);
    ASSERT_TRUE(hint()->mIsActive);
    const int32_t before = cDialogueManager::mCurrentState;
    cDialogueManager::mCurrentState = cDialogueManager::STATE_WAITING;
    finder.updateManual();
    EXPECT_FALSE(hint()->mIsActive) << "the dialogue box covers the hint's place";
    cDialogueManager::mCurrentState = cDialogueManager::STATE_INACTIVE;
    finder.updateManual();
    EXPECT_TRUE(hint()->mIsActive);
    EXPECT_EQ(lines().size(), 1u);
    cDialogueManager::mCurrentState = before;
}

TEST_F(InteractionHint, OnAPhonePlayedByTouchTheButtonsReplaceTheHintAndPerform) {
    cUtil::setPlatformType(cUtil::Platform::Android);
    cGUIModule_MobileInteraction* panel = cGUIModule_MobileInteraction::build(nullptr, cGUITemplates::windowParent());
    ASSERT_EQ(cGUIModule_MobileInteraction::mInstance, panel);
    world.seat->mInputManager_Mem->mMostRecentlyUsedInputMethod = cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_TOUCH;
    finder.setCurrentInteraction(nullptr, &sign, nullptr, false);
    finder.setCurrentInteraction(&townsfolk, nullptr, nullptr, true);
    EXPECT_FALSE(hint()->mIsActive);
    ASSERT_EQ(panel->mLines.size(), 3u);
    EXPECT_EQ(panel->mLines[0].mType, cGUIModule_MobileInteraction::TYPE_MAIN_INTERACTION);
    EXPECT_EQ(panel->mLines[1].mType, cGUIModule_MobileInteraction::TYPE_ALTERNATE);
    EXPECT_EQ(panel->mLines[2].mType, cGUIModule_MobileInteraction::TYPE_TOGGLE);
    EXPECT_TRUE(panel->isShown());
    // The toggle button makes the sign current again, with its single line and the toggle.
    panel->press(2, world.seat);
    EXPECT_EQ(finder.mCurrentEntry->mMapObject, &sign);
    ASSERT_EQ(panel->mLines.size(), 2u);
    // Back on the keyboard: the next sync shows the hint and hides the buttons.
    world.seat->mInputManager_Mem->mMostRecentlyUsedInputMethod = cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_MOUSEKB;
    finder.syncInteractionWindow();
    EXPECT_TRUE(hint()->mIsActive);
    EXPECT_FALSE(panel->isShown());
    pf::Object::destroy(panel->object());
}

TEST_F(InteractionHint, AStationOpensItsCraftingWindowThroughTheFinder) {
    cWindow_Crafting window;
    window.mLinkedPlayer = world.seat;
    world.seat->mIsActive_ = true;
    finder.setCurrentInteraction(nullptr, &other, nullptr, false);
    finder.interaction_RequestProcess(false);
    EXPECT_TRUE(window.mIsActive);
    // A station resets everything: nothing current, hint hidden.
    EXPECT_FALSE(finder.mCurrentEntry);
    EXPECT_FALSE(hint()->mIsActive);
}
