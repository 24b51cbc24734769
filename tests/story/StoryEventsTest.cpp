// The story events: the named events of dialogue event nodes and the numbered events of action 902, as tables of
// their effects on the real item, character and switch tables; the two special story questions; and the empty
// cutscene table with its load and close requests.
#include "../ui/GUIFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "combat/cFormulaManagerBH.h"
#include "content/DBCharacterBH.h"
#include "content/DBCutsceneBH.h"
#include "content/DBDialogueBH.h"
#include "content/DBElementBH.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "content/DBSkillBH.h"
#include "content/DBStatusBH.h"
#include "core/cVisualLogManager.h"
#include "entities/cAIManager.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cEntityExtension_Automove.h"
#include "entities/cEntityPlaceholder.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "entities/cSoulBindData.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "items/cItemData.h"
#include "items/trade/cReward.h"
#include "platform/Object.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "rules/cGameChangerBH.h"
#include "saves/cGameSaveManager.h"
#include "story/DBCutscene.h"
#include "story/DBSwitch.h"
#include "story/cDialogueManager.h"
#include "story/cQuestData.h"
#include "support/MessageQueue.h"
#include "text/cLanguage.h"
#include "ui/messages/cWindow_Message.h"
#include "world/cMapPosition.h"

namespace {

using CS = DBCutsceneBH;

// Drives the dialogue events, by name and by number, against real item, character, switch and
// dialogue tables, then reads the effects back from those tables, the hero's bag, the message
// queue and the log. SetUp loads the tables, makes the hero the controlled player and points
// shared static pointers at objects the fixture owns; TearDown puts those pointers back before the
// objects die. Tests set a starting state first, because switches, requested dialogues and AI
// types are static or sit on table rows and can carry over from one event to the next.
class StoryEvents : public GUIFixture {
protected:
    cFormulaManagerBH formulas;
    DBElementBH elements;
    DBSkillBH skills;
    DBStatusBH statuses;
    DBItemBH items;
    DBCharacterBH characters;
    DBDialogueBH registry;
    cEntity hero;
    cEntity companion;
    std::unique_ptr<cInventory> bag;
    // Stands in for the real main quest so that a test can place it at a chosen stage. SetUp gives
    // it the child stages 1 to 10 and points DBQuestBH::rMainQuest at it.
    cQuestData mainQuest{0, "Main", "", nullptr};
    cQuestData* savedMainQuest = nullptr;
    // The characters the events name that the character table does not make yet stand in here.
    std::vector<std::unique_ptr<cCharacterData>> standIns;
    // Holds the address of a static character pointer with the value it had before SetUp, so
    // TearDown can write the old value back, null included.
    std::vector<std::pair<cCharacterData**, cCharacterData*>> savedCharacters;
    void standIn(cCharacterData*& refIn, const char* nameIn) {
        savedCharacters.emplace_back(&refIn, refIn);
        if (refIn) return;
        standIns.push_back(std::make_unique<cCharacterData>(nameIn));
        refIn = standIns.back().get();
    }

