/*
 * Shows a player's level, name, bars, status icons and companion, and on the first player's panel
 * the fading visual log. buildLayout makes the tree, onCreate finds its parts by name and gives
 * each bar a cGUIProgressBar, and fullyInit places the window and readies the sub-modules.
 * syncAllToEntity is the full refresh; the smaller sync methods update one value each and can be
 * called on their own. There is one instance pointer per seat, and the panel remembers the entity
 * it last synced.
 */
#include "ui/hud/cWindow_PlayerStats.h"

#include <algorithm>

#include <cmath>

#include "core/cGameSettings.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "input/cInputManager.h"
#include "platform/CanvasGroup.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Time.h"
#include "rules/cGameChanger.h"
#include "ui/cGUIModule_CanvasGroupFader.h"
#include "ui/cGUITemplates.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/hud/cGUIModule_CompanionStats.h"
#include "ui/hud/cGUIModule_StatusIconBar.h"

namespace {

constexpr float PANEL_W = 460.0f;
constexpr float PANEL_H = 130.0f;
constexpr float VISUALLOG_MARGIN = 16.0f;
// The bars are 340 wide and centred 45 right of the panel's middle, so they run from -125 to 215.
// That leaves the left part of the 460 wide panel, which starts at -230, for the level.
constexpr float BAR_W = 340.0f;
constexpr float BAR_X = 45.0f;

// A bar: a dark trough with its fill as first child, growing from the left edge. Both plain
// rectangles: the software renderer fills them without scaling a texture.
void bar(pf::Object* parent, const char* name, float h, float y, pf::Color32 fill) {
    // The trough is the object that gets the progress bar component in onCreate, and the fill has
    // to be its first child, because that is what the component scales.
    pf::Object* trough = cGUITemplates::rectChild(parent, name, {BAR_W, h}, {BAR_X, y});
    trough->addComponent<pf::Image>()->setColor({24, 20, 28, 255});
    pf::Object* f = pf::Object::create("fill", trough);
    auto* rt = f->addComponent<pf::RectTransform>();
    rt->setAnchors({0, 0.5f}, {0, 0.5f});
    // With the pivot on the left edge, scaling the fill in x keeps that edge still and moves only
    // the right one.
    rt->setPivot({0, 0.5f});
    // Two units shorter at each end than the trough, which stays visible as a border. A full fill
    // is 336 wide, a half-full one 168.
    rt->setSizeDelta({BAR_W - 4.0f, h - 4.0f});
    rt->setAnchoredPosition({2.0f, 0});
    f->addComponent<pf::Image>()->setColor(fill);
}

pf::Label* label(pf::Object* parent, const char* name, pf::Vec2 size, pf::Vec2 at, float fontSize) {
    pf::Object* o = cGUITemplates::rectChild(parent, name, size, at);
    auto* l = o->addComponent<pf::Label>("");
    l->setFontSize(fontSize);
    l->setColor({240, 236, 224, 255});
    return l;
}

} // namespace

// Only a first-seat panel registers itself here; a second-seat one waits for onCreate.
cWindow_PlayerStats::cWindow_PlayerStats(bool isForPlayer2In) : mIsForPlayer2(isForPlayer2In) {
    mWindowType = WINDOWTYPE_PASSIVE;
    // Before the scene creates it (a bare panel in a test) it already serves the first seat.
    if (!mIsForPlayer2) mSpecificClassInstance = this;
}

cWindow_PlayerStats::~cWindow_PlayerStats() {
    // Each pointer is cleared only if it still names this panel, so a newer panel for the same
    // seat stays registered.
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
    if (mSpecificClassInstance_Player2 == this) mSpecificClassInstance_Player2 = nullptr;
}

