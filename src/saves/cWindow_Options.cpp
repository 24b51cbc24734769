/*
 * Runs the options window: it builds the object tree, turns its parts into buttons and sliders,
 * and applies the player's changes to cGameSettings. createInScene builds the tree and
 * findReferences stores pointers to its parts by path; fullyInit makes the buttons from those
 * pointers when sync first needs them. sync copies the settings to the widgets, so the settings
 * hold the truth and the window only displays it. A click reaches button_HandleAction first, whose
 * cases all close the window, and then button_HandleSetting, which changes a setting while the
 * window stays open. closeAndWriteSettings is where the changes are written to the config file.
 */
#include "saves/cWindow_Options.h"

#include <cmath>
#include <string>

#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "app/api/cAppStatus.h"
#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "core/cUtil.h"
#include "entities/cPlayer.h"
#include "input/cInputManager.h"
#include "input/cWindow_GamepadRemap_Window.h"
#include "input/cWindow_KeyboardRemap_Window.h"
#include "input/cWindow_Thumbpads.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "rules/cCommandManager.h"
#include "rules/cGameChanger.h"
#include "saves/cAndroidGooglePlay.h"
#include "saves/cConfigManager.h"
#include "saves/cGameSaveManager.h"
#include "text/cLanguage.h"
#include "ui/cClickInfo.h"
#include "ui/cGUIButton.h"
#include "ui/cGUITemplates.h"
#include "ui/cGUI_UserScale.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/details/cWindow_SmartBoxModular_Main.h"
#include "ui/hud/cWindow_Minimap.h"
#include "ui/input/cDragAndDropManager.h"
#include "ui/input/cGUIButton_Widgets.h"
#include "ui/input/cJoypadExtension_Button.h"
#include "ui/input/cJoypadExtension_Window.h"
#include "ui/messages/cWindow_Message.h"
#include "ui/messages/cWindow_QuickMessage.h"

