/*
 * Shows a map in a large window, with cursors for places, fishing areas or a quest, and lets the
 * player zoom, pan and pick a fast travel target. The static setActive_Context methods store what
 * to show and go through openWith to sync, which hides the pooled cursors, places those the
 * context needs and, on a first opening, resets zoom and position. Cursors are children of the map
 * picture, so they move and scale with it. Placing them relies on the picture's pixel size and
 * window size being set. While open, the window holds a pause condition that onDeactivated
 * releases.
 */
#include "ui/hud/cWindow_Fullmap.h"

#include <algorithm>

#include "core/cGameSettings.h"
#include "core/cGameTimer.h"
#include "entities/cPlayer.h"
#include "input/cInputManager.h"
#include "input/cTouch.h"
#include "minigames/fishing/DBFishingArea.h"
#include "platform/ClipRect.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Texture32.h"
#include "platform/Time.h"
#include "platform/UiCopy.h"
#include "rules/cGameChanger.h"
#include "story/DBPOI.h"
#include "ui/cClickInfo.h"
#include "ui/cGUITemplates.h"
#include "ui/hud/cWindow_Minimap.h"
#include "ui/input/cGUIButton_Widgets.h"
#include "world/DBMap.h"
#include "world/cCamera.h"
#include "world/cMapData.h"
#include "world/cMapManager.h"
#include "world/cMapObjectPlaceholder.h"

namespace {
constexpr float WINDOW_W = 900.0f;
constexpr float WINDOW_H = 680.0f;
constexpr float MAP_SIDE = 600.0f;
constexpr float CURSOR_SIDE = 16.0f;
constexpr pf::Color32 TEXT{240, 236, 224, 255};

pf::RectTransform* rectOf(pf::Object* o) {
    return o ? o->getComponent<pf::RectTransform>() : nullptr;
}

pf::Object* labelledButton(pf::Object* parent, const char* name, pf::Vec2 size, pf::Vec2 at, const char* text) {
    pf::Object* b = cGUITemplates::rectChild(parent, name, size, at);
    b->addComponent<pf::Image>()->setColor({70, 90, 140, 255});
    auto* l = cGUITemplates::rectChild(b, "text", size, {0, 0})->addComponent<pf::Label>(text);
    l->setFontSize(16.0f);
    l->setColor(TEXT);
    l->align = pf::TextAlign::Center;
    return b;
}

// An object that is null or has no rect transform reads as {0, 0}.
pf::Vec2 localPositionOf(pf::Object* o) {
    pf::RectTransform* rt = rectOf(o);
    return rt ? rt->anchoredPosition() : pf::Vec2{};
}

void setLocalPositionOf(pf::Object* o, pf::Vec2 p) {
    if (pf::RectTransform* rt = rectOf(o)) rt->setAnchoredPosition(p);
}

// No map counts as not being the overworld, so the callers then take their branch for other maps.
bool isOverworld(const cMapData* m) {
    return m && m->mBaseType == DBMap::BASETYPE_OVERWORLD;
}
} // namespace

// ---- the cursor pool ----

cGUIModule_FullMapCursorSet::cGUIModule_FullMapCursorSet(cWindow_Fullmap* w, pf::Object* t,
                                                         int autoCreateText_ChildIndex)
    : mLinkedWindow(w), mParent(t), mAutoCreateText_ChildIndex(autoCreateText_ChildIndex) {
    // The first child of t is the template: it becomes cursor 0, and findFree copies it when the
    // pool runs out. Without a template the total stays 0 and findFree can only return null.
    mCursor_Array.reserve(CAPACITY_FIRST);
    if (!w || !t || t->children().empty()) return;
    cGUIButton_MapCursor* c = w->button_CreateFromUIImageTransform_AsMapCursor(
        t->children()[0], nullptr, autoCreateText_ChildIndex, cWindow::AUDIOTYPE_NORMALCLICK);
    if (!c) return;
    mCursor_Array.push_back(c);
    mCursor_Total = 1;
}

// Inactive means free to findFree, so hiding the cursors is also what returns them to the pool. A
// sync that skipped this would leave the old cursors on the map and make the pool grow each time.
void cGUIModule_FullMapCursorSet::hideAll() {
    for (int i = 0; i < mCursor_Total; i++)
        if (mCursor_Array[static_cast<size_t>(i)]) mCursor_Array[static_cast<size_t>(i)]->setActive(false);
}

// Hands out an active, reset cursor, reusing an inactive one before it makes a copy. Callers must
// expect null, which comes back when there is no template, or when the copy or its button could
// not be made.
cGUIButton_MapCursor* cGUIModule_FullMapCursorSet::findFree() {
    for (int i = 0; i < mCursor_Total; i++) {
        cGUIButton_MapCursor* c = mCursor_Array[static_cast<size_t>(i)];
        if (c && !c->isActive()) {
            c->setActive(true);
            c->reset();
            return c;
        }
    }
    if (mCursor_Total == 0 || !mLinkedWindow) return nullptr;
    // The array holds pointers, so growing it does not move the cursors themselves, and pointers
    // handed out earlier stay good.
    if (mCursor_Array.size() >= mCursor_Array.capacity())
        mCursor_Array.reserve(mCursor_Array.capacity() + CAPACITY_GROWTH);
    // This point is reached only when no cursor is inactive, so cursor 0 is in use and the copy
    // may begin with its current look. The reset below and the caller's own setters follow.
    pf::Object* copy = pf::copyUiSubtree(mCursor_Array[0]->mGameObject);
    if (!copy) return nullptr;
    cGUIButton_MapCursor* c = mLinkedWindow->button_CreateFromUIImageTransform_AsMapCursor(
        copy, nullptr, mAutoCreateText_ChildIndex, cWindow::AUDIOTYPE_NORMALCLICK);
    if (!c) return nullptr;
    // joypad_SetupMapping gives an extension to cursor 0 alone, before any copies exist, so each
    // copy gets its own here.
    c->joypad_CreateExtension(0.8f, 0.6f);
    c->recalcPixelSize();
    mCursor_Array.push_back(c);
    mCursor_Total++;
    c->setActive(true);
    c->reset();
    return c;
}

