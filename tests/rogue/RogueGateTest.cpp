// The arena's gate: it opens through the rule hub once no enemy is live, never while the arena's enemies are still
// waiting to be made live, and never off the arena.
#include "RogueFixture.h"
#include "story/DBSwitch.h"
#include "world/cMapPresenter.h"

namespace {

class RogueGate : public RogueTest {
protected:
    void SetUp() override {
        RogueTest::SetUp();
        DBSwitch::resetAllForTest();
        for (int i = 0; i < 750; ++i)
            DBSwitch::cr();
        cMapPresenter::mSync_LowPriority_SyncEntitiesOnNextFrame_Counter = 0;
    }
    void TearDown() override {
        cMapPresenter::mSync_LowPriority_SyncEntitiesOnNextFrame_Counter = 0;
        DBSwitch::resetAllForTest();
        RogueTest::TearDown();
    }
    static bool gateOpen() { return DBSwitch::hasBeenActivatedSafe(cRogueManager::SWITCH_BOSSGATE); }
};

TEST_F(RogueGate, OpensOnlyInTheArenaOnceItsEnemiesHaveBeenMadeLive) {
    struct Case {
        const char* where;
        int floor, recordIndex, pendingEntityPass;
        bool opens;
    };
    for (const Case& c : {Case{"hub", 0, 0, 0, false}, Case{"floor 4", 4, 4, 0, false},
                          Case{"arena, enemies not live yet", 0, 51, 2, false}, Case{"arena", 0, 51, 0, true}}) {
        SCOPED_TRACE(c.where);
        DBSwitch::get(cRogueManager::SWITCH_BOSSGATE)->mIsActive = false;
        cRogueManager::mCurrentFloor = c.floor;
        cRogueManager::mMapData->mIndexInDatabase = c.recordIndex;
        cMapPresenter::mSync_LowPriority_SyncEntitiesOnNextFrame_Counter = static_cast<uint8_t>(c.pendingEntityPass);
        cRogueManager::bossRoom_CheckGateOpen();
        EXPECT_EQ(gateOpen(), c.opens);
    }
    // Open stays open: the check is idle from then on.
    cRogueManager::bossRoom_CheckGateOpen();
    EXPECT_TRUE(gateOpen());
}

} // namespace