namespace {

using G = cGUITemplates;

// The children the window's references are found by.
constexpr const char* CH_EXITGAME = "left/buttonExitGame";
// Each slash steps into a child, so these paths have to match the nesting and names used in
// createInScene. A path that matches nothing leaves a null reference, and fullyInit then makes no
// button for it.
constexpr const char* CH_SAVE = "left/buttonSave";
constexpr const char* CH_DEATHSPAWN = "left/buttonDeathSpawn";
constexpr const char* CH_COMMAND = "left/buttonCommand";
constexpr const char* CH_CREDITS = "left/buttonCredits";
constexpr const char* CH_GOOGLEPLAY = "left/googlePlay";
constexpr const char* CH_GOOGLEPLAY_SIGNIN = "left/googlePlay/buttonSignIn";
constexpr const char* CH_GOOGLEPLAY_ACHIEVEMENTS = "left/googlePlay/buttonAchievements";
constexpr const char* CH_CAMERASHAKE = "right/rowCameraShake";
constexpr const char* CH_BATTERYSAVER = "right/rowBatterySaver";
// The vibration row has an outer container and an inner button. initLayout_ shows or hides the
// container, while the check box and its toggle hang below the button.
constexpr const char* CH_VIBRATIONROW = "right/rowVibration";
constexpr const char* CH_VIBRATION = "right/rowVibration/button";
constexpr const char* CH_INVERSECOMBAT = "right/rowInverseCombat";
constexpr const char* CH_CONTROLLERREMAP = "right/buttonControllerRemap";
constexpr const char* CH_CONTROLLERREMAP_P2 = "right/buttonControllerRemapP2";
constexpr const char* CH_KEYBOARDREMAP = "right/buttonKeyboardRemap";
constexpr const char* CH_GUISCALE = "right/buttonGUIScale";
constexpr const char* CH_FLOATINGSTICKS = "right/buttonFloatingSticks";
constexpr const char* CH_SLIDER_MUSIC = "right/sliderMusic";
constexpr const char* CH_SLIDER_SFX = "right/sliderSFX";
constexpr const char* CH_TEXT_MUSIC = "right/sliderMusic/percentage";
constexpr const char* CH_TEXT_SFX = "right/sliderSFX/percentage";
// These two paths start at a row and not at the window, so one pair serves all the switch rows.
constexpr const char* CH_CHECKBOX = "checkbox";
constexpr const char* CH_TOGGLE = "checkbox/toggle";

constexpr pf::Vec2 WINDOW_SIZE{1000, 620};
constexpr pf::Vec2 BUTTON_SIZE{340, 58};
constexpr pf::Vec2 ROW_SIZE{440, 52};
constexpr pf::Color32 BUTTON_TINT{70, 90, 140, 255};
constexpr pf::Color32 ROW_TINT{52, 62, 88, 255};
constexpr float SLIDER_TRACK_W = 280.0f;

pf::Label* label(pf::Object* parentIn, const std::string& textIn, pf::Vec2 sizeIn, pf::Vec2 atIn, int fontSizeIn,
                 pf::TextAlign alignIn) {
    pf::Object* t = G::rectChild(parentIn, "text", sizeIn, atIn);
    auto* l = t->addComponent<pf::Label>(textIn);
    l->setFontSize(fontSizeIn);
    l->align = alignIn;
    l->verticalAlign = pf::TextVAlign::Middle;
    return l;
}

// A button whose label is its child 0.
pf::Object* button(pf::Object* parentIn, const char* nameIn, pf::Vec2 atIn, const std::string& textIn,
                   pf::Vec2 sizeIn = BUTTON_SIZE) {
    pf::Object* b = G::rectChild(parentIn, nameIn, sizeIn, atIn);
    G::guiImage(b, "gui_button_normal", BUTTON_TINT);
    // This label has to be the first child, because fullyInit asks for the text at child 0 on
    // buttons whose wording is set through their label.
    label(b, textIn, sizeIn, {0, 0}, 26, pf::TextAlign::Center);
    return b;
}

// A switch row: the row is a button, its check box at the right end holds the toggle picture.
pf::Object* toggleRow(pf::Object* parentIn, const char* nameIn, pf::Vec2 atIn, const std::string& textIn) {
    pf::Object* r = G::rectChild(parentIn, nameIn, ROW_SIZE, atIn);
    G::guiImage(r, "gui_button_normal", ROW_TINT);
    // With a row 440 wide the label is 360 wide around -30 and ends at 150. The check box, 40 wide
    // around 190, starts at 170, which leaves a gap of 20.
    label(r, textIn, {ROW_SIZE.x - 80, ROW_SIZE.y}, {-30, 0}, 24, pf::TextAlign::Left);
    pf::Object* box = G::rectChild(r, "checkbox", {40, 40}, {ROW_SIZE.x / 2 - 30, 0});
    G::guiImage(box, "gui_toggleBkg", {24, 28, 40, 255});
    pf::Object* on = G::rectChild(box, "toggle", {28, 28}, {0, 0});
    G::guiImage(on, "gui_toggleOn", {120, 230, 120, 255});
    return r;
}

pf::Object* slider(pf::Object* parentIn, const char* nameIn, pf::Vec2 atIn, const std::string& textIn) {
    pf::Object* s = G::rectChild(parentIn, nameIn, {SLIDER_TRACK_W, 20}, atIn);
    G::guiImage(s, "gui_sliderTrack", {30, 36, 52, 255});
    // The knob's template place is the left end; the slider mirrors it for the right end.
    pf::Object* knob = G::rectChild(s, "switch", {22, 40}, {-SLIDER_TRACK_W / 2, 0});
    G::guiImage(knob, "gui_sliderKnob", {230, 220, 160, 255});
    pf::Object* title = G::rectChild(s, "title", {140, 40}, {-SLIDER_TRACK_W / 2 - 20, 30});
    auto* t = title->addComponent<pf::Label>(textIn);
    t->setFontSize(22);
    t->verticalAlign = pf::TextVAlign::Middle;
    // The centre lies 60 units past the track's right end: 140 + 60 = 200, so the 90 wide box
    // starts at 155, clear of the 22 wide knob at full volume.
    pf::Object* pc = G::rectChild(s, "percentage", {90, 40}, {SLIDER_TRACK_W / 2 + 60, 0});
    // Only a starting text; fullyInit hands this label to the slider it belongs to.
    auto* p = pc->addComponent<pf::Label>("85%");
    p->setFontSize(22);
    p->verticalAlign = pf::TextVAlign::Middle;
    return s;
}

// A missing object, child or image gives null, which showImage ignores, so an incomplete row is
// skipped when the window syncs.
pf::Image* imageAt(pf::Object* o, const char* pathIn) {
    pf::Object* c = o ? o->findChild(pathIn) : nullptr;
    return c ? c->getComponent<pf::Image>() : nullptr;
}

void show(pf::Object* o, bool onIn) {
    if (o) o->setActive(onIn);
}

// Switches the picture and leaves its object active, unlike show, so a check box without its
// picture is still an object in the tree.
void showImage(pf::Image* i, bool onIn) {
    if (i) i->setEnabled(onIn);
}

bool isGameRunning() {
    return cAppStatus::mAppState_QuickBool_IsInGame;
}

// Wraps a bare action index for the yes/no prompts, which take an action object; the other
// arguments stay at zero, null or a factor of 1.
std::shared_ptr<cAction> plainAction(int indexIn) {
    return std::make_shared<cAction>(indexIn, 0, 0.0f, nullptr, 0, 1.0f, nullptr);
}

} // namespace

std::string cWindow_Options::scaleLabel(float scaleIn) {
    return "GUI Scale: " + std::to_string(static_cast<int>(scaleIn * 100.0f + 0.02f)) + "%";
}

