/*
 * Exercises the key binding file and the rebinding wizard through the static members of
 * cWindow_KeyboardRemap. Reader tests hand bytes straight to loadRemap_BinaryContent, file tests
 * go through loadRemap and saveDefaultMapping in a temporary data folder, and wizard tests feed
 * key states to pf::Input and move the wizard's clock by hand. The bindings, the user-setting flag
 * and the memory of having tried the file are shared static state, so the fixture resets them
 * around each test, and a test calls resetAllForTest itself to stand for a new run.
 */
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "core/cGameTimer.h"
#include "core/cUtil.h"
#include "input/cWindow_KeyboardRemap.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/TempFolder.h"
#include "support/LogCapture.h"

// The key binding file "defaultKeyboard.txt" read from hand-made bytes and from what the writer
// wrote, and the wizard that rebinds the 23 keys.

namespace {

using KB = cWindow_KeyboardRemap;

// Packs each value as four bytes, in the order of the file: version, entry count, then one key
// code per binding. file({2, 0}) is thus 8 bytes with no codes.
std::vector<uint8_t> file(std::initializer_list<int32_t> ints) {
    pf::BinaryWriter w;
    for (int32_t v : ints)
        w.writeInt32(v);
    return w.take();
}

// Follows the order of allBindings, which is also the order of the codes in the file, so an index
// here is a position there.
std::vector<int> currentKeys() {
    std::vector<int> keys;
    for (const cWindow_KeyboardRemap_Sub* b : KB::allBindings())
        keys.push_back(b->mResolvedKeycode);
    return keys;
}

std::vector<int> defaultKeys() {
    std::vector<int> keys;
    for (const cWindow_KeyboardRemap_Sub* b : KB::allBindings())
        keys.push_back(b->mResolvedKeycode_____DEFAULT);
    return keys;
}

// Gives each test its own data folder and log capture, so it sees only the files and lines it
// caused. Bindings and input state are static and outlive the fixture object, hence the reset both
// before and after.
class KeyboardFileTest : public ::testing::Test {
protected:
    TempFolder mTmp;
    testsupport::LogCapture mLog;

    void SetUp() override {
        cUtil::setPlatformType(cUtil::Platform::LinuxPlayer);
        pf::Files::setDataDir(mTmp.path);
        KB::resetAllForTest();
        pf::Input::reset();
    }
    void TearDown() override {
        KB::resetAllForTest();
        pf::Files::setDataDir("");
        pf::Input::reset();
    }
    std::string path() const { return mTmp / KB::FILE_NAME; }
    void put(const std::vector<uint8_t>& bytes) { ASSERT_TRUE(pf::Files::writeAllBytesAtomic(path(), bytes)); }
    std::vector<uint8_t> onDisk() const {
        std::vector<uint8_t> bytes;
        pf::Files::readAllBytes(path(), bytes);
        return bytes;
    }
    int logLines(const std::string& needle) const {
        int n = 0;
        for (const auto& [level, line] : mLog.lines)
            n += line.find(needle) != std::string::npos;
        return n;
    }
};

} // namespace

