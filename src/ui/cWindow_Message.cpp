/*
 * Keeps message requests in a static stack and makes the one window mirror its last entry. The
 * reqNew variants fill an entry and hand it to reqNew, which pushes it and calls syncToQueue; a
 * button click goes through closeCurrentAndRun, which pops the entry, syncs again and then runs
 * the chosen action. The game timer's message pause condition follows the window's activation.
 */
#include "ui/cWindow_Message.h"

#include "core/cGameTimer.h"
#include "entities/cPlayer.h"
#include "rules/cActionManager.h"
#include "text/cLanguage.h"

cWindow_Message::cWindow_Message() {
    mWindowType = WINDOWTYPE_CRITICAL;
    mSpecificClassInstance = this;
    mOnScreenKeyboardModule = std::make_unique<cGUIModule_OnScreenKeyboard>();
}

cWindow_Message::~cWindow_Message() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
}

// Requests pushed before the window existed are still in the static queue, so the newest of them
// is shown now.
void cWindow_Message::onCreate() {
    syncToQueue();
}

void cWindow_Message::reqNew(cEntry entryIn) {
    mQueue.push_back(std::move(entryIn));
    syncToQueue();
}

void cWindow_Message::reqNew_OK(cPlayer* p, const std::string& descriptionIn,
                                std::shared_ptr<cAction> actionOnYesPressedIn, const std::string& titleIn) {
    cEntry e;
    e.mType = TYPE_OK;
    e.mPlayer = p;
    e.mDescription = descriptionIn;
    e.mTitle = titleIn;
    e.mActionOnYes = std::move(actionOnYesPressedIn);
    reqNew(std::move(e));
}

void cWindow_Message::reqNew_OK_Error(cPlayer* p, const std::string& descriptionIn,
                                      std::shared_ptr<cAction> actionOnYesPressedIn) {
    cEntry e;
    e.mType = TYPE_OK_ERROR;
    e.mPlayer = p;
    e.mDescription = descriptionIn;
    e.mTitle = cLanguage::GUI_MESSAGE_TITLE_ERROR;
    e.mActionOnYes = std::move(actionOnYesPressedIn);
    reqNew(std::move(e));
}

void cWindow_Message::reqNew_YES_NO(cPlayer* p, const std::string& descriptionIn, std::shared_ptr<cAction> onYesIn,
                                    std::shared_ptr<cAction> onNoIn, const std::string& titleIn, cItem* sourceItemIn) {
    cEntry e;
    e.mType = TYPE_YES_NO;
    e.mPlayer = p;
    e.mDescription = descriptionIn;
    e.mTitle = titleIn;
    e.mActionOnYes = std::move(onYesIn);
    e.mActionOnNo = std::move(onNoIn);
    e.mSourceItem = sourceItemIn;
    reqNew(std::move(e));
}

void cWindow_Message::reqNew_STRING_INPUT(cPlayer* p, const std::string& descriptionIn,
                                          std::shared_ptr<cAction> onYesIn, std::shared_ptr<cAction> onNoIn,
                                          const std::string& titleIn, const std::string& startingStringIn,
                                          int stringInputTypeIn, int maxCharactersIn) {
    cEntry e;
    e.mType = TYPE_STRING_INPUT;
    e.mPlayer = p;
    e.mDescription = descriptionIn;
    // Only text input swaps an empty title for the info title; the OK and yes/no variants store
    // theirs as given.
    e.mTitle = titleIn.empty() ? cLanguage::GUI_MESSAGE_TITLE_INFO : titleIn;
    e.mActionOnYes = std::move(onYesIn);
    e.mActionOnNo = std::move(onNoIn);
    e.mStartingString = startingStringIn;
    e.mStringInputType = stringInputTypeIn;
    e.mMaxCharacters = maxCharactersIn;
    reqNew(std::move(e));
}

// The pointer leads into the vector, so it holds only until the next push, pop or clear.
const cWindow_Message::cEntry* cWindow_Message::getCurrent() {
    return mQueue.empty() ? nullptr : &mQueue.back();
}

// Looks at the top entry only: with a wait request below an OK box this is false until the OK box
// is answered.
bool cWindow_Message::isWaiting_OrWaitingForXBOXOneSpecial() {
    const cEntry* e = getCurrent();
    if (!e || !mSpecificClassInstance || !mSpecificClassInstance->mIsActive) return false;
    return e->mType == TYPE_WAIT || e->mType == TYPE_WAIT_XBOXONE;
}

void cWindow_Message::syncToQueue() {
    cWindow_Message* w = mSpecificClassInstance;
    if (!w) return;
    const cEntry* e = getCurrent();
    if (!e) {
        w->mOnScreenKeyboardModule->setActive(false);
        w->setActive(false, true);
        return;
    }
    // The linked player and keyboard are set before activation, so the box opens with the state of
    // its own entry.
    w->mLinkedPlayer = e->mPlayer;
    if (e->mType == TYPE_STRING_INPUT) {
        w->mOnScreenKeyboardModule->setup(e->mStringInputType, e->mMaxCharacters, e->mStartingString);
        w->mOnScreenKeyboardModule->setActive(true);
    } else {
        w->mOnScreenKeyboardModule->setActive(false);
    }
    w->setActive(true, true);
}

void cWindow_Message::closeCurrentAndRun(bool yesIn) {
    if (mQueue.empty()) return;
    // The entry leaves the queue before its action runs, because the action may request another
    // box. With A and B queued, answering B shows A; if B's action then adds C, the queue is A, C,
    // and a pop done afterwards would drop C. The local entry also keeps the shared action alive
    // while it runs.
    cEntry e = std::move(mQueue.back());
    mQueue.pop_back();
    if (mSpecificClassInstance) mSpecificClassInstance->mOnScreenKeyboardModule->setActive(false);
    // The yes action reads the confirmed text from the keyboard, which keeps it unless the next box
    // shown is a text entry of its own.
    syncToQueue();
    const cAction* a = yesIn ? e.mActionOnYes.get() : e.mActionOnNo.get();
    // Without a source of its own the answer acts on the entity the answering seat controls.
    cEntity* target =
        e.mSourceEntity ? e.mSourceEntity : (e.mPlayer ? e.mPlayer->mCurrentlyControllingEntity : nullptr);
    cActionManager::processAction(a, target, e.mPlayer, nullptr, 1.0f, target, e.mSourceItem, nullptr);
}

void cWindow_Message::button_OKClicked() {
    closeCurrentAndRun(true);
}

void cWindow_Message::button_NoClicked() {
    closeCurrentAndRun(false);
}

void cWindow_Message::resetAll() {
    // Dropped requests count as unanswered: neither their yes nor their no action runs.
    mQueue.clear();
    syncToQueue();
}

bool cWindow_Message::button_HandleClick(cGUIButton* bIn, cClickInfo*) {
    // Both button pointers start as null, so without this check a null click would match an unset
    // button and answer the box.
    if (!bIn) return false;
    if (bIn == mButton_No) {
        button_NoClicked();
        return true;
    }
    if (bIn == mButton_Yes) {
        button_OKClicked();
        return true;
    }
    return false;
}

void cWindow_Message::onActivated() {
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_GUI_MESSAGEOPEN, true);
}

void cWindow_Message::onDeactivated() {
    cGameTimer::setPauseCondition(cGameTimer::PAUSECONDITION_GUI_MESSAGEOPEN, false);
}
