/*
 * Lets a player put together a character's name, looks, voice and game modes. buildInto creates
 * the layout, and fullyInit finds its children by name and turns them into window buttons. A click
 * reaches button_HandleClick, which for looks and voice changes a field and calls sync; sync
 * cleans the name, redraws labels, swatches, ticks and preview, and dims the linked submit button.
 * The values stay in the panel until copyCreationValuesOverToEntity writes all but the modes to
 * player data. Opacity runs apart from this: setActive sets a target, and a fade moves only while
 * updateManual is being called.
 */
#include "menus/cGUIModule_PlayerCreation.h"

#include <algorithm>
#include <memory>
#include <tuple>
#include <utility>

#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "app/api/cAppStatus.h"
#include "core/cColor.h"
#include "core/cGameSettings.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "entities/cSpineHelper.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Skeleton.h"
#include "platform/SkeletonData.h"
#include "platform/SkeletonGraphic.h"
#include "platform/Time.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "rules/cGameChangerBH.h"
#include "saves/cGameSaveManager.h"
#include "text/cLanguage.h"
#include "ui/cClickInfo.h"
#include "ui/cGUIButton.h"
#include "ui/cGUITemplates.h"
#include "ui/cWindow.h"
#include "ui/input/cJoypadExtension_Button.h"
#include "ui/messages/cGUIModule_OnScreenKeyboard.h"
#include "ui/messages/cWindow_Message.h"

namespace {
// Letters and spaces only.
constexpr int NAME_INPUTTYPE = 1;

// The panel's value buttons in the left column.
constexpr struct {
    const char* name;
    pf::Vec2 at;
} LAYOUT[] = {{"buttonName", {-150, 150}},
              {"buttonHairType", {-150, 70}},
              {"buttonHairColor", {-150, -10}},
              {"buttonVoice", {-150, -90}},
              {"buttonSkinColor", {-150, -170}}};
// The mode rows in the right column: a caption and a tick box.
constexpr struct {
    const char* name;
    const char* caption;
    pf::Vec2 at;
} MODE_LAYOUT[] = {{"modeHardMode", "困难模式", {150, 150}},
                   {"modePermaDeath", "永久死亡", {150, 70}},
                   {"modeSpeedRun", "Speedrun", {150, -10}},
                   {"modeRogueLike", "流氓模式", {150, -90}}};
constexpr pf::Vec2 BUTTON_SIZE{260, 64};
constexpr pf::Vec2 TICKBOX_SIZE{40, 40};
constexpr const char* SWATCH_HAIR = "imgColorHair";
constexpr const char* SWATCH_SKIN = "imgColorSkin";
// Clamping comes first because converting a float outside the byte's range is undefined. Adding
// 0.5 rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128. Alpha is fixed at 255, so a
// swatch is opaque whatever the palette holds.
pf::Color32 color32(const cColor& c) {
    const auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {byte(c.r()), byte(c.g()), byte(c.b()), 255};
}
constexpr const char* PREVIEW_SKELETON = "Skeletons/human";

// Gives null when the layout, the named child or the window is absent. Callers store that null,
// and the later code tests each button before using it.
cGUIButton* makeButton(cWindow* w, pf::Object* layoutIn, const char* nameIn) {
    pf::Object* o = layoutIn ? layoutIn->findChild(nameIn) : nullptr;
    return o && w ? w->button_CreateFromUIImageTransform(o, nullptr, 0, cWindow::AUDIOTYPE_NORMALCLICK) : nullptr;
}
} // namespace

cGUIModule_PlayerCreation::cGUIModule_PlayerCreation() = default;

void cGUIModule_PlayerCreation::setActive_ButtonGUINav(cGUIButton* bIn, bool valIn) {
    if (!bIn) return;
    bIn->setClickEnabled(valIn);
    if (bIn->mExtension_Joypad) bIn->mExtension_Joypad->mGUINavEnabled = valIn;
}
// Defined here, where cSpineHelper is a complete type: the header only declares it, and the
// unique_ptr must be able to delete it.
cGUIModule_PlayerCreation::~cGUIModule_PlayerCreation() = default;

