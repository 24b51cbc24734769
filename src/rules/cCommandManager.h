#pragma once

#include <string>

class cItemData;
class cPlayer;

// The text command console: a seat types one line in the message box's text entry and the console
// runs one of a fixed set of game commands through the rule hub. It keeps no state.
class cCommandManager {
public:
    static constexpr int COMMAND_MAXCHARACTERS = 36;

    inline static const std::string GAME_OPENGATE = "opengate";
    inline static const std::string GAME_RESPARNALLCHARACTERS = "revivechars";
    inline static const std::string GAME_GIVEITEM = "itemg";
    inline static const std::string GAME_FORCEKILLANDTELEPORTTOASHWICK = "ashwyckspawn";
    inline static const std::string GAME_CAMEL = "camelmount";
    inline static const std::string GAME_ABILITYCOIN = "abilitycoin";
    inline static const std::string GAME_RATTY = "ratty";
    inline static const std::string GAME_SWIFTWING = "swiftwing";
    inline static const std::string GAME_HARDMODE = "hardmode";
    inline static const std::string GAME_NORMALMODE = "normalmode";

    // Tries to find a free spot beside the player for the camel before it comes to the player's feet.
    static constexpr int CAMEL_PLACEMENT_TRIES = 6;
    static constexpr float CAMEL_PLACEMENT_RANGE = 1.5f;

    cCommandManager() = delete;

    // The text-input box whose yes button runs the typed line (action 90000).
    static void requestPrompt(cPlayer* playerIn);
    static void requestProcess(cPlayer* playerIn, std::string stringIn);
    // True in a running game; otherwise the seat is told the command needs one.
    static bool isInGame(cPlayer* playerIn);
    // The first row in id order whose name in lower case is nameIn.
    static bool util_GetItemDataFromName(const std::string& nameIn, cItemData*& itemData);

private:
    static void command_GiveItem(cPlayer* p, const std::string& line);
    static void command_ForceKillAndTeleportHome(cPlayer* p);
    static void command_CallCamel(cPlayer* p);
    static void command_AddCreature(cPlayer* p, class cEntityData* body);
};
