/*
 * Runs the main menu as a state machine, from press start through the slot list, character
 * creation and the chosen game to the fade into play. state_Set switches the state at once, while
 * the work of entering it waits for updateManual2, which runs state_FirstFrame once and
 * state_EveryFrame on each update. Reading headers, loading, creating and deleting are async jobs:
 * a waiting state is entered, the job's state is set in cASyncManager, and state_EveryFrame polls
 * for the result. Slots, jobs and messages meet in cGameSaveManager::mCurrentGameSave, which
 * currentGame_Set chooses.
 */
#include "saves/cWindow_MainMenu_GameSaveSlots.h"
#include "entities/cEntity.h"
#include "saves/cNewGameManagerBH.h"
#include "world/cMapManager.h"
#include "world/cMapPictures.h"
#include "world/cMapPosition.h"

#include <memory>
#include <string>

#include "ambience/cAudioMusic.h"
#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "ambience/cLightManager.h"
#include "app/api/cASyncManager.h"
#include "app/api/cResetManager.h"
#include "core/cGameSettings.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "entities/cPlayer.h"
#include "entities/cSpineHelper.h"
#include "input/cInputManager.h"
#include "input/cJoypadDevice.h"
#include "input/cJoypadDeviceAssigner.h"
#include "input/cWindow_GamepadRemap.h"
#include "input/cWindow_KeyboardRemap.h"
#include "menus/cGUIModule_PlayerCreation.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/SkeletonGraphic.h"
#include "platform/Texture32.h"
#include "platform/Time.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "saves/cAndroidGooglePlay.h"
#include "saves/cConfigManager.h"
#include "saves/cGUIButton_GameSaveSlot.h"
#include "saves/cGUIModule_GOGGalaxy.h"
#include "saves/cGUIModule_GooglePlayGames.h"
#include "saves/cGUIModule_XboxOneProfilePicker.h"
#include "saves/cGameSaveDataBH.h"
#include "saves/cGameSaveManager.h"
#include "saves/cMainMenu_Background.h"
#include "saves/cWindow_Options.h"
#include "text/cLanguage.h"
#include "ui/cClickInfo.h"
#include "ui/cGUIButton.h"
#include "ui/input/cJoypadExtension_Button.h"
#include "ui/input/cJoypadExtension_Window.h"
#include "ui/input/cJoypadWrapper.h"
#include "ui/messages/cWindow_Message.h"
#include "world/cFadeManager.h"

namespace {
// Message boxes and the fade are handed an action index for what follows, so the follow-up work is
// not done by this window's click code.
std::shared_ptr<cAction> action(int indexIn) {
    return std::make_shared<cAction>(indexIn, 0, 0.0f, nullptr, 0, 1.0f, nullptr);
}
// Gives null when the player, its input manager or the joypad wrapper is missing, so callers need
// only one test.
cJoypadWrapper* joypadOf(cPlayer* p) {
    return p && p->mInputManager_Mem ? p->mInputManager_Mem->mJoypadWrapper.get() : nullptr;
}
// Null for a null save and also for a save of another type, so the slot button has to cope with a
// null save.
cGameSaveDataBH* asBH(cGameSaveData* s) {
    return dynamic_cast<cGameSaveDataBH*>(s);
}
void playSound(cAudioClipGroup* g, float volumeIn) {
    if (g) cAudioSFX::play(g, volumeIn);
}
} // namespace

cWindow_MainMenu_GameSaveSlots::cWindow_MainMenu_GameSaveSlots() {
    mWindowType = WINDOWTYPE_PASSIVE;
    mSpecificClassInstance = this;
}

cWindow_MainMenu_GameSaveSlots::~cWindow_MainMenu_GameSaveSlots() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
    // The raw pointer is cleared only when it names the panel owned here, and before the owning
    // member destroys that panel, so nobody is left with a dangling pointer through this window.
    if (mPlayerCreationModule == mPlayerCreationModule_Owned.get()) mPlayerCreationModule = nullptr;
}

void cWindow_MainMenu_GameSaveSlots::resetAllForTest() {
    mReviewBeg_TimesLeftToShow = 4;
    mReviewBeg_HasShownDuringThisSession = false;
}

void cWindow_MainMenu_GameSaveSlots::onCreate() {
    mSpecificClassInstance = this;
    pf::Object* o = object();
    if (!o) return;
    mOriginalLocalScale = o->localScale();
    if (pf::Object* d = o->findChild("debugString")) {
        mText_DebugString = d->getComponent<pf::Label>();
        // The debug text is looked up but kept hidden.
        d->setActive(false);
    }
    // The scene's panel exists with the window, so a new game can read it before the panel first opens.
    if (o->findChild(cGUIModule_PlayerCreation::OBJECT_NAME) && !mPlayerCreationModule) {
        // The owning pointer only decides the lifetime; the rest of the code uses the raw one, and
        // a module that is already set is not replaced.
        mPlayerCreationModule_Owned = std::make_unique<cGUIModule_PlayerCreation>();
        mPlayerCreationModule = mPlayerCreationModule_Owned.get();
    }
    // Hidden until the slot list first shows.
    o->setActive(false);
}

// ---- Full initialisation ----

