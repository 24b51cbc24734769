#pragma once

#include <cstdint>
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

// The phone platform's services: sign-in, cloud saved games and achievements. Calls answer at once (the local
// implementation has nothing to wait for); every cloud and achievement call fails while signed out, as the real
// services do, so the game's signed-out paths run too.
class GameServices {
public:
    virtual ~GameServices() = default;

    virtual bool isSignedIn() const = 0;
    virtual bool signIn() = 0;
    virtual void signOut() = 0;

    // Replaces any saved game of that name. coverPng may be empty.
    virtual bool writeSavedGame(const std::string& name, const std::vector<uint8_t>& data,
                                const std::string& description, double playedSeconds,
                                const std::vector<uint8_t>& coverPng) = 0;
    virtual bool readSavedGame(const std::string& name, std::vector<uint8_t>& out) = 0;
    // Sorted by name.
    virtual std::vector<SavedGameInfo> listSavedGames() = 0;
    virtual bool deleteSavedGame(const std::string& name) = 0;

    // Reporting an achievement twice is harmless.
    virtual bool reportAchievement(const std::string& id) = 0;
    // Sorted.
    virtual std::vector<std::string> reportedAchievements() = 0;

    // The services the game uses; a LocalGameServices in the data folder until something else is set.
    static GameServices& instance();
    static void setInstance(std::unique_ptr<GameServices> services);

private:
    inline static std::unique_ptr<GameServices> sInstance;
};

} // namespace pf
