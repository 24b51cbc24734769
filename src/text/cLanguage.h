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

    static const std::string GAME_TITLE;
    // A save that could not be written (the disk is full or the folder cannot be written). No quoted text
    // exists for it, so it is written in the language of the texts around it.
    static const std::string GAMESAVE_WRITEFAILED;
    // A new game whose first save could not be written: nothing was made, so nothing is kept either.
    static const std::string GAMESAVE_CREATEFAILED;
    // The console's answers to "hardmode" and "normalmode"; no quoted texts exist for them, so they are
    // written in the language of the texts around them.
    static const std::string COMMAND_HARDMODE_ENABLED;
    static const std::string COMMAND_NORMALMODE_ENABLED;

    // Fixed at build time.
    static const std::string CRAFT_INGREDIENT;
    static const std::string CRAFT_ENCHANTMENT_GEMSAVAILABLE;
    static const std::string CRAFT_ENCHANTMENT_CANNOTADDEQUIPMENT_NOFREESLOTS;
    static const std::string CRAFT_ENCHANTMENT_CANNOTADDEQUIPMENT_INVALIDITEM;
    static const std::string CRAFT_ENCHANTMENT_HELP;
    static const std::string CRAFT_ENCHANTMENT_HELP_POWERGEM;
    static const std::string CRAFT_ENCHANTMENT_ERROR_NOTSELECTEDENCHANTITEM;
    static const std::string CRAFT_ENCHANTMENT_ERROR_NOTSELECTEDGEMS;
    static const std::string CRAFT_ENCHANTMENT_ERROR_TARGETITEMFULL;
    static const std::string CRAFT_ENCHANTING;
    static const std::string CRAFT_ENCHANTMENTDOING_TITLE;
    static const std::string CRAFT_ENCHANTMENTDOING;
    static const std::string CRAFT_ENCHANTMENTCOMPLETE;
    static const std::string CRAFT_ENCHANTMENT_INCOMPATIBLE_FROMATTEMPT;
    static const std::string FASTTRAVEL_ALREADYTHERE;
    static const std::string FASTTRAVEL_ALREADYTHERE_TITLE;
    static const std::string FASTTRAVEL_PROMPT_TITLE;
    static const std::string FASTTRAVEL_NOTENOUGHCURRENCY;
    static const std::string ITEM_PORTALPERSONAL_NOTINROGUELIKE;
    static const std::string FISHING_BUTTON_WAITINFORBITE_REEL;
    static const std::string FISHING_GIVEUPCATCHING;
    static const std::string FISHING_GIVEUPCATCHING_TITLE;
    static const std::string item_Identifying_Title;
    static const std::string item_CannotDropDontBelong;
    static const std::string JOURNAL_TITLE_ENTITY_HUNTING;
    static const std::string JOURNAL_TITLE_CHOOSE_RECIPE;
    static const std::string JOURNAL_TITLE_FISHING;
    static const std::string JOURNAL_TITLE_ITEMCOLLECTING;
    static const std::string JOURNAL_COMPLETE;
    static const std::string JOURNAL_FOUNDITEM;
    static const std::string JOURNAL_NOTFOUNDITEM;
    static const std::string JOURNAL_COMPLETE_100;
    static const std::string JOURNAL_MASTERED;
    static const std::string JOURNAL_MASTERED_100;
    static const std::string JOURNAL_CRAFT_CREATED;
    static const std::string JOURNAL_CRAFT_INGREDIENTS;
    static const std::string HUNTINGJOURNAL_UNDISCOVERED;
    static const std::string HUNTINGJOURNAL_UNDISCOVERED_DESCRIPTION;
    static const std::string FISHINGJOURNAL_UNDISCOVERED;
    static const std::string FISHINGJOURNAL_FISHCAUGHT;
    static const std::string HUNTINGJOURNAL_KILLED;
    static const std::string HUNTINGJOURNAL_CAPTURED;
    static const std::string HUNTINGJOURNAL_NOT_CAPTURED;
    static const std::string HUNTINGJOURNAL_ITEMSFOUND;
    static const std::string HUNTINGJOURNAL_ITEMSDROPSHEADER;
    static const std::string PLAYERMENU_TITLES_ABILITIES;
    static const std::string PLAYERMENU_TITLES_ATTRIBUTES;
    static const std::string PLAYERMENU_TITLES_EQUIPMENT;
    static const std::string PLAYERMENU_TITLES_SKILLS;
    static const std::string PLAYERMENU_TITLES_REWARDS;
    static const std::string PLAYERMENU_TITLES_APPEARANCE;
    static const std::string PLAYERMENU_TITLES_QUEST_LOG;
    static const std::string PLAYERMENU_TITLES_QUEST_ITEMS;
    static const std::string PLAYERMENU_TITLES_CREATURE_PARTY;
    static const std::string PLAYERMENU_TITLES_ACHIEVEMENTS;
    static const std::string PLAYERMENU_TITLES_ENCHANTING;
    static const std::string PLAYERMENU_TITLES_COMPANION_SWITCH;
    static const std::string PLAYERMENU_TITLES_COMPANION_INSTRUCT_WAIT;
    static const std::string PLAYERMENU_TITLES_COMPANION_INSTRUCT_FOLLOW;
    static const std::string PLAYERMENU_TITLES_CARDS;
    static const std::string STEAM_COULDNTINIT;

    static constexpr int WEAPONSPEED_LANGUAGE_INDEX_VERYSLOW = 0;
    static constexpr int WEAPONSPEED_LANGUAGE_INDEX_SLOW = 1;
    static constexpr int WEAPONSPEED_LANGUAGE_INDEX_NORMAL = 2;
    static constexpr int WEAPONSPEED_LANGUAGE_INDEX_FAST = 3;

    // Filled by init, read-only afterwards.
    static std::string BLOODSPAWNNAME;
    static std::string BLOODSPAWNNAME_DARK;
    static std::string STAT_HP_SHORT;
    static std::string STAT_MP_SHORT;
    static std::string STAT_SP_SHORT;
    static std::string ERROR;
    static std::string DEAD;
    static std::string CURRENCY;
    static std::string GUI_EQUIP;
    static std::string GUI_EQUIPPED;
    // The headings of the equipment window's stat column.
    static std::string GUI_EQUIP_STAT_ATTACK;
    static std::string GUI_EQUIP_STAT_DEFENCE;
    static std::string GUI_USE;
    static std::string GUI_BUY;
    static std::string GUI_QUANTITY;
    static std::string GUI_UNKNOWN;
    static std::string GUI_ENTER_PLACE;
    static std::string GUI_POIMAP_FASTTRAVEL_TO;
    static std::string GUI_BANK_TITLE;
    static std::string GUI_ATTRIBUTES_LEVEL;
    static std::string GUI_ATTRIBUTES_POINTSTOSPEND;
    static std::string GUI_CREATURES_LEVEL;
    static std::string GUI_CREATURES_NAME;
    static std::string GUI_CREATURES_PARTYSIZE;
    static std::string GUI_CREATURES_STORAGE;
    static std::string GUI_CREATURES_PARTYFULL;
    static std::string GUI_CREATURES_MOVETOSTORAGE;
    static std::string GUI_CREATURES_DELETEFOREVER;
    static std::string GUI_MAINMENU_CREATE_NEW_GAME;
    static std::string GUI_MAINMENU_DELETE_GAME;
    static std::string GUI_MAINMENU_ENTER_GAME;
    static std::string GUI_MAINMENU_GAMESAVESLOT_LEVEL;
    static std::string GUI_MAINMENU_GAMESAVESLOT_TIME;
    static std::string GUI_MESSAGE_TITLE_ERROR;
    static std::string GUI_MESSAGE_TITLE_SUCCESS;
    static std::string GUI_MESSAGE_TITLE_FAILED;
    static std::string GUI_MESSAGE_TITLE_INFO;
    static std::string GUI_MESSAGE_YES_NO_YESBUTTONTITLE;
    static std::string GUI_MESSAGE_YES_NO_NOBUTTONTITLE;
    static std::string GUI_MESSAGE_OK_YESBUTTONTITLE;
    static std::string GUI_MESSAGE_EXIT_GAME_PLAYER_MAIN;
    static std::string GUI_MESSAGE_EXIT_GAME_PLAYER_2;
    static std::string GUI_MESSAGE_PLAYER_2_LEAVE_GAME_PROMPT;
    static std::string GUI_MESSAGE_PLAYER_2_LEAVE_GAME_PROMPT_TITLE;
    static std::string GUI_MESSAGE_EXIT_APPLICATION_TITLE;
    static std::string GUI_MESSAGE_EXIT_APPLICATION;
    static std::string GUI_MESSAGE_EXIT_TO_MAINMENU_TITLE;
    static std::string GUI_MESSAGE_EXIT_TO_MAINMENU_PROMPT;
    static std::string GUI_MESSAGE_DELETEGAME_TITLE;
    static std::string GUI_MESSAGE_DELETEGAME;
    static std::string GUI_CORRUPTDATA_GAMESAVESLOTMESSAGE;
    static std::string GUI_CORRUPTDATA_REQUESTDELETE;
    static std::string GUI_CRAFT_COLLECT_HELP;
    static std::string GUI_CRAFT_COLLECT;
    static std::string GUI_CRAFT_NOTENOUGHINGREDIENTS;
    static std::string GUI_CREATUREPARTYWINDOW_PAGETITLE_CURRENTPARTY;
    static std::string GUI_CREATUREPARTYWINDOW_PAGETITLE_CREATURESTORAGE;
    static std::string GUI_INTERACTION_RIDE_MOUNT;
    static std::string GUI_INTERACTION_ENTITY_CAPTURE;
    static std::string GUI_INTERACTION_TALKTO_ENTITY;
    static std::string GUI_PAGE;
    static std::string GUI_PLAYERCREATE_SUBMIT_BUTTON;
    static std::string GUI_PLAYERCREATE_ENTER_CHARACTER_NAME;
    static std::string GUI_PLAYERCREATE_ENTER_CHARACTER_NAME_TITLE;
    static std::string GUI_PLAYERCREATE_NAME_DISPLAY;
    static std::string GUI_PLAYERCREATE_ERROR_CANNOT_CREATE_CHARACTER;
    static std::string GUI_PLAYERCREATE_ERROR_PLEASE_ENTER_A_NAME;
    static std::string GUI_PLAYERCREATE_ERROR_NAME_TOO_SHORT;
    static std::string GUI_PLAYERCREATE_ERROR_CHARACTER_NAME_ALREADY_EXISTS;
    static std::string GUI_MINIMAP_PROSPERITY;
    static std::string GUI_MINIMAP_COMPLETE;
    static std::string GUI_SHOP_BUY;
    static std::string GUI_SHOP_SELL;
    static std::string GUI_SHOP_ITEMISLOCKED;
    static std::string GUI_SHOP_ITEMISLOCKED_LONG;
    static std::string GUI_SHOP_CURRENCY_TOTAL;
    static std::string GUI_SHOP_CURRENCY_YOURS;
    static std::string GUI_SHOP_EACH;
    static std::string GUI_SHOP_SELL_CANNOTSELLEQUIPPED;
    static std::string GUI_SHOP_SELL_CANNOTSELLQUESTITEMS;
    static std::string GUI_SHOP_SELL_CANNOTAFFORD;
    static std::string GUI_CANNOTTRANSFERQUESTITEMS;
    static std::string ABILITY_COOLDOWN;
    static std::string ABILITY_COST;
    static std::string ABILITY_LOCKED;
    static std::string ABILITY_ACTIVE;
    static std::string ABILITY_LOCK_CHECKING__YOU_CAN_UNLOCK_THIS;
    static std::string ABILITY_LOCK_CANNOT_UNLOCK;
    static std::string ABILITY_LOCK_CHECKING_ERROR__NOT_ENOUGH_POINTS;
    static std::string ACTION_EMPTYSTRING;
    static std::string ATTRIBUTE_GAINED;
    static std::string BUFF_UNIQUEBUFFS;
    static std::string BUFF_NEEDSIDENTIFYING;
    static std::string BUFF_CHANCESTRING_ONHIT;
    static std::string CARDGAME_PLAY_INTERACTION;
    static std::string CARDGAME_CANNOT_PLAY2PLAYERMODE;
    static std::string CARDGAME_QUIT_FROMPREGAME;
    static std::string CARDGAME_QUIT_TITLE;
    static std::string CARDGAME_CLOSEBUTTON_INGAME;
    static std::string CARDGAME_CLOSEBUTTON_FROMPLAYERMENU;
    static std::string CARDGAME_GOES_FIRST;
    static std::string CARDGAME_HAS_WON;
    static std::string CARDGAME_DRAW;
    static std::string CARDGAME_SCORE;
    static std::string CARDGAME_CHOOSEACARD;
    static std::string CARDGAME_TAKEACARD_CANNOT_YOUROWNDECK;
    static std::string CARDGAME_TAKEACARD_CANNOT_DIDNTFLIP;
    static std::string CARDGAME_CARDSELECTION_PICKACARD;
    static std::string CARDGAME_DECKSELECTION_CLICKTOASSIGN;
    static std::string CARDGAME_DECKSELECTION_CANNOTASSIGNDECK;
    static std::string COMMAND_WRONG_STATE_NEEDTOBEINGAME;
    static std::string COMPANION_PLAYERMNEU_NOTUNLOCKEDYET;
    static std::string COMPANION_SWITCH_CANNOT;
    static std::string COMPANION_SWITCH_CANNOT_OCCUPIED;
    static std::string COMPANION_STATUS_HEADER;
    static std::string CRAFT_RECIPE_POWERUPGEM_CANBEAPPLIEDTO;
    static std::string CRAFT_RECIPE_POWERUPGEM_APPLYTO_WEAPON_ONLY;
    static std::string CRAFT_RECIPE_POWERUPGEM_APPLYTO_ARMOUR_ONLY;
    static std::string CRAFT_RECIPE_POWERUPGEM_APPLYTO_WEAPON;
    static std::string CRAFT_RECIPE_POWERUPGEM_APPLYTO_ARMOUR;
    static std::string CRAFT_ERROR_PLEASECHOOSEQUANTITY;
    static std::string CRAFT_ERROR_REQUIRED;
    static std::string CRAFT_ERROR_DONTHAVEENOUGHITEMSGENERIC;
    static std::string CRAFT_MINIGAME_PROGRESS;
    static std::string CRAFT_ENCHANTMENT_INCOMPATIBLE;
    static std::string CRAFT_SMARTBOX_ITEM_EFFECTIVEFORRECIPE;
    static std::string CRAFT_SMARTBOX_ITEM_INEFFECTIVEFORRECIPE;
    static std::string CRAFT_SMARTBOX_ITEM_INCOMPATIBLEFORRECIPE;
    static std::string CRAFT_CANNOTSELECTRECIPE_DONTKNOWITYET;
    static std::string CREATURE_EDIT_NAME_TITLE;
    static std::string CREATURE_EDIT_NAME;
    static std::string CREATURE_CANTUSEITEM_NOCREATURESELECTED_WARN;
    static std::string EQUIP_CANTEQUIP_LOCKED_SHORT;
    static std::string EXPERIENCE_GAINED;
    static std::string FISHING_AREA;
    static std::string FISHING_FAILED_NO_BAIT;
    static std::string FISHING_FAILED_NO_BAIT_TITLE;
    static std::string FISHING_FAILED_LURE_HIT_WALL;
    static std::string FISHING_FAILED_INVALID_TERRAIN;
    static std::string FISHING_FAILED_CANCELLED;
    static std::string FISHING_FAILED_LURE_HIT_TERRAIN;
    static std::string FISHING_CANT_USE_ITEMS_WHILST_FISHING;
    static std::string FISHING_CANT_USE_ABILITIES;
    static std::string FISHING_BITE_MISSED;
    static std::string FISHING_FAILED_FISHGOTAWAY;
    static std::string FISHING_FAILED_LINEBROKE;
    static std::string FISHING_FAILED_LINEBROKE_TITLE;
    static std::string FISHING_COMPLETE_TITLE;
    static std::string FISHING_BUTTON_WAITINFORBITE_PULL;
    static std::string FISHINGJOURNAL_BIGONEFOUND_YES;
    static std::string FISHINGJOURNAL_BIGONEFOUND_NO;
    static std::string FROZENGATE_LOCK_TITLE;
    static std::string GAMEPAD_NOJOYPADFOUND;
    static std::string INTERACTION_TOGGLE;
    static std::string item_CrystalBean_Window_Title;
    static std::string LOCK_LOCKED;
    static std::string MINING_FAILED;
    static std::string MOUNT_CALL_FAILED_NOTUNLOCKEDYET;
    static std::string MOUNT_CALL_FAILED_NOTONCORRECTMAP;
    static std::string OPTIONS_AUDIO_MUSIC;
    static std::string OPTIONS_AUDIO_SFX;
    static std::string PLAYER_ASSIGN_WINDOWTITLE;
    static std::string PLAYER_OTHERPLAYERBUSY;
    static std::string PLAYER_OTHERPLAYERISUSINGTHIS;
    static std::string PROJECTILE_NO_AMMO_ARROWS;
    static std::string PROJECTILE_NO_AMMO_BOLTS;
    static std::string REWARD;
    static std::string REWARD_GIVEN;
    static std::string REWARD_PLEASE_SELECT_A_REWARD;
    static std::string REWARD_NAME_RECIPE_MASTERYOF;
    static std::string REWARD_WINDOW_TITLE;
    static std::string REWARD_YOUDONTHAVEANYREWARDS;
    static std::string SKILL_JUST_THE_WORD_SKILL;
    static std::string SKILL_EXPERIENCE_GAINED;
    static std::string SUMMON_ENTITYNAME;
    static std::string SUPERMESSAGE___MAIN_PLAYER_LOST_JOYPAD___DEFAULT;
    static std::string GUI_TREASURE_FOUND;
    static std::string TUTORIAL_TITLE_GENERIC;
    static std::string TUTORIAL_HARDMODE_HELP;
    static std::string TUTORIAL_PERMADEATH_HELP;
    static std::string TUTORIAL_SPEEDRUN_HELP;
    static std::string TUTORIAL_ROGUELIKE_HELP;
    static std::string QUEST_STARTED;
    static std::string CRAFT_WINDOWTITLE_ALCHEMY;
    static std::string CRAFT_STARTBUTTON_ALCHEMY;
    static std::string CRAFT_MINIGAME_ALCHEMY_ACTIONBUTTON;
    static std::string CRAFT_MINIGAME_ALCHEMY_LOW;
    static std::string CRAFT_MINIGAME_ALCHEMY_MID;
    static std::string CRAFT_MINIGAME_ALCHEMY_HIGH;
    static std::string CRAFT_WINDOWTITLE_ARMOURSMITH;
    static std::string CRAFT_STARTBUTTON_ARMOURSMITH;
    static std::string CRAFT_MINIGAME_ARMOURSMITH_ACTIONBUTTON;
    static std::string CRAFT_MINIGAME_ARMOURSMITH_LOW;
    static std::string CRAFT_MINIGAME_ARMOURSMITH_MID;
    static std::string CRAFT_MINIGAME_ARMOURSMITH_HIGH;
    static std::string CRAFT_WINDOWTITLE_COOKING;
    static std::string CRAFT_STARTBUTTON_COOKING;
    static std::string CRAFT_MINIGAME_COOKING_ACTIONBUTTON;
    static std::string CRAFT_MINIGAME_COOKING_LOW;
    static std::string CRAFT_MINIGAME_COOKING_MID;
    static std::string CRAFT_MINIGAME_COOKING_HIGH;
    static std::string CRAFT_WINDOWTITLE_JEWELCRAFT;
    static std::string CRAFT_STARTBUTTON_JEWELCRAFT;
    static std::string CRAFT_MINIGAME_JEWELCRAFT_ACTIONBUTTON;
    static std::string CRAFT_MINIGAME_JEWELCRAFT_LOW;
    static std::string CRAFT_MINIGAME_JEWELCRAFT_MID;
    static std::string CRAFT_MINIGAME_JEWELCRAFT_HIGH;
    static std::string CRAFT_WINDOWTITLE_SMELTING;
    static std::string CRAFT_STARTBUTTON_SMELTING;
    static std::string CRAFT_MINIGAME_SMELTING_ACTIONBUTTON;
    static std::string CRAFT_MINIGAME_SMELTING_LOW;
    static std::string CRAFT_MINIGAME_SMELTING_MID;
    static std::string CRAFT_MINIGAME_SMELTING_HIGH;
    static std::string CRAFT_WINDOWTITLE_WEAPONSMITH;
    static std::string CRAFT_STARTBUTTON_WEAPONSMITH;
    static std::string CRAFT_MINIGAME_WEAPONSMITH_ACTIONBUTTON;
    static std::string CRAFT_MINIGAME_WEAPONSMITH_LOW;
    static std::string CRAFT_MINIGAME_WEAPONSMITH_MID;
    static std::string CRAFT_MINIGAME_WEAPONSMITH_HIGH;
    static std::string CRAFT_WINDOWTITLE_MAGICWEAVING;
    static std::string CRAFT_STARTBUTTON_MAGICWEAVING;
    static std::string CRAFT_MINIGAME_MAGICWEAVING_ACTIONBUTTON;
    static std::string CRAFT_MINIGAME_MAGICWEAVING_LOW;
    static std::string CRAFT_MINIGAME_MAGICWEAVING_MID;
    static std::string CRAFT_MINIGAME_MAGICWEAVING_HIGH;

    // Indexed by attribute (cGameSettings::ATTRIBUTE_STR 0 to ATTRIBUTE_WIS 4). The short and the long plain
    // names hold the same texts but are kept apart, as their readers are.
    static std::array<std::string, 5> ATTRIBUTE_NAME_SHORT;
    static std::array<std::string, 5> ATTRIBUTE_NAME_LONG_NOCOL;
    static std::array<std::string, 5> ATTRIBUTE_NAME_LONG_COL;
    static std::array<std::string, 5> ATTRIBUTE_NAME_LONG_COL_QUOTES;
    static std::array<std::string, 5> ATTRIBUTE_DESCRIPTION;
    // Endurance has no second sentence: its entry is empty and readers skip an empty sentence.
    static std::array<std::string, 5> ATTRIBUTE_DESCRIPTION_PART2_CANBENULL;

    static cLanguageContainer CONTINENT_NAME;
    static cLanguageContainer CONTINENT_NAME_ZIDIVUDUD;
    static cLanguageContainer CARDGAME_NAME;
    static cLanguageContainer poi_LanguageDefault_SpawnPoint;

    // One record per row of the element, equipment-slot, skill and status tables, in their creation order:
    // a row keeps a pointer to the record at its own id, so the record is shared, never copied.
    static std::array<cLanguageContainer, 7> ELEMENT_LANGUAGE;
    static std::array<cLanguageContainer, 22> EQUIPSLOT_LANGUAGE;
    static std::array<cLanguageContainer, 38> SKILL_LANGUAGE;
    // Indexed by a skill's type number.
    static std::array<cLanguageContainer, 6> SKILL_TYPE_LANGUAGE;
    // Indexed by the WEAPONSPEED_LANGUAGE_INDEX_ constants; the description carries the colour.
    static std::array<cLanguageContainer, 4> WEAPONSPEED_LANGUAGE;
    static std::array<cLanguageContainer, 47> STATUS_LANGUAGE;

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
