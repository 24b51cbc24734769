// This game's equipment hooks: which slot an item goes to, the hand rules (two-handed weapons,
// dual wielding, shields) and which skins the skeleton wears.
#include <algorithm>

#include "content/DBEntityBH.h"
#include "content/DBEquipSlotBH.h"
#include "core/cColor.h"
#include "entities/DBEntity.h"
#include "entities/cEntity.h"
#include "entities/cPlayerData.h"
#include "entities/cSpineHelper_ManualSkin.h"
#include "items/DBItem.h"
#include "items/cEquipSlot.h"
#include "items/cItem.h"
#include "items/cItemData.h"
#include "menus/cGUIModule_PlayerCreation.h"
#include "rules/cGameChanger.h"
#include "rules/cGameChangerBH.h"

namespace {
// The hand rules below all turn on these two indices: MAIN is filled first, and OFF takes the
// second weapon or the shield.
constexpr int MAIN = DBEquipSlotBH::ID_HAND_B;
constexpr int OFF = DBEquipSlotBH::ID_HAND_F;

// Gives null for a missing player, an index outside the slot list (-1 included) or an empty slot,
// so callers can pass a slot id without checking it first.
cItem* wornIn(const cPlayerData* p, int slotIn) {
    if (!p || slotIn < 0 || slotIn >= static_cast<int>(p->mEquipSlot.size())) return nullptr;
    return p->mEquipSlot[static_cast<size_t>(slotIn)].mItem;
}

// A null item or one without data counts as not two-handed, which lets the result of wornIn be
// passed straight in.
bool isTwoHanded(const cItem* i) {
    return i && i->mItemData && i->mItemData->mWeapon_Is2H;
}

// The table is indexed by equip slot. Null means the slot has no bare look, and the sync loops
// below then skip that slot altogether.
cSpineHelper_ManualSkin* emptySkinOf(int slotIn) {
    if (slotIn < 0 || slotIn >= static_cast<int>(DBItem::mSpineManualSkin_EmptyEquip.size())) return nullptr;
    return DBItem::mSpineManualSkin_EmptyEquip[static_cast<size_t>(slotIn)];
}

void apply(cSpineHelper_ManualSkin* skinIn, cSpineHelper* spineIn, bool isUI) {
    if (!skinIn || !spineIn) return;
    if (isUI)
        skinIn->applyManualSkin_UI(spineIn, nullptr);
    else
        skinIn->applyManualSkin(spineIn);
}
} // namespace

// equipSlotIn is both request and answer: a negative value means the caller has no slot in mind.
// An item without data leaves it untouched.
void cGameChangerBH::equip_FindFreeEquipSlotForEquipment(int& equipSlotIn, cItem* itemIn, cEntity* entityIn) {
    if (!itemIn || !itemIn->mItemData) return;
    const cItemData* def = itemIn->mItemData;
    const cPlayerData* p = entityIn ? entityIn->mPlayerData : nullptr;
    // A two-handed weapon goes to its own slot whatever was asked. Whatever the other hand holds
    // is dealt with after equipping, in equip_EnsureEquipmentIsFineAndSyncedToSpine_FromEquip.
    if (def->isWeapon() && def->mWeapon_Is2H) {
        equipSlotIn = def->mEquipmentSlot;
        return;
    }
    // This has to come before the general weapon case, which would otherwise send an off-hand
    // weapon to the main hand.
    if (def->isWeapon() && def->mEquipmentSlot == OFF) {
        equipSlotIn = OFF;
        return;
    }
    if (def->isWeapon()) {
        // A one-handed weapon joins a one-handed main weapon in the off hand (dual wielding).
        const cItem* main = wornIn(p, MAIN);
        const bool mainHoldsOneHanded = main && !isTwoHanded(main);
        // With a sword in MAIN, a second one asked for at -1 or OFF lands in OFF. If MAIN is empty
        // or holds a two-hander, the same request gives MAIN, so the off hand is not filled ahead
        // of the main one. A request for any other slot also gives MAIN.
        if (equipSlotIn < 0 || equipSlotIn == OFF)
            equipSlotIn = mainHoldsOneHanded ? OFF : MAIN;
        else
            equipSlotIn = MAIN;
        return;
    }
    // For everything but weapons a slot the caller has already chosen stands; only a negative one
    // is resolved from here on.
    if (equipSlotIn >= 0) return;
    // Rings carry the first ring slot as their own, and it stands for the whole range from
    // ID_RING_0 to ID_RING_5.
    if (def->mEquipmentSlot != DBEquipSlotBH::ID_RING_0) {
        equipSlotIn = def->mEquipmentSlot;
        return;
    }
    for (int r = DBEquipSlotBH::ID_RING_0; r <= DBEquipSlotBH::ID_RING_5; r++) {
        if (!wornIn(p, r)) {
            equipSlotIn = r;
            return;
        }
    }
    // With all ring slots taken the answer is the first one, so the slot returned may be occupied.
    equipSlotIn = DBEquipSlotBH::ID_RING_0;
}

