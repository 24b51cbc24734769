// The real game, headless and in process: Escape opens the options over the running game; its switch, scale and
// volume changes are written when it closes and read back at the next start; and the stand-in king's audience
// reaches its story event, whose gift lands in the player's bag.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../platform/TempFolder.h"
#include "content/DBCharacterBH.h"
#include "content/DBItemBH.h"
#include "core/cGameSettings.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "items/DBItem.h"
#include "items/cInventory.h"
#include "platform/Files.h"
#include "platform/Label.h"
#include "rules/cGameChanger.h"
#include "saves/cConfigManager.h"
#include "saves/cWindow_Options.h"
#include "support/GameRun.h"
#include "support/MenuRoad.h"
#include "story/cDialogueManager.h"
#include "story/cWindow_Dialogue.h"
#include "ui/cClickInfo.h"
#include "ui/cGUIButton.h"
#include "ui/cGUI_UserScale.h"
#include "ui/input/cGUIButton_Widgets.h"
#include "ui/input/cJoypadWrapper.h"

namespace {

constexpr int ESCAPE_FRAME = 420 + testsupport::MENU_ROAD_SHIFT;

struct GameRun {
    bool openedByEscape = false;
    std::vector<std::string> scaleLabels;
    float musicAfterStep = -1;
    bool closed = false;
    int64_t beans = -1;
    int64_t potions = -1;
    bool dialogueEnded = false;
};

using Listener = std::function<void(int64_t, GameRun&)>;

// Beside the stand-in king on his square east of the town.
GameRun runGame(const std::string& dataDir, const std::string& script, int frames, const std::string& shot, int shotFrame,
                const Listener& each) {
    GameRun run;
    testsupport::runGame({dataDir, script, frames, shot, shotFrame, 450.5f, 272.5f},
                         [&](int64_t frame) { each(frame, run); });
    return run;
}

std::string shotPath(const std::string& name) {
    return testsupport::runShotPath(name);
}

const std::string kEnterAndEscape = testsupport::menuRoad_ThenInGame("420 key down Escape\n422 key up Escape\n");
const std::string kEnter = testsupport::menuRoad_NewGame();

TEST(OptionsRun, EscapeOpensTheOptionsAndItsChangesSurviveARestart) {
    TempFolder data;
    const std::string script = kEnterAndEscape;
    cJoypadWrapper pad(nullptr);
    GameRun first = runGame(data.path, script, 620 + testsupport::MENU_ROAD_SHIFT, shotPath("options_in_game.png"), ESCAPE_FRAME + 20,
                        [&](int64_t frame, GameRun& r) {
                            cWindow_Options* w = cWindow_Options::mSpecificClassInstance;
                            if (!w) return;
                            if (frame == ESCAPE_FRAME + 10) r.openedByEscape = w->mIsActive;
                            if (frame != ESCAPE_FRAME + 40 || !w->mIsActive) return;
                            cClickInfo mouse(w->mLinkedPlayer);
                            w->button_HandleClick(w->mButton_CameraShake, &mouse);
                            for (int i = 0; i < 9; ++i) {
                                w->button_HandleClick(w->mButton_GUI_SCale, &mouse);
                                if (w->mButton_GUI_SCale && w->mButton_GUI_SCale->mTMP)
                                    r.scaleLabels.push_back(w->mButton_GUI_SCale->mTMP->text());
                            }
                            cClickInfo joypad(w->mLinkedPlayer);
                            joypad.setAsJoypad__(&pad, {0, 0}, true, false, false, false, false, false);
                            w->button_HandleClick(w->mButton_Slider_Music, &joypad);
                            r.musicAfterStep = cGameSettings::AUDIO_VOLUMEMULT_MUSIC;
                            w->button_HandleClick(w->mButton_Submit, &mouse);
                            r.closed = !w->mIsActive;
                        });
    EXPECT_TRUE(first.openedByEscape);
    ASSERT_EQ(first.scaleLabels.size(), 9u);
    EXPECT_EQ(first.scaleLabels[7], "GUI Scale: 60%");
    EXPECT_EQ(first.scaleLabels[8], "GUI Scale: 100%");
    EXPECT_NEAR(first.musicAfterStep, 0.0f, 1e-4f) << "0.85 and a fifth is above 1, so the volume wraps to 0";
    EXPECT_TRUE(first.closed);
    EXPECT_TRUE(std::filesystem::exists(shotPath("options_in_game.png")));

    // The next start reads the settings file before anything else (a second game in this process would meet the
    // first one's pools, so the start-up's own reader stands in for it).
    cGameSettings::CAMERA_SHAKE_ENABLED = true;
    cGameSettings::AUDIO_VOLUMEMULT_MUSIC = 0.85f;
    pf::Files::setDataDir(data.path);
    ASSERT_TRUE(cConfigManager::loadConfig());
    EXPECT_FALSE(cGameSettings::CAMERA_SHAKE_ENABLED);
    EXPECT_NEAR(cGameSettings::AUDIO_VOLUMEMULT_MUSIC, 0.0f, 1e-4f);
    cGameSettings::CAMERA_SHAKE_ENABLED = true;
    cGameSettings::AUDIO_VOLUMEMULT_MUSIC = 0.85f;
}

TEST(OptionsRun, TheKingsAudienceGivesTheReservedGiftThroughItsEvent) {
    TempFolder data;
    const std::string script = kEnter;
    constexpr int REQUEST_FRAME = 400 + testsupport::MENU_ROAD_SHIFT;
    GameRun r = runGame(data.path, script, 1100 + testsupport::MENU_ROAD_SHIFT, shotPath("king_gift.png"),
                        1000 + testsupport::MENU_ROAD_SHIFT, [&](int64_t frame, GameRun& run) {
        cCharacterData* king = DBCharacterBH::rLorwyck_KingLorwyck;
        cPlayer* p = cPlayer::mMainPlayer;
        cWindow_Dialogue* box = cWindow_Dialogue::mSpecificClassInstance;
        if (frame == REQUEST_FRAME && king && p) cGameChanger::dialogue_ReqestFromInteraction(p, king, nullptr);
        if (frame > REQUEST_FRAME && box && box->mCurrentState == cWindow_Dialogue::STATE_TEXTFINISHED &&
            frame % 40 == 0)
            box->input_ProcessClick();
        cEntity* hero = p ? p->mCurrentlyControllingEntity : nullptr;
        if (frame > REQUEST_FRAME + 10 && hero && hero->mInventory && !cDialogueManager::isActive()) {
            run.dialogueEnded = true;
            run.beans = hero->mInventory->getQuantity(DBItem::mDefaultItemCrystalBean);
            run.potions = hero->mInventory->getQuantity(DBItemBH::rHealth_L);
        }
    });
    EXPECT_TRUE(r.dialogueEnded);
    EXPECT_EQ(r.beans, 2);
    EXPECT_EQ(r.potions, 100);
}

} // namespace
