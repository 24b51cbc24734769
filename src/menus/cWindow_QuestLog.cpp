/*
 * Shows a player's quests in pages of rows. buildLayout creates the plain objects,
 * frame_BuildContent finds them again by child name and caches each row's labels and buttons, and
 * sync writes one page of DBQuest's list into those rows. Each row remembers the quest it was last
 * given, and a click is resolved through that link, so a row does nothing until a sync has filled
 * it. The child names and the order of the rows tie layout and lookup together and must be changed
 * on both sides at once.
 */
#include "menus/cWindow_QuestLog.h"

#include <algorithm>
#include <fmt/format.h>

#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "rules/cGameChanger.h"
#include "story/DBQuest.h"
#include "story/cQuestData.h"
#include "text/cLanguage.h"
#include "ui/cClickInfo.h"
#include "ui/cGUITemplates.h"
#include "ui/cPlayerWindowCollection.h"
#include "ui/input/cGUIButton_InvSlot.h"
#include "ui/messages/cGUIPageSystem.h"

namespace {
constexpr float WINDOW_W = 560.0f;
constexpr float WINDOW_H = 640.0f;
constexpr float ROW_H = 56.0f;
constexpr float ROW_W = WINDOW_W - 40.0f;
} // namespace

std::string cWindow_QuestLog_Sub::titleFor(const cQuestData* q) {
    if (!q) return "";
    const cQuestData* at = q->mQuestCurrentlyAtNode;
    return !at || at == q ? q->mTitle : at->mTitle;
}

void cWindow_QuestLog_Sub::setActive(bool valIn) {
    if (mGameObjectMain) mGameObjectMain->setActive(valIn);
    mLinkedQuest = nullptr;
}

void cWindow_QuestLog_Sub::setValue(cQuestData* q) {
    // Has to come before the link is stored: setActive clears mLinkedQuest even when it shows the
    // row.
    setActive(q != nullptr);
    if (!q) return;
    mLinkedQuest = q;
    if (mText_Title) mText_Title->setText(titleFor(q));
    // Asked of the quest record itself, not of the current node whose title is shown.
    const bool complete = q->isComplete_CallOnMainNodeOnly();
    if (mImage_Complete) mImage_Complete->setActive(complete);
    if (mObject_Map) mObject_Map->setActive(!complete);
}

cWindow_QuestLog::cWindow_QuestLog(bool isForPlayer2In)
    : cWindow_CharacterFrame(0.0f, 0.5f), mPageSystem(std::make_unique<cGUIPageSystem>()),
      mIsForPlayer2(isForPlayer2In) {}

cWindow_QuestLog::~cWindow_QuestLog() = default;

pf::Object* cWindow_QuestLog::buildLayout(pf::Object* parentIn, const std::string& nameIn) {
    pf::Object* w = buildFrameLayout(parentIn, nameIn, {WINDOW_W, WINDOW_H});
    pf::Object* rows = cGUITemplates::rectChild(w, CHILD_ROWS, {ROW_W, ROW_H * ROWS_PER_PAGE}, {0, 20});
    addPageFader(rows);
    for (int i = 0; i < ROWS_PER_PAGE; i++) {
        // Spreads the rows evenly around the container's centre, the first at the top: with 8 rows
        // of 56, row 0 sits at 3.5 * 56 = 196 and row 7 at -196.
        const float y = (float(ROWS_PER_PAGE - 1) * 0.5f - float(i)) * ROW_H;
        pf::Object* row = cGUITemplates::rectChild(rows, "row" + std::to_string(i), {ROW_W, ROW_H - 6}, {0, y});
        // With ROW_W at 520 the main box covers -260 to 190 and the map button 204 to 260, so the
        // two click areas do not overlap. The title starts at -210, just right of the complete
        // mark, which ends at -223.
        cGUITemplates::rectChild(row, "mainBox", {ROW_W - 70.0f, ROW_H - 6}, {-35.0f, 0})
            ->addComponent<pf::Image>()
            ->setColor({70, 60, 52, 255});
        auto* l = cGUITemplates::rectChild(row, "title", {ROW_W - 140.0f, ROW_H - 12}, {-20.0f, 0})
                      ->addComponent<pf::Label>("");
        l->setFontSize(24);
        l->setColor({240, 236, 224, 255});
        cGUITemplates::rectChild(row, "imgComplete", {30, 30}, {-ROW_W * 0.5f + 22.0f, 0})
            ->addComponent<pf::Image>()
            ->setColor({110, 200, 90, 255});
        pf::Object* map = cGUITemplates::rectChild(row, "buttonMap", {56, ROW_H - 6}, {ROW_W * 0.5f - 28.0f, 0});
        map->addComponent<pf::Image>()->setColor({60, 96, 130, 255});
        auto* m = cGUITemplates::rectChild(map, "text", {50, ROW_H - 12})->addComponent<pf::Label>("图");
        m->setFontSize(24);
        m->setColor({240, 236, 224, 255});
        m->align = pf::TextAlign::Center;
    }
    buildPageControls(w, {0, -WINDOW_H * 0.5f + 50.0f}, 160);
    return w;
}

