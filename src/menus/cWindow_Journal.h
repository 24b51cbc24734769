#pragma once

#include "ui/cWindow.h"

class cAchievementData;
class cEntityData;
class cItemData;
class cItemData_FishingData;
class cRecipeData;
namespace pf {
class Object;
}

// One row of the journal window: at most one subject is set. The rows and the window's pages come
// with the game menus; until then no window hands out rows. LATER(menus)
class cWindow_Journal_Sub {
public:
    cEntityData* mLinkedEntityData = nullptr;
    cRecipeData* mLinkedRecipeData = nullptr;
    cItemData* mLinkedFishingData = nullptr;
    cItemData* mLinkedItemCollectingData = nullptr;
    cAchievementData* mLinkedAchievementData = nullptr;
    bool mIsEntryHidden = false;
    // Completion 0..1, as the journal window computed it.
    float mLastSyncedProgress = 0.0f;
    pf::Object* mGameObjectMain = nullptr;
};

// The journals window (hunting, recipes, fishing, found items, achievements). LATER(menus)
class cWindow_Journal : public cWindow {
public:
    // The row a button belongs to; none until the window has rows. LATER(menus)
    cWindow_Journal_Sub* getJournalSub_FromGUIButton(const cGUIButton*) { return nullptr; }
};
