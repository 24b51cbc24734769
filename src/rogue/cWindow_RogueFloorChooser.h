#pragma once

#include <vector>

#include "menus/cWindow_CharacterFrame.h"

class cPlayer;
namespace pf {
class Object;
} // namespace pf

// The hub portal's floor chooser of the roguelike mode: a grid of buttons for floors 5, 10, 15 and on, of which the
// first and every floor already reached can be chosen; a choice sends the party through the portal to that floor.
// One for the screen, critical, usable while the player is dead.
class cWindow_RogueFloorChooser : public cWindow_CharacterFrame {
public:
    static constexpr const char* CHILD_ROW = "row";
    static constexpr int LAYOUT_ROWS = 4;
    static constexpr int LAYOUT_COLUMNS = 5;

    inline static cWindow_RogueFloorChooser* mSpecificClassInstance = nullptr;
    // The layout's row containers, top row first.
    std::vector<pf::Object*> mButtonContainers;
    // Every floor button, row by row, each row's children in child order.
    std::vector<cGUIButton*> mButton;
    cGUIButton*& mButtonClose = mButton_Close;
    // The last floor button that can be chosen, set by every sync.
    int mHighestButtonIndexFound = 0;
    // Buttons per row: the child count of the last row container.
    int mTotalButtonsInW = 1;

    cWindow_RogueFloorChooser();
    ~cWindow_RogueFloorChooser() override;
    static pf::Object* buildTemplate(pf::Object* parentIn);
    static cWindow_RogueFloorChooser* createInScene();

    // Links the chooser to the player who used the hub portal and opens it; false when the scene has none.
    static bool open_LinkedToPlayer(cPlayer* playerIn);

    static int getFloorIndexFromButtonIndex(int buttonIndexIn) { return 5 * (buttonIndexIn + 1); }
    // The button at column x of row y; none outside the grid.
    cGUIButton* getButton(int x, int y) const;
    // The developer's immortal switch opens every floor; else the run must have reached the button's floor.
    static bool getFloorButtonAvailable(int buttonIndexIn);

    void onCreate() override;
    void onActivated() override;
    // The labels and which floors can be chosen.
    void sync();
    // The choice is the player's: cancel does nothing and only the close button leaves.
    void button_HandleCancelOrBackRequest(cClickInfo*) override {}
    void onDeactivated() override {}
    cGUIButton* joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) override;

protected:
    void frame_BuildContent() override;
    void frame_SetupJoypad() override;
    bool frame_HandleOwnClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;
    cGUIButton* frame_LinkButton(int idIn) override;
};
