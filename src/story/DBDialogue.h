#pragma once

#include <vector>

class cCharacterData;
class cDia;
class cQuestData;
class cShopData;

// The dialogue registry: the script of every character and service, in creation order. The game layer makes
// the scripts and binds each to its character, quest and shop; nothing here is saved.
class DBDialogue {
public:
    inline static DBDialogue* mInstance = nullptr;
    // The slots, made once with the capacity of the first setArraySize; the scripts are owned by the game layer.
    inline static std::vector<cDia*> mData;
    inline static int mTotal = 0;

    DBDialogue() = default;
    virtual ~DBDialogue();

    // Builds the rows; the game layer overrides it.
    virtual void loadDatabase() {}
    // Clears every registered script's queued node actions.
    virtual void resetToEmpty_ForNewGame();

    static void setArraySize(int sizeIn);
    // Stores the script at the next slot and binds it (quest and shop may be none and overwrite earlier
    // values; the character's script when a character is given); returns the character for its deck.
    static cCharacterData* cr(cDia* d, cCharacterData* sourceCharacter, cQuestData* relatedQuestIn,
                              cShopData* shopDataIn);
    static cDia* get(int indexIn);
    // None for a negative index, one at or past the capacity, or an unfilled slot.
    static cDia* getSafe(int indexIn);
    // Drops every row (a new run of the loading stages, tests).
    static void resetAllForTest();
};
