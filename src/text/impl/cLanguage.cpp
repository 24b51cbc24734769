/*
 * Holds the storage of cLanguage's shared texts and gives them their values. The const texts are
 * filled during static initialisation, while the others start empty and get their words when
 * init() runs, so init() has to come before the first screen that reads them. Inside init() the
 * order matters: the respawn name feeds init_Records(), the records feed the card-game texts, and
 * a few later texts copy earlier ones. Records for elements, slots, skills and statuses are put
 * together by lang() and stored in arrays whose index is the row number. The colour helpers of
 * cTextCol are applied here, so readers receive texts that are already coloured.
 */
#include "text/cLanguage.h"

#include <fmt/format.h>

#include "core/cGameSettings.h"
#include "core/cTextCol.h"
#include "text/cLanguageDia.h"

namespace {
using C = cTextCol;
} // namespace

// Defined here once rather than inline in the header: as inline variables every file that reads the header
// built, and registered the destruction of, each of these texts again.
const std::string cLanguage::GAME_TITLE = "Lorwyck";
// The message box does not wrap its text: the lines are broken to fit its width.
const std::string cLanguage::GAMESAVE_WRITEFAILED = "The game could not be saved.\nYour previous save is kept.";
// The adjacent literals are joined into one string, so the line ends in the source do not show;
// the \n marks alone break the message. It comes out as four lines, the longest being "Check that
// the disk has room and can be" with 39 characters. Measure a reworded line against that one.
const std::string cLanguage::GAMESAVE_CREATEFAILED = "The new game could not be created:\nits save could not be "
                                                     "written.\nCheck that the disk has room and can be\nwritten "
                                                     "to, then try again.";
// This message and the next promise the same thing, that the mode takes full effect after a map
// change or a reload. If that rule changes, both have to be reworded.
const std::string cLanguage::COMMAND_HARDMODE_ENABLED = "困难模式已开启。切换地图或重新载入游戏后全部生效。";
const std::string cLanguage::COMMAND_NORMALMODE_ENABLED = "普通模式已开启。切换地图或重新载入游戏后全部生效。";
const std::string cLanguage::CRAFT_INGREDIENT = "Ingredient";
// The closing space belongs to the text: a value joined straight onto it stands apart from the
// colon.
const std::string cLanguage::CRAFT_ENCHANTMENT_GEMSAVAILABLE = "Enchantment Gems: ";
const std::string cLanguage::CRAFT_ENCHANTMENT_CANNOTADDEQUIPMENT_NOFREESLOTS =
    "Cannot enchant this item, as it has no enchantment slots available!";
const std::string cLanguage::CRAFT_ENCHANTMENT_CANNOTADDEQUIPMENT_INVALIDITEM =
    "Cannot use this item during enchantment, please use Power Gems or Equipment items!";
const std::string cLanguage::CRAFT_ENCHANTMENT_HELP =
    "Place a weapon or piece of equipment here that you want to enchant with Power Gems";
const std::string cLanguage::CRAFT_ENCHANTMENT_HELP_POWERGEM =
    "Place Power Gems in these slots to apply to the equipment.";
const std::string cLanguage::CRAFT_ENCHANTMENT_ERROR_NOTSELECTEDENCHANTITEM =
    "Cannot enchant - no target item selected! Please select a piece of equipment to enchant!";
const std::string cLanguage::CRAFT_ENCHANTMENT_ERROR_NOTSELECTEDGEMS =
    "Cannot enchant - no Power Gems selected! Please add 1 or more Power Gems!";
const std::string cLanguage::CRAFT_ENCHANTMENT_ERROR_TARGETITEMFULL =
    "Cannot enchant - no empty buff slots on target item! Please choose a different piece of equipment that has "
    "available buff slots to enchant.";
// The word Enchanting is stored three times, here, in CRAFT_ENCHANTMENTDOING_TITLE and in
// PLAYERMENU_TITLES_ENCHANTING. They are separate strings, so rewording one leaves the other two
// as they are.
const std::string cLanguage::CRAFT_ENCHANTING = "Enchanting";
const std::string cLanguage::CRAFT_ENCHANTMENTDOING_TITLE = "Enchanting";
const std::string cLanguage::CRAFT_ENCHANTMENTDOING = "Imbuing the item with the selected Power Gems...";
const std::string cLanguage::CRAFT_ENCHANTMENTCOMPLETE = "Enchanting complete!";
const std::string cLanguage::CRAFT_ENCHANTMENT_INCOMPATIBLE_FROMATTEMPT =
    "These Power Gems are incompatible with current target item!";
const std::string cLanguage::FASTTRAVEL_ALREADYTHERE = "You are already at this location!";
const std::string cLanguage::FASTTRAVEL_ALREADYTHERE_TITLE = "Fast Travel";
const std::string cLanguage::FASTTRAVEL_PROMPT_TITLE = "Fast Travel";
const std::string cLanguage::FASTTRAVEL_NOTENOUGHCURRENCY = "You cannot afford the journey any more.";
const std::string cLanguage::ITEM_PORTALPERSONAL_NOTINROGUELIKE = "This item cannot be used in this mode.";
const std::string cLanguage::FISHING_BUTTON_WAITINFORBITE_REEL = "Reel";
const std::string cLanguage::FISHING_GIVEUPCATCHING = "Are you sure you want to give up catching this fish?";
const std::string cLanguage::FISHING_GIVEUPCATCHING_TITLE = "Give up";
// Upper or lower case in a name does not tell how a text gets its value: this one is const and
// filled here, while item_CrystalBean_Window_Title is assigned in init().
const std::string cLanguage::item_Identifying_Title = "Identifying";
const std::string cLanguage::item_CannotDropDontBelong = "Cannot drop items that don't belong to you!";
const std::string cLanguage::JOURNAL_TITLE_ENTITY_HUNTING = "Hunting Journal";
const std::string cLanguage::JOURNAL_TITLE_CHOOSE_RECIPE = "Choose Recipe";
const std::string cLanguage::JOURNAL_TITLE_FISHING = "Fishing Journal";
const std::string cLanguage::JOURNAL_TITLE_ITEMCOLLECTING = "Item Journal";
const std::string cLanguage::JOURNAL_COMPLETE = "Complete";
const std::string cLanguage::JOURNAL_FOUNDITEM = "Found";
const std::string cLanguage::JOURNAL_NOTFOUNDITEM = "Not found";
// The percent sign is meant literally. Hand this text to a printf-style function as an argument,
// not as the format, because there a percent sign starts a conversion.
const std::string cLanguage::JOURNAL_COMPLETE_100 = "100% Complete";
const std::string cLanguage::JOURNAL_MASTERED = "Mastered";
const std::string cLanguage::JOURNAL_MASTERED_100 = "100% Mastered";
const std::string cLanguage::JOURNAL_CRAFT_CREATED = "Created";
const std::string cLanguage::JOURNAL_CRAFT_INGREDIENTS = "Ingredients";
const std::string cLanguage::HUNTINGJOURNAL_UNDISCOVERED = "Undiscovered";
const std::string cLanguage::HUNTINGJOURNAL_UNDISCOVERED_DESCRIPTION =
    "Kill or capture this creature to unlock information";
const std::string cLanguage::FISHINGJOURNAL_UNDISCOVERED = "Undiscovered";
const std::string cLanguage::FISHINGJOURNAL_FISHCAUGHT = "Caught";
const std::string cLanguage::HUNTINGJOURNAL_KILLED = "Killed";
const std::string cLanguage::HUNTINGJOURNAL_CAPTURED = "Captured";
const std::string cLanguage::HUNTINGJOURNAL_NOT_CAPTURED = "Not captured";
const std::string cLanguage::HUNTINGJOURNAL_ITEMSFOUND = "Items found";
const std::string cLanguage::HUNTINGJOURNAL_ITEMSDROPSHEADER = "Item drops";
const std::string cLanguage::PLAYERMENU_TITLES_ABILITIES = "Abilities";
const std::string cLanguage::PLAYERMENU_TITLES_ATTRIBUTES = "Attributes";
const std::string cLanguage::PLAYERMENU_TITLES_EQUIPMENT = "Equipment";
const std::string cLanguage::PLAYERMENU_TITLES_SKILLS = "Skills";
const std::string cLanguage::PLAYERMENU_TITLES_REWARDS = "Rewards";
const std::string cLanguage::PLAYERMENU_TITLES_APPEARANCE = "Appearance";
const std::string cLanguage::PLAYERMENU_TITLES_QUEST_LOG = "Quest log";
const std::string cLanguage::PLAYERMENU_TITLES_QUEST_ITEMS = "Quest items";
const std::string cLanguage::PLAYERMENU_TITLES_CREATURE_PARTY = "Creature party";
// The word on screen is Goals although the constant is named after achievements, so search for the
// text rather than the name when tracing this title.
const std::string cLanguage::PLAYERMENU_TITLES_ACHIEVEMENTS = "Goals";
const std::string cLanguage::PLAYERMENU_TITLES_ENCHANTING = "Enchanting";
const std::string cLanguage::PLAYERMENU_TITLES_COMPANION_SWITCH = "Switch";
const std::string cLanguage::PLAYERMENU_TITLES_COMPANION_INSTRUCT_WAIT = "Wait here";
const std::string cLanguage::PLAYERMENU_TITLES_COMPANION_INSTRUCT_FOLLOW = "Follow me";
const std::string cLanguage::PLAYERMENU_TITLES_CARDS = "Cards";
// Being const, this text has its value without init(), so it can be shown when start-up stops
// early. The \n\n leaves an empty line between what happened and where to get help.
const std::string cLanguage::STEAM_COULDNTINIT =
    "Could not initialise Steam! Please ensure Steam is running correctly. The game will restart to try "
    "again.\n\nIf this problem persists, please contact the Steam forums for help";