// Turns a map position into a place relative to the centre of the picture. With an image 300
// pixels wide shown at 600, x = 75 gives 75 / 300 * 600 - 300 = -150. Y is negated because map
// positions count downwards and the interface counts upwards: with the same sizes, y = 75 gives
// +150. The offsets are in map units, as they are added before the scaling.
void cGUIModule_FullMapCursorSet::setPosition(cWindow_Fullmap* w, cGUIButton_MapCursor* cursor,
                                              const cMapPosition& posIn, int offsetXIn, int offsetYIn) {
    if (!w || !cursor) return;
    const float x = ((posIn.mX + static_cast<float>(offsetXIn)) / w->mPixelsInMapImageX) * w->mMapWindowSizeX -
                    w->mMapWindowSizeXHalf;
    const float y = -(((posIn.mY + static_cast<float>(offsetYIn)) / w->mPixelsInMapImageY) * w->mMapWindowSizeY -
                      w->mMapWindowSizeYHalf);
    setLocalPositionOf(cursor->mGameObject, {x, y});
}

// Also stretches the cursor over an area given by its half width and half height, as the fishing
// patches need. The pixel size is recalculated afterwards because the rectangle has changed.
void cGUIModule_FullMapCursorSet::setPosition_WH_Too(cWindow_Fullmap* w, cGUIButton_MapCursor* cursor,
                                                     const cMapPosition& posIn, float tileWHalf, float tileHHalf,
                                                     int offsetXIn, int offsetYIn) {
    setPosition(w, cursor, posIn, offsetXIn, offsetYIn);
    if (!w || !cursor || !cursor->mGameObject) return;
    const pf::Vec2 sc = cursor->mGameObject->localScale();
    // Dividing by the cursor's own scale cancels that scale on screen. A half width of 10 is 20
    // map units, or 40 on a 300 pixel image shown at 600; a cursor with scale 0.5 therefore gets a
    // width of 80. A scale of 0 is taken as 1 to avoid a division by zero.
    if (pf::RectTransform* rt = rectOf(cursor->mGameObject))
        rt->setSizeDelta({(tileWHalf * 2.0f / w->mPixelsInMapImageX) * w->mMapWindowSizeX / (sc.x != 0 ? sc.x : 1),
                          (tileHHalf * 2.0f / w->mPixelsInMapImageY) * w->mMapWindowSizeY / (sc.y != 0 ? sc.y : 1)});
    cursor->recalcPixelSize();
}

// ---- the window ----

cWindow_Fullmap::cWindow_Fullmap() {
    mWindowType = WINDOWTYPE_CRITICAL;
    mSpecificClassInstance = this;
    mSmartBox_ShouldBeToTheLeft = true;
}

cWindow_Fullmap::~cWindow_Fullmap() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

cWindow_Fullmap* cWindow_Fullmap::createInScene() {
    pf::Object* parent = cGUITemplates::windowParent();
    return parent ? buildLayout(parent) : nullptr;
}

