#pragma once

// The developer's proving scene "Scenes/dormantDemo" for the engine layer's scene features that this game never
// switches on: the drawn background (each row of the background table in turn, a second each) and a flying mount's
// beam reaching down to the ground below it. Opened only with --scene; Escape quits.
class cDormantDemo {
public:
    cDormantDemo() = delete;
    static constexpr const char* SCENE_NAME = "Scenes/dormantDemo";
    static constexpr int FRAMES_PER_BACKGROUND = 60;
    static void registerScene();
};
