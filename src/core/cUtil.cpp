/*
 * Implements a set of static helpers that share state instead of owning objects. The random
 * helpers all end in one global generator, so the order of draws matters across the whole program.
 * The timer updates clear and set per-frame flags that other code then reads, including the
 * played-time clock, which has to run after them in the same frame. The record helpers come in
 * pairs: the writers append a value and a separator, and the readers take one such field off the
 * front of a working string. The camera size set here feeds the scale calculation at the end.
 */
#include "core/cUtil.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"

// ---------------------------------------------------------------------------------------------------
// Random draws

int cUtil::randomInt(int min, int maxExclusive) {
    return pf::Random::global().range(min, maxExclusive);
}

int cUtil::randomInt(int maxExclusive) {
    return randomInt(0, maxExclusive);
}

// The lower bound is ignored when maxExclusive is below 2: the answer is then 0 without a draw,
// even for a min of 1. This lets callers pass the size of an empty or one-item list and get index
// 0, so an empty list still needs its own check.
int cUtil::randomInt_CheckMax_Use0If1(int min, int maxExclusive) {
    if (maxExclusive < 2) return 0;
    return randomInt(min, maxExclusive);
}

float cUtil::randomFloat(float min, float maxInclusive) {
    return pf::Random::global().range(min, maxInclusive);
}

// Only the lower bound is raised to 0. The upper one is passed on as it is, so callers should give
// a maximum of 0 or more.
float cUtil::randomFloat_CheckMinNotBelow0(float min, float maxInclusive) {
    return randomFloat(std::max(min, 0.0f), maxInclusive);
}

bool cUtil::randomChance(float probabilityIn) {
    return randomMult() <= probabilityIn;
}

bool cUtil::checkChance(float probabilityIn0to1) {
    return randomMult() <= probabilityIn0to1;
}

bool cUtil::randomBool() {
    return randomMult() >= 0.5f;
}

float cUtil::randomFloat1orMinus1() {
    return randomMult() >= 0.5f ? -1.0f : 1.0f;
}

float cUtil::randomFloat0or1() {
    return randomMult() >= 0.5f ? 0.0f : 1.0f;
}

// The single draw behind the chance, bool and sign helpers. Each call takes one value from the
// shared generator, so adding or removing a call shifts every later result of a seeded run.
float cUtil::randomMult() {
    return pf::Random::global().value();
}

float cUtil::randomAngle_Degrees() {
    return randomFloat(0, 360);
}

float cUtil::randomAngle_Radians() {
    return randomFloat(0, PI2);
}

// Draws between 0 and a share of the value and keeps the value's sign. For -10 and 0.5 it draws
// from 0 to 5 and negates, giving -5 to 0; the two negations keep the range's lower end below its
// upper end.
float cUtil::getRandomPercentOfVal(float valIn, float percentRangeIn) {
    if (valIn >= 0) return randomFloat(0, valIn * percentRangeIn);
    return -randomFloat(0, -valIn * percentRangeIn);
}

// Scales by a factor centred on 1: 100 with 0.1 gives a result between 90 and 110. The argument is
// half the width of the whole range.
float cUtil::adjustRandomPlusMinusPercent(float valIn, float halfPercentRangeIn) {
    return valIn * randomFloat(1 - halfPercentRangeIn, 1 + halfPercentRangeIn);
}

// ---------------------------------------------------------------------------------------------------
// Platform tests

bool cUtil::isPC() {
    return mPlatformType == Platform::OSXPlayer || mPlatformType == Platform::WindowsPlayer ||
           mPlatformType == Platform::LinuxPlayer || mPlatformType == Platform::WindowsEditor;
}

// Phones only. The Switch is neither mobile here nor a PC, though the touch test below includes
// it.
bool cUtil::isMobile() {
    return mPlatformType == Platform::Android || mPlatformType == Platform::IPhonePlayer;
}

bool cUtil::isIOS() {
    return mPlatformType == Platform::IPhonePlayer;
}

