/*
 * Holds the state of one pad slot: pointers to its logical buttons, an axis name and a sign for
 * each stick direction, and flags for being plugged in and being played with. Mapping code
 * rewrites the buttons and axis names in place, while game code asks for an action through the
 * getButton functions and so need not know the mapping behind it. cJoypadDeviceAssigner sets the
 * detected flag, and seats are bound through set_BeingUsed.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/cDataContainer.h"
#include "input/cInputManagerButton.h"

class cPlayer;

// One of the eight joypad slots: its twenty logical buttons with their platform mapping, the
// names and signs of its two sticks, and the seat it is bound to. Made once per run by
// cJoypadDeviceAssigner and never destroyed.
class cJoypadDevice {
public:
    // Counts from 0, while the platform's axis names count pads from 1: slot 0 reads
    // "JoypadCore_1_Axis_...".
    int mJoypadIndexID = 0;
    cPlayer* mAssignedPlayer = nullptr;
    // Change it through cJoypadDeviceAssigner::setJoypad_Detected, which keeps the count of
    // detected pads in step.
    bool mIsActive_HasBeenDetected = false;
    // A pad that is detected but not in use is free, and is polled for a request to join.
    bool mIsActive_IsBeingUsed = false;
    std::string mDeviceName;
    // -1 means no seat is chosen; otherwise it holds the player's mPlayerIndexInContainer.
    int mWindowJoypadAssignSpecific_CurrentlyAssignedPlayer = -1;
    cDataContainer mButtonContainer{20};

    std::string mAxisName_MovementX;
    std::string mAxisName_MovementY;
    std::string mAxisName_CombatX;
    std::string mAxisName_CombatY;
    // A sign of -1 turns an axis round. The presets record stick up as the negative side, so a raw
    // -0.8 on that axis reads as 0.8.
    float mAxisSignMult_MovementX = 1.0f;
    float mAxisSignMult_MovementY = 1.0f;
    float mAxisSignMult_CombatX = 1.0f;
    float mAxisSignMult_CombatY = 1.0f;

    cInputManagerButton* mButton_DPad_U = nullptr;
    cInputManagerButton* mButton_DPad_D = nullptr;
    cInputManagerButton* mButton_DPad_L = nullptr;
    cInputManagerButton* mButton_DPad_R = nullptr;
    cInputManagerButton* mButton_Start = nullptr;
    cInputManagerButton* mButton_Select = nullptr;
    cInputManagerButton* mButton_Cross = nullptr;
    cInputManagerButton* mButton_Circle = nullptr;
    cInputManagerButton* mButton_Square = nullptr;
    cInputManagerButton* mButton_Triangle = nullptr;
    cInputManagerButton* mButton_L1_ = nullptr;
    cInputManagerButton* mButton_L2_ = nullptr;
    cInputManagerButton* mButton_L3 = nullptr;
    cInputManagerButton* mButton_R1_ = nullptr;
    cInputManagerButton* mButton_R2_ = nullptr;
    cInputManagerButton* mButton_R3 = nullptr;
    // A remap gives these four the left stick's axes, one direction each, so the stick can steer
    // menus like a D-pad.
    cInputManagerButton* mButton_Analog_GUINAV_U = nullptr;
    cInputManagerButton* mButton_Analog_GUINAV_D = nullptr;
    cInputManagerButton* mButton_Analog_GUINAV_L = nullptr;
    cInputManagerButton* mButton_Analog_GUINAV_R = nullptr;

    explicit cJoypadDevice(int joypadIndexIDIn);
    ~cJoypadDevice();
    cJoypadDevice(const cJoypadDevice&) = delete;
    cJoypadDevice& operator=(const cJoypadDevice&) = delete;

    void set_BeingUsed(cPlayer* p, bool handleOldJPNow, bool resetWindowJoypadAssignIndex);
    void setKeyIconSprites();
    void allButtons_Reset();
    void allButtons_Update();
    // A true result makes the assigner call setJoypad_JoinGame for this pad.
    bool allButtons_Update_AsDetectedButNotBeingUsed_ReturnTrueForRequestToJoinGame();
    void setMapping_iOS();
    void setMapping_NvideaShield();

    // The stick axes as engine value times sign; an empty or "NULL" name reads 0.
    float readAxis_MovementX() const;
    float readAxis_MovementY() const;
    float readAxis_CombatX() const;
    float readAxis_CombatY() const;

    // Several actions share a button, such as Circle for cancel, back and inventory, so the
    // caller's context decides which one a press means.
    cInputManagerButton* getButton_GUINav_Cancel() const { return mButton_Circle; }
    cInputManagerButton* getButton_GUINav_Submit() const { return mButton_Cross; }
    cInputManagerButton* getButton_GUINav_Drag() const { return mButton_Square; }
    cInputManagerButton* getButton_Cancel() const { return mButton_Circle; }
    cInputManagerButton* getButton_System_Back() const { return mButton_Circle; }
    cInputManagerButton* getButton_Game_PauseMenu() const { return mButton_Start; }
    cInputManagerButton* getButton_Game_Inventory() const { return mButton_Circle; }
    cInputManagerButton* getButton_Game_Map() const { return mButton_Select; }
    cInputManagerButton* getButton_Game_ToggleCharacter() const { return mButton_Triangle; }
    cInputManagerButton* getButton_Game_RollJump() const { return mButton_Square; }
    cInputManagerButton* getButton_Game_Sprint() const { return mButton_Square; }
    cInputManagerButton* getButton_Game_Interact() const { return mButton_Cross; }
    cInputManagerButton* getButton_Game_Interact_Alternative() const { return mButton_Triangle; }
    cInputManagerButton* getButton_Game_InteractionToggle() const { return mButton_Square; }
    cInputManagerButton* getButton_Fishing_Reel() const { return mButton_Cross; }
    cInputManagerButton* getButton_OnScreenKeyboard_Case() const { return mButton_Select; }

private:
    std::vector<std::unique_ptr<cInputManagerButton>> mOwnedButtons;
    cInputManagerButton* makeAxisButton(const std::string& name, int updateType);
    cInputManagerButton* makeKeyButton(int key);
};
