#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/cColor.h"

namespace pf {
class BinaryReader;
class BinaryWriter;
class Label;
} // namespace pf

// The game clock: a day of the week, an hour and a minute running 105 times faster than real time while a game is
// played, and the daylight colour of the current hour that the world light reads on overworld maps. One static
// class; the day, hour and minute are one block of the save file.
class cTimeOfDayManager {
public:
    cTimeOfDayManager() = delete;

    static constexpr int DAY_MON = 0;
    static constexpr int DAY_TUE = 1;
    static constexpr int DAY_WED = 2;
    static constexpr int DAY_THU = 3;
    static constexpr int DAY_FRI = 4;
    static constexpr int DAY_SAT = 5;
    static constexpr int DAY_SUN = 6;
    // Game seconds per real second.
    static constexpr float TIMEMULT = 105.0f;
    static constexpr std::array<std::string_view, 7> dayNames = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

    // The clock runs from the start of the program; nothing in this game stops it.
    inline static bool mIsActive = true;
    inline static int mDayOfWeek = DAY_MON;
    inline static int mHour = 0;
    inline static int mMinute = 0;
    // Game seconds of the running minute; never saved and never reset, so it carries across games and loads.
    inline static float mSecond = 0.0f;
    // Daylight of the current hour: r, g, b tint and the darkness strength in a.
    inline static cColor mCurrentLightingColor{1, 1, 1, 1};

    // Once per frame from the game state: the engine's frame time through the world timer multiplier.
    static void updateManual();
    static void updateManualWithDelta(float dtIn);
    // Hours 6 to 18: sleeping then jumps to the evening.
    static bool isDaytime();
    static void setAsDaytime(bool randomiseMinutes);
    static void setAsNighttime(bool randomiseMinutes);
    static void incrementDayOfTheWeek();
    // The colour of the hour; always true.
    static bool syncLightingColor();
    // The colour the table gives an hour; false where it has no row (the colour then stays as it was).
    static bool lightingColorForHour(int hourIn, cColor& out);
    static void setActive(bool valIn) { mIsActive = valIn; }
    // True in the game state on an overworld map; the light manager makes the same test itself.
    static bool isLightingCurrentlyAffectedByTimeOfDay();

    // Two digits of hour, a colon and two digits of minute ("09:05"), written every call.
    static std::string toString_HourMinute();
    static void toString_HourMinute(pf::Label* labelIn);
    // The day's name, written only when the label shows another text.
    static std::string_view toString_Day();
    static void toString_Day(pf::Label* labelIn);

    // Sets the clock directly (new game, tests), at the start of the minute: nothing of the clock before it carries
    // into the next game.
    static void set(int dayIn, int hourIn, int minuteIn);
    // Back to the start of the program: Monday 00:00, white light.
    static void resetAllForTest();

    // ---- Save block ----
    // int32 day of week, int32 hour, int32 minute.
    static void toSaveString(pf::BinaryWriter& writer);
    // Reads the three values; a short block throws for the save reader to catch. Values out of range are folded
    // into range so the day name and the colour table stay addressable.
    static void parseFromSaveString(pf::BinaryReader& reader);
};
