/*
 * Runs cloud saves and loads as a chain of asynchronous service calls that share one set of
 * current-request fields. A save stores its bytes first, then goes through the after-cameras hook,
 * the open and the commit; if its cover or bytes are not made when the open answers, the commit is
 * parked and updateManual polls for it. A load goes from the chooser through the open to the read,
 * and replaces a slot's game after the whole read has worked. Answers come back through the static
 * instance pointer, so create must have run first and a late answer finds null once the object is
 * gone. The start-up repair of old copies carries its own data in its callbacks and stays out of
 * the shared fields.
 */
#include "saves/cAndroidGooglePlay.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>

#include "app/api/cResetManager.h"
#include "core/cSpawnManager.h"
#include "core/cTextCol.h"
#include "core/cUtil.h"
#include "entities/cPlayer.h"
#include "platform/BinaryReader.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/PngQuick.h"
#include "platform/Renderer.h"
#include "platform/Templates.h"
#include "platform/Texture32.h"
#include "platform/Time.h"
#include "saves/cGameSaveDataBH.h"
#include "saves/cGameSaveManager.h"
#include "saves/cWindow_MainMenu_GameSaveSlots.h"
#include "story/cAchievementData.h"
#include "text/cLanguage.h"
#include "ui/messages/cWindow_Message.h"

namespace {

const char* trueFalse(bool b) {
    return b ? "True" : "False";
}

// The texts differ from the enumerator names, and onChosen writes them to the log. The return
// after the switch covers a value outside the three cases.
const char* chooserStatusName(pf::ChooserStatus s) {
    switch (s) {
    case pf::ChooserStatus::Selected:
        return "Selected";
    case pf::ChooserStatus::Cancelled:
        return "UserClosedUI";
    case pf::ChooserStatus::Failed:
        return "InternalError";
    }
    return "Unknown";
}

// Used for log lines about stale answers. REQUEST_REPAIR and the 0 that DeleteGameData passes both
// come out as "other".
const char* kindName(int kind) {
    return kind == cAndroidGooglePlay::REQUEST_SAVE   ? "save"
           : kind == cAndroidGooglePlay::REQUEST_LOAD ? "load"
                                                      : "other";
}

void errorBox(std::string_view text) {
    cWindow_Message::reqNew_OK_Error(cPlayer::getMainPlayer(), std::string(text), nullptr);
}

void closeMainPlayersMessages() {
    cWindow_Message::removeAllEntriesForPlayer(cPlayer::getMainPlayer());
}

void waitBox(std::string_view text) {
    cWindow_Message::reqNew_WAIT(cPlayer::getMainPlayer(), std::string(text), false, cLanguage::GUI_MESSAGE_TITLE_INFO);
}

} // namespace

// Building the component from the template already registers it here; create then sets the same
// pointer again together with the base class's one.
cAndroidGooglePlay::cAndroidGooglePlay() {
    mSpecificClassInstance = this;
}

// Each pointer is cleared only while it still names this object, so a late destruction cannot wipe
// out a newer instance. Service callbacks test the pointer for null before they touch the object.
cAndroidGooglePlay::~cAndroidGooglePlay() {
    if (mSpecificClassInstance == this) mSpecificClassInstance = nullptr;
    if (cPlatform::mInstance == this) cPlatform::mInstance = nullptr;
}

pf::GameServices& cAndroidGooglePlay::services() {
    return pf::GameServices::instance();
}

void cAndroidGooglePlay::registerTemplate() {
    const std::string path(TEMPLATE_PATH);
    if (pf::Templates::exists(path)) return;
    pf::Templates::registerTemplate(path, [] {
        pf::Object* o = pf::Object::create("resource_Prefab_GooglePlayPlatform");
        o->addComponent<cAndroidGooglePlay>();
        return o;
    });
}

