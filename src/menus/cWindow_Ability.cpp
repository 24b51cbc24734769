/*
 * Shows one page of abilities as rows of tier chains and lets the player use, drag or unlock them.
 * frame_BuildContent turns the layout's children into rows and cells once; sync then fills those
 * cells from the current page, and sync_CooldownsOnly refreshes just the timers. A click is
 * matched to its cell by button pointer and handled according to whether the ability is locked.
 * The joypad links number the cells by position, so frame_LinkButton and frame_SetupJoypad must
 * agree on the row width.
 */
#include "menus/cWindow_Ability.h"

#include <algorithm>
#include <fmt/format.h>
#include <string>

#include "combat/DBAbility.h"
#include "combat/cAbilityCategory.h"
#include "combat/cAbilityData.h"
#include "content/DBTutorialBH.h"
#include "core/cOrmetAnimationHelper.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "entities/cEntity.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "rules/cGameChanger.h"
#include "text/cLanguage.h"
#include "ui/cClickInfo.h"
#include "ui/cGUIButton.h"
#include "ui/cGUITemplates.h"
#include "ui/input/cDragAndDropManager.h"
#include "ui/input/cGUIButton_Widgets.h"
#include "ui/messages/cGUIPageSystem.h"

namespace {
constexpr float WINDOW_W = 520.0f;
constexpr float WINDOW_H = 700.0f;
constexpr float CELL = 90.0f;
} // namespace

// ---- cells and rows ----

cWindow_Ability_Sub_Item::cWindow_Ability_Sub_Item() = default;
cWindow_Ability_Sub_Item::~cWindow_Ability_Sub_Item() = default;
// Cells are moved, not copied, because each owns its animation helper; resizing the arrays in
// frame_BuildContent relies on this.
cWindow_Ability_Sub_Item::cWindow_Ability_Sub_Item(cWindow_Ability_Sub_Item&&) noexcept = default;
cWindow_Ability_Sub_Item& cWindow_Ability_Sub_Item::operator=(cWindow_Ability_Sub_Item&&) noexcept = default;

// Hiding a cell also forgets its ability, so a late click or cooldown refresh on it does nothing.
// Showing one does not supply an ability; setValue does that right after.
void cWindow_Ability_Sub_Item::setActive(bool activeIn) {
    mIsActive = activeIn;
    if (!activeIn) mLinkedAbility = nullptr;
    if (mGameObjectMain) mGameObjectMain->setActive(activeIn);
}

// The ability must not be null, as it is read without a test; sync checks the list entry first.
// Without player data the cell is drawn as unlocked.
void cWindow_Ability_Sub_Item::setValue(const cPlayerData* p, cAbilityData* a) {
    setActive(true);
    mLinkedAbility = a;
    // The arrow points on to the next tier, so the last ability of a chain has none.
    if (mNextImage) mNextImage->setActive(a->mChildAbility != nullptr);
    if (mAbilityIcon) mAbilityIcon->setSprite(a->mSprite);
    bool parentLocked = false;
    const bool locked = p && a->isLocked_(p, parentLocked);
    std::string anim = cWindow_Ability::ANIM_UNLOCKED;
    if (locked) {
        // One answer decides both signs the player sees: the colour of the price, blue or dark
        // red, and the animation state of the cell.
        const bool can = DBAbility::canUnlockAbility(p, a);
        if (mLockedImage_Locked) mLockedImage_Locked->setActive(true);
        if (mText_AbilityPointsNeeded) {
            const std::string n = std::to_string(a->getAbilityCoinsRequired());
            mText_AbilityPointsNeeded->setText(can ? cTextCol::blue(n) : cTextCol::redDark(n));
            mText_AbilityPointsNeeded->object()->setActive(true);
        }
        anim = can ? cWindow_Ability::ANIM_LOCKED_CAN : cWindow_Ability::ANIM_LOCKED_CANT;
    } else {
        if (mLockedImage_Locked) mLockedImage_Locked->setActive(false);
        if (mText_AbilityPointsNeeded) mText_AbilityPointsNeeded->object()->setActive(false);
    }
    // The same state restarts: a freshly unlocked cell always plays its change.
    if (mOrmetAnimationHelper) mOrmetAnimationHelper->play(anim, false, false, 0, true);
    // The cell may have held another ability a moment ago, so its timer is set now and not left to
    // the next cooldown refresh.
    syncCooldown(p);
}

