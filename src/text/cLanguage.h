#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "text/cLanguageContainer.h"

class cAbilityData;
class cAbilityTargetingData;
class cAction;
class cColor;
class cBuff;
class cCardData;
class cCardGamePlayer;
class cCardInventory_Player;
class cColor;
class cCreatureParty;
class cLock;
class cPlayer;
class cPlayerData;
class cPOIData;
class cReward;
class cStatusData;
class cEntity;
class cEntityData;
class cSkillData;
class cItem;
class cItemData;
class cItemData_CraftData;
class cLock;
class cPlayerData;

// The source of every player-facing text: one table of fields read by name, filled once by init at
// start-up, and the builders of parameterised messages. Texts are rich text; the coloured ones are
// wrapped in their colour tag when the table is filled, so callers never colour them again.
class cLanguage {
public:
    cLanguage() = delete;

    inline static const std::string GAME_TITLE = "Lorwyck";
    // A save that could not be written (the disk is full or the folder cannot be written). No quoted text
    // exists for it, so it is written in the language of the texts around it.
    inline static const std::string GAMESAVE_WRITEFAILED = "The game could not be saved. Your previous save is kept.";
    // The console's answers to "hardmode" and "normalmode"; no quoted texts exist for them, so they are
    // written in the language of the texts around them.
    inline static const std::string COMMAND_HARDMODE_ENABLED = "困难模式已开启。切换地图或重新载入游戏后全部生效。";
    inline static const std::string COMMAND_NORMALMODE_ENABLED = "普通模式已开启。切换地图或重新载入游戏后全部生效。";

    // Fixed at build time.
    inline static const std::string CRAFT_INGREDIENT = "Ingredient";
    inline static const std::string CRAFT_ENCHANTMENT_GEMSAVAILABLE = "Enchantment Gems: ";
    inline static const std::string CRAFT_ENCHANTMENT_CANNOTADDEQUIPMENT_NOFREESLOTS =
        "Cannot enchant this item, as it has no enchantment slots available!";
    inline static const std::string CRAFT_ENCHANTMENT_CANNOTADDEQUIPMENT_INVALIDITEM =
        "Cannot use this item during enchantment, please use Power Gems or Equipment items!";
    inline static const std::string CRAFT_ENCHANTMENT_HELP =
        "Place a weapon or piece of equipment here that you want to enchant with Power Gems";
    inline static const std::string CRAFT_ENCHANTMENT_HELP_POWERGEM =
        "Place Power Gems in these slots to apply to the equipment.";
    inline static const std::string CRAFT_ENCHANTMENT_ERROR_NOTSELECTEDENCHANTITEM =
        "Cannot enchant - no target item selected! Please select a piece of equipment to enchant!";
    inline static const std::string CRAFT_ENCHANTMENT_ERROR_NOTSELECTEDGEMS =
        "Cannot enchant - no Power Gems selected! Please add 1 or more Power Gems!";
    inline static const std::string CRAFT_ENCHANTMENT_ERROR_TARGETITEMFULL =
        "Cannot enchant - no empty buff slots on target item! Please choose a different piece of equipment that has "
        "available buff slots to enchant.";
    inline static const std::string CRAFT_ENCHANTING = "Enchanting";
    inline static const std::string CRAFT_ENCHANTMENTDOING_TITLE = "Enchanting";
    inline static const std::string CRAFT_ENCHANTMENTDOING = "Imbuing the item with the selected Power Gems...";
    inline static const std::string CRAFT_ENCHANTMENTCOMPLETE = "Enchanting complete!";
    inline static const std::string CRAFT_ENCHANTMENT_INCOMPATIBLE_FROMATTEMPT =
        "These Power Gems are incompatible with current target item!";
    inline static const std::string FASTTRAVEL_ALREADYTHERE = "You are already at this location!";
    inline static const std::string FASTTRAVEL_ALREADYTHERE_TITLE = "Fast Travel";
    inline static const std::string FASTTRAVEL_PROMPT_TITLE = "Fast Travel";
    inline static const std::string FASTTRAVEL_NOTENOUGHCURRENCY = "You cannot afford the journey any more.";
    inline static const std::string ITEM_PORTALPERSONAL_NOTINROGUELIKE = "This item cannot be used in this mode.";
    inline static const std::string FISHING_BUTTON_WAITINFORBITE_REEL = "Reel";
    inline static const std::string FISHING_GIVEUPCATCHING = "Are you sure you want to give up catching this fish?";
    inline static const std::string FISHING_GIVEUPCATCHING_TITLE = "Give up";
    inline static const std::string item_Identifying_Title = "Identifying";
    inline static const std::string item_CannotDropDontBelong = "Cannot drop items that don't belong to you!";
    inline static const std::string JOURNAL_TITLE_ENTITY_HUNTING = "Hunting Journal";
    inline static const std::string JOURNAL_TITLE_CHOOSE_RECIPE = "Choose Recipe";
    inline static const std::string JOURNAL_TITLE_FISHING = "Fishing Journal";
    inline static const std::string JOURNAL_TITLE_ITEMCOLLECTING = "Item Journal";
    inline static const std::string JOURNAL_COMPLETE = "Complete";
    inline static const std::string JOURNAL_FOUNDITEM = "Found";
    inline static const std::string JOURNAL_NOTFOUNDITEM = "Not found";
    inline static const std::string JOURNAL_COMPLETE_100 = "100% Complete";
    inline static const std::string JOURNAL_MASTERED = "Mastered";
    inline static const std::string JOURNAL_MASTERED_100 = "100% Mastered";
    inline static const std::string JOURNAL_CRAFT_CREATED = "Created";
    inline static const std::string JOURNAL_CRAFT_INGREDIENTS = "Ingredients";
    inline static const std::string HUNTINGJOURNAL_UNDISCOVERED = "Undiscovered";
    inline static const std::string HUNTINGJOURNAL_UNDISCOVERED_DESCRIPTION =
        "Kill or capture this creature to unlock information";
    inline static const std::string FISHINGJOURNAL_UNDISCOVERED = "Undiscovered";
    inline static const std::string FISHINGJOURNAL_FISHCAUGHT = "Caught";
    inline static const std::string HUNTINGJOURNAL_KILLED = "Killed";
    inline static const std::string HUNTINGJOURNAL_CAPTURED = "Captured";
    inline static const std::string HUNTINGJOURNAL_NOT_CAPTURED = "Not captured";
    inline static const std::string HUNTINGJOURNAL_ITEMSFOUND = "Items found";
    inline static const std::string HUNTINGJOURNAL_ITEMSDROPSHEADER = "Item drops";
    inline static const std::string PLAYERMENU_TITLES_ABILITIES = "Abilities";
    inline static const std::string PLAYERMENU_TITLES_ATTRIBUTES = "Attributes";
    inline static const std::string PLAYERMENU_TITLES_EQUIPMENT = "Equipment";
    inline static const std::string PLAYERMENU_TITLES_SKILLS = "Skills";
    inline static const std::string PLAYERMENU_TITLES_REWARDS = "Rewards";
    inline static const std::string PLAYERMENU_TITLES_APPEARANCE = "Appearance";
    inline static const std::string PLAYERMENU_TITLES_QUEST_LOG = "Quest log";
    inline static const std::string PLAYERMENU_TITLES_QUEST_ITEMS = "Quest items";
    inline static const std::string PLAYERMENU_TITLES_CREATURE_PARTY = "Creature party";
    inline static const std::string PLAYERMENU_TITLES_ACHIEVEMENTS = "Goals";
    inline static const std::string PLAYERMENU_TITLES_ENCHANTING = "Enchanting";
    inline static const std::string PLAYERMENU_TITLES_COMPANION_SWITCH = "Switch";
    inline static const std::string PLAYERMENU_TITLES_COMPANION_INSTRUCT_WAIT = "Wait here";
    inline static const std::string PLAYERMENU_TITLES_COMPANION_INSTRUCT_FOLLOW = "Follow me";
    inline static const std::string PLAYERMENU_TITLES_CARDS = "Cards";
    inline static const std::string STEAM_COULDNTINIT =
        "Could not initialise Steam! Please ensure Steam is running correctly. The game will restart to try "
        "again.\n\nIf this problem persists, please contact the Steam forums for help";

