#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"

class cAbilityData;
class cAudioClipGroup;
class cCharacterData;
class cDia;
class cPOIData;
class cCreatureParty;
class cMapPosition;
class cWindow_AppearanceEdit;
class cElementData;
class c2DSideScroller_Pickup;
class cEntityData;
class cGUIButton;
class cHotbar;
class cHotbarSlot;
class cEntity;
class cEntityData;
class cItem;
class cHotbar;
class cInventory;
class cItemData;
class cItemDrop;
class cJoypadDevice;
class cLock;
class cMapItem;
class cMapObject;
class cPlayer;
class cPlayerData;
class cPOIData;
class cLiteratureData;
class cQuestData;
class cDia;
class cRecipeData;
class cReward;
class cShopData;
class cSkill;
class cSkillData;
class cSoulBindData;
class cStatus;
class cStatusData;
class cTreasureData;
class cCardData;
class cCardInventory_GenericLevelGroup;
class cCardInventory;
class cCardGamePlayer;
class cFishingAreaData;
class cWaypointData;
class cWindow;
class cWindow_Crafting;
class cWindow_Equipment;
class cWindow_Inventory;
class cWindow_Inventory_Player;
class cWindow_Hotbar;
namespace pf {
class Collider;
}
class cWindow_Enchanting;
class cWindow_Rewards;
class cWindow_Rewards_Option;

// The rule hub: every change to the game's state is requested here and either carried out at once or
// confirmed first through the message box. The rule families are filled in by the subsystems that own
// them; until a family exists its requests are refused (false) and change nothing.
class cGameChanger {
public:
    // The contexts in which the item family hears that an item was received.
    static constexpr int ITEM_GOT_NOTIFY_CONTEXT_NONE = 0;
    static constexpr int ITEM_GOT_NOTIFY_CONTEXT_PICKEDUP = 1;

    // A morph-stone use that awaits the player's yes.
    struct cCreature_MorphData {
        cCreatureParty* mCreature = nullptr;
        // The creature's confirmation id when asked: the yes acts only while that creature is still there.
        int32_t mCreatureConfirmId = 0;
        cItem* mItem = nullptr;
        cItemData* mItemData = nullptr;
        float mPotency = 0.0f;
        cPlayerData* mLeader = nullptr;
    };

    // What modifyHP really applied, for callers that pass no variable of their own.
    inline static float mWorking_ModifyHP_AmoundModifiedRef = 0.0f;
    // Health before the latest modifyHP change.
    inline static float mWorking_ModifyHP_PrevHPBackup = 0.0f;
    // Feedback strength of the latest hit on a seat-controlled entity.
    inline static float mWorking_ModifyHP_PlayerMultiplyerMod = 0.0f;
    inline static cGameChanger* mInstance = nullptr;
    // A pending same-map teleport of every player entity; made on first use.
    static std::unique_ptr<cMapPosition> mMapPosition_TeleportSameMapRequest;
    inline static int mWorkingInt_ForItemPrice = 0;
    // Flipped before every sort and shared by every inventory window of both seats: the first sort of a
    // run puts worn items first, the next orders by row id alone.
    inline static bool mAutosortType_EquippedFirst = false;
    inline static std::unique_ptr<cCreature_MorphData> mCreature_MorphData = std::make_unique<cCreature_MorphData>();
    // Why the latest lock test failed.
    inline static std::string mLock_WorkingErrorString;
    inline static cItem* mItem_CurrentlyIdentifying = nullptr;
    inline static cItem* mItem_CurrentlyEnchanting = nullptr;
    // One "all fallen party members revived" line per frame at most.
    inline static bool mCreature_Respawn_HasShownMessageThisFrame = false;

    virtual ~cGameChanger();

    // A request the engine layer cannot carry out reaches the game layer's instance here by operation name, so
    // it (and a test's recording instance) sees what was asked; every rule family answers for itself today.
    virtual void notify_RequestNotBuilt(const char* /*operationIn*/, cEntity* /*e*/) {}

    // End of every frame, called last by the entry object.
    static void updateManual();
    // The hub's static state back to its start-of-program values (tests).
    static void resetAllForTest();

    // ---- Health, mana, stamina ----
    // Adds amountIn (negative: damage) to the entity's health with the hit feedback and a floating
    // number when asked; amountModifiedRef receives what was really applied. A kill hands over to
    // the death family in the same call. False when nothing changed.
    static bool modifyHP(cEntity* e, float amountIn, float& amountModifiedRef, cEntity* sourceEntityIn,
                         bool createMapTextIn, bool hideGUIFromHit);
    static bool modifyHP(cEntity* e, float amountIn, cEntity* sourceEntityIn, bool createMapTextIn,
                         bool hideGUIFromHit);
    // modifyHP of a share of total HP.
    static bool modifyHP_Percent(cEntity* e, float percIn, cEntity* sourceEntityIn, bool createMapTextIn,
                                 bool hideGUIFromHit);
    // Mana and stamina exist on entities with player data only; a pause does not stop them.
    static void modifyMP(cEntity* e, float amountIn);
    static void modifySP(cEntity* e, float amountIn);
    static void modifyMP_Percent(cEntity* e, float percIn, cEntity* sourceEntityIn, bool createMapTextIn);
    static void modifySP_Percent(cEntity* e, float percIn);
    // Damage of one element, lowered by the target's defence against it.
    static void element_DoHit(cEntity* eIn, const cElementData* elementIn, float amountIn_POSITIVE,
                              cEntity* sourceEntityIn, bool hideGUIFromHit);
    static void element_DoHit_THP_Percent(cEntity* eIn, const cElementData* elementIn, float amountIn_POSITIVE,
                                          cEntity* sourceEntityIn, bool hideGUIFromHit);
    // One regeneration tick (5000 ms for health, 1500 ms for mana and stamina).
    static void regen_Process_Player_HP(cEntity* e);
    static void regen_Process_Player_MP_SP(cEntity* e);