cWindow_QuestLog* cWindow_QuestLog::createInScene(bool isForPlayer2In, pf::Object* parentIn) {
    pf::Object* parent = parentIn ? parentIn : cGUITemplates::windowParent();
    if (!parent) return nullptr;
    // The window component goes on last, when its rows and page controls already exist.
    return buildLayout(parent, fmt::format("Window_QuestLog{}", isForPlayer2In ? "_P2" : "_P1"))
        ->addComponent<cWindow_QuestLog>(isForPlayer2In);
}

void cWindow_QuestLog::onCreate() {
    if (pf::Object* o = object()) {
        // The layout's own scale is noted first, then the window stays hidden until it is opened.
        mOriginalLocalScale = o->localScale();
        o->setActive(false);
    }
}

void cWindow_QuestLog::frame_BuildContent() {
    pf::Object* rows = object()->findChild(CHILD_ROWS);
    // The row count comes from the layout, not from ROWS_PER_PAGE, so paging and joypad links
    // follow however many children the container has. Without a container there are no rows.
    mQuestLogSubs.resize(rows ? rows->children().size() : 0);
    for (size_t i = 0; i < mQuestLogSubs.size(); i++) {
        cWindow_QuestLog_Sub& s = mQuestLogSubs[i];
        pf::Object* row = rows->children()[i];
        s.mGameObjectMain = row;
        s.mButton_Main =
            button_CreateFromUIImageTransform(row->findChild("mainBox"), nullptr, -1, AUDIOTYPE_NORMALCLICK);
        s.mObject_Map = row->findChild("buttonMap");
        s.mButton_Map = button_CreateFromUIImageTransform(s.mObject_Map, nullptr, -1, AUDIOTYPE_NORMALCLICK);
        s.mImage_Complete = row->findChild("imgComplete");
        if (pf::Object* t = row->findChild("title")) s.mText_Title = t->getComponent<pf::Label>();
    }
}

// Rows' main buttons are 0..n-1, their map buttons n..2n-1.
cGUIButton* cWindow_QuestLog::frame_LinkButton(int idIn) {
    // With 8 rows, id 3 is the main button of row 3 and id 11 its map button; ids outside 0 to 15
    // give null. frame_SetupJoypad numbers its links the same way.
    const int n = static_cast<int>(mQuestLogSubs.size());
    if (idIn >= 0 && idIn < n) return mQuestLogSubs[size_t(idIn)].mButton_Main;
    if (idIn >= n && idIn < 2 * n) return mQuestLogSubs[size_t(idIn - n)].mButton_Map;
    return nullptr;
}

