#pragma once

#include <memory>
#include <vector>

#include "core/cPercChanger.h"
#include "platform/Math.h"
#include "ui/cWindow.h"

class cFishingAreaData;
class cGUIButton_MapCursor;
class cMapData;
class cMapPosition;
class cPOIData;
class cTouch;
class cWindow_Fullmap;
namespace pf {
class Image;
class Object;
struct Sprite;
} // namespace pf

// A growing pool of icon cursors on the full map. Child 0 of the parent is the template; copies are made
// under the same parent when every cursor is in use, and none is ever destroyed.
class cGUIModule_FullMapCursorSet {
public:
    static constexpr int CAPACITY_FIRST = 100;
    static constexpr int CAPACITY_GROWTH = 25;

    cWindow_Fullmap* mLinkedWindow = nullptr;
    pf::Object* mParent = nullptr;
    // Cursors created so far, the template included.
    int mCursor_Total = 0;
    std::vector<cGUIButton_MapCursor*> mCursor_Array;
    // The child index of a cursor's text label, -1 for none.
    int mAutoCreateText_ChildIndex = -1;

    cGUIModule_FullMapCursorSet(cWindow_Fullmap* w, pf::Object* t, int autoCreateText_ChildIndex);
    void hideAll();
    // The first hidden cursor, shown with its links cleared; a new copy when all are in use.
    cGUIButton_MapCursor* findFree();
    // Tiles (x + ox, y + oy) to the map image's local position; tile y grows southward, the interface's upward.
    static void setPosition(cWindow_Fullmap* w, cGUIButton_MapCursor* cursor, const cMapPosition& posIn, int offsetXIn,
                            int offsetYIn);
    // Also sizes the cursor to cover 2 x the half extents in tiles at any cursor scale.
    static void setPosition_WH_Too(cWindow_Fullmap* w, cGUIButton_MapCursor* cursor, const cMapPosition& posIn,
                                   float tileWHalf, float tileHHalf, int offsetXIn, int offsetYIn);
};

// The full map: a critical window showing the whole picture of the current map, zoomable and pannable,
// with icon cursors on it, in one of four contexts (normal, fast travel, fishing map, quest marker). The
// game is paused while it is open. The minimap hands it each map's picture.
class cWindow_Fullmap : public cWindow {
public:
    static constexpr int CONTEXT_NORMAL = 0;
    static constexpr int CONTEXT_FASTTRAVEL = 1;
    static constexpr int CONTEXT_FISHINGMAP = 2;
    static constexpr int CONTEXT_QUESTMARKER = 3;
    static constexpr float ZOOM_MOD_PER_CLICK = 0.7f;
    static constexpr float ZOOM_MOVEMENT_SPEED = 70.0f;
    static constexpr float ZOOM_MOVEMENT_SPEED_TOUCH = 0.07f;

    static constexpr const char* CHILD_BACKDROP = "backdrop";
    static constexpr const char* CHILD_MAPFRAME = "mapFrame";
    static constexpr const char* CHILD_MAP = "mapFrame/imageMap";
    static constexpr const char* CHILD_CLOSE = "buttonClose";
    static constexpr const char* CHILD_PLACES = "buttonContext_Places";
    static constexpr const char* CHILD_FISHING = "buttonContext_Fishing";
    static constexpr const char* CHILD_ZOOMPLUS = "buttonZoomPlus";
    static constexpr const char* CHILD_ZOOMMINUS = "buttonZoomMinus";
    static constexpr const char* CHILD_ICONS = "buttonIconsShow";
    // Under the map image, so they move and scale with it.
    static constexpr const char* CHILD_CURSOR_PLAYER = "cursor_Player";
    static constexpr const char* CHILD_CURSOR_QUESTTARGET = "cursor_QuestTarget";
    static constexpr const char* CHILD_CURSOR_QUESTORIGIN = "cursor_QuestOrigin";
    static constexpr const char* CHILD_CURSORSET_POI = "cursorSet_POI";
    static constexpr const char* CHILD_CURSORSET_FISHING = "cursorSet_FishingArea";

    inline static cWindow_Fullmap* mSpecificClassInstance = nullptr;

