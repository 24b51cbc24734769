/*
 * Draws one page of a list (hunted creatures, recipes, fish, found items or achievements) into up
 * to ten reusable rows. setContextAndSetActive picks the list, opens the window and calls sync,
 * which writes the title, counts the pages and gives each row its entry index. The draw function
 * for that list hides a row past the end, links the row to its subject and picks the known or the
 * unknown look. Page changes and syncIfActiveAndHasContext run through the same sync, but without
 * the achievement check made on opening.
 */
#include "menus/cWindow_Journal.h"

#include <algorithm>
#include <fmt/format.h>
#include <string>

#include "combat/cFormulaManagerBH.h"
#include "content/DBAchievementBH.h"
#include "core/cGameSettings.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "entities/DBEntity.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "entities/cSkillData.h"
#include "items/DBItem.h"
#include "items/cItemData.h"
#include "items/crafting/DBRecipe.h"
#include "items/crafting/cRecipeData.h"
#include "minigames/fishing/cFishingGameManager.h"
#include "platform/Atlas.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Sprite.h"
#include "rules/cGameChanger.h"
#include "text/cLanguage.h"
#include "ui/cGUITemplates.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/details/cWindow_SmartBoxModular_Main.h"
#include "ui/input/cGUIButton_InvSlot.h"
#include "ui/messages/cGUIPageSystem.h"
#include "ui/messages/cGUIProgressBar.h"

namespace {
constexpr float WINDOW_W = 520.0f;
constexpr float WINDOW_H = 700.0f;
// Ten rows of this height take 500 of the window's 700 units, leaving 200 for what lies above and
// below them.
constexpr float ROW_H = 50.0f;
} // namespace

// Drops the subject of every kind, not just the current one, because the same row serves another
// list once the context changes.
void cWindow_Journal_Sub::clearLinks() {
    mLinkedEntityData = nullptr;
    mLinkedRecipeData = nullptr;
    mLinkedFishingData = nullptr;
    mLinkedItemCollectingData = nullptr;
    mLinkedAchievementData = nullptr;
}

// Forgets the old subject before showing or hiding the row. The draw functions therefore call this
// first and set their link afterwards; the other order would wipe the link just set.
void cWindow_Journal_Sub::setShown(bool shownIn) {
    clearLinks();
    mIsActive = shownIn;
    if (mMainGameObject) mMainGameObject->setActive(shownIn);
}

void cWindow_Journal_Sub::drawShown(const std::string& progressIn, float barIn, const std::string& nameIn,
                                    pf::Sprite* spriteIn, pf::Sprite* sizeFromIn, pf::Vec2 spriteScaleIn,
                                    bool completeIn) {
    mIsEntryHidden = false;
    if (mText_Progress) mText_Progress->setText(progressIn);
    if (mProgressBar) mProgressBar->setImmediate(barIn, 1.0f);
    if (mText_Name) mText_Name->setText(nameIn);
    if (mSprite) {
        // The size is taken from one picture and the image from another: setNativeSize works on
        // the sprite set at that moment, so sizeFromIn must go in first and spriteIn last. Hunting
        // rows pass the template picture here, which gives creatures of different picture sizes
        // the same box; recipe, fish and item rows pass the icon itself for both.
        mSprite->setSprite(sizeFromIn);
        mSprite->setNativeSize();
        mSprite->setSprite(spriteIn);
        mSprite->setEnabled(spriteIn != nullptr);
        if (pf::Object* o = mSprite->object()) o->setLocalScale(spriteScaleIn);
    }
    if (mGameObject_100PercentCompleted) mGameObject_100PercentCompleted->setActive(completeIn);
}

// Leaves the row's link and mLastSyncedProgress alone, so the row still knows its subject and real
// completion while it shows 0%.
void cWindow_Journal_Sub::drawHidden() {
    mIsEntryHidden = true;
    if (mText_Progress) mText_Progress->setText("0%");
    if (mProgressBar) mProgressBar->setImmediate(0.0f, 1.0f);
    if (mText_Name) mText_Name->setText("???");
    if (mSprite) mSprite->setEnabled(false);
    if (mGameObject_100PercentCompleted) mGameObject_100PercentCompleted->setActive(false);
}