bool cUtil::useTouchInsteadOfMouse_SLOW() {
    return mPlatformType == Platform::Android || mPlatformType == Platform::IPhonePlayer ||
           mPlatformType == Platform::Switch;
}

// The first call decides and the answer is kept for the rest of the run; later calls return it
// whatever names they pass. Both names must match, compared in lower case.
bool cUtil::isNvidiaShield_FromDevice(std::string deviceModel, std::string deviceName) {
    if (!mNVidiaShield_TestDone) {
        deviceModel = stringToLowerCase(deviceModel);
        deviceName = stringToLowerCase(deviceName);
        mNVidiaShield_IsShield =
            deviceModel.find("nvidia") != std::string::npos && deviceName.find("shield") != std::string::npos;
        mNVidiaShield_TestDone = true;
    }
    return mNVidiaShield_IsShield;
}

// A desktop reports no device model of its own.
bool cUtil::isNvidiaShield() {
    return isNvidiaShield_FromDevice("", "");
}

// ---------------------------------------------------------------------------------------------------
// Clamping and arithmetic

float cUtil::correctFloat(float valIn, float minVal, float maxVal) {
    // NaN fails both comparisons and comes back unchanged, so clamping does not remove it. The
    // lower bound is tested first and wins if the bounds are given in the wrong order and the
    // value is below both.
    if (valIn < minVal) return minVal;
    if (valIn > maxVal) return maxVal;
    return valIn;
}

int cUtil::correctInt(int valIn, int minVal, int maxVal) {
    if (valIn < minVal) return minVal;
    if (valIn > maxVal) return maxVal;
    return valIn;
}

int64_t cUtil::correctLong(int64_t valIn, int64_t minVal, int64_t maxVal) {
    if (valIn < minVal) return minVal;
    if (valIn > maxVal) return maxVal;
    return valIn;
}

float cUtil::getFloatDecimalPointValueOnly(float valIn) {
    return std::trunc(valIn) - valIn;
}

float cUtil::distanceBetweenTwoPoints(float x1, float y1, float x2, float y2) {
    return std::sqrt(distanceBetweenTwoPoints_NOSQUAREROOT(x1, y1, x2, y2));
}

// Returns the squared distance, which is cheaper when only comparing. Compare it with a squared
// radius: points 3 and 4 apart give 25, so a reach of 5 is tested against 25.
float cUtil::distanceBetweenTwoPoints_NOSQUAREROOT(float x1, float y1, float x2, float y2) {
    float dx = x2 - x1, dy = y2 - y1;
    return dx * dx + dy * dy;
}

float cUtil::distanceBetweenTwoPoints_NOSQUAREROOT(pf::Vec2 a, pf::Vec2 b) {
    return distanceBetweenTwoPoints_NOSQUAREROOT(a.x, a.y, b.x, b.y);
}

// The weights multiply the squared differences, not the differences themselves. To make the y axis
// count double in distance, yWeight has to be 4.
float cUtil::distanceBetweenTwoPoints_NOSQUAREROOT_ADDWEIGHT(pf::Vec2 a, pf::Vec2 b, float xWeight, float yWeight) {
    float dx = b.x - a.x, dy = b.y - a.y;
    return dx * dx * xWeight + dy * dy * yWeight;
}

// The direction from p1 to p2 in degrees, from -180 to 180, with 0 along positive x. From (0, 0)
// to (0, 1) is 90. The factor is 180 divided by pi.
float cUtil::angleBetweenTwoPoints(pf::Vec2 p1, pf::Vec2 p2) {
    return std::atan2(p2.y - p1.y, p2.x - p1.x) * 57.29578f;
}

namespace {
// A sorting order from a position that is not a number or lies far off any map stays inside an int.
int sortingOrderOf(float valueIn) {
    // Only NaN is unequal to itself. It must be caught before the clamp, which would pass it on to
    // the cast.
    if (!(valueIn == valueIn)) return 0;
    // Converting a float outside the int range is undefined, and the limits of two thousand
    // million lie just inside that range.
    return static_cast<int>(std::clamp(valueIn, -2.0e9f, 2.0e9f));
}
} // namespace

