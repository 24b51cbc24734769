#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/cPercChanger.h"
#include "core/cRect.h"
#include "platform/Math.h"

namespace pf {
struct Sprite;
class Atlas;
class AudioClip;
class Object;
class SpriteRenderer;
class Image;
class Texture32;
class Skeleton;
class SkeletonGraphic;
} // namespace pf
class cColor;
class cSpineHelper_ManualSkin_EfficientSlot;

// Small shared helpers of every subsystem: random draws on the engine's seeded generator, platform
// tests, clamping, number formatting, the developer log, the universal timers, the text-record field
// helpers and the screen and resource shortcuts. Static only.
class cUtil {
public:
    cUtil() = delete;

    // ---- Platform identity -------------------------------------------------------------------------
    // The runtime platforms the engine can report. This desktop build runs as the Linux player, or as
    // a phone with --platform phone so the touch paths can be exercised.
    enum class Platform { LinuxPlayer, WindowsPlayer, OSXPlayer, WindowsEditor, Android, IPhonePlayer, Switch };

    static constexpr float PI = 3.1415927f;
    static constexpr float PI2 = 6.2831855f;

    inline static bool mIsReleaseMode = true;
    // A development run (--guide DIR): the developer's keys work, so init leaves release mode off.
    inline static bool mIsDevelopmentRun = false;
    inline static Platform mPlatformType = Platform::LinuxPlayer;
    inline static bool mHasBeenInit = false;
    inline static bool mNVidiaShield_TestDone = false;
    inline static bool mNVidiaShield_IsShield = false;

    // Start-up: screen rectangle and safe area, platform, release flag, shared animation targets.
    static bool init();
    // Chooses the runtime platform (the command line's --platform phone, and tests).
    static void setPlatformType(Platform p) { mPlatformType = p; }
    // Makes this run a development run (isEditor true) from now on and at every later init.
    static void setDevelopmentRun(bool on) {
        mIsDevelopmentRun = on;
        mIsReleaseMode = !on;
    }

    // ---- Random draws (all through the engine's generator, so seeding it repeats them) --------------
    static int randomInt(int min, int maxExclusive);
    static int randomInt(int maxExclusive);
    static int randomInt_CheckMax_Use0If1(int min, int maxExclusive);
    static float randomFloat(float min, float maxInclusive);
    static float randomFloat_CheckMinNotBelow0(float min, float maxInclusive);
    static bool randomChance(float probabilityIn);
    static bool checkChance(float probabilityIn0to1);
    static bool randomBool();
    static float randomFloat1orMinus1();
    static float randomFloat0or1();
    static float randomMult();
    static float randomAngle_Degrees();
    static float randomAngle_Radians();
    static float getRandomPercentOfVal(float valIn, float percentRangeIn);
    static float adjustRandomPlusMinusPercent(float valIn, float halfPercentRangeIn);

    // ---- Platform tests -----------------------------------------------------------------------------
    static bool isPC();
    static bool isMobile();
    static bool isIOS();
    static bool useTouchInsteadOfMouse_SLOW();
    // Fixed answers of this version of the game.
    static bool isAndroid() { return true; }
    static bool isLinux() { return false; }
    static bool isXboxOne() { return false; }
    static bool isPS4() { return false; }
    static bool isConsole() { return false; }
    static bool isNintendoSwitch() { return false; }
    static bool hasChangingScreenResolution() { return false; }
    static bool isReleaseMode() { return mIsReleaseMode; }
    static bool isEditor() { return !mIsReleaseMode; }
    static bool isNvidiaShield();
    static bool isNvidiaShield_FromDevice(std::string deviceModel, std::string deviceName);
    // A map or stage change runs while the screen fades to black. The fade lives above this folder and installs
    // its answer when it is set up; before that nothing is changing.
    inline static bool (*mIsChangingMapOrStage_FromFade)() = nullptr;
    static bool isChangingMapOrStage() { return mIsChangingMapOrStage_FromFade && mIsChangingMapOrStage_FromFade(); }

