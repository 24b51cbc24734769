// The equipment window's stat column: health and mana, and attack and defence per element with the weapons in
// hand, as the seat's window set shows them.
#include <gtest/gtest.h>

#include <string>

#include "combat/cElementStats.h"
#include "core/cTextCol.h"
#include "entities/cPlayerData.h"
#include "menus/MenusFixture.h"
#include "menus/cWindow_Equipment.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "rules/cGameChanger.h"
#include "text/cLanguage.h"
#include "ui/input/cGUIButtonCollection_EquipSlot.h"

namespace {

using menusfixture::MenusFixture;
using E = cWindow_Equipment;

// The dash goes by the value before truncation: 0 prints "-" even with a multiplier of 3, while
// 0.4 prints "0". A value of 10 with multiplier 0.5 gives 10 x 1.5 = 15, and 1234.9 loses its
// fraction instead of rounding up to 1,235.
TEST(EquipmentStat, ShowsTheValueTimesOnePlusItsMultiplierTruncated) {
    struct Case {
        float value, mult;
        const char* want;
    };
    for (const Case c : {Case{0, 0, "-"}, Case{0, 3, "-"}, Case{0.4f, 0, "0"}, Case{10, 0.5f, "15"},
                         Case{1234.9f, 0, "1,234"}, Case{1000000, 1, "2,000,000"}, Case{-12, 0, "-12"}})
        EXPECT_EQ(E::stat_Text(c.value, c.mult), c.want) << c.value << " x " << c.mult;
}

class EquipmentStats : public MenusFixture {
protected:
    // Blank item records: the tests use only their addresses, to mark a hand as holding something.
    // The figures come from hand(), not from these.
    cItemData sword{}, dagger{};
    // Resets the part first, so nothing from an earlier case stays in it. A null item stands for
    // an empty hand, and the caller passes zeros with it.
    void hand(cCombat_WeaponHitData_Sub& partIn, cItemData* itemIn, float valueIn, float multIn) {
        partIn.reset();
        partIn.mItemDataBasedOn = itemIn;
        partIn.mElementStats_Attack.mStat[cElementStats::ELEMENT_FIRE] = valueIn;
        partIn.mElementStats_Attack.mStat_MULT[cElementStats::ELEMENT_FIRE] = multIn;
    }
};

// The character's own 10 fire is added before the multiplier applies: main only is (10 + 20) x 2 =
// 60, off-hand only (10 + 40) x 1 = 50, both (10 + 30) x 1.5 = 60. An empty hand must not enter
// the average, or main only would give (10 + 10) x 1.5 = 30.
TEST_F(EquipmentStats, AttackAddsTheWeaponsInHandAndAveragesTwo) {
    cPlayerData* d = world.data();
    d->mElementStats_Attack.reset();
    d->mElementStats_Attack.mStat[cElementStats::ELEMENT_FIRE] = 10;
    // A reference, not a copy: the weapons written through it must reach attack_Text by way of the
    // player data.
    cCombat_WeaponHitData& w = d->mCurrentWeaponHitData;
    struct Case {
        const char* what;
        cItemData *main, *second;
        const char* want;
    };
    // Main 20 (mult 1), off-hand 40 (mult 0): both average to 30 and 0.5.
    for (const Case c : {Case{"bare hands", nullptr, nullptr, "10"}, Case{"main only", &sword, nullptr, "60"},
                         Case{"off-hand only", nullptr, &dagger, "50"}, Case{"both averaged", &sword, &dagger, "60"}}) {
        // Both hands are written each round, because the hit data outlives the round and would
        // keep the last case's weapon.
        hand(w.mWeapon_Main, c.main, c.main ? 20.0f : 0.0f, c.main ? 1.0f : 0.0f);
        hand(w.mWeapon_Secondary, c.second, c.second ? 40.0f : 0.0f, 0);
        EXPECT_EQ(E::attack_Text(d, cElementStats::ELEMENT_FIRE), c.want) << c.what;
    }
    // Both weapons of the last round are still in hand, but they carry fire only, so ice has
    // nothing to add up.
    EXPECT_EQ(E::attack_Text(d, cElementStats::ELEMENT_ICE), "-");
}

TEST_F(EquipmentStats, TheOpenWindowWritesEveryStatText) {
    cPlayerData* d = world.data();
    // Health is set on the entity and mana on the player data, so the window has to read both. The
    // .7 shows that health is truncated too.
    world.hero.mStatTHP = 1520.7f;
    d->mStatTMP = 80;
    d->mElementStats_Defence.reset();
    d->mElementStats_Defence.mStat[cElementStats::ELEMENT_PHYSICAL] = 8;
    d->mElementStats_Defence.mStat_MULT[cElementStats::ELEMENT_PHYSICAL] = 0.5f;
    // The stats must be set before this request: the test makes no sync of its own, so opening has
    // to write the texts.
    set->requestWindow_Equipment();
    E* w = set->mWindow_Equipment;
    ASSERT_TRUE(w->mIsActive);
    ASSERT_NE(w->mStat_MaxHP, nullptr);
    // Health in green, mana in blue.
    EXPECT_EQ(w->mStat_MaxHP->text(), cTextCol::green("1,520"));
    EXPECT_EQ(w->mStat_MaxMP->text(), cTextCol::blue("80"));
    // Asserted for each element, since the checks below read through these pointers.
    for (int e = 0; e < cElementStats::TOTAL; e++) {
        ASSERT_NE(w->mStat_Attack[size_t(e)], nullptr) << e;
        ASSERT_NE(w->mStat_Defence[size_t(e)], nullptr) << e;
    }
    // 8 x (1 + 0.5) = 12; dark was left at zero by the reset.
    EXPECT_EQ(w->mStat_Defence[cElementStats::ELEMENT_PHYSICAL]->text(), "12");
    EXPECT_EQ(w->mStat_Defence[cElementStats::ELEMENT_DARK]->text(), "-");
}

// Every empty slot shows its name until something is worn there, and every value of the stat column stands beside
// its caption.
TEST_F(EquipmentStats, EmptySlotsAreNamedAndEveryValueHasItsCaption) {
    set->requestWindow_Equipment();
    E* w = set->mWindow_Equipment;
    ASSERT_TRUE(w->mIsActive);
    // The loop uses one index for both lists, so their sizes must agree first.
    ASSERT_EQ(w->mEquipSlots.size(), cLanguage::EQUIPSLOT_LANGUAGE.size());
    for (size_t i = 0; i < w->mEquipSlots.size(); i++) {
        const pf::Label* label = w->mEquipSlots[i]->mText_SlotLabel;
        ASSERT_NE(label, nullptr) << i;
        EXPECT_FALSE(label->text().empty()) << i;
        EXPECT_EQ(label->text(), cLanguage::EQUIPSLOT_LANGUAGE[i].mName) << i;
        // The right text does not prove the name is visible: a worn item hides the label's object,
        // as the ring does below.
        EXPECT_TRUE(label->object()->activeSelf()) << i;
    }
    pf::Object* stats = w->object()->findChild(E::CHILD_STATS);
    ASSERT_NE(stats, nullptr);
    // A missing child or label yields "(missing)", which fails the comparison readably instead of
    // dereferencing null.
    auto caption = [stats](const std::string& nameIn) {
        const pf::Object* o = stats->findChild(nameIn);
        const pf::Label* l = o ? o->getComponent<pf::Label>() : nullptr;
        return l ? l->text() : std::string("(missing)");
    };
    EXPECT_EQ(caption(E::CHILD_CAPTION_MAXHP), cLanguage::STAT_HP_SHORT);
    EXPECT_EQ(caption(E::CHILD_CAPTION_MAXMP), cLanguage::STAT_MP_SHORT);
    EXPECT_EQ(caption(E::CHILD_CAPTION_ATTACK), cLanguage::GUI_EQUIP_STAT_ATTACK);
    EXPECT_EQ(caption(E::CHILD_CAPTION_DEFENCE), cLanguage::GUI_EQUIP_STAT_DEFENCE);
    for (int e = 0; e < cElementStats::TOTAL; e++)
        EXPECT_EQ(caption(std::string(E::CHILD_CAPTION_ELEMENT) + std::to_string(e)),
                  cLanguage::ELEMENT_LANGUAGE[static_cast<size_t>(e)].mNameWithColor)
            << e;

    // A ring put on hides its slot's name; the other slots keep theirs.
    cItem* ring = world.give(piece("Ring"));
    ASSERT_TRUE(
        cGameChanger::equip_RequestEquipItem(ring, &world.hero, DBEquipSlotBH::ID_RING_0, false, false, true, true));
    // Syncing here makes the label checks independent of any redraw done by the equip request.
    w->syncToPlayer();
    EXPECT_FALSE(w->mEquipSlots[DBEquipSlotBH::ID_RING_0]->mText_SlotLabel->object()->activeSelf());
    EXPECT_TRUE(w->mEquipSlots[2]->mText_SlotLabel->object()->activeSelf());
}

// A layout without the stat column opens with its slots and leaves the values out.
TEST_F(EquipmentStats, ALayoutWithoutStatTextsLeavesThemOut) {
    E* w = set->mWindow_Equipment;
    pf::Object* stats = w->object()->findChild(E::CHILD_STATS);
    ASSERT_NE(stats, nullptr);
    // The column is looked up by child name, so renaming it is enough to take it away. This has to
    // come before the request, while the texts are still unbound.
    stats->setName("somethingElse");
    set->requestWindow_Equipment();
    ASSERT_TRUE(w->mIsActive);
    EXPECT_EQ(w->mStat_MaxHP, nullptr);
    EXPECT_EQ(w->mStat_Attack[0], nullptr);
    EXPECT_NE(w->getSlotButton(0), nullptr);
}

} // namespace
