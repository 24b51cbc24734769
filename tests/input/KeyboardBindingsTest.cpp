#include "InputTestFixture.h"

// The 23 shared keyboard bindings: their file order, default keys and texts, and that a rebinding
// reaches both seats' keyboard buttons at once.

TEST(KeyboardBindings, TheTwentyThreeDefaultsInFileOrder) {
    struct Row {
        int key;
        const char* text;
    };
    const Row rows[] = {{99, "C"},     {101, "E"}, {102, "F"},  {113, "Q"}, {9, "TAB"}, {27, "ESC"},
                        {32, "Space"}, {109, "M"}, {286, "F5"}, {119, "W"}, {115, "S"}, {97, "A"},
                        {100, "D"},    {49, "1"},  {50, "2"},   {51, "3"},  {52, "4"},  {53, "5"},
                        {54, "6"},     {55, "7"},  {56, "8"},   {57, "9"},  {48, "0"}};
    const auto all = cWindow_KeyboardRemap::allBindings();
    ASSERT_EQ(all.size(), std::size(rows));
    for (cWindow_KeyboardRemap_Sub* b : all)
        b->mResolvedKeycode = 1;
    cWindow_KeyboardRemap::preset_AsDefaultPC();
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(all[i]->mResolvedKeycode, rows[i].key);
        EXPECT_EQ(all[i]->mResolvedKeycode_____DEFAULT, rows[i].key);
        EXPECT_EQ(all[i]->mDefaultString, rows[i].text);
    }
    EXPECT_EQ(all[22]->mDescriptionString, "Hotbar Slot #10");
    EXPECT_EQ(all[2]->mDescriptionString, "Interact - Fyued");
}

TEST_F(InputTest, ARebindingAppliesAtOnce) {
    cWindow_KeyboardRemap::mButtonKB_Map.mResolvedKeycode = 'n';
    script("3 key down M\n4 key up M\n6 key down N\n7 key up N\n");
    std::vector<bool> open(10);
    mDriver->onFrame = [&](int64_t f) {
        if (f < 10) open[f] = mFullmap->mIsActive;
    };
    pf::App::runFrames(10);
    EXPECT_FALSE(open[5]) << "M is no longer the map key";
    EXPECT_TRUE(open[6]);
    cWindow_KeyboardRemap::preset_AsDefaultPC();
}

// The wizard takes its keys from the main seat's input flow, and while it runs a game key does not act.
TEST_F(InputTest, TheWizardTakesKeysFromTheMainSeatsFlow) {
    cWindow_KeyboardRemap::request(cPlayer::mMainPlayer);
    // Binding 0 (the player menu) gets M; the map key M meanwhile opens nothing.
    script("40 key down M\n41 key up M\n");
    std::vector<bool> mapOpen;
    mDriver->onFrame = [&](int64_t) {
        cWindow_KeyboardRemap::mWizard.update(pf::Time::unscaledDeltaTime());
        mapOpen.push_back(mFullmap->mIsActive);
    };
    pf::App::runFrames(50);
    EXPECT_EQ(cWindow_KeyboardRemap::mButtonKB_Inventory.mResolvedKeycode, 'm');
    EXPECT_EQ(cWindow_KeyboardRemap::mWizard.mCurrentlyAssigningIndex, 1);
    EXPECT_EQ(std::count(mapOpen.begin(), mapOpen.end(), true), 0);
    EXPECT_EQ(countLog("Key assigned! Index=109"), 1);
    cWindow_KeyboardRemap::mWizard.processClose();
    EXPECT_FALSE(cWindow_KeyboardRemap::isRemapping());
}
