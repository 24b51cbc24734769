#pragma once

#include "entities/DBSkill.h"

// This game's skill table.
class DBSkillBH : public DBSkill {
public:
    DBSkillBH();
    void loadDatabase() override;
};