// The child names given here are the ones fullyInit searches for, so a rename has to be made in
// both places. No click is wired yet; the result only becomes usable once it is passed to
// fullyInit.
pf::Object* cGUIModule_PlayerCreation::buildInto(pf::Object* parentIn) {
    pf::Object* root = cGUITemplates::rectChild(parentIn, OBJECT_NAME, {640, 440}, {0, -60});
    root->addComponent<pf::CanvasGroup>();
    // Opaque: the slot list fades out behind it, and its labels must not show through the panel meanwhile.
    cGUITemplates::guiImage(cGUITemplates::rectChild(root, "panel", {660, 460}), "gui_frame", {38, 44, 58, 255});
    for (const auto& b : LAYOUT) {
        pf::Object* bo = cGUITemplates::rectChild(root, b.name, BUTTON_SIZE, b.at);
        cGUITemplates::guiImage(bo, "gui_button_normal", {70, 90, 140, 255});
        pf::Object* t = cGUITemplates::rectChild(bo, "text", BUTTON_SIZE);
        // Starts empty because a value button's text depends on the current value and is set by
        // syncLabels. The mode rows below get their fixed caption at once.
        auto* l = t->addComponent<pf::Label>("");
        l->setFontSize(24);
        l->align = pf::TextAlign::Center;
        l->verticalAlign = pf::TextVAlign::Middle;
    }
    for (const auto& m : MODE_LAYOUT) {
        pf::Object* row = cGUITemplates::rectChild(root, m.name, BUTTON_SIZE, m.at);
        cGUITemplates::guiImage(row, "gui_button_normal", {70, 90, 140, 255});
        // Narrowed and shifted to leave room for the tick box: 190 wide around -25 covers -120 to
        // 70, while the 40 wide box around 130 - 30 = 100 covers 80 to 120.
        auto* l = cGUITemplates::rectChild(row, "text", {BUTTON_SIZE.x - 70, BUTTON_SIZE.y}, {-25, 0})
                      ->addComponent<pf::Label>(m.caption);
        l->setFontSize(24);
        l->align = pf::TextAlign::Left;
        l->verticalAlign = pf::TextVAlign::Middle;
        pf::Object* box = cGUITemplates::rectChild(row, cGUIModule_ModeButton::CHILD_TICKBOX, TICKBOX_SIZE,
                                                   {BUTTON_SIZE.x / 2 - 30, 0});
        cGUITemplates::guiImage(box, "gui_toggleBkg", {24, 28, 40, 255});
        // Must be a child of the box and be called "tick", since the mode button looks it up by
        // the path CHILD_TICK, "tickBox/tick".
        cGUITemplates::guiImage(cGUITemplates::rectChild(box, "tick", {TICKBOX_SIZE.x - 12, TICKBOX_SIZE.y - 12}),
                                "gui_toggleOn", {120, 230, 120, 255});
    }
    // The swatches sit in the gap between the value column and the mode column.
    for (const auto& [name, y] : {std::pair{SWATCH_HAIR, -10.0f}, std::pair{SWATCH_SKIN, -170.0f}})
        cGUITemplates::rectChild(root, name, {32, 32}, {0, y})
            ->addComponent<pf::Image>()
            ->setColor({255, 255, 255, 255});
    // The preview stands in the mode column's empty last row, clear of the roguelike toggle above it.
    pf::Object* spine = cGUITemplates::rectChild(root, "spineObject", {120, 90}, {150, -150});
    auto* g = spine->addComponent<pf::SkeletonGraphic>(pf::SkeletonData::load(PREVIEW_SKELETON));
    g->unitsToCanvas = 42;
    g->initialize();
    return root;
}