    static constexpr int WEAPONSPEED_LANGUAGE_INDEX_VERYSLOW = 0;
    static constexpr int WEAPONSPEED_LANGUAGE_INDEX_SLOW = 1;
    static constexpr int WEAPONSPEED_LANGUAGE_INDEX_NORMAL = 2;
    static constexpr int WEAPONSPEED_LANGUAGE_INDEX_FAST = 3;

    // Filled by init, read-only afterwards.
    inline static std::string BLOODSPAWNNAME;
    inline static std::string BLOODSPAWNNAME_DARK;
    inline static std::string STAT_HP_SHORT;
    inline static std::string STAT_MP_SHORT;
    inline static std::string STAT_SP_SHORT;
    inline static std::string ERROR;
    inline static std::string DEAD;
    inline static std::string CURRENCY;
    inline static std::string GUI_EQUIP;
    inline static std::string GUI_EQUIPPED;
    inline static std::string GUI_USE;
    inline static std::string GUI_BUY;
    inline static std::string GUI_QUANTITY;
    inline static std::string GUI_UNKNOWN;
    inline static std::string GUI_ENTER_PLACE;
    inline static std::string GUI_POIMAP_FASTTRAVEL_TO;
    inline static std::string GUI_BANK_TITLE;
    inline static std::string GUI_ATTRIBUTES_LEVEL;
    inline static std::string GUI_ATTRIBUTES_POINTSTOSPEND;
    inline static std::string GUI_CREATURES_LEVEL;
    inline static std::string GUI_CREATURES_NAME;
    inline static std::string GUI_CREATURES_PARTYSIZE;
    inline static std::string GUI_CREATURES_STORAGE;
    inline static std::string GUI_CREATURES_PARTYFULL;
    inline static std::string GUI_CREATURES_MOVETOSTORAGE;
    inline static std::string GUI_CREATURES_DELETEFOREVER;
    inline static std::string GUI_MAINMENU_CREATE_NEW_GAME;
    inline static std::string GUI_MAINMENU_DELETE_GAME;
    inline static std::string GUI_MAINMENU_ENTER_GAME;
    inline static std::string GUI_MAINMENU_GAMESAVESLOT_LEVEL;
    inline static std::string GUI_MAINMENU_GAMESAVESLOT_TIME;
    inline static std::string GUI_MESSAGE_TITLE_ERROR;
    inline static std::string GUI_MESSAGE_TITLE_SUCCESS;
    inline static std::string GUI_MESSAGE_TITLE_FAILED;
    inline static std::string GUI_MESSAGE_TITLE_INFO;
    inline static std::string GUI_MESSAGE_YES_NO_YESBUTTONTITLE;
    inline static std::string GUI_MESSAGE_YES_NO_NOBUTTONTITLE;
    inline static std::string GUI_MESSAGE_OK_YESBUTTONTITLE;
    inline static std::string GUI_MESSAGE_EXIT_GAME_PLAYER_MAIN;
    inline static std::string GUI_MESSAGE_EXIT_GAME_PLAYER_2;
    inline static std::string GUI_MESSAGE_PLAYER_2_LEAVE_GAME_PROMPT;
    inline static std::string GUI_MESSAGE_PLAYER_2_LEAVE_GAME_PROMPT_TITLE;
    inline static std::string GUI_MESSAGE_EXIT_APPLICATION_TITLE;
    inline static std::string GUI_MESSAGE_EXIT_APPLICATION;
    inline static std::string GUI_MESSAGE_EXIT_TO_MAINMENU_TITLE;
    inline static std::string GUI_MESSAGE_EXIT_TO_MAINMENU_PROMPT;
    inline static std::string GUI_MESSAGE_DELETEGAME_TITLE;
    inline static std::string GUI_MESSAGE_DELETEGAME;
    inline static std::string GUI_CORRUPTDATA_GAMESAVESLOTMESSAGE;
    inline static std::string GUI_CORRUPTDATA_REQUESTDELETE;
    inline static std::string GUI_CRAFT_COLLECT_HELP;
    inline static std::string GUI_CRAFT_COLLECT;
    inline static std::string GUI_CRAFT_NOTENOUGHINGREDIENTS;
    inline static std::string GUI_CREATUREPARTYWINDOW_PAGETITLE_CURRENTPARTY;
    inline static std::string GUI_CREATUREPARTYWINDOW_PAGETITLE_CREATURESTORAGE;
    inline static std::string GUI_INTERACTION_RIDE_MOUNT;
    inline static std::string GUI_INTERACTION_ENTITY_CAPTURE;
    inline static std::string GUI_INTERACTION_TALKTO_ENTITY;
    inline static std::string GUI_PAGE;
    inline static std::string GUI_PLAYERCREATE_SUBMIT_BUTTON;
    inline static std::string GUI_PLAYERCREATE_ENTER_CHARACTER_NAME;
    inline static std::string GUI_PLAYERCREATE_ENTER_CHARACTER_NAME_TITLE;
    inline static std::string GUI_PLAYERCREATE_NAME_DISPLAY;
    inline static std::string GUI_PLAYERCREATE_ERROR_CANNOT_CREATE_CHARACTER;
    inline static std::string GUI_PLAYERCREATE_ERROR_PLEASE_ENTER_A_NAME;
    inline static std::string GUI_PLAYERCREATE_ERROR_NAME_TOO_SHORT;
    inline static std::string GUI_PLAYERCREATE_ERROR_CHARACTER_NAME_ALREADY_EXISTS;
    // A name holding a text-tag character would restyle the windows that show it.
    inline static std::string GUI_PLAYERCREATE_ERROR_NAME_HAS_TAG_CHARACTERS;
    inline static std::string GUI_MINIMAP_PROSPERITY;
    inline static std::string GUI_MINIMAP_COMPLETE;
    inline static std::string GUI_SHOP_BUY;
    inline static std::string GUI_SHOP_SELL;
    inline static std::string GUI_SHOP_ITEMISLOCKED;
    inline static std::string GUI_SHOP_ITEMISLOCKED_LONG;
    inline static std::string GUI_SHOP_CURRENCY_TOTAL;
    inline static std::string GUI_SHOP_CURRENCY_YOURS;
    inline static std::string GUI_SHOP_EACH;
    inline static std::string GUI_SHOP_SELL_CANNOTSELLEQUIPPED;
    inline static std::string GUI_SHOP_SELL_CANNOTSELLQUESTITEMS;
    inline static std::string GUI_SHOP_SELL_CANNOTAFFORD;
    inline static std::string GUI_CANNOTTRANSFERQUESTITEMS;
    inline static std::string ABILITY_COOLDOWN;
    inline static std::string ABILITY_COST;
    inline static std::string ABILITY_LOCKED;
    inline static std::string ABILITY_ACTIVE;
    inline static std::string ABILITY_LOCK_CHECKING__YOU_CAN_UNLOCK_THIS;
    inline static std::string ABILITY_LOCK_CANNOT_UNLOCK;
    inline static std::string ABILITY_LOCK_CHECKING_ERROR__NOT_ENOUGH_POINTS;
    inline static std::string ACTION_EMPTYSTRING;
    inline static std::string ATTRIBUTE_GAINED;
    inline static std::string BUFF_UNIQUEBUFFS;
    inline static std::string BUFF_NEEDSIDENTIFYING;
    inline static std::string BUFF_CHANCESTRING_ONHIT;
    inline static std::string CARDGAME_PLAY_INTERACTION;
    inline static std::string CARDGAME_CANNOT_PLAY2PLAYERMODE;
    inline static std::string CARDGAME_QUIT_FROMPREGAME;
    inline static std::string CARDGAME_QUIT_TITLE;
    inline static std::string CARDGAME_CLOSEBUTTON_INGAME;
    inline static std::string CARDGAME_CLOSEBUTTON_FROMPLAYERMENU;
    inline static std::string CARDGAME_GOES_FIRST;
    inline static std::string CARDGAME_HAS_WON;
    inline static std::string CARDGAME_DRAW;
    inline static std::string CARDGAME_SCORE;
    inline static std::string CARDGAME_CHOOSEACARD;
    inline static std::string CARDGAME_TAKEACARD_CANNOT_YOUROWNDECK;
    inline static std::string CARDGAME_TAKEACARD_CANNOT_DIDNTFLIP;
    inline static std::string CARDGAME_CARDSELECTION_PICKACARD;
    inline static std::string CARDGAME_DECKSELECTION_CLICKTOASSIGN;
    inline static std::string CARDGAME_DECKSELECTION_CANNOTASSIGNDECK;
    inline static std::string COMMAND_WRONG_STATE_NEEDTOBEINGAME;
    inline static std::string COMPANION_PLAYERMNEU_NOTUNLOCKEDYET;
    inline static std::string COMPANION_SWITCH_CANNOT;
    inline static std::string COMPANION_SWITCH_CANNOT_OCCUPIED;
    inline static std::string COMPANION_STATUS_HEADER;
    inline static std::string CRAFT_RECIPE_POWERUPGEM_CANBEAPPLIEDTO;
    inline static std::string CRAFT_RECIPE_POWERUPGEM_APPLYTO_WEAPON_ONLY;
    inline static std::string CRAFT_RECIPE_POWERUPGEM_APPLYTO_ARMOUR_ONLY;
    inline static std::string CRAFT_RECIPE_POWERUPGEM_APPLYTO_WEAPON;
    inline static std::string CRAFT_RECIPE_POWERUPGEM_APPLYTO_ARMOUR;
    inline static std::string CRAFT_ERROR_PLEASECHOOSEQUANTITY;
    inline static std::string CRAFT_ERROR_REQUIRED;
    inline static std::string CRAFT_ERROR_DONTHAVEENOUGHITEMSGENERIC;
    inline static std::string CRAFT_MINIGAME_PROGRESS;
    inline static std::string CRAFT_ENCHANTMENT_INCOMPATIBLE;
    inline static std::string CRAFT_SMARTBOX_ITEM_EFFECTIVEFORRECIPE;
    inline static std::string CRAFT_SMARTBOX_ITEM_INEFFECTIVEFORRECIPE;
    inline static std::string CRAFT_SMARTBOX_ITEM_INCOMPATIBLEFORRECIPE;
    inline static std::string CRAFT_CANNOTSELECTRECIPE_DONTKNOWITYET;
    inline static std::string CREATURE_EDIT_NAME_TITLE;
    inline static std::string CREATURE_EDIT_NAME;
    inline static std::string CREATURE_CANTUSEITEM_NOCREATURESELECTED_WARN;
    inline static std::string EQUIP_CANTEQUIP_LOCKED_SHORT;
    inline static std::string EXPERIENCE_GAINED;
    inline static std::string FISHING_AREA;
    inline static std::string FISHING_FAILED_NO_BAIT;
    inline static std::string FISHING_FAILED_NO_BAIT_TITLE;
    inline static std::string FISHING_FAILED_LURE_HIT_WALL;
    inline static std::string FISHING_FAILED_INVALID_TERRAIN;
    inline static std::string FISHING_FAILED_CANCELLED;
    inline static std::string FISHING_FAILED_LURE_HIT_TERRAIN;
    inline static std::string FISHING_CANT_USE_ITEMS_WHILST_FISHING;
    inline static std::string FISHING_CANT_USE_ABILITIES;
    inline static std::string FISHING_BITE_MISSED;
    inline static std::string FISHING_FAILED_FISHGOTAWAY;
    inline static std::string FISHING_FAILED_LINEBROKE;
    inline static std::string FISHING_FAILED_LINEBROKE_TITLE;
    inline static std::string FISHING_COMPLETE_TITLE;
    inline static std::string FISHING_BUTTON_WAITINFORBITE_PULL;
    inline static std::string FISHINGJOURNAL_BIGONEFOUND_YES;
    inline static std::string FISHINGJOURNAL_BIGONEFOUND_NO;
    inline static std::string FROZENGATE_LOCK_TITLE;
    inline static std::string GAMEPAD_NOJOYPADFOUND;
    inline static std::string INTERACTION_TOGGLE;
    inline static std::string item_CrystalBean_Window_Title;
    inline static std::string LOCK_LOCKED;
    inline static std::string MINING_FAILED;
    inline static std::string MOUNT_CALL_FAILED_NOTUNLOCKEDYET;
    inline static std::string MOUNT_CALL_FAILED_NOTONCORRECTMAP;
    inline static std::string OPTIONS_AUDIO_MUSIC;
    inline static std::string OPTIONS_AUDIO_SFX;
    inline static std::string PLAYER_ASSIGN_WINDOWTITLE;
    inline static std::string PLAYER_OTHERPLAYERBUSY;
    inline static std::string PLAYER_OTHERPLAYERISUSINGTHIS;
    inline static std::string PROJECTILE_NO_AMMO_ARROWS;
    inline static std::string PROJECTILE_NO_AMMO_BOLTS;
    inline static std::string REWARD;
    inline static std::string REWARD_GIVEN;
    inline static std::string REWARD_PLEASE_SELECT_A_REWARD;
    inline static std::string REWARD_NAME_RECIPE_MASTERYOF;
    inline static std::string REWARD_WINDOW_TITLE;
    inline static std::string REWARD_YOUDONTHAVEANYREWARDS;
    inline static std::string SKILL_JUST_THE_WORD_SKILL;
    inline static std::string SKILL_EXPERIENCE_GAINED;
    inline static std::string SUMMON_ENTITYNAME;
    inline static std::string SUPERMESSAGE___MAIN_PLAYER_LOST_JOYPAD___DEFAULT;
    inline static std::string GUI_TREASURE_FOUND;
    inline static std::string TUTORIAL_TITLE_GENERIC;
    inline static std::string TUTORIAL_HARDMODE_HELP;
    inline static std::string TUTORIAL_PERMADEATH_HELP;
    inline static std::string TUTORIAL_SPEEDRUN_HELP;
    inline static std::string TUTORIAL_ROGUELIKE_HELP;
    inline static std::string QUEST_STARTED;
    inline static std::string CRAFT_WINDOWTITLE_ALCHEMY;
    inline static std::string CRAFT_STARTBUTTON_ALCHEMY;
    inline static std::string CRAFT_MINIGAME_ALCHEMY_ACTIONBUTTON;
    inline static std::string CRAFT_MINIGAME_ALCHEMY_LOW;
    inline static std::string CRAFT_MINIGAME_ALCHEMY_MID;
    inline static std::string CRAFT_MINIGAME_ALCHEMY_HIGH;
    inline static std::string CRAFT_WINDOWTITLE_ARMOURSMITH;
    inline static std::string CRAFT_STARTBUTTON_ARMOURSMITH;
    inline static std::string CRAFT_MINIGAME_ARMOURSMITH_ACTIONBUTTON;
    inline static std::string CRAFT_MINIGAME_ARMOURSMITH_LOW;
    inline static std::string CRAFT_MINIGAME_ARMOURSMITH_MID;
    inline static std::string CRAFT_MINIGAME_ARMOURSMITH_HIGH;
    inline static std::string CRAFT_WINDOWTITLE_COOKING;
    inline static std::string CRAFT_STARTBUTTON_COOKING;
    inline static std::string CRAFT_MINIGAME_COOKING_ACTIONBUTTON;
    inline static std::string CRAFT_MINIGAME_COOKING_LOW;
    inline static std::string CRAFT_MINIGAME_COOKING_MID;
    inline static std::string CRAFT_MINIGAME_COOKING_HIGH;
    inline static std::string CRAFT_WINDOWTITLE_JEWELCRAFT;
    inline static std::string CRAFT_STARTBUTTON_JEWELCRAFT;
    inline static std::string CRAFT_MINIGAME_JEWELCRAFT_ACTIONBUTTON;
    inline static std::string CRAFT_MINIGAME_JEWELCRAFT_LOW;
    inline static std::string CRAFT_MINIGAME_JEWELCRAFT_MID;
    inline static std::string CRAFT_MINIGAME_JEWELCRAFT_HIGH;
    inline static std::string CRAFT_WINDOWTITLE_SMELTING;
    inline static std::string CRAFT_STARTBUTTON_SMELTING;
    inline static std::string CRAFT_MINIGAME_SMELTING_ACTIONBUTTON;
    inline static std::string CRAFT_MINIGAME_SMELTING_LOW;
    inline static std::string CRAFT_MINIGAME_SMELTING_MID;
    inline static std::string CRAFT_MINIGAME_SMELTING_HIGH;
    inline static std::string CRAFT_WINDOWTITLE_WEAPONSMITH;
    inline static std::string CRAFT_STARTBUTTON_WEAPONSMITH;
    inline static std::string CRAFT_MINIGAME_WEAPONSMITH_ACTIONBUTTON;
    inline static std::string CRAFT_MINIGAME_WEAPONSMITH_LOW;
    inline static std::string CRAFT_MINIGAME_WEAPONSMITH_MID;
    inline static std::string CRAFT_MINIGAME_WEAPONSMITH_HIGH;
    inline static std::string CRAFT_WINDOWTITLE_MAGICWEAVING;
    inline static std::string CRAFT_STARTBUTTON_MAGICWEAVING;
    inline static std::string CRAFT_MINIGAME_MAGICWEAVING_ACTIONBUTTON;
    inline static std::string CRAFT_MINIGAME_MAGICWEAVING_LOW;
    inline static std::string CRAFT_MINIGAME_MAGICWEAVING_MID;
    inline static std::string CRAFT_MINIGAME_MAGICWEAVING_HIGH;

