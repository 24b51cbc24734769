#pragma once

#include <string>
#include <vector>

#include "ambience/cQuickEffect.h"
#include "platform/Math.h"
#include "platform/Object.h"

// The template and pool of one kind of quick effect, and the request, resets and forgetting every kind
// shares. Kind is the kind's own class; it names itself in KIND_NAME, which the missing-template line carries.
template <class Kind, cQuickEffect::NewParent NEW_PARENT = cQuickEffect::NewParent::Caller>
class cQuickEffectPool : public cQuickEffect {
public:
    // Loaded by the spawn manager; empty while the template is missing.
    inline static std::string mStatic_Prefab;
    // The pool: entries 0 to mStatic_Container_Total - 1 are the effects made so far; an empty entry is one that
    // went with its parent and is filled again first.
    inline static std::vector<Kind*> mStatic_Container;
    inline static int mStatic_Container_Total = 0;

    // Plays the effect at a scene position: an idle effect of the pool, or a new one from the template (given its
    // parent only when made); none (with a log line) without the template.
    static Kind* request(pf::Vec2 posIn, pf::Object* parentIn, int sortOrderIn);
    static Kind* request(pf::Vec2 posIn, int sortOrderIn) { return request(posIn, nullptr, sortOrderIn); }
    // Hides every effect made so far.
    static void resetToEmpty_ForNewGame();
    // Forgets the pool (its objects go with the scene).
    static void resetAllForTest() {
        mStatic_Container.clear();
        mStatic_Container_Total = 0;
    }

    // An effect destroyed with its parent (a scene change) leaves its pool.
    void onDestroy() override;
};

template <class Kind, cQuickEffect::NewParent NEW_PARENT>
Kind* cQuickEffectPool<Kind, NEW_PARENT>::request(pf::Vec2 posIn, pf::Object* parentIn, int sortOrderIn) {
    if (noTemplate(Kind::KIND_NAME, mStatic_Prefab)) return nullptr;
    if (mStatic_Container.empty()) mStatic_Container.assign(POOL_START, nullptr);
    Kind* e = nullptr;
    int hole = -1;
    for (int i = 0; i < mStatic_Container_Total && !e; ++i) {
        Kind* c = mStatic_Container[static_cast<size_t>(i)];
        if (!c && hole < 0) hole = i;
        if (c && !c->mIsActive) e = c;
    }
    if (!e) {
        if (hole < 0 && mStatic_Container_Total >= static_cast<int>(mStatic_Container.size()))
            mStatic_Container.resize(static_cast<size_t>(mStatic_Container_Total + POOL_GROWTH), nullptr);
        pf::Object* o =
            makeFromTemplate(mStatic_Prefab, NEW_PARENT == NewParent::AmbienceNode ? ambienceNode() : parentIn);
        if (!o) return nullptr;
        e = o->template getComponent<Kind>();
        if (!e) return nullptr;
        if (hole >= 0) {
            mStatic_Container[static_cast<size_t>(hole)] = e;
        } else {
            mStatic_Container[static_cast<size_t>(mStatic_Container_Total)] = e;
            ++mStatic_Container_Total;
        }
    }
    place(e, posIn, sortOrderIn);
    return e;
}

template <class Kind, cQuickEffect::NewParent NEW_PARENT>
void cQuickEffectPool<Kind, NEW_PARENT>::resetToEmpty_ForNewGame() {
    for (int i = 0; i < mStatic_Container_Total && i < static_cast<int>(mStatic_Container.size()); ++i)
        if (Kind* e = mStatic_Container[static_cast<size_t>(i)]) e->setActive(false);
}

template <class Kind, cQuickEffect::NewParent NEW_PARENT> void cQuickEffectPool<Kind, NEW_PARENT>::onDestroy() {
    for (int i = 0; i < mStatic_Container_Total && i < static_cast<int>(mStatic_Container.size()); ++i)
        if (mStatic_Container[static_cast<size_t>(i)] == this) mStatic_Container[static_cast<size_t>(i)] = nullptr;
    cQuickEffect::onDestroy();
}