// mIsMainMenu has to be set before this call, because the mode rows are shown or hidden here once.
// The init flag is raised before the layout test, so a first call without a layout also uses up
// the one initialisation.
void cGUIModule_PlayerCreation::fullyInit(cWindow* windowIn, pf::Object* layoutIn) {
    if (mHasBeenInit) return;
    mHasBeenInit = true;
    mParentWindow = windowIn;
    mGameObject = layoutIn;
    if (!layoutIn) return;
    mCanvasGroup_MainAlpha = layoutIn->getComponent<pf::CanvasGroup>();
    mButton_Name = makeButton(windowIn, layoutIn, "buttonName");
    mButton_HairType = makeButton(windowIn, layoutIn, "buttonHairType");
    mButton_HairColor = makeButton(windowIn, layoutIn, "buttonHairColor");
    mButton_Voice = makeButton(windowIn, layoutIn, "buttonVoice");
    mButton_SkinColor = makeButton(windowIn, layoutIn, "buttonSkinColor");
    // Each tuple carries the addresses of the two fields to fill, so one loop serves both
    // swatches. The same child object supplies the image that shows the colour and the button that
    // steps it.
    for (const auto& [name, image, button] :
         {std::tuple{SWATCH_HAIR, &mImage_ColorValue_Hair, &mButton_HairColor_ALT},
          std::tuple{SWATCH_SKIN, &mImage_ColorValue_Skin, &mButton_SkinColor_ALT}}) {
        if (pf::Object* o = layoutIn->findChild(name)) {
            *image = o->getComponent<pf::Image>();
            *button = makeButton(windowIn, layoutIn, name);
        }
    }
    // An existing character's modes are not the editor's to change: its panel does not show the rows at all.
    for (const auto& [mode, child] : modeRows()) {
        pf::Object* row = layoutIn->findChild(child);
        // A layout without a mode's row still works: that mode is simply not offered.
        if (!row && mIsMainMenu) cUtil::log(cTextCol::red(std::string("ERROR - creation panel has no row ") + child));
        mode->fullyInit(windowIn, row, mIsMainMenu);
    }
    // The preview is optional: without the object or its skeleton graphic the helper stays null,
    // and sync and syncMainAlpha pass over it.
    if (pf::Object* spine = layoutIn->findChild("spineObject"))
        if (auto* g = spine->getComponent<pf::SkeletonGraphic>())
            mSpineHelper_Entity = std::make_unique<cSpineHelper>(g, &cGUIModule_PlayerCreation::anim_HandleEvent);
}

// mIsActive changes at once even when the opacity fades, so button_HandleClick refuses clicks from
// the first moment of a fade-out. When opening with a fade, the object is activated straight away,
// as it has to be present while its opacity rises from the current value.
void cGUIModule_PlayerCreation::setActive(bool valIn, bool immediately) {
    mIsActive = valIn;
    const float target = valIn ? 1.0f : 0.0f;
    mPercChanger_MainAlpha.setTarget(target);
    if (immediately) {
        if (mGameObject) mGameObject->setActive(valIn);
        mPercChanger_MainAlpha.setCurrent(target);
    } else if (mGameObject && (valIn || mPercChanger_MainAlpha.mCurrent <= 0.0f)) {
        // A panel fading out stays present at opacity 0: it is hidden only when it is already faded.
        mGameObject->setActive(valIn);
    }
    // A faded panel draws nothing, but its buttons stay in the window: they neither take clicks nor the cursor.
    for (cGUIButton* b : {mButton_Name, mButton_HairType, mButton_HairColor, mButton_Voice, mButton_SkinColor,
                          mButton_HairColor_ALT, mButton_SkinColor_ALT, mModeButton_HardMode.mButton,
                          mModeButton_PermaDeath.mButton, mModeButton_SpeedRun.mButton, mModeButton_RogueLike.mButton})
        setActive_ButtonGUINav(b, valIn);
    // Pushes the opacity out now; after an immediate change the group and the preview would
    // otherwise keep the old one until some later update.
    syncMainAlpha();
}

// The group's alpha and the skeleton's colour are set separately from the same value, so that the
// preview fades together with the rest of the panel.
void cGUIModule_PlayerCreation::syncMainAlpha() {
    const float a = mPercChanger_MainAlpha.mCurrent;
    if (mCanvasGroup_MainAlpha) mCanvasGroup_MainAlpha->alpha = a;
    if (mSpineHelper_Entity && mSpineHelper_Entity->mSkeleton) {
        // Starts from the skeleton's present colour and replaces only its alpha, which keeps any
        // tint. The clamp and the added 0.5 work as in color32: an opacity of 0.5 gives 128.
        pf::Color32 c = mSpineHelper_Entity->mSkeleton->color();
        c.a = static_cast<uint8_t>(std::clamp(a, 0.0f, 1.0f) * 255.0f + 0.5f);
        mSpineHelper_Entity->setColor(c);
    }
}

void cGUIModule_PlayerCreation::updateManual() {
    updateManualWithDelta(pf::Time::deltaTime());
}

// The speed is written again before each step, so another value put into mSpeed does not outlast
// the next update. The group and preview are touched only when updateLinear returns true.
void cGUIModule_PlayerCreation::updateManualWithDelta(float dt) {
    mPercChanger_MainAlpha.mSpeed = MAINALPHA_SPEED;
    if (mPercChanger_MainAlpha.updateLinear(dt)) syncMainAlpha();
}

