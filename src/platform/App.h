#pragma once

#include <array>
#include <atomic>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace pf {

struct AppOptions {
    bool headless = false;
    int frames = -1; // -1 = until quit
    std::string dataDir;
    std::string resourcesDir; // default: "resources" next to the executable
    std::string inputScript;
    std::string screenshotFile;
    int screenshotFrame = -1; // frame numbers count from 0, like Time::frameCount()
    std::string logFile;
    std::string frameTimesFile;
    uint64_t seed = 0;
    bool seedSet = false;
    bool phone = false; // --platform phone
    int windowWidth = 1280;
    int windowHeight = 720;
};

// What parseCommandLineFull found: options, or an exit code when the run should stop (--help, bad option).
struct CommandLine {
    AppOptions options;
    bool exit = false;
    int exitCode = 0;
};

// Parses the lorwyck options (CLI11). --help prints and asks for exit 0; a bad option prints and asks for exit 2.
// moreOptionsHelp: the options the entry point takes out before this parse, shown at the end of --help.
CommandLine parseCommandLineFull(int argc, char** argv, const std::string& moreOptionsHelp = {});
// The folder of the running executable (from /proc/self/exe), ending without a slash.
std::string executableDir();

// The frame loop. Each frame: events into Input; the fixed steps the elapsed time owes (at most 8), each
// = physics step hook, contact dispatch hook, fixedUpdate of every component; update; lateUpdate; render;
// destroyed objects removed; a requested scene change happens last.
class App {
public:
    App() = delete;

    // Inits SDL (dummy drivers headless), window, renderer; runs onStart (it registers scenes and loads the first
    // one); runs frames until quit() or --frames; returns the exit code.
    static int run(const AppOptions& options, std::function<void()> onStart);
    static void quit(int exitCode = 0);
    // Opens the --log file (started afresh) unless it is open already; one error line when it cannot be.
    // The entry point calls it straight after parsing, so the file holds the run from its first line.
    static bool openLogFile(const std::string& path);
    // What a run ends with when a screenshot, log or frame-time file it was asked for could not be written.
    static constexpr int OutputFailedExitCode = 4;
    static bool quitRequested() { return sQuit; }
    // A buffer of megabytes was let go (a decoded map picture): the allocator would keep its pages for good, so a
    // few frames on they go back to the system, as they do once a scene settles.
    static void returnFreedMemorySoon() { sReturnFreedSoon = true; }
    static bool isHeadless() { return sOptions.headless; }
    static const AppOptions& options() { return sOptions; }

    // The name of the state the game is in ("splash", "mainmenu", "game"), written beside each frame's figures in
    // the --log-frame-times file so the states' frames can be read apart. The name at a frame's start counts.
    static void setFrameStateName(const char* name) { sFrameStateName = name && *name ? name : "-"; }
    static const char* frameStateName() { return sFrameStateName; }
    // Something the frame did that its figures should be read beside (a save taken, "save"): written after the
    // frame's figures in the --log-frame-times file, several joined by commas; unmarked frames have no such
    // column. The text must be a literal (it is kept until the frame's line is written).
    static void markFrame(const char* what) {
        if (!what || !*what) return;
        for (const char*& m : sFrameMarks) {
            if (m == what) return;
            if (!m) {
                m = what;
                return;
            }
        }
    }

    // The frame rate a windowed run holds itself to (the phone's battery saver sets 30, else 60); 0 leaves the
    // pace to the display. Headless runs always step 1/60 s as fast as they can.
    static void setTargetFrameRate(int framesPerSecond) {
        sTargetFrameRate = framesPerSecond < 0 ? 0 : framesPerSecond;
    }
    static int targetFrameRate() { return sTargetFrameRate; }

    static void setPhysicsStepHook(std::function<void(float)> hook) { sPhysicsStep = std::move(hook); }
    static void setContactDispatchHook(std::function<void()> hook) { sContactDispatch = std::move(hook); }
    // Called after the first scene's builder: services that need the window (audio) hang here too.
    static SDL_Window* window() { return sWindow; }
    static SDL_Renderer* renderer() { return sRenderer; }
    static int width() { return sWidth; }
    static int height() { return sHeight; }

    // ---- Tests ----
    // Headless state without SDL video: Time, Input, objects, scenes reset; options as given.
    static void initHeadlessForTest(const AppOptions& options = {});
    // n frames of exactly 1/60 s each (no rendering unless a renderer exists).
    static void runFrames(int n);
    // One frame of the given length (seconds, before time scale). Returns the fixed steps it ran.
    static int runFrame(float unscaledDt);
    // Replays this script from the next frame on (as --input-script does). False with the error on a bad line.
    static bool setInputScript(const std::string& text, const std::string& sourceName, std::string& error);
    // A test's own player: called each frame with its number after that frame's SDL and script events and before
    // anything reads them, so the keys and mouse it sets reach the game exactly as a device's do. Survives run()
    // (set it before); cleared by shutdownForTest or an empty function.
    static void setInputFeed(std::function<void(int64_t)> feed) { sInputFeed = std::move(feed); }
    static int lastFixedSteps() { return sLastFixedSteps; }
    static double fixedAccumulator() { return sAccumulator; }
    // Drops everything the tests made (objects, scenes, templates, hooks).
    static void shutdownForTest();

    static constexpr int MaxFixedStepsPerFrame = 8;
    static constexpr float HeadlessFrameSeconds = 1.0f / 60.0f;

private:
    static bool initSdl();
    static void shutdownSdl();
    static void pollEvents();
    static void render();
    static void takeScreenshot(const std::string& file);

    inline static AppOptions sOptions;
    inline static std::atomic<bool> sReturnFreedSoon{false};
    inline static bool sQuit = false;
    inline static int sExitCode = 0;
    inline static std::function<void(float)> sPhysicsStep;
    inline static std::function<void()> sContactDispatch;
    inline static std::function<void(int64_t)> sInputFeed;
    inline static SDL_Window* sWindow = nullptr;
    inline static SDL_Renderer* sRenderer = nullptr;
    inline static SDL_Surface* sSurface = nullptr;
    inline static int sWidth = 1280;
    inline static int sHeight = 720;
    inline static double sAccumulator = 0;
    inline static int sLastFixedSteps = 0;
    inline static double sLastUpdateMs = 0;
    inline static double sLastRenderMs = 0;
    inline static const char* sFrameStateName = "-";
    inline static std::array<const char*, 4> sFrameMarks{};
    inline static int sTargetFrameRate = 0;
};

} // namespace pf
