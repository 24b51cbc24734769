#include "platform/Object.h"

#include "platform/BoxCollider.h"
#include "platform/CanvasGroup.h"
#include "platform/CircleCollider.h"
#include "platform/ClipRect.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Log.h"
#include "platform/RawImage.h"
#include "platform/RectTransform.h"
#include "platform/Rigidbody.h"
#include "platform/SortingGroup.h"
#include "platform/SpriteMask.h"
#include "platform/SpriteRenderer.h"
#include "platform/TextRenderer.h"
#include "platform/TreeVersion.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <type_traits>
#include <typeinfo>

namespace pf {

namespace {
// The engine's components with nothing to do per frame. A crowd has thousands of sprites, texts and colliders,
// and visiting each of them three times a frame for an empty call (after a walk up its parents) was most of the
// update. Only these exact classes are left out, so a subclass with frame calls of its own still gets them; and
// the moment one of them gains a frame call of its own, its line here stops compiling.
template <typename T> constexpr bool hasNoFrameCalls() {
    return std::is_same_v<decltype(&T::update), void (Component::*)()> &&
           std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()> &&
           std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>;
}
template <typename... T> struct Frameless {
    static constexpr bool checked = (hasNoFrameCalls<T>() && ...);
    static bool holds(const std::type_info& t) { return ((t == typeid(T)) || ...); }
};
using FramelessComponents =
    Frameless<SpriteRenderer, TextRenderer, SortingGroup, Rigidbody, CircleCollider, BoxCollider, SpriteMask,
              RectTransform, Image, RawImage, Label, CanvasGroup, ClipRect>;
static_assert(FramelessComponents::checked);
} // namespace

// ---------------------------------------------------------------- Component

void Component::setEnabled(bool on) {
    if (mEnabled == on) return;
    mEnabled = on;
    if (mDestroyed || !mObject || !mObject->activeInHierarchy()) return;
    if (on && !mEnabledCalled) {
        mEnabledCalled = true;
        onEnable();
    } else if (!on && mEnabledCalled) {
        mEnabledCalled = false;
        onDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return mEnabled && !mDestroyed && mObject && !mObject->isDestroyed() && mObject->activeInHierarchy();
}

// ---------------------------------------------------------------- Object

Object::Object(std::string name) : mName(std::move(name)) {}

Object::~Object() = default;

Object* Object::create(std::string name, Object* parent) {
    auto* o = new Object(std::move(name));
    o->mSerial = sNextSerial++;
    sAll.push_back(o);
    if (parent) o->setParent(parent, false);
    return o;
}

void Object::destroy(Object* object) {
    if (!object || object->mDestroyed) return;
    object->markDestroyed();
    sPendingDestroy = true;
}

void Object::markDestroyed() {
    mDestroyed = true;
    for (Object* child : mChildren)
        child->markDestroyed();
}

void Object::destroyComponent(Component* component) {
    if (!component || component->mDestroyed) return;
    component->mDestroyed = true;
    TreeVersion::touch();
    sPendingDestroy = true;
}

Object* Object::find(std::string_view name) {
    for (Object* o : sAll)
        if (!o->mDestroyed && o->mName == name) return o;
    return nullptr;
}

const std::vector<Object*>& Object::all() {
    return sAll;
}

bool Object::activeInHierarchy() const {
    for (const Object* o = this; o; o = o->mParent)
        if (!o->mActive) return false;
    return true;
}

void Object::setActive(bool on) {
    if (mActive == on) return;
    bool wasActive = activeInHierarchy();
    mActive = on;
    if (activeInHierarchy() != wasActive) notifyActiveChange(!wasActive, true);
}

// Calls onEnable/onDisable on every component below whose effective state changed.
void Object::notifyActiveChange(bool nowActive, bool changeRoot) {
    // An inactive child stays inactive whatever its parent does.
    if (!changeRoot && !mActive) return;
    for (size_t i = 0; i < mComponents.size(); ++i) {
        Component* c = mComponents[i].get();
        if (c->mDestroyed || !c->mEnabled) continue;
        if (nowActive && !c->mEnabledCalled) {
            c->mEnabledCalled = true;
            c->onEnable();
        } else if (!nowActive && c->mEnabledCalled) {
            c->mEnabledCalled = false;
            c->onDisable();
        }
    }
    if (mChildren.empty()) return;
    // Copy: a callback may reparent. One list per nesting depth, kept across calls, so switching a pooled object
    // on and off does not allocate.
    static std::vector<std::unique_ptr<std::vector<Object*>>> scratch;
    static size_t depth = 0;
    if (scratch.size() <= depth) scratch.push_back(std::make_unique<std::vector<Object*>>());
    std::vector<Object*>& kids = *scratch[depth];
    kids.assign(mChildren.begin(), mChildren.end());
    ++depth;
    for (size_t i = 0; i < kids.size(); ++i)
        kids[i]->notifyActiveChange(nowActive, false);
    --depth;
}

Affine2 Object::localMatrix() const {
    return Affine2::trs(mLocalPosition, mLocalRotation, mLocalScale);
}

Affine2 Object::worldMatrix() const {
    Affine2 m = localMatrix();
    for (const Object* p = mParent; p; p = p->mParent)
        m = p->localMatrix() * m;
    return m;
}

Vec2 Object::position() const {
    if (!mParent) return mLocalPosition;
    return mParent->worldMatrix().apply(mLocalPosition);
}

void Object::setPosition(Vec2 world) {
    if (!mParent) {
        mLocalPosition = world;
        return;
    }
    mLocalPosition = mParent->worldMatrix().inverse().apply(world);
}

float Object::rotation() const {
    float r = 0;
    for (const Object* o = this; o; o = o->mParent)
        r += o->mLocalRotation;
    return r;
}

void Object::setRotation(float worldDegrees) {
    mLocalRotation = worldDegrees - (mParent ? mParent->rotation() : 0);
}

Vec2 Object::lossyScale() const {
    Vec2 s = mLocalScale;
    for (const Object* p = mParent; p; p = p->mParent)
        s = {s.x * p->mLocalScale.x, s.y * p->mLocalScale.y};
    return s;
}

Object* Object::root() {
    Object* o = this;
    while (o->mParent)
        o = o->mParent;
    return o;
}

bool Object::isChildOf(const Object* ancestor) const {
    for (const Object* p = mParent; p; p = p->mParent)
        if (p == ancestor) return true;
    return false;
}

void Object::setParent(Object* parent, bool keepWorld) {
    if (parent == mParent) return;
    if (parent == this || (parent && parent->isChildOf(this))) {
        logWarning(fmt::format("setParent: \"{}\" cannot become a child of itself or of its own child", mName));
        return;
    }
    bool wasActive = activeInHierarchy();
    Vec2 worldPos = position();
    float worldRot = rotation();
    Vec2 worldScale = lossyScale();
    if (mParent) {
        auto& sib = mParent->mChildren;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    mParent = parent;
    TreeVersion::touch();
    if (parent) {
        parent->mChildren.push_back(this);
        mKeepAcrossScenes = false;
    }
    if (keepWorld) {
        setRotation(worldRot);
        Vec2 ps = parent ? parent->lossyScale() : Vec2{1, 1};
        mLocalScale = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y};
        setPosition(worldPos);
    }
    bool nowActive = activeInHierarchy();
    if (nowActive != wasActive && !mDestroyed) notifyActiveChange(nowActive, true);
}

Object* Object::findChild(std::string_view path) const {
    const Object* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const Object* next = nullptr;
        for (Object* child : cur->mChildren)
            if (!child->mDestroyed && child->mName == part) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<Object*>(cur);
}

void Object::setKeepAcrossScenes(bool keep) {
    if (mParent) {
        logWarning(fmt::format("setKeepAcrossScenes: \"{}\" is not a root object; keeping its root \"{}\"", mName,
                               root()->mName));
        root()->mKeepAcrossScenes = keep;
        return;
    }
    mKeepAcrossScenes = keep;
}

void Object::attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->mObject = this;
    c->mSerial = sNextSerial++;
    c->mOrder = c->executionOrder();
    mComponents.push_back(std::move(component));
    sOrderDirty = true;
    c->onCreate();
    // onCreate may have destroyed or disabled it, or switched the object.
    if (!c->mDestroyed && c->mEnabled && !c->mEnabledCalled && !mDestroyed && activeInHierarchy()) {
        c->mEnabledCalled = true;
        c->onEnable();
    }
}

void Object::prepareOrder() {
    if (!sOrderDirty) return;
    sOrdered.clear();
    for (Object* o : sAll)
        for (auto& c : o->mComponents) {
            const Component& component = *c;
            if (!FramelessComponents::holds(typeid(component))) sOrdered.push_back(c.get());
        }
    std::sort(sOrdered.begin(), sOrdered.end(), [](const Component* a, const Component* b) {
        if (a->mOrder != b->mOrder) return a->mOrder < b->mOrder;
        return a->mSerial < b->mSerial;
    });
    sOrderDirty = false;
}

void Object::beginFrame() {
    if (sIterating == 0) prepareOrder();
    sFrameSerialLimit = sNextSerial;
}

void Object::runFixedUpdate() {
    forEachRunnableComponent([](Component* c) { c->fixedUpdate(); });
}

void Object::runUpdate() {
    forEachRunnableComponent([](Component* c) { c->update(); });
}

void Object::runLateUpdate() {
    forEachRunnableComponent([](Component* c) { c->lateUpdate(); });
}

void Object::sweepDestroyed() {
    // onDestroy may destroy more; a bound keeps a runaway chain from hanging the frame.
    for (int round = 0; sPendingDestroy && round < 64; ++round) {
        sPendingDestroy = false;
        // A child created under an object after it was destroyed goes with it.
        for (Object* o : sAll)
            if (!o->mDestroyed)
                for (Object* p = o->mParent; p; p = p->mParent)
                    if (p->mDestroyed) {
                        o->mDestroyed = true;
                        break;
                    }
        // Only what is destroyed now goes this round; whatever onDestroy destroys gets its callbacks next round.
        std::vector<Object*> dead;
        for (Object* o : sAll)
            if (o->mDestroyed) dead.push_back(o);
        // Callbacks first, on a stable list, so onDestroy can still look at its neighbours.
        std::vector<Component*> dying;
        for (Object* o : sAll)
            for (auto& c : o->mComponents)
                if ((o->mDestroyed || c->mDestroyed) && c->mObject) dying.push_back(c.get());
        for (Component* c : dying) {
            c->mDestroyed = true;
            if (c->mEnabledCalled) {
                c->mEnabledCalled = false;
                c->onDisable();
            }
            c->onDestroy();
            c->mObject = nullptr; // marks "callbacks done"
        }
        // Then the memory. Components on objects that stay first.
        for (Object* o : dead)
            o->mSweeping = true;
        for (Object* o : sAll) {
            if (o->mSweeping) continue;
            auto& comps = o->mComponents;
            comps.erase(std::remove_if(comps.begin(), comps.end(),
                                       [](const std::unique_ptr<Component>& c) { return c->mObject == nullptr; }),
                        comps.end());
        }
        if (dead.empty() && dying.empty()) continue;
        sAll.erase(std::remove_if(sAll.begin(), sAll.end(), [](Object* o) { return o->mSweeping; }), sAll.end());
        for (Object* o : dead) {
            if (o->mParent && !o->mParent->mSweeping) {
                auto& sib = o->mParent->mChildren;
                sib.erase(std::remove(sib.begin(), sib.end(), o), sib.end());
            }
            // A child made under a dying object during its onDestroy outlives it by one round, then goes too.
            for (Object* child : o->mChildren)
                if (!child->mSweeping) {
                    child->mParent = nullptr;
                    child->markDestroyed();
                    sPendingDestroy = true;
                }
        }
        // A component added in onDestroy to a dying object has had no callbacks: it dies quietly here.
        for (Object* o : dead)
            delete o;
        sOrderDirty = true;
        sOrdered.clear();
    }
    if (sPendingDestroy)
        logError("sweepDestroyed: objects kept destroying others for 64 rounds; the rest waits for the next frame");
    if (sIterating == 0) prepareOrder();
}

void Object::destroySceneObjects() {
    for (Object* o : sAll)
        if (!o->mParent && !o->mKeepAcrossScenes) destroy(o);
    sweepDestroyed();
}

void Object::destroyAllNow() {
    for (Object* o : sAll)
        if (!o->mParent) destroy(o);
    sweepDestroyed();
    // Anything left (a runaway chain) is dropped without callbacks.
    for (Object* o : sAll)
        delete o;
    sAll.clear();
    sOrdered.clear();
    sOrderDirty = true;
    sPendingDestroy = false;
    sFrameSerialLimit = UINT64_MAX;
}

} // namespace pf

namespace pf {

void Object::setAsFirstSibling() {
    if (!mParent) return;
    auto& sib = mParent->mChildren;
    auto it = std::find(sib.begin(), sib.end(), this);
    if (it != sib.end()) std::rotate(sib.begin(), it, it + 1);
}

void Object::setAsLastSibling() {
    if (!mParent) return;
    auto& sib = mParent->mChildren;
    auto it = std::find(sib.begin(), sib.end(), this);
    if (it != sib.end()) std::rotate(it, it + 1, sib.end());
}

int Object::siblingIndex() const {
    if (!mParent) return -1;
    const auto& sib = mParent->mChildren;
    auto it = std::find(sib.begin(), sib.end(), this);
    return it == sib.end() ? -1 : static_cast<int>(it - sib.begin());
}

} // namespace pf
