#pragma once

class cAction;
class cCharacterData;
class cEntity;
class cItem;
class cItemData;
class cPlayer;

// Runs action records synchronously in the caller. The engine layer fulfils the indexes it knows;
// every other index goes to the game layer's handler on mInstance.
class cActionManager {
public:
    static constexpr int ACTION_GAMESTATE_SPLASH_LOADRESOURCES = 10;
    static constexpr int ACTION_GAMESTATE_SPLASH_COMPLETE = 11;
    static constexpr int ACTION_GAMESTATE_MAINMENU_ENTERGAME = 20;
    static constexpr int ACTION_GAMESTATE_GAME_GOBACKTOMAINMENU_REQUEST = 40;
    static constexpr int ACTION_GAMESTATE_GAME_GOBACKTOMAINMENU = 41;
    static constexpr int ACTION_SYSTEMBUTTON_FORCEKILLALLPLAYERS = 103;
    static constexpr int ACTION_SYSTEMBUTTON_EXITGAME = 104;
    static constexpr int GAME_RPG_CHANGEMAPREQUESTFULFIL = 500;
    static constexpr int ACTION_CHARACTER_FORCESPEAKTO = 585;
    static constexpr int GAME_ABILITY_GIVECOIN = 580;
    static constexpr int GAME_SLOWMO_REQUEST = 598;
    static constexpr int ACTION_GAMESTATE_GAME_GOBACKTOMAINMENU_REQUEST_SLOWFADE = 870;
    static constexpr int ACTION_PATHFINDING_TOSPAWNPOINT = 1000;
    static constexpr int ACTION_SYSTEM_COMMAND = 90000;

    inline static cActionManager* mInstance = nullptr;

    virtual ~cActionManager();

    // A null action or index 0 does nothing and returns false. A probability below 1 is rolled
    // first; the child chain runs before the action itself.
    static bool processAction(const cAction* actionIn, cEntity* entityIn, cPlayer* pIn, cCharacterData* cIn,
                              float strengthMultIn, cEntity* sourceEntityIn, cItem* sourceItemIn,
                              cItemData* sourceItemDataIn);

    // The game layer's fulfil functions; false for an index it does not know either.
    virtual bool processAction_GameSpecific(const cAction* actionIn, cEntity* entityIn, cPlayer* pIn,
                                            cCharacterData* cIn, float strengthMultIn, cEntity* sourceEntityIn,
                                            cItem* sourceItemIn, cItemData* sourceItemDataIn);

private:
    static bool processAction_Engine(const cAction* actionIn, bool& handledOut);
};