void cWindow_MainMenu_GameSaveSlots::fullyInit() {
    // Every state change comes through here; the work is done once, on the first.
    // Top centre: window placement counts its vertical anchor down from the screen's top edge.
    if (!fullyInit_Begin(0.5f, 0.0f)) return;
    // No slot is chosen until currentGame_Set names one, so slotButtonOfCurrentSave gives null
    // until then.
    cGameSaveManager::mCurrentGameSave = nullptr;
    pf::Object* o = object();
    if (!o) return;
    windowPosition_Set();
    backdrop_Create(o->findChild("backdrop"), nullptr);
    for (int n = 0; n < 4; n++) {
        pf::Object* so = o->findChild("buttonSlot" + std::to_string(n));
        // A slot missing from the scene leaves its entry unfilled, which is why the loops over the
        // slot buttons test each one.
        if (!so) continue;
        pf::Object* group = so->children().empty() ? nullptr : so->children()[0];
        mButton_GaveSaveSlot[static_cast<size_t>(n)] =
            button_CreateFromUIImageTransform_AsGameSaveSlot(so, n, nullptr, group, AUDIOTYPE_NORMALCLICK);
    }
    // A marker only: its position is where the chosen slot glides to in STATE_ENTER_GAME.
    if (pf::Object* c = o->findChild("buttonSlot_Centre"))
        if (auto* rt = c->getComponent<pf::RectTransform>()) mButton_GameSaveSlotCentre_LocalPos = rt->localPosition();
    // A button missing from the scene comes back as null, hence the null tests wherever these
    // members are used.
    const auto make = [&](const char* nameIn, int soundIn) -> cGUIButton* {
        pf::Object* bo = o->findChild(nameIn);
        return bo ? button_CreateFromUIImageTransform(bo, nullptr, 0, soundIn) : nullptr;
    };
    mButton_Options = make("options", AUDIOTYPE_NORMALCLICK);
    mButton_Back = make("back", AUDIOTYPE_BACK);
    mButton_EnterGame = make("enterGame", AUDIOTYPE_CONFIRM);
    mButton_SteamRemotePlayHelp = make("SteamRemotePlay", AUDIOTYPE_CONFIRM);
    mButton_DeleteSave = make("deleteSave", AUDIOTYPE_BACK);
    if (mButton_DeleteSave) mButton_DeleteSave->setText(cLanguage::GUI_MAINMENU_DELETE_GAME);
    mButton_ExitApplication = make("exitGame", AUDIOTYPE_NORMALCLICK);
    if (mButton_SteamRemotePlayHelp) mButton_SteamRemotePlayHelp->setActive(false);
    // Comes back on PC once press start has been passed.
    if (mButton_ExitApplication) mButton_ExitApplication->setActive(false);
    if (pf::Object* v = o->findChild("appVersion")) {
        mText_AppVersion = v->getComponent<pf::Label>();
        if (mText_AppVersion) mText_AppVersion->setText(cUtil::isConsole() ? "" : APP_VERSION);
        // The same margin is used on both axes: in from the screen's right edge and up from the
        // origin of the vertical axis.
        if (auto* rt = v->getComponent<pf::RectTransform>())
            rt->setWorldPosition({static_cast<float>(cUtil::screen_GetW()) - BACKBUTTON_OFFSETX, BACKBUTTON_OFFSETX});
    }
    // The title is searched for in the whole scene and not under this window; without it titlePlay
    // does nothing.
    if (pf::Object* t = pf::Object::find(TITLE_OBJECT_NAME))
        if (auto* g = t->getComponent<pf::SkeletonGraphic>())
            mSpineHelper_Title = std::make_unique<cSpineHelper>(g, [](pf::TrackEntry*, const std::string&) {});
    pf::Object* panel = o->findChild(cGUIModule_PlayerCreation::OBJECT_NAME);
    if (panel && mPlayerCreationModule) {
        // Set up now but hidden until STATE_PLAYERCREATION shows it.
        mPlayerCreationModule->fullyInit(this, panel);
        mPlayerCreationModule->setActive(false, true);
    }
    if (mXboxOneProfilePicker) mXboxOneProfilePicker->setActive(false, true);
    if (mGooglePlayGamesWidget_) {
        mGooglePlayGamesWidget_->fullyInit(this);
        mGooglePlayGamesWidget_->setActive(false, true);
    }
    if (mGoGWidget) {
        mGoGWidget->fullyInit(this);
        mGoGWidget->setActive(false, true);
    }
    buttons_RecalcAllPixelSizes();
    // Needs the panel and the widgets set up first, since it reads their button pointers once and
    // keeps them in the navigation lists.
    buildNavigation();
    // With no entity and no save, each slot starts out as holding no valid game until there is
    // something to show.
    for (cGUIButton_GameSaveSlot* b : mButton_GaveSaveSlot)
        sync_GameSaveToGUIButton(b, nullptr, nullptr);
    // The slot list is first drawn on the frame after press start, and a software renderer would make each of
    // its pictures' textures there, tens of milliseconds at once: they are made here, while the menu loads.
    for (pf::Image* img : o->getComponentsInChildren<pf::Image>(true))
        if (pf::Sprite* s = img->sprite(); s && s->texture) s->texture->prepareForDrawing(s);
}