// From here on the definitions carry no value: each string is empty until init() assigns it. A new
// text needs the declaration in the class, a definition here and an assignment in init(). Without
// the definition, code that uses the text does not link; without the assignment everything builds
// and the text simply comes out blank. The strings are not const, so nothing but convention stops
// other code from writing to them.
std::string cLanguage::BLOODSPAWNNAME;
std::string cLanguage::BLOODSPAWNNAME_DARK;
std::string cLanguage::STAT_HP_SHORT;
std::string cLanguage::STAT_MP_SHORT;
std::string cLanguage::STAT_SP_SHORT;
// ERROR is also a macro in the Windows GDI header. A file that pulls in that header sees this name
// replaced by the macro unless NOGDI is defined or the macro is undefined first.
std::string cLanguage::ERROR;
std::string cLanguage::DEAD;
std::string cLanguage::CURRENCY;
std::string cLanguage::GUI_EQUIP;
std::string cLanguage::GUI_EQUIPPED;
std::string cLanguage::GUI_EQUIP_STAT_ATTACK;
std::string cLanguage::GUI_EQUIP_STAT_DEFENCE;
std::string cLanguage::GUI_USE;
std::string cLanguage::GUI_BUY;
std::string cLanguage::GUI_QUANTITY;
std::string cLanguage::GUI_UNKNOWN;
std::string cLanguage::GUI_ENTER_PLACE;
std::string cLanguage::GUI_POIMAP_FASTTRAVEL_TO;
std::string cLanguage::GUI_BANK_TITLE;
std::string cLanguage::GUI_ATTRIBUTES_LEVEL;
std::string cLanguage::GUI_ATTRIBUTES_POINTSTOSPEND;
std::string cLanguage::GUI_CREATURES_LEVEL;
std::string cLanguage::GUI_CREATURES_NAME;
std::string cLanguage::GUI_CREATURES_PARTYSIZE;
std::string cLanguage::GUI_CREATURES_STORAGE;
std::string cLanguage::GUI_CREATURES_PARTYFULL;
std::string cLanguage::GUI_CREATURES_MOVETOSTORAGE;
std::string cLanguage::GUI_CREATURES_DELETEFOREVER;
std::string cLanguage::GUI_MAINMENU_CREATE_NEW_GAME;
std::string cLanguage::GUI_MAINMENU_DELETE_GAME;
std::string cLanguage::GUI_MAINMENU_ENTER_GAME;
std::string cLanguage::GUI_MAINMENU_GAMESAVESLOT_LEVEL;
std::string cLanguage::GUI_MAINMENU_GAMESAVESLOT_TIME;
std::string cLanguage::GUI_MESSAGE_TITLE_ERROR;
std::string cLanguage::GUI_MESSAGE_TITLE_SUCCESS;
std::string cLanguage::GUI_MESSAGE_TITLE_FAILED;
std::string cLanguage::GUI_MESSAGE_TITLE_INFO;
std::string cLanguage::GUI_MESSAGE_YES_NO_YESBUTTONTITLE;
std::string cLanguage::GUI_MESSAGE_YES_NO_NOBUTTONTITLE;
std::string cLanguage::GUI_MESSAGE_OK_YESBUTTONTITLE;
std::string cLanguage::GUI_MESSAGE_EXIT_GAME_PLAYER_MAIN;
std::string cLanguage::GUI_MESSAGE_EXIT_GAME_PLAYER_2;
std::string cLanguage::GUI_MESSAGE_PLAYER_2_LEAVE_GAME_PROMPT;
std::string cLanguage::GUI_MESSAGE_PLAYER_2_LEAVE_GAME_PROMPT_TITLE;
std::string cLanguage::GUI_MESSAGE_EXIT_APPLICATION_TITLE;
std::string cLanguage::GUI_MESSAGE_EXIT_APPLICATION;
std::string cLanguage::GUI_MESSAGE_EXIT_TO_MAINMENU_TITLE;
std::string cLanguage::GUI_MESSAGE_EXIT_TO_MAINMENU_PROMPT;
std::string cLanguage::GUI_MESSAGE_DELETEGAME_TITLE;
std::string cLanguage::GUI_MESSAGE_DELETEGAME;
std::string cLanguage::GUI_CORRUPTDATA_GAMESAVESLOTMESSAGE;
std::string cLanguage::GUI_CORRUPTDATA_REQUESTDELETE;
std::string cLanguage::GUI_CRAFT_COLLECT_HELP;
std::string cLanguage::GUI_CRAFT_COLLECT;
std::string cLanguage::GUI_CRAFT_NOTENOUGHINGREDIENTS;
std::string cLanguage::GUI_CREATUREPARTYWINDOW_PAGETITLE_CURRENTPARTY;
std::string cLanguage::GUI_CREATUREPARTYWINDOW_PAGETITLE_CREATURESTORAGE;
std::string cLanguage::GUI_INTERACTION_RIDE_MOUNT;
std::string cLanguage::GUI_INTERACTION_ENTITY_CAPTURE;
std::string cLanguage::GUI_INTERACTION_TALKTO_ENTITY;
std::string cLanguage::GUI_PAGE;
std::string cLanguage::GUI_PLAYERCREATE_SUBMIT_BUTTON;
std::string cLanguage::GUI_PLAYERCREATE_ENTER_CHARACTER_NAME;
std::string cLanguage::GUI_PLAYERCREATE_ENTER_CHARACTER_NAME_TITLE;
std::string cLanguage::GUI_PLAYERCREATE_NAME_DISPLAY;
std::string cLanguage::GUI_PLAYERCREATE_ERROR_CANNOT_CREATE_CHARACTER;
std::string cLanguage::GUI_PLAYERCREATE_ERROR_PLEASE_ENTER_A_NAME;
std::string cLanguage::GUI_PLAYERCREATE_ERROR_NAME_TOO_SHORT;
std::string cLanguage::GUI_PLAYERCREATE_ERROR_CHARACTER_NAME_ALREADY_EXISTS;
std::string cLanguage::GUI_MINIMAP_PROSPERITY;
std::string cLanguage::GUI_MINIMAP_COMPLETE;
std::string cLanguage::GUI_SHOP_BUY;
std::string cLanguage::GUI_SHOP_SELL;
std::string cLanguage::GUI_SHOP_ITEMISLOCKED;
std::string cLanguage::GUI_SHOP_ITEMISLOCKED_LONG;
std::string cLanguage::GUI_SHOP_CURRENCY_TOTAL;
std::string cLanguage::GUI_SHOP_CURRENCY_YOURS;
std::string cLanguage::GUI_SHOP_EACH;
std::string cLanguage::GUI_SHOP_SELL_CANNOTSELLEQUIPPED;
std::string cLanguage::GUI_SHOP_SELL_CANNOTSELLQUESTITEMS;
std::string cLanguage::GUI_SHOP_SELL_CANNOTAFFORD;
std::string cLanguage::GUI_CANNOTTRANSFERQUESTITEMS;
std::string cLanguage::ABILITY_COOLDOWN;
std::string cLanguage::ABILITY_COST;
std::string cLanguage::ABILITY_LOCKED;
std::string cLanguage::ABILITY_ACTIVE;
std::string cLanguage::ABILITY_LOCK_CHECKING__YOU_CAN_UNLOCK_THIS;
std::string cLanguage::ABILITY_LOCK_CANNOT_UNLOCK;
std::string cLanguage::ABILITY_LOCK_CHECKING_ERROR__NOT_ENOUGH_POINTS;
std::string cLanguage::ACTION_EMPTYSTRING;
std::string cLanguage::ATTRIBUTE_GAINED;
std::string cLanguage::BUFF_UNIQUEBUFFS;
std::string cLanguage::BUFF_NEEDSIDENTIFYING;
std::string cLanguage::BUFF_CHANCESTRING_ONHIT;
std::string cLanguage::CARDGAME_PLAY_INTERACTION;
std::string cLanguage::CARDGAME_CANNOT_PLAY2PLAYERMODE;
std::string cLanguage::CARDGAME_QUIT_FROMPREGAME;
std::string cLanguage::CARDGAME_QUIT_TITLE;
std::string cLanguage::CARDGAME_CLOSEBUTTON_INGAME;
std::string cLanguage::CARDGAME_CLOSEBUTTON_FROMPLAYERMENU;
std::string cLanguage::CARDGAME_GOES_FIRST;
std::string cLanguage::CARDGAME_HAS_WON;
std::string cLanguage::CARDGAME_DRAW;
std::string cLanguage::CARDGAME_SCORE;
std::string cLanguage::CARDGAME_CHOOSEACARD;
std::string cLanguage::CARDGAME_TAKEACARD_CANNOT_YOUROWNDECK;
std::string cLanguage::CARDGAME_TAKEACARD_CANNOT_DIDNTFLIP;
std::string cLanguage::CARDGAME_CARDSELECTION_PICKACARD;
std::string cLanguage::CARDGAME_DECKSELECTION_CLICKTOASSIGN;
std::string cLanguage::CARDGAME_DECKSELECTION_CANNOTASSIGNDECK;
std::string cLanguage::COMMAND_WRONG_STATE_NEEDTOBEINGAME;
std::string cLanguage::COMPANION_PLAYERMNEU_NOTUNLOCKEDYET;
std::string cLanguage::COMPANION_SWITCH_CANNOT;
std::string cLanguage::COMPANION_SWITCH_CANNOT_OCCUPIED;
std::string cLanguage::COMPANION_STATUS_HEADER;
std::string cLanguage::CRAFT_RECIPE_POWERUPGEM_CANBEAPPLIEDTO;
std::string cLanguage::CRAFT_RECIPE_POWERUPGEM_APPLYTO_WEAPON_ONLY;
std::string cLanguage::CRAFT_RECIPE_POWERUPGEM_APPLYTO_ARMOUR_ONLY;
std::string cLanguage::CRAFT_RECIPE_POWERUPGEM_APPLYTO_WEAPON;
std::string cLanguage::CRAFT_RECIPE_POWERUPGEM_APPLYTO_ARMOUR;
std::string cLanguage::CRAFT_ERROR_PLEASECHOOSEQUANTITY;
std::string cLanguage::CRAFT_ERROR_REQUIRED;
std::string cLanguage::CRAFT_ERROR_DONTHAVEENOUGHITEMSGENERIC;
std::string cLanguage::CRAFT_MINIGAME_PROGRESS;
std::string cLanguage::CRAFT_ENCHANTMENT_INCOMPATIBLE;
std::string cLanguage::CRAFT_SMARTBOX_ITEM_EFFECTIVEFORRECIPE;
std::string cLanguage::CRAFT_SMARTBOX_ITEM_INEFFECTIVEFORRECIPE;
std::string cLanguage::CRAFT_SMARTBOX_ITEM_INCOMPATIBLEFORRECIPE;
std::string cLanguage::CRAFT_CANNOTSELECTRECIPE_DONTKNOWITYET;
std::string cLanguage::CREATURE_EDIT_NAME_TITLE;
std::string cLanguage::CREATURE_EDIT_NAME;
std::string cLanguage::CREATURE_CANTUSEITEM_NOCREATURESELECTED_WARN;
std::string cLanguage::EQUIP_CANTEQUIP_LOCKED_SHORT;
std::string cLanguage::EXPERIENCE_GAINED;
std::string cLanguage::FISHING_AREA;
std::string cLanguage::FISHING_FAILED_NO_BAIT;
std::string cLanguage::FISHING_FAILED_NO_BAIT_TITLE;
std::string cLanguage::FISHING_FAILED_LURE_HIT_WALL;
std::string cLanguage::FISHING_FAILED_INVALID_TERRAIN;
std::string cLanguage::FISHING_FAILED_CANCELLED;
std::string cLanguage::FISHING_FAILED_LURE_HIT_TERRAIN;
std::string cLanguage::FISHING_CANT_USE_ITEMS_WHILST_FISHING;
std::string cLanguage::FISHING_CANT_USE_ABILITIES;
std::string cLanguage::FISHING_BITE_MISSED;
std::string cLanguage::FISHING_FAILED_FISHGOTAWAY;
std::string cLanguage::FISHING_FAILED_LINEBROKE;
std::string cLanguage::FISHING_FAILED_LINEBROKE_TITLE;
std::string cLanguage::FISHING_COMPLETE_TITLE;
std::string cLanguage::FISHING_BUTTON_WAITINFORBITE_PULL;
std::string cLanguage::FISHINGJOURNAL_BIGONEFOUND_YES;
std::string cLanguage::FISHINGJOURNAL_BIGONEFOUND_NO;
std::string cLanguage::FROZENGATE_LOCK_TITLE;
std::string cLanguage::GAMEPAD_NOJOYPADFOUND;
std::string cLanguage::INTERACTION_TOGGLE;
std::string cLanguage::item_CrystalBean_Window_Title;
std::string cLanguage::LOCK_LOCKED;
std::string cLanguage::MINING_FAILED;
std::string cLanguage::MOUNT_CALL_FAILED_NOTUNLOCKEDYET;
std::string cLanguage::MOUNT_CALL_FAILED_NOTONCORRECTMAP;
std::string cLanguage::OPTIONS_AUDIO_MUSIC;
std::string cLanguage::OPTIONS_AUDIO_SFX;
std::string cLanguage::PLAYER_ASSIGN_WINDOWTITLE;
std::string cLanguage::PLAYER_OTHERPLAYERBUSY;
std::string cLanguage::PLAYER_OTHERPLAYERISUSINGTHIS;
std::string cLanguage::PROJECTILE_NO_AMMO_ARROWS;
std::string cLanguage::PROJECTILE_NO_AMMO_BOLTS;
std::string cLanguage::REWARD;
std::string cLanguage::REWARD_GIVEN;
std::string cLanguage::REWARD_PLEASE_SELECT_A_REWARD;
std::string cLanguage::REWARD_NAME_RECIPE_MASTERYOF;
std::string cLanguage::REWARD_WINDOW_TITLE;
std::string cLanguage::REWARD_YOUDONTHAVEANYREWARDS;
std::string cLanguage::SKILL_JUST_THE_WORD_SKILL;
std::string cLanguage::SKILL_EXPERIENCE_GAINED;
std::string cLanguage::SUMMON_ENTITYNAME;
std::string cLanguage::SUPERMESSAGE___MAIN_PLAYER_LOST_JOYPAD___DEFAULT;
std::string cLanguage::GUI_TREASURE_FOUND;
std::string cLanguage::TUTORIAL_TITLE_GENERIC;
std::string cLanguage::TUTORIAL_HARDMODE_HELP;
std::string cLanguage::TUTORIAL_PERMADEATH_HELP;
std::string cLanguage::TUTORIAL_SPEEDRUN_HELP;
std::string cLanguage::TUTORIAL_ROGUELIKE_HELP;
std::string cLanguage::QUEST_STARTED;
std::string cLanguage::CRAFT_WINDOWTITLE_ALCHEMY;
std::string cLanguage::CRAFT_STARTBUTTON_ALCHEMY;
std::string cLanguage::CRAFT_MINIGAME_ALCHEMY_ACTIONBUTTON;
std::string cLanguage::CRAFT_MINIGAME_ALCHEMY_LOW;
std::string cLanguage::CRAFT_MINIGAME_ALCHEMY_MID;
std::string cLanguage::CRAFT_MINIGAME_ALCHEMY_HIGH;
std::string cLanguage::CRAFT_WINDOWTITLE_ARMOURSMITH;
std::string cLanguage::CRAFT_STARTBUTTON_ARMOURSMITH;
std::string cLanguage::CRAFT_MINIGAME_ARMOURSMITH_ACTIONBUTTON;
std::string cLanguage::CRAFT_MINIGAME_ARMOURSMITH_LOW;
std::string cLanguage::CRAFT_MINIGAME_ARMOURSMITH_MID;
std::string cLanguage::CRAFT_MINIGAME_ARMOURSMITH_HIGH;
std::string cLanguage::CRAFT_WINDOWTITLE_COOKING;
std::string cLanguage::CRAFT_STARTBUTTON_COOKING;
std::string cLanguage::CRAFT_MINIGAME_COOKING_ACTIONBUTTON;
std::string cLanguage::CRAFT_MINIGAME_COOKING_LOW;
std::string cLanguage::CRAFT_MINIGAME_COOKING_MID;
std::string cLanguage::CRAFT_MINIGAME_COOKING_HIGH;
std::string cLanguage::CRAFT_WINDOWTITLE_JEWELCRAFT;
std::string cLanguage::CRAFT_STARTBUTTON_JEWELCRAFT;
std::string cLanguage::CRAFT_MINIGAME_JEWELCRAFT_ACTIONBUTTON;
std::string cLanguage::CRAFT_MINIGAME_JEWELCRAFT_LOW;
std::string cLanguage::CRAFT_MINIGAME_JEWELCRAFT_MID;
std::string cLanguage::CRAFT_MINIGAME_JEWELCRAFT_HIGH;
std::string cLanguage::CRAFT_WINDOWTITLE_SMELTING;
std::string cLanguage::CRAFT_STARTBUTTON_SMELTING;
std::string cLanguage::CRAFT_MINIGAME_SMELTING_ACTIONBUTTON;
std::string cLanguage::CRAFT_MINIGAME_SMELTING_LOW;
std::string cLanguage::CRAFT_MINIGAME_SMELTING_MID;
std::string cLanguage::CRAFT_MINIGAME_SMELTING_HIGH;
std::string cLanguage::CRAFT_WINDOWTITLE_WEAPONSMITH;
std::string cLanguage::CRAFT_STARTBUTTON_WEAPONSMITH;
std::string cLanguage::CRAFT_MINIGAME_WEAPONSMITH_ACTIONBUTTON;
std::string cLanguage::CRAFT_MINIGAME_WEAPONSMITH_LOW;
std::string cLanguage::CRAFT_MINIGAME_WEAPONSMITH_MID;
std::string cLanguage::CRAFT_MINIGAME_WEAPONSMITH_HIGH;
std::string cLanguage::CRAFT_WINDOWTITLE_MAGICWEAVING;
std::string cLanguage::CRAFT_STARTBUTTON_MAGICWEAVING;
std::string cLanguage::CRAFT_MINIGAME_MAGICWEAVING_ACTIONBUTTON;
std::string cLanguage::CRAFT_MINIGAME_MAGICWEAVING_LOW;
std::string cLanguage::CRAFT_MINIGAME_MAGICWEAVING_MID;
std::string cLanguage::CRAFT_MINIGAME_MAGICWEAVING_HIGH;
// The six attribute arrays share one index: 0 力量, 1 敏捷, 2 耐力, 3 智力, 4 知识. Code may take a name
// from one and a description from another by the same number, so the rows have to keep the same
// order in all six.
std::array<std::string, 5> cLanguage::ATTRIBUTE_NAME_SHORT;
std::array<std::string, 5> cLanguage::ATTRIBUTE_NAME_LONG_NOCOL;
std::array<std::string, 5> cLanguage::ATTRIBUTE_NAME_LONG_COL;
std::array<std::string, 5> cLanguage::ATTRIBUTE_NAME_LONG_COL_QUOTES;
std::array<std::string, 5> cLanguage::ATTRIBUTE_DESCRIPTION;
// A std::string cannot be null, so the test for an attribute without a second part is empty(), not
// a comparison with a null pointer.
std::array<std::string, 5> cLanguage::ATTRIBUTE_DESCRIPTION_PART2_CANBENULL;
cLanguageContainer cLanguage::CONTINENT_NAME;
cLanguageContainer cLanguage::CONTINENT_NAME_ZIDIVUDUD;
cLanguageContainer cLanguage::CARDGAME_NAME;
cLanguageContainer cLanguage::poi_LanguageDefault_SpawnPoint;
// These sizes also steer init_Records(), whose loops run to size() and read a local table at the
// same index. A size raised without a matching table row would make the loop read past the table's
// end, with no error from the compiler. Elements, slots, skills and skill types are filled that
// way; weapon speeds and statuses are assigned one by one.
std::array<cLanguageContainer, 7> cLanguage::ELEMENT_LANGUAGE;
std::array<cLanguageContainer, 22> cLanguage::EQUIPSLOT_LANGUAGE;
std::array<cLanguageContainer, 38> cLanguage::SKILL_LANGUAGE;
std::array<cLanguageContainer, 6> cLanguage::SKILL_TYPE_LANGUAGE;
std::array<cLanguageContainer, 4> cLanguage::WEAPONSPEED_LANGUAGE;
std::array<cLanguageContainer, 47> cLanguage::STATUS_LANGUAGE;

