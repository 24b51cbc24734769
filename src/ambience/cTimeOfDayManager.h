#pragma once

#include <string>

namespace pf {
class BinaryReader;
class BinaryWriter;
class Label;
} // namespace pf

// The game clock: minutes, hours and days of the week, advanced by the world's timer multiplier.
class cTimeOfDayManager {
public:
    cTimeOfDayManager() = delete;
    // Game seconds per real second.
    static constexpr float TIMEMULT = 105.0f;

    // The clock runs from the start of the program; nothing in this game stops it.
    inline static bool mIsActive = true;
    inline static int mHour = 10;
    inline static int mDay = 0;
    // Game seconds into the current hour.
    inline static float mSecondsIntoHour = 0.0f;

    static void updateManual();
    static void updateManualWithDelta(float dtIn);
    static bool isDaytime();
    // Two digits of hour, a colon and two digits of minute ("09:05"), written every call.
    static std::string toString_HourMinute();
    static void toString_HourMinute(pf::Label* labelIn);
    static void setAsDaytime(bool randomiseMinutes);
    static void setAsNighttime(bool randomiseMinutes);
    // LATER(ambience): day light colour
    // The day light colour comes with the ambience subsystem.
    static void syncLightingColor() {}

    // ---- Save block ----
    // int32 day of week, int32 hour, int32 minute.
    static void toSaveString(pf::BinaryWriter& writer);
    // Reads the three values; a short block throws for the save reader to catch.
    static void parseFromSaveString(pf::BinaryReader& reader);
};