// The links are laid once and no state change rebuilds them, so a list has to name targets for
// several states. Right from S2, for instance, names S3 for the slot list and D for the chosen
// game, where the other slots have faded out.
void cWindow_MainMenu_GameSaveSlots::buildNavigation() {
    joypad_CreateExtension(cJoypadExtension_Window::NAVIGATIONTYPE_PREBAKED);
    cGUIModule_PlayerCreation* pc = mPlayerCreationModule;
    cGUIButton* S0 = mButton_GaveSaveSlot[0];
    cGUIButton* S1 = mButton_GaveSaveSlot[1];
    cGUIButton* S2 = mButton_GaveSaveSlot[2];
    cGUIButton* S3 = mButton_GaveSaveSlot[3];
    cGUIButton* E = mButton_EnterGame;
    cGUIButton* D = mButton_DeleteSave;
    cGUIButton* B = mButton_Back;
    cGUIButton* O = mButton_Options;
    cGUIButton* X = mButton_ExitApplication;
    // Without the widget or the panel these pointers are null: row skips a null button of its own,
    // but null targets still go into the other buttons' lists.
    cGUIButton* G = mGooglePlayGamesWidget_ ? mGooglePlayGamesWidget_->mButton : nullptr;
    cGUIButton* C = mGooglePlayGamesWidget_ ? mGooglePlayGamesWidget_->mButton_CloudSave : nullptr;
    cGUIButton* Name = pc ? pc->mButton_Name : nullptr;
    cGUIButton* HairType = pc ? pc->mButton_HairType : nullptr;
    cGUIButton* HairColor = pc ? pc->mButton_HairColor : nullptr;
    cGUIButton* Voice = pc ? pc->mButton_Voice : nullptr;
    cGUIButton* SkinColor = pc ? pc->mButton_SkinColor : nullptr;
    cGUIButton* Hard = pc ? pc->mModeButton_HardMode.mButton : nullptr;
    cGUIButton* PermaDeath = pc ? pc->mModeButton_PermaDeath.mButton : nullptr;
    cGUIButton* SpeedRun = pc ? pc->mModeButton_SpeedRun.mButton : nullptr;
    cGUIButton* RogueLike = pc ? pc->mModeButton_RogueLike.mButton : nullptr;
    using L = cJoypadExtension_Button::Buttons;
    // The lists come in the order up, down, left, right; the horizontal anchor varies by button
    // while the vertical one is fixed at 0.6.
    const auto row = [](cGUIButton* b, L u, L d, L l, L r, float anchorX) {
        if (!b) return;
        cJoypadExtension_Button* x = b->joypad_CreateExtension(anchorX, 0.6f);
        x->mButtonU = std::move(u);
        x->mButtonD = std::move(d);
        x->mButtonL = std::move(l);
        x->mButtonR = std::move(r);
    };
    row(Name, {B}, {HairType, E}, {Hard, B}, {B}, 0.8f);
    row(HairType, {Name}, {Voice, E}, {PermaDeath, HairColor}, {HairColor}, 0.8f);
    row(HairColor, {Name}, {SkinColor, E}, {HairType}, {HairType}, 0.8f);
    row(Voice, {HairType}, {E}, {SpeedRun, SkinColor}, {SkinColor}, 0.8f);
    row(SkinColor, {HairColor}, {E}, {Voice}, {Voice}, 0.8f);
    // Left and right both name the same looks button, so either direction leads from the mode
    // buttons to the looks.
    row(Hard, {RogueLike, SpeedRun}, {PermaDeath, B}, {Name}, {Name}, 0.8f);
    row(PermaDeath, {Hard}, {SpeedRun}, {HairColor}, {HairColor}, 0.8f);
    row(SpeedRun, {PermaDeath}, {RogueLike, D}, {Voice}, {Voice}, 0.8f);
    row(RogueLike, {SpeedRun}, {D, Hard}, {E}, {E}, 0.8f);
    row(G, {E, X, O, S2}, {S0}, {C, S0, B, D}, {C, S1, D}, 0.8f);
    row(C, {E, X, O, S2}, {S1}, {G, S0, B, D}, {G, S1, D}, 0.8f);
    row(S0, {G, C, S2, E}, {S2, E}, {S1, B, D}, {S1, D}, 0.8f);
    row(S1, {C, G, S3, E}, {S3, E}, {S0, B, D}, {S0, D}, 0.8f);
    row(S2, {S0, E}, {E, O, B}, {S3, B, D}, {S3, D}, 0.8f);
    row(S3, {S1, E}, {E, O, B}, {S2, B, D}, {S2, D}, 0.8f);
    row(E, {SkinColor, S0, S1, S2, S3}, {O, X, S0, S1, S2, S3}, {RogueLike, SpeedRun, B}, {D, RogueLike, SpeedRun, B},
        0.8f);
    row(B, {RogueLike, SpeedRun, E, S0, S1, S2, S3}, {S0, S1, S2, S3}, {E, O, S2, S3, S0, S1}, {E, O, S2, S3, S0, S1},
        0.8f);
    row(O, {E, S2, S3, S0, S1}, {X, G, C, S0, S1, S2, S3}, {B, S2, S3, S0, S1}, {B, S2, S3, S0, S1}, 0.8f);
    row(X, {O, S2, S3, S0, S1}, {G, C, S0, S1, S2, S3}, {B, S2, S3, S0, S1}, {B, S2, S3, S0, S1}, 0.8f);
    // Delete has no way up or down and leads only to the slots; its anchor is 0.7 where the others
    // use 0.8.
    row(D, {}, {}, {S2, S3, S0, S1}, {S2, S3, S0, S1}, 0.7f);
}

// ---- State machine ----

void cWindow_MainMenu_GameSaveSlots::state_Set(int stateIn) {
    // Asking for the current state again does nothing, so its first-frame work and sounds are not
    // repeated.
    if (stateIn == mCurrentState) return;
    // Refused before any flag or sound changes, so the window stays in STATE_ENTER_GAME, where the
    // dead character's save can still be deleted.
    if (stateIn == STATE_FADINGOUT_TO_ENTER_GAME && cGameSaveManager::mCurrentGameSave &&
        cGameSaveManager::mCurrentGameSave->mPermaDeath_Complete) {
        cWindow_Message::reqNew_OK(cPlayer::mMainPlayer,
                                   "This character has died on Permanent-Death Mode!\n\nYou cannot load this "
                                   "save!\n\nPlease delete it and start another.",
                                   nullptr, cLanguage::GUI_MESSAGE_TITLE_INFO);
        return;
    }
    // The first flag tells a running updateManual2 that the state changed under it; the second
    // asks for the new state's first-frame work.
    mState_HasJustBeenSet = true;
    mState_IsFirstFrameSinceSet = true;
    cPlayer::staticContainer_ResetInputManagers();
    fullyInit();
    // Tests the state being left, so it must stand before the assignment below: the sound belongs
    // to leaving press start, whichever state follows.
    if (mCurrentState == STATE_PRESS_START) playSound(cAudioSFXBH::sGUI_PressStart, SOUND_PRESSSTART_VOLUME);
    mCurrentState = stateIn;
    if (stateIn == STATE_FADINGOUT_TO_ENTER_GAME) playSound(cAudioSFXBH::sGUI_EnterGame, SOUND_ENTERGAME_VOLUME);
    // While a message is waiting for an answer the joypad is not pointed at this window, so it is
    // not pulled away from the message.
    if (stateIn == STATE_PLAYERCREATION && mLinkedPlayer && !cWindow_Message::isWaiting_OrWaitingForXBOXOneSpecial())
        if (cJoypadWrapper* j = joypadOf(mLinkedPlayer)) j->guiNav_NotifyNewWindowActivated(this);
}

