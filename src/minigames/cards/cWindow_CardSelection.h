#pragma once

#include "ui/cWindow.h"

// The card collection window.
class cWindow_CardSelection : public cWindow {
public:
    inline static cWindow_CardSelection* mSpecificClassInstance = nullptr;
    void sync(bool) {}
    // The collection of that player, opened as critical from the player menu.
    // LATER(minigames/cards): the collection's pages and the two-player button.
    static void setActive_FromPlayerMenu(cPlayer* p);
    cWindow_CardSelection();
    ~cWindow_CardSelection() override;
};
