/*
 * Draws the corner map with its red dot, the region banner, the clock and, on phones, the touch
 * buttons. buildLayout makes the object tree, and fullyInit later finds the parts again by child
 * name or child position, so the two must agree. setFromMapIndex runs on a map change: it picks
 * the picture, hands it to the full map, works out how large a section to show and ends in sync.
 * sync moves that section to the camera and chooses the banner text, while updateWithDelta carries
 * out the banner's fade. Clicks from the map and the touch buttons arrive in button_HandleClick,
 * which passes them on to the player, the windows or the interaction finder.
 */
#include "ui/hud/cWindow_Minimap.h"

#include "world/cMapPictures.h"

#include <fmt/format.h>

#include <cmath>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "ambience/cAudioSFX.h"
#include "ambience/cAudioSFXBH.h"
#include "ambience/cTimeOfDayManager.h"
#include "core/cGameSettings.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "input/cInputManager.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/RawImage.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/Texture32.h"
#include "platform/Time.h"
#include "rogue/cRogueManager.h"
#include "rules/cGameChanger.h"
#include "story/DBPOI.h"
#include "story/cInteractionManager.h"
#include "text/cLanguage.h"
#include "ui/cClickInfo.h"
#include "ui/cGUIButton.h"
#include "ui/cGUITemplates.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/hud/cGUIModule_MobileInteraction.h"
#include "ui/hud/cWindow_Fullmap.h"
#include "world/DBMap.h"
#include "world/cCamera.h"
#include "world/cMapData.h"

namespace {
constexpr float WINDOW_W = 260.0f;
constexpr float WINDOW_H = 190.0f;
// A fraction of the picture's width, not a pixel count: 0.1 shows a tenth of the overworld picture
// across the minimap. Dungeons multiply it by 0.75, giving 0.075, so they appear closer.
constexpr float GUI_MINIMAP_TARGET_UV_FOROVERWORLD = 0.1f;
constexpr float GUI_MINIMAP_UV_MULT_FORDUNGEON = 0.75f;
constexpr float GUI_MINIMAP_ALPHA = 0.8f;
constexpr float TOUCH_BUTTON = 64.0f;
constexpr float INTERACTION_W = 200.0f;
constexpr float INTERACTION_H = 48.0f;
constexpr int INTERACTION_BUTTONS = 4;

// Adds a centred label. The markup size unit matters for the region text, because regionLabel
// wraps the name in cTextCol size markup.
pf::Label* label(pf::Object* parent, const char* name, pf::Vec2 size, pf::Vec2 at, float fontSize) {
    auto* l = cGUITemplates::rectChild(parent, name, size, at)->addComponent<pf::Label>("");
    l->setFontSize(fontSize);
    l->setMarkupSizeUnit(cGUITemplates::TEXT_MARKUP_SIZE_UNIT);
    l->setColor({240, 236, 224, 255});
    l->align = pf::TextAlign::Center;
    return l;
}

// The hub of the roguelike mode counts as an ordinary map here and gets its picture by map index.
// The banner text in sync tests MODE_ROGUELIKE alone, so there the hub goes the roguelike way too.
bool isRogueFloor() {
    return cGameSettings::MODE_ROGUELIKE && !cRogueManager::isOnHubWorld();
}
} // namespace

std::string cWindow_Minimap::mapGraphicPath(int mapIndexIn) {
    return cMapPictures::path(mapIndexIn);
}

// The newest window takes over the shared instance pointer at construction, before any of its
// children have been looked up.
cWindow_Minimap::cWindow_Minimap() {
    mWindowType = WINDOWTYPE_PASSIVE;
    mSpecificClassInstance = this;
}

