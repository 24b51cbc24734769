// Texts of item kinds, crafting records, journals, soul binds, cast types and requirement locks.
#include <string>

#include "content/DBEquipSlotBH.h"
#include "content/DBItemBH.h"
#include "content/DBSkillBH.h"
#include "core/cColor.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "entities/DBSkill.h"
#include "items/DBItem.h"
#include "items/cEquipSlotData.h"
#include "items/cItemData.h"
#include "items/crafting/DBRecipe.h"
#include "story/DBQuest.h"
#include "story/cLock.h"
#include "text/cLanguage.h"

namespace {
using IB = DBItemBH;

// Slot numbers come from item data, so they are checked against the language table first. An
// unknown slot is logged and shown as GUI_UNKNOWN.
std::string slotName(int slotIn) {
    if (slotIn < 0 || slotIn >= static_cast<int>(cLanguage::EQUIPSLOT_LANGUAGE.size())) {
        cUtil::log("cLanguage::item_GetType - unknown equipment slot " + std::to_string(slotIn));
        return cLanguage::GUI_UNKNOWN;
    }
    return cLanguage::EQUIPSLOT_LANGUAGE[slotIn].mName;
}

bool isBook(const cItemData* item) {
    // The book slot is a pointer and is tested before it is read. As long as it is null, no item
    // counts as a book and the neutral wording is used.
    return item && DBEquipSlotBH::EQUIP_SLOT_BOOK &&
           item->mEquipmentSlot == DBEquipSlotBH::EQUIP_SLOT_BOOK->mIndexInDatabase;
}

// Separate from the similar helper for game data so that the log entry names the lock text as its
// source.
std::string attributeQuoted(int indexIn) {
    if (indexIn < 0 || indexIn >= static_cast<int>(cLanguage::ATTRIBUTE_NAME_LONG_COL_QUOTES.size())) {
        cUtil::log("cLanguage::lock_GetLockString - unknown attribute index " + std::to_string(indexIn));
        return cLanguage::GUI_UNKNOWN;
    }
    return cLanguage::ATTRIBUTE_NAME_LONG_COL_QUOTES[indexIn];
}
} // namespace

// Returns the type label and, through smartBoxWindowCol, the colour of the item box. The colour is
// written only where a kind has one of its own: a null item, an unknown base type and plain
// jewellery leave it untouched, so the caller must set a default first.
std::string cLanguage::item_GetType(const cItemData* itemDataIn, cColor& smartBoxWindowCol) {
    if (!itemDataIn) return "无";
    // The currency is its own kind whatever its base type says.
    if (itemDataIn == DBItem::mCurrencyItemData) {
        smartBoxWindowCol = cColor::mColor_ItemType_Currency;
        return "货币";
    }
    switch (itemDataIn->mBaseType) {
    case cItemData::BASETYPE_EQUIPMENT: {
        // The subtypes for weapons and shields are settled before the armour skills are looked at.
        // A shield therefore gets the shield label and colour whatever skill it is tied to.
        if (itemDataIn->mSubType == cItemData::SUBTYPE_WEAPON) {
            smartBoxWindowCol = cColor::mColor_ItemType_Weapon;
            // A weapon is named after its skill, followed by its one-handed or two-handed mark. A
            // weapon without a skill keeps the mark after GUI_UNKNOWN.
            const std::string skill =
                itemDataIn->mSkillData ? itemDataIn->mSkillData->getName_NoQuotesOrColor() : GUI_UNKNOWN;
            return skill + (itemDataIn->mWeapon_Is2H ? cTextCol::weapon2H("  2H") : cTextCol::weapon1H("  1H"));
        }
        if (itemDataIn->mSubType == cItemData::SUBTYPE_SHIELD_AGILE) {
            smartBoxWindowCol = cColor::mColor_ItemType_Shield;
            return "轻型: 盾";
        }
        if (itemDataIn->mSubType == cItemData::SUBTYPE_SHIELD_HEAVY) {
            smartBoxWindowCol = cColor::mColor_ItemType_Shield;
            return "重型: 盾";
        }
        const cSkillData* skill = itemDataIn->mSkillData;
        // The test for a null skill matters: without it, an item with no skill would equal an
        // armour skill pointer that is itself null and be labelled as that armour. The same guard
        // stands in the two checks below.
        if (skill && skill == DBSkillBH::rArmourAgile) {
            smartBoxWindowCol = cColor::mColor_ItemType_ArmourAgile;
            return "轻型: " + slotName(itemDataIn->mEquipmentSlot);
        }
        if (skill && skill == DBSkillBH::rArmourHeavy) {
            smartBoxWindowCol = cColor::mColor_ItemType_ArmourHeavy;
            return "重型: " + slotName(itemDataIn->mEquipmentSlot);
        }
        if (skill && skill == DBSkillBH::rArmourMagic) {
            smartBoxWindowCol = cColor::mColor_ItemType_ArmourMagic;
            return "魔法: " + slotName(itemDataIn->mEquipmentSlot);
        }
        // Rings, necklaces, relics: the slot says it all and the box keeps its colour.
        return slotName(itemDataIn->mEquipmentSlot);
    }
    // From here to the power gem the kinds share the consumable colour and differ in their label
    // alone.
    case cItemData::BASETYPE_CONSUMABLE:
        smartBoxWindowCol = cColor::mColor_ItemType_Consumable;
        return "消耗品";
    case cItemData::BASETYPE_AMMO:
        smartBoxWindowCol = cColor::mColor_ItemType_Consumable;
        return "弹药";
    case cItemData::BASETYPE_QUEST:
        smartBoxWindowCol = cColor::mColor_ItemType_Consumable;
        return "任务物品";
    case cItemData::BASETYPE_ITEMTRAP:
        smartBoxWindowCol = cColor::mColor_ItemType_Consumable;
        return "圈套";
    case cItemData::BASETYPE_MONSTERDROP:
        smartBoxWindowCol = cColor::mColor_ItemType_Consumable;
        return "制造物品";
    case cItemData::BASETYPE_CRAFTBUFF:
        smartBoxWindowCol = cColor::mColor_ItemType_Consumable;
        return "制造增益";
    case cItemData::BASETYPE_POWERGEM:
        smartBoxWindowCol = cColor::mColor_ItemType_Consumable;
        return "魔法";
    default:
        return "无";
    }
}