    // Abilities, death, fall.
    static bool ability_ProcessUse(cAbilityData* abilityIn, cEntity* sourceEntityIn, bool doCostCheck);
    static void ability_RemoveStealthIfHaveIt(cEntity* e);
    static void death_HandleDeath_AnimationFinished(cEntity* e);
    static void death_HandleDeath(cEntity* e, cEntity* killerIn, bool playDeathAnimation);
    static void death_RespawnAllPlayerEntities(bool saveGameNow, bool sendEntitiesToSpawnPoint,
                                               const cMapPosition* overrideIn, bool teleportEntities1by1,
                                               bool dontDoAnythingToAliveEntities, bool wasFromSettingSpawn);
    // Adds skill experience to the entity's player data; answers what was given.
    static float skill_GiveExp(cEntity* e, cSkillData* skillIn, float amountIn, float multIn, bool showMessage);
    static void soulBind_ProcessComplete(cPlayerData* p, cSoulBindData* s, cItemData* itemDataIn, bool showMessage);
    static cStatus* status_Add(cEntity* e, cStatusData* statusDataIn, bool& wasNewOut, float timeAndStrengthMultIn,
                               bool updateWindowsIn, cEntity* sourceEntityIn, bool doLevelTestAgainstSource,
                               bool doNothingIfAlreadyPresent);

    // Mounts (cGameChanger_Mount.cpp, the minecart's route in cGameChanger_Minecart.cpp).
    static void mount_ExitIMMEDIATELY_NoAnimation(cEntity* e, bool fromExitingGame);
    static bool mount_MinecartHelper_ResolveNextTarget(cEntity* e);
    static void mount_MinecartHelper_SetMinecartAsAboutToMove(cMapObject* minecartIn, bool moving);
    static bool mount_RequestEnter(cEntity* e, cMapObject* minecartIn, bool manual);
    static bool mount_RequestEnter(cPlayer* p, cEntity* mountEntityIn, bool manual);
    static void mount_RequestEnter_ReachedTopOfJump(cEntity* e);
    static void mount_RequestEnter_EntityFinishedEntering(cEntity* e);
    static void mount_RequestEnter_StartupComple(cEntity* e);
    static bool mount_RequestExit(cEntity* e, cMapObject* moDockingStation, bool autoDoAutoMove);
    static void mount_RequestExit_FinishedAutoMove(cEntity* e, bool autoDoAutoMove);
    static void mount_RequestExit_EntityFinishedExitng(cEntity* e);
    static void mount_SetupMountee_Deactivated(cEntity* e);

    // Seats, joypads and the second player.
    static void player2_JoinGame(cPlayer* p);
    static void player2_LeaveGame(cPlayer* p);
    static void player_FinalForceSyncAllJoypadAssignments(bool doChecksFromJoypadAssignWindow);
    static void player_HandlePlayerOutOfCameraBounds(cPlayer* p);
    // When the one-player out-of-bounds line was last written (unscaled seconds; negative: never).
    inline static double mPlayerOutOfBounds_LastLogTime = -1;
    // A free pad asks to join: the joypad assignment window opens (unless a critical window, a fade or
    // a map change is under way), or hears of the pad when it is open already.
    static void player_AssignWindow_ShowFromNewJoypadRequest(cJoypadDevice* jp);
    // The assignment window was confirmed: it closes, and every pad goes to the seat of its column.
    static void player_AssignWindow_HandleComplete();
    static void player_JoypadDisconnected(cJoypadDevice* jp);
    static bool companion_ToggleControlling(cPlayer* sourcePlayer, bool isFromPlayerMenu, bool showErrorMessages,
                                            bool isFromDeath);
    static bool hotbar_RequestProcess(cEntity* e, int slotIndexIn);

    // Teleport.
    static void teleport_SendEntityTo(cEntity* e, float tileXIn, float tileYIn, int mapIndex_ONLYWORKSWITHPLAYERS,
                                      bool teleportCameraInstantlyIfMainPlayer);
    static void teleport_SendOutOfScopeCharacterTo(cCharacterData* c, float xIn, float yIn, int mapIndexOverride);