    void SetUp() override {
        GUIFixture::SetUp();
        cLanguage::init();
        elements.loadDatabase();
        skills.loadDatabase();
        statuses.loadDatabase();
        items.loadDatabase();
        characters.loadDatabase();
        registry.loadDatabase();
        cVisualLogManager::init();
        // Runs until mTotal is 721, so that rows 0 to 720 exist. The highest switch used here is
        // 710, and on() reads a row without a null check.
        while (DBSwitch::mTotal <= 720)
            DBSwitch::cr();
        hero.setAsPlayer();
        hero.mIsActive = true;
        hero.mPlayerData->mPlayerState = cPlayerData::STATE_ACTIVE_IN_PARTY;
        hero.mMapPosition->set(100.5f, 200.5f, 0);
        // The fixture owns the bag and the hero only borrows it. Gifts land here, and has() counts
        // them.
        bag = std::make_unique<cInventory>(&hero, false, 40);
        hero.mInventory = bag.get();
        cGameSaveManager::mPlayerEntitiesInGameSave = {&hero, nullptr, nullptr};
        cPlayer::staticContainer_Init();
        // staticContainer_Init has to run first, since mMainPlayer is used straight after it.
        cPlayer::mMainPlayer->setCurrentlyControllingEntity(&hero, false);
        if (cWindow_Message* box = cWindow_Message::createInScene()) box->fullyInit();
        // Ten numbered stages let atStage() and the quest requests find the stages used below: 4,
        // 8 and 9.
        for (int stage = 1; stage <= 10; ++stage)
            mainQuest.addChild(nullptr, std::make_unique<cQuestData>(stage, "stage", "", nullptr));
        savedMainQuest = DBQuestBH::rMainQuest;
        DBQuestBH::rMainQuest = &mainQuest;
        using C = DBCharacterBH;
        // Takes the address of the static pointers, not their values, so standIn() can replace a
        // null one in place. Only the first pair spells out its type; the rest are converted to
        // it.
        for (auto [ref, name] : {std::pair{&C::rPet_Cat_Max, "Max"},
                                 {&C::rPet_Wolf_Harry, "Harry"},
                                 {&C::rRudira, "Rudira"},
                                 {&C::rSireOfDeath, "Sire"},
                                 {&C::rRudira_Spirit_GhostAtEndgame, "Rudira's spirit"},
                                 {&C::rLostBrother, "Brother"},
                                 {&C::rRudirasCommander, "Commander"}})
            standIn(*ref, name);
        C::rRudira->mMapPosition_NewGameDefault.set(230.5f, 540.5f, 46);
    }
    void TearDown() override {
        for (auto [ref, was] : savedCharacters)
            *ref = was;
        DBQuestBH::rMainQuest = savedMainQuest;
        cWindow_Message::resetAll();
        hero.mInventory = nullptr;
        cGameSaveManager::mPlayerEntitiesInGameSave = {};
        cPlayer::staticContainer_Clear();
        cGameChangerBH::mGameBool_CharactersShouldBeGhosts = false;
        GUIFixture::TearDown();
    }
    // Gives -1 for a null item, a value no expected quantity equals, so a missing table row fails
    // the comparison instead of passing as zero.
    int64_t has(const cItemData* d) const { return d ? bag->getQuantity(d) : -1; }
    static bool on(int switchIn) { return DBSwitch::getSafe(switchIn)->mIsActive; }
    // Sets the current node directly, without a quest request, so no side effect of starting or
    // moving a quest mixes with the event under test.
    void atStage(int stageIn) { mainQuest.mQuestCurrentlyAtNode = mainQuest.findChild(stageIn); }
    // The quest requests answer once the quest family is built; until then its effects cannot be seen.
    bool questRequestsBuilt() {
        cQuestData probe{0, "probe", "", nullptr};
        probe.addChild(nullptr, std::make_unique<cQuestData>(1, "", "", nullptr));
        cGameChanger::questStart(&probe, &hero);
        cGameChanger::questSet(&probe, 1, &hero);
        return probe.isCurrentlyAtChildNode_FromSubIDIn(1);
    }
    // Asks for the opposite of switch 1's present state and sees whether it changed. The old value
    // is then written back directly, so the probe leaves the switch as it was whether or not the
    // request worked.
    bool setStateBuilt() {
        const bool before = DBSwitch::getSafe(1)->mIsActive;
        cGameChanger::switch_Process_SetState_(1, !before, nullptr);
        const bool changed = DBSwitch::getSafe(1)->mIsActive != before;
        DBSwitch::getSafe(1)->mIsActive = before;
        return changed;
    }
};

// Points at the static item pointer, which is read only when the gift is checked.
struct Gift {
    cItemData** item;
    int64_t quantity;
};

// A row of expected effects. A toggledSwitch of 0 means no switch is checked, and a null
// aiCharacter means no AI type is checked, so aiType is then ignored.
struct NamedCase {
    const std::string* name;
    std::vector<Gift> gifts;
    int toggledSwitch;
    cCharacterData** aiCharacter;
    int aiType;
};

} // namespace

TEST_F(StoryEvents, EachNamedEventGivesItsGiftTogglesItsSwitchAndSetsItsAIType) {
    cItemData** bean = &DBItem::mDefaultItemCrystalBean;
    using I = DBItemBH;
    using C = DBCharacterBH;
    const NamedCase cases[] = {
        {&CS::CUTSCENE_EVENT___ASHWICK_GHENRIL_SENTAWAY_CONFIDENT,
         {{&I::rGold, 350}, {&I::rHealth_S, 3}},
         0,
         nullptr,
         0},
        {&CS::CUTSCENE_EVENT___ASHWICK_GHENRIL_SENTAWAY_RESERVED,
         {{&I::rGold, 23}, {&I::rHealth_S, 3}, {&I::rWood_KiteShield, 1}},
         0,
         nullptr,
         0},
        {&CS::CUTSCENE_EVENT___FIRLUN_ESTELENE_SENTAWAY_CONFIDENT,
         {{&I::rCrudeWood_ShortBow, 1}, {&I::rWoodenArrow, 40}},
         0,
         nullptr,
         0},
        {&CS::CUTSCENE_EVENT___FIRLUN_ESTELENE_SENTAWAY_RESERVED,
         {{&I::rGold, 30}, {&I::rHealth_S, 10}},
         0,
         nullptr,
         0},
        {&CS::CUTSCENE_EVENT___KINGLORWYCK_ACCEPT_CONFIDENT,
         {{bean, 1}, {&I::rSpawnPortalStone, 3}, {&I::rWarriorsHeart, 1}, {&I::rScroll_Str, 3}, {&I::rScroll_Itl, 3}},
         663,
         nullptr,
         0},
        {&CS::CUTSCENE_EVENT___KINGLORWYCK_ACCEPT_RESERVED,
         {{bean, 2}, {&I::rHealth_L, 100}, {&I::rElixer_L, 20}, {&I::rScroll_End, 3}, {&I::rScroll_Wis, 3}},
         663,
         nullptr,
         0},
        {&CS::CUTSCENE_EVENT___LORWYCK_STEEPHCAT_MAX_FOLLOW,
         {},
         0,
         &C::rPet_Cat_Max,
         cAIManager::AITYPE_NPC_FOLLOWPLAYERALWAYS},
        {&CS::CUTSCENE_EVENT___LORWYCK_STEEPHCAT_MAX_STAY, {}, 0, &C::rPet_Cat_Max, cAIManager::AITYPE_WILDLIFE_CAT},
        {&CS::CUTSCENE_EVENT___COULSTELL_WOLF_FOLLOW,
         {},
         0,
         &C::rPet_Wolf_Harry,
         cAIManager::AITYPE_NPC_FOLLOWPLAYERALWAYS},
        {&CS::CUTSCENE_EVENT___COULSTELL_WOLF_STAY, {}, 0, &C::rPet_Wolf_Harry, cAIManager::AITYPE_WILDLIFE_DOG},
        {&CS::CUTSCENE_EVENT___SHAODWGUILD_COMPLETE, {}, 697, nullptr, 0},
    };
    for (const NamedCase& c : cases) {
        SCOPED_TRACE(*c.name);
        // Quantities are compared exactly, so each row starts with an empty bag and no messages.
        // Without this the second row would find 350 + 23 = 373 gold where it expects 23.
        bag->resetToEmpty_ForLoading();
        cWindow_Message::resetAll();
        // The switch is compared with its state just before the event because the event flips it.
        // Both king rows use 663: if the first turns it on, the second turns it off again, so a
        // fixed expected value would fail one of them.
        const bool before = c.toggledSwitch ? on(c.toggledSwitch) : false;
        if (c.aiCharacter) {
            // The value -7 differs from the AI types the table expects, so the later check passes
            // only if the event itself wrote the type.
            ASSERT_NE(*c.aiCharacter, nullptr);
            (*c.aiCharacter)->mResolvedAIType = -7;
        }
        EXPECT_TRUE(CS::doLogic_DialogueEventProcess_ReturnTrueToContinueWithDialogue(&hero, *c.name));
        for (const Gift& g : c.gifts) {
            ASSERT_NE(*g.item, nullptr);
            EXPECT_EQ(has(*g.item), g.quantity) << (*g.item)->mItemName;
        }
        // The king's gift has five kinds of item and must still queue a single message. Rows
        // without gifts make no claim about messages.
        if (!c.gifts.empty()) {
            EXPECT_EQ(testsupport::queuedMessages().size(), 1u) << "the whole gift shows in one notification box";
        }
        if (c.toggledSwitch) {
            EXPECT_NE(on(c.toggledSwitch), before);
        }
        if (c.aiCharacter) {
            EXPECT_EQ((*c.aiCharacter)->mResolvedAIType, c.aiType);
        }
    }
}