// Returns null if there is no window parent. The panel comes out closed, since onCreate
// deactivates its object.
cWindow_PlayerStats* cWindow_PlayerStats::createInScene(bool isForPlayer2In) {
    pf::Object* parent = cGUITemplates::windowParent();
    if (!parent) return nullptr;
    cWindow_PlayerStats* made = buildLayout(parent, isForPlayer2In);
    // Drawn beneath the windows: the visual log's lines run down the left of the screen, where the quest log,
    // the chests and the player menu open, and must not write over them.
    if (made && made->object()) made->object()->setAsFirstSibling();
    return made;
}

cWindow_PlayerStats* cWindow_PlayerStats::buildLayout(pf::Object* parentIn, bool isForPlayer2In) {
    pf::Object* w = pf::Object::create(isForPlayer2In ? "Window_PlayerStats_P2" : "Window_PlayerStats_P1", parentIn);
    auto* rt = w->addComponent<pf::RectTransform>();
    rt->setSizeDelta({PANEL_W, PANEL_H});
    // Hung from its screen corner, so the whole panel stays on screen.
    rt->setPivot({isForPlayer2In ? 1.0f : 0.0f, 1.0f});
    // The level: "Lv." at 3.5 text units over the number; the label's scale turns text units into
    // readable GUI units.
    pf::Label* level = label(w, CHILD_LEVEL, {18, 20}, {-PANEL_W * 0.5f + 48.0f, 0}, 7.0f);
    level->align = pf::TextAlign::Center;
    // At scale 5 the 18 by 20 box covers 90 by 100 units and the font size of 7 looks like 35.
    level->object()->setLocalScale({5.0f, 5.0f});
    pf::Label* name = label(w, CHILD_NAME, {BAR_W, 30}, {BAR_X, 48}, 22.0f);
    // The group and its fader let syncAllToEntity fade the name in and out without touching the
    // bars.
    name->object()->addComponent<pf::CanvasGroup>();
    name->object()->addComponent<cGUIModule_CanvasGroupFader>();
    bar(w, CHILD_BAR_HP, 24, 18, {200, 40, 44, 255});
    bar(w, CHILD_BAR_MP, 16, -4, {52, 96, 214, 255});
    bar(w, CHILD_BAR_SP, 16, -22, {214, 176, 52, 255});
    bar(w, CHILD_BAR_EXP, 8, -37, {150, 84, 200, 255});
    pf::Object* icons = cGUITemplates::rectChild(w, CHILD_STATUSICONS, {BAR_W, 22}, {BAR_X, -54});
    // Icons are 20 wide and 24 apart, starting 12 in from the bar's left edge: x is -158, -134,
    // -110 and so on. They are made before the status bar component is added to their parent.
    for (int i = 0; i < STATUSICONS_SHOWN; i++)
        cGUITemplates::rectChild(icons, "icon", {20, 20}, {-BAR_W * 0.5f + 12.0f + 24.0f * float(i), 0})
            ->addComponent<pf::Image>();
    icons->addComponent<cGUIModule_StatusIconBar>();
    pf::Object* companion = cGUITemplates::rectChild(w, CHILD_COMPANION, {BAR_W, 40}, {BAR_X, -88});
    companion->addComponent<pf::CanvasGroup>();
    label(companion, cGUIModule_CompanionStats::CHILD_NAME, {BAR_W, 24}, {0, 8}, 18.0f);
    bar(companion, cGUIModule_CompanionStats::CHILD_BAR_HP, 10, -10, {200, 40, 44, 255});
    pf::Object* companionIcons =
        cGUITemplates::rectChild(companion, cGUIModule_CompanionStats::CHILD_STATUSICONS, {120, 18}, {120, 8});
    for (int i = 0; i < 4; i++)
        cGUITemplates::rectChild(companionIcons, "icon", {16, 16}, {-50.0f + 20.0f * float(i), 0})
            ->addComponent<pf::Image>();
    companionIcons->addComponent<cGUIModule_StatusIconBar>();
    cGUITemplates::rectChild(companion, cGUIModule_CompanionStats::CHILD_KEYICON, {24, 24}, {-BAR_W * 0.5f - 20.0f, 0})
        ->addComponent<pf::Image>();
    // Fader and stats module go on after the companion's children and its canvas group, so that
    // everything they work with is already there.
    companion->addComponent<cGUIModule_CanvasGroupFader>();
    companion->addComponent<cGUIModule_CompanionStats>();
    cGUITemplates::rectChild(w, CHILD_MOVEOFFSET, {0, 0}, {0, -40});
    pf::Object* backpack = cGUITemplates::rectChild(w, CHILD_BACKPACK, {40, 40}, {PANEL_W * 0.5f - 22.0f, 40});
    cGUITemplates::rectChild(backpack, CHILD_BACKPACK_ICON, {36, 36}, {0, 0})->addComponent<pf::Image>();
    // Only the first player's panel has the log. On the other one mTMP_VisualLog stays unset, and
    // syncVisualLog and update skip it. The label is 620 wide and centred at 96, so its left edge
    // is at -214, 16 in from the panel's edge at -230.
    if (!isForPlayer2In) {
        // Its left edge a margin in from the panel's, which sits on the screen's edge: the first letters stay whole.
        pf::Label* log =
            label(w, CHILD_VISUALLOG, {620, 250}, {80.0f + VISUALLOG_MARGIN, -PANEL_H * 0.5f - 150.0f}, 18.0f);
        log->lineSpacing = 1.1f;
    }
    // Added last, because onCreate looks up the children built above by name.
    return w->addComponent<cWindow_PlayerStats>(isForPlayer2In);
}

