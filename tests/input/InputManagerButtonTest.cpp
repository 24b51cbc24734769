/*
 * Tests a single input button on its own, with no seat and no frame loop. Each test opens a frame,
 * injects axis values or key states, updates the button and then reads its held, fresh press and
 * fresh release flags. The order matters, because the fresh flags come from comparing one frame
 * with the one before. The injected input is global and is reset around every test, while a button
 * keeps its flags from frame to frame.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "input/cInputManagerButton.h"
#include "platform/Input.h"
#include "platform/Time.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// One frame of injected input: axis values and raw key states, then the update.
struct Frame {
    float axis;
    // held is the state during the frame; down and up mark the single frame in which that state
    // changes.
    bool held, down, up;
};

class ButtonTest : public ::testing::Test {
protected:
    int64_t mFrame = 0;
    void SetUp() override { pf::Input::reset(); }
    void TearDown() override { pf::Input::reset(); }
    // Call this before injecting a frame's input. Each call takes the next frame number, starting
    // at 0, so consecutive updates count as different frames.
    void nextFrame() {
        pf::Input::beginFrame();
        pf::Time::setFrameTimesForTest(kFrame, mFrame++);
    }
};

struct AxisCase {
    const char* name;
    int updateType;
    std::vector<Frame> frames;
};

} // namespace

// Each row: the axis value of each frame and the held / fresh press / fresh release it must give.
TEST_F(ButtonTest, AxisUpdateTypesGiveEdgesOnTheirThresholds) {
    using B = cInputManagerButton;
    // The one-sided types need more than 0.7 in their direction, so 0.7 itself is a release. The
    // plain type takes 0.2 itself and ignores the sign: going from 0.2 to -0.5 stays held and
    // gives no second press.
    const std::vector<AxisCase> cases = {
        {"positive at 0.75 held three frames, released at 0.7",
         B::UPDATETYPE_AXIS_POSITIVE_IS_TRUE,
         {{0.75f, true, true, false},
          {0.75f, true, false, false},
          {0.75f, true, false, false},
          {0.7f, false, false, true},
          {0.0f, false, false, false}}},
        {"positive: 0.7 itself is not down", B::UPDATETYPE_AXIS_POSITIVE_IS_TRUE, {{0.7f, false, false, false}}},
        {"negative below -0.7",
         B::UPDATETYPE_AXIS_NEGATIVE_IS_TRUE,
         {{-0.71f, true, true, false}, {-0.7f, false, false, true}, {0.9f, false, false, false}}},
        {"plain axis counts 0.2 as down, either sign",
         B::UPDATETYPE_AXIS,
         {{0.19f, false, false, false},
          {0.2f, true, true, false},
          {-0.5f, true, false, false},
          {0.0f, false, false, true}}},
        {"a pad's stick direction reads without a seat",
         B::UPDATETYPE_AXIS_POSITIVE_IS_TRUE__ONLYIFGUINAVACTIVE,
         {{0.8f, true, true, false}, {0.0f, false, false, true}}},
        {"a pad's negative stick direction reads without a seat, and only below -0.7",
         B::UPDATETYPE_AXIS_NEGATIVE_IS_TRUE__ONLYIFGUINAVACTIVE,
         {{0.8f, false, false, false}, {-0.8f, true, true, false}, {-0.7f, false, false, true}}},
        {"inactive never fires", B::UPDATETYPE_INACTIVE, {{1.0f, false, false, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pf::Input::reset();
        // A new button for each row, because the flags left by one row's last frame would change
        // the edges of the next row's first.
        B button(0, nullptr, "TestAxis", nullptr, c.updateType);
        for (size_t i = 0; i < c.frames.size(); ++i) {
            SCOPED_TRACE(i);
            nextFrame();
            pf::Input::setAxisOverride("TestAxis", c.frames[i].axis);
            button.update(true);
            EXPECT_EQ(button.mIsHeldDown, c.frames[i].held);
            EXPECT_EQ(button.mIsFreshPress, c.frames[i].down);
            EXPECT_EQ(button.mIsFreshRelease, c.frames[i].up);
        }
    }
}

TEST_F(ButtonTest, EmptyOrUnknownAxisNamesNeverPress) {
    // A name without an axis behind it is not an error: the update answers false and raises no
    // press.
    for (const char* name : {"", "NULL", "Joypad_9_NoSuchAxis"}) {
        SCOPED_TRACE(name);
        cInputManagerButton button(0, nullptr, name, nullptr, cInputManagerButton::UPDATETYPE_AXIS);
        nextFrame();
        EXPECT_FALSE(button.update(true));
        EXPECT_FALSE(button.mIsFreshPress);
    }
}

TEST_F(ButtonTest, RawJoypadKeyOfSlot3Button19IsCode429) {
    // Codes start at 350 with 20 to a slot: 350 + 3 x 20 + 19 = 429, and 350 + 7 x 20 + 19 = 509.
    EXPECT_EQ(cInputManagerButton::joypadKeyCode(3, 19), 429);
    EXPECT_EQ(cInputManagerButton::joypadKeyCode(7, 19), 509);
    cInputManagerButton button(3, nullptr, 19);
    nextFrame();
    pf::Input::setKeyState(429, true);
    button.update(true);
    EXPECT_TRUE(button.mIsFreshPress);
    EXPECT_TRUE(button.mIsHeldDown);
    // The release needs a frame of its own, after one in which the button was held.
    nextFrame();
    pf::Input::setKeyState(429, false);
    button.update(true);
    EXPECT_TRUE(button.mIsFreshRelease);
}

TEST_F(ButtonTest, RawNumberOutsideTheSlotLeavesFlagsUnchanged) {
    // Buttons run from 0 to 19 and slots from 0 to 7; each pair steps just outside one of these
    // ends.
    for (auto [slot, number] : std::vector<std::pair<int, int>>{{3, 20}, {8, 0}, {-1, 0}, {0, -1}}) {
        SCOPED_TRACE(testing::Message() << slot << "/" << number);
        cInputManagerButton button(slot, nullptr, number);
        // Set by hand, so that flags left alone can be told from flags cleared.
        button.mIsHeldDown = true;
        button.mIsFreshPress = true;
        nextFrame();
        // Button 20 of slot 3 would compute to 350 + 60 + 20 = 430, which is button 0 of slot 4.
        // Were that key read, its up state would clear the held flag.
        pf::Input::setKeyState(430, false);
        button.update(true);
        EXPECT_TRUE(button.mIsHeldDown);
        EXPECT_TRUE(button.mIsFreshPress);
    }
}

TEST_F(ButtonTest, DisabledButtonClearsItsFlags) {
    cInputManagerButton button(0, nullptr, 0);
    nextFrame();
    // 350 is button 0 of slot 0. It stays down, so the held flag falls because of the false passed
    // to the next update.
    pf::Input::setKeyState(350, true);
    button.update(true);
    ASSERT_TRUE(button.mIsHeldDown);
    nextFrame();
    EXPECT_FALSE(button.update(false));
    EXPECT_FALSE(button.mIsHeldDown);
}

TEST_F(ButtonTest, TimeSincePressRestartsOnPressAndGrowsWhileHeld) {
    cInputManagerButton button(0, nullptr, 0);
    nextFrame();
    pf::Input::setKeyState(350, true);
    button.update(true);
    EXPECT_FLOAT_EQ(button.mTimeSincePress, 0.0f);
    // The press frame itself counts as 0, then each held frame adds its length: three make 3/60 =
    // 0.05 s.
    for (int i = 0; i < 3; ++i) {
        nextFrame();
        button.update(true);
    }
    EXPECT_NEAR(button.mTimeSincePress, 3 * kFrame, 1e-5);
}

TEST_F(ButtonTest, ConsumedPressInTheDerivationStaysQuietUntilReleased) {
    cInputManagerButton button(0, nullptr, 0);
    nextFrame();
    // Here the caller supplies the held state, so no key or axis is injected.
    button.update_AsAlreadyCalculated(true);
    EXPECT_TRUE(button.mIsFreshPress);
    // Consuming a press clears the edge but not the held state. That is what keeps the following
    // held frames from looking like a new press.
    button.flagDownFreshPressOrRelease();
    EXPECT_FALSE(button.mIsFreshPress);
    EXPECT_TRUE(button.mIsHeldDown);
    for (int f = 2; f <= 5; ++f) {
        SCOPED_TRACE(f);
        nextFrame();
        button.update_AsAlreadyCalculated(true);
        EXPECT_FALSE(button.mIsFreshPress);
        EXPECT_TRUE(button.mIsHeldDown);
    }
    nextFrame();
    button.update_AsAlreadyCalculated(false);
    EXPECT_TRUE(button.mIsFreshRelease);
    nextFrame();
    bool detected = false;
    // This overload also reports through its second argument that a press was found.
    button.update_AsAlreadyCalculated(true, detected);
    EXPECT_TRUE(button.mIsFreshPress) << "the next press after a release is fresh again";
    EXPECT_TRUE(detected);
}

TEST_F(ButtonTest, MappingOperations) {
    cInputManagerButton button(2, nullptr, "a", nullptr, cInputManagerButton::UPDATETYPE_NORMAL);
    // A type of -1 stands for the plain axis type; another value, such as 3 below, is stored as
    // given.
    button.setMapping_AsAxis("x", -1);
    EXPECT_EQ(button.mUpdateType, cInputManagerButton::UPDATETYPE_AXIS);
    button.setMapping_AsAxis("x", 3);
    EXPECT_EQ(button.mUpdateType, 3);
    EXPECT_EQ(button.mInputName, "x");
    // Only the button number is passed; the joypad index is the slot 2 given at construction.
    button.setMapping_AsKeyIndex(12);
    EXPECT_EQ(button.mUpdateType, cInputManagerButton::UPDATETYPE_HARDCODED_JOYPADKEY);
    EXPECT_EQ(button.mHardCoded_JoypadKey_JoypadIndex, 2);
    EXPECT_EQ(button.mHardCoded_JoypadKey_KeyIndex, 12);
    button.setMapping_AsEmpty();
    EXPECT_EQ(button.mUpdateType, cInputManagerButton::UPDATETYPE_INACTIVE);
}

TEST_F(ButtonTest, ButtonDetectionTakesTheLowestReleasedButton) {
    nextFrame();
    pf::Input::setKeyState(cInputManagerButton::joypadKeyCode(1, 4), true);
    pf::Input::setKeyState(cInputManagerButton::joypadKeyCode(1, 2), true);
    // Detection answers on release, so the presses and releases must fall in different frames.
    nextFrame();
    // Button 4 is injected first both times, so finding 2 comes from the button number and not
    // from the order of events.
    pf::Input::setKeyState(cInputManagerButton::joypadKeyCode(1, 4), false);
    pf::Input::setKeyState(cInputManagerButton::joypadKeyCode(1, 2), false);
    int found = -1;
    EXPECT_TRUE(cInputManagerButton::getHardcodedJoypadBools_ForDetection(1, found));
    EXPECT_EQ(found, 2);
    EXPECT_FALSE(cInputManagerButton::getHardcodedJoypadBools_ForDetection(8, found));
    EXPECT_FALSE(cInputManagerButton::getHardcodedJoypadBools_ForDetection(0, found));
    // A false answer does not preserve the earlier result: found held 2 and is now 0, so it means
    // something only when the call returns true.
    EXPECT_EQ(found, 0);
}

TEST_F(ButtonTest, AxisClearedCheckAnswersOnTheSixTenthsLine) {
    std::string name;
    bool positive = false;
    pf::Input::setAxisOverride("JoypadCore_2_Axis_5", 0.59f);
    // With true as the last argument the call answers from a magnitude of 0.6 upwards, whatever
    // the sign: 0.59 falls short, -0.6 is enough.
    EXPECT_FALSE(cInputManagerButton::getAxis_ForDetection(name, positive, true));
    pf::Input::setAxisOverride("JoypadCore_2_Axis_5", -0.6f);
    EXPECT_TRUE(cInputManagerButton::getAxis_ForDetection(name, positive, true));
    pf::Input::setAxisOverride("JoypadCore_2_Axis_5", -0.9f);
    // With false it also names the axis and gives its direction; -0.9 is a push to the negative
    // side.
    EXPECT_TRUE(cInputManagerButton::getAxis_ForDetection(name, positive, false));
    EXPECT_EQ(name, "JoypadCore_2_Axis_5");
    EXPECT_FALSE(positive);
}