cWindow_Fullmap* cWindow_Fullmap::buildLayout(pf::Object* parentIn) {
    pf::Object* w = pf::Object::create("Window_Fullmap", parentIn);
    w->addComponent<pf::RectTransform>()->setSizeDelta({WINDOW_W, WINDOW_H});
    cGUITemplates::rectChild(w, CHILD_BACKDROP, {WINDOW_W, WINDOW_H}, {0, 0})
        ->addComponent<pf::Image>()
        ->setColor({22, 20, 26, 245});
    // The picture is clipped to its frame however far it is zoomed or panned.
    pf::Object* frame = cGUITemplates::rectChild(w, CHILD_MAPFRAME, {MAP_SIDE + 8, MAP_SIDE + 8}, {-100, 0});
    frame->addComponent<pf::Image>()->setColor({10, 10, 14, 255});
    frame->addComponent<pf::ClipRect>();
    pf::Object* map = cGUITemplates::rectChild(frame, "imageMap", {MAP_SIDE, MAP_SIDE}, {0, 0});
    map->addComponent<pf::Image>();
    auto cursorTemplate = [](pf::Object* parent, const char* name, pf::Color32 c) {
        pf::Object* o = cGUITemplates::rectChild(parent, name, {CURSOR_SIDE, CURSOR_SIDE}, {0, 0});
        o->addComponent<pf::Image>()->setColor(c);
        return o;
    };
    // The set has no size and sits at the centre of the map, so a position relative to it is also
    // relative to the centre of the picture, which is what setPosition works out.
    pf::Object* poi = cGUITemplates::rectChild(map, CHILD_CURSORSET_POI, {0, 0}, {0, 0});
    cursorTemplate(poi, "cursor", {255, 255, 255, 255});
    // A fishing cursor is a translucent patch over its waters with the catch count on it.
    pf::Object* fish = cGUITemplates::rectChild(map, CHILD_CURSORSET_FISHING, {0, 0}, {0, 0});
    pf::Object* fc = cursorTemplate(fish, "cursor", {60, 160, 230, 110});
    // This label has to stay the first child of the cursor, because the fishing set is created
    // with text child index 0.
    auto* fl = cGUITemplates::rectChild(fc, "text", {120, 24}, {0, 0})->addComponent<pf::Label>("");
    fl->setFontSize(16.0f);
    fl->setColor(TEXT);
    fl->align = pf::TextAlign::Center;
    cursorTemplate(map, CHILD_CURSOR_QUESTORIGIN, {230, 160, 60, 255});
    cursorTemplate(map, CHILD_CURSOR_QUESTTARGET, {240, 220, 60, 255});
    cursorTemplate(map, CHILD_CURSOR_PLAYER, {235, 40, 40, 255});
    const float bx = WINDOW_W * 0.5f - 100.0f;
    labelledButton(w, CHILD_CLOSE, {150, 40}, {bx, WINDOW_H * 0.5f - 40.0f}, "X");
    labelledButton(w, CHILD_PLACES, {150, 40}, {bx, 180.0f}, "地点");
    labelledButton(w, CHILD_FISHING, {150, 40}, {bx, 130.0f}, "钓鱼");
    labelledButton(w, CHILD_ZOOMPLUS, {70, 40}, {bx - 40.0f, -60.0f}, "+");
    labelledButton(w, CHILD_ZOOMMINUS, {70, 40}, {bx + 40.0f, -60.0f}, "-");
    // The text is left empty because sync writes the on or off state into it.
    labelledButton(w, CHILD_ICONS, {150, 40}, {bx, -110.0f}, "");
    return w->addComponent<cWindow_Fullmap>();
}

void cWindow_Fullmap::onCreate() {
    pf::Object* o = object();
    if (!o) return;
    mOriginalLocalScale = o->localScale();
    mImage_Map = nullptr;
    if (pf::Object* m = o->findChild(CHILD_MAP)) {
        mImage_Map = m->getComponent<pf::Image>();
        mTransform_Cursor_Player = m->findChild(CHILD_CURSOR_PLAYER);
        mTransform_Cursor_QuestTarget = m->findChild(CHILD_CURSOR_QUESTTARGET);
        mTransform_Cursor_QuestOrigin = m->findChild(CHILD_CURSOR_QUESTORIGIN);
        mTransform_CursorSet_POI = m->findChild(CHILD_CURSORSET_POI);
        mTransform_CursorSet_FishingArea = m->findChild(CHILD_CURSORSET_FISHING);
    }
    mTransform_ButtonClose = o->findChild(CHILD_CLOSE);
    mTransform_ButtonContext_Places = o->findChild(CHILD_PLACES);
    mTransform_ButtonContext_Fishing = o->findChild(CHILD_FISHING);
    mT_Button_ZoomPlus = o->findChild(CHILD_ZOOMPLUS);
    mT_Button_ZoomMinus = o->findChild(CHILD_ZOOMMINUS);
    mT_Button_IconsShow = o->findChild(CHILD_ICONS);
    o->setActive(false);
}

void cWindow_Fullmap::fullyInit() {
    if (!fullyInit_Begin(0.5f, 0.5f)) return;
    windowPosition_Set();
    pf::Object* o = object();
    if (!o) return;
    if (pf::Object* b = o->findChild(CHILD_BACKDROP)) backdrop_Create(b, nullptr);
    // The sizes are read before the cursor sets and buttons are made. A picture without a texture
    // leaves the pixel sizes as they are until setMapSprite brings a sprite that has one.
    if (mImage_Map) {
        if (pf::Sprite* s = mImage_Map->sprite(); s && s->texture) {
            mPixelsInMapImageX = static_cast<float>(s->texture->width());
            mPixelsInMapImageY = static_cast<float>(s->texture->height());
        }
        if (pf::RectTransform* rt = rectOf(mImage_Map->object())) {
            mMapWindowSizeX = rt->sizeDelta().x;
            mMapWindowSizeY = rt->sizeDelta().y;
        }
    }
    mMapWindowSizeXHalf = mMapWindowSizeX * 0.5f;
    mMapWindowSizeYHalf = mMapWindowSizeY * 0.5f;
    mCursorSet_POI = std::make_unique<cGUIModule_FullMapCursorSet>(this, mTransform_CursorSet_POI, -1);
    mCursorSet_FishingArea = std::make_unique<cGUIModule_FullMapCursorSet>(this, mTransform_CursorSet_FishingArea, 0);
    mCursor_Me =
        button_CreateFromUIImageTransform_AsMapCursor(mTransform_Cursor_Player, nullptr, -1, AUDIOTYPE_NORMALCLICK);
    if (mCursor_Me) {
        mCursor_Me->setClickEnabled(false);
        // Kept as the base for sync, which sets this scale times 1 / z on each first opening.
        // Scaling the current value instead would make the marker shrink or grow from one opening
        // to the next.
        mCursor_Me_OriginalScale = mTransform_Cursor_Player->localScale();
    }
    if (mTransform_Cursor_QuestTarget)
        mCursor_QuestTarget = button_CreateFromUIImageTransform_AsMapCursor(mTransform_Cursor_QuestTarget, nullptr, -1,
                                                                            AUDIOTYPE_NORMALCLICK);
    if (mTransform_Cursor_QuestOrigin)
        mCursor_QuestOrigin = button_CreateFromUIImageTransform_AsMapCursor(mTransform_Cursor_QuestOrigin, nullptr, -1,
                                                                            AUDIOTYPE_NORMALCLICK);
    mButton_ZoomPlus =
        button_CreateFromUIImageTransform_AsMapCursor(mT_Button_ZoomPlus, nullptr, -1, AUDIOTYPE_NORMALCLICK);
    mButton_ZoomMinus =
        button_CreateFromUIImageTransform_AsMapCursor(mT_Button_ZoomMinus, nullptr, -1, AUDIOTYPE_NORMALCLICK);
    mButton_IconsShow =
        button_CreateFromUIImageTransform_AsMapCursor(mT_Button_IconsShow, nullptr, 0, AUDIOTYPE_NORMALCLICK);
    mButton_Close = button_CreateFromUIImageTransform(mTransform_ButtonClose, nullptr, -1, AUDIOTYPE_BACK);
    mButton_Context_Places =
        button_CreateFromUIImageTransform(mTransform_ButtonContext_Places, nullptr, -1, AUDIOTYPE_NORMALCLICK);
    mButton_Context_Fishing =
        button_CreateFromUIImageTransform(mTransform_ButtonContext_Fishing, nullptr, -1, AUDIOTYPE_NORMALCLICK);
    buttons_RecalcAllPixelSizes();
    // Comes after the buttons are made, since it passes over those that are still null.
    joypad_SetupMapping();
}

