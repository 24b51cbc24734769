/*
 * Plays keyed animations on numbered tracks and blends the result into a skeleton. Starting or
 * queuing one takes an entry from a pool and links it to its track, where it can have a queue
 * behind it and one older entry it fades from. update moves the times on, hands tracks over to
 * queued entries and collects events, which reach the handler only after all tracks have stepped.
 * apply changes no playback state and poses from the entries' current times, so it has to follow
 * update to show the new step.
 */
#include "platform/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/Skeleton.h"

namespace pf {

namespace {

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

uint8_t lerp8(uint8_t a, uint8_t b, float t) {
    return uint8_t(std::lround(std::clamp(lerp(float(a), float(b), t), 0.0f, 255.0f)));
}

// The key pair around t: the index of the last key at or before t (or 0 before the first key).
template <typename K> size_t keyBefore(const std::vector<K>& keys, float t) {
    // Keys must be in ascending time. With equal times the last one wins: for times 0, 1, 1, 2 and
    // t = 1 the result is 2. An empty list also gives 0, so callers check for keys before
    // indexing.
    size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].time <= t)
        ++i;
    return i;
}

template <typename K> float keyMix(const std::vector<K>& keys, size_t i, float t) {
    // Before the first key and from the last key on there is nothing to mix, so the pose holds.
    // Between keys at 1 and 3, t = 1.5 gives 0.25.
    if (i + 1 >= keys.size() || t <= keys[i].time) return 0;
    float span = keys[i + 1].time - keys[i].time;
    return span > 0 ? std::clamp((t - keys[i].time) / span, 0.0f, 1.0f) : 1.0f;
}

float rotateAt(const std::vector<RotateKey>& keys, float t) {
    size_t i = keyBefore(keys, t);
    // Angles mix as plain numbers without wrapping: 350 to 10 runs down through 180.
    return lerp(keys[i].angle, i + 1 < keys.size() ? keys[i + 1].angle : keys[i].angle, keyMix(keys, i, t));
}

Vec2 vectorAt(const std::vector<VectorKey>& keys, float t) {
    size_t i = keyBefore(keys, t);
    const VectorKey& a = keys[i];
    const VectorKey& b = i + 1 < keys.size() ? keys[i + 1] : a;
    float m = keyMix(keys, i, t);
    return {lerp(a.x, b.x, m), lerp(a.y, b.y, m)};
}

} // namespace

const std::string& TrackEntry::name() const {
    static const std::string empty;
    return mAnimation ? mAnimation->name : empty;
}

void TrackEntry::setTrackTime(float t) {
    mTrackTime = t;
    // Jumping over keyed events does not fire them (a pose shown at its end has not played).
    mLastTime = t;
}

AnimationState::AnimationState(const SkeletonData* data) : mData(data) {
    mPending.reserve(16);
}

AnimationState::~AnimationState() = default;

TrackEntry* AnimationState::newEntry(int track, const Animation* anim, bool loop) {
    TrackEntry* e = mFree;
    if (e) {
        mFree = e->mPoolNext;
    } else {
        // Entries are held by unique_ptr, so growing the vector never moves one that a track or
        // caller points to.
        mAllEntries.push_back(std::make_unique<TrackEntry>());
        e = mAllEntries.back().get();
    }
    *e = TrackEntry{};
    e->mAnimation = anim;
    e->mTrack = track;
    e->mLoop = loop;
    e->mMixDuration = defaultMix;
    return e;
}

void AnimationState::freeEntry(TrackEntry* e) {
    if (!e) return;
    // Events still waiting for delivery point at their entries, so a replaced entry keeps its
    // animation and stays out of the pool until delivery ends.
    if (mDelivering) {
        mDeferredFree.push_back(e);
        return;
    }
    e->mAnimation = nullptr;
    e->mNext = e->mMixingFrom = nullptr;
    e->mPoolNext = mFree;
    mFree = e;
}

