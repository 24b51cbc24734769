#pragma once

#include <memory>
#include <vector>

#include "story/cTutorialData.h"

class cEntity;
class cPlayer;

// The tutorial table.
// Rows are registered at the next index in creation order; a row's id is its index, which saves store.
class DBTutorial {
public:
    inline static DBTutorial* mInstance = nullptr;
    inline static std::vector<std::unique_ptr<cTutorialData>> mData;
    inline static int mTotal = 0;

    DBTutorial() = default;
    virtual ~DBTutorial();

    // Builds the rows; the game layer overrides it.
    virtual void loadDatabase() {}
    // Restores every row's per-game values for a new game.
    virtual void resetToEmpty_ForNewGame();

    // Room for the rows the game layer is about to build; a second call keeps what exists.
    static void setArraySize(int sizeIn);
    // A new empty row at the next index.
    static cTutorialData* cr();
    // A new row at the next index, also kept in the game layer's named field.
    static cTutorialData* cr(cTutorialData*& refIn);
    // The row at a valid index.
    static cTutorialData* get(int indexIn);
    // The row at an index, or none for a negative or too large index.
    static cTutorialData* getSafe(int indexIn);
    // Drops every row (a new run of the loading stages, tests).
    static void resetAllForTest();
};
