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
#include "entities/cSpineHelper.h"
#include "menus/cGUIModule_PlayerCreation.h"
#include "platform/Image.h"
#include "platform/Skeleton.h"
#include "platform/SkeletonData.h"
#include "platform/SkeletonGraphic.h"
#include "platform/Sprite.h"
#include "saves/cWindow_MainMenu_GameSaveSlots.h"
#include "support/GameRun.h"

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
} // namespace