// The page system exists from construction on, because frame_PageSystem hands out its raw pointer
// and sync uses it without a null check.
cWindow_Journal::cWindow_Journal(bool isForPlayer2In)
    : cWindow_CharacterFrame(0.0f, 0.5f), mPageSystem(std::make_unique<cGUIPageSystem>()),
      mIsForPlayer2(isForPlayer2In) {}

// Defined here rather than in the header, which only forward declares cGUIPageSystem: unique_ptr
// needs the complete type to delete it.
cWindow_Journal::~cWindow_Journal() = default;

// Builds plain objects and pictures only; frame_BuildContent later finds them by name and fills
// the row records. The child names used here ("mainBox", "sprite", "name", "progressValue",
// "barMask/bar", "complete") must therefore match the ones looked up there.
pf::Object* cWindow_Journal::buildLayout(pf::Object* parentIn, const std::string& nameIn) {
    pf::Object* w = buildFrameLayout(parentIn, nameIn, {WINDOW_W, WINDOW_H});
    pf::Object* rows = cGUITemplates::rectChild(w, CHILD_ROWS, {WINDOW_W - 40.0f, ROW_H * ROWS_PER_PAGE}, {0, 10});
    addPageFader(rows);
    constexpr float ROW_W = WINDOW_W - 40.0f;
    for (int i = 0; i < ROWS_PER_PAGE; i++) {
        // Centres the rows on the container with row 0 on top: i = 0 gives 4.5 * 50 = 225, i = 9
        // gives -225, and neighbours lie 50 apart.
        const float y = (float(ROWS_PER_PAGE - 1) * 0.5f - float(i)) * ROW_H;
        pf::Object* row = cGUITemplates::rectChild(rows, "row" + std::to_string(i), {ROW_W, ROW_H - 6}, {0, y});
        cGUITemplates::rectChild(row, "mainBox", {ROW_W, ROW_H - 6})
            ->addComponent<pf::Image>()
            ->setColor({70, 60, 52, 255});
        // The template picture sets the box creature pictures are drawn in; without one in the atlas the box is
        // sized so that the hunting scale draws a creature about 40 units high.
        pf::Object* sprite = cGUITemplates::rectChild(row, "sprite", {276, 276}, {-ROW_W * 0.5f + 28.0f, 0});
        sprite->addComponent<pf::Image>()->setSprite(
            cGameSettings::mSpriteAtlas_GUI ? cGameSettings::mSpriteAtlas_GUI->find("gui_journalSprite") : nullptr);
        auto label = [row](const char* n, pf::Vec2 size, pf::Vec2 at) {
            auto* l = cGUITemplates::rectChild(row, n, size, at)->addComponent<pf::Label>("");
            l->setFontSize(22);
            l->setColor({240, 236, 224, 255});
            return l;
        };
        label("name", {260, ROW_H - 10}, {-50.0f, 4});
        label("progressValue", {90, ROW_H - 10}, {ROW_W * 0.5f - 55.0f, 4});
        pf::Object* mask = cGUITemplates::rectChild(row, "barMask", {260, 8}, {-50.0f, -16});
        mask->addComponent<pf::Image>()->setColor({30, 26, 22, 255});
        pf::Object* bar = cGUITemplates::rectChild(mask, "bar", {260, 8}, {0, 0});
        auto* fill = pf::Object::create("fill", bar);
        auto* rt = fill->addComponent<pf::RectTransform>();
        rt->setAnchors({0, 0.5f}, {0, 0.5f});
        rt->setPivot({0, 0.5f});
        rt->setSizeDelta({260, 8});
        rt->setAnchoredPosition({-130, 0});
        fill->addComponent<pf::Image>()->setColor({120, 200, 110, 255});
        bar->addComponent<cGUIProgressBar>();
        pf::Object* done = cGUITemplates::rectChild(row, "complete", {22, 22}, {ROW_W * 0.5f - 12.0f, 12});
        cGUITemplates::guiImage(done, "gui_journalComplete", {247, 222, 60, 255});
        // The completed mark starts hidden and is switched by drawShown and drawHidden.
        done->setActive(false);
    }
    buildPageControls(w, {0, -WINDOW_H * 0.5f + 50.0f}, 160);
    return w;
}

