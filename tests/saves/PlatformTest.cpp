/*
 * Checks cPlatform's static sprite state with no platform object, after each of the two key-sprite
 * presets, and with an atlas that holds no icons. The fixture resets that state before and after
 * every test, so a preset chosen in one does not reach the next. Expected sprites are looked up by
 * name in cGameSettings::mSpriteAtlas_KeySprites, the same atlas the presets pick from.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/cGameSettings.h"
#include "platform/Atlas.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"
#include "saves/cPlatform.h"
#include "support/LogCapture.h"

namespace {

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
        cPlatform::resetAllForTest();
    }
    void TearDown() override { cPlatform::resetAllForTest(); }
};

// Holds the address of the static pointer, not the sprite, because each preset reassigns it; the
// loops then read whatever it holds at that moment.
struct Icon {
    pf::Sprite** field;
    const char* ps4;
    const char* xbox;
};
// One field serves both presets under its PS4-style name: mSprite_Button_Cross holds
// buttonIcon_PS4_Cross_Shadow after true and buttonIcon_XboxOne_A after false.
const Icon kIcons[] = {
    {&cPlatform::mSprite_Button_DPad_U, "buttonIcon_PS4_DPad_U", "buttonIcon_XboxOne_DPad_U"},
    {&cPlatform::mSprite_Button_DPad_D, "buttonIcon_PS4_DPad_D", "buttonIcon_XboxOne_DPad_D"},
    {&cPlatform::mSprite_Button_DPad_L, "buttonIcon_PS4_DPad_L", "buttonIcon_XboxOne_DPad_L"},
    {&cPlatform::mSprite_Button_DPad_R, "buttonIcon_PS4_DPad_R", "buttonIcon_XboxOne_DPad_R"},
    {&cPlatform::mSprite_Button_Cross, "buttonIcon_PS4_Cross_Shadow", "buttonIcon_XboxOne_A"},
    {&cPlatform::mSprite_Button_Circle, "buttonIcon_PS4_Circle_Shadow", "buttonIcon_XboxOne_B"},
    {&cPlatform::mSprite_Button_Square, "buttonIcon_PS4_Square_Shadow", "buttonIcon_XboxOne_X"},
    {&cPlatform::mSprite_Button_Triangle, "buttonIcon_PS4_Triangle_Shadow", "buttonIcon_XboxOne_Y"},
    {&cPlatform::mSprite_Button_Start, "buttonIcon_PS4_Options", "buttonIcon_XboxOne_Menu"},
    {&cPlatform::mSprite_Button_Select, "buttonIcon_PS4_Touchpad", "buttonIcon_XboxOne_Window"},
    {&cPlatform::mSprite_Button_L1, "buttonIcon_PS4_L1_Shadow", "buttonIcon_XboxOne_LB"},
    {&cPlatform::mSprite_Button_L2, "buttonIcon_PS4_L2_Shadow", "buttonIcon_XboxOne_LT"},
    {&cPlatform::mSprite_Button_R1, "buttonIcon_PS4_R1_Shadow", "buttonIcon_XboxOne_RB"},
    {&cPlatform::mSprite_Button_R2, "buttonIcon_PS4_R2_Shadow", "buttonIcon_XboxOne_RT"},
};

} // namespace

TEST_F(PlatformTest, NoPlatformObjectMeansNotSuspendedAndAFullSafeArea) {
    ASSERT_EQ(cPlatform::mInstance, nullptr);
    EXPECT_FALSE(cPlatform::isSuspended());
    EXPECT_FLOAT_EQ(cPlatform::display_GetSafeAreaRatio_Forced_MayNotBeFullyInit(), 1.0f);
}

TEST_F(PlatformTest, PresetsSwitchTheWholeIconSetAndItsRoles) {
    cPlatform::setKeySprites_PCXbox(true);
    pf::Atlas* atlas = cGameSettings::mSpriteAtlas_KeySprites;
    ASSERT_NE(atlas, nullptr);
    for (const Icon& i : kIcons)
        EXPECT_EQ(*i.field, atlas->find(i.ps4)) << i.ps4;
    cPlatform::setKeySprites_PCXbox(false);
    EXPECT_EQ(cGameSettings::mSpriteAtlas_KeySprites, atlas); // loaded once
    for (const Icon& i : kIcons) {
        // Proves the icon exists first, so the comparison below cannot pass on two nulls.
        ASSERT_NE(atlas->find(i.xbox), nullptr) << i.xbox;
        EXPECT_EQ(*i.field, atlas->find(i.xbox)) << i.xbox;
    }
    EXPECT_EQ(cPlatform::mSprite_ButtonDefined_Inventory, atlas->find("buttonIcon_XboxOne_B"));
    EXPECT_EQ(cPlatform::mSprite_ButtonDefined_Minimap, atlas->find("buttonIcon_XboxOne_Y"));
    EXPECT_EQ(cPlatform::mSprite_ButtonDefined_Use, atlas->find("buttonIcon_XboxOne_A"));
    // No preset sets the stick buttons, so they are still null after both calls.
    EXPECT_EQ(cPlatform::mSprite_Button_L3, nullptr);
    EXPECT_EQ(cPlatform::mSprite_Button_R3, nullptr);
}

TEST_F(PlatformTest, AMissingIconShowsThePlaceholderWithAWarning) {
    // An atlas without the icons: every pick falls back instead of leaving a window without an icon.
    testsupport::LogCapture log;
    std::unique_ptr<pf::Atlas> empty = pf::Atlas::fromMemory("SpriteAtlas/keySpriteButtons_PCMobile", "{}", {});
    // Must come before the preset call, which then picks from this atlas.
    cGameSettings::mSpriteAtlas_KeySprites = empty.get();
    cPlatform::setKeySprites_PCXbox(false);
    ASSERT_NE(cPlatform::mSprite_Button_Cross, nullptr);
    EXPECT_TRUE(cPlatform::mSprite_Button_Cross->placeholder);
    EXPECT_GE(log.count(pf::LogLevel::Warning), 1u);
    // The unique_ptr frees the atlas when the test body ends, before TearDown runs, so the global
    // must not keep pointing at it.
    cGameSettings::mSpriteAtlas_KeySprites = nullptr;
}