    // ---- Clamping and arithmetic ---------------------------------------------------------------------
    static float correctFloat_LowerOnly(float valIn, float minVal) { return valIn < minVal ? minVal : valIn; }
    static float correctFloat(float valIn, float minVal, float maxVal);
    static int correctInt(int valIn, int minVal, int maxVal);
    static int64_t correctLong(int64_t valIn, int64_t minVal, int64_t maxVal);
    static int getPositiveInt(int v) { return v < 0 ? -v : v; }
    static float getPositiveFloat(float v) { return v < 0 ? -v : v; }
    static float getFloatDecimalPointValueOnly(float valIn);
    static bool isInRange(float valueIn, float minIn, float maxIn) { return minIn <= valueIn && valueIn < maxIn; }
    static float distanceBetweenTwoPoints(float x1, float y1, float x2, float y2);
    static float distanceBetweenTwoPoints_NOSQUAREROOT(float x1, float y1, float x2, float y2);
    static float distanceBetweenTwoPoints_NOSQUAREROOT(pf::Vec2 a, pf::Vec2 b);
    static float distanceBetweenTwoPoints_NOSQUAREROOT_ADDWEIGHT(pf::Vec2 a, pf::Vec2 b, float xWeight, float yWeight);
    static float angleBetweenTwoPoints(pf::Vec2 p1, pf::Vec2 p2);
    static int calcSortingOrderFromMapPosition(float mapYIn);
    static int calcSortingOrderFromOrmetPosition(float posYIn);
    static void ensureTwoAnglesAreWithinCircle_UpdateCurrent_Radians(float& current, float& target, float updateAmount);

    // ---- Formatting ---------------------------------------------------------------------------------
    static std::string intToFormattedString(int v);
    static std::string longToFormattedString(int64_t v);
    static std::string floatToString1DP(float v);
    static std::string floatToString2DP(float v);
    static float floatTo2DecPlace_ThenPercent(float fIn);
    static int floatToPercentInt(float fIn);
    static std::string intToRomanNumberalString_UpTo10(int v);
    static std::string intToFormattedString_AddZerosInfront(int valIn, int stringLenIn);
    static std::string stringToLowerCase(std::string s);
    static std::string getTimeStamp_ForFileName();
    // The invariant ("C") general float text used by records and size tags: shortest round-trip form.
    static std::string floatToInvariantString(float v);

    // ---- Developer log -------------------------------------------------------------------------------
    static void log(std::string_view msgIn);
    static void log(std::string_view msgIn, bool addRandomNum);

    // ---- Other ---------------------------------------------------------------------------------------
    static void goToWebsite(std::string websiteIn, bool autoCheckHttpAndAdd);
    static std::string goToWebsite_ResolveAddress(std::string websiteIn, bool autoCheckHttpAndAdd);
    static void ormet_RefreshResources() {}

    // ---- Universal timers and shared animation values -----------------------------------------------
    static constexpr int mUniversalTimeLeft_100ms = 0;
    static constexpr int mUniversalTimeLeft_250ms = 1;
    static constexpr int mUniversalTimeLeft_500ms = 2;
    static constexpr int mUniversalTimeLeft_750ms = 3;
    static constexpr int mUniversalTimeLeft_1000ms = 4;
    static constexpr int mUniversalTimeLeft_1500ms = 5;
    static constexpr int mUniversalTimeLeft_5000ms = 6;
    static constexpr int mUniversalTimeLeft_TotalTimers = 7;
    static constexpr std::array<float, 7> UNIVERSAL_TIMER_PERIODS = {0.1f, 0.25f, 0.5f, 0.75f, 1.0f, 1.5f, 5.0f};

    inline static std::array<bool, 7> mUniversalTimeLeft_ActiveThisFrame{};
    inline static std::array<bool, 7> mUniversalTimeLeft_TOGGLE{};
    inline static std::array<float, 7> mUniversalTimeLeft{};
    inline static float mUniversalTimeLeft_Counter_250ms = 0;
    inline static std::array<bool, 7> mUniversalTimeLeft_FIXED_UPDATE_ActiveThisFrame{};
    inline static std::array<bool, 7> mUniversalTimeLeft_FIXED_UPDATE_TOGGLE{};
    inline static std::array<float, 7> mUniversalTimeLeft_FIXED_UPDATE{};
    inline static float mUniversalTimeLeft_Counter_FIXED_UPDATE_250ms = 0;