// The layout is built before the component is added, since the window works on the children of its
// own object. The result is nullptr when there is no parent to build under.
cWindow_Journal* cWindow_Journal::createInScene(bool isForPlayer2In, pf::Object* parentIn) {
    pf::Object* parent = parentIn ? parentIn : cGUITemplates::windowParent();
    if (!parent) return nullptr;
    return buildLayout(parent, fmt::format("Window_Journal{}", isForPlayer2In ? "_P2" : "_P1"))
        ->addComponent<cWindow_Journal>(isForPlayer2In);
}

void cWindow_Journal::onCreate() {
    if (pf::Object* o = object()) {
        mOriginalLocalScale = o->localScale();
        o->setActive(false);
    }
}

// Turns the layout's children into row records. sync walks mJournalData, so a layout with fewer
// than ten rows simply shows fewer entries per page, although the paging still counts in tens.
void cWindow_Journal::frame_BuildContent() {
    pf::Object* rows = object()->findChild(CHILD_ROWS);
    if (!rows) cUtil::log("ERROR - the journal window has no child container");
    // Without a container the size becomes 0, which also keeps the loop below from touching the
    // null pointer. With more than ten children the surplus is ignored, because the entry index of
    // a row is computed from ROWS_PER_PAGE.
    mJournalData.resize(rows ? std::min<size_t>(rows->children().size(), ROWS_PER_PAGE) : 0);
    for (size_t i = 0; i < mJournalData.size(); i++) {
        cWindow_Journal_Sub& s = mJournalData[i];
        pf::Object* row = rows->children()[i];
        s.mIndexInArray = static_cast<int>(i);
        s.mMainGameObject = row;
        s.mGameObject_100PercentCompleted = row->findChild("complete");
        s.mButton_Main =
            button_CreateFromUIImageTransform(row->findChild("mainBox"), nullptr, -1, AUDIOTYPE_NORMALCLICK);
        if (pf::Object* n = row->findChild("name")) s.mText_Name = n->getComponent<pf::Label>();
        if (pf::Object* n = row->findChild("progressValue")) s.mText_Progress = n->getComponent<pf::Label>();
        if (pf::Object* n = row->findChild("barMask/bar")) s.mProgressBar = n->getComponent<cGUIProgressBar>();
        if (pf::Object* n = row->findChild("sprite")) s.mSprite = n->getComponent<pf::Image>();
        // Remembered now, before any drawing replaces the sprite: drawShown overwrites the image,
        // and hunting rows need the template's native size again on each draw.
        if (s.mSprite) s.mSprite_OriginalSprite = s.mSprite->sprite();
        if (!s.mButton_Main || !s.mSprite)
            cUtil::log(cTextCol::red("ERROR - journal row " + std::to_string(i) + " lacks its mainBox or sprite"));
    }
}

void cWindow_Journal::frame_SetupJoypad() {
    // The list's table, but nothing lies left of a row, and close leads right to the next page.
    std::vector<Link> links = frame_ListLinks(static_cast<int>(mJournalData.size()));
    // Ids from 0 upwards are row indices, which frame_LinkButton resolves to that row's main
    // button; the named LINK_ ids stand for the frame's own buttons.
    for (Link& l : links) {
        // The cursor rests near a row's right end, by its progress.
        if (l.button >= 0) {
            l.left.clear();
            l.anchorX = 0.95f;
        }
        if (l.button == LINK_CLOSE) {
            l.down = {0, LINK_PAGEPREV};
            l.left.clear();
            l.right = {LINK_PAGENEXT};
        }
    }
    joypad_ApplyLinks(links);
}