// Call this before sync: only a linked button can be dimmed, and linking alone leaves its alpha as
// it was. Null unlinks the button.
void cGUIModule_PlayerCreation::setAboutToUse(cGUIButton* submitButtonIn) {
    mButton_LinkedSubmitButton = submitButtonIn;
    if (mButton_LinkedSubmitButton) mButton_LinkedSubmitButton->setText(cLanguage::GUI_PLAYERCREATE_SUBMIT_BUTTON);
}

bool cGUIModule_PlayerCreation::button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) {
    // A false result tells the caller that the click was not the panel's. A panel that is closing
    // answers false too, although it may still be partly visible.
    if (!bIn || !mIsActive) return false;
    // The joypad's submit button and R1 step the looks forwards, its other buttons and a right click backwards.
    const bool backwards =
        clickInfoIn && ((clickInfoIn->mJoypad && !clickInfoIn->mJoypad_Submit && !clickInfoIn->mJoypad_R1) ||
                        clickInfoIn->mMouse_RightClick);
    // Without click info the step goes forwards, because backwards needs a joypad or right-click
    // flag to be set.
    const int step = backwards ? -1 : 1;
    // Nothing changes in the panel at this point. The prompt opens with the current name filled
    // in, and the typed text is delivered through the action, whose id depends on whether the main
    // menu or the appearance editor owns the panel.
    if (bIn == mButton_Name) {
        cWindow_Message::reqNew_STRING_INPUT(
            errorSeat(), cLanguage::GUI_PLAYERCREATE_ENTER_CHARACTER_NAME,
            std::make_shared<cAction>(mIsMainMenu ? cActionManager::ACTION_GAMESTATE_MAINMENU_PLAYERCREATION_SETNAME
                                                  : cActionManager::GAME_APPEARANCE_EDIT_SETNAME,
                                      0, 0.0f, nullptr, 0, 1.0f, nullptr),
            nullptr, cLanguage::GUI_PLAYERCREATE_ENTER_CHARACTER_NAME_TITLE, mPlayer_Name,
            cGUIModule_OnScreenKeyboard::TYPE_TEXT_SPACES_ALLOWED, cGameSettings::PLAYERCREATION_PLAYERNAME_MAXLENGTH);
        return true;
    }
    if (bIn == mButton_HairType) {
        button_IncrementValue(step, mPlayer_HairType, cGameSettings::PLAYERCREATION_MAXHAIRTYPES, true);
        return true;
    }
    if (bIn == mButton_HairColor || bIn == mButton_HairColor_ALT) {
        button_IncrementValue(step, mPlayer_HairColorIndex, static_cast<int>(cColor::mColor_HairColor_Array.size()),
                              true);
        return true;
    }
    if (bIn == mButton_Voice) {
        // Stepping comes first, so mPlayer_Voice below is already the new voice. The range test is
        // needed because the number of voices stepped through and the array of sounds are sized
        // independently.
        button_IncrementValue(step, mPlayer_Voice, cGameSettings::PLAYERCREATION_MAXVOICES, true);
        // The player hears the voice just chosen.
        if (mPlayer_Voice >= 0 && mPlayer_Voice < static_cast<int>(cAudioSFXBH::mVoiceArray_Pain.size()))
            cAudioSFX::play(cAudioSFXBH::mVoiceArray_Pain[static_cast<size_t>(mPlayer_Voice)],
                            cUtil::randomFloat(0.8f, 1.0f));
        return true;
    }
    if (bIn == mButton_SkinColor || bIn == mButton_SkinColor_ALT) {
        button_IncrementValue(step, mPlayer_SkinColorIndex, static_cast<int>(cColor::mColor_SkinColor_Array.size()),
                              true);
        return true;
    }
    // The looks above work in both kinds of panel, the modes below only in the main menu. Leaving
    // here with false lets the owning window treat the click as its own.
    if (!modesOffered()) return false;
    // Speed run and roguelike exclude each other; a mode switched on explains itself, one switched off says nothing.
    const struct {
        cGUIModule_ModeButton* mode;
        cGUIModule_ModeButton* excludes;
        const std::string& help;
    } modes[] = {{&mModeButton_HardMode, nullptr, cLanguage::TUTORIAL_HARDMODE_HELP},
                 {&mModeButton_PermaDeath, nullptr, cLanguage::TUTORIAL_PERMADEATH_HELP},
                 {&mModeButton_SpeedRun, &mModeButton_RogueLike, cLanguage::TUTORIAL_SPEEDRUN_HELP},
                 {&mModeButton_RogueLike, &mModeButton_SpeedRun, cLanguage::TUTORIAL_ROGUELIKE_HELP}};
    for (const auto& m : modes) {
        if (!m.mode->mButton || bIn != m.mode->mButton) continue;
        // With speed run on, a click on roguelike turns roguelike on and then clears speed run
        // together with its tick. Switching a mode off touches no other mode, so both can be off
        // but a click cannot leave both on.
        m.mode->toggleValue(true);
        if (m.mode->mModeEnabled) {
            if (m.excludes) m.excludes->setFalse(true);
            cWindow_Message::reqNew_OK(cPlayer::mMainPlayer, m.help, nullptr, "Warning!");
        }
        return true;
    }
    return false;
}

