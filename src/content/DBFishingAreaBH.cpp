/*
 * Fills the fishing area table with rectangles of water, their fish and, past the first row, a
 * nearby place. loadDatabase sizes the table, makes the fallback row and then the named areas,
 * passing each through crF, which turns a corner and a size into the centre and half sizes that cr
 * takes. The fish and place pointers are read from the item and place tables as they stand at that
 * moment, so those tables have to be filled first.
 */
#include "content/DBFishingAreaBH.h"

#include "content/DBItemBH.h"
#include "content/DBPOIBH.h"
#include "platform/Log.h"

DBFishingAreaBH::DBFishingAreaBH() {
    // The newest table takes the shared pointer without a check, so building a second one replaces
    // the first.
    mInstance = this;
}

cFishingAreaData* DBFishingAreaBH::crF(int, int mapIndexIn, int leftIn, int topIn, int widthIn, int heightIn,
                                       cPOIData* nearbyPOIIn, std::vector<cItemData*> fishIn) {
    const float halfX = static_cast<float>(widthIn) / 2.0f;
    const float halfY = static_cast<float>(heightIn) / 2.0f;
    // Only the centre is cut to whole tiles; the half sizes keep their fraction. The Elmson area,
    // 97 by 107 at 503, 435, has halves 48.5 and 53.5, so its centre goes from 551.5, 488.5 to
    // 551, 488.
    const float centreX = static_cast<float>(static_cast<int>(static_cast<float>(leftIn) + halfX));
    const float centreY = static_cast<float>(static_cast<int>(static_cast<float>(topIn) + halfY));
    return cr(mapIndexIn, centreX, centreY, halfX, halfY, nearbyPOIIn, std::move(fishIn));
}

void DBFishingAreaBH::loadDatabase() {
    using I = DBItemBH;
    using P = DBPOIBH;
    // Twenty rows are made below, which leaves half of this size free for new areas.
    setArraySize(40);
    // Row 0 catches every water outside the areas below.
    mDefault_Data = crF(0, 0, 0, 0, 1, 1, nullptr, {I::rFish_Dirty});
    crF(0, 0, 259, 521, 122, 58, P::rSettlement_Firlun, {I::rFish_Plump, I::rFish_Dirty});
    crF(0, 0, 292, 402, 182, 117, P::rDungeon_GiirhunsDen, {I::rFish_Striped, I::rFish_Plump, I::rFish_Dirty});
    crF(0, 0, 503, 435, 97, 107, P::rSettlement_Elmson, {I::rFish_Great, I::rFish_Plump, I::rFish_Dirty});
    crF(0, 0, 692, 348, 228, 194, P::rDungeon_Sinrock, {I::rFish_Pike, I::rFish_Plump, I::rFish_Dirty});
    crF(0, 0, 608, 507, 80, 59, P::rDungeon_CalsParadise, {I::rFrogKing, I::rFrogGross, I::rFish_Plump});
    // This rectangle overlaps two earlier ones on the same map: the lower edge of the Sinrock area
    // at y 534 to 542, and the right edge of CalsParadise at x 681 to 688.
    crF(0, 0, 681, 534, 161, 158, P::rSettlement_Rhunden, {I::rFish_SalmonRed, I::rFish_Plump, I::rFish_Dirty});
    crF(0, 0, 444, 599, 144, 227, P::rDungeon_BlacksteelFortress,
        {I::rFish_FlatFish, I::rFish_BoopsBoops, I::rFish_Plump});
    crF(0, 0, 286, 759, 189, 121, P::rDungeon_FeinhallRuin, {I::rFish_Flounder, I::rFish_Plump, I::rFish_Dirty});
    crF(0, 0, 21, 693, 264, 178, P::rSettlement_Raderer,
        {I::rFish_BigJaw, I::rFish_Great, I::rFish_Plump, I::rFish_Dirty});
    crF(0, 0, 124, 515, 130, 133, P::rSettlement_LorwyckCastle, {I::rFish_Golden, I::rFish_Plump, I::rFish_Dirty});
    crF(0, 0, 4, 462, 117, 121, P::rDungeon_LucentSpring,
        {I::rFish_BlackEel, I::rFish_BennyFish, I::rFrogGross, I::rFish_Plump, I::rFish_Dirty});
    crF(0, 0, 81, 360, 189, 121, P::rDungeon_VlaksForrest,
        {I::rFish_Grouper, I::rFish_Great, I::rFish_Plump, I::rFish_Dirty});
    crF(0, 0, 365, 302, 130, 95, P::rDungeon_KrinsorDam,
        {I::rShellfish_Lobster, I::rShellfish_Crab, I::rShellfish_Prawn, I::rFish_Plump});
    crF(0, 0, 593, 305, 94, 53, P::rDungeon_FoldOfRines, {I::rFish_Fairy, I::rFish_Plump, I::rFish_Dirty});
    crF(0, 0, 498, 135, 158, 167, P::rDungeon_Minhern,
        {I::rFish_MegaBass, I::rFish_Pike, I::rFish_Plump, I::rFish_Dirty});
    crF(0, 0, 242, 31, 247, 125, P::rSettlement_Coulstell, {I::rFish_SalmonBlue, I::rFish_Great, I::rFish_Plump});
    crF(0, 0, 186, 197, 143, 144, P::rDungeon_TinkersCave, {I::rFish_Rainbow, I::rFish_Great, I::rFish_Dirty});
    crF(0, 0, 5, 132, 180, 216, P::rDungeon_ShadowOfRudira,
        {I::rFish_Legendary, I::rFish_Rainbow, I::rFish_Striped, I::rFish_Plump, I::rFish_Dirty});
    // The one row on map 36. By its numbers it would overlap the Coulstell and Minhern rectangles,
    // and only the map index keeps them apart.
    crF(0, 36, 391, 76, 187, 197, P::rDungeon_OlsynCove,
        {I::rFish_KingCarp, I::rFish_Golden, I::rFish_Great, I::rFish_Dirty});
    pf::logInfo("Database Fishing Area BH loaded! Total={}", mTotal);
}