// The range check yields nullptr for an id that belongs to no row.
cGUIButton* cWindow_Journal::frame_LinkButton(int idIn) {
    return idIn >= 0 && idIn < static_cast<int>(mJournalData.size()) ? mJournalData[size_t(idIn)].mButton_Main
                                                                     : nullptr;
}

// The order counts here. The context and skill filter are set first because sync draws from them,
// and the window is activated before syncing because sync returns at once while mIsActive is
// false. The sync passes true, so opening is the moment when a completed journal is awarded.
void cWindow_Journal::setContextAndSetActive(int contextIn, cSkillData* relatedSkillIn) {
    mContext = contextIn;
    mContext_RelatedSkillFilter = relatedSkillIn;
    fullyInit();
    // The page is kept: the next sync clamps it into the new list's pages.
    setActive(true, true);
    sync(true);
}

void cWindow_Journal::onActivated() {
    windowPosition_SetAutoMove_FromOffscreenToOnScreen();
}

// Without a window collection there is nobody to tell. A recipe list that no window is waiting on
// is closed like any other journal.
void cWindow_Journal::onDeactivated() {
    cPlayerWindowCollection* set = mUsePlayerWindowCollectionScaling;
    if (!set) return;
    // Leaving the recipe list without choosing gives the crafting window back.
    if (mContext == CONTEXT_CRAFT_CHOOSINGRECIPE && set->mRecipeChoice_Window)
        set->request_Recipe_CancelChoose();
    else
        set->closeNotify(this);
}

// The test for 1 comes first, so a value above 1 still reads "100%". Below that the cast cuts the
// fraction off: 0.999 becomes "99%", and "100%" never appears early.
std::string cWindow_Journal::progressText(float completionIn) {
    if (completionIn >= 1.0f) return "100%";
    return std::to_string(static_cast<int>(completionIn * 100.0f)) + "%";
}

// Tries three grounds in turn: the item has been found, it is equipment the player has outgrown,
// or the ITL total is at least 200. Missing player data counts as level 0 and ITL 0.
bool cWindow_Journal::itemCollecting_CanReveal(const cItemData* itemIn, const cPlayerData* playerIn) {
    if (!itemIn) return false;
    if (itemIn->mCurrentGame_HasFoundOne) return true;
    const float level = playerIn ? static_cast<float>(playerIn->mLevel) : 0.0f;
    // The threshold is 90% of the equipment level, capped at 95, and the player must be above it.
    // Equipment of level 45 gives 40.5, so it shows from player level 41; the cap lets a level 96
    // player see equipment of any level.
    if (itemIn->isEquipment() &&
        std::min(95.0f, static_cast<float>(itemIn->mDatabase_EquipmentLevel_NOTUSEDFORGAME_JUSTDATABASECALC) * 0.9f) <
            level)
        return true;
    const int itl = playerIn ? playerIn->mAttribute_Total[size_t(cMoreIndepthData::ATTRIBUTE_ITL)] : 0;
    return itl >= 200;
}

// Each title but the recipe one gets the overall completion appended, which walks the whole list
// every time sync runs, page turns included. An unknown context leaves the old title standing.
void cWindow_Journal::setTitle() {
    if (!mText_Title) return;
    const cEntity* e = mLinkedPlayer ? mLinkedPlayer->mCurrentlyControllingEntity : nullptr;
    const auto with = [&](const std::string& nameIn) {
        mText_Title->setText(nameIn + " - " + calcOverallCompletionString_Slow(mContext, e));
    };
    switch (mContext) {
    case CONTEXT_ENTITY_HUNTING:
        return with(cLanguage::JOURNAL_TITLE_ENTITY_HUNTING);
    case CONTEXT_CRAFT_CHOOSINGRECIPE:
        return mText_Title->setText(cLanguage::JOURNAL_TITLE_CHOOSE_RECIPE);
    case CONTEXT_FISHING:
        return with(cLanguage::JOURNAL_TITLE_FISHING);
    case CONTEXT_ITEMCOLLECTING:
        return with(cLanguage::JOURNAL_TITLE_ITEMCOLLECTING);
    case CONTEXT_ACHIEVEMENTS:
        return with(cLanguage::PLAYERMENU_TITLES_ACHIEVEMENTS);
    default:
        return;
    }
}

