#pragma once

#include "ui/cWindow.h"

// The drop zone shown beside the inventory while a joypad drags an item; the drag-and-drop manager drops
// an item released over it on the ground.
class cWindow_Drop : public cWindow {
public:
    inline static cWindow_Drop* mSpecificClassInstance = nullptr;
    inline static cWindow_Drop* mSpecificClassInstance_Player2 = nullptr;
    bool mIsForPlayer2 = false;
    cGUIButton* mButton_Drop = nullptr;

    explicit cWindow_Drop(bool isForPlayer2In = false);
    static cWindow_Drop* createInScene(bool isForPlayer2In, pf::Object* parentIn = nullptr);
    ~cWindow_Drop() override;
    void onCreate() override;
    void fullyInit() override;
    cGUIButton* joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) override { return mButton_Drop; }
    // The target leads left and right into the seat's menu windows; the lists skip this window.
    void joypad_SetupMapping();
};
