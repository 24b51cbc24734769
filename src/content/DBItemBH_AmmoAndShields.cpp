// Ids 607 to 705: arrows, crossbow bolts, the enemy and trap projectile items, light and heavy shields.
#include <optional>
#include <string>

#include <fmt/format.h>

#include "content/DBElementBH.h"
#include "content/DBEquipSlotBH.h"
#include "content/DBItemBH.h"
#include "content/DBItemBH_Load.h"
#include "content/DBSkillBH.h"
#include "items/cItemData.h"

using namespace itemrows;

namespace {
using Glow = std::optional<cColor>;

// One tier of the two ammunition lines: both share level and element.
struct AmmoTier {
    // The row holds a reference to the item pointer variable, not a copy of its value, so crProj
    // is handed the variable itself. A const row still leaves that variable writable.
    cItemData*& arrow;
    const char* arrowName;
    int arrowPrice;
    cItemData*& bolt;
    const char* boltName;
    int boltPrice;
    int level;
    // Null for a tier without an element, which is the case for the first eight tiers and the last
    // two.
    cElementData* element;
    // Stands last with a default so that a row can leave it out; just the two highest tiers name a
    // colour.
    Glow glow = std::nullopt;
};

// Carries no price or level because the loop below gives every projectile the same ones.
struct ProjectileRow {
    cItemData*& ref;
    const char* name;
    Glow glow = std::nullopt;
};

struct ShieldRow {
    cItemData*& ref;
    const char* name;
    int level;
};
} // namespace

