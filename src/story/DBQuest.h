#pragma once

#include <memory>
#include <string>
#include <vector>

#include "story/cQuestData.h"

class cPOIData;

// The quest table. A quest record is made in advance (it carries its running number so earlier tables can
// name it) and registered here in the same order; the table then owns it. Slots from mTotal on are empty.
class DBQuest {
public:
    static constexpr int STATE_INACTIVE = 0;
    static constexpr int STATE_CHECKED = 1;
    static constexpr int STATE_COMPLETE = 2;
    static constexpr int STATE_QUESTCOMPLETE_TOPNODEONLY = 2;

    inline static DBQuest* mInstance = nullptr;
    // The table's slots, made once with the capacity of the first setArraySize.
    inline static std::vector<std::unique_ptr<cQuestData>> mData;
    inline static int mTotal = 0;

    DBQuest() = default;
    virtual ~DBQuest();

    // Builds the rows; the game layer overrides it.
    virtual void loadDatabase() {}
    // Every registered quest back to not started, stages pending, no current node.
    virtual void resetToEmpty_ForNewGame();

    static void setArraySize(int sizeIn);
    // A quest record made before its table is built, with the next running number; owned here until it is
    // registered.
    static cQuestData* makeInAdvance();
    // Whether the table owns that record, registered or made in advance (compares the address only).
    static bool holds(const cQuestData* q);
    // Registers the record (made in advance when refIn is set, else made now) at the next index; a running
    // number that disagrees with the index is logged and the index wins.
    static cQuestData* cr(cPOIData* relevantPOIMapPos, cQuestData*& refIn, const std::string& titleIn,
                          const std::string& descriptionIn, cPOIData* belongToRegion, bool isHiddenFromQuestLog);
    // Hands every counted quest to its region's completion tracker; once, at the end of the content build.
    static void completeLoadDatabase();
    static cQuestData* get(int indexIn);
    // None for a negative index, one at or past the capacity, or an empty slot.
    static cQuestData* getSafe(int indexIn);
    // The row's name, or "Null Quest" for an index without a row (lock and reward texts show it as is).
    static std::string getNameSafe(int indexIn);
    // The quest log's listing: active quests in table order, then complete ones; none when there are neither.
    static std::unique_ptr<std::vector<cQuestData*>> getCurrentQuests_ActiveFirst();
    // Drops every row and the running number (a new run of the loading stages, tests).
    static void resetAllForTest();

private:
    inline static std::vector<std::unique_ptr<cQuestData>> mMadeInAdvance;
};
