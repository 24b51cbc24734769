#pragma once

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "app/cCore.h"
#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "input/cInputManager.h"
#include "input/cJoypadDeviceAssigner.h"
#include "input/cWindow_JoypadAssign.h"
#include "input/cWindow_KeyboardRemap.h"
#include "input/cWindow_Thumbpads.h"
#include "platform/App.h"
#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/Object.h"
#include "platform/Time.h"
#include "saves/cWindow_Options.h"
#include "support/LogCapture.h"
#include "ui/cGUIManager.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/hud/cWindow_Fullmap.h"
#include "ui/input/cJoypadWrapper.h"

// Runs what the core runs for input each frame: the seats' input flows, the joypad assigner, the
// game state's tick of the joypad assignment window, then hands the frame to the test.
class InputFrameDriver : public pf::Component {
public:
    std::function<void(int64_t)> onFrame;
    int executionOrder() const override { return -1000; }
    void update() override {
        cPlayer::staticContainer_UpdateInputManagers();
        cJoypadDeviceAssigner::updateManual();
        if (cWindow_JoypadAssign::mSpecificClassInstance) cWindow_JoypadAssign::mSpecificClassInstance->updateManual2();
        if (onFrame) onFrame(pf::Time::frameCount());
    }
};

// A headless game with both seats, the eight joypad slots and the main player controlling an
// entity, driven by input scripts or by direct injection.
class InputTest : public ::testing::Test {
protected:
    cEntity mHero;
    InputFrameDriver* mDriver = nullptr;
    // From SetUp to TearDown.
    std::optional<testsupport::LogCapture> mLog;
    // The shared windows the game keys open, so a test sees what a press reached.
    std::unique_ptr<cWindow_Options> mOptions;
    std::unique_ptr<cWindow_Fullmap> mFullmap;
    cWindow_JoypadAssign* mAssignWindow = nullptr;

    void SetUp() override {
        pf::App::initHeadlessForTest();
        mLog.emplace();
        cGameTimer::resetAllForTest();
        cUtil::setPlatformType(cUtil::Platform::LinuxPlayer);
        cGameSettings::INPUT_TOUCH_USETOUCHINSTEADOFMOUSE = false;
        cGameSettings::INPUT_TOUCH_FLOATINGTHUMBSTICKS = true;
        cGameSettings::COMBAT_INVERTAIM = false;
        cWindow_KeyboardRemap::preset_AsDefaultPC();
        cWindow_KeyboardRemap::mHasLoadedAUserSetting = false;
        cGUIManager::resetAllForTest();
        setAppState(false, false, true);
        cJoypadDeviceAssigner::resetAllForTest();
        cJoypadDeviceAssigner::init();
        cPlayer::staticContainer_Init();
        cPlayer::mMainPlayer->initFromEnterGame();
        cPlayer::mMainPlayer->setCurrentlyControllingEntity(&mHero, false);
        mOptions = std::make_unique<cWindow_Options>();
        mFullmap = std::make_unique<cWindow_Fullmap>();
        mDriver = pf::Object::create("inputDriver")->addComponent<InputFrameDriver>();
        mAssignWindow = cWindow_JoypadAssign::createInScene();
    }

    void TearDown() override {
        mOptions.reset();
        mFullmap.reset();
        cGUIManager::resetAllForTest();
        cGameTimer::resetAllForTest();
        cPlayer::staticContainer_Clear();
        cPlayerWindowCollection::staticContainer_Reset();
        cJoypadDeviceAssigner::resetAllForTest();
        pf::App::shutdownForTest();
        mLog.reset();
        setAppState(false, false, false);
    }

    static void setAppState(bool splash, bool mainMenu, bool game) {
        cCore::mAppState_QuickBool_IsInSplash = splash;
        cCore::mAppState_QuickBool_IsInMainMenu = mainMenu;
        cCore::mAppState_QuickBool_IsInGame = game;
    }

    void script(const std::string& text) {
        std::string error;
        ASSERT_TRUE(pf::App::setInputScript(text, "test", error)) << error;
    }

    cInputManager* main() { return cPlayer::mMainPlayer->mInputManager_Mem.get(); }
    cInputManager* second() { return cPlayer::getPlayer2()->mInputManager_Mem.get(); }

    int countLog(const std::string& needle) const { return mLog ? static_cast<int>(mLog->countHolding(needle)) : 0; }

    // The script lines of a pad joining in game through the assignment window from frame f: Start
    // opens the window, the D-pad moves the pad to its column (0 left, 1 right) and Start confirms once
    // the window's 0.12 s are over. Takes 12 frames.
    static std::string joinLines(int slot, int column, int f) {
        const std::string pad = " pad " + std::to_string(slot) + " button ";
        const char* dir = column == 0 ? "dpleft" : "dpright";
        auto at = [&](int df, const std::string& what) { return std::to_string(f + df) + pad + what + "\n"; };
        return at(0, "down start") + at(1, "up start") + at(3, std::string("down ") + dir) +
               at(4, std::string("up ") + dir) + at(10, "down start") + at(11, "up start");
    }

    // Binds pad slot to the main seat, as a join in game would.
    cJoypadDevice* bindPadToMain(int slot) {
        cJoypadDevice* jp = cJoypadDeviceAssigner::get(slot);
        cJoypadDeviceAssigner::setJoypad_BeingUsed(jp, cPlayer::mMainPlayer);
        return jp;
    }
};
