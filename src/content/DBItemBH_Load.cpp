// The frame of the item load: empty-slot skins, the sound collections, the currency, the special drop
// groups, then every run of rows in id order. Ids are what saves store, so the order here is a file format.
#include <fmt/format.h>

#include "ambience/cAudioCollection_Item.h"
#include "ambience/cAudioSFXBH.h"
#include "content/DBEquipSlotBH.h"
#include "content/DBItemBH.h"
#include "content/DBItemBH_Load.h"
#include "items/DBEquipSlot.h"
#include "items/trade/cRandomSpecialItemDrop.h"
#include "platform/Log.h"

using namespace itemrows;

void DBItemBH::loadDatabase() {
    setArraySize(TABLE_CAPACITY);
    if (mTotal > 0) return;
    fillSpriteBankFromAtlas();

    // The skins that show a slot empty again when its item comes off.
    mSpineManualSkin_EmptyEquip.assign(static_cast<size_t>(std::max(DBEquipSlot::mTotal, 0)), nullptr);
    auto emptySkin = [&](const cEquipSlotData* slotIn, cSpineHelper_ManualSkin* skinIn) {
        if (slotIn && slotIn->mIndexInDatabase >= 0 &&
            slotIn->mIndexInDatabase < static_cast<int>(mSpineManualSkin_EmptyEquip.size()))
            mSpineManualSkin_EmptyEquip[static_cast<size_t>(slotIn->mIndexInDatabase)] = skinIn;
    };
    emptySkin(DBEquipSlotBH::EQUIP_SLOT_HAND_B, skinWeap("", nullptr));
    emptySkin(DBEquipSlotBH::EQUIP_SLOT_HAND_F, skinShield("", nullptr));
    emptySkin(DBEquipSlotBH::EQUIP_SLOT_HEAD, skinHat("", nullptr, true));
    emptySkin(DBEquipSlotBH::EQUIP_SLOT_TORSO, skinBody("equipLight_Body_000", &PaleCloth));
    emptySkin(DBEquipSlotBH::EQUIP_SLOT_LEGS,
              skinLegs(&GreyCloth, "de_Human_shorts_legfu", "de_Human_shorts_legbu", &GreyCloth));
    emptySkin(DBEquipSlotBH::EQUIP_SLOT_CAPE, skinCape("", nullptr));

    mOwnedAudioCollections.push_back(
        std::make_unique<cAudioCollection_Item>(cAudioSFXBH::sItem_Use_Generic, cAudioSFXBH::sItem_Drop));
    mDefaultAudioCollection = mOwnedAudioCollections.back().get();
    mCurrentAudioCollection = nullptr;

    crI(rGold, displayName("rGold"), "dI_Silver", 0, 0); // 0

    specialItemGroups_Reset();

    load_Consumables();
    load_FishingAndMaterials();
    load_Weapons();
    load_AmmoAndShields();
    load_Armour();
    load_Accessories();
    load_MonsterDrops();
    load_QuestItems();

    mIncludeInItemCollectingJournal = true;
    pf::logInfo("Database item BH loaded! Total={}", mTotal);
    mCurrencyItemData = rGold;
    mDefaultCombatProjectile = nullptr;
    mDefaultCombatProjectile_MapObject = nullptr;
}

void DBItemBH::specialItemGroups_Reset() {
    mRandomSpecialItemDrop_ItemDataGroups.clear();
    mRandomSpecialItemDrop_ItemDataGroups.resize(SPECIALITEMGROUP_MAX);
    // The three families with the most kinds start with room for them all.
    mRandomSpecialItemDrop_ItemDataGroups[SPECIALITEMGROUP_RINGS] =
        std::make_unique<cRandomSpecialItemDrop_ItemDataGroup>(45);
    mRandomSpecialItemDrop_ItemDataGroups[SPECIALITEMGROUP_DRAGON] =
        std::make_unique<cRandomSpecialItemDrop_ItemDataGroup>(89);
    mRandomSpecialItemDrop_ItemDataGroups[SPECIALITEMGROUP_VALCHIST] =
        std::make_unique<cRandomSpecialItemDrop_ItemDataGroup>(72);
    for (auto& g : mRandomSpecialItemDrop_ItemDataGroups)
        if (!g) g = std::make_unique<cRandomSpecialItemDrop_ItemDataGroup>(32);
}
