#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pf {

// A scene object: name, active flag, layer, a 2D transform in a parent/child tree, and components.
// Objects are owned by the scene; everyone else holds plain pointers and asks isDestroyed().
class Object {
public:
    static Object* create(std::string name, Object* parent = nullptr);
    // Deferred: the object and its children are marked now and removed at the end of the frame.
    static void destroy(Object* object);
    // First object (in creation order) with this name that is not destroyed.
    static Object* find(std::string_view name);
    // Every live object, in creation order (destroyed ones stay listed until the end of the frame).
    static const std::vector<Object*>& all();

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    const std::string& name() const { return mName; }
    void setName(std::string name) { mName = std::move(name); }

    bool activeSelf() const { return mActive; }
    bool activeInHierarchy() const;
    void setActive(bool on);

    int layer() const { return mLayer; }
    void setLayer(int layer) { mLayer = layer; }

    // Transform. Rotation in degrees, counter-clockwise; a negative x scale mirrors.
    Vec2 localPosition() const { return mLocalPosition; }
    void setLocalPosition(Vec2 p) { mLocalPosition = p; }
    Vec2 position() const;
    void setPosition(Vec2 world);
    float localRotation() const { return mLocalRotation; }
    void setLocalRotation(float degrees) { mLocalRotation = degrees; }
    float rotation() const;
    void setRotation(float worldDegrees);
    Vec2 localScale() const { return mLocalScale; }
    void setLocalScale(Vec2 s) { mLocalScale = s; }
    Vec2 lossyScale() const;
    Affine2 localMatrix() const;
    Affine2 worldMatrix() const;
    Vec2 localToWorld(Vec2 p) const { return worldMatrix().apply(p); }
    Vec2 worldToLocal(Vec2 p) const { return worldMatrix().inverse().apply(p); }

    Object* parent() const { return mParent; }
    Object* root();
    // keepWorld keeps the world position, rotation and scale (as far as a 2D affine allows).
    void setParent(Object* parent, bool keepWorld = true);
    // Moves this object before its siblings: a canvas draws it first, under the others.
    void setAsFirstSibling();
    // Moves this object after its siblings: a canvas draws it last, over the others.
    void setAsLastSibling();
    // Its place among its parent's children (0 first), or -1 without a parent.
    int siblingIndex() const;
    const std::vector<Object*>& children() const { return mChildren; }
    // "a/b/c": a chain of child names below this object; nullptr when any step is missing.
    Object* findChild(std::string_view path) const;
    bool isChildOf(const Object* ancestor) const;

    template <typename T, typename... Args> T* addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    template <typename T> T* getComponent() const {
        for (auto& c : mComponents)
            if (!c->isDestroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T> std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : mComponents)
            if (!c->isDestroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then its children depth first. Inactive objects are skipped unless asked.
    template <typename T> T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (Object* child : mChildren)
            if (auto* t = child->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    // The same into a list the caller keeps, so a hot path reuses its capacity (out is replaced).
    template <typename T> void getComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
        out.clear();
        collectInChildren<T>(out, includeInactive);
    }
    template <typename T> T* getComponentInParent() const {
        for (const Object* o = this; o; o = o->mParent)
            if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return mComponents; }
    // Deferred like destroy(): removed at the end of the frame.
    static void destroyComponent(Component* component);

    // Only root objects are kept; asking on a child keeps its root (with a warning).
    bool keepAcrossScenes() const { return mKeepAcrossScenes; }
    void setKeepAcrossScenes(bool keep);
    bool isDestroyed() const { return mDestroyed; }
    uint64_t creationSerial() const { return mSerial; }

    // ---- Frame loop internals (App, Scenes and tests) ----
    static void runFixedUpdate();
    static void runUpdate();
    static void runLateUpdate();
    // Marks the start of a frame: components added from now on wait for the next frame.
    static void beginFrame();
    // Removes everything destroyed (onDisable, onDestroy, then delete), repeating while onDestroy destroys more.
    static void sweepDestroyed();
    // Destroys every root object that is not kept across scenes, and sweeps.
    static void destroySceneObjects();
    // Destroys everything at once, kept objects too (tests, shutdown).
    static void destroyAllNow();
    // Calls fn for each component that is active and enabled and was present at the start of the frame,
    // by execution order then creation order (the renderer and physics use it too).
    template <typename Fn> static void forEachRunnableComponent(Fn&& fn) {
        // The ordered list is only rebuilt outside an iteration, so components added meanwhile wait.
        if (sIterating == 0) prepareOrder();
        ++sIterating;
        for (size_t i = 0; i < sOrdered.size(); ++i) {
            Component* c = sOrdered[i];
            if (c->mSerial < sFrameSerialLimit && c->isActiveAndEnabled()) fn(c);
        }
        --sIterating;
    }

private:
    explicit Object(std::string name);
    void attach(std::unique_ptr<Component> component);
    void markDestroyed();
    void notifyActiveChange(bool nowActive, bool changeRoot);
    template <typename T> void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : mComponents)
            if (!c->isDestroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Object* child : mChildren)
            child->collectInChildren<T>(out, includeInactive);
    }
    static void prepareOrder();

    std::string mName;
    bool mActive = true;
    bool mDestroyed = false;
    bool mKeepAcrossScenes = false;
    bool mSweeping = false; // callbacks done, about to be deleted
    int mLayer = 0;
    Vec2 mLocalPosition;
    float mLocalRotation = 0;
    Vec2 mLocalScale{1, 1};
    Object* mParent = nullptr;
    std::vector<Object*> mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;
    uint64_t mSerial = 0;

    inline static std::vector<Object*> sAll;
    inline static std::vector<Component*> sOrdered;
    inline static bool sOrderDirty = true;
    inline static bool sPendingDestroy = false;
    inline static uint64_t sNextSerial = 1;
    inline static uint64_t sFrameSerialLimit = UINT64_MAX;
    inline static int sIterating = 0;
};

} // namespace pf