// An entry, everything queued behind it and everything it was fading from.
void AnimationState::freeChain(TrackEntry* e) {
    while (e) {
        // Both links are read first because they are cleared before the entry goes back to the
        // pool.
        TrackEntry* next = e->mNext;
        TrackEntry* from = e->mMixingFrom;
        e->mNext = e->mMixingFrom = nullptr;
        freeChain(from);
        freeEntry(e);
        e = next;
    }
}

const Animation* AnimationState::findAnimationLogged(std::string_view name) {
    if (const Animation* a = mData->findAnimation(name)) return a;
    auto& warned = mData->warnedAnimationNames;
    // The list of warned names belongs to the skeleton data, so all states sharing that data log a
    // name once between them.
    if (std::find(warned.begin(), warned.end(), name) == warned.end()) {
        warned.emplace_back(name);
        logWarning("Skeleton " + mData->path + " has no animation '" + std::string(name) + "'");
    }
    return nullptr;
}

TrackEntry* AnimationState::setAnimation(int track, std::string_view name, bool loop) {
    if (track < 0 || track >= MaxTracks) return nullptr;
    const Animation* anim = findAnimationLogged(name);
    // An unknown name leaves before anything changes, so the track keeps playing what it had.
    if (!anim) return nullptr;
    TrackEntry* e = newEntry(track, anim, loop);
    TrackEntry* cur = mTracks[track];
    if (cur) {
        freeChain(cur->mNext);
        // freeChain does not clear the caller's pointer. Left set, it would put the same entries
        // in the pool again when cur is freed.
        cur->mNext = nullptr;
        // Only one fade at a time: the older one is dropped and the new one fades from the current pose.
        freeChain(cur->mMixingFrom);
        cur->mMixingFrom = nullptr;
        e->mMixingFrom = cur;
    }
    mTracks[track] = e;
    return e;
}

TrackEntry* AnimationState::addAnimation(int track, std::string_view name, bool loop, float delay) {
    if (track < 0 || track >= MaxTracks) return nullptr;
    const Animation* anim = findAnimationLogged(name);
    if (!anim) return nullptr;
    TrackEntry* last = mTracks[track];
    if (!last) return setAnimation(track, name, loop);
    while (last->mNext)
        last = last->mNext;
    TrackEntry* e = newEntry(track, anim, loop);
    // Turns an end-relative delay into the last entry's track time. A loop of length 2 at time 4.5
    // is in its third pass, which ends at 6, so a delay of -0.5 becomes 5.5. A finished current
    // entry counts from its present time, so the new one starts on the next update.
    if (delay <= 0) {
        float d = last->duration();
        if (last->mLoop && d > 0)
            delay += d * (1.0f + std::floor(std::max(last->mTrackTime, 0.0f) / d));
        else
            delay += std::max(d, last == mTracks[track] ? last->mTrackTime : 0.0f);
        if (delay < 0) delay = 0;
    }
    e->mDelay = delay;
    last->mNext = e;
    return e;
}

TrackEntry* AnimationState::setEmptyAnimation(int track, float mixDuration) {
    if (track < 0 || track >= MaxTracks) return nullptr;
    TrackEntry* cur = mTracks[track];
    if (!cur) return nullptr;
    TrackEntry* e = newEntry(track, &sEmpty, false);
    freeChain(cur->mNext);
    cur->mNext = nullptr;
    freeChain(cur->mMixingFrom);
    cur->mMixingFrom = nullptr;
    // The empty entry keys nothing, so the old pose simply loses weight as the fade runs.
    e->mMixingFrom = cur;
    e->mMixDuration = mixDuration;
    mTracks[track] = e;
    return e;
}

void AnimationState::clearTrack(int track) {
    if (track < 0 || track >= MaxTracks) return;
    freeChain(mTracks[track]);
    mTracks[track] = nullptr;
}

