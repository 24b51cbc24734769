#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "entities/cWaypointData.h"

namespace pf {
class BinaryReader;
class BinaryWriter;
} // namespace pf

// The route table: fixed walking lines on a map that named characters and story events follow. A route's id is its
// creation index, which is also its index in the waypoints file. The game layer's subclass is the single instance and
// builds the rows in loadDatabase; the nodes come from the waypoints file "Map_Files/waypoints".
class DBWaypoint {
public:
    static constexpr int BASETYPE_GENERIC = 0;
    static constexpr int32_t FILE_VERSION = 1;
    static constexpr const char* FILE_NAME = "waypoints";
    // Bytes of the fixed records, which the reader checks counts against.
    static constexpr size_t COUNT_BYTES = 4;
    static constexpr size_t NODE_MIN_BYTES = 10; // x, y, shortcut and has-action bytes
    static constexpr size_t NODE_ACTION_BYTES = 4;

    inline static DBWaypoint* mInstance = nullptr;
    inline static std::vector<std::unique_ptr<cWaypointData>> mData;
    inline static int mTotal = 0;

    DBWaypoint() = default;
    virtual ~DBWaypoint();

    virtual void loadDatabase() {}
    // Routes are never saved: the writers write nothing and the readers accept anything.
    virtual void toSaveString(std::string& /*s*/) {}
    virtual bool parseFromSaveString_(std::string& /*s*/) { return true; }
    virtual void toSaveString(pf::BinaryWriter& /*w*/) {}
    virtual bool parseFromSaveString_(pf::BinaryReader& /*r*/) { return true; }
    static void updateManual() {}

    // Allocates the table once; later calls do nothing.
    static void setArraySize(int sizeIn);
    static cWaypointData* get(int indexIn) { return mData[static_cast<size_t>(indexIn)].get(); }
    // None outside the table's capacity or for an empty slot.
    static cWaypointData* getSafe(int indexIn);
    static std::string getNameSafe(int indexIn);
    // A new route at the next id, stored in the table and in the caller's field (indexTemp is not used).
    static cWaypointData* cr(int indexTemp, int mapIndexIn, cWaypointData*& refIn, int baseTypeIn,
                             const std::string& nameIn, int scheduleState_AtStart, int scheduleState_AtEnd,
                             int scheduleState_WalkTowards_Start, int scheduleState_WalkTowards_End,
                             cAction::Ptr onComplete_ArrivedAtStart, cAction::Ptr onComplete_ArrivedAtEnd,
                             std::vector<cAction::Ptr> throughout);
    // Reads the waypoints file of the resource pack into the routes.
    static void completeLoadDatabase();
    // The same from bytes already in memory (tests, the fuzz target). A damaged route record is logged, it and the
    // routes after it keep no nodes, and the routes read before it keep theirs. False when anything was wrong.
    static bool completeLoadDatabase_FromBytes(const uint8_t* data, size_t size);
    static void resetAllForTest();

private:
    inline static size_t mCapacity = 0;
};
