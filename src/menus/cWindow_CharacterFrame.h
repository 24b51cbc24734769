#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/cGameSettings.h"
#include "platform/Math.h"
#include "ui/cWindow.h"

class cGUIPageSystem;
namespace pf {
class Image;
class Label;
class Object;
} // namespace pf

// The skeleton every game menu window shares: its first set-up in a fixed order (anchor and place,
// backdrop, close button, pages with their fader and shoulder-key hints, title, the window's own
// rows and buttons, hit sizes, joypad links), the order in which a click is handled (shoulder keys,
// close, the window's own buttons, page buttons), cancel as close, and the close notice to the seat's
// window set that returns the player to the hub. A window states only its content, its link table
// and where it departs from the frame.
class cWindow_CharacterFrame : public cWindow {
public:
    // The frame's children besides the ones cGUITemplates names (backdrop, title bar text, close).
    static constexpr const char* CHILD_PAGENEXT = "buttonPageNext";
    static constexpr const char* CHILD_PAGEPREV = "buttonPagePrev";
    static constexpr const char* CHILD_PAGELABEL = "buttonPageMiddle/text";
    static constexpr const char* CHILD_KEYSPRITE_L = "imgKeyPageL";
    static constexpr const char* CHILD_KEYSPRITE_R = "imgKeyPageR";

    // Entries of a joypad link table: a window's own buttons are numbered from 0 (frame_LinkButton);
    // the frame's buttons and the seat's window lists have these ids.
    static constexpr int LINK_CLOSE = -1;
    static constexpr int LINK_PAGEPREV = -2;
    static constexpr int LINK_PAGENEXT = -3;
    // The seat's windows to the left of its inventory, and the drop window then the inventory.
    static constexpr int LINK_LEFTWINDOWS = -4;
    static constexpr int LINK_RIGHTWINDOWS = -5;
    // One button's four directions, each an ordered list of candidates; a window list in a direction is
    // tried before its buttons unless buttonsFirst.
    struct Link {
        int button;
        std::vector<int> up{}, down{}, left{}, right{};
        bool buttonsFirst = false;
        // Where on the button the joypad cursor rests, as fractions of its width and height.
        float anchorX = cGameSettings::INPUT_JOYPAD_DEFAULTANCHORX;
        float anchorY = cGameSettings::INPUT_JOYPAD_DEFAULTANCHORY;
    };

    cGUIButton* mButton_Close = nullptr;
    pf::Label* mText_Title = nullptr;
    cGUIModule_CanvasGroupFader* mCanvasFaderOnPageTurn = nullptr;
    pf::Image* mKeySprite_PageL = nullptr;
    pf::Image* mKeySprite_PageR = nullptr;

    cWindow_CharacterFrame(float anchorXIn, float anchorYIn);

    // The frame's layout: backdrop, title bar with its text and close button (cGUITemplates' frame).
    static pf::Object* buildFrameLayout(pf::Object* parentIn, const std::string& nameIn, pf::Vec2 sizeIn);
    // The page controls at atIn: previous and next buttons halfSpanIn either side of the page label,
    // with the shoulder-key hints beside them.
    static void buildPageControls(pf::Object* windowIn, pf::Vec2 atIn, float halfSpanIn);
    // Makes contentIn the part of the window that the page-turn fader flashes.
    static void addPageFader(pf::Object* contentIn);

    void fullyInit() final;
    bool button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;
    void button_HandleNewHoverFromJoypad(cGUIButton*, pf::Vec2) override {}
    // The joypad's cancel closes the window exactly like its close button.
    void button_HandleCancelOrBackRequest(cClickInfo* clickInfoIn) override;
    void onDeactivated() override;

    // Fills the buttons' joypad links from a table; a missing button is skipped.
    void joypad_ApplyLinks(const std::vector<Link>& linksIn);
    // The table of a list window whose rows are the window's buttons 0 to rowCountIn - 1: rows walk up and
    // down to the close and next-page buttons, every side leads to the seat's right-hand windows.
    static std::vector<Link> frame_ListLinks(int rowCountIn);
    // The button or the window list a table entry names, or none.
    cGUIButton* frame_LinkedButton(int idIn);
    const std::vector<cWindow*>* frame_LinkedWindows(int idIn) const;

protected:
    float mFrame_AnchorX;
    float mFrame_AnchorY;
    // Departures some windows make: the drop window has neither; screen singletons notify no set.
    bool mFrame_HasBackdrop = true;
    bool mFrame_HasClose = true;
    bool mFrame_NotifiesWindowSet = true;

    // A paged window's page system, or none.
    virtual cGUIPageSystem* frame_PageSystem() { return nullptr; }
    // The child the page-turn fader sits on (addPageFader), or none.
    virtual const char* frame_PageContentChild() const { return nullptr; }
    // What a page turn redraws, for windows whose sync serves the page system.
    virtual std::function<void()> frame_PageSyncFunction() { return nullptr; }
    // Step 5: the window's rows and own buttons, made once.
    virtual void frame_BuildContent() {}
    // Step 6: a title that does not depend on the content; empty leaves the layout's text.
    virtual std::string frame_FixedTitle() const { return {}; }
    // Step 10: the window's links, after the window's own link is made (joypad_ApplyLinks).
    virtual void frame_SetupJoypad() {}
    // The window's own buttons; true when the click was used.
    virtual bool frame_HandleOwnClick(cGUIButton*, cClickInfo*) { return false; }
    // A shoulder key: turns a page and answers true, or answers false where the window has no pages.
    virtual bool frame_PageTurn(int offsetIn);
    // What the close button and cancel do before the back sound.
    virtual void frame_Close() { setActive(false, true); }
    // The first step of every redraw: the seat's detail panels rebuild although their subject stays the same.
    void frame_TellDetailPanels();
    // A window's own button by its link-table number.
    virtual cGUIButton* frame_LinkButton(int) { return nullptr; }
};
