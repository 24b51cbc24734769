#pragma once

#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/CoverCapture.h"
#include "platform/GameServices.h"
#include "saves/cGameSaveDataBH.h"
#include "saves/cPlatform.h"

class cAchievementData;
class cGameSaveData;
namespace pf {
class Texture32;
} // namespace pf

// The phone platform object: signs the player in to the platform's game services, reports achievements, copies
// every save to a cloud saved game with a screenshot cover, and loads a chosen cloud game into a save slot. Every
// service call answers later; the object keeps one cloud request, the newest winning, and every call carries the
// kind and cloud name of the request that issued it, so an answer to a request since replaced is ignored.
class cAndroidGooglePlay : public cPlatform {
public:
    static constexpr std::string_view TEMPLATE_PATH = "Prefab/PlatformSpecific/resource_Prefab_GooglePlayPlatform";
    static constexpr std::string_view CLOUDNAME_PREFIX = "VellmoorIII";
    static constexpr int REQUEST_SAVE = 1;
    static constexpr int REQUEST_LOAD = 2;
    // A start's check that a slot's cloud copy is not older than the slot.
    static constexpr int REQUEST_REPAIR = 3;
    // Quitting waits this long at most for a save's cloud copy to be committed and answered, and of that at most
    // QUIT_COVER_WAIT for its cover's encoding; a cover not made by then is left off.
    static constexpr std::chrono::milliseconds QUIT_WAIT{5000};
    static constexpr std::chrono::milliseconds QUIT_COVER_WAIT{1500};
    static constexpr int CHOOSER_MAXSHOWN = 8;

    static constexpr std::string_view TEXT_COULDNOTSIGNIN =
        "Could not sign in to Google Play Games\n\nPlease check your internet connection and try again.";
    static constexpr std::string_view TEXT_COULDNOTSHOWACHIEVEMENTS =
        "Could not show Achievements from Google Play Games\n\nPlease make sure you are signed in to Google Play "
        "Games.";
    static constexpr std::string_view TEXT_COULDNOTCLOUDSAVE =
        "Could not show Cloud Save from Google Play Games\n\nPlease make sure you are signed in to Google Play Games.";
    static constexpr std::string_view TEXT_CLOUDSAVE_LOADING_1 = "Loading Cloud Save Game\n\nplease wait...";
    static constexpr std::string_view TEXT_CLOUDSAVE_LOADING_2 = "Got Cloud Save Data, parsing game\n\nplease wait...";
    static constexpr std::string_view TEXT_CLOUDSAVE_LOADING_FAILED = "加载云保存游戏失败!\n\n请检查你的连接，稍后再试";
    static constexpr std::string_view TEXT_CLOUDSAVE_LOADING_FAILED_2 =
        "Loading Cloud Save Game failed!\n\nPlease check you have the latest version of the game and try again later";

    inline static cAndroidGooglePlay* mSpecificClassInstance = nullptr;
    // The configured services; none until the first creation.
    inline static pf::GameServices* mGooglePlayPlatform = nullptr;
    inline static bool mIsSignedIn = false;

    // The cloud-only record (index 5) a cloud game loads into when no slot fits; never written to a local file.
    std::unique_ptr<cGameSaveDataBH> mGameSaveData_IfCannotResolveMainOne;
    bool mCurrentCloudRequest_IsSaving = false;
    cGameSaveDataBH* mCurrentCloudRequest_GameSaveData = nullptr;
    std::vector<uint8_t> mCurrentCloudRequest_Bytes;
    // The bytes of a save still being built off the frame, taken into the buffer above by the commit.
    std::shared_future<std::vector<uint8_t>> mCurrentCloudRequest_BytesLater;
    // The cover of the current save, taken after the world is drawn and encoded off the frame.
    pf::CoverCapture mCurrentCloudRequest_Screenshot;
    bool mCurrentCloudRequest_NeedScreenshotRequest = false;
    bool mCurrentCloudRequest_NeedScreenshotRequest_Complete = false;
    // The cloud name of the current request: the record's for a save, the chosen game's for a load.
    std::string mCurrentCloudRequest_Name;
    // A save's cloud game opened while its cover was still encoding or its bytes still being built: committed on
    // a later frame, once both are made, so the frame never waits for either.
    bool mCommitWaitingForCover = false;
    pf::ServiceRequestTag mCommitWaitingForCover_Tag;
    pf::SavedGameInfo mCommitWaitingForCover_Opened;
    // Opens and commits of saves asked of the services and not answered yet (stale ones too): quitting waits
    // for them.
    int mCloudSave_CallsInFlight = 0;
    // The start's repair of old cloud copies has been started (once a run, once the slots' headers are read).
    bool mCloudRepair_Started = false;
    int mCloudRepair_CallsInFlight = 0;