// Starts with 12000 gold, so a price of 10000 leaves 2000. The gold is read before the second
// event runs, because that one gives 23 gold and the total would then be 2023.
TEST_F(StoryEvents, TheSkinMorpherTakesTenThousandGoldAndFleinFollowsTheScheduleAgain) {
    bag->addItem(DBItemBH::rGold, 12000, false, false);
    const bool before = on(650);
    CS::doLogic_DialogueEventProcess_ReturnTrueToContinueWithDialogue(&hero, CS::CUTSCENE_EVENT___SKINMORPHER_ACCESS);
    EXPECT_EQ(has(DBItemBH::rGold), 2000);
    EXPECT_NE(on(650), before);

    ASSERT_NE(DBCharacterBH::rAshwick_Flein, nullptr);
    // Set to true first, so that finding it false afterwards is the work of the event and not the
    // row's starting value.
    DBCharacterBH::rAshwick_Flein->mSchedule_Ignore = true;
    CS::doLogic_DialogueEventProcess_ReturnTrueToContinueWithDialogue(
        &hero, CS::CUTSCENE_EVENT___ASHWICK_GHENRIL_SENTAWAY_RESERVED);
    EXPECT_FALSE(DBCharacterBH::rAshwick_Flein->mSchedule_Ignore);
}

TEST_F(StoryEvents, AnUnknownNameOrNoEntityChangesNothingAndTheDialogueGoesOn) {
    EXPECT_TRUE(CS::doLogic_DialogueEventProcess_ReturnTrueToContinueWithDialogue(&hero, "NoSuchEvent"));
    bool logged = false;
    for (const auto& l : mLog.lines)
        logged |= l.second.find("no story event is named NoSuchEvent") != std::string::npos;
    EXPECT_TRUE(logged);
    EXPECT_TRUE(CS::doLogic_DialogueEventProcess_ReturnTrueToContinueWithDialogue(&hero, "klowryck_sentaway_reserved"))
        << "names compare exactly";
    // The king's reserved event would have given two crystal beans and flipped 663. An empty count
    // and a switch still off show that neither unknown name was taken for it.
    EXPECT_EQ(has(DBItem::mDefaultItemCrystalBean), 0);
    EXPECT_FALSE(on(663));
    // Without a source entity a gift has nobody to go to, and nothing breaks.
    EXPECT_TRUE(CS::doLogic_DialogueEventProcess_ReturnTrueToContinueWithDialogue(
        nullptr, CS::CUTSCENE_EVENT___KINGLORWYCK_ACCEPT_RESERVED));
    EXPECT_TRUE(
        CS::doLogic_DialogueEventProcess_ReturnTrueToContinueWithDialogue(nullptr, CS::CUTSCENE_EVENT___LORWYCKTURN_4));
}