    inline static cPercChanger mUniversalAnimationPercChanger_010_Slow{0, 0.04f, 0};
    inline static cPercChanger mUniversalAnimationPercChanger_010_Med{0, 1, 0};
    inline static cPercChanger mUniversalAnimationPercChanger_010_Fast{0, 2, 0};
    inline static float mUniversalAnimationMult_250ms = 0;
    inline static float mUniversalAnimationMult_1000ms = 0;

    static void updateUniversalTimeLeft();
    static void updateUniversalTimeLeft_FIXED_UPDATE();
    static void updateUniversalTimeLeft_Timer(int i, float multIn);
    static void updateUniversalTimeLeft_Timer_FIXED_UPDATE(int i, float multIn);
    // The set updates with an explicit step length (the frame loop passes the engine's delta time).
    static void updateUniversalTimeLeft_WithDelta(float dt);
    static void updateUniversalTimeLeft_FIXED_UPDATE_WithDelta(float dt);
    static void universalAnimation_Init();
    static void universalAnimation_Update();
    static void universalAnimation_UpdateWithDelta(float dt);
    // A century of play: the played-time and speed-run clocks stop at PLAYED_TIME_HOURS_MAX:59:59 and a save's
    // clock beyond it is damage, so a clock the game wrote is always one the reader takes back.
    static constexpr int PLAYED_TIME_HOURS_MAX = 876000;
    // Hours 0 to the bound, minutes and seconds within their minute and hour; false for NaN seconds.
    static bool playedTime_IsValid(int h, int m, double s);
    // The bound of every count a save carries and play raises (cards owned, matches, fish caught): a read
    // refuses a count outside 0 to it, and raising one stops there instead of overflowing.
    static constexpr int32_t COUNTER_MAX = 999999999;
    static bool counter_IsValid(int64_t valueIn) { return valueIn >= 0 && valueIn <= COUNTER_MAX; }
    // One more, saturating at COUNTER_MAX; the new value.
    static int32_t counter_Increase(int32_t& counterIn) {
        if (counterIn < COUNTER_MAX) ++counterIn;
        return counterIn;
    }
    // One second more on the one-second tick, stopping at the bound.
    static void updateTimePlayedGame(int& h, int& m, int& s);
    // Back to the start-of-program values: the universal timers and the resource caches (tests only;
    // nothing in the game resets the timers).
    static void resetAllForTest();

#define LORWYCK_UNIVERSAL_QUERIES(N)                                                                                   \
    static bool isUniversalTimeActiveThisFrame_##N##ms() {                                                             \
        return mUniversalTimeLeft_ActiveThisFrame[mUniversalTimeLeft_##N##ms];                                         \
    }                                                                                                                  \
    static bool getUniversalTimeTOGGLE_##N##ms() {                                                                     \
        return mUniversalTimeLeft_TOGGLE[mUniversalTimeLeft_##N##ms];                                                  \
    }                                                                                                                  \
    static bool isUniversalTimeActiveThisFrame_FIXED_UPDATE_##N##ms() {                                                \
        return mUniversalTimeLeft_FIXED_UPDATE_ActiveThisFrame[mUniversalTimeLeft_##N##ms];                            \
    }                                                                                                                  \
    static bool getUniversalTimeTOGGLE_FIXED_UPDATE_##N##ms() {                                                        \
        return mUniversalTimeLeft_FIXED_UPDATE_TOGGLE[mUniversalTimeLeft_##N##ms];                                     \
    }
    LORWYCK_UNIVERSAL_QUERIES(100)
    LORWYCK_UNIVERSAL_QUERIES(250)
    LORWYCK_UNIVERSAL_QUERIES(500)
    LORWYCK_UNIVERSAL_QUERIES(750)
    LORWYCK_UNIVERSAL_QUERIES(1000)
    LORWYCK_UNIVERSAL_QUERIES(1500)
    LORWYCK_UNIVERSAL_QUERIES(5000)
#undef LORWYCK_UNIVERSAL_QUERIES

    // ---- Text-record field helpers --------------------------------------------------------------------
    // Records are written and read in the invariant number format whatever the user's locale. The
    // standard separator is U+00EF, two bytes in UTF-8; a separator is one character (code point).
    static constexpr std::string_view SEPARATOR = "\xC3\xAF";