void AnimationState::clearTracks() {
    for (int t = 0; t < MaxTracks; ++t)
        clearTrack(t);
}

void AnimationState::clearNext(int track) {
    if (track < 0 || track >= MaxTracks || !mTracks[track]) return;
    freeChain(mTracks[track]->mNext);
    mTracks[track]->mNext = nullptr;
}

TrackEntry* AnimationState::getCurrent(int track) const {
    return track >= 0 && track < MaxTracks ? mTracks[track] : nullptr;
}

void AnimationState::fireEvents(TrackEntry* e, float from, float to) {
    const Animation* a = e->mAnimation;
    // The window excludes from and includes to, so consecutive steps never fire a key twice. New
    // entries begin at -1 so that a key at time 0 still fires.
    if (!a || a->events.empty() || to < from) return;
    const float d = a->duration;
    if (!e->mLoop || d <= 0) {
        for (const EventKey& k : a->events)
            if (k.time > from && k.time <= to) mPending.push_back({e, k.event});
        return;
    }
    // Each loop passed over fires its events again; a huge step is capped rather than flooding the handler.
    int first = int(std::floor(std::max(from, 0.0f) / d));
    // At most nine passes are walked. With length 1, a key at 0.2 and a step from 0.9 to 2.3,
    // passes 0 to 2 are tried and the event fires at 1.2 and 2.2.
    int last = std::min(int(std::floor(to / d)), first + 8);
    for (int cycle = first; cycle <= last; ++cycle)
        for (const EventKey& k : a->events) {
            float t = float(cycle) * d + k.time;
            if (t > from && t <= to) mPending.push_back({e, k.event});
        }
}

void AnimationState::update(float dt) {
    for (int t = 0; t < MaxTracks; ++t) {
        TrackEntry* e = mTracks[t];
        if (!e) continue;
        if (TrackEntry* from = e->mMixingFrom) {
            // The old entry keeps moving at its own time scale but fires no events; the fade
            // itself runs at the new entry's scale.
            from->mTrackTime += dt * from->mTimeScale;
            e->mMixTime += dt * e->mTimeScale;
            if (e->mMixTime >= e->mMixDuration) {
                freeChain(from);
                e->mMixingFrom = nullptr;
            }
        }
        float last = e->mLastTime;
        e->mTrackTime += dt * e->mTimeScale;
        e->mLastTime = e->mTrackTime;
        fireEvents(e, last, e->mTrackTime);
        if (TrackEntry* n = e->mNext; n && e->mTrackTime >= n->mDelay) {
            // The overshoot carries over, so timing does not depend on step length: with a delay
            // of 1 and track time 1.25, the next entry starts at 0.25 with its fade equally
            // advanced. One handover per track happens in each update.
            float over = e->mTrackTime - n->mDelay;
            // The track now owns n. If e still linked to it, freeing e after the fade would free n
            // too.
            e->mNext = nullptr;
            freeChain(e->mMixingFrom);
            e->mMixingFrom = nullptr;
            n->mMixingFrom = e;
            n->mTrackTime = over;
            n->mMixTime = over;
            n->mLastTime = over;
            mTracks[t] = n;
            fireEvents(n, -1.0f, over);
            e = n;
        }
        // A faded-out empty track ends.
        if (e->mAnimation == &sEmpty && !e->mMixingFrom && !e->mNext) {
            freeEntry(e);
            mTracks[t] = nullptr;
        }
    }
    if (mPending.empty()) return;
    mDelivering = true;
    for (size_t i = 0; i < mPending.size(); ++i) {
        PendingEvent p = mPending[i];
        if (mHandler) mHandler(p.entry, mData->events[size_t(p.event)]);
    }
    mPending.clear();
    // Must be cleared before the loop below, or freeEntry would push the entries back onto the
    // list being walked.
    mDelivering = false;
    for (TrackEntry* e : mDeferredFree)
        freeEntry(e);
    mDeferredFree.clear();
}

