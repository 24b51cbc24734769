// cUtil's start-up, screen, scene and resource shortcuts: the parts that talk to the engine.
#include <memory>

#include "core/cGameSettings.h"
#include "core/cUtil.h"

#include <algorithm>
#include <cmath>

#include "core/cColor.h"
#include "platform/App.h"
#include "platform/Atlas.h"
#include "platform/Audio.h"
#include "platform/Camera.h"
#include "platform/Files.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/ResourceCache.h"
#include "platform/Resources.h"
#include "platform/Scenes.h"
#include "platform/SpriteRenderer.h"
#include "platform/System.h"
#include "platform/Templates.h"
#include "platform/Texture32.h"

// The order counts: the safe-area fallback below reads mScreenRect, so the screen size has to be
// set first. mIsDevelopmentRun must already hold its final value when this runs, because the
// release flag is derived from it once here.
bool cUtil::init() {
    mHasBeenInit = true;
    init_SetScreenRectAgain();
    pf::Rectf safe = pf::screenSafeArea();
    // A safe area with no width or no height counts as none given, and the whole screen takes its
    // place.
    mScreenRect_SafeArea =
        safe.w > 0 && safe.h > 0 ? safe : pf::Rectf{0, 0, mScreenRect.getWFloat(), mScreenRect.getHFloat()};
    mPlatformType = pf::App::options().phone ? Platform::Android : Platform::LinuxPlayer;
    // Only a development run asked for on the command line leaves release mode.
    mIsReleaseMode = !mIsDevelopmentRun;
    universalAnimation_Init();
    return true;
}

// Each axis is chosen on its own: the input layer's size wins when it is above zero, otherwise the
// application's size is used. The safe area is not recomputed here, so a caller that only runs
// this after a resize keeps the old one.
void cUtil::init_SetScreenRectAgain() {
    int w = pf::Input::screenWidth() > 0 ? pf::Input::screenWidth() : pf::App::width();
    int h = pf::Input::screenHeight() > 0 ? pf::Input::screenHeight() : pf::App::height();
    mScreenRect = cRect(0, 0, w, h);
}

// The height is flipped so that yIn counts from the opposite edge: on a screen 1080 high, a y of
// 200 becomes 880. Fractions are cut off, not rounded. The result is true in every case and so
// does not tell whether the point lies on the screen.
bool cUtil::worldToScreenPosition(pf::Vec2 positionIn, int& xIn, int& yIn) {
    pf::Vec2 p = worldToScreenPosition(positionIn);
    xIn = static_cast<int>(p.x);
    yIn = screen_GetH() - static_cast<int>(p.y);
    return true;
}

// Applies the inverse of the factor k that the image methods below use to turn screen pixels into
// GUI units. With a subscale of 2 and a screen size scale of 4, 100 GUI units give 50.
float cUtil::windowOrButtonPositionToScreen(float valIn) {
    return cGameSettings::GUI_SUBSCALE * valIn / cGameSettings::GUI_SCREENSIZESCALE;
}

// The size comes from the sprite and not from the object's present scale, so repeated calls do not
// build on each other. Without a sprite there is no size to work from, and the object keeps its
// scale.
void cUtil::sprite_SetScaleToFillScreen(pf::SpriteRenderer* sr, bool keepAspectRatioIn, float extraMultIn,
                                        bool dontLetWSpillOver) {
    if (sr == nullptr || sr->sprite() == nullptr) return;
    pf::Vec2 size = sr->sprite()->worldSize();
    sr->object()->setLocalScale(
        sprite_CalcScaleToFillScreen(size.x, size.y, keepAspectRatioIn, extraMultIn, dontLetWSpillOver));
}

namespace {
// One opaque white pixel at one pixel per unit gives a sprite exactly one world unit wide and
// high, so an object's scale is directly its size in units. The texture is static, so sprites with
// different pivots share it and it outlives them in use.
pf::Sprite* makeWhite(pf::Vec2 pivot) {
    static std::shared_ptr<pf::Texture32> texture = pf::Texture32::create(1, 1, {255, 255, 255, 255});
    return texture->createSprite({0, 0, 1, 1}, pivot, 1, "white");
}
} // namespace

// Made on the first call and then handed to every caller, so a change to the sprite itself would
// show everywhere it is used.
pf::Sprite* cUtil::sprite_WhiteUnit() {
    static pf::Sprite* s = makeWhite({0.5f, 0.5f});
    return s;
}

// The pivot sits in the middle of the left edge: scaling x stretches the sprite to the right while
// its left end stays put, which suits bars and lines.
pf::Sprite* cUtil::sprite_WhiteUnitLeftPivot() {
    static pf::Sprite* s = makeWhite({0.0f, 0.5f});
    return s;
}

