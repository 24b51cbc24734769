/*
 * Builds a small scene that steps through the drawn backgrounds and runs a beam against a strip of
 * ground. build() makes the camera, the background's renderer, the ledge and the craft, and leaves
 * the running to a driver component. The driver's onCreate() prepares the settings, the background
 * table and a main player, and its update() moves background and beam on. The ledge's layer number
 * is one of the settings filled in there, so the driver is added ahead of the ledge.
 */
#include "app/cDormantDemo.h"

#include <memory>
#include <optional>

#include "content/DBBackgroundBH.h"
#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "entities/cPlayer.h"
#include "platform/App.h"
#include "platform/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/Object.h"
#include "platform/Rigidbody.h"
#include "platform/Scenes.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"
#include "platform/Texture32.h"
#include "platform/Time.h"
#include "world/DBBackground.h"
#include "world/cUFOBeam.h"

namespace {

// Shows the background rows in turn and keeps the beam's mount flying.
class DormantDemoDriver : public pf::Component {
public:
    void onCreate() override {
        // Opened before the splash, so the game has built neither its settings nor its tables yet.
        cGameSettings::init();
        // update() takes a remainder by this total, so it must not stay 0. An existing table
        // object is filled in place; without one the driver makes its own, which lives as long as
        // the driver.
        if (DBBackground::mTotal == 0) {
            if (DBBackground::mInstance)
                DBBackground::mInstance->loadDatabase();
            else
                mTable.emplace().loadDatabase();
        }
        mSeat = std::make_unique<cPlayer>(0);
        cPlayer::mMainPlayer = mSeat.get();
    }
    void onDestroy() override {
        // The driver owns this player, so the shared pointer would dangle once it is gone. A main
        // player set by someone else in the meantime is left alone.
        if (cPlayer::mMainPlayer == mSeat.get()) cPlayer::mMainPlayer = nullptr;
    }
    void update() override {
        if (pf::Input::getKeyDown(pf::keys::Escape)) pf::App::quit(0);
        // Frames 0 to 59 show row 0 and frames 60 to 119 row 1; after the last row the remainder
        // leads back to row 0.
        const int row = static_cast<int>(mFrames++ / cDormantDemo::FRAMES_PER_BACKGROUND) % DBBackground::mTotal;
        if (DBBackground::getSafe(row) != cBackgroundManager::mCurrentBackground)
            cBackgroundManager::setBackground(DBBackground::getSafe(row), false);
        // Null until build() has attached the beam.
        if (mBeam) mBeam->updateManual(true);
    }
    cUFOBeam* mBeam = nullptr;

private:
    std::optional<DBBackgroundBH> mTable;
    std::unique_ptr<cPlayer> mSeat;
    int64_t mFrames = 0;
};

void build() {
    pf::Object* cam = pf::Object::create("Main Camera");
    auto* camera = cam->addComponent<pf::Camera>();
    camera->setOrthographicSize(5);
    // The view the background fills, as the game camera publishes it.
    cUtil::mOrmetH = 2 * camera->orthographicSize();
    // The orthographic size is half the height, so 5 gives a view 10 units high; at an aspect of
    // 1.6 it is 16 wide.
    cUtil::mOrmetW = cUtil::mOrmetH * camera->aspect();

    pf::Object* background = pf::Object::create("BackgroundSpriteRenderer");
    background->addComponent<pf::SpriteRenderer>()->setSortingOrder(-1000);
    auto* driver = pf::Object::create("dormantDemo")->addComponent<DormantDemoDriver>();

    // A ledge of ground four units below the beam's top.
    static auto white = pf::Texture32::create(16, 16, {255, 255, 255, 255});
    // 16 pixels at 16 per unit make a sprite one unit across, so an object's scale is also its
    // size in units. The statics are made once and shared by later builds of the scene.
    static pf::Sprite* square = white->createSprite({0, 0, 16, 16}, {0.5f, 0.5f}, 16, "demoSquare");
    static pf::Sprite* beamSprite = white->createSprite({0, 0, 16, 16}, {0.5f, 1}, 16, "demoBeam");
    pf::Object* ground = pf::Object::create("ground");
    ground->setLayer(cGameSettings::LAYER_TERRAIN_WALL);
    ground->setPosition({2, -3.5f});
    ground->setLocalScale({6, 1});
    ground->addComponent<pf::SpriteRenderer>(square)->setColor({90, 70, 50, 255});
    ground->addComponent<pf::Rigidbody>(pf::BodyType::Static);
    ground->addComponent<pf::BoxCollider>(pf::Vec2{1, 1});

    pf::Object* craft = pf::Object::create("ufoBeam");
    craft->setPosition({2, 1.5f});
    craft->addComponent<pf::SpriteRenderer>(square)->setColor({150, 160, 180, 255});
    pf::Object* beam = pf::Object::create("beam", craft);
    // The craft's centre is at 1.5, which puts the beam's top at 1. The ledge is one unit high
    // round -3.5, so its surface lies at -3.
    beam->setLocalPosition({0, -0.5f});
    beam->addComponent<pf::SpriteRenderer>(beamSprite)->setColor({140, 255, 190, 150});
    driver->mBeam = craft->addComponent<cUFOBeam>();
    driver->mBeam->setShouldBeOn(true);
}

} // namespace

void cDormantDemo::registerScene() {
    pf::Scenes::registerScene(SCENE_NAME, build);
}
