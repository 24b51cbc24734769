#pragma once

// Enemy health and damage multipliers of a map (the map table's per-map record). mCurrent is the
// record in force; null means the default.
class cDifficultySettings {
public:
    float mEnemyHPMult = 1.0f;
    float mEnemyDamageMult = 1.0f;

    cDifficultySettings() = default;
    cDifficultySettings(float enemyHPMult, float enemyDamageMult)
        : mEnemyHPMult(enemyHPMult), mEnemyDamageMult(enemyDamageMult) {}

    inline static cDifficultySettings* mDefault = nullptr;
    inline static cDifficultySettings* mCurrent = nullptr;

    static void setDifficulty(cDifficultySettings* d) { mCurrent = d ? d : defaultSettings(); }
    static cDifficultySettings* defaultSettings() {
        static cDifficultySettings d;
        if (!mDefault) mDefault = &d;
        return mDefault;
    }
};
