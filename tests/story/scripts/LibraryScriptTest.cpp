// The Lorwyck library's folk through the real runner and box: Buhuk's quest and the run of books his check reads
// (the same records the reading of a book fills), the secret room's switch the quest's completion processes, and the
// praise of the others once the quest is done, where Kwihl alone never changes.
#include <gtest/gtest.h>

#include "content/DBCharacterBH.h"
#include "content/DBDialogueBH.h"
#include "content/DBItemBH.h"
#include "content/DBQuestBH.h"
#include "entities/cSoulBindData.h"
#include "items/DBItem.h"
#include "rules/cActionManager.h"
#include "story/scripts/LorwyckLibrary/cDia_LorwyckLibrary_Buhuk.h"
#include "support/ScriptWalk.h"

namespace {
using Names = std::vector<std::string>;
using testsupport::walk_Join;
using testsupport::walk_Run;
using C = DBCharacterBH;
using D = DBDialogueBH;
using I = DBItemBH;
using Q = DBQuestBH;

// Used both as the answer to pick and as the expected entry in the answer list, so it must match
// the game's label character for character.
const std::string SHOP = "[商店] - 买/卖";
constexpr int SWITCH_SECRETROOM = 651;

const Names OFFER = walk_Join({walk_Run("Buhuk.Offer", 1, 4), {"Buhuk.Offer.Player"}, walk_Run("Buhuk.Offer", 5, 9)});
const Names WORTHY = walk_Join({walk_Run("Buhuk.Worthy", 1, 2),
                                {"Buhuk.Worthy.Player.1"},
                                walk_Run("Buhuk.Worthy", 3, 6),
                                {"Buhuk.Worthy.Player.2"},
                                walk_Run("Buhuk.Worthy", 7, 11)});
const Names DONE = walk_Join({walk_Run("Buhuk.Done", 1, 3), {"Buhuk.Done.Player"}});
const Names AGAIN = walk_Run("Buhuk.Again", 1, 3);

// The book rows the librarian asks for: those from the leisure book up to, not including, the secret book that
// carry a reading reward.
std::vector<cItemData*> rewardedBooks() {
    std::vector<cItemData*> out;
    for (int i = I::rLeisure_Book->mIndexInDatabase; i < I::rStoryOfOurVellmoor->mIndexInDatabase; i++)
        if (cItemData* d = DBItem::getSafe(i); d && d->mSoulBound_Reward) out.push_back(d);
    return out;
}

// The secret room's switch outlives the fixture, so it is shut on the way in and on the way out.
// The destructor also runs when a failed ASSERT leaves a test early.
struct Library {
    testsupport::ScriptWorld w;
    cCharacterData* buhuk = w.character(C::rLorwyckLib_Buhuk, "Buhuk", D::rLorwyckLib_Buhuk);
    cQuestData* q = Q::rLibraryQuest;