// A second call while an instance lives does nothing. When the template gives no component,
// neither the render hook nor the sign-in is set up.
void cAndroidGooglePlay::create() {
    if (mSpecificClassInstance) return;
    registerTemplate();
    pf::Object* o = cSpawnManager::googlePlay_SpawnGameObject();
    cAndroidGooglePlay* me = o ? o->getComponent<cAndroidGooglePlay>() : nullptr;
    if (!me) {
        cUtil::log(cTextCol::red("ERROR! The platform object template has no cAndroidGooglePlay"));
        return;
    }
    cPlatform::mInstance = me;
    mSpecificClassInstance = me;
    o->setKeepAcrossScenes(true);
    // This pointer is static and outlives the object, so creating the object again after it was
    // destroyed does not start a second start-up sign-in.
    if (!mGooglePlayPlatform) {
        mGooglePlayPlatform = &services();
        signIn(false);
    }
    me->mGameSaveData_IfCannotResolveMainOne = std::make_unique<cGameSaveDataBH>(5, true);
    // The cover is read off the screen once the world is drawn and before any window covers it.
    pf::Renderer::setAfterCamerasHook([] { OnPostRender_FromCamera(); });
    // The cover's rows are ready before the first save, so no save's frame waits for fresh pages.
    me->mCurrentCloudRequest_Screenshot.prepare(pf::Renderer::width(), pf::Renderer::height());
}

void cAndroidGooglePlay::resetAllForTest() {
    // The hook goes first, so no frame drawn during the teardown calls into the object. The
    // instance pointer is cleared by hand below, so the reset does not depend on when the
    // destructor runs.
    pf::Renderer::setAfterCamerasHook(nullptr);
    if (mSpecificClassInstance) {
        if (pf::Object* o = mSpecificClassInstance->object()) pf::Object::destroy(o);
    }
    mSpecificClassInstance = nullptr;
    mGooglePlayPlatform = nullptr;
    mIsSignedIn = false;
    pf::GameServices::setInstance(nullptr);
}

// ---- Sign-in ----

bool cAndroidGooglePlay::isSignedIn() {
    // Both must hold: the flag records the last sign-in answer and is cleared by request_SignOut,
    // while the service reports its own current state.
    return mIsSignedIn && services().isSignedIn();
}

std::string cAndroidGooglePlay::getTextForSignInOutButton() {
    return isSignedIn() ? "注销" : "登录";
}

std::string cAndroidGooglePlay::getTextForMainMenuWidget() {
    return "Google Play游戏: " + (isSignedIn() ? cTextCol::green("已连接") : cTextCol::red("未连接"));
}

void cAndroidGooglePlay::signIn(bool onRequest) {
    // The answer may come later, so onRequest is captured by value. The callback touches static
    // members only and works without an instance. A failed start-up sign-in leaves just log lines;
    // the error box is kept for a sign-in the player asked for.
    services().signIn(onRequest, [onRequest](bool ok) {
        cUtil::log(ok ? "GOOGLE PLAY SUCCESS!" : "GOOGLE PLAY FAILED!");
        mIsSignedIn = ok;
        cUtil::log(std::string("Google Play - local user authenticated=") + trueFalse(services().isSignedIn()));
        if (!ok && onRequest) errorBox(TEXT_COULDNOTSIGNIN);
    });
}

void cAndroidGooglePlay::request_SignInSignOutClick() {
    if (isSignedIn())
        request_SignOut();
    else
        request_SignIn();
}

void cAndroidGooglePlay::request_SignIn() {
    signIn(true);
}

void cAndroidGooglePlay::request_SignOut() {
    if (mGooglePlayPlatform) services().signOut();
    // Cleared even when the services were never configured, so the button and menu texts change at
    // once.
    mIsSignedIn = false;
}

// ---- Achievements ----

void cAndroidGooglePlay::achievement_ShowUI() {
    cUtil::log(std::string("Google Play - Show Achievement UI - authd=") + trueFalse(services().isSignedIn()));
    if (!mIsSignedIn) errorBox(TEXT_COULDNOTSHOWACHIEVEMENTS);
    services().showAchievements();
}

void cAndroidGooglePlay::achievement_Unlock(cAchievementData* a) {
    if (!mSpecificClassInstance || !a) return;
    cUtil::log("Google Play - request unlock achievement id=" + a->mGooglePlayID);
    services().reportAchievement(a->mGooglePlayID, 100.0,
                                 [](bool ok) { cUtil::log(std::string("Achievement unlocked = ") + trueFalse(ok)); });
}

// ---- Cloud names ----

std::string cAndroidGooglePlay::makeCloudName() {
    const pf::LocalTime t = pf::localNow();
    // With hour 9, minute 7, second 3 and random number 412 the name ends in "973412". Without
    // separators it cannot be split into its parts again, so the name must be stored in the record
    // and not worked out a second time.
    return fmt::format("{}{}{}{}{}{}{}{}", CLOUDNAME_PREFIX, t.day, t.month, t.year, t.hour, t.minute, t.second,
                       cUtil::randomInt(0, 50000));
}

