// The real game on the phone's paths, headless and in process: a new game on the open field played by touch. One finger
// holds the movement stick while another taps the minimap's jump button (a roll), then the menu and the options
// buttons open their windows. Screenshots keep the sticks and the touch buttons.
#include <gtest/gtest.h>

#include <filesystem>
#include <fmt/format.h>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "../platform/TempFolder.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "input/cGUIButton_Thumbpad.h"
#include "input/cWindow_Thumbpads.h"
#include "menus/cWindow_Literature.h"
#include "menus/cWindow_PlayerMenu.h"
#include "platform/App.h"
#include "platform/Object.h"
#include "platform/Renderer.h"
#include "platform/Time.h"
#include "saves/cWindow_Options.h"
#include "story/cInteractionManager.h"
#include "support/GameRun.h"
#include "text/cLanguage.h"
#include "tools/respack/StandInMap0_Ashwick.h"
#include "tools/respack/StandInMap0_Casters.h"
#include "ui/cGUIButton.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/hud/cGUIModule_MobileInteraction.h"
#include "ui/hud/cWindow_InteractionDescription.h"
#include "ui/hud/cWindow_Minimap.h"
#include "world/DBMapObject.h"

namespace {

// Script lines from this frame on, each a number of frames ahead: screen pixels from the top left, as the window
// reports touches.
void touch(std::initializer_list<std::pair<int, std::string>> lines) {
    std::string text, error;
    for (const auto& [ahead, line] : lines)
        text += std::to_string(pf::Time::frameCount() + ahead) + " " + line + "\n";
    pf::App::setInputScript(text, "phone run", error);
}

std::string at(const cGUIButton* b) {
    const pf::Vec2 p = b->screenPosition();
    return fmt::format("{} {}", static_cast<int>(p.x), static_cast<int>(720.0f - p.y));
}

void shot(const char* name) {
    const std::string path = testsupport::runShotPath(name);
    std::filesystem::remove(path);
    pf::Renderer::saveScreenshot(path);
}

} // namespace

TEST(PhoneTouchRun, TheSticksShowAndTheMinimapsTouchButtonsRollAndOpenTheMenus) {
    TempFolder data;
    testsupport::GameRun game{data.path, "", 0, "", -1, respack::FIELD_START_X, respack::FIELD_START_Y};
    game.frames = testsupport::NEW_GAME_FIRST_GAME_FRAME + 400;
    game.phone = true;
    bool buttonsShown = false, ringShownWhileHeld = false, knobOffCentre = false, rolled = false;
    bool menuOpened = false, optionsOpened = false;
    testsupport::runGame(game, [&](int64_t frame) {
        const int64_t t = frame - game.firstGameFrame;
        cPlayer* p = cPlayer::mMainPlayer;
        cEntity* hero = p ? p->mCurrentlyControllingEntity : nullptr;
        cWindow_Minimap* map = cWindow_Minimap::mSpecificClassInstance;
        cWindow_Thumbpads* pads = cWindow_Thumbpads::mSpecificClassInstance;
        if (!hero || !map || !pads || !map->mMobileButton_Jump || !map->mMobileButton_Inventory ||
            !map->mMobileButton_Settings || !map->mMobileButton_CharacterToggle)
            return;
        // Hold the movement stick on the left and drag it east; the first touch makes touch the input.
        if (t == 30) touch({{1, "touch 1 down 300 500"}, {3, "touch 1 move 340 500"}, {5, "touch 1 move 380 500"}});
        if (t == 40) {
            buttonsShown = map->mMobileButton_Jump->isActive() && map->mMobileButton_Inventory->isActive() &&
                           map->mMobileButton_Settings->isActive() && map->mMobileButton_CharacterToggle->isActive();
            cGUIButton_Thumbpad* stick = pads->mThumbpad_Movement;
            ringShownWhileHeld = stick && stick->mCurrentTouch && stick->isActive();
            knobOffCentre = stick && stick->mKnobLocalPosition.x > 0.5f * stick->mRadius;
            shot("phone_sticks_and_buttons.png");
            touch(
                {{1, "touch 2 down " + at(map->mMobileButton_Jump)}, {3, "touch 2 up " + at(map->mMobileButton_Jump)}});
        }
        if (t > 40 && t < 50 && hero->mAI_IsLeaping) rolled = true;
        if (t == 60) touch({{1, "touch 1 up 380 500"}});
        if (t == 90)
            touch({{1, "touch 3 down " + at(map->mMobileButton_Inventory)},
                   {3, "touch 3 up " + at(map->mMobileButton_Inventory)}});
        if (t == 110) {
            cWindow* menu = p->mPlayerWindow ? p->mPlayerWindow->mWindow_PlayerMenu : nullptr;
            menuOpened = menu && menu->mIsActive;
            shot("phone_menu_from_touch.png");
            if (p->mPlayerWindow) p->mPlayerWindow->closeAll_PlayerMenuType_Windows({});
        }
        if (t == 130)
            touch({{1, "touch 4 down " + at(map->mMobileButton_Settings)},
                   {3, "touch 4 up " + at(map->mMobileButton_Settings)}});
        if (t == 150)
            optionsOpened =
                cWindow_Options::mSpecificClassInstance && cWindow_Options::mSpecificClassInstance->mIsActive;
    });
    cUtil::setPlatformType(cUtil::Platform::LinuxPlayer);
    cGameSettings::INPUT_TOUCH_USETOUCHINSTEADOFMOUSE = false;
    ASSERT_GE(game.firstGameFrame, 0);
    EXPECT_TRUE(buttonsShown) << "the four touch buttons stand beside the minimap";
    EXPECT_TRUE(ringShownWhileHeld) << "the movement stick shows under the finger";
    EXPECT_TRUE(knobOffCentre) << "its knob follows the finger";
    EXPECT_TRUE(rolled) << "the jump button rolls the moving hero";
    EXPECT_TRUE(menuOpened) << "the menu button opens the player menu";
    EXPECT_TRUE(optionsOpened) << "the settings button opens the options";
}