// Judges the slot alone; what is worn, the entity and two-handedness play no part. A main-hand
// item fits either hand, an off-hand item only OFF, and a ring any ring slot.
bool cGameChangerBH::equip_CanEquipItem_SlotOnly(cItem* itemIn, int slotIndexIn) {
    if (!itemIn || !itemIn->mItemData) return false;
    const int own = itemIn->mItemData->mEquipmentSlot;
    if (own == MAIN) return slotIndexIn == MAIN || slotIndexIn == OFF;
    if (DBEquipSlotBH::isRingSlot(own)) return DBEquipSlotBH::isRingSlot(slotIndexIn);
    return slotIndexIn == own;
}

int cGameChangerBH::equip_GetComparisonEquipSlot(cPlayerData* p, cItemData* itemDataIn, int originalSlotIn) {
    if (!itemDataIn) return originalSlotIn;
    // A two-hander, or a weapon aimed at MAIN, is compared with the main weapon. When MAIN is
    // empty the answer is OFF, even if nothing is held there either.
    if (itemDataIn->isWeapon() && (itemDataIn->mWeapon_Is2H || originalSlotIn == MAIN))
        return wornIn(p, MAIN) ? MAIN : OFF;
    if (DBEquipSlotBH::isRingSlot(itemDataIn->mEquipmentSlot)) {
        // Picks the first ring worn, not the first free slot, so there is something to compare
        // with. With no rings on, the original slot is returned.
        for (int r = DBEquipSlotBH::ID_RING_0; r <= DBEquipSlotBH::ID_RING_5; r++)
            if (wornIn(p, r)) return r;
    }
    return originalSlotIn;
}

// The same weapon has separate skins for the two hands, so the choice depends on the slot it sits
// in, not on the item's own slot. The result can be null, and callers have to test it.
cSpineHelper_ManualSkin* cGameChangerBH::equip_ResolveSpineSkin(int slotIndexIn, cItem* itemIn) {
    if (!itemIn || !itemIn->mItemData) return nullptr;
    return slotIndexIn == OFF ? itemIn->mItemData->mSpineManualSkin_OFFHAND : itemIn->mItemData->mSpineManualSkin;
}

void cGameChangerBH::equip_EnsureEquipmentIsFineAndSyncedToSpine_FromEquip(cEntity* entityIn, int newestItemSlotIndexIn,
                                                                           cItem* newestItemIn) {
    if (!entityIn || !newestItemIn || !newestItemIn->mItemData) return;
    cPlayerData* p = entityIn->mPlayerData;
    cSpineHelper* spine = entityIn->mSpineHelper_Base;
    // A missing skin or skeleton skips only the drawing; the hand rule further down still runs.
    if (cSpineHelper_ManualSkin* skin = equip_ResolveSpineSkin(newestItemSlotIndexIn, newestItemIn); skin && spine) {
        skin->applyManualSkin(spine);
        if (p && skin->mSPECIAL_SHOW_HAIR_FROM_PLAYER)
            equip_Special_Player_ShowHair(false, spine, p->mHairType, p->mHairColorIndex);
        // Removal runs after the hair is shown, so a skin that sets both flags ends with the hair
        // hidden.
        if (skin->mSPECIAL_REMOVE_HAIR_FROM_PLAYER) equip_Special_Player_RemoveHair(false, spine);
    }
    const int own = newestItemIn->mItemData->mEquipmentSlot;
    // Goes by the item's own slot, so armour and rings stop here and only hand items can push out
    // what the other hand holds.
    if (own != MAIN && own != OFF) return;
    const int other = newestItemSlotIndexIn == OFF ? MAIN : OFF;
    cItem* otherItem = wornIn(p, other);
    // One two-hander on either side is enough: a new two-handed weapon sends a worn shield away,
    // and a new shield sends a worn two-hander away. Two one-handed items stay together.
    if (otherItem && (isTwoHanded(newestItemIn) || isTwoHanded(otherItem)))
        cGameChanger::equip_RequestUnequipItem(otherItem, entityIn, true);
}