    // Items (the item rule families).
    // ---- Using, clicking, moving and identifying items ----
    // Uses one item: identification first when it needs it, then the cooldown, then the effect.
    // True when something took place; the effect's own answer is in item_RequestUseItem_Sub.
    static bool item_RequestUseItem(cItem* itemIn, cEntity* eIn, bool checkCooldownIn);
    // Uses the first item of a kind the entity carries; system buttons and pickups run at once.
    static bool item_RequestUseItem(cItemData* itemDataIn, cEntity* eIn, bool checkCooldownIn);
    // The effect of a use by base type; true when the use took place.
    static bool item_RequestUseItem_Sub(cItem* itemIn, cItemData* itemDataIn, cEntity* eIn);
    static void item_ResetCooldown(cItemData* itemDataIn, cEntity* eIn);
    // A click (or joypad submit) on an item in an inventory window: the first of take, sell, give,
    // craft slot, enchant, secondary function and use that applies.
    static void item_ClickContext_FromInventoryOnly_RequestProcess(cWindow_Inventory* w, cItem* itemIn, cPlayer* p,
                                                                   bool keyPress_WasJoypad);
    static void item_ClickContext_FromInventoryOnly_RequestProcess(cWindow_Equipment* w, cItem* itemIn, cPlayer* p,
                                                                   bool keyPress_WasJoypad);
    // The label the detail panel shows for that click, and whether the item may be dragged.
    static std::string item_ClickContext_PreviewString(cWindow* w, cItem* itemIn, cItemData* itemDataIn, cPlayer* p,
                                                       bool& canDrag);
    static void item_RequestGiveToOtherInventoryGUI(cInventory* targetInventory, cItem* itemIn, cEntity* entity_,
                                                    bool syncGUI);
    static void item_RequestTakeFromOtherInventoryGUI(cItem* itemIn, cEntity* entity, bool syncGUI);
    static void item_RequestTakeFromOtherInventoryGUI_ALLITEMS(cInventory* inv, cEntity* entity);
    // The arrival notice of every item that enters an owned inventory through the rule hub. A
    // quantity of ITEM_QUANTITY_USEITEMS names the item's own quantity.
    static constexpr int64_t ITEM_QUANTITY_USEITEMS = -1000;
    static void item_NotifyJustReceived(cInventory* inv, cItem* itemIn, int64_t quantityOverrideIn, int contextIn);
    // The departure notice, sent before an item leaves an inventory through a remove.
    static void item_NotifyAboutToBeRemoved(cInventory* inv, cItem* itemIn);
    // The first item of a kind a player receives in this game.
    static void item_SetHasFoundItem(cItemData* itemDataIn, cEntity* eIn);
    static void item_Identify_Request(cItem* itemIn, cPlayer* sourcePlayer);
    static void item_Identify_Fulfil(cPlayer* sourcePlayer);
    // Gives the grid slots anew: by row id, or worn items first, alternating with every call.
    static void inventory_Autosort(cInventory* inv, cWindow_Inventory* w, bool syncWindowNow);

    // ---- Equipment ----
    static bool equip_RequestEquipItem(cItem* itemIn, cEntity* entityIn, int equipSlotIndexIn,
                                       bool attemptToFindFreeSlotIfNotSpecified, bool autoSyncAllPossibleGUINow,
                                       bool showErrorMessage, bool doSecondaryFunctionIfAlreadyEquipped);
    static bool equip_CanEquipItem(cItem* itemIn, cEntity* entityIn, int equipSlotIn, std::string& errorStringTemp);
    static void equip_SwapItems(cEntity* entityIn, cItem* definitelyNonNullItemIn, cItem* otherItemIn,
                                int otherSlotIfTargetItemIsNull);
    static bool equip_RequestUnequipItem(cItem* itemIn, cEntity* entityIn, bool wasFromEquipRequest);
    static bool equip_RequestUnequipItem_FromItemRemovedFromInv(cItem* itemIn, cEntity* entityIn);

    // ---- Ground items and drops ----
    static void itemDrops_HandleDropsFromDeadEnemy(cEntity* deadEntityIn);
    static void itemDrops_HandleDropsFromDeadMapObject(cMapObject* mo);
    static void itemDrops_HandleDropData(const cMapPosition* mapPositionIn, std::vector<cItemDrop>* d,
                                         float probabilityMultIn, bool isFromEntity, cEntity* homeToSourceEntity);
    static bool itemMap_RequestPickUp(cMapItem* mapItemIn, cEntity* eIn, bool playSoundIn);
    static void itemMap_RequestDropOnFloorFromEntity(cItem* itemIn, cEntity* eIn);
    // A copy of an item instance on the ground; players active now may not pick it up again when a
    // dropping entity is given.
    static void itemMap_SpawnOntoGround(const cMapPosition* posIn, cItem* itemIn, bool makeFallFromHeightInRandomDir,
                                        bool notifyMapPresenterNow, cEntity* droppedByEntity);
    static cItem* itemMap_SpawnOntoGround(const cMapPosition* posIn, cItemData* itemDataIn, int64_t quantityIn,
                                          bool makeFallFromHeightInRandomDir, bool markAsJustBeenDropped,
                                          bool notifyMapPresenterNow, bool placeAsTrap, cEntity* trapSourceIn,
                                          const cMapPosition* targetIn, cEntity* homeToEntityIn);
    static void itemMap_RemoveItem(cItem* itemIn);
    // A chest map object's interaction: its first flag integer names the chest record.
    static bool treasure_RequestClaimFromMapObject(cEntity* eIn, cMapObject* moIn);
    // True when a single reward was given; an inventory chest opens in the player's other-inventory window.
    static bool treasure_ProcessTreasure(cEntity* eIn, cTreasureData* tIn, cMapObject* moIn);
    static void reward_Give__DontCallOutisdeAllPlayers(cPlayerData* p, cReward* r, bool showMessage, bool autoSyncGUI);
    static void recipe_Unlock_FromAction(int recipeIndexIn);