    Library() { w.switchSet(SWITCH_SECRETROOM, false); }
    ~Library() { w.switchSet(SWITCH_SECRETROOM, false); }
    // Finds the player's record through the book's own index into the record list, not its row in
    // the item table. With three records, 0 to 2 are found, while -1 or 3 gives null. The player
    // keeps ownership, so the pointer must not be kept once the records are cleared.
    cSoulBindData* record(const cItemData* book) const {
        auto& records = w.hero->mPlayerData->mSoulBindData;
        const int s = book->mSoulBound_IndexInArray;
        return s >= 0 && s < static_cast<int>(records.size()) ? records[static_cast<size_t>(s)].get() : nullptr;
    }
    // Every rewarded book of the run read and rewarded, but the one given (and the secret book never).
    void readAllBut(const cItemData* unread) {
        // With nullptr given, no book equals it and all are marked as rewarded. Only the reward
        // flag is written; reading progress stays as it was.
        for (cItemData* b : rewardedBooks())
            if (cSoulBindData* r = record(b)) r->mHasGivenReward = b != unread;
        // Cleared on every call, so a check that comes out true does so with the secret book still
        // unrewarded.
        if (cSoulBindData* r = I::rStoryOfOurVellmoor->mSoulBound_Reward ? record(I::rStoryOfOurVellmoor) : nullptr)
            r->mHasGivenReward = false;
    }
    bool check() const { return cDia_LorwyckLibrary_Buhuk::specialCheck_HasGotAllOtherBooks(w.hero); }
};

TEST(LibraryBuhukScript, TheBookCheckAsksForEveryRewardedBookOfTheRunAndNothingElse) {
    Library l;
    const std::vector<cItemData*> books = rewardedBooks();
    // With fewer than two books, front() and back() below would be the same one and only one end
    // of the run would be tried.
    ASSERT_GE(books.size(), 2u) << "the run holds the rewarded books the librarian asks for";
    // readAllBut passes over a book without a record in silence, and the progress line below
    // dereferences the record, so each must exist first.
    for (cItemData* b : books)
        ASSERT_NE(l.record(b), nullptr) << b->getName();

    l.readAllBut(nullptr);
    EXPECT_TRUE(l.check()) << "the secret book is not asked for";
    // The first and last books are the ones that a range starting too late or stopping too early
    // would miss.
    for (cItemData* unread : {books.front(), books.back()}) {
        l.readAllBut(unread);
        EXPECT_FALSE(l.check()) << unread->getName();
        // Read but its reward not given yet: still not enough.
        l.record(unread)->mProgress = 1.0f;
        EXPECT_FALSE(l.check()) << unread->getName();
    }
    // A book of the run without a reading reward never blocks the check.
    l.readAllBut(books.back());
    cReward* const reward = books.back()->mSoulBound_Reward;
    // The last book is still unread here, so only the missing reward can turn the check true. The
    // item row is shared, and EXPECT lets the test run on to the line that puts the reward back
    // even on failure.
    books.back()->mSoulBound_Reward = nullptr;
    EXPECT_TRUE(l.check());
    books.back()->mSoulBound_Reward = reward;
    // A row missing from the run is passed by.
    l.readAllBut(books.front());
    const auto slot = static_cast<size_t>(books.front()->mIndexInDatabase);
    // Moving the pointer out leaves the slot null while the book itself lives on in the local, so
    // the pointers in the list above stay valid until it is moved back. The unread mark is set
    // beforehand, because readAllBut would no longer find this row.
    std::unique_ptr<cItemData> taken = std::move(DBItem::mData[slot]);
    EXPECT_TRUE(l.check());
    DBItem::mData[slot] = std::move(taken);
    // No player, or a player without records: false.
    EXPECT_FALSE(cDia_LorwyckLibrary_Buhuk::specialCheck_HasGotAllOtherBooks(nullptr));
    auto records = std::move(l.w.hero->mPlayerData->mSoulBindData);
    // A moved-from vector is only promised to be in some valid state; clearing it makes sure that
    // it is empty.
    l.w.hero->mPlayerData->mSoulBindData.clear();
    EXPECT_FALSE(l.check());
    l.w.hero->mPlayerData->mSoulBindData = std::move(records);
}

TEST(LibraryBuhukScript, EachQuestStateHasItsLinesAndReadingEveryBookOpensTheSecretRoom) {
    Library l;
    const std::vector<cItemData*> books = rewardedBooks();
    ASSERT_FALSE(books.empty());
    struct Case {
        const char* what;
        int stage;
        const cItemData* unread;
        float revived;
        Names said;
        std::vector<int> actions;
        int stageAfter;
    };
    // Reading everything before the quest starts still gives only the offer and stage 0; the
    // worthy lines need another talk. The revived case has stage 0 and all books read, which would
    // otherwise complete the quest, so it shows that being revived is decided first.
    const Case cases[] = {
        {"not started", -1, books.front(), 0, OFFER, {cActionManager::GAME_QUEST_START}, 0},
        {"not started, every book read", -1, nullptr, 0, OFFER, {cActionManager::GAME_QUEST_START}, 0},
        {"one book unread", 0, books.back(), 0, AGAIN, {}, 0},
        {"every book read", 0, nullptr, 0, WORTHY, {cActionManager::GAME_QUEST_SET}, 1},
        {"complete", 1, nullptr, 0, DONE, {}, 1},
        {"revived", 0, nullptr, 10.0f, {"Buhuk.Revived.1"}, {}, 0},
    };
    // The cases share one world, so switch, stage, revival and books are all set before each talk;
    // nothing carries over from the case before.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        l.w.switchSet(SWITCH_SECRETROOM, false);
        l.w.quest(l.q, k.stage);
        l.w.revived(l.buhuk, k.revived);
        l.readAllBut(k.unread);
        const testsupport::Walk walk = l.w.talk(l.buhuk);
        EXPECT_TRUE(walk.ended);
        EXPECT_EQ(walk.names(), k.said);
        EXPECT_EQ(walk.actionsRun, k.actions);
        EXPECT_TRUE(l.w.questAt(l.q, k.stageAfter));
        // Only the quest's own completion opens the room.
        const bool opened = std::string(k.what) == "every book read";
        EXPECT_EQ(DBSwitch::hasBeenActivatedSafe(SWITCH_SECRETROOM), opened);
        if (opened) {
            EXPECT_EQ(l.q->mState, 2) << "the stage completes the quest";
        }
    }
    l.w.revived(l.buhuk, 0);
}

TEST(LibraryBuhukScript, WithoutHisQuestBoundHeOnlySendsThePlayerToRead) {
    Library l;
    l.w.quest(l.q, 0);
    l.readAllBut(nullptr);
    cQuestData* const bound = D::rLorwyckLib_Buhuk->mQuestRelated;
    // Stage 0 with all books read would give the worthy lines if the quest were bound, so the
    // change of lines comes from the unbinding alone. The script object is shared between tests,
    // hence the binding is put back right after the talk.
    D::rLorwyckLib_Buhuk->mQuestRelated = nullptr;
    const testsupport::Walk walk = l.w.talk(l.buhuk);
    D::rLorwyckLib_Buhuk->mQuestRelated = bound;
    EXPECT_TRUE(walk.ended);
    EXPECT_EQ(walk.names(), AGAIN);
    EXPECT_TRUE(walk.actionsRun.empty());
    EXPECT_FALSE(DBSwitch::hasBeenActivatedSafe(SWITCH_SECRETROOM));
}

