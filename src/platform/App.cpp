#include "platform/App.h"

#include <filesystem>

#include "platform/Files.h"
#include "platform/GameServices.h"

#include "platform/Audio.h"
#include "platform/Input.h"
#include "platform/InputScript.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "platform/RichText.h"
#include "platform/Scenes.h"
#include "platform/Templates.h"
#include "platform/Time.h"

#include "platform/Renderer.h"

#include <CLI/CLI.hpp>
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace pf {

namespace {
InputScript gScript;
bool gHaveScript = false;
std::FILE* gFrameTimes = nullptr;
bool gScreenshotTaken = false;
// A screenshot, log or frame-time file asked for and not written: the run says so and does not end in success.
bool gOutputFailed = false;
} // namespace

// A scene's first frames load what it needs and free what the loading read; by then the allocator holds
// megabytes of free pages that it would keep for good, and they go back to the system.
constexpr int64_t SCENE_SETTLED_FRAMES = 120;
static int64_t sReturnFreedAtFrame = -1;
constexpr int64_t RETURN_FREED_SOON_FRAMES = 30;
static int64_t sReturnFreedSoonAtFrame = -1;

static void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// Buffers from 4 MiB up get pages of their own, handed back when freed. Left to itself the allocator raises that
// bar to the biggest buffer freed so far: the window atlas's decoded pixels (12 MB) lift it, and from then on
// everything under it lands in the heap, whose freed pages stay resident. Kept above a 1280 x 720 screen's
// buffers, which are copied every frame and copy slower between pages of their own (the menu frame measured
// 1.7 ms with them in the heap, 2.8 ms apart).
static void fixBigBufferThreshold() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 4 * 1024 * 1024);
#endif
}

std::string executableDir() {
    char buf[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
    if (n <= 0) return ".";
    std::string p(buf, size_t(n));
    size_t slash = p.rfind('/');
    return slash == std::string::npos ? std::string(".") : p.substr(0, slash);
}

CommandLine parseCommandLineFull(int argc, char** argv, const std::string& moreOptionsHelp) {
    CommandLine out;
    AppOptions& o = out.options;
    CLI::App cli{"Lorwyck"};
    if (!moreOptionsHelp.empty()) cli.footer(moreOptionsHelp);
    std::string screenshot;
    std::string platform = "pc";
    int64_t seed = 0;
    cli.add_flag("--headless", o.headless, "No window and no sound; every frame is exactly 1/60 s");
    cli.add_option("--frames", o.frames, "Quit after this many frames (0 or more; without it the game runs until quit)")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--data-dir", o.dataDir, "Folder for saves and settings");
    cli.add_option("--resources", o.resourcesDir, "The resource pack folder");
    cli.add_option("--input-script", o.inputScript, "Replay timed input from this file");
    cli.add_option("--screenshot", screenshot, "N:FILE.png renders frame N (counted from 0) into a PNG");
    cli.add_option("--seed", seed, "Seed of the engine's random generator (a 32-bit number)");
    cli.add_option("--log", o.logFile, "Copy the developer log to this file");
    cli.add_option("--log-frame-times", o.frameTimesFile,
                   "Write each frame's number, update and render milliseconds and the state it ran in");
    cli.add_option("--platform", platform, "pc or phone")->check(CLI::IsMember({"pc", "phone"}));
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        out.exit = true;
        // --help is a success; any bad option is exit code 2.
        out.exitCode = cli.exit(e) == 0 ? 0 : 2;
        return out;
    }
    o.phone = platform == "phone";
    if (cli.count("--seed")) {
        // The generator takes 32 bits; a larger seed would be cut without a word and name another run.
        if (seed < int64_t(INT32_MIN) || seed > int64_t(UINT32_MAX)) {
            std::fprintf(stderr, "--seed: %lld does not fit in 32 bits\n", (long long)seed);
            out.exit = true;
            out.exitCode = 2;
            return out;
        }
        o.seedSet = true;
        o.seed = uint64_t(seed);
    }
    if (!screenshot.empty()) {
        size_t colon = screenshot.find(':');
        char* end = nullptr;
        errno = 0;
        long long frame = colon == std::string::npos ? -1 : std::strtoll(screenshot.c_str(), &end, 10);
        if (colon == std::string::npos || end != screenshot.c_str() + colon || errno == ERANGE || frame < 0 ||
            frame > INT_MAX || colon + 1 >= screenshot.size()) {
            std::fprintf(stderr, "--screenshot: expected N:FILE.png, got \"%s\"\n", screenshot.c_str());
            out.exit = true;
            out.exitCode = 2;
            return out;
        }
        o.screenshotFrame = int(frame);
        o.screenshotFile = screenshot.substr(colon + 1);
    }
    if (o.resourcesDir.empty()) o.resourcesDir = executableDir() + "/resources";
    return out;
}

