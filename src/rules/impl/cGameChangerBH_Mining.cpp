// Mining: a pickaxe strike on large mountain rock.
#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "ambience/cQuickEffect_DebrisBurst.h"
#include "combat/cProjectile.h"
#include "content/DBItemBH.h"
#include "content/DBSkillBH.h"
#include "content/DBTerrainBH.h"
#include "core/cUtil.h"
#include "core/cVisualLogManager.h"
#include "entities/cEntity.h"
#include "entities/cPlayerData.h"
#include "items/DBItem.h"
#include "items/cItemData.h"
#include "platform/Object.h"
#include "rules/cGameChangerBH.h"
#include "text/cLanguage.h"
#include "world/cMapPosition.h"
#include "world/cMapPresenter.h"
#include "world/cMapPresenterTile.h"
#include <algorithm>

namespace {
// Compares table rows by pointer. The null test in front keeps a tile without terrain from
// matching a row that is itself unset.
bool isMineable(const cTerrainData* t) {
    return t && (t == DBTerrainBH::rMountainLarge || t == DBTerrainBH::rMountainLargeDesert ||
                 t == DBTerrainBH::rMountainLargeSnow || t == DBTerrainBH::rMountainLargeSinrock ||
                 t == DBTerrainBH::rMountainLargeLava);
}

bool isCharcoal(const cItemData* d) {
    return d && (d == DBItemBH::rSmithing_Charcoal || d == DBItemBH::rSmithing_Charcoal_Quality ||
                 d == DBItemBH::rSmithing_Charcoal_Legendary);
}

// The row some ids after another (the next qualities of a kind); the same row when there is none.
cItemData* rowAfter(cItemData* d, int stepsIn) {
    if (!d) return nullptr;
    // Relies on the order of the item table: the better qualities of an ore or of charcoal must
    // directly follow the base row, or mining hands out something else.
    const int id = d->mIndexInDatabase + stepsIn;
    cItemData* next = id >= 0 && id < DBItem::mTotal ? DBItem::get(id) : nullptr;
    return next ? next : d;
}
} // namespace

float cGameChangerBH::mining_PickaxeMultiplier(const cItemData* pickaxeIn) {
    if (pickaxeIn && pickaxeIn == DBItemBH::rPickaxe_Magic) return 1.15f;
    if (pickaxeIn && pickaxeIn == DBItemBH::rPickaxe_Legendary) return 1.25f;
    return 1.0f;
}

float cGameChangerBH::mining_BaseChance(int32_t levelIn) {
    // Integer division makes the chance move in steps: levels 0 to 97 give 0.45, and level 98 is
    // the first to give 1.05.
    const int q = (levelIn + 2) / 100;
    return 0.05f + static_cast<float>(q) * 0.6f + 0.4f;
}

cItemData* cGameChangerBH::mining_ChooseItem(const cTerrainData* terrainIn, float multIn) {
    cItemData* ore = nullptr;
    float chance = 0.0f;
    bool taken = false;
    // Desert and snow rock: the first ore on its own roll, else the rarer one at a tenth.
    auto twoOres = [&](cItemData* first, cItemData* second) {
        // With a multiplier of 1 the first ore comes up half the time and the second in a tenth of
        // the rest, 0.05 overall. After the later charcoal roll that leaves 0.35 and 0.035.
        taken = cUtil::randomChance(multIn * 0.5f);
        ore = taken ? first : second;
        chance = multIn * 0.1f;
    };
    if (terrainIn == DBTerrainBH::rMountainLarge) {
        ore = DBItemBH::rSmithing_Ore_Iron_S;
        // With a plain pickaxe, iron passes this roll at 0.7 and then survives the charcoal roll
        // at 0.7, which makes 0.49.
        chance = multIn * 0.7f;
    } else if (terrainIn == DBTerrainBH::rMountainLargeDesert) {
        twoOres(DBItemBH::rSmithing_Ore_Warm_S, DBItemBH::rSmithing_Ore_Dark_S);
    } else if (terrainIn == DBTerrainBH::rMountainLargeSnow) {
        twoOres(DBItemBH::rSmithing_Ore_Frost_S, DBItemBH::rSmithing_Ore_Light_S);
    } else if (terrainIn == DBTerrainBH::rMountainLargeSinrock) {
        ore = DBItemBH::rSmithing_Ore_Gold_S;
        chance = multIn * 0.55f;
    } else if (terrainIn == DBTerrainBH::rMountainLargeLava) {
        ore = DBItemBH::rSmithing_Ore_Legendary_S;
        chance = multIn * 0.35f;
    }
    // An ore already won in twoOres skips this roll, since chance then belongs to the second ore.
    if (!taken && !cUtil::randomChance(chance)) return DBItemBH::rSmithing_Charcoal;
    // Catches an ore row that is not set, so the strike falls back to charcoal.
    if (!ore) return DBItemBH::rSmithing_Charcoal;
    // An ore still turns to charcoal three times in ten.
    if (cUtil::randomChance(0.3f)) return DBItemBH::rSmithing_Charcoal;
    return ore;
}

