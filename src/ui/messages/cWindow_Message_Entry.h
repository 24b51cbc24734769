#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class cAction;
class cEntity;
class cItem;
class cItemData;
class cPlayer;

// One request of the message box. Entries live in a pool that only grows; the recency list keeps
// them most recently taken first, so unanswered requests come back newest first. An active entry
// that is not the one showing is queued.
class cWindow_Message_Entry {
public:
    static constexpr int PRIORITYTYPE_NORMAL = 0;
    static constexpr int PRIORITYTYPE_SYSTEMMESSAGE = 1;

    int mPriorityType = PRIORITYTYPE_NORMAL;
    bool mIsActive = false;
    int mMessageType = 2;
    bool mUseProgressBar = false;
    cPlayer* mSourcePlayer = nullptr;
    cItem* mSourceItem = nullptr;
    std::string mTitle;
    std::string mDescription;
    std::shared_ptr<cAction> mActionOnYesPressed;
    std::shared_ptr<cAction> mActionOnNoPressed;
    int mItemTotal = 0;
    // The entry's own copies of the items it lists.
    std::vector<std::unique_ptr<cItem>> mItemArray;
    bool mStringInput_Enabled = false;
    std::string mStringInput_StartingString;
    int mStringInput_Type = -1;
    int mStringInput_MaxCharacters = -1;

    inline static std::vector<std::unique_ptr<cWindow_Message_Entry>> mStaticContainer;
    inline static int mStaticContainer_Total_WME = 0;
    inline static std::vector<cWindow_Message_Entry*> mStaticContainer_Sorted;
    inline static int mStaticContainer_Sorted_Total_WME = 0;

    cWindow_Message_Entry();
    ~cWindow_Message_Entry();

    // The first free entry of the pool (or a new one), active and at the front of the recency list.
    static cWindow_Message_Entry* findFree();
    static void addToSortedArray(cWindow_Message_Entry* entryIn);
    // The newest active system message, else the newest active normal request, else none.
    static cWindow_Message_Entry* findNextInQueue();
    static void ensureAllSetInactive();
    static void resetAllForTest();

    void addItem(cItemData* itemDataIn, int64_t quantityIn);
    void addItem(const cItem* itemIn, int64_t quantityOverrideIn);
    cEntity* getSourceEntity() const;
    void reset();
    void setActive(bool valIn) { mIsActive = valIn; }
    void requestShowNow();

private:
    cItem* nextItemHolder();
};