TEST_F(KeyboardFileTest, ReaderRulesFromByteTables) {
    auto defaults = defaultKeys();
    auto with = [&](std::initializer_list<std::pair<int, int>> changes) {
        auto keys = defaults;
        for (auto [i, k] : changes)
            keys[i] = k;
        return keys;
    };
    std::vector<int32_t> full = {2, 23};
    for (int k = 0; k < 23; ++k)
        full.push_back(200 + k);
    std::vector<int> all200;
    for (int k = 0; k < 23; ++k)
        all200.push_back(200 + k);
    // Does the work of file() for a vector, because an initializer list cannot be filled by a
    // loop.
    auto bytesOf = [](const std::vector<int32_t>& ints) {
        pf::BinaryWriter w;
        for (int32_t v : ints)
            w.writeInt32(v);
        return w.take();
    };
    std::vector<int32_t> thirty = {2, 30};
    for (int k = 0; k < 30; ++k)
        thirty.push_back(100 + k);
    std::vector<int> first23of30;
    for (int k = 0; k < 23; ++k)
        first23of30.push_back(100 + k);

    // The answer and the flag are checked apart because they can disagree: a stream that breaks
    // off among the codes fails, yet still counts as a user setting.
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool ok;
        std::vector<int> keys;
        bool userSetting;
    };
    // Keeps 22 of the 100 bytes: 8 for version and count, 12 for three codes, and 2 of the fourth.
    std::vector<uint8_t> cut = bytesOf(full);
    cut.resize(8 + 4 * 3 + 2); // three whole codes, then half of one
    // Versions below 2 succeed whatever follows: the version 1 case promises 23 codes and holds
    // two. From version 2 on, an accepted count sets the flag, even when it is zero, and codes
    // read before a break stay applied. A count of 1000 is accepted and 1001 refused. In the range
    // case, entries 1 and 2 take the limits 8 and 319, while 7, 320, -1 and 350 leave entries 0,
    // 3, 4 and 5 at their defaults.
    const Case cases[] = {
        {"a full file sets all 23", bytesOf(full), true, all200, true},
        {"version 1 changes nothing and reads", file({1, 23, 200, 201}), true, defaults, false},
        {"version 0 changes nothing", file({0}), true, defaults, false},
        {"a negative version changes nothing", file({-5, 3, 200}), true, defaults, false},
        {"five entries set the first five", file({2, 5, 200, 201, 202, 203, 204}), true,
         with({{0, 200}, {1, 201}, {2, 202}, {3, 203}, {4, 204}}), true},
        {"thirty entries set 23 and skip the rest", bytesOf(thirty), true, first23of30, true},
        {"a newer version reads the same way", file({3, 1, 120}), true, with({{0, 120}}), true},
        {"a count of zero changes nothing", file({2, 0}), true, defaults, true},
        {"cut inside the fourth code keeps three", cut, false, with({{0, 200}, {1, 201}, {2, 202}}), true},
        {"cut inside the count", {2, 0, 0, 0, 23, 0}, false, defaults, false},
        {"empty", {}, false, defaults, false},
        {"three bytes", {2, 0, 0}, false, defaults, false},
        {"a negative count is no binding file", file({2, -1, 200}), false, defaults, false},
        {"a huge count is no binding file", file({2, 1001, 200}), false, defaults, false},
        {"1000 entries are still read",
         [&] {
             std::vector<int32_t> ints = {2, 1000};
             // The 977 surplus entries hold 9, a code within the accepted range, so one that
             // spilled into a binding would show against the expected 150.
             for (int k = 0; k < 1000; ++k)
                 ints.push_back(k < 23 ? 150 : 9);
             return bytesOf(ints);
         }(),
         true, std::vector<int>(23, 150), true},
        {"codes outside 8..319 keep the default", file({2, 6, 7, 8, 319, 320, -1, 350}), true, with({{1, 8}, {2, 319}}),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KB::resetAllForTest();
        // A key the player changed this run before the read is put back to the default by the
        // first initialisation, so the file overrides defaults only.
        pf::BinaryReader r(c.bytes);
        EXPECT_EQ(KB::loadRemap_BinaryContent(r), c.ok);
        EXPECT_EQ(currentKeys(), c.keys);
        EXPECT_EQ(KB::mHasLoadedAUserSetting, c.userSetting);
    }
}

TEST_F(KeyboardFileTest, BadFilesLogOneLineAndLeaveTheFileAlone) {
    // In order: fewer codes than the count promises, a count above the limit, a single byte, and a
    // complete file whose codes 1 to 4 all lie below 8.
    const std::vector<std::vector<uint8_t>> bad = {file({2, 23, 200}), file({2, 5000}), {7}, file({2, 4, 1, 2, 3, 4})};
    for (const auto& bytes : bad) {
        KB::resetAllForTest();
        put(bytes);
        // Cleared per file so that the size check covers this load alone. The search after the
        // loop therefore sees only the last file's line.
        mLog.lines.clear();
        KB::loadRemap();
        EXPECT_EQ(mLog.lines.size(), 1u);
        EXPECT_EQ(onDisk(), bytes);
    }
    EXPECT_EQ(logLines("Load defaultKeyboard remapping: "), 1);
}

TEST_F(KeyboardFileTest, WriteThenReadRoundTripsAndTheFileIsTriedOncePerRun) {
    // Finding no file still uses up the one try of this run, which the second loadRemap below
    // depends on.
    EXPECT_FALSE(KB::loadRemap()) << "no file yet";
    KB::mButtonKB_Map.mResolvedKeycode = 'n';
    KB::mButton_Hotbar_9.mResolvedKeycode = KB::KEY_F5;
    ASSERT_TRUE(KB::saveDefaultMapping());
    EXPECT_TRUE(KB::mHasLoadedAUserSetting) << "a saved binding is a user setting";
    const auto bytes = onDisk();
    // Version, count and 23 codes make 25 integers of four bytes.
    ASSERT_EQ(bytes.size(), 100u);
    pf::BinaryReader head(bytes);
    EXPECT_EQ(head.readInt32(), 2);
    EXPECT_EQ(head.readInt32(), 23);
    EXPECT_EQ(head.readInt32(), 'c');
    const auto saved = currentKeys();

    // The file appeared after this run's one try: it is not read again.
    KB::preset_AsDefaultPC();
    EXPECT_FALSE(KB::loadRemap());
    EXPECT_EQ(currentKeys(), defaultKeys());

    // The next run reads it.
    KB::resetAllForTest();
    EXPECT_TRUE(KB::loadRemap());
    EXPECT_EQ(currentKeys(), saved);
    EXPECT_TRUE(KB::mHasLoadedAUserSetting);
    EXPECT_FALSE(KB::loadRemap());
}

