#pragma once

#include "menus/cWindow_CharacterFrame.h"

class cLiteratureData;
class cPlayer;
namespace pf {
class Label;
class Object;
} // namespace pf

// The open sign or book, for one reader. A sign shows its title and text; a book shows two pages at a time (a
// spread) with page buttons where there is a spread to turn to. The game clock stands while it is open.
class cWindow_Literature : public cWindow_CharacterFrame {
public:
    static constexpr const char* CHILD_SIGN = "textSign";
    static constexpr const char* CHILD_PAGE_L = "textPageL";
    static constexpr const char* CHILD_PAGE_R = "textPageR";
    static constexpr const char* CHILD_PREV = "buttonPrev";
    static constexpr const char* CHILD_NEXT = "buttonNext";
    // Clicks other than the page keys wait this long after an opening, so the press that opened it does not
    // close it at once.
    static constexpr double CLICK_DELAY = 0.6;

    inline static cWindow_Literature* mSpecificClassInstance = nullptr;

    cLiteratureData* mCurrentLiterature = nullptr;
    int mCurrentSpread = 0;
    double mClickableFrom = 0.0;
    pf::Label* mText_Sign = nullptr;
    pf::Label* mText_PageL = nullptr;
    pf::Label* mText_PageR = nullptr;
    cGUIButton* mButton_Prev = nullptr;
    cGUIButton* mButton_Next = nullptr;

    cWindow_Literature();
    ~cWindow_Literature() override;
    static pf::Object* buildLayout(pf::Object* parentIn);
    static cWindow_Literature* createInScene();

    void onCreate() override;
    void onActivated() override;
    void onDeactivated() override;
    // Besides the page keys, clicks wait for the opening's delay.
    bool button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;
    // The book's next-page button while it is shown, else close.
    cGUIButton* joypad_GetDefaultButtonFromJoypadComeIntoScope(bool, bool) override;
    // Only the pad's cancel closes the window; the keyboard's way out is the close button.
    void button_HandleCancelOrBackRequest(cClickInfo* clickInfoIn) override;

    // None logs and opens nothing. Skipping to the last page opens at the last spread.
    void setCurrent(cPlayer* p, cLiteratureData* lit, bool skipToLastPage);
    // Moves by modIn spreads, clamped; the page sound plays when the spread changed; redraws either way.
    void page_Change(int modIn);
    // The layout of the record's context and the texts of the current spread, for the reader.
    void sync();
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
};
