// Dialogue requests from interaction: the two-player rule, the end-game ghosts, the save and automove before
// the dialogue, forced speech, relationships, the portrait variation and the game flags block.
#include "DialogueFixture.h"

#include "content/DBCharacterBH.h"
#include "content/DBDialogueBH.h"
#include "entities/DBCharacter.h"
#include "items/cInventory.h"
#include "items/trade/DBShop.h"
#include "items/trade/cShopData.h"
#include "items/trade/cWindow_Shop.h"
#include "menus/cWindow_Inventory_Other.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "rules/cGameChanger.h"
#include "rules/cGameChangerBH.h"
#include "saves/cGameSaveManager.h"
#include "text/cLanguage.h"
#include "ui/messages/cWindow_QuickMessage.h"

namespace {

using DM = cDialogueManager;

// What the rule hub was asked of families it has not built yet.
class RecordingHub : public cGameChangerBH {
public:
    // Filled in call order with the operation's name alone. The entity is dropped, so the same
    // request for two different entities reads the same here.
    std::vector<std::string> mAsked;
    void notify_RequestNotBuilt(const char* operationIn, cEntity*) override { mAsked.emplace_back(operationIn); }
};

class DialogueRequest : public DialogueFixture {
protected:
    RecordingHub hub;
    cPlayer* other = nullptr;
    // A member rather than a local of the test, because the second seat is handed its address and
    // stays around until the fixture is torn down.
    cEntity otherHero;
    void SetUp() override {
        DialogueFixture::SetUp();
        cLanguage::init();
        cWindow_QuickMessage::createInScene();
    }
    // Both flags are static and would outlive the test. Clearing them here also covers a test that
    // an ASSERT leaves early, since TearDown still runs then.
    void TearDown() override {
        cPlayer::m2PlayerModeActive = false;
        cGameChangerBH::mGameBool_CharactersShouldBeGhosts = false;
        DialogueFixture::TearDown();
    }
    // Called by the tests of the two-player rule alone; the others run with one seat. The entity
    // is made an active player before the new seat takes control of it.
    void secondPlayer() {
        otherHero.setAsPlayer();
        otherHero.mIsActive = true;
        other = cPlayer::staticContainer_CreateNewPlayer();
        other->setCurrentlyControllingEntity(&otherHero, false);
        other->mIsActive_ = true;
        cPlayer::m2PlayerModeActive = true;
    }
    // Gives an empty text both when there is no message window and when the window has shown
    // nothing.
    std::string quick() const {
        return cWindow_QuickMessage::mSpecificClassInstance ? cWindow_QuickMessage::mSpecificClassInstance->mText : "";
    }
};

TEST_F(DialogueRequest, TheRequestSavesResetsAutomoveAndHandsTheScriptToTheRunner) {
    TestScript own;
    talker.mDialogue = &own;
    // Seven is just a marker. The check below asks that the count has moved off it, which shows
    // the save ran without fixing the value it restarts at.
    cGameSaveManager::autoSave_SecondsTillAutoSave = 7.0f;
    cGameChanger::dialogue_ReqestFromInteraction(seat, &talker, nullptr);
    // The save ran (it restarts the autosave count) before the runner took over.
    EXPECT_NE(cGameSaveManager::autoSave_SecondsTillAutoSave, 7.0f);
    EXPECT_EQ(DM::mDia_Requested, &own);
    EXPECT_EQ(DM::mSource_Player, seat);
    EXPECT_EQ(DM::mSource_PlayerEntity, &hero);
    EXPECT_EQ(DM::mSource_TalkingToCharacter, &talker);
    TestScript card;
    // A script passed as the third argument wins over the talker's own; null, as above, means the
    // talker's own. No frame has run in between, so this request also replaces one that is still
    // pending.
    cGameChanger::dialogue_ReqestFromInteraction(seat, &talker, &card);
    EXPECT_EQ(DM::mDia_Requested, &card);
}

TEST_F(DialogueRequest, TheOtherPlayerBusyShowsTheBusyMessageOrOpensThisPlayersBank) {
    secondPlayer();
    TestScript own;
    talker.mDialogue = &own;
    cPlayerWindowCollection* set = cPlayerWindowCollection::staticContainer_GetForPlayer(other);
    ASSERT_NE(set, nullptr);
    cWindow_Inventory_Other* bank = cWindow_Inventory_Other::createInScene(true, mRoot);
    cInventory bankInventory(nullptr, true, 4);
    // What counts as open is mIsActive: further down, clearing that flag alone lets the dialogue
    // start while this inventory is still synced.
    bank->mCurrentSyncedInventory = &bankInventory;
    bank->mIsActive = true;
    set->mWindow_Inventory_Other = bank;
    // The other player has its bank open: talking to anyone but a banker shows the busy message.
    cGameChanger::dialogue_ReqestFromInteraction(seat, &talker, nullptr);
    EXPECT_EQ(quick(), "其他玩家正忙!");
    EXPECT_EQ(DM::mDia_Requested, nullptr);
    EXPECT_FALSE(DM::isActive());
    // A banker opens this player's own bank instead of a dialogue.
    talker.mSubType = DBCharacter::SUBTYPE_BANKER;
    // The message of the first request is still in the window. Left there, it would make the empty
    // check below fail although nothing new was shown.
    cWindow_QuickMessage::mSpecificClassInstance->mText.clear();
    cGameChanger::dialogue_ReqestFromInteraction(seat, &talker, nullptr);
    EXPECT_EQ(quick(), "");
    EXPECT_EQ(DM::mDia_Requested, nullptr);
    // Nothing open over there: the dialogue starts.
    bank->mIsActive = false;
    cGameChanger::dialogue_ReqestFromInteraction(seat, &talker, nullptr);
    EXPECT_EQ(DM::mDia_Requested, &own);
}

TEST_F(DialogueRequest, TheOtherPlayersShopOpensForThisPlayerFromItsCharacterAndAnyoneElseIsBusy) {
    secondPlayer();
    DBShop::setArraySize(2);
    cShopData* stall = nullptr;
    DBShop::cr(stall, 3);
    TestScript own;
    talker.mDialogue = &own;
    cPlayerWindowCollection* theirs = cPlayerWindowCollection::staticContainer_GetForPlayer(other);
    ASSERT_NE(theirs, nullptr);
    // This player's own window set, where its shop opens.
    auto* mine = pf::Object::create("PlayerWindowCollection_Mine")->addComponent<cPlayerWindowCollection>();
    // With one set shared by both seats, giving this player a shop window would replace the other
    // player's open one, and the rule would have nothing to find.
    ASSERT_NE(mine, theirs);
    seat->mPlayerWindow = mine;
    cWindow_Shop* theirShop = cWindow_Shop::createInScene(true, mRoot);
    // The shop remembers the character it was opened from. That character, not the script or the
    // shop data, decides who may open it for this player.
    theirShop->setShopData(stall, &talker);
    theirShop->mIsActive = true;
    theirs->mWindow_Shop = theirShop;
    cWindow_Shop* myShop = cWindow_Shop::createInScene(false, mRoot);
    mine->mWindow_Shop = myShop;

    cGameChanger::dialogue_ReqestFromInteraction(seat, &talker, nullptr);
    EXPECT_EQ(myShop->mCurrentlySyncedShopData, stall);
    EXPECT_EQ(myShop->mSourcedFromCharacter, &talker);
    EXPECT_EQ(quick(), "");
    EXPECT_EQ(DM::mDia_Requested, nullptr);
    EXPECT_FALSE(DM::isActive());

    // Someone else while that shop is open: busy, and this player's shop is not touched.
    myShop->setShopData(nullptr, nullptr);
    // The first request left the stall synced here. Emptied, the window can show whether the next
    // request touched it.
    cCharacterData stranger{"Stranger"};
    // The stranger speaks the very same script as the talker, so the refusal can only come from
    // being a different character.
    stranger.mDialogue = &own;
    cGameChanger::dialogue_ReqestFromInteraction(seat, &stranger, nullptr);
    EXPECT_EQ(quick(), "其他玩家正忙!");
    EXPECT_EQ(myShop->mCurrentlySyncedShopData, nullptr);
    EXPECT_EQ(DM::mDia_Requested, nullptr);
}

TEST_F(DialogueRequest, GhostsSpeakTheWhispersWithTheirOwnShopExceptTheTwoRows) {
    DBCharacterBH characters;
    DBDialogueBH registry;
    TestScript merchant;
    cShopData shop(1);
    merchant.mShopRelated = &shop;
    talker.mDialogue = &merchant;
    // At work: a ghost offers its shop there only.
    talker.mScheduleState_Current = 3;
    cGameChangerBH::mGameBool_CharactersShouldBeGhosts = true;
    cGameChanger::dialogue_ReqestFromInteraction(seat, &talker, nullptr);
    EXPECT_EQ(DM::mDia_Requested, DBDialogueBH::rDeathlyWhispers);
    EXPECT_EQ(DBDialogueBH::rDeathlyWhispers->mShopRelated, &shop);
    // The ghost merchant still sells: the whispers offer that shop.
    frame(2);
    untilTyped();
    box->input_ProcessClick();
    untilTyped();
    ASSERT_EQ(DM::mChoice_CurrentTotal, 2);
    // Slots fill from the last answer down, so of two answers slot 1 holds the one added first.
    EXPECT_EQ(DM::mChoice[1]->mPreSorted_DiaNode->mShopData, &shop);
    // A character without a script: the whispers offer no shop.
    cCharacterData scriptless("Nobody");
    cGameChanger::dialogue_ReqestFromInteraction(seat, &scriptless, nullptr);
    // The whispers are one shared script, so its shop has to be written anew for each ghost, with
    // null too. Otherwise this character would offer the previous merchant's shop.
    EXPECT_EQ(DBDialogueBH::rDeathlyWhispers->mShopRelated, nullptr);
    // An initializer list holds const copies; std::ref is what lets the loop assign to the static
    // rows themselves.
    for (cCharacterData*& row :
         {std::ref(DBCharacterBH::rSireOfDeath), std::ref(DBCharacterBH::rRudira_Spirit_GhostAtEndgame)}) {
        cCharacterData keeper("Keeper");
        keeper.mDialogue = &merchant;
        // The exemption goes by identity with the row, so an otherwise ordinary character becomes
        // exempt just by being put there. The ghost flag is still on, yet the character's own
        // script is requested.
        row = &keeper;
        EXPECT_FALSE(cGameChangerBH::character_ShouldBeEndGameGhost(&keeper));
        cGameChanger::dialogue_ReqestFromInteraction(seat, &keeper, nullptr);
        EXPECT_EQ(DM::mDia_Requested, &merchant);
        // The row is static and the keeper dies at the end of this pass, so the pointer must go
        // first.
        row = nullptr;
    }
}

TEST_F(DialogueRequest, ForcedSpeechFacesBothAndFallsBackToTheMainPlayer) {
    TestScript own;
    talker.mDialogue = &own;
    cGameChanger::character_ForceSpeakTo(&talker, &hero, false);
    // The talker has no linked placeholder yet, so the forced speech is dropped without a request,
    // even though a script is set.
    EXPECT_EQ(DM::mDia_Requested, nullptr);
    cEntityPlaceholder placeholder;
    talker.mLinkedPlaceholder = &placeholder;
    // No seat controls this entity, so there is no player to take from it and the main player
    // becomes the source.
    cEntity stranger;
    cGameChanger::character_ForceSpeakTo(&talker, &stranger, false);
    EXPECT_EQ(DM::mDia_Requested, &own);
    EXPECT_EQ(DM::mSource_Player, cPlayer::mMainPlayer);
    cGameSettings::MODE_SPEEDRUN = true;
    DBCharacterBH::rAshwick_Blonir = &talker;
    // The request from above is still pending. It is cleared by hand so that the null check below
    // can tell a refused speech from an old one.
    DM::mDia_Requested = nullptr;
    cGameChanger::character_ForceSpeakTo(&talker, &hero, false);
    EXPECT_EQ(DM::mDia_Requested, nullptr);
    cGameSettings::MODE_SPEEDRUN = false;
    DBCharacterBH::rAshwick_Blonir = nullptr;
    // The placeholder is a local, while the talker belongs to the fixture and is still there
    // during TearDown.
    talker.mLinkedPlaceholder = nullptr;
}

TEST(DialogueRules, TheRelationshipIsClampedAndAZeroChangeLeavesIt) {
    cCharacterData c("C");
    // The sum is held between 0 and 1: 0.9 + 0.25 = 1.15 gives 1, and 0.1 - 0.5 = -0.4 gives 0. A
    // zero change returns the value as it was, without clamping, so 1.5 stays 1.5.
    for (auto [start, change, want] : std::vector<std::tuple<float, float, float>>{
             {0.9f, 0.25f, 1.0f}, {0.1f, -0.5f, 0.0f}, {0.5f, 0.1f, 0.6f}, {1.5f, 0.0f, 1.5f}}) {
        c.mRelationship_WithPlayer_Current = start;
        cGameChanger::character_RelationshipWithPlayer_Modify(&c, change);
        EXPECT_FLOAT_EQ(c.mRelationship_WithPlayer_Current, want) << start << " " << change;
    }
    // Nothing to compare: a null character has to be ignored without a crash.
    cGameChanger::character_RelationshipWithPlayer_Modify(nullptr, 1.0f);
}

TEST(DialogueRules, ThePortraitVariationComesFromTheStartOfTheText) {
    // Case does not matter, nor does what follows the word, so "SaDdened" gives 1. In "a sad" the
    // word stands further in, and the result falls back to 0, as for an empty text.
    for (auto [text, want] : std::vector<std::pair<std::string, int>>{
             {"sad", 1}, {"SaDdened", 1}, {"thinking", 2}, {"COURAGEOUS", 2}, {"happy", 0}, {"", 0}, {"a sad", 0}})
        EXPECT_EQ(cGameChangerBH::dialogue_GetProfilePicVariationIndexFromString(text), want) << text;
}

TEST(GameFlags, TheOneByteBlockRoundTripsAndAMissingByteKeepsTheFlag) {
    for (bool ghosts : {true, false}) {
        cGameChangerBH::mGameBool_CharactersShouldBeGhosts = ghosts;
        pf::BinaryWriter w;
        cGameChangerBH::toSaveString_GameBools(w);
        ASSERT_EQ(w.bytes().size(), 1u);
        EXPECT_EQ(w.bytes()[0], ghosts ? 1 : 0);
        // Reset between writing and reading, so that a true flag at the end can only have come
        // from the byte.
        cGameChangerBH::resetForNewGame();
        EXPECT_FALSE(cGameChangerBH::mGameBool_CharactersShouldBeGhosts);
        pf::BinaryReader r(w.bytes());
        EXPECT_TRUE(cGameChangerBH::parseFromSaveString_GameBools(r));
        EXPECT_EQ(cGameChangerBH::mGameBool_CharactersShouldBeGhosts, ghosts);
    }
    testsupport::LogCapture log;
    // Set to true because a new game's value is false; a failed read that reset the flag would go
    // unnoticed otherwise.
    cGameChangerBH::mGameBool_CharactersShouldBeGhosts = true;
    pf::BinaryReader empty(nullptr, 0);
    EXPECT_FALSE(cGameChangerBH::parseFromSaveString_GameBools(empty));
    EXPECT_TRUE(cGameChangerBH::mGameBool_CharactersShouldBeGhosts);
    cGameChangerBH::mGameBool_CharactersShouldBeGhosts = false;
}

} // namespace

namespace {

TEST(CaptureHooks, OnlyAPacifiedLivingCreatureCanBeTakenAndOtherEntitiesSearchOn) {
    RecordingHub hub;
    cEntity wild;
    wild.mIsActive = true;
    EXPECT_FALSE(cGameChangerBH::interaction_CanInteractWithEntity_Extra(nullptr));
    EXPECT_FALSE(cGameChangerBH::interaction_CanInteractWithEntity_Extra(&wild));
    EXPECT_FALSE(cGameChangerBH::interaction_ProcessEntity_Extra(&wild, nullptr));
    wild.mIsDead = true;
    EXPECT_FALSE(cGameChangerBH::interaction_ProcessEntity_Extra(&wild, nullptr));
    // Neither refused call, on the living or the dead creature, may pass a request on to the hub.
    EXPECT_TRUE(hub.mAsked.empty());
    EXPECT_TRUE(
        cGameChangerBH::interaction_ProcessEntity_NoCharacter_ReturnTrueToSearchForNewInteraction(&wild, nullptr));
}

} // namespace