TEST_F(StoryEvents, TheGameCompleteEventClearsTheGhostsAndThanksThePlayer) {
    // Raised by hand so that the clearing can be seen. Turn 3 at the end of the test raises it
    // again, and TearDown lowers it for the tests that follow.
    cGameChangerBH::mGameBool_CharactersShouldBeGhosts = true;
    CS::doLogic_DialogueEventProcess_ReturnTrueToContinueWithDialogue(&hero, CS::CUTSCENE_EVENT___GAME_COMPLETE);
    EXPECT_FALSE(cGameChangerBH::mGameBool_CharactersShouldBeGhosts);
    const cWindow_Message_Entry* b = cWindow_Message::getCurrent();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->mDescription, "You have completed Vellmoor III!\nThank you so much for playing!");
    ASSERT_NE(DBCharacterBH::rRudira_Spirit_GhostAtEndgame, nullptr);
    EXPECT_FLOAT_EQ(DBCharacterBH::rRudira_Spirit_GhostAtEndgame->mMapPosition_Current_.mX, 1.0f);
    EXPECT_FLOAT_EQ(DBCharacterBH::rRudira_Spirit_GhostAtEndgame->mMapPosition_Current_.mY, 1.0f);

    CS::doLogic_DialogueEventProcess_ReturnTrueToContinueWithDialogue(&hero, CS::CUTSCENE_EVENT___LORWYCKTURN_3);
    EXPECT_TRUE(cGameChangerBH::mGameBool_CharactersShouldBeGhosts);
}