// Stores the text as given. It is cleaned only by the next name test, which sync performs, so with
// syncNow false the raw text remains in mPlayer_Name until then.
void cGUIModule_PlayerCreation::setPlayerName(const std::string& nameIn, bool syncNow) {
    mPlayer_Name = nameIn;
    if (syncNow) sync(nullptr);
}

// Values count from 0 and are shown from 1: value 2 of 5 without a description reads "3/5" after
// the caption.
void cGUIModule_PlayerCreation::sync_ButtonLabel(cGUIButton* bIn, const char* captionIn, int valueIn, int countIn,
                                                 const std::string* descriptionsIn, int descriptionCountIn) {
    if (!bIn) return;
    // A value the list does not name (a save's voice out of range) reads as its number.
    if (descriptionsIn && valueIn >= 0 && valueIn < descriptionCountIn)
        bIn->setText(captionIn + descriptionsIn[valueIn]);
    else
        bIn->setText(captionIn + std::to_string(valueIn + 1) + "/" + std::to_string(countIn));
}

// Draws what the fields hold and tests nothing, so the name should have been cleaned before. The
// grey placeholder for an empty name exists only in the label; mPlayer_Name stays empty and still
// fails the name test.
void cGUIModule_PlayerCreation::syncLabels() {
    const auto set = [](cGUIButton* b, const std::string& t) {
        if (b) b->setText(t);
    };
    set(mButton_Name, cLanguage::GUI_PLAYERCREATE_NAME_DISPLAY +
                          (mPlayer_Name.empty() ? cTextCol::grey("<输入名字>") : mPlayer_Name));
    // Takes any palette type, as the hair and skin arrays need not have the same length. An index
    // outside the palette, which player data could supply, leaves the swatch in its previous
    // colour instead of reading past the array.
    const auto swatch = [](pf::Image* imageIn, const auto& paletteIn, int indexIn) {
        if (imageIn && indexIn >= 0 && indexIn < static_cast<int>(paletteIn.size()))
            imageIn->setColor(color32(paletteIn[static_cast<size_t>(indexIn)]));
    };
    swatch(mImage_ColorValue_Hair, cColor::mColor_HairColor_Array, mPlayer_HairColorIndex);
    swatch(mImage_ColorValue_Skin, cColor::mColor_SkinColor_Array, mPlayer_SkinColorIndex);
    const auto& voices = cGameSettings::PLAYERCREATION_VOICES_DESCRIPTIONARRAY;
    sync_ButtonLabel(mButton_HairType, "发型  ", mPlayer_HairType, cGameSettings::PLAYERCREATION_MAXHAIRTYPES);
    sync_ButtonLabel(mButton_HairColor, "发色  ", mPlayer_HairColorIndex,
                     static_cast<int>(cColor::mColor_HairColor_Array.size()));
    sync_ButtonLabel(mButton_Voice, "声音  ", mPlayer_Voice, cGameSettings::PLAYERCREATION_MAXVOICES, voices.data(),
                     static_cast<int>(voices.size()));
    sync_ButtonLabel(mButton_SkinColor, "肤色  ", mPlayer_SkinColorIndex,
                     static_cast<int>(cColor::mColor_SkinColor_Array.size()));
    for (const auto& [mode, child] : modeRows())
        mode->sync();
}