void App::quit(int exitCode) {
    sQuit = true;
    sExitCode = exitCode;
}

bool App::initSdl() {
    if (sOptions.headless) {
        // Before SDL_Init: the drivers are chosen there.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    if (!sOptions.headless && !std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") &&
        !std::getenv("WAYLAND_DISPLAY")) {
        // SDL would fall back to a driver with no window anyone sees (or none at all) and the run would go on
        // blind; say why in one line instead.
        logError("No display to open the game's window on (neither DISPLAY nor WAYLAND_DISPLAY is set); run with "
                 "--headless to play without one");
        return false;
    }
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        if (sOptions.headless)
            logError(fmt::format("SDL_Init failed: {}", SDL_GetError()));
        else
            logError(fmt::format("No display to open the game's window on ({}); run with --headless to play without "
                                 "one",
                                 SDL_GetError()));
        return false;
    }
    // Sound is optional: a machine without an audio device still plays, silently.
    Audio::init();
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
        logWarning(fmt::format("IMG_Init(PNG) failed: {}", IMG_GetError()));

    sWidth = sOptions.windowWidth;
    sHeight = sOptions.windowHeight;
    if (sOptions.headless) {
        // The software renderer draws into memory, so screenshots work without any display.
        sSurface = SDL_CreateRGBSurfaceWithFormat(0, sWidth, sHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!sSurface) {
            logError(fmt::format("Could not make the headless surface: {}", SDL_GetError()));
            return false;
        }
        sRenderer = SDL_CreateSoftwareRenderer(sSurface);
    } else {
        sWindow = SDL_CreateWindow("Lorwyck", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, sWidth, sHeight,
                                   SDL_WINDOW_RESIZABLE);
        if (!sWindow) {
            logError(fmt::format("Could not open the window: {}", SDL_GetError()));
            return false;
        }
        sRenderer = SDL_CreateRenderer(sWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!sRenderer) sRenderer = SDL_CreateRenderer(sWindow, -1, SDL_RENDERER_SOFTWARE);
        SDL_StartTextInput();
    }
    if (!sRenderer) {
        logError(fmt::format("Could not make a renderer: {}", SDL_GetError()));
        return false;
    }
    SDL_RenderSetLogicalSize(sRenderer, 0, 0);
    SDL_SetRenderDrawBlendMode(sRenderer, SDL_BLENDMODE_BLEND);
    Input::setScreenSize(sWidth, sHeight);
    // Headless, the surface is ours: the off-screen targets share its format and are copied straight into it.
    Renderer::init(sRenderer, sWidth, sHeight, SDL_PIXELFORMAT_ARGB8888, sSurface);
    return true;
}

void App::shutdownSdl() {
    Input::closeControllers();
    if (sRenderer) Renderer::shutdown();
    if (sRenderer) SDL_DestroyRenderer(sRenderer);
    if (sSurface) SDL_FreeSurface(sSurface);
    if (sWindow) SDL_DestroyWindow(sWindow);
    sRenderer = nullptr;
    sSurface = nullptr;
    sWindow = nullptr;
    // Clips go before the mixer and long before static destruction, whose order across statics is not ours.
    Audio::clearCache();
    Audio::shutdown();
    // Fonts were opened on first use; close them and the font library with the rest.
    RichText::reset();
    if (TTF_WasInit()) TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

void App::pollEvents() {
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            quit(0);
        } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            sWidth = e.window.data1;
            sHeight = e.window.data2;
            Input::setScreenSize(sWidth, sHeight);
            Renderer::resize(sWidth, sHeight);
        }
        Input::handleSdlEvent(e);
    }
}

void App::render() {
    if (!sRenderer) return;
    Renderer::renderFrame();
    if (sOptions.screenshotFrame >= 0 && Time::frameCount() == sOptions.screenshotFrame && !gScreenshotTaken) {
        takeScreenshot(sOptions.screenshotFile);
        gScreenshotTaken = true;
    }
    SDL_RenderPresent(sRenderer);
}

