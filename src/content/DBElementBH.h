#pragma once

#include "combat/DBElement.h"

// The game's element table, built in code.
class DBElementBH : public DBElement {
public:
    inline static cElementData* rPhysical = nullptr;
    inline static cElementData* rMagical = nullptr;

    DBElementBH();
    void loadDatabase() override;
};
