#pragma once

#include <string>

#include "ui/cWindow.h"

class cFishingGameData;
class cGUIProgressBar;
class cPlayerData;
namespace pf {
class Image;
class Label;
class Object;
class RawImage;
class Texture32;
} // namespace pf

// The three overlays of a fishing seat, each in the seat's window set: the power bar while aiming, the reel
// label on the water, and the fight with the fish. They read the fishing record of the seat's controlled
// entity and show nothing when it has none; only the catching window takes input (giving up).

// What the three share: the seat's fishing record, and where the window hangs on the screen.
class cWindow_FishingBase : public cWindow {
public:
    static constexpr const char* CHILD_BACKDROP = "backdrop";
    void onCreate() override;
    void fullyInit() override;
    bool button_HandleClick(cGUIButton*, cClickInfo*) override { return false; }
    cGUIButton* joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) override { return nullptr; }
    // The seat's controlled entity's player data and fishing record; false when either is missing.
    bool fishingData(cPlayerData*& playerOut, cFishingGameData*& fishingOut) const;

protected:
    float mAnchorY = 0.8f;
    virtual void findChildren() {}
    virtual void fullyInit_Extra() {}
};

class cWindow_Fishing_Casting : public cWindow_FishingBase {
public:
    static constexpr const char* CHILD_BAR = "progressBar_CastingPower";
    cGUIProgressBar* mProgressBar_CastingPower = nullptr;

    cWindow_Fishing_Casting();
    static cWindow_Fishing_Casting* createInScene(bool isForPlayer2In, pf::Object* parentIn);
    void onActivated() override;
    // The cast power out of 1, at once when asked (the minigame always asks).
    void sync(bool immediately);
    // The thrown cast's bar fades out over the flight, at this share of the default fade speed.
    static constexpr float FADE_SPEED_FROMCAST = 0.4f;
    void fadeOut_FromCast();

protected:
    void findChildren() override;
};

class cWindow_Fishing_WaitingForBite : public cWindow_FishingBase {
public:
    static constexpr const char* CHILD_TEXT = "text_Reel";
    static constexpr const char* CHILD_KEY = "image_Reel_ButtonLabel";
    pf::Label* mText_Reel = nullptr;
    pf::Image* mImage_Reel_ButtonLabel = nullptr;

    cWindow_Fishing_WaitingForBite();
    static cWindow_Fishing_WaitingForBite* createInScene(bool isForPlayer2In, pf::Object* parentIn);
    void sync();

protected:
    void findChildren() override;
};

class cWindow_Fishing_Catching : public cWindow_FishingBase {
public:
    // Line units to metres.
    static constexpr float DISTANCE_CONVERSION_MULT = 0.3f;
    static constexpr float FISH_COMPLETE_SPEED = 540.25f;

    pf::Object* mTransform_FishMain = nullptr;
    pf::Object* mTransform_FishRotation = nullptr;
    pf::Object* mTransform_FishScale = nullptr;
    pf::Image* mImage_Fish = nullptr;
    pf::Image* mImage_Line_Taught = nullptr;
    pf::Image* mImage_Line_Slack = nullptr;
    pf::RawImage* mRawImage_WaterLine = nullptr;
    pf::RawImage* mRawImage_Bed = nullptr;
    pf::RawImage* mRawImage_Parallax = nullptr;
    pf::Object* mTransform_Button_GiveUp = nullptr;
    cGUIButton* mButton_GiveUp = nullptr;
    pf::Label* mText_DistanceValue = nullptr;
    cGUIProgressBar* mProgressBar_FishStamina = nullptr;
    cGUIProgressBar* mProgressBar_LineStrength = nullptr;
    pf::Object* mTransform_FishHeightBoundary_Bottom = nullptr;
    pf::Object* mTransform_FishHeightBoundary_Top = nullptr;
    pf::Object* mTransform_FishHorizontalBoundary_Left = nullptr;
    pf::Object* mTransform_FishHorizontalBoundary_Right = nullptr;
    pf::Object* mTransform_CompletePosition = nullptr;
    pf::Object* mGameObject_DeadlockExclaim = nullptr;
    pf::Object* mGameObject_ReelInPrompt = nullptr;
    pf::Object* mGameObject_JoyPadButtonsMainGameObject = nullptr;
    pf::Image* mKeySprite_Reel = nullptr;
    pf::Image* mKeySprite_GiveUp = nullptr;
    float mCurrentBackgroundUVOffsetX = 0.0f;

    cWindow_Fishing_Catching();
    static cWindow_Fishing_Catching* createInScene(bool isForPlayer2In, pf::Object* parentIn);
    bool button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;
    void button_HandleCancelOrBackRequest(cClickInfo* clickInfoIn) override;
    // First time (with the fish picture) when catching starts, then every frame without.
    void sync(bool isFirstTime, bool syncFishGraphic);
    // "30.0 m", or "Max! 30.0 m" in red at the longest line.
    static std::string distanceText(float lineLengthIn, bool atLongestLineIn);

protected:
    void findChildren() override;
    void fullyInit_Extra() override;
};