void cWindow_Fullmap::joypad_SetupMapping() {
    joypad_CreateExtension(1);
    cGUIButton* withExtension[] = {
        mButton_Close,
        mCursorSet_POI && mCursorSet_POI->mCursor_Total > 0 ? mCursorSet_POI->mCursor_Array[0] : nullptr,
        mCursorSet_FishingArea && mCursorSet_FishingArea->mCursor_Total > 0 ? mCursorSet_FishingArea->mCursor_Array[0]
                                                                            : nullptr,
        mButton_Context_Fishing,
        mButton_Context_Places,
        mButton_ZoomMinus,
        mButton_ZoomPlus,
        mButton_IconsShow};
    for (cGUIButton* b : withExtension)
        if (b) b->joypad_CreateExtension(0.8f, 0.6f);
}

void cWindow_Fullmap::setMapSprite(pf::Sprite* s) {
    // fullyInit may read the sizes of the sprite that is set now, so it has to run before the new
    // sprite and its sizes go in.
    fullyInit();
    if (mImage_Map) mImage_Map->setSprite(s);
    // A null sprite, or one without a texture, keeps the old pixel sizes, so setPosition does not
    // get a zero to divide by from here.
    if (s && s->texture) {
        mPixelsInMapImageX = static_cast<float>(s->texture->width());
        mPixelsInMapImageY = static_cast<float>(s->texture->height());
    }
}

// The order matters: the context must be known before sync chooses the cursors, and the window
// must be active or sync returns at once. With firstTime false the zoom, the position and the icon
// switch stay as the player left them.
void cWindow_Fullmap::openWith(cPlayer* p, int contextIn, bool firstTime) {
    mContext_Requested = contextIn;
    setActive_OverrideLinkedPlayer_ONLY_FOR_SHARED_WINDOWS(true, p);
    sync(firstTime);
}

void cWindow_Fullmap::setActive_Context_Normal(cPlayer* p, const std::vector<cPOIData*>& exludePOIData,
                                               bool isFirstTime) {
    cWindow_Fullmap* w = mSpecificClassInstance;
    if (!w) return;
    w->mExcludePOIData = exludePOIData;
    w->openWith(p, CONTEXT_NORMAL, isFirstTime);
}

void cWindow_Fullmap::setActive_Context_FastTravel(cPlayer* p, const std::vector<cPOIData*>& exludePOIData) {
    cWindow_Fullmap* w = mSpecificClassInstance;
    if (!w) return;
    w->mExcludePOIData = exludePOIData;
    w->openWith(p, CONTEXT_FASTTRAVEL, true);
}

void cWindow_Fullmap::setActive_Context_FishingMap(cPlayer* p, bool isFirstTime) {
    cWindow_Fullmap* w = mSpecificClassInstance;
    if (!w) return;
    // The exclusion list is not emptied on closing, so a context that has no list of its own
    // clears it here.
    w->mExcludePOIData.clear();
    w->openWith(p, CONTEXT_FISHINGMAP, isFirstTime);
}

void cWindow_Fullmap::setActive_Context_QuestMarker(cPlayer* p, cPOIData* origin, cPOIData* target) {
    cWindow_Fullmap* w = mSpecificClassInstance;
    if (!w) return;
    w->mExcludePOIData.clear();
    // Either place may be null; sync then hides its cursor.
    w->mPOI_QuestOrigin = origin;
    w->mPOI_QuestTarget = target;
    w->openWith(p, CONTEXT_QUESTMARKER, true);
}

