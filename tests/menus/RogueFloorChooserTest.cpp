// The hub portal's floor chooser: which floors can be chosen from the deepest floor reached, the labels, the
// default joypad button, the grid's wrapping links, and that cancel leaves it open while close shuts it.
#include <string>
#include <vector>

#include "MenusFixture.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "rogue/cRogueManager.h"
#include "rogue/cWindow_RogueFloorChooser.h"
#include "ui/input/cJoypadExtension_Button.h"

namespace {
using menusfixture::MenusFixture;
using W = cWindow_RogueFloorChooser;

// The window is created fresh after the base fixture is up, since opening it later needs the
// fixture's world and seat. The tests steer it through two statics, the deepest floor and the
// immortal cheat, which outlive a test, so TearDown puts both back before the base fixture goes
// down.
class RogueFloorChooser : public MenusFixture {
protected:
    W* w = nullptr;
    void SetUp() override {
        MenusFixture::SetUp();
        w = W::createInScene();
        ASSERT_NE(w, nullptr);
    }
    void TearDown() override {
        cRogueManager::mHighestFloorFound = 0;
        cGameSettings::CHEAT_IMMORTAL = false;
        MenusFixture::TearDown();
    }
    // Reads the click flag of each button in list order, so position i in the result stands for
    // button i.
    std::vector<bool> available() const {
        std::vector<bool> out;
        for (const cGUIButton* b : w->mButton)
            out.push_back(b->mClickEnabled);
        return out;
    }
};

TEST_F(RogueFloorChooser, TheDeepestFloorReachedOpensTheFloorsUpToItAndFiveAlways) {
    struct Case {
        int deepest;
        bool immortal;
        int open;
    };
    // Button i stands for floor 5 * (i + 1), so the count open is the deepest floor divided by
    // five and rounded down, but at least one. Floor 12 gives 2 (floors 5 and 10), 99 stops at 19
    // because button 19 needs floor 100, and the cheat opens all 20 even at floor 0.
    for (const Case& c : {Case{0, false, 1}, Case{4, false, 1}, Case{5, false, 1}, Case{12, false, 2},
                          Case{15, false, 3}, Case{99, false, 19}, Case{100, false, 20}, Case{0, true, 20}}) {
        SCOPED_TRACE("deepest " + std::to_string(c.deepest) + (c.immortal ? " immortal" : ""));
        // Both statics are set before the window opens, so the buttons checked below belong to
        // this case and not to the one before it.
        cRogueManager::mHighestFloorFound = c.deepest;
        cGameSettings::CHEAT_IMMORTAL = c.immortal;
        ASSERT_TRUE(W::open_LinkedToPlayer(world.seat));
        ASSERT_TRUE(w->mIsActive);
        EXPECT_EQ(w->mLinkedPlayer, world.seat);
        EXPECT_EQ(w->mWindowType, cWindow::WINDOWTYPE_CRITICAL);
        ASSERT_EQ(w->mButton.size(), 20u);
        EXPECT_EQ(w->mTotalButtonsInW, 5);
        const std::vector<bool> got = available();
        for (int i = 0; i < 20; ++i) {
            EXPECT_EQ(got[static_cast<size_t>(i)], i < c.open) << "button " << i;
            ASSERT_NE(w->mButton[static_cast<size_t>(i)]->mTMP, nullptr);
            EXPECT_EQ(w->mButton[static_cast<size_t>(i)]->mTMP->text(), std::to_string(5 * (i + 1)));
        }
        // The default button is the last open one, not the first: with floor 12 that is index 1,
        // the button labelled 10.
        EXPECT_EQ(w->mHighestButtonIndexFound, c.open - 1);
        EXPECT_EQ(w->joypad_GetDefaultButtonFromJoypadComeIntoScope(false, false),
                  w->mButton[static_cast<size_t>(c.open - 1)]);
        // Closing here lets the next case go through a full open again.
        w->setActive(false, true);
    }
}

TEST_F(RogueFloorChooser, CancelIsIgnoredAndCloseLeavesThePartyOnTheHub) {
    ASSERT_TRUE(W::open_LinkedToPlayer(world.seat));
    w->button_HandleCancelOrBackRequest(pad(false));
    EXPECT_TRUE(w->mIsActive);
    // The press used on the close button below is pad(true); the same press with the third flag
    // set as well must be refused, even on a floor that is open.
    EXPECT_FALSE(w->button_HandleClick(w->mButton[0], pad(true, false, true))) << "a shoulder key is not a choice";
    EXPECT_TRUE(w->mIsActive);
    EXPECT_TRUE(w->button_HandleClick(w->mButtonClose, pad(true)));
    EXPECT_FALSE(w->mIsActive);
    // The floor is still 0, so neither the refused press nor the close started a run.
    EXPECT_EQ(cRogueManager::mCurrentFloor, 0);
}

TEST_F(RogueFloorChooser, TheGridWrapsSidewaysAndLeavesThroughTheClose) {
    ASSERT_TRUE(W::open_LinkedToPlayer(world.seat));
    constexpr char U = 'U', D = 'D', L = 'L', R = 'R';
    const auto go = menusfixture::joypadStep;
    // x is the column, 0 to 4, and y the row, 0 to 3, counted from the top.
    const auto b = [this](int x, int y) { return w->getButton(x, y); };
    // Sideways steps stay in their row when they wrap, while up and down do not wrap directly: the
    // close button lies between the bottom row and the top one.
    const struct {
        const char* name;
        cGUIButton* from;
        char dir;
        cGUIButton* want;
    } cases[] = {
        {"left wraps", b(0, 1), L, b(4, 1)},
        {"right wraps", b(4, 2), R, b(0, 2)},
        {"right", b(1, 0), R, b(2, 0)},
        {"up from the top row", b(3, 0), U, w->mButtonClose},
        {"down from the bottom row", b(2, 3), D, w->mButtonClose},
        {"down", b(2, 1), D, b(2, 2)},
        {"close right", w->mButtonClose, R, b(1, 3)},
        {"close up", w->mButtonClose, U, b(0, 3)},
        {"close down", w->mButtonClose, D, b(0, 0)},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.from, nullptr) << c.name;
        EXPECT_EQ(go(c.from, c.dir), c.want) << c.name;
    }
    // One step past each checked edge gives null instead of running on into a neighbouring row.
    EXPECT_EQ(b(5, 0), nullptr);
    EXPECT_EQ(b(0, 4), nullptr);
    EXPECT_EQ(b(-1, 0), nullptr);
    EXPECT_EQ(W::getFloorIndexFromButtonIndex(19), 100);
}
} // namespace

