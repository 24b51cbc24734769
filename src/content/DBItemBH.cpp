/*
 * Builds the rows of the item table and owns the skins, equipment sets and rewards they point to.
 * The row builders pass their arguments to cr and then add what their kind needs: craft data,
 * locks, attack or defence buffs, drop groups. The equipment builders also read a current state
 * held in members, such as slot, skill, subtype and weapon speed, so that state must be set before
 * each run of rows. Skin builders return plain pointers into lists kept here, which stay valid
 * until resetAllForTest empties them. Construction and onCreate together keep a single registered
 * table.
 */
#include "content/DBItemBH.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "ambience/cAudioCollection_Item.h"
#include "combat/cElementData.h"
#include "content/DBElementBH.h"
#include "content/DBEquipSlotBH.h"
#include "content/DBSkillBH.h"
#include "core/cUtil.h"
#include "entities/cEntityData.h"
#include "entities/cSpineHelper_ManualSkin.h"
#include "items/cItemData.h"
#include "items/trade/cRandomSpecialItemDrop.h"
#include "minigames/fishing/cFishingGameManager.h"
#include "platform/Atlas.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "story/cLock.h"
#include "text/cLanguage.h"

DBItemBH::DBItemBH() {
    createRows();
    // The first table built keeps the registration; a later copy leaves both pointers alone and is
    // removed in onCreate.
    if (!mInstance) mInstance = this;
    if (mInstance == this) mSpecificClassInstance = this;
    mUseSpriteBank = true;
}

