// The settings some catalogue rows receive after their builder call: what the breakables drop, what the gold
// and dark spirit spawns give, and what the plant, egg and curse traps cast.
#include <initializer_list>
#include <vector>

#include "content/DBItemBH.h"
#include "content/DBMapObjectBH.h"
#include "content/DBProjectileBH.h"
#include "content/DBStatusBH.h"
#include "rules/cAction.h"
#include "world/cItemDrop.h"

namespace {

struct Drop {
    cItemData* item;
    float chance;
};

// Entries in the order they are rolled, each one of its kind: a chance of 1 or more always drops.
std::vector<cItemDrop> drops(std::initializer_list<Drop> entriesIn) {
    std::vector<cItemDrop> out;
    out.reserve(entriesIn.size());
    for (const Drop& d : entriesIn)
        out.emplace_back(d.item, d.chance, 1, 1);
    return out;
}

} // namespace

void DBMapObjectBH::buildRowSettings() {
    using I = DBItemBH;
    // Broken barrels and crates hold less than whole ones; a barrel left broken keeps its last scraps. Every
    // row gets an array of its own, so the hunting journal's found marks never spill from one row to another.
    rBarrel_S->mDropData = drops({{I::rApple, 0.65f}});
    rBarrel_M->mDropData = drops({{I::rPotato, 0.845f}, {I::rRawMeat_S, 0.65f}});
    rBarrel_L->mDropData = drops({{I::rPotato, 0.65f}, {I::rSalt, 0.195f}, {I::rRawMeat_S, 1.3f}, {I::rWater, 0.78f}});
    rBarrel_M_Broken->mDropData = drops({{I::rPotato, 0.195f}, {I::rRawMeat_S, 0.39f}});
    rBarrel_L_Broken->mDropData =
        drops({{I::rPotato, 0.39f}, {I::rSalt, 0.13f}, {I::rRawMeat_S, 0.325f}, {I::rWater, 0.39f}});
    rBarrelIron_1_Broken->mDropData =
        drops({{I::rPotato, 0.39f}, {I::rSalt, 0.13f}, {I::rRawMeat_S, 0.325f}, {I::rWater, 0.39f}});
    rBarrelGold_1_Broken->mDropData =
        drops({{I::rPotato, 0.65f}, {I::rSeasoning_S, 0.13f}, {I::rPear, 0.325f}, {I::rPotatoBrew, 0.39f}});
    rCrate_S->mDropData = drops({{I::rBandage_S, 0.65f}});
    rCrate_M->mDropData =
        drops({{I::rBandage_M, 0.13f}, {I::rCabbage, 1.04f}, {I::rCarrot, 0.39f}, {I::rSmithing_Charcoal, 0.13f}});
    rCrate_S_Broken->mDropData = drops({{I::rBandage_S, 0.65f}});
    rCrate_M_Broken->mDropData =
        drops({{I::rBandage_M, 0.0975f}, {I::rCabbage, 0.52f}, {I::rCarrot, 0.195f}, {I::rSmithing_Charcoal, 0.0845f}});
    rBasket_1->mDropData = drops({{I::rApple, 0.65f}, {I::rPear, 0.13f}, {I::rCabbage, 0.26f}});
    rBasket_2->mDropData = drops({{I::rApple, 0.65f}, {I::rBreadRoll_S, 0.13f}, {I::rCabbage, 0.26f}});
    rBasket_3->mDropData = drops({{I::rBreadRoll_S, 0.65f}, {I::rPear, 0.13f}, {I::rPeach, 0.065f}});
    rBasket_4->mDropData = drops({{I::rCabbage, 0.65f}, {I::rRedBerries, 0.13f}, {I::rPear, 0.26f}});
    rMinecart_D->mDropData =
        drops({{I::rSmithing_Charcoal, 0.4f}, {I::rSmithing_Ingot_Iron_S, 0.65f}, {I::rSmithing_Ore_Iron_S, 1.3f}});
    rMinecart_Toppled->mDropData =
        drops({{I::rSmithing_Charcoal, 0.4f}, {I::rSmithing_Ingot_Iron_S, 0.65f}, {I::rSmithing_Ore_Iron_S, 1.3f}});

    // Using a gold or a dark spawn point blesses or curses the whole party, not only the player who used it.
    rSpiritSpawn_Gold->mAction_OnInteractionExtra =
        cAction::crStatusGiveAllPlayers(DBStatusBH::rExperience_Bonus, 1.0f, 1.0f, false, nullptr);
    rSpiritSpawn_Dark->mAction_OnInteractionExtra =
        cAction::crStatusGiveAllPlayers(DBStatusBH::rHitFriendlyNPCs, 1.0f, 1.0f, false, nullptr);

    // The plants and the grave cast their row when stepped on; the eggs and the cursed body summon, and the spirit
    // void casts a ring of its row. A trap whose row is none casts nothing.
    using P = DBProjectileBH;
    rPoisonFlourish->mCombat_ProjectileData = P::mProjectileData_MapObjectTrap_PoisonFlourish;
    rHealingFlower->mCombat_ProjectileData = P::mProjectileData_MapObjectTrap_HealingFlower;
    rVineTrap->mCombat_ProjectileData = P::mProjectileData_MapObjectTrap_VineTrap;
    rCrystalBurst->mCombat_ProjectileData = P::mProjectileData_MapObjectTrap_CrystalBurst;
    rGraveTrap->mCombat_ProjectileData = P::mProjectileData_MapObjectTrap_GraveTrap;
    rHatchingEgg_1->setScriptedAttack(P::SCRIPTEDATTACK_MAPOBJECT_HATCHINGEGG1,
                                      P::mProjectileData_MapObjectTrap_HatchingEgg);
    rHatchingEgg_2->setScriptedAttack(P::SCRIPTEDATTACK_MAPOBJECT_HATCHINGEGG2,
                                      P::mProjectileData_MapObjectTrap_HatchingEgg);
    rDungeon_CursedLair_SpiritVoid->setScriptedAttack(P::SCRIPTEDATTACK_MAPOBJECT_SPIRITVOID,
                                                      P::mProjectileData_MapObjectTrap_SpiritVoid);
    rDungeon_CursedLair_CursedBody->setScriptedAttack(P::SCRIPTEDATTACK_MAPOBJECT_CURSEDBODY,
                                                      P::mProjectileData_MapObjectTrap_CursedBody);
}
