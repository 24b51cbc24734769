#pragma once

#include <functional>
#include <string>

class cGUIButton;
class cGUIModule_CanvasGroupFader;
class cWindow;
namespace pf {
class Image;
class Label;
class Object;
} // namespace pf

// The previous and next page buttons and the page label of a list window. The window sets the page
// count from its list, asks for the current page to fill its rows and hands its page button clicks
// here; a page turn wraps, a page set from outside is clamped.
class cGUIPageSystem {
public:
    using Delegate_SyncFunction = std::function<void()>;

    cWindow* mParentWindow = nullptr;
    pf::Label* mText_Page = nullptr;
    cGUIButton* mButton_PageNext = nullptr;
    cGUIButton* mButton_PagePrev = nullptr;
    int mPage_Current = 0;
    int mPage_Max = 1;
    pf::Image* mKeySprite_PageL = nullptr;
    pf::Image* mKeySprite_PageR = nullptr;
    Delegate_SyncFunction mSyncFunction;
    cGUIModule_CanvasGroupFader* mCanvasFaderOnPageTurn = nullptr;

    cGUIPageSystem() = default;

    // Wraps "buttonPageNext", "buttonPagePrev" and "buttonPageMiddle/text" below parentOverrideIn, or
    // below the window when there is none.
    void initFromWindowFullyInit(cWindow* windowIn, cGUIModule_CanvasGroupFader* faderIn, pf::Object* parentOverrideIn,
                                 Delegate_SyncFunction syncIn);
    void setKeySprites(pf::Image* leftIn, pf::Image* rightIn);
    void setText();
    void setText(const std::string& textIn, bool addPageCountToThis);
    int getCurrentPage();
    void setCurrentPage(int pageIn, bool flickerNow);
    int getMaxPage() const { return mPage_Max; }
    void setMaxPages(int countIn);
    void setMaxPages(int totalInArrayIn, int totalDisplayedIn);
    void page_Change(int offsetIn, bool playSound);
    bool button_HandleClick(cGUIButton* bIn);

private:
    void clampCurrent();
};
