#pragma once

#include <memory>

class cCharacterData;
class cEntity;

// An action record: what cActionManager::processAction runs when a button, a fade, a dialogue, a
// status tick or a rule asks for it. The index selects the fulfil function; the custom values are its
// arguments; a child chain runs before the action itself. Saved as a chain.
class cAction {
public:
    int mIndex = 0;
    int mCustomInt1 = 0;
    float mCustomFloat1 = 0.0f;
    std::shared_ptr<cAction> mChildAction;
    int mCustomInt2 = 0;
    // Below 1 the action is rolled before it runs.
    float mProbability = 1.0f;
    cEntity* mSourceEntity = nullptr;
    // The character an action about a named character refers to.
    cCharacterData* mCustomCharacterData = nullptr;

    cAction() = default;
    cAction(int indexIn, int customInt1In, float customFloat1In, std::shared_ptr<cAction> childActionIn,
            int customInt2In, float probabilityIn, cEntity* sourceEntityIn);

    // Starts the character's dialogue, or a card game with it (index 585).
    static std::shared_ptr<cAction> crChaarcter_ForceSpeakTo(cCharacterData* c, bool doAsCardGame,
                                                             std::shared_ptr<cAction> childActionIn);
    // Walks the entity back to its placeholder's spawn position (index 1000).
    static std::shared_ptr<cAction> crPathFinding_ToSpawnPoint(bool teleportThereIfCantResolvePath, float speedMultIn,
                                                               std::shared_ptr<cAction> childActionIn);
    // Gives the target entity amountIn ability coins (index 580).
    static std::shared_ptr<cAction> crAbilityCoin_GiveSpecificEntity(int amountIn,
                                                                     std::shared_ptr<cAction> childActionIn = nullptr);
    // Slow motion: generic and player multipliers in thousandths, and the duration in seconds (index 598).
    static std::shared_ptr<cAction> crSlowMo(int genericMultMilliIn, int playerMultMilliIn, float durationIn);
};
