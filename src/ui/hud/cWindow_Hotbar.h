#pragma once

#include <string>
#include <vector>

#include "core/cPercChanger.h"
#include "platform/Component.h"
#include "ui/cWindow.h"

class cEntity;
class cGUIButton_InvSlot;
class cGUIModule_CanvasGroupFader;
class cHotbar;
class cHotbarSlot;
class cInventory;
class cPlayerData;
class cWindow_Hotbar;
namespace pf {
class Image;
class Object;
} // namespace pf

// One group of hotbar slot buttons: the normal bar, or one joypad bank that grows while its bank
// key is held and shrinks while the other one is.
class cGUIModule_HotbarSubContainer : public pf::Component {
public:
    static constexpr const char* CHILD_SLOTS = "slots";
    static constexpr const char* CHILD_BUTTONICON = "buttonIcon";
    static constexpr const char* CHILD_BUTTONICON_EXTRA = "buttonIconExtra";
    static constexpr const char* CHILD_MOUSEBIND = "mouseExtraBind";

    cWindow_Hotbar* mParent = nullptr;
    float mSlotContainer_OriginalOffset = 0.0f;
    cPercChanger mPercChanger_Scale{1.0f, 6.0f, 0.07f};
    cGUIModule_HotbarSubContainer* mContainerOpposite = nullptr;
    int mButtonSlotStartIndex = 0;
    int mButtonSlotTotal = 0;
    pf::Object* mTransform_SlotContainer = nullptr;
    cGUIModule_CanvasGroupFader* mCanvasFader = nullptr;
    bool mIsJoypad = false;
    pf::Image* mButtonIcon = nullptr;
    pf::Image* mButtonIcon_Extra = nullptr;
    pf::Object* mMouseExtraBind = nullptr;

    void onCreate() override;
    void init(cWindow_Hotbar* parentIn, bool isJoypadIn, int& buttonSlotStartIndex, int totalSlotsIn,
              cGUIModule_HotbarSubContainer* oppositeContainerIn);
    void setAllVisible(bool valIn, bool force);
    void setActive(bool valIn);
    void updateScale(float deltaTime);
};

// A seat's hotbar on the HUD: a passive window drawing the 26 slots of the hotbar it is synced to.
// Its slot buttons are its only buttons, registered in slot order, so a button's index in the
// window is its slot index.
class cWindow_Hotbar : public cWindow {
public:
    static constexpr const char* CHILD_NORMAL = "normal";
    static constexpr const char* CHILD_JOYPAD = "joypad";
    static constexpr const char* CHILD_L1 = "joypad/L1";
    static constexpr const char* CHILD_R1 = "joypad/R1";

    inline static cWindow_Hotbar* mSpecificClassInstance = nullptr;
    inline static cWindow_Hotbar* mSpecificClassInstance_Player2 = nullptr;

    cGUIModule_HotbarSubContainer* mHotbarContainer_Normal = nullptr;
    pf::Object* mTransform_Joypad_Overall = nullptr;
    cGUIModule_HotbarSubContainer* mHotbarContainer_L1 = nullptr;
    cGUIModule_HotbarSubContainer* mHotbarContainer_R1 = nullptr;
    bool mIsForPlayer2 = false;
    std::vector<cGUIButton_InvSlot*> mButton_Slot;
    cHotbar* mCurrentlySyncedHotbar = nullptr;

    explicit cWindow_Hotbar(bool isForPlayer2In = false);
    ~cWindow_Hotbar() override;
    // The stand-in layout: the normal bar of 10 slots and the two joypad banks of 8.
    static cWindow_Hotbar* createInScene(bool isForPlayer2In, pf::Object* parentIn = nullptr);
    static pf::Object* buildLayout(pf::Object* parentIn, const std::string& nameIn);

    void onCreate() override;
    void fullyInit() override;
    void setActive(bool valIn, bool notifyJoypad) override;
    bool button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;
    void joypad_NotifyHasStartedUsing(bool valIn) override;
    void updateManual2() override;

    void setHotbar(cHotbar* hotbarIn) { mCurrentlySyncedHotbar = hotbarIn; }
    // The seat's controlled entity, or none.
    cEntity* getControlledEntity() const;
    void sync();
    void syncSub(cGUIButton_InvSlot* invSlotIn, cHotbarSlot* hotbarSlotIn, cPlayerData* playerData, cInventory* invIn);
    void joypad_SetVisible_Overall(bool valIn);
    void joypad_SetVisible(bool L1, bool R1);
    void syncFor2PlayerModeChange(bool isMainPlayer);
    // The slot index of one of this window's slot buttons, or -1.
    int getSlotIndex(const cGUIButton* bIn) const;
};
