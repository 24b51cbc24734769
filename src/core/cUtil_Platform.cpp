// cUtil's start-up, screen, scene and resource shortcuts: the parts that talk to the engine.
#include <memory>

#include "core/cGameSettings.h"
#include "core/cUtil.h"
#include "platform/App.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Scenes.h"
#include "platform/SpriteRenderer.h"
#include "platform/Templates.h"
#include "platform/Texture32.h"
#include "world/cCamera.h"
#include "world/cFadeManager.h"

bool cUtil::init() {
    mHasBeenInit = true;
    init_SetScreenRectAgain();
    mScreenRect_SafeArea = {0, 0, mScreenRect.getWFloat(), mScreenRect.getHFloat()};
    mPlatformType = pf::App::options().phone ? Platform::Android : Platform::LinuxPlayer;
    // This program never runs inside an editor.
    mIsReleaseMode = true;
    universalAnimation_Init();
    return true;
}

void cUtil::init_SetScreenRectAgain() {
    int w = pf::Input::screenWidth() > 0 ? pf::Input::screenWidth() : pf::App::width();
    int h = pf::Input::screenHeight() > 0 ? pf::Input::screenHeight() : pf::App::height();
    mScreenRect = cRect(0, 0, w, h);
}

bool cUtil::isChangingMapOrStage() {
    return cFadeManager::mCurrentState == cFadeManager::STATE_FADE_TOBLACK;
}

bool cUtil::worldToScreenPosition(pf::Vec2 positionIn, int& xIn, int& yIn) {
    pf::Vec2 p = worldToScreenPosition(positionIn);
    xIn = static_cast<int>(p.x);
    yIn = screen_GetH() - static_cast<int>(p.y);
    return true;
}

pf::Vec2 cUtil::worldToScreenPosition(pf::Vec2 positionIn) {
    if (cCamera::mCameraComponent == nullptr) return positionIn;
    return cCamera::mCameraComponent->worldToScreenPoint(positionIn);
}

float cUtil::windowOrButtonPositionToScreen(float valIn) {
    return cGameSettings::GUI_SUBSCALE * valIn / cGameSettings::GUI_SCREENSIZESCALE;
}

void cUtil::sprite_SetScaleToFillScreen(pf::SpriteRenderer* sr, bool keepAspectRatioIn, float extraMultIn,
                                        bool dontLetWSpillOver) {
    if (sr == nullptr || sr->sprite() == nullptr) return;
    pf::Vec2 size = sr->sprite()->worldSize();
    sr->object()->setLocalScale(
        sprite_CalcScaleToFillScreen(size.x, size.y, keepAspectRatioIn, extraMultIn, dontLetWSpillOver));
}

namespace {
pf::Sprite* makeWhite(pf::Vec2 pivot) {
    static std::shared_ptr<pf::Texture32> texture = pf::Texture32::create(1, 1, {255, 255, 255, 255});
    return texture->createSprite({0, 0, 1, 1}, pivot, 1, "white");
}
} // namespace

pf::Sprite* cUtil::sprite_WhiteUnit() {
    static pf::Sprite* s = makeWhite({0.5f, 0.5f});
    return s;
}

pf::Sprite* cUtil::sprite_WhiteUnitLeftPivot() {
    static pf::Sprite* s = makeWhite({0.0f, 0.5f});
    return s;
}

std::string cUtil::gameObject_LoadPrefabFromPrefabFolder(const std::string& path) {
    if (pf::Templates::exists(path)) return path;
    pf::logWarning("Template not found: " + path);
    return "";
}

pf::Object* cUtil::gameObject_InstantiateFromPrefab(const std::string& templatePath) {
    if (templatePath.empty()) return nullptr;
    return pf::instantiate(templatePath);
}

// Tags are the objects' names.
pf::Object* cUtil::gameObject_FindFromTag_SINGLE(const std::string& tag) {
    return pf::Object::find(tag);
}

std::vector<pf::Object*> cUtil::gameObject_FindFromTag_ARRAY(const std::string& tag) {
    std::vector<pf::Object*> out;
    for (pf::Object* o : pf::Object::all())
        if (!o->isDestroyed() && o->name() == tag) out.push_back(o);
    return out;
}

void cUtil::scene_Load(const std::string& sceneName) {
    mLastSceneLoadRequested = "Scenes/" + sceneName;
    pf::Scenes::load(mLastSceneLoadRequested);
}

void cUtil::goToWebsite(std::string websiteIn, bool autoCheckHttpAndAdd) {
    std::string address = goToWebsite_ResolveAddress(std::move(websiteIn), autoCheckHttpAndAdd);
    log("Opening " + address);
}
