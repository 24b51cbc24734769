/*
 * Lays out a paged list window as a tree of named objects, then finds those objects by the same
 * names and keeps them in row records. sync() reads the creature data of the entity the linked
 * player controls and writes it into the rows, which hold an index but no creature pointer. A
 * click turns that index and the current page back into a creature, closes this window and passes
 * the creature to the manage window. The layout has to exist before the content is built, and the
 * rows before sync() can fill them.
 */
#include "menus/cWindow_CreatureParty.h"

#include <fmt/format.h>
#include <string>

#include "core/cGameSettings.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "entities/DBEntity.h"
#include "entities/cCreatureParty.h"
#include "entities/cEntity.h"
#include "entities/cEntityData.h"
#include "entities/cPlayer.h"
#include "entities/cPlayerData.h"
#include "menus/cWindow_CreatureManage.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "rules/cGameChanger.h"
#include "text/cLanguage.h"
#include "ui/cGUIButton.h"
#include "ui/cGUITemplates.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/messages/cGUIPageSystem.h"

namespace {
constexpr float WINDOW_W = 520.0f;
constexpr float WINDOW_H = 740.0f;
constexpr float ROW_H = 52.0f;

// The label starts empty: the caption on the move-all button is written by frame_BuildContent(),
// the row texts by setValue().
pf::Label* label(pf::Object* parent, const char* name, pf::Vec2 size, pf::Vec2 at, float font) {
    auto* l = cGUITemplates::rectChild(parent, name, size, at)->addComponent<pf::Label>("");
    l->setFontSize(font);
    l->setColor({240, 236, 224, 255});
    return l;
}
} // namespace

// A party member exists as an entity, so death comes from its mIsDead flag and the picture from
// its entity data. Without creature data the row keeps its old text; sync() hides rows that have
// no member, so stale text does not show.
void cWindow_CreatureParty_Sub::setValue(const cEntity* e) {
    const cCreatureParty* c = e ? e->mCreaturePartyData : nullptr;
    if (!c) return;
    if (mText_Level) mText_Level->setText(cLanguage::GUI_CREATURES_LEVEL + std::to_string(c->mLevel));
    if (mText_Name) mText_Name->setText(e->mIsDead ? cTextCol::red(c->mName) : c->mName);
    if (mEntitySprite)
        mEntitySprite->setSprite(e->mIsDead ? DBEntity::mSprite_CreatureGUIOnly_Dead
                                            : (e->mEntityData ? e->mEntityData->mSprite_GUIOnly : nullptr));
}

// A stored creature is read without an entity, so there is no mIsDead to ask: stored health of 0
// or less counts as dead. Level, name colour and picture otherwise follow the entity overload, so
// a change to how a row looks belongs in both.
void cWindow_CreatureParty_Sub::setValue(const cCreatureParty* c) {
    if (!c) return;
    const bool dead = c->mStatHP_Stored <= 0.0f;
    if (mText_Level) mText_Level->setText(cLanguage::GUI_CREATURES_LEVEL + std::to_string(c->mLevel));
    if (mText_Name) mText_Name->setText(dead ? cTextCol::red(c->mName) : c->mName);
    if (mEntitySprite)
        mEntitySprite->setSprite(dead ? DBEntity::mSprite_CreatureGUIOnly_Dead
                                      : (c->mEntityData ? c->mEntityData->mSprite_GUIOnly : nullptr));
}

cWindow_CreatureParty::cWindow_CreatureParty(bool isForPlayer2In)
    : cWindow_CharacterFrame(0.0f, 0.5f), mPageSystem(std::make_unique<cGUIPageSystem>()),
      mIsForPlayer2(isForPlayer2In) {
    mWindowType = WINDOWTYPE_NONCRITICAL;
    // Both seats share this one pointer, so it names the window constructed last.
    mSpecificClassInstance = this;
}

