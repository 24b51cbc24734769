#pragma once

#include "story/DBLock.h"

// The game's lock table, built in code.
class DBLockBH : public DBLock {
public:
    DBLockBH();
    void loadDatabase() override;
};