    cAndroidGooglePlay();
    ~cAndroidGooglePlay() override;
    void initResources() override {}
    // Commits a save whose cover was still encoding when its cloud game opened; starts the repair of old cloud
    // copies once the main menu has read the slots.
    void updateManual() override;

    // Quitting: the save whose cloud copy is still on its way (waiting for its frame's cover, its cover's
    // encoding, its open or its commit) is committed and answered before the services go, within QUIT_WAIT; a
    // cover not ready is left off. True when nothing is left on its way.
    bool cloudSave_FinishForQuit();
    // Whether a save's cloud copy is still on its way.
    bool cloudSave_IsInFlight() const;
    // For each slot with a cloud game and a file: the cloud copy is read and, when its bytes differ from the
    // file's and it has not been played longer (a copy a quit cut short), the file's bytes are committed.
    void cloudSave_RepairOldCopies();

    // Makes the platform object from its template (kept across scenes), configures the services once and starts
    // the start-up sign-in, and makes the cloud-only record.
    static void create();
    // The template's builder, registered by create when missing.
    static void registerTemplate();

    static bool isSignedIn();
    static std::string getTextForSignInOutButton();
    static std::string getTextForMainMenuWidget();
    static void request_SignInSignOutClick();
    // A sign-in the player asked for; a failure shows the sign-in error box.
    static void request_SignIn();
    static void request_SignOut();
    // Opens the platform's achievement list, after the error box when signed out.
    static void achievement_ShowUI();
    // Reports the row as complete, whatever the sign-in state; nothing without the platform object.
    static void achievement_Unlock(cAchievementData* a);

    // Every save's bytes, after the local file is written: the cloud copy goes out after the next rendered frame.
    void cloudSave_RequestSave(cGameSaveData* saveIn, const std::vector<uint8_t>& bytesIn);
    // The writer's own buffer, taken over rather than copied.
    void cloudSave_RequestSave(cGameSaveData* saveIn, std::vector<uint8_t>&& bytesIn);
    // The bytes of a save built off the frame, committed once they are there.
    void cloudSave_RequestSave(cGameSaveData* saveIn, std::shared_future<std::vector<uint8_t>> bytesLaterIn);
    // Opens the saved-game chooser to load a cloud game; nothing without the platform object.
    static void cloudSave_ShowUI();
    // The game camera's after-render call: takes the pending request's screenshot and opens its cloud game.
    static void OnPostRender_FromCamera();
    // Deletes a cloud saved game by name.
    static void DeleteGameData(const std::string& filename);

    // "VellmoorIII" + day, month, year, hour, minute, second and a random number below 50000, all without
    // separators or leading zeros.
    static std::string makeCloudName();

    // The services, and the platform object's state, back to a fresh run (tests).
    static void resetAllForTest();

private:
    static pf::GameServices& services();
    static void signIn(bool onRequest);
    bool isCurrentRequest(const pf::ServiceRequestTag& tag, const char* step) const;
    // Names the record's cloud game when it has none and makes the save request current; false when it cannot.
    bool cloudSave_BeginRequest(cGameSaveData* saveIn);
    // The cover (when one was taken) and the bytes are both made.
    bool commitIsReady() const;
    void openCurrentForSaving();
    void onOpened(const pf::ServiceRequestTag& tag, bool ok, const pf::SavedGameInfo& opened);
    void commit(const pf::ServiceRequestTag& tag, const pf::SavedGameInfo& opened);
    void commitWaitingForCover();
    void repairOpened(const pf::SavedGameInfo& opened, bool ok, int slot, std::vector<uint8_t> fileBytes,
                      double playedSeconds);
    void onChosen(pf::ChooserStatus status, const pf::SavedGameInfo& chosen);
    void onRead(const pf::ServiceRequestTag& tag, bool ok, const std::vector<uint8_t>& bytes);
    void loadFailed(std::string_view text);
};
