#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/cGUIModule_OnScreenKeyboard.h"
#include "ui/cWindow.h"

class cEntity;
class cItem;

// The single modal message box (OK, yes or no, wait, text input). Only it queues: the newest request
// shows at once and earlier unanswered ones return when it closes.
class cWindow_Message : public cWindow {
public:
    static constexpr int TYPE_OK = 0;
    static constexpr int TYPE_YES_NO = 1;
    static constexpr int TYPE_STRING_INPUT = 2;
    static constexpr int TYPE_WAIT = 3;
    static constexpr int TYPE_OK_ERROR = 4;
    static constexpr int TYPE_WAIT_XBOXONE = 6;

    struct cEntry {
        int mType = TYPE_OK;
        cPlayer* mPlayer = nullptr;
        std::string mDescription;
        std::string mTitle;
        std::shared_ptr<cAction> mActionOnYes;
        std::shared_ptr<cAction> mActionOnNo;
        cItem* mSourceItem = nullptr;
        cEntity* mSourceEntity = nullptr;
        std::string mStartingString;
        int mStringInputType = 0;
        int mMaxCharacters = 0;
    };

    inline static cWindow_Message* mSpecificClassInstance = nullptr;
    // Unanswered requests, the one showing last.
    inline static std::vector<cEntry> mQueue;

    std::unique_ptr<cGUIModule_OnScreenKeyboard> mOnScreenKeyboardModule;
    cGUIButton* mButton_Yes = nullptr;
    cGUIButton* mButton_No = nullptr;

    cWindow_Message();
    ~cWindow_Message() override;

    static void reqNew_OK(cPlayer* p, const std::string& descriptionIn, std::shared_ptr<cAction> actionOnYesPressedIn,
                          const std::string& titleIn = "");
    static void reqNew_OK_Error(cPlayer* p, const std::string& descriptionIn,
                                std::shared_ptr<cAction> actionOnYesPressedIn);
    static void reqNew_YES_NO(cPlayer* p, const std::string& descriptionIn, std::shared_ptr<cAction> onYesIn,
                              std::shared_ptr<cAction> onNoIn, const std::string& titleIn, cItem* sourceItemIn);
    static void reqNew_STRING_INPUT(cPlayer* p, const std::string& descriptionIn, std::shared_ptr<cAction> onYesIn,
                                    std::shared_ptr<cAction> onNoIn, const std::string& titleIn,
                                    const std::string& startingStringIn, int stringInputTypeIn, int maxCharactersIn);
    static void reqNew(cEntry entryIn);

    // The request showing now, or none.
    static const cEntry* getCurrent();
    static bool isWaiting_OrWaitingForXBOXOneSpecial();
    // Presses OK or yes: the current request closes (the next queued one shows), then its yes action runs.
    static void button_OKClicked();
    static void button_NoClicked();
    // Forgets every request and closes the box (leaving the game, tests).
    static void resetAll();

    bool button_HandleClick(cGUIButton* bIn, cClickInfo* clickInfoIn) override;
    void onActivated() override;
    void onDeactivated() override;
    void onCreate() override;

private:
    // Shows the newest request, or closes the box when none is left.
    static void syncToQueue();
    static void closeCurrentAndRun(bool yesIn);
};
