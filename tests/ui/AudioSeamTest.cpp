// Where the windows meet the sound: a button press reaches the mixer through the sound player, and the options
// window's music slider reaches the music stream through the music player. Both sides real.
#include "GUIFixture.h"

#include "support/SoundTables.h"
#include <functional>
#include <optional>

#include "ambience/cAudioMusic.h"
#include "ambience/cAudioMusicBH.h"
#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "core/cSpawnManager.h"
#include "entities/cCharacterData.h"
#include "input/cInputManager.h"
#include "input/cJoypadDevice.h"
#include "minigames/cards/cCardGameManager.h"
#include "platform/Audio.h"
#include "platform/Image.h"
#include "platform/Music.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "rules/cGameChanger.h"
#include "saves/cWindow_Options.h"
#include "ui/cClickInfo.h"
#include "ui/input/cDragAndDropManager.h"
#include "ui/input/cGUIButton_Widgets.h"
#include "ui/input/cJoypadExtension_Button.h"
#include "ui/input/cJoypadExtension_Window.h"
#include "ui/input/cJoypadWrapper.h"
#include "world/cFadeManager.h"

namespace {

// Plays one case from a quiet mixer and checks what was heard: nothing when no file is expected, else that file
// alone. Answers the voice heard, if it is the one expected.
std::optional<pf::Audio::VoiceReport> heardAlone(const std::function<void()>& playIn, const char* fileIn) {
    // The voices are cleared before the case runs, so sounds made by the caller's own preparations
    // don't count.
    pf::Audio::resetVoices();
    cAudioSFX::resetAllForTest();
    playIn();
    const std::vector<pf::Audio::VoiceReport> voices = pf::Audio::reportVoices();
    if (*fileIn == 0) {
        EXPECT_TRUE(voices.empty());
        return std::nullopt;
    }
    // A fatal ASSERT can't be used here, because it returns nothing and this function returns a
    // value. The failure is recorded by hand, and the empty answer tells the caller to skip its
    // volume checks.
    if (voices.size() != 1u) {
        ADD_FAILURE() << voices.size() << " voices heard, one expected";
        return std::nullopt;
    }
    // A wrong file is recorded as a failure without leaving the function, so the caller still gets
    // the voice and can check its volume too.
    EXPECT_EQ(voices[0].path, fileIn);
    return voices[0];
}

// Adds real sound to the window fixture: the built pack as resource root and the sound tables with
// their sources, so a click runs through to the mixer's list of voices.
class AudioSeam : public GUIFixture {
protected:
    void SetUp() override {
        GUIFixture::SetUp();
        pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
        testsupport::soundTablesWithSources();
    }
    void TearDown() override {
        GUIFixture::TearDown();
        // The sound tables, the source prefab, the mixer and the music stream are static and would
        // carry over into the next test.
        cAudioSFXBH::resetAllForTest();
        cAudioMusicBH::resetAllForTest();
        cSpawnManager::mPrefab_Audio_AudioSourceSFX.clear();
        pf::Audio::resetVoices();
        pf::Music::reset();
        // The slider test changes this global setting, so it goes back to the 0.85 that test
        // starts from.
        cGameSettings::AUDIO_VOLUMEMULT_MUSIC = 0.85f;
    }
};

TEST_F(AudioSeam, APressedButtonSoundsItsClickGroupInTheMixer) {
    struct Case {
        int audioType;
        const char* file; // empty: silent
    };
    const Case cases[] = {
        {cWindow::AUDIOTYPE_NORMALCLICK, "Audio/SFX/gui_ButtonClick3"},
        {cWindow::AUDIOTYPE_CONFIRM, "Audio/SFX/gui_ButtonClick2"},
        {cWindow::AUDIOTYPE_BACK, "Audio/SFX/gui_ButtonBack"},
        {cWindow::AUDIOTYPE_SAVEGAME, "Audio/SFX/sSaveGame"},
        {cWindow::AUDIOTYPE_NONE, ""},
    };
    TestWindow* w = window("clicks");
    w->setActive(true, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.audioType);
        const std::optional<pf::Audio::VoiceReport> voice = heardAlone(
            [&] {
                // Each case adds its own button at the same spot. They don't get in each other's
                // way, because the press is handed to the button directly and not found by
                // position.
                cGUIButton* b = addButton(w, "b", {0, 0}, {40, 20}, 0);
                b->mSFX_AudioType = c.audioType;
                cClickInfo info(mSeat1.get());
                // An assertion that fails inside the lambda leaves the lambda alone, and
                // heardAlone then goes on to check the voices.
                ASSERT_TRUE(w->button_ProcessClickFromJoypad(b, &info));
            },
            c.file);
        // The silent case has no voice whose volume could be measured.
        if (!voice) continue;
        // The click's own factor is drawn from 0.9 to 1.
        const float full = 0.3f * cGameSettings::AUDIO_VOLUMEMULT_SFX * cGameSettings::AUDIO_VOLUMEMULT_SFX_EXTRA;
        // The groups have volumes of their own: 0.2 for back, 0.4 for saving and 0.3 for the two
        // plain clicks. With both settings at 1, the back sound must lie between 0.18 and 0.2. The
        // division by 0.3 below takes out the factor that is part of full, and the 1e-4 allows for
        // rounding.
        const float groupVolume = c.audioType == cWindow::AUDIOTYPE_BACK       ? 0.2f
                                  : c.audioType == cWindow::AUDIOTYPE_SAVEGAME ? 0.4f
                                                                               : 0.3f;
        EXPECT_GE(voice->volume, full / 0.3f * groupVolume * 0.9f - 1e-4f);
        EXPECT_LE(voice->volume, full / 0.3f * groupVolume + 1e-4f);
    }
}

