#pragma once

#include "ui/cWindow.h"

class cCardGamePlayer;

// The card collection window.
class cWindow_CardSelection : public cWindow {
public:
    inline static cWindow_CardSelection* mSpecificClassInstance = nullptr;
    void sync(bool) {}
    // The collection of that player, opened as critical from the player menu.
    // LATER(minigames/cards): the collection's pages and the two-player button.
    static void setActive_FromPlayerMenu(cPlayer* p);
    // Opened for a human side to pick its nine cards before a match.
    // LATER(minigames/cards): the picking pages; until they come, the side's deck picks at random, as the
    // window's own pick-at-random answer does.
    static void setLinkedCardPlayer_AndSetActive(cCardGamePlayer* p);
    // Closed when deck picking ends or the match is left.
    static void closeForCardGame();
    cWindow_CardSelection();
    ~cWindow_CardSelection() override;
};
