#pragma once

#include <span>

class cAction;
class cCharacterData;
class cEntity;
class cItem;
class cItemData;
class cPlayer;

// Runs action chains synchronously in the caller: the chance roll, the child chain first, then the
// step that the index names in the one index table (cActionManager.cpp). Indexes without a step go
// to the game layer's handler on mInstance.
class cActionManager {
public:
    static constexpr int ACTION_GAMESTATE_SPLASH_LOADRESOURCES = 10;
    static constexpr int ACTION_GAMESTATE_SPLASH_COMPLETE = 11;
    static constexpr int ACTION_GAMESTATE_MAINMENU_ENTERGAME = 20;
    static constexpr int ACTION_GAMESTATE_MAINMENU_DELETECURRENTGAME = 21;
    static constexpr int ACTION_GAMESTATE_MAINMENU_DELETECORRUPTEDGAMESAVE_ANDCREATENEW = 22;
    static constexpr int ACTION_GAMESTATE_MAINMENU_RETURNTOCHOOSEGAMESAVE = 23;
    static constexpr int ACTION_GAMESTATE_MAINMENU_PLAYERCREATION_SETNAME = 24;
    static constexpr int action_ANDROID_REVIEW_LINK = 26;
    static constexpr int ACTION_GAMESTATE_GAME_GOBACKTOMAINMENU_REQUEST = 40;
    static constexpr int ACTION_GAMESTATE_GAME_GOBACKTOMAINMENU = 41;
    static constexpr int ACTION_GAMESTATE_GAME_PLAYER2_LEAVE = 42;
    static constexpr int ACTION_SYSTEMBUTTON_INTERACT = 100;
    static constexpr int ACTION_SYSTEMBUTTON_INVENTORY = 101;
    static constexpr int ACTION_SYSTEMBUTTON_SETTINGS = 102;
    static constexpr int ACTION_SYSTEMBUTTON_FORCEKILLALLPLAYERS = 103;
    static constexpr int ACTION_SYSTEMBUTTON_EXITGAME = 104;
    static constexpr int ACTION_SYSTEMBUTTON_JUMP = 106;
    static constexpr int ACTION_SYSTEMBUTTON_CHARACTERTOGGLE = 107;
    static constexpr int GAME_RPG_CHANGEMAPREQUESTFULFIL = 500;
    // Made only by the level loader's request, which nothing in this game calls.
    static constexpr int GAME_RPG_CHANGELEVELREQUESTFULFIL = 501;
    static constexpr int GAME_PLAYER_RESPAWNALLPLAYERS_FROMDEATHSCREENFADE = 550;
    static constexpr int GAME_SWITCH_PROCESSSWITCH = 551;
    static constexpr int GAME_SLEEP_FULFIL = 552;
    static constexpr int GAME_TELEPORT_SAMEMAP_FULFIL = 553;
    static constexpr int GAME_MOUNT_EXIT_FINISHEDUAOTMOVE = 554;
    static constexpr int GAME_PORTAL_CREATEPERSONAL = 555;
    static constexpr int GAME_EXPERIENCE_GIVE = 556;
    static constexpr int GAME_SKILL_EXPERIENCE_GIVE = 557;
    static constexpr int GAME_ITEM_GIVE = 558;
    static constexpr int GAME_ITEM_TAKE = 559;
    static constexpr int GAME_RECIPE_UNLOCK = 560;
    static constexpr int GAME_HPMOD = 564;
    static constexpr int GAME_HPMOD_PERCENT = 565;
    static constexpr int GAME_HPMOD_AMOUNT_AND_PERCENT = 566;
    static constexpr int GAME_MPMOD = 567;
    static constexpr int GAME_MPMOD_PERCENT = 568;
    static constexpr int GAME_SPMOD = 569;
    static constexpr int GAME_SPMOD_PERCENT = 570;
    static constexpr int GAME_ELEMENT_HIT = 571;
    static constexpr int GAME_ELEMENT_HIT_THP_PERCENT = 572;
    static constexpr int GAME_MOVECREATUREPARTY_FROMPARTY_TOSTORAGE = 574;
    static constexpr int GAME_CREATURE_ATTRIBUTEBOOST = 575;
    static constexpr int GAME_CREATURE_MORPHSTONE_REQUESTUSEITEM = 576;
    static constexpr int GAME_CREATURE_MORPHSTONE_PROMPTCONFIRMED = 577;
    static constexpr int GAME_CREATURE_SETNAME = 578;
    static constexpr int GAME_ABILITY_GIVECOIN = 580;
    static constexpr int GAME_ABILITY_UNLOCKFULFIL = 581;
    static constexpr int GAME_CHARACTER_FORCESPEAKTO = 585;
    static constexpr int GAME_CHARACTER_RELATIONSHIP_MOD = 586;
    static constexpr int GAME_SLOWMO_REQUEST = 598;
    static constexpr int GAME_REVIVE = 599;
    static constexpr int GAME_SWITCH_LEVELTEMP_PROCESS = 600;
    static constexpr int GAME_DRAGONWING = 601;
    static constexpr int GAME_CRYSTALBEAN_LABELONLY = 602;
    static constexpr int GAME_ATTRIBUTE_GIVE = 603;
    static constexpr int GAME_FISHING_GIVEUPCATCHING_FULFIL = 700;
    static constexpr int GAME_ENCHANTING_FINALFULFIL = 710;
    static constexpr int GAME_COMPANION_UNLOCK = 720;
    static constexpr int GAME_APPEARANCE_EDIT_SETNAME = 730;
    static constexpr int GAME_REQUEST_LITERATURE = 740;
    static constexpr int GAME_QUEST_SET = 750;
    static constexpr int GAME_QUEST_START = 751;
    static constexpr int GAME_FASTTRAVEL_REQUESETSETUP = 760;
    static constexpr int GAME_FASTTRAVEL_PROMPTFULFIL = 761;
    static constexpr int GAME_CARDGAME_STARTFULFIL = 770;
    static constexpr int GAME_CARDGAME_QUITREQUEST = 771;
    static constexpr int GAME_CARDGAME_QUITFULFIL = 772;
    static constexpr int GAME_CARDGAME_GIVESTARTERCARDS = 775;
    static constexpr int GAME_CARDGAME_QUITFORFEIT = 776;
    static constexpr int GAME_STATUS_GIVE = 800;
    static constexpr int GAME_STATUS_GIVE_ALLPLAYERS = 801;
    static constexpr int GAME_STATUS_REMOVE = 802;
    static constexpr int GAME_INTERACTION_LOOKFORNEW = 810;
    static constexpr int GAME_ACHIEVEMENT_UNLOCK = 820;
    static constexpr int GAME_MOBILE_SMARTBOX_FASTTRAVELCONFIRM = 850;
    static constexpr int GAME_MOBILE_SMARTBOX_USEITEM = 851;
    static constexpr int GAME_MOBILE_SMARTBOX_UNLOCKABILITY = 852;
    static constexpr int GAME_PERMADELETECREATUREPARTY = 860;
    static constexpr int GAME_PERMADEATH_RETURN_TO_MAINMENU = 870;
    static constexpr int ACTION_DIALOGUEMANAGER_CHANGESKINNOW = 890;
    static constexpr int GAME_CUTSCENE_LOAD = 900;
    static constexpr int GAME_CUTSCENE_CLOSE = 901;
    static constexpr int GAME_CUTSCENE_REQUESTSIMPLEID = 902;
    static constexpr int GAME_PATHFINDING_RETURNTOSPAWNPOINT = 1000;
    static constexpr int ACTION_SYSTEM_COMMAND = 90000;