// Ten order steps per map unit, with the rest cut off: 12.34 becomes 123. Objects less than a
// tenth apart can share an order.
int cUtil::calcSortingOrderFromMapPosition(float mapYIn) {
    return sortingOrderOf(mapYIn * 10.0f);
}

int cUtil::calcSortingOrderFromOrmetPosition(float posYIn) {
    return sortingOrderOf(posYIn * -10.0f);
}

// Turns current one step towards target along the shorter way round. Both arguments are changed:
// each is first brought into 0 up to but not including a full turn, because the comparison below
// relies on that range.
void cUtil::ensureTwoAnglesAreWithinCircle_UpdateCurrent_Radians(float& current, float& target, float updateAmount) {
    while (current < 0)
        current += PI2;
    while (current >= PI2)
        current -= PI2;
    while (target < 0)
        target += PI2;
    while (target >= PI2)
        target -= PI2;
    bool up;
    // The plain difference tells which way is shorter. From 0.1 to 6.2 it is 6.1, more than pi, so
    // the turn goes down through 0; from 6.2 to 0.1 it goes up through the full turn.
    if (target > current) {
        up = target - current <= PI;
    } else {
        up = current - target > PI;
    }
    // The step is applied after wrapping, so current can end slightly outside the circle until the
    // next call brings it back.
    current += up ? updateAmount : -updateAmount;
}

// ---------------------------------------------------------------------------------------------------
// Formatting (invariant culture: ',' groups thousands, '.' is the decimal point)

namespace {
std::string groupThousands(int64_t v) {
    bool negative = v < 0;
    // Work on the magnitude as unsigned so the most negative value does not overflow.
    uint64_t mag = negative ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    std::string digits = std::to_string(mag);
    std::string out;
    int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; i++) {
        out += digits[i];
        // Digits still to come after this one. A comma follows when they form whole groups of
        // three: in 1234567 that happens after the 1 (6 left) and after the 4 (3 left), giving
        // 1,234,567. The last digit has 0 left and gets none.
        int left = n - 1 - i;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return negative ? "-" + out : out;
}

// The custom format "#.0" / "#.00": no digit before the point when the integer part is 0.
std::string customDecimals(float v, int decimals) {
    std::string s = fmt::format("{:.{}f}", static_cast<double>(v), decimals);
    bool negative = !s.empty() && s[0] == '-';
    std::string body = negative ? s.substr(1) : s;
    if (body.size() >= 2 && body[0] == '0' && body[1] == '.') body = body.substr(1);
    // A value that rounds to zero carries no sign.
    bool allZero = std::all_of(body.begin(), body.end(), [](char c) { return c == '0' || c == '.'; });
    // With one decimal, -0.04 is formatted as -0.0; its digits are all zero, so the sign is
    // dropped and the text ends as 0.0.
    std::string out = (negative && !allZero) ? "-" + body : body;
    if (out.size() >= 2 && (out[0] == '.' || out[0] == ',')) out = "0" + out;
    return out;
}
} // namespace

std::string cUtil::intToFormattedString(int v) {
    return groupThousands(v);
}

std::string cUtil::longToFormattedString(int64_t v) {
    return groupThousands(v);
}

std::string cUtil::floatToString1DP(float v) {
    return customDecimals(v, 1);
}

std::string cUtil::floatToString2DP(float v) {
    return customDecimals(v, 2);
}

// Gives a percentage with two decimals, cut off and not rounded: 0.12345 becomes 1234 and then
// 12.34. The scaled value must fit an int.
float cUtil::floatTo2DecPlace_ThenPercent(float fIn) {
    return static_cast<float>(static_cast<int>(fIn * 10000.0f)) / 100.0f;
}

// The cast cuts towards zero, so 0.999 shows as 99 and 100 appears only once the scaled value
// reaches it.
int cUtil::floatToPercentInt(float fIn) {
    return static_cast<int>(fIn * 100.0f);
}