namespace {
using Row = cWindow_Journal_Sub;

// The pages each context fills; the recipes of the crafting context are gathered on the way.
int journalPageCount(int context, cSkillData* skillFilter, std::vector<cRecipeData*>& recipes) {
    using J = cWindow_Journal;
    constexpr int ROWS_PER_PAGE = J::ROWS_PER_PAGE;
    // Starting from one page, each case replaces the count with its own.
    int pages = 1;
    switch (context) {
    case J::CONTEXT_ENTITY_HUNTING:
        // Whole pages plus one for the remainder: 25 entries give 25 / 10 + 1 = 3 pages. An empty
        // list still gives 1, so there is a page to stand on.
        pages = DBEntity::mHuntingJournal_OrderedEntityData_Total / ROWS_PER_PAGE + 1;
        break;
    case J::CONTEXT_CRAFT_CHOOSINGRECIPE:
        // The call does two jobs: its result is the count, and it fills the recipes vector that
        // drawRecipeRow indexes afterwards. In the other contexts that vector stays empty.
        pages = DBRecipe::calcTotalRecipesRelatedToSkill(skillFilter, recipes) / ROWS_PER_PAGE + 1;
        break;
    case J::CONTEXT_FISHING:
        pages =
            static_cast<int>(cFishingGameManager::mFishingJournal_TotalFish_ItemDataArray.size()) / ROWS_PER_PAGE + 1;
        break;
    case J::CONTEXT_ITEMCOLLECTING:
        pages = DBItem::mItemArray_ItemCollecting_Journal_TotalCount / ROWS_PER_PAGE + 1;
        break;
    default:
        // The goals give exactly the pages they fill.
        pages = (DBAchievement::mTotal + ROWS_PER_PAGE - 1) / ROWS_PER_PAGE;
        break;
    }
    return pages;
}

// The link and the true completion are stored before deciding on the look, so a hidden creature
// has them too. Completion of 1 or more sets the completed mark.
void drawHuntingRow(Row& s, int k, const cPlayerData* p) {
    cEntityData* d = DBEntity::getSafe_HuntingJournal(k);
    s.setShown(d != nullptr);
    if (!d) return;
    const float c = cFormulaManagerBH::journal_EntityHunting_CalcCompletion(d);
    s.mLastSyncedProgress = c;
    s.mLinkedEntityData = d;
    // The entity data decides from the player data p whether its details may show; the cheat
    // setting reveals them regardless. Here p is null when the player controls no entity or one
    // without player data.
    if (d->huntingJournal_CanShowDetails(p) || cGameSettings::CHEAT_IMMORTAL)
        s.drawShown(cWindow_Journal::progressText(c), c, d->mName, d->mSprite_GUIOnly, s.mSprite_OriginalSprite,
                    cGameSettings::GUI_JOURNAL_SPRITESCALE_ENTITY_HUNTING, c >= 1.0f);
    else
        s.drawHidden();
}

// Takes the recipe from the vector that journalPageCount gathered in the same sync. An index past
// its end gives null, which hides the row.
void drawRecipeRow(Row& s, int k, const std::vector<cRecipeData*>& recipes, cEntity* e) {
    cRecipeData* r = k < static_cast<int>(recipes.size()) ? recipes[size_t(k)] : nullptr;
    s.setShown(r != nullptr);
    if (!r) return;
    // A lock the player now meets opens before its row is drawn.
    if (r->isLocked() && r->mLock && e)
        cGameChanger::lock_RequestUnlock_ReturnTrueForUnlocked(r->mLock, e, false, false);
    const float c = cFormulaManagerBH::journal_Crafting_CalcCompletion(r);
    s.mLastSyncedProgress = c;
    s.mLinkedRecipeData = r;
    // The lock is asked again because the unlock request above may just have opened it. A recipe
    // that is still locked keeps its link but shows as unknown.
    if (r->isLocked()) {
        s.drawHidden();
        return;
    }
    // A recipe without a result has no icon, and drawShown then disables the picture.
    pf::Sprite* icon = r->mResult ? r->mResult->mSprite : nullptr;
    s.drawShown(cWindow_Journal::progressText(c), c, r->getName_ForJournal(), icon, icon,
                cGameSettings::GUI_JOURNAL_SPRITESCALE_CRAFTING, c >= 1.0f);
}

// A fish is drawn as known once one has been caught. An entry without fishing data cannot have
// been caught, so it stays hidden but keeps its link.
void drawFishRow(Row& s, int k) {
    const auto& fish = cFishingGameManager::mFishingJournal_TotalFish_ItemDataArray;
    cItemData* f = k < static_cast<int>(fish.size()) ? fish[size_t(k)] : nullptr;
    s.setShown(f != nullptr);
    if (!f) return;
    const float c = cFormulaManagerBH::journal_Fishing_CalcCompletion(f->mFishingData.get());
    s.mLastSyncedProgress = c;
    s.mLinkedFishingData = f;
    if (f->mFishingData && f->mFishingData->hasCaughtOne())
        s.drawShown(cWindow_Journal::progressText(c), c, f->mItemName, f->mSprite, f->mSprite,
                    cGameSettings::GUI_JOURNAL_SPRITESCALE_FISHING, c >= 1.0f);
    else
        s.drawHidden();
}

void drawCollectingRow(Row& s, int k, const cPlayerData* p) {
    const auto& items = DBItem::mItemArray_ItemCollecting_Journal;
    // The index is checked against both the stored count and the real array size, so a count
    // larger than the array cannot read past its end.
    cItemData* t = k < DBItem::mItemArray_ItemCollecting_Journal_TotalCount && k < static_cast<int>(items.size())
                       ? items[size_t(k)]
                       : nullptr;
    s.setShown(t != nullptr);
    if (!t) return;
    // Progress here is all or nothing. An item can be revealed without having been found: it then
    // shows its name and picture with an empty bar, the not-found text and no completed mark.
    const bool found = t->mCurrentGame_HasFoundOne;
    s.mLastSyncedProgress = found ? 1.0f : 0.0f;
    s.mLinkedItemCollectingData = t;
    if (cWindow_Journal::itemCollecting_CanReveal(t, p))
        s.drawShown(found ? cLanguage::JOURNAL_FOUNDITEM : cLanguage::JOURNAL_NOTFOUNDITEM, found ? 1.0f : 0.0f,
                    t->mItemName, t->mSprite, t->mSprite, cGameSettings::GUI_JOURNAL_SPRITESCALE_FISHING, found);
    else
        s.drawHidden();
}

// Achievements have no unknown look, progress text or picture: each shows its name, with a bar
// that is either empty or full. The flag read here is the saved one, while sync_AwardCompletion
// tests the session flag.
void drawAchievementRow(Row& s, int k) {
    cAchievementData* a = k < DBAchievement::mTotal ? DBAchievement::getSafe(k) : nullptr;
    s.setShown(a != nullptr);
    if (!a) return;
    const bool done = a->mHasBeenAchieved_OnceAndSaved;
    s.mLastSyncedProgress = done ? 1.0f : 0.0f;
    s.mLinkedAchievementData = a;
    s.drawShown("", done ? 1.0f : 0.0f, a->mName, nullptr, nullptr, {1, 1}, done);
}
} // namespace

