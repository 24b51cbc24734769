#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Math.h"
#include "world/cMapPosition.h"

class cAbilityData;
class cAudioClipGroup;
class cCharacterData;
class cCreatureParty;
class cElementData;
class cEntity;
class cItem;
class cItemData;
class cJoypadDevice;
class cLock;
class cMapItem;
class cMapObject;
class cPlayer;
class cPlayerData;
class cQuestData;
class cReward;
class cSkillData;
class cSoulBindData;
class cStatus;
class cStatusData;
class cTreasureData;
class cWindow;
class cWindow_Hotbar;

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
        cEntity* mCreature = nullptr;
        cItem* mItem = nullptr;
        cItemData* mItemData = nullptr;
        float mPotency = 0.0f;
        cEntity* mPartyLeader = nullptr;
    };

    // What modifyHP really applied, for callers that pass no variable of their own.
    inline static float mWorking_ModifyHP_AmoundModifiedRef = 0.0f;
    // Health before the latest modifyHP change.
    inline static float mWorking_ModifyHP_PrevHPBackup = 0.0f;
    // Feedback strength of the latest hit on a seat-controlled entity.
    inline static float mWorking_ModifyHP_PlayerMultiplyerMod = 0.0f;
    inline static cGameChanger* mInstance = nullptr;
    // A pending same-map teleport of every player entity; made on first use.
    inline static std::unique_ptr<cMapPosition> mMapPosition_TeleportSameMapRequest;
    inline static int mWorkingInt_ForItemPrice = 0;
    inline static bool mAutosortType_EquippedFirst = true;
    inline static std::unique_ptr<cCreature_MorphData> mCreature_MorphData = std::make_unique<cCreature_MorphData>();
    // Why the latest lock test failed.
    inline static std::string mLock_WorkingErrorString;
    inline static cItem* mItem_CurrentlyIdentifying = nullptr;
    inline static cItem* mItem_CurrentlyEnchanting = nullptr;
    // One "all fallen party members revived" line per frame at most.
    inline static bool mCreature_Respawn_HasShownMessageThisFrame = false;

    virtual ~cGameChanger();

    // A request of a rule family that is not built yet reaches the game layer's instance here by
    // operation name, so it (and a test's recording instance) sees what the engine layer asked.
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
    static void fall_RequestFall(cEntity* e);
    static void skill_GiveExp(cEntity* e, cSkillData* skillIn, float amountIn, float multIn, bool showMessage);
    static void soulBind_ProcessComplete(cPlayerData* p, cSoulBindData* s, cItemData* itemDataIn, bool showMessage);
    static cStatus* status_Add(cEntity* e, cStatusData* statusDataIn, bool& wasNewOut, float timeAndStrengthMultIn,
                               bool updateWindowsIn, cEntity* sourceEntityIn, bool doLevelTestAgainstSource,
                               bool doNothingIfAlreadyPresent);

    // Mounts.
    static void mount_ExitIMMEDIATELY_NoAnimation(cEntity* e, bool fromExitingGame);
    static bool mount_MinecartHelper_ResolveNextTarget(cEntity* e);
    static void mount_MinecartHelper_SetMinecartAsAboutToMove(cMapObject* minecartIn, bool moving);
    static bool mount_RequestEnter(cEntity* e, cMapObject* minecartIn, bool manual);
    static bool mount_RequestEnter(cPlayer* p, cEntity* mountEntityIn, bool manual);
    static void mount_RequestEnter_ReachedTopOfJump(cEntity* e);
    static void mount_RequestEnter_EntityFinishedEntering(cEntity* e);
    static void mount_RequestEnter_StartupComple(cEntity* e);
    static bool mount_RequestExit(cEntity* e);
    static void mount_RequestExit_FinishedAutoMove(cEntity* e);
    static void mount_RequestExit_EntityFinishedExitng(cEntity* e);
    static void mount_SetupMountee_Deactivated(cEntity* e);

    // Seats, joypads and the second player.
    static void player2_JoinGame(cPlayer* p);
    static void player2_LeaveGame(cPlayer* p);
    static void player_FinalForceSyncAllJoypadAssignments(bool doChecksFromJoypadAssignWindow);
    static void player_HandlePlayerOutOfCameraBounds(cPlayer* p);
    // When the one-player out-of-bounds line was last written (unscaled seconds; negative: never).
    inline static double mPlayerOutOfBounds_LastLogTime = -1;
    // A free pad asks to join. The joypad assignment window is not built yet, so the request is
    // confirmed at once in its place (the pad goes to the seat a player would most likely pick).
    static void player_AssignWindow_ShowFromNewJoypadRequest(cJoypadDevice* jp);
    static void player_AssignWindow_HandleComplete();
    static void player_JoypadDisconnected(cJoypadDevice* jp);
    static bool companion_ToggleControlling(cPlayer* p);
    static bool hotbar_RequestProcess(cEntity* e, int slotIndexIn);

    // Teleport.
    static void teleport_SendEntityTo(cEntity* e, float tileXIn, float tileYIn, int mapIndex_ONLYWORKSWITHPLAYERS,
                                      bool teleportCameraInstantlyIfMainPlayer);
    static void teleport_SendOutOfScopeCharacterTo(cCharacterData* c, float xIn, float yIn, int mapIndexOverride);

    // Items (the item rule families).
    static bool item_RequestUseItem(cItemData* itemDataIn, cEntity* eIn, bool checkCooldownIn);
    static void itemDrops_HandleDropsFromDeadEnemy(cEntity* deadEntityIn);
    static void itemDrops_HandleDropsFromDeadMapObject(cMapObject* mo);
    static bool itemMap_RequestPickUp(cMapItem* mapItemIn, cEntity* eIn, bool playSoundIn);
    static void itemMap_SpawnOntoGround(const cMapPosition* posIn, cItem* itemIn, bool makeFallFromHeightInRandomDir,
                                        bool markAsJustBeenDropped, cEntity* droppedByEntity);
    static cItem* itemMap_SpawnOntoGround(const cMapPosition* posIn, cItemData* itemDataIn, int64_t quantityIn,
                                          bool makeFallFromHeightInRandomDir, bool markAsJustBeenDropped,
                                          bool notifyMapPresenterNow, bool placeAsTrap, cEntity* trapSourceIn,
                                          const cMapPosition* targetIn, cEntity* homeToEntityIn);
    static void itemMap_RemoveItem(cItem* itemIn);
    static void item_NotifyJustReceived(cItem* itemIn, int64_t quantityOverrideIn, int contextIn);
    // The departure notice, sent before an item leaves an inventory through a remove.
    static void item_NotifyAboutToBeRemoved(cItem* itemIn);
    // The first item of a kind a player receives in this game.
    static void item_SetHasFoundItem(cItemData* itemDataIn, cEntity* eIn);
    static void treasure_ProcessTreasure(cEntity* e, cTreasureData* treasureIn, cMapObject* mo);
    static void reward_Give__DontCallOutisdeAllPlayers(cPlayerData* p, cReward* r, bool showMessage, bool autoSyncGUI);
    static void recipe_Unlock_FromAction(int recipeIndexIn);

    // Story: locks, switches, schedules, traps, interaction.
    static void audio_PlayFootstep(cEntity* e, float volumeMultIn, cAudioClipGroup* groupIn);
    static void batterSaver_Set(bool valIn);
    static bool lock_RequestUnlock_ReturnTrueForUnlocked(cLock* lockIn, cEntity* e, bool JUST_CHECKING,
                                                         bool autoShowLockHelpIfCant);
    static void mapObject_ModifyHP(float amountIn, cMapObject* moIn);
    static void schedule_SetState(cEntity* eIn, cCharacterData* cIn, int stateIn);
    static bool switch_LEVELTEMPORARY_Process_AsToggle(int indexIn, bool isActiveIn);
    static bool switch_Process_AsToggle(int indexIn, cEntity* sourceEntityIn, bool wasFromEventSteppedOn);
    static void trap_ProcessTrap_MapObject(cEntity* e, cMapObject* mo);
    static bool trap_RequestShoot(cMapObject* mo, pf::Vec2 dirIn, cEntity* triggeredByEntity_CanBeNull);
    static void character_ForceSpeakTo(cCharacterData* c, cEntity* sourceEntityIn, bool doAsCardDialogue);
    static void questStart(cQuestData* q, cEntity* sourceEntityIn);
    static void questSet(cQuestData* q, int stepIdIn, cEntity* sourceEntityIn);

    // The console's rule calls.
    static void cheat_ForceOpenNearestGate(cEntity* e);
    static void death_RespawnCharacter(cCharacterData* c, float recoveryIn);
    static void dragonWing_Fulfil(cEntity* e, cItem* itemIn);
    static void mount_SendMountTo(cCharacterData* mountIn, const cMapPosition& targetIn);
    // True when c joined the party, which then owns it.
    static bool creatureParty_RequestAddToParty(cCreatureParty* c, bool showMessage);
    // What the not-yet-built mount and party families were asked, for the game layer's instance.
    virtual void notify_MountSendNotBuilt(cCharacterData* /*mountIn*/, const cMapPosition& /*targetIn*/) {}
    virtual void notify_CreaturePartyAddNotBuilt(cCreatureParty* /*c*/) {}
    // The message box's identify and enchant bars reached full: the rule finishes the work and shows
    // its result. Until the item families exist they only end the progress box. LATER(items)
    static void item_Identify_Fulfil(cPlayer* p);
    static void enchant_RequestFinallyPerform_ShowConfirmation(cPlayer* p);
    // Binds an item or an ability to a hotbar slot of the seat's hotbar window (the joypad banks
    // bind this way). Refuses until the hotbar model exists. LATER(ui)
    static bool hotbar_RequestSet(cWindow_Hotbar* hotbarWindowIn, int slotIndexIn, cItem* itemIn,
                                  cAbilityData* abilityIn, bool playSound);
};
