#pragma once

#include "menus/cWindow_CharacterFrame.h"

class cLiteratureData;
class cPlayer;
class cWindow_Literature_Context;
namespace pf {
class Label;
class Object;
} // namespace pf

// The open sign or book, for one reader. A sign shows its title and text on the sign layout; a book shows two pages
// at a time (a spread) on the book layout, with page buttons where there is a spread to turn to. The record's
// context picks the layout; the close button moves onto the one shown. The game clock stands while it is open.
class cWindow_Literature : public cWindow_CharacterFrame {
public:
    static constexpr const char* CHILD_CONTEXT_SIGN = "contextSign";
    static constexpr const char* CHILD_CONTEXT_BOOK = "contextBook";
    static constexpr const char* CHILD_PREV = "contextBook/buttonPrev";
    static constexpr const char* CHILD_NEXT = "contextBook/buttonNext";
    // The frame's own picture; the backdrop that takes the clicks around it covers the whole screen.
    static constexpr const char* CHILD_BOARD = "board";
    // Clicks other than the page keys wait this long after an opening, so the press that opened it does not
    // close it at once.
    static constexpr double CLICK_DELAY = 0.6;

    inline static cWindow_Literature* mSpecificClassInstance = nullptr;

    cWindow_Literature_Context* mContext_Sign_Wood = nullptr;
    cWindow_Literature_Context* mContext_Book = nullptr;
    // The layout shown now; none before the first record.
    cWindow_Literature_Context* mCurrentContext = nullptr;
    cLiteratureData* mLiteratureData = nullptr;
    int mPage_Current = 0;
    int mPage_Max = 0;
    // Clicks other than the page keys count from this moment of the unscaled clock on.
    double mClickableFrom = 0.0;

    cWindow_Literature();
    ~cWindow_Literature() override;
    static pf::Object* buildLayout(pf::Object* parentIn);
    static cWindow_Literature* createInScene();

    void onCreate() override;
    void onActivated() override;
    void onDeactivated() override;
    void fullyInit_Contexts();
    // Besides the page keys, clicks wait for the opening's delay.
    bool button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;
    // The book's next-page button while it is shown, else close.
    cGUIButton* joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) override;
    // Only the pad's cancel closes the window; the keyboard's way out is the close button.
    void button_HandleCancelOrBackRequest(cClickInfo* clickInfoIn) override;
    // A click beside a sign (not on its board) puts it away once the opening's delay is over; a book stays until
    // closed.
    void onBackdropClicked(cClickInfo* clickInfoIn) override;

    // None logs and opens nothing. Skipping to the last page opens at the last spread.
    void setCurrent(cPlayer* p, cLiteratureData* lit, bool skipToLastPage);
    // Moves by modIn spreads, clamped; the page sound plays when the spread changed; redraws either way.
    void page_Change(int modIn);
    // The layout of the record's context and the texts of the current spread, for the reader. An opening
    // (isFirstTime) puts a pad reader's cursor on the window's default button; a later redraw moves it off a button
    // that went away.
    void sync(bool isFirstTime = false);
    // Shows the layout of a context and hides the others; none for a context nobody built.
    cWindow_Literature_Context* sync_SetGUIContext(int contextIn);
    void sync_SetGUIContextInactiveIfNotCurrentContext(cWindow_Literature_Context* contextIn);
    void processClose();
    int getSpreadCount() const;
    bool isSignLayout() const;

protected:
    void frame_BuildContent() override;
    void frame_SetupJoypad() override;
    cGUIButton* frame_LinkButton(int idIn) override;
    bool frame_HandleOwnClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;
    // The shoulder keys turn the book's spreads.
    bool frame_PageTurn(int offsetIn) override {
        page_Change(offsetIn);
        return true;
    }

private:
    void sync_Draw(const cLiteratureData* lit);
};