    pf::Image* mImage_Map = nullptr;
    pf::Object* mTransform_ButtonClose = nullptr;
    pf::Object* mTransform_ButtonContext_Places = nullptr;
    pf::Object* mTransform_ButtonContext_Fishing = nullptr;
    pf::Object* mTransform_Cursor_Player = nullptr;
    pf::Object* mTransform_Cursor_QuestTarget = nullptr;
    pf::Object* mTransform_Cursor_QuestOrigin = nullptr;
    pf::Object* mTransform_CursorSet_POI = nullptr;
    pf::Object* mTransform_CursorSet_FishingArea = nullptr;
    float mMapWindowSizeX = 1.0f, mMapWindowSizeY = 1.0f, mMapWindowSizeXHalf = 0.5f, mMapWindowSizeYHalf = 0.5f;
    // The picture's size in pixels, taken from each new picture.
    float mPixelsInMapImageX = 1.0f, mPixelsInMapImageY = 1.0f;
    cGUIButton* mButton_Close = nullptr;
    cGUIButton* mButton_Context_Places = nullptr;
    cGUIButton* mButton_Context_Fishing = nullptr;
    cGUIButton_MapCursor* mButton_ZoomPlus = nullptr;
    pf::Object* mT_Button_ZoomPlus = nullptr;
    cGUIButton_MapCursor* mButton_ZoomMinus = nullptr;
    pf::Object* mT_Button_ZoomMinus = nullptr;
    cGUIButton_MapCursor* mButton_IconsShow = nullptr;
    pf::Object* mT_Button_IconsShow = nullptr;
    cGUIButton_MapCursor* mCursor_Me = nullptr;
    cGUIButton_MapCursor* mCursor_QuestTarget = nullptr;
    cGUIButton_MapCursor* mCursor_QuestOrigin = nullptr;
    pf::Vec2 mCursor_Me_OriginalScale{1.0f, 1.0f};
    std::unique_ptr<cGUIModule_FullMapCursorSet> mCursorSet_POI;
    std::unique_ptr<cGUIModule_FullMapCursorSet> mCursorSet_FishingArea;
    std::vector<cPOIData*> mExcludePOIData;
    cPOIData* mPOI_QuestTarget = nullptr;
    cPOIData* mPOI_QuestOrigin = nullptr;
    int mContext_Requested = CONTEXT_NORMAL;
    // The dungeon picture to put back on closing after the quest marker view swapped in the world's.
    pf::Sprite* mSprite_Backup_RevertBackToOnDeactivate = nullptr;
    bool mShowIcons = true;
    float mZoomManual_Min = 0.5f, mZoomManual_Max = 1.0f, mZoomManual_ModMult = 1.0f;
    pf::Vec2 mZoom_Movement_Orig;
    cPercChanger mZoomManual_PercChanger{1.0f, 2.0f, 0.0f};
    cTouch* mCurrentTouch_Pan = nullptr;
    pf::Vec2 mCurrenttouch_PreviousPos;

    cWindow_Fullmap();
    ~cWindow_Fullmap() override;
    static cWindow_Fullmap* createInScene();
    static cWindow_Fullmap* buildLayout(pf::Object* parentIn);
    void onCreate() override;

    // The minimap's new picture; its pixel size is taken from each new one.
    void setMapSprite(pf::Sprite* s);

    static void setActive_Context_Normal(cPlayer* p, const std::vector<cPOIData*>& exludePOIData = {},
                                         bool isFirstTime = true);
    static void setActive_Context_FastTravel(cPlayer* p, const std::vector<cPOIData*>& exludePOIData);
    static void setActive_Context_FishingMap(cPlayer* p, bool isFirstTime);
    static void setActive_Context_QuestMarker(cPlayer* p, cPOIData* origin, cPOIData* target);
    bool isContext_FastTravel() const { return mContext_Requested == CONTEXT_FASTTRAVEL; }
    // The cursor under a hovered button in the contexts whose cursors link something.
    cGUIButton_MapCursor* getMapCursorOver_FromGUIButton(cGUIButton* b) const;

    void sync(bool firstTime);
    bool sync_CanDisplayPOI(const cPOIData* p) const;
    void joypad_SetupMapping();
    void zoom_Modify(float amountIn);
    void zoom_SetMinMax(float min, float max, float modMult, bool instant);
    // One frame of zoom and pan with an explicit frame time.
    void zoom_Update(float dtIn);
    void zoom_Move(pf::Vec2 mod);
    void zoom_MoveBy(pf::Vec2 diff);

    void fullyInit() override;
    void onActivated() override;
    void onDeactivated() override;
    cGUIButton* joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) override;
    bool button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;
    void onBackdropClicked(cClickInfo* clickInfoIn) override;
    void button_HandleCancelOrBackRequest(cClickInfo* clickInfoIn) override;
    void update() override;

    // The map image's local position and scale (tests, the pan).
    pf::Vec2 mapImageLocalPosition() const;
    float mapImageScale() const;

private:
    void openWith(cPlayer* p, int contextIn, bool firstTime);
    void placeCursorsOfContext(const cMapData* mapData, cMapData*& zoomDataOut);
};