// The text depends on the craft type and on whether the record is a booster. For CRAFT_ALCHEMY_HP,
// an mCraftBuff of 0 gives the ingredient label with the life note, while an mCraftBuff of 1 gives
// just the name of the craft.
std::string cLanguage::craft_GetItemCraftDataType(const cItemData_CraftData* c) {
    if (!c) return "无材料类型";
    // A booster names the craft it serves; a plain ingredient names what it brings to the recipe.
    const bool booster = c->mCraftBuff > 0;
    const char* alchemy = "炼金术";
    const char* jewel = "宝石";
    switch (c->mCraftTypeIndex) {
    case IB::CRAFT_ALCHEMY_HP:
        return booster ? alchemy : "炼金材料<br>(生命)";
    case IB::CRAFT_ALCHEMY_MP:
        return booster ? alchemy : "炼金材料<br>(法力)";
    case IB::CRAFT_ALCHEMY_POWER:
        return booster ? alchemy : "炼金材料<br>(力量)";
    case IB::CRAFT_ALCHEMY_HASTE:
        return booster ? alchemy : "炼金材料<br>(敏捷)";
    case IB::CRAFT_ALCHEMY_BRAIN:
        return booster ? alchemy : "炼金材料<br>(智力)";
    case IB::CRAFT_ALCHEMY_ELIXER:
        return booster ? alchemy : "炼金材料<br>(解毒)";
    case IB::CRAFT_ALCHEMY_TEA:
        return booster ? alchemy : "炼金材料<br>(茶)";
    case IB::CRAFT_ALCHEMY_CREATURE:
        return booster ? alchemy : "炼金材料<br>(魔物)";
    case IB::CRAFT_ALCHEMY_WING:
        return booster ? alchemy : "炼金材料<br>(蝠翼)";
    case IB::CRAFT_ALCHEMY_PORTAL:
        return booster ? alchemy : "炼金材料<br>(传送门)";
    // Smithing has one label for boosters and ingredients alike, as does the simple ingredient
    // below.
    case IB::CRAFT_SMITH:
        return "熔炼";
    case IB::CRAFT_JEWEL_SOUL:
        return booster ? jewel : "宝石材料<br>(灵魂)";
    case IB::CRAFT_JEWEL_KNOWLEDGE:
        return booster ? jewel : "宝石材料<br>(知识)";
    case IB::CRAFT_JEWEL_JUSTICE:
        return booster ? jewel : "宝石材料<br>(正义)";
    case IB::CRAFT_SIMPLEINGREDIENT:
        return "烹饪";
    default:
        return "无材料类型";
    }
}