// The local scale is put back to 1 because the size alone carries the result; an older scale would
// multiply on top of it. The last argument has no effect here.
void cUtil::image_SetScaleToFillScreen(pf::Image* image, bool keepAspectRatioIn, float extraMultIn, bool) {
    if (image == nullptr || image->sprite() == nullptr) return;
    pf::RectTransform* rt = image->rectTransform();
    if (rt == nullptr) return;
    rt->setLocalScale({1, 1});
    float sw = mScreenRect.getWFloat();
    float sh = mScreenRect.getHFloat();
    pf::Vec2 size{sw, sh};
    if (keepAspectRatioIn) {
        // Only the ratio of the present size matters. On a 1920 x 1080 screen, a 400 x 300 image
        // compares 1080/300 = 3.6 with 1920/400 = 4.8, takes the width and becomes 1920 x 1440, so
        // 360 pixels of height spill over. An image with a zero side has no ratio and gets the
        // plain screen size.
        pf::Vec2 cur = rt->size();
        if (cur.x > 0 && cur.y > 0) {
            // Cover the screen: the axis that needs the smaller stretch decides, the other spills over.
            if (sh / cur.y < sw / cur.x)
                size = {sw, sw * cur.y / cur.x};
            else
                size = {sh * cur.x / cur.y, sh};
        }
    }
    float k = cGameSettings::GUI_SCREENSIZESCALE / cGameSettings::GUI_SUBSCALE * extraMultIn;
    rt->setSize({size.x * k, size.y * k});
}

// The width is set from the screen, but the height is the present one times k, so a second call on
// the same image multiplies the height again. The bottom version is the same picture mirrored by a
// negative y scale. Its offset is half the screen height in GUI units: 1080 pixels with k = 2 give
// 1080 or -1080.
void cUtil::image_SetScaleToFillScreen_MainMenu_SetAsW(pf::Image* image, bool isTop, float extraMultIn) {
    if (image == nullptr || image->sprite() == nullptr) return;
    pf::RectTransform* rt = image->rectTransform();
    if (rt == nullptr) return;
    float k = cGameSettings::GUI_SCREENSIZESCALE / cGameSettings::GUI_SUBSCALE;
    rt->setLocalScale({1, isTop ? 1.0f : -1.0f});
    rt->setSize({mScreenRect.getWFloat() * extraMultIn * k, rt->size().y * k});
    float y = mScreenRect.getHFloat() * 0.5f * k;
    rt->setLocalPosition({0, isTop ? y : -y});
}

// The same layout turned by a quarter: the height follows the screen and the present width is
// multiplied by k on each call. isLeft selects the mirrored picture together with the positive x
// offset.
void cUtil::image_SetScaleToFillScreen_MainMenu_SetAsH(pf::Image* image, bool isLeft, float extraMultIn) {
    if (image == nullptr || image->sprite() == nullptr) return;
    pf::RectTransform* rt = image->rectTransform();
    if (rt == nullptr) return;
    float k = cGameSettings::GUI_SCREENSIZESCALE / cGameSettings::GUI_SUBSCALE;
    rt->setLocalScale({isLeft ? -1.0f : 1.0f, 1});
    rt->setSize({rt->size().x * k, mScreenRect.getHFloat() * extraMultIn * k});
    float x = mScreenRect.getWFloat() * 0.5f * k;
    rt->setLocalPosition({isLeft ? x : -x, 0});
}

// ---------------------------------------------------------------------------------------------------
// Resources by path