// Matches an answer to the current request by kind and name. After cloudSave_ShowUI the current
// pair is load and an empty name, so the answer to an earlier save of "A" is dropped. Two saves of
// one record share kind and name, so the first one's answer passes too, and the commit then uses
// whatever the fields hold by that time.
bool cAndroidGooglePlay::isCurrentRequest(const pf::ServiceRequestTag& tag, const char* step) const {
    const int kind = mCurrentCloudRequest_IsSaving ? REQUEST_SAVE : REQUEST_LOAD;
    if (tag.kind == kind && tag.name == mCurrentCloudRequest_Name) return true;
    // A newer request took the fields over: this answer belongs to nothing any more.
    cUtil::log(fmt::format("Cloud - ignored a stale {} answer of the {} request for \"{}\" (current: {} \"{}\")", step,
                           kindName(tag.kind), tag.name, kindName(kind), mCurrentCloudRequest_Name));
    return false;
}

// ---- Saving ----

void cAndroidGooglePlay::cloudSave_RequestSave(cGameSaveData* saveIn, const std::vector<uint8_t>& bytesIn) {
    // The explicit temporary selects the rvalue overload. Passing bytesIn itself would select this
    // overload again and recurse without end.
    cloudSave_RequestSave(saveIn, std::vector<uint8_t>(bytesIn));
}

void cAndroidGooglePlay::cloudSave_RequestSave(cGameSaveData* saveIn, std::vector<uint8_t>&& bytesIn) {
    // The bytes are taken after the request has been accepted, so a refused save leaves the
    // previous request's bytes and fields as they were.
    if (!cloudSave_BeginRequest(saveIn)) return;
    mCurrentCloudRequest_Bytes = std::move(bytesIn);
    // commit prefers a valid future to the buffer, so one left from an earlier save would replace
    // these bytes with older ones.
    mCurrentCloudRequest_BytesLater = {};
}

void cAndroidGooglePlay::cloudSave_RequestSave(cGameSaveData* saveIn,
                                               std::shared_future<std::vector<uint8_t>> bytesLaterIn) {
    if (!cloudSave_BeginRequest(saveIn)) return;
    // Swapping with an empty vector gives the memory back, which clear() would not do. The commit
    // fills the buffer from the future.
    std::vector<uint8_t>().swap(mCurrentCloudRequest_Bytes);
    mCurrentCloudRequest_BytesLater = std::move(bytesLaterIn);
}

bool cAndroidGooglePlay::cloudSave_BeginRequest(cGameSaveData* saveIn) {
    auto* save = dynamic_cast<cGameSaveDataBH*>(saveIn);
    // The cast gives null for a null record and for one of another type, and both are refused
    // here.
    if (!save) return false;
    if (!save->mAndroidGooglePlay_HasFilenameBeenResolved) {
        // Being signed in is needed only to give a record its first cloud name. A record that has
        // one passes signed in or not, and the open's answer then decides.
        if (!isSignedIn()) return false;
        save->mAndroidGooglePlay_Filename = makeCloudName();
        save->mAndroidGooglePlay_HasFilenameBeenResolved = true;
    }
    // A request still waiting for its screenshot is simply replaced by this newer one.
    mCurrentCloudRequest_NeedScreenshotRequest = true;
    mCurrentCloudRequest_NeedScreenshotRequest_Complete = false;
    mCurrentCloudRequest_IsSaving = true;
    // The record is kept by pointer, not copied. It must outlive the request, and commit reads its
    // played time as it stands at the commit, not at the request.
    mCurrentCloudRequest_GameSaveData = save;
    mCurrentCloudRequest_Name = save->mAndroidGooglePlay_Filename;
    return true;
}