// Finds the cursor behind a button by comparing pointers in the set that belongs to the current
// context. The result is null for other buttons, and in the quest context, which uses no set.
cGUIButton_MapCursor* cWindow_Fullmap::getMapCursorOver_FromGUIButton(cGUIButton* b) const {
    if (!b) return nullptr;
    const cGUIModule_FullMapCursorSet* set = nullptr;
    if (mContext_Requested == CONTEXT_NORMAL || mContext_Requested == CONTEXT_FASTTRAVEL)
        set = mCursorSet_POI.get();
    else if (mContext_Requested == CONTEXT_FISHINGMAP)
        set = mCursorSet_FishingArea.get();
    if (!set) return nullptr;
    for (int i = 0; i < set->mCursor_Total; i++)
        if (set->mCursor_Array[static_cast<size_t>(i)] == b) return set->mCursor_Array[static_cast<size_t>(i)];
    return nullptr;
}

void cWindow_Fullmap::onActivated() {
    if (mLinkedPlayer && mLinkedPlayer->mInputManager_Mem)
        mLinkedPlayer->mInputManager_Mem->reset_Everything(true, false);
    // onDeactivated has to release this same condition, or the game would stay paused by a closed
    // map.
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_GUI_FULLMAPOPEN, true);
}

void cWindow_Fullmap::onDeactivated() {
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_GUI_FULLMAPOPEN, false);
    mContext_Requested = CONTEXT_NORMAL;
    // The quest context may have exchanged the picture for the world map. Going through
    // setMapSprite restores the pixel sizes along with the picture, and clearing the backup keeps
    // a later close from doing it again.
    if (mSprite_Backup_RevertBackToOnDeactivate) {
        setMapSprite(mSprite_Backup_RevertBackToOnDeactivate);
        mSprite_Backup_RevertBackToOnDeactivate = nullptr;
    }
    // Dropped so that a pan cannot carry over into the next opening.
    mCurrentTouch_Pan = nullptr;
}

// The order of the tests decides. Excluded places, portals and weather regions are turned down
// first, whatever else is set. CHEAT_IMMORTAL then accepts the rest, skipping both the discovery
// test and the limit to fast travel points.
bool cWindow_Fullmap::sync_CanDisplayPOI(const cPOIData* p) const {
    if (!p) return false;
    if (std::find(mExcludePOIData.begin(), mExcludePOIData.end(), p) != mExcludePOIData.end()) return false;
    if (p->mType == DBPOI::BASETYPE_PORTAL || p->mType == DBPOI::BASETYPE_WEATHERREGION) return false;
    if (cGameSettings::CHEAT_IMMORTAL) return true;
    if (!p->mDiscovery_HasDiscovered) return false;
    return mContext_Requested != CONTEXT_FASTTRAVEL || p->mType == DBPOI::BASETYPE_FASTTRAVEL;
}

