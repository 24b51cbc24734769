#pragma once

#include "entities/DBMount.h"

// This game's mount table.
class DBMountBH : public DBMount {
public:
    DBMountBH();
    void loadDatabase() override;
};