// Numbers outside 0 to 10 fall back to ordinary digits, which also keeps the table index in range.
std::string cUtil::intToRomanNumberalString_UpTo10(int v) {
    static const char* roman[] = {"0", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};
    if (v >= 0 && v <= 10) return roman[v];
    return std::to_string(v);
}

// The length is a minimum: 7 with length 3 becomes 007, while 1234 stays as it is.
std::string cUtil::intToFormattedString_AddZerosInfront(int valIn, int stringLenIn) {
    std::string s = std::to_string(valIn);
    if (static_cast<int>(s.size()) < stringLenIn) s.insert(0, static_cast<size_t>(stringLenIn) - s.size(), '0');
    return s;
}

std::string cUtil::stringToLowerCase(std::string s) {
    // The lambda takes an unsigned char because tolower is undefined for negative values, which
    // bytes above 127 can be in a plain char.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string cUtil::getTimeStamp_ForFileName() {
    // The clock is read once, so all parts of the name belong to the same moment.
    auto t = pf::localNow();
    // "yyyy-dd-M--HH-mm-ss": day before month, month without a leading zero.
    return fmt::format("{:04}-{:02}-{}--{:02}-{:02}-{:02}", t.year, t.day, t.month, t.hour, t.minute, t.second);
}

std::string cUtil::floatToInvariantString(float v) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof(buf), v);
    // to_chars writes no terminating zero, so the end pointer sets the length. The buffer is far
    // larger than the shortest form of a float needs.
    return std::string(buf, res.ptr);
}

// ---------------------------------------------------------------------------------------------------
// Developer log

void cUtil::log(std::string_view msgIn) {
    pf::logInfo(msgIn);
}

void cUtil::log(std::string_view msgIn, bool addRandomNum) {
    if (!addRandomNum) {
        log(msgIn);
        return;
    }
    // The suffix, 0 to 1999, comes from the shared generator, so logging this way also moves the
    // sequence that other draws depend on.
    log(fmt::format("{} : {}", msgIn, randomInt(0, 2000)));
}

std::string cUtil::goToWebsite_ResolveAddress(std::string websiteIn, bool autoCheckHttpAndAdd) {
    if (autoCheckHttpAndAdd && stringToLowerCase(websiteIn).rfind("http://", 0) != 0) websiteIn = "http://" + websiteIn;
    return websiteIn;
}

// ---------------------------------------------------------------------------------------------------
// Universal timers

namespace {
// Counts one timer down and records each period that has run out. The caller clears the active
// flag first; this function only ever sets it. The references let the frame set and the fixed-step
// set share the code while keeping separate state.
void advanceTimer(int i, float dt, float multIn, std::array<bool, 7>& active, std::array<bool, 7>& toggle,
                  std::array<float, 7>& left, float& counter250) {
    left[i] -= dt * multIn;
    float period = cUtil::UNIVERSAL_TIMER_PERIODS[i];
    // A long step can cover several periods, and the remainder is carried over so the timer does
    // not drift. With a period of 0.25, 0.1 left and a step of 0.4, the time goes to -0.3, -0.05
    // and 0.2: two ticks, the toggle back where it was, and the flag set once.
    while (left[i] <= 0) {
        toggle[i] = !toggle[i];
        active[i] = true;
        left[i] += period;
        // Only the 250 ms timer moves this counter, which steps through 0, 0.25, 0.5 and 0.75 and
        // then returns to 0. Quarters are exact in a float, so the comparison with 1 is reliable.
        if (i == cUtil::mUniversalTimeLeft_250ms) {
            counter250 += 0.25f;
            if (counter250 >= 1.0f) counter250 = 0;
        }
    }
}
} // namespace

// Advances a single timer, with multIn scaling its speed. It works on the same state as the update
// of the whole set, so using both in one frame counts the time twice for this timer. The index
// must be one of the seven timer constants.
void cUtil::updateUniversalTimeLeft_Timer(int i, float multIn) {
    mUniversalTimeLeft_ActiveThisFrame[i] = false;
    advanceTimer(i, pf::Time::deltaTime(), multIn, mUniversalTimeLeft_ActiveThisFrame, mUniversalTimeLeft_TOGGLE,
                 mUniversalTimeLeft, mUniversalTimeLeft_Counter_250ms);
}