// Hands back the registered window instead of building a second one, and returns null when there
// is no GUI root. The new window has its references but no buttons yet; those come with fullyInit.
cWindow_Options* cWindow_Options::createInScene() {
    if (mSpecificClassInstance) return mSpecificClassInstance;
    pf::Object* parent = G::windowParent();
    if (!parent) return nullptr;
    pf::Object* o = G::buildWindowFrame(parent, "Window_Options", WINDOW_SIZE);
    // The left column spans x -450 to -90 and the right one, 560 wide around 190, spans -90 to
    // 470. They touch without overlapping inside the 1000 wide window.
    pf::Object* left = G::rectChild(o, "left", {360, 600}, {-270, -10});
    button(left, "buttonSave", {0, 240}, "Save Game");
    button(left, "buttonCommand", {0, 170}, "Command");
    button(left, "buttonCredits", {0, 100}, "Credits");
    // The phone's game services; the desktop build keeps the group for the local service.
    pf::Object* gp = G::rectChild(left, "googlePlay", {360, 140}, {0, -5});
    // Offsets add to the group's own -5, so sign-in lands at 30 and achievements at -40. That
    // continues the column's steps of 70 from Credits at 100 down to Respawn at -110.
    button(gp, "buttonSignIn", {0, 35}, cAndroidGooglePlay::getTextForSignInOutButton());
    button(gp, "buttonAchievements", {0, -35}, "Achievements");
    button(left, "buttonDeathSpawn", {0, -110}, "Respawn");
    button(left, "buttonExitGame", {0, -180}, "Exit Game");

    // Rows of other platforms share a place: the keyboard, the battery saver and the vibration row, and the scale
    // and the floating thumbsticks, never show together.
    pf::Object* right = G::rectChild(o, "right", {560, 600}, {190, -10});
    toggleRow(right, "rowCameraShake", {0, 240}, "Camera Shake");
    toggleRow(right, "rowInverseCombat", {0, 178}, "Invert Combat Aim");
    button(right, "buttonControllerRemap", {-112, 116}, "Gamepad", {216, 52});
    button(right, "buttonControllerRemapP2", {112, 116}, "Gamepad P2", {216, 52});
    button(right, "buttonKeyboardRemap", {0, 54}, "Keyboard", {440, 52});
    toggleRow(right, "rowBatterySaver", {0, 54}, "Battery Saver");
    pf::Object* vib = G::rectChild(right, "rowVibration", ROW_SIZE, {0, 54});
    toggleRow(vib, "button", {0, 0}, "Vibration");
    // Starts as "GUI Scale: 100%"; sync replaces it with the actual target scale.
    button(right, "buttonGUIScale", {0, -8}, scaleLabel(1.0f), {440, 52});
    button(right, "buttonFloatingSticks", {0, -8}, "Floating Thumbsticks", {440, 52});
    slider(right, "sliderMusic", {-20, -100}, "Music");
    slider(right, "sliderSFX", {-20, -180}, "Sound");
    auto* w = o->addComponent<cWindow_Options>();
    // Has to come after the whole tree is built, since parts added later would not be found.
    w->findReferences();
    return w;
}

// Fills the references by path and accepts gaps: a part that is not there leaves null, and the
// code that uses it checks for that. Without an object the references keep their old values.
void cWindow_Options::findReferences() {
    pf::Object* o = object();
    if (!o) return;
    auto at = [o](const char* p) { return o->findChild(p); };
    mT_ExitGame = at(CH_EXITGAME);
    // The submit button is the frame's close child, made by buildWindowFrame and not by the code
    // in createInScene.
    mT_Submit = at(G::CHILD_CLOSE);
    mT_Save = at(CH_SAVE);
    mT_DeathSpawn = at(CH_DEATHSPAWN);
    mT_Command = at(CH_COMMAND);
    mT_Credits = at(CH_CREDITS);
    mT_CameraShake = at(CH_CAMERASHAKE);
    mT_Input_Vibration = at(CH_VIBRATION);
    mT_Input_InverseCombat = at(CH_INVERSECOMBAT);
    mT_Input_ControllerRemap = at(CH_CONTROLLERREMAP);
    mT_Input_ControllerRemap_P2 = at(CH_CONTROLLERREMAP_P2);
    mT_Input_KeyboardRemap = at(CH_KEYBOARDREMAP);
    mT_GUI_SCale = at(CH_GUISCALE);
    mT_Mobile_FloatingSticks = at(CH_FLOATINGSTICKS);
    mT_Mobile_BatterySaver = at(CH_BATTERYSAVER);
    mT_Slider_Music = at(CH_SLIDER_MUSIC);
    mT_Slider_SFX = at(CH_SLIDER_SFX);
    // The check boxes are found through the row pointers, so these lines have to follow the ones
    // that set the rows.
    mT_CheckboxButton_CameraShake = mT_CameraShake ? mT_CameraShake->findChild(CH_CHECKBOX) : nullptr;
    mT_CheckboxButton_BatterySaver = mT_Mobile_BatterySaver ? mT_Mobile_BatterySaver->findChild(CH_CHECKBOX) : nullptr;
    mT_CheckboxButton_InverseAim = mT_Input_InverseCombat ? mT_Input_InverseCombat->findChild(CH_CHECKBOX) : nullptr;
    mT_CheckboxButton_Vibration = mT_Input_Vibration ? mT_Input_Vibration->findChild(CH_CHECKBOX) : nullptr;
    mGameObject_InputVibrationContainer = at(CH_VIBRATIONROW);
    mToggleImage_CameraShake = imageAt(mT_CameraShake, CH_TOGGLE);
    mToggleImage_BatterySaver = imageAt(mT_Mobile_BatterySaver, CH_TOGGLE);
    mToggleImage_BatterySaver_Bkg = imageAt(mT_Mobile_BatterySaver, CH_CHECKBOX);
    mToggleImage_Input_Vibration = imageAt(mT_Input_Vibration, CH_TOGGLE);
    mToggleImage_Input_InverseCombat = imageAt(mT_Input_InverseCombat, CH_TOGGLE);
    pf::Object* tm = at(CH_TEXT_MUSIC);
    pf::Object* ts = at(CH_TEXT_SFX);
    mText_Audio_Music = tm ? tm->getComponent<pf::Label>() : nullptr;
    mText_Audio_SFX = ts ? ts->getComponent<pf::Label>() : nullptr;
    mGameObject_GooglePlayServies = at(CH_GOOGLEPLAY);
    mT_GooglePlay_SignIn = at(CH_GOOGLEPLAY_SIGNIN);
    mT_GooglePlay_Achievements = at(CH_GOOGLEPLAY_ACHIEVEMENTS);
}

