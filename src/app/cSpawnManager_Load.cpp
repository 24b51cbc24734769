// Loading stage 0 registers the templates of the entities and the quick effects, folders above the spawn manager,
// so the stage that loads and clears them runs from the app.
#include "core/cSpawnManager.h"

#include <memory>
#include <string>
#include <vector>

#include "ambience/cQuickEffectTemplates.h"
#include "ambience/cQuickEffect_CrystalBean.h"
#include "ambience/cQuickEffect_DebrisBurst.h"
#include "ambience/cQuickEffect_DragonWing.h"
#include "ambience/cQuickEffect_LevelUp.h"
#include "ambience/cQuickEffect_LorwyckBlood.h"
#include "ambience/cQuickEffect_LorwyckBloodWave.h"
#include "ambience/cQuickEffect_TeleportNPC_Appear.h"
#include "ambience/cQuickEffect_WaterRipple.h"
#include "ambience/cQuickEffect_WaterSplash.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "entities/cEntityTemplates.h"
#include "platform/Atlas.h"
#include "platform/Templates.h"

namespace {
// Joins the atlas folder and a bare atlas name. Loading ahead and asking for readiness must use
// exactly the same path, so both build it here.
std::string atlasPath(std::string_view name) {
    return std::string(cSpawnManager::RESOURCEPATH_SPRITEATLAS) + std::string(name);
}
} // namespace

// Asks the platform to load early the atlases that init takes by position from the same list. A
// name added to the list is covered here and in atlasesAreReady, but init uses it only once it is
// given an index there.
void cSpawnManager::loadAtlasesAhead() {
    for (std::string_view name : ATLASES_LOADEDBYINIT)
        pf::Atlas::loadAhead(atlasPath(name));
}

// Stops at the first atlas that is not ready and returns true only when none is left waiting. An
// empty list counts as ready.
bool cSpawnManager::atlasesAreReady() {
    for (std::string_view name : ATLASES_LOADEDBYINIT)
        if (!pf::Atlas::isReady(atlasPath(name))) return false;
    return true;
}

// Fills the shared atlas pointers and prefab paths that the rest of the game reads. The result is
// always true, and whatever each load hands back is stored as it is, so the return value does not
// tell whether a given asset was found.
bool cSpawnManager::init() {
    // The list copies the bundle pointers as they are at this moment, so a bundle member assigned
    // later does not show up in it. It owns only the list, not the bundles.
    mAssetBundleAll = std::make_unique<std::vector<AssetBundle*>>(std::vector<AssetBundle*>{
        mAssetBundleEntities, mAssetBundleMapMisc, mAssetBundleGUIMisc, mAssetBundleProjectiles,
        mAssetBundleQuickEffects, mAssetBundleStatusEffects, mAssetBundleMaps, mAssetBundleMapGraphics,
        mAssetBundleMapObjects, mAssetBundlePlatformIcons});

    std::string_view sa = RESOURCEPATH_SPRITEATLAS;
    // One atlas serves terrain, entities, map objects, items and ambience.
    cGameSettings::mSpriteAtlas_GameTerrain = loadSpriteAtlas(std::string(ATLASES_LOADEDBYINIT[0]), "", sa);
    // Nine atlas pointers share three loaded atlases, taken from positions 0, 1 and 2 of
    // ATLASES_LOADEDBYINIT. Reordering that list would hand terrain, GUI-only entities and GUI
    // each other's sprites.
    cGameSettings::mSpriteAtlas_GameEntity = cGameSettings::mSpriteAtlas_GameTerrain;
    cGameSettings::mSpriteAtlas_GameEntity_GUIOnly = loadSpriteAtlas(std::string(ATLASES_LOADEDBYINIT[1]), "", sa);
    cGameSettings::mSpriteAtlas_GameMapObject = cGameSettings::mSpriteAtlas_GameTerrain;
    // Copied from the entity pointer, so it must stay below the line that sets that one.
    cGameSettings::mSpriteAtlas_GameItem = cGameSettings::mSpriteAtlas_GameEntity;
    cGameSettings::mSpriteAtlas_GUI = loadSpriteAtlas(std::string(ATLASES_LOADEDBYINIT[2]), "", sa);
    cGameSettings::mSpriteAtlas_GameAmbience = cGameSettings::mSpriteAtlas_GameTerrain;
    cGameSettings::mSpriteAtlas_StatusIcons = cGameSettings::mSpriteAtlas_GUI;
    // DBAbility::cr looks up each ability's icon through this pointer at the moment the row is
    // registered. Rows registered before this line has run get no sprite.
    cGameSettings::mSpriteAtlas_AbilityIcons = cGameSettings::mSpriteAtlas_GUI;

    std::string_view mm = RESOURCEPATH_MAPMISC;
    mPrefab_Audio_AudioSourceSFX = loadPrefab("_AB_audioSourceSFX", "", mm);
    mPrefab_Cloud2DRPG = loadPrefab("_AB_cloud", "", mm);
    mPrefab_FishingLureObject = loadPrefab("_AB_fishingLure", "", mm);
    mPrefab_MapItem = loadPrefab("_AB_mapItem", "", mm);
    mPrefab_MapLOSShadow = loadPrefab("_AB_mapLOSShadow", "", mm);
    mPrefab_MapText = loadPrefab("_AB_mapText", "", mm);
    mPrefab_MapText_EntityName = loadPrefab("_AB_mapText_EntityName", "", mm);
    mPrefab_MapTile = loadPrefab("_AB_mapTile", "", mm);
    mPrefab_MapWallShadow = loadPrefab("_AB_mapWallShadow", "", mm);

    std::string_view gm = RESOURCEPATH_GUIMISC;
    mPrefab_GUI_DragAndDropImage = loadPrefab("_AB_dragAndDrop", "", gm);
    mPrefab_GUI_JoypadCursor = loadPrefab("_AB_joypadCursor", "", gm);
    mPrefab_GUI_MapInteraction = loadPrefab("_AB_mapInteraction", "", gm);
    mPrefab_GUI_MapHPBar = loadPrefab("_AB_mapHPBar", "", gm);
    // Phones have no per-player window collection.
    if (!cUtil::isMobile()) mPrefab_GUI_PlayerWindowCollection = loadPrefab("_AB_PlayerWindowCollection", "", gm);

    std::string_view en = RESOURCEPATH_ENTITIES;
    // The entity templates are built in code.
    cEntityTemplates::registerAll();
    // The aim arrow and the water mask are entity templates, so they can only be looked up once those are registered.
    mPrefab_SubmergeMask = loadPrefab("_AB_SubmergerMask", "", mm);
    mPrefab_PlayerHitDirection = loadPrefab("_AB_playerHitDirection", "", mm);
    mPrefab_EntityPlayer = loadPrefab("entityPlayer", "", en);
    mPrefab_EntityDefault = loadPrefab("entityDefault", "", en);
    // A missing effect template stays none without a word: the effect then logs when it is asked for.
    cQuickEffectTemplates::registerAll();
    std::string_view qe = RESOURCEPATH_QUICKEFFECTS;
    // Gives the full path of a registered template, or an empty string when there is none. For
    // example, effect("DragonWing") yields the quick effects folder followed by DragonWing. The
    // existence check sees only what registerAll has already added, so the calls below must stay
    // after it.
    auto effect = [qe](const char* name) {
        const std::string path = std::string(qe) + name;
        return pf::Templates::exists(path) ? path : std::string();
    };
    cQuickEffect_DebrisBurst::mStatic_Prefab = effect("DebrisBurst");
    cQuickEffect_DragonWing::mStatic_Prefab = effect("DragonWing");
    cQuickEffect_CrystalBean::mStatic_Prefab = effect("CrystalBean");
    cQuickEffect_WaterRipple::mStatic_Prefab = effect("WaterRipple");
    cQuickEffect_WaterSplash::mStatic_Prefab = effect("WaterSplash");
    cQuickEffect_TeleportNPC_Appear::mStatic_Prefab = effect("TeleportNPC_Appear");
    // The template name is not always the class name: here it has extra underscores, and
    // cQuickEffect_LevelUp uses LevelUpPlayer. Renaming a class must leave these strings as the
    // templates have them.
    cQuickEffect_LorwyckBlood::mStatic_Prefab = effect("Lorwyck_Blood");
    cQuickEffect_LorwyckBloodWave::mStatic_Prefab = effect("Lorwyck_Blood_Wave");
    cQuickEffect_LevelUp::mStatic_Prefab = effect("LevelUpPlayer");
    return true;
}