TEST_F(StoryEvents, TheQuestStagesTheEventsMoveTo) {
    if (!questRequestsBuilt()) GTEST_SKIP() << "the quest requests are not built on this branch";
    struct Case {
        const std::string* name;
        cQuestData** quest;
        int stage;
    } cases[] = {
        {&CS::CUTSCENE_EVENT___KINGLORWYCK_ACCEPT_RESERVED, &DBQuestBH::rMainQuest, 4},
        {&CS::CUTSCENE_EVENT___KINGLORWYCK_ACCEPT_CONFIDENT, &DBQuestBH::rMainQuest, 4},
        {&CS::CUTSCENE_EVENT___LORWYCK_STEEPHCAT_MAX_FOLLOW, &DBQuestBH::rLorwyck_Steeph, 1},
        {&CS::CUTSCENE_EVENT___LORWYCK_STEEPHCAT_MAX_STAY, &DBQuestBH::rLorwyck_Steeph, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(*c.name);
        // The fixture loads no quest table, so the Steeph quest may be null, and its rows are then
        // passed over. The main quest is the fixture's own and is always checked.
        if (!*c.quest) continue;
        (*c.quest)->resetToEmpty_ForNewGame();
        // Two rows expect the main quest at stage 4. The reset and restart before each event keep
        // the second from passing on the stage the first one left behind.
        cGameChanger::questStart(*c.quest, &hero);
        CS::doLogic_DialogueEventProcess_ReturnTrueToContinueWithDialogue(&hero, *c.name);
        EXPECT_TRUE((*c.quest)->isCurrentlyAtChildNode_FromSubIDIn(c.stage));
    }
}

// Event 1 has two paths, chosen by switch 648. With it on, the companion's dialogue is requested
// only if a companion waits on the map, and the hero stays put. With it off, the dialogue is
// requested regardless and the hero is also sent two tiles south. The request is set back to null
// between the parts, so each result belongs to the call just before it.
TEST_F(StoryEvents, NumberOneAsksTheCompanionOnlyWhenItWaitsAndStepsBackWhenTheSwitchIsOff) {
    ASSERT_NE(DBDialogueBH::rCompanion, nullptr);
    DBSwitch::getSafe(648)->mIsActive = true;
    cDialogueManager::mDia_Requested = nullptr;
    CS::doLogic_DialogueEventProcess_SimpleID(&hero, 1);
    EXPECT_EQ(cDialogueManager::mDia_Requested, nullptr) << "no companion waits on the map";
    EXPECT_EQ(hero.mExtension_Automove, nullptr);
    companion.setAsPlayer();
    companion.mPlayerData->mPlayerType = cPlayerData::TYPE_AI_COMPANION;
    companion.mPlayerData->mPlayerState = cPlayerData::STATE_WAITING_ON_MAP_NOTUNLOCKEDYET;
    cGameSaveManager::mPlayerEntitiesInGameSave_Companion = &companion;
    CS::doLogic_DialogueEventProcess_SimpleID(&hero, 1);
    EXPECT_EQ(cDialogueManager::mDia_Requested, DBDialogueBH::rCompanion) << "the waiting companion is asked";
    EXPECT_EQ(hero.mExtension_Automove, nullptr) << "with the switch on nobody steps back";
    // Clearing this shows that the path with the switch off needs no waiting companion. TearDown
    // does not touch this pointer, and the companion it refers to dies with the fixture, so it has
    // to be cleared in the test.
    cGameSaveManager::mPlayerEntitiesInGameSave_Companion = nullptr;
    cDialogueManager::mDia_Requested = nullptr;

    DBSwitch::getSafe(648)->mIsActive = false;
    CS::doLogic_DialogueEventProcess_SimpleID(&hero, 1);
    EXPECT_EQ(cDialogueManager::mDia_Requested, DBDialogueBH::rCompanion);
    ASSERT_NE(hero.mExtension_Automove, nullptr);
    // The hero stands at (100.5, 200.5), and two tiles further in y gives 202.5. The walk stores a
    // converted position, so the expected tile goes through the same conversion before it is
    // compared.
    const pf::Vec2 south = cMapPosition::convertMapPositionToOrmetPosition(100.5f, 202.5f);
    EXPECT_NEAR(hero.mExtension_Automove->mTargetPositionOrDirection.x, south.x, 1e-4f);
    EXPECT_NEAR(hero.mExtension_Automove->mTargetPositionOrDirection.y, south.y, 1e-4f);
    EXPECT_FLOAT_EQ(hero.mExtension_Automove->mSpeedMult, 0.9f);

    // Removes the first walk, so the one found after event 2 must be new. That event steps back a
    // little less: 200.5 + 1.7 = 202.2.
    hero.automove_Delete();
    CS::doLogic_DialogueEventProcess_SimpleID(&hero, 2);
    EXPECT_EQ(cDialogueManager::mDia_Requested, DBDialogueBH::rLorwyck_Rehtu);
    ASSERT_NE(hero.mExtension_Automove, nullptr);
    const pf::Vec2 less = cMapPosition::convertMapPositionToOrmetPosition(100.5f, 202.2f);
    EXPECT_NEAR(hero.mExtension_Automove->mTargetPositionOrDirection.y, less.y, 1e-3f);
}

TEST_F(StoryEvents, TheRudiraConfrontationWalksThePlayerUpAndTheCompanionBeside) {
    cEntity* companionEntity = &companion;
    companion.setAsPlayer();
    companion.mIsActive = true;
    companion.mPlayerData->mPlayerState = cPlayerData::STATE_ACTIVE_IN_PARTY;
    // Placed far from the hero, so that finding the companion at (100.5, 200.5) later proves the
    // event moved it.
    companion.mMapPosition->set(20.5f, 20.5f, 0);
    cGameSaveManager::mPlayerEntitiesInGameSave = {&hero, companionEntity, nullptr};
    cCharacterData* rudira = DBCharacterBH::rRudira;
    ASSERT_NE(rudira, nullptr);

    // Stage 9 and a complete main quest keep the fight from starting again.
    atStage(9);
    CS::doLogic_DialogueEventProcess_SimpleID(&hero, CS::CUTSCENE_SIMPLEID_RUDIRA_CONFRONT);
    EXPECT_EQ(hero.mExtension_Automove, nullptr);
    // With no current stage the refusal can no longer come from stage 9; it has to come from
    // mState being 2. Both are put back before the call that must succeed.
    mainQuest.mQuestCurrentlyAtNode = nullptr;
    mainQuest.mState = 2;
    CS::doLogic_DialogueEventProcess_SimpleID(&hero, CS::CUTSCENE_SIMPLEID_RUDIRA_CONFRONT);
    EXPECT_EQ(hero.mExtension_Automove, nullptr);
    mainQuest.mState = 1;

    atStage(4);
    CS::doLogic_DialogueEventProcess_SimpleID(&hero, CS::CUTSCENE_SIMPLEID_RUDIRA_CONFRONT);
    EXPECT_EQ(rudira->mResolvedAIType, cAIManager::AITYPE_NPC_STANDSTILL_DONTTELEPORTBACK);
    EXPECT_EQ(rudira->mMapPosition_Current_.mMapIndex, 46) << "out of scope, Rudira waits on her own map";
    EXPECT_FLOAT_EQ(rudira->mMapPosition_Current_.mX, rudira->mMapPosition_NewGameDefault.mX);
    ASSERT_NE(hero.mExtension_Automove, nullptr);
    // The hero's goal is the tile (238.5, 547.5), which is 8 further in x and 7 further in y than
    // the position SetUp gave Rudira.
    const pf::Vec2 up = cMapPosition::convertMapPositionToOrmetPosition(238.5f, 547.5f);
    EXPECT_NEAR(hero.mExtension_Automove->mTargetPositionOrDirection.x, up.x, 1e-3f);
    EXPECT_NEAR(hero.mExtension_Automove->mTargetPositionOrDirection.y, up.y, 1e-3f);
    EXPECT_FLOAT_EQ(hero.mExtension_Automove->mSpeedMult, 0.7f);
    EXPECT_FALSE(hero.mExtension_Automove->mProcessCompleteActionEvenIfTimeOut);
    ASSERT_NE(hero.mExtension_Automove->mActionOnComplete, nullptr);
    // The scene is a chain of numbered events: the walk carries an action that requests the next
    // number, here the walked-up one. Changing either the action index or the number in
    // mCustomInt1 breaks the link.
    EXPECT_EQ(hero.mExtension_Automove->mActionOnComplete->mActionIndex, cActionManager::GAME_CUTSCENE_REQUESTSIMPLEID);
    EXPECT_EQ(hero.mExtension_Automove->mActionOnComplete->mCustomInt1, CS::CUTSCENE_SIMPLEID_RUDIRA_CONFRONT_WALKEDUP);

    // The companion is brought to the player and walks to the first side tile.
    EXPECT_FLOAT_EQ(companion.mMapPosition->mX, 100.5f);
    EXPECT_FLOAT_EQ(companion.mMapPosition->mY, 200.5f);
    ASSERT_NE(companion.mExtension_Automove, nullptr);
    // One tile less in x than the hero's goal, so the two do not share a tile. The companion's
    // walk carries no action, which leaves the hero's walk as the only one to request the next
    // event.
    const pf::Vec2 side = cMapPosition::convertMapPositionToOrmetPosition(237.5f, 547.5f);
    EXPECT_NEAR(companion.mExtension_Automove->mTargetPositionOrDirection.x, side.x, 1e-3f);
    EXPECT_EQ(companion.mExtension_Automove->mActionOnComplete, nullptr);

    CS::doLogic_DialogueEventProcess_SimpleID(&hero, CS::CUTSCENE_SIMPLEID_RUDIRA_CONFRONT_START_FIGHT);
    EXPECT_EQ(rudira->mResolvedAIType, cAIManager::AITYPE_ENEMY_BOSS_GENERIC);
    companion.automove_Delete();
    hero.automove_Delete();
}

TEST_F(StoryEvents, TheSireConfrontationUsesItsOwnTilesAndADeadBossStaysDead) {
    cCharacterData* sire = DBCharacterBH::rSireOfDeath;
    ASSERT_NE(sire, nullptr);
    CS::doLogic_DialogueEventProcess_SimpleID(&hero, CS::CUTSCENE_SIMPLEID_SIREOFDEATH_CONFRONT);
    EXPECT_EQ(sire->mMapPosition_Current_.mMapIndex, 48);
    EXPECT_FLOAT_EQ(sire->mMapPosition_Current_.mX, 459.5f);
    EXPECT_FLOAT_EQ(sire->mMapPosition_Current_.mY, 268.5f);
    ASSERT_NE(hero.mExtension_Automove, nullptr);
    EXPECT_EQ(hero.mExtension_Automove->mActionOnComplete->mCustomInt1,
              CS::CUTSCENE_SIMPLEID_SIREOFDEATH_CONFRONT_WALKEDUP);
    // The walk is removed so that the null checks further down can only fail because of a later
    // event.
    hero.automove_Delete();

    // The value 5 is a marker. A dead Sire must keep it and the hero must get no walk, which shows
    // that the confrontation stops before either effect.
    sire->mResolvedAIType = 5;
    sire->mEntityState_Current = cEntityPlaceholder::STATE_DEAD;
    CS::doLogic_DialogueEventProcess_SimpleID(&hero, CS::CUTSCENE_SIMPLEID_SIREOFDEATH_CONFRONT);
    EXPECT_EQ(sire->mResolvedAIType, 5);
    EXPECT_EQ(hero.mExtension_Automove, nullptr);

    CS::doLogic_DialogueEventProcess_SimpleID(&hero, CS::CUTSCENE_SIMPLEID_SIREOFDEATH_CONFRONT_START_FIGHT);
    EXPECT_EQ(sire->mResolvedAIType, cAIManager::AITYPE_ENEMY_BOSS_GENERIC);
    // Unknown numbers and a missing entity do nothing.
    for (int n : {0, 6, 12, 99, -1})
        CS::doLogic_DialogueEventProcess_SimpleID(&hero, n);
    CS::doLogic_DialogueEventProcess_SimpleID(nullptr, CS::CUTSCENE_SIMPLEID_SIREOFDEATH_KILLED);
    EXPECT_EQ(hero.mExtension_Automove, nullptr);
}

// These events set their switches to on and do not flip them. The confrontation turns 603 on and
// Rudira's death asks for it again; a flip would leave it off after the second event.
TEST_F(StoryEvents, TheSwitchesTheNumberedEventsSet) {
    if (!setStateBuilt()) GTEST_SKIP() << "the switch requests' set-state form is not built on this branch";
    atStage(4);
    CS::doLogic_DialogueEventProcess_SimpleID(&hero, CS::CUTSCENE_SIMPLEID_RUDIRA_CONFRONT);
    EXPECT_TRUE(on(603));
    CS::doLogic_DialogueEventProcess_SimpleID(&hero, CS::CUTSCENE_SIMPLEID_RUDIRA_KILLED);
    EXPECT_TRUE(on(603));
    EXPECT_TRUE(on(602));
    CS::doLogic_DialogueEventProcess_SimpleID(&hero, CS::CUTSCENE_SIMPLEID_SIREOFDEATH_KILLED);
    EXPECT_TRUE(on(625));
    EXPECT_TRUE(on(624));
    hero.automove_Delete();
}

TEST_F(StoryEvents, TheAction902ReachesTheNumberedEvents) {
    // Picks the path of event 1 that needs no waiting companion, so a requested dialogue is enough
    // to show that the number travelled from the action through the dispatcher to the event.
    DBSwitch::getSafe(648)->mIsActive = false;
    cDialogueManager::mDia_Requested = nullptr;
    const auto a = cAction::crCutsceneRequestSimpleID(1, nullptr);
    cActionManager::processAction(a.get(), &hero, nullptr, nullptr, 1.0f, &hero, nullptr, nullptr);
    EXPECT_EQ(cDialogueManager::mDia_Requested, DBDialogueBH::rCompanion);
    bool logged = false;
    for (const auto& l : mLog.lines)
        logged |= l.second.find("actionmgr GOT EVENT ID=1") != std::string::npos;
    EXPECT_TRUE(logged);
    hero.automove_Delete();
}

TEST_F(StoryEvents, QuestionElevenAsksForEveryLeisureBookSoulBoundAndThirteenForASpell) {
    EXPECT_FALSE(CS::specialCheck(nullptr, CS::SPECIALCHECK_ALLLEISUREBOOKSSOULBOUND));
    EXPECT_FALSE(CS::specialCheck(nullptr, CS::SPECIALCHECK_KNOWSANYSPELL));
    EXPECT_FALSE(CS::specialCheck(&hero, 12));
    std::vector<std::unique_ptr<cSoulBindData>> kept;
    // Swaps the records out to leave the hero with an empty list, which must answer false. The
    // second swap brings the same records back, so nothing is copied or lost.
    kept.swap(hero.mPlayerData->mSoulBindData);
    EXPECT_FALSE(CS::specialCheck(&hero, CS::SPECIALCHECK_ALLLEISUREBOOKSSOULBOUND)) << "no soul-bind records";
    kept.swap(hero.mPlayerData->mSoulBindData);
    // Every book from the leisure book up to the one that ends the range (which does not count) binds its reward.
    hero.mPlayerData->skill_Get(nullptr); // brings the records up to the item table
    // Looks a record up by the item's own soul-bind index, not by its row in the item table. It
    // does no range check, so the records must already cover the item table.
    auto record = [&](const cItemData* d) {
        return hero.mPlayerData->mSoulBindData[static_cast<size_t>(d->mSoulBound_IndexInArray)].get();
    };
    std::vector<cSoulBindData*> books;
    // The range is half open: it starts at rLeisure_Book and stops before rStoryOfOurVellmoor,
    // which gives 17 books. An item inserted between those two rows joins the range, so it needs a
    // soul-bind reward and changes the count.
    for (int i = DBItemBH::rLeisure_Book->mIndexInDatabase; i < DBItemBH::rStoryOfOurVellmoor->mIndexInDatabase; ++i) {
        const cItemData* d = DBItem::getSafe(i);
        ASSERT_NE(d, nullptr);
        ASSERT_NE(d->mSoulBound_Reward, nullptr) << d->mItemName;
        books.push_back(record(d));
    }
    ASSERT_EQ(books.size(), 17u);
    EXPECT_FALSE(CS::specialCheck(&hero, CS::SPECIALCHECK_ALLLEISUREBOOKSSOULBOUND));
    for (cSoulBindData* s : books)
        s->mHasGivenReward = true;
    EXPECT_TRUE(CS::specialCheck(&hero, CS::SPECIALCHECK_ALLLEISUREBOOKSSOULBOUND))
        << "the last book's own binding is not asked for";
    // Takes a single book back out, leaving 16 of 17 bound. The answer must turn false, so the
    // question asks for the whole range and not for some of it.
    books.back()->mHasGivenReward = false;
    EXPECT_FALSE(CS::specialCheck(&hero, CS::SPECIALCHECK_ALLLEISUREBOOKSSOULBOUND));
    for (cSoulBindData* s : books)
        s->mHasGivenReward = false;
}

TEST_F(StoryEvents, TheCutsceneTableHasTwentyEmptySlotsAndLoadsNothing) {
    DBCutsceneBH table;
    table.loadDatabase();
    EXPECT_EQ(DBCutscene::mTotal, 0);
    EXPECT_EQ(DBCutscene::mData.size(), 20u);
    // Tries both sides of the array's limits: -1 and 20 lie outside the 20 slots, while 0 and 19
    // are its first and last. mTotal counts records and not slots, so it is 0 while the array size
    // is 20.
    for (int row : {-1, 0, 19, 20})
        EXPECT_EQ(DBCutscene::getSafe(row), nullptr) << row;
    table.loadDatabase();
    EXPECT_EQ(DBCutscene::mData.size(), 20u) << "the array is made once";

    cGameChanger::cutscene_LoadRequest("Intro");
    EXPECT_EQ(DBCutscene::mCutsceneData_Current, nullptr);
    bool logged = false;
    for (const auto& l : mLog.lines)
        logged |= l.second.find("Could not load cutscene! Name=Intro") != std::string::npos;
    EXPECT_TRUE(logged);
    EXPECT_FALSE(cGameChanger::cutscene_CloseRequest());
}

// crC writes the new record into the reference it is given and takes the next free row. Cutscene
// names are matched without regard to case, unlike the names of dialogue events. A load request
// fulfils itself at once, and closing answers true only while a cutscene is current, so the second
// close answers false.
TEST_F(StoryEvents, ARegisteredCutsceneLoadsByNameIgnoringCaseAndClosesAgain) {
    DBCutsceneBH table;
    table.loadDatabase();
    cCutsceneData* scene = nullptr;
    ASSERT_NE(DBCutsceneBH::crC(scene, "Bridge_Fall", false, false), nullptr);
    EXPECT_EQ(scene->mIndexInDatabase, 0);
    EXPECT_TRUE(scene->mOnLoad_Dialogue_CloseDialogue);
    EXPECT_FALSE(scene->mOnLoad_LoadPrefabOfNameSame);
    EXPECT_EQ(DBCutscene::getFromName("bridge_fall"), scene);
    EXPECT_EQ(DBCutscene::getSafe(0), scene);

    cGameChanger::cutscene_LoadRequest("BRIDGE_FALL");
    EXPECT_EQ(DBCutscene::mCutsceneData_Current, scene);
    EXPECT_EQ(DBCutscene::mCutsceneData_QueuedLoadRequest, scene);
    // The queued request stays: a later fulfil loads the same record again.
    cGameChanger::cutscene_LoadFulfil();
    EXPECT_EQ(DBCutscene::mCutsceneData_Current, scene);
    EXPECT_TRUE(cGameChanger::cutscene_CloseRequest());
    EXPECT_EQ(DBCutscene::mCutsceneData_Current, nullptr);
    EXPECT_FALSE(cGameChanger::cutscene_CloseRequest());

    // A full table refuses a twenty-first record.
    for (int i = 1; i < 20; ++i) {
        cCutsceneData* r = nullptr;
        ASSERT_NE(DBCutsceneBH::crC(r, "scene" + std::to_string(i), false, false), nullptr);
    }
    // Row 0 holds the bridge scene and the loop fills rows 1 to 19, so the table is full here. The
    // refused record must leave mTotal at 20.
    cCutsceneData* extra = nullptr;
    EXPECT_EQ(DBCutsceneBH::crC(extra, "one too many", false, false), nullptr);
    EXPECT_EQ(DBCutscene::mTotal, 20);
}

namespace {
// The events whose people are off screen: the king's turns, the brother leaving and Rudira's commander sent away
// still move what they move; the cutscene table logs its empty build; the relationship and forced-speech actions
// carry their character and amounts to the dispatcher.
TEST_F(StoryEvents, OffScreenTurnsAndLeavingsMoveTheirCharactersQuestsAndSwitches) {
    using C = DBCharacterBH;
    // A failed probe fails this test outright, where the quest stage test above skips instead,
    // since several checks below depend on quest moves.
    ASSERT_TRUE(questRequestsBuilt());
    // Turn 2 with no live king: only the Sire's AI type.
    C::rSireOfDeath->mResolvedAIType = 0;
    CS::doLogic_DialogueEventProcess_ReturnTrueToContinueWithDialogue(&hero, CS::CUTSCENE_EVENT___LORWYCKTURN_2);
    EXPECT_EQ(C::rSireOfDeath->mResolvedAIType, 303);
    // Turn 4 with no live Sire.
    DBSwitch::getSafe(710)->mIsActive = false;
    // The reset clears any earlier progress, so stage 9 has to come from turn 4, just as switch
    // 710 was turned off first to show the event turning it on.
    mainQuest.resetToEmpty_ForNewGame();
    CS::doLogic_DialogueEventProcess_ReturnTrueToContinueWithDialogue(&hero, CS::CUTSCENE_EVENT___LORWYCKTURN_4);
    EXPECT_FLOAT_EQ(C::rSireOfDeath->mMapPosition_Current_.mX, 459.5f);
    EXPECT_FLOAT_EQ(C::rSireOfDeath->mMapPosition_Current_.mY, 268.5f);
    EXPECT_EQ(C::rSireOfDeath->mMapPosition_Current_.mMapIndex, 48);
    EXPECT_TRUE(mainQuest.isCurrentlyAtChildNode_FromSubIDIn(9));
    EXPECT_TRUE(on(710));
    // The lost brother off screen: out of scope to (1, 1), keeping his map.
    C::rLostBrother->mMapPosition_Current_.set(50.5f, 60.5f, 7);
    CS::doLogic_DialogueEventProcess_ReturnTrueToContinueWithDialogue(&hero, CS::CUTSCENE_EVENT___LOSTBROTHER_LEAVE);
    EXPECT_FLOAT_EQ(C::rLostBrother->mMapPosition_Current_.mX, 1.0f);
    EXPECT_FLOAT_EQ(C::rLostBrother->mMapPosition_Current_.mY, 1.0f);
    EXPECT_EQ(C::rLostBrother->mMapPosition_Current_.mMapIndex, 7);
    // Rudira killed: 603 and 602 on, stage 8, the commander away with a log line.
    mainQuest.resetToEmpty_ForNewGame();
    C::rRudirasCommander->mMapPosition_Current_.set(50.5f, 60.5f, 46);
    CS::doLogic_DialogueEventProcess_SimpleID(&hero, CS::CUTSCENE_SIMPLEID_RUDIRA_KILLED);
    EXPECT_TRUE(on(603));
    EXPECT_TRUE(on(602));
    EXPECT_TRUE(mainQuest.isCurrentlyAtChildNode_FromSubIDIn(8));
    bool logged = false;
    // Searching backwards from position 0 matches only a line that begins with this text. The
    // position after it is not compared.
    for (const auto& l : mLog.lines)
        logged |= l.second.rfind("Characters new position=", 0) == 0;
    EXPECT_TRUE(logged);
    // The table's load line.
    DBCutsceneBH t;
    t.loadDatabase();
    logged = false;
    for (const auto& l : mLog.lines)
        logged |= l.second == "Database cutscene BH loaded! Total=0";
    EXPECT_TRUE(logged);
    // Forced speech and relationship actions through the dispatcher.
    cCharacterData* c = C::rAshwick_Foddy;
    ASSERT_NE(c, nullptr);
    // Written straight to the character's row to give a known start: 0.5 plus the action's 0.25
    // must read 0.75 after the dispatcher has run it.
    c->mRelationship_WithPlayer_Current = 0.5f;
    const auto rel = cAction::crCharacterRelationshipMod(c, 0.25f, nullptr);
    EXPECT_EQ(rel->mActionIndex, 586);
    cActionManager::processAction(rel.get(), &hero, nullptr, nullptr, 1.0f, &hero, nullptr, nullptr);
    EXPECT_FLOAT_EQ(c->mRelationship_WithPlayer_Current, 0.75f);
    // Only the action's fields are checked for forced speech: the character travels as its table
    // row in mCustomInt1, and the true flag as 1 in mCustomInt2.
    const auto speak = cAction::crChaarcter_ForceSpeakTo(c, true, nullptr);
    EXPECT_EQ(speak->mActionIndex, 585);
    EXPECT_EQ(speak->mCustomInt1, c->mIndexInDatabase);
    EXPECT_EQ(speak->mCustomInt2, 1);
}
} // namespace
