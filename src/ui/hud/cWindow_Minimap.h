#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "core/cPercChanger.h"
#include "platform/Math.h"
#include "ui/cWindow.h"

class cGUIModule_MobileInteraction;
class cMapData;
class cPOIData;
namespace pf {
class Image;
class Label;
class Object;
class RawImage;
struct Sprite;
class Texture32;
} // namespace pf

// The minimap: one passive window in a screen corner, shared by both players, showing a small section of
// the current map's picture centred on the camera with the player's red dot in the middle, a fading label
// with the region's name (or the roguelike floor) and the time of day. Clicking it opens the full map. It
// also loads each map's picture for the full map.
class cWindow_Minimap : public cWindow {
public:
    static constexpr const char* CHILD_BUTTON = "imageMiniButton";
    static constexpr const char* CHILD_REDDOT = "imageRedDot";
    static constexpr const char* CHILD_MAP = "rawImageMap";
    static constexpr const char* CHILD_REGION = "Region";
    static constexpr const char* SPRITE_REGIONBACKDROP = "gui_minimapRegionBackdrop";
    static constexpr const char* CHILD_TIME = "Time";
    static constexpr const char* CHILD_BUTTONICON = "buttonIcon";
    static constexpr const char* CHILD_KEYICON = "keyIcon";
    static constexpr const char* CHILD_MOBILE = "mobileButtons";
    static constexpr const char* CHILD_2PLAYERPOSITION = "twoPlayerPosition";
    // The phone's touch buttons inside the touch group.
    static constexpr const char* CHILD_MOBILE_CHARACTERTOGGLE = "buttonCharacterToggle";
    static constexpr const char* CHILD_MOBILE_JUMP = "buttonJump";
    static constexpr const char* CHILD_MOBILE_SETTINGS = "buttonSettings";
    static constexpr const char* CHILD_MOBILE_INVENTORY = "buttonInventory";
    // One map's picture: "Map_Graphics/" + the index in at least two digits + "_terrain".
    static std::string mapGraphicPath(int mapIndexIn);

    inline static cWindow_Minimap* mSpecificClassInstance = nullptr;
    // The overworld's picture once known; kept for the program's life.
    inline static pf::Sprite* mWorldMapSprite = nullptr;
    // The shared options window the settings button opens; the options window puts itself here while it exists.
    inline static cWindow* mWindow_Options = nullptr;

    pf::Object* mTransform_2PlayerPosition = nullptr;
    cGUIButton* mButton_Expand = nullptr;
    pf::RawImage* mRawImage_Map = nullptr;
    pf::Image* mImage_RedDot = nullptr;
    pf::Label* mTime_HM_TMP = nullptr;
    pf::Label* mTime_Day_TMP = nullptr;
    pf::Label* mRegion_TMP = nullptr;
    pf::Image* mRegion_Backdrop = nullptr;
    cPOIData* mRegion_CurrentlySynced = nullptr;
    cPercChanger mRegion_PercChanger_Fade{0.0f, 1.3f, 0.0f};
    pf::Color32 mRegion_FadeColor{255, 255, 255, 0};
    pf::Label* mText_Debug = nullptr;
    float mUV_W = 0.1f, mUV_H = 0.1f, mUV_WHalf = 0.05f, mUV_HHalf = 0.05f;
    float mPixelsInMapImageX = 1.0f, mPixelsInMapImageY = 1.0f;
    pf::Image* mImage_KeySprite = nullptr;
    pf::Object* mGameObject_MobileButtons = nullptr;
    // The four touch buttons, each beside the object it is made from (none away from phones).
    cGUIButton* mMobileButton_CharacterToggle = nullptr;
    pf::Object* mT_MobileButton_CharacterToggle = nullptr;
    cGUIButton* mMobileButton_Jump = nullptr;
    pf::Object* mT_MobileButton_Jump = nullptr;
    cGUIButton* mMobileButton_Settings = nullptr;
    pf::Object* mT_MobileButton_Settings = nullptr;
    cGUIButton* mMobileButton_Inventory = nullptr;
    pf::Object* mT_MobileButton_Inventory = nullptr;
    // The phone's interaction buttons (none away from phones or without them in the layout).
    cGUIModule_MobileInteraction* mMobileInteraction = nullptr;
    int mPreviousSyncedRogueInt = -1;
    // The picture of the map now shown (none when its file is missing).
    pf::Sprite* mCurrentSprite = nullptr;
    bool mIsAtTwoPlayerPosition = false;

    cWindow_Minimap();
    ~cWindow_Minimap() override;
    static cWindow_Minimap* createInScene();
    static cWindow_Minimap* buildLayout(pf::Object* parentIn);

    void fullyInit() override;
    void initLayout();
    void syncKeySprites(int inputTypeIn);
    // Loads the picture of a newly loaded map (the roguelike floor's own away from the hub).
    void setFromMapIndex(cMapData* mapDataIn);
    static pf::Sprite* getWorldMapSprite(bool loadIfNull);
    // Moves the section to the camera and refreshes the region label; nothing while inactive.
    void sync(bool hasChangedAreaFromScreenFade, bool forceUpdateRegionInfo);
    void sync_IfPOIIs(cPOIData* poiIn);
    void notify_MoveTo2PlayerPosition();
    void notify_MoveToOriginalPosition();
    void onCreate() override;
    bool button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;
    // The label's fade and the clock, once a frame from the game state.
    void updateManual2() override;
    void updateWithDelta(float dtIn);
    // The label text a region gets: its name, and its prosperity or completion on a second line.
    static std::string regionLabel(const cPOIData* regionIn);

    // A map's picture from the resources, loaded once; none (logged once) when the file is missing or
    // unreadable.
    static pf::Sprite* loadMapSprite(int mapIndexIn);
    static void resetAllForTest();

private:
    void applyRegionAlpha();
};