// A new game begun a few steps north of Ashwick's welcome sign, played by touch: the player walks to it on the movement
// stick, the minimap's interaction button offers the sign in place of the hint, and a tap on it reads the sign.
TEST(PhoneTouchRun, BesideASignTheInteractionButtonShowsAndATapReadsIt) {
    TempFolder data;
    testsupport::GameRun game{data.path, "", 0, "", -1, respack::ASHWICK_SIGN_X, respack::ASHWICK_SIGN_Y - 2.4f};
    game.frames = testsupport::NEW_GAME_FIRST_GAME_FRAME + 400;
    game.phone = true;
    bool hintHidden = false, readEarly = false, read = false;
    int64_t offeredAt = -1, tappedAt = -1;
    std::vector<std::string> buttons;
    int type = -1;
    testsupport::runGame(game, [&](int64_t frame) {
        const int64_t t = frame - game.firstGameFrame;
        cPlayer* p = cPlayer::mMainPlayer;
        cEntity* hero = p ? p->mCurrentlyControllingEntity : nullptr;
        cWindow_Minimap* map = cWindow_Minimap::mSpecificClassInstance;
        cInteractionManager* finder = p ? p->getInteractionManager() : nullptr;
        if (!hero || !map || !map->mMobileInteraction || !finder) return;
        cGUIModule_MobileInteraction* module = map->mMobileInteraction;
        const bool reading =
            cWindow_Literature::mSpecificClassInstance && cWindow_Literature::mSpecificClassInstance->mIsActive;
        // Hold the movement stick and drag it south, towards the sign, until the finder offers it.
        if (t == 20) touch({{1, "touch 1 down 300 500"}, {3, "touch 1 move 300 540"}, {5, "touch 1 move 300 580"}});
        if (offeredAt < 0 && t > 20 && finder->mCurrentEntry && finder->mCurrentEntry->mMapObject) {
            offeredAt = t;
            touch({{1, "touch 1 up 300 580"}});
        }
        if (tappedAt < 0 && reading) readEarly = true;
        if (offeredAt >= 0 && t == offeredAt + 30) {
            cWindow_InteractionDescription* hint = finder->getWindow();
            hintHidden = !hint || !hint->mIsActive;
            for (int i = 0; i < cGUIModule_MobileInteraction::mTotalButtonsVisible; i++) {
                cGUIButton* b = module->mButton[static_cast<size_t>(i)];
                if (b->isActive() && b->mTMP) buttons.push_back(b->mTMP->text());
            }
            type = module->mButton_Type[0];
            shot("phone_interaction_button.png");
            tappedAt = t;
            touch({{1, "touch 2 down " + at(module->mButton[0])}, {3, "touch 2 up " + at(module->mButton[0])}});
        }
        if (tappedAt >= 0 && reading) read = true;
    });
    cUtil::setPlatformType(cUtil::Platform::LinuxPlayer);
    cGameSettings::INPUT_TOUCH_USETOUCHINSTEADOFMOUSE = false;
    ASSERT_GE(game.firstGameFrame, 0);
    ASSERT_GE(offeredAt, 0) << "the walk reaches the sign";
    EXPECT_TRUE(hintHidden) << "the touch button stands in for the hint";
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0], cLanguage::interaction_GetDescription(DBMapObject::BASETYPE_SIGN));
    EXPECT_EQ(type, cGUIModule_MobileInteraction::TYPE_MAIN_INTERACTION);
    EXPECT_FALSE(readEarly);
    EXPECT_TRUE(read) << "the tap reads the sign";
}
