/*
 * Builds the saved-game chooser or the achievement list as one panel of rows and runs it from the
 * frame's key and mouse presses. Both show functions go through open(), which drops a window
 * already up, then call build() to turn entries into row objects. update() moves mMarked, deletes
 * games or ends in finish(), which hands the result to the caller's callback. mMarked indexes both
 * mRowImages and mGames, so the two must keep the same order; with no games, a single placeholder
 * row has no entry behind it.
 */
#include "platform/LocalServicesWindow.h"

#include <fmt/format.h>

#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"

namespace pf {

namespace {

constexpr float PanelWidth = 760;
constexpr float RowHeight = 58;
constexpr int PadSouth = 350;
constexpr int PadEast = 351;
const Color32 PanelColor{30, 34, 46, 255};
const Color32 RowColor{48, 54, 70, 255};
const Color32 MarkedColor{92, 74, 48, 255};

Object* rect(Object* parent, const char* name, Vec2 size, Vec2 at) {
    Object* o = Object::create(name, parent);
    auto* r = o->addComponent<RectTransform>();
    r->setSizeDelta(size);
    r->setAnchoredPosition(at);
    return o;
}

Label* label(Object* parent, const std::string& text, Vec2 size, Vec2 at, float fontSize) {
    Object* o = rect(parent, "text", size, at);
    auto* l = o->addComponent<Label>(text);
    l->setFontSize(fontSize);
    l->verticalAlign = TextVAlign::Middle;
    return l;
}

// Drops fractions of a second and leaves the hours unpadded: 3725.9 becomes 3725, so 1 hour, 62 %
// 60 = 2 minutes and 5 seconds, shown as "1:02:05".
std::string playedTime(double seconds) {
    const long s = long(seconds);
    return fmt::format("{}:{:02d}:{:02d}", s / 3600, int(s / 60 % 60), int(s % 60));
}

} // namespace

LocalServicesWindow* LocalServicesWindow::open() {
    if (sOpen) Object::destroy(sOpen->object());
    Object* root = Object::create("LocalServicesWindow");
    root->setKeepAcrossScenes(true);
    root->addComponent<RectTransform>();
    auto* canvas = root->addComponent<Canvas>();
    canvas->referenceResolution = {1280, 720};
    canvas->matchWidthOrHeight = 1;
    canvas->sortingOrder = 1000;
    sOpen = root->addComponent<LocalServicesWindow>();
    return sOpen;
}

void LocalServicesWindow::showChooser(const std::string& title, const std::vector<SavedGameInfo>& games,
                                      bool allowDelete, GameServices::ChooserCallback done,
                                      std::function<void(const std::string&)> deleteGame) {
    LocalServicesWindow* w = open();
    // The two flags must be set before build(), which picks the help line from them.
    w->mIsChooser = true;
    w->mAllowDelete = allowDelete;
    w->mGames = games;
    w->mDone = std::move(done);
    w->mDeleteGame = std::move(deleteGame);
    std::vector<Entry> rows;
    for (const SavedGameInfo& g : games)
        rows.push_back({g.name, g.description + "  " + playedTime(g.playedSeconds)});
    if (rows.empty()) rows.push_back({"(no saved games)", ""});
    w->build(title, rows);
}

void LocalServicesWindow::showAchievements(const std::vector<std::string>& reportedIds) {
    LocalServicesWindow* w = open();
    std::vector<Entry> rows;
    for (const std::string& id : reportedIds)
        rows.push_back({id, "unlocked"});
    if (rows.empty()) rows.push_back({"(no achievements yet)", ""});
    w->build(fmt::format("Achievements ({})", reportedIds.size()), rows);
}

bool LocalServicesWindow::isOpen() {
    return sOpen != nullptr;
}

std::vector<LocalServicesWindow::Entry> LocalServicesWindow::shownRows() {
    return sOpen ? sOpen->mRows : std::vector<Entry>{};
}

void LocalServicesWindow::closeForTest() {
    // Goes the way a user's cancel does, so a waiting chooser callback runs with Cancelled.
    if (sOpen) sOpen->finish(false);
}

void LocalServicesWindow::build(const std::string& title, const std::vector<Entry>& rows) {
    mTitle = title;
    mRows = rows;
    mMarked = 0;
    Object* root = object();
    // Rebuilt whole on every change: the list is at most a few rows.
    for (Object* c : std::vector<Object*>(root->children()))
        Object::destroy(c);
    // The old Image pointers belong to rows just marked destroyed, so they must go before new ones
    // are added.
    mRowImages.clear();
    // Three rows give 110 + 174 + 40 = 324. With the panel's centre at 0, the title then sits at
    // 122, the rows at 62, 4 and -54, and the help line at -138.
    const float height = 110 + RowHeight * float(rows.size()) + 40;
    Object* panel = rect(root, "panel", {PanelWidth, height}, {0, 0});
    mPanel = panel->addComponent<Image>();
    mPanel->setColor(PanelColor);
    label(panel, title, {PanelWidth - 40, 50}, {0, height / 2 - 40}, 30);
    float y = height / 2 - 100;
    for (const Entry& e : rows) {
        Object* row = rect(panel, "row", {PanelWidth - 40, RowHeight - 6}, {0, y});
        auto* img = row->addComponent<Image>();
        mRowImages.push_back(img);
        label(row, e.title, {PanelWidth - 80, 26}, {0, 11}, 20);
        label(row, e.detail, {PanelWidth - 80, 22}, {0, -13}, 15);
        y -= RowHeight;
    }
    const char* help = mIsChooser
                           ? (mAllowDelete ? "Enter: load   Delete: delete   Esc: cancel" : "Enter: load   Esc: cancel")
                           : "Esc: close";
    label(panel, help, {PanelWidth - 40, 30}, {0, -height / 2 + 24}, 15);
    refreshMarks();
}

void LocalServicesWindow::refreshMarks() {
    for (size_t i = 0; i < mRowImages.size(); ++i)
        mRowImages[i]->setColor(int(i) == mMarked ? MarkedColor : RowColor);
}

void LocalServicesWindow::finish(bool chosen) {
    // Moved out first, so a second finish() on this window finds no callback and done runs at most
    // once.
    auto done = std::move(mDone);
    mDone = nullptr;
    // A click on the placeholder row arrives as chosen with mMarked 0 and mGames empty; 0 < 0
    // fails, so it ends as Cancelled with a default SavedGameInfo.
    const bool hadGame = chosen && mMarked >= 0 && mMarked < int(mGames.size());
    const SavedGameInfo game = hadGame ? mGames[size_t(mMarked)] : SavedGameInfo{};
    // Cleared before done runs, so a callback that opens another window leaves that one
    // registered. After the destroy below, only locals are used.
    if (sOpen == this) sOpen = nullptr;
    Object::destroy(object());
    if (done) done(hadGame ? ChooserStatus::Selected : ChooserStatus::Cancelled, game);
}

void LocalServicesWindow::update() {
    // What this frame's presses mean to the window, read before they are taken from the game beneath.
    const bool cancel = Input::getKeyDown(keys::Escape) || Input::getKeyDown(PadEast);
    const bool confirm =
        Input::getKeyDown(keys::Return) || Input::getKeyDown(keys::KeypadEnter) || Input::getKeyDown(PadSouth);
    const bool click = Input::getMouseButtonDown(0);
    const bool up = Input::getKeyDown(keys::Up);
    const bool down = Input::getKeyDown(keys::Down);
    const bool del = Input::getKeyDown(keys::Delete);
    // The window is the platform's, over the game: nothing pressed while it shows reaches the menu beneath, not
    // even in its opening frame.
    Input::takeThisFramesPresses();
    if (mFirstFrame) {
        // Input of the frame that opened the window belongs to what opened it.
        mFirstFrame = false;
        return;
    }
    const int count = int(mRowImages.size());
    // Cancel is tested first and wins over a confirm or click in the same frame.
    if (cancel) return finish(false);
    if (!mIsChooser) {
        if (confirm || click) finish(false);
        return;
    }
    if (up && mMarked > 0) --mMarked;
    if (down && mMarked + 1 < count) ++mMarked;
    if (click) {
        const Vec2 at = Input::mousePosition();
        bool onRow = false;
        for (int i = 0; i < count; ++i)
            if (mRowImages[size_t(i)]->object()->getComponent<RectTransform>()->containsScreenPoint(at)) {
                mMarked = i;
                onRow = true;
            }
        if (onRow) return finish(true);
        // A click on the panel but off the rows falls through and closes nothing; one outside the
        // panel cancels.
        if (!mPanel->object()->getComponent<RectTransform>()->containsScreenPoint(at)) return finish(false);
    }
    if (confirm) return finish(!mGames.empty());
    // The size test keeps Delete off the placeholder row, where mMarked is 0 and mGames is empty.
    if (mAllowDelete && del && mMarked < int(mGames.size())) {
        if (mDeleteGame) mDeleteGame(mGames[size_t(mMarked)].name);
        mGames.erase(mGames.begin() + mMarked);
        std::vector<Entry> rows;
        for (const SavedGameInfo& g : mGames)
            rows.push_back({g.name, g.description + "  " + playedTime(g.playedSeconds)});
        if (rows.empty()) rows.push_back({"(no saved games)", ""});
        // Keeps the mark at the same index, or on the new last row when the last one went: with
        // three games and mMarked 2, two stay and min(2, 1) gives 1. With none left it is 0.
        const int keep = std::min(mMarked, std::max(0, int(mGames.size()) - 1));
        build(mTitle, rows);
        // build() put the mark back on row 0 and coloured the rows to match, hence the restore and
        // second colouring.
        mMarked = keep;
        refreshMarks();
        return;
    }
    refreshMarks();
}

} // namespace pf