void cUtil::updateUniversalTimeLeft_Timer_FIXED_UPDATE(int i, float multIn) {
    mUniversalTimeLeft_FIXED_UPDATE_ActiveThisFrame[i] = false;
    advanceTimer(i, pf::Time::fixedDeltaTime(), multIn, mUniversalTimeLeft_FIXED_UPDATE_ActiveThisFrame,
                 mUniversalTimeLeft_FIXED_UPDATE_TOGGLE, mUniversalTimeLeft_FIXED_UPDATE,
                 mUniversalTimeLeft_Counter_FIXED_UPDATE_250ms);
}

void cUtil::updateUniversalTimeLeft_WithDelta(float dt) {
    for (int i = 0; i < mUniversalTimeLeft_TotalTimers; i++) {
        // Clearing before advancing makes the flag last exactly until the next update, so readers
        // must look between two updates.
        mUniversalTimeLeft_ActiveThisFrame[i] = false;
        advanceTimer(i, dt, 1.0f, mUniversalTimeLeft_ActiveThisFrame, mUniversalTimeLeft_TOGGLE, mUniversalTimeLeft,
                     mUniversalTimeLeft_Counter_250ms);
    }
}

void cUtil::updateUniversalTimeLeft_FIXED_UPDATE_WithDelta(float dt) {
    for (int i = 0; i < mUniversalTimeLeft_TotalTimers; i++) {
        mUniversalTimeLeft_FIXED_UPDATE_ActiveThisFrame[i] = false;
        advanceTimer(i, dt, 1.0f, mUniversalTimeLeft_FIXED_UPDATE_ActiveThisFrame,
                     mUniversalTimeLeft_FIXED_UPDATE_TOGGLE, mUniversalTimeLeft_FIXED_UPDATE,
                     mUniversalTimeLeft_Counter_FIXED_UPDATE_250ms);
    }
}

void cUtil::updateUniversalTimeLeft() {
    updateUniversalTimeLeft_WithDelta(pf::Time::deltaTime());
}

// In a physics step the step length is the delta time.
void cUtil::updateUniversalTimeLeft_FIXED_UPDATE() {
    updateUniversalTimeLeft_FIXED_UPDATE_WithDelta(pf::Time::fixedDeltaTime());
}

// Gives the three shared changers their first goal; from then on the update turns them round by
// itself.
void cUtil::universalAnimation_Init() {
    mUniversalAnimationPercChanger_010_Slow.setTarget(1);
    mUniversalAnimationPercChanger_010_Med.setTarget(1);
    mUniversalAnimationPercChanger_010_Fast.setTarget(1);
}

void cUtil::universalAnimation_UpdateWithDelta(float dt) {
    for (cPercChanger* p : {&mUniversalAnimationPercChanger_010_Slow, &mUniversalAnimationPercChanger_010_Med,
                            &mUniversalAnimationPercChanger_010_Fast}) {
        // When updateLinear returns false the target switches between 1 and 0, which makes the
        // value swing back and forth. The exact comparison works because the targets set here are
        // exactly 0 or 1.
        if (!p->updateLinear(dt)) p->setTarget(p->mTarget == 1.0f ? 0.0f : 1.0f);
    }
    // Rises from 0 to 1 four times a second. Subtracting 1 instead of resetting keeps the excess,
    // so the pace stays even and the value stays below 1 after each update.
    mUniversalAnimationMult_250ms += 4.0f * dt;
    while (mUniversalAnimationMult_250ms >= 1.0f)
        mUniversalAnimationMult_250ms -= 1.0f;
    mUniversalAnimationMult_1000ms += dt;
    while (mUniversalAnimationMult_1000ms >= 1.0f)
        mUniversalAnimationMult_1000ms -= 1.0f;
}

void cUtil::universalAnimation_Update() {
    universalAnimation_UpdateWithDelta(pf::Time::deltaTime());
}