    static std::string subData(const std::string& valueIn, std::string_view spliceString);
    static std::string subData(bool valueIn, std::string_view spliceString);
    static void subData(std::string& appendStringIn, const std::string& valueIn, std::string_view spliceString);
    static void subData(std::string& appendStringIn, const char* valueIn, std::string_view spliceString);
    static void subData(std::string& appendStringIn, int valueIn, std::string_view spliceString);
    static void subData(std::string& appendStringIn, bool valueIn, std::string_view spliceString);
    static void subDataFloat(std::string& appendStringIn, float valueIn, std::string_view spliceString);
    static void subDataLong(std::string& appendStringIn, int64_t valueIn, std::string_view spliceString);

    static std::string parseSub(std::string& stringIn, std::string_view spliceString);
    static void parseSub(std::string& insertIntoStringIn, std::string& stringIn, std::string_view spliceString);
    static int parseSubInt(std::string& stringIn, std::string_view spliceString);
    static int64_t parseSubLong(std::string& stringIn, std::string_view spliceString);
    static float parseSubFloat(std::string& stringIn, std::string_view spliceString);
    static bool parseSubBool(std::string& stringIn, std::string_view spliceString);
    static bool parseSubBool_SLOWSPECIALCASE_MIGHTBESAVEDASWORD(std::string& stringIn, std::string_view spliceString);
    // The first character (code point) of the working string, removed from it.
    static std::string parseFirstChar(std::string& stringIn);

    // Invariant number parsing of one whole field; throws std::invalid_argument on a bad field.
    static int parseIntInvariant(std::string_view s);
    static int64_t parseLongInvariant(std::string_view s);
    static float parseFloatInvariant(std::string_view s);

    // ---- Screen, camera size and resource shortcuts ---------------------------------------------------
    inline static cRect mScreenRect{0, 0, 1280, 720};
    inline static pf::Rectf mScreenRect_SafeArea{0, 0, 1280, 720};
    inline static float mOrmetW = 1;
    inline static float mOrmetH = 1;
    inline static float mOrmetWHalf = 1;
    inline static float mOrmetHHalf = 1;
    inline static float mOrmetHOverW = 1;

    static constexpr pf::Vec2 VECTOR2_N{0, 1};
    static constexpr pf::Vec2 VECTOR2_E{1, 0};
    static constexpr pf::Vec2 VECTOR2_S{0, -1};
    static constexpr pf::Vec2 VECTOR2_W{-1, 0};
    static constexpr pf::Vec2 VECTOR2_N_NONORMET{0, -1};
    static constexpr pf::Vec2 VECTOR2_S_NONORMET{0, 1};
    static constexpr pf::Vec2 VECTOR2_NE{0.70710677f, 0.70710677f};
    static constexpr pf::Vec2 VECTOR2_NW{-0.70710677f, 0.70710677f};
    static constexpr pf::Vec2 VECTOR2_SE{0.70710677f, -0.70710677f};
    static constexpr pf::Vec2 VECTOR2_SW{-0.70710677f, -0.70710677f};

    static void init_SetScreenRectAgain();
    static void setOrmetCameraWH(float wIn, float hIn);
    static int screen_GetW() {
        return mScreenRect.getWInt();
    }
    static int screen_GetH() {
        return mScreenRect.getHInt();
    }
    static int screen_GetHalfW() {
        return static_cast<int>(mScreenRect.getWFloat() * 0.5f);
    }
    static int screen_GetHalfH() {
        return static_cast<int>(mScreenRect.getHFloat() * 0.5f);
    }
    static int screen_GetH_SafeArea(float extraSafeZoneMultIn);
    static int screen_GetHalfW_SafeArea(float extraSafeZoneMultIn);
    static int screen_GetHalfH_SafeArea(float extraSafeZoneMultIn);

    static bool worldToScreenPosition(pf::Vec2 positionIn, int& xIn, int& yIn);
    static pf::Vec2 worldToScreenPosition(pf::Vec2 positionIn);
    static float windowOrButtonPositionToScreen(float valIn);

    // Scales a world sprite to cover (or fit inside) the camera's view.
    static void sprite_SetScaleToFillScreen(pf::SpriteRenderer* sr, bool keepAspectRatioIn, float extraMultIn,
                                            bool dontLetWSpillOver);
    // The scale sprite_SetScaleToFillScreen applies to a sprite of the given world size.
    static pf::Vec2 sprite_CalcScaleToFillScreen(float spriteW, float spriteH, bool keepAspectRatioIn,
                                                 float extraMultIn, bool dontLetWSpillOver);

