/*
 * Builds three small main-menu widgets and shows or hides them with a fade. Each buildInto makes a
 * root object with a canvas group, adds the widget component and its fader, and stores pointers to
 * the parts. For the two widgets with buttons, fullyInit then registers those parts as clickable
 * buttons of a window. setActive records the state and passes the change to the shared
 * applyActive, and the two sync methods defined here refresh a label's text.
 */
#include "saves/cAndroidGooglePlay.h"
#include "saves/cGUIModule_GOGGalaxy.h"
#include "saves/cGUIModule_GooglePlayGames.h"
#include "saves/cGUIModule_XboxOneProfilePicker.h"

#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "ui/cGUIButton.h"
#include "ui/cGUIModule_CanvasGroupFader.h"
#include "ui/cGUITemplates.h"
#include "ui/cWindow.h"
#include "ui/input/cJoypadExtension_Button.h"

// The three platform widgets of the main menu share their fading: each is a canvas group with its fader.
namespace {
// Adds the canvas group that faderOf later looks up on the same object, so a root must be made
// here before its fader is attached.
pf::Object* widgetRoot(pf::Object* parentIn, const char* nameIn, pf::Vec2 sizeIn, pf::Vec2 atIn) {
    pf::Object* o = cGUITemplates::rectChild(parentIn, nameIn, sizeIn, atIn);
    o->addComponent<pf::CanvasGroup>();
    return o;
}
cGUIModule_CanvasGroupFader* faderOf(pf::Object* o) {
    auto* f = o->addComponent<cGUIModule_CanvasGroupFader>();
    f->mCanvasGroup = o->getComponent<pf::CanvasGroup>();
    return f;
}
// The label starts empty and centred both ways; its text is set by the caller or by a later sync.
pf::Label* label(pf::Object* parentIn, const char* nameIn, pf::Vec2 sizeIn, pf::Vec2 atIn, float fontSizeIn) {
    pf::Object* t = cGUITemplates::rectChild(parentIn, nameIn, sizeIn, atIn);
    auto* l = t->addComponent<pf::Label>("");
    l->setFontSize(fontSizeIn);
    l->align = pf::TextAlign::Center;
    l->verticalAlign = pf::TextVAlign::Middle;
    return l;
}
// Makes only the picture of a button. It takes clicks once fullyInit has registered it with a
// window.
pf::Object* button(pf::Object* parentIn, const char* nameIn, pf::Vec2 sizeIn, pf::Vec2 atIn) {
    pf::Object* b = cGUITemplates::rectChild(parentIn, nameIn, sizeIn, atIn);
    cGUITemplates::guiImage(b, "gui_button_normal", {70, 90, 140, 255});
    return b;
}
// Hidden at once: the object goes off; otherwise it stays on while its fader runs down to nothing.
void applyActive(pf::Component* c, cGUIModule_CanvasGroupFader* f, bool valIn, bool immediately) {
    pf::Object* o = c->object();
    if (!o) return;
    if (immediately) {
        // The fader is told as well as the object, so that its own state agrees with the object's
        // when a later fade begins.
        if (f && valIn) f->requestVisible(true, 1.0f, 0.0f);
        if (f && !valIn) f->requestHidden(true, 1.0f);
        o->setActive(valIn);
        return;
    }
    if (valIn) {
        // The object goes on before the fade is requested, so the widget is already active while
        // it fades in.
        o->setActive(true);
        if (f) f->requestVisible(false, 1.0f, 0.0f);
    } else if (f) {
        // The object stays active after this call, which is why setActive also makes the buttons
        // unreachable.
        f->requestHidden(false, 1.0f);
    }
}
// Clicks and joypad navigation change together: a widget that is fading out is still on screen,
// and neither input may reach its buttons. A button not yet registered is null and is skipped.
void setButtonReachable(cGUIButton* b, bool valIn) {
    if (!b) return;
    b->setClickEnabled(valIn);
    if (b->mExtension_Joypad) b->mExtension_Joypad->mGUINavEnabled = valIn;
}
} // namespace

// ---- Phone game services ----

