// The real game, headless and in process, over the local game services: the main menu's widget shows the
// sign-in, a save in the game reaches the local cloud with its bytes, cover and description, and on another
// data folder (another device of the same player) the chooser of the real menu loads that game into a slot and
// enters it.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../platform/TempFolder.h"
#include "app/cCoreScenes.h"
#include "content/DBItemBH.h"
#include "core/cStepTrace.h"
#include "core/cTextCol.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "items/cInventory.h"
#include "platform/App.h"
#include "platform/CoverCapture.h"
#include "platform/Files.h"
#include "platform/Label.h"
#include "platform/LocalGameServices.h"
#include "platform/LocalServicesWindow.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/Scenes.h"
#include "platform/Time.h"
#include "saves/cAndroidGooglePlay.h"
#include "saves/cGUIModule_GooglePlayGames.h"
#include "saves/cGameSaveDataBH.h"
#include "saves/cGameSaveManager.h"
#include "saves/cWindow_MainMenu_GameSaveSlots.h"
#include "saves/cWindow_Options.h"
#include "support/GameRun.h"
#include "support/MenuRoad.h"
#include "support/ResetAll.h"
#include "ui/cClickInfo.h"
#include "ui/cGUIButton.h"

namespace {

using Menu = cWindow_MainMenu_GameSaveSlots;

// The local services as the game makes them, with the platform's own chooser, and a record of every commit
// that reaches them.
class RecordingServices : public pf::LocalGameServices {
public:
    struct Commit {
        int64_t frame;
        std::string name;
        std::vector<uint8_t> data;
        std::string description;
        std::vector<uint8_t> cover;
    };
    std::vector<Commit> commits;

    static RecordingServices& install() {
        auto owned = std::make_unique<RecordingServices>();
        RecordingServices* s = owned.get();
        s->setChooserPresenter([s](const ChooserRequest& r, ChooserCallback done) {
            pf::LocalServicesWindow::showChooser(r.title, r.games, r.allowDelete, std::move(done),
                                                 [s](const std::string& name) { s->deleteSavedGame(name); });
        });
        pf::GameServices::setInstance(std::move(owned));
        return *s;
    }

