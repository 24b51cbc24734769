/*
 * Builds a small demo scene of coloured squares, a UI panel with text and a click sound. One white
 * square sprite, held by the driver component on the root object, serves all the sprite renderers
 * and the panel image, each with its own colour and size. The driver then runs every update,
 * moving one square and watching for Escape. registerScene hands the builder function to the scene
 * list under the demo's name.
 */
#include "platform/demo/PlatformDemo.h"

#include "platform/App.h"
#include "platform/AudioSource.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Label.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Scenes.h"
#include "platform/SortingLayers.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"
#include "platform/Texture32.h"
#include "platform/Time.h"

#include <cmath>
#include <memory>

namespace {

// Owns the demo's drawn-in-code texture and sprite, quits on Escape, and moves one sprite so a window shows the
// loop is alive.
class DemoDriver : public pf::Component {
public:
    int executionOrder() const override { return -1000; }
    void onCreate() override {
        mTexture = pf::Texture32::create(16, 16, {255, 255, 255, 255});
        mSquare.name = "demoSquare";
        mSquare.texture = mTexture.get();
        // 16 pixels at 16 pixels per unit make the square one unit wide, so an object's scale is
        // also its size in units: the ground's {14, 4} is 14 by 4.
        mSquare.w = mSquare.h = 16;
        mSquare.pixelsPerUnit = 16;
    }
    void update() override {
        if (pf::Input::getKeyDown(pf::keys::Escape)) pf::App::quit(0);
        // The x position swings between -2 and 2, one full swing in about 3.14 s of scaled time,
        // so a time scale of 0 stops it. mMover is null until buildScene has made the yellow
        // square.
        if (mMover) mMover->setLocalPosition({std::sin(float(pf::Time::time()) * 2.0f) * 2.0f, 0.5f});
    }
    pf::Sprite* square() { return &mSquare; }
    pf::Object* mMover = nullptr;

private:
    // The sprite holds only a raw pointer to the texture, so this reference must last as long as
    // the sprite is drawn.
    std::shared_ptr<pf::Texture32> mTexture;
    pf::Sprite mSquare;
};

pf::Object* makeSprite(pf::Sprite* sprite, const char* name, const char* layer, int order, pf::Vec2 pos, pf::Vec2 size,
                       pf::Color32 color) {
    pf::Object* o = pf::Object::create(name);
    o->setLocalPosition(pos);
    o->setLocalScale(size);
    auto* r = o->addComponent<pf::SpriteRenderer>(sprite);
    r->setSortingLayer(layer);
    r->setSortingOrder(order);
    r->setColor(color);
    return o;
}

pf::Object* makeUi(pf::Object* parent, const char* name, pf::Vec2 anchoredPos, pf::Vec2 size) {
    pf::Object* o = pf::Object::create(name, parent);
    auto* rt = o->addComponent<pf::RectTransform>();
    // Both anchors are the same point, so the size delta is the element's whole size.
    rt->setAnchors({0.5f, 0}, {0.5f, 0});
    rt->setAnchoredPosition(anchoredPos);
    rt->setSizeDelta(size);
    return o;
}

void buildScene() {
    pf::SortingLayers::set({"Background", "Characters", "Foreground"});

    pf::Object* root = pf::Object::create("PlatformDemo");
    auto* driver = root->addComponent<DemoDriver>();
    // Points into the driver component, so the driver must outlive everything below that draws
    // with this sprite.
    pf::Sprite* sq = driver->square();

    pf::Object* cam = pf::Object::create("Main Camera");
    auto* camera = cam->addComponent<pf::Camera>();
    camera->setOrthographicSize(5);
    camera->setBackgroundColor({20, 24, 40, 255});

    // Layers decide first, then orders: the blue square sits under the red one though it is made later.
    makeSprite(sq, "ground", "Background", 0, {0, -1}, {14, 4}, {60, 140, 70, 255});
    makeSprite(sq, "red", "Characters", 2, {-1, 0}, {2, 2}, {220, 60, 50, 255});
    makeSprite(sq, "blue", "Characters", 1, {0, 0.5f}, {2, 2}, {60, 100, 230, 255});
    driver->mMover = makeSprite(sq, "yellow", "Characters", 3, {0, 0.5f}, {1, 1}, {240, 210, 60, 255});
    // The layer outranks the order, so -5 in Foreground still draws over 3 in Characters. Alpha
    // 110 of 255, about 43%, lets the squares behind show through.
    makeSprite(sq, "mist", "Foreground", -5, {1.5f, 0}, {3, 3}, {255, 255, 255, 110});

    pf::Object* canvasObj = pf::Object::create("Canvas");
    auto* canvas = canvasObj->addComponent<pf::Canvas>();
    canvas->referenceResolution = {1280, 720};
    pf::Object* panel = makeUi(canvasObj, "Panel", {0, 90}, {560, 120});
    panel->addComponent<pf::Image>(sq)->setColor({30, 30, 30, 200});
    pf::Object* label = makeUi(panel, "Label", {0, 0}, {520, 100});
    // The anchors above are bottom-centre of the parent; the label fills its panel instead.
    auto* labelRt = label->getComponent<pf::RectTransform>();
    labelRt->setAnchors({0, 0}, {1, 1});
    // With the anchors at opposite corners the delta is added to the parent's size: 560 - 40 by
    // 120 - 20 gives 520 by 100, a margin of 20 at the sides and 10 above and below.
    labelRt->setSizeDelta({-40, -20});
    labelRt->setAnchoredPosition({0, 0});
    auto* text = label->addComponent<pf::Label>("<color=#FFD966>Lorwyck</color> 你好\n<size=60%>"
                                                "<color=#80C0FFFF>Escape quits</color></size>");
    text->setFontSize(40);
    text->align = pf::TextAlign::Center;
    text->verticalAlign = pf::TextVAlign::Middle;

    auto* sound = root->addComponent<pf::AudioSource>();
    sound->setClip("Audio/SFX/gui_ButtonClick2");
    sound->play();
}

} // namespace

void PlatformDemo::registerScene() {
    pf::Scenes::registerScene(SCENE_NAME, buildScene);
}
