/*
 * Checks cBuff from creation to storage: what the factories fill in, what copying duplicates or
 * shares, the exact bytes of the saved record, and the icon lookup. The save tests take their
 * bytes from one helper, then compare them with a hand-written record or read them back into
 * another buff. Elements and icons come from static tables, so a test that needs them loads them
 * first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/cBuff.h"
#include "content/DBElementBH.h"
#include "core/cGameSettings.h"
#include "platform/Atlas.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"
#include "platform/Resources.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "support/LogCapture.h"

namespace {

std::vector<uint8_t> save(const cBuff& b) {
    pf::BinaryWriter w;
    b.toSaveString(w);
    return w.take();
}

} // namespace

TEST(Buff, DefaultsAndFactories) {
    DBElementBH elements;
    elements.loadDatabase();
    const cBuff none;
    EXPECT_EQ(none.mType, cBuff::TYPE_NULL);
    EXPECT_FLOAT_EQ(none.mAmount, 1);
    struct Case {
        cBuff b;
        int type, custom;
        float amount;
    };
    // For the elemental kinds the custom number is the element's row index, such as 2 for fire and
    // 6 for light. Confusion and the on-hit action are given no amount and carry the default of 1.
    const std::vector<Case> cases = {
        {cBuff::crMovementSpeed(0.1f), cBuff::TYPE_MOVEMENT, 0, 0.1f},
        {cBuff::crHPMult(0.2f), cBuff::TYPE_HPMULT, 0, 0.2f},
        {cBuff::crElementModAttack(DBElementBH::rFire, 5), cBuff::TYPE_ELEMENTAL_MOD_ATTACK, 2, 5},
        {cBuff::crElementModDefence(DBElementBH::rIce, 6), cBuff::TYPE_ELEMENTAL_MOD_DEFENCE, 3, 6},
        {cBuff::crElementMultAttack(DBElementBH::rDark, 0.3f), cBuff::TYPE_ELEMENTAL_MULT_ATTACK, 5, 0.3f},
        {cBuff::crElementMultDefence(DBElementBH::rLight, 0.4f), cBuff::TYPE_ELEMENTAL_MULT_DEFENCE, 6, 0.4f},
        {cBuff::crEXPBoost(0.05f), cBuff::TYPE_EXP_BOOST, 0, 0.05f},
        {cBuff::crSkillEXPBoost(0.06f), cBuff::TYPE_SKILLEXP_BOOST, 0, 0.06f},
        {cBuff::crConfusion(), cBuff::TYPE_HIDDEN_STATUSONLY_CONFUSION, 0, 1},
        {cBuff::crStealth(3), cBuff::TYPE_HIDDEN_STATUSONLY_STEALTH, 0, 3},
        {cBuff::crWeaponOnHit_Action(cAction::crModHP(-1, false, nullptr)), cBuff::TYPE_WEAPON_ONHIT_ACTION, 0, 1},
        {cBuff::crSpellAttackUp(0.07f), cBuff::TYPE_SPELL_ATTACK_UP, 0, 0.07f},
        {cBuff::crCraftingBuff(0.08f), cBuff::TYPE_CRAFT_CHANCE_BUFF, 0, 0.08f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(c.b.mType, c.type);
        EXPECT_EQ(c.b.mCustomInt1, c.custom);
        EXPECT_FLOAT_EQ(c.b.mAmount, c.amount);
        EXPECT_EQ(c.b.mActionOnHit != nullptr, c.type == cBuff::TYPE_WEAPON_ONHIT_ACTION);
    }
}

TEST(Buff, CopiesGetANewFirstActionButShareTheChildChain) {
    auto child = cAction::crModMP(2, nullptr);
    auto first = cAction::crModHP(-3, false, child);
    const cBuff source(cBuff::TYPE_WEAPON_ONHIT_ACTION, 30, 0, first);
    EXPECT_EQ(source.mActionOnHit, first) << "the four-value constructor keeps the action itself";

    // The factor scales the amount, 30 * 0.5 = 15. The first action is duplicated but its
    // mChildAction pointer is carried over, so a change to the child would show in both buffs.
    cBuff half(source, 0.5f);
    EXPECT_FLOAT_EQ(half.mAmount, 15);
    ASSERT_NE(half.mActionOnHit, nullptr);
    EXPECT_NE(half.mActionOnHit, first);
    EXPECT_EQ(half.mActionOnHit->mChildAction, child);
    half.mActionOnHit->mCustomFloat1 = 99;
    EXPECT_FLOAT_EQ(first->mCustomFloat1, -3);

    cBuff assigned;
    assigned.set(source);
    EXPECT_NE(assigned.mActionOnHit, first);
    EXPECT_EQ(assigned.mActionOnHit->mChildAction, child);
    EXPECT_FLOAT_EQ(assigned.mAmount, 30);

    // The item table's form keeps the action and scales the value.
    assigned.set(cBuff::TYPE_HPMULT, 0.5f, 3, 4);
    EXPECT_EQ(assigned.mType, cBuff::TYPE_HPMULT);
    EXPECT_FLOAT_EQ(assigned.mAmount, 1.5f);
    EXPECT_EQ(assigned.mCustomInt1, 4);
    // This action is left over from set(source) above: the four-value form does not clear it, even
    // when the new type is not an on-hit one.
    EXPECT_NE(assigned.mActionOnHit, nullptr);
}

TEST(BuffSave, ABuffWithoutActionIsThirteenBytes) {
    const cBuff b(cBuff::TYPE_ELEMENTAL_MOD_DEFENCE, 12.5f, 3, nullptr);
    const std::vector<uint8_t> bytes = save(b);
    pf::BinaryWriter want;
    // Field order is the format: 4 bytes each for type, amount and custom number, then a 1-byte
    // flag saying that no action follows.
    want.writeInt32(cBuff::TYPE_ELEMENTAL_MOD_DEFENCE);
    want.writeFloat(12.5f);
    want.writeInt32(3);
    want.writeBool(false);
    EXPECT_EQ(bytes, want.bytes());
    EXPECT_EQ(bytes.size(), 13u);
}

TEST(BuffSave, AChainOfTwoRoundTripsInOrderWithItsChances) {
    auto chain = cAction::crStatusGive(nullptr, 2, 0.25f, true, cAction::crModHP(-4, true, nullptr));
    const cBuff b = cBuff::crWeaponOnHit_Action(chain);
    const std::vector<uint8_t> bytes = save(b);
    // After the 12 fixed bytes each action in the chain adds 21, and a final flag byte ends it: 55
    // here, or 34 for a single action.
    EXPECT_EQ(bytes.size(), 12u + 21 + 21 + 1);
    cBuff back;
    pf::BinaryReader r(bytes);
    ASSERT_TRUE(back.parseFromString(r));
    // Reading must stop exactly where writing did, or whatever follows the buff in a longer stream
    // would be read from the wrong place.
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(back.mType, cBuff::TYPE_WEAPON_ONHIT_ACTION);
    ASSERT_NE(back.mActionOnHit, nullptr);
    EXPECT_EQ(back.mActionOnHit->mActionIndex, cActionManager::GAME_STATUS_GIVE);
    EXPECT_FLOAT_EQ(back.mActionOnHit->mProbability_, 0.25f);
    ASSERT_NE(back.mActionOnHit->mChildAction, nullptr);
    EXPECT_EQ(back.mActionOnHit->mChildAction->mActionIndex, cActionManager::GAME_HPMOD);
    EXPECT_EQ(back.mActionOnHit->mChildAction->mCustomInt2, 0);
    EXPECT_EQ(back.mActionOnHit->mChildAction->mChildAction, nullptr);
}

TEST(BuffSave, ARecordCutShortAtAnyFieldFailsWithOneLineAndKeepsWhatWasRead) {
    const std::vector<uint8_t> bytes = save(cBuff::crWeaponOnHit_Action(cAction::crModHP(-4, false, nullptr)));
    // With one action the record is 34 bytes, so the cuts run from 0 to 33 and each must fail,
    // even 33, where just the closing flag is missing.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        cBuff b(cBuff::TYPE_HPMULT, 7, 5, nullptr);
        std::vector<uint8_t> part(bytes.begin(), bytes.begin() + static_cast<long>(cut));
        pf::BinaryReader r(part);
        testsupport::LogCapture log;
        EXPECT_FALSE(b.parseFromString(r));
        EXPECT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].second.find("buff record"), std::string::npos);
        // Fields are stored as they are read: a cut at 6 leaves the new type beside the old amount
        // of 7. The action differs; it stays null unless its whole chain was read.
        EXPECT_EQ(b.mType, cut >= 4 ? cBuff::TYPE_WEAPON_ONHIT_ACTION : cBuff::TYPE_HPMULT);
        EXPECT_FLOAT_EQ(b.mAmount, cut >= 8 ? 1.0f : 7.0f);
        EXPECT_EQ(b.mActionOnHit, nullptr);
    }
}

TEST(BuffIcons, OneIconPerKindFromTheGUIAtlasAndNoneOutside) {
    // Root, atlas, init: the order matters, as the atlas is loaded from under the root and the
    // icons are its sprites.
    pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
    cGameSettings::mSpriteAtlas_GUI = pf::Atlas::load("SpriteAtlas/gui");
    ASSERT_NE(cGameSettings::mSpriteAtlas_GUI, nullptr);
    cBuff::init();
    for (int k = 0; k < cBuff::MAXBUFFS; ++k) {
        SCOPED_TRACE(k);
        ASSERT_NE(cBuff::getItemBuffSpriteSafe(k), nullptr);
        EXPECT_EQ(cBuff::getItemBuffSpriteSafe(k),
                  cGameSettings::mSpriteAtlas_GUI->find("buffIcon" + std::to_string(k)));
    }
    EXPECT_EQ(cBuff::getItemBuffSpriteSafe(-1), nullptr);
    EXPECT_EQ(cBuff::getItemBuffSpriteSafe(18), nullptr);
    cGameSettings::mSpriteAtlas_GUI = nullptr;
    pf::Atlas::clearCache();
}
