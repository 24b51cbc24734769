// The creation panel in the real main menu, reached by the player's own road: a click on a mode's row ticks it
// (and unticks the mode it excludes), and every look the panel offers dresses the preview from the pack, with no
// stand-in picture anywhere on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/cColor.h"
#include "core/cGameSettings.h"
#include "entities/cPlayer.h"
#include "entities/cSpineHelper.h"
#include "input/cInputManager.h"
#include "menus/cGUIModule_PlayerCreation.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/Skeleton.h"
#include "platform/SkeletonData.h"
#include "platform/SkeletonGraphic.h"
#include "platform/Sprite.h"
#include "saves/cWindow_MainMenu_GameSaveSlots.h"
#include "support/GameRun.h"
#include "ui/cGUIButton.h"
#include "ui/input/cJoypadExtension_Button.h"
#include "ui/input/cJoypadWrapper.h"

namespace {
using namespace testsupport;

// The road up to the creation panel with the name typed: press start, the first slot, "Ash" and Return.
constexpr const char* ROAD_TO_PANEL = "150 key down Return\n152 key up Return\n"
                                      "170 mouse move 438 316\n172 mouse down left\n174 mouse up left\n"
                                      "190 mouse move 530 295\n192 mouse down left\n194 mouse up left\n"
                                      "205 text Ash\n210 key down Return\n212 key up Return\n";
// The speed-run row, then the roguelike row below it; each warning is answered with its OK button.
constexpr const char* MODE_CLICKS = "220 mouse move 747 410\n222 mouse down left\n224 mouse up left\n"
                                    "240 mouse move 640 445\n242 mouse down left\n244 mouse up left\n"
                                    "260 mouse move 747 467\n262 mouse down left\n264 mouse up left\n"
                                    "280 mouse move 640 445\n282 mouse down left\n284 mouse up left\n";
constexpr int64_t LOOK_AT = 300;

cGUIModule_PlayerCreation* panel() {
    auto* w = cWindow_MainMenu_GameSaveSlots::mSpecificClassInstance;
    return w && w->mPlayerCreationModule ? w->mPlayerCreationModule : nullptr;
}

const pf::Skeleton* preview(const cGUIModule_PlayerCreation& p) {
    return p.mSpineHelper_Entity && p.mSpineHelper_Entity->mSkeleton_Graphic
               ? p.mSpineHelper_Entity->mSkeleton_Graphic->skeleton()
               : nullptr;
}

// The slots of the preview that show a stand-in picture for a missing region.
std::vector<std::string> placeholderSlots(const cGUIModule_PlayerCreation& p) {
    std::vector<std::string> out;
    const pf::Skeleton* s = preview(p);
    if (!s) return {"<no preview>"};
    for (const pf::Slot& slot : s->slots())
        if (slot.attachment && (!slot.attachment->sprite || slot.attachment->sprite->placeholder))
            out.push_back(slot.data ? slot.data->name + "=" + slot.attachment->name : slot.attachment->name);
    return out;
}

TEST(CreationPanelRun, ModeRowsTickAndEveryLookDressesThePreviewFromThePack) {
    const std::string dir = std::filesystem::temp_directory_path().string() + "/lorwyck-creation-panel-run" + "-" +
                            std::to_string(::getpid());
    std::filesystem::remove_all(dir);
    GameRun run{dir, std::string(ROAD_TO_PANEL) + MODE_CLICKS, int(LOOK_AT) + 4};
    run.start = GameStart::MenuRoad;
    run.screenshotFile = runShotPath("creation_panel_modes.png");
    run.screenshotFrame = int(LOOK_AT);
    bool reached = false, ticksRight = false;
    std::vector<std::string> missing;
    std::set<std::string> hairShown;
    runGame(run, nullptr, [&](int64_t frame) {
        cGUIModule_PlayerCreation* p = panel();
        if (frame != LOOK_AT + 2 || !p || !p->mIsActive) return;
        reached = true;
        // Speed run went on, then roguelike on took it off again; only roguelike's tick is drawn.
        EXPECT_TRUE(p->mModeButton_RogueLike.mModeEnabled);
        EXPECT_FALSE(p->mModeButton_SpeedRun.mModeEnabled);
        const cGUIModule_ModeButton* modes[] = {&p->mModeButton_HardMode, &p->mModeButton_PermaDeath,
                                                &p->mModeButton_SpeedRun, &p->mModeButton_RogueLike};
        ticksRight = true;
        for (const cGUIModule_ModeButton* m : modes)
            ticksRight = ticksRight && m->mTickImage && m->mTickImage->enabled() == m->mModeEnabled;
        // Every hair type in every hair colour, and every skin colour.
        const int hairColours = static_cast<int>(cColor::mColor_HairColor_Array.size());
        const int skinColours = static_cast<int>(cColor::mColor_SkinColor_Array.size());
        for (int hair = 0; hair < cGameSettings::PLAYERCREATION_MAXHAIRTYPES; ++hair)
            for (int colour = 0; colour < std::max(hairColours, skinColours); ++colour) {
                p->mPlayer_HairType = hair;
                p->mPlayer_HairColorIndex = colour % hairColours;
                p->mPlayer_SkinColorIndex = colour % skinColours;
                p->sync(nullptr);
                if (const pf::Skeleton* s = preview(*p); s && s->findSlotIndex("hair") >= 0)
                    if (const auto* hair = s->slots()[size_t(s->findSlotIndex("hair"))].attachment)
                        hairShown.insert(hair->name);
                for (const std::string& s : placeholderSlots(*p))
                    missing.push_back("hair " + std::to_string(hair) + ", colour " + std::to_string(colour) + ": " + s);
            }
    });
    ASSERT_TRUE(reached) << "the creation panel never showed";
    EXPECT_TRUE(ticksRight) << "a mode's tick does not follow its mode";
    EXPECT_EQ(hairShown.size(), size_t(cGameSettings::PLAYERCREATION_MAXHAIRTYPES))
        << "each hair type has its own hair";
    EXPECT_TRUE(missing.empty()) << missing.size() << " looks show a stand-in, first: " << missing.front();
}

// The road into the panel with no name yet (press start, the first slot); then the name "Ash" through its prompt;
// then the hair type button stepped by the mouse's right and left buttons; then a pad joins, walks down to the hair
// type button and presses its square, triangle, cross and shoulder buttons; then its back button returns to the
// slot list.
std::string padTap(int frameIn, const char* buttonIn) {
    const std::string f = std::to_string(frameIn), up = std::to_string(frameIn + 2);
    return f + " pad 0 button down " + buttonIn + "\n" + up + " pad 0 button up " + buttonIn + "\n";
}
std::string stepRoad() {
    return std::string("150 key down Return\n152 key up Return\n"
                       "170 mouse move 438 316\n172 mouse down left\n174 mouse up left\n"
                       "190 mouse move 530 295\n192 mouse down left\n194 mouse up left\n"
                       "205 text Ash\n210 key down Return\n212 key up Return\n"
                       "240 mouse move 533 353\n242 mouse down right\n244 mouse up right\n"
                       "250 mouse down left\n252 mouse up left\n"
                       "260 pad 0 connect PadA\n") +
           padTap(270, "start") + padTap(282, "dpdown") + padTap(290, "x") + padTap(300, "y") + padTap(310, "a") +
           padTap(320, "leftshoulder") + padTap(330, "rightshoulder") + padTap(340, "b");
}
constexpr int64_t EMPTY_NAME_LOOK = 188;

// With no name the confirm button is drawn at half its alpha and a valid name brings it back; the joypad's submit
// steps a look forwards and its other face buttons backwards, as the mouse's left and right buttons do (the menu
// keeps the shoulders for itself); leaving the panel fades it out, and faded it stays in place at opacity 0.
TEST(CreationPanelRun, TheConfirmButtonDimsForAnEmptyNameEachDeviceStepsTheLooksAndTheFadeLeavesThePanel) {
    const std::string dir = std::filesystem::temp_directory_path().string() + "/lorwyck-creation-steps-run" + "-" +
                            std::to_string(::getpid());
    std::filesystem::remove_all(dir);
    GameRun run{dir, stepRoad(), 384};
    run.start = GameStart::MenuRoad;
    run.screenshotFile = runShotPath("creation_panel_empty_name.png");
    run.screenshotFrame = int(EMPTY_NAME_LOOK);
    const auto enterAlpha = []() -> int {
        auto* w = cWindow_MainMenu_GameSaveSlots::mSpecificClassInstance;
        return w && w->mButton_EnterGame && w->mButton_EnterGame->mImage ? w->mButton_EnterGame->mImage->color().a : -1;
    };
    int alphaEmpty = -1, alphaNamed = -1;
    std::string nameSeen;
    std::vector<int> hair;
    cGUIButton* cursorOn = nullptr;
    cGUIButton* hairButton = nullptr;
    bool faded = false, present = false, stillShown = false;
    float groupAlpha = -1;
    runGame(run, nullptr, [&](int64_t frame) {
        cGUIModule_PlayerCreation* p = panel();
        if (!p) return;
        if (frame == EMPTY_NAME_LOOK && p->mIsActive) {
            alphaEmpty = enterAlpha();
            nameSeen = p->mPlayer_Name;
        }
        if (frame == 236) alphaNamed = enterAlpha();
        // Before the mouse, after each mouse click, before the pad, then after each pad press.
        for (int64_t at : {238, 248, 256, 288, 298, 308, 318, 328, 338})
            if (frame == at) hair.push_back(p->mPlayer_HairType);
        if (frame == 288) {
            hairButton = p->mButton_HairType;
            if (cPlayer::mMainPlayer && cPlayer::mMainPlayer->mInputManager_Mem)
                cursorOn = cPlayer::mMainPlayer->mInputManager_Mem->mJoypadWrapper->mGUINav_CurrentButton;
        }
        if (frame == 380) {
            faded = !p->mIsActive && p->mPercChanger_MainAlpha.mCurrent == 0.0f;
            present = p->mGameObject && p->mGameObject->activeSelf();
            groupAlpha = p->mCanvasGroup_MainAlpha ? p->mCanvasGroup_MainAlpha->alpha : -1;
            stillShown = p->mButton_HairType && p->mButton_HairType->mExtension_Joypad &&
                         p->mButton_HairType->mExtension_Joypad->mGUINavEnabled;
        }
    });
    EXPECT_EQ(nameSeen, "") << "the panel was not reached before its name was typed";
    EXPECT_NEAR(alphaEmpty, 128, 1) << "an empty name draws the confirm button at half alpha";
    EXPECT_EQ(alphaNamed, 255) << "a valid name draws it whole";
    ASSERT_EQ(hair.size(), 9u);
    const auto plus = [](int v, int by) {
        const int n = cGameSettings::PLAYERCREATION_MAXHAIRTYPES;
        return ((v + by) % n + n) % n;
    };
    const int h0 = hair[0];
    EXPECT_EQ(hair[1], plus(h0, -1)) << "a right click steps back";
    EXPECT_EQ(hair[2], h0) << "a left click steps forward";
    EXPECT_EQ(cursorOn, hairButton) << "the pad's cursor went down from the name to the hair type";
    EXPECT_EQ(hair[3], h0);
    EXPECT_EQ(hair[4], plus(h0, -1)) << "the pad's square steps back";
    EXPECT_EQ(hair[5], plus(h0, -2)) << "the pad's triangle steps back";
    EXPECT_EQ(hair[6], plus(h0, -1)) << "the pad's cross (submit) steps forward";
    EXPECT_EQ(hair[7], plus(h0, -1)) << "the menu keeps L1";
    EXPECT_EQ(hair[8], plus(h0, -1)) << "the menu keeps R1";
    EXPECT_TRUE(faded) << "back in the slot list the panel has faded out";
    EXPECT_TRUE(present) << "a panel that fades out stays present at opacity 0";
    EXPECT_EQ(groupAlpha, 0.0f);
    EXPECT_FALSE(stillShown) << "the pad's cursor cannot reach a faded panel's buttons";
}
} // namespace
