#pragma once

#include <memory>

#include "menus/cWindow_CharacterFrame.h"
#include "ui/cGUIButton.h"

// The drop zone shown beside the inventory while a joypad drags an item; the drag-and-drop manager drops
// an item released over it on the ground.
class cWindow_Drop : public cWindow_CharacterFrame {
public:
    inline static cWindow_Drop* mSpecificClassInstance = nullptr;
    inline static cWindow_Drop* mSpecificClassInstance_Player2 = nullptr;
    bool mIsForPlayer2 = false;
    // The target is the window's own, outside its clickable buttons: pointers never find it, only the pad's cursor
    // lands on it.
    cGUIButton* mButtonDrop = nullptr;
    static constexpr const char* CHILD_ARROW = "arrow";

    explicit cWindow_Drop(bool isForPlayer2In = false);
    static cWindow_Drop* createInScene(bool isForPlayer2In, pf::Object* parentIn = nullptr);
    ~cWindow_Drop() override;
    void onCreate() override;
    void onActivated() override;
    cGUIButton* joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) override { return mButtonDrop; }
    // Only the drag-and-drop manager reads the cursor on the target; the window uses no click and no cancel.
    bool button_HandleClick(cGUIButton*, cClickInfo*) override { return false; }
    void button_HandleCancelOrBackRequest(cClickInfo*) override {}

protected:
    void frame_BuildContent() override;
    // The target leads left and right into the seat's menu windows; the lists skip this window.
    void frame_SetupJoypad() override;
    cGUIButton* frame_LinkButton(int idIn) override { return idIn == 0 ? mButtonDrop : nullptr; }

private:
    std::unique_ptr<cGUIButton> mButtonDrop_Owned;
};