cWindow_Options::cWindow_Options() {
    mWindowType = WINDOWTYPE_CRITICAL;
    mSpecificClassInstance = this;
    // The minimap's settings button on phones opens this window without knowing its class.
    cWindow_Minimap::mWindow_Options = this;
}

// Each static pointer is cleared only while it still names this window, so destroying an old
// window cannot wipe out the registration of a newer one.
cWindow_Options::~cWindow_Options() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
    if (cWindow_Minimap::mWindow_Options == this) cWindow_Minimap::mWindow_Options = nullptr;
}

void cWindow_Options::onCreate() {
    if (!object()) return;
    mOriginalLocalScale = object()->localScale();
    // Windows start closed and outside the stack.
    object()->setActive(false);
}

// sync calls this on each refresh of an active window, so it relies on fullyInit_Begin to turn
// away repeated calls; otherwise the buttons would be made again each time. The order below
// matters: references, then buttons, then navigation and layout, which both use the buttons.
void cWindow_Options::fullyInit() {
    if (!fullyInit_Begin(0.5f, 0.5f)) return;
    if (object()) {
        windowPosition_Set();
        backdrop_Create(object()->findChild(G::CHILD_BACKDROP), nullptr);
        if (pf::Object* title = object()->findChild(G::CHILD_TITLE))
            if (auto* l = title->getComponent<pf::Label>()) l->setText("Options");
    }
    // A button without its reference in the scene stays as it is (none, or one a test hands in).
    auto make = [this](cGUIButton*& buttonOut, pf::Object* t, bool textFromChild0, int audioIn) {
        // Index 0 makes child 0 the button's text and -1 means it has none. A button whose text
        // sync rewrites, such as exit, sign-in or scale, needs true here.
        if (t) buttonOut = button_CreateFromUIImageTransform(t, nullptr, textFromChild0 ? 0 : -1, audioIn);
    };
    make(mButton_ExitGame, mT_ExitGame, true, AUDIOTYPE_BACK);
    make(mButton_Submit, mT_Submit, false, AUDIOTYPE_CONFIRM);
    make(mButton_Save, mT_Save, false, AUDIOTYPE_SAVEGAME);
    make(mButton_DeathSpawn, mT_DeathSpawn, false, AUDIOTYPE_BACK);
    make(mButton_GooglePlay_SignIn, mT_GooglePlay_SignIn, true, AUDIOTYPE_NORMALCLICK);
    make(mButton_GooglePlay_Achievements, mT_GooglePlay_Achievements, true, AUDIOTYPE_NORMALCLICK);
    make(mButton_GUI_SCale, mT_GUI_SCale, true, AUDIOTYPE_NORMALCLICK);
    make(mButton_Command, mT_Command, false, AUDIOTYPE_NORMALCLICK);
    make(mButton_Credits, mT_Credits, false, AUDIOTYPE_NORMALCLICK);
    make(mButton_CameraShake, mT_CameraShake, false, AUDIOTYPE_NORMALCLICK);
    make(mButton_Input_Vibration, mT_Input_Vibration, false, AUDIOTYPE_NORMALCLICK);
    make(mButton_Input_InverseCombat, mT_Input_InverseCombat, false, AUDIOTYPE_NORMALCLICK);
    make(mButton_Input_ControllerRemap, mT_Input_ControllerRemap, false, AUDIOTYPE_NORMALCLICK);
    make(mButton_Input_ControllerRemap_P2, mT_Input_ControllerRemap_P2, false, AUDIOTYPE_NORMALCLICK);
    make(mButton_Input_KeyboardRemap, mT_Input_KeyboardRemap, false, AUDIOTYPE_NORMALCLICK);
    make(mButton_Mobile_FloatingSticks, mT_Mobile_FloatingSticks, false, AUDIOTYPE_NORMALCLICK);
    make(mButton_Mobile_BatterySaver, mT_Mobile_BatterySaver, false, AUDIOTYPE_NORMALCLICK);
    // A check box sits inside its row and switches the same setting.
    make(mCheckboxButton_CameraShake, mT_CheckboxButton_CameraShake, false, AUDIOTYPE_NORMALCLICK);
    make(mCheckboxButton_BatterySaver, mT_CheckboxButton_BatterySaver, false, AUDIOTYPE_NORMALCLICK);
    make(mCheckboxButton_InverseAim, mT_CheckboxButton_InverseAim, false, AUDIOTYPE_NORMALCLICK);
    make(mCheckboxButton_Vibration, mT_CheckboxButton_Vibration, false, AUDIOTYPE_NORMALCLICK);
    // The linked value kind ties the slider to its volume. sliderClick depends on that link: it
    // reads the volume from cGameSettings but never writes it there itself, it only calls
    // setValue.
    mButton_Slider_Music =
        button_CreateFromUIImageTransform_AsSlider(mT_Slider_Music, cGUIButton_Slider::LINKEDVALUETPYE_MUSICVOL,
                                                   nullptr, mText_Audio_Music, AUDIOTYPE_NORMALCLICK);
    mButton_Slider_SFX = button_CreateFromUIImageTransform_AsSlider(
        mT_Slider_SFX, cGUIButton_Slider::LINKEDVALUETPYE_SFXVOL, nullptr, mText_Audio_SFX, AUDIOTYPE_NORMALCLICK);
    buttons_RecalcAllPixelSizes();
    // Copies the button pointers into neighbour lists, so a button made after this call would be
    // missing from gamepad navigation.
    joypad_BuildNavigation();
    initLayout_();
}

