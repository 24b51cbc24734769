#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/cGameTimer.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "rules/cGameChanger.h"
#include "story/DBSwitch.h"
#include "story/cSwitchData.h"

namespace {

// Records the indexes that reach the game layer, in the order they arrive.
class RecordingActionManager : public cActionManager {
public:
    std::vector<int> mSeen;
    bool mAnswer = true;
    RecordingActionManager() { mInstance = this; }
    bool processAction_GameSpecific(const cAction* a, cEntity*, cPlayer*, cCharacterData*, float, cEntity*, cItem*,
                                    cItemData*) override {
        mSeen.push_back(a->mIndex);
        return mAnswer;
    }
};

std::shared_ptr<cAction> act(int index, std::shared_ptr<cAction> child = nullptr, float probability = 1.0f) {
    return std::make_shared<cAction>(index, 0, 0.0f, std::move(child), 0, probability, nullptr);
}

bool run(const std::shared_ptr<cAction>& a) {
    return cActionManager::processAction(a.get(), nullptr, nullptr, nullptr, 1.0f, nullptr, nullptr, nullptr);
}

} // namespace

TEST(ActionManager, NullAndIndexZeroDoNothing) {
    RecordingActionManager rec;
    EXPECT_FALSE(cActionManager::processAction(nullptr, nullptr, nullptr, nullptr, 1.0f, nullptr, nullptr, nullptr));
    EXPECT_FALSE(run(act(0)));
    EXPECT_TRUE(rec.mSeen.empty());
}

TEST(ActionManager, ChildChainRunsBeforeTheActionAndUnknownIndexesReachTheGameLayer) {
    RecordingActionManager rec;
    auto chain = act(7001, act(7002, act(7003)));
    EXPECT_TRUE(run(chain));
    EXPECT_EQ(rec.mSeen, (std::vector<int>{7003, 7002, 7001}));

    rec.mAnswer = false;
    EXPECT_FALSE(run(act(7004)));
}

TEST(ActionManager, WithoutAGameLayerUnknownIndexesReportFailure) {
    cActionManager::mInstance = nullptr;
    EXPECT_FALSE(run(act(7001)));
}

TEST(ActionManager, ProbabilityZeroNeverRunsNorItsChild) {
    RecordingActionManager rec;
    for (int i = 0; i < 20; i++)
        EXPECT_FALSE(run(act(7001, act(7002), 0.0f)));
    EXPECT_TRUE(rec.mSeen.empty());
}

TEST(ActionManager, SlowMotionActionCarriesThousandthsAndDuration) {
    auto a = cAction::crSlowMo(300, 600, 2.5f);
    EXPECT_EQ(a->mIndex, cActionManager::GAME_SLOWMO_REQUEST);
    EXPECT_EQ(a->mCustomInt1, 300);
    EXPECT_EQ(a->mCustomInt2, 600);
    EXPECT_FLOAT_EQ(a->mCustomFloat1, 2.5f);
}

class SwitchToggle : public ::testing::Test {
protected:
    RecordingActionManager rec;
    void SetUp() override {
        for (int i = 0; i < 3; i++)
            DBSwitch::cr();
    }
};

TEST_F(SwitchToggle, SwitchZeroAndUnknownSwitchesAreRefused) {
    EXPECT_FALSE(cGameChanger::switch_Process_AsToggle(0, nullptr, false));
    EXPECT_FALSE(cGameChanger::switch_Process_AsToggle(3, nullptr, false));
    EXPECT_FALSE(cGameChanger::switch_Process_AsToggle(-1, nullptr, false));
    EXPECT_FALSE(DBSwitch::getSafe(0)->mIsActive);
}

TEST_F(SwitchToggle, FlipsAndRunsTheActionOfTheNewState) {
    cSwitchData* s = DBSwitch::getSafe(1);
    s->mAction_OnActivate = act(7101);
    s->mAction_OnDeactivate = act(7102);
    EXPECT_TRUE(cGameChanger::switch_Process_AsToggle(1, nullptr, false));
    EXPECT_TRUE(s->mIsActive);
    EXPECT_TRUE(cGameChanger::switch_Process_AsToggle(1, nullptr, false));
    EXPECT_FALSE(s->mIsActive);
    EXPECT_EQ(rec.mSeen, (std::vector<int>{7101, 7102}));
}

TEST_F(SwitchToggle, PermanentSwitchStaysOnAndSteppingOnlyFlipsWhenAllowed) {
    cSwitchData* perm = DBSwitch::getSafe(1);
    perm->mIsPermanent = true;
    EXPECT_TRUE(cGameChanger::switch_Process_AsToggle(1, nullptr, false));
    EXPECT_FALSE(cGameChanger::switch_Process_AsToggle(1, nullptr, false));
    EXPECT_TRUE(perm->mIsActive);

    cSwitchData* plate = DBSwitch::getSafe(2);
    EXPECT_TRUE(cGameChanger::switch_Process_AsToggle(2, nullptr, true));
    EXPECT_FALSE(plate->mIsActive);
    plate->mCompletesWhenSteppedOn = true;
    EXPECT_TRUE(cGameChanger::switch_Process_AsToggle(2, nullptr, true));
    EXPECT_TRUE(plate->mIsActive);
}
