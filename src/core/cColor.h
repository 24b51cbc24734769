/*
 * Wraps one cEngineColor as a mutable colour value and hangs the game's shared colours on the
 * class as statics. Constructors and plain setters store what they are given; only setSafeClamp()
 * and the lighting method limit channels to 0..1. Each flicker colour is paired with a changer
 * that carries its animation, and because both are shared, everything that reads a flicker colour
 * sees the same phase. Fixed colours come in two types, cColor and cEngineColor, and the second
 * needs an explicit conversion to become the first.
 */
#pragma once

#include <array>
#include <string>

#include "core/cEngineColor.h"
#include "core/cPercChanger.h"

// The game's colour value: four float channels with setters, clamping, mixing and a text form, plus the
// named palette and the five animated flicker colours. Palette colours are values: taking one gives a
// copy, so fading a label can never change the palette.
class cColor {
public:
    cEngineColor mColor{1, 1, 1, 1};

    // Gives opaque white through the member initialiser, not black or transparent.
    cColor() = default;
    cColor(float r, float g, float b, float a) : mColor{r, g, b, a} {}
    // Channels out of 255; the flag only selects this form.
    cColor(bool isOutOf255, int r, int g, int b, int a);
    // Explicit, so a cEngineColor constant never turns into a cColor unnoticed; callers write
    // cColor(constant).
    explicit cColor(const cEngineColor& c) : mColor(c) {}

    float r() const { return mColor.r; }
    float g() const { return mColor.g; }
    float b() const { return mColor.b; }
    float a() const { return mColor.a; }

    void set(const cEngineColor& c) { mColor = c; }
    void set(float r, float g, float b, float a) { mColor = {r, g, b, a}; }
    // The casts pick the float overload; without them this would call itself forever. Because both
    // overloads exist, four int arguments, or floats mixed with doubles, are ambiguous and do not
    // compile. Use one type throughout, such as 1.0f.
    void set(double r, double g, double b, double a) { set(float(r), float(g), float(b), float(a)); }
    // Alpha keeps its current value, so a faded label can be recoloured without becoming opaque.
    void set(float r, float g, float b) {
        mColor.r = r;
        mColor.g = g;
        mColor.b = b;
    }
    void setR(float v) { mColor.r = v; }
    void setG(float v) { mColor.g = v; }
    void setB(float v) { mColor.b = v; }
    void setA(float v) { mColor.a = v; }
    void setSafeClamp(float r, float g, float b, float a);
    // A missing source leaves the colour unchanged.
    void copy(const cColor* src);
    // Reads only the four channels, so copying from a derived colour such as cColorChanger does
    // not take over its targets or speeds.
    void copy(const cColor& src) { mColor = src.mColor; }
    // multIn is the amount of darkening, expected in 0..1: 0 keeps the source's colour channels
    // and 1 makes them black.
    void special_SetFromColor_AverageBetweenDarknessValueIn_ForLighting(const cColor* src, float multIn);
    void average(const cColor& o);
    void multiply(const cColor& o);

    // Text record of the four channels (invariant floats, standard separator).
    std::string toString() const;
    // Throws std::invalid_argument on a malformed field.
    void parseFromString(std::string& s);

    // Looks at the channels alone, so a cColorChanger equals a plain colour of the same value even
    // while it is still heading for another target.
    bool operator==(const cColor& o) const { return mColor == o.mColor; }

    // Advances the five flicker colours; the entry object calls it once per frame.
    static void static_UpdateManual();
    // Takes the time step from the caller, which allows the flicker to be advanced by a chosen
    // amount without the platform clock.
    static void static_UpdateManualWithDelta(float dt);
    // Moves one colour's alpha back and forth between min and max; red, green and blue are not
    // touched.
    static void static_UpdateFlicker(cColor& c, cPercChanger& p, float min, float max, float dt);
    // Flicker colours back to their start (tests).
    static void resetAllForTest();

    // ---- Animated flicker colours (alpha animated) ----
    static cColor mFlickerColor_SuperFast;
    // The second argument is the speed. The five changers use 9, 4, 2, 1 and 0.9, so the item glow
    // is the slowest. resetAllForTest() repeats these values.
    inline static cPercChanger mFlickerColor_SuperFast_PercChanger{1, 9, 0};
    static cColor mFlickerColor_Fast;
    inline static cPercChanger mFlickerColor_Fast_PercChanger{1, 4, 0};
    static cColor mFlickerColor_Med;
    inline static cPercChanger mFlickerColor_Med_PercChanger{1, 2, 0};
    static cColor mFlickerColor_Slow;
    inline static cPercChanger mFlickerColor_Slow_PercChanger{1, 1, 0};
    static cColor mFlickerColor_ItemGlow;
    inline static cPercChanger mFlickerColor_ItemGlow_PercChanger{1, 0.9f, 0};