cWindow_CreatureParty::~cWindow_CreatureParty() {
    // The comparison matters when a newer window has taken the pointer over: destroying the older
    // one must not clear it.
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

pf::Object* cWindow_CreatureParty::buildLayout(pf::Object* parentIn, const std::string& nameIn) {
    pf::Object* w = buildFrameLayout(parentIn, nameIn, {WINDOW_W, WINDOW_H});
    cGUITemplates::guiImage(
        cGUITemplates::rectChild(w, "imgSubBkg", {WINDOW_W - 30.0f, ROW_H * ROWS_PER_PAGE + 10}, {0, 20}),
        "gui_subBackdrop", {56, 50, 46, 255});
    pf::Object* rows = cGUITemplates::rectChild(w, CHILD_ROWS, {WINDOW_W - 40.0f, ROW_H * ROWS_PER_PAGE}, {0, 20});
    addPageFader(rows);
    // The rows are made from top to bottom, and frame_BuildContent() picks them up by child
    // position, so this order decides which creature index a row shows.
    for (int i = 0; i < ROWS_PER_PAGE; i++) {
        // Centres the rows on the container: with ten rows of 52, row 0 sits at 4.5 * 52 = 234 and
        // row 9 at -234.
        const float y = (float(ROWS_PER_PAGE - 1) * 0.5f - float(i)) * ROW_H;
        pf::Object* row =
            cGUITemplates::rectChild(rows, "row" + std::to_string(i), {WINDOW_W - 40.0f, ROW_H - 6}, {0, y});
        cGUITemplates::guiImage(cGUITemplates::rectChild(row, "mainBox", {WINDOW_W - 120.0f, ROW_H - 6}, {-40, 0}),
                                "gui_row", {70, 60, 52, 255});
        cGUITemplates::guiImage(cGUITemplates::rectChild(row, "manage", {60, ROW_H - 10}, {WINDOW_W * 0.5f - 60.0f, 0}),
                                "gui_buttonManage", {92, 74, 48, 255});
        cGUITemplates::rectChild(row, "entitySprite", {40, 40}, {-WINDOW_W * 0.5f + 50.0f, 0})
            ->addComponent<pf::Image>();
        label(row, "name", {240, ROW_H - 10}, {-60, 0}, 22);
        label(row, "level", {100, ROW_H - 10}, {110, 0}, 20);
    }
    pf::Object* moveAll =
        cGUITemplates::rectChild(w, CHILD_MOVEALL, {120, 44}, {WINDOW_W * 0.5f - 90.0f, -WINDOW_H * 0.5f + 50.0f});
    cGUITemplates::guiImage(moveAll, "gui_buttonMoveAll", {92, 74, 48, 255});
    // Named on the button: without its picture it would be a bare box nobody dares to press.
    pf::Label* moveAllText = label(moveAll, "text", {116, 40}, {0, 0}, 20);
    moveAllText->align = pf::TextAlign::Center;
    moveAllText->verticalAlign = pf::TextVAlign::Middle;
    // The page controls keep clear of the move-all button at their right.
    buildPageControls(w, {-70, -WINDOW_H * 0.5f + 50.0f}, 130);
    return w;
}

cWindow_CreatureParty* cWindow_CreatureParty::createInScene(bool isForPlayer2In, pf::Object* parentIn) {
    pf::Object* parent = parentIn ? parentIn : cGUITemplates::windowParent();
    if (!parent) return nullptr;
    // The whole layout stands before the component is added, and the suffix keeps the two seats'
    // windows apart by name.
    return buildLayout(parent, fmt::format("Window_CreatureParty{}", isForPlayer2In ? "_P2" : "_P1"))
        ->addComponent<cWindow_CreatureParty>(isForPlayer2In);
}

void cWindow_CreatureParty::onCreate() {
    if (pf::Object* o = object()) {
        // The scale is recorded as laid out, and the window then starts hidden; its rows are not
        // filled until it is activated.
        mOriginalLocalScale = o->localScale();
        o->setActive(false);
    }
}

void cWindow_CreatureParty::frame_BuildContent() {
    pf::Object* o = object();
    if (pf::Object* m = o->findChild(CHILD_MOVEALL)) {
        mButton_MoveAll = button_CreateFromUIImageTransform(m, nullptr, -1, AUDIOTYPE_NORMALCLICK);
        if (pf::Object* t = m->findChild("text"))
            if (auto* l = t->getComponent<pf::Label>()) l->setText(cLanguage::GUI_CREATURES_MOVETOSTORAGE);
    }
    if (pf::Object* b = o->findChild("imgSubBkg")) mImage_SubBackground = b->getComponent<pf::Image>();
    pf::Object* rows = o->findChild(CHILD_ROWS);
    if (!rows) cUtil::log("ERROR - the creature party window has no child container");
    // Takes ten rows at most, fewer if the container holds fewer. With no container the vector
    // stays empty, so the loops over it do nothing and the joypad falls back to the page button.
    mCreaturePartyData.resize(rows ? std::min<size_t>(rows->children().size(), ROWS_PER_PAGE) : 0);
    for (size_t i = 0; i < mCreaturePartyData.size(); i++) {
        cWindow_CreatureParty_Sub& s = mCreaturePartyData[i];
        pf::Object* row = rows->children()[i];
        // The index is the row's only tie to the data: on page 0 it is the party index, on a
        // storage page it is added to the page's base.
        s.mIndexInArray = static_cast<int>(i);
        s.mMainGameObject = row;
        s.mButton_Main =
            button_CreateFromUIImageTransform(row->findChild("mainBox"), nullptr, -1, AUDIOTYPE_NORMALCLICK);
        s.mButton_Manage =
            button_CreateFromUIImageTransform(row->findChild("manage"), nullptr, -1, AUDIOTYPE_NORMALCLICK);
        if (pf::Object* x = row->findChild("name")) s.mText_Name = x->getComponent<pf::Label>();
        if (pf::Object* x = row->findChild("level")) s.mText_Level = x->getComponent<pf::Label>();
        if (pf::Object* x = row->findChild("entitySprite")) s.mEntitySprite = x->getComponent<pf::Image>();
    }
}

void cWindow_CreatureParty::setTitle(const std::string& titleIn) {
    if (mText_Title) mText_Title->setText(titleIn);
}

// Meaningful from page 1 up: page 1 gives 0 and page 3 gives 20, but page 0 would give -10. Both
// callers deal with the party page separately before using the result.
int cWindow_CreatureParty::calcStorageBaseIndexFromPage() {
    return ROWS_PER_PAGE * (mPageSystem->getCurrentPage() - 1);
}

void cWindow_CreatureParty::onActivated() {
    // The rows are filled before the slide starts, so the window already shows current data as it
    // moves in.
    sync();
    windowPosition_SetAutoMove_FromOffscreenToOnScreen();
}

void cWindow_CreatureParty::sync() {
    if (!mIsActive || !mLinkedPlayer) return;
    cEntity* e = mLinkedPlayer->mCurrentlyControllingEntity;
    cPlayerData* p = e ? e->mPlayerData : nullptr;
    // Without player data nothing is redrawn: the page limit, title and rows stay as they were.
    if (!p) return;
    frame_TellDetailPanels();
    // Has to stay ahead of the code below, which uses the page system, the labels and the rows.
    fullyInit();
    // One party page, then ten stored creatures a page, with an empty storage page always there to turn to.
    const int pages = (p->mCreatureParty_Storage_Total - 1) / ROWS_PER_PAGE + 2;
    // Integer division rounds toward zero, so an empty storage gives -1 / 10 + 2 = 2 pages: the
    // party and one blank storage page. Ten stored creatures still give 2, and the eleventh makes
    // it 3.
    mPageSystem->setMaxPages(pages);
    const int page = mPageSystem->getCurrentPage();
    if (page == 0) {
        setTitle(cLanguage::GUI_CREATUREPARTYWINDOW_PAGETITLE_CURRENTPARTY);
        mPageSystem->setText(cLanguage::GUI_CREATURES_PARTYSIZE + std::to_string(p->mCreatureParty_EntityList_Total) +
                                 "/" + std::to_string(p->mCreatureParty_EntityList_MaxCalculated),
                             false);
        if (mImage_SubBackground) mImage_SubBackground->setColor({255, 255, 255, 255});
        for (cWindow_CreatureParty_Sub& s : mCreaturePartyData) {
            // The count is tested before the lookup, so a row past the end of the party gets null
            // and is hidden. With three members, rows 3 to 9 disappear.
            cEntity* member = s.mIndexInArray < p->mCreatureParty_EntityList_Total
                                  ? p->creatureParty_GetSafe(s.mIndexInArray)
                                  : nullptr;
            if (s.mMainGameObject) s.mMainGameObject->setActive(member != nullptr);
            if (member) s.setValue(member);
        }
        // Leaving here keeps the storage code below from running with the negative base of page 0.
        return;
    }
    setTitle(cLanguage::GUI_CREATUREPARTYWINDOW_PAGETITLE_CREATURESTORAGE);
    // The party page is left out of the numbering: with 11 stored creatures pages is 3, and the
    // first storage page reads 1/2.
    mPageSystem->setText(cLanguage::GUI_CREATURES_STORAGE + std::to_string(page) + "/" + std::to_string(pages - 1),
                         false);
    // An alpha of 77 out of 255, about 30 percent, sets storage pages apart; the party branch puts
    // it back to full.
    if (mImage_SubBackground) mImage_SubBackground->setColor({255, 255, 255, 77});
    const int base = calcStorageBaseIndexFromPage();
    for (cWindow_CreatureParty_Sub& s : mCreaturePartyData) {
        // On page 2 the base is 10, so row 3 stands for storage index 13. With only 12 creatures
        // stored that is past the end, and the row is hidden.
        const int k = base + s.mIndexInArray;
        cCreatureParty* c = k < p->mCreatureParty_Storage_Total ? p->creatureParty_Storage_GetSafe(k) : nullptr;
        if (s.mMainGameObject) s.mMainGameObject->setActive(c != nullptr);
        if (c) s.setValue(c);
    }
}

// Returns true once the button proves to be one of this window's own, even if there turns out to
// be nothing to open, and false for a button it does not know.
bool cWindow_CreatureParty::frame_HandleOwnClick(cGUIButton* bIn, cClickInfo*) {
    cEntity* e = mLinkedPlayer ? mLinkedPlayer->mCurrentlyControllingEntity : nullptr;
    // The second test covers a layout without the move-all button: its pointer is then null, and a
    // null bIn would otherwise match it.
    if (bIn == mButton_MoveAll && mButton_MoveAll) {
        cGameChanger::creatureParty_RequestRemoveFromParty_All(e);
        // Redraws straight after the request, so the rows show what the party and storage hold by
        // then.
        sync();
        return true;
    }
    for (cWindow_CreatureParty_Sub& s : mCreaturePartyData) {
        // Both buttons of a row lead to the same place, so pressing the box or its manage button
        // makes no difference.
        if (bIn != s.mButton_Main && bIn != s.mButton_Manage) continue;
        cPlayerData* p = e ? e->mPlayerData : nullptr;
        cWindow_CreatureManage* manage =
            mUsePlayerWindowCollectionScaling ? mUsePlayerWindowCollectionScaling->mWindow_CreatureManage : nullptr;
        if (!p || !manage) return true;
        if (mPageSystem->getCurrentPage() > 0) {
            // The row is resolved against the data as it is now, not as it was last drawn. If no
            // creature is found, the list stays open and the click still counts as handled.
            if (cCreatureParty* c =
                    p->creatureParty_Storage_GetSafe(calcStorageBaseIndexFromPage() + s.mIndexInArray)) {
                setActive(false, true);
                manage->setSyncedCreatureStorage(c, true);
            }
        } else if (cEntity* member = p->creatureParty_GetSafe(s.mIndexInArray)) {
            // The member has been looked up before the list closes, so the manage window opens on
            // a known creature.
            setActive(false, true);
            manage->setSyncedEntity(member, true);
        }
        return true;
    }
    return false;
}

// Rows are the window's buttons 0..9 (their manage buttons); then move all.
cGUIButton* cWindow_CreatureParty::frame_LinkButton(int idIn) {
    // The check uses the number of rows actually built, so an id for a row that was not built
    // gives null. Move all keeps id 10 however many rows there are.
    if (idIn >= 0 && idIn < static_cast<int>(mCreaturePartyData.size()))
        return mCreaturePartyData[size_t(idIn)].mButton_Manage;
    if (idIn == ROWS_PER_PAGE) return mButton_MoveAll;
    return nullptr;
}

void cWindow_CreatureParty::frame_SetupJoypad() {
    const int n = static_cast<int>(mCreaturePartyData.size());
    constexpr int MOVEALL = ROWS_PER_PAGE;
    std::vector<Link> links;
    // Filled from the last row to the first, so a way up from the page buttons names the lowest
    // row first: 9, 8, down to 0.
    std::vector<int> allRowsUp;
    for (int i = n - 1; i >= 0; i--)
        allRowsUp.push_back(i);
    for (int i = 0; i < n; i++) {
        Link l{i};
        l.up = {i > 0 ? i - 1 : LINK_CLOSE};
        // The last row has no next row to name, so its way down holds the page button alone.
        l.down = i + 1 < n ? std::vector<int>{i + 1, LINK_PAGENEXT} : std::vector<int>{LINK_PAGENEXT};
        l.right = {LINK_RIGHTWINDOWS};
        links.push_back(l);
    }
    links.push_back({LINK_PAGENEXT, allRowsUp, {MOVEALL, LINK_CLOSE}, {LINK_PAGEPREV}, {LINK_RIGHTWINDOWS}});
    links.push_back({LINK_PAGEPREV, allRowsUp, {LINK_CLOSE}, {LINK_PAGENEXT}, {LINK_PAGENEXT}});
    links.push_back({MOVEALL, {LINK_PAGENEXT}, {0, LINK_PAGEPREV}, {LINK_CLOSE, LINK_PAGEPREV}, {LINK_RIGHTWINDOWS}});
    links.push_back({LINK_CLOSE, {LINK_PAGEPREV}, {0, LINK_PAGEPREV}, {}, {MOVEALL, LINK_PAGENEXT}, true});
    joypad_ApplyLinks(links);
}

// Rows fill from the top, so a hidden row 0 means the page is empty, as on a blank storage page.
// The page button then takes the cursor instead of an invisible row.
cGUIButton* cWindow_CreatureParty::joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) {
    if (!mCreaturePartyData.empty() && mCreaturePartyData[0].mMainGameObject &&
        mCreaturePartyData[0].mMainGameObject->activeSelf())
        return mCreaturePartyData[0].mButton_Manage;
    return mPageSystem->mButton_PageNext;
}
