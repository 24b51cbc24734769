#pragma once

// LATER(content): mount rows
// The mount table: the rideable creatures' own rows (speed, turret, start-up and power-down).
// The game layer's subclass is the single instance and builds the rows in loadDatabase; the rows
// themselves arrive with the mount rules.
class DBMount {
public:
    inline static DBMount* mInstance = nullptr;
    inline static int mTotal = 0;

    DBMount() = default;
    virtual ~DBMount();

    virtual void loadDatabase() {}
};