    // Story: locks, switches, schedules, traps, interaction.
    static void audio_PlayFootstep(cEntity* e, float volumeMultIn, cAudioClipGroup* groupIn);
    static void batterSaver_Set(bool valIn);
    static bool lock_RequestUnlock_ReturnTrueForUnlocked(cLock* lockIn, cEntity* e, bool JUST_CHECKING,
                                                         bool autoShowLockHelpIfCant);
    // The two-pass request: a checking pass over the whole chain, then the unlocking pass only when it passed.
    // The unmet requirements' reasons are added to errorStringIn, deepest lock first, one per line.
    static bool lock_RequestUnlock_ReturnTrueForUnlocked(cLock* lockIn, cEntity* e, bool JUST_CHECKING,
                                                         bool autoShowLockHelpIfCant, std::string& errorStringIn);
    // The two-pass request for a caller that never shows why a lock stays shut (the crafting window's match over
    // every recipe row): the same answer and the same unlocking, without building the reasons' texts.
    static bool lock_RequestUnlock_ReturnTrueForUnlocked_WithoutReasons(cLock* lockIn, cEntity* e);
    // One unlocking attempt without the checking pass: a chain may open in part.
    static bool lock_RequestUnlock_ReturnTrueForUnlocked_FASTASPOSSIBLE_DIRTY_NO_CHECKING(cLock* lockIn, cEntity* e);
    // The attempt on one lock after its child chain; only the two-pass request calls it.
    static bool lock_DONTCALLMANUALLY_RequestUnlock_Attempt_ReturnTrueForUnlock(cLock* lockIn, cEntity* e,
                                                                                cPlayerData* p, bool JUST_CHECKING,
                                                                                std::string& errorStringIn);
    static void lock_zDONTCALLMANUALLY_ProcessUnlock(cLock* lockIn, cEntity* e);
    static void mapObject_ModifyHP(float amountIn, cMapObject* moIn);
    static void schedule_SetState(cEntity* eIn, cCharacterData* cIn, int stateIn);
    static bool switch_LEVELTEMPORARY_Process_AsToggle(int indexIn, bool isActiveIn);
    static bool switch_Process_AsToggle(int indexIn, cEntity* sourceEntityIn, bool wasFromEventSteppedOn);
    // Sets the state even when it does not change, and runs the action of the new state.
    static bool switch_Process_SetState_(int indexIn, bool isActiveIn, cEntity* sourceEntityIn);
    static void mapObject_NotifyInventoryClosed(cInventory* inv);
    static void credits_Show(cPlayer* p);
    static void trap_ProcessTrap_MapObject(cEntity* e, cMapObject* mo);
    static bool trap_RequestShoot(cMapObject* mo, pf::Vec2 dirIn, cEntity* triggeredByEntity_CanBeNull);
    static void character_ForceSpeakTo(cCharacterData* c, cEntity* sourceEntityIn, bool doAsCardDialogue);
    static bool questStart(cQuestData* q, cEntity* sourceEntityIn);
    static void questSet(cQuestData* q, int stepIdIn, cEntity* sourceEntityIn);

    // The console's rule calls.
    static void cheat_ForceOpenNearestGate(cEntity* e);
    static void death_RespawnCharacter(cCharacterData* c, float recoveryIn);
    static void dragonWing_Fulfil(cEntity* e, cItem* itemIn);
    static void mount_SendMountTo(cCharacterData* mountIn, const cMapPosition& targetIn);
    // True when c joined the party, which then owns it.
    static bool creatureParty_RequestAddToParty(cCreatureParty* c, bool showMessage);
    // ---- Rule calls the action index table reaches ----
    static void sleep_Fulfil();
    static void teleport_SendAllPlayerEntitiesTo_SAMEMAP_FULFIL(bool includeDeadIn);
    static void ladder_Portal_CreatePersonal(cEntity* e);
    static void ability_GiveCoin_SpecificPlayer(int coinsIn, cEntity* e, bool syncWindows);
    static void ability_RequestUnlock_Fulfil(int abilityIndexIn, cEntity* e);
    static void ability_ClickContext_FromAbilitySmartbox_RequestUnlock(cAbilityData* a, cPlayer* p);
    static void character_RelationshipWithPlayer_Modify(cCharacterData* c, float amountIn);
    static void dragonWing_Request(cEntity* e, cItem* itemIn);
    static void enchant_RequestFinallyPerform(cPlayer* p);
    static void appearance_SetPlayerName_FromTypedText(cPlayer* p, const std::string& nameIn);
    static void literature_Request(cPlayer* p, int literatureIndexIn, bool atLastPage);
    static void fastTravel_Setup(cPlayer* p);
    static void fastTravel_DoubleCheckIfWantToGoToPOI_Fulfil(cPlayer* p, int placeIndexIn);
    static void fastTravel_DoubleCheckIfWantToGoToPOI(cPlayer* p, cPOIData* poiIn);
    // Tops a small collection up to 13 cards of the first generic group; nothing from 13 owned copies on.
    static void cardGame_GiveStarterCards(cEntity* e);
    // A base card of the group, or a framed one at a 0.34 chance per visit, scanned once from a random card;
    // else a random card of the group. None for an empty group.
    static cCardData* cardGame_GiveStarterCards_GetARandomLowLevelCard(const cCardInventory_GenericLevelGroup* c);
    // Opens e's bank in its player's other-inventory window.
    static void bank_Request(cEntity* e);
    static void status_Add_AllPlayers(cStatusData* s, float timeAndStrengthMultIn, bool updateWindowsIn,
                                      bool doLevelTestAgainstSource, bool doNothingIfAlreadyPresent);
    static bool status_Remove(cEntity* e, cStatusData* s, bool updateWindowsIn);
    static void cutscene_LoadFulfil();
    static void cutscene_CloseFulfil();
    static void pathFinding_ReturnToSpawnPoint(cEntity* e, float speedMultIn, bool teleportIfNoPath);