bool cAndroidGooglePlay::commitIsReady() const {
    // The cover counts only when a capture succeeded; a save without one is not held up by it.
    if (mCurrentCloudRequest_NeedScreenshotRequest_Complete && !mCurrentCloudRequest_Screenshot.ready()) return false;
    // An invalid future means that the bytes are already in the buffer, and it must be ruled out
    // before wait_for may be called. A wait of zero seconds polls without blocking. A future that
    // holds an exception is ready as well; commit deals with that.
    return !mCurrentCloudRequest_BytesLater.valid() ||
           mCurrentCloudRequest_BytesLater.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void cAndroidGooglePlay::OnPostRender_FromCamera() {
    cAndroidGooglePlay* me = mSpecificClassInstance;
    // The hook runs for every rendered frame, and those without a pending save end here.
    if (!me || !me->mCurrentCloudRequest_NeedScreenshotRequest) return;
    cUtil::log("TAKING SCREENSHOT");
    // Only the rows are copied in this frame; the cover is encoded on a worker until the commit takes it.
    const bool read = me->mCurrentCloudRequest_Screenshot.capture();
    // Cleared before the open, because commit and commitWaitingForCover both take a set flag to
    // mean that a newer save still waits for its frame. Left set, it would also start another
    // capture and open on the next frame.
    me->mCurrentCloudRequest_NeedScreenshotRequest = false;
    // A screen that could not be read gives no cover rather than a stale one.
    me->mCurrentCloudRequest_NeedScreenshotRequest_Complete = read;
    me->openCurrentForSaving();
}

void cAndroidGooglePlay::openCurrentForSaving() {
    cUtil::log("Clous save 555");
    mCurrentCloudRequest_IsSaving = true;
    const pf::ServiceRequestTag tag{REQUEST_SAVE, mCurrentCloudRequest_Name};
    // Counted before the call, so the count is right even if the service answers from inside it.
    ++mCloudSave_CallsInFlight;
    services().openSavedGame(tag, mCurrentCloudRequest_Name,
                             [](const pf::ServiceRequestTag& t, bool ok, const pf::SavedGameInfo& opened) {
                                 if (!mSpecificClassInstance) return;
                                 // Counted down before onOpened checks the tag, so answers to
                                 // replaced requests are subtracted too. Otherwise
                                 // cloudSave_IsInFlight would stay true after a stale answer.
                                 --mSpecificClassInstance->mCloudSave_CallsInFlight;
                                 mSpecificClassInstance->onOpened(t, ok, opened);
                             });
    cUtil::log("Clous save 666");
}

// Shared by saves and loads; mCurrentCloudRequest_IsSaving picks the path once the tag has
// matched. A failed open brings up an error box for a load, since the player is looking at a wait
// box, while a failed save just writes to the log.
void cAndroidGooglePlay::onOpened(const pf::ServiceRequestTag& tag, bool ok, const pf::SavedGameInfo& opened) {
    if (!isCurrentRequest(tag, "open")) return;
    if (!ok) {
        cUtil::log("Clous save 888");
        if (!mCurrentCloudRequest_IsSaving) {
            closeMainPlayersMessages();
            errorBox(TEXT_CLOUDSAVE_LOADING_FAILED);
        }
        return;
    }
    cUtil::log("Clous save 777");
    if (mCurrentCloudRequest_IsSaving) {
        if (!mCurrentCloudRequest_GameSaveData) return;
        cUtil::log("Clous save 999");
        if (!commitIsReady()) {
            // Tag and opened game are kept as copies, since the commit runs after this callback
            // has returned. A later answer overwrites them, so at most one commit is parked.
            mCommitWaitingForCover = true;
            mCommitWaitingForCover_Tag = tag;
            mCommitWaitingForCover_Opened = opened;
            return;
        }
        // An earlier save of the same name may still be parked. Committing here settles it, and
        // without the reset updateManual would commit a second time.
        mCommitWaitingForCover = false;
        commit(tag, opened);
        return;
    }
    cUtil::log("Cloud - Load game request");
    services().readSavedGame(tag, opened,
                             [](const pf::ServiceRequestTag& t, bool readOk, const std::vector<uint8_t>& bytes) {
                                 if (mSpecificClassInstance) mSpecificClassInstance->onRead(t, readOk, bytes);
                             });
    cUtil::log("LOading game data from GPG filename= " + opened.name);
}

void cAndroidGooglePlay::updateManual() {
    // The slots' headers (their cloud names, their played time) are read by the main menu's press start; the
    // slot list shows once they are.
    const cWindow_MainMenu_GameSaveSlots* menu = cWindow_MainMenu_GameSaveSlots::mSpecificClassInstance;
    // Tested again on each update until it passes, so a player who signs in later still gets the
    // repair. The >= relies on the order of the menu's state constants: any state from
    // STATE_CHOOSE_GAME_SAVE on counts as having the headers read.
    if (!mCloudRepair_Started && isSignedIn() && menu &&
        menu->mCurrentState >= cWindow_MainMenu_GameSaveSlots::STATE_CHOOSE_GAME_SAVE)
        cloudSave_RepairOldCopies();
    if (!mCommitWaitingForCover || !commitIsReady()) return;
    commitWaitingForCover();
}

void cAndroidGooglePlay::commitWaitingForCover() {
    // Dropped before the checks, so a parked commit that fails one of them is given up and not
    // tried again. cloudSave_FinishForQuit relies on this: its loop moves on after a single call.
    mCommitWaitingForCover = false;
    // A newer save waiting for its render commits the newest bytes itself, with its own cover.
    if (mCurrentCloudRequest_NeedScreenshotRequest || !mCurrentCloudRequest_GameSaveData) return;
    if (!isCurrentRequest(mCommitWaitingForCover_Tag, "open")) return;
    commit(mCommitWaitingForCover_Tag, mCommitWaitingForCover_Opened);
}

// The caller must have checked that mCurrentCloudRequest_GameSaveData is not null, as onOpened and
// commitWaitingForCover do; it is read here without a test.
void cAndroidGooglePlay::commit(const pf::ServiceRequestTag& tag, const pf::SavedGameInfo& opened) {
    if (mCurrentCloudRequest_BytesLater.valid()) {
        // Quitting commits without asking whether the bytes are there: it waits for them here.
        try {
            // get() blocks until the bytes are built and rethrows whatever exception the builder
            // stored. A shared_future stays valid afterwards, so it is reset by hand; otherwise a
            // later commit would take the same bytes again.
            mCurrentCloudRequest_Bytes = mCurrentCloudRequest_BytesLater.get();
        } catch (const std::exception&) {
            // The writer could not build them (its own line says why): there is nothing to copy.
            mCurrentCloudRequest_BytesLater = {};
            cUtil::log("Cloud SAVING - the save's bytes were not built: no copy");
            return;
        }
        mCurrentCloudRequest_BytesLater = {};
    }
    const cGameSaveDataBH* s = mCurrentCloudRequest_GameSaveData;
    pf::SavedGameUpdate update;
    // For example 1 h 2 min 3 s gives 3600 + 120 + 3 = 3723 seconds. repairOpened compares this
    // number with the slot's own to tell which copy was played longer.
    update.playedSeconds =
        double(s->mTimePlayed_H) * 3600.0 + double(s->mTimePlayed_M) * 60.0 + double(s->mTimePlayed_S);
    const pf::LocalTime t = pf::localNow();
    update.description = fmt::format("Saved game at {}-{:02d}-{:02d} {:02d}:{:02d}:{:02d}", t.year, t.month, t.day,
                                     t.hour, t.minute, t.second);
    const bool withCover = mCurrentCloudRequest_NeedScreenshotRequest_Complete;
    // An encoding that yielded no bytes leaves coverPng empty, and the log line below then says
    // False although a capture was made.
    if (withCover) update.coverPng = mCurrentCloudRequest_Screenshot.takePng();
    cUtil::log(std::string("Cloud SAVING - 44 - with screenshot = ") +
               trueFalse(withCover && !update.coverPng.empty()));
    ++mCloudSave_CallsInFlight;
    // The answer is counted down without a tag check, because nothing but the count and a log line
    // depends on it.
    services().commitSavedGame(tag, opened, std::move(update), mCurrentCloudRequest_Bytes,
                               [](const pf::ServiceRequestTag&, bool ok) {
                                   if (mSpecificClassInstance) --mSpecificClassInstance->mCloudSave_CallsInFlight;
                                   cUtil::log(ok ? "Cloud SAVING - 55 - success" : "Cloud SAVING - 66 - error");
                               });
    // The service has its copy (the cover went with takePng): a save's bytes are not kept until the next save. A
    // newer save waiting for its render commits these bytes again, so they stay for it.
    if (!mCurrentCloudRequest_NeedScreenshotRequest) std::vector<uint8_t>().swap(mCurrentCloudRequest_Bytes);
}

// Covers a save's stages in turn: waiting for its frame, parked for cover or bytes, and asked of
// the service without an answer yet. The first test needs IsSaving too, because cloudSave_ShowUI
// turns the request into a load without clearing the screenshot flag. Repair calls have their own
// counter, so quitting does not wait for them.
bool cAndroidGooglePlay::cloudSave_IsInFlight() const {
    return (mCurrentCloudRequest_IsSaving && mCurrentCloudRequest_NeedScreenshotRequest) || mCommitWaitingForCover ||
           mCloudSave_CallsInFlight > 0;
}

bool cAndroidGooglePlay::cloudSave_FinishForQuit() {
    using Clock = std::chrono::steady_clock;
    if (!cloudSave_IsInFlight()) return true;
    // The steady clock is used because a change of the system time cannot stretch or cut the wait.
    // A cover that uses its full 1500 ms leaves at most 3500 of the 5000 ms for the remaining
    // steps.
    const Clock::time_point until = Clock::now() + QUIT_WAIT;
    if (mCurrentCloudRequest_IsSaving && mCurrentCloudRequest_NeedScreenshotRequest) {
        // No frame is drawn any more: the copy goes without its cover rather than not at all.
        cUtil::log("Cloud - quitting before the save's cover was taken: its copy goes without one");
        // Both flags must be down before the open: the answer then finds no cover to wait for,
        // commit leaves it out, and the in-flight test passes from the screenshot flag to the call
        // counter.
        mCurrentCloudRequest_NeedScreenshotRequest = false;
        mCurrentCloudRequest_NeedScreenshotRequest_Complete = false;
        openCurrentForSaving();
    }
    while (cloudSave_IsInFlight() && Clock::now() < until) {
        if (mCommitWaitingForCover) {
            if (!mCurrentCloudRequest_Screenshot.waitReady(QUIT_COVER_WAIT)) {
                cUtil::log("Cloud - quitting while the save's cover is still encoding: its copy goes without one");
                // With this flag down commit does not call takePng, so the unfinished encoding is
                // left alone.
                mCurrentCloudRequest_NeedScreenshotRequest_Complete = false;
            }
            commitWaitingForCover();
            continue;
        }
        services().pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asked once more, because the last pass may have finished the copy just as the time ran out.
    if (!cloudSave_IsInFlight()) return true;
    pf::logError("Cloud - quitting: the save's cloud copy was not answered in time; the next start brings it up to "
                 "date");
    return false;
}

// ---- Repairing old cloud copies ----

void cAndroidGooglePlay::cloudSave_RepairOldCopies() {
    // Set before the loop, so later updates do not start it again, even when no slot qualifies or
    // a call fails.
    mCloudRepair_Started = true;
    for (const auto& record : cGameSaveManager::mGameSaveData) {
        auto* slot = dynamic_cast<cGameSaveDataBH*>(record.get());
        if (!slot || slot->mIsGooglePlayGames_CLOUDONLY_Save || !slot->isValid() ||
            !slot->mAndroidGooglePlay_HasFilenameBeenResolved || slot->mAndroidGooglePlay_Filename.empty())
            continue;
        std::vector<uint8_t> fileBytes;
        // The file is read now and its bytes travel with the callbacks, so the comparison and the
        // commit use the same content even if the slot is saved again meanwhile. A slot with no
        // readable file, or an empty one, is passed over.
        if (!pf::Files::readAllBytes(slot->getFilePath(), fileBytes) || fileBytes.empty()) continue;
        const double played =
            double(slot->mTimePlayed_H) * 3600.0 + double(slot->mTimePlayed_M) * 60.0 + double(slot->mTimePlayed_S);
        // Index and name are copied out, so the callbacks need no pointer to the record.
        const int index = slot->mIndexInContainer_;
        const std::string name = slot->mAndroidGooglePlay_Filename;
        ++mCloudRepair_CallsInFlight;
        // The repair tag is never checked against the current request, so repairs of several slots
        // can run side by side with a save. The bytes are moved out of the lambda when it is
        // called, so it serves a single answer.
        services().openSavedGame({REQUEST_REPAIR, name}, name,
                                 [index, played, bytes = std::move(fileBytes)](
                                     const pf::ServiceRequestTag&, bool ok, const pf::SavedGameInfo& opened) mutable {
                                     if (!mSpecificClassInstance) return;
                                     --mSpecificClassInstance->mCloudRepair_CallsInFlight;
                                     mSpecificClassInstance->repairOpened(opened, ok, index, std::move(bytes), played);
                                 });
    }
}

void cAndroidGooglePlay::repairOpened(const pf::SavedGameInfo& opened, bool ok, int slot,
                                      std::vector<uint8_t> fileBytes, double playedSeconds) {
    if (!ok) return;
    // A copy played longer is another device's newer game: the chooser offers it, nothing here overwrites it.
    if (opened.playedSeconds > playedSeconds) return;
    ++mCloudRepair_CallsInFlight;
    const pf::ServiceRequestTag tag{REQUEST_REPAIR, opened.name};
    services().readSavedGame(
        tag, opened,
        [slot, playedSeconds, opened, fileBytes = std::move(fileBytes)](const pf::ServiceRequestTag& t, bool readOk,
                                                                        const std::vector<uint8_t>& cloudBytes) {
            cAndroidGooglePlay* me = mSpecificClassInstance;
            if (!me) return;
            --me->mCloudRepair_CallsInFlight;
            // Equal bytes need no commit. After a failed read there is nothing to compare with, so
            // the cloud copy stays as it is.
            if (!readOk || cloudBytes == fileBytes) return;
            // A save made since the start carries the slot's newest bytes itself.
            if (me->mCurrentCloudRequest_IsSaving && me->mCurrentCloudRequest_Name == opened.name) return;
            pf::SavedGameUpdate update;
            // This is the played time noted together with the file's bytes, so the two describe
            // the same state. No cover is set on this update.
            update.playedSeconds = playedSeconds;
            const pf::LocalTime lt = pf::localNow();
            update.description = fmt::format("Saved game at {}-{:02d}-{:02d} {:02d}:{:02d}:{:02d}", lt.year, lt.month,
                                             lt.day, lt.hour, lt.minute, lt.second);
            cUtil::log(
                fmt::format("Cloud - the cloud copy of slot {} is older than its file: bringing it up to date", slot));
            ++me->mCloudRepair_CallsInFlight;
            services().commitSavedGame(t, opened, std::move(update), fileBytes,
                                       [slot](const pf::ServiceRequestTag&, bool committed) {
                                           if (mSpecificClassInstance)
                                               --mSpecificClassInstance->mCloudRepair_CallsInFlight;
                                           cUtil::log(fmt::format("Cloud - slot {}'s cloud copy {}", slot,
                                                                  committed ? "is up to date"
                                                                            : "could not be "
                                                                              "brought up to date"));
                                       });
        });
}

// ---- Loading ----

void cAndroidGooglePlay::cloudSave_ShowUI() {
    cAndroidGooglePlay* me = mSpecificClassInstance;
    if (!me) return;
    cUtil::log(std::string("Google Play - Show CloudSave UI - authd=") + trueFalse(services().isSignedIn()));
    if (!isSignedIn()) errorBox(TEXT_COULDNOTCLOUDSAVE);
    // From here on the current request is a load without a name, so an answer to a save's open
    // that is still under way is treated as stale. onChosen fills in the name.
    me->mCurrentCloudRequest_IsSaving = false;
    me->mCurrentCloudRequest_Name.clear();
    services().showSavedGameChooser("Select saved game", CHOOSER_MAXSHOWN, false, true,
                                    [](pf::ChooserStatus status, const pf::SavedGameInfo& chosen) {
                                        if (mSpecificClassInstance) mSpecificClassInstance->onChosen(status, chosen);
                                    });
}

void cAndroidGooglePlay::onChosen(pf::ChooserStatus status, const pf::SavedGameInfo& chosen) {
    // Cancelling and failing end alike with a log line. No wait box is open yet and the current
    // slot has not been changed, so there is nothing to undo.
    if (status != pf::ChooserStatus::Selected) {
        cUtil::log(std::string("ERROR! =") + chooserStatusName(status));
        return;
    }
    cUtil::log("Selected game filename=" + chosen.name);
    waitBox(TEXT_CLOUDSAVE_LOADING_1);
    auto* target = dynamic_cast<cGameSaveDataBH*>(cGameSaveManager::findFromGooglePlayFileName(chosen.name, true));
    // No matching record, or one of another type, leads to the cloud-only record that create made.
    if (!target) target = mGameSaveData_IfCannotResolveMainOne.get();
    cGameSaveManager::setCurrentGameSaveIndex_GS(target, mGameSaveData_IfCannotResolveMainOne.get());
    // The fields are set before the open is asked for, since its answer is checked against them.
    mCurrentCloudRequest_GameSaveData = target;
    mCurrentCloudRequest_IsSaving = false;
    mCurrentCloudRequest_Name = chosen.name;
    services().openSavedGame({REQUEST_LOAD, chosen.name}, chosen.name,
                             [](const pf::ServiceRequestTag& t, bool ok, const pf::SavedGameInfo& opened) {
                                 if (mSpecificClassInstance) mSpecificClassInstance->onOpened(t, ok, opened);
                             });
}

void cAndroidGooglePlay::loadFailed(std::string_view text) {
    // The boxes are closed first; in the other order the closing would take the new error box away
    // with the wait box.
    closeMainPlayersMessages();
    errorBox(text);
}

void cAndroidGooglePlay::onRead(const pf::ServiceRequestTag& tag, bool ok, const std::vector<uint8_t>& bytes) {
    if (!isCurrentRequest(tag, "read")) return;
    cGameSaveDataBH* target = mCurrentCloudRequest_GameSaveData;
    if (!ok || !target) {
        cUtil::log("CLOUD LOAD - error");
        loadFailed(TEXT_CLOUDSAVE_LOADING_FAILED);
        return;
    }
    cUtil::log("CLOUD LOAD - got bytes!");
    closeMainPlayersMessages();
    waitBox(TEXT_CLOUDSAVE_LOADING_2);
    // Read into a scratch record over a fresh game: the slot takes the game only once all of it has been read.
    cGameSaveDataBH scratch(target->mIndexInContainer_, target->mIsGooglePlayGames_CLOUDONLY_Save);
    // The assignment on success replaces the whole record, so the name is carried over by hand.
    // The resolved flag is not, and the check after the assignment covers that.
    scratch.mAndroidGooglePlay_Filename = target->mAndroidGooglePlay_Filename;
    cResetManager::reset_PrepareForNewGame();
    pf::BinaryReader reader(bytes);
    if (scratch.load_BinaryContent(reader, false)) {
        *target = scratch;
        // The chosen cloud game is this record's from now on, so its later saves overwrite it.
        if (!target->mAndroidGooglePlay_HasFilenameBeenResolved || target->mAndroidGooglePlay_Filename.empty()) {
            // tag.name equals the chosen game's name here, because isCurrentRequest has compared
            // it with the current request.
            target->mAndroidGooglePlay_Filename = tag.name;
            target->mAndroidGooglePlay_HasFilenameBeenResolved = true;
        }
        cGameSaveManager::setCurrentGameSaveIndex_GS(target, mGameSaveData_IfCannotResolveMainOne.get());
        closeMainPlayersMessages();
        if (cWindow_MainMenu_GameSaveSlots* w = cWindow_MainMenu_GameSaveSlots::mSpecificClassInstance)
            w->state_Set(cWindow_MainMenu_GameSaveSlots::STATE_FADINGOUT_TO_ENTER_GAME);
        return;
    }
    // Whatever the reader set is undone as the slot list's first frame would, and the slot shows what its own
    // file holds again.
    cResetManager::reset_PrepareForNewGame();
    const int slot = target->mIndexInContainer_;
    // Only a record that really sits in the slot list has a file to go back to. The cloud-only
    // record skips this and just gets the error box.
    if (!target->mIsGooglePlayGames_CLOUDONLY_Save && cGameSaveManager::getSafe(slot) == target) {
        // Marks the header as not read before load_HeaderData is asked for it again.
        target->mHasHeaderBeenLoaded = false;
        cGameSaveManager::load_HeaderData(slot, true);
        cWindow_MainMenu_GameSaveSlots* w = cWindow_MainMenu_GameSaveSlots::mSpecificClassInstance;
        // The menu may be gone, and the index is checked against the button list before the cast
        // to size_t, where a negative value would turn into a huge one.
        if (w && slot >= 0 && slot < static_cast<int>(w->mButton_GaveSaveSlot.size()))
            w->sync_GameSaveToGUIButton(w->mButton_GaveSaveSlot[static_cast<size_t>(slot)],
                                        cGameSaveManager::playerEntity_Get(0, true), target);
    }
    loadFailed(TEXT_CLOUDSAVE_LOADING_FAILED_2);
}

// ---- Deleting ----

void cAndroidGooglePlay::DeleteGameData(const std::string& filename) {
    if (filename.empty()) return;
    // Deleting needs the opened game's info, so the name is opened first. Kind 0 is none of the
    // request kinds, and the callback neither checks the tag nor touches the current request, so a
    // save or load under way is not disturbed. If the open fails, nothing is deleted and nothing
    // is reported.
    services().openSavedGame({0, filename}, filename,
                             [](const pf::ServiceRequestTag&, bool ok, const pf::SavedGameInfo& opened) {
                                 if (ok) services().deleteSavedGame(opened);
                             });
}
