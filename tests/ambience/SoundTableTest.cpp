/*
 * Builds the music and sound-effect tables from the resource folder and checks the result row by
 * row. The fixture empties both tables and fills them again around each test, so pointers read
 * from their static fields belong to that build alone. Sound-effect fields are reached through a
 * list of names and addresses, which lets the tests count groups, find shared ones and gather file
 * names without naming each field. The last test joins both tables into one set of names and
 * compares it with the packer's own list.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ambience/cAudioClipGroup.h"
#include "ambience/cAudioMusicBH.h"
#include "ambience/cAudioSFXBH.h"
#include "platform/Resources.h"
#include "support/LogCapture.h"
#include "tools/respack/PackSounds.h"

namespace {

class SoundTables : public ::testing::Test {
protected:
    // The resource root has to be set before init, because building the sound-effect table already
    // reads some clips from disk. The resets come first since init on a filled table does nothing,
    // so groups left by an earlier test would otherwise stay in place.
    void SetUp() override {
        pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
        cAudioMusicBH::resetAllForTest();
        cAudioSFXBH::resetAllForTest();
        cAudioMusicBH::init();
        cAudioSFXBH::init();
    }
    void TearDown() override {
        cAudioSFXBH::resetAllForTest();
        cAudioMusicBH::resetAllForTest();
    }
    // Copies the clip names in playing index order. A null group gives an empty list, so callers
    // can pass the unset fields straight in. Only the first mTotal clips are read, and each of
    // those must be non-null.
    static std::vector<std::string> files(const cAudioClipGroup* g) {
        std::vector<std::string> out;
        for (int i = 0; g && i < g->mTotal; i++)
            out.push_back(g->mClip[static_cast<size_t>(i)]->mFileName);
        return out;
    }
};

// 17 music groups, 279 sound-effect group fields made in declaration order, 264 set-ups, 13 shared fields and
// 2 empty ones, and the two voice arrays of three.
TEST_F(SoundTables, TheCensus) {
    EXPECT_EQ(cAudioMusicBH::fields().size(), 17u);
    EXPECT_EQ(cAudioSFXBH::fields().size(), 279u);
    EXPECT_STREQ(cAudioSFXBH::fields().front().name, "sFootsteps_Grass");
    EXPECT_STREQ(cAudioSFXBH::fields().back().name, "fs_FlyL");
    EXPECT_EQ(cAudioSFXBH::setUpCount(), 264);
    // Sharing is found by address: 279 fields less 2 null ones leave 277 pointers, and the set
    // keeps 264 of them, so 13 fields repeat a group that another field already holds.
    std::set<const cAudioClipGroup*> distinct;
    int empty = 0;
    for (const cAudioSFXBH::Field& f : cAudioSFXBH::fields()) {
        // A field holds the address of the static pointer, not a group, so one dereference gives
        // the current group and that may be null.
        if (*f.group == nullptr) {
            empty++;
            continue;
        }
        distinct.insert(*f.group);
    }
    EXPECT_EQ(empty, 2);
    EXPECT_EQ(distinct.size(), 264u);
    for (const cAudioSFXBH::Field& f : cAudioSFXBH::fields())
        if (*f.group) {
            EXPECT_GT((*f.group)->mTotal, 0) << f.name;
        }
    // This is an ASSERT because the lines below index the array up to 2. The order is low, middle,
    // high, and the entries are the same groups as the named fields, not copies.
    ASSERT_EQ(cAudioSFXBH::mVoiceArray_Pain.size(), 3u);
    EXPECT_EQ(cAudioSFXBH::mVoiceArray_Pain[0], cAudioSFXBH::mVoice_Pain_L);
    EXPECT_EQ(cAudioSFXBH::mVoiceArray_Pain[2], cAudioSFXBH::mVoice_Pain_H);
    EXPECT_EQ(cAudioSFXBH::mVoiceArray_Roll[1], cAudioSFXBH::mVoice_Roll_M);
    EXPECT_EQ(cAudioSFXBH::mVoice_Pain_M->mTotal, 8);
    EXPECT_EQ(cAudioSFXBH::mVoice_Roll_H->mTotal, 4);
    // A second build does nothing.
    cAudioClipGroup* const click = cAudioSFXBH::sGUI_ButtonClick;
    // The comparison is by address, not content: groups already handed out have to remain the ones
    // the fields point to.
    cAudioSFXBH::init();
    EXPECT_EQ(cAudioSFXBH::sGUI_ButtonClick, click);
}

// What a save's frame plays is read when the tables are made, from the pack's own files; everything else waits
// for its first play.
TEST_F(SoundTables, ASavesSoundsAreReadWithTheTablesTheRestOnTheirFirstPlay) {
    // An empty list would let the loop below pass without checking a clip, hence the ASSERT that
    // follows.
    const std::vector<cAudioClipGroup*> early = cAudioSFXBH::frameSounds();
    ASSERT_FALSE(early.empty());
    for (const cAudioClipGroup* g : early) {
        ASSERT_NE(g, nullptr);
        ASSERT_GT(g->mTotal, 0);
        for (int i = 0; i < g->mTotal; i++)
            EXPECT_NE(g->mClip[static_cast<size_t>(i)]->mStoredAudioClip, nullptr)
                << g->mClip[static_cast<size_t>(i)]->mFileName;
    }
    // The counterpart to the loop: a group outside the early list has its clip entry, name and
    // volume included, but no audio loaded yet.
    EXPECT_EQ(cAudioSFXBH::sFootsteps_Grass->mClip[0]->mStoredAudioClip, nullptr) << "footsteps load as they play";
}

// Each row gives the settings of one group as they stand after init. Clip settings such as volume,
// path and bundle are read from the first clip only, while protection and looping belong to the
// group.
TEST_F(SoundTables, RowsThatDifferFromTheDefaults) {
    struct Case {
        cAudioClipGroup* group;
        const char* firstFile;
        float volume;
        // A value of -1 means the exact count is not compared for this row. The two rows that use
        // it are projectile groups, whose counts are held to a range at the end of the test.
        int variations;
        int protection; // -1: off
        bool looped;
        int bundle;
    };
    using S = cAudioSFXBH;
    // The rows copy the static pointers, so the array is built inside the test, after SetUp has
    // filled them. Made static, it would keep addresses from whichever build came first.
    const Case cases[] = {
        {S::sFootsteps_Grass, "nd_FS_Grass_00", 0.4216f, 16, -1, false, 0},
        {S::sFootsteps_Sand, "nd_FS_Sand_00", 0.7f, 6, -1, false, 0},
        {S::sGUI_ButtonClick, "gui_ButtonClick3", 0.3f, 1, 1, false, 0},
        {S::sGUI_PageTurn, "gui_PageTurn_00", 0.27f, 5, 1, false, 0},
        {S::sCard_Move, "card_Move_00", 0.9f, 5, -1, false, 0},
        {S::sAmbience_DungeonSounds, "Dungeon_00", 0.9f, 53, 1, false, 0},
        {S::sAmbience_FireLoop, "fireloop", 1, 1, 1, true, 0},
        {S::sAmbience_RainThunder, "nd_WeatherThunder00", 0.3f, 6, 1, true, 0},
        {S::hit_S, "hit_S_00", 0.684f, 17, 4, false, 0},
        {S::hit_M, "hit_M_00", 0.54f, 23, 4, false, 0},
        {S::hit_L, "hit_L_00", 0.54f, 18, 3, false, 0},
        {S::hit_Ghost, "hit_Ghost_00", 0.63f, 9, 1, false, 0},
        {S::sItem_Bind, "sItemBind", 0.8f, 1, 1, false, 1},
        {S::sCompanionToggle_Fail, "sCompanionToggle_Fail", 0.6f, 1, 1, false, 1},
        {S::sProj_Spell_FireBall, "spell_FireBall_00", 1, 9, 1, false, 0},
        {S::sProjectileSpider, "projectileSpider_00", 0.9f, -1, 1, false, 0},
        {S::sProjectileCactus, "projectileCactus_00", 0.56f, -1, 1, false, 0},
        {S::sProj_Weap_L, "sProj_Weap_L_00", 0.5f, 16, 1, false, 0},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.group, nullptr);
        SCOPED_TRACE(c.firstFile);
        // Guards the uses of mClip[0] that follow. The null check comes earlier still, before
        // anything reads through the group.
        ASSERT_GT(c.group->mTotal, 0);
        EXPECT_EQ(c.group->mClip[0]->mFileName, c.firstFile);
        EXPECT_EQ(c.group->mClip[0]->mPath, "Audio/SFX/");
        // Compares floats within a few units in the last place, since values such as 0.4216 have
        // no exact binary form.
        EXPECT_FLOAT_EQ(c.group->mClip[0]->mVolumeMult, c.volume);
        if (c.variations > 0) {
            EXPECT_EQ(c.group->mTotal, c.variations);
        }
        // Protection is two settings, a switch and a limit on simultaneous plays. With -1 the
        // switch must be off and the limit is not looked at; with 4, as for hit_S, it must be on
        // and the limit exactly 4.
        EXPECT_EQ(c.group->mSFX_CanPlayAgain_ProtectionEnabled, c.protection > 0);
        if (c.protection > 0) {
            EXPECT_EQ(c.group->mSFXCanPlayAgain_ProtectionEnabled_NumberSimult_Max, c.protection);
        }
        EXPECT_EQ(c.group->mAmbienceOnly_IsLooped, c.looped);
        EXPECT_EQ(c.group->mClip[0]->mAssetBundleIndex_SFX, c.bundle);
    }
    // The creature projectiles stay within their 3 to 6 variations.
    for (const cAudioSFXBH::Field& f : cAudioSFXBH::fields())
        if (std::string(f.name).rfind("sProjectile", 0) == 0) {
            // The prefix test matches only at position 0, and names starting with "sProj_" fail it
            // at the underscore, so spell and weapon groups are not held to this range. The group
            // is read without a null check, so a field with this prefix must be set.
            EXPECT_GE((*f.group)->mTotal, 3) << f.name;
            EXPECT_LE((*f.group)->mTotal, 6) << f.name;
        }
}

// The shared fields checked here add up to the census's 13: one each for the save, card, book and
// tool pairs, six craft starts that repeat the cooking one, and three craft ambiences that repeat
// the smelting one.
TEST_F(SoundTables, CrosswiseSharedAndEmptyFields) {
    using S = cAudioSFXBH;
    // Opening a gate plays the file named for closing, and the reverse; the same for the door locks.
    EXPECT_EQ(files(S::sMO_Gate_Open), std::vector<std::string>{"mo_Gate_Close"});
    EXPECT_EQ(files(S::sMO_Gate_Close), std::vector<std::string>{"mo_Gate_Open"});
    EXPECT_EQ(files(S::sMO_Door_Unlock), std::vector<std::string>{"moDoor_Locked"});
    EXPECT_EQ(files(S::sMO_Door_Locked), std::vector<std::string>{"moDoor_Unlocked"});
    EXPECT_EQ(files(S::sMO_DoorWood_Open), std::vector<std::string>{"mo_DoorWood_Open"});
    // Shared fields are one group with its own protection and last-played index.
    EXPECT_EQ(S::sGUI_PressStart, S::sGUI_SaveGame);
    // Pointer equality is the point: two groups with the same file would pass a comparison of
    // names, yet each would count its own plays.
    EXPECT_EQ(S::sCard_PickCardWindowOpen, S::sCard_TurnDecider_SpinFinal);
    EXPECT_EQ(S::sItem_Equip_Book, S::sGUI_PageTurn);
    for (cAudioClipGroup* g : {S::rCraft_Smelting_Start, S::rCraft_JewelSmith_Start, S::rCraft_WeaponSmith_Start,
                               S::rCraft_ArmourSmith_Start, S::rCraft_MagicWeaving_Start, S::rCraft_Alchemy_Start})
        EXPECT_EQ(g, S::rCraft_Cooking_Start);
    EXPECT_EQ(files(S::rCraft_Cooking_Start), std::vector<std::string>{"rCraft_Cooking_Use"});
    EXPECT_EQ(S::rCraft_ArmourSmith_Tool, S::rCraft_WeaponSmith_Tool);
    for (cAudioClipGroup* g : {S::rCraft_JewelSmith_Amb, S::rCraft_WeaponSmith_Amb, S::rCraft_ArmourSmith_Amb})
        EXPECT_EQ(g, S::rCraft_Smelting_Amb);
    // One file, separate groups.
    EXPECT_NE(S::sCard_TurnDecider_Finished, S::sCard_TurnDecider_SpinFinal);
    // The files match while the pointers differ, so playing one group leaves the other's
    // protection and last-played index alone.
    EXPECT_EQ(files(S::sCard_TurnDecider_Finished), files(S::sCard_TurnDecider_SpinFinal));
    EXPECT_NE(S::sProj_Spell_PartyAttackBoost, S::sProj_Spell_Regen);
    EXPECT_EQ(files(S::sProj_Spell_PartyDefenceBoost), std::vector<std::string>{"sProj_Spell_Regen"});
    // Null is a valid value for a field, so code that plays through one of these two has to allow
    // for it.
    EXPECT_EQ(S::sProj_Spell_BloodCircle_Create, nullptr);
    EXPECT_EQ(S::sProj_Spell_PoisonCircle_Create, nullptr);
    // The craft stations reach their sounds by kind.
    EXPECT_EQ(S::sCraft_Start[1], S::rCraft_Cooking_Start);
    // The array is indexed by craft kind, so its order must follow the numbering of the kinds.
    // Index 1 is cooking and index 6 magic weaving.
    EXPECT_EQ(S::sCraft_Ambience[6], S::rCraft_MagicWeaving);
}

// Covers track counts, first files and the atmosphere group that fills the gap after a piece, with
// how often that filler may play.
TEST_F(SoundTables, TheMusicTable) {
    using M = cAudioMusicBH;
    struct Case {
        cAudioClipGroup* group;
        int tracks;
        const char* first;
        // The filler is another group from the same table, compared by address, or null where no
        // filler follows. The play limit is 1 even for the rows without a filler.
        cAudioClipGroup* filler;
        int fillerTimes;
    };
    const Case cases[] = {
        {M::rSettlement_Ashwick, 1, "01_Town_Ashwick_Town04", M::mMusic_Overworld_Atmos, 2},
        {M::mMusic_Title, 1, "00_MainTheme", M::mMusic_Overworld_Atmos, 1},
        {M::mMusic_Death, 1, "Death", nullptr, 1},
        {M::mMusic_Boss, 1, "21_Boss", nullptr, 1},
        {M::mMusic_Magus, 1, "22_Magus", M::mMusic_Dungeon_Atmos, 1},
        {M::mMusic_Card, 2, "16_Card_00", M::mMusic_Overworld_Atmos, 1},
        {M::mMusic_Snow, 3, "18_Snow_00_track011", M::mMusic_Overworld_Atmos, 1},
        {M::mMusic_Overworld, 10, "02_Travel_00_001b", M::mMusic_Overworld_Atmos, 1},
        {M::mMusic_Dungeon, 9, "24_Dung_00_vm3_005", M::mMusic_Dungeon_Atmos, 2},
        {M::mMusic_Overworld_Atmos, 7, "33_Atmos_00-001", nullptr, 1},
        {M::mMusic_Dungeon_Atmos, 15, "DungAtmos_00", nullptr, 1},
    };
    int total = 0;
    for (cAudioClipGroup** f : M::fields())
        total += (*f)->mTotal;
    // The rows above hold 51 tracks between them, so the six groups without a row account for the
    // remaining 6. A track added to one of those groups still shows up here.
    EXPECT_EQ(total, 57);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        ASSERT_EQ(c.group->mTotal, c.tracks);
        // mTotal and the vector's size are separate values; a spare slot at the end would leave
        // mTotal right but fail this check.
        EXPECT_EQ(static_cast<int>(c.group->mClip.size()), c.tracks) << "sized to exactly its tracks";
        EXPECT_EQ(c.group->mClip[0]->mFileName, c.first);
        EXPECT_EQ(c.group->mClip[0]->mPath, "Audio/Music/");
        EXPECT_EQ(c.group->mMusic_GapFiller, c.filler);
        EXPECT_EQ(c.group->mMusicGapFiller_NumberOfTimesToPlay_Max, c.fillerTimes);
    }
    EXPECT_FLOAT_EQ(M::mMusic_Title->mClip[0]->mVolumeMult, 0.8f);
    EXPECT_FLOAT_EQ(M::mMusic_Card->mClip[1]->mVolumeMult, 0.7f);
    // Index 14 is the last of the 15 tracks, which shows that the numbering in the names runs
    // through to the end.
    EXPECT_EQ(M::mMusic_Dungeon_Atmos->mClip[14]->mFileName, "DungAtmos_14");
}

// Every name the tables give has its file in the pack, and the pack's sound list is exactly those names.
TEST_F(SoundTables, EveryFileTheTablesNameIsInThePack) {
    // A set, because groups may share a file: sMO-style pairs aside, the two turn-decider groups
    // name one file and it has to count once.
    std::set<std::string> named;
    for (const cAudioSFXBH::Field& f : cAudioSFXBH::fields())
        for (const std::string& n : files(*f.group))
            named.insert("Audio/SFX/" + n);
    for (cAudioClipGroup** f : cAudioMusicBH::fields())
        for (const std::string& n : files(*f))
            named.insert("Audio/Music/" + n);
    // Without a lower bound, empty tables and an empty pack list would agree with each other and
    // the test would pass.
    EXPECT_GT(named.size(), 900u);
    // Table names carry no extension, so it is added for the lookup. The folder prefix is part of
    // the name, which keeps music and effects with equal file names apart.
    for (const std::string& n : named)
        EXPECT_TRUE(pf::Resources::exists(n + ".wav")) << n;
    std::set<std::string> packed;
    // The second value from insert is false when the name was already there, so a sound listed
    // twice is reported by name instead of vanishing into the set.
    for (const respack::PackSound& s : respack::packSoundList())
        EXPECT_TRUE(packed.insert(s.name).second) << s.name << " written twice";
    // Equality works in both directions: a sound packed but named by no group fails just as a
    // named sound left out of the pack does.
    EXPECT_EQ(packed, named);
}

} // namespace