bool cUtil::playedTime_IsValid(int h, int m, double s) {
    return h >= 0 && h <= PLAYED_TIME_HOURS_MAX && m >= 0 && m < 60 && s >= 0 && s < 60; // false for NaN
}

void cUtil::updateTimePlayedGame(int& h, int& m, int& s) {
    // Depends on the one-second flag, so call it once per frame after the frame timers. A second
    // call in the same frame would add another second, and a frame that spans several seconds
    // still adds one.
    if (!mUniversalTimeLeft_ActiveThisFrame[mUniversalTimeLeft_1000ms]) return;
    // The last second of the last hour is where the clock stays: one more would be refused by the next load.
    if (h >= PLAYED_TIME_HOURS_MAX && m >= 59 && s >= 59) {
        // All three parts are written, so values past the bound are pulled back to it as well.
        h = PLAYED_TIME_HOURS_MAX;
        m = s = 59;
        return;
    }
    s++;
    // Carries upwards: 1:59:59 becomes 1:60:00 for a moment and then 2:00:00.
    if (s >= 60) {
        s = 0;
        m++;
        if (m > 59) {
            m = 0;
            h++;
        }
    }
}

void cUtil::resetAllForTest() {
    resources_ClearCache();
    mUniversalTimeLeft_ActiveThisFrame = {};
    mUniversalTimeLeft_TOGGLE = {};
    // With no time left, every timer ticks on the first update after a reset, just as at program
    // start.
    mUniversalTimeLeft = {};
    mUniversalTimeLeft_Counter_250ms = 0;
    mUniversalTimeLeft_FIXED_UPDATE_ActiveThisFrame = {};
    mUniversalTimeLeft_FIXED_UPDATE_TOGGLE = {};
    mUniversalTimeLeft_FIXED_UPDATE = {};
    mUniversalTimeLeft_Counter_FIXED_UPDATE_250ms = 0;
    // These arguments repeat the initial values in the class definition; change both places
    // together, or a reset will no longer match a fresh start.
    mUniversalAnimationPercChanger_010_Slow = cPercChanger(0, 0.04f, 0);
    mUniversalAnimationPercChanger_010_Med = cPercChanger(0, 1, 0);
    mUniversalAnimationPercChanger_010_Fast = cPercChanger(0, 2, 0);
    mUniversalAnimationMult_250ms = 0;
    mUniversalAnimationMult_1000ms = 0;
}

// ---------------------------------------------------------------------------------------------------
// Text-record field helpers

namespace {
// Bytes of the UTF-8 code point that starts the text (1 for a stray continuation byte).
size_t firstCodePointLength(std::string_view s) {
    if (s.empty()) return 0;
    auto c = static_cast<unsigned char>(s[0]);
    size_t n = 1;
    if (c >= 0xF0)
        n = 4;
    else if (c >= 0xE0)
        n = 3;
    else if (c >= 0xC0)
        n = 2;
    // A character cut off at the end of the text counts only the bytes that are there, so callers
    // never go past the end.
    return std::min(n, s.size());
}

// Only narrows the view, so the result is valid no longer than the text it was taken from.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

[[noreturn]] void formatFailure() {
    throw std::invalid_argument("Input string was not in a correct format.");
}

// Reads one whole number and turns each kind of bad field into an exception. Spaces around it and
// a leading plus are removed first, because from_chars accepts neither a plus nor leading spaces.
template <typename T> T parseIntegral(std::string_view s) {
    s = trimmed(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) formatFailure();
    T v{};
    auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    if (res.ec == std::errc::result_out_of_range)
        throw std::invalid_argument("Value was either too large or too small.");
    // Parsing must also reach the end of the field: 12a stops after 12 and is refused rather than
    // read as 12.
    if (res.ec != std::errc() || res.ptr != s.data() + s.size()) formatFailure();
    return v;
}

// Finds the field before the separator; false when the working string holds no separator.
bool nextField(const std::string& stringIn, std::string_view sep, size_t& fieldEnd) {
    // An empty separator would be found at position 0 every time, giving empty fields without ever
    // shortening the text.
    if (sep.empty()) return false;
    size_t pos = stringIn.find(sep);
    if (pos == std::string::npos) return false;
    fieldEnd = pos;
    return true;
}

// The field and exactly one separator character leave the working string.
void consume(std::string& stringIn, size_t fieldEnd, std::string_view sep) {
    stringIn.erase(0, fieldEnd + firstCodePointLength(sep));
}
} // namespace

