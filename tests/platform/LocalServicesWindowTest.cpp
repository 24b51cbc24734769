#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <vector>

#include "TempFolder.h"
#include "platform/App.h"
#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/LocalGameServices.h"
#include "platform/LocalServicesWindow.h"
#include "platform/Object.h"
#include "platform/RenderTestUtil.h"
#include "platform/Renderer.h"
#include "platform/RichText.h"
#include "platform/Time.h"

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

// Drawn once at the game's size for a person to look at: local_chooser.png in the system's temporary folder.
TEST_F(LocalServicesWindowTest, TheChooserDrawsOverTheScreen) {
    RichText::setFont("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
    SoftwareTarget target(1280, 720);
    LocalServicesWindow::showChooser(
        "Select saved game", games(3), true, [](ChooserStatus, const SavedGameInfo&) {}, nullptr);
    press(keys::Up); // the opening frame
    press(keys::Down);
    Renderer::renderFrame();
    // The marked second row is the warm colour, the first the plain row colour (right of their texts).
    EXPECT_TRUE(near(target.at(990, 356), {92, 74, 48, 255}));
    EXPECT_TRUE(near(target.at(990, 298), {48, 54, 70, 255}));
    EXPECT_TRUE(Renderer::saveScreenshot((std::filesystem::temp_directory_path() / "local_chooser.png").string()));
}

namespace {

// The game beneath the window: reads the frame's input where the game's entry object does, after the window.
struct GameBeneath : Component {
    std::vector<std::string> seen;
    void update() override {
        const struct {
            int key;
            const char* name;
        } watched[] = {{keys::Escape, "Escape"},
                       {keys::Return, "Return"},
                       {keys::Down, "Down"},
                       {keys::JoypadButtonBase + padButtons::North, "pad north"}};
        for (const auto& w : watched) {
            if (Input::getKeyDown(w.key)) seen.push_back(std::string(w.name) + " down");
            if (Input::getKey(w.key) && !Input::getKeyDown(w.key)) seen.push_back(std::string(w.name) + " held");
            if (Input::getKeyUp(w.key)) seen.push_back(std::string(w.name) + " up");
        }
        if (Input::anyKeyDown()) seen.push_back("any key");
        if (!Input::inputString().empty()) seen.push_back("text");
        if (Input::getAxisRaw("Vertical") != 0) seen.push_back("axis");
    }
};

// One frame of the real frame loop with these script lines applied at its start.
void frame(const std::string& lines) {
    std::string error;
    ASSERT_TRUE(App::setInputScript(lines, "test", error)) << error;
    App::runFrames(1);
}

} // namespace

// The chooser opens between frames, from the services' answer, over a game that reads input every frame; what is
// pressed while it shows, its opening frame included, is its own, and what is held from before stays the game's.
TEST_F(LocalServicesWindowTest, NothingPressedIntoTheChooserReachesTheGameBeneath) {
    TempFolder cloud;
    auto owned = std::make_unique<LocalGameServices>(cloud.path, true);
    LocalGameServices& services = *owned;
    GameServices::setInstance(std::move(owned));
    ASSERT_TRUE(services.writeSavedGame("VellmoorIII1", {1, 2, 3}, "Saved game at noon", 60, {}));
    services.setChooserPresenter([](const LocalGameServices::ChooserRequest& r, GameServices::ChooserCallback done) {
        LocalServicesWindow::showChooser(r.title, r.games, r.allowDelete, std::move(done), nullptr);
    });
    Input::connectPad(0, "pad");
    auto* game = Object::create("game")->addComponent<GameBeneath>();
    frame("0 key down Down\n"); // held from before the chooser: the game's
    ChooserStatus status = ChooserStatus::Failed;
    std::string chosen;
    services.showSavedGameChooser("Select saved game", 8, false, true, [&](ChooserStatus s, const SavedGameInfo& g) {
        status = s;
        chosen = g.name;
    });
    game->seen.clear();

    frame("0 key down Escape\n0 text x\n"); // the opening frame: the chooser opens before the frame's input
    ASSERT_TRUE(LocalServicesWindow::isOpen());
    frame("0 key up Escape\n0 key up Down\n");
    frame("0 pad 0 button down y\n");
    EXPECT_TRUE(LocalServicesWindow::isOpen()) << "the opening frame's Escape belongs to what opened the chooser";
    EXPECT_EQ(status, ChooserStatus::Failed) << "no answer yet";
    frame("0 pad 0 button up y\n0 key down Return\n");
    EXPECT_FALSE(LocalServicesWindow::isOpen());
    EXPECT_EQ(status, ChooserStatus::Selected);
    EXPECT_EQ(chosen, "VellmoorIII1");
    frame("");
    frame("0 key up Return\n");
    EXPECT_EQ(game->seen, (std::vector<std::string>{"Down held", "axis", "Down up"}))
        << "only the arrow held from before reached the game, and its release";

    // With the chooser gone the game has its keys again.
    game->seen.clear();
    frame("0 key down Escape\n");
    EXPECT_EQ(game->seen, (std::vector<std::string>{"Escape down", "any key"}));
    GameServices::setInstance(nullptr);
}
