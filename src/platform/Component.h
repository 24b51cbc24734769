#pragma once

#include <cstdint>
#include <string>

namespace pf {

class Object;
class Collider;

// A behaviour attached to an Object. The frame loop calls the virtuals; game code overrides what it needs.
// Lifecycle: onCreate right when added, then onEnable if the object is active; update from the next frame on;
// onDisable/onEnable as the component or its object is switched; onDisable + onDestroy at the end of the frame
// it was destroyed in, never updated after that.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Object* object() const { return mObject; }
    bool enabled() const { return mEnabled; }
    void setEnabled(bool on);
    // Enabled, on an object active in the hierarchy, and not destroyed.
    bool isActiveAndEnabled() const;
    bool isDestroyed() const { return mDestroyed; }
    // Lower runs first; ties run in creation order. Read once, when the component is added.
    virtual int executionOrder() const { return 0; }

    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter(Collider*) {}
    virtual void onTriggerStay(Collider*) {}
    virtual void onTriggerExit(Collider*) {}
    virtual void onCollisionEnter(Collider*) {}
    virtual void onCollisionStay(Collider*) {}
    virtual void onCollisionExit(Collider*) {}
    virtual void onAnimationEvent(const std::string&) {}

    // Creation serial: the global tie-break for execution and draw order.
    uint64_t creationSerial() const { return mSerial; }

private:
    friend class Object;
    Object* mObject = nullptr;
    bool mEnabled = true;
    bool mDestroyed = false;
    // Whether onEnable has run without a matching onDisable: keeps the pair balanced.
    bool mEnabledCalled = false;
    int mOrder = 0;
    uint64_t mSerial = 0;
};

} // namespace pf