// Cleaning comes first so that both length tests judge the name that would really be kept: " A "
// is cut to "A" and is then too short. The caller's string is changed even when the result is
// false, while errorOut is written only on failure.
bool cGUIModule_PlayerCreation::verify_PlayerName(std::string& nameInOut, std::string& errorOut) {
    cGUIModule_OnScreenKeyboard::verify_String_Final(nameInOut, NAME_INPUTTYPE,
                                                     cGameSettings::PLAYERCREATION_PLAYERNAME_MAXLENGTH, true);
    if (nameInOut.empty()) {
        errorOut = cLanguage::GUI_PLAYERCREATE_ERROR_PLEASE_ENTER_A_NAME;
        return false;
    }
    if (static_cast<int>(nameInOut.size()) < cGameSettings::PLAYERCREATION_PLAYERNAME_MINLENGTH) {
        errorOut = cLanguage::GUI_PLAYERCREATE_ERROR_NAME_TOO_SHORT;
        return false;
    }
    return true;
}

// Both names are lowered before comparing, so "Anna" collides with "ANNA". Empty slots, invalid
// saves and saves whose header is not loaded yet are passed over, so the answer covers just what
// is loaded at the time of the call.
bool cGUIModule_PlayerCreation::nameUsedByLoadedSave(const std::string& nameIn) {
    const std::string mine = cUtil::stringToLowerCase(nameIn);
    for (const auto& save : cGameSaveManager::mGameSaveData)
        if (save && save->mHasHeaderBeenLoaded && save->isValid() &&
            cUtil::stringToLowerCase(save->mLoadedEntityName) == mine)
            return true;
    return false;
}

// The lookup among saves runs on the name already cleaned by verify_PlayerName, so the text
// compared is the text that will be stored.
bool cGUIModule_PlayerCreation::verifyName(std::string& nameInOut, std::string& errorOut) const {
    if (!verify_PlayerName(nameInOut, errorOut)) return false;
    // In the editor the character's own name is in a loaded save: keeping it must stay possible.
    if (mIsMainMenu && nameUsedByLoadedSave(nameInOut)) {
        errorOut = cLanguage::GUI_PLAYERCREATE_ERROR_CHARACTER_NAME_ALREADY_EXISTS;
        return false;
    }
    return true;
}

// Pairs modes and rows by position: entry 2 joins mModeButton_SpeedRun to MODE_LAYOUT[2],
// "modeSpeedRun". Reordering MODE_LAYOUT without this list would attach modes to the wrong
// captions. The pointers refer to this panel's own members and are valid only as long as it lives.
std::array<std::pair<cGUIModule_ModeButton*, const char*>, 4> cGUIModule_PlayerCreation::modeRows() {
    return {{{&mModeButton_HardMode, MODE_LAYOUT[0].name},
             {&mModeButton_PermaDeath, MODE_LAYOUT[1].name},
             {&mModeButton_SpeedRun, MODE_LAYOUT[2].name},
             {&mModeButton_RogueLike, MODE_LAYOUT[3].name}}};
}

// mIsMainMenu is the kind of panel, the other flag the state of the application at the moment of
// asking; a mode click needs both.
bool cGUIModule_PlayerCreation::modesOffered() const {
    return mIsMainMenu && cAppStatus::mAppState_QuickBool_IsInMainMenu;
}

// Besides testing, this cleans mPlayer_Name itself, but the labels show the cleaned text only
// after the next sync.
bool cGUIModule_PlayerCreation::verify_CurrentValues(std::string& errorOut) {
    return verifyName(mPlayer_Name, errorOut);
}

// An entity without player data counts like no entity: the panel's own values stay. Passing a real
// one overwrites whatever the player has chosen here, which is why the panel's own changes call
// sync(nullptr).
void cGUIModule_PlayerCreation::sync(const cEntity* e) {
    if (e && e->mPlayerData) {
        const cPlayerData* p = e->mPlayerData;
        mPlayer_Name = p->mPlayerName;
        mPlayer_SkinColorIndex = p->mSkinColorIndex;
        mPlayer_HairType = p->mHairType;
        mPlayer_HairColorIndex = p->mHairColorIndex;
        mPlayer_Voice = p->mVoiceIndex;
    }
    std::string error;
    // Must run before syncLabels, since it cleans mPlayer_Name in place and the label should show
    // the cleaned name. The reason for a failure is dropped here; copyCreationValuesOverToEntity
    // is where it can be shown.
    const bool valid = verifyName(mPlayer_Name, error);
    syncLabels();
    if (mSpineHelper_Entity) cGameChangerBH::mainMenu_SyncSpineToEntity(mSpineHelper_Entity.get(), this, nullptr);
    // Dimmed, not refused: a click on it still tells the player what is wrong with the name.
    if (mAutoGreyOutSubmitButton && mButton_LinkedSubmitButton)
        mButton_LinkedSubmitButton->alphaChanger_Set(valid ? 1.0f : SUBMIT_ALPHA_INVALIDNAME, 1.0f);
}

