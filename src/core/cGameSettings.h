/*
 * Holds the game's configuration as static members, so any code that includes it reads the same
 * values without an object. The inline static members are mutable globals that keep their last
 * written value for the whole process, while the static constexpr ones are fixed when the
 * including code is compiled. Layer numbers, tile sizes and atlas pointers begin as placeholders
 * and have to be filled before the code that depends on them runs. Several values are derived from
 * others by hand, so changing one often means changing its partners too.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/cColor.h"
#include "platform/Math.h"

namespace pf {
// Forward declarations are enough here because the class only stores pointers to these types. Code
// that calls into an atlas or object has to include the full definition itself.
class Object;
class Atlas;
} // namespace pf

// The one static table of build constants, tuning values, resource paths and runtime switches that every
// subsystem reads. init resolves the collision and sorting layers and registers the game layer: one object
// of each game-layer class, each storing itself as the single instance of its engine-layer base.
class cGameSettings {
public:
    // Deleted because the class has only static members; an instance would hold no state of its
    // own.
    cGameSettings() = delete;

    // Once per run, by the entry object at creation, before any loading stage.
    static void init();
    // The game-layer classes init constructed, in construction order (what the registration looked like).
    inline static std::vector<std::string> mRegisteredGameLayer;

    // Collision layer and sorting layer numbers by name (the names are the engine's configuration).
    static int layerNameToLayer(std::string_view name);
    // Passes the name straight to the platform's registry, so an unknown name is handled there,
    // without the log line and -1 that layerNameToLayer gives.
    static int sortingLayerNameToID(std::string_view name);

    // ---- Runtime fields ---------------------------------------------------------------------------
    inline static bool MODE_HARDMODE = false;
    // The mode switches are independent booleans, so nothing here stops several from being on
    // together. As statics they belong to the process and not to a save, and they keep their value
    // until something writes them again.
    inline static bool MODE_PERMADEATH = false;
    inline static bool MODE_SPEEDRUN = false;
    inline static bool MODE_ROGUELIKE = false;
    // The time is split over three fields with no carry between them, so the writer has to
    // normalise it. 3725.5 seconds, for example, is 1, 2 and 25.5; only the seconds can hold a
    // fraction.
    inline static int SPEEDRUN_TIME_H = 0;
    inline static int SPEEDRUN_TIME_M = 0;
    inline static float SPEEDRUN_TIME_S = 0;

    inline static bool INPUT_TOUCH_FLOATINGTHUMBSTICKS = true;
    inline static bool INPUT_TOUCH_USETOUCHINSTEADOFMOUSE = false;
    inline static bool INPUT_JOYPAD_ENABLED = true;
    inline static float INPUT_JOYPAD_PLAYERMOVEMENTSPEEDBOOSTCOMPENSATION = 1.2f;

    // These rule flags can change while the game runs, unlike the RULE_ flags among the build
    // constants, which need a rebuild.
    inline static bool RULE_ENTITY_CANJUMP = false;
    inline static bool RULE_ENTITY_CANROLL = true;
    inline static bool RULE_ENTITY_CANSPRINT = false;
    inline static bool RULE_BATTERYSAVER_ENABLED_MOBILEONLY = false;
    inline static bool RULE_ENTITY_ROTATE_BASED_ON_YDIR = true;

    inline static bool GODOT_IMPORTEDGAMESAVEDATA = true;

    // Holds attribute indexes in sequence, at present the plain order 0 to 4. A reordering should
    // keep each index exactly once, since a duplicate would push another attribute out. The size
    // is a literal because ATTRIBUTE_MAX is declared further down and cannot be named yet at this
    // point of the class.
    inline static std::array<int, 5> ATTRIBUTE_ORDER = {0, 1, 2, 3, 4};
    inline static std::array<int, 5> ATTRIBUTE_NEWGAMEVAL = {5, 5, 5, 5, 5};
    // The sum of ATTRIBUTE_NEWGAMEVAL, 5 times 5, written by hand. Changing a starting value
    // without changing this leaves the two in disagreement.
    inline static int ATTRIBUTE_NEWGAMEVAL_TOTAL = 25;

    inline static bool AUDIO_ENABLED_DURING_EDITOR = true;
    inline static float AUDIO_VOLUMEMULT_MUSIC = 0.85f;
    inline static float AUDIO_VOLUMEMULT_SFX = 0.85f;
    inline static float AUDIO_MAXHEARINGDISTANCE_ORMETUNITS = 3;
    inline static float AUDIO_MAXHEARINGDISTANCE_ORMETUNITS_VERYNEAR = 3;
    inline static float AUDIO_MAXHEARINGDISTANCE_ORMETUNITS_AMBIENCE = 3;
    inline static float AUDIO_AMBIENCE_VOLUMEMUTBASE = 0.13f;
    inline static float AUDIO_FOOTSTEP_VOLUMEMULT_BASE = 0.35f;
    inline static float AUDIO_FOOTSTEP_VOLUMEMULT_NON_PLAYER = 0.3f;
    inline static float AUDIO_MUSICOVERRIDE_REQUESTDELAY = 2.5f;

    inline static bool AUTOSAVE_ENABLED = true;
    // In seconds, so 240 is four minutes.
    inline static float AUTOSAVE_DELAY_SECONDS = 240;

    inline static bool CAMERA_ALLOWFOLLOWTARGET = true;
    inline static float CAMERA_PIXELPERFECTSCALE = 1;
    // The reciprocal of CAMERA_PIXELPERFECTSCALE, stored so that users can multiply instead of
    // divide. Nothing links the two, so whoever sets the scale must set this as well: a scale of 4
    // needs 0.25 here, and a scale of 0 has no valid partner.
    inline static float CAMERA_PIXELPERFECTSCALE_1OVER = 1;
    inline static bool CAMERA_SHAKE_ENABLED = true;
    inline static float CAMERA_SHAKE_SPEED = 10;
    inline static float CAMERA_SHAKE_MULT = 0.16f;
    // Lower and upper bound of a range. Both are mutable, so a writer has to keep the minimum at
    // or below the maximum; std::clamp, for one, has undefined behaviour with reversed bounds.
    inline static float CAMERA_SHAKE_REQUESTMULTMIN = 0.23f;
    inline static float CAMERA_SHAKE_REQUESTMULTMAX = 1;
    inline static bool CAMERA_MOUNT_CHANGEZOOMWHENINMOUNT = true;
    // A larger orthographic size shows more of the world. Going from 4.3 outside a mount to 5.8
    // inside makes the visible height about 1.35 times as large.
    inline static float CAMERA_MOUNT_BASEORTHOSIZE_INSIDEMOUNT = 5.8f;
    inline static float CAMERA_MOUNT_BASEORTHOSIZE_OUTSIDEMOUNT = 4.3f;

    inline static float CHARACTER_JUSTRESPAWNED_TIMETOCOMETOTERMS = 420;

    // These runtime switches have no link to the CHEATS_ENABLED build constant below; changing one
    // does not alter the other.
    inline static bool CHEAT_IMMORTAL = false;
    inline static bool CHEAT_CREATURE_EASYCAPTURE = false;
    inline static bool CHEAT_ALLRECIPESUNLOCKED = false;

    inline static cEngineColor COLOR_ITEM_QUANTITY{1, 1, 1, 1};

    inline static bool COMBAT_INVERTAIM = false;
    // A probability as a fraction, so 0.1 means one hit in ten on average.
    inline static float COMBAT_ENEMYCHANCETOCHANGECOMBATTARGETONHITIFALREADYHASTARGET = 0.1f;
    inline static float COMBAT_ENEMYLEAP_MOVEMENTSPEEDMULT = 1.12f;

    // The map presenter sets it to its map-text parent node.
    inline static pf::Object* DONTDESTROYTRANSFORM_MAPHPBAR = nullptr;

    inline static bool EFFECTS_WATERSPLASHONFOOTSTEP_ENABLED = true;
    inline static float ENTITY_AUTOMOVE_DISTANCECHECK = 0.1f;
    inline static pf::Vec2 ENTITY_NAME_HPBARLOCOFFSET{0, 0.067f};
    inline static float ENTITY_SUBMERGE_HEIGNTDIFF_ASTILE = 0.24f;

    inline static bool GUI_SCALEWINDOWSTOSAFEAREA_MOBILE = true;
    inline static float GUI_SCREENSIZESCALE = 1;
    // Reciprocal of GUI_SCREENSIZESCALE and subject to the same rule as the camera pair: update
    // both together and never from a zero scale.
    inline static float GUI_SCREENSIZESCALE_1OVER = 1;
    // Width over height. A 16:9 screen, at about 1.778, lies above this limit, while a 4:3 screen,
    // at about 1.333, lies below it.
    inline static float GUI_SUBSCALE_MINSUPORTED_ASPECTRATIO = 1.513671875f;
    inline static float GUI_SUBSCALE_MINSUPORTED_ASPECTRATIO_DIFFMULT = 0.75f;
    inline static float GUI_SUBSCALE_ORIGINAL = 1;
    inline static float GUI_SUBSCALE = 1;
    inline static float GUI_MANAGER_SCALE = 1;

    inline static float GUI_ABILITY_NESTAMOUNTX = 2.5f;
    inline static float GUI_CANVASFADER_DEFAULT_SPEED = 3;
    // The blood corners come in eight times as fast as they fade out, so a hit shows at once and
    // then lingers.
    inline static float GUI_CORNERS_BLOOD_FADESPEED_IN = 8;
    inline static float GUI_CORNERS_BLOOD_FADESPEED_OUT = 1;
    inline static float GUI_CORNERS_BLOOD_BASESCALE_X = 3.4f;
    inline static float GUI_CORNERS_BLOOD_BASESCALE_Y = 4.8f;
    inline static float GUI_CORNERS_BLOOD_MAXALPHA = 0.9f;
    inline static float GUI_CORNERS_BLOOD_REQUESTMULT = 1.5f;
    inline static float GUI_DIALOGUEBOX_ALPHASPEED = 30;
    // Kept apart from the base speed of 30 so that a preference can change without overwriting the
    // tuned value. At 1 it leaves the base as it is.
    inline static float GUI_DIALOGUEBOX_ALPHASPEED_USERMULT = 1;
    inline static bool GUI_DIALOGUEBOX_USERCHARACTERPORTRAITS = false;
    inline static bool GUI_DIALOGUEBOX_NAMEBAR_USELEFTRIGHTPOSITION = true;
    inline static bool GUI_DIALOGUEBOX_USESKINSYSTEM = false;
    inline static bool GUI_DIALOGUEBOX_NARRATING_ADDITALICSAUTOMATICALLY = true;
    inline static float GUI_FADEMANAGER_BASESPEED = 1;
    inline static float GUI_FADEMANAGER_CRITICALWINDOW_SPEED = 3;
    inline static float GUI_FADEMANAGER_CRITICALWINDOW_ALPHA = 0.8f;
    // The sum of the three hotbar groups declared among the build constants: 10 normal, 8 for L1
    // and 8 for R1. It is not computed from them, so resizing a group means correcting this number
    // too.
    inline static int GUI_HOTBAR_TOTALSLOTS_TOTAL = 26;
    inline static pf::Vec2 GUI_JOURNAL_SPRITESCALE_ENTITY_HUNTING{0.145f, 0.145f};
    inline static pf::Vec2 GUI_JOURNAL_SPRITESCALE_CRAFTING{0.35f, 0.35f};
    inline static pf::Vec2 GUI_JOURNAL_SPRITESCALE_FISHING{0.35f, 0.35f};
    inline static float GUI_MAPHPBAR_OFFSETY = 0.12f;
    inline static bool GUI_MAPHPBAR_SPAWN_AT_GAMEOBJECT = true;

    // Black with rising opacity. With ordinary alpha blending 0.5 lets half of the picture
    // through, and 0.65 on the next line lets 35 percent through, so the menu background darkens
    // after the start prompt.
    inline static cEngineColor MAINMENU_LIGHTING_COLOR_PRESSTART{0, 0, 0, 0.5f};
    inline static cEngineColor MAINMENU_LIGHTING_COLOR_AFTER{0, 0, 0, 0.65f};
    inline static float MAINMENU_BKGIMAGE_ALPHA_PRESSSTART = 1;
    inline static float MAINMENU_BKGIMAGE_ALPHA_OTHERWISE = 0.6f;

    // Zero until the real tile size is written, so a conversion that divides by it before then
    // gives infinity or NaN instead of a position. The halves further down are separate stored
    // values: code that sets a width of 1.2 must also set its half to 0.6.
    inline static float ORMET_TILEW = 0;
    inline static float ORMET_TILEH = 0;
    inline static float ORMET_TILEWHALF = 0;
    inline static float ORMET_TILEHHALF = 0;
    // Unlike the tile sizes, the pixel sizes start above zero, so dividing by them is defined from
    // the beginning.
    inline static float ORMET_PIXELW = 0.1f;
    inline static float ORMET_PIXELH = 0.1f;

    inline static bool MAPPING_LOSENABLED = true;
    inline static bool MAPPING_TERRAINRENDERORDER_USEPREDEFINEDGROUPS = true;
    inline static int MAPPING_TERRAINRENDERORDER_USEPREDEFINEDGROUPS_RESOLVEDWALLSHADOWINDEX_SETINTERRAINDATABASE = 0;

    // One label per voice, index 0 to 2, matching PLAYERCREATION_MAXVOICES. Adding a voice means
    // changing the array size, the labels and that constant together.
    inline static std::array<std::string, 3> PLAYERCREATION_VOICES_DESCRIPTIONARRAY = {"Low", "Med", "High"};

    // Stored as a fraction despite the name: 0.1 stands for 10 percent, not a tenth of a percent.
    inline static float PLAYER_DEATHPENALTY_EXPTNLLOSSPERC = 0.1f;
    inline static float PLAYER_REGEN_BASEHP = 20;
    // A share of the total pool, so regeneration scales with the character: 0.02 of a 200-point
    // pool is 4, and of a 500-point pool 10.
    inline static float PLAYER_REGEN_THPMULT = 0.02f;
    inline static float PLAYER_REGEN_BASEMP = 10;
    inline static float PLAYER_REGEN_TMPMULT = 0.05f;
    inline static float PLAYER_REGEN_SPMULT = 0.35f;
    inline static float PLAYER_INTERACTION_YOFFSET_2DSIDESCROLLER = 2.5f;
    // The factors below are relative to this speed. On 1.25, the sprint factor 1.35 gives about
    // 1.69, the rolling factor 1.2 gives 1.5, and the attack slowdown 0.05 leaves about 0.06,
    // close to standing still.
    inline static float PLAYER_MOVEMENT_BASESPEED = 1.25f;
    inline static float PLAYER_MOVEMENT_MULTFROMDEX = 0.0025f;
    inline static float PLAYER_MOVEMENT_SPEEDMULT_SPRINT = 1.35f;
    inline static float PLAYER_MOVEMENT_SLOWDOWNWHENATTACKINGMULT = 0.05f;
    inline static float PLAYER_MOVEMENT_WHENROLLINGMULT = 1.2f;
    // Being static, the two completion flags do not follow the loaded save by themselves; they
    // have to be written again when another save takes over.
    inline static bool PLAYER_HASCOMPLETEDGAME = false;
    inline static bool PLAYER_HASCOMPLETEDGAME_EXTRA = false;
    inline static bool PLAYER_SPINEVISIBLEONLEVELLOAD_WORLDMAP = true;
    inline static bool PLAYER_SPINEVISIBLEONLEVELLOAD_NORMALLEVEL = true;

    inline static bool VIBRATION_ENABLED = true;
    // Carried through the settings file; nothing in this build reads it.
    inline static bool DRAVO_IMPORTEDGAMESAVEDATA = true;
    inline static bool WEATHER_ENABLED = true;

    // The physics step (50 steps per second); the frame loop's fixed step is set from it.
    inline static float PHYSICS_FIXEDDELTATIME = 0.02f;

    // Collision layers, resolved by init; -200 is "no layer".
    inline static int LAYER_TERRAIN_GROUND = 0;
    // The starting 0 is also the number of the "Default" layer, so a read before init gives a
    // valid-looking layer and not an obvious error.
    inline static int LAYER_TERRAIN_WATER = 0;
    inline static int LAYER_TERRAIN_WALL = 0;
    inline static int LAYER_ENTITY_GROUND = 0;
    inline static int LAYER_ENTITY_WATER = 0;
    inline static int LAYER_ENTITY_FLYING = 0;
    inline static int LAYER_MAPOBJECT = 0;
    inline static int LAYER_MAPITEM = 0;
    inline static int LAYER_PROJECTILE = 0;
    inline static int LAYER_PROJECTILE_WALLCHECKER = 0;
    // This marker differs from the -1 that layerNameToLayer returns for an unknown name, so the
    // two cases can be told apart. Check for it before building a mask, because shifting by a
    // negative count is undefined behaviour.
    inline static int LAYER_ENTITY_ENEMY = -200;
    inline static int LAYER_UFOBEAM = -200;
    inline static int LAYER_MAPOBJECT_HITTABLE = 0;
    inline static int LAYER_2DSIDESCROLLINGPLAYER = 0;

    // Masks hold one bit per layer, not layer numbers. Layer 11 (entityGround) is bit value 2048,
    // and layers 11, 12 and 13 together make 14336. They can only be built after the layer numbers
    // are resolved; from the initial zeros they would select the "Default" layer's bit.
    inline static int LAYERMASK_ENTITYCOLLISION_GROUND = 0;
    inline static int LAYERMASK_ENTITYCOLLISION_WATER = 0;
    inline static int LAYERMASK_ENTITYCOLLISION_FLYING = 0;
    inline static int LAYERMASK_ANYENTITIES = 0;

    // The sorting ids start out equal, so until they are assigned they cannot separate terrain,
    // entities and map texts from one another.
    inline static int SORTINGORDER_ID_TERRAIN = 0;
    inline static int SORTINGORDER_ID_TERRAIN_WALL = 0;
    inline static int SORTINGORDER_ID_ENTITY = 0;
    inline static int SORTINGORDER_ID_ENTITY_BIRDFLYINGAWAY = 0;
    inline static int SORTINGORDER_ID_MAPTEXT = 0;
    inline static int SORTINGORDER_ID_MAPITEM_MAPGRAPHIC = 0;
    inline static int SORTINGORDER_ID_MAPITEM_NORMALITEM = 0;
    inline static int SORTINGORDER_ID_CLOUD = 0;
    inline static int SORTINGORDER_ID_DUNGEONFOG = 0;
    // The darkness overlay with its lights, over the world and under the map texts.
    inline static int SORTINGORDER_ID_LIGHTING = 0;
    inline static int SORTINGORDER_ID_PLAYER = 0;
    inline static int SORTINGORDER_ID_MOUNTPARKED = 0;

    // Sprite atlases by resource path (empty until loading stage 0); the atlas itself is the engine's.
    inline static pf::Atlas* mSpriteAtlas_GameTerrain = nullptr;
    // Plain pointers that this class neither deletes nor counts references for. They are null
    // before loading, so code that can run that early has to check them before use.
    inline static pf::Atlas* mSpriteAtlas_GameEntity = nullptr;
    inline static pf::Atlas* mSpriteAtlas_GameEntity_GUIOnly = nullptr;
    inline static pf::Atlas* mSpriteAtlas_GameMapObject = nullptr;
    inline static pf::Atlas* mSpriteAtlas_GameItem = nullptr;
    inline static pf::Atlas* mSpriteAtlas_GUI = nullptr;
    inline static pf::Atlas* mSpriteAtlas_GameAmbience = nullptr;
    inline static pf::Atlas* mSpriteAtlas_StatusIcons = nullptr;
    inline static pf::Atlas* mSpriteAtlas_AbilityIcons = nullptr;
    inline static pf::Atlas* mSpriteAtlas_POIPreviews = nullptr;
    inline static pf::Atlas* mSpriteAtlas_KeySprites = nullptr;

    // ---- Platform settings ------------------------------------------------------------------------
    static constexpr std::string_view STEAM_APP_ID__ONLYUSEFROMSTEAMPLATFORM_CLASS = "0";
    static constexpr std::string_view URL_ANDROID_STORE =
        "https://play.google.com/store/apps/details?id=com.lorwyck.game";
    static constexpr std::string_view XBOX_SCID = "00000000-0000-0000-0000-000000000000";

    // ---- Build constants --------------------------------------------------------------------------
    static constexpr std::string_view APP_TITLE = "Vellmoor III";
    static constexpr std::string_view APP_VERSION_PREFIX = "";
    // This is text, so compare it with care: as strings, "1.10" sorts before "1.9".
    static constexpr std::string_view APP_VERSION = "1.71";
    static constexpr std::string_view APP_VERSION_CONSOLE = "";
    static constexpr std::string_view APP_VERSION_CONSOLE_XBOXONE = "";
    static constexpr std::string_view APP_VERSION_CONSOLE_SWITCH = "";
    static constexpr std::string_view APP_VERSION_CONSOLE_SWITCH_RELEASE_NUM = "1";
    // Because these switches are constexpr, a branch that tests one is decided at compile time.
    // Turning a tool on therefore takes a rebuild and cannot be done from a settings file.
    static constexpr bool DEBUGTOOLS_ENABLEDINFINALBUILD = false;
    static constexpr bool TRAILER_MODE = false;
    static constexpr bool CONSOLE_DEBUGLOG_ENABLED = false;
    static constexpr bool TRAILER_MODE_SHOW_PLAYER_NAME = false;
    static constexpr bool CHEATS_ENABLED = false;
    // Exactly one of the six game flags is true. The compiler does not enforce this, so selecting
    // another game means clearing the current flag as well as setting the new one.
    static constexpr bool GAME_BRACKENHOLD = false;
    static constexpr bool GAME_BRACKENHOLD2 = false;
    static constexpr bool GAME_VELLMOORREMAKE = false;
    static constexpr bool GAME_VELLMOOR3 = true;
    static constexpr bool GAME_LARKSPUR = false;
    static constexpr bool GAME_PIMSELSADVENTURE = false;
    // The same rule holds for the three game types: one is true and the others are false.
    static constexpr bool GAMETYPE_2DRPG = true;
    static constexpr bool GAMETYPE_2DSIDESCROLLER = false;
    static constexpr bool GAMETYPE_VISUALNOVEL = false;
    static constexpr bool XBOX_HASUNIQUEMAINMENUANIMATION = true;
    static constexpr std::string_view XBOX_HASUNIQUEMAINMENUANIMATION_NAME = "mainMenu";
    static constexpr bool NINTENDOSWITCH_USELANGUAGELESSMODE = true;
    static constexpr bool PERFORMANCE_STAGGER_LOADRESOURCES_EVERYPLATFORM = true;
    static constexpr bool PERFORMANCE_STAGGER_LOADRESOURCES_ONMOBILE = true;
    static constexpr float PERFORMANCE_MOBILE_WEATHERPARTICLERATEMULT = 0.6f;
    static constexpr int INPUT_TOUCH_MAXSUPPORTED = 2;
    static constexpr float INPUT_TOUCH_DRAGANDDROP_TIMETHATCOUNTSASASINGLECLICK = 0.43f;
    // The PERCENT values are fractions, not whole percentages: 0.05 of a 1080-pixel side is 54
    // pixels, and 0.25 is 270.
    static constexpr float INPUT_TOUCH_DRAGANDDROP_GRAPHICOFFSET_PERCENTH_Y = 0.05f;
    static constexpr float INPUT_TOUCH_THUMBPADAXISMULT = 1.5f;
    static constexpr float INPUT_TOUCH_TOUCHPADSCREENOFFSET_PERCENTH_X = 0.25f;
    static constexpr float INPUT_TOUCH_TOUCHPADSCREENOFFSET_PERCENTH_Y = 0.25f;
    static constexpr float INPUT_JOYPAD_DEFAULTANCHORX = 0.8f;
    static constexpr float INPUT_JOYPAD_DEFAULTANCHORY = 0.6f;
    static constexpr float INPUT_JOYPAD_MOVEMENTSPEED = 0.08f;
    static constexpr float INPUT_JOYPAD_COMBATPRESSED_DEADZONE = 0.65f;
    static constexpr float INPUT_JOYPAD_DRAGANDDROP_GRAPHICOFFSET_PERCENTH_Y = 0.02f;
    static constexpr float INPUT_SPRINTDELAY = 0.32f;
    static constexpr bool RULE_WEAPON_CHANGES_CLASS = false;
    static constexpr bool RULE_MAPOBJECT_RANDOMISE_TREE_CHILDREN = true;
    static constexpr bool RULE_SAVEGAMEWHENSETSPAWN = true;
    static constexpr bool RULE_RESPAWNPARTYWHENSETSPAWN = true;
    static constexpr bool RULE_ENTITY_SPRITEBASED_ORMETANIM_INSTEADOFSPINE = false;
    static constexpr bool RULE_ENTITY_HASSHADOW = true;
    static constexpr bool RULE_ENTITY_SHADOWISINSIDESPINE_NOTASEPARATEGAMEOBJECT = true;
    static constexpr bool RULE_FLIP_ENABLED = true;
    static constexpr bool RULE_FLIP_CANTCHANGEWHILSTATTACKING = true;
    static constexpr bool RULE_USE_LEVELSELECTOR = false;
    static constexpr bool RULE_ENTITY_HAS_DIFF_SPINE_SKELETON_FOR_WORLDMAP = false;
    static constexpr bool RULE_POI_USEREGIONSYSTEM = true;
    static constexpr bool RULE_ENTITY_MERCHANTSAREIMMORTAL = false;
    static constexpr bool RULE_PLAYER_HAS_BANK_INVENTORY = true;
    static constexpr bool RULE_USE_ASSETBUNDLES = false;
    static constexpr float AI_WANDER_CHANCETOFINDNEWTARGET = 0.7f;
    // One success in a hundred rolls on average. How often creatures start wandering thus depends
    // on how often the roll is made, so a change in update rate shifts the behaviour even when
    // this number stays the same.
    static constexpr float AI_WANDER_CHANCE = 0.01f;
    static constexpr float AI_WANDER_SPEED = 0.4f;
    static constexpr int AI_WANDER_MAXTILES = 3;
    // The AI distances are in tiles and nest on both axes: melee 1.0 by 0.96 lies inside ranged
    // 4.1 by 3.2, which lies inside detection 7 by 5. Raising the ranged reach above detection
    // would give an enemy a reach longer than its sight.
    static constexpr float AI_MELEERANGETILESX = 1.0f;
    static constexpr float AI_MELEERANGETILESY = 0.96f;
    static constexpr float AI_RANGEDRANGETILESX = 4.1f;
    static constexpr float AI_RANGEDRANGETILESY = 3.2f;
    // Twice AI_WANDER_MAXTILES, written out by hand: 2 times 3. It is the full width of a span
    // that reaches three tiles to either side, so change both together.
    static constexpr int AI_WANDERMAXTILESx2 = 6;
    static constexpr float AI_ENTITYTARGETDETECTIONTILESX = 7.0f;
    static constexpr float AI_ENTITYTARGETDETECTIONTILESY = 5.0f;
    // As a share of the cost, 0.94 turns a price of 50 into 47, while the SP value 0.9 turns it
    // into 45.
    static constexpr float ABILITY_COST_MP_LENIENCY = 0.94f;
    static constexpr float ABILITY_COST_SP_LENIENCY = 0.9f;
    static constexpr float ABILITY_TARGETTING_MAX_DISTANCE_CHECK = 2.8f;
    // This is the number of attributes and not the highest index. Valid indexes run from 0 to 4,
    // so loops must stop before it, and the attribute arrays above have this many entries.
    static constexpr int ATTRIBUTE_MAX = 5;
    // The numbers serve as array positions, so renumbering an attribute also changes which
    // starting value it picks.
    static constexpr int ATTRIBUTE_STR = 0;
    static constexpr int ATTRIBUTE_DEX = 1;
    static constexpr int ATTRIBUTE_END = 2;
    static constexpr int ATTRIBUTE_ITL = 3;
    static constexpr int ATTRIBUTE_WIS = 4;
    static constexpr int ATTRIBUTE_POINTSAWARDEDEACHLEVEL = 5;
    static constexpr bool AUDIO_SHOWLOG = true;
    static constexpr float AUDIO_VOLUMEMULT_SFX_EXTRA = 0.7f;
    static constexpr float AUDIO_MUSIC_FADESPEEDBASE = 1.0f;
    static constexpr float AUDIO_MUSIC_FADESPEED_MULTWHENFADINGOUTDURINGCHANGINGMAP = 1.3f;
    static constexpr float AUDIO_MAXHEARINGDISTANCE_ORMETUNITS_CALCMULT = 1.0f;
    // At 1.6 this factor stretches the ambience distance of 3 to 4.8, while the factor 1.0 above
    // leaves a general distance of 3 unchanged.
    static constexpr float AUDIO_MAXHEARINGDISTANCE_ORMETUNITS_AMBIENCE_CALCMULT = 1.6f;
    static constexpr int AMBIENCE_CLOUD_2DRPG_MAXCLOUDS = 10;
    static constexpr float CAMERA_LERPSPEED = 0.14f;
    static constexpr bool CAMERA_USINGPIXELPERFECT = true;
    static constexpr bool CAMERA_BLUR_ENABLED = false;
    static constexpr float CAMERA_BASE_ORTHOSIZE_FORLEVELBASED = 5.0f;
    static constexpr bool CAMERA_EXTRAFOLLOWTARGET_ENABLED = true;
    static constexpr float CAMERA_EXTRAFOLLOWTARGET_STRENGTH_MULT = 1.5f;
    static constexpr float CAMERA_EXTRAFOLLOWTARGET_VALUE_TO_SCREEN_MULTX = 0.3f;
    static constexpr float CAMERA_EXTRAFOLLOWTARGET_VALUE_TO_SCREEN_MULTY = 0.3f;
    static constexpr float COMBAT_COOLDOWNBASE_ENEMY = 0.25f;
    // Applied to the enemy base cooldown of 0.25, this gives 1.25.
    static constexpr float COMBAT_COOLDOWNMELEEMULT = 5.0f;
    // Several of the enemy chances exceed 1, so they are weights and not finished probabilities;
    // compared directly with a roll from 0 to 1 they would always succeed. The universal factor
    // 0.5 halves them: 1.2 becomes 0.6, 6.4 becomes 3.2 and 5.4 becomes 2.7.
    static constexpr float COMBAT_ENEMYLEAP_CHANCE = 1.2f;
    static constexpr float COMBAT_ENEMYLEAP_CHANCE_UNIVERSALMULT = 0.5f;
    static constexpr float COMBAT_ENEMYLEAP_CHANCE_INMELEERANGE = 6.4f;
    static constexpr float COMBAT_ENEMYLEAP_CHANCE_RANGED = 5.4f;
    static constexpr float COMBAT_ENEMYSPELL_CHANCE = 1.4f;
    static constexpr float COMBAT_ENEMYSPELL_CHANCE_INMELEERANGE = 1.6f;
    static constexpr float COMBAT_TURRET_ROTATE_ANGLEOFFSET = -90.0f;
    static constexpr float COMBAT_TURRET_ROTATE_SPEED = 200.0f;
    // Half speed for enemies: 200 becomes 100, which gives the player more time to leave the line
    // of fire.
    static constexpr float COMBAT_TURRET_ROTATE_SPEEDMULT_ENEMY = 0.5f;
    static constexpr bool COMBAT_MAPOBJECT_PROJECTILE_CANHITENEMIES = false;
    static constexpr bool COMBAT_PLAYER_HAS_RANGED_AND_MELEE_ATTACKS = true;
    static constexpr bool COMBAT_PLAYER_BASEDOFANIMATION = true;
    // The factors work on quite different scales. At the level caps of 100, the level factor
    // yields 30 and the skill factor only 0.4. Tune the separate factors to shift the balance
    // between sources, and the overall factor to move the total.
    static constexpr float COMBAT_PLAYER_ATTACKMULT_FROMEQUIP = 0.5f;
    static constexpr float COMBAT_PLAYER_ATTACKMULT_FROMLEVEL = 0.3f;
    static constexpr float COMBAT_PLAYER_ATTACKMULT_FROMSKILL = 0.004f;
    static constexpr float COMBAT_PLAYER_ATTACKMULT_OVERALL = 0.73f;
    static constexpr float COMBAT_PLAYER_ATTACK_BASE = 10.0f;
    static constexpr float COMBAT_PLAYER_DEFENCE_MULT = 0.4f;
    static constexpr float COMBAT_PLAYER_ATTACK_PHYSICAL_UNARMED = 10.0f;
    static constexpr float COMBAT_ENEMY_ATTACKBASE = 15.0f;
    // Against the enemy attack base of 15, the projectile factor gives 0.75 and the melee factor
    // about 7.3, so a melee hit weighs nearly ten times as much.
    static constexpr float COMBAT_ENEMY_ATTACKMULT_PROJECTILE = 0.05f;
    static constexpr float COMBAT_ENEMY_ATTACKMULT_MELEE = 0.489f;
    static constexpr float COMBAT_ENEMY_DEFENCE_MULT = 0.2f;
    static constexpr float COMBAT_BASE_DAMAGE = 2.0f;
    static constexpr float COMBAT_COMPANION_SPELLCHANCE_PLAYER_AI_FINALCHANCE = 0.4f;
    static constexpr float COMBAT_COMPANION_SPELLCHANCE_THP_HEALINGVALTHING = 0.4f;
    static constexpr float COMBAT_COMPANION_ITEMCHANCE_PLAYER_AI_FINALCHANCE = 0.2f;
    static constexpr int CRAFTING_MAX_ITEMSLOTS = 4;
    static constexpr int CRAFTING_MAX_QUANTITY = 999;
    // Base chances as fractions, rising in steps of four points: 5 percent for a locked recipe, 9
    // for one unlocked but not yet made, 13 for an unlocked one. Keep them in that order, or
    // knowing a recipe would lower the odds.
    static constexpr float CRAFTING_CHANCEOFSUCCESS_BASE_LOCKEDRECIPE = 0.05f;
    static constexpr float CRAFTING_CHANCEOFSUCCESS_BASE_UNLOCKEDRECIPE_BUTNOTMADEANYYET = 0.09f;
    static constexpr float CRAFTING_CHANCEOFSUCCESS_BASE_UNLOCKEDRECIPE = 0.13f;
    static constexpr float CRAFTING_CHANCEOFSUCCESS_OVERALLMULT = 1.0f;
    static constexpr float CRAFTING_CRAFTSPEEDMULT = 1.0f;
    static constexpr float CRAFTING_SKILLEXPREWARD_BASE = 80.0f;
    static constexpr float CRAFTING_SKILLEXPREWARD_PERATTEMPT_BASE = 35.0f;
    // A failed attempt keeps about a third of the reward: 35 times 0.34 is 11.9.
    static constexpr float CRAFTING_SKILLEXPREWARD_MULTFORFAILEDATTEMPT = 0.34f;
    static constexpr float CRAFTING_POINTSBASED_POTENCYMULT_DURINGCALC = 10.0f;
    static constexpr float CRAFTING_POINTSBASED_WRONGCRAFTTYPEPRIORITY_POTENCYMULT = 0.32f;
    static constexpr float CREATURE_NAME_DISPLAYED_ON_MAP_SCALE = 0.8f;
    static constexpr int CREATURE_NAME_MAXLENGTH = 18;
    static constexpr int CREATURE_CAPTURING_MAX_AFFECTIONVALUE = 20;
    static constexpr int CREATURE_PARTY_MAXPARTYSIZE = 10;
    static constexpr int CREATURE_MAXLEVEL = 100;
    // Must not exceed CREATURE_MAXLEVEL, or no creature could reach the required level. At 90 of
    // 100, ten levels remain above it.
    static constexpr int CREATURE_MORPH_MINLEVELREQUIRED = 90;
    static constexpr float CREATURE_LEVEL_EXPTNL_BASE = 30.0f;
    static constexpr float CREATURE_LEVEL_EXPTNL_MULT = 1.0f;
    static constexpr float CREATURE_ATTACKMULT = 0.075f;
    static constexpr int DBTERRAIN_SPRITE_NUMEROFSIGFIGINFILENAME = 3;
    static constexpr int DBMAPOBJECT_SPRITE_NUMEROFSIGFIGINFILENAME = 3;
    static constexpr float ENTITY_JUMP_VELOCITY = 0.2f;
    static constexpr float ENTITY_SPRITE_VARIATIONCOOLDOWN = 0.18f;
    // These values apply to the whole game; the per-map adjustment of enemy health is held
    // separately in cDifficultySettings. The boss factor 13.5 is three times the mini-boss factor
    // 4.5.
    static constexpr float ENTITY_ENEMY_THP_BASE = 50.0f;
    static constexpr float ENTITY_ENEMY_THP_MULT = 1.7f;
    static constexpr float ENTITY_ENEMY_THP_MULT_RANDOM_MINIBOSS = 4.5f;
    static constexpr float ENTITY_ENEMY_THP_MULT_BOSS = 13.5f;
    // Lava loss is stored as a positive fraction, unlike the fall and trap values, which are
    // already negative. Code that applies it as a change in health has to supply the minus sign:
    // 0.05 of 200 is a loss of 10.
    static constexpr float ENTITY_LAVA_DEPLETEHPAMOUNT_PLAYER = 0.05f;
    static constexpr float ENTITY_LAVA_DEPLETEHPAMOUNT_OTHER = 0.026f;
    static constexpr float ENTITY_FLIP_INITIALVALUE = 1.0f;
    static constexpr float ENTITY_NONPLAYER_MOVEMENTSPEED_SUBMERGED_MULT = 0.4f;
    static constexpr float ENTITY_NONPLAYER_MOVEMENTSPEED_MULT = 1.0f;
    static constexpr float ENTITY_NONPLAYER_MOVEMENTSPEED_MULT_WHENATTACKING = 0.8f;
    static constexpr float ENTITY_SPINE_ANIM_WALK_TO_RUN_ANIM_SPEED_CUTOFF = 0.5f;
    static constexpr int ENTITY_SPINE_ANIM_TRACK_FACE = 1;
    static constexpr bool ENTITTY_SPINE_CANBLINK = false;
    static constexpr bool ENTITY_MOVEMENTSPEED_HASRANDOMVARIATION = true;
    // Minimum and maximum of the follow offset on each axis; keep the minimum the smaller one.
    // With a combat target the 0.7 factor narrows the X range from 0.9 to 1.7 down to about 0.63
    // to 1.19, pulling followers closer.
    static constexpr float ENTITY_FOLLOW_MAPPOSITIONOFFSET_X_MIN = 0.9f;
    static constexpr float ENTITY_FOLLOW_MAPPOSITIONOFFSET_X_MAX = 1.7f;
    static constexpr float ENTITY_FOLLOW_MAPPOSITIONOFFSET_Y_MIN = 0.6f;
    static constexpr float ENTITY_FOLLOW_MAPPOSITIONOFFSET_Y_MAX = 1.6f;
    static constexpr float ENTITY_FOLLOW_MAPPOSITIONOFFSET___MULT_WHEN_HAS_COMBAT_TARGET = 0.7f;
    // Negative because it is a change to be added to health: on a 200-point pool it comes to minus
    // 64. Subtracting it would heal the player.
    static constexpr float FALL_HPDEPLETEPERCENT_FROMPLAYER = -0.32f;
    static constexpr int FAST_TRAVEL_COST = 2000;
    static constexpr int FISHING_JOURNAL_TOTAL_FISH_ARRAYSIZE__JUSTUSEDFORARRAYCREATION_MAYBEINCORRECT = 26;
    static constexpr int GAMESAVE_MAXSAVESLOTS = 4;
    // Two players and one companion. The number sizes the arrays in cGameSaveParty, whose entries
    // go by position, so raising it adds empty places that loops over the party must tolerate.
    static constexpr int GAMESAVE_MAXPLAYERENTITIES_PERGAMESAVE_INCLUDINGCOMPANIONS = 3;
    static constexpr bool GUI_SMARTBOX_ENABLED = true;
    static constexpr int GUI_TARGETGUI_H = 1000;
    static constexpr float GUI_DEFAULTBUTTONSPEED_FADE = 2.4f;
    static constexpr float GUI_DEFAULTBUTTONSPEED_MOVE = 0.13f;
    static constexpr int GUI_MAX_DIALOGUE_CHOICES = 6;
    static constexpr float GUI_DIALOGUEBOX_CHOICE_JOYPADCURSOROFFSET_X = 0.8f;
    static constexpr int GUI_DIALOGUEBOX_SKIN_INDEX_NORMAL = 0;
    static constexpr int GUI_DIALOGUEBOX_SKIN_INDEX_NARRATOR = 1;
    static constexpr float GUI_DRAGANDDROP_HOVERPROCESSDELAY = 0.4f;
    static constexpr bool GUI_EQUIP_HIDETEXTLABELIFEQUPPED = true;
    static constexpr int GUI_EQUIP_NUMBEROFBUFFSDISPLAYEDFORITEM = 0;
    static constexpr std::string_view GUI_EQUIP_INVSLOTNAME_INSIDE_EQUIPSLOT = "buttonItemSlot";
    static constexpr bool GUI_FULLMAP_ENABLED = true;
    static constexpr float GUI_FULLMAP_CURSOROFFSET_X = 0.0f;
    static constexpr float GUI_FULLMAP_CURSOROFFSET_Y = 0.0f;
    static constexpr bool GUI_HOTBAR_ENABLED = true;
    static constexpr float GUI_HOTBAR_JOYPAD_L1R1_SCALEDOWN_AMOUNT = 0.62f;
    static constexpr float GUI_HOTBAR_JOYPAD_L1R1_SCALEUPEXTRAMULT_WHEN2PLAYERMODE = 1.2f;
    // The three group sizes have to add up to GUI_HOTBAR_TOTALSLOTS_TOTAL, which is now 26.
    static constexpr int GUI_HOTBAR_TOTALSLOTS_NORMAL = 10;
    static constexpr int GUI_HOTBAR_TOTALSLOTS_L1 = 8;
    static constexpr int GUI_HOTBAR_TOTALSLOTS_R1 = 8;
    static constexpr int GUI_HUNTINGJOURNAL_MAXONPAGE = 10;
    static constexpr float GUI_INTERACTION_MAPINTERACTIONBUBBLE_OFFSETYTILES = 0.6f;
    static constexpr float GUI_INTERACTION_MAPINTERACTIONBUBBLE_OFFSETYTILES_ENTITY = 1.0f;
    static constexpr bool GUI_INV_ENABLED = true;
    // Six columns by five rows give 30 slots on view.
    static constexpr int GUI_INV_SLOTS_X = 6;
    static constexpr int GUI_INV_SLOTS_Y = 5;
    static constexpr float GUI_INV_SLOTSPACINGOFFSET_X = -0.25f;
    static constexpr float GUI_INV_SLOTSPACINGOFFSET_Y = -0.25f;
    static constexpr float GUI_MINIMAP_WINDOW_ANCHOR_X = 1.0f;
    static constexpr float GUI_MINIMAP_TARGET_UV_FOROVERWORLD = 0.1f;
    static constexpr float GUI_MINIMAP_UV_MULT_FORDUNGEON = 0.75f;
    static constexpr float GUI_MINIMAP_ALPHA = 0.8f;
    static constexpr float GUI_OPTIONS_WINDOW_ANCHOR_Y = 0.5f;
    static constexpr bool GUI_PLAYERSTATS_ENABLED = true;
    // With anchors read as in cDynamicRect, 0 places a window's left edge at its position and 1
    // its right edge. The first player's stats thus sit on the left and the second player's on the
    // right.
    static constexpr float GUI_PLAYERSTATS_WINDOW_ANCHOR_X = 0.0f;
    static constexpr float GUI_PLAYERSTATS_WINDOW_ANCHOR_X_PLAYER2 = 1.0f;
    static constexpr float GUI_SAVEWINDOWLOCATION_MAINMENU_X = 0.93f;
    static constexpr float GUI_SAVEWINDOWLOCATION_MAINMENU_Y = 0.0f;
    static constexpr float GUI_SAVEWINDOWLOCATION_GAME_X = 0.5f;
    static constexpr float GUI_SAVEWINDOWLOCATION_GAME_Y = 0.0f;
    static constexpr bool GUI_SHOP_SHOWQUANTITYINITEMBOX = true;
    static constexpr int GUI_SHOP_SLOTSPERSHOP = 5;
    static constexpr bool GUI_SHOP_HIDECOINIMAGEIFCANTBUY = false;
    // A position among sibling objects, so inserting or reordering children ahead of the text
    // makes this index point at a different one.
    static constexpr int GUI_SHOP_CONFIRM_QUANTITYBUTTONS_TEXT_CHILDINDEX = 0;
    static constexpr int GUI_SMARTBOX_MODULAR_EXTRAPADDINGATEND = 2;
    static constexpr int GUI_SKILLS_MAXONPAGE = 10;
    static constexpr bool GUI_SKILLS_SHOWSKILLHELPWHENCLICKED = true;
    static constexpr int GUI_STRINGINPUT_MAXCHARACTERS_DEFAULT = 50;
    // Smaller means a shorter wait: potions at 0.2 are ready again in two fifths of the time food
    // takes at 0.5.
    static constexpr float ITEM_COOLDOWNMULT_POTION = 0.2f;
    static constexpr float ITEM_COOLDOWNMULT_FOOD = 0.5f;
    static constexpr float ITEM_PRICEMULT_POTION = 1.0f;
    static constexpr float ITEM_PRICEMULT_FOOD = 1.0f;
    static constexpr float ITEM_PLAYERWEAPON_BASEATTACK = 3.0f;
    static constexpr float ITEM_PLAYERWEAPON_ATTACKLEVELMULT = 5.0f;
    static constexpr float ITEM_PLAYERWEAPON_ATTACKRANKMULT = 0.4f;
    static constexpr float ITEM_PLAYERWEAPON_COMBATSPEEDMULT = 0.72f;
    // Scales an entity's drop probability, so a 0.2 chance becomes 0.07. Map objects use 1.0 and
    // keep their listed chance.
    static constexpr float ITEM_DROPS_PROBABILITYMULT_ENTITY = 0.35f;
    static constexpr float ITEM_DROPS_PROBABILITYMULT_MAPOBJECT = 1.0f;
    static constexpr float IEM_MAP_SORTING_Y_OFFSET = 0.37f;
    static constexpr float IEM_MAP_SORTING_Y_OFFSET_TRAP = 0.97f;
    static constexpr float ITEM_MAP_TIMETILLEXPIRE = 120.0f;
    // 80 percent of ITEM_MAP_TIMETILLEXPIRE, 120 times 0.8, written by hand. If the expiry time
    // changes and this does not, the late phase starts at the wrong moment or not at all.
    static constexpr float ITEM_MAP_TIMETILLEXPIRE_80PERCENT = 96.0f;
    static constexpr int ITEM_MAP_MAXITEMSONMAP = 200;
    static constexpr float ITEM_MAP_MAPGRAPHIC_TILEOFFSETX = 0.0f;
    static constexpr float ITEM_MAP_MAPGRAPHIC_TILEOFFSETY = -0.5f;
    static constexpr float ITEM_USAGE_POTION_RECOVER_MULT = 1.3f;
    static constexpr float ITEM_USAGE_FOOD_RECOVER_MULT = 1.3f;
    static constexpr bool ITEM_HAVERANKS = false;
    static constexpr float ITEM_SOULBIND_BASEPROGRESSSPEED = 0.24f;
    static constexpr bool JOURNAL_ENTITY_HUNTING_ENABLED = true;
    // The hard ceiling for a kill count, well above the 100 kills the journal needs. It must stay
    // at or above that number, or an entry could not be completed.
    static constexpr int JOURNAL_ENTITY_HUNTING_ABSOLUTELYNOMORE_MAXKILLS = 10000;
    static constexpr int JOURNAL_ENTITY_HUNTING_KILLSNEEDEDFORJOURNAL = 100;
    static constexpr bool JOURNAL_CRAFTING_ENABLED = true;
    static constexpr bool JOYPAD_ALLOWMULTIPLEJOYPADSPERPLAYER = false;
    static constexpr int LEVEL_STARTINGLEVEL = 1;
    static constexpr int LEVEL_DEFAULTWORLDMAP = 1;
    static constexpr bool LIGHTING_ENABLED = true;
    static constexpr float LIGHTING_SOFTTRANSITIONSPEED_MAINMENU = 0.5f;
    static constexpr float LIGHTING_SOFTTRANSITIONSPEED_GAME = 0.2f;
    static constexpr bool MAINMENU_HASPLAYERCREATION = true;
    static constexpr float MAPOBJECT_THP_DEFAULT = 8.0f;
    static constexpr float MAPOBJECT_THP_BREAKABLESTRONG = 27.0f;
    // A share of the object's total health, so the number of hits does not depend on how tough it
    // is: five hits take 90 percent and the sixth finishes it.
    static constexpr float MAPOBJECT_COMBAT_PROJECTILEATTACK_THPPERCENT = 0.18f;
    static constexpr bool MAPOBJECT_AUTODOOR_CANBELOCKED = true;
    static constexpr bool MAPOBJECT_CHEST_HAVEIDLEANIM = false;
    static constexpr bool MAPOBJECT_GATE_HAVEIDLEANIM = true;
    static constexpr bool MAPOBJECT_SWITCH_HAVEIDLEANIM = true;
    static constexpr float MAPOBJECT_FASTTRAVEL_AUTOMOVE_ENTITYSPEEDMULT = 0.8f;
    static constexpr float MAPOBJECT_FASTTRAVEL_AUTOMOVETILEOFFSET_X = 0.8f;
    static constexpr float MAPOBJECT_FASTTRAVEL_AUTOMOVETILEOFFSET_Y = -0.1f;
    static constexpr float MAPOBJECT_FASTTRAVEL_ARRIVAL_TILEOFFSET_X = 0.0f;
    static constexpr float MAPOBJECT_FASTTRAVEL_ARRIVAL_TILEOFFSET_Y = 2.0f;
    static constexpr float MAPOBJECT_PORTALPERSONAL_SOURCE_TILEOFFSET_X = 0.0f;
    static constexpr float MAPOBJECT_PORTALPERSONAL_SOURCE_TILEOFFSET_Y = -0.01f;
    static constexpr float MAPOBJECT_PORTALPERSONAL_TARGET_TILEOFFSET_X = 0.0f;
    static constexpr float MAPOBJECT_PORTALPERSONAL_TARGET_TILEOFFSET_Y = -2.0f;
    static constexpr int MAPPING_MAXMAPS = 102;
    // Tiles along a map side. With chunks of 13 tiles, 1000 divided by 13 is about 76.9, rounded
    // up to the 77 in MAPPING_CHUNKSINMAP. The chunks cover 1001 tiles, so the last one, from tile
    // 988, holds only 12 real tiles, and loops over it must also stop at the map's edge.
    static constexpr int MAPPING_TILESINMAP = 1000;
    static constexpr int MAPPING_TILEDESIGNEDW = 12;
    static constexpr int MAPPING_TILEDESIGNEDH = 12;
    static constexpr int MAPPING_TARGETTILESH = 11;
    static constexpr int MAPPING_TILESINCHUNK = 13;
    static constexpr int MAPPING_CHUNKSINMAP = 77;
    // MAPPING_TARGETTILESH times MAPPING_TILEDESIGNEDH, 11 times 12. Changing the tile height or
    // the number of visible rows requires a new value here.
    static constexpr int MAPPING_PIXELPERFECTCAMERASIZE = 132;
    static constexpr bool MAPPING_DECOR_ENABLED = true;
    static constexpr float MAPTEXT_TILEOFFSETX = 0.0f;
    static constexpr float MAPTEXT_TILEOFFSETY = -0.5f;
    static constexpr float MAPTEXT_DURATION = 0.8f;
    // Has to stay below MAPTEXT_DURATION, or the text would vanish without fading.
    static constexpr float MAPTEXT_STARTTOFADEOUTTIME = 0.3f;
    static constexpr float MAPTEXT_MOVESPEED_Y = 0.25f;
    static constexpr int MAPTEXT_MAXGAMEOBJECTSALLOWED = 15;
    static constexpr bool MOUNT_REPARENT = false;
    static constexpr bool MOUNT_DIFF_ANIMS_FOR_IDLE_AND_MOVING = true;
    static constexpr float MOUNT_EXIT_AUTMOVE_Y = -0.2f;
    static constexpr float MOUNT_MINECART_SPEEDMULT = 1.356f;
    // Spreads path searches over frames to keep a crowd from stalling one of them. Ten requests
    // made together need four frames, so a caller has to cope with a path that arrives later.
    static constexpr int PATHFINDING_MAX_PATHS_CALCULATED_IN_ONE_FRAME = 3;
    // Folder paths end in a slash because a file name is appended directly; without it the folder
    // and file names would run together.
    static constexpr std::string_view PATH_MAP = "Map_Files/";
    static constexpr std::string_view PATH_PREFAB_OLD = "Prefab/BH/";
    static constexpr std::string_view PATH_PREFAB_SPECIFICGAME = "Prefab/VM3/";
    static constexpr std::string_view PATH_GAMESAVE = "SaveData/";
    // A separate folder from PATH_GAMESAVE, so a save kept here is not found among the active
    // ones.
    static constexpr std::string_view PATH_GAMESAVE_DELETEDPC = "SaveData_Deleted/";
    static constexpr std::string_view PATH_AUDIO_MUSIC = "Audio/Music/";
    static constexpr std::string_view PATH_AUDIO_SFX = "Audio/SFX/";
    static constexpr std::string_view PATH_CONFIG = "";
    static constexpr std::string_view PATH_RESOURCE_BACKGROUNDS = "";
    static constexpr float PHYSICS_GRAVITY = 1.0f;
    static constexpr int PLAYERCREATION_MAXHAIRTYPES = 15;
    static constexpr int PLAYERCREATION_MAXVOICES = 3;
    // The accepted name length runs from 2 to 14, with the minimum on the next line.
    static constexpr int PLAYERCREATION_PLAYERNAME_MAXLENGTH = 14;
    static constexpr int PLAYERCREATION_PLAYERNAME_MINLENGTH = 2;
    static constexpr int PLAYER_MAXPLAYERS = 2;
    static constexpr bool PLAYER_SHOW_PLAYER_NAME = true;
    static constexpr float PLAYER_HP_THP_BASE = 200.0f;
    static constexpr float PLAYER_HP_THP_MULT = 6.4f;
    static constexpr float PLAYER_MP_BASETMP = 100.0f;
    static constexpr bool PLAYER_MP_STARTWITHFULL = true;
    static constexpr float PLAYER_SP_BASETSP = 100.0f;
    static constexpr bool PLAYER_REGENENABLED = true;
    static constexpr float PLAYER_INTERACTION_YOFFSET_2DSIDESCROLLER_ENTITY = 1.7f;
    static constexpr float PLAYER_MOVEMENT_MAXMOVEMENTBUFFMULT = 1.5f;
    // Negative because it is added to SP, and meant to be scaled by elapsed time: a 0.02-second
    // step takes 0.4. A full pool of 100 then lasts five seconds without regeneration.
    static constexpr float PLAYER_SPRINT_DEPLETE_THISAMOUNT_EACHDELTATIME = -20.0f;
    // Requiring 10 SP to sprint keeps an almost empty pool from switching the sprint on and off as
    // single points come back.
    static constexpr float PLAYER_SPRINT_MINIMUMAMOUNT_SP_NEEDEDTOSPRINT = 10.0f;
    static constexpr float PLAYER_ROLL_SPEEDMULT = 1.6f;
    // Half of the base SP pool of 100, so a full pool pays for two rolls in a row.
    static constexpr float PLAYER_ROLL_SP_COST = 50.0f;
    static constexpr int PLAYER_MAXLEVEL = 100;
    static constexpr float PLAYER_LEVEL_EXPTNL_BASE = 40.0f;
    static constexpr float PLAYER_LEVEL_EXPTNL_MULT = 2.5f;
    static constexpr float PLAYER_LEVEL_EXP_FROMDEADENEMY_MULT = 0.3f;
    static constexpr float PLAYER_SKILL_EXPTNL_BASE = 50.0f;
    static constexpr float PLAYER_SKILL_EXPTNL_MULT = 0.4f;
    static constexpr float PLAYER_SPECIALPOWER_GAINMULT = 3.4f;
    static constexpr float PLAYER_SPECIALPOWER_DEPLETEMULT = 20.0f;
    // Firing drains special power 3.75 times as fast as the normal factor of 20.
    static constexpr float PLAYER_SPECIALPOWER_DEPLETEMULT_WHENFIRE = 75.0f;
    static constexpr float PLAYER_SPECIALPOWER_ATTACKMULT = 1.25f;
    static constexpr float PLAYER_SPECIALPOWER_PROJECTILESCALE = 1.5f;
    static constexpr int PLAYER_EQUIP_SPECIALPOWER_TIERS = 5;
    static constexpr int PLAYER_EQUIP_RANK_TIERS = 5;
    static constexpr bool PLAYER_SPINE_SET_VISIBLE_ON_INIT = false;
    static constexpr float PLAYER_IMMORTAL_AFTER_RESPAWN = 2.5f;
    static constexpr float PLAYER_MP_PERCENT_AFTER_RESPAWN = 1.0f;
    static constexpr float PLAYER_SP_PERCENT_AFTER_RESPAWN = 1.0f;
    static constexpr float PLAYER_DEATHSCREENFADE_DURATIONMULT = 0.22f;
    static constexpr bool PLAYER_DEATH_RETURNTODEFAULTLEVEL = false;
    static constexpr float PLAYER_SPELL_DAMAGEMULT = 4.2f;
    // Read together with PLAYER_CANATTACKINMOUNT: setting this to true while that stays false
    // would rule out attacking everywhere.
    static constexpr bool PLAYER_MUSTBEINMOUNTTOATTACK = false;
    static constexpr bool PLAYER_CANATTACKINMOUNT = false;
    static constexpr bool PLAYER_CANINTERACTINMOUNT = false;
    static constexpr bool PLAYER_CANSPRINTINMOUNT = false;
    static constexpr float PROJECTILE_BASE_ROTATION_SPEED = 0.35f;
    static constexpr float PROJECTILE_CHANCE_FORMELEEENTITIES = 0.034f;
    static constexpr float PROJECTILE_CHANCE_FORRANGEDENTITIES = 0.015f;
    static constexpr float PROJECTILE_RENDERANGLEOFFSET_DEGREES = -45.0f;
    static constexpr float PROJECTILE_BASE_SPEED = 2.3f;
    static constexpr bool RANDOM_MINI_BOSS_SYSTEM_ENABLED = true;
    // The same number as GUI_SHOP_SLOTSPERSHOP but a separate constant. If the stock limit grows
    // alone, a shop can hold more items than its window has slots.
    static constexpr int SHOP_DEFAULTMAXITEMS = 5;
    static constexpr int SHOP_MAXBUYQUANTITY = 999;
    // For an item worth 1000 this gives 350, while the displayed-value factor on the next line
    // gives 400. The two are independent, so changing one does not move the other.
    static constexpr float SHOP_SELLMULTIPLIER = 0.35f;
    static constexpr float SHOP_DISPLAYEDVALUE_MULT = 0.4f;
    static constexpr bool SHOP_CANSELLEQUIPPEDITEMS = false;
    static constexpr int SKILL_MAXSPECIALTIERS = 5;
    static constexpr int SKILL_MAXLEVEL = 100;
    static constexpr float SKILL_GAINMULT_FROMCOMBAT = 0.3f;
    static constexpr float SKILL_GAINMULT_FROMCOMBAT_COLLECTIVE = 0.072f;
    static constexpr float SKILL_GAINMULT_FROMCRAFT = 1.0f;
    static constexpr float SKILL_GAINMULT_FROMBEINGHIT = 0.4f;
    static constexpr int SPEEDRUN_VERSION = 1;
    static constexpr float SPEEDRUN_EXPMULT = 1.5f;
    static constexpr float SPEEDRUN_SKILLEXPMULT = 2.0f;
    static constexpr float SPEEDRUN_MOVEMENTMULT = 1.1f;
    static constexpr float SPINE_DEFAULTMIXDURATION = 0.4f;
    // Applied to the default mix of 0.4, the factor 0.25 gives a blend of 0.1, so changes between
    // idle, walk and run are quick.
    static constexpr float SPINE_MIXMULT_ENTITY_IDLE = 0.25f;
    static constexpr float SPINE_MIXMULT_ENTITY_WALK = 0.25f;
    static constexpr float SPINE_MIXMULT_ENTITY_RUN = 0.25f;
    static constexpr float SPINE_DEFAULTANIMATIONSPEEDMULT_WALK = 1.5f;
    static constexpr float SPINE_DEFAULTANIMATIONSPEEDMULT_RUN = 1.3f;
    static constexpr std::string_view SPLASH_SCENENAME = "sceneAppState_Splash";
    static constexpr float SPLASH_FADESPEEDMULT = 3.0f;
    static constexpr float SPLASH_DELAYTIME = 0.7f;
    static constexpr int SUMMON_MAX_ON_MAP = 6;
    static constexpr int SUMMON_TOTAL_COLLECTIONS_OF_LEVELS = 10;
    static constexpr float SUMMON_BASE_DURATION = 15.0f;
    static constexpr bool SUMMON_DO_SUMMONS_DROP_XP = false;
    static constexpr bool TIMEOFDAY_USE = true;
    static constexpr int TIMEOFDAY_DAYTIME_HOUR = 10;
    // Night runs past midnight, so a single range check does not work: an hour is night when it is
    // 22 or later, or earlier than 10. Both 23 and 3 are night, while 12 is day.
    static constexpr int TIMEOFDAY_NIGHTTIME_HOUR = 22;
    static constexpr float TIMEOFDAY_TIMEMULT = 105.0f;
    static constexpr int TIMEOFDAY_DAYSINWEEK = 7;
    // Trap damage is a negative share of health, added like the fall value: on 200 points the
    // spikes take 56. Against enemies the 0.3 factor reduces that to 16.8.
    static constexpr float TRAP_SPIKES_PERCENTAGEDAMAGEDEALT = -0.28f;
    static constexpr float TRAP_BLADES_PERCENTAGEDAMAGEDEALT = -0.18f;
    static constexpr float TRAP_AGAINSTENEMIESMULT = 0.3f;
    static constexpr bool TREASURE_AUTOEQUIP_NEWEQUIPMENT = false;
    static constexpr bool VISUAL_LOG_ENABLED = true;
    static constexpr bool VISUAL_LOG_DISPLAYEDINPLAYERSTATS = true;
    static constexpr int VISUAL_LOG_VISIBLELINES = 9;
    // The history has to be at least as long as the visible part; 50 entries leave 41 to scroll
    // back through beyond the 9 shown.
    static constexpr int VISUAL_LOG_TOTALHISTORY = 50;
    static constexpr float VIBRATION_HIT_STRENGTH = 0.5f;
    static constexpr float VIBRATION_HIT_DURATION = 0.12f;
    static constexpr float VIBRATION_DEATH_STRENGTH = 1.0f;
    static constexpr float VIBRATION_DEATH_DURATION = 0.8f;
    static constexpr bool WEATHER_SHOWLOG = false;
    static constexpr float WEATHER_SEVERITY_MIN = 0.3f;
    static constexpr float WEATHER_SEVERITY_MAX = 1.0f;
    static constexpr float WEATHER_DURATIONMULT = 1.0f;
    static constexpr float WEATHER_PERCCHANGERSPEED = 0.1f;
    static constexpr float WEATHER_RAIN_MAX_DARKNESS = 0.48f;
    // Lies inside the severity range of 0.3 to 1.0, so light rain stays without thunder. A value
    // below the minimum would let any rain thunder, and one at the maximum would silence it.
    static constexpr float WEATHER_AUDIO_PLAYTHUNDERONLYIFRAINSEVERITYABOVE = 0.5f;
    static constexpr float WEATHER_AUDIO_PLAYTHUNDER_CHANCEMULT = 0.1f;

    // Scene names (loaded through cUtil::scene_Load, which prefixes "Scenes/").
    static constexpr std::string_view SCENENAME_MAINMENU = "sceneAppState_MainMenu";
    // Keep the folder out of these names: scene_Load adds it, giving "Scenes/sceneAppState_Game",
    // and a prefix written here would appear twice.
    static constexpr std::string_view SCENENAME_GAME = "sceneAppState_Game";

    // The platform services' achievement ids: the prefix and the row id in two digits ("ach_00" to "ach_49").
    static constexpr std::string_view GOOGLEPLAY_ACHIEVEMENTID_PREFIX = "ach_";

private:
    // Private so that outside code goes through init. The objects are held below as
    // shared_ptr<void>, which remembers how to destroy the real type although the pointer no
    // longer shows it.
    static void registerGameLayer();
    // Keeps each registered game-layer object alive for the whole run.
    inline static std::vector<std::shared_ptr<void>> mGameLayerObjects;
};
