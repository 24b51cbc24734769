#pragma once

#include <cstdint>

#include "core/cPercChanger.h"
#include "platform/Component.h"

namespace pf {
class Image;
class Object;
} // namespace pf

// The picture behind the main menu with its four edge gradients: fitted once to the screen, full on the
// press-start screen and dimmed behind the slot list. The static operations do nothing without the scene's one.
// Five large images scaled and blended cost a software frame many times a game frame, so while neither its
// alpha nor the fade behind it moves the backdrop is put back from a picture of itself (a pf::UiCache).
class cMainMenu_Background : public pf::Component {
public:
    static constexpr const char* OBJECT_NAME = "MainMenu_Background";
    static constexpr float ALPHA_SPEED = 1.0f;
    // Gradients reach a little past the screen, so a rounding gap never shows the world behind.
    static constexpr float FILL_EXTRA = 1.05f;

    inline static cMainMenu_Background* mInstance = nullptr;
    pf::Image* mImage_Background = nullptr;
    pf::Image* mImage_GradU = nullptr;
    pf::Image* mImage_GradD = nullptr;
    pf::Image* mImage_GradL = nullptr;
    pf::Image* mImage_GradR = nullptr;
    bool mHasBeenInit = false;
    cPercChanger mPercChanger_BkgAlpha{1.0f, ALPHA_SPEED, 0.0f};

    cMainMenu_Background();
    ~cMainMenu_Background() override;

    // The backdrop under the scene's window layer (drawn beneath every window).
    static cMainMenu_Background* createInScene();
    static pf::Object* buildTemplate(pf::Object* parentIn);

    static void fullyInit();
    static void setOnPressStart(bool valIn);
    static void updateManual();
    static void updateManualWithDelta(float dt);
    // Everything the backdrop's picture depends on this frame: its own alpha and the screen fade behind it.
    uint64_t pictureKey() const;
    void lateUpdate() override;

private:
    void applyAlpha();
};