// Each mode redraws its own tick, but the name label, swatches and preview keep their old look
// until sync is called.
void cGUIModule_PlayerCreation::reset() {
    mPlayer_Name.clear();
    for (const auto& [mode, child] : modeRows())
        mode->reset();
    // The draw order is the one setupEntityAsRandom keeps: skin, hair type, hair colour, voice.
    mPlayer_SkinColorIndex = cUtil::randomInt(static_cast<int>(cColor::mColor_SkinColor_Array.size()));
    mPlayer_HairType = cUtil::randomInt(cGameSettings::PLAYERCREATION_MAXHAIRTYPES);
    mPlayer_HairColorIndex = cUtil::randomInt(static_cast<int>(cColor::mColor_HairColor_Array.size()));
    mPlayer_Voice = cUtil::randomInt(cGameSettings::PLAYERCREATION_MAXVOICES);
}

// Writes straight into the player data, so it works without any panel. If a draw is added or moved
// here, reset has to follow to keep the shared order.
void cGUIModule_PlayerCreation::setupEntityAsRandom(cPlayerData* p) {
    if (!p) return;
    p->mSkinColorIndex = cUtil::randomInt(static_cast<int>(cColor::mColor_SkinColor_Array.size()));
    p->mHairType = cUtil::randomInt(cGameSettings::PLAYERCREATION_MAXHAIRTYPES);
    p->mHairColorIndex = cUtil::randomInt(static_cast<int>(cColor::mColor_HairColor_Array.size()));
    p->mVoiceIndex = cUtil::randomInt(cGameSettings::PLAYERCREATION_MAXVOICES);
}

// The window's player comes first and the panel's own mLinkedPlayer is the fallback, which may
// itself be null.
cPlayer* cGUIModule_PlayerCreation::errorSeat() const {
    return mParentWindow && mParentWindow->mLinkedPlayer ? mParentWindow->mLinkedPlayer : mLinkedPlayer;
}

// Gives no result, so a caller that must stop on a bad name has to ask verify_CurrentValues first.
// The game modes are not copied; they are left in the panel for others to read.
void cGUIModule_PlayerCreation::copyCreationValuesOverToEntity(cEntity* e, bool dontCopyNameIfInvalid,
                                                               bool showErrorStringIfInvalidName) {
    if (!e || !e->mPlayerData) return;
    cPlayerData* p = e->mPlayerData;
    if (!dontCopyNameIfInvalid) {
        p->mPlayerName = mPlayer_Name;
    } else {
        std::string error;
        // The test cleans mPlayer_Name before the copy, so the entity receives the cleaned text.
        // When it fails, the entity keeps the name it had, yet still takes the looks and voice
        // below.
        if (verifyName(mPlayer_Name, error))
            p->mPlayerName = mPlayer_Name;
        else if (showErrorStringIfInvalidName)
            cWindow_Message::reqNew_OK_Error(errorSeat(), error, nullptr);
    }
    p->mSkinColorIndex = mPlayer_SkinColorIndex;
    p->mHairType = mPlayer_HairType;
    p->mHairColorIndex = mPlayer_HairColorIndex;
    p->mVoiceIndex = mPlayer_Voice;
}

// With 5 choices, 4 + 1 = 5 wraps to 0 and 0 - 1 = -1 wraps to 4. A larger step does not carry its
// remainder: 3 + 4 = 7 also lands on 0. valueInOut is one of the panel's own fields, so the sync
// that follows already shows the new value.
void cGUIModule_PlayerCreation::button_IncrementValue(int amountIn, int& valueInOut, int countIn, bool syncNow) {
    valueInOut += amountIn;
    if (amountIn <= 0) {
        if (valueInOut < 0) valueInOut = countIn - 1;
    } else if (valueInOut >= countIn) {
        valueInOut = 0;
    }
    if (syncNow) sync(nullptr);
}