// Puts the paths, the bundle list and the atlas pointers back to empty so that a test can call
// init again. The lists are kept by hand, so a prefab, effect or atlas added to init needs an
// entry here too, or its old value survives the reset. Templates that init registered are not
// removed here.
void cSpawnManager::resetAllForTest() {
    for (std::string* p :
         {&mPrefab_MapTile, &mPrefab_MapWallShadow, &mPrefab_MapLOSShadow, &mPrefab_EntityDefault,
          &mPrefab_EntityPlayer, &mPrefab_SubmergeMask, &mPrefab_PlayerHitDirection, &mPrefab_MapObject,
          &mPrefab_MapItem, &mPrefab_MapText, &mPrefab_MapText_EntityName, &mPrefab_Cloud2DRPG,
          &mPrefab_FishingLureObject, &mPrefab_GUI_MapInteraction, &mPrefab_GUI_MapHPBar, &mPrefab_GUI_DragAndDropImage,
          &mPrefab_GUI_JoypadCursor, &mPrefab_GUI_PlayerWindowCollection, &mPrefab_Audio_AudioSourceSFX})
        p->clear();
    // Effect paths are statics of their own classes and not of the spawn manager, so they need a
    // pass of their own.
    for (std::string* p : {&cQuickEffect_DebrisBurst::mStatic_Prefab, &cQuickEffect_DragonWing::mStatic_Prefab,
                           &cQuickEffect_CrystalBean::mStatic_Prefab, &cQuickEffect_WaterRipple::mStatic_Prefab,
                           &cQuickEffect_WaterSplash::mStatic_Prefab, &cQuickEffect_TeleportNPC_Appear::mStatic_Prefab,
                           &cQuickEffect_LorwyckBlood::mStatic_Prefab, &cQuickEffect_LorwyckBloodWave::mStatic_Prefab,
                           &cQuickEffect_LevelUp::mStatic_Prefab})
        p->clear();
    // Frees the list alone; the bundle pointers it was copied from keep their values.
    mAssetBundleAll.reset();
    // The atlases init named live in the platform's cache, which a test may empty: the next init finds them again.
    for (pf::Atlas** a : {&cGameSettings::mSpriteAtlas_GameTerrain, &cGameSettings::mSpriteAtlas_GameEntity,
                          &cGameSettings::mSpriteAtlas_GameEntity_GUIOnly, &cGameSettings::mSpriteAtlas_GameMapObject,
                          &cGameSettings::mSpriteAtlas_GameItem, &cGameSettings::mSpriteAtlas_GUI,
                          &cGameSettings::mSpriteAtlas_GameAmbience, &cGameSettings::mSpriteAtlas_StatusIcons,
                          &cGameSettings::mSpriteAtlas_AbilityIcons})
        *a = nullptr;
}