void cWindow_MainMenu_GameSaveSlots::updateManual2() {
    // Cleared first, so that at the end it is true only if the state changed during this update.
    // Say state_EveryFrame switches to the slot list: both flags are set, the end of this update
    // keeps the first-frame flag, and the next update runs the slot list's first-frame work before
    // clearing it.
    mState_HasJustBeenSet = false;
    // Set before the backdrop's own update, so the new look starts in the same frame.
    if (mState_IsFirstFrameSinceSet) cMainMenu_Background::setOnPressStart(mCurrentState == STATE_PRESS_START);
    cMainMenu_Background::updateManual();
    if (mPlayerCreationModule) mPlayerCreationModule->updateManual();
    if (mState_IsFirstFrameSinceSet) state_FirstFrame();
    state_EveryFrame();
    // Buttons come after the state work, so a fade or move requested above already starts in this
    // update.
    for (auto& b : mContainer_Buttons)
        if (b) b->updateManual();
    // Clearing it without the test would lose the first frame of a state that was set during this
    // update.
    if (!mState_HasJustBeenSet) mState_IsFirstFrameSinceSet = false;
}

void cWindow_MainMenu_GameSaveSlots::widgets_HideAll() {
    if (mXboxOneProfilePicker) mXboxOneProfilePicker->setActive(false, false);
    if (mGooglePlayGamesWidget_) mGooglePlayGamesWidget_->setActive(false, false);
    if (mGoGWidget) mGoGWidget->setActive(false, false);
}

void cWindow_MainMenu_GameSaveSlots::titlePlay(const char* animIn, bool loopIn) {
    if (mSpineHelper_Title) mSpineHelper_Title->play(animIn, loopIn, 0, true, false, true, 1.0f, false, 1.0f, false);
}

void cWindow_MainMenu_GameSaveSlots::joypadCursorTo(cGUIButton* bIn) {
    if (cJoypadWrapper* j = joypadOf(mLinkedPlayer)) j->guiNav_SetCurrentButton(bIn);
}

void cWindow_MainMenu_GameSaveSlots::linkMainPlayer() {
    mLinkedPlayer = cPlayer::mMainPlayer;
}

void cWindow_MainMenu_GameSaveSlots::state_FirstFrame() {
    switch (mCurrentState) {
    case STATE_PRESS_START:
        // Counted down in state_EveryFrame; it keeps the press that led back here from starting
        // the menu again at once.
        mPressStart_DelayBeforeAcceptingNew = PRESSSTART_DELAY;
        // The options window may still be open when the menu falls back to press start, so it is
        // closed here.
        if (cWindow_Options* opt = cWindow_Options::mSpecificClassInstance)
            if (opt->mIsActive) opt->setActive(false, true);
        cLightManager::setColor(cColor(cGameSettings::MAINMENU_LIGHTING_COLOR_PRESSTART), true);
        widgets_HideAll();
        // The first showing plays the title's entrance and queues the looping animation behind it;
        // later returns go straight to the loop and skip the save and remap set-up.
        if (mIsFirstTimeShowingPressStart) {
            if (mSpineHelper_Title) {
                titlePlay("fadeIn", false);
                mSpineHelper_Title->queue("pressStart", true, 0);
            }
            cGameSaveManager::resetFromLoad();
            // Each remap file is read once here, when the first press-start screen of the scene shows.
            if (cUtil::isPC() || cUtil::isMobile()) cWindow_GamepadRemap::loadRemap();
            if (cUtil::isPC()) cWindow_KeyboardRemap::loadRemap();
        } else {
            titlePlay("pressStart", true);
        }
        // The buttons fade to nothing while the window itself stays active.
        setAllButtons_AlphaChanger(0.0f, 1.0f);
        // Null takes the joypad cursor off the buttons while they are faded out.
        joypadCursorTo(nullptr);
        mIsFirstTimeShowingPressStart = false;
        // With no pad assigned, the next one to ask through joypad_RequestJoin becomes the main
        // player's.
        cJoypadDeviceAssigner::allJoypads_Unassign();
        break;
    case STATE_PRESSED_START_WAITINGFORLOADGAMEHEADERS:
        cLightManager::setColor(cColor(cGameSettings::MAINMENU_LIGHTING_COLOR_AFTER), true);
        // Three paths lead into this state (a key, a joining pad and a joined main player), so the
        // job is started here once instead of by each of them. The other jobs are started right
        // beside their state_Set.
        cASyncManager::setState(cASyncManager::STATE_MAINMENU_PRESSSTART_MAIN, 0);
        if (cUtil::isPC() && mButton_ExitApplication) mButton_ExitApplication->setActive(true);
        break;
    case STATE_CHOOSE_GAME_SAVE:
        titlePlay("mainMenu", true);
        if (mPlayerCreationModule) mPlayerCreationModule->setActive(false, false);
        // onCreate left the window inactive, and this is where it is switched on.
        setActive(true, true);
        // Raises all the window's buttons, so the enter and delete buttons have to be lowered
        // again after it; in the other order they would show over the list.
        setAllButtons_AlphaChanger(1.0f, 1.0f);
        animation_SetSaveGameCursor_Hidden();
        if (mButton_EnterGame) mButton_EnterGame->alphaChanger_Set(0.0f, 1.0f);
        if (mButton_DeleteSave) mButton_DeleteSave->alphaChanger_Set(0.0f, 1.0f);
        if (mXboxOneProfilePicker) mXboxOneProfilePicker->setActive(cUtil::isXboxOne(), false);
        if (mGooglePlayGamesWidget_) mGooglePlayGamesWidget_->setActive(true, false);
        if (mGoGWidget) mGoGWidget->setActive(false, false);
        // Going back from a loaded or newly made game also ends here, so what it left in the world
        // is cleared again.
        cResetManager::reset_PrepareForNewGame();
        // Undoes the glide to the centre that STATE_ENTER_GAME gave the chosen slot.
        for (cGUIButton_GameSaveSlot* b : mButton_GaveSaveSlot)
            if (b) b->movement_MoveTo_OriginalPosition(1.0f);
        // The cursor returns to the slot chosen last, or to the first slot when none has been
        // chosen yet.
        joypadCursorTo(joypad_GetLastSelectedGameSaveButton());
        reviewBeg_Request();
        break;
    case STATE_PLAYERCREATION:
        // Without a panel the state is kept but nothing is shown; a back request still leads to
        // the slot list.
        if (!mPlayerCreationModule) {
            cUtil::log(cTextCol::red("ERROR! No Player Creation module found!"));
            break;
        }
        for (cGUIButton_GameSaveSlot* b : mButton_GaveSaveSlot)
            if (b) b->alphaChanger_Set(0.0f, 1.0f);
        if (mButton_EnterGame) mButton_EnterGame->alphaChanger_Set(1.0f, 1.0f);
        mPlayerCreationModule->setAboutToUse(mButton_EnterGame);
        // Reset before it is shown, so the choices of an abandoned character are not offered
        // again.
        mPlayerCreationModule->reset();
        mPlayerCreationModule->setActive(true, false);
        mPlayerCreationModule->sync(nullptr);
        widgets_HideAll();
        break;
    case STATE_ENTER_GAME: {
        if (mPlayerCreationModule) mPlayerCreationModule->setActive(false, false);
        // Reached after a load as well as after a creation; with no matching button this is null
        // and all the slots fade out.
        cGUIButton_GameSaveSlot* chosen = slotButtonOfCurrentSave();
        for (cGUIButton_GameSaveSlot* b : mButton_GaveSaveSlot) {
            if (!b) continue;
            if (b == chosen) {
                b->alphaChanger_Set(1.0f, 1.0f);
                b->movement_MoveTo_LocalPosition(mButton_GameSaveSlotCentre_LocalPos.x,
                                                 mButton_GameSaveSlotCentre_LocalPos.y, 1.0f);
                animation_SetSaveGameCursor_At(b->mSlotIndex);
                // Until now the slot showed the game as the list knew it, so it is drawn again
                // from the entity and save that were just loaded or created.
                sync_GameSaveToGUIButton(b, cGameSaveManager::playerEntity_Get(0, false),
                                         cGameSaveManager::mCurrentGameSave);
            } else {
                b->alphaChanger_Set(0.0f, 1.0f);
            }
        }
        if (mButton_EnterGame) {
            mButton_EnterGame->alphaChanger_Set(1.0f, 1.0f);
            // The creation panel uses this same button, so its text is set again here.
            mButton_EnterGame->setText(cLanguage::GUI_MAINMENU_ENTER_GAME);
        }
        if (mButton_DeleteSave) mButton_DeleteSave->alphaChanger_Set(0.7f, 1.0f);
        widgets_HideAll();
        joypadCursorTo(mButton_EnterGame);
        break;
    }
    case STATE_FADINGOUT_TO_ENTER_GAME:
        // The first map's picture decodes while the screen fades, and its rows of the grid are taken in: the
        // loaded player's map, or a new game's.
        if (cEntity* e = cGameSaveManager::playerEntity_GetSafe(0, false); e && e->mMapPosition) {
            cMapPictures::prefetch(e->mMapPosition->mMapIndex);
            cMapManager::prepareRowsFor(e->mMapPosition->mMapIndex);
        }
        // Asked for even when a loaded game starts elsewhere; the two requests may name the same
        // map.
        cMapPictures::prefetch(cNewGameManagerBH::NEWGAME_STARTINGPOSITION.mMapIndex);
        cMapManager::prepareRowsFor(cNewGameManagerBH::NEWGAME_STARTINGPOSITION.mMapIndex);
        cAudioMusic::fade_RequestFadeToSilent(false, 1.0f);
        // The game is entered by the action handed to the fade. No further state follows here, and
        // button_HandleClick swallows clicks in the meantime.
        cFadeManager::request_FadeToBlack(1.0f, action(cActionManager::ACTION_GAMESTATE_MAINMENU_ENTERGAME), nullptr,
                                          true);
        break;
    default:
        break;
    }
}