    // Indexed by attribute (cGameSettings::ATTRIBUTE_STR 0 to ATTRIBUTE_WIS 4). The short and the long plain
    // names hold the same texts but are kept apart, as their readers are.
    inline static std::array<std::string, 5> ATTRIBUTE_NAME_SHORT;
    inline static std::array<std::string, 5> ATTRIBUTE_NAME_LONG_NOCOL;
    inline static std::array<std::string, 5> ATTRIBUTE_NAME_LONG_COL;
    inline static std::array<std::string, 5> ATTRIBUTE_NAME_LONG_COL_QUOTES;
    inline static std::array<std::string, 5> ATTRIBUTE_DESCRIPTION;
    // Endurance has no second sentence: its entry is empty and readers skip an empty sentence.
    inline static std::array<std::string, 5> ATTRIBUTE_DESCRIPTION_PART2_CANBENULL;

    inline static cLanguageContainer CONTINENT_NAME;
    inline static cLanguageContainer CONTINENT_NAME_ZIDIVUDUD;
    inline static cLanguageContainer CARDGAME_NAME;
    inline static cLanguageContainer poi_LanguageDefault_SpawnPoint;

    // One record per row of the element, equipment-slot, skill and status tables, in their creation order:
    // a row keeps a pointer to the record at its own id, so the record is shared, never copied.
    inline static std::array<cLanguageContainer, 7> ELEMENT_LANGUAGE;
    inline static std::array<cLanguageContainer, 22> EQUIPSLOT_LANGUAGE;
    inline static std::array<cLanguageContainer, 38> SKILL_LANGUAGE;
    // Indexed by a skill's type number.
    inline static std::array<cLanguageContainer, 6> SKILL_TYPE_LANGUAGE;
    // Indexed by the WEAPONSPEED_LANGUAGE_INDEX_ constants; the description carries the colour.
    inline static std::array<cLanguageContainer, 4> WEAPONSPEED_LANGUAGE;
    inline static std::array<cLanguageContainer, 47> STATUS_LANGUAGE;

