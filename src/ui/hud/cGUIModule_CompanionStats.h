#pragma once

#include <memory>

#include "platform/Component.h"
#include "ui/messages/cGUIProgressBar.h"

class cEntity;
class cGUIModule_CanvasGroupFader;
class cGUIModule_StatusIconBar;
class cWindow;
namespace pf {
class Image;
class Label;
class Object;
} // namespace pf

// The companion's sub-panel of a statistics panel: its health bar and name, shown while a party
// member that no human controls follows the party.
class cGUIModule_CompanionStats : public pf::Component {
public:
    static constexpr const char* CHILD_BAR_HP = "barHP";
    static constexpr const char* CHILD_NAME = "textName";
    static constexpr const char* CHILD_STATUSICONS = "statusIcons";
    static constexpr const char* CHILD_KEYICON = "keyIcon";

    cGUIProgressBar* mHP = nullptr;
    cGUIModule_StatusIconBar* mStatusIconBar = nullptr;
    pf::Label* mEntityName = nullptr;
    cGUIModule_CanvasGroupFader* mCanvasFader = nullptr;
    pf::Image* mImage_KeySprite_SwitchCompanion = nullptr;
    cEntity* mCurrentLinkdEntity = nullptr;

    // Looks its parts up under its object.
    void fullyInit(cWindow* parentWindowIn);
    // The switch-companion key's icon: none with keyboard and mouse.
    void syncKeySprites(int inputTypeIn);
    void sync(cEntity* e, bool immediatelyOrFirstTime, bool forceSyncNames);
    void sync_HPOnly(cEntity* e, bool immediatelyOrFirstTime);
    void onDestroy() override;

private:
    bool mHasInit = false;
};