void cWindow_MainMenu_GameSaveSlots::state_EveryFrame() {
    switch (mCurrentState) {
    case STATE_PRESS_START:
        // May end a little below zero, which is why readiness is tested with <= 0 and not with
        // equality.
        if (mPressStart_DelayBeforeAcceptingNew > 0) mPressStart_DelayBeforeAcceptingNew -= pf::Time::deltaTime();
        // On a console no plain key starts the menu; there it takes a pad joining or the main
        // player being reported as joined.
        if (cUtil::isConsole()) break;
        if (cPlayer* p = cPlayer::mMainPlayer; p && p->mInputManager_Mem && isOnPressStart_AndReadyToRecieveClicks() &&
                                               p->mInputManager_Mem->anyKeyPressed_ExceptBack()) {
            linkMainPlayer();
            cUtil::log("Press start - v111");
            state_Set(STATE_PRESSED_START_WAITINGFORLOADGAMEHEADERS);
        }
        break;
    case STATE_PRESSED_START_WAITINGFORLOADGAMEHEADERS:
        // Success opens the slot list and failure goes back to press start; with neither reported,
        // the state simply waits for another frame.
        if (cASyncManager::checkState(cASyncManager::STATE_MAINMENU_PRESSSTART_COMPLETE)) {
            state_Set(STATE_CHOOSE_GAME_SAVE);
        } else if (cASyncManager::checkState(cASyncManager::STATE_MAINMENU_PRESSSTART_FAILURE)) {
            cUtil::log("XBOX FAILUYRE");
            state_Set(STATE_PRESS_START);
        }
        break;
    case STATE_CHOOSE_GAME_SAVE:
        if (mGooglePlayGamesWidget_) mGooglePlayGamesWidget_->sync();
        break;
    case STATE_CHOSENGAME_WAITINGFORLOAD:
        if (cASyncManager::checkState(cASyncManager::STATE_MAINMENU_CHOSENGAME_LOADING_COMPLETE)) {
            // A message can be up while the load runs, so both outcomes close the current one
            // before changing the state.
            cWindow_Message::closeCurrentAndGetNext();
            state_Set(STATE_ENTER_GAME);
        } else if (cASyncManager::checkState(cASyncManager::STATE_MAINMENU_CHOSENGAME_LOADING_ERROR)) {
            cUtil::log("Load game save complete...ERROR");
            cWindow_Message::closeCurrentAndGetNext();
            state_Set(STATE_CHOOSE_GAME_SAVE);
        }
        break;
    case STATE_CHOSENGAME_WAITINGFORCREATENEW:
        if (cASyncManager::checkState(cASyncManager::STATE_MAINMENU_CHOSENGAME_CREATINGNEW_COMPLETE)) {
            cUtil::log("Create game save complete...SUCCESS");
            state_Set(STATE_ENTER_GAME);
        } else if (cASyncManager::checkState(cASyncManager::STATE_MAINMENU_CHOSENGAME_CREATINGNEW_ERROR)) {
            pf::logError("Create game save complete...ERROR");
            // The slot shows what its disk holds again (no game, as the new one never reached it), and the
            // player is told why nothing starts.
            if (cGameSaveData* s = cGameSaveManager::mCurrentGameSave) {
                cGameSaveManager::load_HeaderData(s->mIndexInContainer_, true);
                sync_GameSaveToGUIButton(slotButtonOfCurrentSave(), cGameSaveManager::playerEntity_GetSafe(0, false),
                                         s);
            }
            state_Set(STATE_CHOOSE_GAME_SAVE);
            // Requested after state_Set, because that call resets the input managers and the
            // message should come up on the settled state.
            cWindow_Message::reqNew_OK_Error(cPlayer::getMainPlayer(), cLanguage::GAMESAVE_CREATEFAILED, nullptr);
        }
        break;
    case STATE_DELETE_GAME_WAITING:
    case STATE_DELETE_GAME_WAITING_CREATENEWAFTER:
        if (cASyncManager::checkState(cASyncManager::STATE_MAINMENU_DELETEGAME_COMPLETE)) {
            // mCurrentGameSave still names the deleted slot, so the right button is redrawn before
            // the state moves on.
            sync_GameSaveToGUIButton(slotButtonOfCurrentSave(), cGameSaveManager::playerEntity_GetSafe(0, false),
                                     cGameSaveManager::mCurrentGameSave);
            // Both waiting states share this poll and differ only here: a plain deletion returns
            // to the list, the other opens character creation for the emptied slot.
            if (mCurrentState == STATE_DELETE_GAME_WAITING)
                state_Set(STATE_CHOOSE_GAME_SAVE);
            else
                currentGame_CreateAsNew(false);
        }
        break;
    default:
        break;
    }
}

