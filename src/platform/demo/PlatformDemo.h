#pragma once

// The proving scene "Scenes/platformDemo": sprites in several sorting layers, a UI canvas with an image and a
// Latin + Chinese rich-text label, a sound; Escape quits.
class PlatformDemo {
public:
    PlatformDemo() = delete;
    static void registerScene();
    inline static const char* SCENE_NAME = "Scenes/platformDemo";
};