// An ability without an entry in the player's list counts as ready, with 0 left. A negative
// database index turns into a huge size_t, fails the same range test and also gives 0.
void cWindow_Ability_Sub_Item::syncCooldown(const cPlayerData* p) {
    if (!mLinkedAbility || !mCooldown || !p) return;
    const size_t i = static_cast<size_t>(mLinkedAbility->mIndexInDatabase);
    const float left = i < p->mAbilityCooldown_TimeLeft.size() ? p->mAbilityCooldown_TimeLeft[i] : 0.0f;
    mCooldown->set(left, mLinkedAbility->mCooldown_DelayMS);
}

// Leaves the cells' own flags and abilities alone, so a caller that hides a row must also
// deactivate its cells, as sync does.
void cWindow_Ability_Sub_Row::setActive(bool activeIn) {
    mIsActive = activeIn;
    if (mMainGameObject) mMainGameObject->setActive(activeIn);
}

// ---- the window ----

cWindow_Ability::cWindow_Ability(bool isForPlayer2In)
    : cWindow_CharacterFrame(0.0f, 0.5f), mPageSystem(std::make_unique<cGUIPageSystem>()),
      mIsForPlayer2(isForPlayer2In) {
    mWindowType = WINDOWTYPE_NONCRITICAL;
    // The most recently created window takes this pointer, so with one window per player it refers
    // to the second one made.
    mSpecificClassInstance = this;
}

