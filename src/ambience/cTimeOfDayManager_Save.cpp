// The time-of-day block of the save file.
#include <string>

#include "ambience/cTimeOfDayManager.h"
#include "core/cUtil.h"
#include "platform/BinaryReader.h"
#include "platform/BinaryWriter.h"

void cTimeOfDayManager::toSaveString(pf::BinaryWriter& writer) {
    writer.writeInt32(mDayOfWeek);
    writer.writeInt32(mHour);
    writer.writeInt32(mMinute);
}

void cTimeOfDayManager::parseFromSaveString(pf::BinaryReader& reader) {
    const int32_t day = reader.readInt32();
    const int32_t hour = reader.readInt32();
    const int32_t minute = reader.readInt32();
    cUtil::log("day=" + std::to_string(day) + ", hour=" + std::to_string(hour) + ", min=" + std::to_string(minute));
    // A clock outside its ranges would stall the day cycle and miss the day names and colours; it is folded back.
    mDayOfWeek = ((day % 7) + 7) % 7;
    mHour = ((hour % 24) + 24) % 24;
    mMinute = ((minute % 60) + 60) % 60;
    if (mDayOfWeek != day || mHour != hour || mMinute != minute)
        cUtil::log("cTimeOfDayManager - saved clock out of range, taken as day=" + std::to_string(mDayOfWeek) +
                   ", hour=" + std::to_string(mHour) + ", min=" + std::to_string(mMinute));
    // The save keeps whole minutes; the game before this one must not carry its running minute in.
    mSecond = 0.0f;
}