    // Fills every field above in declaration order. Runs at start-up before anything shows a text; running
    // it again rebuilds the same texts in place, so the records rows point at stay where they are.
    static void init();
    static void resetAllForTest() { init(); }

    // A text record with the name (also kept as the original name), the description and the coloured name;
    // an empty coloured name stores the plain name.
    static cLanguageContainer lang(const std::string& nameIn, const std::string& descriptionIn,
                                   const std::string& nameWithColorIn);

    // Messages. A builder with a title argument serves the message box: it sets the title and returns the body.
    // A null object or an index outside its table names the thing with GUI_UNKNOWN (an index is logged).
    static std::string item_PlacedAsTrap(const cItemData* itemData);
    // "获得 " / "拾取 " and the item with a quantity; -1000 names the item's own quantity.
    // "获得 +" and the experience (at least 1), then the skill's name and "经验值"; the other-player
    // form puts the entity's name first.
    static std::string skill_Experience_GainGeneric(const cSkillData* skillIn, float experienceIn);
    static std::string skill_Experience_GainGeneric_OtherPlayer(const cEntity* e, const cSkillData* skillIn,
                                                                float experienceIn);
    static std::string item_Got(const cItem* itemIn, int64_t quantityOverrideIn, bool includeQuantity);
    static std::string item_Got_PickedUp(const cItem* itemIn, int64_t quantityOverrideIn, bool includeQuantity);
    static std::string item_Identifying_Description(const cItem* itemIn);
    static std::string item_Identifying_Complete(const cItem* itemIn);
    static std::string item_NoAmmo(int ammoEquipSlotIndexIn);
    static std::string EQUIP_CANTEQUIP_LOCKED_LONG(const cItemData* itemDataIn);
    static std::string item_CrystalBean_CannotUse(const cItemData* crystalBeanItemDataIn, std::string& title);
    static std::string CRAFT_ENCHANTMENT_WARNING_TOOMANYGEMS(int totalFreeSlots, std::string& title);
    static std::string FISHING_COMPLETE(const cItemData* itemDataIn, float sizeIn_CM, bool newRecordSet,
                                        bool hasCaughtHugeOne);
    static std::string reward_GetShort(const cReward* r);
    static std::string GUI_MESSAGE_FORCEKILL(std::string& title);
    static std::string COMMAND_PROMPT_DESCRIPTION(std::string& title);
    static std::string REVIEW_BEG(int timesLeft, std::string& title);

