/*
 * Checks how cAudioClipGroup fills its clips and picks one to play: set-up from a stem and a
 * count, later additions into spare slots, the bundle and gap-filler settings, and the weighted
 * choice of a variation. The tests build local groups, call the setters and read the public fields
 * back, with names() turning the clips into resource paths. A refused addition is seen through
 * LogCapture, which counts the lines written. The choice draws on one random generator shared by
 * the groups, so that test seeds it first.
 */
#include <gtest/gtest.h>

#include <map>

#include "ambience/cAudioClipGroup.h"
#include "core/cUtil.h"
#include "platform/Random.h"
#include "support/LogCapture.h"

namespace {

// The paths come back in slot order, so one comparison checks both the file names and the order in
// which they were added.
std::vector<std::string> names(const cAudioClipGroup& g) {
    std::vector<std::string> out;
    for (int i = 0; i < g.mTotal; i++)
        out.push_back(g.mClip[static_cast<size_t>(i)]->resourceName());
    return out;
}

TEST(ClipGroup, SetUpNamesItsFilesStemThenTwoDigitsUpToNineThenPlainNumbers) {
    struct Case {
        const char* file;
        int size;
        std::vector<std::string> want;
    };
    // A count of one keeps the bare stem with no number, while hit_S_ with a count of two gets 00
    // and 01. Zero or a negative count leaves the group empty.
    const Case cases[] = {
        {"fireloop", 1, {"Audio/SFX/fireloop"}},
        {"hit_S_", 2, {"Audio/SFX/hit_S_00", "Audio/SFX/hit_S_01"}},
        {"x_", 0, {}},
        {"x_", -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.file << " x" << c.size);
        cAudioClipGroup g;
        g.sfx_Set(c.file, 0.5f, c.size, 0, false, 1, 1);
        EXPECT_EQ(names(g), c.want);
        for (int i = 0; i < g.mTotal; i++) {
            EXPECT_EQ(g.mClip[static_cast<size_t>(i)]->mVolumeMult, 0.5f);
            EXPECT_EQ(g.mClip[static_cast<size_t>(i)]->mParentAudioClipGroup, &g);
        }
    }
    // Indexes 0 to 10 cross the point where the padded digit gives way to the plain number: 08,
    // 09, then 10.
    cAudioClipGroup eleven;
    eleven.sfx_Set("s_", 1, 11, 0, false, 1, 1);
    EXPECT_EQ(names(eleven)[8], "Audio/SFX/s_08");
    EXPECT_EQ(names(eleven)[9], "Audio/SFX/s_09");
    EXPECT_EQ(names(eleven)[10], "Audio/SFX/s_10");
    cAudioClipGroup dungeon;
    // Numbering starts at 0, so the last of 53 files is 52.
    dungeon.sfx_Set("Dungeon_", 0.9f, 53, 0, false, 1, 1);
    EXPECT_EQ(names(dungeon).front(), "Audio/SFX/Dungeon_00");
    EXPECT_EQ(names(dungeon).back(), "Audio/SFX/Dungeon_52");
}

TEST(ClipGroup, ProtectionAndAmbienceSettingsComeFromTheSetUp) {
    struct Case {
        int protection;
        bool enabled;
    };
    // A count above zero switches protection on; 0 and -1 switch it off, yet the number is still
    // stored as given in both counters.
    for (const Case c : {Case{1, true}, Case{4, true}, Case{0, false}, Case{-1, false}}) {
        cAudioClipGroup g;
        g.sfx_Set("a", 1, 1, 0, true, 0.3f, c.protection);
        EXPECT_EQ(g.mSFX_CanPlayAgain_ProtectionEnabled, c.enabled) << c.protection;
        EXPECT_EQ(g.mSFXCanPlayAgain_ProtectionEnabled_NumberSimult_Current, c.protection);
        EXPECT_EQ(g.mSFXCanPlayAgain_ProtectionEnabled_NumberSimult_Max, c.protection);
        EXPECT_TRUE(g.mAmbienceOnly_IsLooped);
        EXPECT_FLOAT_EQ(g.mAmbienceOnly_VolumePointsMult, 0.3f);
    }
    // Never set up: no clips, protection on with no plays left.
    cAudioClipGroup fresh;
    EXPECT_EQ(fresh.getClip(), nullptr);
    EXPECT_TRUE(fresh.mSFX_CanPlayAgain_ProtectionEnabled);
    EXPECT_EQ(fresh.mSFXCanPlayAgain_ProtectionEnabled_NumberSimult_Current, 0);
}

// The capacity is fixed at set-up: adding past it refuses with one log line and keeps what was there.
TEST(ClipGroup, AddingWithoutAFreeSlotRefusesWithOneLine) {
    testsupport::LogCapture log;
    cAudioClipGroup sfx;
    // The fourth argument is the capacity in all, not the spare room: two clips out of five leave
    // three slots, which b_ fills exactly without a log line.
    sfx.sfx_Set("a_", 1, 2, 5, false, 1, 1);
    sfx.sfx_AddMore("b_", 0.5f, 3);
    EXPECT_EQ(names(sfx), (std::vector<std::string>{"Audio/SFX/a_00", "Audio/SFX/a_01", "Audio/SFX/b_00",
                                                    "Audio/SFX/b_01", "Audio/SFX/b_02"}));
    EXPECT_TRUE(log.lines.empty());
    // The group is full, so this clip is refused. The call after it asks for zero clips, needs no
    // slot and adds no second line.
    sfx.sfx_AddMore("c_", 1, 1);
    sfx.sfx_AddMore("d_", 1, 0);
    EXPECT_EQ(sfx.mTotal, 5);
    EXPECT_EQ(log.lines.size(), 1u) << log.text();

    log.clear();
    cAudioClipGroup music;
    music.music_Add("early", 1); // before music_SetSize: no array
    // The two log lines counted below belong to early, which had no array to go into, and t2,
    // which finds both slots taken. A refusal does not break the chain of calls.
    music.music_SetSize(2)->music_Add("t0", 0.8f)->music_Add("t1", 1)->music_Add("t2", 1);
    EXPECT_EQ(names(music), (std::vector<std::string>{"Audio/Music/t0", "Audio/Music/t1"}));
    EXPECT_EQ(music.mClip[0]->mVolumeMult, 0.8f);
    EXPECT_EQ(log.lines.size(), 2u) << log.text();
}

TEST(ClipGroup, TheBundleGoesToEveryClipPresentAndEveryClipAddedLater) {
    cAudioClipGroup g;
    g.sfx_Set("a_", 1, 2, 4, false, 1, 1);
    g.setAssetBundle(1);
    g.sfx_AddMore("b_", 1, 2);
    for (int i = 0; i < g.mTotal; i++)
        EXPECT_EQ(g.mClip[static_cast<size_t>(i)]->mAssetBundleIndex_SFX, 1) << i;
    // A later set-up makes its own clips in the first bundle but keeps the group's bundle for what is added after.
    g.sfx_Set("c_", 1, 2, 3, false, 1, 1);
    EXPECT_EQ(g.mClip[0]->mAssetBundleIndex_SFX, 0);
    EXPECT_EQ(g.mClip[1]->mAssetBundleIndex_SFX, 0);
    g.sfx_AddMore("d", 1, 1);
    EXPECT_EQ(g.mClip[2]->mAssetBundleIndex_SFX, 1);
}

TEST(ClipGroup, GapFillerSettersChainAndSetBothCounters) {
    cAudioClipGroup filler, g;
    // The setters hand back the group itself, and the count of plays left starts equal to its
    // maximum.
    EXPECT_EQ(g.music_SetSize(1)->music_SetGapFillerMusic(&filler, 2), &g);
    EXPECT_EQ(g.mMusic_GapFiller, &filler);
    EXPECT_EQ(g.mMusicGapFiller_NumberOfTimesToPlay_CurrentLeft, 2);
    EXPECT_EQ(g.mMusicGapFiller_NumberOfTimesToPlay_Max, 2);
}

// The same variation never plays twice in a row; two strictly alternate; with three or more the one after the
// last has double weight; one file answers itself without touching the last-played index.
TEST(ClipGroup, VariationChoice) {
    cAudioClipGroup::random().seed(5);
    cAudioClipGroup one, two, four;
    one.sfx_Set("a", 1, 1, 0, false, 1, 1);
    two.sfx_Set("b_", 1, 2, 0, false, 1, 1);
    four.sfx_Set("c_", 1, 4, 0, false, 1, 1);
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(one.getClip(), one.mClip[0].get());
    EXPECT_EQ(one.mLastPlayedVariation, -1);
    cAudioClip* last = two.getClip();
    // With two clips, never repeating the last one is the same as strict alternation, so comparing
    // neighbours is enough.
    for (int i = 0; i < 20; i++) {
        cAudioClip* next = two.getClip();
        EXPECT_NE(next, last);
        last = next;
    }
    // After variation k: k+1 (wrapping) comes twice as often as each of the other two.
    std::map<int, int> afterTwo;
    const int draws = 12000;
    for (int i = 0; i < draws; i++) {
        // The index goes back to 2 before each draw, so all samples start from the same state.
        // Variations 3, 0 and 1 then weigh 2, 1 and 1, which gives the shares 0.5, 0.25 and 0.25
        // checked below.
        four.mLastPlayedVariation = 2;
        four.getClip();
        ASSERT_NE(four.mLastPlayedVariation, 2);
        afterTwo[four.mLastPlayedVariation]++;
    }
    EXPECT_NEAR(afterTwo[3] / double(draws), 0.5, 0.03);
    EXPECT_NEAR(afterTwo[0] / double(draws), 0.25, 0.03);
    EXPECT_NEAR(afterTwo[1] / double(draws), 0.25, 0.03);
}

} // namespace
