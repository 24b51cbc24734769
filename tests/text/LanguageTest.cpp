/*
 * Checks the game's static text table: exact strings for chosen entries, row counts, colour tags
 * and font coverage. One helper lists the scalar strings by name and address; another copies
 * these, the arrays, the records and sample builder outputs into one flat list of name and text
 * pairs. Three tests walk that list, so a new entry in it is checked for emptiness, leftover tags
 * and absent glyphs with no further code. The table is shared static state, so the fixture refills
 * it before each test, and the helpers must run after that.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "combat/cAbilityData.h"
#include "combat/cBuff.h"
#include "combat/cStatusData.h"
#include "core/cColor.h"
#include "core/cTextCol.h"
#include "entities/cCreatureParty.h"
#include "entities/cPlayerData.h"
#include "items/cItemData.h"
#include "items/trade/cReward.h"
#include "minigames/cards/cCardData.h"
#include "minigames/cards/cCardGamePlayer.h"
#include "minigames/cards/cCardInventory_Player.h"
#include "platform/Resources.h"
#include "platform/RichText.h"
#include "rules/cAction.h"
#include "story/cLock.h"
#include "story/cPOIData.h"
#include "text/cLanguage.h"

namespace {

// Pairs a label with the address of one static string. Holding the address and not a copy lets a
// list built once keep showing the current text after the table has been refilled.
struct Field {
    // Label printed when a check fails. It also has to match the member's spelling, because the
    // emptiness test exempts some entries by comparing this name.
    const char* name;
    // Borrowed pointer to a static member of cLanguage, so nothing here frees it. It is
    // dereferenced only when the texts are gathered, not when the list is built.
    const std::string* text;
};

// Every scalar text of the table, so the whole-table checks below cannot miss a field.
const std::vector<Field>& scalarFields() {
    // Built on the first call and then shared by reference. That is sound across refills because
    // the rows hold addresses of static members, which don't move when a new string is assigned. A
    // string added to the table needs its row here and a matching change to the expected row count
    // in RecordArraysHaveTheirTablesRowCounts; otherwise the whole-table checks pass it by.
    static const std::vector<Field> fields = {
        {"BLOODSPAWNNAME", &cLanguage::BLOODSPAWNNAME},
        {"BLOODSPAWNNAME_DARK", &cLanguage::BLOODSPAWNNAME_DARK},
        {"STAT_HP_SHORT", &cLanguage::STAT_HP_SHORT},
        {"STAT_MP_SHORT", &cLanguage::STAT_MP_SHORT},
        {"STAT_SP_SHORT", &cLanguage::STAT_SP_SHORT},
        {"ERROR", &cLanguage::ERROR},
        {"DEAD", &cLanguage::DEAD},
        {"CURRENCY", &cLanguage::CURRENCY},
        {"GUI_EQUIP", &cLanguage::GUI_EQUIP},
        {"GUI_EQUIPPED", &cLanguage::GUI_EQUIPPED},
        {"GUI_EQUIP_STAT_ATTACK", &cLanguage::GUI_EQUIP_STAT_ATTACK},
        {"GUI_EQUIP_STAT_DEFENCE", &cLanguage::GUI_EQUIP_STAT_DEFENCE},
        {"GUI_USE", &cLanguage::GUI_USE},
        {"GUI_BUY", &cLanguage::GUI_BUY},
        {"GUI_QUANTITY", &cLanguage::GUI_QUANTITY},
        {"GUI_UNKNOWN", &cLanguage::GUI_UNKNOWN},
        {"GUI_ENTER_PLACE", &cLanguage::GUI_ENTER_PLACE},
        {"GUI_POIMAP_FASTTRAVEL_TO", &cLanguage::GUI_POIMAP_FASTTRAVEL_TO},
        {"GUI_BANK_TITLE", &cLanguage::GUI_BANK_TITLE},
        {"GUI_ATTRIBUTES_LEVEL", &cLanguage::GUI_ATTRIBUTES_LEVEL},
        {"GUI_ATTRIBUTES_POINTSTOSPEND", &cLanguage::GUI_ATTRIBUTES_POINTSTOSPEND},
        {"GUI_CREATURES_LEVEL", &cLanguage::GUI_CREATURES_LEVEL},
        {"GUI_CREATURES_NAME", &cLanguage::GUI_CREATURES_NAME},
        {"GUI_CREATURES_PARTYSIZE", &cLanguage::GUI_CREATURES_PARTYSIZE},
        {"GUI_CREATURES_STORAGE", &cLanguage::GUI_CREATURES_STORAGE},
        {"GUI_MAINMENU_CREATE_NEW_GAME", &cLanguage::GUI_MAINMENU_CREATE_NEW_GAME},
        {"GUI_MAINMENU_DELETE_GAME", &cLanguage::GUI_MAINMENU_DELETE_GAME},
        {"GUI_MAINMENU_ENTER_GAME", &cLanguage::GUI_MAINMENU_ENTER_GAME},
        {"GUI_MAINMENU_GAMESAVESLOT_LEVEL", &cLanguage::GUI_MAINMENU_GAMESAVESLOT_LEVEL},
        {"GUI_MAINMENU_GAMESAVESLOT_TIME", &cLanguage::GUI_MAINMENU_GAMESAVESLOT_TIME},
        {"GUI_MESSAGE_TITLE_ERROR", &cLanguage::GUI_MESSAGE_TITLE_ERROR},
        {"GUI_MESSAGE_TITLE_SUCCESS", &cLanguage::GUI_MESSAGE_TITLE_SUCCESS},
        {"GUI_MESSAGE_TITLE_FAILED", &cLanguage::GUI_MESSAGE_TITLE_FAILED},
        {"GUI_MESSAGE_TITLE_INFO", &cLanguage::GUI_MESSAGE_TITLE_INFO},
        {"GUI_MESSAGE_YES_NO_YESBUTTONTITLE", &cLanguage::GUI_MESSAGE_YES_NO_YESBUTTONTITLE},
        {"GUI_MESSAGE_YES_NO_NOBUTTONTITLE", &cLanguage::GUI_MESSAGE_YES_NO_NOBUTTONTITLE},
        {"GUI_MESSAGE_OK_YESBUTTONTITLE", &cLanguage::GUI_MESSAGE_OK_YESBUTTONTITLE},
        {"GUI_MESSAGE_EXIT_GAME_PLAYER_MAIN", &cLanguage::GUI_MESSAGE_EXIT_GAME_PLAYER_MAIN},
        {"GUI_MESSAGE_EXIT_GAME_PLAYER_2", &cLanguage::GUI_MESSAGE_EXIT_GAME_PLAYER_2},
        {"GUI_MESSAGE_PLAYER_2_LEAVE_GAME_PROMPT", &cLanguage::GUI_MESSAGE_PLAYER_2_LEAVE_GAME_PROMPT},
        {"GUI_MESSAGE_PLAYER_2_LEAVE_GAME_PROMPT_TITLE", &cLanguage::GUI_MESSAGE_PLAYER_2_LEAVE_GAME_PROMPT_TITLE},
        {"GUI_MESSAGE_EXIT_APPLICATION_TITLE", &cLanguage::GUI_MESSAGE_EXIT_APPLICATION_TITLE},
        {"GUI_MESSAGE_EXIT_APPLICATION", &cLanguage::GUI_MESSAGE_EXIT_APPLICATION},
        {"GUI_MESSAGE_EXIT_TO_MAINMENU_TITLE", &cLanguage::GUI_MESSAGE_EXIT_TO_MAINMENU_TITLE},
        {"GUI_MESSAGE_EXIT_TO_MAINMENU_PROMPT", &cLanguage::GUI_MESSAGE_EXIT_TO_MAINMENU_PROMPT},
        {"GUI_MESSAGE_DELETEGAME_TITLE", &cLanguage::GUI_MESSAGE_DELETEGAME_TITLE},
        {"GUI_MESSAGE_DELETEGAME", &cLanguage::GUI_MESSAGE_DELETEGAME},
        {"GUI_CORRUPTDATA_GAMESAVESLOTMESSAGE", &cLanguage::GUI_CORRUPTDATA_GAMESAVESLOTMESSAGE},
        {"GUI_CORRUPTDATA_REQUESTDELETE", &cLanguage::GUI_CORRUPTDATA_REQUESTDELETE},
        {"GUI_CRAFT_COLLECT_HELP", &cLanguage::GUI_CRAFT_COLLECT_HELP},
        {"GUI_CRAFT_COLLECT", &cLanguage::GUI_CRAFT_COLLECT},
        {"GUI_CRAFT_NOTENOUGHINGREDIENTS", &cLanguage::GUI_CRAFT_NOTENOUGHINGREDIENTS},
        {"GUI_CREATUREPARTYWINDOW_PAGETITLE_CURRENTPARTY", &cLanguage::GUI_CREATUREPARTYWINDOW_PAGETITLE_CURRENTPARTY},
        {"GUI_CREATUREPARTYWINDOW_PAGETITLE_CREATURESTORAGE",
         &cLanguage::GUI_CREATUREPARTYWINDOW_PAGETITLE_CREATURESTORAGE},
        {"GUI_INTERACTION_RIDE_MOUNT", &cLanguage::GUI_INTERACTION_RIDE_MOUNT},
        {"GUI_INTERACTION_ENTITY_CAPTURE", &cLanguage::GUI_INTERACTION_ENTITY_CAPTURE},
        {"GUI_INTERACTION_TALKTO_ENTITY", &cLanguage::GUI_INTERACTION_TALKTO_ENTITY},
        {"GUI_PAGE", &cLanguage::GUI_PAGE},
        {"GUI_PLAYERCREATE_SUBMIT_BUTTON", &cLanguage::GUI_PLAYERCREATE_SUBMIT_BUTTON},
        {"GUI_PLAYERCREATE_ENTER_CHARACTER_NAME", &cLanguage::GUI_PLAYERCREATE_ENTER_CHARACTER_NAME},
        {"GUI_PLAYERCREATE_ENTER_CHARACTER_NAME_TITLE", &cLanguage::GUI_PLAYERCREATE_ENTER_CHARACTER_NAME_TITLE},
        {"GUI_PLAYERCREATE_NAME_DISPLAY", &cLanguage::GUI_PLAYERCREATE_NAME_DISPLAY},
        {"GUI_PLAYERCREATE_ERROR_CANNOT_CREATE_CHARACTER", &cLanguage::GUI_PLAYERCREATE_ERROR_CANNOT_CREATE_CHARACTER},
        {"GUI_PLAYERCREATE_ERROR_PLEASE_ENTER_A_NAME", &cLanguage::GUI_PLAYERCREATE_ERROR_PLEASE_ENTER_A_NAME},
        {"GUI_PLAYERCREATE_ERROR_NAME_TOO_SHORT", &cLanguage::GUI_PLAYERCREATE_ERROR_NAME_TOO_SHORT},
        {"GUI_PLAYERCREATE_ERROR_CHARACTER_NAME_ALREADY_EXISTS",
         &cLanguage::GUI_PLAYERCREATE_ERROR_CHARACTER_NAME_ALREADY_EXISTS},
        {"GUI_MINIMAP_PROSPERITY", &cLanguage::GUI_MINIMAP_PROSPERITY},
        {"GUI_MINIMAP_COMPLETE", &cLanguage::GUI_MINIMAP_COMPLETE},
        {"GUI_SHOP_BUY", &cLanguage::GUI_SHOP_BUY},
        {"GUI_SHOP_SELL", &cLanguage::GUI_SHOP_SELL},
        {"GUI_SHOP_ITEMISLOCKED", &cLanguage::GUI_SHOP_ITEMISLOCKED},
        {"GUI_SHOP_ITEMISLOCKED_LONG", &cLanguage::GUI_SHOP_ITEMISLOCKED_LONG},
        {"GUI_SHOP_CURRENCY_TOTAL", &cLanguage::GUI_SHOP_CURRENCY_TOTAL},
        {"GUI_SHOP_CURRENCY_YOURS", &cLanguage::GUI_SHOP_CURRENCY_YOURS},
        {"GUI_SHOP_EACH", &cLanguage::GUI_SHOP_EACH},
        {"GUI_SHOP_SELL_CANNOTSELLEQUIPPED", &cLanguage::GUI_SHOP_SELL_CANNOTSELLEQUIPPED},
        {"GUI_SHOP_SELL_CANNOTSELLQUESTITEMS", &cLanguage::GUI_SHOP_SELL_CANNOTSELLQUESTITEMS},
        {"GUI_SHOP_SELL_CANNOTAFFORD", &cLanguage::GUI_SHOP_SELL_CANNOTAFFORD},
        {"GUI_CANNOTTRANSFERQUESTITEMS", &cLanguage::GUI_CANNOTTRANSFERQUESTITEMS},
        {"ABILITY_COOLDOWN", &cLanguage::ABILITY_COOLDOWN},
        {"ABILITY_COST", &cLanguage::ABILITY_COST},
        {"ABILITY_LOCKED", &cLanguage::ABILITY_LOCKED},
        {"ABILITY_ACTIVE", &cLanguage::ABILITY_ACTIVE},
        {"ABILITY_LOCK_CHECKING__YOU_CAN_UNLOCK_THIS", &cLanguage::ABILITY_LOCK_CHECKING__YOU_CAN_UNLOCK_THIS},
        {"ABILITY_LOCK_CANNOT_UNLOCK", &cLanguage::ABILITY_LOCK_CANNOT_UNLOCK},
        {"ABILITY_LOCK_CHECKING_ERROR__NOT_ENOUGH_POINTS", &cLanguage::ABILITY_LOCK_CHECKING_ERROR__NOT_ENOUGH_POINTS},
        {"ACTION_EMPTYSTRING", &cLanguage::ACTION_EMPTYSTRING},
        {"ATTRIBUTE_GAINED", &cLanguage::ATTRIBUTE_GAINED},
        {"BUFF_UNIQUEBUFFS", &cLanguage::BUFF_UNIQUEBUFFS},
        {"BUFF_NEEDSIDENTIFYING", &cLanguage::BUFF_NEEDSIDENTIFYING},
        {"BUFF_CHANCESTRING_ONHIT", &cLanguage::BUFF_CHANCESTRING_ONHIT},
        {"CARDGAME_PLAY_INTERACTION", &cLanguage::CARDGAME_PLAY_INTERACTION},
        {"CARDGAME_CANNOT_PLAY2PLAYERMODE", &cLanguage::CARDGAME_CANNOT_PLAY2PLAYERMODE},
        {"CARDGAME_QUIT_FROMPREGAME", &cLanguage::CARDGAME_QUIT_FROMPREGAME},
        {"CARDGAME_QUIT_TITLE", &cLanguage::CARDGAME_QUIT_TITLE},
        {"CARDGAME_CLOSEBUTTON_INGAME", &cLanguage::CARDGAME_CLOSEBUTTON_INGAME},
        {"CARDGAME_CLOSEBUTTON_FROMPLAYERMENU", &cLanguage::CARDGAME_CLOSEBUTTON_FROMPLAYERMENU},
        {"CARDGAME_GOES_FIRST", &cLanguage::CARDGAME_GOES_FIRST},
        {"CARDGAME_HAS_WON", &cLanguage::CARDGAME_HAS_WON},
        {"CARDGAME_DRAW", &cLanguage::CARDGAME_DRAW},
        {"CARDGAME_SCORE", &cLanguage::CARDGAME_SCORE},
        {"CARDGAME_CHOOSEACARD", &cLanguage::CARDGAME_CHOOSEACARD},
        {"CARDGAME_TAKEACARD_CANNOT_YOUROWNDECK", &cLanguage::CARDGAME_TAKEACARD_CANNOT_YOUROWNDECK},
        {"CARDGAME_TAKEACARD_CANNOT_DIDNTFLIP", &cLanguage::CARDGAME_TAKEACARD_CANNOT_DIDNTFLIP},
        {"CARDGAME_CARDSELECTION_PICKACARD", &cLanguage::CARDGAME_CARDSELECTION_PICKACARD},
        {"CARDGAME_DECKSELECTION_CLICKTOASSIGN", &cLanguage::CARDGAME_DECKSELECTION_CLICKTOASSIGN},
        {"CARDGAME_DECKSELECTION_CANNOTASSIGNDECK", &cLanguage::CARDGAME_DECKSELECTION_CANNOTASSIGNDECK},
        {"COMMAND_WRONG_STATE_NEEDTOBEINGAME", &cLanguage::COMMAND_WRONG_STATE_NEEDTOBEINGAME},
        {"COMPANION_PLAYERMNEU_NOTUNLOCKEDYET", &cLanguage::COMPANION_PLAYERMNEU_NOTUNLOCKEDYET},
        {"COMPANION_SWITCH_CANNOT", &cLanguage::COMPANION_SWITCH_CANNOT},
        {"COMPANION_SWITCH_CANNOT_OCCUPIED", &cLanguage::COMPANION_SWITCH_CANNOT_OCCUPIED},
        {"COMPANION_STATUS_HEADER", &cLanguage::COMPANION_STATUS_HEADER},
        {"CRAFT_RECIPE_POWERUPGEM_CANBEAPPLIEDTO", &cLanguage::CRAFT_RECIPE_POWERUPGEM_CANBEAPPLIEDTO},
        {"CRAFT_RECIPE_POWERUPGEM_APPLYTO_WEAPON_ONLY", &cLanguage::CRAFT_RECIPE_POWERUPGEM_APPLYTO_WEAPON_ONLY},
        {"CRAFT_RECIPE_POWERUPGEM_APPLYTO_ARMOUR_ONLY", &cLanguage::CRAFT_RECIPE_POWERUPGEM_APPLYTO_ARMOUR_ONLY},
        {"CRAFT_RECIPE_POWERUPGEM_APPLYTO_WEAPON", &cLanguage::CRAFT_RECIPE_POWERUPGEM_APPLYTO_WEAPON},
        {"CRAFT_RECIPE_POWERUPGEM_APPLYTO_ARMOUR", &cLanguage::CRAFT_RECIPE_POWERUPGEM_APPLYTO_ARMOUR},
        {"CRAFT_ERROR_PLEASECHOOSEQUANTITY", &cLanguage::CRAFT_ERROR_PLEASECHOOSEQUANTITY},
        {"CRAFT_ERROR_REQUIRED", &cLanguage::CRAFT_ERROR_REQUIRED},
        {"CRAFT_ERROR_DONTHAVEENOUGHITEMSGENERIC", &cLanguage::CRAFT_ERROR_DONTHAVEENOUGHITEMSGENERIC},
        {"CRAFT_MINIGAME_PROGRESS", &cLanguage::CRAFT_MINIGAME_PROGRESS},
        {"CRAFT_ENCHANTMENT_INCOMPATIBLE", &cLanguage::CRAFT_ENCHANTMENT_INCOMPATIBLE},
        {"CRAFT_SMARTBOX_ITEM_EFFECTIVEFORRECIPE", &cLanguage::CRAFT_SMARTBOX_ITEM_EFFECTIVEFORRECIPE},
        {"CRAFT_SMARTBOX_ITEM_INEFFECTIVEFORRECIPE", &cLanguage::CRAFT_SMARTBOX_ITEM_INEFFECTIVEFORRECIPE},
        {"CRAFT_SMARTBOX_ITEM_INCOMPATIBLEFORRECIPE", &cLanguage::CRAFT_SMARTBOX_ITEM_INCOMPATIBLEFORRECIPE},
        {"CRAFT_CANNOTSELECTRECIPE_DONTKNOWITYET", &cLanguage::CRAFT_CANNOTSELECTRECIPE_DONTKNOWITYET},
        {"CREATURE_EDIT_NAME_TITLE", &cLanguage::CREATURE_EDIT_NAME_TITLE},
        {"CREATURE_EDIT_NAME", &cLanguage::CREATURE_EDIT_NAME},
        {"CREATURE_CANTUSEITEM_NOCREATURESELECTED_WARN", &cLanguage::CREATURE_CANTUSEITEM_NOCREATURESELECTED_WARN},
        {"EQUIP_CANTEQUIP_LOCKED_SHORT", &cLanguage::EQUIP_CANTEQUIP_LOCKED_SHORT},
        {"EXPERIENCE_GAINED", &cLanguage::EXPERIENCE_GAINED},
        {"FISHING_AREA", &cLanguage::FISHING_AREA},
        {"FISHING_FAILED_NO_BAIT", &cLanguage::FISHING_FAILED_NO_BAIT},
        {"FISHING_FAILED_NO_BAIT_TITLE", &cLanguage::FISHING_FAILED_NO_BAIT_TITLE},
        {"FISHING_FAILED_LURE_HIT_WALL", &cLanguage::FISHING_FAILED_LURE_HIT_WALL},
        {"FISHING_FAILED_INVALID_TERRAIN", &cLanguage::FISHING_FAILED_INVALID_TERRAIN},
        {"FISHING_FAILED_CANCELLED", &cLanguage::FISHING_FAILED_CANCELLED},
        {"FISHING_FAILED_LURE_HIT_TERRAIN", &cLanguage::FISHING_FAILED_LURE_HIT_TERRAIN},
        {"FISHING_CANT_USE_ITEMS_WHILST_FISHING", &cLanguage::FISHING_CANT_USE_ITEMS_WHILST_FISHING},
        {"FISHING_CANT_USE_ABILITIES", &cLanguage::FISHING_CANT_USE_ABILITIES},
        {"FISHING_BITE_MISSED", &cLanguage::FISHING_BITE_MISSED},
        {"FISHING_FAILED_FISHGOTAWAY", &cLanguage::FISHING_FAILED_FISHGOTAWAY},
        {"FISHING_FAILED_LINEBROKE", &cLanguage::FISHING_FAILED_LINEBROKE},
        {"FISHING_FAILED_LINEBROKE_TITLE", &cLanguage::FISHING_FAILED_LINEBROKE_TITLE},
        {"FISHING_COMPLETE_TITLE", &cLanguage::FISHING_COMPLETE_TITLE},
        {"FISHING_BUTTON_WAITINFORBITE_PULL", &cLanguage::FISHING_BUTTON_WAITINFORBITE_PULL},
        {"FISHINGJOURNAL_BIGONEFOUND_YES", &cLanguage::FISHINGJOURNAL_BIGONEFOUND_YES},
        {"FISHINGJOURNAL_BIGONEFOUND_NO", &cLanguage::FISHINGJOURNAL_BIGONEFOUND_NO},
        {"FROZENGATE_LOCK_TITLE", &cLanguage::FROZENGATE_LOCK_TITLE},
        {"GAMEPAD_NOJOYPADFOUND", &cLanguage::GAMEPAD_NOJOYPADFOUND},
        {"INTERACTION_TOGGLE", &cLanguage::INTERACTION_TOGGLE},
        {"item_CrystalBean_Window_Title", &cLanguage::item_CrystalBean_Window_Title},
        {"LOCK_LOCKED", &cLanguage::LOCK_LOCKED},
        {"MINING_FAILED", &cLanguage::MINING_FAILED},
        {"MOUNT_CALL_FAILED_NOTUNLOCKEDYET", &cLanguage::MOUNT_CALL_FAILED_NOTUNLOCKEDYET},
        {"MOUNT_CALL_FAILED_NOTONCORRECTMAP", &cLanguage::MOUNT_CALL_FAILED_NOTONCORRECTMAP},
        {"OPTIONS_AUDIO_MUSIC", &cLanguage::OPTIONS_AUDIO_MUSIC},
        {"OPTIONS_AUDIO_SFX", &cLanguage::OPTIONS_AUDIO_SFX},
        {"PLAYER_ASSIGN_WINDOWTITLE", &cLanguage::PLAYER_ASSIGN_WINDOWTITLE},
        {"PLAYER_OTHERPLAYERBUSY", &cLanguage::PLAYER_OTHERPLAYERBUSY},
        {"PLAYER_OTHERPLAYERISUSINGTHIS", &cLanguage::PLAYER_OTHERPLAYERISUSINGTHIS},
        {"PROJECTILE_NO_AMMO_ARROWS", &cLanguage::PROJECTILE_NO_AMMO_ARROWS},
        {"PROJECTILE_NO_AMMO_BOLTS", &cLanguage::PROJECTILE_NO_AMMO_BOLTS},
        {"REWARD", &cLanguage::REWARD},
        {"REWARD_GIVEN", &cLanguage::REWARD_GIVEN},
        {"REWARD_PLEASE_SELECT_A_REWARD", &cLanguage::REWARD_PLEASE_SELECT_A_REWARD},
        {"REWARD_NAME_RECIPE_MASTERYOF", &cLanguage::REWARD_NAME_RECIPE_MASTERYOF},
        {"REWARD_WINDOW_TITLE", &cLanguage::REWARD_WINDOW_TITLE},
        {"REWARD_YOUDONTHAVEANYREWARDS", &cLanguage::REWARD_YOUDONTHAVEANYREWARDS},
        {"SKILL_JUST_THE_WORD_SKILL", &cLanguage::SKILL_JUST_THE_WORD_SKILL},
        {"SKILL_EXPERIENCE_GAINED", &cLanguage::SKILL_EXPERIENCE_GAINED},
        {"SUMMON_ENTITYNAME", &cLanguage::SUMMON_ENTITYNAME},
        {"SUPERMESSAGE___MAIN_PLAYER_LOST_JOYPAD___DEFAULT",
         &cLanguage::SUPERMESSAGE___MAIN_PLAYER_LOST_JOYPAD___DEFAULT},
        {"GUI_TREASURE_FOUND", &cLanguage::GUI_TREASURE_FOUND},
        {"TUTORIAL_TITLE_GENERIC", &cLanguage::TUTORIAL_TITLE_GENERIC},
        {"TUTORIAL_HARDMODE_HELP", &cLanguage::TUTORIAL_HARDMODE_HELP},
        {"TUTORIAL_PERMADEATH_HELP", &cLanguage::TUTORIAL_PERMADEATH_HELP},
        {"TUTORIAL_SPEEDRUN_HELP", &cLanguage::TUTORIAL_SPEEDRUN_HELP},
        {"TUTORIAL_ROGUELIKE_HELP", &cLanguage::TUTORIAL_ROGUELIKE_HELP},
        {"QUEST_STARTED", &cLanguage::QUEST_STARTED},
        {"CRAFT_WINDOWTITLE_ALCHEMY", &cLanguage::CRAFT_WINDOWTITLE_ALCHEMY},
        {"CRAFT_STARTBUTTON_ALCHEMY", &cLanguage::CRAFT_STARTBUTTON_ALCHEMY},
        {"CRAFT_MINIGAME_ALCHEMY_ACTIONBUTTON", &cLanguage::CRAFT_MINIGAME_ALCHEMY_ACTIONBUTTON},
        {"CRAFT_MINIGAME_ALCHEMY_LOW", &cLanguage::CRAFT_MINIGAME_ALCHEMY_LOW},
        {"CRAFT_MINIGAME_ALCHEMY_MID", &cLanguage::CRAFT_MINIGAME_ALCHEMY_MID},
        {"CRAFT_MINIGAME_ALCHEMY_HIGH", &cLanguage::CRAFT_MINIGAME_ALCHEMY_HIGH},
        {"CRAFT_WINDOWTITLE_ARMOURSMITH", &cLanguage::CRAFT_WINDOWTITLE_ARMOURSMITH},
        {"CRAFT_STARTBUTTON_ARMOURSMITH", &cLanguage::CRAFT_STARTBUTTON_ARMOURSMITH},
        {"CRAFT_MINIGAME_ARMOURSMITH_ACTIONBUTTON", &cLanguage::CRAFT_MINIGAME_ARMOURSMITH_ACTIONBUTTON},
        {"CRAFT_MINIGAME_ARMOURSMITH_LOW", &cLanguage::CRAFT_MINIGAME_ARMOURSMITH_LOW},
        {"CRAFT_MINIGAME_ARMOURSMITH_MID", &cLanguage::CRAFT_MINIGAME_ARMOURSMITH_MID},
        {"CRAFT_MINIGAME_ARMOURSMITH_HIGH", &cLanguage::CRAFT_MINIGAME_ARMOURSMITH_HIGH},
        {"CRAFT_WINDOWTITLE_COOKING", &cLanguage::CRAFT_WINDOWTITLE_COOKING},
        {"CRAFT_STARTBUTTON_COOKING", &cLanguage::CRAFT_STARTBUTTON_COOKING},
        {"CRAFT_MINIGAME_COOKING_ACTIONBUTTON", &cLanguage::CRAFT_MINIGAME_COOKING_ACTIONBUTTON},
        {"CRAFT_MINIGAME_COOKING_LOW", &cLanguage::CRAFT_MINIGAME_COOKING_LOW},
        {"CRAFT_MINIGAME_COOKING_MID", &cLanguage::CRAFT_MINIGAME_COOKING_MID},
        {"CRAFT_MINIGAME_COOKING_HIGH", &cLanguage::CRAFT_MINIGAME_COOKING_HIGH},
        {"CRAFT_WINDOWTITLE_JEWELCRAFT", &cLanguage::CRAFT_WINDOWTITLE_JEWELCRAFT},
        {"CRAFT_STARTBUTTON_JEWELCRAFT", &cLanguage::CRAFT_STARTBUTTON_JEWELCRAFT},
        {"CRAFT_MINIGAME_JEWELCRAFT_ACTIONBUTTON", &cLanguage::CRAFT_MINIGAME_JEWELCRAFT_ACTIONBUTTON},
        {"CRAFT_MINIGAME_JEWELCRAFT_LOW", &cLanguage::CRAFT_MINIGAME_JEWELCRAFT_LOW},
        {"CRAFT_MINIGAME_JEWELCRAFT_MID", &cLanguage::CRAFT_MINIGAME_JEWELCRAFT_MID},
        {"CRAFT_MINIGAME_JEWELCRAFT_HIGH", &cLanguage::CRAFT_MINIGAME_JEWELCRAFT_HIGH},
        {"CRAFT_WINDOWTITLE_SMELTING", &cLanguage::CRAFT_WINDOWTITLE_SMELTING},
        {"CRAFT_STARTBUTTON_SMELTING", &cLanguage::CRAFT_STARTBUTTON_SMELTING},
        {"CRAFT_MINIGAME_SMELTING_ACTIONBUTTON", &cLanguage::CRAFT_MINIGAME_SMELTING_ACTIONBUTTON},
        {"CRAFT_MINIGAME_SMELTING_LOW", &cLanguage::CRAFT_MINIGAME_SMELTING_LOW},
        {"CRAFT_MINIGAME_SMELTING_MID", &cLanguage::CRAFT_MINIGAME_SMELTING_MID},
        {"CRAFT_MINIGAME_SMELTING_HIGH", &cLanguage::CRAFT_MINIGAME_SMELTING_HIGH},
        {"CRAFT_WINDOWTITLE_WEAPONSMITH", &cLanguage::CRAFT_WINDOWTITLE_WEAPONSMITH},
        {"CRAFT_STARTBUTTON_WEAPONSMITH", &cLanguage::CRAFT_STARTBUTTON_WEAPONSMITH},
        {"CRAFT_MINIGAME_WEAPONSMITH_ACTIONBUTTON", &cLanguage::CRAFT_MINIGAME_WEAPONSMITH_ACTIONBUTTON},
        {"CRAFT_MINIGAME_WEAPONSMITH_LOW", &cLanguage::CRAFT_MINIGAME_WEAPONSMITH_LOW},
        {"CRAFT_MINIGAME_WEAPONSMITH_MID", &cLanguage::CRAFT_MINIGAME_WEAPONSMITH_MID},
        {"CRAFT_MINIGAME_WEAPONSMITH_HIGH", &cLanguage::CRAFT_MINIGAME_WEAPONSMITH_HIGH},
        {"CRAFT_WINDOWTITLE_MAGICWEAVING", &cLanguage::CRAFT_WINDOWTITLE_MAGICWEAVING},
        {"CRAFT_STARTBUTTON_MAGICWEAVING", &cLanguage::CRAFT_STARTBUTTON_MAGICWEAVING},
        {"CRAFT_MINIGAME_MAGICWEAVING_ACTIONBUTTON", &cLanguage::CRAFT_MINIGAME_MAGICWEAVING_ACTIONBUTTON},
        {"CRAFT_MINIGAME_MAGICWEAVING_LOW", &cLanguage::CRAFT_MINIGAME_MAGICWEAVING_LOW},
        {"CRAFT_MINIGAME_MAGICWEAVING_MID", &cLanguage::CRAFT_MINIGAME_MAGICWEAVING_MID},
        {"CRAFT_MINIGAME_MAGICWEAVING_HIGH", &cLanguage::CRAFT_MINIGAME_MAGICWEAVING_HIGH},
        {"CRAFT_INGREDIENT", &cLanguage::CRAFT_INGREDIENT},
        {"CRAFT_ENCHANTMENT_GEMSAVAILABLE", &cLanguage::CRAFT_ENCHANTMENT_GEMSAVAILABLE},
        {"CRAFT_ENCHANTMENT_CANNOTADDEQUIPMENT_NOFREESLOTS",
         &cLanguage::CRAFT_ENCHANTMENT_CANNOTADDEQUIPMENT_NOFREESLOTS},
        {"CRAFT_ENCHANTMENT_CANNOTADDEQUIPMENT_INVALIDITEM",
         &cLanguage::CRAFT_ENCHANTMENT_CANNOTADDEQUIPMENT_INVALIDITEM},
        {"CRAFT_ENCHANTMENT_HELP", &cLanguage::CRAFT_ENCHANTMENT_HELP},
        {"CRAFT_ENCHANTMENT_HELP_POWERGEM", &cLanguage::CRAFT_ENCHANTMENT_HELP_POWERGEM},
        {"CRAFT_ENCHANTMENT_ERROR_NOTSELECTEDENCHANTITEM", &cLanguage::CRAFT_ENCHANTMENT_ERROR_NOTSELECTEDENCHANTITEM},
        {"CRAFT_ENCHANTMENT_ERROR_NOTSELECTEDGEMS", &cLanguage::CRAFT_ENCHANTMENT_ERROR_NOTSELECTEDGEMS},
        {"CRAFT_ENCHANTMENT_ERROR_TARGETITEMFULL", &cLanguage::CRAFT_ENCHANTMENT_ERROR_TARGETITEMFULL},
        {"CRAFT_ENCHANTING", &cLanguage::CRAFT_ENCHANTING},
        {"CRAFT_ENCHANTMENTDOING_TITLE", &cLanguage::CRAFT_ENCHANTMENTDOING_TITLE},
        {"CRAFT_ENCHANTMENTDOING", &cLanguage::CRAFT_ENCHANTMENTDOING},
        {"CRAFT_ENCHANTMENTCOMPLETE", &cLanguage::CRAFT_ENCHANTMENTCOMPLETE},
        {"CRAFT_ENCHANTMENT_INCOMPATIBLE_FROMATTEMPT", &cLanguage::CRAFT_ENCHANTMENT_INCOMPATIBLE_FROMATTEMPT},
        {"FASTTRAVEL_ALREADYTHERE", &cLanguage::FASTTRAVEL_ALREADYTHERE},
        {"FASTTRAVEL_ALREADYTHERE_TITLE", &cLanguage::FASTTRAVEL_ALREADYTHERE_TITLE},
        {"FASTTRAVEL_PROMPT_TITLE", &cLanguage::FASTTRAVEL_PROMPT_TITLE},
        {"FISHING_BUTTON_WAITINFORBITE_REEL", &cLanguage::FISHING_BUTTON_WAITINFORBITE_REEL},
        {"FISHING_GIVEUPCATCHING", &cLanguage::FISHING_GIVEUPCATCHING},
        {"FISHING_GIVEUPCATCHING_TITLE", &cLanguage::FISHING_GIVEUPCATCHING_TITLE},
        {"item_Identifying_Title", &cLanguage::item_Identifying_Title},
        {"item_CannotDropDontBelong", &cLanguage::item_CannotDropDontBelong},
        {"JOURNAL_TITLE_ENTITY_HUNTING", &cLanguage::JOURNAL_TITLE_ENTITY_HUNTING},
        {"JOURNAL_TITLE_CHOOSE_RECIPE", &cLanguage::JOURNAL_TITLE_CHOOSE_RECIPE},
        {"JOURNAL_TITLE_FISHING", &cLanguage::JOURNAL_TITLE_FISHING},
        {"JOURNAL_TITLE_ITEMCOLLECTING", &cLanguage::JOURNAL_TITLE_ITEMCOLLECTING},
        {"JOURNAL_COMPLETE", &cLanguage::JOURNAL_COMPLETE},
        {"JOURNAL_FOUNDITEM", &cLanguage::JOURNAL_FOUNDITEM},
        {"JOURNAL_NOTFOUNDITEM", &cLanguage::JOURNAL_NOTFOUNDITEM},
        {"JOURNAL_COMPLETE_100", &cLanguage::JOURNAL_COMPLETE_100},
        {"JOURNAL_MASTERED", &cLanguage::JOURNAL_MASTERED},
        {"JOURNAL_MASTERED_100", &cLanguage::JOURNAL_MASTERED_100},
        {"JOURNAL_CRAFT_CREATED", &cLanguage::JOURNAL_CRAFT_CREATED},
        {"JOURNAL_CRAFT_INGREDIENTS", &cLanguage::JOURNAL_CRAFT_INGREDIENTS},
        {"HUNTINGJOURNAL_UNDISCOVERED", &cLanguage::HUNTINGJOURNAL_UNDISCOVERED},
        {"HUNTINGJOURNAL_UNDISCOVERED_DESCRIPTION", &cLanguage::HUNTINGJOURNAL_UNDISCOVERED_DESCRIPTION},
        {"FISHINGJOURNAL_UNDISCOVERED", &cLanguage::FISHINGJOURNAL_UNDISCOVERED},
        {"FISHINGJOURNAL_FISHCAUGHT", &cLanguage::FISHINGJOURNAL_FISHCAUGHT},
        {"HUNTINGJOURNAL_KILLED", &cLanguage::HUNTINGJOURNAL_KILLED},
        {"HUNTINGJOURNAL_CAPTURED", &cLanguage::HUNTINGJOURNAL_CAPTURED},
        {"HUNTINGJOURNAL_NOT_CAPTURED", &cLanguage::HUNTINGJOURNAL_NOT_CAPTURED},
        {"HUNTINGJOURNAL_ITEMSFOUND", &cLanguage::HUNTINGJOURNAL_ITEMSFOUND},
        {"HUNTINGJOURNAL_ITEMSDROPSHEADER", &cLanguage::HUNTINGJOURNAL_ITEMSDROPSHEADER},
        {"PLAYERMENU_TITLES_ABILITIES", &cLanguage::PLAYERMENU_TITLES_ABILITIES},
        {"PLAYERMENU_TITLES_ATTRIBUTES", &cLanguage::PLAYERMENU_TITLES_ATTRIBUTES},
        {"PLAYERMENU_TITLES_EQUIPMENT", &cLanguage::PLAYERMENU_TITLES_EQUIPMENT},
        {"PLAYERMENU_TITLES_SKILLS", &cLanguage::PLAYERMENU_TITLES_SKILLS},
        {"PLAYERMENU_TITLES_REWARDS", &cLanguage::PLAYERMENU_TITLES_REWARDS},
        {"PLAYERMENU_TITLES_APPEARANCE", &cLanguage::PLAYERMENU_TITLES_APPEARANCE},
        {"PLAYERMENU_TITLES_QUEST_LOG", &cLanguage::PLAYERMENU_TITLES_QUEST_LOG},
        {"PLAYERMENU_TITLES_QUEST_ITEMS", &cLanguage::PLAYERMENU_TITLES_QUEST_ITEMS},
        {"PLAYERMENU_TITLES_CREATURE_PARTY", &cLanguage::PLAYERMENU_TITLES_CREATURE_PARTY},
        {"PLAYERMENU_TITLES_ACHIEVEMENTS", &cLanguage::PLAYERMENU_TITLES_ACHIEVEMENTS},
        {"PLAYERMENU_TITLES_ENCHANTING", &cLanguage::PLAYERMENU_TITLES_ENCHANTING},
        {"PLAYERMENU_TITLES_COMPANION_SWITCH", &cLanguage::PLAYERMENU_TITLES_COMPANION_SWITCH},
        {"PLAYERMENU_TITLES_COMPANION_INSTRUCT_WAIT", &cLanguage::PLAYERMENU_TITLES_COMPANION_INSTRUCT_WAIT},
        {"PLAYERMENU_TITLES_COMPANION_INSTRUCT_FOLLOW", &cLanguage::PLAYERMENU_TITLES_COMPANION_INSTRUCT_FOLLOW},
        {"PLAYERMENU_TITLES_CARDS", &cLanguage::PLAYERMENU_TITLES_CARDS},
        {"STEAM_COULDNTINIT", &cLanguage::STEAM_COULDNTINIT},
    };
    return fields;
}

// Every text the table holds: scalars, attribute arrays and all fields of every record.
std::vector<std::pair<std::string, std::string>> allTexts() {
    // A flat vector and not a map, because several builders are called repeatedly under one name
    // and each result has to stay in the list. The strings are copies, so the list is a snapshot
    // of the table at the time of the call.
    std::vector<std::pair<std::string, std::string>> out;
    for (const Field& f : scalarFields())
        out.emplace_back(f.name, *f.text);
    // Labels each element with its index, so the third element of ATTRIBUTE_NAME_SHORT becomes
    // ATTRIBUTE_NAME_SHORT[2]. The emptiness test exempts an array entry by this exact form, so a
    // change to the format has to be made there too.
    auto addArray = [&](const char* name, const auto& arr) {
        for (size_t i = 0; i < arr.size(); ++i)
            out.emplace_back(std::string(name) + "[" + std::to_string(i) + "]", arr[i]);
    };
    addArray("ATTRIBUTE_NAME_SHORT", cLanguage::ATTRIBUTE_NAME_SHORT);
    addArray("ATTRIBUTE_NAME_LONG_NOCOL", cLanguage::ATTRIBUTE_NAME_LONG_NOCOL);
    addArray("ATTRIBUTE_NAME_LONG_COL", cLanguage::ATTRIBUTE_NAME_LONG_COL);
    addArray("ATTRIBUTE_NAME_LONG_COL_QUOTES", cLanguage::ATTRIBUTE_NAME_LONG_COL_QUOTES);
    addArray("ATTRIBUTE_DESCRIPTION", cLanguage::ATTRIBUTE_DESCRIPTION);
    // Index 2 of this array is expected to be empty. The emptiness test lets it through by its
    // full label, while the other elements must hold text.
    addArray("ATTRIBUTE_DESCRIPTION_PART2_CANBENULL", cLanguage::ATTRIBUTE_DESCRIPTION_PART2_CANBENULL);
    // Splits a record into three entries whose suffix tells the fields apart. The suffix matters:
    // entries containing .mDescription may be empty, whereas the plain and the coloured name may
    // not. mNameOriginal is not collected here; two other tests compare it directly.
    auto addRecord = [&](const std::string& name, const cLanguageContainer& r) {
        out.emplace_back(name + ".mName", r.mName);
        out.emplace_back(name + ".mNameWithColor", r.mNameWithColor);
        out.emplace_back(name + ".mDescription", r.mDescription);
    };
    // Takes any indexable container of records, so tables of different lengths share one loop. Row
    // 7 of STATUS_LANGUAGE yields STATUS_LANGUAGE[7].mName and the two entries beside it.
    auto addRecords = [&](const char* name, const auto& arr) {
        for (size_t i = 0; i < arr.size(); ++i)
            addRecord(fmt::format("{}[{}]", name, i), arr[i]);
    };
    // These four are single records and not arrays, so they go in without an index in the label.
    addRecord("CONTINENT_NAME", cLanguage::CONTINENT_NAME);
    addRecord("CONTINENT_NAME_ZIDIVUDUD", cLanguage::CONTINENT_NAME_ZIDIVUDUD);
    addRecord("CARDGAME_NAME", cLanguage::CARDGAME_NAME);
    addRecord("poi_LanguageDefault_SpawnPoint", cLanguage::poi_LanguageDefault_SpawnPoint);
    addRecords("ELEMENT_LANGUAGE", cLanguage::ELEMENT_LANGUAGE);
    addRecords("EQUIPSLOT_LANGUAGE", cLanguage::EQUIPSLOT_LANGUAGE);
    addRecords("SKILL_LANGUAGE", cLanguage::SKILL_LANGUAGE);
    addRecords("SKILL_TYPE_LANGUAGE", cLanguage::SKILL_TYPE_LANGUAGE);
    addRecords("WEAPONSPEED_LANGUAGE", cLanguage::WEAPONSPEED_LANGUAGE);
    addRecords("STATUS_LANGUAGE", cLanguage::STATUS_LANGUAGE);
    // Builder outputs, with the titles they set.
    std::string title;
    // Stores a builder's text and then the title it left in the shared variable. The order works
    // because the argument, including the builder call that may write to title, is fully evaluated
    // before this lambda's body reads title. A builder that takes no title still gets a title
    // entry, which is then empty; that is why the emptiness test skips names ending in " title".
    auto addBuilt = [&](const char* name, const std::string& body) {
        out.emplace_back(name, body);
        out.emplace_back(std::string(name) + " title", title);
        // Without the reset, the next builder that doesn't set a title would be listed with the
        // one from the call before it, and a failure would name the wrong builder.
        title.clear();
    };
    addBuilt("item_NoAmmo", cLanguage::item_NoAmmo(14));
    // Several builders here are given null in place of a game record. Their result still goes
    // through the emptiness check, so each of them has to return some text without a record to
    // read from.
    addBuilt("item_CrystalBean_CannotUse", cLanguage::item_CrystalBean_CannotUse(nullptr, title));
    addBuilt("CRAFT_ENCHANTMENT_WARNING_TOOMANYGEMS", cLanguage::CRAFT_ENCHANTMENT_WARNING_TOOMANYGEMS(3, title));
    addBuilt("FISHING_COMPLETE", cLanguage::FISHING_COMPLETE(nullptr, 80.0f, true, true));
    addBuilt("reward_GetShort", cLanguage::reward_GetShort(nullptr));
    addBuilt("GUI_MESSAGE_FORCEKILL", cLanguage::GUI_MESSAGE_FORCEKILL(title));
    addBuilt("COMMAND_PROMPT_DESCRIPTION", cLanguage::COMMAND_PROMPT_DESCRIPTION(title));
    addBuilt("REVIEW_BEG", cLanguage::REVIEW_BEG(3, title));
    addBuilt("creature_CaptureTrapFailed", cLanguage::creature_CaptureTrapFailed(nullptr));
    addBuilt("creature_CaptureTrapSuccess", cLanguage::creature_CaptureTrapSuccess(nullptr));
    addBuilt("creature_Revived_All", cLanguage::creature_Revived_All());
    addBuilt("creature_UseMorphStoneMinLevelNotMet", cLanguage::creature_UseMorphStoneMinLevelNotMet());
    addBuilt("EXPERIENCE_GAINED_MESSAGE", cLanguage::EXPERIENCE_GAINED_MESSAGE(1500.0f, title));
    addBuilt("experience_GetTextFromOrb", cLanguage::experience_GetTextFromOrb(1500.0f));
    addBuilt("CARDGAME_FORFEIT", cLanguage::CARDGAME_FORFEIT(title));
    addBuilt("item_PlacedAsTrap", cLanguage::item_PlacedAsTrap(nullptr));
    addBuilt("item_Identifying_Description", cLanguage::item_Identifying_Description(nullptr));
    addBuilt("EQUIP_CANTEQUIP_LOCKED_LONG", cLanguage::EQUIP_CANTEQUIP_LOCKED_LONG(nullptr));
    // Natures 0 to 3 give four entries with the same label. A failure message therefore names the
    // builder but not the nature, and the text itself has to show which one it was.
    for (int nature = 0; nature < 4; ++nature)
        addBuilt("creature_Nature", cLanguage::creature_Nature(nature));
    // The element table has 7 rows, 0 to 6, so -1 lies outside it. The result must still be a
    // non-empty text and not a read before the first row.
    addBuilt("element_GetSafe_WithColor", cLanguage::element_GetSafe_WithColor(-1));
    addBuilt("attribute_GetTextFromGain", cLanguage::attribute_GetTextFromGain(3, 2));
    // Each of the 13 indices runs through both the normal and the recipe description, which makes
    // 26 texts plus their title entries. The order of the indices has no effect, since the action
    // is built anew each time.
    for (int index : {555, 556, 557, 564, 575, 576, 601, 602, 603, 740, 800, 802, 566}) {
        // Only the index varies between rounds; the remaining constructor arguments stay fixed, so
        // a difference between two texts comes from the index alone.
        cAction a(index, 1, 5.0f, nullptr, 1, 1.0f, nullptr);
        addBuilt("action_GetDescription",
                 cLanguage::action_GetDescription(&a, cLanguage::BUFF_CHANCESTRING_ONHIT, true));
        addBuilt("action_GetDescription_AsRecipe", cLanguage::action_GetDescription_AsRecipe(&a, ""));
    }
    // Types 0 to 9 are tried without a gap, and each must give a non-empty text. A type that has
    // no text of its own would therefore need a fallback.
    for (int type = 0; type < 10; ++type)
        addBuilt("poi_TypeString", cLanguage::poi_TypeString(type));
    // The same rule over a wider range: 50 consecutive types, 0 to 49, each of which has to
    // produce some text for the emptiness check to pass.
    for (int type = 0; type < 50; ++type)
        addBuilt("interaction_GetDescription", cLanguage::interaction_GetDescription(type));
    // Starts at 1, so the ids tried are 1 to 6. Id 0 is left out and nothing is required of it
    // here.
    for (int id = 1; id < 7; ++id)
        addBuilt("CARDGAME_CARDSELECTION_MENUPANEL_BUTTONNAME",
                 cLanguage::CARDGAME_CARDSELECTION_MENUPANEL_BUTTONNAME(id));
    addBuilt("FISHINGJOURNAL_RECORD", cLanguage::FISHINGJOURNAL_RECORD(12.0f));
    addBuilt("item_TotalFreeBuffSlotsLeft", cLanguage::item_TotalFreeBuffSlotsLeft(2));
    addBuilt("GUI_SHOP_SELLPRICE_SMARTBOX", cLanguage::GUI_SHOP_SELLPRICE_SMARTBOX(2));
    // The upper bound is inclusive, so 18 buff types are covered, 0 to 17. Each is described
    // twice, once from a buff object and once from the bare type and amount as a recipe name. A
    // new buff type needs this bound raised to have its texts checked.
    for (int type = 0; type <= 17; ++type) {
        cBuff b(type, 0.5f, 2, nullptr);
        addBuilt("buff_GetDescription", cLanguage::buff_GetDescription(&b));
        addBuilt("buff_GetName_AsRecipe", cLanguage::buff_GetName_AsRecipe(type, 2, nullptr));
    }
    // The results for 1 and 3 are joined into one entry, so the tag and glyph checks see both
    // texts under a single label.
    addBuilt("ABILITY_GAINED_SHORT", cLanguage::ABILITY_GAINED_SHORT(1) + cLanguage::ABILITY_GAINED_SHORT(3));
    addBuilt("ABILITY_LOCK_CHECKING_ERROR__NOT_HIGH_ENOUGH_LEVEL",
             cLanguage::ABILITY_LOCK_CHECKING_ERROR__NOT_HIGH_ENOUGH_LEVEL(5));
    // Both values of the flag are tried, so the ranged and the other wording of success and
    // failure each reach the list.
    for (bool ranged : {false, true}) {
        addBuilt("ABILITY_STEALTH_BACKSTAB_SUCCESS", cLanguage::ABILITY_STEALTH_BACKSTAB_SUCCESS(ranged, 1.5f));
        addBuilt("ABILITY_STEALTH_BACKSTAB_FAILED", cLanguage::ABILITY_STEALTH_BACKSTAB_FAILED(ranged));
    }
    // Counts through the eight combinations of three conditions, using one bit for each. For rule
    // 5, binary 101, the arguments are 1, 0 and 4, so the first and third conditions hold and the
    // second does not. Rule 0 passes none of them, and even then the builder has to return text.
    for (int rule = 0; rule < 8; ++rule)
        addBuilt("PROJECTILE_RESOLVEITEM_CANNOT",
                 cLanguage::PROJECTILE_RESOLVEITEM_CANNOT(rule & 1, rule & 2, rule & 4));
    addBuilt("craft_GetItemCraftDataPotency", cLanguage::craft_GetItemCraftDataPotency(nullptr));
    {
        // The builders over game records, each with a record that gives its longest text.
        static cItemData sword;
        // The item is static and outlives this call, so its type fields are assigned again on
        // every pass and do not rely on what an earlier call left behind. It is used again further
        // down by the journal and morph stone texts.
        sword.mBaseType = cItemData::BASETYPE_EQUIPMENT;
        sword.mSubType = cItemData::SUBTYPE_WEAPON;
        cColor col;
        // The colour is an argument the function needs, but it is not recorded or compared; only
        // the returned text enters the list.
        addBuilt("item_GetType", cLanguage::item_GetType(&sword, col));
        // For each craft type, the type text is taken once with the buff as the constructor left
        // it and once after a buff is set, since the result may depend on both fields. The buff
        // description is taken last, after the assignment, and so sees the chosen buff.
        for (int type : {0, 1, 2, 3, 4, 5, 10, 15, 20, 21, 25, 30, 31, 32, 100, 7}) {
            cItemData_CraftData craft(nullptr);
            craft.mCraftTypeIndex = type;
            addBuilt("craft_GetItemCraftDataType", cLanguage::craft_GetItemCraftDataType(&craft));
            // Spreads buff values 0 to 4 over the types without a second loop: type 32 gets 32 % 5
            // = 2, while type 100 gets 0.
            craft.mCraftBuff = type % 5;
            addBuilt("craft_GetItemCraftDataType", cLanguage::craft_GetItemCraftDataType(&craft));
            addBuilt("craft_GetItemCraftBuffDescription", cLanguage::craft_GetItemCraftBuffDescription(&craft));
        }
        // Each entry joins the text for no item with the text for an item of the given kind. The
        // null case is thus listed once for each of the six kinds.
        for (int kind : {1, 2, 3, 4, 5, 7}) {
            const std::string item = cLanguage::item_GetType(nullptr, col);
            static cItemData other;
            // One static item serves all rounds. Both fields are written each time, so nothing
            // from the previous kind carries over.
            other.mBaseType = kind;
            // Only kind 2 gets a subtype other than zero: 200 + (2 % 2) = 200. The other kinds use
            // 0.
            other.mSubType = kind == 2 ? 200 + (kind % 2) : 0;
            addBuilt("item_GetType", item + cLanguage::item_GetType(&other, col));
        }
        // Covers both answers in one entry: the text for no item, followed by the text for the
        // sword.
        addBuilt("JOURNAL_HASFOUNDITEM",
                 cLanguage::JOURNAL_HASFOUNDITEM(nullptr) + cLanguage::JOURNAL_HASFOUNDITEM(&sword));
        addBuilt("SOUL_BIND_COMPLETE", cLanguage::SOUL_BIND_COMPLETE(nullptr));
        addBuilt("SOUL_BIND_SMARTBOXPROGRESS_DESC", cLanguage::SOUL_BIND_SMARTBOXPROGRESS_DESC(nullptr));
        addBuilt("SOUL_BIND_SMARTBOXPROGRESS_COMPLETE_DESC",
                 cLanguage::SOUL_BIND_SMARTBOXPROGRESS_COMPLETE_DESC(nullptr));
        addBuilt("FROZENGATE_LOCK_DESC", cLanguage::FROZENGATE_LOCK_DESC());
        // This function reports through its arguments and not through a returned text. The dash
        // serves as the body so the emptiness check is met, while whatever was left in title
        // enters the list as the title entry.
        std::optional<std::string> line;
        cLanguage::ability_CastType(nullptr, line, title);
        addBuilt("ability_CastType", "-");
        // A fresh lock for each type, so only the type differs. The requirement numbers 2 and 10
        // are the same throughout, which gives texts that print them something to show.
        for (int type : {1, 2, 3, 4, 5, 6, 7, 8, 200}) {
            cLock lock;
            lock.mLockType = type;
            lock.mRequirementInt1 = 2;
            lock.mRequirementInt2 = 10;
            addBuilt("lock_GetLockString", cLanguage::lock_GetLockString(&lock));
        }
        cCardData card;
        card.mName = "Crab";
        cCardInventory_Player collection(nullptr);
        // Declared before the game side that points at it. Locals are destroyed in reverse order,
        // so the player outlives the pointer; swapping the two declarations would end that.
        cPlayerData human(nullptr);
        human.mPlayerName = "Ana";
        cCardGamePlayer side;
        // The side only borrows the player. The link is set before the card game builders run, so
        // those that name the side's player have the name Ana to read.
        side.mBelongTo_Player = &human;
        addBuilt("CARDGAME_CARDSELECTION_CARDINFO_GETSTATS",
                 cLanguage::CARDGAME_CARDSELECTION_CARDINFO_GETSTATS(&card, &collection, 1, 2));
        addBuilt("CARDGAME_CARDSELECTION_MAINTITLE", cLanguage::CARDGAME_CARDSELECTION_MAINTITLE(&side));
        addBuilt("CARDGAME_CARDSELECTION_MAINTITLE_FROMPLAYERMENU",
                 cLanguage::CARDGAME_CARDSELECTION_MAINTITLE_FROMPLAYERMENU(&human));
        addBuilt("CARDGAME_CARDSELECTION_MENUPANEL_GETPLAYERSTATS",
                 cLanguage::CARDGAME_CARDSELECTION_MENUPANEL_GETPLAYERSTATS(&collection));
        addBuilt("CARDGAME_REMATCH", cLanguage::CARDGAME_REMATCH(&side));
        addBuilt("CARDGAME_CHOOSEACARD_AI_CHOSE", cLanguage::CARDGAME_CHOOSEACARD_AI_CHOSE(&side, &card));
        // Two combinations of the arguments are joined, so both wordings pass through the tag and
        // glyph checks under one label.
        addBuilt("CARDGAME_CHOOSEACARD_PLAYER_CHOSE",
                 cLanguage::CARDGAME_CHOOSEACARD_PLAYER_CHOSE(&side, &card, 0, true, false) +
                     cLanguage::CARDGAME_CHOOSEACARD_PLAYER_CHOSE(&side, &card, 2, false, false));
        // Joins the result without a side and the result with one. As the two form one string, the
        // emptiness check needs text from at least one of them, while the tag and glyph checks
        // look at both.
        addBuilt("CARDGAME_CHOOSEACARD_COMPLETE", cLanguage::CARDGAME_CHOOSEACARD_COMPLETE(nullptr, &card) +
                                                      cLanguage::CARDGAME_CHOOSEACARD_COMPLETE(&side, &card));
        addBuilt("CARDGAME_NOTENOUGHCARDS", cLanguage::CARDGAME_NOTENOUGHCARDS(&side, title));
        cAbilityData ab;
        // The name is given both plain and wrapped in a colour tag, so builders that insert either
        // form are exercised, and those using the coloured one bring a nested tag into the tag
        // check.
        ab.mLanguage = cLanguage::lang("火球", "", cTextCol::orange("火球"));
        // Each refusal is built in its short and its long form, as the flag may select a different
        // sentence. The cooldown text is the one that also takes the player.
        for (bool shortForm : {true, false}) {
            addBuilt("ABILITY_CANTUSE_INPUT_IS_BUSY", cLanguage::ABILITY_CANTUSE_INPUT_IS_BUSY(&ab, shortForm));
            addBuilt("ABILITY_CANTUSE_ON_MOUNT", cLanguage::ABILITY_CANTUSE_ON_MOUNT(&ab, shortForm));
            addBuilt("ABILITY_CANTUSE_ALREADY_HAS_STATUS",
                     cLanguage::ABILITY_CANTUSE_ALREADY_HAS_STATUS(&ab, shortForm));
            addBuilt("ABILITY_CANTUSE_NO_TARGET", cLanguage::ABILITY_CANTUSE_NO_TARGET(&ab, shortForm));
            addBuilt("ABILITY_CANTUSE_CANT_DO_ACTION", cLanguage::ABILITY_CANTUSE_CANT_DO_ACTION(&ab, shortForm));
            addBuilt("ABILITY_CANTUSE_NOTENOUGHMP", cLanguage::ABILITY_CANTUSE_NOTENOUGHMP(&ab, shortForm));
            addBuilt("ABILITY_CANTUSE_NOTENOUGHSP", cLanguage::ABILITY_CANTUSE_NOTENOUGHSP(&ab, shortForm));
            addBuilt("ABILITY_CANTUSE_COOLDOWNNOTREADY",
                     cLanguage::ABILITY_CANTUSE_COOLDOWNNOTREADY(&human, &ab, shortForm));
        }
        addBuilt("ABILITY_CANTUSE_ITSPASSIVE", cLanguage::ABILITY_CANTUSE_ITSPASSIVE(&ab));
        addBuilt("ABILITY_CANTBIND_ITSPASSIVE", cLanguage::ABILITY_CANTBIND_ITSPASSIVE(&ab));
        addBuilt("ABILITY_CANTBIND_ITSLOCKED", cLanguage::ABILITY_CANTBIND_ITSLOCKED(&ab));
        addBuilt("ABILITY_LOCK_CHECKING_ERROR__UNLOCK_PARENT_FIRST",
                 cLanguage::ABILITY_LOCK_CHECKING_ERROR__UNLOCK_PARENT_FIRST(&ab));
        addBuilt("ability_RequestUnlockMessage", cLanguage::ability_RequestUnlockMessage(&ab, 3, title));
        addBuilt("item_DragonWing_GetRequestString", cLanguage::item_DragonWing_GetRequestString(nullptr, title));
        addBuilt("item_CrystalBean_RequestUse", cLanguage::item_CrystalBean_RequestUse(nullptr, title));
        cReward reward(true);
        addBuilt("reward_Get", cLanguage::reward_Get(&reward, title));
        cStatusData status;
        // Points straight at row 7 of the shared table, so the status owns no text and shows
        // whatever the row holds when the builder runs.
        status.mLanguage = &cLanguage::STATUS_LANGUAGE[7];
        addBuilt("status_Got", cLanguage::status_Got(&status));
        // The same status is announced a second time with only this flag changed, so any wording
        // that depends on it is listed for both values.
        status.mIsBeneficial = true;
        addBuilt("status_Got", cLanguage::status_Got(&status));
        cPOIData town;
        town.setLanguage(cLanguage::lang("Ashwick", "", ""));
        addBuilt("poi_Discover", cLanguage::poi_Discover(&town));
        addBuilt("fastTravel_Prompt", cLanguage::fastTravel_Prompt(&town));
        cCreatureParty wolf(nullptr);
        wolf.mName = "Wolf";
        // Both outcomes of the flag are built, each with a null creature. The named wolf is used
        // by the builders after this loop.
        for (bool full : {true, false})
            addBuilt("creature_CapturedFully_AndAddedToParty",
                     cLanguage::creature_CapturedFully_AndAddedToParty(nullptr, title, full));
        addBuilt("creature_LeveledUp", cLanguage::creature_LeveledUp(&wolf));
        addBuilt("creature_Died", cLanguage::creature_Died(&wolf));
        addBuilt("creature_Revived", cLanguage::creature_Revived(&wolf));
        addBuilt("creature_AddToPartyConfirmed", cLanguage::creature_AddToPartyConfirmed(&wolf, title));
        addBuilt("creature_RemoveFromParty", cLanguage::creature_RemoveFromParty(nullptr, title));
        addBuilt("creature_PermaDelete", cLanguage::creature_PermaDelete(&wolf, title));
        addBuilt("creature_AddAttributePointFromItem", cLanguage::creature_AddAttributePointFromItem(&wolf, 2, title));
        addBuilt("creature_UseMorphStonePrompt",
                 cLanguage::creature_UseMorphStonePrompt(&wolf, &sword, 0.5f, 1.25f, title));
        addBuilt("creature_UseMorphStoneComplete", cLanguage::creature_UseMorphStoneComplete(&wolf, title));
        addBuilt("companion_Revived", cLanguage::companion_Revived(&human));
        addBuilt("skill_Experience_GetTextFromOrb", cLanguage::skill_Experience_GetTextFromOrb(nullptr, 3.0f));
        addBuilt("skill_Experience_GainGeneric", cLanguage::skill_Experience_GainGeneric(nullptr, 3.0f));
    }
    // These two take no title, so they are stored directly and leave no title entry behind.
    out.emplace_back("LEVEL_UP", cLanguage::LEVEL_UP(12));
    out.emplace_back("EXPERIENCE_LOST_FROMDEATH", cLanguage::EXPERIENCE_LOST_FROMDEATH(1500.9f));
    return out;
}

// Decodes UTF-8; false on a malformed sequence.
bool decodeUtf8(const std::string& s, std::vector<char32_t>& out) {
    // Advances by whole sequences and not by bytes; the step is at the end of the body because the
    // length is known only after the lead byte has been read. Decoded values are appended to out,
    // so the caller passes an empty vector, and after a false return it still holds what was
    // decoded before the bad byte.
    for (size_t i = 0; i < s.size();) {
        // Plain char may be signed, which would turn bytes from 0x80 upward into negative numbers
        // and make the shifts below compare wrongly.
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The high bits of the lead byte give the length: 0xxxxxxx is one byte, 110xxxxx two,
        // 1110xxxx three and 11110xxx four. Anything else, such as a continuation byte in lead
        // position, gets 0. For example 0xE8 >> 4 is 14, so the sequence has three bytes.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // The second test catches a sequence cut off by the end of the string, and so keeps the
        // loop below from reading past it.
        if (len == 0 || i + len > s.size()) return false;
        // Strips the length bits from the lead byte: the mask is 0x1F for two bytes, 0x0F for
        // three and 0x07 for four. Traced with 血, bytes E8 A1 80: the lead leaves 8, adding 0x21
        // gives 0x221, and adding 0 gives 0x8840, its code point.
        char32_t cp = len == 1 ? c : c & (0x7F >> len);
        for (int k = 1; k < len; ++k) {
            const unsigned char d = static_cast<unsigned char>(s[i + k]);
            // A continuation byte must begin with the bits 10. Without this test a damaged
            // sequence would swallow the start of the next character and give a wrong code point
            // in place of a failure.
            if ((d >> 6) != 2) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        out.push_back(cp);
        i += len;
    }
    return true;
}

// Gives each test a freshly filled table. The strings and records are static, so an edit made by
// one test, such as the colour written in RecordsAreSharedAndKeepTheirOriginalName, would
// otherwise be seen by tests that run later in the same process.
class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override { cLanguage::init(); }
};

} // namespace

// Pins the fallback in lang: with an empty third argument the coloured name takes the plain name,
// so callers can show mNameWithColor without checking whether a colour was given. When a colour is
// given it is stored unchanged, and the plain name stays free of tags.
TEST_F(LanguageTest, LangStoresThePlainNameWhenNoColourIsGiven) {
    const cLanguageContainer plain = cLanguage::lang("Name", "Desc", "");
    EXPECT_EQ(plain.mName, "Name");
    EXPECT_EQ(plain.mNameOriginal, "Name");
    EXPECT_EQ(plain.mNameWithColor, "Name");
    EXPECT_EQ(plain.mDescription, "Desc");
    const cLanguageContainer coloured = cLanguage::lang("Name", "", cTextCol::gold("Name"));
    EXPECT_EQ(coloured.mNameWithColor, cTextCol::gold("Name"));
    // Guards the comparison above it: if gold returned its input untouched, that line would pass
    // without any colour being present.
    EXPECT_NE(coloured.mNameWithColor, coloured.mName);
    EXPECT_EQ(coloured.getName_WithColor(), coloured.mNameWithColor);
    EXPECT_EQ(coloured.getName(), "Name");
    EXPECT_EQ(coloured.getDescription(), "");
}

// The counts are fixed numbers because rows are addressed by id elsewhere; an added or dropped row
// has to be acknowledged here. The second half then requires text in the entries gathered by
// allTexts, apart from the exemptions listed in the loop.
TEST_F(LanguageTest, RecordArraysHaveTheirTablesRowCounts) {
    EXPECT_EQ(cLanguage::ELEMENT_LANGUAGE.size(), 7u);
    EXPECT_EQ(cLanguage::EQUIPSLOT_LANGUAGE.size(), 22u);
    EXPECT_EQ(cLanguage::SKILL_LANGUAGE.size(), 38u);
    EXPECT_EQ(cLanguage::SKILL_TYPE_LANGUAGE.size(), 6u);
    EXPECT_EQ(cLanguage::WEAPONSPEED_LANGUAGE.size(), 4u);
    EXPECT_EQ(cLanguage::STATUS_LANGUAGE.size(), 47u);
    // The list must have 281 rows. This catches a row dropped from the list by accident, and it
    // has to be raised together with each scalar string added.
    EXPECT_EQ(scalarFields().size(), 220u + 61u);
    // No record or attribute entry is left unfilled, except the one attribute without a second sentence.
    for (const auto& [name, text] : allTexts()) {
        // Descriptions and titles are exempt by pattern, because a record or builder may have
        // none. The remaining exemptions are matched by full label, so renaming one of those
        // members or changing the index format would turn its expected empty text into a failure.
        if (name.find(".mDescription") != std::string::npos || name.ends_with(" title") ||
            name == "ACTION_EMPTYSTRING" || name == "ATTRIBUTE_DESCRIPTION_PART2_CANBENULL[2]" ||
            name == "CRAFT_MINIGAME_ARMOURSMITH_LOW" || name == "CRAFT_MINIGAME_ARMOURSMITH_HIGH")
            continue;
        // The label is the only clue in the message, since the text itself is empty when this
        // fails.
        EXPECT_FALSE(text.empty()) << name;
    }
}

// Compares chosen rows with literal texts, so a row moved to another id shows up even though the
// count stays right. Fields assembled from other fields are compared with the same assembly done
// here, which catches a table filled before its parts were ready.
TEST_F(LanguageTest, RowsByIdAndTheFieldsBuiltFromOthers) {
    struct Case {
        std::string got, want;
    };
    // The pairs hold copies taken when the array is built. Where only the opening of a description
    // matters, substr cuts it to the byte length of the expected tagged name. A description
    // shorter than that is returned whole and then fails the comparison.
    const Case cases[] = {
        {cLanguage::SKILL_LANGUAGE[28].mName, "熔炼"},
        {cLanguage::SKILL_LANGUAGE[29].mName, "宝石制作"},
        {cLanguage::SKILL_LANGUAGE[0].mDescription.substr(0, cTextCol::skillName("'近战'").size()),
         cTextCol::skillName("'近战'")},
        // The one skill whose coloured name goes in without quotes.
        {cLanguage::SKILL_LANGUAGE[34].mDescription.substr(0, cTextCol::skillName("魔物捕捉").size()),
         cTextCol::skillName("魔物捕捉")},
        {cLanguage::ELEMENT_LANGUAGE[3].mNameWithColor, cTextCol::blueIce("冰")},
        {cLanguage::EQUIPSLOT_LANGUAGE[13].mName, "Arrow"},
        {cLanguage::EQUIPSLOT_LANGUAGE[20].mName, "戒指"},
        {cLanguage::SKILL_TYPE_LANGUAGE[4].mName, "Crafting"},
        {cLanguage::WEAPONSPEED_LANGUAGE[cLanguage::WEAPONSPEED_LANGUAGE_INDEX_FAST].mDescription,
         "速度:" + cTextCol::weaponSpeed_Fast("快")},
        {cLanguage::STATUS_LANGUAGE[2].mNameWithColor, "Magic " + cTextCol::green("生命值") + "回复"},
        {cLanguage::STATUS_LANGUAGE[46].mName, "迟缓"},
        {cLanguage::poi_LanguageDefault_SpawnPoint.mNameWithColor, cTextCol::green("血池")},
        {cLanguage::GUI_SHOP_BUY, cLanguage::GUI_BUY},
        {cLanguage::GUI_SHOP_CURRENCY_YOURS, "你的金币:"},
        {cLanguage::GUI_PLAYERCREATE_ERROR_NAME_TOO_SHORT, "你的角色名称过短!\n最小的长度应为 2 个字符"},
        {cLanguage::CARDGAME_PLAY_INTERACTION, "玩" + cTextCol::gold("卡牌")},
        {cLanguage::CARDGAME_QUIT_TITLE, "退出卡牌"},
        {cLanguage::FISHING_BITE_MISSED, cLanguage::FISHING_FAILED_FISHGOTAWAY},
        {cLanguage::GUI_MESSAGE_EXIT_APPLICATION_TITLE, cLanguage::GUI_MESSAGE_EXIT_TO_MAINMENU_TITLE},
        {cLanguage::GUI_MAINMENU_GAMESAVESLOT_LEVEL, "等级:  "},
        {cLanguage::GUI_MAINMENU_GAMESAVESLOT_TIME, "时间:  "},
        {cLanguage::GUI_ATTRIBUTES_LEVEL, "等级: "},
        {cLanguage::CRAFT_MINIGAME_ARMOURSMITH_LOW, ""},
        {cLanguage::CRAFT_MINIGAME_ARMOURSMITH_HIGH, ""},
        {cLanguage::ATTRIBUTE_DESCRIPTION_PART2_CANBENULL[2], ""},
        {cLanguage::ATTRIBUTE_NAME_LONG_COL_QUOTES[3], cTextCol::attribute_Itl("'智力'")},
        {cLanguage::QUEST_STARTED, "任务开始:"},
        {cLanguage::GUI_MESSAGE_TITLE_ERROR, "错误"},
        {cLanguage::GUI_MESSAGE_TITLE_INFO, "信息"},
        {cLanguage::LEVEL_UP(7), "达到等级 7!"},
        // Truncated toward zero, no grouping.
        {cLanguage::EXPERIENCE_LOST_FROMDEATH(1500.9f), cTextCol::red("你失去了1500经验!")},
        {cLanguage::EXPERIENCE_LOST_FROMDEATH(-2.7f), cTextCol::red("你失去了-2经验!")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want);
    // Looks for the phrase anywhere, since the full prompt may carry more text around it.
    EXPECT_NE(cLanguage::CARDGAME_QUIT_FROMPREGAME.find("退出玩卡牌?"), std::string::npos);
    // A search backwards from position 0 can match only at the very start, so a result of 0 means
    // the help text begins with a line break tag. A tag found only further on gives npos and
    // fails.
    for (const std::string* help : {&cLanguage::TUTORIAL_HARDMODE_HELP, &cLanguage::TUTORIAL_PERMADEATH_HELP,
                                    &cLanguage::TUTORIAL_SPEEDRUN_HELP, &cLanguage::TUTORIAL_ROGUELIKE_HELP})
        EXPECT_EQ(help->rfind("<br>", 0), 0u);
}

// Guards against merging tables just because their contents agree today. The first comparison is
// by content and the second by address, so equal texts in separate storage is the one state that
// passes.
TEST_F(LanguageTest, ArraysThatHoldTheSameTextsStayApart) {
    EXPECT_EQ(cLanguage::ATTRIBUTE_NAME_SHORT, cLanguage::ATTRIBUTE_NAME_LONG_NOCOL);
    EXPECT_NE(&cLanguage::ATTRIBUTE_NAME_SHORT, &cLanguage::ATTRIBUTE_NAME_LONG_NOCOL);
    // Enemy-side statuses carry their own records with their player-side twin's texts.
    const std::pair<int, int> twins[] = {{17, 7}, {18, 8}, {19, 9}, {20, 12}, {21, 13}, {22, 14}, {23, 15}, {24, 16}};
    // The distance between twins is not constant: 17 to 19 map to 7 to 9, ten lower, while 20 to
    // 24 map to 12 to 16, eight lower. Hence a list of pairs and not one offset; ids 10 and 11
    // have no twin in it.
    for (auto [enemy, player] : twins) {
        const cLanguageContainer& e = cLanguage::STATUS_LANGUAGE[enemy];
        const cLanguageContainer& p = cLanguage::STATUS_LANGUAGE[player];
        EXPECT_EQ(e.mName, p.mName) << enemy;
        EXPECT_EQ(e.mDescription, p.mDescription) << enemy;
        EXPECT_EQ(e.mNameWithColor, p.mNameWithColor) << enemy;
    }
    // Six consecutive slots, 15 to 20 inclusive, share one name, so the slot can't be told from
    // the name alone.
    for (int ring = 15; ring <= 20; ++ring)
        EXPECT_EQ(cLanguage::EQUIPSLOT_LANGUAGE[ring].mName, "戒指");
}

TEST_F(LanguageTest, RecordsAreSharedAndKeepTheirOriginalName) {
    // A content row holds the array's record itself: a colour its builder writes is what the table shows,
    // and a refill of the table rebuilds the record in place.
    cLanguageContainer* row = &cLanguage::SKILL_LANGUAGE[28];
    // Written through the pointer and read back through the table on the next line, which proves
    // there is one record and not a copy. The original name has to survive the change, so that it
    // still identifies the row.
    row->mNameWithColor = cTextCol::gold(row->mName);
    EXPECT_EQ(cLanguage::SKILL_LANGUAGE[28].mNameWithColor, cTextCol::gold("熔炼"));
    EXPECT_EQ(cLanguage::SKILL_LANGUAGE[28].mNameOriginal, "熔炼");
    // The refill must assign into the existing rows. If it replaced the storage, pointers kept by
    // content rows would dangle; the address comparison after it checks that row 28 stays in
    // place. Its coloured name then returns to the plain 熔炼, because this skill has no colour of
    // its own.
    cLanguage::init();
    EXPECT_EQ(row, &cLanguage::SKILL_LANGUAGE[28]);
    EXPECT_EQ(row->mNameWithColor, "熔炼");
    // The two tables have 47 and 38 rows. Copying them into vectors gives the braced list a single
    // element type, so one loop can walk both. The check runs after the refill, when original and
    // current names must agree.
    for (const auto& arr :
         {std::vector<cLanguageContainer>(cLanguage::STATUS_LANGUAGE.begin(), cLanguage::STATUS_LANGUAGE.end()),
          std::vector<cLanguageContainer>(cLanguage::SKILL_LANGUAGE.begin(), cLanguage::SKILL_LANGUAGE.end())})
        for (const cLanguageContainer& r : arr)
            EXPECT_EQ(r.mNameOriginal, r.mName);
}

// Works in two passes. The first strips tags from the gathered texts and looks for remains of a
// colour tag, which would appear on screen as letters. The second parses selected texts and
// compares the colour of the first run with the expected one.
TEST_F(LanguageTest, EveryColourTagParsesToItsColour) {
    // Nothing of a tag may survive as literal text, and a coloured field shows its colour.
    for (const auto& [name, text] : allTexts()) {
        // A tag with broken syntax would not be recognised and would stay in the result. Looking
        // for the opening and closing parts separately finds an unmatched half as well.
        const std::string plain = pf::RichText::stripTags(text);
        EXPECT_EQ(plain.find("<color"), std::string::npos) << name;
        EXPECT_EQ(plain.find("</color>"), std::string::npos) << name;
    }
    struct Case {
        std::string text, wrapped;
    };
    // The expected colour comes from wrapping a dummy letter with the same helper, so no colour
    // values are repeated here and a palette change needs no edit. Only the first run is compared,
    // so a text added to this list must begin with its coloured part.
    const Case cases[] = {
        {cLanguage::STAT_HP_SHORT, cTextCol::green("x")},
        {cLanguage::BLOODSPAWNNAME_DARK, cTextCol::redDark("x")},
        {cLanguage::FISHING_FAILED_LINEBROKE, cTextCol::red("x")},
        {cLanguage::CARDGAME_CARDSELECTION_PICKACARD, cTextCol::grey("x")},
        {cLanguage::ELEMENT_LANGUAGE[0].mNameWithColor, cTextCol::goldOrange("x")},
        {cLanguage::STATUS_LANGUAGE[9].mNameWithColor, cTextCol::disease("x")},
        {cLanguage::ATTRIBUTE_NAME_LONG_COL[4], cTextCol::attribute_Wis("x")},
        {cLanguage::SKILL_LANGUAGE[5].mDescription, cTextCol::skillName("x")},
    };
    for (const Case& c : cases) {
        const auto runs = pf::RichText::parse(c.text);
        const auto want = pf::RichText::parse(c.wrapped);
        // Stops the test before runs[0] is read from an empty result. The next assertion does the
        // same for the expected side, where one wrapped letter must parse to exactly one run.
        ASSERT_FALSE(runs.empty()) << c.text;
        ASSERT_EQ(want.size(), 1u);
        // Checked apart from the components, so that an uncoloured run whose stored colour
        // happened to equal the expected one still fails.
        EXPECT_TRUE(runs[0].hasColor) << c.text;
        EXPECT_EQ(runs[0].color.r, want[0].color.r) << c.text;
        EXPECT_EQ(runs[0].color.g, want[0].color.g) << c.text;
        EXPECT_EQ(runs[0].color.b, want[0].color.b) << c.text;
        EXPECT_EQ(runs[0].color.a, want[0].color.a) << c.text;
    }
}

// Proves that the bundled font can show the gathered texts, character by character. Tags are
// stripped first, because their letters are not drawn and would only blur the result.
TEST_F(LanguageTest, ThePacksFontDrawsEveryCodePoint) {
    // Clears the text system before setup, so a font chosen by an earlier test has no influence.
    // The resource root is then set ahead of the font, and glyphs are queried only once the font
    // is known to be available.
    pf::RichText::reset();
    pf::Resources::setRoot(LORWYCK_RESOURCES_DIR);
    pf::RichText::setFont(pf::RichText::DEFAULT_FONT);
    // An assertion and not an expectation: without a font the answers below would say nothing
    // about the texts.
    ASSERT_TRUE(pf::RichText::fontAvailable());
    // The check itself must be able to fail.
    ASSERT_TRUE(pf::RichText::fontHasGlyph(U'血'));
    // U+10FFFD is the last private-use code point, which an ordinary text font does not draw. If
    // the query said yes to it, it would probably say yes to anything, and the loop below would
    // pass without testing a thing.
    ASSERT_FALSE(pf::RichText::fontHasGlyph(U'\U0010FFFD'));
    // Remembers what has been reported. A character used in a hundred texts then gives one
    // failure, naming the first text that contains it.
    std::set<char32_t> missing;
    for (const auto& [name, text] : allTexts()) {
        std::vector<char32_t> cps;
        // The vector is new for each text, as the decoder appends. Malformed UTF-8 ends the test
        // at once with the entry's label, since the code points after it could not be relied on.
        ASSERT_TRUE(decodeUtf8(pf::RichText::stripTags(text), cps)) << name;
        for (char32_t cp : cps)
            if (cp != U'\n' && !pf::RichText::fontHasGlyph(cp)) {
                // insert reports through second whether the code point was new, so repeats stay
                // silent. The cast to unsigned is needed because C++20 removes stream output of
                // char32_t; with it the value prints in hexadecimal, as 8840 for 血.
                if (missing.insert(cp).second) ADD_FAILURE() << name << " U+" << std::hex << unsigned(cp);
            }
    }
    // Puts the text system back, so the font chosen here does not carry over to tests that run
    // afterwards.
    pf::RichText::reset();
}