// Fills the map with the cursors of the current context and uses both cursor sets without checking
// them, so the caller has to. zoomDataOut changes only for a quest shown from outside the
// overworld, where the world map takes the place of the current one and brings its own zoom and
// centre.
void cWindow_Fullmap::placeCursorsOfContext(const cMapData* mapData, cMapData*& zoomDataOut) {
    // No map, or a factor of zero or less, counts as 1, which keeps the divisions by z valid.
    const float z = mapData && mapData->mFullMap_ZoomMult > 0 ? mapData->mFullMap_ZoomMult : 1.0f;
    const bool overworld = isOverworld(mapData);
    if (mContext_Requested == CONTEXT_NORMAL || mContext_Requested == CONTEXT_FASTTRAVEL) {
        if (!overworld) {
            for (int i = 0;
                 i < cMapManager::mLaddersOnMap_Total && i < static_cast<int>(cMapManager::mLaddersOnMap.size()); i++) {
                cMapObjectPlaceholder* ladder = cMapManager::mLaddersOnMap[static_cast<size_t>(i)];
                cGUIButton_MapCursor* c = mCursorSet_POI->findFree();
                if (!c || !ladder) continue;
                c->setSprite(DBPOI::mInstance ? DBPOI::mInstance->mSprite_DungeonLadder : nullptr);
                // The picture itself is scaled by z, so 1 / z brings the icon back to its normal
                // size at the starting zoom: with z = 2, a scale of 0.5 shows as 1. Zooming in
                // further does enlarge the icon.
                c->setScale(1.0f / z);
                cGUIModule_FullMapCursorSet::setPosition(this, c, ladder->mMapPosition, 0, 0);
            }
            return;
        }
        for (int i = 0; i < DBPOI::mTotal_YSorted && i < static_cast<int>(DBPOI::mData_SORTED_BY_Y_VALUE.size()); i++) {
            cPOIData* p = DBPOI::mData_SORTED_BY_Y_VALUE[static_cast<size_t>(i)];
            if (!p || p->mIndexInDatabase == 0 || !sync_CanDisplayPOI(p)) continue;
            const cMapPosition* at = p->getMapPositionForWorldMap();
            if (!at) continue;
            cGUIButton_MapCursor* c = mCursorSet_POI->findFree();
            // If the pool cannot supply a cursor for this place, the rest are given up too.
            if (!c) break;
            // Brought up to date before the value is read below. The completed icon needs both its
            // own sprite and a prosperity of at least 1.
            if (p->mProsperityData) p->mProsperityData->recalcProsperity();
            const bool complete = p->mSprite_ForWorldMapIcon_Complete_CanBeNull && p->mProsperityData &&
                                  p->mProsperityData->getProsperityValue() >= 1.0f;
            c->setSprite(complete ? p->mSprite_ForWorldMapIcon_Complete_CanBeNull : p->mSprite_ForWorldMapIcon);
            c->setScale(1.0f / z);
            c->setAnimation(p->mAnimationName);
            // button_HandleClick reads this link to know where a click should travel.
            c->mLinkedPOIData = p;
            cGUIModule_FullMapCursorSet::setPosition(this, c, *at, p->mFullMapIcon_TileOffsetX,
                                                     p->mFullMapIcon_TileOffsetY);
        }
        return;
    }
    if (mContext_Requested == CONTEXT_QUESTMARKER) {
        if (!overworld) {
            pf::Sprite* before = mImage_Map ? mImage_Map->sprite() : nullptr;
            pf::Sprite* world = cWindow_Minimap::getWorldMapSprite(true);
            // The backup is taken only when the picture really changes. A further sync with the
            // world map already up would otherwise store the world map as the picture to go back
            // to.
            if (world != before) {
                mSprite_Backup_RevertBackToOnDeactivate = before;
                setMapSprite(world);
            }
            zoomDataOut = DBMap::getSafe(DBMap::mWorldMapIndex);
            // sync has just put the player's cursor at the camera's position on the current map,
            // which does not fit the world map. It moves to the region the minimap last synced,
            // provided that region has a place on the world map.
            const cWindow_Minimap* mini = cWindow_Minimap::mSpecificClassInstance;
            if (mini && mini->mRegion_CurrentlySynced && mCursor_Me)
                if (const cMapPosition* r = mini->mRegion_CurrentlySynced->getMapPositionForWorldMap())
                    cGUIModule_FullMapCursorSet::setPosition(this, mCursor_Me, *r, 0, 0);
        }
        if (mCursor_QuestTarget && mPOI_QuestTarget)
            if (const cMapPosition* at = mPOI_QuestTarget->getMapPositionForWorldMap())
                cGUIModule_FullMapCursorSet::setPosition(this, mCursor_QuestTarget, *at, 0, 0);
        // The origin is drawn 7 map units higher than its position, which keeps it apart from a
        // target at the same spot.
        if (mCursor_QuestOrigin && mPOI_QuestOrigin)
            if (const cMapPosition* at = mPOI_QuestOrigin->getMapPositionForWorldMap())
                cGUIModule_FullMapCursorSet::setPosition(this, mCursor_QuestOrigin, *at, 0, -7);
        return;
    }
    if (mContext_Requested == CONTEXT_FISHINGMAP) {
        for (int i = 0; i < DBFishingArea::mTotal; i++) {
            cFishingAreaData* a = DBFishingArea::getSafe(i);
            // Areas on maps other than index 0 are left out, since their positions would not fit
            // this picture.
            if (!a || a == DBFishingArea::mDefault_Data || a->mMapPosition.mMapIndex != 0) continue;
            cGUIButton_MapCursor* c = mCursorSet_FishingArea->findFree();
            if (!c) break;
            c->mLinkedFishingArea = a;
            cGUIModule_FullMapCursorSet::setPosition_WH_Too(this, c, a->mMapPosition, a->mTileRangeHalfX,
                                                            a->mTileRangeHalfY, 0, 0);
            c->setText(a->mHasCaughtFishHere ? std::to_string(a->getNumberOfTypeOfFishCaughtHere()) + "/" +
                                                   std::to_string(a->mFishItemDataArray.size())
                                             : "???");
        }
    }
}

void cWindow_Fullmap::sync(bool firstTime) {
    if (!mIsActive) return;
    fullyInit();
    if (firstTime) mShowIcons = true;
    // Both sets are hidden whatever the context, because a switch between places and fishing must
    // also clear the cursors of the set that is no longer used.
    if (mCursorSet_POI) mCursorSet_POI->hideAll();
    if (mCursorSet_FishingArea) mCursorSet_FishingArea->hideAll();
    cMapData* mapData = cMapManager::mCurrentMapData;
    const bool overworld = isOverworld(mapData);
    const bool placesOrFishing = mContext_Requested == CONTEXT_NORMAL || mContext_Requested == CONTEXT_FISHINGMAP;
    if (mCursor_QuestTarget)
        mCursor_QuestTarget->setActive(mContext_Requested == CONTEXT_QUESTMARKER && mPOI_QuestTarget);
    if (mCursor_QuestOrigin)
        mCursor_QuestOrigin->setActive(mContext_Requested == CONTEXT_QUESTMARKER && mPOI_QuestOrigin);
    if (mButton_IconsShow) {
        mButton_IconsShow->setActive(placesOrFishing);
        mButton_IconsShow->setText(mShowIcons ? "图标: 开" : "图标: 关");
    }
    // The switch between places and fishing is offered on the overworld only, and not during fast
    // travel or for a quest marker.
    if (mButton_Context_Places) mButton_Context_Places->setActive(overworld && placesOrFishing);
    if (mButton_Context_Fishing) mButton_Context_Fishing->setActive(overworld && placesOrFishing);
    if (mCursor_Me) mCursor_Me->setActive(mShowIcons);
    cMapData* zoomData = mapData;
    if (mShowIcons) {
        if (mCursor_Me) {
            cGUIModule_FullMapCursorSet::setPosition(this, mCursor_Me, cCamera::mMapPosition, 0, 0);
            if (DBPOI::mInstance) mCursor_Me->setAnimation(DBPOI::mInstance->mBaseTypeAnimationName[0]);
        }
        // placeCursorsOfContext depends on this test of both sets. The player's cursor is placed
        // before the call because the quest context may move it again.
        if (!cGameSettings::MODE_ROGUELIKE && mCursorSet_POI && mCursorSet_FishingArea)
            placeCursorsOfContext(mapData, zoomData);
    }
    // Runs after the cursors are placed, as zoomData may have been replaced by then. Later syncs
    // skip it and so keep the player's zoom and pan.
    if (firstTime) {
        const float z = zoomData && zoomData->mFullMap_ZoomMult > 0 ? zoomData->mFullMap_ZoomMult : 1.0f;
        // With z = 2 the zoom runs from 2 to 8, starts at 2 without a transition, and each zoom
        // amount is halved. With z = 1 it runs from 1 to 4 with full amounts.
        zoom_SetMinMax(z, 4.0f * z, 1.0f / z, true);
        if (mCursor_Me && mCursor_Me->mGameObject)
            mCursor_Me->mGameObject->setLocalScale(mCursor_Me_OriginalScale * (1.0f / z));
        if (mImage_Map && mImage_Map->object()) {
            pf::Object* m = mImage_Map->object();
            if (z == 1.0f) {
                setLocalPositionOf(m, {0, 0});
                m->setLocalScale({1, 1});
            } else {
                // zoomData cannot be null here, because without it z is 1 and the branch above is
                // taken.
                const float cx = static_cast<float>(zoomData->mFullMap_CentreX);
                const float cy = static_cast<float>(zoomData->mFullMap_CentreY);
                // Moves the picture the opposite way to its chosen centre, so that this point ends
                // up in the middle of the frame. With 300 pixels shown at 600, cx = 75 and z = 2,
                // the point lies at -150, or -300 once scaled, and the picture shifts by +300.
                setLocalPositionOf(m, {-((cx / mPixelsInMapImageX) * mMapWindowSizeX - mMapWindowSizeXHalf) * z,
                                       ((cy / mPixelsInMapImageY) * mMapWindowSizeY - mMapWindowSizeYHalf) * z});
                m->setLocalScale({z, z});
            }
            // zoom_Modify returns the picture to this place when the zoom goes back to its
            // minimum.
            mZoom_Movement_Orig = localPositionOf(m);
        }
    }
    buttons_RecalcAllPixelSizes();
}

