#pragma once

#include "ui/cWindow.h"

class cGUIButton_Slider;
namespace pf {
class Image;
class Label;
class Object;
} // namespace pf

// The options window both players share, in the main menu and in the game: camera shake, vibration, inverted
// aim, floating thumbsticks, the battery saver, the two volumes and the interface scale; the remap wizards,
// the console prompt, the credits and the phone's game services; in the game also save, respawn and leave.
// Every option lives in the settings table (the scale in cGUI_UserScale); the settings file is written on every
// closing request and by the exit, save and respawn buttons. Which parts show is fixed at the first opening.
class cWindow_Options : public cWindow {
public:
    inline static cWindow_Options* mSpecificClassInstance = nullptr;

    // Each button, then the scene reference it is made from.
    cGUIButton* mButton_ExitGame = nullptr;
    pf::Object* mT_ExitGame = nullptr;
    cGUIButton* mButton_Submit = nullptr;
    pf::Object* mT_Submit = nullptr;
    cGUIButton* mButton_Save = nullptr;
    pf::Object* mT_Save = nullptr;
    cGUIButton* mButton_DeathSpawn = nullptr;
    pf::Object* mT_DeathSpawn = nullptr;
    cGUIButton* mButton_Command = nullptr;
    pf::Object* mT_Command = nullptr;
    cGUIButton* mButton_Credits = nullptr;
    pf::Object* mT_Credits = nullptr;
    cGUIButton* mButton_CameraShake = nullptr;
    pf::Object* mT_CameraShake = nullptr;
    cGUIButton* mButton_Input_Vibration = nullptr;
    pf::Object* mT_Input_Vibration = nullptr;
    cGUIButton* mButton_Input_InverseCombat = nullptr;
    pf::Object* mT_Input_InverseCombat = nullptr;
    cGUIButton* mButton_Input_ControllerRemap = nullptr;
    pf::Object* mT_Input_ControllerRemap = nullptr;
    cGUIButton* mButton_Input_ControllerRemap_P2 = nullptr;
    pf::Object* mT_Input_ControllerRemap_P2 = nullptr;
    cGUIButton* mButton_Input_KeyboardRemap = nullptr;
    pf::Object* mT_Input_KeyboardRemap = nullptr;
    cGUIButton* mButton_GUI_SCale = nullptr;
    pf::Object* mT_GUI_SCale = nullptr;
    cGUIButton* mButton_Mobile_FloatingSticks = nullptr;
    pf::Object* mT_Mobile_FloatingSticks = nullptr;
    cGUIButton* mButton_Mobile_BatterySaver = nullptr;
    pf::Object* mT_Mobile_BatterySaver = nullptr;
    cGUIButton_Slider* mButton_Slider_Music = nullptr;
    pf::Object* mT_Slider_Music = nullptr;
    cGUIButton_Slider* mButton_Slider_SFX = nullptr;
    pf::Object* mT_Slider_SFX = nullptr;
    cGUIButton* mCheckboxButton_CameraShake = nullptr;
    pf::Object* mT_CheckboxButton_CameraShake = nullptr;
    cGUIButton* mCheckboxButton_BatterySaver = nullptr;
    pf::Object* mT_CheckboxButton_BatterySaver = nullptr;
    cGUIButton* mCheckboxButton_InverseAim = nullptr;
    pf::Object* mT_CheckboxButton_InverseAim = nullptr;
    cGUIButton* mCheckboxButton_Vibration = nullptr;
    pf::Object* mT_CheckboxButton_Vibration = nullptr;
    // The vibration row.
    pf::Object* mGameObject_InputVibrationContainer = nullptr;
    pf::Image* mToggleImage_CameraShake = nullptr;
    pf::Image* mToggleImage_BatterySaver = nullptr;
    pf::Image* mToggleImage_BatterySaver_Bkg = nullptr;
    pf::Image* mToggleImage_Input_Vibration = nullptr;
    pf::Image* mToggleImage_Input_InverseCombat = nullptr;
    pf::Label* mText_Audio_Music = nullptr;
    pf::Label* mText_Audio_SFX = nullptr;
    // The game-services group.
    pf::Object* mGameObject_GooglePlayServies = nullptr;
    cGUIButton* mButton_GooglePlay_SignIn = nullptr;
    pf::Object* mT_GooglePlay_SignIn = nullptr;
    cGUIButton* mButton_GooglePlay_Achievements = nullptr;
    pf::Object* mT_GooglePlay_Achievements = nullptr;

    // The scale button's label: "GUI Scale: " and the scale as a whole percentage.
    static std::string scaleLabel(float scaleIn);

    // Builds the window's layout in the current scene's GUI (unless it exists) and finds its references.
    static cWindow_Options* createInScene();
    // Finds the references by child name under the window's object.
    void findReferences();

    cWindow_Options();
    ~cWindow_Options() override;
    void onCreate() override;
    void fullyInit() override;
    void onActivated() override;
    void onDeactivated() override;
    bool button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;
    // A click's two kinds: the buttons that act (leave, save, open another window) and the settings that toggle
    // or slide; each answers false for a button that is not its own.
    bool button_HandleAction(cGUIButton* bIn);
    bool button_HandleSetting(cGUIButton* bIn, cClickInfo* clickInfoIn);
    void button_HandleCancelOrBackRequest(cClickInfo* clickInfoIn) override;
    cGUIButton* joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) override;
    // The engine's per-frame call: a joypad player's pause-button press closes the window.
    void update() override;

    // Refreshes every label and image; only while the window is open.
    void sync();
    // Which parts show; decided once, at full initialisation.
    void initLayout_();
    void joypad_BuildNavigation();

private:
    // Closes the window and writes the settings file.
    void closeAndWriteSettings();
    // The closing request as if not from the joypad's cancel button.
    void closingRequest();
    void sliderClick(cGUIButton_Slider* s, float& settingIn, cClickInfo* clickInfoIn, bool playSampleIn);
};