    static std::string creature_CaptureTrapFailed(const cEntityData* e);
    static std::string creature_CaptureTrapSuccess(const cEntityData* e);
    static std::string creature_Revived_All();
    static std::string creature_UseMorphStoneMinLevelNotMet();
    static std::string EXPERIENCE_GAINED_MESSAGE(float experienceIn, std::string& title);
    static std::string experience_GetTextFromOrb(float experienceIn);
    static std::string LEVEL_UP(int newLevelIn);
    static std::string EXPERIENCE_LOST_FROMDEATH(float amountIn);
    static std::string CARDGAME_FORFEIT(std::string& title);

    // What an action does, following its child chain; chanceStringIn is read only (buffs pass
    // BUFF_CHANCESTRING_ONHIT). Kinds items, rewards and buffs never carry get the "NOT DEF" marker.
    static std::string action_GetDescription(const cAction* a, bool isReward);
    static std::string action_GetDescription(const cAction* a, const std::string& chanceStringIn, bool isReward);
    static std::string action_GetDescription_AsRecipe(const cAction* a, const std::string& chanceStringIn);
    static std::string element_GetSafe_WithColor(int indexIn);
    // A buff line of an item's detail panel; empty for no buff, the "NOT DEF" marker for a kind without text.
    static std::string buff_GetDescription(const cBuff* b);
    static std::string buff_GetName_AsRecipe(int buffIndex, int elementIndex, const cAction* buffType_OnHitAction);
    static std::string creature_Nature(int natureIn);
    static std::string attribute_GetTextFromGain(int attributeTypeIn, int pointQuantityIn);
    static std::string item_TotalFreeBuffSlotsLeft(int totalIn);
    static std::string GUI_SHOP_SELLPRICE_SMARTBOX(int priceIn);
    static std::string FISHINGJOURNAL_RECORD(float cmIn);
    static std::string stage_Locked();
    // The coloured label of a place type on the map; empty for a type without one.
    static std::string poi_TypeString(int typeIn);
    // The verb shown for a usable map object of that base type.
    static std::string interaction_GetDescription(int mapObjectBaseTypeIn);
    static std::string CARDGAME_CARDSELECTION_MENUPANEL_BUTTONNAME(int idIn);
    static std::string craft_GetItemCraftDataPotency(const cItemData_CraftData* c);

