#pragma once

// The two hooks around a scene change that let the player seats survive it.
class cSceneChanger {
public:
    cSceneChanger() = delete;

    static void unload_PrepareForUnloading();
    static void load_ProcessJustLoaded();
};