    // The party's player entity that no seat steers: the first of the save's player entities that is
    // active, alive and in the party; none when there is none.
    static cEntity* companion_GetCurrentEntityThatIsntPlayerControlled_InParty();
    // The message box's enchant bar reached full: the progress box closes and the enchanted item is shown
    // in its success box.
    static void enchant_RequestFinallyPerform_ShowConfirmation(cPlayer* p);

    // ---- Crafting at stations ----
    // A player uses a crafting station: its window opens beside the inventory with the station's
    // running craft, unless the other player has that station open.
    static void craft_ShowWindow(cEntity* interactingEntityIn, cMapObject* stationIn);
    static void craft_StartCrafting(cWindow_Crafting* w);
    static void craft_CancelCrafting(cWindow_Crafting* w);
    static void craft_CollectItemsAndReset(cWindow_Crafting* w);
    static void journal_Crafting_NotifyCreated(cEntity* e, cRecipeData* r, int64_t quantityIn);
    // A creature death for the hunting journal; kills stop counting at 10,000.
    static void journal_EntityHunting_NotifyKilled(cEntity* e);
    static void journal_EntityHunting_NotifyCaptured(cEntity* e);
    // Each skill-experience gift as asked (skill_GiveExp), before its checks, for the game layer's instance.
    virtual void notify_SkillGiveExp(cEntity* /*e*/, cSkillData* /*skillIn*/, float /*amountIn*/, float /*multIn*/) {}

    // ---- The side-scroller pickup ----
    // A pickup touched by a player-steered body: the body uses the pickup's item, and a successful use takes the
    // pickup away. Nothing for a missing item row or a contact that is no entity.
    static void sideScroller_Pickup_HandleCollideWithPlayer(c2DSideScroller_Pickup* pickupIn, pf::Collider* otherIn);
    // ---- Ability coins and unlocking ----
    // An entity claims an ability-coin map object; syncGUINow is not used.
    static void ability_ProcessCoinMapObject(cEntity* eIn, cMapObject* moIn, bool syncGUINow);
    // Every receiver's ability window refreshes whatever syncGUINow says.
    static void ability_GiveCoin_AllPlayers(int amountIn, bool syncGUINow);
    // Takes coins; the count never goes below 0.
    static void ability_RemoveCoin(int amountIn, cEntity* e, bool syncGUINow);
    // Asks the player to confirm unlocking (yes runs action 581).
    static void ability_RequestUnlock(cEntity* e, cAbilityData* ab);
    // ---- Rewards (cGameChanger_Reward.cpp) ----
    // Files r in the pending list of every player entity of the save; the message goes to the first
    // receiver only, and the reward sound plays once.
    static void reward_Give_AllPlayers(cReward* r, bool showMessage, bool autoSyncGUI);
    // The chosen option of the shown reward: the reward leaves the player's list, then its action runs.
    static void reward_RequestProcessChoose(cWindow_Rewards_Option* rewardOption, cWindow_Rewards* window,
                                            cPlayerData* playerData);

    // ---- Enchanting (cGameChanger_Enchant.cpp) ----
    static void enchant_RequestWindow(cItem* itemIn, cEntity* sourceEntity);
    static void enchant_RequestConfirm(cWindow_Enchanting* w);

    // ---- Hotbar ----
    // The window-and-button forms find the slot at the button's index in the window's synced hotbar.
    // Binds an item (equipment and gems as the instance, anything else as its kind) or an unlocked,
    // active ability; an item outside the owner's carried inventory is not bound.
    static void hotbar_RequestSet(cWindow_Hotbar* w, cGUIButton* b, cItem* itemIn, cAbilityData* abilityIn,
                                  bool autoSyncNow);
    static void hotbar_SwapSlots(cWindow_Hotbar* a, cGUIButton* b1, cWindow_Hotbar* b, cGUIButton* b2,
                                 bool autoSyncNow);
    static void hotbar_ResetSlot(cWindow_Hotbar* w, cGUIButton* b, bool autoSyncNow);
    static void hotbar_RequestProcess(cEntity* eIn, cHotbar* hotbarIn, int slotIndexIn);
    static void hotbar_RequestProcess(cEntity* eIn, cHotbarSlot* hotbarSlotIn);
    static void hotbar_RemoveEquipmentItem_AboutToBeRemovedFromInventory(cItem* itemIn, cEntity* eIn);

    // ---- Shops ----
    static void shop_Request(cShopData* shopDataIn, cPlayer* player, cCharacterData* sourcedFromCharacter);
    // From a shop map object: no shopkeeper, plain prices.
    static void shop_Request(cEntity* eIn, int shopIndexIn);
    // True when the confirmation window opened. The target slot is -1 from the buy button.
    static bool shop_Request_Preconfirm_Buy(cEntity* eIn, cShopData* shopDataIn, cItem* shopItemIn,
                                            cCharacterData* sourceShopCharacterIn, int targetInventorySlotIndexIn);
    static void shop_Request_Confirm_Buy(cEntity* eIn, cShopData* shopDataIn, cItem* shopItemIn, int64_t quantityIn,
                                         int targetSlotIn, cCharacterData* sourceShopCharacterIn);
    static void shop_Request_Preconfirm_Sell(cEntity* eIn, cItem* entityItemToBeSold,
                                             cCharacterData* sourceShopCharacterIn);
    static void shop_Request_Confirm_Sell(cEntity* eIn, cItem* itemIn, int64_t quantityIn,
                                          cCharacterData* sourceShopCharacterIn);
    // Totals of a quantity; the price of one unit goes to itemPriceEach (the short forms: to
    // mWorkingInt_ForItemPrice). Player data and shopkeeper may be none.
    static int64_t shop_GetBuyPrice(cPlayerData* playerDataIn, cItemData* itemDataIn, int64_t quantityIn,
                                    int& itemPriceEach, cCharacterData* sourceCharacterIn);
    static int64_t shop_GetBuyPrice(cPlayerData* playerDataIn, cItemData* itemDataIn, int64_t quantityIn,
                                    cCharacterData* sourceCharacterIn);
    static int64_t shop_GetSellPrice(cPlayerData* playerDataIn, cItemData* itemDataIn, int64_t quantityIn,
                                     int& itemPriceEach, cCharacterData* sourceCharacterIn);
    static int64_t shop_GetSellPrice(cPlayerData* playerDataIn, cItemData* itemDataIn, int64_t quantityIn,
                                     cCharacterData* sourceCharacterIn);
    static float getPriceMultFrom01RelationshipValue(float valIn);
    static int shop_GetGenericDisplayedValuePrice_ForSmartbox(cItemData* itemDataIn);