// A window's closing and refusing sounds play their groups at full volume; a mouse click taken by a button
// clicks, one taken by the backdrop is silent.
TEST_F(AudioSeam, TheBackAndErrorSoundsAndAMouseClickReachTheMixer) {
    TestWindow* w = window("sounds");
    w->setActive(true, false);
    cGUIButton* b = addButton(w, "b", {0, 0}, {40, 20}, 0);
    // Here full holds the two settings alone, without a group's volume, so the bounds below
    // multiply by groupVolume directly.
    const float full = cGameSettings::AUDIO_VOLUMEMULT_SFX * cGameSettings::AUDIO_VOLUMEMULT_SFX_EXTRA;
    struct Case {
        const char* name;
        std::function<void()> play;
        const char* file; // empty: silent
        float groupVolume;
    };
    const Case cases[] = {
        {"back", [&] { w->sfx_PlayGenericBack(); }, "Audio/SFX/gui_ButtonBack", 0.2f},
        {"error", [&] { w->sfx_PlayGenericError(); }, "Audio/SFX/gui_ButtonClickDisabled", 0.4f},
        {"mouse on the button", [&] { w->button_CheckClicks(&click(mSeat1.get(), b->screenPosition())); },
         "Audio/SFX/gui_ButtonClick3", 0.3f},
        {"mouse on the backdrop",
         [&] {
             // The button is 40 wide, so a point 100 to the right of its position misses it and
             // falls on the window behind.
             w->button_CheckClicks(&click(mSeat1.get(), b->screenPosition() + pf::Vec2{100, 0}));
         },
         "", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<pf::Audio::VoiceReport> voice = heardAlone(c.play, c.file);
        if (!voice) continue;
        // The same range as for a pressed button: the click's random factor lies between 0.9 and
        // 1, so the error sound at 0.4 may be heard from 0.36 up when both settings are 1.
        EXPECT_LE(voice->volume, full * c.groupVolume + 1e-4f);
        EXPECT_GE(voice->volume, full * c.groupVolume * 0.9f - 1e-4f);
    }
}

TEST_F(AudioSeam, TheMusicSliderSetsTheStreamsVolumeAndAtZeroMutesWithoutStopping) {
    // The map's music has to be running before the window opens, as the test follows one stream
    // through the changes of volume.
    cAudioMusic::clearAndSetDefaultMapOrLevelMusic(cAudioMusicBH::mMusic_Overworld);
    cAudioMusic::playDefaultOrRequestedMusicNowFromMapLoad();
    ASSERT_TRUE(pf::Audio::reportMusic().playing);
    cWindow_Options* o = cWindow_Options::createInScene();
    o->setActive_OverrideLinkedPlayer_ONLY_FOR_SHARED_WINDOWS(true, mSeat1.get());
    ASSERT_NE(o->mButton_Slider_Music, nullptr);
    cJoypadWrapper pad{nullptr};
    // Fixes the starting point that the expected steps are counted from.
    cGameSettings::AUDIO_VOLUMEMULT_MUSIC = 0.85f;
    // The joypad steps the slider by a fifth and wraps above one to zero.
    for (float want : {0.0f, 0.2f, 0.4f}) {
        cClickInfo c(mSeat1.get());
        c.setAsJoypad__(&pad, {0, 0}, true, false, false, false, false, false);
        ASSERT_TRUE(o->button_HandleClick(o->mButton_Slider_Music, &c));
        EXPECT_NEAR(pf::Audio::reportMusic().volume, want, 1e-4f);
        EXPECT_TRUE(pf::Audio::reportMusic().playing) << "muted, never stopped";
        // The player's own record must agree with the stream: a volume of zero doesn't count as
        // the end of the music.
        EXPECT_TRUE(cAudioMusic::mMusicCurrent.mIsActive);
    }
    o->setActive(false, true);
}

// The card match takes the music over while it lasts and hands it back to the map's when it ends.
TEST_F(AudioSeam, ACardMatchPlaysTheCardMusicAndTheMapsComesBackAfter) {
    cAudioMusic::clearAndSetDefaultMapOrLevelMusic(cAudioMusicBH::mMusic_Overworld);
    cAudioMusic::playDefaultOrRequestedMusicNowFromMapLoad();
    // Runs the music player for the given time in sixtieths of a second and answers the group then
    // playing. Adding 0.5 rounds to the nearest frame, so 1.05 seconds gives 63 frames even if the
    // product falls just short of 63. That is three more than the one-second fade takes.
    const auto after = [](float secondsIn) {
        for (int i = 0; i < static_cast<int>(secondsIn * 60 + 0.5f); i++) {
            pf::Time::beginFrame(1.0f / 60);
            cAudioMusic::frameStep(1.0f / 60);
        }
        return cAudioMusic::mMusicCurrent.mAudioClipGroup;
    };
    cCharacterData rival;
    cGameChanger::cardGame_Request(mSeat1.get(), &rival);
    // The match starts once the screen is black.
    for (int i = 0; i < 600 && !cCardGameManager::isActive(); i++)
        cFadeManager::updateManualWithDelta(1.0f / 60);
    ASSERT_TRUE(cCardGameManager::isActive());
    EXPECT_EQ(after(1.05f), cAudioMusicBH::mMusic_Card) << "after the map music's one-second fade";
    cCardGameManager::request_Quit_Fulfil();
    // The way back needs the same time, because the card music has to fade out before the map's
    // group takes over.
    EXPECT_EQ(after(1.05f), cAudioMusicBH::mMusic_Overworld);
}

// The joypad cursor's step, a press on a greyed button and a picked-up slider knob each sound their own group in
// the mixer; a direction that goes nowhere is silent.
TEST_F(AudioSeam, TheCursorsStepAGreyedPressAndAPickUpSoundTheirGroups) {
    cJoypadDevice device(0);
    cJoypadWrapper* pad = mSeat1->mInputManager_Mem->mJoypadWrapper.get();
    // Puts a device that the test can press into the player's real wrapper, so the input passes
    // through the same navigation code as in the game.
    pad->mJoypadDevice = &device;
    pad->mIsUsingJoypad = true;
    // The wrapper belongs to the fixture and outlives the local device, so the pointer must be
    // cleared on every way out, a failed assertion included. Being declared after the device, this
    // object is destroyed before it.
    struct Restore {
        cJoypadWrapper* pad;
        ~Restore() { pad->mJoypadDevice = nullptr; }
    } restore{pad};
    TestWindow* w = window("pad");
    w->joypad_CreateExtension(cJoypadExtension_Window::NAVIGATIONTYPE_PREBAKED);
    cGUIButton* a = addButton(w, "a", {-100, 0}, {40, 20}, 0);
    cGUIButton* b = addButton(w, "b", {100, 0}, {40, 20}, 0);
    // The one link leads from a to the right, to b. Nothing lies to the left of a, which the case
    // of the step that goes nowhere depends on.
    a->joypad_CreateExtension(0.8f, 0.6f)->setR(b);
    b->joypad_CreateExtension(0.8f, 0.6f);
    w->setActive(true, false);
    pf::Object* track = pf::Object::create("slider", w->object());
    track->addComponent<pf::RectTransform>()->setSizeDelta({200, 40});
    pf::Object* knob = pf::Object::create("switch", track);
    knob->addComponent<pf::RectTransform>()->setAnchoredPosition({-100, 0});
    knob->addComponent<pf::Image>();
    cGUIButton_Slider* slider = w->button_CreateFromUIImageTransform_AsSlider(track, 0, nullptr, nullptr, 1);
    struct Case {
        const char* what;
        std::function<void()> run;
        const char* file; // empty: silent
    };
    const std::vector<Case> cases = {
        {"a step to the right", [&] { pad->guiNav_ProcessDirectionPress(1, 0, true); }, "Audio/SFX/gui_GUINavMove"},
        {"a step that goes nowhere", [&] { pad->guiNav_ProcessDirectionPress(-1, 0, true); }, ""},
        {"a step asked to be silent", [&] { pad->guiNav_ProcessDirectionPress(1, 0, false); }, ""},
        {"Cross on a greyed button",
         [&] {
             // The button is greyed before Cross goes down, and both are undone afterwards so that
             // the next case finds a enabled and the key released. The check for clicks answers
             // false, yet the refusal must still be heard.
             a->mClickEnabled = false;
             device.mButton_Cross->update_AsAlreadyCalculated(true);
             cClickInfo info(mSeat1.get());
             EXPECT_FALSE(pad->guiNav_CheckForClicks(&info));
             device.mButton_Cross->update_AsAlreadyCalculated(false);
             a->mClickEnabled = true;
         },
         "Audio/SFX/gui_ButtonClickDisabled"},
        {"a knob picked up",
         [&] {
             cClickInfo info(mSeat1.get());
             info.setAsMouse_LeftClick(slider->screenPosition());
             mSeat1->mDragAndDropManager->setDrag_FromSlider(&info, slider);
             // Ends the drag straight away, so the seat isn't left holding the knob.
             mSeat1->mDragAndDropManager->setActive(false);
         },
         "Audio/SFX/gui_ButtonDrag"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a, because the first step moves the cursor on to b. This is done
        // outside heardAlone, which clears the mixer before it runs the case, so setting the
        // cursor can't add a voice.
        pad->guiNav_SetCurrentButton(a);
        heardAlone(c.run, c.file);
    }
}

} // namespace
