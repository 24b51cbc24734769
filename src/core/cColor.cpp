/*
 * Defines the shared palette and flicker colours and does the arithmetic on single colours.
 * Palette entries are constants; the flicker colours are mutable and start as opaque white. Each
 * frame static_UpdateManual() passes the frame time down to static_UpdateFlicker(), which moves
 * one changer per flicker colour and copies its value into the alpha. toString() and
 * parseFromString() are a pair and must keep the same channel order and separator.
 */
#include "core/cColor.h"

#include <algorithm>

#include "core/cUtil.h"
#include "platform/Time.h"

// The palette is built in declaration order in this one file, so the arrays see their entries.
cColor cColor::mFlickerColor_SuperFast{1, 1, 1, 1};
cColor cColor::mFlickerColor_Fast{1, 1, 1, 1};
cColor cColor::mFlickerColor_Med{1, 1, 1, 1};
cColor cColor::mFlickerColor_Slow{1, 1, 1, 1};
cColor cColor::mFlickerColor_ItemGlow{1, 1, 1, 1};
// These entries use the out-of-255 form, so 57 is stored as 57 / 255, about 0.224. C++ does not
// fix the order of such initialisers between source files, so static initialisers elsewhere must
// not read the palette.
const cColor cColor::mColor_CardGame_BelongToPlayer1{true, 57, 104, 128, 255};
const cColor cColor::mColor_CardGame_BelongToPlayer2{true, 163, 70, 101, 255};
const cColor cColor::mColor_Invisible{0, 0, 0, 0};
const cColor cColor::mColor_Black{0, 0, 0, 1};
const cColor cColor::mColor_White{1, 1, 1, 1};
const cColor cColor::mColor_Text_Red{1, 0.35f, 0.35f, 1};
const cColor cColor::mColor_RedPure{1, 0, 0, 1};
const cColor cColor::mColor_Text_Green{0.5f, 1, 0.5f, 1};
const cColor cColor::mColor_Text_Blue{0.5f, 0.5f, 1, 1};
const cColor cColor::mColor_Blue_Light{0.7f, 0.7f, 1, 1};
const cColor cColor::mColor_Stamina{true, 181, 94, 255, 255};
const cColor cColor::mColor_CreatureName{true, 246, 226, 128, 255};
const cColor cColor::mColor_Gold{true, 255, 242, 98, 255};
const cColor cColor::mColor_SoulBind_Progress{true, 255, 226, 158, 255};
const cColor cColor::mColor_Green{true, 194, 255, 106, 255};
const cColor cColor::mColor_ItemType_Currency{true, 255, 246, 145, 255};
const cColor cColor::mColor_ItemType_Consumable{true, 240, 253, 188, 255};
const cColor cColor::mColor_ItemType_Weapon{true, 255, 176, 176, 255};
const cColor cColor::mColor_ItemType_Shield{true, 229, 229, 229, 255};
const cColor cColor::mColor_ItemType_ArmourAgile{true, 147, 255, 165, 255};
const cColor cColor::mColor_ItemType_ArmourHeavy{true, 255, 168, 118, 255};
const cColor cColor::mColor_ItemType_ArmourMagic{true, 147, 255, 246, 255};
const cColor cColor::mColor_SkinColor_00{true, 255, 242, 229, 255};
const cColor cColor::mColor_SkinColor_01{true, 255, 235, 220, 255};
const cColor cColor::mColor_SkinColor_02{true, 255, 228, 210, 255};
const cColor cColor::mColor_SkinColor_03{true, 255, 230, 197, 255};
const cColor cColor::mColor_SkinColor_04{true, 255, 211, 196, 255};
const cColor cColor::mColor_SkinColor_05{true, 255, 210, 181, 255};
const cColor cColor::mColor_SkinColor_06{true, 218, 183, 152, 255};
const cColor cColor::mColor_SkinColor_07{true, 196, 171, 150, 255};
const cColor cColor::mColor_SkinColor_08{true, 172, 154, 140, 255};
const cColor cColor::mColor_SkinColor_09{true, 160, 138, 122, 255};
const cColor cColor::mColor_SkinColor_10{true, 226, 226, 226, 255};
const cColor cColor::mColor_SkinColor_11{true, 183, 240, 199, 255};
const cColor cColor::mColor_SkinColor_12{true, 183, 235, 240, 255};
const cColor cColor::mColor_SkinColor_13{true, 240, 193, 250, 255};
const cColor cColor::mColor_SkinColor_14{true, 255, 145, 145, 255};
const cColor cColor::mColor_SkinColor_DarkRolls{true, 120, 50, 50, 255};
// Holds copies, not references. Indexes 0 to 14 match the number in the entry's name and index 15
// is the dark variant, so reordering changes which colour an index selects.
const std::array<cColor, 16> cColor::mColor_SkinColor_Array{
    mColor_SkinColor_00, mColor_SkinColor_01, mColor_SkinColor_02, mColor_SkinColor_03,
    mColor_SkinColor_04, mColor_SkinColor_05, mColor_SkinColor_06, mColor_SkinColor_07,
    mColor_SkinColor_08, mColor_SkinColor_09, mColor_SkinColor_10, mColor_SkinColor_11,
    mColor_SkinColor_12, mColor_SkinColor_13, mColor_SkinColor_14, mColor_SkinColor_DarkRolls};