cWindow_Minimap::~cWindow_Minimap() {
    // Cleared only if it still points here, so destroying an older window after a newer one was
    // made leaves the newer one registered.
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

// Returns null when there is no parent to hang the window on. The window is built but not yet
// initialised; fullyInit does that on first use.
cWindow_Minimap* cWindow_Minimap::createInScene() {
    pf::Object* parent = cGUITemplates::windowParent();
    cWindow_Minimap* made = parent ? buildLayout(parent) : nullptr;
    // Drawn beneath the windows: the place's name and completion hang under the map at the top right, where the
    // inventory keeps its close button.
    if (made && made->object()) made->object()->setAsFirstSibling();
    return made;
}

cWindow_Minimap* cWindow_Minimap::buildLayout(pf::Object* parentIn) {
    pf::Object* w = pf::Object::create("Window_Minimap", parentIn);
    auto* rt = w->addComponent<pf::RectTransform>();
    rt->setSizeDelta({WINDOW_W, WINDOW_H});
    // Hung from its screen corner.
    rt->setPivot({1.0f, 1.0f});
    pf::Object* frame = cGUITemplates::rectChild(w, CHILD_BUTTON, {WINDOW_W, WINDOW_H}, {0, 0});
    frame->addComponent<pf::Image>()->setColor({22, 20, 26, 230});
    // Four units smaller than the frame on each side, so the frame shows as a border. Its 252 by
    // 182 size also sets the section's aspect ratio in setFromMapIndex.
    cGUITemplates::rectChild(w, CHILD_MAP, {WINDOW_W - 8.0f, WINDOW_H - 8.0f}, {0, 0})->addComponent<pf::RawImage>();
    cGUITemplates::rectChild(w, CHILD_REDDOT, {8, 8}, {0, 0})->addComponent<pf::Image>()->setColor({230, 30, 30, 255});
    pf::Object* region = cGUITemplates::rectChild(w, CHILD_REGION, {WINDOW_W, 56}, {0, -WINDOW_H * 0.5f - 34.0f});
    // The fade tints the backdrop white, so its darkness and see-through come from its picture.
    cGUITemplates::guiImage(cGUITemplates::rectChild(region, "backdrop", {WINDOW_W, 56}, {0, 0}), SPRITE_REGIONBACKDROP,
                            {16, 14, 20, 200});
    // Must stay the second child of the region, after the backdrop: fullyInit takes children 0 and
    // 1 by position, not by name.
    label(region, "label", {WINDOW_W - 10.0f, 52}, {0, 0}, 18.0f);
    pf::Object* time =
        cGUITemplates::rectChild(w, CHILD_TIME, {90, 26}, {-WINDOW_W * 0.5f + 48.0f, WINDOW_H * 0.5f - 16.0f});
    cGUITemplates::rectChild(time, "backdrop", {90, 26}, {0, 0})
        ->addComponent<pf::Image>()
        ->setColor({16, 14, 20, 200});
    // Second child of the time group for the same reason. No third child is made here, so
    // fullyInit finds no day label in this layout.
    label(time, "hoursMinutes", {86, 24}, {0, 0}, 18.0f);
    cGUITemplates::rectChild(w, CHILD_KEYICON, {28, 28}, {WINDOW_W * 0.5f - 18.0f, WINDOW_H * 0.5f - 18.0f})
        ->addComponent<pf::Image>();
    cGUITemplates::rectChild(w, CHILD_BUTTONICON, {28, 28}, {WINDOW_W * 0.5f - 18.0f, -WINDOW_H * 0.5f + 18.0f})
        ->addComponent<pf::Image>();
    // The phone's interaction buttons go under the region label; the finder's panel builds them in here. The four
    // touch buttons stand in a column left of the map, from its top down.
    pf::Object* mobile = cGUITemplates::rectChild(w, CHILD_MOBILE, {WINDOW_W, 60}, {0, -WINDOW_H * 0.5f - 100.0f});
    // Pairs each child name with its picture, in the order of the column from top to bottom.
    // fullyInit looks the buttons up by these names, so their order here affects only where they
    // stand.
    const std::pair<const char*, const char*> touch[] = {{CHILD_MOBILE_CHARACTERTOGGLE, "gui_touchCompanion"},
                                                         {CHILD_MOBILE_JUMP, "gui_touchJump"},
                                                         {CHILD_MOBILE_SETTINGS, "gui_touchOptions"},
                                                         {CHILD_MOBILE_INVENTORY, "gui_touchMenu"}};
    for (size_t i = 0; i < std::size(touch); i++) {
        // Buttons are 64 high with a gap of 8, so each stands 72 below the last: y runs 163, 91,
        // 19, -53 inside the mobile group.
        const float y = WINDOW_H * 0.5f + 100.0f - TOUCH_BUTTON * 0.5f - static_cast<float>(i) * (TOUCH_BUTTON + 8.0f);
        pf::Object* b = cGUITemplates::rectChild(mobile, touch[i].first, {TOUCH_BUTTON, TOUCH_BUTTON},
                                                 {-WINDOW_W * 0.5f - TOUCH_BUTTON * 0.5f - 10.0f, y});
        cGUITemplates::guiImage(b, touch[i].second, {30, 28, 36, 220});
    }
    // The interaction buttons, one under the other below the region label.
    pf::Object* interaction = cGUITemplates::rectChild(mobile, cGUIModule_MobileInteraction::CHILD_NAME,
                                                       {INTERACTION_W, INTERACTION_H * INTERACTION_BUTTONS}, {0, 0});
    auto* module = interaction->addComponent<cGUIModule_MobileInteraction>();
    for (int i = 0; i < INTERACTION_BUTTONS; i++) {
        pf::Object* b = cGUITemplates::rectChild(interaction, "button" + std::to_string(i),
                                                 {INTERACTION_W, INTERACTION_H - 6.0f}, {0, -INTERACTION_H * float(i)});
        b->addComponent<pf::Image>()->setColor({30, 28, 36, 220});
        label(b, "text", {INTERACTION_W - 10.0f, INTERACTION_H - 8.0f}, {0, 0}, 18.0f);
        // The module receives its buttons in the order they are stacked, so index 0 is the top
        // one.
        module->mT_Button.push_back(b);
    }
    cGUITemplates::rectChild(w, CHILD_2PLAYERPOSITION, {0, 0}, {0, -260.0f});
    // The window component goes on last, when the whole tree below it is already in place.
    return w->addComponent<cWindow_Minimap>();
}

void cWindow_Minimap::onCreate() {
    if (object()) mOriginalLocalScale = object()->localScale();
}

// Callers run this freely before they touch the children; fullyInit_Begin decides whether the body
// runs. Each part is looked up with a null check, so a layout lacking some of them still
// initialises and the other methods skip what was not found.
void cWindow_Minimap::fullyInit() {
    if (!fullyInit_Begin(1.0f, 0.0f)) return;
    if (mText_Debug && mText_Debug->object()) mText_Debug->object()->setActive(false);
    windowPosition_Set();
    pf::Object* o = object();
    if (!o) return;
    if (pf::Object* b = o->findChild(CHILD_BUTTON))
        mButton_Expand = button_CreateFromUIImageTransform(b, nullptr, -1, AUDIOTYPE_NORMALCLICK);
    if (pf::Object* d = o->findChild(CHILD_REDDOT)) mImage_RedDot = d->getComponent<pf::Image>();
    if (pf::Object* m = o->findChild(CHILD_MAP)) mRawImage_Map = m->getComponent<pf::RawImage>();
    // A starting size from whatever texture the layout already carries. setFromMapIndex replaces
    // it with the size of the actual map picture.
    if (mRawImage_Map && mRawImage_Map->texture) {
        mPixelsInMapImageX = static_cast<float>(mRawImage_Map->texture->width());
        mPixelsInMapImageY = static_cast<float>(mRawImage_Map->texture->height());
    }
    if (pf::Object* r = o->findChild(CHILD_REGION); r && r->children().size() >= 2) {
        mRegion_Backdrop = r->children()[0]->getComponent<pf::Image>();
        mRegion_TMP = r->children()[1]->getComponent<pf::Label>();
        // Brings backdrop and label to the fader's present value at once, since updateWithDelta
        // touches their colour only when the fader reports a change.
        applyRegionAlpha();
    }
    if (pf::Object* t = o->findChild(CHILD_TIME); t && t->children().size() >= 2) {
        mTime_HM_TMP = t->children()[1]->getComponent<pf::Label>();
        // The day label is optional, as the group may hold just the backdrop and the hour.
        if (t->children().size() > 2) mTime_Day_TMP = t->children()[2]->getComponent<pf::Label>();
    }
    if (pf::Object* k = o->findChild(CHILD_KEYICON)) mImage_KeySprite = k->getComponent<pf::Image>();
    mGameObject_MobileButtons = o->findChild(CHILD_MOBILE);
    mTransform_2PlayerPosition = o->findChild(CHILD_2PLAYERPOSITION);
    // Touch buttons become clickable only on a phone. Elsewhere their fields are left as they
    // were, and button_HandleClick relies on a real button never matching an unset one.
    if (mGameObject_MobileButtons && cUtil::isMobile()) {
        const std::pair<pf::Object**, cGUIButton**> touch[] = {
            {&mT_MobileButton_CharacterToggle, &mMobileButton_CharacterToggle},
            {&mT_MobileButton_Jump, &mMobileButton_Jump},
            {&mT_MobileButton_Settings, &mMobileButton_Settings},
            {&mT_MobileButton_Inventory, &mMobileButton_Inventory}};
        // Matched to the table above by index, so a new button needs an entry at the same place in
        // both.
        const char* names[] = {CHILD_MOBILE_CHARACTERTOGGLE, CHILD_MOBILE_JUMP, CHILD_MOBILE_SETTINGS,
                               CHILD_MOBILE_INVENTORY};
        for (size_t i = 0; i < std::size(touch); i++) {
            *touch[i].first = mGameObject_MobileButtons->findChild(names[i]);
            if (*touch[i].first)
                *touch[i].second =
                    button_CreateFromUIImageTransform(*touch[i].first, nullptr, -1, AUDIOTYPE_NORMALCLICK);
        }
        if (pf::Object* m = mGameObject_MobileButtons->findChild(cGUIModule_MobileInteraction::CHILD_NAME))
            mMobileInteraction = m->getComponent<cGUIModule_MobileInteraction>();
        if (mMobileInteraction) mMobileInteraction->fullyInit(this);
    }
    if (mGameObject_MobileButtons) mGameObject_MobileButtons->setActive(cUtil::isMobile());
    buttons_RecalcAllPixelSizes();
    // Comes after the group was switched by platform, because it has the last word: with an input
    // type other than touch it hides the group even on a phone.
    syncKeySprites(cInputManager::getDefaultInputType(this));
    initLayout();
}

void cWindow_Minimap::initLayout() {
    // The button icon is for consoles; on PC and phones the key icon or the touch group says it.
    if (pf::Object* o = object())
        if (pf::Object* icon = o->findChild(CHILD_BUTTONICON)) pf::Object::destroy(icon);
}

// Shows either the touch group or the key icon, never both. Call it again when the player changes
// input device.
void cWindow_Minimap::syncKeySprites(int inputTypeIn) {
    if (inputTypeIn == cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_TOUCH) {
        if (mImage_KeySprite) mImage_KeySprite->setEnabled(false);
        if (mGameObject_MobileButtons) mGameObject_MobileButtons->setActive(cUtil::isMobile());
    } else {
        if (mGameObject_MobileButtons) mGameObject_MobileButtons->setActive(false);
        cPlayer* main = cPlayer::getMainPlayer();
        // Without a main player or input manager there is no key picture to show.
        pf::Sprite* s =
            main && main->mInputManager_Mem ? main->mInputManager_Mem->buttonWrapper_GetSprite_Map() : nullptr;
        if (mImage_KeySprite) {
            mImage_KeySprite->setSprite(s);
            // An image without a sprite is switched off, so that no blank square is drawn over the
            // map's corner.
            mImage_KeySprite->setEnabled(s != nullptr);
        }
    }
    // The active state of the touch group may just have changed, so the clickable areas are
    // measured again.
    buttons_RecalcAllPixelSizes();
}

pf::Sprite* cWindow_Minimap::loadMapSprite(int mapIndexIn) {
    return cMapPictures::get(mapIndexIn);
}

void cWindow_Minimap::resetAllForTest() {
    cMapPictures::resetAllForTest();
    mWorldMapSprite = nullptr;
}

// The order matters: the picture is chosen and passed to the full map, the window is opened and
// initialised, the section size is computed, and only then sync places the section. A null
// mapDataIn outside a rogue floor leaves no picture, and the dungeon section size is used.
void cWindow_Minimap::setFromMapIndex(cMapData* mapDataIn) {
    cWindow_Fullmap* full = cWindow_Fullmap::mSpecificClassInstance;
    if (full) full->fullyInit();
    pf::Sprite* s = nullptr;
    if (isRogueFloor()) {
        // A rogue floor has its own map sprite in the rogue manager, so mapDataIn is not consulted
        // for the picture.
        s = cRogueManager::mMapTexture_Sprite;
    } else if (mapDataIn) {
        s = loadMapSprite(mapDataIn->mIndexInDatabase);
        // Remembers the first overworld picture seen, which spares getWorldMapSprite a load later.
        // Later overworld maps do not replace it.
        if (!cGameSettings::MODE_ROGUELIKE && mapDataIn->mBaseType == DBMap::BASETYPE_OVERWORLD && !mWorldMapSprite)
            mWorldMapSprite = s;
    }
    mCurrentSprite = s;
    // The minimap draws from a copy of its section alone; a whole map's copy (the full map's, of this map or
    // the last) would hold its pixels for nothing until the full map opens again.
    cMapPictures::dropRendererCopies();
    if (full) full->setMapSprite(s);
    // Opened here because sync returns at once for an inactive window, which would leave the
    // section and the banner unset.
    if (!mIsActive) setActive(true, false);
    // Must precede the use of mRawImage_Map, which is found in there.
    fullyInit();
    if (mRawImage_Map) {
        mRawImage_Map->texture = s ? s->texture : nullptr;
        // An alpha of 0.8 becomes 204 of 255, so the world shows faintly through the map.
        mRawImage_Map->setColor({255, 255, 255, static_cast<uint8_t>(std::lround(GUI_MINIMAP_ALPHA * 255.0f))});
        // Each picture brings its own size; the section is a fraction of it.
        if (s && s->texture) {
            mPixelsInMapImageX = static_cast<float>(s->texture->width());
            mPixelsInMapImageY = static_cast<float>(s->texture->height());
        }
    }
    const bool overworld = mapDataIn && mapDataIn->mBaseType == DBMap::BASETYPE_OVERWORLD;
    // The section's width as a fraction of the picture: 0.1 for an overworld map, 0.075 for other
    // maps and for a null one.
    mUV_W = overworld ? GUI_MINIMAP_TARGET_UV_FOROVERWORLD
                      : GUI_MINIMAP_TARGET_UV_FOROVERWORLD * GUI_MINIMAP_UV_MULT_FORDUNGEON;
    // Falls back to a square section when the map's rectangle is absent or has no width, which
    // also avoids a division by zero.
    float aspect = 1.0f;
    if (mRawImage_Map && mRawImage_Map->object())
        if (auto* rt = mRawImage_Map->object()->getComponent<pf::RectTransform>(); rt && rt->sizeDelta().x > 0)
            aspect = rt->sizeDelta().y / rt->sizeDelta().x;
    // With the layout's 252 by 182 map the aspect is about 0.722, so an overworld section is 0.1
    // wide and about 0.072 high.
    mUV_H = mUV_W * aspect;
    // The halves let sync go from the section's centre to its corner without recomputing them on
    // each call.
    mUV_WHalf = mUV_W * 0.5f;
    mUV_HHalf = mUV_H * 0.5f;
    if (mImage_RedDot && mImage_RedDot->object()) {
        // The dot grows by the same factor as the zoom: in a dungeon 1 / 0.75, about 1.33, which
        // makes the 8 unit dot about 10.7 units wide.
        const float sc = overworld ? 1.0f : 1.0f / GUI_MINIMAP_UV_MULT_FORDUNGEON;
        mImage_RedDot->object()->setLocalScale({sc, sc});
    }
    // Passes true for the area change, so the banner starts hidden and fades in anew on the new
    // map.
    sync(true, false);
}

// With loadIfNull false the result may be null if no overworld picture has been kept yet. On a
// rogue floor the floor's own sprite is returned whatever the flag says.
pf::Sprite* cWindow_Minimap::getWorldMapSprite(bool loadIfNull) {
    if (isRogueFloor())
        mWorldMapSprite = cRogueManager::mMapTexture_Sprite;
    else if (!mWorldMapSprite && loadIfNull)
        mWorldMapSprite = loadMapSprite(DBMap::mWorldMapIndex);
    return mWorldMapSprite;
}

// Builds the underlined gold name and, if the region carries prosperity data, a second line with a
// percentage. A null region gives an empty text.
std::string cWindow_Minimap::regionLabel(const cPOIData* regionIn) {
    if (!regionIn) return "";
    std::string s = cTextCol::underline_Gold(cTextCol::size_Header1(cTextCol::gold(regionIn->getName())));
    if (const cProsperityData* p = regionIn->mProsperityData.get()) {
        const bool dungeon = regionIn->mType == DBPOI::BASETYPE_DUNGEON_COMPLETEABLE;
        s += "<br>" + (dungeon ? cLanguage::GUI_MINIMAP_COMPLETE : cLanguage::GUI_MINIMAP_PROSPERITY) + ": " +
             std::to_string(static_cast<int>(p->getProsperityValue_Shown() * 100.0f)) + "%";
    }
    return s;
}

void cWindow_Minimap::sync(bool hasChangedAreaFromScreenFade, bool forceUpdateRegionInfo) {
    // A closed window keeps its old section and banner until setFromMapIndex opens it and syncs
    // again.
    if (!mIsActive) return;
    fullyInit();
    if (mRawImage_Map) {
        const float cx = cCamera::mMapPosition.mX;
        const float cy = cCamera::mMapPosition.mY;
        // Tile rows grow southward, the texture's upward.
        mRawImage_Map->uvRect = {cx / mPixelsInMapImageX - mUV_WHalf, 1.0f - cy / mPixelsInMapImageY - mUV_HHalf, mUV_W,
                                 mUV_H};
    }
    if (!mRegion_TMP) return;
    if (cGameSettings::MODE_ROGUELIKE) {
        // The section above has already moved by now; only the text is skipped while the floor
        // number stays the same. The force flag has no effect in this mode.
        if (cRogueManager::mCurrentFloor == mPreviousSyncedRogueInt) return;
        mPreviousSyncedRogueInt = cRogueManager::mCurrentFloor;
        mRegion_TMP->setText(cTextCol::underline_Gold(
            mPreviousSyncedRogueInt == 0 ? "Sanctuary" : "Floor " + std::to_string(mPreviousSyncedRogueInt)));
        mRegion_PercChanger_Fade.setTarget(1.0f);
        return;
    }
    if (hasChangedAreaFromScreenFade) {
        // Hides the banner at once instead of fading it, since the old text belongs to the area
        // just left.
        mRegion_PercChanger_Fade.setCurrentAndTarget_AsSame(0.0f);
        applyRegionAlpha();
        // Forgetting the region makes the comparison below see a change, so the same region is
        // announced again after a screen fade. If there is no region now either, null equals null
        // and the banner stays hidden.
        mRegion_CurrentlySynced = nullptr;
    }
    cPOIData* region = DBPOI::mCurrentlyInsideRegion;
    if (region == mRegion_CurrentlySynced && !forceUpdateRegionInfo) return;
    mRegion_CurrentlySynced = region;
    // A weather region is remembered as the current one but has no banner, so walking from a named
    // place into one fades the name out.
    if (region && region->mType != DBPOI::BASETYPE_WEATHERREGION) {
        mRegion_TMP->setText(regionLabel(region));
        mRegion_PercChanger_Fade.setTarget(1.0f);
    } else {
        // The old text fades out.
        mRegion_PercChanger_Fade.setTarget(0.0f);
    }
}

void cWindow_Minimap::sync_IfPOIIs(cPOIData* poiIn) {
    // Refreshes the banner when the data of the region on display changed. The null check is
    // needed because the synced region is null in open country and would match a null argument.
    if (poiIn && poiIn == mRegion_CurrentlySynced) sync(false, true);
}

void cWindow_Minimap::notify_MoveTo2PlayerPosition() {
    mIsAtTwoPlayerPosition = true;
    // Recomputes the base position first, as the offset below is subtracted from it and not from
    // where the window stands now.
    windowPosition_Set_AutoFromScreenResolutionChange();
    // The second player's bars take the top right corner; the map and its place banner move down below them.
    if (auto* marker =
            mTransform_2PlayerPosition ? mTransform_2PlayerPosition->getComponent<pf::RectTransform>() : nullptr) {
        // The layout's marker gives the distance, scaled to the screen; fabs makes its direction
        // irrelevant. A marker at -260 with both factors at 1 moves the window 260 down.
        const float down = std::fabs(marker->localPosition().y) * cGameSettings::GUI_SUBSCALE *
                           cGameSettings::GUI_SCREENSIZESCALE_1OVER;
        windowPosition_SetAutoMove(mOnScreenPosition_FromWindowPositionSet - pf::Vec2{0, down});
    }
}

void cWindow_Minimap::notify_MoveToOriginalPosition() {
    mIsAtTwoPlayerPosition = false;
    windowPosition_Set_AutoFromScreenResolutionChange();
    // Moves back to the base position with no offset. Without a marker the window was not moved
    // down, so there is nothing to undo.
    if (mTransform_2PlayerPosition) windowPosition_SetAutoMove(mOnScreenPosition_FromWindowPositionSet);
}

// Returns true when the click has been dealt with. Shoulder-button clicks, players who may not
// click passive windows just now and a null button are turned down first.
bool cWindow_Minimap::button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) {
    if (clickInfoIn && (clickInfoIn->mJoypad_L1 || clickInfoIn->mJoypad_R1)) return false;
    cPlayer* p = clickInfoIn ? clickInfoIn->mSourcePlayer : nullptr;
    if (p && p->mInputManager_Mem && !p->mInputManager_Mem->canDoPassiveInteraceGameButtonClick()) return false;
    // Needed before the comparisons: on a PC the touch fields may be unset, and a null button
    // would equal the first of them.
    if (!bIn) return false;
    if (bIn == mButton_Expand) {
        cAudioSFX::play(cAudioSFXBH::sGUI_PageTurn, 1.0f);
        cWindow_Fullmap::setActive_Context_Normal(p);
        return true;
    }
    // The touch buttons claim their click even when what they ask for cannot happen now.
    if (bIn == mMobileButton_CharacterToggle) {
        // The linked player only gates the action; it is carried out for the player who clicked.
        if (p && mLinkedPlayer) cGameChanger::companion_ToggleControlling(p, false, true, false);
        return true;
    }
    if (bIn == mMobileButton_Jump) {
        cEntity* e = p ? p->mCurrentlyControllingEntity : nullptr;
        if (!e) return true;
        // One button, two uses: a mounted entity is asked to dismount, and one on foot rolls in
        // the direction of movement. The entity is non-null only if p is, so p needs no second
        // check below.
        if (e->isInMount()) {
            cGameChanger::mount_RequestExit(e, nullptr, true);
        } else if (p->mInputManager_Mem) {
            const pf::Vec2 v = p->mInputManager_Mem->mMovementVector;
            // A roll needs a direction, so with the stick at rest the tap does nothing.
            if (v.x != 0.0f || v.y != 0.0f) e->roll_Player_RequestRoll(v);
        }
        return true;
    }
    if (bIn == mMobileButton_Settings) {
        if (p && mLinkedPlayer && mWindow_Options)
            mWindow_Options->setActive_OverrideLinkedPlayer_ONLY_FOR_SHARED_WINDOWS(true, p);
        return true;
    }
    if (bIn == mMobileButton_Inventory) {
        if (p && mLinkedPlayer && mLinkedPlayer->mPlayerWindow)
            mLinkedPlayer->mPlayerWindow->requestWindow_PlayerMenu();
        return true;
    }
    if (mMobileInteraction) {
        const std::vector<cGUIButton*>& buttons = mMobileInteraction->mButton;
        for (size_t i = 0; i < buttons.size(); i++) {
            if (buttons[i] != bIn) continue;
            // The minimap is shared; its player is the one who plays by touch.
            cPlayer* owner = mLinkedPlayer ? mLinkedPlayer : cPlayer::getMainPlayer();
            if (cInteractionManager* finder = owner ? owner->getInteractionManager() : nullptr)
                finder->interaction_RequestProcess_FromMobileButton(mMobileInteraction->mButton_Type[i]);
            return true;
        }
    }
    return false;
}