namespace {
// The length test has to come first: for a string shorter than the tail, the unsigned subtraction
// would wrap to a huge position and compare would throw. Upper and lower case differ, so "A.PNG"
// does not end with ".png".
bool endsWith(const std::string& s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
} // namespace

// Nothing is loaded here; the path itself serves as the handle once the template is known to
// exist. An empty string means not found, and gameObject_InstantiateFromPrefab turns that into
// null. The two warnings separate a resource of the wrong kind from a missing one.
std::string cUtil::gameObject_LoadPrefabFromPrefabFolder(const std::string& path) {
    if (pf::Templates::exists(path)) return path;
    if (pf::Resources::isSafePath(path) && pf::Resources::exists(path))
        pf::logWarning("cUtil - the resource at " + path + " is not an object template");
    else
        pf::logWarning("Template not found: " + path);
    return "";
}

pf::Atlas* cUtil::spriteAtlas_LoadPrefabFromPrefabFolder(const std::string& path) {
    if (!pf::Resources::isSafePath(path) || !pf::Resources::exists(path + ".json")) {
        pf::logWarning("cUtil - no sprite atlas at " + path);
        return nullptr;
    }
    pf::Atlas* a = pf::Atlas::load(path);
    // An unreadable index or picture has been reported by the engine; the caller sees none.
    return a != nullptr && a->valid() ? a : nullptr;
}

std::shared_ptr<pf::AudioClip> cUtil::audioClip_LoadFromResources(const std::string& path) {
    std::string file = pf::Resources::resolve(path);
    if (file.empty()) return nullptr;
    if (!endsWith(file, ".wav") && !endsWith(file, ".ogg")) {
        pf::logWarning("cUtil - the resource at " + path + " is not an audio clip");
        return nullptr;
    }
    std::shared_ptr<pf::AudioClip> clip = pf::Audio::loadClip(path);
    // The engine can answer with a placeholder clip; it is turned into null so that callers can
    // tell a real sound from none.
    return clip && !clip->isPlaceholder() ? clip : nullptr;
}

namespace {
// Textures loaded by path, and the sprite made of each picture file, kept for the whole run (for each resource root,
// as the engine keeps its atlases).
pf::ResourceCache<std::shared_ptr<pf::Texture32>> sTextureCache;
pf::ResourceCache<pf::Sprite*> sPictureSpriteCache;
} // namespace

// Only successes are cached, so a failing path is resolved again on each call and, if the file is
// of the wrong kind or unreadable, logged again. A path that resolves to nothing gives null
// without a warning.
std::shared_ptr<pf::Texture32> cUtil::texture_LoadFromResources(const std::string& path) {
    if (auto* cached = sTextureCache.find(path)) return *cached;
    std::string file = pf::Resources::resolve(path);
    if (file.empty()) return nullptr;
    if (!endsWith(file, ".png")) {
        pf::logWarning("cUtil - the resource at " + path + " is not a texture");
        return nullptr;
    }
    std::vector<uint8_t> bytes;
    std::string error;
    std::shared_ptr<pf::Texture32> t;
    // When the file cannot even be read, decoding is skipped and error stays empty, so the warning
    // then ends without a reason.
    if (pf::Files::readAllBytes(file, bytes)) t = pf::Texture32::fromPng(bytes, &error);
    if (!t) {
        pf::logWarning("cUtil - the texture at " + path + " cannot be read: " + error);
        return nullptr;
    }
    return sTextureCache.put(path, std::move(t));
}

// Covers the whole texture with a centred pivot; 200 pixels at 100 pixels per unit make 2 world
// units. Each call asks for a new sprite, which is why sprite_LoadFromResources keeps its own.
pf::Sprite* cUtil::texture_ToSprite(pf::Texture32* texture, float pixelsPerUnit) {
    if (texture == nullptr) return nullptr;
    return texture->createSprite({0, 0, float(texture->width()), float(texture->height())}, {0.5f, 0.5f},
                                 pixelsPerUnit);
}

pf::Sprite* cUtil::sprite_LoadFromResources(const std::string& path) {
    if (auto* cached = sPictureSpriteCache.find(path)) return *cached;
    if (!pf::Resources::isSafePath(path)) return nullptr;
    // A picture file of its own.
    std::string file = pf::Resources::resolve(path);
    // A .json next to the picture marks it as the sheet of an atlas, so it is not offered as a
    // single sprite.
    if (!file.empty() && endsWith(file, ".png") && !pf::Resources::exists(path + ".json")) {
        std::shared_ptr<pf::Texture32> t = texture_LoadFromResources(path);
        pf::Sprite* s = t ? texture_ToSprite(t.get()) : nullptr;
        if (s) sPictureSpriteCache.put(path, s);
        return s;
    }
    // A region of an atlas: the last part names the region.
    size_t slash = path.rfind('/');
    // Both parts need at least one character: "icons/sword" splits into atlas "icons" and region
    // "sword", while "sword", "/sword" and "icons/" are refused.
    if (slash == std::string::npos || slash == 0 || slash + 1 == path.size()) return nullptr;
    std::string atlasPath = path.substr(0, slash);
    if (!pf::Resources::exists(atlasPath + ".json")) return nullptr;
    pf::Atlas* a = pf::Atlas::load(atlasPath);
    return a != nullptr && a->valid() ? a->find(std::string_view(path).substr(slash + 1)) : nullptr;
}

// Both caches go together: a sprite kept here would still show the old texture after the same path
// had been loaded afresh.
void cUtil::resources_ClearCache() {
    sTextureCache.clear();
    sPictureSpriteCache.clear();
}

pf::Object* cUtil::gameObject_InstantiateFromPrefab(const std::string& templatePath) {
    if (templatePath.empty()) return nullptr;
    return pf::instantiate(templatePath);
}

// Tags are the objects' names.
pf::Object* cUtil::gameObject_FindFromTag_SINGLE(const std::string& tag) {
    return pf::Object::find(tag);
}

// Objects already marked as destroyed can still be in the engine's list, so they are filtered out.
// Every object is visited on each call, which makes this a poor fit for per-frame use.
std::vector<pf::Object*> cUtil::gameObject_FindFromTag_ARRAY(const std::string& tag) {
    std::vector<pf::Object*> out;
    for (pf::Object* o : pf::Object::all())
        if (!o->isDestroyed() && o->name() == tag) out.push_back(o);
    return out;
}

void cUtil::scene_Load(const std::string& sceneName) {
    // The stored name includes the "Scenes/" prefix, so comparisons against it must include the
    // prefix too.
    mLastSceneLoadRequested = "Scenes/" + sceneName;
    pf::Scenes::load(mLastSceneLoadRequested);
}

void cUtil::goToWebsite(std::string websiteIn, bool autoCheckHttpAndAdd) {
    std::string address = goToWebsite_ResolveAddress(std::move(websiteIn), autoCheckHttpAndAdd);
    log("Opening " + address);
    pf::openUrl(address);
}

// ---------------------------------------------------------------------------------------------------