TEST_F(KeyboardFileTest, AFailedWriteKeepsTheOldFile) {
    KB::mButtonKB_Up.mResolvedKeycode = 'i';
    ASSERT_TRUE(KB::saveDefaultMapping());
    const auto old = onDisk();
    KB::resetAllForTest();
    KB::mButtonKB_Up.mResolvedKeycode = 'k';

    // Room for less than one binding file (a size limit holds even for root).
    struct rlimit was {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &was), 0);
    // Writing past the size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored, the write fails with an error that the save can report.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = was;
    small.rlim_cur = 40;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool ok = KB::saveDefaultMapping();
    // Put back before the checks, because the limit applies to the whole process, including what
    // the test run itself writes.
    setrlimit(RLIMIT_FSIZE, &was);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(ok);
    EXPECT_FALSE(KB::mHasLoadedAUserSetting);
    EXPECT_EQ(logLines("Save default defaultKeyboard mapping failed! Exception: "), 1);
    EXPECT_EQ(onDisk(), old);
    // The binding file must be the only name in the folder, so a failed save may not leave a
    // partial or temporary file behind.
    EXPECT_EQ(pf::Files::list(mTmp.path), std::vector<std::string>{KB::FILE_NAME});
}

// The 'i' saved to disk gives the last check its meaning: had the file been read, Up would hold
// 'i' instead of its default 'w'.
TEST_F(KeyboardFileTest, AnNvidiaShieldNeverReadsTheFile) {
    KB::mButtonKB_Up.mResolvedKeycode = 'i';
    ASSERT_TRUE(KB::saveDefaultMapping());
    KB::resetAllForTest();
    // The fixture does not reset these flags, so the Shield answer is cleared by hand once
    // loadRemap has returned.
    cUtil::mNVidiaShield_TestDone = true;
    cUtil::mNVidiaShield_IsShield = true;
    EXPECT_FALSE(KB::loadRemap());
    cUtil::mNVidiaShield_IsShield = false;
    EXPECT_EQ(KB::mButtonKB_Up.mResolvedKeycode, 'w');
}

// ---- The wizard ----------------------------------------------------------------------------------

namespace {

// Runs the wizard without the app loop: release() supplies input frames and wait() supplies time.
// The two are independent, so a delay runs out only through wait(), however many frames have
// passed.
class KeyboardWizardTest : public KeyboardFileTest {
protected:
    cWindow_KeyboardRemap_Wizard& w = KB::mWizard;

    // One frame in which the keys go up (held from the frame before).
    void release(std::initializer_list<int> codes) {
        // A release is a change between frames, so the keys must be down in one frame and up in
        // the next. The wizard is asked only in the second.
        pf::Input::beginFrame();
        for (int c : codes)
            pf::Input::setKeyState(c, true);
        pf::Input::beginFrame();
        for (int c : codes)
            pf::Input::setKeyState(c, false);
        KB::detectButtonPressAndAssign();
    }
    void wait(float s) { w.update(s); }
};

} // namespace