int cUtil::parseIntInvariant(std::string_view s) {
    return parseIntegral<int>(s);
}

int64_t cUtil::parseLongInvariant(std::string_view s) {
    return parseIntegral<int64_t>(s);
}

float cUtil::parseFloatInvariant(std::string_view s) {
    s = trimmed(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) formatFailure();
    float v = 0;
    auto res = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range)
        throw std::invalid_argument("Value was either too large or too small.");
    if (res.ec != std::errc() || res.ptr != s.data() + s.size()) formatFailure();
    return v;
}

// The separator follows the value and so ends each field, including the last one, which the
// readers need. Nothing is escaped, so a value must not contain the separator.
std::string cUtil::subData(const std::string& valueIn, std::string_view spliceString) {
    return valueIn + std::string(spliceString);
}

std::string cUtil::subData(bool valueIn, std::string_view spliceString) {
    // Formatted in one go: g++ 12 at -O3 warns on the join of two temporaries (a false array-bounds report).
    return fmt::format("{}{}", valueIn ? '1' : '0', spliceString);
}

void cUtil::subData(std::string& appendStringIn, const std::string& valueIn, std::string_view spliceString) {
    appendStringIn += valueIn;
    appendStringIn += spliceString;
}

// Without this overload a string literal would choose the bool version, since a pointer converts
// to bool before it converts to std::string, and the record would hold a 1. The pointer must not
// be null.
void cUtil::subData(std::string& appendStringIn, const char* valueIn, std::string_view spliceString) {
    appendStringIn += valueIn;
    appendStringIn += spliceString;
}

void cUtil::subData(std::string& appendStringIn, int valueIn, std::string_view spliceString) {
    appendStringIn += std::to_string(valueIn);
    appendStringIn += spliceString;
}

void cUtil::subData(std::string& appendStringIn, bool valueIn, std::string_view spliceString) {
    appendStringIn += valueIn ? "1" : "0";
    appendStringIn += spliceString;
}

// The float and long writers have names of their own because such a value passed to subData would
// be ambiguous between the int and bool overloads.
void cUtil::subDataFloat(std::string& appendStringIn, float valueIn, std::string_view spliceString) {
    appendStringIn += floatToInvariantString(valueIn);
    appendStringIn += spliceString;
}

void cUtil::subDataLong(std::string& appendStringIn, int64_t valueIn, std::string_view spliceString) {
    appendStringIn += std::to_string(valueIn);
    appendStringIn += spliceString;
}

// Takes the first field off the working string: with a semicolon as separator, 12;7; returns 12
// and leaves 7;. Without a separator the result is empty and the string stays untouched, so text
// after the last separator is never returned.
std::string cUtil::parseSub(std::string& stringIn, std::string_view spliceString) {
    size_t end = 0;
    if (!nextField(stringIn, spliceString, end)) return "";
    std::string field = stringIn.substr(0, end);
    consume(stringIn, end, spliceString);
    return field;
}

void cUtil::parseSub(std::string& insertIntoStringIn, std::string& stringIn, std::string_view spliceString) {
    insertIntoStringIn = parseSub(stringIn, spliceString);
}

int cUtil::parseSubInt(std::string& stringIn, std::string_view spliceString) {
    size_t end = 0;
    if (!nextField(stringIn, spliceString, end)) return 0;
    // Parsed before the field is removed, because the view points into the working string. It also
    // means that a bad field throws with the string still whole. A missing separator gives 0, but
    // an empty field throws.
    int v = parseIntInvariant(std::string_view(stringIn).substr(0, end));
    consume(stringIn, end, spliceString);
    return v;
}

