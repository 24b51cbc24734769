#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace pf {
class Object;
class ParticleSystem;
class SortingGroup;
} // namespace pf

// A pooled one-shot particle effect: it plays from its request until its particle system stops, then waits
// idle in its kind's pool for the next request. The effects play no sound; callers play their own.
class cQuickEffect : public pf::Component {
public:
    pf::ParticleSystem* mParticleSystem = nullptr;
    pf::SortingGroup* mSortingGroup = nullptr;
    bool mIsActive = false;
    bool mIsActive_HasBeenSet = false;

    void setActive(bool valIn);

    void onCreate() override;
    void onDestroy() override;

    // Pools start with room for 5 and grow by 10.
    static constexpr int POOL_START = 5;
    static constexpr int POOL_GROWTH = 10;

protected:
    // The request every kind shares: reuse an idle effect of the pool or make one from the template (parented
    // only when made), place it, sort it and start it.
    template <class T>
    static T* requestFromPool(std::string_view classNameIn, const std::string& prefabIn, std::vector<T*>& containerIn,
                              int& totalIn, pf::Vec2 posIn, pf::Object* parentIn, int sortOrderIn);
    template <class T> static void hideAll(std::vector<T*>& containerIn, int totalIn);
    // An effect destroyed with its parent (a scene change) leaves its pool; the slot is filled again first.
    template <class T> static void forget(std::vector<T*>& containerIn, int totalIn, const T* e);

private:
    // The untyped half of the request, so the pools stay typed without repeating the placing.
    static pf::Object* makeFromTemplate(std::string_view classNameIn, const std::string& prefabIn,
                                        pf::Object* parentIn);
    static void place(cQuickEffect* e, pf::Vec2 posIn, int sortOrderIn);
    static bool noTemplate(std::string_view classNameIn, const std::string& prefabIn);
};

template <class T>
T* cQuickEffect::requestFromPool(std::string_view classNameIn, const std::string& prefabIn,
                                 std::vector<T*>& containerIn, int& totalIn, pf::Vec2 posIn, pf::Object* parentIn,
                                 int sortOrderIn) {
    if (noTemplate(classNameIn, prefabIn)) return nullptr;
    if (containerIn.empty()) containerIn.assign(POOL_START, nullptr);
    T* e = nullptr;
    int hole = -1;
    for (int i = 0; i < totalIn && !e; ++i) {
        T* c = containerIn[static_cast<size_t>(i)];
        if (!c && hole < 0) hole = i;
        if (c && !c->mIsActive) e = c;
    }
    if (!e) {
        if (hole < 0 && totalIn >= static_cast<int>(containerIn.size()))
            containerIn.resize(static_cast<size_t>(totalIn + POOL_GROWTH), nullptr);
        pf::Object* o = makeFromTemplate(classNameIn, prefabIn, parentIn);
        if (!o) return nullptr;
        e = o->template getComponent<T>();
        if (!e) return nullptr;
        if (hole >= 0) {
            containerIn[static_cast<size_t>(hole)] = e;
        } else {
            containerIn[static_cast<size_t>(totalIn)] = e;
            ++totalIn;
        }
    }
    place(e, posIn, sortOrderIn);
    return e;
}

template <class T> void cQuickEffect::hideAll(std::vector<T*>& containerIn, int totalIn) {
    for (int i = 0; i < totalIn && i < static_cast<int>(containerIn.size()); ++i)
        if (containerIn[static_cast<size_t>(i)]) containerIn[static_cast<size_t>(i)]->setActive(false);
}

template <class T> void cQuickEffect::forget(std::vector<T*>& containerIn, int totalIn, const T* e) {
    for (int i = 0; i < totalIn && i < static_cast<int>(containerIn.size()); ++i)
        if (containerIn[static_cast<size_t>(i)] == e) containerIn[static_cast<size_t>(i)] = nullptr;
}