// Counts from the target and not from the current zoom, so quick clicks add up while the zoom is
// still moving. The result is held between the limits that zoom_SetMinMax stored.
void cWindow_Fullmap::zoom_Modify(float amountIn) {
    const float target =
        std::clamp(mZoomManual_PercChanger.mTarget + mZoomManual_ModMult * amountIn, mZoomManual_Min, mZoomManual_Max);
    mZoomManual_PercChanger.setTarget(target);
    pf::logInfo("Zoom mod amount= {}, new target = {}", amountIn, target);
    // A clamped target equals the limit exactly, so comparing the floats is reliable here. Zooming
    // right out also undoes the panning.
    if (target == mZoomManual_Min && mImage_Map) setLocalPositionOf(mImage_Map->object(), mZoom_Movement_Orig);
}

void cWindow_Fullmap::zoom_SetMinMax(float min, float max, float modMult, bool instant) {
    mZoomManual_Min = min;
    mZoomManual_Max = max;
    mZoomManual_ModMult = modMult;
    if (instant) mZoomManual_PercChanger.setCurrentAndTarget_AsSame(min);
}

void cWindow_Fullmap::zoom_Move(pf::Vec2 mod) {
    if (mImage_Map) setLocalPositionOf(mImage_Map->object(), localPositionOf(mImage_Map->object()) + mod);
}

void cWindow_Fullmap::zoom_MoveBy(pf::Vec2 diff) {
    // The picture follows the finger: diff is the remembered minus the current position.
    zoom_Move(diff * -1.0f);
}

void cWindow_Fullmap::zoom_Update(float dtIn) {
    mZoomManual_PercChanger.mSpeed = 2.0f;
    // While the zoom moves, the picture's scale follows it and the buttons' pixel sizes are
    // refreshed, as the cursors scale along. On the way down to the minimum panning is skipped, so
    // the picture stays where zoom_Modify has put it.
    if (mZoomManual_PercChanger.updateLinear(dtIn)) {
        const float z = mZoomManual_PercChanger.mCurrent;
        if (mImage_Map && mImage_Map->object()) mImage_Map->object()->setLocalScale({z, z});
        buttons_RecalcAllPixelSizes();
        if (mZoomManual_PercChanger.mTarget == mZoomManual_Min) return;
    }
    // A touch takes precedence: the movement input pans only while no finger is being followed.
    if (!mCurrentTouch_Pan) {
        const cInputManager* in = mLinkedPlayer ? mLinkedPlayer->mInputManager_Mem.get() : nullptr;
        // The minus sign moves the picture against the input, so that the view travels in the
        // direction pushed. Multiplying by the time step keeps the speed independent of the frame
        // rate.
        if (in) zoom_Move(in->mMovementVector_GUI * (-dtIn * ZOOM_MOVEMENT_SPEED));
        return;
    }
    if (mCurrentTouch_Pan->mIsActive) {
        const pf::Vec2 now = mCurrentTouch_Pan->mPosition_OrmetScreenPixels;
        // Only the movement since the last step counts, which is why the position is stored again
        // below. From x = 100 to 110 the difference is -10, and zoom_MoveBy turns it into +10
        // times the touch speed.
        zoom_MoveBy((mCurrenttouch_PreviousPos - now) * ZOOM_MOVEMENT_SPEED_TOUCH);
        mCurrenttouch_PreviousPos = now;
    } else {
        mCurrentTouch_Pan = nullptr;
    }
}