void cGameChangerBH::equip_EnsureEquipmentIsFineAndSyncedToSpine_FromUnEquip(cEntity* entityIn, int affectedSlotIn,
                                                                             bool wasFromEquipRequest) {
    if (!entityIn) return;
    cPlayerData* p = entityIn->mPlayerData;
    cSpineHelper* spine = entityIn->mSpineHelper_Base;
    if (cSpineHelper_ManualSkin* empty = emptySkinOf(affectedSlotIn)) {
        if (spine) empty->applyManualSkin(spine);
        // A removal that belongs to an equip request ends after the bare skin, here or in the
        // branch below. Hair is not brought back and the off-hand item is not pulled into the main
        // hand.
        if (wasFromEquipRequest) return;
        if (p && spine && empty->mSPECIAL_SHOW_HAIR_FROM_PLAYER)
            equip_Special_Player_ShowHair(false, spine, p->mHairType, p->mHairColorIndex);
    } else if (wasFromEquipRequest) {
        return;
    }
    if (affectedSlotIn != MAIN) return;
    // The main hand is never left empty beside a held off hand: a dual-wielded weapon or a shield moves over.
    cItem* off = wornIn(p, OFF);
    // The swap names no second item, only MAIN as the target. A two-handed item found in OFF stays
    // where it is.
    if (off && !isTwoHanded(off)) cGameChanger::equip_SwapItems(entityIn, off, nullptr, MAIN);
}

cSpineHelper_ManualSkin* cGameChangerBH::equip_Special_Player_GetHairSkin(int hairTypeIn) {
    if (DBEntityBH::mPlayerHair.empty()) return nullptr;
    // Hair types run from 0 to 14 at most, and less if the table is shorter: with 10 entries, type
    // 12 gives entry 9. A negative type gives entry 0.
    const int last = std::min(14, static_cast<int>(DBEntityBH::mPlayerHair.size()) - 1);
    return DBEntityBH::mPlayerHair[static_cast<size_t>(std::clamp(hairTypeIn, 0, last))];
}

void cGameChangerBH::equip_Special_Player_ShowHair(bool isUI, cSpineHelper* spineIn, int hairTypeIn,
                                                   int hairColorIndexIn) {
    cSpineHelper_ManualSkin* hair = equip_Special_Player_GetHairSkin(hairTypeIn);
    if (!hair || !spineIn) return;
    // An index outside the colour table takes the nearest end of it, so a bad value still shows a
    // hair colour.
    const int colour = std::clamp(hairColorIndexIn, 0, static_cast<int>(cColor::mColor_HairColor_Array.size()) - 1);
    const cColor* c = &cColor::mColor_HairColor_Array[static_cast<size_t>(colour)];
    if (isUI)
        hair->applyManualSkin_UI(spineIn, c);
    else
        hair->applyManualSkin(spineIn, c);
}

// Hair is hidden by tinting, not by taking it off: the skin of type 0 is applied in the invisible
// colour, whatever type the player has. Calling equip_Special_Player_ShowHair afterwards applies a
// visible colour again.
void cGameChangerBH::equip_Special_Player_RemoveHair(bool isUI, cSpineHelper* spineIn) {
    cSpineHelper_ManualSkin* hair = equip_Special_Player_GetHairSkin(0);
    if (!hair || !spineIn) return;
    if (isUI)
        hair->applyManualSkin_UI(spineIn, &cColor::mColor_Invisible);
    else
        hair->applyManualSkin(spineIn, &cColor::mColor_Invisible);
}

