#pragma once

#include "ui/cWindow.h"
#include <memory>

#include "menus/cGUIModule_PlayerCreation.h"

class cEntity;

// The appearance editor.
class cWindow_AppearanceEdit : public cWindow {
public:
    inline static cWindow_AppearanceEdit* mSpecificClassInstance = nullptr;
    cEntity* mCurrentlyEditingEntity = nullptr;
    std::unique_ptr<cGUIModule_PlayerCreation> mPlayerCreationModule = std::make_unique<cGUIModule_PlayerCreation>();
    cWindow_AppearanceEdit();
    ~cWindow_AppearanceEdit() override;
    void onActivated() override;
    void onDeactivated() override;
};