    // ---- Statuses and summons ----
    // Ends every harmful status (permanent ones too); true when something went.
    static bool status_RemoveAllHarmful(cEntity* e, bool syncGUINow);
    // A summon of body entityData for 15 s x durationMultIn in a free summon slot, at the override position
    // or the source's; false without a position or with every slot taken.
    static bool summon_RequestSummon(cEntityData* entityData, cEntity* fromSourceEntity,
                                     const cMapPosition* sourceMapPositionOverride, cEntity* combatTarget,
                                     float durationMultIn);

    // ---- Death and respawn ----
    // The death screen fades at the slower speed while the crystal-bean offer shows.
    static constexpr float DEATH_FADE_SPEED = 0.22f;
    static constexpr float DEATH_FADE_SPEED_WITHCRYSTALBEAN = 0.198f;
    // Seconds a respawned player entity cannot be hurt.
    static constexpr float PLAYER_IMMORTALAFTERRESPAWN = 2.5f;
    static void death_ForceKill_UsuallyForEnemyOnly(cEntity* e, bool playDeathAnimation);
    // The revival offer of a dead seat's character that carries a crystal bean; true when it opened.
    static bool crystalBean_ShowRequestIfPossible(cEntity* e);
    static void crystalBean_Fulfil(cEntity* e);
    static void death_RespawnPlayerEntity(cEntity* e, bool showMessage, float recoverAmount, bool syncOtherPlayersGUI);
    static void death_RespawnCreatureParty(cCreatureParty* c, bool showMessage, float recoverAmount,
                                           bool sendToLeaderPos);
    static void death_RespawnEntity_FromSpell(cEntity* e, float recoveryIn);
    // Every living member of the leader's creature party dies with it. Refuses until the party exists.
    static void creatureParty_KillAllParty(cEntity* leaderIn);

    // ---- Experience ----
    // Shares an award from e's party leader; the largest amount one player record received.
    static float exp_Give(cEntity* e, float amountIn, float multIn, bool giveToEveryone, bool showMessage);
    // What was really taken (never more than was held); a level is never lost.
    static float exp_Take(cPlayerData* p, float amountIn, float multIn);
    static bool exp_Give_CanRecieveEXP(cEntity* e, bool includeMaxLevelCheck);
    static int32_t exp_Give_CalcHowManyPartyEntitiesAreEligible(cPlayerData* leaderIn);
    static float exp_Give_Final(cPlayerData* p, float amountIn, float multIn);
    static float exp_GiveCreature_Final(cCreatureParty* c, float amountIn, float multIn);

    // ---- Skill experience ----
    static float skill_GiveExp(cEntity* e, cSkill* skillIn, float amountIn, float multIn, bool showMessage);
    // One award shared among the party's player entities; the largest amount one received.
    static float skill_GiveExp_All(cEntity* e, cSkillData* skillDataIn, float amountIn, float multIn);
    static void skill_HandleLevelUp(cPlayerData* p, cSkill* skillIn);

    // ---- Attributes and appearance ----
    static void attributes_ModifyCurrentlyEditing(cPlayer* p, int attributeIndex, int amount);
    static void attributes_ConfirmCurrentlyEditingSpend(cPlayer* p);
    // Points found in the world; false for a missing entity or an attribute id outside 0 to 4.
    static bool attributes_Give(cEntity* e, int attributeIn, int amountIn, bool showMessage, bool syncWindows);
    static void attributes_GiveAllPlayerEntities(int attributeType, int amount, bool showMessage, bool syncGUI);
    static void attributes_Reset(cEntity* e, bool openAttributesWindowWhenDone);
    static void appearance_RequestChange(cEntity* e);
    static void appearance_FulfilChange(cEntity* e, cWindow_AppearanceEdit* w);

