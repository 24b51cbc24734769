// The named characters' block of the save game, read and written by the real table the game loads: the record
// layout byte by byte, the two versions, the records a shorter or damaged block leaves alone, and the positions a
// character is saved at.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "SaveWorld.h"
#include "ambience/cSchedule.h"
#include "content/DBCharacterBH.h"
#include "core/cGameSettings.h"
#include "entities/DBCharacter.h"
#include "entities/cCharacterData.h"
#include "entities/cEntity.h"
#include "entities/cEntityPlaceholder.h"
#include "minigames/cards/cCardInventory_CharacterUnique.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "platform/Object.h"
#include "support/LogCapture.h"

namespace {

using C = DBCharacterBH;
using savesfixture::SaveWorld;

class CharacterBlock : public ::testing::Test {
protected:
    SaveWorld world;

    void SetUp() override { SaveWorld::newGame(); }
    void TearDown() override {
        cGameSettings::MODE_ROGUELIKE = false;
        for (auto& c : DBCharacter::mData)
            if (c) c->mLinkedPlaceholder = nullptr;
    }
    static std::vector<uint8_t> written() {
        pf::BinaryWriter w;
        C::toSaveString(w);
        return w.bytes();
    }
    static bool read(const std::vector<uint8_t>& b, int32_t vNum = 3) {
        pf::BinaryReader r(b);
        return C::parseFromSaveString_(r, vNum);
    }
    // One record in either version, in the block's little-endian layout.
    struct Record {
        int32_t ai = 300;
        bool spoken = false;
        int32_t state = 1, schedule = 0;
        float relationship = 0.5f;
        bool ignored = false;
        float x = 0, y = 0;
        int32_t map = 0;
        bool deck = false;
    };
    static std::vector<uint8_t> block(int32_t version, int32_t count, const std::vector<Record>& rs) {
        pf::BinaryWriter w;
        w.writeInt32(version);
        w.writeInt32(count);
        for (const Record& r : rs) {
            w.writeInt32(r.ai);
            w.writeBool(r.spoken);
            w.writeInt32(r.state);
            w.writeInt32(r.schedule);
            w.writeFloat(r.relationship);
            if (version == 3) w.writeBool(r.ignored);
            w.writeFloat(r.x);
            w.writeFloat(r.y);
            w.writeInt32(r.map);
            w.writeBool(r.deck);
            if (r.deck) {
                // A beaten deck of two cards, none collected.
                w.writeBool(true);
                w.writeInt32(2);
                w.writeInt32(0);
                w.writeInt32(1);
                w.writeInt32(0);
            }
        }
        return w.bytes();
    }
};

// The record of a banker at home in a new game, written out by hand: 31 bytes in version 3, 30 in version 2.
TEST_F(CharacterBlock, ARecordsBytesAreTheLayoutInBothVersions) {
    const std::vector<uint8_t> v3 = {
        0x03, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, // version 3, one record
        0x2E, 0x01, 0x00, 0x00,                         // AI type 302
        0x01,                                           // spoken to
        0x02, 0x00, 0x00, 0x00,                         // dead
        0x06, 0x00, 0x00, 0x00,                         // walking home
        0x00, 0x00, 0x40, 0x3F,                         // relationship 0.75
        0x01,                                           // schedule ignored
        0x00, 0x40, 0xBC, 0x43, 0x00, 0x60, 0x13, 0x44, // x 376.5, y 589.5
        0x04, 0x00, 0x00, 0x00,                         // map 4
        0x00,                                           // no deck
    };
    ASSERT_EQ(v3.size(), 8u + 31u);
    cCharacterData* first = DBCharacter::getSafe(0);
    ASSERT_TRUE(read(v3));
    EXPECT_EQ(first->mResolvedAIType, 302);
    EXPECT_TRUE(first->mHasSpokenTo_Once);
    EXPECT_EQ(first->mEntityState_Current, cEntityPlaceholder::STATE_DEAD);
    EXPECT_EQ(first->mScheduleState_Current, 6);
    EXPECT_FLOAT_EQ(first->mRelationship_WithPlayer_Current, 0.75f);
    EXPECT_TRUE(first->mSchedule_Ignore);
    EXPECT_FLOAT_EQ(first->mMapPosition_Current_.mX, 376.5f);
    EXPECT_FLOAT_EQ(first->mMapPosition_Current_.mY, 589.5f);
    EXPECT_EQ(first->mMapPosition_Current_.mMapIndex, 4);
    // The writer lays the record out the same way (the first character keeps whatever deck the table gave it).
    const std::vector<uint8_t> out = written();
    ASSERT_GT(out.size(), 8u + 31u);
    EXPECT_EQ(std::vector<uint8_t>(out.begin() + 8, out.begin() + 8 + 30),
              std::vector<uint8_t>(v3.begin() + 8, v3.end() - 1));
    EXPECT_EQ(out[8 + 30], first->mCardInventory ? 1 : 0);

    // Version 2 has no schedule-ignored byte: the flag keeps its new-game value.
    SaveWorld::newGame();
    std::vector<uint8_t> v2 = v3;
    v2[0] = 0x02;
    v2.erase(v2.begin() + 8 + 4 + 1 + 4 + 4 + 4);
    ASSERT_EQ(v2.size(), 8u + 30u);
    ASSERT_TRUE(read(v2));
    EXPECT_FALSE(first->mSchedule_Ignore);
    EXPECT_FLOAT_EQ(first->mRelationship_WithPlayer_Current, 0.75f);
    EXPECT_EQ(first->mMapPosition_Current_.mMapIndex, 4);
}

TEST_F(CharacterBlock, ALateGameBlockComesBackByteForByte) {
    cCharacterData* king = C::rLorwyck_KingLorwyck;
    king->mHasSpokenTo_Once = true;
    king->mRelationship_WithPlayer_Current = 0.9f;
    C::rBoss_HouseOfRy_->mEntityState_Current = cEntityPlaceholder::STATE_DEAD;
    C::rAshwick_Flein->mSchedule_Ignore = false;
    C::rRogue_Rogihr->mResolvedAIType = 300;
    C::rLorwyck_Werline->mScheduleState_Current = cSchedule::STATE_ATWORK;
    C::rLorwyck_Werline->mMapPosition_Current_.set(195.5f, 611.5f, 0);
    for (auto& c : DBCharacter::mData)
        if (c && c->mCardInventory) c->mCardInventory->mHasBeenBeaten = true;
    const std::vector<uint8_t> before = written();
    SaveWorld::newGame();
    EXPECT_FALSE(king->mHasSpokenTo_Once);
    ASSERT_TRUE(read(before));
    EXPECT_EQ(written(), before);
    EXPECT_FLOAT_EQ(king->mRelationship_WithPlayer_Current, 0.9f);
    EXPECT_FALSE(C::rAshwick_Flein->mSchedule_Ignore);
}

TEST_F(CharacterBlock, CutAtAnyByteTheBlockFailsWithOnlyItsTwoLines) {
    const std::vector<uint8_t> full = written();
    for (size_t cut = 0; cut < full.size(); cut++) {
        SaveWorld::newGame();
        testsupport::LogCapture log;
        EXPECT_FALSE(read(std::vector<uint8_t>(full.begin(), full.begin() + static_cast<long>(cut)))) << cut;
        size_t own = 0;
        for (const auto& [level, line] : log.lines)
            own += line.rfind("vnum=", 0) != 0 && line.rfind("Loading Character total=", 0) != 0 &&
                   line.find("cMapPosition parseFromSaveString failed") == std::string::npos;
        EXPECT_EQ(own, 0u) << cut;
        EXPECT_EQ(log.countHolding("vnum=3"), cut >= 4 ? 1u : 0u) << cut;
        EXPECT_EQ(log.countHolding("Loading Character total=209, should be =209"), cut >= 8 ? 1u : 0u) << cut;
    }
}

// What a block holds decides what it changes; every case starts from a new game.
TEST_F(CharacterBlock, ShortStrayDeckRoguelikeAndCryptBossBlocks) {
    cCharacterData* crypt = C::rBoss_RilesunCrypt_;
    ASSERT_EQ(crypt->mIndexInDatabase, 169);
    const Record away{.ai = 301, .spoken = true, .x = 20.5f, .y = 21.5f, .map = 2};
    struct Case {
        const char* what;
        int32_t version;
        bool rogue;
        std::vector<Record> records;
        bool ok;
        // Where the last record's character stands afterwards: the block's position or its home.
        bool lastAtHome;
    };
    // The first character without a deck gets a deck record all the same; the one after it is read in step.
    int stray = 0;
    while (DBCharacter::getSafe(stray)->mCardInventory)
        stray++;
    std::vector<Record> strayDeck(static_cast<size_t>(stray) + 2, away);
    strayDeck[static_cast<size_t>(stray)].deck = true;
    std::vector<Record> toCrypt(170, away);
    const std::vector<Case> cases = {
        {"a shorter block", 3, false, {away}, true, false},
        {"a deck flagged for a character without one", 3, false, strayDeck, true, false},
        {"roguelike, version 3", 3, true, {away, away}, true, true},
        {"roguelike, version 2", 2, true, {away, away}, true, false},
        {"the crypt boss, version 3", 3, false, toCrypt, true, true},
        {"the crypt boss, version 2", 2, false, toCrypt, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        SaveWorld::newGame();
        cGameSettings::MODE_ROGUELIKE = k.rogue;
        const int32_t n = static_cast<int32_t>(k.records.size());
        ASSERT_EQ(read(block(k.version, n, k.records)), k.ok);
        cGameSettings::MODE_ROGUELIKE = false;
        cCharacterData* last = DBCharacter::getSafe(n - 1);
        EXPECT_EQ(last->mResolvedAIType, 301);
        EXPECT_TRUE(last->mHasSpokenTo_Once);
        const cMapPosition& want = k.lastAtHome ? last->mMapPosition_NewGameDefault : cMapPosition(20.5f, 21.5f, 2);
        EXPECT_TRUE(last->mMapPosition_Current_.isSameAs(want)) << last->mName;
        // The record after the last one read keeps its new-game state.
        cCharacterData* after = DBCharacter::getSafe(n);
        EXPECT_FALSE(after->mHasSpokenTo_Once);
        EXPECT_TRUE(after->mMapPosition_Current_.isSameAs(after->mMapPosition_NewGameDefault));
        EXPECT_EQ(after->mResolvedAIType, after->mResolvedAIType_DefaultNewGame);
    }
}

TEST_F(CharacterBlock, AVersionOrCountItCannotReadFailsTheBlock) {
    const Record home{};
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool ok;
    };
    std::vector<uint8_t> nanPosition = block(3, 1, {Record{.x = 0, .y = 0}});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::memcpy(&nanPosition[8 + 18], &nan, 4);
    const std::vector<Case> cases = {
        {"version 4", block(4, 1, {home}), false},
        {"version 1", block(1, 0, {}), false},
        {"a negative count", block(3, -1, {}), false},
        {"no records", block(3, 0, {}), true},
        {"more records than the table", block(3, 210, std::vector<Record>(210, home)), false},
        {"a count beyond the bytes", block(3, 5, {home}), false},
        {"a position that is no number", nanPosition, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        SaveWorld::newGame();
        testsupport::LogCapture log;
        EXPECT_EQ(read(k.bytes), k.ok);
        EXPECT_EQ(log.countHolding("vnum="), 1u);
    }
}

// Saved where the character is: its live body, else its record on the loaded map, else its own position.
TEST_F(CharacterBlock, ACharacterIsSavedWhereItStands) {
    cCharacterData* c = C::rAshwick_Bluhndihr;
    ASSERT_EQ(c->mCardInventory, nullptr);
    pf::Object* body = pf::Object::create("walker");
    cEntity* e = body->addComponent<cEntity>();
    cEntityPlaceholder placeholder;
    struct Case {
        const char* what;
        bool withPlaceholder, withEntity;
        float x;
    };
    const Case cases[] = {
        {"its record", false, false, 376.5f},
        {"its placeholder", true, false, 380.5f},
        {"its live entity", true, true, 384.5f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        placeholder.mMapPosition.set(380.5f, 589.5f, 0);
        placeholder.mLinkedEntity = k.withEntity ? e : nullptr;
        e->mMapPosition->set(384.5f, 589.5f, 0);
        c->mLinkedPlaceholder = k.withPlaceholder ? &placeholder : nullptr;
        const std::vector<uint8_t> b = written();
        c->mLinkedPlaceholder = nullptr;
        SaveWorld::newGame();
        ASSERT_TRUE(read(b));
        EXPECT_FLOAT_EQ(c->mMapPosition_Current_.mX, k.x);
    }
    pf::Object::destroy(body);
}

} // namespace