// Items are created in id order: 15 arrows (607 to 621), 15 bolts (622 to 636), 11 projectiles
// (637 to 647), 29 light shields (648 to 676) and 29 heavy ones (677 to 705). Moving a row or a
// loop breaks the match with these ids.
void DBItemBH::load_AmmoAndShields() {
    using E = DBElementBH;
    // Dark arrows and bolts carry the light element and light ones the dark element.
    const AmmoTier tiers[] = {
        {rWoodenArrow, "rWoodenArrow", 12, rCrossbowBolt_Wooden, "rCrossbowBolt_Wooden", 18, 2, nullptr}, // 607, 622
        {rElmArrow, "rElmArrow", 24, rCrossbowBolt_Iron, "rCrossbowBolt_Iron", 33, 3, nullptr},
        {rBarbedArrow, "rBarbedArrow", 30, rCrossbowBolt_Steel, "rCrossbowBolt_Steel", 51, 4, nullptr},
        {rBoneArrow, "rBoneArrow", 36, rCrossbowBolt_Gold, "rCrossbowBolt_Gold", 60, 6, nullptr},
        {rIronArrow, "rIronArrow", 48, rCrossbowBolt_Tempered, "rCrossbowBolt_Tempered", 75, 8, nullptr},
        {rSteelArrow, "rSteelArrow", 60, rCrossbowBolt_Solider, "rCrossbowBolt_Solider", 90, 10, nullptr},
        {rGoldArrow, "rGoldArrow", 69, rCrossbowBolt_Knight, "rCrossbowBolt_Knight", 114, 12, nullptr},
        {rCurfianArrow, "rCurfianArrow", 75, rCrossbowBolt_Champion, "rCrossbowBolt_Champion", 120, 15, nullptr},
        {rFireArrow, "rFireArrow", 90, rCrossbowBolt_Fire, "rCrossbowBolt_Fire", 135, 24, E::rFire},
        {rIceArrow, "rIceArrow", 90, rCrossbowBolt_Ice, "rCrossbowBolt_Ice", 135, 24, E::rIce},
        {rEarthArrow, "rEarthArrow", 90, rCrossbowBolt_Earth, "rCrossbowBolt_Earth", 135, 24, E::rEarth},
        {rDarkArrow, "rDarkArrow", 120, rCrossbowBolt_Dark, "rCrossbowBolt_Dark", 165, 24, E::rLight},
        {rLightArrow, "rLightArrow", 150, rCrossbowBolt_Light, "rCrossbowBolt_Light", 225, 24, E::rDark},
        {rShadowForgeArrow, "rShadowForgeArrow", 210, rCrossbowBolt_ShadowForge, "rCrossbowBolt_ShadowForge", 300, 35,
         nullptr, Steel},
        {rDragonArrow, "rDragonArrow", 300, rCrossbowBolt_Dragon, "rCrossbowBolt_Dragon", 450, 50, nullptr, Red},
    };
    // A slot that is null gives index 0 instead of being dereferenced.
    auto slot = [](const cEquipSlotData* s) { return s ? s->mIndexInDatabase : 0; };
    // The slot is no argument of crProj; it is left in this member, so it has to be set before the
    // loop that creates the items.
    mEquipSlotCurrent = slot(DBEquipSlotBH::EQUIP_SLOT_AMMO_ARROW);
    for (const AmmoTier& t : tiers)
        crProj(t.arrow, displayName(t.arrowName), spriteOf(t.arrowName), t.arrowPrice, t.level, t.glow, t.element);
    // A second pass over the same tiers keeps all bolts behind all arrows. A single loop creating
    // both would alternate them and spoil the 607 and 622 starts.
    mEquipSlotCurrent = slot(DBEquipSlotBH::EQUIP_SLOT_AMMO_BOLT);
    for (const AmmoTier& t : tiers)
        crProj(t.bolt, displayName(t.boltName), spriteOf(t.boltName), t.boltPrice, t.level, t.glow, t.element);

    // What creatures and traps shoot: worn nowhere, out of the collecting journal.
    mEquipSlotCurrent = slot(DBEquipSlotBH::EQUIP_SLOT_AMMO_ARROW);
    // The flag is a member and stays in force until it is changed, so it encloses just the
    // projectile loop.
    mIncludeInItemCollectingJournal = false;
    const ProjectileRow projectiles[] = {
        {rProjectile_Gloop_Green, "rProjectile_Gloop_Green"}, // 637
        {rProjectile_Gloop_Red, "rProjectile_Gloop_Red"},
        {rProjectile_Gloop_Blue, "rProjectile_Gloop_Blue"},
        {rProjectile_Gloop_Acid, "rProjectile_Gloop_Acid"}, // 640
        {rProjectile_Gloop_Fungal, "rProjectile_Gloop_Fungal"},
        {rProjectile_Bone, "rProjectile_Bone"},
        {rProjectile_Pulse, "rProjectile_Pulse", Violet},
        {rProjectile_BloodShard, "rProjectile_BloodShard", Red},
        {rProjectile_WaterGern, "rProjectile_WaterGern"},
        {rCrystalBurst, "rCrystalBurst", Sky},
        {rArrowTrap, "rArrowTrap"}, // 647
    };
    // Each one costs 1 and has level 0. The element argument is left out, so the default of crProj
    // applies.
    for (const ProjectileRow& p : projectiles)
        crProj(p.ref, displayName(p.name), spriteOf(p.name), 1, 0, p.glow);
    // Must be back on before the shields are created, and it is also the state that this method
    // leaves behind.
    mIncludeInItemCollectingJournal = true;

    // The position in the table is the tier, and the tier alone picks skin, tint, set and group in
    // shieldLine. Inserting a row in the middle therefore shifts the look of all rows after it. A
    // missing row does not compile, because the reference member would stay unbound.
    const ShieldRow light[29] = {
        // 648
        {rWood_Plank, "rWood_Plank", 3},
        {rSnakeSkin_Shield, "rSnakeSkin_Shield", 5},
        {rSnakeSkin_LightShield, "rSnakeSkin_LightShield", 6},
        {rSnakeSkin_Buckler, "rSnakeSkin_Buckler", 7},
        {rSnakeSkin_StudShield, "rSnakeSkin_StudShield", 8},
        {rSnakeSkin_Protector, "rSnakeSkin_Protector", 9},
        {rSteel_Shield, "rSteel_Shield", 11},
        {rSteel_LightShield, "rSteel_LightShield", 13},
        {rSteel_Buckler, "rSteel_Buckler", 15},
        {rSteel_StudShield, "rSteel_StudShield", 17},
        {rSteel_Protector, "rSteel_Protector", 19},
        {rGold_Shield, "rGold_Shield", 22},
        {rGold_LightShield, "rGold_LightShield", 25},
        {rGold_Buckler, "rGold_Buckler", 28},
        {rGold_StudShield, "rGold_StudShield", 31},
        {rGold_Protector, "rGold_Protector", 34},
        {rCeremonialLightShield, "rCeremonialLightShield", 39},
        {rBoneBuckler, "rBoneBuckler", 45},
        {rShadowBuckler, "rShadowBuckler", 50},
        {rSinrockShield, "rSinrockShield", 57},
        {rStuddedLightShield, "rStuddedLightShield", 66},
        {rBaneicPlate, "rBaneicPlate", 78},
        {rAncientSpiritBuckler, "rAncientSpiritBuckler", 89},
        {rGhostShield, "rGhostShield", 100},
        {rDragon_ToothBuckler, "rDragon_ToothBuckler", 110},
        {rDragon_LightShield, "rDragon_LightShield", 120},
        {rDragon_Protector, "rDragon_Protector", 130},
        {rValchistBlocker, "rValchistBlocker", 140},
        {rProtectorOfVellmoor, "rProtectorOfVellmoor", 150},
    };
    // Has to keep the same tier layout as the light table, with gold at 12 to 16 and dragon at 25
    // to 27, since both run through the same rules.
    const ShieldRow heavy[29] = {
        // 677
        {rWood_KiteShield, "rWood_KiteShield", 3},
        {rIron_KiteShield, "rIron_KiteShield", 5},
        {rIron_HeavyShield, "rIron_HeavyShield", 6},
        {rIron_HeaterShield, "rIron_HeaterShield", 7},
        {rIron_TowerShield, "rIron_TowerShield", 8},
        {rIron_GreatShield, "rIron_GreatShield", 9},
        {rSteel_KiteShield, "rSteel_KiteShield", 11},
        {rSteel_HeavyShield, "rSteel_HeavyShield", 13},
        {rSteel_HeaterShield, "rSteel_HeaterShield", 15},
        {rSteel_TowerShield, "rSteel_TowerShield", 17},
        {rSteel_GreatShield, "rSteel_GreatShield", 19},
        {rGold_KiteShield, "rGold_KiteShield", 22},
        {rGold_HeavyShield, "rGold_HeavyShield", 25},
        {rGold_HeaterShield, "rGold_HeaterShield", 28},
        {rGold_TowerShield, "rGold_TowerShield", 31},
        {rGold_GreatShield, "rGold_GreatShield", 34},
        {rCeremonialKiteShield, "rCeremonialKiteShield", 39},
        {rHeavyBoneShield, "rHeavyBoneShield", 45},
        {rRockShield, "rRockShield", 50},
        {rSinrockHeaterShield, "rSinrockHeaterShield", 57},
        {rSoulKiteShield, "rSoulKiteShield", 66},
        {rBaneicTowerShield, "rBaneicTowerShield", 77},
        {rAncientSpiritGreatShield, "rAncientSpiritGreatShield", 89},
        {rKnightsRealmGreatShield, "rKnightsRealmGreatShield", 100},
        {rDragon_KiteShield, "rDragon_KiteShield", 110},
        {rDragon_ToothHeaterShield, "rDragon_ToothHeaterShield", 120},
        {rDragon_HideGreatShield, "rDragon_HideGreatShield", 130},
        {rStanceOfValchist, "rStanceOfValchist", 140},
        {rVellmoorsLastStand, "rVellmoorsLastStand", 150},
    };

    // Entries 0 to 6 are read without a bounds check, so the equipment sets must be loaded before
    // this method runs.
    cEquipSet* const* sets = mLoadEquipSets.data();
    auto shieldLine = [&](const ShieldRow* line, int subType, int slotGroup, const char* prefix) {
        mEquipSlotCurrent = slot(DBEquipSlotBH::EQUIP_SLOT_HAND_F);
        mSubType = subType;
        mEquipmentSkill = DBSkillBH::rDefensivePhysical;
        for (int tier = 1; tier <= 29; tier++) {
            // Tiers count from 1 and the table from 0.
            const ShieldRow& r = line[tier - 1];
            // The gold tiers wear the steel tiers' shields tinted gold.
            const int skinIndex = tier <= 11 ? tier - 1 : tier - 6;
            // Tier 12 gets skin index 12 - 6 = 6, the same as tier 7, and differs by this tint.
            // Tier 17 gets 11, which follows the 10 of tier 11, so 24 shield skins (0 to 23) serve
            // 29 tiers.
            const cColor* tint = tier >= 12 && tier <= 16 ? &GoldTint : nullptr;
            int group = slotGroup;
            cEquipSet* set = nullptr;
            Glow glow = std::nullopt;
            // Tiers 20 and 21 belong to a set but stay in the ordinary shield group of their line.
            if (tier == 20) set = sets[0];
            if (tier == 21) set = sets[1];
            // The comma joins both assignments into one statement, so both depend on the if.
            if (tier == 22) set = sets[2], group = SPECIALITEMGROUP_BANEIC;
            if (tier == 23) set = sets[3], group = SPECIALITEMGROUP_ANCIENT_SPIRIT;
            if (tier >= 25 && tier <= 27) {
                set = sets[4];
                group = SPECIALITEMGROUP_DRAGON;
                // Tiers 25, 26 and 27 take variations 0, 1 and 2. The set is dereferenced here, so
                // entry 4 must not be null and needs three colours.
                glow = set->mGlowColor_Variations[static_cast<size_t>(tier - 25)];
            }
            if (tier == 28) set = sets[5], group = SPECIALITEMGROUP_VALCHIST;
            if (tier == 29) set = sets[6], group = SPECIALITEMGROUP_VALCHIST;
            // The index is padded to three digits: light tier 12 gives "equipShield_006", heavy
            // tier 29 "equipShieldHeavy_023".
            cSpineHelper_ManualSkin* skin = skinShield(fmt::format("{}{:03d}", prefix, skinIndex), tint);
            crEquip(r.ref, displayName(r.name), spriteOf(r.name), group, 0, r.level, set, glow, nullptr, skin);
        }
    };
    shieldLine(light, cItemData::SUBTYPE_SHIELD_AGILE, SPECIALITEMGROUP_SHIELDS, "equipShield_");
    shieldLine(heavy, cItemData::SUBTYPE_SHIELD_HEAVY, SPECIALITEMGROUP_SHIELDS_HEAVY, "equipShieldHeavy_");
}
