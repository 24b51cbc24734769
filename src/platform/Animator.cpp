/*
 * Runs sprite animation for one object, with independent clips on numbered layers. addState fills
 * a layer, play selects one of its states and sets the layer's clock, and update moves the clocks
 * on through advance, which fires the timeline events it passes. Both play and advance finish in
 * applySprite, which pushes one layer's frame to the object's renderers. A layer refers to its
 * clip by index into its own state list, with -1 until something has been played.
 */
#include "platform/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"

namespace pf {

namespace {
const std::string kNone;
}

// Grows the layer list on demand and treats a negative number as layer 0. Growing can move the
// layers, so a reference from an earlier call must not be kept across this one.
Animator::Layer& Animator::layerAt(int layer) {
    layer = std::max(0, layer);
    if (size_t(layer) >= mLayers.size()) mLayers.resize(size_t(layer) + 1);
    return mLayers[size_t(layer)];
}

void Animator::addState(const AnimationClip& clip, int layer) {
    Layer& l = layerAt(layer);
    for (auto& s : l.states)
        if (s.name == clip.name) {
            // Overwriting in place keeps every index valid, including the layer's current one. The
            // clock is left alone, so a state that is playing carries on in the new clip from the
            // old time.
            s = clip;
            return;
        }
    l.states.push_back(clip);
}

bool Animator::hasState(std::string_view state, int layer) const {
    if (layer < 0 || size_t(layer) >= mLayers.size()) return false;
    for (auto& s : mLayers[size_t(layer)].states)
        if (s.name == state) return true;
    return false;
}

bool Animator::play(std::string_view state, int layer, float normalizedTime) {
    if (layer >= 0 && size_t(layer) < mLayers.size()) {
        Layer& l = mLayers[size_t(layer)];
        for (size_t i = 0; i < l.states.size(); ++i)
            if (l.states[i].name == state) {
                l.current = int(i);
                // The clock counts seconds, not fractions: 0.5 on a 2 s clip starts at 1 s.
                l.time = std::max(0.f, normalizedTime) * l.states[i].duration();
                l.playing = true;
                applySprite();
                return true;
            }
    }
    // Layer and name together form the key, so the same missing state on another layer gets its
    // own warning.
    std::string key = std::to_string(layer) + ":" + std::string(state);
    if (std::find(mWarned.begin(), mWarned.end(), key) == mWarned.end()) {
        mWarned.push_back(key);
        logWarning("animator on \"" + (object() ? object()->name() : std::string("?")) + "\": no state \"" +
                   std::string(state) + "\" on layer " + std::to_string(layer));
    }
    return false;
}

void Animator::stop(int layer) {
    // Only the clock halts; the current state and its time stay, so the layer still supplies its
    // sprite.
    if (layer >= 0 && size_t(layer) < mLayers.size()) mLayers[size_t(layer)].playing = false;
}

const std::string& Animator::currentState(int layer) const {
    if (layer < 0 || size_t(layer) >= mLayers.size() || mLayers[size_t(layer)].current < 0) return kNone;
    const Layer& l = mLayers[size_t(layer)];
    return l.states[size_t(l.current)].name;
}

const std::string& Animator::stateName(int index, int layer) const {
    if (layer < 0 || size_t(layer) >= mLayers.size()) return kNone;
    const Layer& l = mLayers[size_t(layer)];
    return index >= 0 && size_t(index) < l.states.size() ? l.states[size_t(index)].name : kNone;
}

bool Animator::isPlaying(int layer) const {
    return layer >= 0 && size_t(layer) < mLayers.size() && mLayers[size_t(layer)].playing;
}

float Animator::normalizedTime(int layer) const {
    if (layer < 0 || size_t(layer) >= mLayers.size() || mLayers[size_t(layer)].current < 0) return 0;
    const Layer& l = mLayers[size_t(layer)];
    float d = l.states[size_t(l.current)].duration();
    // A clip without length counts as finished, which also avoids dividing by zero.
    return d > 0 ? l.time / d : 1.f;
}

Sprite* Animator::currentSprite(int layer) const {
    if (layer < 0 || size_t(layer) >= mLayers.size() || mLayers[size_t(layer)].current < 0) return nullptr;
    const Layer& l = mLayers[size_t(layer)];
    const AnimationClip& c = l.states[size_t(l.current)];
    if (c.frames.empty()) return nullptr;
    float d = c.duration();
    float t = c.loop && d > 0 ? std::fmod(l.time, d) : std::min(l.time, d);
    // Four frames at 8 per second last 0.5 s. A one-shot clip at 0.5 s computes index 4, which the
    // cap turns into 3, the last frame; a looping one at 0.7 s wraps to 0.2 s and shows frame 1.
    size_t f = std::min(c.frames.size() - 1, size_t(std::max(0.f, t) * c.frameRate));
    return c.frames[f];
}

void Animator::fire(const std::string& name) {
    if (!object()) return;
    // Copy first: a handler may add components.
    std::vector<Component*> targets;
    for (auto& c : object()->components())
        if (c.get() != this && c->enabled() && !c->isDestroyed()) targets.push_back(c.get());
    for (Component* c : targets)
        c->onAnimationEvent(name);
}

void Animator::advance(float dt) {
    if (!enabled()) return;
    float step = dt * speed;
    for (Layer& l : mLayers) {
        // A zero or negative step leaves the layer's clock where it is, still marked as playing.
        if (!l.playing || l.current < 0 || step <= 0) continue;
        // Only a clip with events is copied (a handler may replace states); the others advance without allocating.
        const AnimationClip& live = l.states[size_t(l.current)];
        const float d = live.duration();
        const bool loop = live.loop;
        float from = l.time, to = l.time + step;
        if (!loop && d > 0) to = std::min(to, d);
        // Events in (from, to], unrolled over the passes of a looping clip. Time 0 events fire at the start of
        // each pass after the first, and on the very first step.
        if (d > 0 && !live.events.empty()) {
            const std::vector<AnimationEvent> events = live.events;
            int firstPass = loop ? int(std::floor(from / d)) : 0;
            int lastPass = loop ? int(std::floor(to / d)) : 0;
            // With a 0.5 s loop going from 0.4 to 1.2, passes 0 to 2 are tried, and an event at
            // 0.1 fires for 0.6 and 1.1. At most 64 passes fire per step, though the clock still
            // moves the whole way.
            for (int pass = firstPass; pass <= lastPass && pass - firstPass < 64; ++pass)
                for (const AnimationEvent& e : events) {
                    float t = pass * d + e.time;
                    bool first = from == 0 && e.time == 0 && pass == 0;
                    if ((t > from && t <= to) || first) fire(e.functionName);
                }
        }
        l.time = to;
        if (!loop && l.time >= d) l.playing = false;
    }
    applySprite();
}

void Animator::update() {
    advance(Time::deltaTime());
}

void Animator::applySprite() {
    if (!object()) return;
    Sprite* s = nullptr;
    // Searches from the top layer down; one that has played nothing, or whose clip has no frames,
    // lets the layer below show. If none has a sprite, the renderers keep what they had.
    for (int i = int(mLayers.size()) - 1; i >= 0 && !s; --i)
        s = currentSprite(i);
    if (!s) return;
    if (auto* sr = object()->getComponent<SpriteRenderer>()) sr->setSprite(s);
    if (auto* img = object()->getComponent<Image>()) img->setSprite(s);
}

} // namespace pf
