/*
 * Keeps a pool of message entries that are reused instead of freed, plus a second list of bare
 * pointers to the same entries with the latest one handed out at the front. findFree returns an
 * entry that is already active; the caller fills it in and requestShowNow passes it to
 * cWindow_Message. findNextInQueue reads the second list, and clearing mIsActive is what makes an
 * entry available again.
 */
#include "ui/messages/cWindow_Message_Entry.h"

#include "entities/cPlayer.h"
#include "items/cItem.h"
#include "rules/cAction.h"
#include "ui/messages/cWindow_Message.h"

cWindow_Message_Entry::cWindow_Message_Entry() = default;
cWindow_Message_Entry::~cWindow_Message_Entry() = default;

cWindow_Message_Entry* cWindow_Message_Entry::findFree() {
    // A recycled entry still holds the callbacks, player and items of its last request, so it is
    // reset before it is marked active.
    for (auto& e : mStaticContainer) {
        if (e->mIsActive) continue;
        e->reset();
        e->mIsActive = true;
        addToSortedArray(e.get());
        return e.get();
    }
    // Grows in steps: room for 5 at first, then 15, then 25. The vector owns the entries through
    // unique_ptr, so growing it leaves pointers handed out earlier valid.
    if (mStaticContainer.size() == mStaticContainer.capacity())
        mStaticContainer.reserve(mStaticContainer.empty() ? 5 : mStaticContainer.capacity() + 10);
    mStaticContainer.push_back(std::make_unique<cWindow_Message_Entry>());
    mStaticContainer_Total_WME = static_cast<int>(mStaticContainer.size());
    cWindow_Message_Entry* e = mStaticContainer.back().get();
    e->mIsActive = true;
    addToSortedArray(e);
    return e;
}

// Puts the entry at the front, moving it if it is already listed, so a recycled entry never
// appears twice. The total changes only when an entry is new to the list.
void cWindow_Message_Entry::addToSortedArray(cWindow_Message_Entry* entryIn) {
    if (mStaticContainer_Sorted.capacity() < mStaticContainer.capacity())
        mStaticContainer_Sorted.reserve(mStaticContainer.capacity());
    auto& list = mStaticContainer_Sorted;
    for (size_t j = 0; j < list.size(); j++) {
        if (list[j] != entryIn) continue;
        list.erase(list.begin() + static_cast<long>(j));
        list.insert(list.begin(), entryIn);
        return;
    }
    list.insert(list.begin(), entryIn);
    mStaticContainer_Sorted_Total_WME = static_cast<int>(list.size());
}

// System messages win over normal ones. Within one priority the active entry handed out last comes
// first, because the list runs from newest to oldest.
cWindow_Message_Entry* cWindow_Message_Entry::findNextInQueue() {
    for (int priority : {PRIORITYTYPE_SYSTEMMESSAGE, PRIORITYTYPE_NORMAL})
        for (cWindow_Message_Entry* e : mStaticContainer_Sorted)
            if (e->mIsActive && e->mPriorityType == priority) return e;
    return nullptr;
}

void cWindow_Message_Entry::ensureAllSetInactive() {
    for (auto& e : mStaticContainer)
        e->mIsActive = false;
}

void cWindow_Message_Entry::resetAllForTest() {
    // The sorted list points into entries owned by mStaticContainer, so the two must be emptied
    // together or it would be left with dangling pointers.
    mStaticContainer_Sorted.clear();
    mStaticContainer_Sorted_Total_WME = 0;
    mStaticContainer.clear();
    mStaticContainer_Total_WME = 0;
}

// Leaves mIsActive alone; findFree sets it afterwards.
void cWindow_Message_Entry::reset() {
    mPriorityType = PRIORITYTYPE_NORMAL;
    mSourcePlayer = nullptr;
    mSourceItem = nullptr;
    mActionOnYesPressed.reset();
    mActionOnNoPressed.reset();
    // The holders stay for the next request that lists items.
    mItemTotal = 0;
    mUseProgressBar = false;
    mStringInput_Enabled = false;
    mStringInput_StartingString.clear();
    mStringInput_MaxCharacters = -1;
}

// mItemTotal counts the holders in use, while mItemArray may hold more from earlier requests.
// After a request with 3 items and a reset, the next three calls reuse holders 0 to 2 and the
// fourth creates one.
cItem* cWindow_Message_Entry::nextItemHolder() {
    if (mItemArray.size() == mItemArray.capacity()) mItemArray.reserve(mItemArray.capacity() + 3);
    if (static_cast<int>(mItemArray.size()) <= mItemTotal)
        mItemArray.push_back(std::make_unique<cItem>(nullptr, mItemTotal));
    return mItemArray[mItemTotal++].get();
}

void cWindow_Message_Entry::addItem(cItemData* itemDataIn, int64_t quantityIn) {
    nextItemHolder()->set(itemDataIn, quantityIn);
}

void cWindow_Message_Entry::addItem(const cItem* itemIn, int64_t quantityOverrideIn) {
    if (!itemIn) return;
    cItem* copy = nextItemHolder();
    copy->set(itemIn, false);
    // Zero means no override. The quantity is written after set() so that the override has the
    // last word.
    if (quantityOverrideIn != 0) copy->mQuantity = quantityOverrideIn;
}

cEntity* cWindow_Message_Entry::getSourceEntity() const {
    return mSourcePlayer ? mSourcePlayer->mCurrentlyControllingEntity : nullptr;
}

void cWindow_Message_Entry::requestShowNow() {
    cWindow_Message::request(this);
}