// Shows the parts that suit the platform and keeps rows sharing a place apart. At y 54 a PC shows
// the keyboard button, a console the vibration row and a phone the battery saver; at y -8 a PC
// shows the scale and a phone the floating thumbsticks.
void cWindow_Options::initLayout_() {
    const bool inGame = isGameRunning();
    // Saving, respawning and leaving need a running game, so these three are hidden when the
    // window is opened from the menu.
    for (cGUIButton* b : {mButton_DeathSpawn, mButton_Save, mButton_ExitGame})
        if (b) b->setActive(inGame);
    show(mGameObject_InputVibrationContainer, cUtil::isConsole());
    if (mButton_Input_InverseCombat) mButton_Input_InverseCombat->setActive(true);
    if (mButton_Input_ControllerRemap) mButton_Input_ControllerRemap->setActive(cUtil::isPC() || cUtil::isAndroid());
    for (cGUIButton* b : {mButton_Input_ControllerRemap_P2, mButton_Input_KeyboardRemap, mButton_GUI_SCale})
        if (b) b->setActive(cUtil::isPC());
    for (cGUIButton* b : {mButton_Mobile_FloatingSticks, mButton_Mobile_BatterySaver})
        if (b) b->setActive(cUtil::isMobile());
    show(mGameObject_GooglePlayServies, true);
}

// Gives each button its neighbours for up, down, left and right. The lists name several candidates
// because initLayout_ hides some buttons: outside a game DS and EG are hidden, which leaves Cr and
// Sb below Cm. A new button has to be given a row here and also be named in its neighbours' lists.
void cWindow_Options::joypad_BuildNavigation() {
    joypad_CreateExtension(cJoypadExtension_Window::NAVIGATIONTYPE_PREBAKED);
    using B = cJoypadExtension_Button::Buttons;
    constexpr float AX = 0.8f, AY = 0.6f;
    cGUIButton* Sv = mButton_Save;
    cGUIButton* Sb = mButton_Submit;
    cGUIButton* Cm = mButton_Command;
    cGUIButton* Cr = mButton_Credits;
    cGUIButton* CS = mButton_CameraShake;
    cGUIButton* BS = mButton_Mobile_BatterySaver;
    cGUIButton* IV = mButton_Input_Vibration;
    cGUIButton* IC = mButton_Input_InverseCombat;
    cGUIButton* CR = mButton_Input_ControllerRemap;
    cGUIButton* CR2 = mButton_Input_ControllerRemap_P2;
    cGUIButton* GS = mButton_GooglePlay_SignIn;
    cGUIButton* GA = mButton_GooglePlay_Achievements;
    cGUIButton* DS = mButton_DeathSpawn;
    cGUIButton* EG = mButton_ExitGame;
    cGUIButton* SM = mButton_Slider_Music;
    cGUIButton* SF = mButton_Slider_SFX;
    auto row = [](cGUIButton* b, B u, B d, B l, B r) {
        // A button that was not made gets no extension, though its null pointer may still stand in
        // other buttons' lists.
        if (b) b->joypad_CreateExtension(AX, AY)->setU(u)->setD(d)->setL(l)->setR(r);
    };
    // Left and right both lead to CS: with two columns, either direction ends in the other column.
    row(Sv, {Sb}, {Cm}, {CS}, {CS});
    row(Cm, {Sv}, {Cr, DS, EG, Sb}, {CS}, {CS});
    row(Cr, {Cm}, {GS, DS, EG, Sb}, {CS}, {CS});
    row(GS, {Cr, Cm, Sv, Sb}, {GA, DS, EG, Sb}, {IC, IV}, {IC, IV});
    row(GA, {GS, Cr, Cm, Sv}, {DS, EG, Sb}, {IC, IV}, {IC, IV});
    row(DS, {GS, GA, Cr, Cm}, {EG, Sb}, {SF}, {SM});
    row(EG, {DS, Cm}, {Sb}, {SF}, {SM});
    row(CS, {Sb}, {BS, IV, IC}, {Sv, Cm}, {Sv, Cm});
    row(BS, {CS}, {IV, IC}, {Cm}, {Cm});
    row(IV, {BS, CS}, {IC}, {GS, Cm}, {GS, Cm});
    row(IC, {IV, BS, CS}, {CR, SM}, {GS, DS, Cm}, {GS, DS, Cm});
    // The two gamepad buttons stand side by side, so right from CR offers CR2 first and left from
    // CR2 offers CR first, before the other column.
    row(CR, {IC}, {SM}, {DS, Cm}, {CR2, DS, Cm});
    row(CR2, {IC}, {SM}, {CR, DS, Cm}, {DS, Cm});
    // The sliders lie one above the other, yet they are linked by left and right. Up and down
    // leave the pair, towards the rows above or to Sb.
    row(SM, {CR, IC}, {Sb}, {DS, SF}, {SF});
    row(SF, {CR, IC}, {Sb}, {SM}, {DS, SM});
    // Closes the vertical ring: down goes to CS at the top of the right column, and up from Sv or
    // CS comes back here.
    row(Sb, {SM}, {CS}, {EG, DS, Cm, Sb}, {EG, DS, Cm, Sb});
}