// Redraws the window from current data and can be called at any time: it does nothing while the
// window is closed or has no linked player.
void cWindow_Journal::sync(bool isFirstTime) {
    if (!mIsActive || !mLinkedPlayer) return;
    if (cPlayerWindowCollection* set = mUsePlayerWindowCollectionScaling; set && set->mWindow_SmartBoxMain)
        set->mWindow_SmartBoxMain->setSomethingChanged_ForceSyncSmartBoxes_();
    fullyInit();
    // The context constants run from 1 to 5 without gaps, so this range check means that the
    // default branch of the switch below is reached by achievements alone.
    if (mContext < CONTEXT_ENTITY_HUNTING || mContext > CONTEXT_ACHIEVEMENTS) return;
    setTitle();
    cEntity* e = mLinkedPlayer->mCurrentlyControllingEntity;
    const cPlayerData* p = e ? e->mPlayerData : nullptr;
    // Rebuilt on each sync, so recipes learned or filtered differently since the last draw are
    // picked up.
    std::vector<cRecipeData*> recipes;
    // Must come before getCurrentPage: setting the maximum brings a page kept from a longer list
    // back into range, and the first entry index is computed from it.
    mPageSystem->setMaxPages(journalPageCount(mContext, mContext_RelatedSkillFilter, recipes));
    mPageSystem->setText();
    const int first = mPageSystem->getCurrentPage() * ROWS_PER_PAGE;
    for (cWindow_Journal_Sub& s : mJournalData) {
        // The entry index is the page start plus the row's place: on page 2, counted from 0, row 3
        // shows entry 23.
        const int k = first + s.mIndexInArray;
        switch (mContext) {
        case CONTEXT_ENTITY_HUNTING:
            drawHuntingRow(s, k, p);
            break;
        case CONTEXT_CRAFT_CHOOSINGRECIPE:
            drawRecipeRow(s, k, recipes, e);
            break;
        case CONTEXT_FISHING:
            drawFishRow(s, k);
            break;
        case CONTEXT_ITEMCOLLECTING:
            drawCollectingRow(s, k, p);
            break;
        default:
            drawAchievementRow(s, k);
            break;
        }
    }
    if (isFirstTime) sync_AwardCompletion();
}