// May replace the item with a better quality through itemInOut, and returns how many to drop. A
// better quality lowers k, and with it the upper bound of the quantity.
int64_t cGameChangerBH::mining_QualityAndQuantity(cItemData*& itemInOut, int32_t levelIn, const cItemData* pickaxeIn,
                                                  float baseChanceIn) {
    int k = 6;
    // The pickaxe and the level must both fit. A legendary pickaxe below level 60 gets no upgrade,
    // not even the magic one's.
    if (levelIn >= 30 && pickaxeIn && pickaxeIn == DBItemBH::rPickaxe_Magic) {
        itemInOut = rowAfter(itemInOut, 1);
        k = 4;
    } else if (levelIn >= 60 && pickaxeIn && pickaxeIn == DBItemBH::rPickaxe_Legendary) {
        itemInOut = rowAfter(itemInOut, 2);
        k = 3;
    }
    // At a base chance of 0.45 each k gives a bound of 2, as 0.45 * 6 is cut to 2 and smaller
    // results are raised to it. At 1.05 the bounds are 6, 4 and 3.
    int64_t quantity = 3 + cUtil::randomInt(0, std::max(2, static_cast<int>(baseChanceIn * static_cast<float>(k))));
    // Tested after the upgrade, so all three charcoal qualities get the extra five.
    if (isCharcoal(itemInOut)) quantity += 5;
    return quantity;
}

bool cGameChangerBH::mining_ProcessProjectileHitTerrain_ReturnTrueToDestroy(cProjectile* p, cMapPresenterTile* t) {
    // False means the hit was not mining: no rock that can be mined, or no player behind the
    // projectile. Both tests come before any sound, roll or experience.
    if (!p || !t || !isMineable(t->mCurrentLinkedTerrainData)) return false;
    cEntity* miner = p->resolveSourceEntity();
    if (!miner || !miner->mPlayerData) return false;
    const int32_t level = miner->mPlayerData->skill_GetLevel(DBSkillBH::rCraft_Mining);
    // The pickaxe is taken from the projectile, not from what the miner wears when it lands.
    const float mult = mining_PickaxeMultiplier(p->mSourceItemData);
    cAudioSFX::play(cAudioSFXBH::sMining, cUtil::randomFloat(0.7f, 1.0f));
    const float base = mining_BaseChance(level);
    // The multiplier counts here and again in mining_ChooseItem, while the quantity uses the plain
    // base. A legendary pickaxe at level 50 succeeds at 0.45 * 1.25, about 0.56.
    if (cUtil::checkChance(base * mult)) {
        cItemData* item = mining_ChooseItem(t->mCurrentLinkedTerrainData, mult);
        const int64_t quantity = mining_QualityAndQuantity(item, level, p->mSourceItemData, base);
        // Success gives 70 to 150 experience before the item is looked at; a failed strike gives
        // 14 to 30.
        skill_GiveExp(miner, DBSkillBH::rCraft_Mining, cUtil::randomFloat(0.7f, 1.5f) * 100.0f, 1.0f, false);
        if (item) {
            // Half a tile is added to each coordinate so the drop lies in the middle of the tile;
            // the map index comes from the miner.
            const cMapPosition at(static_cast<float>(t->mGridLocX) + 0.5f, static_cast<float>(t->mGridLocY) + 0.5f,
                                  miner->mMapPosition->mMapIndex);
            itemMap_SpawnOntoGround(&at, item, quantity, false, false, true, false, nullptr, miner->mMapPosition,
                                    nullptr);
        }
    } else {
        skill_GiveExp(miner, DBSkillBH::rCraft_Mining, cUtil::randomFloat(0.7f, 1.5f) * 20.0f, 1.0f, false);
        cVisualLogManager::addGeneric(cLanguage::MINING_FAILED);
    }
    const pf::Vec2 scenePos = t->object() ? t->object()->position() : pf::Vec2{};
    cQuickEffect_DebrisBurst::request(scenePos, cMapPresenter::mParentNode_Ambience,
                                      cUtil::calcSortingOrderFromMapPosition(static_cast<float>(t->mGridLocY) + 0.5f));
    // A mining strike uses up the projectile whether the roll succeeded or failed.
    return true;
}