const cColor cColor::mColor_HairColor_00{true, 224, 177, 150, 255};
const cColor cColor::mColor_HairColor_01{true, 220, 179, 125, 255};
const cColor cColor::mColor_HairColor_02{true, 210, 149, 70, 255};
const cColor cColor::mColor_HairColor_03{true, 145, 126, 101, 255};
const cColor cColor::mColor_HairColor_04{true, 125, 98, 63, 255};
const cColor cColor::mColor_HairColor_05{true, 84, 75, 63, 255};
const cColor cColor::mColor_HairColor_06{true, 218, 124, 109, 255};
const cColor cColor::mColor_HairColor_07{true, 185, 94, 54, 255};
const cColor cColor::mColor_HairColor_08{true, 125, 81, 81, 255};
const cColor cColor::mColor_HairColor_09{true, 146, 204, 128, 255};
const cColor cColor::mColor_HairColor_10{true, 102, 134, 70, 255};
const cColor cColor::mColor_HairColor_11{true, 240, 240, 240, 255};
const cColor cColor::mColor_HairColor_12{true, 195, 195, 195, 255};
const cColor cColor::mColor_HairColor_13{true, 140, 201, 218, 255};
const cColor cColor::mColor_HairColor_14{true, 68, 125, 141, 255};
// Index and name number agree here too, from 0 to 14. As with the skin array, the entries have to
// be defined above it.
const std::array<cColor, 15> cColor::mColor_HairColor_Array{
    mColor_HairColor_00, mColor_HairColor_01, mColor_HairColor_02, mColor_HairColor_03, mColor_HairColor_04,
    mColor_HairColor_05, mColor_HairColor_06, mColor_HairColor_07, mColor_HairColor_08, mColor_HairColor_09,
    mColor_HairColor_10, mColor_HairColor_11, mColor_HairColor_12, mColor_HairColor_13, mColor_HairColor_14};
// Alpha is lowered together with the colour channels, so greyed-out items also turn partly
// transparent.
const cColor cColor::mColor_GUI_GreyedOut{0.6f, 0.6f, 0.6f, 0.6f};
const cColor cColor::mColor_GUI_GreyedOut_ShopPrice{0.7f, 0.7f, 0.7f, 0.9f};

// The flag is ignored. Casting before the division matters, since integer division would turn
// every value below 255 into 0. Nothing is clamped: 510 gives 2.0.
cColor::cColor(bool, int r, int g, int b, int a)
    : mColor{static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
             static_cast<float>(a) / 255.0f} {}

// Limits each channel on its own, so (1.5, 0.5, -0.2, 1) becomes (1, 0.5, 0, 1); the ratio between
// channels is not kept.
void cColor::setSafeClamp(float r, float g, float b, float a) {
    mColor = {std::clamp(r, 0.0f, 1.0f), std::clamp(g, 0.0f, 1.0f), std::clamp(b, 0.0f, 1.0f),
              std::clamp(a, 0.0f, 1.0f)};
}

void cColor::copy(const cColor* src) {
    if (src) mColor = src->mColor;
}

// Darkens the source by multIn while raising its alpha by up to 0.6. With multIn 0.25, (0.8, 0.4,
// 1, 0.2) becomes (0.6, 0.3, 0.75, 0.35). A multIn of 0 gives the source clamped to 0..1, and 1
// gives black. A null source leaves this colour as it is. Passing this same colour as the source
// works, because each channel reads only its own old value.
void cColor::special_SetFromColor_AverageBetweenDarknessValueIn_ForLighting(const cColor* src, float multIn) {
    if (!src) return;
    float keep = 1.0f - multIn;
    mColor.r = std::clamp(src->mColor.r * keep, 0.0f, 1.0f);
    mColor.g = std::clamp(src->mColor.g * keep, 0.0f, 1.0f);
    mColor.b = std::clamp(src->mColor.b * keep, 0.0f, 1.0f);
    mColor.a = std::clamp(src->mColor.a + 0.6f * multIn, 0.0f, 1.0f);
}