    static std::string ABILITY_GAINED_SHORT(int amountIn);
    // The one-time explanations of the first ability coin and of the first look at the ability menu.
    static std::string TUTORIAL_ABILITY_GOTCOIN();
    static std::string TUTORIAL_ABILITY_OPENEDMENU();
    static std::string ABILITY_LOCK_CHECKING_ERROR__NOT_HIGH_ENOUGH_LEVEL(int req);
    static std::string ABILITY_STEALTH_BACKSTAB_SUCCESS(bool isRanged, float multIn);
    // A confirmed sale found none of the item left to sell.
    static std::string GUI_SHOP_SELL_NOLONGERHELD(const cItemData* itemDataIn);
    static std::string ABILITY_STEALTH_BACKSTAB_FAILED(bool isRanged);
    // Names exactly the weapon kinds a scripted attack allows.
    static std::string PROJECTILE_RESOLVEITEM_CANNOT(bool rule_AllowMelee, bool rule_AllowBows, bool rule_AllowWands);

    // A faded map change whose map would not load: the players were sent back to the start.
    static std::string MAPCHANGE_FAILED_BACKTOSTART(int mapIndexIn);

    // Item kinds, crafting records, journals, soul binds and locks as detail panels show them.
    // The kind text of an item's info box; sets the box colour for the kinds that have one.
    static std::string item_GetType(const cItemData* itemDataIn, cColor& smartBoxWindowCol);
    static std::string craft_GetItemCraftDataType(const cItemData_CraftData* c);
    static std::string craft_GetItemCraftBuffDescription(const cItemData_CraftData* c);
    static std::string JOURNAL_HASFOUNDITEM(const cItemData* itemDataIn);
    static std::string SOUL_BIND_COMPLETE(const cItemData* item);
    static std::string SOUL_BIND_SMARTBOXPROGRESS_DESC(const cItemData* item);
    static std::string SOUL_BIND_SMARTBOXPROGRESS_COMPLETE_DESC(const cItemData* item);
    static std::string FROZENGATE_LOCK_DESC();
    // No targeting kind has a cast-type line: the line is left empty (none shown) and the title set.
    static void ability_CastType(const cAbilityTargetingData* t, std::optional<std::string>& stringIn,
                                 std::string& title);
    // The lock's own requirement, not its child locks'.
    static std::string lock_GetLockString(const cLock* lockIn);

