/*
 * Keeps the one services object the game talks to, building the local one on first use with its
 * chooser and achievement list routed to the local windows.
 */
#include "platform/GameServices.h"

#include "platform/LocalGameServices.h"
#include "platform/LocalServicesWindow.h"

namespace pf {

GameServices& GameServices::instance() {
    if (!sInstance) {
        auto local = std::make_unique<LocalGameServices>();
        // On this PC the chooser and the achievement list are the local services' own small windows.
        LocalGameServices* services = local.get();
        // The raw pointer stays good after local is moved into sInstance, since the move changes
        // the owner and not the object's address.
        local->setChooserPresenter([services](const LocalGameServices::ChooserRequest& r, ChooserCallback done) {
            LocalServicesWindow::showChooser(r.title, r.games, r.allowDelete, std::move(done),
                                             [services](const std::string& name) { services->deleteSavedGame(name); });
        });
        local->setAchievementsPresenter(
            [](const std::vector<std::string>& ids) { LocalServicesWindow::showAchievements(ids); });
        sInstance = std::move(local);
    }
    return *sInstance;
}

void GameServices::setInstance(std::unique_ptr<GameServices> services) {
    sInstance = std::move(services);
}

void GameServices::pumpIfMade() {
    // Looks at the pointer itself, as instance() would build the local services.
    if (sInstance) sInstance->pump();
}

} // namespace pf
