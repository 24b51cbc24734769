#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pf {
class Atlas;
class AudioClip;
class Object;
struct Sprite;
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

    // A loaded asset bundle. This game ships its assets in the resources folder and loads no bundle, so
    // every reference stays none; the fields keep the unload path that a bundle-based build takes.
    struct AssetBundle {
        std::string mName;
        bool mLoaded = true;
        void unload(bool /*unloadAllLoadedObjects*/) { mLoaded = false; }
    };
    inline static AssetBundle* mAssetBundleSpriteAsset_Game = nullptr;
    inline static AssetBundle* mAssetBundleSpriteAsset_GUI = nullptr;
    inline static AssetBundle* mAssetBundleCards = nullptr;
    inline static bool mAssetBundleCards_CreateRequest = false;
    inline static AssetBundle* mAssetBundleEntities = nullptr;
    inline static AssetBundle* mAssetBundleMapMisc = nullptr;
    inline static AssetBundle* mAssetBundleGUIMisc = nullptr;
    inline static AssetBundle* mAssetBundleProjectiles = nullptr;
    inline static AssetBundle* mAssetBundleQuickEffects = nullptr;
    inline static AssetBundle* mAssetBundleStatusEffects = nullptr;
    inline static AssetBundle* mAssetBundleAudioSFX = nullptr;
    inline static bool mAssetBundleAudioSFX_CreateRequest = false;
    inline static AssetBundle* mAssetBundleAudioSFX_New = nullptr;
    inline static bool mAssetBundleAudioSFX_New_CreateRequest = false;
    inline static AssetBundle* mAssetBundleMaps = nullptr;
    inline static AssetBundle* mAssetBundleMapGraphics = nullptr;
    inline static AssetBundle* mAssetBundleMapObjects = nullptr;
    inline static AssetBundle* mAssetBundlePlatformIcons = nullptr;
    // Made by init: the ten bundle slots unloadAssetBundles walks.
    inline static std::unique_ptr<std::vector<AssetBundle*>> mAssetBundleAll;

    static constexpr std::string_view ABNAME_SA_GAME = "ab_spriteatlas_game";
    static constexpr std::string_view ABNAME_SA_GUI = "ab_spriteatlas_gui";
    static constexpr std::string_view ABNAME_CARDART = "ab_cardart";
    static constexpr std::string_view ABNAME_ENTITY = "ab_entities";
    static constexpr std::string_view ABNAME_MAP_MISC = "ab_map_misc";
    static constexpr std::string_view ABNAME_GUI_MISC = "ab_gui_misc";
    static constexpr std::string_view ABNAME_PROJECTILE = "ab_projectiles";
    static constexpr std::string_view ABNAME_QEFFECTS = "ab_quick_effects";
    static constexpr std::string_view ABNAME_STATUS = "ab_status_effects";
    static constexpr std::string_view ABNAME_SFX = "ab_audio_sfx";
    static constexpr std::string_view ABNAME_SFX_NEW = "ab_audio_sfx_new";
    static constexpr std::string_view ABNAME_MAPS = "ab_maps";
    static constexpr std::string_view ABNAME_MAPSGRAPHICS = "ab_map_graphics";
    static constexpr std::string_view ABNAME_MAPOBJECTS = "ab_mapobjects";
    static constexpr std::string_view ABNAME_PLATFORM_MAINOBJECT_SWITCH = "ab_mainobject_switch";
    static constexpr std::string_view PREFABNAME_PLATFORM_MAINOBJECT_SWITCH = "_AB_prefab_Switch";
    static constexpr std::string_view ABNAME_PLATFORM_MAINOBJECT_PS4 = "ab_mainobject_ps4";
    static constexpr std::string_view PREFABNAME_PLATFORM_MAINOBJECT_PS4 = "_AB_prefab_PS4";
    static constexpr std::string_view ABNAME_PLATFORM_MAINOBJECT_XBOXONE = "ab_mainobject_xboxone";
    static constexpr std::string_view PREFABNAME_PLATFORM_MAINOBJECT_XBOXONE = "_AB_prefab_XboxOne";
    static constexpr std::string_view ABNAME_PLATFORMICONS_SWITCH = "ab_icons_switch";
    static constexpr std::string_view ABNAME_PLATFORMICONS_PS4 = "ab_icons_ps4";
    static constexpr std::string_view ABNAME_PLATFORMICONS_XBOXONE = "ab_icons_xboxone";

    // The atlases init loads, in its order: terrain (which the entities, map objects, items and ambience share),
    // the entities' window pictures, and the windows'.
    static constexpr std::string_view ATLASES_LOADEDBYINIT[] = {"terrain", "entityGUISprite", "gui"};
    static bool init();
    // Starts decoding init's atlases on workers, so init only makes their sprites; atlasesAreReady says when
    // init would wait for none of them.
    static void loadAtlasesAhead();
    static bool atlasesAreReady();
    // Makes the loaded atlases ready for drawing on the renderer (loading stage 9, once every table has loaded
    // its pictures), so no frame pays for a picture's first draw.
    static void prepareAtlasesForDrawing();
    // nullptr when the atlas is missing or unreadable (the engine logs one warning).
    static pf::Atlas* loadSpriteAtlas(const std::string& fileName, const std::string& bundle, std::string_view path);
    // The template's path, or empty when none is registered there.
    static std::string loadPrefab(const std::string& fileName, const std::string& bundle, std::string_view path);
    // nullptr when nothing (or something that is not a sound) is at the path.
    static std::shared_ptr<pf::AudioClip> loadAudioClip(const std::string& fileName, const std::string& bundle,
                                                        std::string_view path);

    static pf::Object* spawnMapTile() { return spawn(mPrefab_MapTile); }
    static pf::Object* spawnMapWallTile() { return spawn(mPrefab_MapWallShadow); }
    static pf::Object* spawnMapLOSTile() { return spawn(mPrefab_MapLOSShadow); }
    static pf::Object* spawnEntity() { return spawn(mPrefab_EntityDefault); }
    static pf::Object* spawnEntityPlayer() { return spawn(mPrefab_EntityPlayer); }
    static pf::Object* spawnEntitySubmergeMask() { return spawn(mPrefab_SubmergeMask); }
    // The aim arrow's object, or none (quietly) when its template was not loaded; the seat takes the arrow's
    // component from it (the spawn manager sits below the entities and does not name it).
    static pf::Object* spawnPlayerHitDirection();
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
    // Console main objects come from the console's own bundle; this build has no console bundles.
    static pf::Object* nintendoSwitch_SpawnGameObject();
    static pf::Object* xboxOne_SpawnGameObject();
    static pf::Object* ps4_SpawnGameObject();

    // The card artwork sprite of that name, or none.
    static pf::Sprite* getSprite_CardArtwork(const std::string& nameIn);

    static void loadAssetBundles_Async_Cards() {}
    static void loadAssetBundles_Async_SFX() {}
    static bool loadAssetBundles_Async_SFX_IsDone() { return true; }
    static void unloadAssetBundles();
    // Unloads a present bundle and clears the reference.
    static void unloadAssetBundles_Sub(AssetBundle*& bundle, bool unloadAllLoadedObjects);

    static void resetAllForTest();

private:
    // A new copy of the template, or nullptr (one warning) for none.
    static pf::Object* spawn(const std::string& templatePath);
};