int64_t cUtil::parseSubLong(std::string& stringIn, std::string_view spliceString) {
    size_t end = 0;
    if (!nextField(stringIn, spliceString, end)) return 0;
    int64_t v = parseLongInvariant(std::string_view(stringIn).substr(0, end));
    consume(stringIn, end, spliceString);
    return v;
}

float cUtil::parseSubFloat(std::string& stringIn, std::string_view spliceString) {
    size_t end = 0;
    if (!nextField(stringIn, spliceString, end)) return 0.0f;
    float v = parseFloatInvariant(std::string_view(stringIn).substr(0, end));
    consume(stringIn, end, spliceString);
    return v;
}

bool cUtil::parseSubBool(std::string& stringIn, std::string_view spliceString) {
    size_t end = 0;
    if (!nextField(stringIn, spliceString, end)) return false;
    // Must come before the first character is read: in an empty field that character would belong
    // to the separator and count as true.
    if (end == 0) formatFailure();
    // Only the first character counts, and everything except 0 is true, so words such as false
    // need the slower reader below.
    bool v = stringIn[0] != '0';
    consume(stringIn, end, spliceString);
    return v;
}

bool cUtil::parseSubBool_SLOWSPECIALCASE_MIGHTBESAVEDASWORD(std::string& stringIn, std::string_view spliceString) {
    size_t end = 0;
    if (!nextField(stringIn, spliceString, end)) return false;
    std::string field = stringIn.substr(0, end);
    // The field is removed before it is judged, since no content is refused here: an empty field
    // or an unknown word simply reads as false. One character is true only if it is 1, and longer
    // text only if it spells true in any case.
    consume(stringIn, end, spliceString);
    if (field.size() < 2) return field == "1";
    return stringToLowerCase(field) == "true";
}

std::string cUtil::parseFirstChar(std::string& stringIn) {
    if (stringIn.empty()) throw std::invalid_argument("Index was outside the bounds of the array.");
    // At least 1 for text that is not empty, so repeated calls always reach the end.
    size_t n = firstCodePointLength(stringIn);
    std::string c = stringIn.substr(0, n);
    stringIn.erase(0, n);
    return c;
}

// ---------------------------------------------------------------------------------------------------
// Camera size

void cUtil::setOrmetCameraWH(float wIn, float hIn) {
    mOrmetW = wIn;
    mOrmetH = hIn;
    mOrmetWHalf = wIn * 0.5f;
    mOrmetHHalf = hIn * 0.5f;
    mOrmetHOverW = wIn != 0 ? hIn / wIn : 1.0f;
}

int cUtil::screen_GetH_SafeArea(float extraSafeZoneMultIn) {
    // The cast drops the fraction, here and in the two halves below: a height of 721 has a half of
    // 360.
    return static_cast<int>(mScreenRect_SafeArea.h * extraSafeZoneMultIn);
}

int cUtil::screen_GetHalfW_SafeArea(float extraSafeZoneMultIn) {
    return static_cast<int>(mScreenRect_SafeArea.w * 0.5f * extraSafeZoneMultIn);
}

int cUtil::screen_GetHalfH_SafeArea(float extraSafeZoneMultIn) {
    return static_cast<int>(mScreenRect_SafeArea.h * 0.5f * extraSafeZoneMultIn);
}

pf::Vec2 cUtil::sprite_CalcScaleToFillScreen(float spriteW, float spriteH, bool keepAspectRatioIn, float extraMultIn,
                                             bool dontLetWSpillOver) {
    float sx = spriteW != 0 ? mOrmetW / spriteW : 1.0f;
    float sy = spriteH != 0 ? mOrmetH / spriteH : 1.0f;
    if (keepAspectRatioIn) {
        // The larger factor covers the view and may spill over; the smaller one fits inside it.
        // For a 20 by 10 view and a 4 by 4 sprite the factors are 5 and 2.5: 5 gives 20 by 20, and
        // 2.5 gives 10 by 10.
        float s = dontLetWSpillOver ? std::min(sx, sy) : std::max(sx, sy);
        sx = s;
        sy = s;
    }
    return {sx * extraMultIn, sy * extraMultIn};
}
