#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameServices.h"

namespace pf {

class Image;
class Label;

// The local services' own windows on this PC, standing in for the phone platform's: the saved-game chooser and the
// achievement list. A small panel over everything else, on a canvas of its own kept across scenes. The chooser
// takes Up and Down, Enter (or a click on a row, or the joypad's south button) to choose, Delete to delete the
// marked game, Escape (or a click outside, or the joypad's east button) to close; the list closes on any of those.
class LocalServicesWindow : public Component {
public:
    struct Entry {
        std::string title;
        std::string detail;
    };

    // Shows the chooser over the given games; done runs once, with the chosen game or the cancel. deleteGame is
    // called for a game deleted from the list.
    static void showChooser(const std::string& title, const std::vector<SavedGameInfo>& games, bool allowDelete,
                            GameServices::ChooserCallback done, std::function<void(const std::string&)> deleteGame);
    static void showAchievements(const std::vector<std::string>& reportedIds);
    static bool isOpen();
    // The open window's rows (tests).
    static std::vector<Entry> shownRows();
    static void closeForTest();

    // Before the game's entry object, so the window reads the frame's presses first and takes them.
    int executionOrder() const override { return -2000; }
    void update() override;

private:
    void build(const std::string& title, const std::vector<Entry>& rows);
    void refreshMarks();
    void finish(bool chosen);

    static LocalServicesWindow* open();
    inline static LocalServicesWindow* sOpen = nullptr;

    std::string mTitle;
    std::vector<SavedGameInfo> mGames;
    std::vector<Entry> mRows;
    std::vector<Image*> mRowImages;
    Image* mPanel = nullptr;
    int mMarked = 0;
    bool mIsChooser = false;
    bool mAllowDelete = false;
    // Input of the frame that opened the window belongs to what opened it.
    bool mFirstFrame = true;
    GameServices::ChooserCallback mDone;
    std::function<void(const std::string&)> mDeleteGame;
};

} // namespace pf
