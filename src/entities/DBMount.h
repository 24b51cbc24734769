#pragma once

#include <memory>
#include <string>
#include <vector>

#include "entities/cMountData.h"

// The mount table: the rideable creatures' rows (speed, turret, start-up and power-down). The game layer's subclass
// is the single instance and builds the rows in loadDatabase.
class DBMount {
public:
    inline static DBMount* mInstance = nullptr;
    inline static std::vector<std::unique_ptr<cMountData>> mData;
    inline static int mTotal = 0;

    DBMount() = default;
    virtual ~DBMount();

    virtual void loadDatabase() {}

    // Makes the entry array of that size unless one exists.
    static void setArraySize(int sizeIn);
    // Unchecked: the index must name a row.
    static cMountData* get(int indexIn);
    // None for an index outside the array or an entry without a row.
    static cMountData* getSafe(int indexIn);
    static cMountData* cr(cMountData*& rowOut, float speedMultIn, bool hasTurretAttached, const std::string& nameIn,
                          bool hasStartup, bool hasPowerdown);
    static void resetAllForTest();
};