TEST(LibraryFolkScripts, TheirLinesTurnToPraiseOnceTheQuestIsDoneButKwihlsNeverChange) {
    testsupport::ScriptWorld w;
    struct Folk {
        const char* who;
        cCharacterData** row;
        cDia** script;
        // Stages -1 and 0 expect the first list and stage 1 the second. Kwihl has the same run in
        // both, which is how his unchanging lines are checked by the common loop.
        Names before, after, revived;
    };
    const Names paarchmehnt = {"Paarchmehnt.Hello"};
    const Folk folk[] = {
        {"Firenth",
         &C::rLorwyckLib_Firenth,
         &D::rLorwyckLib_Firenth,
         walk_Run("Firenth.Before", 1, 4),
         walk_Run("Firenth.Done", 1, 4),
         {"Firenth.Revived.1"}},
        {"Gloorndi",
         &C::rLorwyckLib_Gloorndi,
         &D::rLorwyckLib_Gloorndi,
         walk_Run("Gloorndi.Before", 1, 5),
         walk_Run("Gloorndi.Done", 1, 6),
         {"Gloorndi.Revived.1"}},
        {"Kwihl",
         &C::rLorwyckLib_Kwihl,
         &D::rLorwyckLib_Kwihl,
         walk_Run("Kwihl", 1, 3),
         walk_Run("Kwihl", 1, 3),
         {"Kwihl.Revived.1"}},
        {"Paarchmehnt",
         &C::rLorwyckLib_Paarchmehnt,
         &D::rLorwyckLib_Paarchmehnt,
         walk_Join(
             {paarchmehnt, walk_Run("Paarchmehnt.Before", 1, 3), {"Paarchmehnt.Question", "Paarchmehnt.Farewell"}}),
         walk_Join({paarchmehnt, walk_Run("Paarchmehnt.Done", 1, 2), {"Paarchmehnt.Question", "Paarchmehnt.Farewell"}}),
         {"Paarchmehnt.Revived.1"}},
    };
    for (const Folk& f : folk) {
        cCharacterData* c = w.character(*f.row, f.who, *f.script);
        for (int stage : {-1, 0, 1}) {
            SCOPED_TRACE(std::string(f.who) + " quest at " + std::to_string(stage));
            w.quest(Q::rLibraryQuest, stage);
            // The same answer is handed to all four, though only Paarchmehnt's expected lines hold
            // a question. Before the quest is done his talk has six names: the greeting, three
            // lines, the question and the farewell; afterwards it has five.
            const testsupport::Walk walk = w.talk(c, {"Paarchmehnt.Goodbye"});
            EXPECT_TRUE(walk.ended);
            EXPECT_EQ(walk.names(), stage == 1 ? f.after : f.before);
            EXPECT_TRUE(walk.actionsRun.empty());
        }
        // The quest is still at stage 1 from the loop above, so the revived line is seen to
        // replace the praise.
        w.revived(c, 30.0f);
        EXPECT_EQ(w.talk(c).names(), f.revived) << f.who;
        w.revived(c, 0);
    }
}

TEST(LibraryPaarchmehntScript, HisShopIsOfferedWhileBoundAndTheShopAnswerEndsAtTheShop) {
    testsupport::ScriptWorld w;
    cCharacterData* c = w.character(C::rLorwyckLib_Paarchmehnt, "Paarchmehnt", D::rLorwyckLib_Paarchmehnt);
    // The shop must be bound to begin with, or the first half would have no shop answer to choose.
    ASSERT_NE(D::rLorwyckLib_Paarchmehnt->mShopRelated, nullptr);
    const testsupport::Walk shopping = w.talk(c, {SHOP});
    ASSERT_NE(shopping.question(), nullptr);
    EXPECT_EQ(shopping.question()->answers, (Names{SHOP, "Paarchmehnt.Goodbye"}));
    ASSERT_FALSE(shopping.nodes.empty());
    // The shop is the last node, so picking it ends the talk without the farewell line that the
    // goodbye answer leads to.
    EXPECT_EQ(shopping.nodes.back().kind, "shop");
    EXPECT_TRUE(shopping.ended);

    cShopData* const bound = D::rLorwyckLib_Paarchmehnt->mShopRelated;
    D::rLorwyckLib_Paarchmehnt->mShopRelated = nullptr;
    const testsupport::Walk unbound = w.talk(c);
    // Put back before the next ASSERT, which returns from the test on failure and would otherwise
    // leave the shared script without its shop.
    D::rLorwyckLib_Paarchmehnt->mShopRelated = bound;
    ASSERT_NE(unbound.question(), nullptr);
    EXPECT_EQ(unbound.question()->answers, (Names{"Paarchmehnt.Goodbye"}));
    EXPECT_TRUE(unbound.ended);
}

} // namespace