// ---- The current game ----

cGUIButton_GameSaveSlot* cWindow_MainMenu_GameSaveSlots::slotButtonOfCurrentSave() {
    cGameSaveData* s = cGameSaveManager::mCurrentGameSave;
    // Only indices 0 to 3 have a button; an index of -1 or 4 gives null, which
    // sync_GameSaveToGUIButton ignores.
    if (!s || s->mIndexInContainer_ < 0 || s->mIndexInContainer_ > 3) return nullptr;
    return mButton_GaveSaveSlot[static_cast<size_t>(s->mIndexInContainer_)];
}

void cWindow_MainMenu_GameSaveSlots::currentGame_Set(int slotIn) {
    // Must run first, since the checks below and the later jobs all work on mCurrentGameSave.
    cGameSaveManager::setCurrentGameSaveIndex(slotIn);
    cGameSaveData* s = cGameSaveManager::mCurrentGameSave;
    if (s && s->isValid()) {
        currentGame_Load();
        return;
    }
    // A damaged file is never overwritten without the player's word: yes deletes it (archived on PC) and opens
    // creation; no leaves it.
    if (s && s->isCorrupt()) {
        cWindow_Message::reqNew_YES_NO(
            mLinkedPlayer, cLanguage::GUI_CORRUPTDATA_REQUESTDELETE,
            action(cActionManager::ACTION_GAMESTATE_MAINMENU_DELETECORRUPTEDGAMESAVE_ANDCREATENEW), nullptr,
            cLanguage::GUI_MESSAGE_TITLE_ERROR, nullptr);
        return;
    }
    // A slot with no save object, or one that is neither valid nor corrupt, counts as empty.
    currentGame_CreateAsNew(false);
}

void cWindow_MainMenu_GameSaveSlots::currentGame_Load() {
    // The waiting state and the job's state change together, so the next poll cannot take the
    // result of an earlier job for this one's.
    state_Set(STATE_CHOSENGAME_WAITINGFORLOAD);
    cASyncManager::setState(cASyncManager::STATE_MAINMENU_CHOSENGAME_LOADING, 0);
}

void cWindow_MainMenu_GameSaveSlots::currentGame_CreateAsNew(bool overridePlayerCreationCheck_JustCreatedChar) {
    // Called twice for one new game: first with false, which only opens the creation panel, then
    // with true from the enter button once the panel's values have been verified, which starts the
    // job.
    if (!overridePlayerCreationCheck_JustCreatedChar) {
        state_Set(STATE_PLAYERCREATION);
        return;
    }
    state_Set(STATE_CHOSENGAME_WAITINGFORCREATENEW);
    cASyncManager::setState(cASyncManager::STATE_MAINMENU_CHOSENGAME_CREATINGNEW, 0);
}

void cWindow_MainMenu_GameSaveSlots::currentGame_Delete(bool createNewImmediatelyAfter) {
    // The flag only selects the waiting state, and with it what follows; the deletion job is the
    // same.
    state_Set(createNewImmediatelyAfter ? STATE_DELETE_GAME_WAITING_CREATENEWAFTER : STATE_DELETE_GAME_WAITING);
    cASyncManager::setState(cASyncManager::STATE_MAINMENU_DELETEGAME, 0);
}

void cWindow_MainMenu_GameSaveSlots::sync_GameSaveToGUIButton(cGUIButton_GameSaveSlot* bIn, cEntity* e,
                                                              cGameSaveData* saveIn) {
    if (!bIn) return;
    // A null save counts as not valid, so the entity and the save may both be null for an empty
    // slot.
    bIn->syncToGameSave(e, asBH(saveIn), saveIn && saveIn->isValid());
}

cGUIButton_GameSaveSlot* cWindow_MainMenu_GameSaveSlots::joypad_GetLastSelectedGameSaveButton() {
    cGUIButton_GameSaveSlot* b = slotButtonOfCurrentSave();
    return b ? b : mButton_GaveSaveSlot[0];
}

