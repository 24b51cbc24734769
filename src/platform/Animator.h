#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"

namespace pf {

struct Sprite;

// An event on a clip's timeline: at `time` seconds the animator calls onAnimationEvent(functionName) on every
// enabled component of its object.
struct AnimationEvent {
    float time = 0;
    std::string functionName;
};

// A named clip: sprite frames at a frame rate (or just a length for event-only clips), looping or holding its
// last frame.
struct AnimationClip {
    std::string name;
    std::vector<Sprite*> frames;
    float frameRate = 12;
    float length = 0; // used when there are no frames
    bool loop = true;
    std::vector<AnimationEvent> events;

    float duration() const { return frames.empty() ? length : float(frames.size()) / (frameRate > 0 ? frameRate : 1); }
};

// The small animator the game's sprite animations use: named states on layers, each playing one clip; a speed;
// frame events by name. The sprite of the highest layer whose clip has frames goes to the object's
// SpriteRenderer (or UI Image).
class Animator : public Component {
public:
    float speed = 1;

    // Adds (or replaces) the state named after the clip on a layer.
    void addState(const AnimationClip& clip, int layer = 0);
    bool hasState(std::string_view state, int layer = 0) const;
    // Starts a state from normalizedTime (0..1). Unknown states log one warning and change nothing.
    bool play(std::string_view state, int layer = 0, float normalizedTime = 0);
    void stop(int layer = 0);
    const std::string& currentState(int layer = 0) const;
    // The name of a layer's state by the order it was added ("" for none).
    const std::string& stateName(int index, int layer = 0) const;
    bool isPlaying(int layer = 0) const;
    // 0 at the start, 1 at the end of one pass; keeps counting past 1 when looping.
    float normalizedTime(int layer = 0) const;
    Sprite* currentSprite(int layer = 0) const;
    int layerCount() const { return int(mLayers.size()); }

    // Advances every layer by dt seconds (times speed), firing the events passed on the way.
    void advance(float dt);
    void update() override;

private:
    struct Layer {
        std::vector<AnimationClip> states;
        int current = -1;
        float time = 0;
        bool playing = false;
    };
    void applySprite();
    void fire(const std::string& name);
    Layer& layerAt(int layer);

    std::vector<Layer> mLayers;
    std::vector<std::string> mWarned;
};

} // namespace pf