void cWindow_Minimap::applyRegionAlpha() {
    // Clamped before the cast because a value outside 0 to 255 would not fit the byte. A fade of
    // 0.5 gives 127.5, which rounds to 128.
    mRegion_FadeColor.a =
        static_cast<uint8_t>(std::lround(std::clamp(mRegion_PercChanger_Fade.mCurrent, 0.0f, 1.0f) * 255.0f));
    if (mRegion_Backdrop) mRegion_Backdrop->setColor(mRegion_FadeColor);
    if (mRegion_TMP) mRegion_TMP->setColor(mRegion_FadeColor);
}

void cWindow_Minimap::updateManual2() {
    // Uses the unscaled delta, so the banner fades at the same pace whatever the game's time
    // scale.
    updateWithDelta(pf::Time::unscaledDeltaTime());
}

// Takes the time step as an argument, so the fade can be driven with a chosen delta. The colours
// are written only when the fader reports a change, whereas the clock is refreshed on every call.
void cWindow_Minimap::updateWithDelta(float dtIn) {
    if (mRegion_PercChanger_Fade.updateLinear(dtIn)) applyRegionAlpha();
    cTimeOfDayManager::toString_HourMinute(mTime_HM_TMP);
    cTimeOfDayManager::toString_Day(mTime_Day_TMP);
}
