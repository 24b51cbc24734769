// The tutorial rows: each one-time explanation once, the speed run's silence and the save block.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "../ui/GUIFixture.h"
#include "content/DBLiteratureBH.h"
#include "content/DBTutorialBH.h"
#include "core/cGameSettings.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "menus/cWindow_Literature.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "support/MessageQueue.h"
#include "text/cLanguage.h"
#include "ui/messages/cWindow_Message.h"

namespace {
using T = DBTutorialBH;

// Fixture for the tutorial rows. Their states are reached through static members, so SetUp reloads
// the databases before each test, and a test then feeds notify calls and reads the outcome in
// three places: the row's mState, the queued messages and the reader's mLiteratureData. Two
// entities are set as players, but only hero is controlled by a seat; stray stands for a player
// entity that nobody controls.
class TutorialFlags : public GUIFixture {
protected:
    DBTutorialBH tutorials;
    DBLiteratureBH books;
    cWindow_Literature* reader = nullptr;
    cEntity hero;
    cEntity stray;
    cPlayer* seat = nullptr;

    void SetUp() override {
        GUIFixture::SetUp();
        books.loadDatabase();
        tutorials.loadDatabase();
        reader = cWindow_Literature::createInScene();
        hero.setAsPlayer();
        stray.setAsPlayer();
        seat = cPlayer::staticContainer_CreateNewPlayer();
        seat->setCurrentlyControllingEntity(&hero, false);
    }
    void TearDown() override {
        // The mode is a static setting, so it would stay on for later tests if it were not cleared
        // here.
        cGameSettings::MODE_SPEEDRUN = false;
        cWindow_Message::resetAll();
        cPlayer::staticContainer_Clear();
        GUIFixture::TearDown();
    }
    static std::vector<uint8_t> block() {
        pf::BinaryWriter w;
        T::toSaveString(w);
        return w.bytes();
    }
    // Builds a save block by hand, each value as one 32-bit integer: the row count first, then one
    // state per row.
    static std::vector<uint8_t> blockOf(std::vector<int32_t> ints) {
        pf::BinaryWriter w;
        for (int32_t v : ints)
            w.writeInt32(v);
        return w.bytes();
    }
};

// The order matters to saves: a block holds states by position and no row names, so swapping two
// rows would hand each the other's saved state.
TEST_F(TutorialFlags, TheFourRowsStandInCreationOrder) {
    ASSERT_EQ(DBTutorial::mTotal, 4);
    const std::vector<cTutorialData*> named = {T::mAbilityCoinSpending, T::mCompanion, T::mCardAshwick,
                                               T::mCardTutorial};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(DBTutorial::get(i), named[static_cast<size_t>(i)]);
        EXPECT_EQ(named[static_cast<size_t>(i)]->mIndexInDatabase, i);
    }
    // The indexes just outside 0..3 on either side give null.
    EXPECT_EQ(DBTutorial::getSafe(-1), nullptr);
    EXPECT_EQ(DBTutorial::getSafe(4), nullptr);
}

TEST_F(TutorialFlags, ACoinCollectedByNoPlayerStillAdvancesAndTheMenuThenExplains) {
    T::notify_Ability_GotCoin(&stray);
    EXPECT_TRUE(testsupport::queuedMessages().empty());
    EXPECT_EQ(T::mAbilityCoinSpending->mState, T::ABILITYCOINSPENDING_GOT_COIN);
    EXPECT_TRUE(T::notify_Ability_ShouldPlayerMenuDisplayStar());
    T::notify_Ability_OpenedAbilityMenu(&hero);
    // An assert, because the next lines index the first message and must not run on an empty
    // queue.
    ASSERT_EQ(testsupport::queuedMessages().size(), 1u);
    EXPECT_EQ(testsupport::queuedMessages()[0]->mTitle, cLanguage::TUTORIAL_TITLE_GENERIC);
    EXPECT_EQ(testsupport::queuedMessages()[0]->mDescription, cLanguage::TUTORIAL_ABILITY_OPENEDMENU());
    EXPECT_EQ(T::mAbilityCoinSpending->mState, T::ABILITYCOINSPENDING_SHOWN_MESSAGE);
    EXPECT_FALSE(T::notify_Ability_ShouldPlayerMenuDisplayStar());
    // Both explanations are given: later coins and openings say nothing.
    T::notify_Ability_GotCoin(&hero);
    T::notify_Ability_OpenedAbilityMenu(&hero);
    EXPECT_EQ(testsupport::queuedMessages().size(), 1u);
}

TEST_F(TutorialFlags, OpeningTheMenuBeforeAnyCoinShowsNothing) {
    T::notify_Ability_OpenedAbilityMenu(&hero);
    EXPECT_TRUE(testsupport::queuedMessages().empty());
    // The state stays 0, so opening the menu early does not use up the coin explanation that
    // follows.
    EXPECT_EQ(T::mAbilityCoinSpending->mState, 0);
    T::notify_Ability_GotCoin(&hero);
    ASSERT_EQ(testsupport::queuedMessages().size(), 1u);
    EXPECT_EQ(testsupport::queuedMessages()[0]->mDescription, cLanguage::TUTORIAL_ABILITY_GOTCOIN());
}