    // Card-game menus and match prompts.
    static std::string CARDGAME_CARDSELECTION_CARDINFO_GETSTATS(const cCardData* c, const cCardInventory_Player* ci,
                                                                int tiersFound, int totalInPlay_Minus1IfNotInPlay);
    static std::string CARDGAME_CARDSELECTION_MAINTITLE(const cCardGamePlayer* p);
    static std::string CARDGAME_CARDSELECTION_MAINTITLE_FROMPLAYERMENU(const cPlayerData* p);
    static std::string CARDGAME_CARDSELECTION_MENUPANEL_GETPLAYERSTATS(const cCardInventory_Player* ci);
    static std::string CARDGAME_REMATCH(const cCardGamePlayer* loser);
    static std::string CARDGAME_CHOOSEACARD_AI_CHOSE(const cCardGamePlayer* p, const cCardData* card);
    static std::string CARDGAME_CHOOSEACARD_PLAYER_CHOSE(const cCardGamePlayer* p, const cCardData* card,
                                                         int quantityOwned, bool originallyBelongedToPlayer,
                                                         bool isAnNPCUniqueCard);
    static std::string CARDGAME_CHOOSEACARD_COMPLETE(const cCardGamePlayer* p, const cCardData* card);
    static std::string CARDGAME_NOTENOUGHCARDS(const cCardGamePlayer* problematicPlayer, std::string& title);

