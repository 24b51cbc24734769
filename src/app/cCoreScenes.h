#pragma once

#include <string>

namespace pf {
class Object;
}

// Registers the program's scenes with the engine: the launcher, splash, main-menu and game scenes.
// Every scene carries the entry object, the scene-component content tables, its own camera and fade
// object, and its application state.
class cCoreScenes {
public:
    cCoreScenes() = delete;

    static constexpr const char* SCENE_LAUNCHER = "Scenes/sceneAppState_Launcher";
    static constexpr const char* SCENE_SPLASH = "Scenes/sceneAppState_Splash";
    static constexpr const char* SCENE_MAINMENU = "Scenes/sceneAppState_MainMenu";
    static constexpr const char* SCENE_GAME = "Scenes/sceneAppState_Game";

    static void registerAll();

    // The pieces every scene shares (tests build scenes from them too).
    static void buildCommon();
    static void buildSplash();
    static void buildMainMenu();
    static void buildGame();
    static void buildLauncher();
    // The game's camera object: the engine camera, the pixel-perfect component at the game's pixels per
    // unit and the game camera on top.
    static pf::Object* createMainCamera();
};