void App::takeScreenshot(const std::string& file) {
    if (Renderer::saveScreenshot(file))
        logInfo(fmt::format("Screenshot of frame {} written to \"{}\"", Time::frameCount(), file));
    else
        gOutputFailed = true;
}

bool App::openLogFile(const std::string& path) {
    if (path.empty() || logFilePath() == path) return true;
    if (setLogFile(path)) return true;
    logError(fmt::format("Cannot open the log file \"{}\"", path));
    return false;
}

int App::runFrame(float unscaledDt) {
    const char* stateName = sFrameStateName;
    Stopwatch updateWatch;
    updateWatch.start();
    Time::beginFrame(unscaledDt);
    // The platform services answer between frames, before anything of this frame has run.
    GameServices::pumpIfMade();
    Object::beginFrame();
    Input::beginFrame();
    pollEvents();
    if (gHaveScript) gScript.apply(Time::frameCount());
    if (sInputFeed) sInputFeed(Time::frameCount());
    Input::endEvents(unscaledDt);

    // Physics runs on scaled time in whole fixed steps; what is left carries to the next frame.
    const double fixed = Time::fixedDeltaTime();
    sAccumulator += Time::deltaTime();
    int steps = 0;
    // The epsilon keeps 0.04 s from counting as 1.999... steps.
    while (sAccumulator + 1e-7 >= fixed && steps < MaxFixedStepsPerFrame) {
        Time::setInFixedStep(true);
        if (sPhysicsStep) sPhysicsStep(float(fixed));
        if (sContactDispatch) sContactDispatch();
        Object::runFixedUpdate();
        Time::setInFixedStep(false);
        sAccumulator -= fixed;
        ++steps;
    }
    // A long frame (a stall, a breakpoint) is not paid back over the next frames.
    if (sAccumulator >= fixed || sAccumulator < 0) sAccumulator = 0;
    sLastFixedSteps = steps;

    Object::runUpdate();
    Object::runLateUpdate();
    updateWatch.stop();

    Stopwatch renderWatch;
    renderWatch.start();
    render();
    renderWatch.stop();

    Stopwatch endWatch;
    endWatch.start();
    Object::sweepDestroyed();
    if (Scenes::processPendingLoad()) sReturnFreedAtFrame = Time::frameCount() + SCENE_SETTLED_FRAMES;
    // Not in the frame that freed them: that is often a map's first, busy already, and handing pages back takes
    // a millisecond or two.
    if (sReturnFreedSoon.exchange(false) && sReturnFreedSoonAtFrame < Time::frameCount())
        sReturnFreedSoonAtFrame = Time::frameCount() + RETURN_FREED_SOON_FRAMES;
    if (Time::frameCount() == sReturnFreedAtFrame || Time::frameCount() == sReturnFreedSoonAtFrame) returnFreedMemory();
    endWatch.stop();

    sLastUpdateMs = updateWatch.elapsedMsPrecise() + endWatch.elapsedMsPrecise();
    sLastRenderMs = renderWatch.elapsedMsPrecise();
    // The UI's part of the render goes after the state, the frame's marks last, so readers of the first columns
    // read on as before.
    std::string marks;
    for (const char*& m : sFrameMarks) {
        if (!m) break;
        marks += (marks.empty() ? " " : ",");
        marks += m;
        m = nullptr;
    }
    if (gFrameTimes && std::fprintf(gFrameTimes, "%lld %.3f %.3f %s %.3f%s\n", (long long)Time::frameCount(),
                                    sLastUpdateMs, sLastRenderMs, stateName, Renderer::lastUiMs(), marks.c_str()) < 0) {
        logError(
            fmt::format("Cannot write the frame-time log \"{}\": {}", sOptions.frameTimesFile, std::strerror(errno)));
        std::fclose(gFrameTimes);
        gFrameTimes = nullptr;
        gOutputFailed = true;
    }
    return steps;
}