    // Ability refusals: the short form (whole in red) goes to the visual log, the long one to the message box.
    static std::string ABILITY_CANTUSE_INPUT_IS_BUSY(const cAbilityData* ab, bool shortVersion);
    static std::string ABILITY_CANTUSE_ON_MOUNT(const cAbilityData* ab, bool shortVersion);
    static std::string ABILITY_CANTUSE_ALREADY_HAS_STATUS(const cAbilityData* ab, bool shortVersion);
    static std::string ABILITY_CANTUSE_NO_TARGET(const cAbilityData* ab, bool shortVersion);
    static std::string ABILITY_CANTUSE_CANT_DO_ACTION(const cAbilityData* ab, bool shortVersion);
    static std::string ABILITY_CANTUSE_NOTENOUGHMP(const cAbilityData* ab, bool shortVersion);
    static std::string ABILITY_CANTUSE_NOTENOUGHSP(const cAbilityData* ab, bool shortVersion);
    static std::string ABILITY_CANTUSE_COOLDOWNNOTREADY(const cPlayerData* p, const cAbilityData* ab,
                                                        bool shortVersion);
    static std::string ABILITY_CANTUSE_ITSPASSIVE(const cAbilityData* ab);
    static std::string ABILITY_CANTBIND_ITSPASSIVE(const cAbilityData* ab);
    static std::string ABILITY_CANTBIND_ITSLOCKED(const cAbilityData* ab);
    static std::string ABILITY_LOCK_CHECKING_ERROR__UNLOCK_PARENT_FIRST(const cAbilityData* parent);
    static std::string ability_RequestUnlockMessage(const cAbilityData* ab, int playerCoinsIn, std::string& titleIn);

    // Items, rewards, statuses, places and fast travel.
    static std::string item_NoAmmo(const cEntity* e, int ammoEquipSlotIndexIn);
    static std::string item_DragonWing_GetRequestString(const cItemData* dragonWingItemDataIn, std::string& title);
    static std::string item_CrystalBean_RequestUse(const cItemData* crystalBeanItemDataIn, std::string& title);
    static std::string reward_Get(const cReward* r, std::string& titleIn);
    static std::string status_Got(const cStatusData* statusIn);
    static std::string poi_Discover(const cPOIData* p);
    static std::string fastTravel_Prompt(const cPOIData* p);
    // Writes its two lines to the visual log itself.
    static void fastTravel_Spent_VisualLog(const cItemData* itemData, int64_t quantity, const cPOIData* poiIn);

    // Creature party, companions and skill experience from orbs.
    static std::string creature_CapturedFully_AndAddedToParty(const cEntity* e, std::string& windowTitle,
                                                              bool isFullParty);
    static std::string creature_LeveledUp(const cCreatureParty* c);
    static std::string creature_Died(const cCreatureParty* c);
    static std::string creature_Revived(const cCreatureParty* c);
    static std::string creature_AddToPartyConfirmed(const cCreatureParty* c, std::string& titleIn);
    static std::string creature_RemoveFromParty(const cEntity* e, std::string& titleIn);
    static std::string creature_PermaDelete(const cCreatureParty* c, std::string& titleIn);
    static std::string creature_AddAttributePointFromItem(const cCreatureParty* c, int attributeIndexIn,
                                                          std::string& titleIn);
    static std::string creature_UseMorphStonePrompt(const cCreatureParty* c, const cItemData* i, float potency,
                                                    float bonusMultIn, std::string& titleIn);
    static std::string creature_UseMorphStoneComplete(const cCreatureParty* c, std::string& titleIn);
    static std::string COMPANION_SWITCH_SUCCESS(const cEntity* eIn);
    static std::string companion_Revived(const cPlayerData* p);
    // One line of the party status box, always starting with a line break.
    static std::string COMPANION_STATUS(const cEntity* e, const cPlayer* sourcePlayer);
    static std::string skill_Experience_GetTextFromOrb(const cSkillData* skillIn, float experienceIn);

private:
    static void init_Records();
};