// Passes false, so a count that changes while the journal is open refreshes the rows without
// awarding anything.
void cWindow_Journal::syncIfActiveAndHasContext(int contextIn) {
    if (mIsActive && mContext == contextIn) sync(false);
}

// Walks the full list of the current context, not just the visible page, and stops at the first
// incomplete entry. The recipe and achievement contexts match no branch and do nothing.
void cWindow_Journal::sync_AwardCompletion() const {
    using A = DBAchievementBH;
    // Tested before the walk, so the list is not searched again once the achievement is marked for
    // this session. A null achievement counts as not open.
    const auto open = [](const cAchievementData* a) { return a && !a->mHasBeenAchieved_ThisSession; };
    if (mContext == CONTEXT_ITEMCOLLECTING && open(A::aJournalComplete_Item)) {
        const auto& items = DBItem::mItemArray_ItemCollecting_Journal;
        const int n = DBItem::mItemArray_ItemCollecting_Journal_TotalCount;
        // An index past the array or a null entry counts as not found and blocks the award, just
        // like an item the player lacks.
        for (int i = 0; i < n; i++)
            if (i >= static_cast<int>(items.size()) || !items[size_t(i)] || !items[size_t(i)]->mCurrentGame_HasFoundOne)
                return;
        DBAchievement::processAchievement(A::aJournalComplete_Item, true);
    } else if (mContext == CONTEXT_ENTITY_HUNTING && open(A::aJournalComplete_Hunting)) {
        // Goes through the whole entity database and skips what is not flagged for the hunting
        // journal, rather than using the ordered list the rows are drawn from.
        for (int i = 0; i < DBEntity::mTotal; i++) {
            const cEntityData* e = DBEntity::getSafe(i);
            if (e && e->mHuntingJournal_IncludedInHuntingJournal &&
                cFormulaManagerBH::journal_EntityHunting_CalcCompletion(e) < 1.0f)
                return;
        }
        DBAchievement::processAchievement(A::aJournalComplete_Hunting, true);
    } else if (mContext == CONTEXT_FISHING && open(A::aJournalComplete_Fishing) &&
               cFishingGameManager::fishingJournal_HaveAllEntriesBeenComplete_Slow()) {
        DBAchievement::processAchievement(A::aJournalComplete_Fishing, true);
    }
}