// sync does nothing while mIsActive is false, so the flag has to be set before this hook runs. The
// pause condition set here is released in onDeactivated; if the two did not pair up, the game
// would stay paused after closing.
void cWindow_Options::onActivated() {
    sync();
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_GUI_OPTIONSOPEN, true);
}

void cWindow_Options::onDeactivated() {
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_GUI_OPTIONSOPEN, false);
}

// Copies one way, from the settings to the widgets, and does nothing for a closed window. Code
// that changes a setting shown here calls it afterwards so that the display follows.
void cWindow_Options::sync() {
    if (!mIsActive) return;
    if (mLinkedPlayer && mLinkedPlayer->mPlayerWindow && mLinkedPlayer->mPlayerWindow->mWindow_SmartBoxMain)
        mLinkedPlayer->mPlayerWindow->mWindow_SmartBoxMain->setSomethingChanged_ForceSyncSmartBoxes_();
    // Has to precede the button and slider updates below, because the first sync is what creates
    // them.
    fullyInit();
    showImage(mToggleImage_CameraShake, cGameSettings::CAMERA_SHAKE_ENABLED);
    showImage(mToggleImage_Input_Vibration, cGameSettings::VIBRATION_ENABLED);
    showImage(mToggleImage_Input_InverseCombat, cGameSettings::COMBAT_INVERTAIM);
    // Outside mobile the toggle and its background are both switched off, whatever the stored
    // setting says.
    showImage(mToggleImage_BatterySaver, cUtil::isMobile() && cGameSettings::RULE_BATTERYSAVER_ENABLED_MOBILEONLY);
    showImage(mToggleImage_BatterySaver_Bkg, cUtil::isMobile());
    if (mButton_GUI_SCale) mButton_GUI_SCale->setText(scaleLabel(cGUI_UserScale::mTargetScale));
    if (mButton_Slider_Music) mButton_Slider_Music->setValue(cGameSettings::AUDIO_VOLUMEMULT_MUSIC);
    if (mButton_Slider_SFX) mButton_Slider_SFX->setValue(cGameSettings::AUDIO_VOLUMEMULT_SFX);
    // The same comparison picks the prompt in button_HandleAction, so the wording on the button
    // and the question that follows agree.
    if (mButton_ExitGame)
        mButton_ExitGame->setText(mLinkedPlayer == cPlayer::mMainPlayer ? cLanguage::GUI_MESSAGE_EXIT_GAME_PLAYER_MAIN
                                                                        : cLanguage::GUI_MESSAGE_EXIT_GAME_PLAYER_2);
    if (mButton_GooglePlay_SignIn) mButton_GooglePlay_SignIn->setText(cAndroidGooglePlay::getTextForSignInOutButton());
}

// Toggles and sliders change the settings in memory only, and this is where they get to the config
// file. A new way of closing that skips it leaves the changes unwritten until something else saves
// the config.
void cWindow_Options::closeAndWriteSettings() {
    setActive(false, true);
    cConfigManager::saveConfig();
}

// The ordinary way out, shared by the submit button, back requests, the pause button and the
// actions that open another screen.
void cWindow_Options::closingRequest() {
    closeAndWriteSettings();
    // A changed thumbstick option takes effect on the rings.
    if (cWindow_Thumbpads::mSpecificClassInstance) cWindow_Thumbpads::mSpecificClassInstance->setOuterRingPositions();
}

// A gamepad's cancel button is refused with an error sound. Other back requests, including one
// without click info, close the window; gamepad players leave through the submit button or the
// pause button handled in update.
void cWindow_Options::button_HandleCancelOrBackRequest(cClickInfo* clickInfoIn) {
    if (clickInfoIn && clickInfoIn->mJoypad && clickInfoIn->mJoypad_Cancel) {
        sfx_PlayGenericError();
        return;
    }
    closingRequest();
}

