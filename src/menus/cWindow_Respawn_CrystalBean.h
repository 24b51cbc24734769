#pragma once

#include "ui/cWindow.h"
class cEntity;

// The shared crystal-bean window offering a dead entity revival.
class cWindow_Respawn_CrystalBean : public cWindow {
public:
    inline static cWindow_Respawn_CrystalBean* mSpecificClassInstance = nullptr;
    cEntity* mCurrentRequestedEntity = nullptr;
    cWindow_Respawn_CrystalBean();
    ~cWindow_Respawn_CrystalBean() override;
};
