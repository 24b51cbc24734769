#pragma once

#include <cstdint>

class cEntity;
class cEntityPlaceholder;
namespace pf {
class BinaryReader;
class BinaryWriter;
} // namespace pf

// The random mini-boss: a countdown of the player side's kills; at zero one ordinary enemy of the loaded map is
// promoted (far more health, a mini-boss label, stronger attacks, a special drop). A pending mini-boss is placed
// again on every map loaded until it dies; then a new countdown starts. The state is its own block of the save.
class cRandomMiniBoss {
public:
    cRandomMiniBoss() = delete;

    static constexpr int MINIMUM_ENTITY_ON_MAP_SIZE = 1;
    // Random tries for a valid enemy when the one at the stored fraction will not do.
    static constexpr int RANDOM_CANDIDATE_TRIES = 10;
    // The block's size in the save: int32 countdown, bool active, float32 fraction.
    static constexpr int SAVE_BLOCK_BYTES = 9;

    inline static int32_t mCountdownToSpawningMiniboss = 40;
    inline static bool mGeneratedMiniBoss_Active = false;
    inline static float mGeneratedMiniBoss_PlaceholderIndex = -1;

    static void resetToEmpty_ForNewGame();
    static void resetCounter();
    // A legitimate enemy death by a player character or a party creature.
    static void notify_EnemyKilled(cEntity* deadEntity, cEntity* killerEntity);
    // After every map load, and when the countdown runs out.
    static void spawn_MiniBoss_Request();
    static bool isPlaceholderValidCandidateForMiniBoss(const cEntityPlaceholder* p);
    static void spawn_MiniBoss_PromoteEntityPlaceholder(cEntityPlaceholder* p);

    static void toSaveString(pf::BinaryWriter& w);
    // All three fields or nothing: a short block leaves the state as it was and answers false.
    static bool parseFromSaveString_(pf::BinaryReader& r);

    // Back to the state before any game (tests).
    static void resetAllForTest();
};