// A gamepad press steps the volume up by 0.2 and wraps to silence past full: 0.5 becomes 0.7,
// while 0.85 would give 1.05 and so becomes 0.
void cWindow_Options::sliderClick(cGUIButton_Slider* s, float& settingIn, cClickInfo* clickInfoIn, bool playSampleIn) {
    if (clickInfoIn && clickInfoIn->mJoypad) {
        float v = settingIn + 0.2f;
        if (v > 1.0f) v = 0.0f;
        s->setValue(v);
        if (playSampleIn) cAudioSFX::play(cAudioSFXBH::sGUI_DragAndDrop_Activate, 1.0f);
        return;
    }
    // Other input starts a drag instead of setting a value. Without a linked player or its drag
    // manager nothing happens, but the click still counts as handled.
    if (mLinkedPlayer && mLinkedPlayer->mDragAndDropManager)
        mLinkedPlayer->mDragAndDropManager->setDrag_FromSlider(clickInfoIn, s);
}

bool cWindow_Options::button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) {
    // Members of buttons that were never made are null as well, so a null bIn would match one of
    // the comparisons further on and trigger its action.
    if (!bIn) return false;
    // Shoulder buttons are reported as not handled, so they can neither press a button nor change
    // a setting here.
    if (clickInfoIn && (clickInfoIn->mJoypad_L1 || clickInfoIn->mJoypad_R1)) return false;
    // The setting handler runs only when no action has claimed the button.
    return button_HandleAction(bIn) || button_HandleSetting(bIn, clickInfoIn);
}

// Returns true once a button is recognised, even if little follows, so the click is not tried as a
// setting too. The player is copied first because the window closes before the prompts and
// requests that need the player.
bool cWindow_Options::button_HandleAction(cGUIButton* bIn) {
    cPlayer* p = mLinkedPlayer;
    if (bIn == mButton_ExitGame) {
        sfx_PlayGenericBack();
        closeAndWriteSettings();
        // Without a running game there is nothing to leave, so the click only closes the window
        // and writes the settings.
        if (!isGameRunning()) return true;
        // The main player is asked about returning to the main menu, a second player about leaving
        // the game. The click itself ends nothing; the prompt carries the action.
        if (p == cPlayer::mMainPlayer)
            cWindow_Message::reqNew_YES_NO(p, cLanguage::GUI_MESSAGE_EXIT_TO_MAINMENU_PROMPT,
                                           plainAction(cActionManager::ACTION_GAMESTATE_GAME_GOBACKTOMAINMENU_REQUEST),
                                           nullptr, cLanguage::GUI_MESSAGE_EXIT_TO_MAINMENU_TITLE, nullptr);
        else
            cWindow_Message::reqNew_YES_NO(p, cLanguage::GUI_MESSAGE_PLAYER_2_LEAVE_GAME_PROMPT,
                                           plainAction(cActionManager::ACTION_GAMESTATE_GAME_PLAYER2_LEAVE), nullptr,
                                           cLanguage::GUI_MESSAGE_PLAYER_2_LEAVE_GAME_PROMPT_TITLE, nullptr);
        return true;
    }
    if (bIn == mButton_Submit) {
        closingRequest();
        return true;
    }
    if (bIn == mButton_GooglePlay_SignIn) {
        closingRequest();
        cAndroidGooglePlay::request_SignInSignOutClick();
        return true;
    }
    if (bIn == mButton_GooglePlay_Achievements) {
        closingRequest();
        cAndroidGooglePlay::achievement_ShowUI();
        return true;
    }
    if (bIn == mButton_Command) {
        closingRequest();
        cCommandManager::requestPrompt(p);
        return true;
    }
    if (bIn == mButton_Credits) {
        closingRequest();
        cGameChanger::credits_Show(p);
        return true;
    }
    if (bIn == mButton_Save) {
        // The settings are written before the game is saved. A false result from the save is not
        // reason enough for an error message: it appears only when the recorded result is
        // SAVECURRENT_FAILED, and other outcomes stay silent.
        closeAndWriteSettings();
        // The player asked for this save, so they learn how the write ended, not only that it began.
        if (!cGameSaveManager::saveCurrentGame_AndWaitForDisk(true, false) &&
            cGameSaveManager::mLastSaveCurrentGameResult == cGameSaveManager::SAVECURRENT_FAILED)
            cWindow_Message::reqNew_OK_Error(p, cLanguage::GAMESAVE_WRITEFAILED, nullptr);
        return true;
    }
    if (bIn == mButton_DeathSpawn) {
        sfx_PlayGenericBack();
        closeAndWriteSettings();
        std::string title;
        // title goes in empty and serves as the prompt's title below, so this call needs its own
        // statement. Inside the argument list of reqNew_YES_NO the title might be read first,
        // since C++ does not fix the order in which arguments are evaluated.
        const std::string text = cLanguage::GUI_MESSAGE_FORCEKILL(title);
        cWindow_Message::reqNew_YES_NO(p, text, plainAction(cActionManager::ACTION_SYSTEMBUTTON_FORCEKILLALLPLAYERS),
                                       nullptr, title, nullptr);
        return true;
    }
    // The remap wizards are critical windows of their own, so the options window steps aside for them.
    if (bIn == mButton_Input_ControllerRemap || bIn == mButton_Input_ControllerRemap_P2) {
        sfx_PlayClick(bIn, 1.0f);
        setActive(false, true);
        // The button decides whose gamepad is remapped, while the request is made in the main
        // player's name in both cases. There may be no second player; then target is null and the
        // window closes without a request.
        cPlayer* target = bIn == mButton_Input_ControllerRemap ? cPlayer::mMainPlayer : cPlayer::getPlayer2();
        if (cWindow_GamepadRemap_Window::mSpecificClassInstance && target)
            cWindow_GamepadRemap_Window::request(cPlayer::mMainPlayer, target);
        return true;
    }
    if (bIn == mButton_Input_KeyboardRemap) {
        sfx_PlayClick(bIn, 1.0f);
        setActive(false, true);
        // The button is active on a PC only, and the check keeps that rule for a click that
        // arrives some other way.
        if (cUtil::isPC()) cWindow_KeyboardRemap_Window::request(cPlayer::mMainPlayer);
        return true;
    }
    return false;
}