// Each pointer is cleared only if it still names this object, so destroying a refused copy does
// not unregister the live table.
DBItemBH::~DBItemBH() {
    if (mInstance == this) mInstance = nullptr;
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

void DBItemBH::onCreate() {
    // The early return also keeps a refused copy from taking the typed pointer below or marking
    // its scene root to be kept.
    if (mInstance != this) {
        // Only this copy goes: whatever else its scene object carries stays.
        pf::Object::destroyComponent(this);
        return;
    }
    mSpecificClassInstance = this;
    // The flag goes on the root of the hierarchy, because the table may sit on a child object that
    // would go with its parent. A table made without a scene object skips this.
    if (object()) object()->root()->setKeepAcrossScenes(true);
}

void DBItemBH::loadDatabase_Ahead() {
    // A filled bank already has its icons, so the atlas is not asked for again.
    if (mSpriteBank.mSprites.empty()) pf::Atlas::loadAhead(std::string(ITEM_ATLAS));
}

bool DBItemBH::loadDatabase_IsReady() const {
    return pf::Atlas::isReady(std::string(ITEM_ATLAS));
}

// Works once: a filled bank is left as it is. Without an atlas the bank stays empty, so a later
// call can try again. The position in the bank is the row id, so the icon item_17 lands at index
// 17.
void DBItemBH::fillSpriteBankFromAtlas() {
    if (!mSpriteBank.mSprites.empty()) return;
    pf::Atlas* atlas = cUtil::spriteAtlas_LoadPrefabFromPrefabFolder(std::string(ITEM_ATLAS));
    if (!atlas) return;
    // The loop writes by index without a bounds check, so the bank must have its full size first.
    mSpriteBank.setSize_FromEditor(TABLE_CAPACITY);
    for (int id = 0; id < TABLE_CAPACITY; id++)
        mSpriteBank.mSprites[static_cast<size_t>(id)] = atlas->find(fmt::format("item_{}", id));
}

// ---------------------------------------------------------------------------------------------------
// Row builders

namespace {
// A weapon's swing time sets its speed text and how much its attack is raised to make up for it.
float weaponSpeedFactor(float speedIn, int& textIndexOut) {
    // The order of the tests matters: 1.0 exactly is normal, anything below is fast, and what is
    // left is above 1.0 and split at 1.5. So 0.8 gives 0.94, 1.2 gives 1.6, and 1.5 itself already
    // counts as very slow and gives 2.0.
    if (speedIn == 1.0f) {
        textIndexOut = cLanguage::WEAPONSPEED_LANGUAGE_INDEX_NORMAL;
        return 1.1f;
    }
    if (speedIn < 1.0f) {
        textIndexOut = cLanguage::WEAPONSPEED_LANGUAGE_INDEX_FAST;
        return 0.94f;
    }
    if (speedIn >= 1.5f) {
        textIndexOut = cLanguage::WEAPONSPEED_LANGUAGE_INDEX_VERYSLOW;
        return 2.0f;
    }
    textIndexOut = cLanguage::WEAPONSPEED_LANGUAGE_INDEX_SLOW;
    return 1.6f;
}

// The fallback is used only when the row names no element. If both are null, as when the element
// fields are not filled, index 0 is returned rather than reading through null.
int elementIndexOr(const cElementData* e, const cElementData* fallbackIn) {
    const cElementData* use = e ? e : fallbackIn;
    return use ? use->mIndexInDatabase : 0;
}

// A missing slot gives -1 and not 0, so it cannot be mistaken for the slot in row 0 when crEquip
// compares slots.
int slotIndex(const cEquipSlotData* slotIn) {
    return slotIn ? slotIn->mIndexInDatabase : -1;
}
} // namespace

// SPECIALITEMGROUP_NONE is -1 and fails the range test, which is how a row stays out of special
// drops.
void DBItemBH::joinDropGroup(cItemData* rowIn, int groupIn) {
    if (groupIn < 0 || groupIn >= static_cast<int>(mRandomSpecialItemDrop_ItemDataGroups.size())) return;
    auto& g = mRandomSpecialItemDrop_ItemDataGroups[static_cast<size_t>(groupIn)];
    if (g) g->addItem(rowIn);
}

// Closing step of crWeap and crEquip. The buff slot count comes from the current slot member, not
// from the row, so that member must not change while a row is being built.
void DBItemBH::finishEquipment(cItemData* rowIn, int specialItemGroupIn) {
    joinDropGroup(rowIn, specialItemGroupIn);
    rowIn->mUnique_Buffs_MaxSlots_Default = DBEquipSlotBH::getItemMaxUniqueBuffsDefaultFromEquipSlot(mEquipSlotCurrent);
}

cItemData* DBItemBH::crI(cItemData*& refIn, const std::string& nameIn, const std::string& spriteNameIn, int priceIn,
                         int, std::optional<cColor> glowColIn, cElementData* elementDataIn,
                         std::shared_ptr<cAction> actionOnUse, const std::vector<cSkillData*>* craftingSkillData,
                         int baseTypeOverrideIn) {
    // Any negative override means consumable; zero and above is taken as a base type.
    const int baseType = baseTypeOverrideIn < 0 ? cItemData::BASETYPE_CONSUMABLE : baseTypeOverrideIn;
    cItemData* row = cr(refIn, spriteNameIn, baseType, std::move(actionOnUse), 0.5f, priceIn, nullptr, nameIn,
                        glowColIn, elementDataIn, nullptr, nullptr, 0, false);
    // A skill table that is not loaded (tools, tests) leaves the list without holes.
    std::vector<cSkillData*> skills;
    if (craftingSkillData)
        for (cSkillData* s : *craftingSkillData)
            if (s) skills.push_back(s);
    // Craft data is made for every row built here, even when the skill list is null or ends up
    // empty.
    row->createCraftData()->setAsSimpleIngredient(std::move(skills));
    return row;
}

// Slot, skill, subtype, speed, handedness, attributes and projectiles come from the current weapon
// state, not from arguments, so a value left over from the previous family ends up in this row.
// The level sets the price, 275 per level, as well as the attack and the lock.
cItemData* DBItemBH::crWeap(cItemData*& refIn, const std::string& nameIn, const std::string& spriteNameIn, int levelIn,
                            cSpineHelper_ManualSkin* spineManualSkinIn, int specialItemGroupIn, int,
                            cEquipSet* equipSetIn, std::optional<cColor> glowColIn, cElementData* elementDataIn) {
    cItemData* row = cr(refIn, spriteNameIn, cItemData::BASETYPE_EQUIPMENT, nullptr, 0.5f, levelIn * 275, nullptr,
                        nameIn, glowColIn, elementDataIn, equipSetIn, nullptr, 0, mWeaponIs2H);
    row->mSpineManualSkin = spineManualSkinIn;
    // The off-hand look is a separate skin, moved to the other hand's slots; a weapon without a
    // skin gets null for both.
    row->mSpineManualSkin_OFFHAND = skinWeap_Offhand(spineManualSkinIn);
    row->mEquipmentSlot = mEquipSlotCurrent;
    row->mSkillData = mEquipmentSkill;
    row->mSkillData_CombatCollective = mEquipmentSkill_Collective;
    row->mSubType = mSubType;
    row->mWeapon_IsRanged = mWeaponIsRanged;
    row->mRequiresAmmoInEquipSlotIndex = mRequiresAmmoInEquipSlot;
    row->mDatabase_EquipmentLevel_NOTUSEDFORGAME_JUSTDATABASECALC = levelIn;

    // Weapons below level 8 can be used by anyone. From there the skill needed is 0.6 of the
    // level, and the attribute needed is 1.3 times that already truncated number. Level 20 asks
    // for skill 12 and attribute 15, since 15.6 is cut. Attributes 3 and 4 share the same lock.
    if (levelIn >= 8 && mEquipmentSkill) {
        const int r = std::clamp(static_cast<int>(static_cast<float>(levelIn) * 0.6f), 1, 99);
        const int a = static_cast<int>(static_cast<float>(r) * 1.3f);
        cLock* child = nullptr;
        if (mWeapon_Attribute_1 == 0)
            child = cLock::cr_Attribute_STR(a, nullptr);
        else if (mWeapon_Attribute_1 == 1)
            child = cLock::cr_Attribute_DEX(a, nullptr);
        else if (mWeapon_Attribute_1 == 3 || mWeapon_Attribute_1 == 4)
            child = cLock::cr_Attribute_ITL(a, nullptr);
        // A weapon led by endurance has no attribute lock to pair with, so it gets no lock at all.
        if (child) row->mEquipment_Lock = cLock::cr_SkillReq(mEquipmentSkill, r, child);
    }

    int textIndex = 0;
    const float speedFactor = weaponSpeedFactor(mWeaponSpeed, textIndex);
    // Points at the entry in the language table instead of copying it, so the row shows whatever
    // text that entry holds at the time.
    row->mWeaponSpeed_Descriptor = &cLanguage::WEAPONSPEED_LANGUAGE[static_cast<size_t>(textIndex)];

    // Swing time enters twice, once directly and once through the speed factor, so slow weapons
    // gain more than their lost swings. At level 10 a melee weapon with speed 1.0 gets 113.42 *
    // 1.2 * 1.1, about 149.7; with speed 1.5 it gets 170.13 * 1.2 * 2.0, about 408.3.
    float v = static_cast<float>(levelIn) * 11.342f * mWeaponSpeed;
    if (!mWeaponIsRanged) v *= 1.2f;
    v *= speedFactor;

    // Handedness only gives the starting value. The skills listed below replace it outright, so a
    // two-handed bow has 0.43 and not 0.51. Staves are the one family that also changes the
    // attack's element.
    float mult = mWeaponIs2H ? 0.51f : 0.71f;
    const cElementData* element = DBElementBH::rPhysical;
    // The skill is tested for null before each comparison. Without the skill table both sides
    // would be null and compare equal, and every weapon would be treated as a staff.
    if (mEquipmentSkill && mEquipmentSkill == DBSkillBH::rMagicalStaves) {
        mult = 0.36f;
        element = DBElementBH::rMagical;
    } else if (mEquipmentSkill && mEquipmentSkill == DBSkillBH::rCraft_Mining) {
        mult = 0.04f;
    } else if (mEquipmentSkill && mEquipmentSkill == DBSkillBH::rCraft_Fishing) {
        mult = 0.08f;
    } else if (mEquipmentSkill && mEquipmentSkill == DBSkillBH::rDaggers) {
        mult = 1.5f;
    } else if (mEquipmentSkill && mEquipmentSkill == DBSkillBH::rBows) {
        mult = 0.43f;
    } else if (mEquipmentSkill && mEquipmentSkill == DBSkillBH::rCrossbows) {
        mult = 0.53f;
    }
    row->itemBuff_CreateNew()->set(cBuff::TYPE_ELEMENTAL_MOD_ATTACK, v, mult, elementIndexOr(element, nullptr));

    // All attributes start at 0.25 and the chosen ones are raised by their multiplier less 0.05. A
    // first multiplier of 0.5 gives 0.25 + 0.45 = 0.70. Naming the same attribute twice adds both
    // amounts, and an index outside 0 to 4 adds nothing.
    for (float& w : row->mWeaponAttributeMult)
        w = 0.25f;
    if (mWeapon_Attribute_1 >= 0 && mWeapon_Attribute_1 < 5)
        row->mWeaponAttributeMult[mWeapon_Attribute_1] += mWeapon_AttributeMult_1 - 0.05f;
    if (mWeapon_Attribute_2 >= 0 && mWeapon_Attribute_2 < 5)
        row->mWeaponAttributeMult[mWeapon_Attribute_2] += mWeapon_AttributeMult_2 - 0.05f;

    row->mCombat_BaseProjectileDataContainer = mWeaponProjectileDataContainer;
    row->mCombat_BaseProjectileDataContainer_WhenDualWielding = mWeaponProjectileDataContainer_AsDualWield;
    finishEquipment(row, specialItemGroupIn);
    return row;
}

// Builds armour, shields, accessories and the other worn kinds from the current slot, skill and
// subtype. Defence is worked out in two steps: a base from level and slot, then a factor from the
// skill or, failing that, from the accessory slot.
cItemData* DBItemBH::crEquip(cItemData*& refIn, const std::string& nameIn, const std::string& spriteNameIn,
                             int specialItemGroupIn, int, int levelIn, cEquipSet* equipSetIn,
                             std::optional<cColor> glowColIn, cElementData* elementDataIn,
                             cSpineHelper_ManualSkin* spineManualSkinIn) {
    cItemData* row = cr(refIn, spriteNameIn, cItemData::BASETYPE_EQUIPMENT, nullptr, 0.5f, levelIn * 275, nullptr,
                        nameIn, glowColIn, elementDataIn, equipSetIn, nullptr, 0, false);
    row->mSpineManualSkin = spineManualSkinIn;
    // Both hands share one skin. The shield, hat, body, leg and cape builders use none of the
    // main-hand weapon slots that skinWeap_Offhand would move, so a copy would look the same.
    row->mSpineManualSkin_OFFHAND = spineManualSkinIn;
    row->mEquipmentSlot = mEquipSlotCurrent;
    row->mSubType = mSubType;
    row->mSkillData = mEquipmentSkill;
    // Worn gear asks for less skill than a weapon and for no attribute: level 20 needs skill 8,
    // where a weapon needs 12.
    if (levelIn >= 8 && mEquipmentSkill) {
        const int r = std::clamp(static_cast<int>(static_cast<float>(levelIn) * 0.4f), 1, 99);
        row->mEquipment_Lock = cLock::cr_SkillReq(mEquipmentSkill, r, nullptr);
    }
    row->mDatabase_EquipmentLevel_NOTUSEDFORGAME_JUSTDATABASECALC = levelIn;

    const int slot = mEquipSlotCurrent;
    // Defence grows with the square of the level. Level 10 gives 3 + 100 * 0.03 = 6, a torso piece
    // triples that to 18, and the heavy armour skill below makes it 54. Slots not named here, such
    // as cape, necklace and ring, keep the plain base.
    float d = 3.0f + static_cast<float>(levelIn * levelIn) * 0.03f;
    if (slot == slotIndex(DBEquipSlotBH::EQUIP_SLOT_HEAD))
        d *= 1.5f;
    else if (slot == slotIndex(DBEquipSlotBH::EQUIP_SLOT_TORSO))
        d *= 3.0f;
    else if (slot == slotIndex(DBEquipSlotBH::EQUIP_SLOT_ARMS) || slot == slotIndex(DBEquipSlotBH::EQUIP_SLOT_GLOVES) ||
             slot == slotIndex(DBEquipSlotBH::EQUIP_SLOT_BOOTS))
        d *= 1.1f;
    else if (slot == slotIndex(DBEquipSlotBH::EQUIP_SLOT_LEGS))
        d *= 2.0f;
    else if (slot == slotIndex(DBEquipSlotBH::EQUIP_SLOT_BELT))
        d *= 0.7f;
    else if (slot == slotIndex(DBEquipSlotBH::EQUIP_SLOT_RELIC) || slot == slotIndex(DBEquipSlotBH::EQUIP_SLOT_BOOK) ||
             slot == slotIndex(DBEquipSlotBH::EQUIP_SLOT_AMMO_ARROW) ||
             slot == slotIndex(DBEquipSlotBH::EQUIP_SLOT_AMMO_BOLT) ||
             slot == slotIndex(DBEquipSlotBH::EQUIP_SLOT_FISHING_BAIT))
        d = 0.0f;

    // Relics, books, ammunition and bait were set to zero above, so they get no defence buff at
    // all.
    if (d > 0.0f) {
        const int e = elementIndexOr(elementDataIn, DBElementBH::rPhysical);
        const cSkillData* skill = mEquipmentSkill;
        auto accessory = [&](float factorIn) {
            // The counter rises with each accessory and is part of its value, so accessories of
            // equal level still differ. If it reaches 5 on a level 10 cape, the defence is 5 + 6 *
            // 0.6 = 8.6. The values therefore depend on build order: a new accessory row in the
            // middle raises every accessory after it.
            mExtraDefenceCounter++;
            const float value = std::max(1.0f, static_cast<float>(mExtraDefenceCounter) + d * factorIn);
            row->itemBuff_CreateNew()->set(cBuff::TYPE_ELEMENTAL_MOD_DEFENCE, value, 1.0f, e);
        };
        // Skill is checked before slot, so a cape or belt made under an armour skill takes the
        // armour factor and does not move the counter. A piece that matches no skill and no
        // accessory slot gets no defence buff.
        if (skill && skill == DBSkillBH::rArmourHeavy)
            row->itemBuff_CreateNew()->set(cBuff::TYPE_ELEMENTAL_MOD_DEFENCE, d * 3.0f, 1.0f, e);
        else if (skill && skill == DBSkillBH::rArmourAgile)
            row->itemBuff_CreateNew()->set(cBuff::TYPE_ELEMENTAL_MOD_DEFENCE, d * 0.9f, 1.0f, e);
        else if (skill && skill == DBSkillBH::rArmourMagic)
            row->itemBuff_CreateNew()->set(cBuff::TYPE_ELEMENTAL_MOD_DEFENCE, d * 1.3f, 1.0f, e);
        else if (skill && skill == DBSkillBH::rDefensivePhysical)
            row->itemBuff_CreateNew()->set(cBuff::TYPE_ELEMENTAL_MOD_DEFENCE,
                                           mSubType == cItemData::SUBTYPE_SHIELD_AGILE ? d * 1.2f : d * 2.3f, 1.0f, e);
        else if (slot == slotIndex(DBEquipSlotBH::EQUIP_SLOT_CAPE))
            accessory(0.6f);
        else if (slot == slotIndex(DBEquipSlotBH::EQUIP_SLOT_BELT))
            accessory(0.4f);
        else if (slot == slotIndex(DBEquipSlotBH::EQUIP_SLOT_NECKLACE))
            accessory(0.2f);
        else if (slot == slotIndex(DBEquipSlotBH::EQUIP_SLOT_RING_0))
            accessory(0.06f);
    }
    finishEquipment(row, specialItemGroupIn);
    return row;
}

void DBItemBH::crTrap(cItemData*& refIn, const std::string& nameIn, const std::string& spriteNameIn,
                      const std::string& descriptionIn, int priceIn, int, std::optional<cColor> glowColIn,
                      cElementData* elementDataIn, std::shared_ptr<cAction> actionOnUse,
                      uint8_t scriptedAttackForTrap) {
    cItemData* row = cr(refIn, spriteNameIn, cItemData::BASETYPE_ITEMTRAP, std::move(actionOnUse), 0.5f, priceIn,
                        nullptr, nameIn, glowColIn, elementDataIn, nullptr, nullptr, 0, false);
    // The text and the attack number are set after cr because they belong to traps alone; this
    // builder itself reads none of the current equipment state.
    row->mLastResortDescription = descriptionIn;
    row->mScriptedAttackForTrap = scriptedAttackForTrap;
}

// Ammunition takes its slot from the current state, so an ammunition slot must be selected first.
// Attack follows the square of the level: level 4 gives 16 * 2.5 = 40 and level 10 gives 250. It
// joins no drop group and gets no lock here.
void DBItemBH::crProj(cItemData*& refIn, const std::string& nameIn, const std::string& spriteNameIn, int priceIn,
                      int levelIn, std::optional<cColor> glowColIn, cElementData* elementDataIn) {
    cItemData* row = cr(refIn, spriteNameIn, cItemData::BASETYPE_AMMO, nullptr, 0.5f, priceIn, nullptr, nameIn,
                        glowColIn, elementDataIn, nullptr, nullptr, 0, false);
    row->mEquipmentSlot = mEquipSlotCurrent;
    row->itemBuff_CreateNew()->set(cBuff::TYPE_ELEMENTAL_MOD_ATTACK, static_cast<float>(levelIn * levelIn) * 2.5f, 1.0f,
                                   elementIndexOr(elementDataIn, DBElementBH::rPhysical));
}

// Builds a monster drop with a flat price of 10 and its base potency. Both stand until
// craft_AddEntityInfoToData ties the drop to a creature and replaces them.
cItemData* DBItemBH::crMD(cItemData*& refIn, const std::string& nameIn, const std::string& spriteNameIn,
                          float craftPotencyBase, int craftTypeIn, int) {
    cItemData* row = cr(refIn, spriteNameIn, cItemData::BASETYPE_MONSTERDROP, nullptr, 0.5f, 10, nullptr, nameIn,
                        std::nullopt, nullptr, nullptr, nullptr, 0, false);
    std::vector<cSkillData*> skills;
    // The jewel types are tested as a range, so their constants must stay next to each other with
    // soul first and justice last. Any type not recognised here falls to alchemy.
    if (craftTypeIn == CRAFT_SMITH)
        skills = {DBSkillBH::rCraft_ArmourSmith, DBSkillBH::rCraft_WeaponSmith, DBSkillBH::rCraft_MagicWeaving};
    else if (craftTypeIn >= CRAFT_JEWEL_SOUL && craftTypeIn <= CRAFT_JEWEL_JUSTICE)
        skills = {DBSkillBH::rCraft_JewelSmith};
    else if (craftTypeIn == CRAFT_SIMPLEINGREDIENT)
        skills = {DBSkillBH::rCraft_Cooking};
    else
        skills = {DBSkillBH::rCraft_Alchemy};
    // Skill fields are null while the skill table is not loaded; they are dropped so that the
    // craft data never holds a null skill, though its list may be empty.
    skills.erase(std::remove(skills.begin(), skills.end(), nullptr), skills.end());
    row->createCraftData()->set(std::move(skills), craftTypeIn, craftPotencyBase);
    return row;
}

void DBItemBH::crQuest(cItemData*& refIn, const std::string& nameIn, const std::string& spriteNameIn, int,
                       std::shared_ptr<cAction> actionOnReceiveIn, std::optional<cColor> glowColIn) {
    // The action goes in as the one run on receiving the item; the place for an action on use is
    // left null.
    cr(refIn, spriteNameIn, cItemData::BASETYPE_QUEST, nullptr, 0.5f, 1, nullptr, nameIn, glowColIn, nullptr, nullptr,
       std::move(actionOnReceiveIn), 0, false);
}

void DBItemBH::craft_AddEntityInfoToData(cItemData* itemDataIn, const cEntityData* eDataIn, float dropChanceIn) {
    if (!itemDataIn || !eDataIn) return;
    cItemData_CraftData* craft = itemDataIn->mCraftData_CanBeNull.get();
    // The first creature to claim a drop decides its figures. The potency is scaled from its own
    // old value, so a second pass would scale it again; the flag prevents that when several
    // creatures share a drop.
    if (!craft || craft->INIT_SPECIAL_HasDataBeenManipulatedByMonster) return;
    craft->INIT_SPECIAL_HasDataBeenManipulatedByMonster = true;
    const float level = static_cast<float>(eDataIn->mLevel);
    const float p = craft->mPotency;
    // Rarer drops and higher levels are stronger. With level 50, drop chance 0.5 and base potency
    // 1, the factors are 0.85, 0.75 and 1, which gives about 0.64.
    craft->mPotency = (0.7f + (1.0f - dropChanceIn) * 0.3f) * ((level * 0.01f) * (level * 0.03f)) * (0.5f + p * 0.5f);
    craft->mElement_CanBeNull = eDataIn->mElementMain_CanBeNull;
    // For the same level 50 and chance 0.5 this is 2 + 0.25 * 750 = 189.5, cut to 189. A drop that
    // is certain costs 2 at every level.
    itemDataIn->mShopPrice = static_cast<int>(2.0f + (1.0f - dropChanceIn) * 0.5f * (level * 15.0f));
}

// ---------------------------------------------------------------------------------------------------
// Skin builders

cSpineHelper_ManualSkin* DBItemBH::keep(std::unique_ptr<cSpineHelper_ManualSkin> skinIn) {
    // The skin lives on the heap, so the returned pointer stays valid when the list grows and
    // moves its owners.
    mOwnedSkins.push_back(std::move(skinIn));
    return mOwnedSkins.back().get();
}

cEquipSet* DBItemBH::keepSet(std::unique_ptr<cEquipSet> setIn) {
    mOwnedEquipSets.push_back(std::move(setIn));
    return mOwnedEquipSets.back().get();
}

namespace {
using Entry = std::shared_ptr<cSpineHelper_ManualSkin_Data>;
// Keeps the address of the slot, not a copy: the slot must outlive the skin, and skinWeap_Offhand
// recognises slots by comparing these addresses.
Entry entry(cSpineHelper_ManualSkin_EfficientSlot& slotIn, const std::string& nameIn, const cColor* colIn) {
    return std::make_shared<cSpineHelper_ManualSkin_Data>(&slotIn, nameIn, colIn);
}
} // namespace

cSpineHelper_ManualSkin* DBItemBH::skinWeap(const std::string& spineSkinNameIn, const cColor* colIn,
                                            const std::string& maceChain, const cColor* maceChainCol,
                                            const std::string& maceBall, const cColor* maceBallCol) {
    // Always uses the main-hand slots, the ones ending in B; the off-hand version is derived from
    // this skin and not built from the names again.
    return keep(std::make_unique<cSpineHelper_ManualSkin>(std::vector<Entry>{
        entry(mPlayerSlotWeapB, spineSkinNameIn, colIn), entry(mPlayerSlotWeapMaceChainB, maceChain, maceChainCol),
        entry(mPlayerSlotWeapMaceBallB, maceBall, maceBallCol)}));
}

cSpineHelper_ManualSkin* DBItemBH::skinShield(const std::string& spineSkinNameIn, const cColor* colIn) {
    // Uses the same slots that an off-hand weapon is moved to, so a shield and an off-hand weapon
    // compete for one place.
    return keep(std::make_unique<cSpineHelper_ManualSkin>(std::vector<Entry>{
        entry(mPlayerSlotWeapF, spineSkinNameIn, colIn), entry(mPlayerSlotWeapMaceChainF, "", nullptr),
        entry(mPlayerSlotWeapMaceBallF, "", nullptr)}));
}

cSpineHelper_ManualSkin* DBItemBH::skinHat(const std::string& spineSkinNameIn, const cColor* colIn,
                                           bool stillShowHair) {
    cSpineHelper_ManualSkin* s = keep(
        std::make_unique<cSpineHelper_ManualSkin>(std::vector<Entry>{entry(mPlayerSlotHat, spineSkinNameIn, colIn)}));
    // The two flags are always set as opposites, so a hat either shows the player's hair or
    // removes it.
    s->mSPECIAL_SHOW_HAIR_FROM_PLAYER = stillShowHair;
    s->mSPECIAL_REMOVE_HAIR_FROM_PLAYER = !stillShowHair;
    return s;
}

cSpineHelper_ManualSkin* DBItemBH::skinBody(const std::string& spineSkinNameIn, const cColor* colIn,
                                            const std::string& wings, const cColor* wingsCol) {
    return keep(std::make_unique<cSpineHelper_ManualSkin>(
        std::vector<Entry>{entry(mPlayerSlotBody, spineSkinNameIn, colIn), entry(mPlayerSlotWings, wings, wingsCol)}));
}

// The hips piece has a fixed attachment and only its colour varies. Front and back share one
// colour per height: colU for both upper parts, colL for both lower ones.
cSpineHelper_ManualSkin* DBItemBH::skinLegs(const cColor* hipColIn, const std::string& FU, const std::string& BU,
                                            const cColor* colU, const std::string& FL, const std::string& BL,
                                            const cColor* colL, const std::string& waistRobe,
                                            const cColor* colWaistRobe) {
    // The arguments name the front leg first; the entries keep the back leg first.
    return keep(std::make_unique<cSpineHelper_ManualSkin>(
        std::vector<Entry>{entry(mPlayerSlotHips, "de_Human_clothes_hips", hipColIn), entry(mPlayerSlotLegBU, BU, colU),
                           entry(mPlayerSlotLegFU, FU, colU), entry(mPlayerSlotLegBL, BL, colL),
                           entry(mPlayerSlotLegFL, FL, colL), entry(mPlayerSlotWaistRobe, waistRobe, colWaistRobe)}));
}

cSpineHelper_ManualSkin* DBItemBH::skinCape(const std::string& spineSkinNameIn, const cColor* colIn) {
    return keep(
        std::make_unique<cSpineHelper_ManualSkin>(std::vector<Entry>{entry(mPlayerSlotCape, spineSkinNameIn, colIn)}));
}

// Copies a skin with each main-hand weapon slot swapped for its off-hand partner; other slots are
// kept as they are. The source is not changed, and null gives null.
cSpineHelper_ManualSkin* DBItemBH::skinWeap_Offhand(const cSpineHelper_ManualSkin* skinIn) {
    if (!skinIn) return nullptr;
    std::vector<Entry> moved;
    moved.reserve(skinIn->mData.size());
    for (const Entry& e : skinIn->mData) {
        if (!e) {
            // An empty entry is kept so that the copy has the same length and order as its source.
            moved.push_back(nullptr);
            continue;
        }
        cSpineHelper_ManualSkin_EfficientSlot* slot = e->mEfficientSlot;
        if (slot == &mPlayerSlotWeapB)
            slot = &mPlayerSlotWeapF;
        else if (slot == &mPlayerSlotWeapMaceChainB)
            slot = &mPlayerSlotWeapMaceChainF;
        else if (slot == &mPlayerSlotWeapMaceBallB)
            slot = &mPlayerSlotWeapMaceBallF;
        auto copy = std::make_shared<cSpineHelper_ManualSkin_Data>(slot, e->mAttachmentName, nullptr);
        // The colour gets its own object, so recolouring one hand does not change the other.
        copy->mColor = e->mColor ? std::make_shared<cColor>(*e->mColor) : nullptr;
        moved.push_back(std::move(copy));
    }
    return keep(std::make_unique<cSpineHelper_ManualSkin>(std::move(moved)));
}

void DBItemBH::resetAllForTest() {
    // The fields are reached through their records, so a named field without a record would keep
    // pointing at a freed row.
    for (const NamedRecord& r : namedRecords())
        *r.field = nullptr;
    resetMadeInAdvanceForTest();
    // The journal list holds the fish rows that went with the records.
    cFishingGameManager::resetAllForTest();
    // Every pointer given out by keep, keepSet and keepReward dangles from here on, so no row from
    // before the reset may be used again.
    mOwnedSkins.clear();
    mOwnedEquipSets.clear();
    mOwnedAudioCollections.clear();
    mOwnedRewards.clear();
    mRandomSpecialItemDrop_ItemDataGroups.clear();
    // The bank holds the item atlas's sprites, and the table's object outlives a game run: a test that empties the
    // atlas cache would leave the next run's icons pointing at freed pictures.
    if (DBItem::mInstance) DBItem::mInstance->mSpriteBank = {};
    // The slots are shared by all skins and outlive the reset, so indexes resolved against an
    // earlier skeleton are put back to -1. A newly added slot has to join this list.
    for (cSpineHelper_ManualSkin_EfficientSlot* s :
         {&mPlayerSlotBody, &mPlayerSlotWings, &mPlayerSlotHat, &mPlayerSlotHair, &mPlayerSlotWeapB,
          &mPlayerSlotWeapMaceChainB, &mPlayerSlotWeapMaceBallB, &mPlayerSlotWeapF, &mPlayerSlotWeapMaceChainF,
          &mPlayerSlotWeapMaceBallF, &mPlayerSlotHips, &mPlayerSlotLegBU, &mPlayerSlotLegBL, &mPlayerSlotLegFU,
          &mPlayerSlotLegFL, &mPlayerSlotWaistRobe, &mPlayerSlotCape}) {
        s->resolvedSlotIndex = -1;
        s->resolvedSlotIndex_UI = -1;
    }
}

cReward* DBItemBH::keepReward(std::vector<std::shared_ptr<cAction>> actionsIn) {
    // Pads a short list with null so that the three reads below are in range, and drops anything
    // past the third.
    actionsIn.resize(3);
    // The first gap ends the list: with a first and third action but no second, only the first is
    // kept.
    std::unique_ptr<cReward> r = !actionsIn[1]   ? std::make_unique<cReward>(actionsIn[0])
                                 : !actionsIn[2] ? std::make_unique<cReward>(actionsIn[0], actionsIn[1])
                                                 : std::make_unique<cReward>(actionsIn[0], actionsIn[1], actionsIn[2]);
    mOwnedRewards.push_back(std::move(r));
    return mOwnedRewards.back().get();
}
