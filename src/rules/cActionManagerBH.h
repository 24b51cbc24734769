#pragma once

#include "rules/cActionManager.h"

// The game layer's action dispatcher. This game creates no index of its own, so every index that
// reaches it is unknown and does nothing.
class cActionManagerBH : public cActionManager {
public:
    cActionManagerBH();
    bool processAction_GameSpecific(const cAction* actionIn, cEntity* entityIn, cPlayer* playerIn) override;
};