// Takes the midpoint of each channel, alpha included: (1, 0, 0, 1) with (0, 0, 1, 0) gives (0.5,
// 0, 0.5, 0.5). Two colours within 0..1 give a result within 0..1, so no clamp is needed.
void cColor::average(const cColor& o) {
    mColor = {(mColor.r + o.mColor.r) * 0.5f, (mColor.g + o.mColor.g) * 0.5f, (mColor.b + o.mColor.b) * 0.5f,
              (mColor.a + o.mColor.a) * 0.5f};
}

// Tints channel by channel: white leaves the colour unchanged, and a factor with alpha 0.5 halves
// the alpha.
void cColor::multiply(const cColor& o) {
    mColor = {mColor.r * o.mColor.r, mColor.g * o.mColor.g, mColor.b * o.mColor.b, mColor.a * o.mColor.a};
}

std::string cColor::toString() const {
    std::string s;
    cUtil::subDataFloat(s, mColor.r, cUtil::SEPARATOR);
    cUtil::subDataFloat(s, mColor.g, cUtil::SEPARATOR);
    cUtil::subDataFloat(s, mColor.b, cUtil::SEPARATOR);
    cUtil::subDataFloat(s, mColor.a, cUtil::SEPARATOR);
    return s;
}

void cColor::parseFromString(std::string& s) {
    // The four reads stay separate statements because C++ does not fix the order in which function
    // arguments are evaluated; nested inside set(), the channels could be swapped. Storing after
    // the last read also means a malformed field leaves the old colour intact.
    float r = cUtil::parseSubFloat(s, cUtil::SEPARATOR);
    float g = cUtil::parseSubFloat(s, cUtil::SEPARATOR);
    float b = cUtil::parseSubFloat(s, cUtil::SEPARATOR);
    float a = cUtil::parseSubFloat(s, cUtil::SEPARATOR);
    set(r, g, b, a);
}

void cColor::static_UpdateFlicker(cColor& c, cPercChanger& p, float min, float max, float dt) {
    // A false result means the changer had nothing left to move, so the target flips to the other
    // end and movement resumes on the next call. The exact float comparison relies on the target
    // having been set from this same min value. A target that is neither end goes to min first.
    if (!p.updateLinear(dt)) p.setTarget(p.mTarget == min ? max : min);
    c.setA(p.mCurrent);
}

void cColor::static_UpdateManualWithDelta(float dt) {
    static_UpdateFlicker(mFlickerColor_SuperFast, mFlickerColor_SuperFast_PercChanger, 0, 1, dt);
    static_UpdateFlicker(mFlickerColor_Fast, mFlickerColor_Fast_PercChanger, 0, 1, dt);
    static_UpdateFlicker(mFlickerColor_Med, mFlickerColor_Med_PercChanger, 0, 1, dt);
    static_UpdateFlicker(mFlickerColor_Slow, mFlickerColor_Slow_PercChanger, 0, 1, dt);
    // The flips send the item glow to 0.4 and 1, while the other four go to 0 and 1, so its low
    // point stays visible.
    static_UpdateFlicker(mFlickerColor_ItemGlow, mFlickerColor_ItemGlow_PercChanger, 0.4f, 1, dt);
}

void cColor::static_UpdateManual() {
    static_UpdateManualWithDelta(pf::Time::deltaTime());
}

void cColor::resetAllForTest() {
    for (cColor* c : {&mFlickerColor_SuperFast, &mFlickerColor_Fast, &mFlickerColor_Med, &mFlickerColor_Slow,
                      &mFlickerColor_ItemGlow})
        c->set(1.0f, 1.0f, 1.0f, 1.0f);
    // The changers hold the progress of the animation, so resetting the colours alone would let
    // the next update restore the old alpha. These arguments repeat the initialisers in the class
    // and have to change with them.
    mFlickerColor_SuperFast_PercChanger = cPercChanger(1, 9, 0);
    mFlickerColor_Fast_PercChanger = cPercChanger(1, 4, 0);
    mFlickerColor_Med_PercChanger = cPercChanger(1, 2, 0);
    mFlickerColor_Slow_PercChanger = cPercChanger(1, 1, 0);
    mFlickerColor_ItemGlow_PercChanger = cPercChanger(1, 0.9f, 0);
}
