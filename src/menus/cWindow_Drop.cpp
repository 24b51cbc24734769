/*
 * Creates a small window holding one arrow, whose button serves as a target for the joypad's
 * cursor rather than as something to click. createInScene() lays out the arrow,
 * frame_BuildContent() wraps it in a button, and each activation measures that button again.
 */
#include "menus/cWindow_Drop.h"

#include <fmt/format.h>

#include "core/cGameSettings.h"
#include "platform/Object.h"
#include "ui/cGUIButton.h"
#include "ui/cGUITemplates.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/input/cJoypadExtension_Button.h"
#include "ui/input/cJoypadExtension_Window.h"

cWindow_Drop::cWindow_Drop(bool isForPlayer2In) : cWindow_CharacterFrame(0.5f, 0.5f), mIsForPlayer2(isForPlayer2In) {
    mFrame_HasBackdrop = false;
    mFrame_HasClose = false;
    mFrame_NotifiesWindowSet = false;
}

cWindow_Drop* cWindow_Drop::createInScene(bool isForPlayer2In, pf::Object* parentIn) {
    pf::Object* parent = parentIn ? parentIn : cGUITemplates::windowParent();
    if (!parent) return nullptr;
    const std::string name = fmt::format("Window_Drop{}", isForPlayer2In ? "_P2" : "_P1");
    pf::Object* w = cGUITemplates::rectChild(parent, name, {200, 160});
    pf::Object* arrow = cGUITemplates::rectChild(w, CHILD_ARROW, {120, 120});
    cGUITemplates::guiImage(arrow, "gui_dropArrow", {178, 120, 52, 255});
    return w->addComponent<cWindow_Drop>(isForPlayer2In);
}

cWindow_Drop::~cWindow_Drop() {
    // Both pointers are compared, so whichever one holds this window is cleared and another
    // window's entry stays.
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
    if (mSpecificClassInstance_Player2 == this) mSpecificClassInstance_Player2 = nullptr;
}

void cWindow_Drop::onCreate() {
    (mIsForPlayer2 ? mSpecificClassInstance_Player2 : mSpecificClassInstance) = this;
    if (object()) mOriginalLocalScale = object()->localScale();
    if (object()) object()->setActive(false);
}

void cWindow_Drop::frame_BuildContent() {
    pf::Object* arrow = object()->findChild(CHILD_ARROW);
    // Without the arrow mButtonDrop stays null; onActivated() tests for that, and the link and
    // default-button lookups then return null.
    if (!arrow) return;
    // The unique_ptr owns the button; mButtonDrop is a plain view of it, valid while the window
    // lives.
    mButtonDrop_Owned = std::make_unique<cGUIButton>(this, arrow, AUDIOTYPE_NORMALCLICK);
    mButtonDrop = mButtonDrop_Owned.get();
    mButtonDrop->recalcPixelSize();
}

void cWindow_Drop::onActivated() {
    // Outside the window's button list the target misses the window's own size updates; the pad's cursor rests on
    // it by its size, and the seat's part of the screen may have been rescaled since the last drag.
    if (mButtonDrop) mButtonDrop->recalcPixelSize();
}

void cWindow_Drop::frame_SetupJoypad() {
    // Id 0 is the target, resolved by frame_LinkButton(); up and down name nothing, leaving only
    // the sideways ways out.
    joypad_ApplyLinks({{0, {}, {}, {LINK_LEFTWINDOWS}, {LINK_RIGHTWINDOWS}}});
}