// Explains what a booster does during crafting. The line breaks are markup tags, as in the
// ingredient labels.
std::string cLanguage::craft_GetItemCraftBuffDescription(const cItemData_CraftData* c) {
    if (!c) return "无制作加成";
    // The helper already converts the potency to a whole percentage, so the cases append the
    // percent sign and must not scale it again.
    const std::string n = std::to_string(cUtil::floatToPercentInt(c->mPotency));
    switch (c->mCraftBuff) {
    case DBRecipe::CRAFTBUFF_YIELD:
        return "每次成功制作时提供" + n + "%概率获得双倍的物品。<br><br>制作时,将其置于物品栏以使用。";
    case DBRecipe::CRAFTBUFF_SUCCESSRATE:
        return "加倍成功率,发动概率" + n + "%<br><br>当制作时,将其放入物品槽中使用。";
    case DBRecipe::CRAFTBUFF_ELEMENTALBUFF:
        return "给制作出的物品一个元素加成" + n + "%";
    default:
        return "无制作加成";
    }
}

std::string cLanguage::JOURNAL_HASFOUNDITEM(const cItemData* itemDataIn) {
    // A null item reads as not found. The flag is kept on the shared item record, so the answer is
    // the same for all copies of that item.
    if (itemDataIn && itemDataIn->mCurrentGame_HasFoundOne) return "是否发现:\n" + cTextCol::green("是的");
    return "是否发现:\n" + cTextCol::red("No");
}

// Books get reading words and other items neutral ones. The progress heading below makes the same
// choice, so both stay in step through isBook.
std::string cLanguage::SOUL_BIND_COMPLETE(const cItemData* item) {
    return isBook(item) ? "你读完了一本书并获得了奖励!" : "你获得了奖励!";
}

std::string cLanguage::SOUL_BIND_SMARTBOXPROGRESS_DESC(const cItemData* item) {
    return isBook(item) ? "阅读进度:" : "进度:";
}

// The item is ignored: books and other items finish with the same word.
std::string cLanguage::SOUL_BIND_SMARTBOXPROGRESS_COMPLETE_DESC(const cItemData*) {
    return "完成!";
}

std::string cLanguage::FROZENGATE_LOCK_DESC() {
    // The key's name is looked up on each call, so the text follows the item's current name. A
    // null pointer shows GUI_UNKNOWN in its place.
    const cItemData* key = DBItemBH::rQuestItem_IceMainKey;
    return (key ? key->getName() : GUI_UNKNOWN) + "... In the frozen fortress...";
}

// Supplies a title only. The optional is cleared so that text left in it by the caller is not
// taken for a description, and the targeting data plays no part.
void cLanguage::ability_CastType(const cAbilityTargetingData*, std::optional<std::string>& stringIn,
                                 std::string& title) {
    title = "Cast type";
    stringIn.reset();
}

// Words the requirement a lock sets; it does not test whether the player meets it. A null lock
// gives empty text, while an unknown lock type gives the word for "none".
std::string cLanguage::lock_GetLockString(const cLock* lockIn) {
    if (!lockIn) return "";
    // The meaning of int1 depends on the lock type: a level, a stage number, or the index of an
    // item, skill, quest or attribute. int2 is used by the skill and attribute locks alone, as the
    // amount needed. An attribute lock with int1 = 2 and int2 = 15 reads "15", then the name of
    // attribute 2, then the word for "needed".
    const int int1 = lockIn->mRequirementInt1;
    const int int2 = lockIn->mRequirementInt2;
    switch (lockIn->mLockType) {
    case cLock::LOCKTYPE_PLAYER_LEVEL:
        return "玩家等级" + std::to_string(int1) + "需要";
    case cLock::LOCKTYPE_ITEM_REQUIREMENT:
        return "Item " + DBItem::getNameSafe(int1) + "需要";
    case cLock::LOCKTYPE_STAGE_COMPLETE:
        return "必须完成关卡" + std::to_string(int1);
    case cLock::LOCKTYPE_PLAYER_SKILL_LEVEL:
        return std::to_string(int2) + " " + DBSkill::getNameSafe(int1) + "技能需要";
    case cLock::LOCKTYPE_QUEST_WAITFORUNLOCK:
        return "解锁于" + DBQuest::getNameSafe(int1) + "任务";
    case cLock::LOCKTYPE_CRAFT_EXPERIMENT:
        // This lock names no number, because the recipe is found by trying.
        return "不断尝试直到获得";
    case cLock::LOCKTYPE_ATTRIBUTE_REQUIREMENT:
        return std::to_string(int2) + " " + attributeQuoted(int1) + "需要";
    default:
        return "无";
    }
}