// Builds one record and returns it by value. mName and mNameOriginal start out with the same text,
// so a later change to mName leaves the first name readable in mNameOriginal. The coloured name is
// optional: pass an empty string when the record has no colour of its own.
cLanguageContainer cLanguage::lang(const std::string& nameIn, const std::string& descriptionIn,
                                   const std::string& nameWithColorIn) {
    cLanguageContainer c;
    c.mName = nameIn;
    c.mNameOriginal = nameIn;
    c.mDescription = descriptionIn;
    // The fallback means mNameWithColor can be shown without a test. For example, the slot "Main
    // Hand" is passed with an empty colour text and gets "Main Hand" in both fields, while the
    // card game gets 卡牌 in mName and the gold version in mNameWithColor.
    c.mNameWithColor = nameWithColorIn.empty() ? nameIn : nameWithColorIn;
    return c;
}

// Gives the non-const texts their values and has to run before anything shows them. The
// assignments overwrite, so a second call sets the same words again; the string objects stay where
// they are, but a c_str() pointer taken earlier may no longer be valid. Literals can be assigned
// in whatever order suits, yet a text built from another has to stand below its source, since it
// copies the words at that moment and does not follow later changes.
void cLanguage::init() {
    // The respawn point's name comes first: the records and many messages are built from it.
    BLOODSPAWNNAME = "血池";
    // The continent and card-game records are read by the card texts below.
    init_Records();
    // On the first run the texts assigned below this call are still empty. Dialogue set-up can
    // therefore rely on the respawn name and on the records, but not on CURRENCY or the GUI texts.
    cLanguageDia::init();

    // The words are spelled out instead of being built from BLOODSPAWNNAME, so renaming the
    // respawn point means changing both. Unlike BLOODSPAWNNAME, which is plain, this text has
    // already been through a colour helper.
    BLOODSPAWNNAME_DARK = C::redDark("黑暗血池");
    // The three stat names are assigned after init_Records() has run, which is why the records
    // cannot read them and colour the same words, such as 生命值, for themselves. A renamed stat has
    // to be changed there too.
    STAT_HP_SHORT = C::green("生命值");
    STAT_MP_SHORT = C::blue("魔法值");
    STAT_SP_SHORT = C::pinkStamina("SP");
    ERROR = "错误";
    DEAD = "死亡";
    // Has to stay above GUI_SHOP_CURRENCY_YOURS, which copies this word into its own text.
    CURRENCY = "金币";
    GUI_EQUIP = "装备";
    GUI_EQUIPPED = "已装备";
    // The same words as an item's buff lines.
    GUI_EQUIP_STAT_ATTACK = "攻击";
    GUI_EQUIP_STAT_DEFENCE = "防御";
    GUI_USE = "使用";
    GUI_BUY = "购买";
    GUI_QUANTITY = "数量";
    GUI_UNKNOWN = "未知";
    GUI_ENTER_PLACE = "进入";
    GUI_POIMAP_FASTTRAVEL_TO = "快速旅行";
    GUI_BANK_TITLE = "银行";
    // The spacing after a label is part of its text and differs between labels: this one ends in
    // one space, the two save-slot labels end in two, and the party-size and storage labels end in
    // none. A value joined onto a label gets just the gap that is stored here.
    GUI_ATTRIBUTES_LEVEL = "等级: ";
    GUI_ATTRIBUTES_POINTSTOSPEND = "可消费点数: ";
    GUI_CREATURES_LEVEL = "Lvl: ";
    GUI_CREATURES_NAME = "名字: ";
    GUI_CREATURES_PARTYSIZE = "队列:";
    GUI_CREATURES_STORAGE = "储存:";
    GUI_CREATURES_PARTYFULL = "队伍已满，无法再加入更多魔物!";
    GUI_CREATURES_MOVETOSTORAGE = "移入储存";
    GUI_CREATURES_DELETEFOREVER = "永久删除";
    GUI_MAINMENU_CREATE_NEW_GAME = "创建新游戏";
    GUI_MAINMENU_DELETE_GAME = "删除游戏数据";
    GUI_MAINMENU_ENTER_GAME = "进入游戏";
    GUI_MAINMENU_GAMESAVESLOT_LEVEL = "等级:  ";
    GUI_MAINMENU_GAMESAVESLOT_TIME = "时间:  ";
    GUI_MESSAGE_TITLE_ERROR = "错误";
    GUI_MESSAGE_TITLE_SUCCESS = "成功";
    GUI_MESSAGE_TITLE_FAILED = "失败";
    GUI_MESSAGE_TITLE_INFO = "信息";
    GUI_MESSAGE_YES_NO_YESBUTTONTITLE = "确认";
    GUI_MESSAGE_YES_NO_NOBUTTONTITLE = "取消";
    GUI_MESSAGE_OK_YESBUTTONTITLE = "OK";
    GUI_MESSAGE_EXIT_GAME_PLAYER_MAIN = "退出游戏";
    // The \n splits the label over two lines, "Player 2" above "Leave Game"; the prompt's title
    // further down says the same on one line.
    GUI_MESSAGE_EXIT_GAME_PLAYER_2 = "Player 2\nLeave Game";
    GUI_MESSAGE_PLAYER_2_LEAVE_GAME_PROMPT =
        "Player 2, are you sure you wish to leave the current game?\nYour player data will be saved.";
    GUI_MESSAGE_PLAYER_2_LEAVE_GAME_PROMPT_TITLE = "Player 2 Leave Game";
    GUI_MESSAGE_EXIT_APPLICATION_TITLE = "Exit";
    GUI_MESSAGE_EXIT_APPLICATION = "你确定要退出应用吗?";
    GUI_MESSAGE_EXIT_TO_MAINMENU_TITLE = "Exit";
    GUI_MESSAGE_EXIT_TO_MAINMENU_PROMPT = "你确定要退出游戏吗?";
    GUI_MESSAGE_DELETEGAME_TITLE = "警告";
    GUI_MESSAGE_DELETEGAME = "你确定要永久删除游戏的保存数据吗?";
    GUI_CORRUPTDATA_GAMESAVESLOTMESSAGE = "Corrupt save data";
    GUI_CORRUPTDATA_REQUESTDELETE = "Game save data is corrupt. Delete this and overwrite with a new game?";
    GUI_CRAFT_COLLECT_HELP = "完成! 请收集你的物品!";
    GUI_CRAFT_COLLECT = "收集";
    GUI_CRAFT_NOTENOUGHINGREDIENTS = "没有足够的材料!";
    GUI_CREATUREPARTYWINDOW_PAGETITLE_CURRENTPARTY = "魔物队列";
    GUI_CREATUREPARTYWINDOW_PAGETITLE_CREATURESTORAGE = "魔物储存";
    // This text and the next two end in a space so that the name of the mount, creature or person
    // can follow directly, as in "交谈 " and then the name.
    GUI_INTERACTION_RIDE_MOUNT = "骑 ";
    GUI_INTERACTION_ENTITY_CAPTURE = "捕捉 ";
    GUI_INTERACTION_TALKTO_ENTITY = "交谈 ";
    GUI_PAGE = "页: ";
    GUI_PLAYERCREATE_SUBMIT_BUTTON = "确认角色";
    GUI_PLAYERCREATE_ENTER_CHARACTER_NAME = "请输入角色名字:";
    GUI_PLAYERCREATE_ENTER_CHARACTER_NAME_TITLE = "角色名字";
    GUI_PLAYERCREATE_NAME_DISPLAY = "名字: ";
    GUI_PLAYERCREATE_ERROR_CANNOT_CREATE_CHARACTER = "无法创建角色!";
    GUI_PLAYERCREATE_ERROR_PLEASE_ENTER_A_NAME = "请输入一个名字";
    // The number is read from cGameSettings, so the message follows the setting when the limit
    // changes. With a limit of 3, for instance, the second line would read "最小的长度应为 3 个字符". The
    // conversion to text also makes the joining possible, since two bare literals cannot be added
    // with a plus sign.
    GUI_PLAYERCREATE_ERROR_NAME_TOO_SHORT = "你的角色名称过短!\n最小的长度应为 " +
                                            std::to_string(cGameSettings::PLAYERCREATION_PLAYERNAME_MINLENGTH) +
                                            " 个字符";
    GUI_PLAYERCREATE_ERROR_CHARACTER_NAME_ALREADY_EXISTS = "你已经创建了一个相同的角色名字!\n请选择不同的名字";
    GUI_MINIMAP_PROSPERITY = "繁荣度";
    GUI_MINIMAP_COMPLETE = "完成度";
    // Copies the word from GUI_BUY, so this line has to stay below that assignment; placed above
    // it, the shop button would be blank on the first run.
    GUI_SHOP_BUY = GUI_BUY;
    GUI_SHOP_SELL = "出售";
    // The short form is coloured, while the long form below it is plain text in two paragraphs.
    // Swapping one for the other changes the look as well as the length.
    GUI_SHOP_ITEMISLOCKED = C::red("商店物品未解锁!");
    GUI_SHOP_ITEMISLOCKED_LONG = "你无法购买此物品！\n\n该物品尚未解锁！";
    GUI_SHOP_CURRENCY_TOTAL = "合计:";
    // Gives "你的金币:" from the currency word set above. A renamed currency reaches this label by
    // itself, but texts that spell the word out have to be edited by hand.
    GUI_SHOP_CURRENCY_YOURS = "你的" + CURRENCY + ":";
    GUI_SHOP_EACH = "每件";
    GUI_SHOP_SELL_CANNOTSELLEQUIPPED = "你无法出售装备着的物品！请先卸下装备！";
    GUI_SHOP_SELL_CANNOTSELLQUESTITEMS = "你无法出售任务物品！";
    GUI_SHOP_SELL_CANNOTAFFORD = "你买不起这个物品！";
    GUI_CANNOTTRANSFERQUESTITEMS = "你无法转让任务物品！";
    ABILITY_COOLDOWN = "冷却时间";
    ABILITY_COST = "消耗";
    ABILITY_LOCKED = "未解锁!";
    ABILITY_ACTIVE = "已激活";
    ABILITY_LOCK_CHECKING__YOU_CAN_UNLOCK_THIS = "可以解锁!";
    ABILITY_LOCK_CANNOT_UNLOCK = "无法解锁天赋!";
    ABILITY_LOCK_CHECKING_ERROR__NOT_ENOUGH_POINTS = "没有足够的天赋币!";
    ACTION_EMPTYSTRING = "";
    ATTRIBUTE_GAINED = "获取到属性点";
    BUFF_UNIQUEBUFFS = "特殊";
    BUFF_NEEDSIDENTIFYING = "未鉴定";
    BUFF_CHANCESTRING_ONHIT = "概率触发";
    // CARDGAME_NAME was filled by init_Records(); without that call first, this would be just 玩
    // with no game after it. The interaction and the two-player notice take the coloured name,
    // while the two quit texts take the plain mName, so CARDGAME_QUIT_TITLE comes out as 退出卡牌 with
    // no colour.
    CARDGAME_PLAY_INTERACTION = "玩" + CARDGAME_NAME.mNameWithColor;
    CARDGAME_CANNOT_PLAY2PLAYERMODE = "未发现第二个玩家!\n\n请进入2人模式进行" + CARDGAME_NAME.mNameWithColor + "。";
    CARDGAME_QUIT_FROMPREGAME = "你确定要退出玩" + CARDGAME_NAME.mName + "?";
    CARDGAME_QUIT_TITLE = "退出" + CARDGAME_NAME.mName;
    CARDGAME_CLOSEBUTTON_INGAME = "退出";
    CARDGAME_CLOSEBUTTON_FROMPLAYERMENU = "关闭";
    // Begins with a space because the name of the player goes in front; the winner's text on the
    // next line works the same way. CARDGAME_SCORE is the reverse case, with its space at the end
    // for the number that follows.
    CARDGAME_GOES_FIRST = " 先手!";
    CARDGAME_HAS_WON = " 获胜!";
    CARDGAME_DRAW = "平局!";
    CARDGAME_SCORE = "分数: ";
    CARDGAME_CHOOSEACARD = "从对手的手中选择一张卡牌作为你的奖励!";
    CARDGAME_TAKEACARD_CANNOT_YOUROWNDECK = "请从对手的牌组中选择一张卡牌!";
    CARDGAME_TAKEACARD_CANNOT_DIDNTFLIP = "无法获取卡牌!\n这张卡牌最后变为了对手的颜色!";
    CARDGAME_CARDSELECTION_PICKACARD = C::grey("<选一张卡>");
    CARDGAME_DECKSELECTION_CLICKTOASSIGN = "<点击此处将目前卡组设为预设>";
    CARDGAME_DECKSELECTION_CANNOTASSIGNDECK = "无法将当前卡牌分配到卡组预设中!\n\n请先选择一些卡牌!";
    COMMAND_WRONG_STATE_NEEDTOBEINGAME = "你需要进入游戏使该项指令生效!";
    COMPANION_PLAYERMNEU_NOTUNLOCKEDYET = "目前还没有同伴被解锁。\n\n请寻找同伴来激活这个菜单。";
    COMPANION_SWITCH_CANNOT = "无法切换至其它角色!";
    COMPANION_SWITCH_CANNOT_OCCUPIED = "同伴角色目前已被占用!";
    COMPANION_STATUS_HEADER = "角色状态:";
    CRAFT_RECIPE_POWERUPGEM_CANBEAPPLIEDTO = "可用于:";
    CRAFT_RECIPE_POWERUPGEM_APPLYTO_WEAPON_ONLY = "仅武器";
    CRAFT_RECIPE_POWERUPGEM_APPLYTO_ARMOUR_ONLY = "仅护甲";
    CRAFT_RECIPE_POWERUPGEM_APPLYTO_WEAPON = "武器";
    CRAFT_RECIPE_POWERUPGEM_APPLYTO_ARMOUR = "护甲";
    CRAFT_ERROR_PLEASECHOOSEQUANTITY = "请选择制作数量!";
    CRAFT_ERROR_REQUIRED = "需要";
    CRAFT_ERROR_DONTHAVEENOUGHITEMSGENERIC = "你没有足够的材料制作该物品! 请重试!";
    CRAFT_MINIGAME_PROGRESS = "进度";
    CRAFT_ENCHANTMENT_INCOMPATIBLE = C::red("与目标物品不兼容!");
    CRAFT_SMARTBOX_ITEM_EFFECTIVEFORRECIPE = "对配方有效";
    CRAFT_SMARTBOX_ITEM_INEFFECTIVEFORRECIPE = "对配方无效";
    CRAFT_SMARTBOX_ITEM_INCOMPATIBLEFORRECIPE = "不兼容配方";
    // The breaks here are <br> tags, as in FISHING_FAILED_NO_BAIT and the four TUTORIAL_ help
    // texts, whereas the message texts around them use \n. Keep the form a text already has when
    // editing it, since a display that understands one need not understand the other.
    CRAFT_CANNOTSELECTRECIPE_DONTKNOWITYET = "你不能选择这个配方! <br><br>你还不知道该怎么做呢!";
    CREATURE_EDIT_NAME_TITLE = "魔物名";
    CREATURE_EDIT_NAME = "更改你魔物的名字:";
    CREATURE_CANTUSEITEM_NOCREATURESELECTED_WARN =
        "在使用魔物物品之前，请在\"当前队伍\"或\"魔物仓库\"菜单中选择一个魔物!";
    EQUIP_CANTEQUIP_LOCKED_SHORT = "无法装备!";
    EXPERIENCE_GAINED = "获得经验值";
    FISHING_AREA = "Fishing Area";
    FISHING_FAILED_NO_BAIT = "没有鱼饵你不能钓鱼！<br><br>先装备些鱼饵再试试";
    FISHING_FAILED_NO_BAIT_TITLE = "钓鱼失败";
    // The fishing failures and refusals from here to the broken line are stored red, so the place
    // that shows them adds no colour. The titles, such as FISHING_FAILED_LINEBROKE_TITLE, are
    // plain.
    FISHING_FAILED_LURE_HIT_WALL = C::red("诱饵击中了别处！");
    FISHING_FAILED_INVALID_TERRAIN = C::red("没法在这钓鱼！");
    FISHING_FAILED_CANCELLED = C::red("钓鱼已取消");
    FISHING_FAILED_LURE_HIT_TERRAIN = C::red("鱼饵未击中水域!");
    FISHING_CANT_USE_ITEMS_WHILST_FISHING = C::red("钓鱼时不能使用物品!");
    FISHING_CANT_USE_ABILITIES = C::red("钓鱼时不能使用技能!");
    // The missed bite and the escaped fish share the same words but stay two entries, so either
    // can be reworded without touching the other.
    FISHING_BITE_MISSED = C::red("它逃走了!");
    FISHING_FAILED_FISHGOTAWAY = C::red("它逃走了!");
    FISHING_FAILED_LINEBROKE = C::red("你的鱼线断了！");
    FISHING_FAILED_LINEBROKE_TITLE = "钓鱼失败";
    FISHING_COMPLETE_TITLE = "钓鱼完成";
    FISHING_BUTTON_WAITINFORBITE_PULL = C::gold("拉竿!");
    // Label and answer form one text and take the colour together: green for found, red for not
    // found. A caller picks one of the two whole texts instead of joining a label and a value.
    FISHINGJOURNAL_BIGONEFOUND_YES = C::green("大尺寸: 有");
    FISHINGJOURNAL_BIGONEFOUND_NO = C::red("大尺寸: 无");
    FROZENGATE_LOCK_TITLE = "冰霜城门";
    GAMEPAD_NOJOYPADFOUND = "未检测到手柄!\n\n请确保手柄连接并再次尝试";
    INTERACTION_TOGGLE = "切换";
    item_CrystalBean_Window_Title = "重生";
    LOCK_LOCKED = "未解锁";
    MINING_FAILED = C::red("挖矿失败!");
    MOUNT_CALL_FAILED_NOTUNLOCKEDYET = C::red("你还没有坐骑!");
    MOUNT_CALL_FAILED_NOTONCORRECTMAP = C::red("无法在世界地图以外召唤坐骑!");
    OPTIONS_AUDIO_MUSIC = "Music";
    OPTIONS_AUDIO_SFX = "Effects";
    PLAYER_ASSIGN_WINDOWTITLE = "指定玩家";
    PLAYER_OTHERPLAYERBUSY = "其他玩家正忙!";
    PLAYER_OTHERPLAYERISUSINGTHIS = "其他玩家正在使用!";
    PROJECTILE_NO_AMMO_ARROWS = "无弓箭";
    PROJECTILE_NO_AMMO_BOLTS = "无弩箭";
    REWARD = "奖励";
    REWARD_GIVEN = C::green("奖励已给予!");
    REWARD_PLEASE_SELECT_A_REWARD = "请选择一项奖励!";
    REWARD_NAME_RECIPE_MASTERYOF = "精通";
    REWARD_WINDOW_TITLE = "选择奖励";
    REWARD_YOUDONTHAVEANYREWARDS = "当前没有可领取的奖励！";
    SKILL_JUST_THE_WORD_SKILL = "Skill";
    SKILL_EXPERIENCE_GAINED = "获得技能经验";
    SUMMON_ENTITYNAME = "召唤";
    SUPERMESSAGE___MAIN_PLAYER_LOST_JOYPAD___DEFAULT = "玩家1的手柄已断开连接!\n\n请重新连接手柄后继续";
    GUI_TREASURE_FOUND = "发现宝藏!";
    TUTORIAL_TITLE_GENERIC = "教程";
    TUTORIAL_HARDMODE_HELP =
        "<br>"
        "只有在完成普通难度游戏后，或者如果你是一个经验丰富的玩家，喜欢挑战并且不介意一些折磨，才建议使用困难模式。";
    // The literal is split inside a tag: one piece ends in "<" and the next begins with "br>". The
    // compiler joins them into a complete <br>, so do not put a space or other character at the
    // seam, and do not edit one half alone.
    TUTORIAL_PERMADEATH_HELP = "<br>永久死亡模式只建议在普通模式通关后使用!<br><br>如果玩家死了，游戏就永远结束了!<br><"
                               "br>水晶豆在这个模式下无效!";
    TUTORIAL_SPEEDRUN_HELP = "<br>快速模式只推荐在普通模式通关后使用!<br><br>禁用教程，运动速度奖励，经验/"
                             "技能奖励，金卡掉落概率提高。<br>可以与困难模式和永久死亡结合同时启用。";
    TUTORIAL_ROGUELIKE_HELP =
        "<br>流氓模式与主线任务分开，提供随机生成的地下城体验。<br><br>可以与困难模式和永久死亡结合同时启用。";
    QUEST_STARTED = "任务开始:";
    // The crafting texts come in seven groups of six: window title, start button, the minigame's
    // action button, and the words for a low, middle and high reading. The words suit the craft,
    // so alchemy runs from 慢 to 快 and cooking from Cold to Burn. A new craft needs all six
    // assigned here as well as defined above.
    CRAFT_WINDOWTITLE_ALCHEMY = "炼金术";
    CRAFT_STARTBUTTON_ALCHEMY = "炼金";
    CRAFT_MINIGAME_ALCHEMY_ACTIONBUTTON = "转动";
    CRAFT_MINIGAME_ALCHEMY_LOW = "慢";
    CRAFT_MINIGAME_ALCHEMY_MID = "Good";
    CRAFT_MINIGAME_ALCHEMY_HIGH = "快";
    CRAFT_WINDOWTITLE_ARMOURSMITH = "护甲锻造";
    CRAFT_STARTBUTTON_ARMOURSMITH = "制作";
    CRAFT_MINIGAME_ARMOURSMITH_ACTIONBUTTON = "Hammer";
    CRAFT_MINIGAME_ARMOURSMITH_LOW = "";
    CRAFT_MINIGAME_ARMOURSMITH_MID = "Good";
    CRAFT_MINIGAME_ARMOURSMITH_HIGH = "";
    CRAFT_WINDOWTITLE_COOKING = "烹饪";
    CRAFT_STARTBUTTON_COOKING = "烹饪";
    CRAFT_MINIGAME_COOKING_ACTIONBUTTON = "Heat";
    CRAFT_MINIGAME_COOKING_LOW = "Cold";
    CRAFT_MINIGAME_COOKING_MID = "Good";
    CRAFT_MINIGAME_COOKING_HIGH = "Burn";
    CRAFT_WINDOWTITLE_JEWELCRAFT = "宝石制作";
    CRAFT_STARTBUTTON_JEWELCRAFT = "制作";
    CRAFT_MINIGAME_JEWELCRAFT_ACTIONBUTTON = "Poke";
    CRAFT_MINIGAME_JEWELCRAFT_LOW = "Cold";
    CRAFT_MINIGAME_JEWELCRAFT_MID = "Good";
    CRAFT_MINIGAME_JEWELCRAFT_HIGH = "Hot";
    CRAFT_WINDOWTITLE_SMELTING = "熔炼";
    CRAFT_STARTBUTTON_SMELTING = "熔炼";
    CRAFT_MINIGAME_SMELTING_ACTIONBUTTON = "吹气";
    CRAFT_MINIGAME_SMELTING_LOW = "Cold";
    CRAFT_MINIGAME_SMELTING_MID = "Good";
    CRAFT_MINIGAME_SMELTING_HIGH = "Hot";
    CRAFT_WINDOWTITLE_WEAPONSMITH = "武器锻造";
    CRAFT_STARTBUTTON_WEAPONSMITH = "制作";
    CRAFT_MINIGAME_WEAPONSMITH_ACTIONBUTTON = "Hammer";
    CRAFT_MINIGAME_WEAPONSMITH_LOW = "Cold";
    CRAFT_MINIGAME_WEAPONSMITH_MID = "Good";
    CRAFT_MINIGAME_WEAPONSMITH_HIGH = "Hot";
    CRAFT_WINDOWTITLE_MAGICWEAVING = "魔法编织";
    CRAFT_STARTBUTTON_MAGICWEAVING = "制作";
    CRAFT_MINIGAME_MAGICWEAVING_ACTIONBUTTON = "Weave";
    CRAFT_MINIGAME_MAGICWEAVING_LOW = "慢";
    CRAFT_MINIGAME_MAGICWEAVING_MID = "Good";
    CRAFT_MINIGAME_MAGICWEAVING_HIGH = "快";
}