// Claims the seat and gathers the parts. Whatever the layout lacks stays unset, and the sync
// methods check for that.
void cWindow_PlayerStats::onCreate() {
    // A second-seat panel must not also hold the first seat's pointer.
    if (mIsForPlayer2 && mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
    (mIsForPlayer2 ? mSpecificClassInstance_Player2 : mSpecificClassInstance) = this;
    pf::Object* o = object();
    if (!o) return;
    mOriginalLocalScale = o->localScale();
    // Fields and child names are paired by index, so both lists need the same order.
    cGUIProgressBar** bars[] = {&mHP, &mMP, &mSP, &mEXP};
    const char* names[] = {CHILD_BAR_HP, CHILD_BAR_MP, CHILD_BAR_SP, CHILD_BAR_EXP};
    for (int i = 0; i < 4; i++) {
        pf::Object* b = o->findChild(names[i]);
        if (!b) continue;
        // The bar scales its first child, else itself, and steps on its own each frame.
        cGUIProgressBar* bar = b->getComponent<cGUIProgressBar>();
        // A bar that already carries the component keeps its own speed; only a newly added one
        // gets 2.0.
        if (!bar) {
            bar = b->addComponent<cGUIProgressBar>();
            bar->mTransitionSpeed = 2.0f;
        }
        // Starts full, so there is a valid ratio to draw before the first sync brings real values.
        bar->setImmediate(1, 1);
        *bars[i] = bar;
    }
    auto labelAt = [o](const char* n) -> pf::Label* {
        pf::Object* c = o->findChild(n);
        return c ? c->getComponent<pf::Label>() : nullptr;
    };
    mTMP_Level = labelAt(CHILD_LEVEL);
    mTMP_EntityName = labelAt(CHILD_NAME);
    mTMP_VisualLog = labelAt(CHILD_VISUALLOG);
    if (pf::Object* n = o->findChild(CHILD_NAME))
        mCanvasFader_EntityName = n->getComponent<cGUIModule_CanvasGroupFader>();
    if (pf::Object* c = o->findChild(CHILD_COMPANION)) mCompanionModule = c->getComponent<cGUIModule_CompanionStats>();
    if (pf::Object* c = o->findChild(CHILD_STATUSICONS)) mStatusIconBar = c->getComponent<cGUIModule_StatusIconBar>();
    mMoveOffset_WhenPlayerNamesVisible = o->findChild(CHILD_MOVEOFFSET);
    mGameObject_BackpackMainGO = o->findChild(CHILD_BACKPACK);
    if (mGameObject_BackpackMainGO)
        if (pf::Object* icon = mGameObject_BackpackMainGO->findChild(CHILD_BACKPACK_ICON))
            mImage_KeySprite_Backpack = icon->getComponent<pf::Image>();
    // Windows start closed and outside the stack.
    o->setActive(false);
}

void cWindow_PlayerStats::fullyInit() {
    // The x anchor depends on the seat, which puts the two panels on their own sides of the
    // screen.
    if (!fullyInit_Begin(mIsForPlayer2 ? cGameSettings::GUI_PLAYERSTATS_WINDOW_ANCHOR_X_PLAYER2
                                       : cGameSettings::GUI_PLAYERSTATS_WINDOW_ANCHOR_X,
                         0.0f))
        return;
    windowPosition_Set();
    // Empties the log as well, so lines passed to syncVisualLog before the first initialisation do
    // not survive it.
    if (mTMP_VisualLog) mTMP_VisualLog->setText("");
    if (mStatusIconBar) mStatusIconBar->fullyInit(this);
    if (mCompanionModule) mCompanionModule->fullyInit(this);
    buttons_RecalcAllPixelSizes();
    initLayout();
}

// The console-only key hint has no place on this PC build; phones have no player-menu key.
void cWindow_PlayerStats::initLayout() {
    syncKeySprites(cInputManager::getDefaultInputType(this));
    if (pf::Object* console = object() ? object()->findChild("consoleOnly") : nullptr) pf::Object::destroy(console);
    // Has to follow syncKeySprites, which may just have switched the backpack hint on.
    if (cUtil::isMobile() && mGameObject_BackpackMainGO) mGameObject_BackpackMainGO->setActive(false);
}

// Picks the picture for the backpack key. Both seats' panels take it from the main player's input
// manager.
void cWindow_PlayerStats::syncKeySprites(int inputTypeIn) {
    if (!mGameObject_BackpackMainGO) return;
    if (inputTypeIn == cInputManager::MOSTRECENTLYUSEDINPUTMETHOD_TOUCH) {
        mGameObject_BackpackMainGO->setActive(false);
        return;
    }
    cInputManager* im = cPlayer::mMainPlayer ? cPlayer::mMainPlayer->mInputManager_Mem.get() : nullptr;
    pf::Sprite* key = im ? im->buttonWrapper_GetSprite_Inventory() : nullptr;
    if (mImage_KeySprite_Backpack) {
        mImage_KeySprite_Backpack->setSprite(key);
        mImage_KeySprite_Backpack->setEnabled(key != nullptr);
    }
    // The hint as a whole shows only if there is a key picture, so no empty frame is left behind.
    mGameObject_BackpackMainGO->setActive(mImage_KeySprite_Backpack && mImage_KeySprite_Backpack->enabled());
}

// Only a real change reaches the stack, or the first opening of a panel never set.
void cWindow_PlayerStats::setActive(bool valIn, bool notifyJoypad) {
    if (valIn == mIsActive && mIsActive_HASBEENSETYET) return;
    // Runs before the base class opens the window, so the window is placed and its modules are
    // ready when it appears.
    if (valIn) fullyInit();
    cWindow::setActive(valIn, notifyJoypad);
}

void cWindow_PlayerStats::onActivated() {
    cUtil::log("Playerstats showed");
}

void cWindow_PlayerStats::onDeactivated() {
    cUtil::log("Playerstats hid");
}

void cWindow_PlayerStats::update() {
    cWindow::update();
    // Once the show and fade times are both used up there is nothing left to do until
    // syncVisualLog resets the counter.
    if (!mTMP_VisualLog || mVisualLog_SecondsShown >= VISUALLOG_SHOWSECONDS + VISUALLOG_FADESECONDS) return;
    mVisualLog_SecondsShown += pf::Time::unscaledDeltaTime();
    const float past = mVisualLog_SecondsShown - VISUALLOG_SHOWSECONDS;
    // Full alpha during the show time, then a straight line down: a quarter into the fade it is
    // 0.75. The max matters on the last step, which usually overshoots the end and must still land
    // on exactly 0 before the check above stops further updates.
    mTMP_VisualLog->setAlpha(past <= 0 ? 1.0f : std::max(0.0f, 1.0f - past / VISUALLOG_FADESECONDS));
}

// A panel going with its scene leaves the seats' window sets, so the next scene's panel takes its place.
void cWindow_PlayerStats::onDestroy() {
    // A set that already points to another panel is left alone.
    for (auto* set : {cPlayerWindowCollection::mInstance_Player1, cPlayerWindowCollection::mInstance_Player2})
        if (set && set->mWindow_PlayerStats == this) set->mWindow_PlayerStats = nullptr;
    mSyncedEntity = nullptr;
    cWindow::onDestroy();
}

// Gives the object that is actually scaled: the bar's child if it has one, otherwise the bar
// itself.
pf::Object* cWindow_PlayerStats::barFill(const cGUIProgressBar* barIn) const {
    if (!barIn) return nullptr;
    return barIn->mChildBar_Optional ? barIn->mChildBar_Optional : barIn->object();
}

// Brings the whole panel in line with e. An entity without player data is ignored, and the panel
// goes on showing the previous one. immediateOrFirstTime makes bars and faders jump instead of
// run; forceSyncNames is needed for the name text to be rewritten.
void cWindow_PlayerStats::syncAllToEntity(cEntity* e, bool immediateOrFirstTime, bool forceSyncNames) {
    if (!e || !e->mPlayerData) return;
    mSyncedEntity = e;
    fullyInit();
    windowPosition_Set_AutoFromScreenResolutionChange();
    const cPlayerData* p = e->mPlayerData;
    if (immediateOrFirstTime) {
        // The level-up run to full gives way to the value as it is now.
        if (mEXP) mEXP->cancel_Override_GoToMaxThenBackToZero(false);
        // HP is read from the entity itself, while MP, SP and EXP come from its player data.
        if (mHP) mHP->setImmediate(e->mStatHP_, e->mStatTHP);
        if (mMP) mMP->setImmediate(p->mStatMP, p->mStatTMP);
        if (mSP) mSP->setImmediate(p->mStatSP, p->mStatTSP);
        if (mEXP) mEXP->setImmediate(p->mEXP, p->mEXPTNL);
    } else {
        // These go through set rather than setImmediate, so the bars run to their new values over
        // the next frames.
        syncHP(e);
        syncMP(e);
        syncSP(e);
        syncEXP(e);
    }
    if (forceSyncNames && mTMP_EntityName) mTMP_EntityName->setText(e->getName_CharacterNameIfPossible());
    syncLevel(e);
    if (mStatusIconBar) mStatusIconBar->sync(e);
    // The companion is synced before the names are decided, because showNames reads the entity the
    // module is linked to afterwards.
    cEntity* companion = cGameChanger::companion_GetCurrentEntityThatIsntPlayerControlled_InParty();
    if (mCompanionModule) mCompanionModule->sync(companion, immediateOrFirstTime, forceSyncNames);

    // A lone player needs no name above the bars; it appears once a second player or a companion
    // makes it unclear whose they are.
    const bool showNames =
        cPlayer::m2PlayerModeActive || (mCompanionModule && mCompanionModule->mCurrentLinkdEntity != nullptr);
    if (!showNames) {
        if (mCanvasFader_EntityName) mCanvasFader_EntityName->requestHidden(immediateOrFirstTime, 1.0f);
        // Without names the panel returns to its base position, which undoes the shift made in the
        // other branch.
        if (mMoveOffset_WhenPlayerNamesVisible) windowPosition_SetAutoMove(mOnScreenPosition_FromWindowPositionSet);
    } else {
        if (mCanvasFader_EntityName) mCanvasFader_EntityName->requestVisible(immediateOrFirstTime, 1.0f, 0.0f);
        if (auto* marker = mMoveOffset_WhenPlayerNamesVisible
                               ? mMoveOffset_WhenPlayerNamesVisible->getComponent<pf::RectTransform>()
                               : nullptr) {
            // The name needs room, so the panel moves down by the marker's distance, scaled to the
            // screen. The layout's marker is at -40, so with both factors at 1 the shift is 40. It
            // is taken from the base position.
            const float down = std::fabs(marker->localPosition().y) * cGameSettings::GUI_SUBSCALE *
                               cGameSettings::GUI_SCREENSIZESCALE_1OVER;
            windowPosition_SetAutoMove(mOnScreenPosition_FromWindowPositionSet - pf::Vec2{0, down});
        }
    }
}

// Rewrites the whole log text and restarts its show and fade time, so one new line makes all the
// older ones visible again.
void cWindow_PlayerStats::syncVisualLog(const std::vector<cVisualLogEntry>& entriesIn) {
    if (!mTMP_VisualLog) return;
    std::string text;
    // Runs from the highest index down, so entry 0 ends up on the bottom line.
    for (int i = VISUALLOG_LINESSHOWN - 1; i >= 0; i--) {
        const auto idx = static_cast<size_t>(i);
        if (idx < entriesIn.size() && entriesIn[idx].mIsActive) text += entriesIn[idx].mText;
        // Added for missing and inactive entries too, which keeps the line count constant and
        // entry 0 at the same height. With two active entries the upper lines are blank, then come
        // entry 1 and entry 0.
        text += "<br>";
    }
    mTMP_VisualLog->setText(text);
    mTMP_VisualLog->setAlpha(1.0f);
    mVisualLog_SecondsShown = 0;
}

// Needs no player data, unlike the MP, SP and EXP versions below, because HP lives on the entity.
// None of these checks that e is the synced entity, so the caller must pass the one this panel
// belongs to.
void cWindow_PlayerStats::syncHP(cEntity* e) {
    if (e && mHP) mHP->set(e->mStatHP_, e->mStatTHP);
}

void cWindow_PlayerStats::syncMP(cEntity* e) {
    if (e && e->mPlayerData && mMP) mMP->set(e->mPlayerData->mStatMP, e->mPlayerData->mStatTMP);
}

void cWindow_PlayerStats::syncSP(cEntity* e) {
    if (e && e->mPlayerData && mSP) mSP->set(e->mPlayerData->mStatSP, e->mPlayerData->mStatTSP);
}

void cWindow_PlayerStats::syncEXP(cEntity* e) {
    if (e && e->mPlayerData && mEXP) mEXP->set(e->mPlayerData->mEXP, e->mPlayerData->mEXPTNL);
}

// Level 12 gives a small "Lv." with 12 on the line below. The 3.5 is in text units, before the
// label's scale of 5.
std::string cWindow_PlayerStats::levelText(int levelIn) {
    return cTextCol::size_Custom("Lv.<br>", 3.5f) + std::to_string(levelIn);
}

void cWindow_PlayerStats::syncLevel(cEntity* e) {
    if (mTMP_Level && e && e->mPlayerData) mTMP_Level->setText(levelText(e->mPlayerData->mLevel));
}

void cWindow_PlayerStats::syncCompanion_StatusOnly(cEntity* e) {
    // Acts only if e is the companion on display, so callers can report a status change of other
    // entities without altering the panel.
    if (mCompanionModule && e && mCompanionModule->mCurrentLinkdEntity == e && mCompanionModule->mStatusIconBar)
        mCompanionModule->mStatusIconBar->sync(e);
}

// The same test as above guards the companion's HP. immediatelyIn is passed on to the module
// unchanged.
void cWindow_PlayerStats::syncCompanion_HPOnly(cEntity* e, bool immediatelyIn) {
    if (mCompanionModule && e && mCompanionModule->mCurrentLinkdEntity == e)
        mCompanionModule->sync_HPOnly(e, immediatelyIn);
}