    // ---- The named palette ----
    static const cColor mColor_CardGame_BelongToPlayer1;
    static const cColor mColor_CardGame_BelongToPlayer2;
    static const cColor mColor_Invisible;
    static const cColor mColor_Black;
    static const cColor mColor_White;
    static const cColor mColor_Text_Red;
    static const cColor mColor_RedPure;
    static const cColor mColor_Text_Green;
    static const cColor mColor_Text_Blue;
    static const cColor mColor_Blue_Light;
    static const cColor mColor_Stamina;
    // cEngineColor is a complete type here, so its constants can be defined in place. cColor is
    // still incomplete inside its own body, which is why the cColor entries are only declared here
    // and get their values in the source file.
    static constexpr cEngineColor mColor_ButtonGreyedOut{0.8f, 0.8f, 0.8f, 0.3f};
    static constexpr cEngineColor mColor_ButtonGreyedOut_SolidAlpha{0.6f, 0.6f, 0.6f, 1};
    static const cColor mColor_CreatureName;
    static const cColor mColor_Gold;
    static const cColor mColor_SoulBind_Progress;
    static const cColor mColor_Green;
    static const cColor mColor_ItemType_Currency;
    static const cColor mColor_ItemType_Consumable;
    static const cColor mColor_ItemType_Weapon;
    static const cColor mColor_ItemType_Shield;
    static const cColor mColor_ItemType_ArmourAgile;
    static const cColor mColor_ItemType_ArmourHeavy;
    static const cColor mColor_ItemType_ArmourMagic;
    static const cColor mColor_SkinColor_00;
    static const cColor mColor_SkinColor_01;
    static const cColor mColor_SkinColor_02;
    static const cColor mColor_SkinColor_03;
    static const cColor mColor_SkinColor_04;
    static const cColor mColor_SkinColor_05;
    static const cColor mColor_SkinColor_06;
    static const cColor mColor_SkinColor_07;
    static const cColor mColor_SkinColor_08;
    static const cColor mColor_SkinColor_09;
    static const cColor mColor_SkinColor_10;
    static const cColor mColor_SkinColor_11;
    static const cColor mColor_SkinColor_12;
    static const cColor mColor_SkinColor_13;
    static const cColor mColor_SkinColor_14;
    static const cColor mColor_SkinColor_DarkRolls;
    // The size has to follow the initialiser list: too many entries fail to compile, while missing
    // ones silently become default white.
    static const std::array<cColor, 16> mColor_SkinColor_Array;
    static const cColor mColor_HairColor_00;
    static const cColor mColor_HairColor_01;
    static const cColor mColor_HairColor_02;
    static const cColor mColor_HairColor_03;
    static const cColor mColor_HairColor_04;
    static const cColor mColor_HairColor_05;
    static const cColor mColor_HairColor_06;
    static const cColor mColor_HairColor_07;
    static const cColor mColor_HairColor_08;
    static const cColor mColor_HairColor_09;
    static const cColor mColor_HairColor_10;
    static const cColor mColor_HairColor_11;
    static const cColor mColor_HairColor_12;
    static const cColor mColor_HairColor_13;
    static const cColor mColor_HairColor_14;
    static const std::array<cColor, 15> mColor_HairColor_Array;
    // The four entity name colours are all opaque white, so the kinds cannot be told apart by
    // these values until one is changed.
    static constexpr cEngineColor mOrmetColor_EntityName_Regular{1, 1, 1, 1};
    static constexpr cEngineColor mOrmetColor_EntityName_Merchant{1, 1, 1, 1};
    static constexpr cEngineColor mOrmetColor_EntityName_Quest{1, 1, 1, 1};
    static constexpr cEngineColor mOrmetColor_EntityName_Boss{1, 1, 1, 1};
    static constexpr cEngineColor mOrmetColor_Text_Gold{1, 0.96f, 0.36f, 1};
    static constexpr cEngineColor mOrmetColor_Text_Grey{0.7f, 0.7f, 0.7f, 1};
    static constexpr cEngineColor mOrmetColor_GUI_White{1, 1, 1, 1};
    // Same numbers as mColor_GUI_GreyedOut but a separate constant, so changing one leaves the
    // other as it was.
    static constexpr cEngineColor mOrmetColor_GUI_GreyedOut{0.6f, 0.6f, 0.6f, 0.6f};
    static const cColor mColor_GUI_GreyedOut;
    static const cColor mColor_GUI_GreyedOut_ShopPrice;
};
