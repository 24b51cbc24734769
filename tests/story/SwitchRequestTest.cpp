// The switch requests: the toggle with its refusals and stepped-on triggers, the set-state request of story
// events, level-temporary switches, and the switch table's content and save block.
#include "content/DBPOIBH.h"
#include "core/cFlag.h"
#include "core/cGameSettings.h"
#include "world/DBMapObject.h"
#include <algorithm>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../items/ItemsFixture.h"
#include "content/DBSwitchBH.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "rules/cActionManager.h"
#include "story/DBAchievement.h"
#include "story/DBSwitch.h"
#include "story/cLock.h"
#include "story/cSwitchData.h"
#include "support/LogCapture.h"

namespace {
using GC = cGameChanger;
using Actions = itemsfixture::RecordingActionManager;

// Looks for the part anywhere inside the captured text, so a caller can give just a piece of a
// line. The text is the second half of each captured pair.
bool logged(const testsupport::LogCapture& log, const std::string& part) {
    for (const auto& l : log.lines)
        if (l.second.find(part) != std::string::npos) return true;
    return false;
}

constexpr int ACT_ON = 90011;
constexpr int ACT_OFF = 90012;

// Hears the achievement hook, in one trace with the actions.
struct HitRecorder : DBAchievement {
    // Must point at a trace before any switch is hit, as the hook writes through it without a null
    // check. The fixture's SetUp does this.
    std::vector<std::string>* trace = nullptr;
    // Puts this object in the place of the achievement instance, which is how the switch code's
    // notice reaches the recorder.
    HitRecorder() { mInstance = this; }
    void notify_HitSwitch(cSwitchData* s) override { trace->push_back("hit " + std::to_string(s->mIndexInDatabase)); }
};

struct TracingActions : Actions {
    std::vector<std::string>* trace = nullptr;
    // Notes the action first and then hands it to the base recorder, whose return value is passed
    // on unchanged.
    bool processAction_GameSpecific(const cAction* a, cEntity* e, cPlayer* p) override {
        trace->push_back("action " + std::to_string(a->mActionIndex));
        return Actions::processAction_GameSpecific(a, e, p);
    }
};

class Switches : public ::testing::Test {
protected:
    // Declared before the two recorders, so it is destroyed after them and their pointers into it
    // hold for as long as they live.
    std::vector<std::string> trace;
    HitRecorder achievements;
    TracingActions actions;
    void SetUp() override {
        // The rows are static and outlast a test. Without a reset here, new rows would be appended
        // behind old ones and their numbers would shift.
        DBSwitch::resetAllForTest();
        achievements.trace = &trace;
        actions.trace = &trace;
    }
    void TearDown() override { DBSwitch::resetAllForTest(); }
    // Rows 0 .. n-1, each with both actions.
    static void rows(int n, bool permanentIn) {
        // The label passed to cr equals the row's real position only when the table is empty at
        // the start, so callers reset first.
        for (int i = 0; i < n; i++)
            DBSwitch::cr(i, permanentIn, Actions::act(ACT_ON), Actions::act(ACT_OFF), "", nullptr, nullptr, nullptr);
    }
};

// A toggle sends the achievement notice first, then refuses a permanent switch that is already on,
// and only then runs an action. The state before the toggle picks the action: off runs the
// activate one, on runs the deactivate one. The trace therefore proves the order as well as the
// outcome.
TEST_F(Switches, ToggleCases) {
    struct Case {
        const char* name;
        bool permanent, autoSet, startActive, steppedOn;
        bool wantResult, wantActive;
        std::vector<std::string> wantTrace;
    };
    // In the last case the switch starts on and is stepped on, so the deactivate action 90012
    // runs. Since the row doesn't set itself done, its state is left alone and it stays on.
    const Case cases[] = {
        {"off to on", false, true, false, false, true, true, {"hit 1", "action 90011"}},
        {"on to off", false, true, true, false, true, false, {"hit 1", "action 90012"}},
        {"permanent on refuses after the notice", true, true, true, false, false, true, {"hit 1"}},
        {"permanent off turns on", true, true, false, false, true, true, {"hit 1", "action 90011"}},
        {"stepped on, sets itself done", true, true, false, true, true, true, {"hit 1", "action 90011"}},
        {"stepped on, never done: runs, stays off", true, false, false, true, true, false, {"hit 1", "action 90011"}},
        {"stepped on while on, never done", false, false, true, true, true, true, {"hit 1", "action 90012"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own rows, as the permanent setting is given at creation. Without the
        // reset, rows(2) would add rows 2 and 3 and row 1 would still carry the first case's
        // setting.
        DBSwitch::resetAllForTest();
        rows(2, c.permanent);
        cSwitchData* s = DBSwitch::getSafe(1);
        s->mEvent_AutoSetAsDoneOnSteppedOn = c.autoSet;
        s->mIsActive = c.startActive;
        trace.clear();
        EXPECT_EQ(GC::switch_Process_AsToggle(1, nullptr, c.steppedOn), c.wantResult);
        EXPECT_EQ(s->mIsActive, c.wantActive);
        EXPECT_EQ(trace, c.wantTrace);
    }
}

// The row is permanent, yet the second step is not refused: permanence only blocks a switch that
// is on, and this one never turns on.
TEST_F(Switches, ASteppedOnTriggerThatNeverSetsItselfDoneRunsEachTime) {
    rows(2, true);
    DBSwitch::getSafe(1)->mEvent_AutoSetAsDoneOnSteppedOn = false;
    EXPECT_TRUE(GC::switch_Process_AsToggle(1, nullptr, true));
    EXPECT_TRUE(GC::switch_Process_AsToggle(1, nullptr, true));
    EXPECT_EQ(trace, (std::vector<std::string>{"hit 1", "action 90011", "hit 1", "action 90011"}));
    EXPECT_FALSE(DBSwitch::getSafe(1)->mIsActive);
}

TEST_F(Switches, SwitchZeroAndMissingSwitchesAreRefusedWithTheirLines) {
    testsupport::LogCapture log;
    rows(2, false);
    EXPECT_FALSE(GC::switch_Process_AsToggle(0, nullptr, false));
    EXPECT_FALSE(DBSwitch::getSafe(0)->mIsActive);
    EXPECT_TRUE(logged(log, "Cannot process switch #0! index=0. Switch 0 is reserved as an empty switch and should "
                            "not be used!"));
    // Numbers without a row, above or below the table, return false instead of reading outside it.
    EXPECT_FALSE(GC::switch_Process_AsToggle(7, nullptr, false));
    EXPECT_FALSE(GC::switch_Process_AsToggle(-3, nullptr, false));
    EXPECT_TRUE(logged(log, "Processing switch #7 as toggle! Exists = False"));
    // These refusals come before the achievement notice, unlike the refusal of a permanent switch,
    // which still leaves its "hit" in the trace.
    EXPECT_TRUE(trace.empty());
}

TEST_F(Switches, SetStateRunsItsActionEvenWithoutAChange) {
    testsupport::LogCapture log;
    rows(2, true);
    // Switch 0 is not refused here, and permanence is not looked at.
    EXPECT_TRUE(GC::switch_Process_SetState_(0, true, nullptr));
    // Asks for the state the switch already has. The notice and the activate action are both
    // expected a second time.
    EXPECT_TRUE(GC::switch_Process_SetState_(0, true, nullptr));
    EXPECT_TRUE(GC::switch_Process_SetState_(0, false, nullptr));
    EXPECT_FALSE(DBSwitch::getSafe(0)->mIsActive);
    EXPECT_EQ(trace,
              (std::vector<std::string>{"hit 0", "action 90011", "hit 0", "action 90011", "hit 0", "action 90012"}));
    EXPECT_TRUE(logged(log, "Processing switch setState=True"));
    // With rows 0 and 1 only, number 5 has no row, and that is the one refusal this request shows
    // here.
    EXPECT_FALSE(GC::switch_Process_SetState_(5, true, nullptr));
}

TEST_F(Switches, LevelTemporarySwitchesSetWithoutActionsOrNotices) {
    EXPECT_FALSE(GC::switch_LEVELTEMPORARY_Process_AsToggle(0, true)) << "this game makes none";
    // The second argument sizes the level-temporary table: with 2, index 1 is accepted below and
    // index 2 is refused.
    DBSwitch::setArraySize(10, 2);
    EXPECT_TRUE(GC::switch_LEVELTEMPORARY_Process_AsToggle(1, true));
    EXPECT_TRUE(DBSwitch::getSafe_LevelTemporary(1)->mIsActive);
    EXPECT_FALSE(GC::switch_LEVELTEMPORARY_Process_AsToggle(2, true));
    EXPECT_TRUE(trace.empty());
    // Turns the temporary switches off but keeps their rows, so index 1 can still be read
    // afterwards.
    DBSwitch::resetLevelTemporarySwitches();
    EXPECT_FALSE(DBSwitch::getSafe_LevelTemporary(1)->mIsActive);
}

// The number handed to cr is only a label to compare. The row takes the next free position, here 1
// because one row exists, and the mismatch is logged while the row is still made.
TEST_F(Switches, ARowRegisteredUnderAnotherNumberKeepsItsRealOne) {
    testsupport::LogCapture log;
    rows(1, true);
    cSwitchData* s = DBSwitch::cr(5, true, nullptr, nullptr, "", nullptr, nullptr, nullptr);
    EXPECT_EQ(s->mIndexInDatabase, 1);
    EXPECT_TRUE(logged(log, "IMPORTANT ERROR! Switch index doesnt match real one! Indexlabel=5, real index=1"));
}

TEST_F(Switches, ANewGameClosesTheLocksOfGateRows) {
    cLock* child = cLock::cr_PlayerLevel(2, nullptr, nullptr, "", "");
    cLock* gate = cLock::cr_PlayerLevel(3, nullptr, child, "", "");
    DBSwitch::cr(0, true, nullptr, nullptr, "", nullptr, nullptr, nullptr);
    // The row starts switched on and its whole lock chain open, so each check after the reset sees
    // a real change.
    DBSwitch::cr(1, true, nullptr, nullptr, "", gate, nullptr, nullptr)->mIsActive = true;
    gate->setAll___UNLocked();
    DBSwitchBH table;
    table.resetToEmpty_ForNewGame();
    EXPECT_FALSE(DBSwitch::getSafe(1)->mIsActive);
    EXPECT_TRUE(gate->mIsLocked);
    // The reset has to follow the chain: locking only the row's own lock would leave the child
    // open.
    EXPECT_TRUE(child->mIsLocked);
}

class SwitchTableRows : public Switches {
protected:
    // The world is made before the table is loaded and released after it, so it exists for as long
    // as the rows built on top of it are in use.
    std::unique_ptr<itemsfixture::ItemWorld> world;
    std::unique_ptr<DBSwitchBH> table;
    void SetUp() override {
        Switches::SetUp();
        world = std::make_unique<itemsfixture::ItemWorld>();
        table = std::make_unique<DBSwitchBH>();
        table->loadDatabase();
    }
    void TearDown() override {
        // Takes things down in the reverse order of SetUp, with the static rows cleared last by
        // the base fixture.
        table.reset();
        world.reset();
        Switches::TearDown();
    }
};

TEST_F(SwitchTableRows, RowsStayAtTheNumbersMapsAndStoryUse) {
    EXPECT_EQ(DBSwitch::mTotal, 750);
    struct Row {
        int index;
        bool permanent, autoSet, hasLock, hasFlag;
    };
    // A sample across the table. Maps and story refer to switches by number, so a row inserted or
    // removed in the middle would shift those behind it and show up here as wrong settings.
    const Row rows[] = {
        {0, true, true, false, false},    {1, true, true, true, false},     {2, true, true, false, true},
        {28, false, true, false, false},  {76, true, true, false, true},    {640, true, true, true, false},
        {649, false, true, false, false}, {663, true, false, false, false}, {701, true, false, false, false},
        {702, true, false, false, false}, {703, true, false, false, false}, {718, true, true, false, false},
        {749, true, true, false, false}};
    for (const Row& r : rows) {
        const cSwitchData* s = DBSwitch::getSafe(r.index);
        ASSERT_NE(s, nullptr) << r.index;
        EXPECT_EQ(s->mIndexInDatabase, r.index);
        EXPECT_EQ(s->mIsPermanent, r.permanent) << r.index;
        EXPECT_EQ(s->mEvent_AutoSetAsDoneOnSteppedOn, r.autoSet) << r.index;
        EXPECT_EQ(s->mLock != nullptr, r.hasLock) << r.index;
        EXPECT_EQ(s->mFlagData != nullptr, r.hasFlag) << r.index;
    }
    EXPECT_EQ(DBSwitch::getSafe(1)->mLock->mDescription_, "Experience... is... required...\n\n0... 1... 2... 10...");
    EXPECT_EQ(DBSwitch::getSafe(76)->mFlagData->mFloat1, 5000);
    EXPECT_EQ(DBSwitch::getSafe(720)->mAbilityCoinsToGive, 6);
    // The rows are numbered from 0 to 749, so the total itself is already out of range.
    EXPECT_EQ(DBSwitch::getSafe(750), nullptr);
    EXPECT_NE(DBSwitch::getSafe(663)->mAction_OnActivate, nullptr);
}

// The block is a four-byte count followed by one byte for each row, which gives 4 + 750 = 754
// bytes.
TEST_F(SwitchTableRows, AFreshGamesBlockIsTheCountAndSevenHundredFiftyZeroes) {
    pf::BinaryWriter w;
    DBSwitchBH::toSaveString(w);
    ASSERT_EQ(w.bytes().size(), 754u);
    // Starts behind the count, whose bytes are not all zero, and checks the state bytes alone.
    for (size_t i = 4; i < w.bytes().size(); i++)
        ASSERT_EQ(w.bytes()[i], 0) << i;
    // A longer block sets every row and drops the rest; a shorter one leaves the rest off.
    pf::BinaryWriter longer;
    // The count is 760 for 750 rows, so the last ten states have no row to go to. The load must
    // still succeed.
    longer.writeInt32(760);
    for (int i = 0; i < 760; i++)
        longer.writeBool(true);
    pf::BinaryReader r(longer.bytes());
    EXPECT_TRUE(DBSwitchBH::parseFromSaveString_(r));
    EXPECT_TRUE(DBSwitch::getSafe(749)->mIsActive);
    pf::BinaryWriter shorter;
    // The load before this one turned all rows on. Row 700 being off afterwards shows that a load
    // also clears the rows its block does not reach.
    shorter.writeInt32(700);
    for (int i = 0; i < 700; i++)
        shorter.writeBool(true);
    pf::BinaryReader r2(shorter.bytes());
    EXPECT_TRUE(DBSwitchBH::parseFromSaveString_(r2));
    EXPECT_TRUE(DBSwitch::getSafe(699)->mIsActive);
    EXPECT_FALSE(DBSwitch::getSafe(700)->mIsActive);
    pf::BinaryWriter cut;
    // A negative count fails the load, even though the count itself could be read.
    cut.writeInt32(-1);
    pf::BinaryReader r3(cut.bytes());
    EXPECT_FALSE(DBSwitchBH::parseFromSaveString_(r3));
}

// The loaded table is exactly full, so both forms of cr return null, leave the total alone and log
// one refusal each. Code that adds a row has to expect that null.
TEST_F(SwitchTableRows, TheTableHoldsSevenHundredFiftyRowsAndRefusesMore) {
    EXPECT_EQ(DBSwitch::mCapacity, 750);
    testsupport::LogCapture log;
    EXPECT_EQ(DBSwitch::cr(750, true, nullptr, nullptr, "", nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(DBSwitch::cr(), nullptr);
    EXPECT_EQ(DBSwitch::mTotal, 750);
    EXPECT_EQ(log.countHolding("SWITCH REFUSED!"), 2u);
    EXPECT_EQ(DBSwitch::getSafe(750), nullptr);
}

TEST_F(SwitchTableRows, TheCountIsLoggedBeforeTheStatesAreReadAndACutBlockFails) {
    struct Case {
        const char* name;
        int32_t count;
        int written;
        bool ok;
    };
    // "cut" promises 750 states but holds 300, and "count only" promises 2 and holds none: both
    // run out of bytes. "negative" is turned down for its count.
    for (const Case& c : {Case{"whole", 750, 750, true}, Case{"cut", 750, 300, false}, Case{"negative", -5, 0, false},
                          Case{"count only", 2, 0, false}}) {
        SCOPED_TRACE(c.name);
        pf::BinaryWriter w;
        w.writeInt32(c.count);
        // Only row 5 is written as on, so a good load can be told from one that leaves everything
        // off.
        for (int i = 0; i < c.written; i++)
            w.writeBool(i == 5);
        pf::BinaryReader r(w.bytes());
        testsupport::LogCapture log;
        EXPECT_EQ(DBSwitchBH::parseFromSaveString_(r), c.ok);
        // The line is expected in the failing cases too, with the count just as the block gave it,
        // -5 included.
        EXPECT_EQ(log.countHolding("Loading Switches total=" + std::to_string(c.count) + ", should be =750"), 1u);
        // The states are checked after a good load only. What a failed load leaves in the rows is
        // not fixed by this test.
        if (c.ok) {
            EXPECT_TRUE(DBSwitch::getSafe(5)->mIsActive);
        }
    }
}

// Walks the whole table and counts what the rows give, so a changed, lost or doubled reward alters
// at least one total. Coin rows and orb rows must all be permanent, or a reward could be switched
// back off.
TEST_F(SwitchTableRows, TheCensusOfCoinsOrbsAndPlaces) {
    int coins = 0, coinsWorth = 0, orbs = 0, experienceOrbs = 0, skillOrbs = 0, buffOrbs = 0;
    // The amounts are used directly as indexes, so the largest allowed are 6 for coins and 5 for
    // attribute orbs. The asserts in the loop stop the test before a larger amount could write
    // past the end.
    int coinsByAmount[7] = {}, attributeOrbsByAmount[6] = {};
    for (int i = 0; i < DBSwitch::mTotal; i++) {
        const cSwitchData* s = DBSwitch::getSafe(i);
        ASSERT_NE(s, nullptr);
        if (s->mAbilityCoinsToGive > 0) {
            ++coins;
            coinsWorth += s->mAbilityCoinsToGive;
            ASSERT_LT(s->mAbilityCoinsToGive, 7) << i;
            ++coinsByAmount[s->mAbilityCoinsToGive];
            EXPECT_TRUE(s->mIsPermanent) << i;
        }
        // A row counts as an orb when it carries flag data. Its first integer tells the kind, and
        // for attribute orbs the second is the attribute and the third the amount.
        if (const cFlag* f = s->mFlagData.get()) {
            ++orbs;
            EXPECT_TRUE(s->mIsPermanent) << i;
            if (f->mInt1 == DBMapObject::FLAGTYPE_ORB_ATTRIBUTE) {
                ASSERT_TRUE(f->mInt3 == 1 || f->mInt3 == 2 || f->mInt3 == 5) << i;
                EXPECT_GE(f->mInt2, cGameSettings::ATTRIBUTE_STR);
                EXPECT_LE(f->mInt2, cGameSettings::ATTRIBUTE_WIS);
                ++attributeOrbsByAmount[f->mInt3];
            }
            // Each comparison adds 1 when it is true and 0 otherwise.
            experienceOrbs += f->mInt1 == DBMapObject::FLAGTYPE_ORB_EXPERIENCE;
            skillOrbs += f->mInt1 == DBMapObject::FLAGTYPE_ORB_SKILLEXPERIENCE;
            buffOrbs += f->mInt1 == DBMapObject::FLAGTYPE_ORB_STATUSBUFF;
        }
    }
    EXPECT_EQ(coins, 216);
    // The amounts add up: 91x1 + 79x2 + 18x3 + 22x4 + 6x6 = 427. Their rows, 91 + 79 + 18 + 22 +
    // 6, already make 216, so no row gives 5 coins.
    EXPECT_EQ(coinsWorth, 427);
    EXPECT_EQ(coinsByAmount[1], 91);
    EXPECT_EQ(coinsByAmount[2], 79);
    EXPECT_EQ(coinsByAmount[3], 18);
    EXPECT_EQ(coinsByAmount[4], 22);
    EXPECT_EQ(coinsByAmount[6], 6);
    // The kinds cover every orb: 143 + 16 + 4 attribute orbs, 5 experience, 4 skill and 1 buff
    // make 173. A new orb has to change this total and its own kind's.
    EXPECT_EQ(orbs, 173);
    EXPECT_EQ(experienceOrbs, 5);
    EXPECT_EQ(skillOrbs, 4);
    EXPECT_EQ(buffOrbs, 1);
    EXPECT_EQ(attributeOrbsByAmount[1], 143);
    EXPECT_EQ(attributeOrbsByAmount[2], 16);
    EXPECT_EQ(attributeOrbsByAmount[5], 4);
    // 45 dungeons of the place list and the 8 places of the telling rows.
    std::vector<cPOIData**> places;
    for (const DBSwitchBH::PlaceRows& p : DBSwitchBH::placeRows())
        places.push_back(p.place);
    for (cPOIData** p :
         {&DBPOIBH::rDungeon_AshwickSewer, &DBPOIBH::rDungeon_YorgunMine, &DBPOIBH::rDungeon_Sinrock,
          &DBPOIBH::rDungeon_BlacksteelFortress, &DBPOIBH::rDungeon_Torjunn, &DBPOIBH::rDungeon_FeinhallRuin,
          &DBPOIBH::rDungeon_TinkersCave, &DBPOIBH::rSettlement_HouseOfVazi})
        places.push_back(p);
    // unique only drops equal neighbours, so the list must be sorted first. What is compared is
    // the address of each place variable, not the place it points to, so a place listed for
    // several rows counts once.
    std::sort(places.begin(), places.end());
    EXPECT_EQ(std::unique(places.begin(), places.end()) - places.begin(), 53);
    // Every planned row found its place before the named rows past 570.
    int planned = 0;
    // Counts the planned rows whose place is set. One that lost its place would lower the sum.
    for (const DBSwitchBH::PlannedRow& r : DBSwitchBH::planPlaceRows())
        planned += r.place != nullptr;
    EXPECT_EQ(planned, 343);
}

} // namespace

// The event rows start their story events or conversations; the secret doors and the frozen gate carry their locks;
// a gate row needs attention while it is off and has a lock, whatever the lock's own state.
TEST_F(SwitchTableRows, EventRowsLockRowsAndTheGatesAttention) {
    struct Ev {
        int row, story;
        bool autoSet;
    };
    // The story number is expected in the action's first custom integer. Rows 649 and 718 set
    // themselves done when stepped on, while the others leave that to something else.
    for (const Ev& e : {Ev{649, 1, true}, Ev{663, 2, false}, Ev{701, 3, false}, Ev{702, 11, false}, Ev{703, 20, false},
                        Ev{716, 30, false}, Ev{717, 31, false}, Ev{718, 32, true}}) {
        const cSwitchData* s = DBSwitch::getSafe(e.row);
        ASSERT_TRUE(s && s->mAction_OnActivate) << e.row;
        EXPECT_EQ(s->mAction_OnActivate->mActionIndex, cActionManager::GAME_CUTSCENE_REQUESTSIMPLEID) << e.row;
        EXPECT_EQ(s->mAction_OnActivate->mCustomInt1, e.story) << e.row;
        EXPECT_EQ(s->mEvent_AutoSetAsDoneOnSteppedOn, e.autoSet) << e.row;
        EXPECT_EQ(s->mAction_OnDeactivate, nullptr);
    }
    // Both rows force a conversation, and the second custom integer differs between them: 1 for
    // row 708 and 0 for row 14.
    for (int r : {14, 708}) {
        const cSwitchData* s = DBSwitch::getSafe(r);
        ASSERT_TRUE(s->mAction_OnActivate) << r;
        EXPECT_EQ(s->mAction_OnActivate->mActionIndex, cActionManager::GAME_CHARACTER_FORCESPEAKTO) << r;
        EXPECT_EQ(s->mAction_OnActivate->mCustomInt2, r == 708 ? 1 : 0) << r;
        EXPECT_TRUE(s->mEvent_AutoSetAsDoneOnSteppedOn);
    }
    int locks = 0, nonPermanentPlain = 0;
    for (int i = 0; i < 728; ++i) {
        const cSwitchData* s = DBSwitch::getSafe(i);
        locks += s->mLock != nullptr;
        // Counts rows that can be switched off again and give neither an orb nor coins.
        if (!s->mFlagData && s->mAbilityCoinsToGive == 0 && !s->mIsPermanent) ++nonPermanentPlain;
    }
    // The three are rows 1, 640 and 696, each looked at below.
    EXPECT_EQ(locks, 3);
    EXPECT_EQ(nonPermanentPlain, 4) << "28, 39, 123 and the event row 649";
    EXPECT_FALSE(DBSwitch::getSafe(39)->mIsPermanent);
    EXPECT_FALSE(DBSwitch::getSafe(123)->mIsPermanent);
    ASSERT_TRUE(DBSwitch::getSafe(696)->mLock);
    EXPECT_EQ(DBSwitch::getSafe(696)->mLock->mRequirementInt1, 50);
    EXPECT_EQ(DBSwitch::getSafe(696)->mLock->mName, "Secret Door");
    EXPECT_EQ(DBSwitch::getSafe(696)->mLock->mDescription_, "Experience... is... required...\n\n50...");
    EXPECT_EQ(DBSwitch::getSafe(1)->mLock->mRequirementInt1, 10);
    EXPECT_EQ(DBSwitch::getSafe(1)->mLock->mLockType, cLock::LOCKTYPE_PLAYER_LEVEL);
    EXPECT_EQ(DBSwitch::getSafe(640)->mLock->mLockType, cLock::LOCKTYPE_ITEM_REQUIREMENT);
    EXPECT_EQ(DBSwitch::getSafe(640)->mLock->mRequirementInt2, 1);
    ASSERT_TRUE(DBSwitch::getSafe(640)->mAction_OnActivate);
    EXPECT_EQ(DBSwitch::getSafe(77)->mFlagData->mInt1, DBMapObject::FLAGTYPE_ORB_SKILLEXPERIENCE);
    EXPECT_EQ(DBSwitch::getSafe(77)->mFlagData->mFloat1, 4000);
    // Naming std::pair in the first element settles the type of the list, which lets the remaining
    // braces convert to the same pair.
    for (auto [r, xp] : {std::pair{147, 12000}, {212, 25000}, {263, 40000}, {277, 10000}})
        EXPECT_EQ(DBSwitch::getSafe(r)->mFlagData->mFloat1, xp) << r;
    for (auto [r, xp] : {std::pair{213, 15000}, {509, 20000}, {606, 5000}})
        EXPECT_EQ(DBSwitch::getSafe(r)->mFlagData->mFloat1, xp) << r;
    for (int r = 11; r <= 13; ++r)
        EXPECT_EQ(DBSwitch::getSafe(r)->mAbilityCoinsToGive, 1);
    EXPECT_EQ(DBSwitch::getSafe(2)->mFlagData->mInt2, cGameSettings::ATTRIBUTE_STR);
    EXPECT_EQ(DBSwitch::getSafe(2)->mFlagData->mInt3, 1);
    EXPECT_EQ(DBSwitch::getSafe(2)->mBelongsToPOIData, nullptr);

    // Attention: inactive with a lock, whatever the lock's own state.
    cSwitchData* gate = DBSwitch::getSafe(1);
    gate->mIsActive = false;
    // Opens the lock while the gate itself stays off, to show that the answer depends on the
    // gate's state and on having a lock.
    gate->mLock->mIsLocked = false;
    EXPECT_TRUE(DBSwitch::hasLockThatNeedsAttention_Safe(1));
    gate->mIsActive = true;
    EXPECT_FALSE(DBSwitch::hasLockThatNeedsAttention_Safe(1));
    gate->mIsActive = false;
    gate->mLock->mIsLocked = true;
    // Row 5 is off but has no lock, so it asks for nothing. The two numbers outside the table give
    // false as well.
    EXPECT_FALSE(DBSwitch::hasLockThatNeedsAttention_Safe(5));
    EXPECT_FALSE(DBSwitch::hasLockThatNeedsAttention_Safe(-1));
    EXPECT_FALSE(DBSwitch::hasLockThatNeedsAttention_Safe(750));
}

// Builds the table itself on the plain fixture, because the capture must be listening before
// loadDatabase runs. SwitchTableRows has already loaded the table by the time a test body starts.
TEST_F(Switches, TheBuildLogsItsTotal) {
    itemsfixture::ItemWorld w;
    testsupport::LogCapture log;
    DBSwitchBH t;
    t.loadDatabase();
    EXPECT_EQ(log.countHolding("Database switch BH loaded! Total=750"), 1u);
}