cGUIModule_GooglePlayGames* cGUIModule_GooglePlayGames::buildInto(pf::Object* parentIn) {
    // With positions taken as centres, the sign-in button spans -200 to 60 and the cloud button 80
    // to 200. That leaves a gap of 20 between them and 10 at each end of the 420 wide root.
    pf::Object* o = widgetRoot(parentIn, "GooglePlayGamesWidget", {420, 70}, {-400, -455});
    pf::Object* signIn = button(o, "button", {260, 56}, {-70, 0});
    label(signIn, "text", {260, 56}, {0, 0}, 20);
    button(o, "buttonCloudSave", {120, 56}, {140, 0});
    label(o->findChild("buttonCloudSave"), "text", {120, 56}, {0, 0}, 20)->setText("Cloud");
    auto* w = o->addComponent<cGUIModule_GooglePlayGames>();
    w->mCanvasFader = faderOf(o);
    w->mT_Button = signIn;
    w->mT_Button_CloudSave = o->findChild("buttonCloudSave");
    // The status text is the sign-in button's own label. The lookup is not checked for null
    // because the label call above has just made a child of that name.
    w->mText = signIn->findChild("text")->getComponent<pf::Label>();
    return w;
}

// Each button is registered only while its pointer is null, so a second call adds no duplicates,
// and a call without a window leaves the work to a later one. No press action is passed along.
void cGUIModule_GooglePlayGames::fullyInit(cWindow* parentWindowIn) {
    if (!parentWindowIn) return;
    if (!mButton && mT_Button)
        mButton =
            parentWindowIn->button_CreateFromUIImageTransform(mT_Button, nullptr, -1, cWindow::AUDIOTYPE_NORMALCLICK);
    if (!mButton_CloudSave && mT_Button_CloudSave)
        mButton_CloudSave = parentWindowIn->button_CreateFromUIImageTransform(mT_Button_CloudSave, nullptr, -1,
                                                                              cWindow::AUDIOTYPE_NORMALCLICK);
}

// Reaches only the buttons that fullyInit has already made, so fullyInit should come first. The
// buttons change at once, even when the widget itself still fades.
void cGUIModule_GooglePlayGames::setActive(bool valIn, bool immediately) {
    mIsActive = valIn;
    setButtonReachable(mButton, valIn);
    setButtonReachable(mButton_CloudSave, valIn);
    applyActive(this, mCanvasFader, valIn, immediately);
}

// The text is fetched only when this is called, so it has to be called again after the connection
// status changes.
void cGUIModule_GooglePlayGames::sync() {
    if (mText) mText->setText(cAndroidGooglePlay::getTextForMainMenuWidget());
}

// ---- PC store overlay ----

cGUIModule_GOGGalaxy* cGUIModule_GOGGalaxy::buildInto(pf::Object* parentIn) {
    // The widget has one button, and its label hangs below that button, so the two move and switch
    // together.
    pf::Object* o = widgetRoot(parentIn, "GOGGalaxyWidget", {200, 60}, {560, -440});
    pf::Object* b = button(o, "button", {200, 56}, {0, 0});
    auto* w = o->addComponent<cGUIModule_GOGGalaxy>();
    w->mCanvasFader = faderOf(o);
    w->mT_Button = b;
    w->mText = label(b, "text", {200, 56}, {0, 0}, 20);
    return w;
}

// As with the phone widget, the null check on mButton lets this run more than once without
// registering a second button.
void cGUIModule_GOGGalaxy::fullyInit(cWindow* parentWindowIn) {
    if (parentWindowIn && !mButton && mT_Button)
        mButton =
            parentWindowIn->button_CreateFromUIImageTransform(mT_Button, nullptr, -1, cWindow::AUDIOTYPE_NORMALCLICK);
}

void cGUIModule_GOGGalaxy::setActive(bool valIn, bool immediately) {
    mIsActive = valIn;
    setButtonReachable(mButton, valIn);
    applyActive(this, mCanvasFader, valIn, immediately);
}

// ---- Console profile ----

cGUIModule_XboxOneProfilePicker* cGUIModule_XboxOneProfilePicker::buildInto(pf::Object* parentIn) {
    // This widget has a label and no button, so it needs no window, and its setActive has no input
    // to switch off.
    pf::Object* o = widgetRoot(parentIn, "XboxOneProfileWidget", {300, 50}, {0, -470});
    auto* w = o->addComponent<cGUIModule_XboxOneProfilePicker>();
    w->mCanvasFader = faderOf(o);
    w->mText = label(o, "text", {300, 50}, {0, 0}, 20);
    return w;
}

void cGUIModule_XboxOneProfilePicker::setActive(bool valIn, bool immediately) {
    mIsActive = valIn;
    applyActive(this, mCanvasFader, valIn, immediately);
}

// The caller supplies the name here, whereas the phone widget fetches its own text. The name is
// shown as given, and an empty one leaves the label blank.
void cGUIModule_XboxOneProfilePicker::sync(const std::string& nameIn) {
    if (mText) mText->setText(nameIn);
}
