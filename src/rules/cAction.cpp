/*
 * Fills action records for cActionManager to run later. Each factory packs its named arguments
 * into the general custom slots, so what a slot means depends on the index, and the step that
 * reads the record must unpack it in the same way.
 */
#include "rules/cAction.h"

#include "rules/cActionManager.h"

// The child chain is held by shared pointer, so records may share one. The character isn't a
// parameter and stays null unless set afterwards.
cAction::cAction(int indexIn, int customInt1In, float customFloat1In, std::shared_ptr<cAction> childActionIn,
                 int customInt2In, float probabilityIn, cEntity* sourceEntityIn)
    : mIndex(indexIn), mCustomInt1(customInt1In), mCustomFloat1(customFloat1In), mChildAction(std::move(childActionIn)),
      mCustomInt2(customInt2In), mProbability(probabilityIn), mSourceEntity(sourceEntityIn) {}

std::shared_ptr<cAction> cAction::crChaarcter_ForceSpeakTo(cCharacterData* c, bool doAsCardGame,
                                                           std::shared_ptr<cAction> childActionIn) {
    // Flags travel as 1 or 0 in the first integer slot.
    auto a = std::make_shared<cAction>(cActionManager::ACTION_CHARACTER_FORCESPEAKTO, doAsCardGame ? 1 : 0, 0.0f,
                                       std::move(childActionIn), 0, 1.0f, nullptr);
    a->mCustomCharacterData = c;
    return a;
}

std::shared_ptr<cAction> cAction::crPathFinding_ToSpawnPoint(bool teleportThereIfCantResolvePath, float speedMultIn,
                                                             std::shared_ptr<cAction> childActionIn) {
    return std::make_shared<cAction>(cActionManager::ACTION_PATHFINDING_TOSPAWNPOINT,
                                     teleportThereIfCantResolvePath ? 1 : 0, speedMultIn, std::move(childActionIn), 0,
                                     1.0f, nullptr);
}

std::shared_ptr<cAction> cAction::crSlowMo(int genericMultMilliIn, int playerMultMilliIn, float durationIn) {
    // The generic multiplier goes in the first integer and the player's in the second: 250 and 500
    // become 0.25 and 0.5 when the slow motion step scales them by 0.001. The duration is stored
    // unscaled.
    return std::make_shared<cAction>(cActionManager::GAME_SLOWMO_REQUEST, genericMultMilliIn, durationIn, nullptr,
                                     playerMultMilliIn, 1.0f, nullptr);
}

std::shared_ptr<cAction> cAction::crAbilityCoin_GiveSpecificEntity(int amountIn,
                                                                   std::shared_ptr<cAction> childActionIn) {
    return std::make_shared<cAction>(cActionManager::GAME_ABILITY_GIVECOIN, amountIn, 0.0f, std::move(childActionIn), 0,
                                     1.0f, nullptr);
}
