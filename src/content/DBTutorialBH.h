#pragma once

#include "story/DBTutorial.h"
#include <cstdint>

namespace pf {
class BinaryReader;
class BinaryWriter;
} // namespace pf

// The game's tutorial table, built in code: the one-time explanations a save game has already given,
// with the hooks that rules and windows call at the moments that matter.
class DBTutorialBH : public DBTutorial {
public:
    // Rows in creation order; the order is the save block's order.
    inline static cTutorialData* mAbilityCoinSpending = nullptr;
    inline static cTutorialData* mCompanion = nullptr;
    inline static cTutorialData* mCardAshwick = nullptr;
    inline static cTutorialData* mCardTutorial = nullptr;

    static constexpr int32_t ABILITYCOINSPENDING_GOT_COIN = 1;
    static constexpr int32_t ABILITYCOINSPENDING_SHOWN_MESSAGE = 2;
    static constexpr int32_t COMPANION_NOWUNLOCKED = 1;
    static constexpr int32_t CARDASHWICK_DONE = 1;
    static constexpr int32_t CARDTUTORIAL_DONE = 1;

    DBTutorialBH();
    void loadDatabase() override;

    // ---- Hooks ----
    // The showing hooks stay silent and leave the states alone in a speed run, which has no tutorials.
    // The first coin: a message for the collecting player; the state advances even when no player collected it.
    static void notify_Ability_GotCoin(cEntity* e);
    // Each opening of the ability window: the second message, only after the first coin.
    static void notify_Ability_OpenedAbilityMenu(cEntity* e);
    // The companion book, once.
    static void notify_Companion_Unlocked(cPlayer* sourcePlayer);
    // The card rules book: always from the help button, only the first time from the window itself.
    static void notify_CardTutorial(cPlayer* sourcePlayer, bool forceShow);
    // Whether the menu hub should mark the ability entry (a coin found, the window not yet explained).
    static bool notify_Ability_ShouldPlayerMenuDisplayStar();

    // ---- Save block ----
    // int32 count, then int32 state per tutorial in table order.
    static void toSaveString(pf::BinaryWriter& writer);
    // False on a read failure or a count beyond the table.
    static bool parseFromSaveString_(pf::BinaryReader& reader);
};