    // Sizes a window image to cover the screen (the last argument is kept for callers; it does nothing).
    static void image_SetScaleToFillScreen(pf::Image* image, bool keepAspectRatioIn, float extraMultIn,
                                           bool dontLetWSpillOver);
    // The main menu's border bands along the top or bottom edge (SetAsW) or along a side (SetAsH).
    static void image_SetScaleToFillScreen_MainMenu_SetAsW(pf::Image* image, bool isTop, float extraMultIn);
    static void image_SetScaleToFillScreen_MainMenu_SetAsH(pf::Image* image, bool isLeft, float extraMultIn);

    // ---- Resources by path ----------------------------------------------------------------------------
    // Object templates are named by their resource path; an empty text is "none". Templates, clips and
    // textures are taken as the kind the caller expects: something of another kind at the path gives none
    // and one log line, so a mistyped content path can never hand out the wrong thing.
    static std::string gameObject_LoadPrefabFromPrefabFolder(const std::string& path);
    // nullptr (one warning) when no atlas index is at the path or it cannot be read.
    static pf::Atlas* spriteAtlas_LoadPrefabFromPrefabFolder(const std::string& path);
    // nullptr when nothing is at the path, or (one log line) when it is not a readable sound.
    static std::shared_ptr<pf::AudioClip> audioClip_LoadFromResources(const std::string& path);
    // A picture file at the path, or the region named by the last path part of the atlas at the rest
    // ("PC_KeyIcons/PC_E"); nullptr when neither matches.
    static pf::Sprite* sprite_LoadFromResources(const std::string& path);
    static pf::Sprite* gameObject_LoadSpriteFromResourcesFolder(const std::string& path) {
        return sprite_LoadFromResources(path);
    }
    // nullptr when nothing is at the path, or (one log line) when it is not a readable picture.
    static std::shared_ptr<pf::Texture32> texture_LoadFromResources(const std::string& path);
    // The whole texture as one sprite, pivot in the centre; the texture owns the sprite.
    static pf::Sprite* texture_ToSprite(pf::Texture32* texture, float pixelsPerUnit = 16);
    // Forgets the textures and sprites loaded by path (the test reset; a changed resource folder).
    static void resources_ClearCache();

    static pf::Object* gameObject_InstantiateFromPrefab(const std::string& templatePath);
    static pf::Object* gameObject_FindFromTag_SINGLE(const std::string& tag);
    static std::vector<pf::Object*> gameObject_FindFromTag_ARRAY(const std::string& tag);
    static void scene_Load(const std::string& sceneName);
    // A white sprite of one world unit (pivot in the centre, or at the middle of its left edge) for
    // plain coloured rectangles: fades, bars.
    static pf::Sprite* sprite_WhiteUnit();
    static pf::Sprite* sprite_WhiteUnitLeftPivot();
    // The scene name the last scene_Load asked for (tests read it when no scene runs).
    inline static std::string mLastSceneLoadRequested;

    // ---- Skeleton attachments ---------------------------------------------------------------------------
    // Change (or only tint) a slot's attachment; each returns whether the slot holds an attachment
    // afterwards (false without a skeleton, a slot or a slot of that name).
    static bool spine_ChangeAttachment(pf::Skeleton* skeleton, cSpineHelper_ManualSkin_EfficientSlot* slot,
                                       const std::string& newAttachmentNameIn, const cColor* colIn);
    static bool spine_ChangeAttachment_UI(pf::SkeletonGraphic* skeletonGraphic,
                                          cSpineHelper_ManualSkin_EfficientSlot* slot,
                                          const std::string& newAttachmentNameIn, const cColor* colIn);
    static bool spine_ChangeAttachment_ColorOnly(pf::Skeleton* skeleton, cSpineHelper_ManualSkin_EfficientSlot* slot,
                                                 const cColor* colIn);
    static bool spine_ChangeAttachment_ColorOnly_UI(pf::SkeletonGraphic* skeletonGraphic,
                                                    cSpineHelper_ManualSkin_EfficientSlot* slot, const cColor* colIn);
};
