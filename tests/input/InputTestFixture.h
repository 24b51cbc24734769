#pragma once

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/cCore.h"
#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "input/cInputManager.h"
#include "input/cJoypadDeviceAssigner.h"
#include "input/cWindow_KeyboardRemap.h"
#include "input/cWindow_Thumbpads.h"
#include "platform/App.h"
#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Time.h"
#include "saves/cWindow_Options.h"
#include "ui/cGUIManager.h"
#include "ui/cJoypadWrapper.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/cWindow_Fullmap.h"

// Runs what the core runs for input each frame: the seats' input flows, then the joypad assigner,
// then hands the frame to the test.
class InputFrameDriver : public pf::Component {
public:
    std::function<void(int64_t)> onFrame;
    int executionOrder() const override { return -1000; }
    void update() override {
        cPlayer::staticContainer_UpdateInputManagers();
        cJoypadDeviceAssigner::updateManual();
        if (onFrame) onFrame(pf::Time::frameCount());
    }
};

// A headless game with both seats, the eight joypad slots and the main player controlling an
// entity, driven by input scripts or by direct injection.
class InputTest : public ::testing::Test {
protected:
    cEntity mHero;
    InputFrameDriver* mDriver = nullptr;
    std::vector<std::string> mLog;
    // The shared windows the game keys open, so a test sees what a press reached.
    std::unique_ptr<cWindow_Options> mOptions;
    std::unique_ptr<cWindow_Fullmap> mFullmap;

    void SetUp() override {
        pf::App::initHeadlessForTest();
        pf::setLogToStderr(false);
        pf::setLogSink([this](pf::LogLevel, std::string_view line) { mLog.emplace_back(line); });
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
        pf::setLogSink({});
        pf::setLogToStderr(true);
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

    int countLog(const std::string& needle) const {
        int n = 0;
        for (const auto& l : mLog)
            if (l.find(needle) != std::string::npos) n++;
        return n;
    }

    // Binds pad slot to the main seat, as a join in game would.
    cJoypadDevice* bindPadToMain(int slot) {
        cJoypadDevice* jp = cJoypadDeviceAssigner::get(slot);
        cJoypadDeviceAssigner::setJoypad_BeingUsed(jp, cPlayer::mMainPlayer);
        return jp;
    }
};