// ---- Queries ----

bool cWindow_MainMenu_GameSaveSlots::isOnPressStart_AndReadyToRecieveClicks() {
    // The first-frame test matters because the delay is only set in state_FirstFrame: before that
    // it still holds the used-up value of the last visit, and a press would get through at once.
    const auto* w = mSpecificClassInstance;
    return w && !cFadeManager::isCurrentlyFadingToBlack() &&
           !cFadeManager::isCurrentlyFadingFromBlack_AndKindaVeryDarkStill() && w->mCurrentState == STATE_PRESS_START &&
           !w->mState_IsFirstFrameSinceSet && w->mPressStart_DelayBeforeAcceptingNew <= 0;
}

bool cWindow_MainMenu_GameSaveSlots::isBeyondPressStart_AndCurrentlyRequireAnInputMethod() {
    // Leaves out press start and the waiting states, where the player has nothing to choose;
    // without a window the answer is false.
    const auto* w = mSpecificClassInstance;
    return w && !cFadeManager::isCurrentlyFadingToBlack() &&
           (w->mCurrentState == STATE_CHOOSE_GAME_SAVE || w->mCurrentState == STATE_PLAYERCREATION ||
            w->mCurrentState == STATE_ENTER_GAME);
}

bool cWindow_MainMenu_GameSaveSlots::isBeyondPressStart() {
    // Wider than the query above: the states that wait for a job count too.
    const auto* w = mSpecificClassInstance;
    return w && !cFadeManager::isCurrentlyFadingToBlack() && w->mCurrentState != STATE_PRESS_START;
}

// ---- Cursors and fades ----

void cWindow_MainMenu_GameSaveSlots::animation_SetSaveGameCursor_At(int slotIn) {
    // One call both sets and clears the focus, so the cursor cannot be on two slots with different
    // indices.
    for (cGUIButton_GameSaveSlot* b : mButton_GaveSaveSlot)
        if (b) b->focus_Set(b->mSlotIndex == slotIn);
}

void cWindow_MainMenu_GameSaveSlots::animation_SetSaveGameCursor_Hidden() {
    for (cGUIButton_GameSaveSlot* b : mButton_GaveSaveSlot)
        if (b) b->focus_Set(false);
}

void cWindow_MainMenu_GameSaveSlots::setAllButtons_AlphaChanger(float targetIn, float speedMultIn) {
    for (auto& b : mContainer_Buttons)
        if (b) b->alphaChanger_Set(targetIn, speedMultIn);
}

// ---- Rating request ----

void cWindow_MainMenu_GameSaveSlots::reviewBeg_Request() {
    // The session mark is set before the count is looked at, so a run of the game counts down at
    // most once. From 4, successive countdowns leave 3, 2, 1 and 0: the first two stay silent, 1
    // and 0 show the message, and after that the count stays at 0 and nothing more appears.
    if (!cUtil::isAndroid() || mReviewBeg_HasShownDuringThisSession) return;
    mReviewBeg_HasShownDuringThisSession = true;
    if (mReviewBeg_TimesLeftToShow < 1) return;
    mReviewBeg_TimesLeftToShow--;
    if (mReviewBeg_TimesLeftToShow > 1) return;
    std::string title;
    const std::string body = cLanguage::REVIEW_BEG(mReviewBeg_TimesLeftToShow, title);
    cWindow_Message::reqNew_OK(cPlayer::mMainPlayer, body, nullptr, "Sorry to interupt");
    cConfigManager::saveConfig();
}

// ---- Clicks, back and the joypad ----

bool cWindow_MainMenu_GameSaveSlots::button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) {
    // Once the fade has begun, clicks are reported as handled and do nothing, so the start can no
    // longer be cancelled.
    if (mCurrentState == STATE_FADINGOUT_TO_ENTER_GAME) return true;
    // Shoulder button clicks are passed on as unhandled before the panel or the buttons see them.
    if (clickInfoIn && (clickInfoIn->mJoypad_L1 || clickInfoIn->mJoypad_R1)) return false;
    // The panel is asked before the null test, so it also gets clicks that hit no button.
    if (mPlayerCreationModule && mPlayerCreationModule->button_HandleClick(bIn, clickInfoIn)) return true;
    if (!bIn) return false;
    if (bIn == mButton_Back) {
        button_HandleCancelOrBackRequest(clickInfoIn);
        return true;
    }
    if (bIn == mButton_ExitApplication) {
        // Only asks; quitting is left to the action behind the yes answer, and deleting a save
        // below works the same way.
        cWindow_Message::reqNew_YES_NO(mLinkedPlayer, cLanguage::GUI_MESSAGE_EXIT_APPLICATION,
                                       action(cActionManager::ACTION_SYSTEMBUTTON_EXITGAME), nullptr,
                                       cLanguage::GUI_MESSAGE_EXIT_APPLICATION_TITLE, nullptr);
        return true;
    }
    if (bIn == mButton_EnterGame) {
        // One button with two jobs: with a chosen game it starts the fade into play, during
        // creation it verifies the panel and starts the new game. In other states the click is
        // taken without effect.
        if (mCurrentState == STATE_ENTER_GAME) {
            state_Set(STATE_FADINGOUT_TO_ENTER_GAME);
        } else if (mCurrentState == STATE_PLAYERCREATION && mPlayerCreationModule) {
            std::string error;
            if (mPlayerCreationModule->verify_CurrentValues(error))
                currentGame_CreateAsNew(true);
            else
                cWindow_Message::reqNew_OK_Error(
                    mLinkedPlayer, cLanguage::GUI_PLAYERCREATE_ERROR_CANNOT_CREATE_CHARACTER + "\n" + error, nullptr);
        }
        return true;
    }
    if (bIn == mButton_SteamRemotePlayHelp) {
        if (!cUtil::isPC()) return false;
        cUtil::goToWebsite(URL_STEAMREMOTEPLAYHELP, false);
        return true;
    }
    if (bIn == mButton_Options) {
        // The shared options window is linked to the player who clicked; a click without a source
        // player falls back on the one linked here.
        if (cWindow_Options* opt = cWindow_Options::mSpecificClassInstance)
            opt->setActive_OverrideLinkedPlayer_ONLY_FOR_SHARED_WINDOWS(
                true, clickInfoIn && clickInfoIn->mSourcePlayer ? clickInfoIn->mSourcePlayer : mLinkedPlayer);
        return true;
    }
    if (bIn == mButton_DeleteSave) {
        sfx_PlayGenericBack();
        // Only in this state is a single chosen game on show, so elsewhere the click makes its
        // sound and asks nothing.
        if (mCurrentState == STATE_ENTER_GAME)
            cWindow_Message::reqNew_YES_NO(mLinkedPlayer, cLanguage::GUI_MESSAGE_DELETEGAME,
                                           action(cActionManager::ACTION_GAMESTATE_MAINMENU_DELETECURRENTGAME), nullptr,
                                           cLanguage::GUI_MESSAGE_DELETEGAME_TITLE, nullptr);
        return true;
    }
    if (mGooglePlayGamesWidget_ &&
        (bIn == mGooglePlayGamesWidget_->mButton || bIn == mGooglePlayGamesWidget_->mButton_CloudSave)) {
        // Both widget buttons do the same: a player who is not signed in gets the sign-in first
        // and must click again for the cloud saves.
        if (cAndroidGooglePlay::isSignedIn())
            cAndroidGooglePlay::cloudSave_ShowUI();
        else
            cAndroidGooglePlay::request_SignIn();
        return true;
    }
    for (cGUIButton_GameSaveSlot* s : mButton_GaveSaveSlot) {
        if (s && bIn == s) {
            // The chosen slot is still visible in STATE_ENTER_GAME; clicking it there is taken as
            // handled but does not load the game again.
            if (mCurrentState == STATE_CHOOSE_GAME_SAVE) currentGame_Set(s->mSlotIndex);
            return true;
        }
    }
    return false;
}

