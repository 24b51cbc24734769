#pragma once

#include <memory>

#include "content/DBAbilityBH.h"
#include "content/DBElementBH.h"
#include "content/DBProjectileBH.h"
#include "content/DBSkillBH.h"
#include "content/DBStatusBH.h"
#include "text/cLanguage.h"

namespace abilitytest {

// The tables the ability table refers to, loaded in the game's order, and the ability table itself.
struct AbilityTables {
    DBElementBH elements;
    DBSkillBH skills;
    DBStatusBH statuses;
    DBProjectileBH projectiles;
    DBAbilityBH abilities;
    AbilityTables() {
        cLanguage::init();
        elements.loadDatabase();
        skills.loadDatabase();
        statuses.loadDatabase();
        projectiles.loadDatabase();
        abilities.loadDatabase();
    }
};

} // namespace abilitytest