cWindow_Ability::~cWindow_Ability() {
    // Cleared only if it still refers to this window; otherwise destroying an older window would
    // wipe the pointer to a newer one.
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

// frame_BuildContent later finds the parts of a cell by the names used here, and takes rows and
// cells by their order among the children. Inside the row container, therefore, nothing but rows
// may be added, and inside a row nothing but cells.
pf::Object* cWindow_Ability::buildLayout(pf::Object* parentIn, const std::string& nameIn) {
    pf::Object* w = buildFrameLayout(parentIn, nameIn, {WINDOW_W, WINDOW_H});
    pf::Object* coins = cGUITemplates::rectChild(w, "coinsAvailable", {200, 40}, {WINDOW_W * 0.5f - 130.0f, 270});
    cGUITemplates::guiImage(coins, "icon_abilityCoin", {200, 170, 60, 255});
    auto* coinText = cGUITemplates::rectChild(coins, "text", {160, 36}, {20, 0})->addComponent<pf::Label>("0");
    coinText->setFontSize(24);
    pf::Object* rows = cGUITemplates::rectChild(w, CHILD_ROWS, {WINDOW_W - 40.0f, CELL * LAYOUT_ROWS}, {0, 10});
    addPageFader(rows);
    for (int r = 0; r < LAYOUT_ROWS; r++) {
        // Centres the rows around 0 from top to bottom: five rows, for example, would lie at 180,
        // 90, 0, -90 and -180. Cells are centred the same way below with a spacing of 110, which
        // leaves a gap for the arrow.
        const float y = (float(LAYOUT_ROWS - 1) * 0.5f - float(r)) * CELL;
        pf::Object* row = cGUITemplates::rectChild(rows, "row" + std::to_string(r), {WINDOW_W - 40.0f, CELL}, {0, y});
        for (int c = 0; c < LAYOUT_CELLS; c++) {
            const float x = (float(c) - float(LAYOUT_CELLS - 1) * 0.5f) * (CELL + 20.0f);
            pf::Object* cell =
                cGUITemplates::rectChild(row, "cell" + std::to_string(c), {CELL - 14, CELL - 14}, {x, 0});
            cGUITemplates::guiImage(cell, "gui_slot", {70, 60, 52, 255});
            cGUITemplates::rectChild(cell, "icon", {CELL - 30, CELL - 30})->addComponent<pf::Image>();
            cGUITemplates::guiImage(cGUITemplates::rectChild(cell, "nextArrow", {16, 24}, {CELL * 0.5f + 2, 0}),
                                    "gui_arrowRight", {230, 220, 180, 255});
            cGUITemplates::guiImage(cGUITemplates::rectChild(cell, "lock", {28, 32}, {-18, 18}), "icon_lock",
                                    {120, 120, 130, 255});
            auto* need =
                cGUITemplates::rectChild(cell, "pointsNeeded", {40, 28}, {18, -22})->addComponent<pf::Label>("");
            need->setFontSize(20);
            pf::Object* cd = cGUITemplates::rectChild(cell, "cooldown", {CELL - 14, CELL - 14});
            cGUITemplates::guiImage(cd, "gui_cooldown", {0, 0, 0, 150});
            cd->addComponent<cGUIItemCooldown>();
        }
    }
    buildPageControls(w, {0, -WINDOW_H * 0.5f + 50.0f}, 160);
    return w;
}

// Returns null when neither a parent nor the default window parent exists. The window is a
// component on the root of the layout just built, so object() in the other methods is that root.
cWindow_Ability* cWindow_Ability::createInScene(bool isForPlayer2In, pf::Object* parentIn) {
    pf::Object* parent = parentIn ? parentIn : cGUITemplates::windowParent();
    if (!parent) return nullptr;
    return buildLayout(parent, fmt::format("Window_Ability{}", isForPlayer2In ? "_P2" : "_P1"))
        ->addComponent<cWindow_Ability>(isForPlayer2In);
}

void cWindow_Ability::onCreate() {
    if (pf::Object* o = object()) {
        mOriginalLocalScale = o->localScale();
        o->setActive(false);
    }
}

std::string cWindow_Ability::frame_FixedTitle() const {
    return cLanguage::PLAYERMENU_TITLES_ABILITIES;
}

// The number of rows and cells follows the layout's children and not the constants used to build
// it, so a differently sized layout works too. Parts that are not found stay null and are skipped
// when drawing.
void cWindow_Ability::frame_BuildContent() {
    pf::Object* o = object();
    if (pf::Object* t = o->findChild(CHILD_COINS)) mText_CoinsAvailable = t->getComponent<pf::Label>();
    pf::Object* rows = o->findChild(CHILD_ROWS);
    if (!rows) cUtil::log("ERROR - the ability window has no child container");
    // Cleared before the early return, so a window without a row container has an empty array,
    // which the loops and the joypad code accept.
    mAbilityRowArray.clear();
    if (!rows) return;
    // The array gets its full size before any cell is filled, and so do the cells of each row.
    // Nothing grows afterwards, so references and pointers to cells hold until the content is
    // built again.
    mAbilityRowArray.resize(rows->children().size());
    for (size_t i = 0; i < mAbilityRowArray.size(); i++) {
        cWindow_Ability_Sub_Row& row = mAbilityRowArray[i];
        row.mIndexInArray = static_cast<int>(i);
        row.mMainGameObject = rows->children()[i];
        row.mItems.resize(row.mMainGameObject->children().size());
        for (size_t j = 0; j < row.mItems.size(); j++) {
            cWindow_Ability_Sub_Item& cell = row.mItems[j];
            pf::Object* c = row.mMainGameObject->children()[j];
            cell.mIndexInArray = static_cast<int>(j);
            cell.mGameObjectMain = c;
            // Every cell gets its button now, including those that sync will hide, because the
            // page content changes while the buttons stay.
            cell.mButton = button_CreateFromUIImageTransform(c, nullptr, -1, AUDIOTYPE_NORMALCLICK);
            if (pf::Object* x = c->findChild("icon")) cell.mAbilityIcon = x->getComponent<pf::Image>();
            cell.mNextImage = c->findChild("nextArrow");
            cell.mLockedImage_Locked = c->findChild("lock");
            if (pf::Object* x = c->findChild("pointsNeeded"))
                cell.mText_AbilityPointsNeeded = x->getComponent<pf::Label>();
            if (pf::Object* x = c->findChild("cooldown")) cell.mCooldown = x->getComponent<cGUIItemCooldown>();
            // Cells without an animator, such as those made by buildLayout, get no helper and
            // simply show no state animation.
            if (auto* an = c->getComponent<pf::Animator>())
                cell.mOrmetAnimationHelper = std::make_unique<cOrmetAnimationHelper>(an);
        }
    }
}

// Looked up on each call instead of being kept, since the entity a player controls can change.
// Null when there is no player, no controlled entity or no player data.
cPlayerData* cWindow_Ability::playerData() const {
    cEntity* e = mLinkedPlayer ? mLinkedPlayer->mCurrentlyControllingEntity : nullptr;
    return e ? e->mPlayerData : nullptr;
}

void cWindow_Ability::setTitle(const std::string& titleIn) {
    if (mText_Title) mText_Title->setText(titleIn);
}

// Does nothing while the window is inactive, so the activation itself has to bring a sync;
// onActivated does that. fullyInit must precede the filling, as the rows do not exist before it.
void cWindow_Ability::sync() {
    if (!mIsActive || DBAbility::mCategoryData.empty()) return;
    cPlayerData* p = playerData();
    if (!p) return;
    fullyInit();
    frame_TellDetailPanels();
    cAbilityCategory* category = nullptr;
    cAbilityCategoryPage* page = nullptr;
    int32_t total = 0;
    // Turns the window's single running page number into a category and a page inside it, and
    // reports the total, which has to reach the page system before its text is drawn.
    DBAbility::resolveAbilityCategoryFromPageIndex_AndGetMaxPagesToo(mPageSystem->getCurrentPage(), category, page,
                                                                     total);
    if (!category || !page) return;
    mPageSystem->setMaxPages(total);
    std::string title = category->mName;
    // mPageIndex counts from 0, so the second page of a category gets the suffix II. A category
    // with a single page carries no number.
    if (category->mTotalPages > 1) title += " " + cUtil::intToRomanNumberalString_UpTo10(page->mPageIndex + 1);
    setTitle(title);
    if (mText_CoinsAvailable) mText_CoinsAvailable->setText(std::to_string(p->mAbilityCoins_));
    mPageSystem->setText();
    // Each row starts a tier chain; a chain ends after an ability with no next tier, and one longer than a
    // row carries on in the next row.
    const std::vector<cAbilityData*>& list = page->mData;
    // k runs on across the rows. With four cells per row and the list A1, A2, A3, B1, where A3 and
    // B1 have no next tier, row 0 shows the three A tiers and one hidden cell, and row 1 starts
    // with B1. This works because the tiers of a chain follow each other in the page's list.
    size_t k = 0;
    for (cWindow_Ability_Sub_Row& row : mAbilityRowArray) {
        if (k >= list.size()) {
            row.setActive(false);
            // Hiding the row's object is not enough: each cell must drop its ability and its
            // active flag, which the joypad's default button reads.
            for (cWindow_Ability_Sub_Item& cell : row.mItems)
                cell.setActive(false);
            continue;
        }
        row.setActive(true);
        bool chainEnded = false;
        for (cWindow_Ability_Sub_Item& cell : row.mItems) {
            // This test guards setValue, which reads the ability unchecked. k advances only when
            // an ability is really placed, so one that did not fit after a chain's end opens the
            // next row.
            if (chainEnded || k >= list.size() || !list[k]) {
                cell.setActive(false);
                continue;
            }
            cAbilityData* a = list[k++];
            cell.setValue(p, a);
            chainEnded = a->mChildAbility == nullptr;
        }
    }
}

// A light refresh for frequent calls: it leaves page, title, locks and animations alone and relies
// on the abilities that the last sync placed.
void cWindow_Ability::sync_CooldownsOnly() {
    if (!mIsActive || DBAbility::mCategoryData.empty()) return;
    cPlayerData* p = playerData();
    if (!p) return;
    for (cWindow_Ability_Sub_Row& row : mAbilityRowArray) {
        if (!row.mIsActive) continue;
        for (cWindow_Ability_Sub_Item& cell : row.mItems)
            if (cell.mIsActive && cell.mLinkedAbility) cell.syncCooldown(p);
    }
}

// The null test matters because a cell's mButton can be null and would then match. The result
// points into mAbilityRowArray and must not be kept beyond a rebuild of the content.
cWindow_Ability_Sub_Item* cWindow_Ability::getAbilitySubItem_FromGUIButton(const cGUIButton* bIn) {
    if (!bIn) return nullptr;
    for (cWindow_Ability_Sub_Row& row : mAbilityRowArray)
        for (cWindow_Ability_Sub_Item& cell : row.mItems)
            if (cell.mButton == bIn) return &cell;
    return nullptr;
}

// An unlocked ability is used by a right click or the joypad's submit, and dragged by a left click
// or a touch; other joypad buttons do nothing. On a locked one any click except a touch asks for
// the unlock.
void cWindow_Ability::button_ProcessItem(cWindow_Ability_Sub_Item* itemIn, cGUIButton*, cClickInfo* clickInfoIn) {
    if (!itemIn || !itemIn->mLinkedAbility || !clickInfoIn || clickInfoIn->mJoypad_Drag) return;
    cEntity* e = mLinkedPlayer ? mLinkedPlayer->mCurrentlyControllingEntity : nullptr;
    if (!e || !e->mPlayerData) return;
    cAbilityData* a = itemIn->mLinkedAbility;
    if (!a->isLocked(e->mPlayerData)) {
        if ((clickInfoIn->mIsMouse && clickInfoIn->mMouse_RightClick) ||
            (clickInfoIn->mJoypad && clickInfoIn->mJoypad_Submit)) {
            cGameChanger::ability_ProcessUse(a, e, true);
        } else if ((clickInfoIn->mIsMouse && clickInfoIn->mMouse_LeftClick) || clickInfoIn->mTouch) {
            // The drag manager refuses passive abilities itself.
            if (mLinkedPlayer->mDragAndDropManager)
                mLinkedPlayer->mDragAndDropManager->setDrag_FromAbility(clickInfoIn, a);
        }
        // Ends here for every unlocked ability, even when no action matched, so that none reaches
        // the unlock request below.
        return;
    }
    // A touch on a locked cell only shows its details (the detail panel reads the claimed touch).
    if (clickInfoIn->mTouch) return;
    cGameChanger::ability_RequestUnlock(e, a);
}

// True for each cell, also a hidden one or a click that had no effect: the click belonged to this
// window and needs no further handling.
bool cWindow_Ability::frame_HandleOwnClick(cGUIButton* bIn, cClickInfo* clickInfoIn) {
    cWindow_Ability_Sub_Item* cell = getAbilitySubItem_FromGUIButton(bIn);
    if (!cell) return false;
    button_ProcessItem(cell, bIn, clickInfoIn);
    return true;
}

void cWindow_Ability::onActivated() {
    // Fills the cells before the window starts moving in, so it does not slide on screen with old
    // content.
    sync();
    windowPosition_SetAutoMove_FromOffscreenToOnScreen();
    DBTutorialBH::notify_Ability_OpenedAbilityMenu(mLinkedPlayer ? mLinkedPlayer->mCurrentlyControllingEntity
                                                                 : nullptr);
}

// The context is stored before activation so that syncIfActiveAndHasContext can recognise the
// window by it from then on.
void cWindow_Ability::setContextAndSetActive(int contextIn) {
    mContext = contextIn;
    fullyInit();
    setActive(true, true);
}

void cWindow_Ability::syncIfActiveAndHasContext(int contextIn) {
    if (mIsActive && mContext == contextIn) sync();
}

// Falls back to the close button when the first cell is hidden or the content is not built yet.
cGUIButton* cWindow_Ability::joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) {
    if (!mAbilityRowArray.empty() && !mAbilityRowArray[0].mItems.empty() && mAbilityRowArray[0].mItems[0].mIsActive)
        return mAbilityRowArray[0].mItems[0].mButton;
    return mButton_Close;
}

