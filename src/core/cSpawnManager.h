#pragma once

#include <string>
#include <string_view>

namespace pf {
class Atlas;
class Object;
} // namespace pf

// Loads the sprite atlases into the settings table and the object templates the game instantiates at run
// time (loading stage 0), and makes fresh scene objects from them when a pool needs one. Templates are
// named by their resource path; an empty path is "none" (nothing was found at load).
class cSpawnManager {
public:
    cSpawnManager() = delete;

    static constexpr std::string_view RESOURCEPATH_SPRITEATLAS = "SpriteAtlas/";
    static constexpr std::string_view RESOURCEPATH_PROJECTILES = "Prefab/VM3/projectile/";
    static constexpr std::string_view RESOURCEPATH_ENTITIES = "Prefab/VM3/entity/";
    static constexpr std::string_view RESOURCEPATH_QUICKEFFECTS = "Prefab/VM3/quickEffects/";
    static constexpr std::string_view RESOURCEPATH_MAPMISC = "Prefab/VM3/MapMisc/";
    static constexpr std::string_view RESOURCEPATH_GUIMISC = "Prefab/VM3/gui/";
    static constexpr std::string_view RESOURCEPATH_MAPOBJECTS = "Prefab/VM3/MapObjects/";
    static constexpr std::string_view RESOURCEPATH_STATUS = "Prefab/VM3/status/";
    static constexpr std::string_view RESOURCEPATH_STEAMOBJECT =
        "Prefab/PlatformSpecific/resource_Prefab_SteamPlatform";
    static constexpr std::string_view RESOURCEPATH_GOGOBJECT = "Prefab/PlatformSpecific/resource_Prefab_GOGPlatform";
    static constexpr std::string_view RESOURCEPATH_GOOGLEPLAYOBJECT =
        "Prefab/PlatformSpecific/resource_Prefab_GooglePlayPlatform";
    static constexpr std::string_view RESOURCEPATH_CARDARTWORK = "graphics_CardArt-assets/";

    inline static std::string mPrefab_MapTile;
    inline static std::string mPrefab_MapWallShadow;
    inline static std::string mPrefab_MapLOSShadow;
    inline static std::string mPrefab_EntityDefault;
    inline static std::string mPrefab_EntityPlayer;
    inline static std::string mPrefab_SubmergeMask;
    inline static std::string mPrefab_PlayerHitDirection;
    inline static std::string mPrefab_MapObject;
    inline static std::string mPrefab_MapItem;
    inline static std::string mPrefab_MapText;
    inline static std::string mPrefab_MapText_EntityName;
    inline static std::string mPrefab_Cloud2DRPG;
    inline static std::string mPrefab_FishingLureObject;
    inline static std::string mPrefab_GUI_MapInteraction;
    inline static std::string mPrefab_GUI_MapHPBar;
    inline static std::string mPrefab_GUI_DragAndDropImage;
    inline static std::string mPrefab_GUI_JoypadCursor;
    inline static std::string mPrefab_GUI_PlayerWindowCollection;
    inline static std::string mPrefab_Audio_AudioSourceSFX;

    static bool init();
    // nullptr when the atlas is missing or unreadable (the engine logs one warning).
    static pf::Atlas* loadSpriteAtlas(const std::string& fileName, const std::string& bundle, std::string_view path);
    // The template's path, or empty when none is registered there.
    static std::string loadPrefab(const std::string& fileName, const std::string& bundle, std::string_view path);

    static pf::Object* spawnMapTile() { return spawn(mPrefab_MapTile); }
    static pf::Object* spawnMapWallTile() { return spawn(mPrefab_MapWallShadow); }
    static pf::Object* spawnMapLOSTile() { return spawn(mPrefab_MapLOSShadow); }
    static pf::Object* spawnEntity() { return spawn(mPrefab_EntityDefault); }
    static pf::Object* spawnEntityPlayer() { return spawn(mPrefab_EntityPlayer); }
    static pf::Object* spawnEntitySubmergeMask() { return spawn(mPrefab_SubmergeMask); }
    static pf::Object* spawnMapItem() { return spawn(mPrefab_MapItem); }
    static pf::Object* spawnMapText() { return spawn(mPrefab_MapText); }
    static pf::Object* spawnMapText_EntityName() { return spawn(mPrefab_MapText_EntityName); }
    static pf::Object* spawnFishingLureObject() { return spawn(mPrefab_FishingLureObject); }
    static pf::Object* spawnPlayerWindowCollection() { return spawn(mPrefab_GUI_PlayerWindowCollection); }
    static pf::Object* spawnGUIMapInteraction() { return spawn(mPrefab_GUI_MapInteraction); }
    static pf::Object* spawnGUIMapHPBar() { return spawn(mPrefab_GUI_MapHPBar); }
    static pf::Object* spawnGUIDragAndDrop() { return spawn(mPrefab_GUI_DragAndDropImage); }
    static pf::Object* spawnGUIJoypadCursor() { return spawn(mPrefab_GUI_JoypadCursor); }
    static pf::Object* spawnAudioSourceSFX() { return spawn(mPrefab_Audio_AudioSourceSFX); }
    static pf::Object* spawnCloud_2DRPG() { return spawn(mPrefab_Cloud2DRPG); }

    static pf::Object* googlePlay_SpawnGameObject() { return spawn(std::string(RESOURCEPATH_GOOGLEPLAYOBJECT)); }
    static pf::Object* steam_SpawnGameObject() { return spawn(std::string(RESOURCEPATH_STEAMOBJECT)); }
    static pf::Object* GOG_SpawnGameObject() { return spawn(std::string(RESOURCEPATH_GOGOBJECT)); }

    static void loadAssetBundles_Async_Cards() {}
    static void loadAssetBundles_Async_SFX() {}
    static bool loadAssetBundles_Async_SFX_IsDone() { return true; }
    // This game loads no asset bundle, so there is nothing to unload.
    static void unloadAssetBundles() {}

    static void resetAllForTest();

private:
    // A new copy of the template, or nullptr (one warning) for none.
    static pf::Object* spawn(const std::string& templatePath);
};