TEST_F(TutorialFlags, TheCompanionBookOpensOnceForTheMainPlayerWhenNoSeatIsNamed) {
    T::notify_Companion_Unlocked(nullptr);
    EXPECT_EQ(reader->mLiteratureData, DBLiteratureBH::rTutorial_Companion);
    EXPECT_EQ(T::mCompanion->mState, T::COMPANION_NOWUNLOCKED);
    // Cleared so that a second opening would show; the book left from the first call would hide
    // the difference.
    reader->mLiteratureData = nullptr;
    T::notify_Companion_Unlocked(seat);
    EXPECT_EQ(reader->mLiteratureData, nullptr);
}

TEST_F(TutorialFlags, TheHelpButtonOpensTheRulesEveryTimeTheWindowOnlyTheFirst) {
    // The cases share one row state, so their order counts. The first call finds state 0, opens
    // the rules and leaves CARDTUTORIAL_DONE; the second is stopped by that state; the forced
    // calls open the rules despite it.
    struct Case {
        bool force;
        bool opens;
    };
    // In order: the window's first opening, its second, then the help button twice.
    for (auto [force, opens] : {Case{false, true}, Case{false, false}, Case{true, true}, Case{true, true}}) {
        reader->mLiteratureData = nullptr;
        T::notify_CardTutorial(seat, force);
        EXPECT_EQ(reader->mLiteratureData, opens ? DBLiteratureBH::rTutorial_Card : nullptr) << force;
        EXPECT_EQ(T::mCardTutorial->mState, T::CARDTUTORIAL_DONE);
    }
    // Without a seat there is nobody to read it.
    reader->mLiteratureData = nullptr;
    // Forced, so the finished state cannot be what keeps the book shut: only the missing seat can.
    // The companion notice differs, as it falls back to the main player.
    T::notify_CardTutorial(nullptr, true);
    EXPECT_EQ(reader->mLiteratureData, nullptr);
}

TEST_F(TutorialFlags, ASpeedRunShowsNoneAndChangesNoState) {
    cGameSettings::MODE_SPEEDRUN = true;
    T::notify_Ability_GotCoin(&hero);
    // Set by hand, since the mode ignores the coin above. In this state, opening the menu would
    // normally queue a message, so the silence is due to the mode alone.
    T::mAbilityCoinSpending->mState = T::ABILITYCOINSPENDING_GOT_COIN;
    T::notify_Ability_OpenedAbilityMenu(&hero);
    T::notify_Companion_Unlocked(seat);
    T::notify_CardTutorial(seat, true);
    EXPECT_TRUE(testsupport::queuedMessages().empty());
    EXPECT_EQ(reader->mLiteratureData, nullptr);
    EXPECT_EQ(T::mAbilityCoinSpending->mState, T::ABILITYCOINSPENDING_GOT_COIN);
    EXPECT_EQ(T::mCompanion->mState, 0);
    EXPECT_EQ(T::mCardTutorial->mState, 0);
    // The star is a reading, not a showing: it still answers.
    EXPECT_TRUE(T::notify_Ability_ShouldPlayerMenuDisplayStar());
}

TEST_F(TutorialFlags, ANewGameBlockIsTwentyBytesAndReadsBack) {
    // The count 4 and four zero states make five integers of 4 bytes, 20 in all.
    EXPECT_EQ(block(), blockOf({4, 0, 0, 0, 0}));
    T::mAbilityCoinSpending->mState = 2;
    T::mCardTutorial->mState = 1;
    const std::vector<uint8_t> saved = block();
    // Wipes the states after saving, so the values checked below can only come from the block,
    // here the integers 4, 2, 0, 0, 1.
    tutorials.resetToEmpty_ForNewGame();
    pf::BinaryReader r(saved);
    ASSERT_TRUE(T::parseFromSaveString_(r));
    EXPECT_EQ(T::mAbilityCoinSpending->mState, 2);
    EXPECT_EQ(T::mCompanion->mState, 0);
    EXPECT_EQ(T::mCardTutorial->mState, 1);
}

TEST_F(TutorialFlags, ReadingBlocks) {
    struct Case {
        const char* label;
        std::vector<int32_t> ints;
        bool ok;
        std::vector<int> states; // rows 0..3 after the read
    };
    // The first integer is the count the block claims. {2, 1, 1} sets rows 0 and 1 and leaves the
    // others at 0; {3, 1} claims three states but holds one, so the read fails.
    const std::vector<Case> cases = {
        {"fewer rows keep their new-game state", {2, 1, 1}, true, {1, 1, 0, 0}},
        {"no rows", {0}, true, {0, 0, 0, 0}},
        {"a count above the four rows", {5, 1, 1, 1, 1, 1}, false, {0, 0, 0, 0}},
        {"ends early", {3, 1}, false, {0, 0, 0, 0}},
        {"a negative count", {-1}, false, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Without this, states read by one case would carry into the next and spoil the zeros
        // expected of rows a short block does not reach.
        tutorials.resetToEmpty_ForNewGame();
        pf::BinaryReader r(blockOf(c.ints));
        EXPECT_EQ(T::parseFromSaveString_(r), c.ok) << c.label;
        // After a refused read only the return value is checked; the states listed for those cases
        // are not compared.
        if (!c.ok) continue;
        for (int i = 0; i < 4; i++)
            EXPECT_EQ(DBTutorial::get(i)->mState, c.states[static_cast<size_t>(i)]) << c.label;
    }
}
} // namespace
