/*
 * Builds the equip slot rows in code and gives the default limit of unique buffs for a slot id.
 * Loading fills one named static pointer per slot, and the quiver rows are handed a pointer to a
 * hand row, so creation order matters for those links as well as for the ids. The buff lookup
 * reads its own constant table by the same ids and does not need the rows to be loaded.
 */
#include "content/DBEquipSlotBH.h"

#include "content/DBSkillBH.h"

#include "platform/Log.h"
#include "text/cLanguage.h"

DBEquipSlotBH::DBEquipSlotBH() {
    mInstance = this;
}

cEquipSlotData* DBEquipSlotBH::crE(cEquipSlotData*& refIn, bool isWeapon_Main, bool isWeapon_Secondary,
                                   cEquipSlotData* relyOnOtherSlot, cSkillData* otherSlotMustHaveItemWithThisSkill) {
    return cr(refIn, cLanguage::EQUIPSLOT_LANGUAGE, isWeapon_Main, isWeapon_Secondary, relyOnOtherSlot,
              otherSlotMustHaveItemWithThisSkill);
}

// Row order is the save format: worn-equipment lists and item records store these ids.
void DBEquipSlotBH::loadDatabase() {
    // The same constant sizes DEFAULTS below, so a new slot needs a higher total, a row here and a
    // buff entry there; an entry left out at the end would silently be 0.
    setArraySize(EQUIP_TOTAL_SLOTS);
    // Both hands come before the quivers, which take these pointers by value: created later, they
    // would still be null when passed on.
    crE(EQUIP_SLOT_HAND_B, true, false, nullptr, nullptr);
    crE(EQUIP_SLOT_HAND_F, false, true, nullptr, nullptr);
    crE(EQUIP_SLOT_HEAD, false, false, nullptr, nullptr);
    crE(EQUIP_SLOT_TORSO, false, false, nullptr, nullptr);
    crE(EQUIP_SLOT_ARMS, false, false, nullptr, nullptr);
    crE(EQUIP_SLOT_GLOVES, false, false, nullptr, nullptr);
    crE(EQUIP_SLOT_LEGS, false, false, nullptr, nullptr);
    crE(EQUIP_SLOT_BOOTS, false, false, nullptr, nullptr);
    crE(EQUIP_SLOT_RELIC, false, false, nullptr, nullptr);
    crE(EQUIP_SLOT_CAPE, false, false, nullptr, nullptr);
    crE(EQUIP_SLOT_BELT, false, false, nullptr, nullptr);
    crE(EQUIP_SLOT_NECKLACE, false, false, nullptr, nullptr);
    crE(EQUIP_SLOT_BOOK, false, false, nullptr, nullptr);
    // A quiver counts only behind its own weapon kind; the skill table loads before this one.
    crE(EQUIP_SLOT_AMMO_ARROW, false, false, EQUIP_SLOT_HAND_B, DBSkillBH::rBows);
    crE(EQUIP_SLOT_AMMO_BOLT, false, false, EQUIP_SLOT_HAND_F, DBSkillBH::rCrossbows);
    // The six rings must stay consecutive, because isRingSlot only tests the id range 15 to 20.
    crE(EQUIP_SLOT_RING_0, false, false, nullptr, nullptr);
    crE(EQUIP_SLOT_RING_1, false, false, nullptr, nullptr);
    crE(EQUIP_SLOT_RING_2, false, false, nullptr, nullptr);
    crE(EQUIP_SLOT_RING_3, false, false, nullptr, nullptr);
    crE(EQUIP_SLOT_RING_4, false, false, nullptr, nullptr);
    crE(EQUIP_SLOT_RING_5, false, false, nullptr, nullptr);
    crE(EQUIP_SLOT_FISHING_BAIT, false, false, nullptr, nullptr);
    pf::logInfo("Database equipSlot BH loaded! Total={}", mTotal);
}

int DBEquipSlotBH::getItemMaxUniqueBuffsDefaultFromEquipSlot(int equipSlotIn) {
    // By slot id: hands, head, torso, arms, gloves, legs, boots, relic, cape, belt, necklace, book,
    // the two quivers, six rings, bait.
    static constexpr int DEFAULTS[EQUIP_TOTAL_SLOTS] = {3, 3, 2, 3, 2, 2, 3, 2, 2, 2, 1,
                                                        1, 0, 0, 0, 2, 2, 2, 2, 2, 2, 0};
    // Ids -1 and 22 both give 0 here, while 21, the bait, still reads the last entry.
    if (equipSlotIn < 0 || equipSlotIn >= EQUIP_TOTAL_SLOTS) return 0;
    return DEFAULTS[equipSlotIn];
}

void DBEquipSlotBH::resetAllForTest() {
    DBEquipSlot::resetAllForTest();
    // The list holds addresses of the static pointers, so the loop clears the pointers themselves
    // and not copies. A new named slot has to be added here too.
    for (cEquipSlotData** s : {&EQUIP_SLOT_HAND_B, &EQUIP_SLOT_HAND_F,      &EQUIP_SLOT_HEAD,      &EQUIP_SLOT_TORSO,
                               &EQUIP_SLOT_ARMS,   &EQUIP_SLOT_GLOVES,      &EQUIP_SLOT_LEGS,      &EQUIP_SLOT_BOOTS,
                               &EQUIP_SLOT_RELIC,  &EQUIP_SLOT_CAPE,        &EQUIP_SLOT_BELT,      &EQUIP_SLOT_NECKLACE,
                               &EQUIP_SLOT_BOOK,   &EQUIP_SLOT_AMMO_ARROW,  &EQUIP_SLOT_AMMO_BOLT, &EQUIP_SLOT_RING_0,
                               &EQUIP_SLOT_RING_1, &EQUIP_SLOT_RING_2,      &EQUIP_SLOT_RING_3,    &EQUIP_SLOT_RING_4,
                               &EQUIP_SLOT_RING_5, &EQUIP_SLOT_FISHING_BAIT})
        *s = nullptr;
}
