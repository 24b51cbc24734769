#include "platform/GameServices.h"

#include "platform/LocalGameServices.h"

namespace pf {

GameServices& GameServices::instance() {
    if (!sInstance) sInstance = std::make_unique<LocalGameServices>();
    return *sInstance;
}

void GameServices::setInstance(std::unique_ptr<GameServices> services) {
    sInstance = std::move(services);
}

} // namespace pf
