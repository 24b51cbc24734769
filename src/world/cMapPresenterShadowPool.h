#pragma once
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

// The pass-based pool shared by the two shadow sprite kinds. A redraw opens a pass, claims the sprites it
// needs, and closes the pass; only sprites left unclaimed are switched off, so a shadow that stays in use
// is never switched off and on between redraws. Sprites are made on demand and never destroyed.
// Derived supplies `static pf::Object* spawnNew()` (instantiates and parents one sprite).
template <typename Derived> class cMapPresenterShadowPool : public pf::Component {
public:
    static constexpr int INITIAL_SIZE = 100;
    static constexpr int GROW_STEP = 50;

    inline static std::vector<Derived*> mStaticArray;
    inline static int32_t mStaticArrayTotal = 0;
    inline static int32_t mStaticArrayTotalInUse = 0;

    bool mIsActive = true;
    bool mIsActive_ForStreamlinedPooling = true;

    void setAtctive(bool v) {
        mIsActive_ForStreamlinedPooling = v;
        if (v == mIsActive) return;
        mIsActive = v;
        object()->setActive(v);
    }

    static Derived* container_FindFree() {
        for (int32_t i = 0; i < mStaticArrayTotal; ++i) {
            Derived* s = mStaticArray[static_cast<size_t>(i)];
            if (s->mIsActive_ForStreamlinedPooling) continue;
            if (mStaticArrayTotalInUse < i + 1) mStaticArrayTotalInUse = i + 1;
            return s;
        }
        if (mStaticArray.empty()) mStaticArray.resize(INITIAL_SIZE, nullptr);
        if (mStaticArrayTotal >= static_cast<int32_t>(mStaticArray.size()))
            mStaticArray.resize(mStaticArray.size() + GROW_STEP, nullptr);
        pf::Object* o = Derived::spawnNew();
        if (!o) return nullptr;
        Derived* s = o->getComponent<Derived>();
        if (!s) s = o->addComponent<Derived>();
        mStaticArray[static_cast<size_t>(mStaticArrayTotal++)] = s;
        mStaticArrayTotalInUse = mStaticArrayTotal;
        return s;
    }

    static Derived* container_SpawnNew() {
        Derived* s = container_FindFree();
        if (s) s->setAtctive(true);
        return s;
    }

    static void container_ClearAll_PreMapSync() {
        for (int32_t i = 0; i < mStaticArrayTotalInUse; ++i)
            mStaticArray[static_cast<size_t>(i)]->mIsActive_ForStreamlinedPooling = false;
        mStaticArrayTotalInUse = 0;
    }

    static void container_ClearAll_AfterMapSync() {
        for (int32_t i = 0; i < mStaticArrayTotal; ++i) {
            Derived* s = mStaticArray[static_cast<size_t>(i)];
            if (s->mIsActive && !s->mIsActive_ForStreamlinedPooling) s->setAtctive(false);
        }
    }

    // Claimed sprites in the current pass (tests and the benchmark).
    static int countActive() {
        int n = 0;
        for (int32_t i = 0; i < mStaticArrayTotal; ++i)
            n += mStaticArray[static_cast<size_t>(i)]->mIsActive ? 1 : 0;
        return n;
    }

    // Forgets the sprites (they die with the scene objects in tests).
    static void resetAllForTest() {
        mStaticArray.clear();
        mStaticArrayTotal = 0;
        mStaticArrayTotalInUse = 0;
    }
};