void cWindow_QuestLog::frame_SetupJoypad() {
    const int n = static_cast<int>(mQuestLogSubs.size());
    std::vector<int> upFromPages;
    // Candidates are tried in order, so listing the bottom row first makes "up" from the page
    // buttons land on the lowest row shown. With three quests on the page, rows 7 to 3 are passed
    // over and row 2 is taken.
    for (int i = n - 1; i >= 0; i--)
        upFromPages.push_back(i);
    std::vector<Link> links;
    for (int i = 0; i < n; i++) {
        const int map = n + i;
        // Serves both columns: in row 2 of 8 the main button 2 leads to 3 and the map button 10 to
        // 11. The last row has only the next-page button below it, which is also the fallback when
        // the next row is hidden.
        const auto down = [&](int idIn) {
            return i + 1 < n ? std::vector<int>{idIn + 1, LINK_PAGENEXT} : std::vector<int>{LINK_PAGENEXT};
        };
        // The cursor rests on a row's title, left of its map button.
        Link main{i, {i > 0 ? i - 1 : LINK_CLOSE}, down(i), {}, {map}};
        main.anchorX = 0.6f;
        links.push_back(main);
        links.push_back({map, {i > 0 ? map - 1 : LINK_CLOSE}, down(map), {i}, {LINK_RIGHTWINDOWS}});
    }
    links.push_back({LINK_PAGENEXT, upFromPages, {LINK_CLOSE}, {LINK_PAGEPREV}, {LINK_RIGHTWINDOWS}});
    links.push_back({LINK_PAGEPREV, upFromPages, {LINK_CLOSE}, {LINK_PAGENEXT}, {LINK_PAGENEXT}});
    // Down from the close button goes to the first row, or to the previous-page button when the
    // page shows no rows.
    links.push_back({LINK_CLOSE, {LINK_PAGEPREV}, {0, LINK_PAGEPREV}, {}, {LINK_PAGENEXT}});
    joypad_ApplyLinks(links);
}

void cWindow_QuestLog::onActivated() {
    // Filled before the slide starts, so the window comes in with current rows.
    sync();
    windowPosition_SetAutoMove_FromOffscreenToOnScreen();
}

std::string cWindow_QuestLog::frame_FixedTitle() const {
    return cLanguage::PLAYERMENU_TITLES_QUEST_LOG;
}

void cWindow_QuestLog::sync() {
    // This is also the page system's callback, so it has to tolerate being called while the window
    // is closed or has no player.
    if (!mIsActive || !mLinkedPlayer) return;
    frame_TellDetailPanels();
    fullyInit();
    if (mText_Title) mText_Title->setText(frame_FixedTitle());
    const auto list = DBQuest::getCurrentQuests_ActiveFirst();
    // A missing list counts as no quests; the rows then get null and hide.
    const int total = list ? static_cast<int>(list->size()) : 0;
    // Keeps the page size at 1 or more even if the layout has no rows.
    const int perPage = std::max(1, static_cast<int>(mQuestLogSubs.size()));
    // No quest gives no page: the label then reads page 1 of 0.
    mPageSystem->setMaxPages(total, perPage);
    mPageSystem->setText();
    // Pages count from 0. With 19 quests and 8 rows, page 2 starts at 16: rows 0 to 2 show quests
    // 16 to 18, and rows 3 to 7 get null, which hides them and clears their link.
    const int first = mPageSystem->getCurrentPage() * perPage;
    for (size_t i = 0; i < mQuestLogSubs.size(); i++) {
        const int k = first + static_cast<int>(i);
        mQuestLogSubs[i].setValue(k < total ? (*list)[static_cast<size_t>(k)] : nullptr);
    }
}

bool cWindow_QuestLog::frame_HandleOwnClick(cGUIButton* bIn, cClickInfo*) {
    for (cWindow_QuestLog_Sub& s : mQuestLogSubs) {
        // A row without a quest is skipped, so its buttons never reach the calls below with a null
        // quest.
        if (!s.mLinkedQuest) continue;
        if (bIn == s.mButton_Main) {
            cGameChanger::quest_ShowAsQuestLog(mLinkedPlayer, s.mLinkedQuest);
            return true;
        }
        if (bIn == s.mButton_Map) {
            cGameChanger::quest_ShowAsMapTarget(mLinkedPlayer, s.mLinkedQuest);
            return true;
        }
    }
    return false;
}

cGUIButton* cWindow_QuestLog::joypad_GetDefaultButtonFromJoypadComeIntoScope(bool fromOtherWindowIn, bool) {
    const cWindow_QuestLog_Sub* first = mQuestLogSubs.empty() ? nullptr : &mQuestLogSubs[0];
    // With no quests row 0 is hidden, and the joypad starts on the next-page button instead.
    if (!first || !first->mButton_Main || !first->mButton_Main->isActive()) return mPageSystem->mButton_PageNext;
    // Coming across from the inventory, the map button is the nearer one.
    if (fromOtherWindowIn && first->mButton_Map && first->mButton_Map->isActive()) return first->mButton_Map;
    return first->mButton_Main;
}
