#pragma once

#include "menus/cWindow_CharacterFrame.h"

class cEntity;
class cGUIButton;
class cGUIButton_InvSlot;
class cGUIProgressBar;
namespace pf {
class Label;
class Object;
} // namespace pf

// The shared crystal-bean window: offers the dead entity it is linked to a revival on the spot while the screen
// fades to black, showing how many beans it carries and, on its bar, the time left before the fade is complete.
class cWindow_Respawn_CrystalBean : public cWindow_CharacterFrame {
public:
    inline static cWindow_Respawn_CrystalBean* mSpecificClassInstance = nullptr;
    cEntity* mCurrentRequestedEntity = nullptr;
    cGUIButton* mButton_Submit = nullptr;
    // The bean's picture with the number carried, and its name.
    cGUIButton_InvSlot* mItemSlot = nullptr;
    pf::Label* mText_Count = nullptr;
    cGUIProgressBar* mProgressBar = nullptr;

    cWindow_Respawn_CrystalBean();
    ~cWindow_Respawn_CrystalBean() override;
    static pf::Object* buildTemplate(pf::Object* parentIn);
    static cWindow_Respawn_CrystalBean* createInScene();

    void onCreate() override;
    void onActivated() override;
    void update() override;
    // The offer stays until it is taken, refused with the close button or the fade ends: cancel does nothing.
    void button_HandleCancelOrBackRequest(cClickInfo*) override {}
    cGUIButton* joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) override { return mButton_Submit; }
    // The title and the beans the linked entity carries.
    void sync();
    void syncProgressBar();

protected:
    void frame_BuildContent() override;
    void frame_SetupJoypad() override;
    bool frame_HandleOwnClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;
    cGUIButton* frame_LinkButton(int idIn) override { return idIn == 0 ? mButton_Submit : nullptr; }
};
