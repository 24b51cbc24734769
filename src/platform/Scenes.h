#pragma once

#include <functional>
#include <map>
#include <string>

namespace pf {

// Scenes are C++ builders registered by name; there are no scene files.
class Scenes {
public:
    Scenes() = delete;

    static void registerScene(const std::string& name, std::function<void()> builder);
    static bool exists(const std::string& name);
    // Deferred to the end of the frame: every object not kept across scenes is destroyed, then the builder runs.
    // An unknown name logs one error and leaves the current scene as it is. The last request of a frame wins.
    static void load(const std::string& name);
    static const std::string& current() { return sCurrent; }
    static bool hasPendingLoad() { return !sPending.empty(); }
    // The App calls this after the frame's sweep (and once after start-up). True when a scene was loaded.
    static bool processPendingLoad();
    // Forget registrations and the current scene (tests).
    static void reset();

private:
    inline static std::map<std::string, std::function<void()>> sBuilders;
    inline static std::string sCurrent;
    inline static std::string sPending;
};

} // namespace pf