void cGameChangerBH::equip_SyncAllSpine_FromGameLoad(cEntity* eIn) {
    if (DBItem::mSpineManualSkin_EmptyEquip.empty() || !eIn || !eIn->mPlayerData) return;
    cPlayerData* p = eIn->mPlayerData;
    cSpineHelper* spine = eIn->mSpineHelper_Base;
    if (DBEntity::mInstance) DBEntity::mInstance->applySkinColor_Player(eIn);
    // Hair goes on before the equipment loop. The other way round it would undo a worn item that
    // hides the hair.
    equip_Special_Player_ShowHair(false, spine, p->mHairType, p->mHairColorIndex);
    for (size_t j = 0; j < p->mEquipSlot.size(); j++) {
        cSpineHelper_ManualSkin* empty = emptySkinOf(static_cast<int>(j));
        // A slot without a bare skin is passed over even when something is worn in it, so such an
        // item is not drawn.
        if (!empty) continue;
        if (cItem* worn = p->mEquipSlot[j].mItem) {
            cSpineHelper_ManualSkin* skin = equip_ResolveSpineSkin(static_cast<int>(j), worn);
            apply(skin, spine, false);
            if (skin && skin->mSPECIAL_REMOVE_HAIR_FROM_PLAYER) equip_Special_Player_RemoveHair(false, spine);
        } else {
            apply(empty, spine, false);
        }
    }
}

void cGameChangerBH::mainMenu_SyncSpineToEntity(cSpineHelper* spineIn, cGUIModule_PlayerCreation* creationIn,
                                                cEntity* entityIn) {
    if (!spineIn) return;
    const cPlayerData* p = entityIn ? entityIn->mPlayerData : nullptr;
    // From here on, p is not null whenever creationIn is null; the choices below and the equipment
    // loop rely on that.
    if (!creationIn && !p) return;
    // The creation panel wins over the player's data when both are given, for skin, hair type and
    // hair colour alike.
    const int skinColour = creationIn ? creationIn->mPlayer_SkinColorIndex : p->mSkinColorIndex;
    const int hairType = creationIn ? creationIn->mPlayer_HairType : p->mHairType;
    const int hairColour = creationIn ? creationIn->mPlayer_HairColorIndex : p->mHairColorIndex;
    // Bare first, panel or save alike: a worn item without a skin of its own then shows the empty slot, not whatever
    // the preview wore before.
    for (size_t j = 0; j < DBItem::mSpineManualSkin_EmptyEquip.size(); j++)
        apply(DBItem::mSpineManualSkin_EmptyEquip[j], spineIn, true);
    if (!DBEntityBH::mPlayerSkinColors.empty()) {
        // Clamped to the shorter of the two tables: with 8 colours and 6 skins the highest index
        // is 5.
        const int c = std::clamp(skinColour, 0,
                                 std::min(static_cast<int>(cColor::mColor_SkinColor_Array.size()),
                                          static_cast<int>(DBEntityBH::mPlayerSkinColors.size())) -
                                     1);
        if (cSpineHelper_ManualSkin* s = DBEntityBH::mPlayerSkinColors[static_cast<size_t>(c)])
            s->applyManualSkin_ColorOnly_UI(spineIn);
    }
    equip_Special_Player_ShowHair(true, spineIn, hairType, hairColour);
    // The creation preview wears no equipment. Leaving here also keeps the loop from reading p,
    // which may be null when a panel is given.
    if (creationIn) return;
    for (size_t j = 0; j < p->mEquipSlot.size(); j++) {
        cSpineHelper_ManualSkin* empty = emptySkinOf(static_cast<int>(j));
        if (!empty) continue;
        if (cItem* worn = p->mEquipSlot[j].mItem) {
            cSpineHelper_ManualSkin* skin = equip_ResolveSpineSkin(static_cast<int>(j), worn);
            apply(skin, spineIn, true);
            if (skin && skin->mSPECIAL_REMOVE_HAIR_FROM_PLAYER) equip_Special_Player_RemoveHair(true, spineIn);
        } else {
            apply(empty, spineIn, true);
        }
    }
}
