/*
 * Builds resource paths for atlases, prefabs and sounds, and creates scene objects from stored
 * template paths. A template is kept as a string and becomes an object only when spawned, so its
 * path has to be filled in before the matching spawn call; until then the result is nullptr.
 */
#include "core/cSpawnManager.h"

#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "platform/Atlas.h"
#include "platform/AudioClip.h"
#include "platform/Templates.h"

// The second parameter is unnamed and unused. Folder and name are joined without a separator, so
// path must end in a slash: "SpriteAtlas/" and "gui" give "SpriteAtlas/gui".
pf::Atlas* cSpawnManager::loadSpriteAtlas(const std::string& fileName, const std::string&, std::string_view path) {
    // A missing atlas leaves the field none, with one warning.
    return cUtil::spriteAtlas_LoadPrefabFromPrefabFolder(std::string(path) + fileName);
}

std::string cSpawnManager::loadPrefab(const std::string& fileName, const std::string&, std::string_view path) {
    return cUtil::gameObject_LoadPrefabFromPrefabFolder(std::string(path) + fileName);
}

std::shared_ptr<pf::AudioClip> cSpawnManager::loadAudioClip(const std::string& fileName, const std::string&,
                                                            std::string_view path) {
    return cUtil::audioClip_LoadFromResources(std::string(path) + fileName);
}

void cSpawnManager::prepareAtlasesForDrawing() {
    pf::Atlas::prepareAllForDrawing();
}

pf::Object* cSpawnManager::spawnPlayerHitDirection() {
    // Tested here because spawn would log a message for an empty path.
    if (mPrefab_PlayerHitDirection.empty()) return nullptr;
    return pf::instantiate(mPrefab_PlayerHitDirection);
}

namespace {
// Shared by the three console spawners: logs the bundle's name and returns nullptr, so their
// callers must accept none.
pf::Object* consoleObject(std::string_view bundle) {
    cUtil::log("cSpawnManager - no console bundle " + std::string(bundle) + " in this build");
    return nullptr;
}
} // namespace

pf::Object* cSpawnManager::nintendoSwitch_SpawnGameObject() {
    return consoleObject(ABNAME_PLATFORM_MAINOBJECT_SWITCH);
}

pf::Object* cSpawnManager::xboxOne_SpawnGameObject() {
    return consoleObject(ABNAME_PLATFORM_MAINOBJECT_XBOXONE);
}

pf::Object* cSpawnManager::ps4_SpawnGameObject() {
    return consoleObject(ABNAME_PLATFORM_MAINOBJECT_PS4);
}

pf::Sprite* cSpawnManager::getSprite_CardArtwork(const std::string& nameIn) {
    return cUtil::sprite_LoadFromResources(std::string(RESOURCEPATH_CARDARTWORK) + nameIn);
}

// Takes the pointer by reference so that the caller's own slot is cleared; a repeated call then
// finds nullptr and does nothing.
void cSpawnManager::unloadAssetBundles_Sub(AssetBundle*& bundle, bool unloadAllLoadedObjects) {
    if (bundle == nullptr) return;
    bundle->unload(unloadAllLoadedObjects);
    bundle = nullptr;
}

void cSpawnManager::unloadAssetBundles() {
    // The list is null until init has made it, so unloading before init skips the walk.
    if (mAssetBundleAll)
        for (AssetBundle*& b : *mAssetBundleAll)
            unloadAssetBundles_Sub(b, true);
    unloadAssetBundles_Sub(mAssetBundleCards, true);
    unloadAssetBundles_Sub(mAssetBundleAudioSFX, true);
}

pf::Object* cSpawnManager::spawn(const std::string& templatePath) {
    // An empty path stops here and never reaches instantiate.
    if (templatePath.empty()) {
        cUtil::log("cSpawnManager - spawn from a template that was not loaded");
        return nullptr;
    }
    return pf::instantiate(templatePath);
}