// Cells are numbered row by row with the last row's width: the layout keeps rows at least that wide.
cGUIButton* cWindow_Ability::frame_LinkButton(int idIn) {
    if (idIn < 0 || mAbilityRowArray.empty()) return nullptr;
    // The first row's width is the divisor, the same width frame_SetupJoypad uses for its ids; at
    // least 1 avoids dividing by zero for an empty row. With width 4, id 6 is row 1, cell 2.
    const size_t width = std::max<size_t>(1, mAbilityRowArray.front().mItems.size());
    const size_t r = static_cast<size_t>(idIn) / width, c = static_cast<size_t>(idIn) % width;
    if (r >= mAbilityRowArray.size() || c >= mAbilityRowArray[r].mItems.size()) return nullptr;
    // A hidden cell is skipped when the cursor moves, not here.
    return mAbilityRowArray[r].mItems[c].mButton;
}

// Each direction gets a list of targets in order of preference, because which cells are visible
// changes with the page while these links do not.
void cWindow_Ability::frame_SetupJoypad() {
    if (mAbilityRowArray.empty()) return;
    const int width = static_cast<int>(mAbilityRowArray.front().mItems.size());
    const int rows = static_cast<int>(mAbilityRowArray.size());
    const auto id = [width](int r, int c) { return r * width + c; };
    // Lists column j of a row and then the cells to its left. Rows fill from the left, so this
    // finds the nearest visible cell: with width 4, column(1, 2) gives 6, 5, 4.
    const auto column = [&](int r, int j) {
        std::vector<int> out;
        for (int c = j; c >= 0; c--)
            out.push_back(id(r, c));
        return out;
    };
    std::vector<Link> links;
    for (int i = 0; i < rows; i++) {
        const int n = static_cast<int>(mAbilityRowArray[size_t(i)].mItems.size());
        for (int j = 0; j < n; j++) {
            Link l{id(i, j)};
            l.buttonsFirst = true;
            if (i > 0) l.up = column(i - 1, j);
            l.up.push_back(LINK_CLOSE);
            if (i + 1 < rows) l.down = column(i + 1, j);
            // Integer division makes the split uneven: with four cells only the last one, j = 3,
            // leads down to the next-page button, and the other three to the previous-page button.
            l.down.push_back(j > n / 2 ? LINK_PAGENEXT : LINK_PAGEPREV);
            l.down.push_back(LINK_CLOSE);
            // One target is enough to the left, since everything left of a visible cell is visible
            // as well. From the first cell the cursor wraps round, trying the row from its right
            // end so that it lands on the last visible cell.
            if (j > 0) {
                l.left = {id(i, j - 1)};
            } else {
                for (int c = n - 1; c >= 0; c--)
                    l.left.push_back(id(i, c));
            }
            for (int c = j + 1; c < n; c++)
                l.right.push_back(id(i, c));
            l.right.push_back(LINK_RIGHTWINDOWS);
            links.push_back(l);
        }
    }
    const int m = static_cast<int>(mAbilityRowArray.back().mItems.size());
    // Picks a column by its share of the last row, then searches upwards from the bottom row: of
    // four cells, 0.8 gives 3 and 0.2 gives 0. The inner max keeps the upper bound from dropping
    // below 0 for an empty row, which std::clamp does not allow.
    const auto upFromPage = [&](float share) {
        std::vector<int> out;
        const int b = std::clamp(static_cast<int>(float(m) * share), 0, std::max(0, m - 1));
        for (int r = rows - 1; r >= 0; r--)
            for (int c = b; c >= 0; c--)
                out.push_back(id(r, c));
        out.push_back(LINK_CLOSE);
        return out;
    };
    links.push_back({LINK_PAGENEXT, upFromPage(0.8f), {LINK_CLOSE}, {LINK_PAGEPREV}, {LINK_RIGHTWINDOWS}, true});
    links.push_back({LINK_PAGEPREV, upFromPage(0.2f), {LINK_CLOSE}, {LINK_PAGENEXT}, {LINK_PAGENEXT}, true});
    // Closes the vertical loop: the page buttons lead down to the close button, and from there
    // down goes to the first cell.
    links.push_back({LINK_CLOSE, {LINK_PAGEPREV}, {id(0, 0)}, {}, {}, true});
    joypad_ApplyLinks(links);
}
