#pragma once

#include "core/cPercChanger.h"
#include "platform/Math.h"
#include "ui/cWindow.h"

namespace pf {
class Image;
class Object;
} // namespace pf

// The damage vignette: four red corner images that flash when a player character is hurt and fade
// away. One for the whole screen, shared by both seats; hidden whenever its opacity has faded to 0.
class cWindow_Corners_Blood : public cWindow {
public:
    static constexpr int MAX_CORNERS = 4;
    static constexpr float POSITION_OVERRIDE_X = -5.0f;
    static constexpr const char* SPRITE_CORNER = "gui_cornerBlood";

    // Red with the current opacity as alpha.
    pf::Color32 mBaseColor{255, 0, 0, 0};
    inline static cWindow_Corners_Blood* mSpecificClassInstance = nullptr;
    pf::Image* mImage_Corner[MAX_CORNERS] = {nullptr, nullptr, nullptr, nullptr};
    cPercChanger mPercChanger_Alpha;

    cWindow_Corners_Blood();
    ~cWindow_Corners_Blood() override;
    // The vignette in the GUI root of the current scene, built from its layout.
    static cWindow_Corners_Blood* createInScene();
    static cWindow_Corners_Blood* buildLayout(pf::Object* parentIn);

    static void STATICrequest(float multIn);
    // A hit: the opacity heads for min(max alpha × request mult × multIn, 1) from where it is now.
    void request(float multIn);
    void sync();
    void fullyInit() override;
    void onCreate() override;
    void onActivated() override { sync(); }
    bool button_HandleClick(cGUIButton*, cClickInfo*) override { return false; }
    void update() override;
    // One frame of the fade with an explicit frame time.
    void step(float dtIn);
};