    // ---- Requests the interaction finder makes ----
    // ---- travel: teleport, ladders, portals, fast travel, dragon wing, sleep, spawn (cGameChanger_Travel.cpp) ----
    // The general party move: saved first when asked, then a fade (with the walk towards the source position and
    // the portal animation) and the same-map move or the map change at full black; dead entities only when
    // included. A map index outside the map table or a tile outside the grid is refused.
    static void teleport_SendAllPlayerEntitiesTo(float tileXIn, float tileYIn, int mapIndexIn,
                                                 const cMapPosition* sourcePositionIn, bool doMapFade,
                                                 bool autoMoveToThisPosition, bool autoSaveNow, float fadeSpeedMultIn,
                                                 bool doPortalAnim, float autoMoveSpeedIn, float autoMoveTileOffsetXIn,
                                                 float autoMoveTileOffsetYIn, bool includeDeadEntities,
                                                 bool syncCameraImmediately);
    // Every active player entity in play takes the position at once (the roguelike mode's floors).
    static void teleport_SendAllPlayerEntitiesTo(const cMapPosition& mapPosIn, bool syncCameraImmediately);
    // The same-map arrival at (x, y): the party is placed and the map refreshed as after a load.
    static void teleport_SendAllPlayerEntitiesTo(float tileXIn, float tileYIn, bool includeDeadEntities,
                                                 bool syncCameraImmediately);
    static void ladder_GoUp(const cMapPosition& mapPositionIn, const cMapPosition& sourceMapPositionIn);
    static void ladder_GoDown(const cMapPosition& mapPositionIn, const cMapPosition& sourceMapPositionIn);
    static void ladder_GoToMap(const cMapPosition& sourceMapPositionIn, int mapIndexIn);
    static void ladder_Portal(cEntity* eSource, cPOIData* pIn, const cMapPosition& sourceMapPositionIn);
    static void ladder_Portal_ProcessPersonal(cEntity* eSource, const cMapPosition& positionIn);
    static void orb_Process(cEntity* eIn, cMapObject* moIn);
    static void sleep_RequestSleep(cEntity* e, cMapObject* bedIn, bool playSound);
    static void spawn_RequestSetAtMapObject(cEntity* e, cMapObject* spawnIn, bool playSound);
    // Ends the mark and the fall's consequences; nothing in this game calls it (no terrain is a pit).
    static void fall_RequestFall(cEntity* e);
    static void fall_HandleFinishedFalling(cEntity* e);
    static void entity_ResetAllPlayerAutomove();
    // Fast travel always costs this much of the currency item.
    static constexpr int64_t FASTTRAVEL_PRICE = 2000;
    // The travel post must stand within this squared tile distance of the camera to be walked to.
    static constexpr float FASTTRAVEL_POST_MAXSQUAREDDISTANCE = 30.0f;
    static constexpr float FASTTRAVEL_ALREADYTHERE_MAXSQUAREDDISTANCE = 25.0f;

    // ---- mounts: getting on and off, bringing the others along (cGameChanger_Mount.cpp) ----
    static void mount_PutAllOtherPlayersInMounts(cPlayer* sourcePlayer, cEntity* sourcePlayerEntity,
                                                 cEntity* sourceRidingOnEntity);
    static void mount_PutAllOtherPlayerEntitiesInMounts_Minecart(cEntity* sourcePlayerEntity,
                                                                 cMapObject* sourceMapObject);
    static void mount_SetupMountee_Activated(cEntity* sourceRidingOnEntity);
    // ---- minecarts: the route over the track (cGameChanger_Minecart.cpp) ----
    static bool mount_MinecartHelper_ResolveFirstTarget(cEntity* e);
    static void mount_MinecartHelper_ReachedEnd_CleanlyGetOut(cEntity* e);
    // ---- Places ----
    // Discovers a place once: its discovery must be on and not yet done; logs it and plays the sound.
    static void poi_RequestDiscover(int poiIndexIn);
    // Marks a place with a completion tracker complete and pays its reward to every player, once per game; the
    // achievement table hears of it every time.
    static void poi_MarkAsComplete(cPOIData* p);
    // Recomputes the completion of p; the character is not used.
    static void poi_NotifyCharacterStateChanged(cCharacterData* c, cPOIData* p);

    // ---- Card matches and the card collection ----
    // A match of the seat against a character; both seats' menus close for the table.
    static void cardGame_Request(cPlayer* sourcePlayer, cCharacterData* c);
    // Only in two-player mode.
    static void cardGame_Request2Player();
    static void cardGame_ShowCardMenuFromPlayerMenu(cPlayer* sourcePlayer);
    // One copy more or fewer; a player's collection tells the achievements of a new card.
    static bool cardGame_GiveCard(cCardInventory* cardInventory, cCardData* cardIn);
    static bool cardGame_RemoveCard(cCardInventory* cardInventory, cCardData* cardIn);
    // The match record of a player side; a character side has none.
    static void cardGame_Stat_NumberGamesPlayedIncrease(cCardGamePlayer* c);
    static void cardGame_Stat_GamesWonIncrease(cCardGamePlayer* c);
    // The card-win achievements look at the side's won count again; nothing for a side without a collection.
    static void cardGame_NotifyGameWon(cCardGamePlayer* c);
    static void cardGame_Stat_GamesLostIncrease(cCardGamePlayer* c);
    static void cardGame_Stat_GamesDrawIncrease(cCardGamePlayer* c);

