// The game itself, run in this process through splash, main menu and into the game: a throb and a slow
// motion started in the game zoom the drawn world in, and the creatures of the map have their formula health. The three
// pictures (before, at the throb's peak, in the slow motion) are written beside the test binary for a person to look
// at.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../platform/TempFolder.h"
#include "app/cCore.h"
#include "app/cCoreScenes.h"
#include "core/cGameSettings.h"
#include "entities/cEntityData.h"
#include "entities/cEntityPlaceholder.h"
#include "platform/App.h"
#include "platform/Camera.h"
#include "platform/Component.h"
#include "platform/Files.h"
#include "platform/Object.h"
#include "platform/Renderer.h"
#include "platform/Resources.h"
#include "platform/Scenes.h"
#include "platform/Texture32.h"
#include "platform/Time.h"
#include "rules/cAction.h"
#include "rules/cActionManager.h"
#include "support/GameRun.h"
#include "world/cCamera.h"

namespace {

constexpr int FRAME_PLAIN = 240 + testsupport::NEW_GAME_SHIFT;
constexpr int FRAME_THROB = FRAME_PLAIN + 1;                    // 0.1 at 0.35 per second: the peak after 18 frames
constexpr int FRAME_THROB_SHOT = FRAME_THROB + 18;              // the picture of the frame before
constexpr int FRAME_SLOWMO = 330 + testsupport::NEW_GAME_SHIFT; // long after the throb came back
constexpr int FRAME_SLOWMO_SHOT = FRAME_SLOWMO + 20;

struct Shot {
    std::string file;
    float orthoSize = 0;
    bool inGame = false;
};

// What the run saw; the driver dies with the run's objects.
struct Seen {
    Shot plain, throb, slowMo;
    bool slowMoStarted = false;
    // The records of the map the game entered: (body level, health) of each.
    std::vector<std::pair<int, float>> creatures;
};
Seen gSeen;

// Asks for the zooms the way the game does and saves the frames, frame by frame.
class ZoomDriver : public pf::Component {
public:
    Shot &plain = gSeen.plain, &throb = gSeen.throb, &slowMo = gSeen.slowMo;
    bool& slowMoStarted = gSeen.slowMoStarted;

    void update() override {
        const int64_t f = pf::Time::frameCount();
        if (f == FRAME_PLAIN) {
            take(plain, "camera_zoom_plain.png");
            for (int i = 0; i < cEntityPlaceholder::mStaticArrayTotal; i++)
                if (const cEntityPlaceholder* p = cEntityPlaceholder::mStaticArray[static_cast<size_t>(i)];
                    p && p->mEntityData && !p->mCharacterData)
                    gSeen.creatures.emplace_back(p->mEntityData->mLevel, p->mCurrentHP);
        }
        if (f == FRAME_THROB) cCamera::zoom_RequestThrob(1);
        if (f == FRAME_THROB_SHOT) take(throb, "camera_zoom_throb.png");
        if (f == FRAME_SLOWMO) {
            auto a = cAction::crSlowMo(0.5f, 0.5f, 3.0f, nullptr);
            slowMoStarted =
                cActionManager::processAction(a.get(), nullptr, nullptr, nullptr, 1, nullptr, nullptr, nullptr);
        }
        if (f == FRAME_SLOWMO_SHOT) take(slowMo, "camera_zoom_slowmo.png");
    }

private:
    // The picture is of the last frame drawn, whose zoom the camera holds until its after-frame update.
    void take(Shot& s, const char* name) {
        s.file = testsupport::runShotPath(name);
        s.orthoSize = cCamera::mCameraComponent ? cCamera::mCameraComponent->orthographicSize() : 0;
        s.inGame = cCore::mAppState_QuickBool_IsInGame && cCamera::mInstance && cCamera::mInstance->mHasFullyInited;
        pf::Renderer::saveScreenshot(s.file);
    }
};

std::shared_ptr<pf::Texture32> loadPng(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return pf::Texture32::fromPng(png);
}

int differingPixels(const pf::Texture32& a, const pf::Texture32& b) {
    int n = 0;
    for (size_t i = 0; i < a.storage().size() && i < b.storage().size(); i++) {
        const pf::Color32 p = a.storage()[i], q = b.storage()[i];
        if (p.r != q.r || p.g != q.g || p.b != q.b) n++;
    }
    return n;
}

} // namespace

TEST(CameraZoomRun, ThrobAndSlowMotionZoomTheDrawnWorldIn) {
    TempFolder dir;
    testsupport::GameRun run;
    run.dataDir = dir / "data";
    run.frames = FRAME_SLOWMO_SHOT + 2;
    run.keepNewGameStart = true;
    run.onStart = [] {
        pf::Object* o = pf::Object::create("ZoomDriver");
        o->setKeepAcrossScenes(true);
        o->addComponent<ZoomDriver>();
    };
    const int rc = testsupport::runGame(run, {});
    ASSERT_EQ(rc, 0);
    const Seen* driver = &gSeen;
    ASSERT_TRUE(driver->plain.inGame && driver->throb.inGame && driver->slowMo.inGame);
    EXPECT_TRUE(driver->slowMoStarted);
    EXPECT_NEAR(driver->throb.orthoSize, driver->plain.orthoSize - cCamera::ZOOM_BASETHROBAMOUNT, 1e-3f);
    EXPECT_NEAR(driver->slowMo.orthoSize, driver->plain.orthoSize - cCamera::ZOOM_BASESLOWMOAMOUNT, 1e-3f);
    auto plain = loadPng(driver->plain.file), throb = loadPng(driver->throb.file),
         slowMo = loadPng(driver->slowMo.file);
    ASSERT_TRUE(plain && throb && slowMo);
    // A zoomed world moves almost every edge on screen; the standing hero alone would change a few pixels.
    const int total = plain->width() * plain->height();
    EXPECT_GT(differingPixels(*plain, *throb), total / 50);
    EXPECT_GT(differingPixels(*plain, *slowMo), total / 50);

    // The creatures of the first map have the health formula's value for their level (no difficulty record,
    // no hard mode), not the body table's raw default.
    ASSERT_FALSE(driver->creatures.empty());
    for (auto [level, hp] : driver->creatures)
        EXPECT_EQ(hp, static_cast<float>(static_cast<int>(50.0f + static_cast<float>(level * level) * 1.7f)))
            << "level " << level;
}
