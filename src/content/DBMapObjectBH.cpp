/*
 * Builds the table of map object types and keeps one instance of it alive across scenes. Loading
 * first checks the shared templates and stores their names, then sets up the table and its audio,
 * and only then builds the rows and picks the default objects. crU makes a row: it derives the
 * interaction and flag settings from the base and sub type, chooses a template, calls cr and fills
 * in the remaining fields. Template lookups go through a cache, so each name is checked once per
 * load.
 */
#include "content/DBMapObjectBH.h"

#include "ambience/cAudioCollection_MapObject.h"
#include "ambience/cAudioSFXBH.h"
#include "core/cSpawnManager.h"
#include "core/cUtil.h"
#include "platform/Object.h"
#include "platform/Templates.h"
#include <fmt/format.h>
#include <string>

DBMapObjectBH::DBMapObjectBH() {
    // The first object stays the instance. A later copy leaves mInstance alone, which is how
    // onCreate recognises it as surplus.
    if (!mInstance) mInstance = this;
}

DBMapObjectBH::~DBMapObjectBH() {
    // A surplus copy is destroyed while the first object is still in use, so only the registered
    // instance may clear the pointer.
    if (mInstance == this) mInstance = nullptr;
}

void DBMapObjectBH::onCreate() {
    if (mInstance != this) {
        // Only this copy goes: whatever else its scene object carries stays.
        pf::Object::destroyComponent(this);
        // Leaving here keeps the line below from marking the copy's scene object to survive scene
        // changes.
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
        // Two inclusive ranges over the base type numbers. They rest on the order of those
        // constants: a type inserted between the ends becomes interactive without being named
        // here.
        return (b >= DBMapObject::BASETYPE_PORTAL_PERSONAL && b <= DBMapObject::BASETYPE_ABILITYCOIN) ||
               (b >= DBMapObject::BASETYPE_EVENT_TRIGGER && b <= DBMapObject::BASETYPE_APPEARANCECHANGE);
    }
}

// The base type decides first; the sub type is looked at only when the base type is not listed.
// The set differs from the interactive one: automatic doors, spawns and cookers are interactive,
// but get flag info only through a listed sub type.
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

static const std::string& collisionTemplate(uint8_t collisionType, bool interactive) {
    // Static because the function returns a reference, and crU keeps a view of the result until
    // the end of the row.
    static const std::string none;
    switch (collisionType) {
    case DBMapObjectBH::coll_NONE:
        // Only without collision does the interactive flag change the template; the circle and box
        // types use the same one either way.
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
        return none; // the table's default template
    }
}

std::string DBMapObjectBH::pre(std::string_view pathIn) {
    const std::string path = fmt::format("{}{}", cSpawnManager::RESOURCEPATH_MAPOBJECTS, pathIn);
    // The check uses the full resource path, but the short name is what comes back and is stored
    // in the rows. A missing template is logged with its full path and returns an empty string.
    if (pf::Templates::exists(path)) return std::string(pathIn);
    cUtil::log(path);
    return {};
}

const std::string& DBMapObjectBH::preOnce(std::string_view pathIn) {
    auto it = mTemplatesLoaded.find(pathIn);
    // An empty result is cached too, so a missing template is looked up and logged only once per
    // load. The returned reference points into the cache and ends when loadDatabase clears it.
    if (it == mTemplatesLoaded.end()) it = mTemplatesLoaded.emplace(std::string(pathIn), pre(pathIn)).first;
    return it->second;
}

cMapObjectData* DBMapObjectBH::crU(cMapObjectData*& dataIn, std::string_view userVisibleNameIn,
                                   std::string_view spriteNameIn, uint8_t flipTypeIn, int32_t baseTypeIn,
                                   int32_t renderTypeIn, uint8_t collisionTypeIn, int32_t visibleBlockType,
                                   std::string_view uniquePrefabIn, std::string_view uniquePrefab_SkinNameIn,
                                   float spriteOffsetZIn, float placementOffsetWhenLoadX,
                                   float placementOffsetWhenLoadY, int32_t subTypeIn,
                                   SpineAnimOnInit spineAnim_OnInit) {
    const bool interactive = isInteractiveBaseType(baseTypeIn);
    const bool flagInfo = hasFlagInfoType(baseTypeIn, subTypeIn);
    const bool breakable = baseTypeIn == BASETYPE_BREAKABLE || baseTypeIn == BASETYPE_BREAKABLE_MINECARTONLY;
    // A template the pack lacks arrives here as "": the row falls back to its collision template, so the row
    // still registers and every later type number stays where the map files expect it.
    std::string_view prefab = breakable ? std::string_view(prefab_MapObject_Breakable) : uniquePrefabIn;
    // A row with mColl_70Perc_BOX and no template of its own, for instance, ends up with
    // prefab_MapObject_Box_70. If that name is empty as well, cr receives an empty template.
    if (prefab.empty()) prefab = collisionTemplate(collisionTypeIn, interactive);

    cr(dataIn, {}, baseTypeIn, spriteNameIn, prefab, interactive, flagInfo, renderTypeIn == rend_Floor, spriteOffsetZIn,
       visibleBlockType, 8.0f, 0.0f, 1.0f, nullptr, uniquePrefab_SkinNameIn, userVisibleNameIn,
       placementOffsetWhenLoadX, placementOffsetWhenLoadY, 0.0f, 0.0f, subTypeIn, breakable, flipTypeIn);
    // cr has set dataIn by now. The fields below are not among its arguments, so they are filled
    // in on the finished record.
    cMapObjectData* d = dataIn;
    d->mSpineAnim_OnInit_Name = std::string(spineAnim_OnInit.name);
    d->mSpineAnim_OnInit_Track = spineAnim_OnInit.track;
    d->mSpineAnim_OnInit_Loop = spineAnim_OnInit.loop;

    // Narrower than the breakable flag above: BASETYPE_BREAKABLE_MINECARTONLY counts as breakable
    // but does not get this audio here.
    if (baseTypeIn == BASETYPE_BREAKABLE) d->mAudioCollection = mAudioCollection_Breakable;
    if (collisionTypeIn != coll_NONE) {
        const std::string_view used = prefab;
        // The test for an empty name matters because two empty strings compare equal: with the
        // wide template missing, a row left without a template would otherwise count as two tiles
        // wide.
        const bool wide = !prefab_MapObject_WideCollisionL.empty() && used == prefab_MapObject_WideCollisionL;
        const bool breakableTemplate = !prefab_MapObject_Breakable.empty() && used == prefab_MapObject_Breakable;
        d->mCollision_NumberOfTilesToSetAsPathFindingCollision_X = wide ? 2 : 1;
        // Judged by the template in use, not by the base type alone. A row that names the
        // breakable template itself is included, while a breakable row that fell back to a circle
        // or box is not.
        d->mCollision_DoesChangeVaryingOnState = baseTypeIn == BASETYPE_GATE || breakableTemplate;
    }
    return d;
}

