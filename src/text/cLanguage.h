#pragma once

#include <array>
#include <string>

#include "text/cLanguageContainer.h"

class cItemData;
class cSkillData;
class cStatusData;

// The source of every player-facing text. The message builders that need game data arrive with
// the subsystems that call them.
class cLanguage {
public:
    cLanguage() = delete;

    inline static const std::string GAME_TITLE = "Lorwyck";
    // LATER(saves): the save-slot window replaces the main menu's single entry
    inline static const std::string MAINMENU_ENTERGAME = "Enter the game (Return / A)";
    inline static const std::string ERROR_TITLE_DEFAULT = "Error";
    inline static const std::string INFORMATION_TITLE_DEFAULT = "Information";
    inline static const std::string QUEST_STARTED = "Quest started: ";
    inline static const std::string SUMMON_ENTITYNAME = "Summon";
    inline static const std::string GAMEPAD_NOJOYPADFOUND =
        "No joypad was found. Please connect a joypad and try again.";
    inline static const std::string PLAYER_ASSIGN_WINDOWTITLE = "Choose your player slot";
    inline static const std::string ABILITY_LOCK_CANNOT_UNLOCK = "This ability cannot be unlocked yet.";
    inline static const std::string ATTRIBUTE_GAINED = "Attribute gained";
    inline static const std::string SKILL_EXPERIENCE_GAINED = "Skill experience";
    inline static const std::string COMMAND_WRONG_STATE_NEEDTOBEINGAME = "This command only works inside a game.";
    inline static const std::string COMMAND_PROMPT_DESCRIPTION = "Type a game command.";
    inline static const std::string COMMAND_PROMPT_TITLE = "Command line";
    inline static const std::string COMMAND_HARDMODE_ENABLED =
        "Hard mode is on. Change the map or reload the game for every change to take effect.";
    inline static const std::string COMMAND_NORMALMODE_ENABLED =
        "Normal mode is on. Change the map or reload the game for every change to take effect.";
    inline static const std::string COMPANION_SWITCH_CANNOT = "You cannot switch characters right now.";
    inline static const std::string COMPANION_SWITCH_CANNOT_OCCUPIED =
        "The other player is controlling that character.";
    inline static const std::string CREATURE_CANTUSEITEM_NOCREATURESELECTED_WARN = "Select a creature first.";
    inline static const std::string FASTTRAVEL_ALREADYTHERE = "You are already at this location.";
    inline static const std::string FASTTRAVEL_ALREADYTHERE_TITLE = "Fast travel";
    inline static const std::string FASTTRAVEL_PROMPT_TITLE = "Fast travel";
    inline static const std::string FISHING_CANT_USE_ABILITIES = "You cannot use abilities while fishing.";
    inline static const std::string item_CrystalBean_Window_Title = "Crystal Bean";
    inline static const std::string MOUNT_CALL_FAILED_NOTONCORRECTMAP = "Your mount cannot be called here.";
    inline static const std::string MOUNT_CALL_FAILED_NOTUNLOCKEDYET = "You have not unlocked a mount yet.";
    inline static const std::string PROJECTILE_NO_AMMO_ARROWS = "You have no arrows.";
    inline static const std::string PROJECTILE_NO_AMMO_BOLTS = "You have no bolts.";

    // Name and description of each skill, status and element row in row order; filled by the text tables.
    inline static std::array<cLanguageContainer, 38> SKILL_LANGUAGE;
    inline static std::array<cLanguageContainer, 47> STATUS_LANGUAGE;
    inline static std::array<cLanguageContainer, 7> ELEMENT_LANGUAGE;

    // A text record with the name (also as the original name), the description and the coloured name
    // (the plain name when none is given).
    static cLanguageContainer lang(const std::string& nameIn, const std::string& descriptionIn,
                                   const std::string& nameWithColorIn);

    static std::string LEVEL_UP(int newLevelIn);
    static std::string EXPERIENCE_LOST_FROMDEATH(float amountIn);
};
