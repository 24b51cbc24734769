#pragma once

#include "ui/cWindow.h"

namespace pf {
class Object;
}

// A plain black screen behind the card game: the card game opens it once its fade to black is done and
// closes it when the match ends, so the hidden map never shows around the card table.
class cWindow_BigBlack : public cWindow {
public:
    static constexpr const char* CHILD_IMAGE = "imageBlack";
    inline static cWindow_BigBlack* mSpecificClassInstance = nullptr;

    cWindow_BigBlack();
    ~cWindow_BigBlack() override;
    static cWindow_BigBlack* createInScene();
    static cWindow_BigBlack* buildLayout(pf::Object* parentIn);
    void onCreate() override;
    void fullyInit() override;
    bool button_HandleClick(cGUIButton*, cClickInfo*) override { return false; }
};