int App::run(const AppOptions& options, std::function<void()> onStart) {
    sOptions = options;
    sQuit = false;
    sExitCode = 0;
    sAccumulator = 0;
    gScreenshotTaken = false;
    sFrameStateName = "-";
    sFrameMarks.fill(nullptr);
    gOutputFailed = false;
    sReturnFreedAtFrame = -1;
    sReturnFreedSoon = false;
    sReturnFreedSoonAtFrame = -1;
    fixBigBufferThreshold();
    // A run given a seed draws the same numbers whether it is the process's first run or a later one.
    if (sOptions.seedSet) Random::global().seed(int32_t(sOptions.seed));
    // Usually opened already by the entry point, so the lines before the run are in it too.
    if (!openLogFile(sOptions.logFile)) gOutputFailed = true;
    {
        // Every save and settings write would fail one by one; say once why.
        std::error_code ec;
        const std::string data = Files::dataDir();
        if (std::filesystem::exists(data, ec) && !std::filesystem::is_directory(data, ec))
            logWarning(
                fmt::format("Files: the data folder \"{}\" is a file, not a folder; nothing can be saved", data));
    }

    // The whole script is checked before anything starts, so a typo never runs half a test.
    gHaveScript = false;
    if (!sOptions.inputScript.empty()) {
        std::string error;
        if (!gScript.loadFile(sOptions.inputScript, error)) {
            logError(error);
            setLogFile("");
            return 3;
        }
        gHaveScript = true;
    }
    if (!sOptions.frameTimesFile.empty()) {
        gFrameTimes = std::fopen(sOptions.frameTimesFile.c_str(), "w");
        if (!gFrameTimes) {
            logError(fmt::format("Cannot write the frame-time log \"{}\"", sOptions.frameTimesFile));
            gOutputFailed = true;
        }
    }

    Time::reset();
    Input::reset();
    if (!initSdl()) {
        shutdownSdl();
        return 1;
    }
    if (sOptions.headless) logInfo("Headless run");

    if (onStart) onStart();
    Scenes::processPendingLoad();

    uint64_t lastNs = ticksNs();
    int64_t frame = 0;
    while (!sQuit && (sOptions.frames < 0 || frame < sOptions.frames)) {
        float dt = HeadlessFrameSeconds;
        if (!sOptions.headless) {
            uint64_t now = ticksNs();
            dt = float(double(now - lastNs) / 1e9);
            lastNs = now;
            // The first frame and frames after a stall get a sane length.
            if (frame == 0 || dt <= 0) dt = HeadlessFrameSeconds;
            if (dt > 1.0f / 3.0f) dt = 1.0f / 3.0f;
        }
        runFrame(dt);
        ++frame;
        if (!sOptions.headless && sTargetFrameRate > 0) {
            // Wait out what is left of the frame's share of a second.
            const uint64_t frameNs = 1000000000ull / uint64_t(sTargetFrameRate);
            const uint64_t spent = ticksNs() - lastNs;
            if (spent + 1000000ull < frameNs) SDL_Delay(Uint32((frameNs - spent) / 1000000ull));
        }
    }
    if (sOptions.screenshotFrame >= 0 && !gScreenshotTaken)
        logWarning(fmt::format("The run ended before frame {}; no screenshot written", sOptions.screenshotFrame));

    Object::destroyAllNow();
    shutdownSdl();
    // A save made just before quitting reaches the disk whole, its rename included.
    Files::waitForFolderFlushes();
    if (gFrameTimes) {
        // Buffered lines meet a full device only here.
        if (std::fflush(gFrameTimes) != 0 || std::ferror(gFrameTimes)) {
            logError(fmt::format("Cannot write the frame-time log \"{}\": {}", sOptions.frameTimesFile,
                                 std::strerror(errno)));
            gOutputFailed = true;
        }
        std::fclose(gFrameTimes);
        gFrameTimes = nullptr;
    }
    gHaveScript = false;
    if (logFileFailed()) gOutputFailed = true;
    setLogFile("");
    if (gOutputFailed && sExitCode == 0) sExitCode = OutputFailedExitCode;
    return sExitCode;
}

void App::initHeadlessForTest(const AppOptions& options) {
    shutdownForTest();
    sOptions = options;
    sOptions.headless = true;
    Time::reset();
    Input::reset();
}

bool App::setInputScript(const std::string& text, const std::string& sourceName, std::string& error) {
    gHaveScript = gScript.parse(text, sourceName, error);
    return gHaveScript;
}

void App::runFrames(int n) {
    for (int i = 0; i < n && !sQuit; ++i)
        runFrame(HeadlessFrameSeconds);
}

void App::shutdownForTest() {
    Object::destroyAllNow();
    Scenes::reset();
    Templates::reset();
    sPhysicsStep = {};
    sContactDispatch = {};
    sInputFeed = {};
    sQuit = false;
    sExitCode = 0;
    sAccumulator = 0;
    sLastFixedSteps = 0;
    gHaveScript = false;
    gScreenshotTaken = false;
}

} // namespace pf