    void commitSavedGame(const pf::ServiceRequestTag& tag, const pf::SavedGameInfo& opened, pf::SavedGameUpdate update,
                         const std::vector<uint8_t>& data, ResultCallback done) override {
        commits.push_back({pf::Time::frameCount(), opened.name, data, update.description, update.coverPng});
        LocalGameServices::commitSavedGame(tag, opened, std::move(update), data, std::move(done));
    }
};

// testsupport::runGame with the menu's frames watched too, the menu's hook first as the menu comes first.
void runWithMenu(const testsupport::GameRun& run, const std::function<void(int64_t)>& onMenuFrame,
                 const std::function<void(int64_t)>& onGameFrame) {
    testsupport::runGame(run, onGameFrame, onMenuFrame);
}

std::vector<uint8_t> bytesOf(const std::string& path) {
    std::vector<uint8_t> out;
    pf::Files::readAllBytes(path, out);
    return out;
}

std::string textOf(const std::string& path) {
    std::string out;
    pf::Files::readText(path, out);
    return out;
}

// Width and height from a PNG's header; zero when the bytes are no PNG.
std::pair<uint32_t, uint32_t> pngSize(const std::vector<uint8_t>& png) {
    static const uint8_t signature[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (png.size() < 24 || !std::equal(std::begin(signature), std::end(signature), png.begin())) return {0, 0};
    auto be32 = [&](size_t at) {
        return uint32_t(png[at]) << 24 | uint32_t(png[at + 1]) << 16 | uint32_t(png[at + 2]) << 8 | png[at + 3];
    };
    return {be32(16), be32(20)};
}

// The centre of a menu button in input-script pixels (top-left origin), and whether a point lies on it.
pf::Vec2 centreOf(cGUIButton* b) {
    const pf::Rectf r = b->mGameObject->getComponent<pf::RectTransform>()->screenRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
}

constexpr int SAVE_FRAME = 440 + testsupport::NEW_GAME_SHIFT;
constexpr int COVER_HELD_FRAMES = 20;
// The widget's cloud-save button at 1280 x 720.
constexpr int CLOUD_X = 452, CLOUD_Y = 688;

std::string clickCloud(int frame) {
    return fmt::format("{} mouse move {} {}\n{} mouse down left\n{} mouse up left\n", frame, CLOUD_X, CLOUD_Y,
                       frame + 2, frame + 4);
}

TEST(CloudRun, ASaveReachesTheLocalCloudAndTheChooserOfAnotherDeviceEntersIt) {
    TempFolder first;
    RecordingServices* services = &RecordingServices::install();
    std::string widgetText;
    pf::Vec2 cloudButton{-1, -1};
    int64_t savedGold = -1;
    std::string savePath, slotCloudName;
    std::thread watchdog;
    const std::string script = testsupport::newGame_ThenInGame("420 key down Escape\n422 key up Escape\n");
    runWithMenu(
        {first.path, script, SAVE_FRAME + 60, testsupport::runShotPath("cloud_menu_widget.png"), 80, 0, 0, true},
        [&](int64_t) {
            Menu* m = Menu::mSpecificClassInstance;
            if (!m || m->mCurrentState != Menu::STATE_CHOOSE_GAME_SAVE || !m->mGooglePlayGamesWidget_) return;
            cGUIModule_GooglePlayGames* w = m->mGooglePlayGamesWidget_;
            if (w->mText) widgetText = w->mText->text();
            if (w->mButton_CloudSave) cloudButton = centreOf(w->mButton_CloudSave);
        },
        [&](int64_t frame) {
            // The save's cover is held in its encoding for a while: the game runs on, and the commit waits.
            if (frame == SAVE_FRAME) {
                pf::CoverCapture::holdEncodingForTest(true);
                // Should a frame wait for the cover after all, it waits seconds, not for ever.
                watchdog = std::thread([] {
                    std::this_thread::sleep_for(std::chrono::seconds(3));
                    pf::CoverCapture::holdEncodingForTest(false);
                });
            }
            if (frame == SAVE_FRAME + COVER_HELD_FRAMES) pf::CoverCapture::holdEncodingForTest(false);
            cWindow_Options* w = cWindow_Options::mSpecificClassInstance;
            cEntity* hero = cPlayer::mMainPlayer ? cPlayer::mMainPlayer->mCurrentlyControllingEntity : nullptr;
            if (frame != SAVE_FRAME || !w || !w->mIsActive || !hero || !hero->mInventory) return;
            hero->mInventory->addItem(DBItemBH::rGold, 777, false, false);
            savedGold = hero->mInventory->getQuantity(DBItemBH::rGold);
            cClickInfo mouse(w->mLinkedPlayer);
            w->button_HandleClick(w->mButton_Save, &mouse);
            if (auto* s = dynamic_cast<cGameSaveDataBH*>(cGameSaveManager::mCurrentGameSave)) {
                savePath = s->getFilePath();
                slotCloudName = s->mAndroidGooglePlay_Filename;
            }
        });

    if (watchdog.joinable()) watchdog.join();
    pf::CoverCapture::holdEncodingForTest(false);
    EXPECT_EQ(widgetText, "Google Play游戏: " + cTextCol::green("已连接")) << "signed in at start-up";
    EXPECT_NEAR(cloudButton.x, CLOUD_X, 20) << "the script's click must land on the widget's cloud button";
    EXPECT_NEAR(cloudButton.y, CLOUD_Y, 20);
    ASSERT_GT(savedGold, 0) << "the options' save button was reached in the game";
    ASSERT_FALSE(savePath.empty());

    // Creating the game saved once in the menu; the options' save makes exactly one commit of its own.
    std::vector<RecordingServices::Commit> afterSave;
    for (const auto& c : services->commits)
        if (c.frame > SAVE_FRAME) afterSave.push_back(c);
    ASSERT_EQ(afterSave.size(), 1u);
    const RecordingServices::Commit& c = afterSave[0];
    EXPECT_GT(c.frame, SAVE_FRAME + COVER_HELD_FRAMES) << "the commit waits for its cover, not the frame";
    EXPECT_EQ(c.name, slotCloudName) << "the slot's cloud game";
    EXPECT_TRUE(c.name.starts_with("VellmoorIII"));
    EXPECT_EQ(c.data, bytesOf(savePath)) << "the bytes the real writer put in the save file";
    EXPECT_EQ(pngSize(c.cover), std::make_pair(1280u, 720u)) << "the screen of the frame after the save";
    EXPECT_TRUE(c.description.starts_with("Saved game at "));
    // For a person to look at: the cover as the cloud keeps it.
    pf::Files::writeAllBytesAtomic(testsupport::runShotPath("cloud_cover.png"), c.cover);

    const std::string base = first.path + "/CloudSaves/" + pf::LocalGameServices::safeFileName(c.name);
    EXPECT_EQ(bytesOf(base + ".bytes"), c.data);
    EXPECT_EQ(bytesOf(base + ".png"), c.cover);
    EXPECT_NE(textOf(base + ".json").find("\"description\": \"Saved game at "), std::string::npos)
        << textOf(base + ".json");

    // Another device: no local games, the same cloud. Down the player's road: press start, the widget's cloud
    // button, Escape (the chooser's, not the menu's), the button again, and Return on the one game.
    TempFolder second;
    std::filesystem::copy(first.path + "/CloudSaves", second.path + "/CloudSaves");
    testsupport::resetAll();
    services = &RecordingServices::install();
    const std::string road = "150 key down Return\n152 key up Return\n" + clickCloud(190) +
                             "215 key down Escape\n217 key up Escape\n" + clickCloud(240) +
                             "275 key down Return\n277 key up Return\n";
    bool chooserOpened = false, chooserClosedByEscape = false, menuStayedAfterEscape = false;
    std::vector<std::string> rows;
    bool fadingIn = false;
    int64_t gameGold = -1;
    int currentSlot = -2;
    runWithMenu(
        {second.path, road, 700, testsupport::runShotPath("cloud_chooser.png"), 262, 0, 0, true,
         testsupport::GameStart::MenuRoad},
        [&](int64_t frame) {
            Menu* m = Menu::mSpecificClassInstance;
            if (!m) return;
            if (frame > 195 && frame < 215 && pf::LocalServicesWindow::isOpen()) chooserOpened = true;
            if (frame == 225) {
                chooserClosedByEscape = !pf::LocalServicesWindow::isOpen();
                menuStayedAfterEscape = m->mCurrentState == Menu::STATE_CHOOSE_GAME_SAVE;
            }
            if (frame == 262 && pf::LocalServicesWindow::isOpen())
                for (const auto& r : pf::LocalServicesWindow::shownRows())
                    rows.push_back(r.title);
            if (m->mCurrentState == Menu::STATE_FADINGOUT_TO_ENTER_GAME) fadingIn = true;
        },
        [&](int64_t) {
            cEntity* hero = cPlayer::mMainPlayer ? cPlayer::mMainPlayer->mCurrentlyControllingEntity : nullptr;
            // As the game is entered, before anything of the new session adds to it.
            if (hero && hero->mInventory && gameGold < 0) gameGold = hero->mInventory->getQuantity(DBItemBH::rGold);
            if (cGameSaveManager::mCurrentGameSave)
                currentSlot = cGameSaveManager::mCurrentGameSave->mIndexInContainer_;
        });

    EXPECT_TRUE(chooserOpened);
    EXPECT_TRUE(chooserClosedByEscape);
    EXPECT_TRUE(menuStayedAfterEscape) << "the chooser's Escape must not take the menu back to press start";
    EXPECT_EQ(rows, (std::vector<std::string>{c.name}));
    EXPECT_TRUE(fadingIn) << "the loaded game enters through the menu's state 21";
    EXPECT_EQ(currentSlot, 0) << "into the first slot without a game";
    EXPECT_EQ(gameGold, savedGold) << "the game that was saved on the first device";
}

} // namespace
