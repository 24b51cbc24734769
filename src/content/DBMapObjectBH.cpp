#include "content/DBMapObjectBH.h"

#include "core/cUtil.h"
#include "platform/Object.h"
#include <string>

DBMapObjectBH::DBMapObjectBH() {
    if (!mInstance) mInstance = this;
}

DBMapObjectBH::~DBMapObjectBH() {
    if (mInstance == this) mInstance = nullptr;
}

void DBMapObjectBH::onCreate() {
    if (mInstance != this) {
        pf::Object::destroy(object());
        return;
    }
    if (object()) object()->setKeepAcrossScenes(true);
}

static bool isInteractiveBaseType(int32_t b) {
    switch (b) {
    case DBMapObject::BASETYPE_AUTODOOR:
    case DBMapObject::BASETYPE_SWITCH:
    case DBMapObject::BASETYPE_CHEST:
    case DBMapObject::BASETYPE_SPAWN:
    case DBMapObject::BASETYPE_GATE:
    case DBMapObject::BASETYPE_SHOP:
    case DBMapObject::BASETYPE_BED:
    case DBMapObject::BASETYPE_PORTAL:
    case DBMapObject::BASETYPE_ORB:
    case DBMapObject::BASETYPE_SIGN:
    case DBMapObject::BASETYPE_COOKER:
        return true;
    default:
        return (b >= DBMapObject::BASETYPE_PORTAL_PERSONAL && b <= DBMapObject::BASETYPE_ABILITYCOIN) ||
               (b >= DBMapObject::BASETYPE_EVENT_TRIGGER && b <= DBMapObject::BASETYPE_APPEARANCECHANGE);
    }
}

static bool hasFlagInfoType(int32_t b, int32_t sub) {
    switch (b) {
    case DBMapObject::BASETYPE_SWITCH:
    case DBMapObject::BASETYPE_CHEST:
    case DBMapObject::BASETYPE_GATE:
    case DBMapObject::BASETYPE_SHOP:
    case DBMapObject::BASETYPE_BED:
    case DBMapObject::BASETYPE_SWITCH_PRESSURE:
    case DBMapObject::BASETYPE_PORTAL:
    case DBMapObject::BASETYPE_ORB:
    case DBMapObject::BASETYPE_FASTTRAVEL:
    case DBMapObject::BASETYPE_TRAP:
    case DBMapObject::BASETYPE_SIGN:
    case DBMapObject::BASETYPE_ABILITYCOIN:
        return true;
    default:
        break;
    }
    return sub == DBMapObject::SUBTYPE_TRAP_ROTATINGSPINNERS || sub == DBMapObject::SUBTYPE_TRAP_ROTATINGSWITCH ||
           sub == DBMapObject::SUBTYPE_TRAP_ROTATINGSHOOT || sub == DBMapObject::SUBTYPE_TRAP_SPIKES_SWITCHABLE ||
           (sub >= DBMapObject::SUBTYPE_TRAP_SHOOTVIACODE_U && sub <= DBMapObject::SUBTYPE_TRAP_SHOOTVIACODE_R);
}

static std::string_view collisionTemplate(uint8_t collisionType, bool interactive) {
    switch (collisionType) {
    case DBMapObjectBH::coll_NONE:
        return interactive ? DBMapObjectBH::prefab_MapObject_NoCollision_HasInteraction
                           : DBMapObjectBH::prefab_MapObject_NoCollision_OrInteraction;
    case DBMapObjectBH::mColl_100Perc:
        return DBMapObjectBH::prefab_MapObject_Circle_100;
    case DBMapObjectBH::mColl_90Perc:
        return DBMapObjectBH::prefab_MapObject_Circle_90;
    case DBMapObjectBH::mColl_70Perc:
        return DBMapObjectBH::prefab_MapObject_Circle_70;
    case DBMapObjectBH::mColl_50Perc:
        return DBMapObjectBH::prefab_MapObject_Circle_50;
    case DBMapObjectBH::mColl_100Perc_BOX:
        return DBMapObjectBH::prefab_MapObject_Box_100;
    case DBMapObjectBH::mColl_90Perc_BOX:
        return DBMapObjectBH::prefab_MapObject_Box_90;
    case DBMapObjectBH::mColl_70Perc_BOX:
        return DBMapObjectBH::prefab_MapObject_Box_70;
    case DBMapObjectBH::mColl_50Perc_BOX:
        return DBMapObjectBH::prefab_MapObject_Box_50;
    default:
        return {}; // the table's default template
    }
}

cMapObjectData* DBMapObjectBH::crU(cMapObjectData*& dataIn, std::string_view userVisibleNameIn,
                                   std::string_view spriteNameIn, uint8_t flipTypeIn, int32_t baseTypeIn,
                                   int32_t renderTypeIn, uint8_t collisionTypeIn, int32_t visibleBlockType,
                                   std::string_view uniquePrefabIn, std::string_view uniquePrefab_SkinNameIn,
                                   float spriteOffsetZIn, float placementOffsetWhenLoadX,
                                   float placementOffsetWhenLoadY, int32_t subTypeIn) {
    const bool interactive = isInteractiveBaseType(baseTypeIn);
    const bool flagInfo = hasFlagInfoType(baseTypeIn, subTypeIn);
    std::string_view prefab = uniquePrefabIn;
    if (baseTypeIn == BASETYPE_BREAKABLE || baseTypeIn == BASETYPE_BREAKABLE_MINECARTONLY)
        prefab = prefab_MapObject_Breakable;
    if (prefab.empty()) prefab = collisionTemplate(collisionTypeIn, interactive);

    cMapObjectData* d =
        cr(dataIn, baseTypeIn, spriteNameIn, prefab, interactive, flagInfo, renderTypeIn == rend_Floor, spriteOffsetZIn,
           visibleBlockType, 8.0f, 0.0f, 1.0f, uniquePrefab_SkinNameIn, userVisibleNameIn, placementOffsetWhenLoadX,
           placementOffsetWhenLoadY, 0.0f, 0.0f, subTypeIn, flipTypeIn);

    if (collisionTypeIn != coll_NONE) {
        const std::string_view used = d->mUniquePrefabName;
        d->mCollision_NumberOfTilesToSetAsPathFindingCollision_X = used == prefab_MapObject_WideCollisionL ? 2 : 1;
        d->mCollision_DoesChangeVaryingOnState = baseTypeIn == BASETYPE_GATE || used == prefab_MapObject_Breakable;
    }
    return d;
}