void DBMapObjectBH::loadDatabase() {
    // The collision and kind templates first; the rest are loaded by the rows that name them.
    std::string* const loaded[] = {nullptr,
                                   &prefab_MapObject_WideCollisionL,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   nullptr,
                                   &prefab_MapObject_NoCollision_OrInteraction,
                                   &prefab_MapObject_NoCollision_HasInteraction,
                                   &prefab_MapObject_Box_100,
                                   &prefab_MapObject_Box_90,
                                   &prefab_MapObject_Box_70,
                                   &prefab_MapObject_Box_50,
                                   &prefab_MapObject_Circle_100,
                                   &prefab_MapObject_Circle_90,
                                   &prefab_MapObject_Circle_70,
                                   &prefab_MapObject_Circle_50,
                                   &prefab_MapObject_GenericLightS,
                                   &prefab_MapObject_Breakable};
    // Runs parallel to the list above, 22 entries each, so a name and its target must keep the
    // same position. A null target means the template is checked and cached, but its name is not
    // stored in a member.
    const char* const names[] = {"prefab_MapObject_WideCollisionM",
                                 "prefab_MapObject_WideCollisionL",
                                 "prefab_MapObject_Pillar",
                                 "prefab_MapObject_BigWell",
                                 "prefab_MapObject_Vertical",
                                 "prefab_MapObject_Moving",
                                 "prefab_MapObject_Campfire",
                                 "prefab_MapObject_CampfireL",
                                 "prefab_MapObject_Furnace",
                                 "prefab_MapObject_LightMagical",
                                 "prefab_MapObject_NoCollision_OrInteraction",
                                 "prefab_MapObject_NoCollision_ButHasInteraction",
                                 "prefab_MapObject_BoxCollision_100",
                                 "prefab_MapObject_BoxCollision_90",
                                 "prefab_MapObject_BoxCollision_70",
                                 "prefab_MapObject_BoxCollision_50",
                                 "prefab_MapObject_CircleCollision_100",
                                 "prefab_MapObject_CircleCollision_90",
                                 "prefab_MapObject_CircleCollision_70",
                                 "prefab_MapObject_CircleCollision_50",
                                 "prefab_MapObject_GenericLightS",
                                 "prefab_MapObject_Breakable"};
    // Emptied so that a repeated load checks the templates again instead of reusing old results.
    mTemplatesLoaded.clear();
    for (size_t i = 0; i < std::size(names); ++i) {
        const std::string& got = preOnce(names[i]);
        // Copies the string, so the member stays valid after the cache is cleared.
        if (loaded[i]) *loaded[i] = got;
    }
    mUniquePrefabData_DefaultSize = 40;
    // Must come after the loop, since it passes on a template name that the loop has just filled
    // in.
    setArraySize(700, 100, prefab_MapObject_NoCollision_OrInteraction);
    mBaseTypesRequireUpdate[BASETYPE_TRAP] = true;
    mOwnedAudio.push_back(
        std::make_unique<cAudioCollection_MapObject>(nullptr, cAudioSFXBH::sMO_BreakGeneric, cAudioSFXBH::sMO_Hit));
    // The raw pointer stays valid when the second collection is added: growing the vector moves
    // the owning pointers, not the collections they own.
    mDefaultAudioCollection = mOwnedAudio.back().get();
    mOwnedAudio.push_back(
        std::make_unique<cAudioCollection_MapObject>(nullptr, cAudioSFXBH::sMO_BreakGeneric, cAudioSFXBH::sMO_Hit));
    // Has the same sounds as the default but is a separate object. crU copies this pointer into
    // breakable rows, so it has to be set before any such row is made.
    mAudioCollection_Breakable = mOwnedAudio.back().get();

    buildCatalogue();
    buildRowSettings();

    // The three defaults copy the row pointers as they stand after the build calls; a pointer
    // changed later would not carry over.
    mDefaultFastTravel = rFastTravel_Caravan;
    mDefaultPortalPersonal = rPortal_Personal;
    mDefaultPOIInvisibleDiscovery = rPOIDiscoveryInvisible;
    cUtil::log("Database mapObject BH loaded! Total=" + std::to_string(mTotal));
    // Runs last, and only on request, once the rows and defaults are in place.
    if (mMakeTilesets) makeTilesets();
}
