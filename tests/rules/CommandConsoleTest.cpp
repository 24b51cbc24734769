/*
 * Feeds typed command lines to cCommandManager and checks what they change: message boxes,
 * inventory, party, game mode, spawn points and the camel's position. The fixture swaps in
 * recording subclasses of the game changer and the action manager, gives the main seat a hero and
 * marks the app as in game. Most tests call run() and then read back box(), ops() or the objects
 * themselves. Much of the state involved is static, so SetUp installs it, TearDown takes it down,
 * and clear() separates the rounds within one test.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/cCore.h"
#include "combat/cFactionData.h"
#include "content/DBCharacterBH.h"
#include "content/DBEntityBH.h"
#include "content/DBFactionBH.h"
#include "core/cGameSettings.h"
#include "entities/DBCharacter.h"
#include "entities/cCreatureParty.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "platform/Random.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "rules/cCommandManager.h"
#include "rules/cGameChanger.h"
#include "saves/cGameSaveManager.h"
#include "saves/cNewGameManagerBH.h"
#include "saves/cWindow_Options.h"
#include "support/LogCapture.h"
#include "text/cLanguage.h"
#include "ui/cGUIButton.h"
#include "ui/messages/cWindow_Message.h"
#include "world/DBTerrain.h"
#include "world/cFadeManager.h"
#include "world/cMapManager.h"

// Console lines through the real parser, with the rule families that are not built yet recorded by
// the game layer's instances.

namespace {

// One notify_RequestNotBuilt call. The operation name is copied into a string, so the record does
// not depend on how long the caller's char pointer stays valid.
struct Seen {
    std::string op;
    cEntity* e = nullptr;
};

// Takes over the static mInstance for as long as it lives and hands it back when destroyed, so the
// fixture only has to own one as a member.
class RecordingGameChanger : public cGameChanger {
public:
    // Initialised before the constructor body runs, so it still sees the earlier instance; read
    // after mInstance = this, it would hold this object and the destructor would leave a dangling
    // pointer behind.
    cGameChanger* mPrevious = mInstance;
    std::vector<Seen> mSeen;
    RecordingGameChanger() { mInstance = this; }
    ~RecordingGameChanger() override { mInstance = mPrevious; }
    void notify_RequestNotBuilt(const char* operationIn, cEntity* e) override { mSeen.push_back({operationIn, e}); }
};

// Copies the index and the first custom integer out of the action instead of keeping the action
// itself, so later changes to the action cannot alter the record. The entities and the player stay
// plain pointers.
struct SeenAction {
    int index;
    int int1;
    cEntity* e;
    cPlayer* p;
    cEntity* source;
};

// A message box as the test reads it back: its title, then its text.
std::string errorBox(const std::string& s) {
    // Has to give the same form as box(): title, colon, space, text. With an empty text it returns
    // just the prefix, to which some tests append a cLanguage string.
    return cLanguage::GUI_MESSAGE_TITLE_ERROR + ": " + s;
}
std::string infoBox(const std::string& s) {
    return cLanguage::GUI_MESSAGE_TITLE_INFO + ": " + s;
}

// Replaces the static action manager in the same way as RecordingGameChanger replaces the game
// changer.
class RecordingActionManager : public cActionManager {
public:
    cActionManager* mPrevious = mInstance;
    std::vector<SeenAction> mSeen;
    RecordingActionManager() { mInstance = this; }
    ~RecordingActionManager() override { mInstance = mPrevious; }
    // Reports success without calling the base, so an action that lands here is recorded and has
    // no other effect. Tests expect mSeen to be empty where the action should have been carried
    // out before reaching this hook.
    bool processAction_GameSpecific(const cAction* a, cEntity* e, cPlayer* p) override {
        mSeen.push_back({a->mActionIndex, a->mCustomInt1, e, p, a->mSourceEntity});
        return true;
    }
};

class CommandConsoleTest : public ::testing::Test {
protected:
    RecordingGameChanger mRules;
    RecordingActionManager mActions;
    cEntity mHero;
    // Members are initialised in declaration order, so mHero is already constructed when its
    // player data receives the address. Keep each entity above the data built on it.
    cPlayerData mHeroData{&mHero};
    cEntity mCompanion;
    cEntity mSecond;
    cPlayerData mCompanionData{&mCompanion};
    std::unique_ptr<cInventory> mInventory;
    cEntityData mRat, mArcher, mWorm;
    cFactionData mSameTeamRow;
    cFactionData* mSameTeam = &mSameTeamRow;

    void SetUp() override {
        cLanguage::init();
        cCore::mAppState_QuickBool_IsInGame = true;
        cCore::mAppState_QuickBool_IsInMainMenu = false;
        // Must precede the call through cPlayer::mMainPlayer below; staticContainer_Clear in
        // TearDown is the counterpart.
        cPlayer::staticContainer_Init();
        mHero.mPlayerData = &mHeroData;
        mCompanion.mPlayerData = &mCompanionData;
        mInventory = std::make_unique<cInventory>(&mHero, false, 20);
        mHero.mInventory = mInventory.get();
        cPlayer::mMainPlayer->setCurrentlyControllingEntity(&mHero, false);
        cGameSaveManager::mPlayerEntitiesInGameSave = {};
        // The hero sits at 0 and the companion at 2, with nothing set at 1, so code that walks the
        // saved players meets a gap between them.
        cGameSaveManager::mPlayerEntitiesInGameSave[0] = &mHero;
        cGameSaveManager::mPlayerEntitiesInGameSave[2] = &mCompanion;
        DBEntityBH::de_Rat_Golden = &mRat;
        DBEntityBH::de_Curfian_Archer = &mArcher;
        DBEntityBH::de_Felworm = &mWorm;
        DBFactionBH::rCreatureSameTeam = mSameTeam;
        cGameSettings::MODE_HARDMODE = false;
        cGameSettings::MODE_PERMADEATH = false;
        cWindow_Message::resetAll();
    }
    void TearDown() override {
        cWindow_Message::resetAll();
        cGameSaveManager::mPlayerEntitiesInGameSave = {};
        // These statics may point at fixture members, which are destroyed soon after TearDown;
        // left set, they would dangle into the next test.
        DBEntityBH::de_Rat_Golden = DBEntityBH::de_Curfian_Archer = DBEntityBH::de_Felworm = nullptr;
        DBFactionBH::rCreatureSameTeam = nullptr;
        // The camel test points this at one of its local variables, which no longer exists by the
        // time TearDown runs.
        DBCharacterBH::rCamel = nullptr;
        cGameSettings::MODE_HARDMODE = false;
        cGameSettings::MODE_PERMADEATH = false;
        cPlayer::staticContainer_Clear();
        cCore::mAppState_QuickBool_IsInGame = false;
    }

    // Types as the main seat, whose controlled entity is mHero. The line is passed on without
    // trimming or lower-casing, so the parser gets each case exactly as written.
    void run(const std::string& line) { cCommandManager::requestProcess(cPlayer::mMainPlayer, line); }
    // The recorded calls; a return home the travel family started shows as the call that starts it.
    std::vector<std::string> ops() const {
        std::vector<std::string> out;
        for (const Seen& s : mRules.mSeen)
            out.push_back(s.op);
        // One test for both players, so the name is added at most once even when their spawn
        // points are equal, as they are after ashwyckspawn. It always comes last, whatever the
        // real order of events was.
        if (flewHome(mHeroData) || flewHome(mCompanionData)) out.push_back("dragonWing_Fulfil");
        return out;
    }
    // The party move behind a fade whose target is that player's spawn point.
    static bool flewHome(const cPlayerData& d) {
        // A same-map request takes precedence over the target of a map-changing fade; with neither
        // set, t is null and the result is false. Both targets outlast the check, so without
        // clear() a flight from an earlier command can still be seen here.
        const cMapPosition* t = cGameChanger::mMapPosition_TeleportSameMapRequest
                                    ? cGameChanger::mMapPosition_TeleportSameMapRequest.get()
                                    : cMapManager::mChangingMapWithFade_TargetMapPosition.get();
        return t && t->isSameAs(d.mSpawnPosition);
    }
    // Gives an empty string when no message is open, so comparing it with an expected text is fine
    // even if the command stayed silent.
    std::string box() const {
        const auto* b = cWindow_Message::getCurrent();
        return b ? b->mTitle + ": " + b->mDescription : "";
    }
    // Drops both teleport targets that flewHome() reads, the fade state, the two recordings and
    // the open messages. Game mode, party, inventory, spawn points and the hero's health are left
    // alone, so a test that loops over cases has to reset those itself.
    void clear() {
        cGameChanger::mMapPosition_TeleportSameMapRequest.reset();
        cMapManager::mChangingMapWithFade_TargetMapPosition.reset();
        cFadeManager::resetAllForTest();
        mRules.mSeen.clear();
        mActions.mSeen.clear();
        cWindow_Message::resetAll();
    }
};

} // namespace

TEST_F(CommandConsoleTest, LettersCaseExactAndPrefixMatching) {
    struct Case {
        const char* line;
        std::vector<std::string> ops;
        bool hardMode;
    };
    // Trailing text is accepted, as "SwiftWing to town" and "HARDMODE please" show, but a space
    // inside the word is not: "hard mode" changes nothing. The opengate rows expect no recorded
    // call and no mode change.
    const Case cases[] = {
        {"opengate", {}, false},
        {"OpenGATE", {}, false},
        {"opengate now", {}, false},
        {" opengate", {}, false},
        {"opengat", {}, false},
        {"swiftwing", {"dragonWing_Fulfil"}, false},
        {"SwiftWing to town", {"dragonWing_Fulfil"}, false},
        {"hardmode", {}, true},
        {"HARDMODE please", {}, true},
        {"hard mode", {}, false},
        {"normalmode", {}, false},
        {"", {}, false},
        {"nonsense", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        clear();
        // clear() does not touch the mode; without this line the true left by "HARDMODE please"
        // would carry over and fail the "hard mode" row.
        cGameSettings::MODE_HARDMODE = false;
        run(c.line);
        EXPECT_EQ(ops(), c.ops);
        EXPECT_EQ(cGameSettings::MODE_HARDMODE, c.hardMode);
    }
    clear();
    run("hardmode");
    EXPECT_EQ(cWindow_Message::getCurrent()->mSourcePlayer, cPlayer::mMainPlayer);
    EXPECT_EQ(box(), cLanguage::GUI_MESSAGE_TITLE_INFO + ": " + cLanguage::COMMAND_HARDMODE_ENABLED);
    // No clear() in between: box() must show the new text although the hard-mode message was never
    // closed.
    run("normalmode!");
    EXPECT_FALSE(cGameSettings::MODE_HARDMODE);
    EXPECT_EQ(box(), cLanguage::GUI_MESSAGE_TITLE_INFO + ": " + cLanguage::COMMAND_NORMALMODE_ENABLED);
    clear();
    // Capturing starts right before the command, so the one matching log line has to come from it.
    testsupport::LogCapture lines;
    run("NonSense");
    EXPECT_EQ(cWindow_Message::getCurrent(), nullptr) << "an unknown line says nothing";
    EXPECT_EQ(lines.countHolding("Processing command: nonsense"), 1u) << "but the log has it, in lower case";
    // The gate opener is the real one now: with no live gate near the camera it changes nothing.
    run("opengate");
    EXPECT_TRUE(mRules.mSeen.empty());
}

TEST_F(CommandConsoleTest, TheReturnHomeIsTheMainSeatsEvenFromTheSecond) {
    cPlayer::getPlayer2()->setCurrentlyControllingEntity(&mSecond, false);
    // The request comes from the second seat, which controls mSecond, yet the target must equal
    // the (3, 4, 0) stored for the main seat's hero.
    mHeroData.mSpawnPosition = cMapPosition(3, 4, 0);
    cCommandManager::requestProcess(cPlayer::getPlayer2(), "swiftwing");
    EXPECT_TRUE(flewHome(mHeroData)) << "the main seat's spawn";
}

TEST_F(CommandConsoleTest, ItemsByName) {
    // cr hands the new row back through its first argument: r goes in as null and is returned as
    // the created row.
    auto row = [](const char* name) {
        cItemData* r = nullptr;
        DBItem::cr(r, "", cItemData::BASETYPE_EQUIPMENT, nullptr, 0, 0, nullptr, name, std::nullopt, nullptr, nullptr,
                   nullptr, 0, false);
        return r;
    };
    // sword and twin have the same name once lower-cased. The sword is created first and is the
    // one the lookup must return, so the order of these calls matters.
    cItemData* sword = row("Iron Sword");
    cItemData* twin = row("iron sword");
    cItemData* bread = row("Bread");
    struct Case {
        const char* line;
        cItemData* given;
        std::string box;
    };
    // One character after "itemg" is skipped, be it a space, an underscore or an x, and the rest
    // is the name. With two spaces the second one stays in the name, so " bread" is not found. The
    // whole name has to match, so "b" does not find Bread, and with no name left the error text
    // has no itemName part.
    const Case cases[] = {
        {"itemg iron sword", sword, infoBox("Item " + sword->getName() + " added!")},
        {"ITEMG_IRON SWORD", sword, infoBox("Item " + sword->getName() + " added!")},
        {"itemgxbread", bread, infoBox("Item " + bread->getName() + " added!")},
        {"itemg", nullptr, errorBox("Invalid item name!")},
        {"itemg ", nullptr, errorBox("Invalid item name!")},
        {"itemg b", nullptr, errorBox("Invalid item name! itemName = b")},
        {"itemg  bread", nullptr, errorBox("Invalid item name! itemName =  bread")},
        {"itemg cake", nullptr, errorBox("Invalid item name! itemName = cake")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        clear();
        // Items from the previous round would spoil the counts. The assignment frees the old
        // inventory, so the hero's raw pointer has to be renewed right after it.
        mInventory = std::make_unique<cInventory>(&mHero, false, 20);
        mHero.mInventory = mInventory.get();
        run(c.line);
        EXPECT_EQ(box(), c.box);
        // Looks at all three rows, so the twin must stay at 0 when the sword is given, and a
        // refused name must add nothing.
        for (cItemData* row : {sword, twin, bread})
            EXPECT_EQ(mInventory->getQuantity(row), row == c.given ? 1 : 0) << row->mItemName;
    }
    cItemData* found = nullptr;
    EXPECT_TRUE(cCommandManager::util_GetItemDataFromName("iron sword", found));
    EXPECT_EQ(found, sword) << "the lower id wins";
    // found still holds the sword from the call before, so the null check after this shows that a
    // miss resets the out parameter.
    EXPECT_FALSE(cCommandManager::util_GetItemDataFromName("Iron Sword", found)) << "the caller lower-cases";
    EXPECT_EQ(found, nullptr);
}

TEST_F(CommandConsoleTest, CreaturesJoinUpToTenAndCarryTheirRecord) {
    struct Case {
        const char* line;
        cEntityData* body;
    };
    // Each line tries a different ending: none beyond the command's own letters, an exclamation
    // mark, and a space with a number.
    const Case cases[] = {{"ratty", &mRat}, {"Curfian!", &mArcher}, {"felworm 2", &mWorm}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        clear();
        // Only the count is set to nine; the test adds no members for it. The newcomer must take
        // index 9 and bring the total to the limit of ten.
        mHeroData.mCreatureParty_EntityList_Total = 9;
        run(c.line);
        ASSERT_EQ(mHeroData.mCreatureParty_EntityList_Total, 10);
        cEntity* member = mHeroData.creatureParty_GetSafe(9);
        ASSERT_NE(member, nullptr);
        ASSERT_NE(member->mCreaturePartyData, nullptr);
        const cCreatureParty& r = *member->mCreaturePartyData;
        EXPECT_EQ(r.mEntityData, c.body);
        // Name, level, stored health and attributes are expected to be the same for all three
        // commands, so the archer and the worm are called RATTY too; only the body row differs.
        EXPECT_EQ(r.mName, "RATTY");
        EXPECT_EQ(r.mLevel, 5);
        EXPECT_EQ(r.mCreatureParty_BelongToPartyLeader, &mHero);
        EXPECT_EQ(r.mFaction, mSameTeam);
        EXPECT_FLOAT_EQ(r.mStatHP_Stored, 10000.0f);
        EXPECT_EQ(r.mAttribute_ManuallyAdded, (std::array<int32_t, 5>{100, 0, 40, 40, 0}));
        // Entity and record must lead to each other: the record was reached through member, and
        // its link has to point back.
        EXPECT_EQ(r.mLinkedEntity, member);
        EXPECT_EQ(member->mEntityData, c.body);
        // Switches off the creature the command brought in, so it is not left active for the
        // following rounds.
        member->setActive(false);

        clear();
        // Now the party starts full: the same command must leave the count at ten and answer with
        // an error box.
        mHeroData.mCreatureParty_EntityList_Total = 10;
        run(c.line);
        EXPECT_EQ(mHeroData.mCreatureParty_EntityList_Total, 10);
        EXPECT_EQ(box(), errorBox("Your party is too full!"));
    }
}

// A creature whose body the table has not built yet is refused with one line: no save could hold it.
TEST_F(CommandConsoleTest, ACreatureWithoutItsBodyRowIsRefused) {
    for (const char* line : {"curfian", "felworm"}) {
        SCOPED_TRACE(line);
        clear();
        // SetUp filled both rows with fixture bodies, so the unbuilt state has to be made here.
        // The party count is zeroed as well, which rules out a full party as the reason for the
        // refusal.
        DBEntityBH::de_Curfian_Archer = DBEntityBH::de_Felworm = nullptr;
        mHeroData.mCreatureParty_EntityList_Total = 0;
        testsupport::LogCapture lines;
        run(line);
        EXPECT_EQ(mHeroData.mCreatureParty_EntityList_Total, 0);
        EXPECT_EQ(lines.countHolding("not in the body table yet"), 1u);
    }
}

TEST_F(CommandConsoleTest, AbilityCoinsGoThroughTheirAction) {
    // Starting at 1 instead of 0 tells adding apart from setting: 1 + 3 gives the 4 expected
    // below, while a plain assignment of 3 would not.
    mHeroData.mAbilityCoins_ = 1;
    run("abilitycoins");
    EXPECT_TRUE(mActions.mSeen.empty()) << "the index has its own step";
    EXPECT_EQ(mHeroData.mAbilityCoins_, 4) << "the coins go to the typing player's entity";
}

TEST_F(CommandConsoleTest, RevivesOnlyRevivableCharacters) {
    // Two revivable characters with others between them, so a loop that stopped after the first
    // would be noticed. The rows are read back as indices 0 to 4, which relies on the character
    // container being empty when the test starts.
    const int32_t states[] = {cEntityPlaceholder::STATE_DEAD_BUTCANBEREVIVED, cEntityPlaceholder::STATE_DEAD,
                              cEntityPlaceholder::STATE_ALIVE, cEntityPlaceholder::STATE_DEAD_BUTCANBEREVIVED,
                              cEntityPlaceholder::STATE_INACTIVE};
    for (int32_t s : states)
        DBCharacter::cr("someone")->mEntityState_Current = s;
    run("revivechars");
    // Only indices 0 and 3 change; the plainly dead, the living and the inactive characters keep
    // their state.
    const int32_t after[] = {cEntityPlaceholder::STATE_ALIVE, cEntityPlaceholder::STATE_DEAD,
                             cEntityPlaceholder::STATE_ALIVE, cEntityPlaceholder::STATE_ALIVE,
                             cEntityPlaceholder::STATE_INACTIVE};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(DBCharacter::getSafe(i)->mEntityState_Current, after[i]) << i;
    // Made revivable again, so that a line wrongly accepted with trailing text would show as a
    // change.
    DBCharacter::getSafe(0)->mEntityState_Current = cEntityPlaceholder::STATE_DEAD_BUTCANBEREVIVED;
    run("revivechars now");
    EXPECT_EQ(DBCharacter::getSafe(0)->mEntityState_Current, cEntityPlaceholder::STATE_DEAD_BUTCANBEREVIVED)
        << "an exact command";
}

TEST_F(CommandConsoleTest, AshwyckSpawnFallsOrFliesHomeInPermanentDeath) {
    cNewGameManagerBH::NEWGAME_STARTINGPOSITION = cMapPosition(12.5f, 40.5f, 3);
    for (bool permanentDeath : {false, true}) {
        SCOPED_TRACE(permanentDeath);
        clear();
        cGameSettings::MODE_PERMADEATH = permanentDeath;
        // Each round starts with a living hero: the round before may have killed it.
        mHero.mIsDead = false;
        mHero.mStatHP_ = mHero.mStatTHP;
        // Two different points, neither equal to the starting position (12.5, 40.5, 3), so both
        // players' spawns must really have been overwritten.
        mHeroData.mSpawnPosition = cMapPosition(1, 1, 0);
        mCompanionData.mSpawnPosition = cMapPosition(2, 2, 0);
        run("ashwyckspawn");
        for (cPlayerData* d : {&mHeroData, &mCompanionData})
            EXPECT_TRUE(d->mSpawnPosition.isSameAs(cNewGameManagerBH::NEWGAME_STARTINGPOSITION));
        if (permanentDeath) {
            EXPECT_TRUE(mActions.mSeen.empty()) << "nobody is killed in a permanent-death game";
            // flewHome compares the target with the spawn stored now, so the flight has to head
            // for the new spawn and not for the old (1, 1, 0).
            EXPECT_TRUE(flewHome(mHeroData));
        } else {
            // The force-kill step hits whomever the typing seat controls.
            EXPECT_TRUE(mActions.mSeen.empty()) << "the index has its own step";
            const std::vector<std::string> called = ops();
            // ops() adds this name when a teleport target matches either player's spawn, so a
            // count of 0 means that no flight home was begun.
            EXPECT_EQ(std::count(called.begin(), called.end(), "dragonWing_Fulfil"), 0);
            EXPECT_LE(mHero.mStatHP_, 0.0f);
        }
    }
}

TEST_F(CommandConsoleTest, TheCamelComesBesideThePlayerOrToItsFeet) {
    cCharacterData camel("Camel");
    cEntityPlaceholder camelOnMap;
    DBCharacterBH::rCamel = &camel;
    // Where the mount family sent the camel (off the camera, so its record moves); none: not sent.
    const cMapPosition nowhere(-1, -1, 0);
    std::vector<cMapPosition> sent;
    // Empties sent first, so after each call it holds one position or none.
    auto call = [&](const char* line) {
        sent.clear();
        camel.mMapPosition_Current_ = nowhere;
        run(line);
        if (!camel.mMapPosition_Current_.isSameAs(nowhere)) sent.push_back(camel.mMapPosition_Current_);
    };
    // The middle of tile (500, 500), which the expected distances and tile numbers below are based
    // on.
    mHero.mMapPosition->set(500.5f, 500.5f, 0);

    // Not on the map with the camel's record: refused.
    call("camelmount");
    EXPECT_EQ(box(), errorBox("") + cLanguage::MOUNT_CALL_FAILED_NOTONCORRECTMAP);
    EXPECT_TRUE(sent.empty());
    // With the placeholder linked, the first reason for refusal is gone. The next one has to come
    // from the maps: the player stands on 4 while the camel's record says 0.
    camel.mLinkedPlaceholder = &camelOnMap;
    clear();
    mHero.mMapPosition->set(500.5f, 500.5f, 4);
    call("camelmount");
    EXPECT_EQ(box(), errorBox("") + cLanguage::MOUNT_CALL_FAILED_NOTONCORRECTMAP);

    // No free tile anywhere (no map loaded): after six tries the camel comes to the player.
    mHero.mMapPosition->set(500.5f, 500.5f, 0);
    clear();
    // Seeded after clear() and directly before the command, so that the draws compared below are
    // the command's own.
    pf::Random::global().seed(7);
    call("camelmount!");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].isSameAs(cMapPosition(500.5f, 500.5f, 0)));
    // Six tries of four fresh draws each.
    pf::Random expected(7);
    for (int i = 0; i < 6 * 4; ++i)
        expected.next();
    EXPECT_EQ(pf::Random::global().next(), expected.next());

    // With ground around, the spot is within 1.5 tiles on each axis.
    cMapManager::init();
    cTerrainData ground;
    ground.mBaseType = DBTerrain::BASETYPE_GROUND;
    // Offsets of up to 1.5 from 500.5 reach from 499 to 502, so a square from 497 to 503 covers
    // every tile a try can land on, with room to spare.
    for (int y = 497; y <= 503; ++y)
        for (int x = 497; x <= 503; ++x)
            cMapManager::getTile(x, y)->mTerrainData = &ground;
    // The spot is random, so the bounds are checked over twenty calls instead of one.
    for (int i = 0; i < 20; ++i) {
        clear();
        call("camelmount");
        ASSERT_EQ(sent.size(), 1u);
        const cMapPosition& t = sent[0];
        EXPECT_EQ(t.mMapIndex, 0);
        EXPECT_LE(std::abs(t.mX - 500.5f), 1.5f);
        EXPECT_LE(std::abs(t.mY - 500.5f), 1.5f);
    }
    // Only the player's own tile is ground: no try lands anywhere else, so six tries fail unless
    // one lands on the player's tile itself.
    for (int y = 497; y <= 503; ++y)
        for (int x = 497; x <= 503; ++x)
            cMapManager::getTile(x, y)->mTerrainData = (x == 500 && y == 500) ? &ground : nullptr;
    for (int i = 0; i < 20; ++i) {
        clear();
        call("camelmount");
        ASSERT_EQ(sent.size(), 1u);
        // The cast cuts off the fraction, so the fallback to 500.5 and a lucky try elsewhere in
        // the player's tile both count as 500.
        EXPECT_EQ(int(sent[0].mX), 500);
        EXPECT_EQ(int(sent[0].mY), 500);
    }
}

TEST_F(CommandConsoleTest, WrongStateAndADeadPlayer) {
    cCore::mAppState_QuickBool_IsInGame = false;
    cCore::mAppState_QuickBool_IsInMainMenu = true;
    // Each of these commands must give the same wrong-state box and leave nothing behind. The
    // unknown line after the loop opens no box at all, so a line has to be recognised before the
    // state is reported.
    for (const char* line : {"opengate", "itemg bread", "hardmode", "ratty", "ashwyckspawn", "camelmount"}) {
        SCOPED_TRACE(line);
        clear();
        run(line);
        EXPECT_EQ(box(), errorBox("") + cLanguage::COMMAND_WRONG_STATE_NEEDTOBEINGAME);
        EXPECT_TRUE(mRules.mSeen.empty());
        EXPECT_TRUE(mActions.mSeen.empty());
        EXPECT_FALSE(cGameSettings::MODE_HARDMODE);
    }
    clear();
    run("nonsense");
    EXPECT_EQ(cWindow_Message::getCurrent(), nullptr);

    cCore::mAppState_QuickBool_IsInGame = true;
    // The app is in game again, so the hero's death is the only thing left to stop these commands.
    mHero.mIsDead = true;
    for (const char* line : {"opengate", "itemg bread", "hardmode", "swiftwing"}) {
        SCOPED_TRACE(line);
        clear();
        run(line);
        EXPECT_EQ(cWindow_Message::getCurrent(), nullptr) << "not even the wrong-state error";
        EXPECT_TRUE(mRules.mSeen.empty());
        EXPECT_FALSE(cGameSettings::MODE_HARDMODE);
    }
    mHero.mIsDead = false;
}

TEST_F(CommandConsoleTest, ThePromptRunsTheTypedLineThroughItsAction) {
    cCommandManager::requestPrompt(cPlayer::mMainPlayer);
    const cWindow_Message_Entry* b = cWindow_Message::getCurrent();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->mSourcePlayer, cPlayer::mMainPlayer);
    std::string title;
    // The call returns the description and fills title through its argument, so it has to come
    // before the title is compared.
    EXPECT_EQ(b->mDescription, cLanguage::COMMAND_PROMPT_DESCRIPTION(title));
    EXPECT_EQ(b->mTitle, title);
    ASSERT_NE(b->mActionOnYesPressed, nullptr);
    EXPECT_EQ(b->mActionOnYesPressed->mActionIndex, cActionManager::ACTION_SYSTEM_COMMAND);
    EXPECT_EQ(b->mActionOnYesPressed->mProbability_, 1.0f);
    EXPECT_EQ(b->mActionOnNoPressed, nullptr);
    EXPECT_EQ(b->mStringInput_MaxCharacters, cCommandManager::COMMAND_MAXCHARACTERS);
}

TEST_F(CommandConsoleTest, TheOptionsWindowsCommandButtonOpensThePromptForItsSeat) {
    cWindow_Options options;
    cGUIButton command(&options, nullptr);
    options.mButton_Command = &command;
    // The second seat is used on purpose: a prompt that fell back to the main seat would fail the
    // source player check.
    options.mLinkedPlayer = cPlayer::getPlayer2();
    options.setActive(true, true);
    EXPECT_TRUE(options.button_HandleClick(&command, nullptr));
    EXPECT_FALSE(options.mIsActive);
    const cWindow_Message_Entry* b = cWindow_Message::getCurrent();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->mSourcePlayer, cPlayer::getPlayer2());
    EXPECT_EQ(b->mActionOnYesPressed->mActionIndex, cActionManager::ACTION_SYSTEM_COMMAND);
    // command is declared after options and so is destroyed first; without this the window would
    // hold a dangling button pointer during its own destruction.
    options.mButton_Command = nullptr;
}

// The prompt's yes button runs the line its keyboard holds for the seat that typed it.
TEST_F(CommandConsoleTest, ConfirmingThePromptRunsTheTypedLine) {
    // The static button handlers take the typed line from this window's keyboard, so it has to
    // outlive both clicks.
    auto window = std::make_unique<cWindow_Message>();
    cCommandManager::requestPrompt(cPlayer::mMainPlayer);
    window->mOnScreenKeyboardModule->mCurrentString = "HardMode";
    cWindow_Message::button_OKClicked();
    EXPECT_TRUE(cGameSettings::MODE_HARDMODE);
    EXPECT_EQ(box(), cLanguage::GUI_MESSAGE_TITLE_INFO + ": " + cLanguage::COMMAND_HARDMODE_ENABLED);

    cWindow_Message::resetAll();
    cCommandManager::requestPrompt(cPlayer::mMainPlayer);
    // Hard mode is still on from the first half, so running this line would visibly turn it off.
    window->mOnScreenKeyboardModule->mCurrentString = "normalmode";
    cWindow_Message::button_NoClicked();
    EXPECT_TRUE(cGameSettings::MODE_HARDMODE) << "no runs nothing";
    cWindow_Message::resetAll();
}

// With the body table built, the curfian and felworm commands add creatures on their own rows.
TEST_F(CommandConsoleTest, TheCurfianAndFelwormCommandsAddCreaturesOnTheirRows) {
    // Loading the table has to replace the fixture bodies that SetUp put into these statics; the
    // id check in the loop tells a real row from a fixture one.
    DBEntityBH bodies;
    bodies.loadDatabase();
    ASSERT_NE(DBEntityBH::de_Curfian_Archer, nullptr);
    const std::pair<const char*, int> cases[] = {{"curfian", 109}, {"felworm", 189}};
    for (auto [line, id] : cases) {
        SCOPED_TRACE(line);
        clear();
        // Emptied for each round, so the newcomer is always member 0.
        mHeroData.mCreatureParty_EntityList_Total = 0;
        run(line);
        ASSERT_EQ(mHeroData.mCreatureParty_EntityList_Total, 1);
        cEntity* member = mHeroData.creatureParty_GetSafe(0);
        ASSERT_NE(member, nullptr);
        ASSERT_NE(member->mEntityData, nullptr);
        EXPECT_EQ(member->mEntityData->mIndexInContainer, id);
        member->setActive(false);
    }
}
