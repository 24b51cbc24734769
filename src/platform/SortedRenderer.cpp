/*
 * Keeps the list of live renderers and works out where each one sorts. A key is built from the
 * outermost active sorting group inwards and ends with the renderer itself, so renderers under one
 * group compare equal until the level below it. The groups found above an object are cached until
 * TreeVersion changes, while their layer, order and active state are read afresh for each key.
 */
#include "platform/SortedRenderer.h"

#include "platform/Object.h"
#include "platform/SortingGroup.h"
#include "platform/SortingLayers.h"
#include "platform/TreeVersion.h"

namespace pf {

SortedRenderer::SortedRenderer() {
    mIndex = sAll.size();
    sAll.push_back(this);
}

SortedRenderer::~SortedRenderer() {
    // Swap-remove keeps the list compact without a search.
    SortedRenderer* last = sAll.back();
    sAll[mIndex] = last;
    // The moved renderer must learn its new slot, or its own removal would overwrite another
    // entry. When this one is last, both assignments change nothing.
    last->mIndex = mIndex;
    sAll.pop_back();
}

void SortedRenderer::setSortingLayer(std::string_view name) {
    mSortingLayer = SortingLayers::id(name);
}

const std::string& SortedRenderer::sortingLayerName() const {
    return SortingLayers::name(mSortingLayer);
}

SortKey SortedRenderer::sortKey() const {
    SortKey key;
    const SortingGroup* groups[SortKey::MaxLevels];
    int found = 0;
    if (SortingGroup::liveCount() > 0) {
        // Nearest group first while walking up; the key wants the outermost first.
        const SortingGroup* chain[64];
        int n = 0;
        if (mGroupsVersion != TreeVersion::current()) {
            // Asking every object above for its group is a type test per component: done once per tree change.
            mGroupCount = 0;
            for (const Object* o = object(); o && mGroupCount <= CachedGroups; o = o->parent())
                if (auto* g = o->getComponent<SortingGroup>()) {
                    // Counting goes one past the array, so a count of 9 marks the cache as
                    // overflowed and sends the code below to the full walk.
                    if (mGroupCount < CachedGroups) mGroups[mGroupCount] = g;
                    ++mGroupCount;
                }
            mGroupsVersion = TreeVersion::current();
        }
        if (mGroupCount <= CachedGroups) {
            for (int i = 0; i < mGroupCount; ++i)
                if (mGroups[i]->isActiveAndEnabled()) chain[n++] = mGroups[i];
        } else {
            for (const Object* o = object(); o && n < 64; o = o->parent())
                if (auto* g = o->getComponent<SortingGroup>(); g && g->isActiveAndEnabled()) chain[n++] = g;
        }
        // One level stays free for the renderer itself. With five active groups the outermost
        // three are used and the inner two ignored.
        for (int i = n - 1; i >= 0 && found < SortKey::MaxLevels - 1; --i)
            groups[found++] = chain[i];
    }
    for (int i = 0; i < found; ++i) {
        key.words[i * 2] = SortKey::pack(groups[i]->sortingLayer(), groups[i]->sortingOrder());
        // The serial separates groups of equal layer and order, so their children don't
        // interleave.
        key.words[i * 2 + 1] = groups[i]->creationSerial();
    }
    key.words[found * 2] = SortKey::pack(mSortingLayer, mSortingOrder);
    key.words[found * 2 + 1] = creationSerial();
    key.levels = found + 1;
    return key;
}

} // namespace pf