    // ---- Fishing ----
    // A landed fish: the area's and the fish's journal records, the huge-fish and journal achievements and
    // the fish's completion reward, given once.
    static void fishing_NotifyCaught(cPlayer* player, cFishingAreaData* fishingAreaIn, cItemData* fishItemData,
                                     float cmSizeIn, float fishScaleIn_0To1, bool& newRecordSet,
                                     bool& hasCaughtHugeOne);
    // ---- Creature party (cGameChanger_Creature.cpp) ----
    // A pooled entity for the record's body, a party creature of the same-team faction placed at the leader,
    // with the record's stored health. Not yet in any party list; none without a record or leader.
    static cEntity* creatureParty_SpawnEntityForRecord(cCreatureParty* c, cEntity* leaderIn);
    static void creatureParty_FinallyPutCreatureOnMap(cEntity* e, bool setAsFullHP);
    // A yes or no box; the yes (action 574) carries the creature's confirmation id.
    static void creatureParty_RequestRemoveFromParty(cEntity* e, bool isFromCreatureManageWindow);
    // Without an entity, the one the seat's open manage window shows. Nothing when the record has no leader.
    static void creatureParty_RequestRemoveFromParty_Fulfil(cPlayer* p, cEntity* overrideEntityIn);
    // Action 574: the party creature named by the id (0: the one the manage window shows); a stale id does nothing.
    static void creatureParty_RequestRemoveFromParty_Fulfil_Confirmed(cPlayer* p, int32_t confirmIdIn);
    static void creatureParty_RequestRemoveFromParty_All(cEntity* sourceEntity);
    // A yes or no box; the yes (action 860) carries the creature's confirmation id.
    static void creatureParty_RequestPermaDeleteFromStorage(cCreatureParty* c, bool isFromCreatureManageWindow);
    // The stored record the seat's manage window shows, when it is still the one asked about (id 0: any);
    // the window closes either way.
    static void creatureParty_RequestPermaDeleteFromStorage_Fulfil(cPlayer* p, int32_t confirmIdIn = 0);
    static bool creatureParty_RequestItem_AttributeBoost(cEntity* leaderEntityIn, int attribtueIndexIn);
    static bool creatureParty_RequestItem_AttributeBoost_Fulfil(cPlayer* p, cCreatureParty* c, int attribtueIndexIn);
    // Always false: the stone is taken only by the confirmed morph.
    static bool creatureParty_RequestItem_MorphStone(cEntity* leaderEntityIn, float potency, cItem* sourceItem,
                                                     cItemData* sourceItemData);
    // The pending morph, once: nothing when the creature asked about is gone, below level 90 or the stone is no
    // longer carried. A confirmation id other than the pending one's (0: any) does nothing.
    static void creatureParty_RequestItem_MorphStone_Fulfil(int32_t confirmIdIn = 0);
    static void creatureParty_RespawnParty(cPlayerData* p, bool showMessage);
    static void creatureParty_SpawnAllFromPlayer2JoinGame(cPlayer* p);
    static void creatureParty_DeactivateAllFromPlayer2LeftGame(cPlayer* p);
    // The same for any leader: the second player's hero may leave while its seat steers the companion.
    static void creatureParty_DeactivateAllOfLeader(cEntity* leaderIn);
    static void creatureParty_SetName_CurrentlyManaged(cPlayer* p, const std::string& nameIn);
    static void creatureParty_SyncGUI(cEntity* e, cCreatureParty* specialAction_ResyncManageAsEntityInsteadOfStorage);

    // ---- Creature capture (cGameChanger_Capture.cpp) ----
    // A pacified creature a player interacted with becomes a member of that player's party (storage when full).
    static void creatureParty_PromoteEntityToFullPartyMember(cEntity* e, cEntity* playerEntity);

    // ---- Companions and the second player (cGameChanger_Companion.cpp, cGameChanger_Player2.cpp) ----
    static cEntity* companion_GetOtherEntity_FromPlayer(cPlayer* sourcePlayer, bool mustBeActive);
    static bool companion_UnlockNext(cPlayer* sourcePlayer);
    static void companion_SetInstructionForOther_Wait(cPlayer* sourcePlayer);
    static void companion_SetInstructionForOther_Follow(cPlayer* sourcePlayer);
    static void player_ForcePlayer2LeaveGame_FromDropOut();
    // Every player entity drops its story route; with the flag each also stands still.
    static void player_ClearAllPlayerWaypoints(bool setAsStopMovingToo);
    // The main entity walks the route at once (shortcuts, node actions); every other living party player entity
    // starts beside it and follows 0.5 s and 1.0 s later, without the node actions.
    static void player_SetAllPlayerWaypoints(cEntity* mainEntityIn, cWaypointData* w, float speedMult);
    // ---- Dialogue requests ----
    // Talking to a character from the interaction finder: the two-player busy rule, the end-game ghost rule,
    // a save before the dialogue, then the dialogue runner. The override replaces the character's own script
    // (the card challenge passes the generic card script).
    static void dialogue_ReqestFromInteraction(cPlayer* player, cCharacterData* character, cDia* scriptOverride);
    // ---- Cutscenes (cGameChanger_Cutscene.cpp) ----
    // Loads the named record (behind a fade when it asks); an unknown name is logged and changes nothing.
    static void cutscene_LoadRequest(const std::string& nameIn);
    static void cutscene_UnloadCurrent_FinalAndImmediately();
    // False without a current cutscene.
    static bool cutscene_CloseRequest();
    // ---- Quests, signs and books (cGameChanger_Quest.cpp) ----
    // The quest's state 2; its region's completion is recalculated at once.
    static void questSetAsComplete(cQuestData* mainQuestData);
    // The quest-log book of the quest: a page per node from the record down to the current one, opened at the
    // last. Nothing opens for a quest that has not started.
    static void quest_ShowAsQuestLog(cPlayer* sourcePlayer, cQuestData* q);
    // The full map with the quest's region and the current node's target place marked.
    static void quest_ShowAsMapTarget(cPlayer* sourcePlayer, cQuestData* q);
    // Opens a sign or book for the player (the main player without one); none opens nothing.
    static void literature_Request(cPlayer* p, cLiteratureData* lit, bool atLastPage);
};
