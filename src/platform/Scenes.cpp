#include "platform/Scenes.h"

#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/ScaledSpriteCache.h"

namespace pf {

void Scenes::registerScene(const std::string& name, std::function<void()> builder) {
    sBuilders[name] = std::move(builder);
}

bool Scenes::exists(const std::string& name) {
    return sBuilders.count(name) != 0;
}

void Scenes::load(const std::string& name) {
    if (!exists(name)) {
        logError(fmt::format("Scenes::load: no scene named \"{}\"", name));
        return;
    }
    sPending = name;
}

bool Scenes::processPendingLoad() {
    if (sPending.empty()) return false;
    std::string name = std::move(sPending);
    sPending.clear();
    Object::destroySceneObjects();
    // The scaled copies were of the old scene's pictures (the menu's backdrop is megabytes); the new scene makes
    // its own as it draws.
    ScaledSpriteCache::clear();
    sCurrent = name;
    logInfo(fmt::format("Scene \"{}\"", name));
    // Copy: a builder may register scenes.
    auto builder = sBuilders[name];
    if (builder) builder();
    return true;
}

void Scenes::reset() {
    sBuilders.clear();
    sCurrent.clear();
    sPending.clear();
}

} // namespace pf
