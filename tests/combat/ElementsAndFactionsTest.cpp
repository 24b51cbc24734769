/*
 * Covers the element and faction tables and the cElementStats arithmetic used with them. Rows,
 * totals and relations live in static members, so each table test runs loadDatabase on a local
 * object before it looks at anything. Both tables have a fixed number of slots, 7 for elements and
 * 40 for factions, and creating a row past the last must fail with a single log line.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <string>

#include "combat/DBElement.h"
#include "combat/DBFaction.h"
#include "combat/cElementStats.h"
#include "content/DBElementBH.h"
#include "content/DBFactionBH.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "platform/Random.h"
#include "support/LogCapture.h"

TEST(Elements, LoadBuildsTheSevenRowsInIdOrder) {
    DBElementBH table;
    table.loadDatabase();
    EXPECT_EQ(DBElement::mTotal, DBElementBH::ELEMENT_MAX);
    const std::array rows{DBElementBH::rPhysical, DBElementBH::rMagical, DBElementBH::rFire, DBElementBH::rIce,
                          DBElementBH::rEarth,    DBElementBH::rDark,    DBElementBH::rLight};
    for (int i = 0; i < 7; ++i) {
        ASSERT_NE(rows[i], nullptr);
        EXPECT_EQ(rows[i]->mIndexInDatabase, i);
        EXPECT_EQ(DBElement::getSafe(i), rows[i]);
        EXPECT_EQ(rows[i]->mGlowColor.has_value(), i >= 2);
        // The five weights add up to 1: 0.8 + 0.2 on the first two attributes for physical, 0.7 +
        // 0.3 on the last two for the other six elements.
        const std::array<float, 5> want =
            i == 0 ? std::array<float, 5>{0.8f, 0.2f, 0, 0, 0} : std::array<float, 5>{0, 0, 0, 0.7f, 0.3f};
        EXPECT_EQ(rows[i]->mAttributeBonusMults, want) << i;
    }
    EXPECT_EQ(DBElement::getSafe(7), nullptr);
    EXPECT_EQ(DBElement::getSafe(-1), nullptr);
    EXPECT_FLOAT_EQ(DBElementBH::rFire->mGlowColor->r(), 229 / 255.0f);
}

TEST(Elements, TheSlotsAreMadeOnceAndARowPastThemIsRefusedWithOneLine) {
    DBElementBH table;
    table.loadDatabase();
    cElementData* fire = DBElementBH::rFire;
    // Asking for 40 slots after the load changes nothing: the size stays and row 2 is still the
    // same object, so pointers such as rFire remain usable.
    DBElement::setArraySize(40);
    EXPECT_EQ(DBElement::mData.size(), 7u);
    EXPECT_EQ(DBElement::getSafe(2), fire);

    testsupport::LogCapture log;
    // A refused crE also nulls the pointer passed in. This one starts as a copy of rFire to make
    // that visible without losing the real row pointer.
    cElementData* extra = fire;
    EXPECT_EQ(DBElementBH::crE(extra, std::nullopt, {}), nullptr);
    EXPECT_EQ(extra, nullptr);
    EXPECT_EQ(DBElement::mTotal, 7);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(Elements, RandomPicksCoverTheirSetsAndTheMagicPickNeverGivesPhysical) {
    DBElementBH table;
    table.loadDatabase();
    // The fixed seed makes the draws repeatable, and 2000 of them are plenty for each id to turn
    // up.
    pf::Random::global().seed(7);
    std::set<int> any, magic;
    for (int i = 0; i < 2000; ++i) {
        any.insert(DBElementBH::getRandomElement()->mIndexInDatabase);
        magic.insert(DBElementBH::getRandomElement_NotPhysical()->mIndexInDatabase);
    }
    EXPECT_EQ(any, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(magic, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST(Elements, MagicCombinesOnlyIntoElementsTheProjectileAlreadyDeals) {
    DBElementBH table;
    table.loadDatabase();
    cElementStats projectile, bonus;
    projectile.mStat[cElementStats::ELEMENT_PHYSICAL] = 10;
    projectile.mStat[cElementStats::ELEMENT_FIRE] = 5;
    for (int i = 0; i < cElementStats::TOTAL; ++i) {
        bonus.mStat[i] = 3;
        bonus.mStat_MULT[i] = 0.5f;
    }
    // Fire is the one element that is both magical and already dealt, so it alone grows: 5 + 3 =
    // 8, and its multiplier goes from 0 to 0.5. Physical keeps its 10, and elements at 0 stay
    // there despite their bonus.
    DBElementBH::combine_MagicOnly(projectile, bonus);
    for (int i = 0; i < cElementStats::TOTAL; ++i) {
        SCOPED_TRACE(i);
        const bool fire = i == cElementStats::ELEMENT_FIRE;
        EXPECT_FLOAT_EQ(projectile.mStat[i], fire ? 8 : (i == cElementStats::ELEMENT_PHYSICAL ? 10 : 0));
        EXPECT_FLOAT_EQ(projectile.mStat_MULT[i], fire ? 0.5f : 0);
    }
}

TEST(ElementStats, GivenArraysAreSharedWhileSetCopies) {
    auto stats = std::make_shared<cElementStats::Array>();
    // The object works on the very array it is given, so writes show on both sides; a caller
    // wanting independent numbers has to use set.
    cElementStats shared(stats, nullptr);
    (*stats)[3] = 4;
    EXPECT_FLOAT_EQ(shared.mStat[3], 4);
    shared.mStat[3] = 6;
    EXPECT_FLOAT_EQ((*stats)[3], 6);
    EXPECT_FLOAT_EQ(shared.mStat_MULT[3], 0) << "a missing array is seven zeros";

    cElementStats copy;
    copy.set(shared);
    copy.mStat[3] = 1;
    EXPECT_FLOAT_EQ(shared.mStat[3], 6);
    copy.add(shared);
    EXPECT_FLOAT_EQ(copy.mStat[3], 7);
    copy.reset();
    EXPECT_FLOAT_EQ(copy.mStat[3], 0);
}

namespace {
// With friendliness starting at exactly 0.5, S and F count as friendly and H does not. The matrix
// is symmetric, and row 2 is F throughout, even towards itself.
constexpr float S = 1.0f, F = 0.5f, H = 0.3f;
// The relationship rows after loading and after a new game, asking faction by row.
constexpr float kMatrix[8][8] = {
    {S, F, F, F, H, H, H, F}, {F, S, F, F, H, H, H, F}, {F, F, F, F, F, F, F, F}, {F, F, F, S, H, H, H, F},
    {H, H, F, H, S, F, F, H}, {H, H, F, H, F, S, F, H}, {H, H, F, H, F, F, S, H}, {F, F, F, F, H, H, H, S},
};

void expectMatrix() {
    for (int a = 0; a < 8; ++a)
        for (int b = 0; b < 8; ++b) {
            const cFactionData* fa = DBFaction::getSafe(a);
            EXPECT_FLOAT_EQ(fa->mRelationshipWithOtherFaction_Current[b], kMatrix[a][b]) << a << "," << b;
            EXPECT_EQ(fa->isFriendlyWith(DBFaction::getSafe(b)), kMatrix[a][b] >= 0.5f) << a << "," << b;
        }
}
} // namespace

TEST(Factions, LoadBuildsTheRowsAndTheirRelations) {
    DBFactionBH table;
    table.loadDatabase();
    EXPECT_EQ(DBFaction::mTotal, 8);
    EXPECT_EQ(DBFaction::mData.size(), 40u);
    EXPECT_EQ(DBFaction::mFactionData_Player, DBFactionBH::rPlayer);
    EXPECT_EQ(DBFactionBH::rCreatureSameTeam->mIndexInDatabase, 7);
    EXPECT_EQ(DBFactionBH::rAnimalsAggressive->mName, "Aggressive Animals");
    EXPECT_TRUE(DBFactionBH::rImmortalFaction->mIsImmortal);
    EXPECT_FALSE(DBFactionBH::rPlayer->mIsImmortal);
    expectMatrix();
    // One entry per slot; slots without a row stay neutral-friendly.
    EXPECT_EQ(DBFactionBH::rPlayer->mRelationshipWithOtherFaction_Current.size(), 40u);
    EXPECT_FLOAT_EQ(DBFactionBH::rPlayer->mRelationshipWithOtherFaction_Current[39], 0.5f);
    for (int id : {8, 39, 40, -1})
        EXPECT_EQ(DBFaction::getSafe(id), nullptr) << id;
    // A null faction counts as not friendly, unlike an empty slot with its 0.5.
    EXPECT_FALSE(DBFactionBH::rImmortalFaction->isFriendlyWith(nullptr));
}

TEST(Factions, ANewGameRestoresTheDefaultsAndARowPastTheCapacityIsRefused) {
    DBFactionBH table;
    table.loadDatabase();
    // The two spoiled entries get values found nowhere in kMatrix, so one that the reset missed
    // would fail the check.
    DBFactionBH::rPlayer->mRelationshipWithOtherFaction_Current[DBFactionBH::rBeastMundane->mIndexInDatabase] = 0.9f;
    DBFactionBH::rBeastMundane->mRelationshipWithOtherFaction_Current[0] = 0.1f;
    DBFaction::resetToEmpty_ForNewGame();
    expectMatrix();

    // Eight rows are loaded, so 32 fillers take slots 8 to 39 and the next cr has no slot left.
    // The log capture starts after them to count the refusal's line alone.
    for (int i = DBFaction::mTotal; i < 40; ++i) {
        cFactionData* f = nullptr;
        ASSERT_NE(DBFaction::cr(f, "filler", ""), nullptr);
    }
    testsupport::LogCapture log;
    cFactionData* extra = DBFactionBH::rPlayer;
    EXPECT_EQ(DBFaction::cr(extra, "one too many", ""), nullptr);
    EXPECT_EQ(extra, nullptr);
    EXPECT_EQ(DBFaction::mTotal, 40);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(Factions, AreNeverPartOfTheSave) {
    DBFactionBH table;
    table.loadDatabase();
    pf::BinaryWriter w;
    table.toSaveString(w);
    std::string text;
    table.toSaveString(text);
    EXPECT_EQ(w.size(), 0u);
    EXPECT_TRUE(text.empty());
    // Loading must report success yet consume none of these bytes: nothing is written for
    // factions, so in a save they would belong to whatever comes next.
    pf::BinaryReader r(std::vector<uint8_t>{1, 2, 3});
    EXPECT_TRUE(table.parseFromSaveString_(r));
    EXPECT_EQ(r.position(), 0u);
}