// The settings change in place and the window shows them at once.
bool cWindow_Options::button_HandleSetting(cGUIButton* bIn, cClickInfo* clickInfoIn) {
    // A row and its check box are two separate buttons for one setting, so the cases with a check
    // box accept either, and one click flips the value once.
    if (bIn == mButton_CameraShake || bIn == mCheckboxButton_CameraShake) {
        cGameSettings::CAMERA_SHAKE_ENABLED = !cGameSettings::CAMERA_SHAKE_ENABLED;
    } else if (bIn == mButton_Input_Vibration || bIn == mCheckboxButton_Vibration) {
        cGameSettings::VIBRATION_ENABLED = !cGameSettings::VIBRATION_ENABLED;
    } else if (bIn == mButton_Input_InverseCombat || bIn == mCheckboxButton_InverseAim) {
        cGameSettings::COMBAT_INVERTAIM = !cGameSettings::COMBAT_INVERTAIM;
    } else if (bIn == mButton_Mobile_FloatingSticks) {
        cGameSettings::INPUT_TOUCH_FLOATINGTHUMBSTICKS = !cGameSettings::INPUT_TOUCH_FLOATINGTHUMBSTICKS;
    } else if (bIn == mButton_Mobile_BatterySaver || bIn == mCheckboxButton_BatterySaver) {
        // Goes through cGameChanger instead of flipping the flag here; the sync at the end then
        // shows whatever value that call left.
        cGameChanger::batterSaver_Set(!cGameSettings::RULE_BATTERYSAVER_ENABLED_MOBILEONLY);
    } else if (bIn == mButton_GUI_SCale) {
        // Outside a game the scale is left alone and a short message explains why; the click still
        // counts as handled.
        if (!isGameRunning()) {
            cWindow_QuickMessage::request("This only works in game!", true);
            return true;
        }
        cGUI_UserScale::changeToNextTargetScale();
    } else if (mButton_Slider_Music && bIn == mButton_Slider_Music) {
        // Slider clicks return before the sync below, since sliderClick has already moved the
        // slider or passed it to the drag manager.
        sliderClick(mButton_Slider_Music, cGameSettings::AUDIO_VOLUMEMULT_MUSIC, clickInfoIn, false);
        return true;
    } else if (mButton_Slider_SFX && bIn == mButton_Slider_SFX) {
        // true plays a sample after a gamepad step, so the new sound level can be heard; a drag
        // does not reach that code.
        sliderClick(mButton_Slider_SFX, cGameSettings::AUDIO_VOLUMEMULT_SFX, clickInfoIn, true);
        return true;
    } else {
        return false;
    }
    // Reached by the toggles and the scale button, whose new state would otherwise not show until
    // the window is next opened.
    sync();
    return true;
}

// Starts the gamepad focus on Save in a game. Outside one Save is hidden, so the focus goes to the
// camera shake row, or to the submit button if that row was not made.
cGUIButton* cWindow_Options::joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) {
    if (isGameRunning()) return mButton_Save ? mButton_Save : mButton_CameraShake;
    return mButton_CameraShake ? mButton_CameraShake : mButton_Submit;
}

void cWindow_Options::update() {
    cWindow::update();
    // Checked after the base update, which may have changed the window's state. The input manager
    // belongs to the player, so the raw pointer taken below is used for this frame only.
    if (!mIsActive || !mLinkedPlayer || !mLinkedPlayer->mInputManager_Mem) return;
    cInputManager* im = mLinkedPlayer->mInputManager_Mem.get();
    if (!im->mJoypadWrapper) return;
    // Reached only with a gamepad wrapper present, this lets the pause button close the window and
    // write the settings, which the cancel button does not do.
    if (im->buttonWrapper_IsFreshPress_PauseMenu(true)) closingRequest();
}
