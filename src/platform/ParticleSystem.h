#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Math.h"
#include "platform/SortedRenderer.h"
#include "platform/SpriteRenderer.h"

namespace pf {

struct Sprite;

// A small particle system simulated in world space: a continuous emission rate, timed bursts, a box or circle
// emitter scaled by shapeScale, gravity, a simulation speed, and a notice when it has stopped (no longer playing
// and no particle left). Particles are drawn as its sprite (a plain square without one), sorted like sprites.
class ParticleSystem : public SortedRenderer {
public:
    enum class Shape { Circle, Box };
    struct Burst {
        float time = 0;
        int count = 1;
    };
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 0.2f;
        Color32 color{255, 255, 255, 255};
    };

    // Settings.
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 1;
    float startSpeed = 1;
    float startSize = 0.2f;
    Color32 startColor{255, 255, 255, 255};
    bool fadeOut = true; // alpha falls to 0 over each particle's life
    Vec2 gravity{0, 0};  // world units / s²
    int maxParticles = 1000;
    float emissionRate = 10; // particles per second while playing
    std::vector<Burst> bursts;
    Shape shape = Shape::Circle;
    float radius = 0.5f;
    Vec2 boxSize{1, 1};
    Vec2 shapeScale{1, 1};
    float simulationSpeed = 1;
    Sprite* sprite = nullptr;
    BlendMode blend = BlendMode::Normal;
    std::function<void()> onStopped;

    void play();
    // Stops emitting; with clear, the live particles go too. The stop notice follows when the last one dies.
    void stop(bool clear = false);
    void clear();
    // Emits count particles now, playing or not.
    void emit(int count);
    bool isPlaying() const { return mPlaying; }
    bool isAlive() const { return mPlaying || !mParticles.empty(); }
    int particleCount() const { return int(mParticles.size()); }
    const std::vector<Particle>& particles() const { return mParticles; }
    std::vector<Vec2> particlePositions() const;
    // Copies the live particles into out (grown only when too small; the count is returned), and writes the first
    // count of them back: the weather keeps its particles around the camera without allocating per frame.
    int getParticles(std::vector<Particle>& out) const;
    void setParticles(const std::vector<Particle>& in, int count);
    float time() const { return mTime; }
    void setSeed(uint32_t seed) { mRng = seed ? seed : 1; }

    // One simulation step of dt seconds (scaled by simulationSpeed).
    void simulate(float dt);

    void onEnable() override;
    void update() override;
    bool screenBounds(const RenderContext&, Rectf&) const override { return false; }
    void draw(const RenderContext& ctx) override;

private:
    float random01();
    void spawn();

    std::vector<Particle> mParticles;
    bool mPlaying = false;
    bool mStarted = false; // played at least once, so a stop notice is owed
    bool mNotified = true;
    bool mAwoke = false;
    float mTime = 0;
    float mEmitCarry = 0;
    size_t mNextBurst = 0;
    uint32_t mRng = 0x9E3779B9u;
};

} // namespace pf