namespace {
// A floor not yet reached is drawn in the greyed-out colour, its label keeping its colour with that alpha; the
// window sits at the screen's centre, critical and usable while dead.
TEST_F(RogueFloorChooser, AFloorNotReachedIsGreyedAndItsLabelFaded) {
    // Floor 12 puts the border between button 1 (floor 10, open) and button 2 (floor 15, shut).
    cRogueManager::mHighestFloorFound = 12;
    ASSERT_TRUE(W::open_LinkedToPlayer(world.seat));
    const cGUIButton* open = w->mButton[1];
    const cGUIButton* shut = w->mButton[2];
    ASSERT_NE(shut->mImage, nullptr);
    EXPECT_EQ(open->mImage->color().r, 255);
    EXPECT_EQ(open->mImage->color().a, 255);
    EXPECT_EQ(shut->mImage->color().r, 204);
    EXPECT_EQ(shut->mImage->color().a, 77);
    // The reference is the label of button 3, floor 20, which is shut too. It is read at the same
    // moment, so it shows that both labels share their red value, while the alpha is checked by
    // number.
    const pf::Color32 before = w->mButton[3]->mTMP->color();
    EXPECT_EQ(shut->mTMP->color().a, 77);
    EXPECT_EQ(shut->mTMP->color().r, before.r);
    EXPECT_EQ(w->mWindowType, cWindow::WINDOWTYPE_CRITICAL);
    EXPECT_TRUE(w->mCanBeClickedWhenPlayerIsDead);
    w->fullyInit();
    EXPECT_FLOAT_EQ(w->mPositionAnchorX, 0.5f);
    EXPECT_FLOAT_EQ(w->mPositionAnchorY, 0.5f);
}
} // namespace
