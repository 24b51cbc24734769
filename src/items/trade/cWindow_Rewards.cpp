#include "items/trade/cWindow_Rewards.h"

#include "core/cGameTimer.h"

cWindow_Rewards::cWindow_Rewards() {
    mWindowType = WINDOWTYPE_CRITICAL;
    mSpecificClassInstance = this;
}

cWindow_Rewards::~cWindow_Rewards() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

void cWindow_Rewards::onActivated() {
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_REWARDS_WINDOW, true);
}

void cWindow_Rewards::onDeactivated() {
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_REWARDS_WINDOW, false);
}