// For fast travel the focus starts on the visible place nearest to the player's cursor. In other
// contexts, or with no place showing, it starts on the close button.
cGUIButton* cWindow_Fullmap::joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) {
    if (mContext_Requested != CONTEXT_FASTTRAVEL || !mCursorSet_POI || !mCursor_Me) return mButton_Close;
    cGUIButton* best = nullptr;
    float bestSq = 0;
    // The cursors are placed through their rect transforms, which alone know where they stand on screen.
    const pf::Vec2 me = mCursor_Me->screenPosition();
    for (int i = 0; i < mCursorSet_POI->mCursor_Total; i++) {
        cGUIButton_MapCursor* c = mCursorSet_POI->mCursor_Array[static_cast<size_t>(i)];
        if (!c || !c->isActive() || !c->mGameObject) continue;
        const pf::Vec2 d = c->screenPosition() - me;
        // Squared distances sort the same way as real ones, so no root is needed: an offset of 3
        // and 4 gives 25. The first candidate is taken through the test on best, so the starting
        // value of bestSq is not compared.
        const float sq = d.x * d.x + d.y * d.y;
        if (!best || sq < bestSq) {
            best = c;
            bestSq = sq;
        }
    }
    return best ? best : mButton_Close;
}

// Returns true once a click has been dealt with. L1 and R1 are tested before bIn because they zoom
// whichever button has the focus, and also when there is none.
bool cWindow_Fullmap::button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) {
    if (clickInfoIn && clickInfoIn->mJoypad_L1) {
        zoom_Modify(-ZOOM_MOD_PER_CLICK);
        return true;
    }
    if (clickInfoIn && clickInfoIn->mJoypad_R1) {
        zoom_Modify(ZOOM_MOD_PER_CLICK);
        return true;
    }
    if (!bIn) return false;
    if (bIn == mButton_Close) {
        button_HandleCancelOrBackRequest(clickInfoIn);
        return true;
    }
    if (bIn == mButton_Context_Places || bIn == mButton_Context_Fishing) {
        mExcludePOIData.clear();
        mShowIcons = true;
        mContext_Requested = bIn == mButton_Context_Places ? CONTEXT_NORMAL : CONTEXT_FISHINGMAP;
        setActive(true, true);
        // Passing false keeps zoom and position, so the player can switch between places and
        // fishing without losing the spot in view.
        sync(false);
        return true;
    }
    if (bIn == mButton_IconsShow) {
        mShowIcons = !mShowIcons;
        sync(false);
        return true;
    }
    if (bIn == mButton_ZoomPlus) {
        zoom_Modify(ZOOM_MOD_PER_CLICK);
        return true;
    }
    if (bIn == mButton_ZoomMinus) {
        zoom_Modify(-ZOOM_MOD_PER_CLICK);
        return true;
    }
    if (mCursorSet_POI)
        for (int i = 0; i < mCursorSet_POI->mCursor_Total; i++)
            if (mCursorSet_POI->mCursor_Array[static_cast<size_t>(i)] == bIn) {
                cGUIButton_MapCursor* c = mCursorSet_POI->mCursor_Array[static_cast<size_t>(i)];
                // A place reacts only in the fast travel context and only if it has linked data.
                // Any other click on a place cursor is still reported as handled.
                if (mContext_Requested == CONTEXT_FASTTRAVEL && c->mLinkedPOIData)
                    cGameChanger::fastTravel_DoubleCheckIfWantToGoToPOI(mLinkedPlayer, c->mLinkedPOIData);
                return true;
            }
    // A click on a fishing patch has no effect of its own, but it counts as handled.
    if (mCursorSet_FishingArea)
        for (int i = 0; i < mCursorSet_FishingArea->mCursor_Total; i++)
            if (mCursorSet_FishingArea->mCursor_Array[static_cast<size_t>(i)] == bIn) return true;
    return false;
}

void cWindow_Fullmap::button_HandleCancelOrBackRequest(cClickInfo*) {
    setActive(false, true);
    sfx_PlayGenericBack();
}

// Starts a pan: the touch is remembered here, and zoom_Update follows it until it is no longer
// active. A click that carries no touch is ignored.
void cWindow_Fullmap::onBackdropClicked(cClickInfo* clickInfoIn) {
    if (!clickInfoIn || !clickInfoIn->mTouch) return;
    mCurrentTouch_Pan = clickInfoIn->mTouch;
    // Starting from the present position makes the first difference count from here. With the old
    // value the picture would jump by the distance to wherever the last pan ended.
    mCurrenttouch_PreviousPos = clickInfoIn->mTouch->mPosition_OrmetScreenPixels;
}

void cWindow_Fullmap::update() {
    cWindow::update();
    // The open map holds a pause condition, so zoom and pan run on unscaled time.
    if (mIsActive) zoom_Update(pf::Time::unscaledDeltaTime());
}

pf::Vec2 cWindow_Fullmap::mapImageLocalPosition() const {
    return mImage_Map ? localPositionOf(mImage_Map->object()) : pf::Vec2{};
}

// Reading x is enough, since the zoom code sets x and y to the same value. Without a picture the
// scale is given as 1.
float cWindow_Fullmap::mapImageScale() const {
    return mImage_Map && mImage_Map->object() ? mImage_Map->object()->localScale().x : 1.0f;
}
