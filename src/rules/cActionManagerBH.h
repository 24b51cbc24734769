#pragma once

#include "rules/cActionManager.h"

// LATER(rules): this game's own actions
// The game layer's action dispatcher. This game's own action indexes are fulfilled here as the
// subsystems that own them arrive.
class cActionManagerBH : public cActionManager {
public:
    cActionManagerBH();
};
