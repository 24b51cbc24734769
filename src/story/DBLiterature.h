#pragma once

#include <memory>
#include <string>
#include <vector>

#include "story/cLiteratureData.h"

class cPlayer;

// The table of signs and books. Rows are registered at the next index in creation order; a row's id is its
// index, which the sign map objects carry in their first flag.
class DBLiterature {
public:
    // The page layout of the book window.
    static constexpr int GUI_CONTEXT_SIGN_WOOD = 0;
    static constexpr int GUI_CONTEXT_BOOK = 1;
    // Replaced by the reader's character name where it is shown.
    static constexpr const char* CODE_PLAYERNAME = "<PLAYERNAME>";

    inline static DBLiterature* mInstance = nullptr;
    inline static std::vector<std::unique_ptr<cLiteratureData>> mData;
    inline static int mTotal = 0;

    DBLiterature() = default;
    virtual ~DBLiterature();

    // Builds the rows; the game layer overrides it.
    virtual void loadDatabase() {}
    // Records keep no per-game state.
    static void resetToEmpty_ForNewGame() {}

    // Reserves the rows once; later calls do nothing.
    static void setArraySize(int sizeIn);
    // A row at the next index; indexIn is not used (the position is the id).
    static cLiteratureData* cr(int indexIn, int baseTypeIn, int guiContextIn, const std::string& titleIn,
                               const std::string& textMain, std::unique_ptr<std::vector<std::string>> textArrayIn);
    static cLiteratureData* get(int indexIn) { return mData[static_cast<size_t>(indexIn)].get(); }
    // The row at an index, or none for a negative or too large index.
    static cLiteratureData* getSafe(int indexIn);
    // The text as the player sees it: every player-name code becomes the name of the entity the player controls
    // (the main player without one; "" with no player at all or no entity). A text without the code comes back
    // as it is.
    static std::string replaceAnyCodeInLiteratureString(cPlayer* sourcePlayer, const std::string& s);
    // Drops every row (a new run of the loading stages, tests).
    static void resetAllForTest();
};
