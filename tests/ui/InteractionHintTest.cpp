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
#include "ui/hud/cWindow_Minimap.h"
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
    // The texts of the module's buttons whose objects are shown, first to last.
    static std::vector<std::string> shownButtons(const cGUIModule_MobileInteraction* m) {
        std::vector<std::string> out;
        for (cGUIButton* b : m->mButton)
            if (b->mGameObject->activeSelf()) out.push_back(b->mTMP ? b->mTMP->text() : "");
        return out;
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

// On a phone played by touch the minimap's interaction buttons replace the hint: one per offer and the toggle, each
// with its text and type; a tap on the toggle makes the sign current. Back on the keyboard the hint returns and the
// module hides, its buttons as they were; back on touch the module shows the sign's buttons again.
TEST_F(InteractionHint, OnAPhonePlayedByTouchTheMinimapsButtonsReplaceTheHintAndPerform) {
    cUtil::setPlatformType(cUtil::Platform::Android);
    cWindow_Minimap* map = cWindow_Minimap::createInScene();
    ASSERT_NE(map, nullptr);
    map->mLinkedPlayer = world.seat;
    map->fullyInit();
    cGUIModule_MobileInteraction* module = map->mMobileInteraction;
    ASSERT_NE(module, nullptr);
    ASSERT_EQ(cGUIModule_MobileInteraction::mInstance, module);
    ASSERT_EQ(module->mButton.size(), 4u);
    world.seat->mInputManager_Mem->mMostRecentlyUsedInputMethod = cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_TOUCH;
    finder.setCurrentInteraction(nullptr, &sign, nullptr, false);
    finder.setCurrentInteraction(&townsfolk, nullptr, nullptr, true);
    EXPECT_FALSE(hint()->mIsActive);
    const std::string talkLine = cLanguage::GUI_INTERACTION_TALKTO_ENTITY + townsfolk.getName_CharacterNameIfPossible();
    EXPECT_EQ(shownButtons(module), (std::vector<std::string>{talkLine, cLanguage::CARDGAME_PLAY_INTERACTION,
                                                              cLanguage::INTERACTION_TOGGLE}));
    EXPECT_EQ(module->mButton_Type[0], cGUIModule_MobileInteraction::TYPE_MAIN_INTERACTION);
    EXPECT_EQ(module->mButton_Type[1], cGUIModule_MobileInteraction::TYPE_ALTERNATE);
    EXPECT_EQ(module->mButton_Type[2], cGUIModule_MobileInteraction::TYPE_TOGGLE);
    EXPECT_TRUE(module->object()->activeSelf());
    // The minimap hears the tap and passes the toggle to its player's finder.
    cClickInfo tap(world.seat);
    EXPECT_TRUE(map->button_HandleClick(module->mButton[2], &tap));
    EXPECT_EQ(finder.mCurrentEntry->mMapObject, &sign);
    const std::vector<std::string> signButtons = {cLanguage::interaction_GetDescription(DBMapObject::BASETYPE_SIGN),
                                                  cLanguage::INTERACTION_TOGGLE};
    EXPECT_EQ(shownButtons(module), signButtons);
    // Back on the keyboard: the hint shows and the module hides with its buttons as they were.
    world.seat->mInputManager_Mem->mMostRecentlyUsedInputMethod = cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_MOUSEKB;
    finder.syncInteractionWindow();
    EXPECT_TRUE(hint()->mIsActive);
    EXPECT_FALSE(module->object()->activeSelf());
    EXPECT_EQ(shownButtons(module), signButtons) << "hiding keeps the buttons' state";
    EXPECT_EQ(cGUIModule_MobileInteraction::mTotalButtonsVisible, 2);
    world.seat->mInputManager_Mem->mMostRecentlyUsedInputMethod = cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_TOUCH;
    finder.syncInteractionWindow();
    EXPECT_TRUE(module->object()->activeSelf());
    EXPECT_EQ(shownButtons(module), signButtons);
}

// The module's list with four buttons: a new list shows the module and hides what was shown; each entry takes the
// next button with its text and type; a fifth is dropped; hiding keeps every button's state.
TEST_F(InteractionHint, TheTouchButtonsFillFirstToLastAndAFifthIsDropped) {
    cUtil::setPlatformType(cUtil::Platform::Android);
    cWindow_Minimap* map = cWindow_Minimap::createInScene();
    map->fullyInit();
    cGUIModule_MobileInteraction* module = map->mMobileInteraction;
    ASSERT_NE(module, nullptr);
    using M = cGUIModule_MobileInteraction;
    for (cGUIButton* b : module->mButton)
        EXPECT_FALSE(b->mGameObject->activeSelf()) << "every button starts hidden";
    M::requestHide();
    M::sync_ClearAboutToAdd();
    EXPECT_TRUE(module->object()->activeSelf()) << "a new list shows the module";
    struct Add {
        const char* text;
        int type;
    };
    const std::vector<Add> adds = {{"Talk", M::TYPE_MAIN_INTERACTION},
                                   {"Play cards", M::TYPE_ALTERNATE},
                                   {"Next", M::TYPE_TOGGLE},
                                   {"Pick up", M::TYPE_MAIN_INTERACTION},
                                   {"Fifth", M::TYPE_ALTERNATE}};
    for (const Add& a : adds)
        M::sync_Add(a.text, a.type);
    EXPECT_EQ(M::mTotalButtonsVisible, 4);
    EXPECT_EQ(shownButtons(module), (std::vector<std::string>{"Talk", "Play cards", "Next", "Pick up"}));
    EXPECT_EQ(module->mButton_Type, (std::vector<int>{0, 1, 2, 0}));
    M::requestHide();
    EXPECT_FALSE(module->object()->activeSelf());
    EXPECT_EQ(shownButtons(module), (std::vector<std::string>{"Talk", "Play cards", "Next", "Pick up"}));
    EXPECT_EQ(M::mTotalButtonsVisible, 4);
    M::sync_ClearAboutToAdd();
    EXPECT_TRUE(shownButtons(module).empty());
    EXPECT_EQ(M::mTotalButtonsVisible, 0);
    M::sync_Add("Open", M::TYPE_MAIN_INTERACTION);
    EXPECT_EQ(shownButtons(module), std::vector<std::string>{"Open"});
    // Gone with its object: nothing left to fill.
    pf::Object::destroy(map->object());
    pf::Object::sweepDestroyed();
    EXPECT_EQ(M::mInstance, nullptr);
    M::sync_ClearAboutToAdd();
    M::sync_Add("Open", M::TYPE_MAIN_INTERACTION);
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