void AnimationState::applyEntry(Skeleton& skeleton, const TrackEntry* e, float alpha, bool attachments) const {
    const Animation* a = e->mAnimation;
    if (!a || alpha <= 0) return;
    float d = a->duration;
    float time = e->mTrackTime;
    if (d <= 0)
        time = 0;
    else if (e->mLoop)
        time = std::fmod(time, d);
    else
        time = std::min(time, d);
    // Keys are offsets from the setup pose (factors for scale), blended over whatever the bone
    // holds now. Setup rotation 10 with a key of 30 aims at 40; at alpha 0.5 from 10 it gives 25.
    std::vector<Bone>& bones = skeleton.bones();
    for (const BoneTimelines& bt : a->bones) {
        Bone& b = bones[size_t(bt.bone)];
        const BoneData& s = *b.data;
        if (!bt.rotate.empty()) b.rotation = lerp(b.rotation, s.rotation + rotateAt(bt.rotate, time), alpha);
        if (!bt.translate.empty()) {
            Vec2 v = vectorAt(bt.translate, time);
            b.x = lerp(b.x, s.x + v.x, alpha);
            b.y = lerp(b.y, s.y + v.y, alpha);
        }
        if (!bt.scale.empty()) {
            Vec2 v = vectorAt(bt.scale, time);
            b.scaleX = lerp(b.scaleX, s.scaleX * v.x, alpha);
            b.scaleY = lerp(b.scaleY, s.scaleY * v.y, alpha);
        }
    }
    for (const SlotTimelines& st : a->slots) {
        Slot* slot = skeleton.slotAt(st.slot);
        // Attachments switch rather than blend, and before the first key the slot is left alone.
        if (attachments && !st.attachment.empty() && time >= st.attachment.front().time) {
            const AttachmentKey& k = st.attachment[keyBefore(st.attachment, time)];
            slot->attachment = skeleton.getAttachment(st.slot, k.name);
        }
        if (!st.color.empty()) {
            size_t i = keyBefore(st.color, time);
            Color32 c0 = st.color[i].color, c1 = i + 1 < st.color.size() ? st.color[i + 1].color : c0;
            float m = keyMix(st.color, i, time);
            Color32 target{lerp8(c0.r, c1.r, m), lerp8(c0.g, c1.g, m), lerp8(c0.b, c1.b, m), lerp8(c0.a, c1.a, m)};
            // Colour blends from the setup colour, not the slot's current one, so the last entry
            // applied that keys a slot decides its colour.
            Color32 base = slot->data->color;
            slot->color = {lerp8(base.r, target.r, alpha), lerp8(base.g, target.g, alpha),
                           lerp8(base.b, target.b, alpha), lerp8(base.a, target.a, alpha)};
        }
    }
}

void AnimationState::apply(Skeleton& skeleton) const {
    // Entries blend over the current bones, so without this reset each call would build on the
    // previous pose.
    skeleton.setBonesToSetupPose();
    for (int t = 0; t < MaxTracks; ++t) {
        const TrackEntry* e = mTracks[t];
        if (!e) continue;
        float mix = 1;
        if (const TrackEntry* from = e->mMixingFrom) {
            // A zero mix duration counts as finished, which also avoids dividing by zero.
            mix = e->mMixDuration > 0 ? std::min(1.0f, e->mMixTime / e->mMixDuration) : 1.0f;
            // The old pose fades towards what lies below while the new one fades in over it.
            applyEntry(skeleton, from, 1.0f - mix, mix < 0.5f);
        }
        // Halfway through a fade the attachments pass from the old entry to this one. At mix 0.25,
        // with setup 0, old 40 and new 80, the old entry gives 30 and this one brings it to 42.5.
        applyEntry(skeleton, e, mix, !e->mMixingFrom || mix >= 0.5f);
    }
}

} // namespace pf