void DBMapObjectBH::loadDatabase() {
    setArraySize(700, prefab_MapObject_NoCollision_OrInteraction);
    mBaseTypesRequireUpdate[BASETYPE_TRAP] = true;

    crU(rBarrel_S, "Barrel_S", "dm_Barrel_S", 1, 8, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f, 0);                   // 0
    crU(rBarrel_M, "Barrel_M", "dm_Barrel_M", 1, 8, 0, 3, 0, "", "", 0.0f, 0.0f, 0.0f, 0);                   // 1
    crU(rBarrel_L, "Barrel_L", "dm_Barrel_L", 1, 8, 0, 2, 0, "", "", 0.0f, 0.0f, 0.0f, 0);                   // 2
    crU(rBarrel_Laydown, "Barrel_Laydown", "dm_Barrel_Laydown", 1, 0, 0, 2, 0, "", "", 0.0f, 0.0f, 0.0f, 0); // 3
    crU(rBarrel_Laydown_UpperMiddleJoin, "Barrel_Laydown_UpperMiddleJoin", "dm_Barrel_Laydown_UpperMiddleJoin", 1, 0, 0,
        2, 0, "", "", 0.0f, 0.0f, 0.0f, 0);                                                                     // 4
    crU(rBarrelIron_1, "BarrelIron_1", "dm_BarrelIron_1", 1, 0, 0, 3, 0, "", "", 0.0f, 0.0f, 0.0f, 0);          // 5
    crU(rBarrelGold_1, "BarrelGold_1", "dm_BarrelGold_1", 1, 0, 0, 3, 0, "", "", 0.0f, 0.0f, 0.0f, 0);          // 6
    crU(rBarrel_S_Broken, "Barrel_S_Broken", "dm_Barrel_S_Broken", 1, 8, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f, 0); // 7
    crU(rBarrel_M_Broken, "Barrel_M_Broken", "dm_Barrel_M_Broken", 1, 8, 0, 3, 0, "", "", 0.0f, 0.0f, 0.0f, 0); // 8
    crU(rBarrel_L_Broken, "Barrel_L_Broken", "dm_Barrel_L_Broken", 1, 8, 0, 2, 0, "", "", 0.0f, 0.0f, 0.0f, 0); // 9
    crU(rBarrel_Laydown_Broken, "Barrel_Laydown_Broken", "dm_Barrel_Laydown_Broken", 1, 8, 0, 2, 0, "", "", 0.0f, 0.0f,
        0.0f, 0); // 10
    crU(rBarrelIron_1_Broken, "BarrelIron_1_Broken", "dm_BarrelIron_1_Broken", 1, 8, 0, 3, 0, "", "", 0.0f, 0.0f, 0.0f,
        0); // 11
    crU(rBarrelGold_1_Broken, "BarrelGold_1_Broken", "dm_BarrelGold_1_Broken", 1, 8, 0, 3, 0, "", "", 0.0f, 0.0f, 0.0f,
        0);                                                                                                  // 12
    crU(rCrate_S, "Crate_S", "dm_Crate_S", 1, 8, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f, 0);                      // 13
    crU(rCrate_M, "Crate_M", "dm_Crate_M", 1, 8, 0, 3, 0, "", "", 0.0f, 0.0f, 0.0f, 0);                      // 14
    crU(rCrate_L, "Crate_L", "dm_Crate_L", 0, 0, 0, 2, 0, "", "", 0.0f, 0.0f, 0.0f, 0);                      // 15
    crU(rCrate_S_Broken, "Crate_S_Broken", "dm_Crate_S_Broken", 1, 8, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f, 0); // 16
    crU(rCrate_M_Broken, "Crate_M_Broken", "dm_Crate_M_Broken", 1, 8, 0, 3, 0, "", "", 0.0f, 0.0f, 0.0f, 0); // 17
    crU(rCrate_L_Broken, "Crate_L_Broken", "dm_Crate_L_Broken", 1, 0, 0, 2, 0, "", "", 0.0f, 0.0f, 0.0f, 0); // 18
    crU(rTable_S_1, "Table_S_1", "dm_Table_S_1", 1, 0, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f, 0);                // 19
    crU(rTable_S_2, "Table_S_2", "dm_Table_S_2", 1, 0, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f, 0);                // 20
    crU(rTable_M_1, "Table_M_1", "dm_Table_M_1", 0, 0, 0, 7, 0, "", "", 0.0f, 0.0f, 0.0f, 0);                // 21
    crU(rTable_M_2, "Table_M_2", "dm_Table_M_2", 0, 0, 0, 7, 0, "", "", 0.0f, 0.0f, 0.0f, 0);                // 22
    crU(rTable_L_1, "Table_L_1", "dm_Table_L_1", 0, 0, 0, 2, 0, "prefab_MapObject_WideCollisionL", "", 0.0f, 0.0f, 0.0f,
        0); // 23
    crU(rTable_L_2, "Table_L_2", "dm_Table_L_2", 0, 0, 0, 2, 0, "prefab_MapObject_WideCollisionL", "", 0.0f, 0.0f, 0.0f,
        0);                                                                                                        // 24
    crU(rTable_Round_S, "Table_Round_S", "dm_Table_Round_S", 1, 0, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f, 0);          // 25
    crU(rTable_Round_M, "Table_Round_M", "dm_Table_Round_M", 1, 0, 0, 7, 0, "", "", 0.0f, 0.0f, 0.0f, 0);          // 26
    crU(rTable_TreeStump, "Table_TreeStump", "dm_Table_TreeStump", 1, 0, 0, 2, 0, "", "", 0.0f, 0.0f, 0.0f, 0);    // 27
    crU(rTable_S_Broken_1, "Table_S_Broken_1", "dm_Table_S_Broken_1", 1, 0, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f, 0); // 28
    crU(rTable_M_Broken_1, "Table_M_Broken_1", "dm_Table_M_Broken_1", 0, 0, 0, 7, 0, "", "", 0.0f, 0.0f, 0.0f, 0); // 29
    crU(rTable_L_Broken_1, "Table_L_Broken_1", "dm_Table_L_Broken_1", 0, 0, 0, 2, 0, "prefab_MapObject_WideCollisionL",
        "", 0.0f, 0.0f, 0.0f, 0); // 30
    crU(rTable_Round_Broken_S, "Table_Round_Broken_S", "dm_Table_Round_Broken_S", 1, 0, 0, 4, 0, "", "", 0.0f, 0.0f,
        0.0f, 0); // 31
    crU(rTable_Round_Broken_M, "Table_Round_Broken_M", "dm_Table_Round_Broken_M", 0, 0, 0, 7, 0, "", "", 0.0f, 0.0f,
        0.0f, 0);                                                                                                  // 32
    crU(rChair_U_1, "Chair_U_1", "dm_Chair_U_1", 0, 0, 0, 0, 0, "", "", -0.01f, 0.0f, 0.0f, 0);                    // 33
    crU(rChair_D_1, "Chair_D_1", "dm_Chair_D_1", 0, 0, 0, 0, 0, "", "", -0.01f, 0.0f, 0.0f, 0);                    // 34
    crU(rChair_L_1, "Chair_L_1", "dm_Chair_L_1", 0, 0, 0, 0, 0, "", "", -0.01f, 0.0f, 0.0f, 0);                    // 35
    crU(rChair_R_1, "Chair_R_1", "dm_Chair_R_1", 0, 0, 0, 0, 0, "", "", -0.01f, 0.0f, 0.0f, 0);                    // 36
    crU(rChair_U_2, "Chair_U_2", "dm_Chair_U_2", 0, 0, 0, 0, 0, "", "", -0.01f, 0.0f, 0.0f, 0);                    // 37
    crU(rChair_D_2, "Chair_D_2", "dm_Chair_D_2", 0, 0, 0, 0, 0, "", "", -0.01f, 0.0f, 0.0f, 0);                    // 38
    crU(rChair_L_2, "Chair_L_2", "dm_Chair_L_2", 0, 0, 0, 0, 0, "", "", -0.01f, 0.0f, 0.0f, 0);                    // 39
    crU(rChair_R_2, "Chair_R_2", "dm_Chair_R_2", 0, 0, 0, 0, 0, "", "", -0.01f, 0.0f, 0.0f, 0);                    // 40
    crU(rChair_Stone_U_1, "Chair_Stone_U_1", "dm_Chair_Stone_U_1", 0, 0, 0, 0, 0, "", "", -0.01f, 0.0f, 0.0f, 0);  // 41
    crU(rChair_Stone_D_1, "Chair_Stone_D_1", "dm_Chair_Stone_D_1", 0, 0, 0, 0, 0, "", "", -0.01f, 0.0f, 0.0f, 0);  // 42
    crU(rChair_Stone_L_1, "Chair_Stone_L_1", "dm_Chair_Stone_L_1", 0, 0, 0, 0, 0, "", "", -0.01f, 0.0f, 0.0f, 0);  // 43
    crU(rChair_Stone_R_1, "Chair_Stone_R_1", "dm_Chair_Stone_R_1", 0, 0, 0, 0, 0, "", "", -0.01f, 0.0f, 0.0f, 0);  // 44
    crU(rChair_Gold_U_1, "Chair_Gold_U_1", "dm_Chair_Gold_U_1", 0, 0, 0, 0, 0, "", "", 0.0f, 0.0f, 0.0f, 0);       // 45
    crU(rChair_Gold_D_1, "Chair_Gold_D_1", "dm_Chair_Gold_D_1", 0, 0, 0, 0, 0, "", "", 0.0f, 0.0f, 0.0f, 0);       // 46
    crU(rChair_Gold_L_1, "Chair_Gold_L_1", "dm_Chair_Gold_L_1", 0, 0, 0, 0, 0, "", "", 0.0f, 0.0f, 0.0f, 0);       // 47
    crU(rChair_Gold_R_1, "Chair_Gold_R_1", "dm_Chair_Gold_R_1", 0, 0, 0, 0, 0, "", "", 0.0f, 0.0f, 0.0f, 0);       // 48
    crU(rChair_Gothic_S, "Chair_Gothic_S", "dm_Chair_Gothic_S", 0, 0, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f, 0);       // 49
    crU(rChair_Gothic_L, "Chair_Gothic_L", "dm_Chair_Gothic_L", 0, 0, 0, 3, 0, "", "", 0.0f, 0.0f, 0.0f, 0);       // 50
    crU(rStool, "Stool", "dm_Stool", 1, 0, 0, 0, 0, "", "", -0.1f, 0.0f, 0.0f, 0);                                 // 51
    crU(rStool_Tall, "Stool_Tall", "dm_Stool_Tall", 1, 0, 0, 0, 0, "", "", -0.1f, 0.0f, 0.0f, 0);                  // 52
    crU(rStool_TreeStump, "Stool_TreeStump", "dm_Stool_TreeStump", 1, 0, 0, 0, 0, "", "", -0.1f, 0.0f, 0.0f, 0);   // 53
    crU(rBench_S, "Bench_S", "dm_Bench_S", 1, 0, 0, 0, 0, "", "", -0.02f, 0.0f, 0.0f, 0);                          // 54
    crU(rBench_L, "Bench_L", "dm_Bench_L", 1, 0, 0, 0, 0, "", "", -0.02f, 0.0f, 0.0f, 0);                          // 55
    crU(rChair_U_Broken_1, "Chair_U_Broken_1", "dm_Chair_U_Broken_1", 0, 0, 0, 0, 0, "", "", 0.0f, 0.0f, 0.0f, 0); // 56
    crU(rChair_D_Broken_1, "Chair_D_Broken_1", "dm_Chair_D_Broken_1", 0, 0, 0, 0, 0, "", "", 0.0f, 0.0f, 0.0f, 0); // 57
    crU(rChair_L_Broken_1, "Chair_L_Broken_1", "dm_Chair_L_Broken_1", 0, 0, 0, 0, 0, "", "", 0.0f, 0.0f, 0.0f, 0); // 58
    crU(rChair_R_Broken_1, "Chair_R_Broken_1", "dm_Chair_R_Broken_1", 0, 0, 0, 0, 0, "", "", 0.0f, 0.0f, 0.0f, 0); // 59
    crU(rChair_U_Broken_2, "Chair_U_Broken_2", "dm_Chair_U_Broken_2", 0, 0, 0, 0, 0, "", "", 0.0f, 0.0f, 0.0f, 0); // 60
    crU(rChair_D_Broken_2, "Chair_D_Broken_2", "dm_Chair_D_Broken_2", 0, 0, 0, 0, 0, "", "", 0.0f, 0.0f, 0.0f, 0); // 61
    crU(rChair_L_Broken_2, "Chair_L_Broken_2", "dm_Chair_L_Broken_2", 0, 0, 0, 0, 0, "", "", 0.0f, 0.0f, 0.0f, 0); // 62
    crU(rChair_R_Broken_2, "Chair_R_Broken_2", "dm_Chair_R_Broken_2", 0, 0, 0, 0, 0, "", "", 0.0f, 0.0f, 0.0f, 0); // 63
    crU(rChair_Gothic_Broken_S, "Chair_Gothic_Broken_S", "dm_Chair_Gothic_Broken_S", 1, 0, 0, 4, 0, "", "", 0.0f, 0.0f,
        0.0f, 0);                                                                                       // 64
    crU(rStool_Broken, "Stool_Broken", "dm_Stool_Broken", 1, 0, 1, 0, 0, "", "", -0.1f, 0.0f, 0.0f, 0); // 65
    crU(rStool_Tall_Broken, "Stool_Tall_Broken", "dm_Stool_Tall_Broken", 1, 0, 1, 0, 0, "", "", -0.1f, 0.0f, 0.0f,
        0);                                                                                                    // 66
    crU(rBench_S_Broken, "Bench_S_Broken", "dm_Bench_S_Broken", 1, 0, 1, 0, 0, "", "", -0.02f, 0.0f, 0.0f, 0); // 67
    crU(rBench_L_Broken, "Bench_L_Broken", "dm_Bench_L_Broken", 1, 0, 1, 0, 0, "", "", -0.02f, 0.0f, 0.0f, 0); // 68
    crU(rBasket_1, "Basket_1", "dm_Basket_1", 1, 8, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f, 0);                     // 69
    crU(rBasket_2, "Basket_2", "dm_Basket_2", 1, 8, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f, 0);                     // 70
    crU(rBasket_3, "Basket_3", "dm_Basket_3", 1, 8, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f, 0);                     // 71
    crU(rBasket_4, "Basket_4", "dm_Basket_4", 1, 8, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f, 0);                     // 72
    crU(rJug_1, "Jug_1", "dm_Jug_1", 1, 8, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f, 0);                              // 73
    crU(rJug_2, "Jug_2", "dm_Jug_2", 1, 8, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f, 0);                              // 74
    crU(rJug_3, "Jug_3", "dm_Jug_3", 1, 8, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f, 0);                              // 75
    crU(rJug_4, "Jug_4", "dm_Jug_4", 1, 8, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f, 0);                              // 76
    crU(rPot, "Pot", "dm_Pot", 1, 8, 0, 0, 0, "", "", -0.35f, 0.0f, 0.0f, 0);                                  // 77
    crU(rJugsAndPots, "JugsAndPots", "dm_JugsAndPots", 1, 8, 0, 3, 0, "", "", 0.0f, 0.0f, -0.33f, 0);          // 78
    crU(rPots, "Pots", "dm_Pots", 1, 0, 0, 0, 0, "", "", -0.5f, 0.0f, 0.0f, 0);                                // 79
    crU(rHayBail_1, "HayBail_1", "dm_HayBail_1", 1, 0, 0, 3, 0, "", "", 0.0f, 0.0f, 0.0f, 0);                  // 80
    crU(rHayBail_2, "HayBail_2", "dm_HayBail_2", 1, 0, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f, 0);                  // 81
    crU(rHayFloor_S, "HayFloor_S", "dm_HayFloor_S", 1, 0, 1, 0, 0, "", "", 0.0f, 0.0f, 0.0f, 0);               // 82
    crU(rHayFloor_L, "HayFloor_L", "dm_HayFloor_L", 1, 0, 1, 0, 0, "", "", 0.0f, 0.0f, 0.0f, 0);               // 83
    crU(rSacks_1, "Sacks_1", "dm_Sacks_1", 1, 0, 0, 3, 0, "", "", 0.0f, 0.0f, 0.0f, 0);                        // 84
    crU(rSacks_2, "Sacks_2", "dm_Sacks_2", 1, 0, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f, 0);                        // 85
    crU(rSacks_3, "Sacks_3", "dm_Sacks_3", 1, 0, 0, 0, 0, "", "", -0.4f, 0.0f, 0.0f, 0);                       // 86
    crU(rBasket_Broken, "Basket_Broken", "dm_Basket_Broken", 1, 8, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f, 0);      // 87
    crU(rJugs_Broken, "Jugs_Broken", "dm_Jugs_Broken", 1, 8, 0, 3, 0, "", "", 0.0f, 0.0f, -0.13f, 0);          // 88
    crU(rPots_Broken, "Pots_Broken", "dm_Pots_Broken", 1, 0, 0, 0, 0, "", "", -0.5f, 0.0f, 0.0f, 0);           // 89
    crU(rHay_Bloody, "Hay_Bloody", "dm_Hay_Bloody", 1, 0, 1, 0, 0, "", "", 0.0f, 0.0f, 0.0f, 0);               // 90
    crU(rSacks_Split, "Sacks_Split", "dm_Sacks_Split", 1, 0, 0, 3, 0, "", "", 0.0f, 0.0f, 0.0f, 0);            // 91
    crU(rWheelbarrow, "Wheelbarrow", "dm_Wheelbarrow", 1, 0, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f, 0);            // 92
    crU(rWheelbarrow_Broken, "Wheelbarrow_Broken", "dm_Wheelbarrow_Broken", 1, 0, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f,
        0);                                                                                      // 93
    crU(rWheel_Wood, "Wheel_Wood", "dm_Wheel_Wood", 1, 0, 1, 0, 0, "", "", 0.0f, 0.0f, 0.0f, 0); // 94
    crU(rWheel_Wood_Broken, "Wheel_Wood_Broken", "dm_Wheel_Wood_Broken", 1, 0, 1, 0, 0, "", "", 0.0f, 0.0f, 0.0f,
        0);                                                                                                 // 95
    crU(rPottedPlant_S, "PottedPlant_S", "dm_PottedPlant_S", 1, 0, 0, 0, 0, "", "", -0.45f, 0.0f, 0.0f, 0); // 96
    crU(rPottedPlant_M, "PottedPlant_M", "dm_PottedPlant_M", 1, 0, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f, 0);   // 97
    crU(rPottedPlant_L, "PottedPlant_L", "dm_PottedPlant_L", 1, 0, 0, 3, 0, "", "", 0.0f, 0.0f, 0.0f, 0);   // 98
    crU(rRope_S, "Rope_S", "dm_Rope_S", 1, 0, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f, 0);                        // 99
    crU(rRope_L, "Rope_L", "dm_Rope_L", 1, 0, 0, 3, 0, "", "", 0.0f, 0.0f, 0.0f, 0);                        // 100
    crU(rRope_Scrags, "Rope_Scrags", "dm_Rope_Scrags", 1, 0, 1, 0, 0, "", "", 0.0f, 0.0f, 0.0f, 0);         // 101
    crU(rPillar_Stone_1, "Pillar_Stone_1", "dm_Pillar_Stone_1", 1, 0, 0, 2, 0, "prefab_MapObject_Pillar", "", 0.0f,
        0.0f, 0.0f, 0); // 102
    crU(rPillar_Stone_2, "Pillar_Stone_2", "dm_Pillar_Stone_2", 1, 0, 0, 2, 0, "prefab_MapObject_Pillar", "", 0.0f,
        0.0f, 0.0f, 0); // 103
    crU(rPillar_Wood, "Pillar_Wood", "dm_Pillar_Wood", 1, 0, 0, 2, 0, "prefab_MapObject_Pillar", "", 0.0f, 0.0f, 0.0f,
        0); // 104
    crU(rPillar_Gold, "Pillar_Gold", "dm_Pillar_Gold", 1, 0, 0, 2, 0, "prefab_MapObject_Pillar", "", 0.0f, 0.0f, 0.0f,
        0); // 105
    crU(rPillar_Stone_Broken_1, "Pillar_Stone_Broken_1", "dm_Pillar_Stone_Broken_1", 1, 0, 0, 2, 0,
        "prefab_MapObject_Pillar", "", 0.0f, 0.0f, 0.0f, 0); // 106
    crU(rPillar_Stone_Broken_2, "Pillar_Stone_Broken_2", "dm_Pillar_Stone_Broken_2", 1, 0, 0, 2, 0,
        "prefab_MapObject_Pillar", "", 0.0f, 0.0f, 0.0f, 0); // 107
    crU(rPillar_Wood_Broken, "Pillar_Wood_Broken", "dm_Pillar_Wood_Broken", 1, 0, 0, 2, 0, "prefab_MapObject_Pillar",
        "", 0.0f, 0.0f, 0.0f, 0); // 108
    crU(rPillar_Gold_Broken, "Pillar_Gold_Broken", "dm_Pillar_Gold_Broken", 1, 0, 0, 2, 0, "prefab_MapObject_Pillar",
        "", 0.0f, 0.0f, 0.0f, 0);                                                                              // 109
    crU(rShelves_Wood_S, "Shelves_Wood_S", "dm_Shelves_Wood_S", 1, 0, 0, 8, 0, "", "", 0.0f, 0.0f, -0.4f, 0);  // 110
    crU(rShelves_Wood_M, "Shelves_Wood_M", "dm_Shelves_Wood_M", 1, 0, 0, 7, 0, "", "", 0.0f, 0.0f, -0.41f, 0); // 111
    crU(rShelves_Wood_L, "Shelves_Wood_L", "dm_Shelves_Wood_L", 1, 0, 0, 6, 0, "", "", 0.0f, 0.0f, -0.47f, 0); // 112
    crU(rShelves_Wood_Broken_S, "Shelves_Wood_Broken_S", "dm_Shelves_Wood_Broken_S", 1, 0, 0, 8, 0, "", "", 0.0f, 0.0f,
        -0.4f, 0); // 113
    crU(rShelves_Wood_Broken_M, "Shelves_Wood_Broken_M", "dm_Shelves_Wood_Broken_M", 1, 0, 0, 7, 0, "", "", 0.0f, 0.0f,
        -0.41f, 0); // 114
    crU(rShelves_Wood_Broken_L, "Shelves_Wood_Broken_L", "dm_Shelves_Wood_Broken_L", 1, 0, 0, 6, 0, "", "", 0.0f, 0.0f,
        -0.47f, 0);                                                                                             // 115
    crU(rWineRack_S, "WineRack_S", "dm_WineRack_S", 1, 0, 0, 2, 0, "", "", 0.0f, 0.0f, 0.0f, 0);                // 116
    crU(rWineRack_L, "WineRack_L", "dm_WineRack_L", 1, 0, 0, 2, 0, "", "", 0.0f, 0.0f, 0.0f, 0);                // 117
    crU(rWineRack_Broken, "WineRack_Broken", "dm_WineRack_Broken", 1, 0, 0, 2, 0, "", "", 0.0f, 0.0f, 0.0f, 0); // 118
    crU(rWell_S, "Well_S", "dm_Well_S", 0, 0, 0, 2, 0, "", "", 0.0f, 0.0f, 0.0f, 0);                            // 119
    crU(rWell_L, "Well_L", "dm_Well_L", 0, 0, 0, 1, 0, "prefab_MapObject_BigWell", "", 0.0f, 0.0f, 0.0f, 0);    // 120
    crU(rWell_Crude, "Well_Crude", "dm_Well_Crude", 0, 0, 0, 2, 0, "", "", 0.0f, 0.0f, 0.0f, 0);                // 121
    crU(rWell_Broken_S, "Well_Broken_S", "dm_Well_Broken_S", 0, 0, 0, 2, 0, "", "", 0.0f, 0.0f, 0.0f, 0);       // 122
    crU(rWell_Broken_L, "Well_Broken_L", "dm_Well_Broken_L", 0, 0, 0, 1, 0, "prefab_MapObject_BigWell", "", 0.0f, 0.0f,
        0.0f, 0); // 123
    crU(rFoodStall_1, "FoodStall_1", "dm_FoodStall_1", 0, 0, 0, 2, 0, "prefab_MapObject_WideCollisionM", "", -0.28f,
        0.0f, 0.0f, 0);                                                                                   // 124
    crU(rFoodStall_2, "FoodStall_2", "dm_FoodStall_2", 0, 0, 0, 7, 0, "", "", 0.0f, 0.0f, 0.0f, 0);       // 125
    crU(rFoodRack_Meat, "FoodRack_Meat", "dm_FoodRack_Meat", 1, 0, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f, 0); // 126
    crU(rFoodRack_Veg, "FoodRack_Veg", "dm_FoodRack_Veg", 1, 0, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f, 0);    // 127
    crU(rFoodRack_Fish, "FoodRack_Fish", "dm_FoodRack_Fish", 1, 0, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f, 0); // 128
    crU(rCauldron_S, "Cauldron_S", "dm_Cauldron_S", 1, 28, 0, 4, 0, "prefab_MapObject_GenericLightS", "", 0.0f, 0.0f,
        0.0f, 0); // 129
    crU(rCauldron_M, "Cauldron_M", "dm_Cauldron_M", 1, 28, 0, 4, 0, "prefab_MapObject_GenericLightS", "", 0.0f, 0.0f,
        0.0f, 0); // 130
    crU(rCauldron_Broken_M, "Cauldron_Broken_M", "dm_Cauldron_Broken_M", 1, 0, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f,
        0);                                                                                                      // 131
    crU(rStocks, "Stocks", "dm_Stocks", 1, 0, 0, 3, 0, "", "", 0.0f, 0.0f, 0.0f, 0);                             // 132
    crU(rGuillotine, "Guillotine", "dm_Guillotine", 1, 0, 0, 3, 0, "", "", 0.0f, 0.0f, -0.13f, 0);               // 133
    crU(rStocks_Broken, "Stocks_Broken", "dm_Stocks_Broken", 1, 0, 0, 3, 0, "", "", 0.0f, 0.0f, 0.0f, 0);        // 134
    crU(rSignpost_Wood_1, "Signpost_Wood_1", "dm_Signpost_Wood_1", 1, 27, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f, 0); // 135
    crU(rSignpost_Wood_2, "Signpost_Wood_2", "dm_Signpost_Wood_2", 1, 27, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f, 0); // 136
    crU(rSignpost_Wood_Broken_1, "Signpost_Wood_Broken_1", "dm_Signpost_Wood_Broken_1", 1, 27, 0, 4, 0, "", "", 0.0f,
        0.0f, 0.0f, 0); // 137
    crU(rSignpost_Wood_Broken_2, "Signpost_Wood_Broken_2", "dm_Signpost_Wood_Broken_2", 1, 27, 0, 4, 0, "", "", 0.0f,
        0.0f, 0.0f, 0);                                                                                       // 138
    crU(rSignpost_Stone, "Signpost_Stone", "dm_Signpost_Stone", 0, 27, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f, 0); // 139
    crU(rSignpost_Shop_Kitchen, "Signpost_Shop_Kitchen", "dm_Signpost_Shop_Kitchen", 0, 27, 0, 4, 0, "", "", 0.0f, 0.0f,
        0.0f, 0); // 140
    crU(rSignpost_Shop_Fishery, "Signpost_Shop_Fishery", "dm_Signpost_Shop_Fishery", 0, 27, 0, 4, 0, "", "", 0.0f, 0.0f,
        0.0f, 0); // 141
    crU(rSignpost_Shop_MetalWork, "Signpost_Shop_MetalWork", "dm_Signpost_Shop_MetalWork", 0, 27, 0, 4, 0, "", "", 0.0f,
        0.0f, 0.0f, 0); // 142
    crU(rSignpost_Shop_Weapons, "Signpost_Shop_Weapons", "dm_Signpost_Shop_Weapons", 0, 27, 0, 4, 0, "", "", 0.0f, 0.0f,
        0.0f, 0); // 143
    crU(rSignpost_Shop_Armour, "Signpost_Shop_Armour", "dm_Signpost_Shop_Armour", 0, 27, 0, 4, 0, "", "", 0.0f, 0.0f,
        0.0f, 0); // 144
    crU(rSignpost_Shop_Jewelery, "Signpost_Shop_Jewelery", "dm_Signpost_Shop_Jewelery", 0, 27, 0, 4, 0, "", "", 0.0f,
        0.0f, 0.0f, 0); // 145
    crU(rSignpost_Shop_CreatureShop, "Signpost_Shop_CreatureShop", "dm_Signpost_Shop_CreatureShop", 0, 27, 0, 4, 0, "",
        "", 0.0f, 0.0f, 0.0f, 0); // 146
    crU(rSignpost_Shop_Alchemy, "Signpost_Shop_Alchemy", "dm_Signpost_Shop_Alchemy", 0, 27, 0, 4, 0, "", "", 0.0f, 0.0f,
        0.0f, 0); // 147
    crU(rSignpost_Shop_Spellcrafting, "Signpost_Shop_Spellcrafting", "dm_Signpost_Shop_Spellcrafting", 0, 27, 0, 4, 0,
        "", "", 0.0f, 0.0f, 0.0f, 0); // 148
    crU(rSignpost_Shop_MagicWeaving, "Signpost_Shop_MagicWeaving", "dm_Signpost_Shop_MagicWeaving", 0, 27, 0, 4, 0, "",
        "", 0.0f, 0.0f, 0.0f, 0); // 149
    crU(rSignpost_Shop_Carpenter, "Signpost_Shop_Carpenter", "dm_Signpost_Shop_Carpenter", 0, 27, 0, 4, 0, "", "", 0.0f,
        0.0f, 0.0f, 0); // 150
    crU(rSignpost_Shop_Bakery, "Signpost_Shop_Bakery", "dm_Signpost_Shop_Bakery", 0, 27, 0, 4, 0, "", "", 0.0f, 0.0f,
        0.0f, 0); // 151
    crU(rSignpost_Shop_Farm, "Signpost_Shop_Farm", "dm_Signpost_Shop_Farm", 0, 27, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f,
        0); // 152
    crU(rSignpost_Shop_Bookmakers, "Signpost_Shop_Bookmakers", "dm_Signpost_Shop_Bookmakers", 0, 27, 0, 4, 0, "", "",
        0.0f, 0.0f, 0.0f, 0); // 153
    crU(rSignpost_Shop_Banker, "Signpost_Shop_Locksmith", "dm_Signpost_Shop_Locksmith", 0, 27, 0, 4, 0, "", "", 0.0f,
        0.0f, 0.0f, 0); // 154
    crU(rSignpost_Shop_Pub, "Signpost_Shop_Pub", "dm_Signpost_Shop_Pub", 0, 27, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f,
        0); // 155
    crU(rSignpost_Shop_Inn, "Signpost_Shop_Inn", "dm_Signpost_Shop_Inn", 0, 27, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f,
        0); // 156
    crU(rSignpost_Shop_Butcher, "Signpost_Shop_Butcher", "dm_Signpost_Shop_Butcher", 0, 27, 0, 4, 0, "", "", 0.0f, 0.0f,
        0.0f, 0); // 157
    crU(rCampfire_S, "Campfire_S", "dm_Campfire_S", 1, 28, 0, 4, 0, "prefab_MapObject_Campfire", "", 0.0f, 0.0f, 0.0f,
        0); // 158
    crU(rCampfire_M, "Campfire_M", "dm_Campfire_M", 1, 28, 0, 4, 0, "prefab_MapObject_Campfire", "", 0.0f, 0.0f, 0.0f,
        0); // 159
    crU(rCampfire_L, "Campfire_L", "dm_Campfire_L", 1, 28, 0, 4, 0, "prefab_MapObject_CampfireL", "", 0.0f, 0.0f, 0.0f,
        0); // 160
    crU(rKitchen_FryFire, "Fry-Fire", "dm_Kitchen_FryFire", 0, 28, 0, 4, 0, "prefab_MapObject_Campfire", "", 0.0f, 0.0f,
        0.0f, 0); // 161
    crU(rKitchen_Stove, "Kitchen_Stove", "dm_Kitchen_Stove", 1, 28, 0, 2, 0, "prefab_MapObject_Campfire", "", 0.0f,
        0.0f, -0.25f, 0); // 162
    crU(rKitchen_Cauldren, "Kitchen_Cauldren", "dm_Kitchen_Cauldren", 0, 28, 0, 2, 0, "prefab_MapObject_Campfire", "",
        0.0f, 0.0f, 0.0f, 0);                                                                           // 163
    crU(rKitchen_Sink, "Kitchen_Sink", "dm_Kitchen_Sink", 1, 0, 0, 7, 0, "", "", 0.0f, 0.0f, -0.3f, 0); // 164
    crU(rFishery_Net, "Fishery_Net", "dm_Fishery_Net", 1, 0, 1, 0, 0, "", "", 0.0f, 0.0f, 0.0f, 0);     // 165
    crU(rFishery_RodDisplay, "Fishery_RodDisplay", "dm_Fishery_RodDisplay", 1, 0, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f,
        0); // 166
    crU(rFishery_FishDisplay, "Fishery_FishDisplay", "dm_Fishery_FishDisplay", 1, 0, 0, 8, 0, "", "", 0.0f, 0.0f, 0.0f,
        0); // 167
    crU(rFishery_FishTank, "Fishery_FishTank", "dm_Fishery_FishTank", 1, 0, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f,
        0); // 168
    crU(rFishery_Workbench, "Fishery_Workbench", "dm_Fishery_Workbench", 0, 0, 0, 2, 0,
        "prefab_MapObject_WideCollisionM", "", -0.28f, 0.0f, 0.0f, 0);                                       // 169
    crU(rFishery_Scales, "Fishery_Scales", "dm_Fishery_Scales", 1, 0, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f, 0); // 170
    crU(rMetalwork_PickaxeDisplay, "Metalwork_PickaxeDisplay", "dm_Metalwork_PickaxeDisplay", 1, 0, 0, 4, 0, "", "",
        0.0f, 0.0f, 0.0f, 0); // 171
    crU(rMetalwork_OreBarrels, "Metalwork_OreBarrels", "dm_Metalwork_OreBarrels", 1, 0, 0, 4, 0, "", "", 0.0f, 0.0f,
        0.0f, 0); // 172
    crU(rMetalwork_Bellows, "Metalwork_Bellows", "dm_Metalwork_Bellows", 0, 0, 0, 6, 0, "", "", 0.0f, -0.1f, -0.11f,
        0); // 173
    crU(rMetalwork_Furnace, "Metalwork_Furnace", "dm_Metalwork_Furnace", 0, 38, 0, 6, 0, "prefab_MapObject_Furnace", "",
        0.0f, 0.0f, -0.25f, 0); // 174
    crU(rMetalwork_GrindingWheel, "Metalwork_GrindingWheel", "dm_Metalwork_GrindingWheel", 1, 0, 0, 4, 0, "", "", 0.0f,
        0.0f, 0.0f, 0);                                                                                          // 175
    crU(rMetalwork_Anvil, "Metalwork_Anvil", "dm_Metalwork_Anvil", 1, 39, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f, 0); // 176
    crU(rMetalwork_CraftingStation, "Metalwork_CraftingStation", "dm_Metalwork_CraftingStation", 1, 40, 0, 4, 0,
        "prefab_MapObject_WideCollisionM", "", -0.28f, 0.0f, 0.0f, 0);                                       // 177
    crU(rWeaponRack_1, "WeaponRack_1", "dm_WeaponRack_1", 1, 0, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f, 0);       // 178
    crU(rWeaponRack_2, "WeaponRack_2", "dm_WeaponRack_2", 1, 0, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f, 0);       // 179
    crU(rBowRack, "BowRack", "dm_BowRack", 1, 0, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f, 0);                      // 180
    crU(rArrowPile, "ArrowPile", "dm_ArrowPile", 1, 0, 1, 0, 0, "", "", 0.0f, 0.0f, 0.0f, 0);                // 181
    crU(rBarrelOfArrows, "BarrelOfArrows", "dm_BarrelOfArrows", 1, 0, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f, 0); // 182
    crU(rArmourRack_1, "ArmourRack_1", "dm_ArmourRack_1", 1, 0, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f, 0);       // 183
    crU(rArmourRack_2, "ArmourRack_2", "dm_ArmourRack_2", 1, 0, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f, 0);       // 184
    crU(rShield_S, "Shield_S", "dm_Shield_S", 1, 0, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f, 0);                   // 185
    crU(rShield_L, "Shield_L", "dm_Shield_L", 1, 0, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f, 0);                   // 186
    crU(rJeweler_CraftTable, "Jeweler_CraftTable", "dm_Jeweler_CraftTable", 0, 41, 0, 2, 0,
        "prefab_MapObject_WideCollisionL", "", -0.28f, 0.0f, 0.0f, 0); // 187
    crU(rJeweleryDisplay_S, "JeweleryDisplay_S", "dm_JeweleryDisplay_S", 0, 0, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f,
        0); // 188
    crU(rJeweleryDisplay_L, "JeweleryDisplay_L", "dm_JeweleryDisplay_L", 0, 0, 0, 5, 0, "", "", 0.0f, 0.0f, 0.0f,
        0); // 189
    crU(rJeweleryDisplay_V, "JeweleryDisplay_V", "dm_JeweleryDisplay_V", 0, 0, 0, 1, 0, "prefab_MapObject_Vertical", "",
        0.0f, 0.0f, 0.0f, 0); // 190
    crU(rCreatureShop_MainCage, "CreatureShop_MainCage", "dm_CreatureShop_MainCage", 0, 0, 0, 2, 0, "", "", 0.0f, 0.0f,
        0.0f, 0); // 191
    crU(rCreatureShop_CageDisplay, "CreatureShop_CageDisplay", "dm_CreatureShop_CageDisplay", 1, 0, 0, 3, 0, "", "",
        0.0f, 0.0f, 0.0f, 0); // 192
    crU(rCreatureShop_CharmDisplay, "CreatureShop_CharmDisplay", "dm_CreatureShop_CharmDisplay", 1, 0, 0, 4, 0, "", "",
        0.0f, 0.0f, 0.0f, 0);                                                              // 193
    crU(rBirdcage, "Birdcage", "dm_Birdcage", 1, 0, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f, 0); // 194
    crU(rAlchemy_CrateOfVials_M, "Alchemy_CrateOfVials_M", "dm_Alchemy_CrateOfVials_M", 1, 0, 0, 4, 0,
        "prefab_MapObject_LightMagical", "", 0.0f, 0.0f, 0.0f, 0); // 195
    crU(rAlchemy_CrateOfVials_L, "Alchemy_CrateOfVials_L", "dm_Alchemy_CrateOfVials_L", 1, 0, 0, 3, 0,
        "prefab_MapObject_LightMagical", "", -0.3f, 0.0f, 0.0f, 0); // 196
    crU(rAlchemy_EquipmentCosmetic, "Alchemy_EquipmentCosmetic", "dm_Alchemy_EquipmentCosmetic", 1, 0, 0, 4, 0,
        "prefab_MapObject_GenericLightS", "", 0.0f, 0.0f, 0.0f, 0); // 197
    crU(rAlchemy_Workbench, "Alchemy_Workbench", "dm_Alchemy_Workbench", 1, 37, 0, 2, 0,
        "prefab_MapObject_WideCollisionM", "", -0.28f, 0.0f, 0.0f, 0); // 198
    crU(rAlchemy_MagicBarrels, "Alchemy_MagicBarrels", "dm_Alchemy_MagicBarrels", 1, 0, 0, 2, 0,
        "prefab_MapObject_LightMagical", "", 0.0f, 0.0f, 0.0f, 0); // 199
    crU(rAlchemy_GlassBarrels, "Alchemy_GlassBarrels", "dm_Alchemy_GlassBarrels", 1, 0, 0, 2, 0,
        "prefab_MapObject_LightMagical", "", 0.0f, 0.0f, 0.0f, 0); // 200
    crU(rEnchanting_ScholarBench, "Spellcrafting_ScholarBench", "dm_Spellcrafting_ScholarBench", 0, 0, 0, 2, 0,
        "prefab_MapObject_WideCollisionL", "", 0.0f, 0.0f, 0.0f, 0); // 201
    crU(rEnchanting_AncientScrolls, "Spellcrafting_AncientScrolls", "dm_Spellcrafting_AncientScrolls", 1, 0, 0, 3, 0,
        "prefab_MapObject_LightMagical", "", 0.0f, 0.0f, 0.0f, 0); // 202
    crU(rEnchanting_InkDisplay, "Spellcrafting_InkDisplay", "dm_Spellcrafting_InkDisplay", 1, 0, 0, 4, 0,
        "prefab_MapObject_LightMagical", "", 0.0f, 0.0f, 0.0f, 0); // 203
    crU(rEnchanting_MagicSmoke, "Spellcrafting_MagicSmoke", "dm_Spellcrafting_MagicSmoke", 1, 0, 0, 4, 0,
        "prefab_MapObject_MagicSmoke", "", 0.0f, 0.0f, 0.0f, 0); // 204
    crU(rMagicWeaving_Linens_S, "MagicWeaving_Linens_S", "dm_MagicWeaving_Linens_S", 1, 0, 1, 4, 0, "", "", -0.05f,
        0.0f, 0.0f, 0); // 205
    crU(rMagicWeaving_Linens_L, "MagicWeaving_Linens_L", "dm_MagicWeaving_Linens_L", 1, 0, 0, 7, 0, "", "", -0.12f,
        0.0f, 0.0f, 0); // 206
    crU(rMagicWeaving_Mirror, "MagicWeaving_Mirror", "dm_MagicWeaving_Mirror", 1, 0, 0, 4, 0,
        "prefab_MapObject_LightMagical", "", 0.0f, 0.0f, 0.0f, 0); // 207
    crU(rMagicWeaving_MagicLoom, "MagicWeaving_MagicLoom", "dm_MagicWeaving_MagicLoom", 1, 42, 0, 2, 0,
        "prefab_MapObject_MagicLoom", "", 0.23f, 0.0f, 0.0f, 0); // 208
    crU(rMagicWeaving_Potions, "MagicWeaving_Potions", "dm_MagicWeaving_Potions", 1, 0, 1, 0, 0,
        "prefab_MapObject_LightMagical", "", 0.0f, 0.0f, 0.0f, 0);                                              // 209
    crU(rLogPile_S, "LogPile_S", "dm_LogPile_S", 1, 0, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f, 0);                   // 210
    crU(rLogPile_L, "LogPile_L", "dm_LogPile_L", 1, 0, 0, 2, 0, "", "", 0.0f, 0.0f, 0.0f, 0);                   // 211
    crU(rLogPile_Chopped, "LogPile_Chopped", "dm_LogPile_Chopped", 1, 0, 0, 3, 0, "", "", 0.0f, 0.0f, 0.0f, 0); // 212
    crU(rLog_S, "Log_S", "dm_Log_S", 1, 0, 0, 0, 0, "", "", -0.5f, 0.0f, 0.0f, 0);                              // 213
    crU(rLog_M, "Log_M", "dm_Log_M", 1, 0, 0, 0, 0, "", "", -0.5f, 0.0f, 0.0f, 0);                              // 214
    crU(rLog_L, "Log_L", "dm_Log_L", 1, 0, 0, 4, 0, "", "", -0.45f, 0.0f, 0.0f, 0);                             // 215
    crU(rLogSaw, "LogSaw", "dm_LogSaw", 1, 0, 1, 0, 0, "", "", 0.0f, 0.0f, 0.0f, 0);                            // 216
    crU(rCarpentry_Planks_S, "Carpentry_Planks_S", "dm_Carpentry_Planks_S", 1, 0, 1, 0, 0, "", "", 0.0f, 0.0f, 0.0f,
        0); // 217
    crU(rCarpentry_Planks_L, "Carpentry_Planks_L", "dm_Carpentry_Planks_L", 1, 0, 0, 0, 0, "", "", -0.64f, 0.0f, 0.0f,
        0); // 218
    crU(rCarpentry_Workbench, "Carpentry_Workbench", "dm_Carpentry_Workbench", 1, 0, 0, 5, 0, "", "", -0.28f, 0.0f,
        0.0f, 0);                                                                                         // 219
    crU(rCarpentry_Saw, "Carpentry_Saw", "dm_Carpentry_Saw", 1, 0, 1, 0, 0, "", "", 0.0f, 0.0f, 0.0f, 0); // 220
    crU(rCarpentry_InProgressProject, "Carpentry_InProgressProject", "dm_Carpentry_InProgressProject", 1, 0, 0, 4, 0,
        "", "", 0.0f, 0.0f, 0.0f, 0); // 221
    crU(rCarpentry_Paints, "Carpentry_Paints", "dm_Carpentry_Paints", 1, 0, 0, 4, 0, "", "", -0.55f, 0.0f, 0.0f,
        0);                                                                                                     // 222
    crU(rCarpentry_Tools, "Carpentry_Tools", "dm_Carpentry_Tools", 1, 0, 1, 0, 0, "", "", 0.0f, 0.0f, 0.0f, 0); // 223
    crU(rBakery_WheatBags_S, "Bakery_WheatBags_S", "dm_Bakery_WheatBags_S", 1, 0, 0, 0, 0, "", "", -0.5f, 0.0f, 0.0f,
        0); // 224
    crU(rBakery_WheatBags_L, "Bakery_WheatBags_L", "dm_Bakery_WheatBags_L", 1, 0, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f,
        0); // 225
    crU(rBakery_Oven, "Bakery_Oven", "dm_Bakery_Oven", 0, 0, 0, 6, 0, "prefab_MapObject_Furnace", "", 0.0f, 0.0f, -0.3f,
        0); // 226
    crU(rBakery_Display_BreadBunsCakes, "Bakery_Display_BreadBunsCakes", "dm_Bakery_Display_BreadBunsCakes", 1, 0, 0, 3,
        0, "", "", 0.0f, 0.0f, 0.0f, 0); // 227
    crU(rBakery_Workbench, "Bakery_Workbench", "dm_Bakery_Workbench", 0, 0, 0, 4, 0, "prefab_MapObject_WideCollisionM",
        "", -0.28f, 0.0f, 0.0f, 0);                                                                 // 228
    crU(rBakery_Jugs, "Bakery_Jugs", "dm_Bakery_Jugs", 1, 0, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f, 0); // 229
    crU(rBakery_Logs, "Bakery_Logs", "dm_Bakery_Logs", 1, 0, 1, 4, 0, "", "", 0.0f, 0.0f, 0.0f, 0); // 230
    crU(rBakery_WaterBarrel, "Bakery_WaterBarrel", "dm_Bakery_WaterBarrel", 1, 0, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f,
        0);                                                                                                  // 231
    crU(rBakery_Tools, "Bakery_Tools", "dm_Bakery_Tools", 1, 0, 1, 0, 0, "", "", 0.0f, 0.0f, 0.0f, 0);       // 232
    crU(rFarming_Plough, "Farming_Plough", "dm_Farming_Plough", 1, 0, 1, 0, 0, "", "", 0.0f, 0.0f, 0.0f, 0); // 233
    crU(rFarming_Bucket, "Farming_Bucket", "dm_Farming_Bucket", 1, 0, 1, 4, 0, "", "", 0.0f, 0.0f, 0.0f, 0); // 234
    crU(rFarming_Crop_Leaves_1, "Farming_Crop_Leaves_1", "dm_Farming_Crop_Leaves_1", 1, 0, 1, 0, 0, "", "", 0.0f, 0.0f,
        0.0f, 0); // 235
    crU(rFarming_Crop_Carrots, "Farming_Crop_Carrots", "dm_Farming_Crop_Carrots", 1, 0, 1, 0, 0, "", "", 0.0f, 0.0f,
        0.0f, 0); // 236
    crU(rFarming_Crop_Potatos, "Farming_Crop_Potatos", "dm_Farming_Crop_Potatos", 1, 0, 1, 0, 0, "", "", 0.0f, 0.0f,
        0.0f, 0); // 237
    crU(rFarming_Crop_Cabbage, "Farming_Crop_Cabbage", "dm_Farming_Crop_Cabbage", 1, 0, 1, 0, 0, "", "", 0.0f, 0.0f,
        0.0f, 0); // 238
    crU(rFarming_Crop_Onions, "Farming_Crop_Onions", "dm_Farming_Crop_Onions", 1, 0, 1, 0, 0, "", "", 0.0f, 0.0f, 0.0f,
        0); // 239
    crU(rFarming_WaterTrough, "Farming_WaterTrough", "dm_Farming_WaterTrough", 1, 0, 0, 3, 0, "", "", 0.0f, 0.0f, 0.0f,
        0); // 240
    crU(rFarming_StableFence, "Farming_StableFence", "dm_Farming_StableFence", 1, 0, 0, 3, 0, "", "", 0.0f, 0.0f, 0.0f,
        0); // 241
    crU(rFarming_StableTools, "Farming_StableTools", "dm_Farming_StableTools", 1, 0, 1, 0, 0, "", "", 0.0f, 0.0f, 0.0f,
        0);                                                                                               // 242
    crU(rPub_AleBarrel, "Pub_AleBarrel", "dm_Pub_AleBarrel", 1, 0, 0, 3, 0, "", "", 0.0f, 0.0f, 0.0f, 0); // 243
    crU(rPub_KnockedOverStool, "Pub_KnockedOverStool", "dm_Pub_KnockedOverStool", 1, 0, 0, 0, 0, "", "", -0.4f, 0.0f,
        0.0f, 0);                                                                                            // 244
    crU(rPub_Bottles, "Pub_Bottles", "dm_Pub_Bottles", 1, 0, 1, 0, 0, "", "", 0.0f, 0.0f, 0.0f, 0);          // 245
    crU(rPub_Spillage, "Pub_Spillage", "dm_Pub_Spillage", 1, 0, 1, 0, 0, "", "", 0.0f, 0.0f, 0.0f, 0);       // 246
    crU(rPub_Plates, "Pub_Plates", "dm_Pub_Plates", 1, 0, 1, 0, 0, "", "", 0.0f, 0.0f, 0.0f, 0);             // 247
    crU(rPub_ThrowsGame, "Pub_ThrowsGame", "dm_Pub_ThrowsGame", 1, 0, 1, 0, 0, "", "", 0.0f, 0.0f, 0.0f, 0); // 248
    crU(rInn_ReceptionDesk, "Inn_ReceptionDesk", "dm_Inn_ReceptionDesk", 0, 0, 0, 2, 0,
        "prefab_MapObject_WideCollisionL", "", -0.28f, 0.0f, 0.0f, 0); // 249
    crU(rButcher_Workbench, "Butcher_Workbench", "dm_Butcher_Workbench", 0, 0, 0, 6, 0, "", "", -0.28f, 0.0f, 0.0f,
        0); // 250
    crU(rButcher_MeatPile_S, "Butcher_MeatPile_S", "dm_Butcher_MeatPile_S", 1, 0, 1, 0, 0, "", "", 0.0f, 0.0f, 0.0f,
        0); // 251
    crU(rButcher_MeatPile_L, "Butcher_MeatPile_L", "dm_Butcher_MeatPile_L", 1, 0, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f,
        0); // 252
    crU(rButcher_MeatHungLarge, "Butcher_MeatHungLarge", "dm_Butcher_MeatHungLarge", 1, 0, 0, 4, 0, "", "", 0.0f, 0.0f,
        0.0f, 0);                                                                                         // 253
    crU(rButcher_Grate, "Butcher_Grate", "dm_Butcher_Grate", 1, 0, 1, 0, 0, "", "", 0.0f, 0.0f, 0.0f, 0); // 254
    crU(rButcher_Tools, "Butcher_Tools", "dm_Butcher_Tools", 1, 0, 1, 0, 0, "", "", 0.0f, 0.0f, 0.0f, 0); // 255
    crU(rRug_S, "Rug_S", "dm_Rug_S", 1, 0, 1, 0, 0, "", "", 0.0f, 0.0f, 0.0f, 0);                         // 256
    crU(rRug_M, "Rug_M", "dm_Rug_M", 1, 0, 1, 0, 0, "", "", 0.0f, 0.0f, 0.0f, 0);                         // 257
    crU(rFence_Wood_H, "Fence_Wood_H", "dm_Fence_Wood_H", 0, 0, 0, 5, 0, "", "", 0.0f, 0.0f, 0.0f, 0);    // 258
    crU(rFence_Wood_H_ENDL, "Fence_Wood_H_ENDL", "dm_Fence_Wood_H_ENDL", 0, 0, 0, 5, 0, "", "", 0.0f, 0.0f, 0.0f,
        0); // 259
    crU(rFence_Wood_H_ENDR, "Fence_Wood_H_ENDR", "dm_Fence_Wood_H_ENDR", 0, 0, 0, 5, 0, "", "", 0.0f, 0.0f, 0.0f,
        0);                                                                                            // 260
    crU(rFence_Iron_H, "Fence_Iron_H", "dm_Fence_Iron_H", 0, 0, 0, 5, 0, "", "", 0.0f, 0.0f, 0.0f, 0); // 261
    crU(rFence_Iron_H_ENDL, "Fence_Iron_H_ENDL", "dm_Fence_Iron_H_ENDL", 0, 0, 0, 5, 0, "", "", 0.0f, 0.0f, 0.0f,
        0); // 262
    crU(rFence_Iron_H_ENDR, "Fence_Iron_H_ENDR", "dm_Fence_Iron_H_ENDR", 0, 0, 0, 5, 0, "", "", 0.0f, 0.0f, 0.0f,
        0);                                                                                            // 263
    crU(rBarbedFenceS, "BarbedFenceS", "dm_BarbedFenceS", 0, 0, 0, 4, 0, "", "", 0.0f, 0.0f, 0.0f, 0); // 264
    crU(rBarbedFenceL, "BarbedFenceL", "dm_BarbedFenceL", 0, 0, 0, 6, 0, "", "", 0.0f, 0.0f, 0.0f, 0); // 265
    crU(rFloorTorch_1, "FloorTorch_1", "dm_FloorTorch_1", 1, 0, 0, 3, 0, "prefab_MapObject_Campfire", "", 0.0f, 0.0f,
        0.0f, 0); // 266
    crU(rFloorTorch_2, "FloorTorch_2", "dm_FloorTorch_2", 1, 0, 0, 3, 0, "prefab_MapObject_Campfire", "", 0.0f, 0.0f,
        -0.16f, 0); // 267
    crU(rFloorTorch_3, "FloorTorch_3", "dm_FloorTorch_3", 1, 0, 0, 3, 0, "prefab_MapObject_Campfire", "", 0.0f, 0.0f,
        0.0f, 0); // 268
    crU(rFloorTorch_4, "FloorTorch_4", "dm_FloorTorch_4", 1, 0, 0, 3, 0, "prefab_MapObject_Campfire", "", 0.0f, 0.0f,
        -0.16f, 0); // 269
    crU(rFloorTorch_Mossy, "FloorTorch_Mossy", "dm_FloorTorch_Mossy", 1, 0, 0, 3, 0, "prefab_MapObject_Campfire", "",
        0.0f, 0.0f, -0.16f, 0); // 270
    crU(rWallTorch_1, "WallTorch_1", "dm_WallTorch_1", 1, 0, 0, 0, 0, "prefab_MapObject_Campfire", "", 0.0f, 0.0f, 0.0f,
        0); // 271
    crU(rWallTorch_2, "WallTorch_2", "dm_WallTorch_2", 1, 0, 0, 0, 0, "prefab_MapObject_Campfire", "", 0.0f, 0.0f, 0.0f,
        0); // 272
    crU(rCandleStick_S, "CandleStick_S", "dm_CandleStick_S", 1, 0, 0, 4, 0, "prefab_MapObject_CandleStickS", "", 0.0f,
        0.0f, 0.0f, 0); // 273
    crU(rCandleStick_Tall_1, "CandleStick_Tall_1", "dm_CandleStick_Tall_1", 1, 0, 0, 4, 0,
        "prefab_MapObject_CandleStickL", "", 0.0f, 0.0f, 0.0f, 0); // 274
    crU(rCandleStick_Tall_2, "CandleStick_Tall_2", "dm_CandleStick_Tall_2", 1, 0, 0, 4, 0,
        "prefab_MapObject_CandleStickL", "", 0.0f, 0.0f, 0.0f, 0); // 275
    crU(rCandleStick_S_Broken, "CandleStick_S_Broken", "dm_CandleStick_S_Broken", 1, 0, 1, 0, 0, "", "", 0.0f, 0.0f,
        0.0f, 0); // 276
    crU(rCandleStick_Tall_1_Broken, "CandleStick_Tall_1_Broken", "dm_CandleStick_Tall_1_Broken", 1, 0, 1, 0, 0, "", "",
        0.0f, 0.0f, 0.0f, 0); // 277
    crU(rCandleStick_Tall_2_Broken, "CandleStick_Tall_2_Broken", "dm_CandleStick_Tall_2_Broken", 1, 0, 1, 0, 0, "", "",
        0.0f, 0.0f, 0.0f, 0); // 278
    crU(rCandle_Single, "Candle_Single", "dm_Candle_Single", 1, 0, 1, 0, 0, "prefab_MapObject_CandleS", "", 0.0f, 0.0f,
        0.0f, 0); // 279
    crU(rCandle_Pile, "Candle_Pile", "dm_Candle_Pile", 1, 0, 1, 0, 0, "prefab_MapObject_CandleL", "", 0.0f, 0.0f, 0.0f,
        0); // 280
    crU(rFireplace_1, "Fireplace_1", "dm_Fireplace_1", 1, 0, 0, 3, 0, "prefab_MapObject_Campfire", "", 0.0f, 0.0f,
        -0.36f, 0);                                                                                       // 281
    crU(rBoat_S, "Boat_S", "dm_Boat_S", 1, 0, 0, 3, 0, "", "", 0.0f, 0.0f, 0.0f, 0);                      // 282
    crU(rBoat_L, "Boat_L", "dm_Boat_L", 1, 0, 0, 3, 0, "", "", 0.0f, 0.0f, 0.0f, 0);                      // 283
    crU(rBoat_Broken_S, "Boat_Broken_S", "dm_Boat_Broken_S", 1, 0, 0, 3, 0, "", "", 0.0f, 0.0f, 0.0f, 0); // 284
    crU(rBoat_Broken_L, "Boat_Broken_L", "dm_Boat_Broken_L", 1, 0, 0, 3, 0, "", "", 0.0f, 0.0f, 0.0f, 0); // 285
    crU(rSpiritSpawn, "SpiritSpawn", "dm_SpiritSpawn", 0, 7, 1, 0, 0, "prefab_MapObject_Spawn", "0", 0.0f, 0.0f, 0.0f,
        DBMapObject::SUBTYPE_SPAWN_NORMAL); // 286
    crU(rSpiritSpawn_Gold, "SpiritSpawn_Gold", "dm_SpiritSpawn_Gold", 0, 7, 1, 0, 0, "prefab_MapObject_Spawn", "1",
        0.0f, 0.0f, 0.0f, DBMapObject::SUBTYPE_SPAWN_GOLD); // 287
    crU(rSpiritSpawn_Dark, "SpiritSpawn_Dark", "dm_SpiritSpawn_Dark", 0, 7, 1, 0, 0, "prefab_MapObject_Spawn", "2",
        0.0f, 0.0f, 0.0f, DBMapObject::SUBTYPE_SPAWN_DARK);                                            // 288
    crU(rBookStand, "BookStand", "dm_BookStand", 1, 27, 0, 3, 0, "", "", 0.0f, 0.0f, 0.0f, 0);         // 289
    crU(rHuntBoard, "HuntBoard", "dm_HuntBoard", 1, 0, 0, 3, 0, "", "", 0.0f, 0.0f, 0.0f, 0);          // 290
    crU(rWallCrack_S, "WallCrack_S", "dm_WallCrack_S", 1, 20, 0, 0, 0, "", "", 0.0f, 0.0f, 0.0f, 0);   // 291
    crU(rBed_1, "Bed_1", "dm_Bed_1", 2, 19, 0, 3, 0, "prefab_MapObject_Bed", "", 0.0f, 0.0f, 0.0f, 0); // 292
    crU(rBed_2, "Bed_2", "dm_Bed_2", 2, 19, 0, 3, 0, "prefab_MapObject_Bed", "", 0.0f, 0.0f, 0.0f, 0); // 293
    crU(rBed_Bloody_1, "Bed_Bloody_1", "dm_Bed_Bloody_1", 2, 19, 0, 3, 0, "prefab_MapObject_Bed", "", 0.0f, 0.0f, 0.0f,
        0); // 294
    crU(rBed_Bloody_2, "Bed_Bloody_2", "dm_Bed_Bloody_2", 2, 19, 0, 3, 0, "prefab_MapObject_Bed", "", 0.0f, 0.0f, 0.0f,
        0);                                                                                             // 295
    crU(rSleepingBag, "SleepingBag", "dm_SleepingBag", 0, 19, 1, 0, 0, "", "", 0.0f, 0.0f, 0.0f, 0);    // 296
    crU(rSleepingSlab, "SleepingSlab", "dm_SleepingSlab", 0, 19, 1, 0, 0, "", "", 0.0f, 0.0f, 0.0f, 0); // 297
    crU(rSleepingBag_Bloody, "SleepingBag_Bloody", "dm_SleepingBag_Bloody", 0, 19, 1, 0, 0, "", "", 0.0f, 0.0f, 0.0f,
        0); // 298
    crU(rSleepingSlab_Bloody, "SleepingSlab_Bloody", "dm_SleepingSlab_Bloody", 0, 19, 1, 0, 0, "", "", 0.0f, 0.0f, 0.0f,
        0);                                                                                                   // 299
    crU(rTent, "Tent", "dm_Tent", 0, 19, 0, 3, 0, "", "", 0.0f, 0.0f, 0.0f, 0);                               // 300
    crU(rTent_Broken, "Tent_Broken", "dm_Tent_Broken", 0, 19, 0, 3, 0, "", "", 0.0f, 0.0f, 0.0f, 0);          // 301
    crU(rLadder_Wood_D, "Ladder_Wood_D", "dm_Ladder_Wood_D", 0, 35, 0, 0, 0, "", "", 0.0f, 0.0f, 0.0f, 0);    // 302
    crU(rLadder_Wood_U, "Ladder_Wood_U", "dm_Ladder_Wood_U", 0, 35, 0, 0, 0, "", "", 0.0f, 0.0f, 0.0f, 0);    // 303
    crU(rLadder_Iron_D, "Ladder_Iron_D", "dm_Ladder_Iron_D", 0, 35, 0, 0, 0, "", "", 0.0f, 0.0f, 0.0f, 0);    // 304
    crU(rLadder_Iron_U, "Ladder_Iron_U", "dm_Ladder_Iron_U", 0, 35, 0, 0, 0, "", "", 0.0f, 0.0f, 0.0f, 0);    // 305
    crU(rLadder_Gold_D, "Ladder_Gold_D", "dm_Ladder_Gold_D", 0, 35, 0, 0, 0, "", "", 0.0f, 0.0f, 0.0f, 0);    // 306
    crU(rLadder_Gold_U, "Ladder_Gold_U", "dm_Ladder_Gold_U", 0, 35, 0, 0, 0, "", "", 0.0f, 0.0f, 0.0f, 0);    // 307
    crU(rStairs_Wood_D, "Stairs_Wood_D", "dm_Stairs_Wood_D", 0, 35, 1, 0, 0, "", "", 0.0f, 0.0f, 0.0f, 0);    // 308
    crU(rStairs_Wood_U, "Stairs_Wood_U", "dm_Stairs_Wood_U", 0, 35, 0, 0, 0, "", "", -0.34f, 0.0f, 0.0f, 0);  // 309
    crU(rStairs_Iron_D, "Stairs_Iron_D", "dm_Stairs_Iron_D", 0, 35, 1, 0, 0, "", "", 0.0f, 0.0f, 0.0f, 0);    // 310
    crU(rStairs_Iron_U, "Stairs_Iron_U", "dm_Stairs_Iron_U", 0, 35, 0, 0, 0, "", "", 0.0f, 0.0f, 0.0f, 0);    // 311
    crU(rCaveEntrance_D, "CaveEntrance_D", "dm_CaveEntrance_D", 0, 35, 0, 0, 0, "", "", 0.0f, 0.0f, 0.0f, 0); // 312
    crU(rCaveEntrance_U, "CaveEntrance_U", "dm_CaveEntrance_U", 0, 35, 0, 0, 0, "", "", 0.0f, 0.0f, 0.0f, 0); // 313
    crU(rFastTravel_Banner, "FastTravel_Banner", "dm_FastTravel_Banner", 0, 0, 0, 3, 0, "", "", 0.0f, 0.0f, 0.0f,
        0); // 314

    cUtil::log("Database mapObject BH loaded! Total=" + std::to_string(mTotal));
}