TEST_F(KeyboardWizardTest, PromptsBindOnReleaseAndSaveAfterTheLast) {
    KB::request(nullptr);
    EXPECT_TRUE(KB::isRemapping());
    EXPECT_TRUE(cGameTimer::mPauseConditions[cGameTimer::PAUSECONDITION_GUI_CONTROLLER_REMAPPING]);
    EXPECT_EQ(w.mTextMain, "Press 'Player Menu'\n\nDefault is: C");

    // Held off for 0.5 s after opening.
    release({'x'});
    // The waits on either side of the second release add up to 0.51 s, so both releases come too
    // early and the first binding is still open.
    wait(0.49f);
    release({'x'});
    EXPECT_EQ(w.mCurrentlyAssigningIndex, 0);
    wait(0.02f);

    // A press alone binds nothing: the key is taken when it goes up.
    pf::Input::beginFrame();
    pf::Input::setKeyState('x', true);
    KB::detectButtonPressAndAssign();
    EXPECT_EQ(w.mCurrentlyAssigningIndex, 0);
    pf::Input::beginFrame();
    pf::Input::setKeyState('x', false);
    KB::detectButtonPressAndAssign();
    EXPECT_EQ(KB::mButtonKB_Inventory.mResolvedKeycode, 'x');
    EXPECT_EQ(logLines("Key assigned! Index=120"), 1);
    EXPECT_EQ(w.mCurrentlyAssigningIndex, 1);
    EXPECT_EQ(w.mTextMain, "Press 'Interact'\n\nDefault is: E");

    // 0.2 s between bindings; two releases in one frame give the lower code; Escape binds too.
    release({'z'});
    EXPECT_EQ(w.mCurrentlyAssigningIndex, 1);
    wait(0.21f);
    // 'b' is 98 and 'z' is 122, so 'b' wins although 'z' is listed first.
    release({'z', 'b', 300});
    EXPECT_EQ(KB::mButtonKB_Interact.mResolvedKeycode, 'b');
    EXPECT_EQ(w.mTextMain, "Press 'Interact - Fyued'\n\nDefault is: F");
    wait(0.21f);
    release({KB::KEY_ESCAPE});
    EXPECT_EQ(KB::mButtonKB_Interact_Alternative.mResolvedKeycode, KB::KEY_ESCAPE);
    EXPECT_TRUE(KB::isRemapping());

    // Mouse and pad buttons are outside the keyboard and bind nothing; duplicates are allowed.
    wait(0.21f);
    release({pf::keys::Mouse0, 350});
    EXPECT_EQ(w.mCurrentlyAssigningIndex, 3);
    // Gives bindings 3 to 22 the same key, each 0.21 s after the last to clear the 0.2 s delay.
    // The twentieth release completes the set, which saves the file and closes the wizard.
    for (int i = 3; i < KB::BINDING_COUNT; ++i) {
        wait(0.21f);
        release({'b'});
    }
    EXPECT_FALSE(KB::isRemapping());
    EXPECT_FALSE(cGameTimer::mPauseConditions[cGameTimer::PAUSECONDITION_GUI_CONTROLLER_REMAPPING]);
    EXPECT_EQ(w.mTextMain, "Please wait...");
    EXPECT_EQ(KB::mButton_Hotbar_9.mResolvedKeycode, 'b');
    EXPECT_TRUE(KB::mHasLoadedAUserSetting);
    const auto saved = currentKeys();
    KB::resetAllForTest();
    ASSERT_TRUE(KB::loadRemap());
    EXPECT_EQ(currentKeys(), saved);
}

TEST_F(KeyboardWizardTest, ClicksAreSwallowedDuringTheDelays) {
    using B = cWindow_KeyboardRemap_Wizard::Button;
    // waitBefore counts from the opening, or from the assignment if assignFirst is set, and open
    // says whether the wizard should survive the click. So 0.3 s is too short after opening, where
    // 0.5 s applies, but 0.21 s is enough after an assignment.
    struct Case {
        const char* name;
        float waitBefore;
        bool assignFirst;
        bool open;
    };
    const Case cases[] = {
        {"just opened", 0.3f, false, true},
        {"after the opening delay", 0.51f, false, false},
        {"just after an assignment", 0.1f, true, true},
        {"after the assignment delay", 0.21f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KB::resetAllForTest();
        KB::request(nullptr);
        if (c.assignFirst) {
            wait(0.51f);
            release({'x'});
        }
        wait(c.waitBefore);
        EXPECT_TRUE(w.button_HandleClick(B::Close)) << "claimed either way";
        EXPECT_EQ(KB::isRemapping(), c.open);
    }
    EXPECT_FALSE(pf::Files::exists(path())) << "closing saves nothing";
}

TEST_F(KeyboardWizardTest, CloseKeepsWhatWasAssignedAndDefaultSaves) {
    using B = cWindow_KeyboardRemap_Wizard::Button;
    KB::request(nullptr);
    wait(0.51f);
    release({'x'});
    wait(0.21f);
    // A click on anything else is not claimed and leaves the wizard running, as the Close click
    // after it needs.
    EXPECT_FALSE(w.button_HandleClick(B::Other));
    EXPECT_TRUE(w.button_HandleClick(B::Close));
    EXPECT_FALSE(KB::isRemapping());
    EXPECT_EQ(KB::mButtonKB_Inventory.mResolvedKeycode, 'x') << "kept for the run";
    EXPECT_FALSE(pf::Files::exists(path()));
    EXPECT_FALSE(KB::mHasLoadedAUserSetting);

    KB::request(nullptr);
    EXPECT_EQ(w.mCurrentlyAssigningIndex, 0) << "each opening starts at the first binding";
    wait(0.51f);
    // Unlike Close, Default writes the file and sets the flag, even though the saved keys are just
    // the defaults.
    EXPECT_TRUE(w.button_HandleClick(B::Default));
    EXPECT_FALSE(KB::isRemapping());
    EXPECT_EQ(currentKeys(), defaultKeys());
    EXPECT_TRUE(KB::mHasLoadedAUserSetting);
    pf::BinaryReader r(onDisk());
    EXPECT_EQ(r.readInt32(), 2);
    EXPECT_EQ(r.readInt32(), 23);
    EXPECT_EQ(r.readInt32(), 'c');
}
