#pragma once

#include "ui/cWindow.h"
class cCreatureParty;
class cEntity;

// The creature window: one party creature or one in storage.
class cWindow_CreatureManage : public cWindow {
public:
    inline static cWindow_CreatureManage* mSpecificClassInstance = nullptr;
    cEntity* mCurrentlySyncedEntity = nullptr;
    cCreatureParty* mCurrentlySyncedCreatureStorage = nullptr;
    void setSyncedEntity(cEntity* e, bool setActiveNow);
    void sync() {}
    cWindow_CreatureManage();
    ~cWindow_CreatureManage() override;
    // Tells the seat's window set, which chains the close.
    void onDeactivated() override;
};
