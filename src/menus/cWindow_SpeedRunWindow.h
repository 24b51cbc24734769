#pragma once

#include <string>

#include "ui/cWindow.h"

namespace pf {
class Label;
class Object;
} // namespace pf

// The speed-run clock in the top right corner. Its per-frame work is what advances the run's time, so the
// clock runs, menus and pauses included, exactly while a speed-run game shows it.
class cWindow_SpeedRunWindow : public cWindow {
public:
    static constexpr const char* CHILD_TEXT = "text";

    pf::Label* mText = nullptr;

    cWindow_SpeedRunWindow();
    static cWindow_SpeedRunWindow* createInScene();
    static cWindow_SpeedRunWindow* buildLayout(pf::Object* parentIn);

    void onCreate() override;
    void fullyInit() override;
    void update() override;
    bool button_HandleClick(cGUIButton*, cClickInfo*) override { return false; }
    void sync();

    // Adds secondsIn to the run's clock and carries seconds into minutes and minutes into hours. A clock or a
    // step that is negative or not a number starts over from 0 with one log line.
    static void addTime(float secondsIn);
    // "Speedrun v1", a line break, then hours, minutes and whole seconds as 00:00:00 (hours of 100 or more in
    // full).
    static std::string clockText();

private:
    bool mHasOpenedOnce = false;
};
