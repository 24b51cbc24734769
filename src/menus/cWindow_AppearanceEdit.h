#pragma once

#include <memory>

#include "menus/cGUIModule_PlayerCreation.h"
#include "menus/cWindow_CharacterFrame.h"

class cEntity;
namespace pf {
class Object;
} // namespace pf

// The appearance editor: a character's name, looks and voice changed during the game through the creation panel
// (without the game modes). It holds the game clock while open and hands the confirmed values to the rule hub.
class cWindow_AppearanceEdit : public cWindow_CharacterFrame {
public:
    static constexpr const char* CHILD_SUBMIT = "buttonSubmit";
    static constexpr const char* TITLE = "Appearance";

    inline static cWindow_AppearanceEdit* mSpecificClassInstance = nullptr;
    cGUIButton* mButton_Submit = nullptr;
    cEntity* mCurrentlyEditingEntity = nullptr;
    std::unique_ptr<cGUIModule_PlayerCreation> mPlayerCreationModule = std::make_unique<cGUIModule_PlayerCreation>();

    cWindow_AppearanceEdit();
    ~cWindow_AppearanceEdit() override;
    // The frame, the creation panel and the confirm button below it.
    static pf::Object* buildTemplate(pf::Object* parentIn);
    static cWindow_AppearanceEdit* createInScene();

    void onCreate() override;
    void onActivated() override;
    void onDeactivated() override;
    void update() override;
    bool button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;
    cGUIButton* joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) override;
    // The first sync after opening starts the panel from the edited character, every mode off.
    void sync(bool isFirstTimeSinceOpening);

protected:
    void frame_BuildContent() override;
    std::string frame_FixedTitle() const override { return TITLE; }
    void frame_SetupJoypad() override;
    bool frame_HandleOwnClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;
    cGUIButton* frame_LinkButton(int idIn) override;
};