// Counts finished entries against the list's total. Null entries stay in the total without ever
// being counted, so they hold the result below 100%. The recipe context falls to the default and
// gives an empty string.
std::string cWindow_Journal::calcOverallCompletionString_Slow(int contextIn, const cEntity*) {
    int total = 0;
    int count = 0;
    switch (contextIn) {
    case CONTEXT_ENTITY_HUNTING:
        total = DBEntity::mHuntingJournal_OrderedEntityData_Total;
        for (int i = 0; i < total; i++)
            if (const cEntityData* d = DBEntity::getSafe_HuntingJournal(i);
                d && cFormulaManagerBH::journal_EntityHunting_CalcCompletion(d) >= 1.0f)
                count++;
        break;
    case CONTEXT_FISHING:
        total = static_cast<int>(cFishingGameManager::mFishingJournal_TotalFish_ItemDataArray.size());
        for (const cItemData* f : cFishingGameManager::mFishingJournal_TotalFish_ItemDataArray)
            if (f && f->mFishingData &&
                cFormulaManagerBH::journal_Fishing_CalcCompletion(f->mFishingData.get()) >= 1.0f)
                count++;
        break;
    case CONTEXT_ITEMCOLLECTING:
        total = DBItem::mItemArray_ItemCollecting_Journal_TotalCount;
        for (int i = 0; i < total && i < static_cast<int>(DBItem::mItemArray_ItemCollecting_Journal.size()); i++)
            if (const cItemData* t = DBItem::mItemArray_ItemCollecting_Journal[size_t(i)];
                t && t->mCurrentGame_HasFoundOne)
                count++;
        break;
    case CONTEXT_ACHIEVEMENTS:
        total = DBAchievement::mTotal;
        for (int i = 0; i < total; i++)
            if (const cAchievementData* a = DBAchievement::getSafe(i); a && a->mHasBeenAchieved_OnceAndSaved) count++;
        break;
    default:
        return {};
    }
    // Also catches a total of 0, which would otherwise divide by zero below. With 3 of 8 entries
    // complete the ratio is 0.375 and the text "37%".
    if (count >= total) return cTextCol::gold("100%");
    return std::to_string(cUtil::floatToPercentInt(static_cast<float>(count) / static_cast<float>(total))) + "%";
}

// The null test on bIn is needed because a row lacking its mainBox may hold a null button, which a
// null argument would match. The pointer returned points into mJournalData, so it lasts until that
// vector is resized.
cWindow_Journal_Sub* cWindow_Journal::getJournalSub_FromGUIButton(const cGUIButton* bIn) {
    for (cWindow_Journal_Sub& s : mJournalData)
        if (bIn && s.mButton_Main == bIn) return &s;
    return nullptr;
}

// A click on a row counts as handled in every context, even though only the recipe list acts on it
// by passing the linked recipe to the window collection.
bool cWindow_Journal::frame_HandleOwnClick(cGUIButton* bIn, cClickInfo*) {
    cWindow_Journal_Sub* s = getJournalSub_FromGUIButton(bIn);
    if (!s) return false;
    if (mContext == CONTEXT_CRAFT_CHOOSINGRECIPE && s->mLinkedRecipeData && mUsePlayerWindowCollectionScaling)
        mUsePlayerWindowCollectionScaling->request_Recipe_SetChosen(s->mLinkedRecipeData);
    return true;
}

// The first row is used if the last sync left it shown; on a page without entries its mIsActive is
// false, and the cursor goes to the next-page button instead.
cGUIButton* cWindow_Journal::joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) {
    if (!mJournalData.empty() && mJournalData[0].mIsActive && mJournalData[0].mButton_Main)
        return mJournalData[0].mButton_Main;
    return mPageSystem->mButton_PageNext;
}