void cWindow_MainMenu_GameSaveSlots::button_HandleCancelOrBackRequest(cClickInfo*) {
    sfx_PlayGenericBack();
    cPlayer::staticContainer_ResetInputManagers();
    // Goes back one step, and from a new character or a chosen game that step is the slot list.
    // The waiting states are not listed, so a running job keeps the state that polls for its
    // result.
    if (mCurrentState == STATE_ENTER_GAME || mCurrentState == STATE_PLAYERCREATION)
        state_Set(STATE_CHOOSE_GAME_SAVE);
    else if (mCurrentState == STATE_CHOOSE_GAME_SAVE)
        state_Set(STATE_PRESS_START);
}

cGUIButton* cWindow_MainMenu_GameSaveSlots::joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) {
    switch (mCurrentState) {
    case STATE_PRESS_START:
        return nullptr;
    case STATE_PLAYERCREATION:
        // Without a panel the cursor starts on back, the way out of the empty screen.
        return mPlayerCreationModule ? mPlayerCreationModule->mButton_Name : mButton_Back;
    case STATE_ENTER_GAME:
        return mButton_EnterGame;
    default:
        return mButton_GaveSaveSlot[0];
    }
}

void cWindow_MainMenu_GameSaveSlots::button_HandleNewHoverFromJoypad(cGUIButton* bIn, pf::Vec2) {
    // Focus follows the joypad only in the slot list; in STATE_ENTER_GAME the cursor has to stay
    // on the chosen slot.
    if (mCurrentState != STATE_CHOOSE_GAME_SAVE) return;
    for (cGUIButton_GameSaveSlot* s : mButton_GaveSaveSlot) {
        if (s && bIn == s) {
            s->alphaChanger_Set(1.0f, 1.0f);
            animation_SetSaveGameCursor_At(s->mSlotIndex);
            return;
        }
    }
    // The cursor moved to something that is not a slot, so no slot keeps the focus.
    animation_SetSaveGameCursor_Hidden();
}

void cWindow_MainMenu_GameSaveSlots::joypad_RequestJoin(cJoypadDevice* jd) {
    // On a state's first frame its set-up has not run yet, so a request is dropped and the pad has
    // to ask again.
    if (mState_IsFirstFrameSinceSet || !jd) return;
    if (mCurrentState == STATE_PRESS_START) {
        // The player is linked before the state changes, as later messages and cursor moves go to
        // mLinkedPlayer.
        linkMainPlayer();
        cJoypadDeviceAssigner::setJoypad_BeingUsed(jd, cPlayer::mMainPlayer);
        state_Set(STATE_PRESSED_START_WAITINGFORLOADGAMEHEADERS);
    } else if (mCurrentState == STATE_CHOOSE_GAME_SAVE || mCurrentState == STATE_PLAYERCREATION ||
               mCurrentState == STATE_ENTER_GAME) {
        cPlayer* p = cPlayer::mMainPlayer;
        // Past press start a pad is accepted only while the main player has none bound, so a
        // second pad cannot push out the first. The new pad is then pointed at this window to give
        // it a cursor.
        if (p && p->mInputManager_Mem && !p->mInputManager_Mem->boundJoypad()) {
            cJoypadDeviceAssigner::setJoypad_BeingUsed(jd, p);
            if (cJoypadWrapper* j = joypadOf(p)) j->guiNav_NotifyNewWindowActivated(this);
        }
    }
}

void cWindow_MainMenu_GameSaveSlots::joypad_NotifyMainPlayerJoined(cPlayer* p, cJoypadDevice*) {
    // The link is taken even on a state's first frame; only the reaction to it is skipped there.
    mLinkedPlayer = p;
    if (mState_IsFirstFrameSinceSet) return;
    if (mCurrentState == STATE_PRESS_START) {
        cUtil::log("Press start - v222");
        state_Set(STATE_PRESSED_START_WAITINGFORLOADGAMEHEADERS);
    } else if (mCurrentState == STATE_CHOOSE_GAME_SAVE || mCurrentState == STATE_PLAYERCREATION ||
               mCurrentState == STATE_ENTER_GAME) {
        // Past press start the state stays as it is, and the player's joypad is only pointed at
        // this window again.
        if (cJoypadWrapper* j = joypadOf(p)) j->guiNav_NotifyNewWindowActivated(this);
    }
}
