#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pf {

// One saved game held by the platform's cloud storage.
struct SavedGameInfo {
    std::string name;
    std::string description;
    double playedSeconds = 0;
    size_t size = 0;
    bool hasCover = false;
};

// What a commit changes besides the data.
struct SavedGameUpdate {
    double playedSeconds = 0;
    std::string description;
    // Empty: no cover image.
    std::vector<uint8_t> coverPng;
};

// Who issued a service call: handed back unchanged with its answer, so the caller can tell an answer to its
// current request from a late one to a request it has since replaced.
struct ServiceRequestTag {
    int kind = 0;
    std::string name;
    bool operator==(const ServiceRequestTag&) const = default;
};

// How the saved-game chooser closed.
enum class ChooserStatus { Selected, Cancelled, Failed };

// The phone platform's services: sign-in, achievements and cloud saved games. Every call answers later through
// its callback, which runs on the main thread between frames (from pump), never inside the call; so a caller
// may issue calls from a callback. Cloud and achievement calls fail while signed out, as the real services do,
// so the game's signed-out paths run too.
class GameServices {
public:
    using ResultCallback = std::function<void(const ServiceRequestTag&, bool success)>;
    using ChooserCallback = std::function<void(ChooserStatus, const SavedGameInfo&)>;
    using OpenCallback = std::function<void(const ServiceRequestTag&, bool success, const SavedGameInfo&)>;
    using ReadCallback = std::function<void(const ServiceRequestTag&, bool success, const std::vector<uint8_t>&)>;

    virtual ~GameServices() = default;

    virtual bool isSignedIn() const = 0;
    // mayPromptAlways: a sign-in the player asked for (the start-up one may prompt once only).
    virtual void signIn(bool mayPromptAlways, std::function<void(bool success)> done) = 0;
    virtual void signOut() = 0;

    // Progress in percent; reporting an achievement twice is harmless.
    virtual void reportAchievement(const std::string& id, double percent, std::function<void(bool success)> done) = 0;
    // Shows the platform's achievement list.
    virtual void showAchievements() = 0;

    // The platform's list of saved games to choose one from.
    virtual void showSavedGameChooser(const std::string& title, int maxShown, bool allowCreate, bool allowDelete,
                                      ChooserCallback done) = 0;
    // Opens a saved game by name, made when it does not exist yet. Of two conflicting versions the one with the
    // longest played time wins.
    virtual void openSavedGame(const ServiceRequestTag& tag, const std::string& name, OpenCallback done) = 0;
    // Replaces an opened saved game's data and metadata.
    virtual void commitSavedGame(const ServiceRequestTag& tag, const SavedGameInfo& opened, SavedGameUpdate update,
                                 const std::vector<uint8_t>& data, ResultCallback done) = 0;
    virtual void readSavedGame(const ServiceRequestTag& tag, const SavedGameInfo& opened, ReadCallback done) = 0;
    // No answer.
    virtual void deleteSavedGame(const SavedGameInfo& opened) = 0;

    // Runs the answers that are due. The frame loop calls it once between frames.
    virtual void pump() = 0;

    // The services the game uses; a LocalGameServices in the data folder until something else is set.
    static GameServices& instance();
    static void setInstance(std::unique_ptr<GameServices> services);
    // The frame loop's call: pumps the services when they have been made, and makes none.
    static void pumpIfMade();

private:
    inline static std::unique_ptr<GameServices> sInstance;
};

} // namespace pf
