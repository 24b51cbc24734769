#pragma once

// Enemy health and damage multipliers of a map (the map table's per-map record). mCurrent is the
// record in force, the default (both multipliers 1) from the start and whenever a map has none.
class cDifficultySettings {
public:
    float mEnemyHPMult = 1.0f;
    float mEnemyDamageMult = 1.0f;

    constexpr cDifficultySettings() = default;
    constexpr cDifficultySettings(float enemyHPMult, float enemyDamageMult)
        : mEnemyHPMult(enemyHPMult), mEnemyDamageMult(enemyDamageMult) {}

    static cDifficultySettings sDefaultRecord;
    inline static cDifficultySettings* mDefault = &sDefaultRecord;
    inline static cDifficultySettings* mCurrent = &sDefaultRecord;

    static void setDifficulty(cDifficultySettings* d) { mCurrent = d ? d : mDefault; }
    static cDifficultySettings* defaultSettings() { return mDefault; }
};

inline cDifficultySettings cDifficultySettings::sDefaultRecord{};