// Fills the records and the attribute arrays, which other texts and screens look up by row number.
// From the texts that init() assigns it reads just BLOODSPAWNNAME, so that one has to be set
// beforehand. In most blocks a local table gives the words, and the position in the table decides
// the index; moving a row therefore changes which element, slot or skill gets the text.
void cLanguage::init_Records() {
    // Passed to lang() as the missing coloured name, so that the plain name is used in its place.
    const std::string noCol;

    ATTRIBUTE_NAME_SHORT = {"力量", "敏捷", "耐力", "智力", "知识"};
    ATTRIBUTE_NAME_LONG_NOCOL = {"力量", "敏捷", "耐力", "智力", "知识"};
    // Each name is coloured by the helper of its own attribute, so a reordered name has to take
    // its helper along.
    ATTRIBUTE_NAME_LONG_COL = {C::attribute_Str("力量"), C::attribute_Dex("敏捷"), C::attribute_End("耐力"),
                               C::attribute_Itl("智力"), C::attribute_Wis("知识")};
    // The quotes sit inside the helper's argument and take the attribute's colour; quotes added
    // around the entries of ATTRIBUTE_NAME_LONG_COL would stay uncoloured.
    ATTRIBUTE_NAME_LONG_COL_QUOTES = {C::attribute_Str("'力量'"), C::attribute_Dex("'敏捷'"),
                                      C::attribute_End("'耐力'"), C::attribute_Itl("'智力'"),
                                      C::attribute_Wis("'知识'")};
    // The pieces can be added because each colour helper returns a std::string. If a helper
    // between two literals is taken out, merge the literals into one, as adding two of them does
    // not compile.
    ATTRIBUTE_DESCRIPTION = {
        "增加大多数近战武器物理攻击伤害，提高少量的最大" + C::green("生命值") + ".",
        "增加匕首、弓、弩的物理伤害，增加移动速度，影响" + C::pinkStamina("潜行") + "技能。",
        "大幅增加最大" + C::green("生命值") + "和最大耐力值。",
        "增加你的魔法攻击伤害和法术恢复速度。",
        "大幅增加最大" + C::blue("法力值") + "并增加使用魔杖攻击力。",
    };
    // Entry i continues ATTRIBUTE_DESCRIPTION[i]. The third entry keeps the place of 耐力, which has
    // no second part. If it were deleted, the crafting sentence of 智力 would move to index 2 and
    // appear under 耐力, and the last entry would be left empty without any compile error.
    ATTRIBUTE_DESCRIPTION_PART2_CANBENULL = {
        "允许你装备更高级别的大型" + C::green("近战武器") + ".",
        "允许你装备更高级别的" + C::gold("匕首") + ", " + C::gold("弓") + "和" + C::gold("十字弩") + ".",
        "",
        "同时增加成功率，作用于制作技能" + C::gold("Crafting") + ".",
        "允许你装备更高级别的" + C::gold("魔杖") + ".",
    };

    CONTINENT_NAME = lang("Cedaltia", "", C::blue("Cedaltia"));
    CONTINENT_NAME_ZIDIVUDUD = lang("Zidivudud", "", C::blue("Zidivudud"));
    // The card texts in init() take both forms of this name, so renaming the game here changes the
    // interaction, the two-player notice and the quit texts together.
    CARDGAME_NAME = lang("卡牌", "", C::gold("卡牌"));
    // Takes the name from BLOODSPAWNNAME instead of repeating it, which is why init() assigns that
    // text before calling this method. Assigned later, it would leave this record without a name
    // on the first run.
    poi_LanguageDefault_SpawnPoint = lang(BLOODSPAWNNAME, "", C::green(BLOODSPAWNNAME));

    // Element rows: rPhysical, rMagical, rFire, rIce, rEarth, rDark, rLight.
    struct Coloured {
        const char* name;
        // A plain function pointer, so each row can name its helper without calling it. A helper
        // fits if it takes a const std::string& and returns a std::string.
        std::string (*colour)(const std::string&);
    };
    // The order has to match the element rows, because the index is the only link between them.
    // Index 2, for example, is 火 with C::orange.
    const Coloured elements[] = {{"物理", C::goldOrange}, {"魔法", C::blue},  {"火", C::orange}, {"冰", C::blueIce},
                                 {"土", C::green},        {"暗", C::redDark}, {"光", C::white}};
    // For i = 2 this stores 火 as the name, leaves the description empty and stores the result of
    // C::orange("火") as the coloured name. The loop ends at the size of ELEMENT_LANGUAGE, so table
    // and array both need 7 rows.
    for (size_t i = 0; i < ELEMENT_LANGUAGE.size(); ++i)
        ELEMENT_LANGUAGE[i] = lang(elements[i].name, "", elements[i].colour(elements[i].name));

    // Equipment slots in row order; the six rings are six records with one text.
    const char* slots[] = {"Main Hand", "Off Hand", "头部", "躯干", "臂部", "手套",  "腿部", "靴子",
                           "圣器",      "披风",     "腰带", "颈部", "书籍", "Arrow", "弩箭", "戒指",
                           "戒指",      "戒指",     "戒指", "戒指", "戒指", "鱼饵"};
    // Main Hand is index 0, the arrows and bolts are 13 and 14, the rings run from 15 to 20 and
    // the bait comes last at 21. The rings keep their six rows so that each ring slot finds a
    // record under its own number.
    for (size_t i = 0; i < EQUIPSLOT_LANGUAGE.size(); ++i)
        EQUIPSLOT_LANGUAGE[i] = lang(slots[i], "", noCol);

    // Skill rows rMelee to rBartering; a description opens with the quoted, coloured skill name.
    struct Skill {
        const char* name;
        // Starts in mid-sentence, without its subject, because the loop puts the skill's name in
        // front. A new body has to read on from the name in the same way.
        const char* body;
    };
    // Holds 38 rows, as many as SKILL_LANGUAGE. Rows 0 to 12 are weapon skills, 13 to 19 magic, 20
    // to 24 armour and defence, and 25 to 37 crafts, gathering, creatures, stealth and trade. Add
    // a new skill at the end unless the numbering used elsewhere moves with it.
    const Skill skills[] = {
        {"近战",
         "技能可增加使用如长剑一类的近战武器攻击时的物理伤害。\n\n你可以通过使用近战武器攻击来获得该技能的经验值。"},
        {"长剑", "技能可增加使用长剑类武器攻击时的物理伤害，\n\n你可以通过使用长剑类武器攻击来获得此技能的经验。"},
        {"巨剑", "技能可增加使用巨剑类武器攻击时的物理伤害，\n\n你可以通过使用巨剑类武器攻击来获得此技能的经验。"},
        {"斧", "技能可增加使用斧类武器攻击时的物理伤害，\n\n你可以通过使用斧类武器攻击来获得此技能的经验。"},
        {"巨斧", "技能可增加使用巨斧类武器攻击时的物理伤害，\n\n你可以通过使用巨斧类武器攻击来获得此技能的经验。"},
        {"长柄武器", "技能可增加使用长柄类武器攻击时的物理伤害，\n\n你可以通过使用长柄类武器攻击来获得此技能的经验。"},
        {"钝器", "技能可增加使用钝器类武器攻击时的物理伤害，\n\n你可以通过使用钝器类武器攻击来获得此技能的经验。"},
        {"巨型钝器",
         "技能可增加使用巨型钝器类武器攻击时的物理伤害，\n\n你可以通过使用巨型钝器类武器攻击来获得此技能的经验。"},
        {"匕首", "技能可增加使用匕首类武器攻击时的物理伤害，\n\n你可以通过使用匕首类武器攻击来获得此技能的经验。"},
        {"射击术", "技能可增加使用射击类武器攻击时的物理伤害，\n\n你可以通过使用射击类武器攻击来获得此技能的经验。"},
        {"弓", "技能可增加使用弓类武器攻击时的物理伤害，\n\n你可以通过使用弓类武器攻击来获得此技能的经验。"},
        {"十字弩",
         "技能可增加使用十字弩类武器攻击时的物理伤害，\n\n你可以通过使用十字弩类武器攻击来获得此技能的经验。"},
        {"法杖", "技能可增加使用法杖类武器攻击时的物理伤害，\n\n你可以通过使用法杖类武器攻击来获得此技能的经验。"},
        {"恢复魔法", "技能增加治疗类魔法的效果。\n\n你可以通过使用治疗类魔法获得该技能的经验值。"},
        {"毁灭魔法", "技能可提高使用进攻性魔法攻击时的魔法伤害。\n\n你可以通过使用进攻性魔法来获得该技能的经验值。"},
        {"火系魔法", "技能可增强使用火系魔法效果，\n\n你可以通过使用火系魔法来获得这项技能的经验。"},
        {"冰系魔法", "技能可增强使用冰系魔法效果，\n\n你可以通过使用冰系魔法来获得这项技能的经验。"},
        {"土系魔法", "技能可增强使用土系魔法效果，\n\n你可以通过使用土系魔法来获得这项技能的经验。"},
        {"暗系魔法", "技能可增强使用暗系魔法效果，\n\n你可以通过使用暗系魔法来获得这项技能的经验。"},
        {"光系魔法", "技能可增强使用光系魔法效果，\n\n你可以通过使用光系魔法来获得这项技能的经验。"},
        {"轻型护甲",
         "技能可增加装备轻型护甲时的物理防御，\n\n你可以通过装备轻型护甲来防御物理伤害来获得这项技能的经验。"},
        {"重型护甲",
         "技能可增加装备重型护甲时的物理防御，\n\n你可以通过装备重型护甲来防御物理伤害来获得这项技能的经验。"},
        {"魔法护甲",
         "技能可增加装备魔法护甲时的物理防御，\n\n你可以通过装备魔法护甲来防御物理伤害来获得这项技能的经验。"},
        {"近战防御", "技能可增加你的物理防御能力。\n\n你可以通过受到物理伤害来获得该技能的经验值。"},
        {"魔法防御", "技能可增加你的魔法防御能力。\n\n你可以通过受到魔法伤害来获得该技能的经验值。"},
        {"烹饪", "技能可增加你烹饪过程的成功率，\n\n你可以通过烹饪来获得这项技能的经验。"},
        {"垂钓", "技能可增加你垂钓过程的成功率，\n\n你可以通过垂钓来获得这项技能的经验。"},
        {"挖矿", "技能可增加你挖矿过程的成功率，\n\n你可以通过挖矿来获得这项技能的经验。"},
        {"熔炼", "技能可增加你熔炼过程的成功率，\n\n你可以通过熔炼来获得这项技能的经验。"},
        {"宝石制作", "技能可提高你制作宝石成功率和属性。\n\n你可以通过制作宝石来获得该技能的经验值。"},
        {"武器锻造", "技能可提高你制造武器的成功率和属性。\n\n你可以通过制造武器来获得技能的经验值。"},
        {"护甲锻造", "技能可提高你制造护甲的成功率和属性。\n\n你可以通过制造护甲来获得技能的经验值。"},
        {"魔法编织", "技能可提高你魔法编织的成功率和属性。\n\n你可以通过魔法编织来获得技能的经验值。"},
        {"炼金术", "技能可提高你炼金的成功率和属性。\n\n你可以通过炼金来获得技能的经验值。"},
        {"魔物捕捉", "技能可增加捕捉魔物的成功率与魔物食用诱饵增加的好感度，同时增加捕获几率，"
                     "你可以通过捕获魔物来获得这项技能的经验。"},
        {"魔物驯养", "技能可增加魔物的驯养效率，\n\n你可以通过升级你的魔物来获得这个技能的经验。"},
        {"潜行", "技能可增加在敌人面前隐匿的能力，并增加你的潜行攻击，\n\n你可以通过施展潜行来获得这项技能的经验。"},
        {"以物易物", "技能可在交易中为你提供更大的优惠，\n\n你可以通过与商人交易来获得这项技能的经验。"},
    };
    // Counts from zero, so 34 is the row 魔物捕捉. It is tied to the position and not to the name:
    // with a row inserted above it, 34 would point at 炼金术, which would lose its quotes while 魔物捕捉
    // gained them.
    constexpr size_t monsterCapturing = 34; // its name goes in without quotes
    for (size_t i = 0; i < SKILL_LANGUAGE.size(); ++i) {
        // Made a std::string so that quotes can be added to it; a literal and a const char* cannot
        // be joined with a plus sign.
        const std::string name = skills[i].name;
        // For row 0 this is C::skillName("'近战'"), with the quotes coloured along with the name;
        // for row 34 it is C::skillName("魔物捕捉").
        const std::string head = i == monsterCapturing ? C::skillName(name) : C::skillName("'" + name + "'");
        // The description becomes the coloured head followed directly by the body, so row 0 reads
        // '近战'技能可增加 and so on. The coloured name is left out, which makes mNameWithColor the plain
        // skill name even though the description shows it in colour.
        SKILL_LANGUAGE[i] = lang(name, head + skills[i].body, noCol);
    }

    // Six types in the row order that SKILL_TYPE_LANGUAGE is read by. They carry neither
    // description nor colour.
    const char* skillTypes[] = {"近战", "远程", "魔法", "防御", "Crafting", "其他"};
    for (size_t i = 0; i < SKILL_TYPE_LANGUAGE.size(); ++i)
        SKILL_TYPE_LANGUAGE[i] = lang(skillTypes[i], "", noCol);

    // Weapon speeds are stored under named indexes, so the order of these four statements does not
    // matter. The constants have to stay different and within 0 to 3, since the array has four
    // places and operator[] does not check its index. The colour goes into the description, as in
    // 速度: followed by the coloured 很慢, while mNameWithColor falls back to the plain name.
    WEAPONSPEED_LANGUAGE[WEAPONSPEED_LANGUAGE_INDEX_VERYSLOW] =
        lang("很慢", "速度:" + C::weaponSpeed_VerySlow("很慢"), noCol);
    WEAPONSPEED_LANGUAGE[WEAPONSPEED_LANGUAGE_INDEX_SLOW] = lang("慢", "速度:" + C::weaponSpeed_Slow("慢"), noCol);
    WEAPONSPEED_LANGUAGE[WEAPONSPEED_LANGUAGE_INDEX_NORMAL] =
        lang("普通", "速度:" + C::weaponSpeed_Normal("普通"), noCol);
    WEAPONSPEED_LANGUAGE[WEAPONSPEED_LANGUAGE_INDEX_FAST] = lang("快", "速度:" + C::weaponSpeed_Fast("快"), noCol);

    // Status rows in creation order. Rows 17 to 24 are the enemy-side twins of rows 7 to 9 and 12 to 16: their
    // own records with the same texts.
    const std::string hpLost = "随时间失去生命值";
    // Kept in a variable because rows 9 and 19 share it, as rows 7, 8, 17 and 18 share hpLost; a
    // change of wording reaches each pair at once. The pointers from c_str() stay valid, as both
    // strings live until the method ends.
    const std::string hpMpLost = "随时间失去生命值和法力值";
    // A shortcut for rows whose coloured name is the whole name in one colour. Rows that colour
    // just a part of the name, or use other words for it, call lang() directly.
    auto named = [](const char* name, const char* description, std::string (*colour)(const std::string&)) {
        return lang(name, description, colour(name));
    };
    // The reference matters: with plain auto, s would be a copy, and the rows would be lost when
    // the method returns.
    auto& s = STATUS_LANGUAGE;
    // In rows 0 to 6 the coloured name is a phrase of its own, not the plain name with colour
    // added. Here mName is 生命回复 食物, while mNameWithColor reads 食物生命值回复 with just 生命值 in green.
    // Reword both when one changes.
    s[0] = lang("生命回复 食物", "随时间恢复生命值", "食物" + C::green("生命值") + "回复");
    s[1] = lang("生命回复 医疗", "随时间恢复生命值", "医疗" + C::green("生命值") + "回复");
    s[2] = lang("生命回复 魔法", "随时间恢复生命值", "Magic " + C::green("生命值") + "回复");
    s[3] = lang("法力回复 食物", "随时间恢复法力值", "食物" + C::blue("魔法值") + "回复");
    s[4] = lang("法力回复 魔法", "随时间恢复法力值", "Magic " + C::blue("魔法值") + "回复");
    s[5] = lang("耐力回复 饮料", "随时间恢复耐力值", "饮料" + C::blue("SP") + "回复");
    s[6] = lang("耐力回复 魔法", "随时间恢复耐力值", "Magic " + C::blue("SP") + "回复");
    s[7] = named("流血", hpLost.c_str(), C::red);
    s[8] = named("中毒", hpLost.c_str(), C::green);
    s[9] = named("疾病", hpMpLost.c_str(), C::disease);
    // This row and the next have no enemy-side copy, which is why the copies below skip from row 9
    // to row 12.
    s[10] = named("法力燃烧", "随时间失去法力值", C::blue);
    s[11] = named("枯竭", "随时间失去耐力值", C::pinkStamina);
    s[12] = named("燃烧", "随时间受到火元素伤害", C::orange);
    s[13] = named("冻结", "随时间受到冰元素伤害", C::blueIce);
    s[14] = named("掩埋", "随时间受到土元素伤害", C::green);
    s[15] = named("暗色", "随时间受到暗元素伤害", C::redDark);
    s[16] = named("圣光", "随时间受到光元素伤害", C::white);
    // Rows 17 to 19 repeat the row ten places earlier, and rows 20 to 24 the row eight places
    // earlier: 19 matches 9, and 20 matches 12. Change a text or colour in both places, or the
    // same effect will look different depending on who caused it.
    s[17] = named("流血", hpLost.c_str(), C::red);
    s[18] = named("中毒", hpLost.c_str(), C::green);
    s[19] = named("疾病", hpMpLost.c_str(), C::disease);
    s[20] = named("燃烧", "随时间受到火元素伤害", C::orange);
    s[21] = named("冻结", "随时间受到冰元素伤害", C::blueIce);
    s[22] = named("掩埋", "随时间受到土元素伤害", C::green);
    s[23] = named("暗色", "随时间受到暗元素伤害", C::redDark);
    s[24] = named("圣光", "随时间受到光元素伤害", C::white);
    // Rows 25 to 32 go in pairs, the stronger effect on the odd row and the weaker on the even
    // one: physical attack 25 and 26, magical attack 27 and 28, physical defence 29 and 30,
    // magical defence 31 and 32. Just the damage type is coloured. Rows 26 and 30 have the same
    // coloured name, as do 28 and 32, so tell them apart by mName or by index.
    s[25] = lang("物攻增强", "增强物理攻击", C::goldOrange("物理") + "力量");
    s[26] = lang("物攻削弱", "削弱物理攻击", C::goldOrange("物理") + "削弱");
    s[27] = lang("法攻增强", "增强魔法攻击", C::blue("魔法") + "力量");
    s[28] = lang("法攻削弱", "削弱魔法攻击", C::blue("魔法") + "削弱");
    s[29] = lang("物防增强", "增强物理防御", C::goldOrange("物理") + "增强");
    s[30] = lang("物防削弱", "削弱物理防御", C::goldOrange("物理") + "削弱");
    s[31] = lang("法防增强", "增强魔法防御", C::blue("魔法") + "增强");
    s[32] = lang("法防削弱", "虚弱魔法防御", C::blue("魔法") + "削弱");
    s[33] = lang("经验增幅", "获得额外的经验", C::gold("Exp") + "增幅");
    s[34] = lang("技能经验增幅", "获得额外的技能经验", C::skillName("技能经验") + "增幅");
    // From here to the end the coloured name is the plain name in a single colour, so named() is
    // enough.
    s[35] = named("迅捷", "一段时间内移动速度提高", C::pinkStamina);
    s[36] = named("迟缓", "一段时间内移动速度降低", C::pinkStaminaDarker);
    s[37] = named("冰封", "一段时间内移动速度大幅降低", C::blueIce);
    s[38] = named("混乱", "一段时间内朝反向移动", C::gold);
    s[39] = named("升级增益", "升级期间暂时增强全部属性", C::gold);
    s[40] = named("斗士", "大幅增加攻击与防御", C::gold);
    s[41] = named("潜行", "躲在阴影里在敌人身边潜行", C::grey);
    s[42] = named("魅惑", "魔物表现出好感", C::gold);
    s[43] = named("镇静", "使魔物可以被捕捉", C::gold);
    s[44] = named("等级提升", "完全恢复", C::gold);
    s[45] = named("影杀", "允许你攻击友方角色", C::grey);
    // Repeats row 36 word for word under an index of its own, so both rows need the same edit. It
    // is also the last of the 47 places; a further status needs a larger array first.
    s[46] = named("迟缓", "一段时间内移动速度降低", C::pinkStaminaDarker);
}

// Puts the text together on each call, so it depends on nothing that init() sets and works before
// it has run. The index goes in as a plain decimal number: 12 gives "无法前往地图 12，已返回起点。", and a
// negative index would appear with its sign.
std::string cLanguage::MAPCHANGE_FAILED_BACKTOSTART(int mapIndexIn) {
    // No quoted text for this failure: written in the language of the texts around it.
    return fmt::format("无法前往地图 {}，已返回起点。", mapIndexIn);
}