    inline static cActionManager* mInstance = nullptr;

    // What one step receives: the action, the resolved arguments, and the child chain's result.
    struct cStepArgs {
        const cAction* mAction = nullptr;
        cEntity* mTarget = nullptr;
        cPlayer* mSeat = nullptr;
        cCharacterData* mCharacter = nullptr;
        float mStrength = 1.0f;
        cEntity* mSource = nullptr;
        cItem* mSourceItem = nullptr;
        cItemData* mSourceItemData = nullptr;
        bool mChildResult = false;
    };
    // One row of the index table. A row that hands on to the game layer passes its index to the
    // hook after its step (or in place of one) and takes the hook's answer.
    struct cStep {
        int mIndex = 0;
        bool (*mRun)(const cStepArgs&) = nullptr;
        bool mThenGameHook = false;
    };

    virtual ~cActionManager();

    // A null action or index 0 does nothing and returns false. A probability below 1 is rolled
    // first (a failed roll runs neither the action nor its child); the child chain runs before the
    // action itself with the same resolved arguments.
    static bool processAction(const cAction* actionIn, cEntity* entityIn, cPlayer* playerIn,
                              cCharacterData* characterIn, float strengthMultIn, cEntity* sourceEntityIn,
                              cItem* sourceItemIn, cItemData* sourceItemDataIn);

    // The game layer's own indexes; false for an index it does not know either.
    virtual bool processAction_GameSpecific(const cAction* actionIn, cEntity* entityIn, cPlayer* playerIn);

    // The index table, sorted by index; the row of an index, or none.
    static std::span<const cStep> getStepTable();
    static const cStep* getStep(int indexIn);
};
