#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/App.h"
#include "platform/Input.h"
#include "platform/LocalGameServices.h"
#include "platform/LocalServicesWindow.h"
#include "platform/Object.h"
#include "platform/Renderer.h"
#include "platform/RichText.h"
#include "platform/RenderTestUtil.h"

using namespace pf;

namespace {

class LocalServicesWindowTest : public ::testing::Test {
protected:
    void SetUp() override { App::initHeadlessForTest(); }
    void TearDown() override {
        LocalServicesWindow::closeForTest();
        App::shutdownForTest();
        RichText::reset();
    }
    // One frame with the key held, one with it let go.
    static void press(int key) {
        for (bool down : {true, false}) {
            Input::beginFrame();
            Input::setKeyState(key, down);
            Input::endEvents(App::HeadlessFrameSeconds);
            Object::runUpdate();
            Object::sweepDestroyed();
        }
    }
    static std::vector<SavedGameInfo> games(int n) {
        std::vector<SavedGameInfo> out;
        for (int i = 0; i < n; i++)
            out.push_back({"VellmoorIII" + std::to_string(i), "Saved game at day " + std::to_string(i), 3600.0 * i});
        return out;
    }
};

} // namespace

TEST_F(LocalServicesWindowTest, TheChooserMovesDeletesChoosesAndCancels) {
    std::vector<std::string> deleted;
    ChooserStatus status = ChooserStatus::Failed;
    std::string chosen;
    int answers = 0;
    auto done = [&](ChooserStatus s, const SavedGameInfo& g) {
        ++answers;
        status = s;
        chosen = g.name;
    };
    LocalServicesWindow::showChooser("Select saved game", games(3), true, done,
                                     [&](const std::string& n) { deleted.push_back(n); });
    ASSERT_TRUE(LocalServicesWindow::isOpen());
    // The opening frame's keys belong to whatever opened the window.
    press(keys::Return);
    EXPECT_EQ(answers, 0);
    press(keys::Down);
    press(keys::Delete);
    EXPECT_EQ(deleted, (std::vector<std::string>{"VellmoorIII1"}));
    ASSERT_EQ(LocalServicesWindow::shownRows().size(), 2u);
    press(keys::Down);
    press(keys::Down); // already on the last row
    press(keys::Return);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(status, ChooserStatus::Selected);
    EXPECT_EQ(chosen, "VellmoorIII2");
    EXPECT_FALSE(LocalServicesWindow::isOpen());

    LocalServicesWindow::showChooser("Select saved game", games(2), false, done, nullptr);
    press(keys::Up);
    press(keys::Delete); // deleting is not allowed here
    EXPECT_EQ(LocalServicesWindow::shownRows().size(), 2u);
    press(keys::Escape);
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(status, ChooserStatus::Cancelled);

    // An empty list chooses nothing: Enter closes it as a cancel.
    LocalServicesWindow::showChooser("Select saved game", {}, true, done, nullptr);
    press(keys::Up);
    press(keys::Return);
    EXPECT_EQ(answers, 3);
    EXPECT_EQ(status, ChooserStatus::Cancelled);
}

TEST_F(LocalServicesWindowTest, TheAchievementListShowsTheReportedIdsAndCloses) {
    LocalServicesWindow::showAchievements({"ach_00", "ach_17"});
    const auto rows = LocalServicesWindow::shownRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].title, "ach_17");
    press(keys::Up);
    press(keys::Return);
    EXPECT_FALSE(LocalServicesWindow::isOpen());
}

// Drawn once at the game's size for a person to look at: build/test/tests/local_chooser.png.
TEST_F(LocalServicesWindowTest, TheChooserDrawsOverTheScreen) {
    RichText::setFont("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
    SoftwareTarget target(1280, 720);
    LocalServicesWindow::showChooser("Select saved game", games(3), true, [](ChooserStatus, const SavedGameInfo&) {},
                                     nullptr);
    press(keys::Up); // the opening frame
    press(keys::Down);
    Renderer::renderFrame();
    // The marked second row is the warm colour, the first the plain row colour (right of their texts).
    EXPECT_TRUE(near(target.at(990, 356), {92, 74, 48, 255}));
    EXPECT_TRUE(near(target.at(990, 298), {48, 54, 70, 255}));
    EXPECT_TRUE(Renderer::saveScreenshot("local_chooser.png"));
}
