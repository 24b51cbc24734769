/*
 * Advances and draws a set of world-space particles. update() hands the frame time to simulate(),
 * which moves and ages particles, drops expired ones and, while playing, adds new ones from bursts
 * and the continuous rate through spawn(). mTime, mEmitCarry and mNextBurst hold the progress of a
 * run and restart only when play() is called on a stopped system. mStarted and mNotified pair each
 * run or manual emission with one onStopped call, made by simulate() once nothing is playing or
 * alive.
 */
#include "platform/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/Object.h"
#include "platform/Texture32.h"
#include "platform/Time.h"

namespace pf {

namespace {
// Never freed, like the placeholder: it must outlive every renderer.
Sprite* whiteSquare() {
    static Texture32* texture = new Texture32(1, 1, Color32{255, 255, 255, 255});
    static Sprite* sprite = texture->createSprite(Vec2{0.5f, 0.5f}, 1);
    return sprite;
}
} // namespace

float ParticleSystem::random01() {
    // xorshift32: each system has its own stream, so effects never disturb the game's random generator.
    mRng ^= mRng << 13;
    mRng ^= mRng >> 17;
    mRng ^= mRng << 5;
    // Keeps the top 24 bits, which a float holds exactly, so the result stays in [0, 1) and never
    // rounds up to 1.
    return float(mRng >> 8) / float(1u << 24);
}

void ParticleSystem::play() {
    if (!mPlaying) {
        mTime = 0;
        mEmitCarry = 0;
        mNextBurst = 0;
    }
    mPlaying = true;
    mStarted = true;
    mNotified = false;
}

void ParticleSystem::stop(bool clearParticles) {
    mPlaying = false;
    if (clearParticles) mParticles.clear();
}

void ParticleSystem::clear() {
    mParticles.clear();
}

void ParticleSystem::spawn() {
    if (int(mParticles.size()) >= maxParticles) return;
    Particle p;
    Vec2 origin = object() ? object()->position() : Vec2{};
    Vec2 local, dir;
    float angle = random01() * 6.2831853f;
    if (shape == Shape::Circle) {
        // The square root spreads points evenly over the disc: with radius 0.5, a draw of 0.25
        // gives r = 0.25, and a quarter of the points fall inside half the radius.
        float r = radius * std::sqrt(random01());
        dir = {std::cos(angle), std::sin(angle)};
        local = dir * r;
    } else {
        local = {(random01() - 0.5f) * boxSize.x, (random01() - 0.5f) * boxSize.y};
        dir = {0, 1};
    }
    p.position = origin + Vec2{local.x * shapeScale.x, local.y * shapeScale.y};
    p.velocity = dir * startSpeed;
    // The floor keeps draw() from dividing an age by zero.
    p.lifetime = std::max(0.001f, startLifetime);
    p.size = startSize;
    p.color = startColor;
    mParticles.push_back(p);
}

void ParticleSystem::emit(int count) {
    for (int i = 0; i < count; ++i)
        spawn();
    if (count > 0) {
        mStarted = true;
        mNotified = false;
    }
}

void ParticleSystem::simulate(float dt) {
    dt *= simulationSpeed;
    if (dt > 0) {
        for (Particle& p : mParticles) {
            p.velocity += gravity * dt;
            p.position += p.velocity * dt;
            p.age += dt;
        }
        // Runs before emission, so new particles are neither moved nor aged in the step that
        // creates them.
        mParticles.erase(
            std::remove_if(mParticles.begin(), mParticles.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
            mParticles.end());
        if (mPlaying) {
            float from = mTime, to = mTime + dt;
            // Bursts in (from, to]; a burst at time 0 fires on the first step.
            std::vector<Burst> sorted = bursts;
            // mNextBurst indexes this sorted copy; the caller's list keeps its order.
            std::stable_sort(sorted.begin(), sorted.end(), [](auto& a, auto& b) { return a.time < b.time; });
            while (mNextBurst < sorted.size() && sorted[mNextBurst].time <= std::min(to, duration)) {
                emit(sorted[mNextBurst].count);
                ++mNextBurst;
            }
            float emitEnd = std::min(to, duration);
            if (emitEnd > from) {
                // The carry saves fractions between steps: at rate 10 and steps of 0.25 s, 2.5
                // spawns 2 and keeps 0.5, then 3.0 spawns 3.
                mEmitCarry += emissionRate * (emitEnd - from);
                int n = int(mEmitCarry);
                mEmitCarry -= float(n);
                for (int i = 0; i < n; ++i)
                    spawn();
            }
            mTime = to;
            if (mTime >= duration) {
                if (loop) {
                    // The overshoot carries into the next cycle: with duration 5, a time of 5.5
                    // becomes 0.5.
                    mTime = std::fmod(mTime, std::max(0.001f, duration));
                    mNextBurst = 0;
                } else {
                    mPlaying = false;
                }
            }
        }
    }
    if (mStarted && !mNotified && !isAlive()) {
        // Set before the callback, so a play() or emit() made inside it can arm the next notice.
        mNotified = true;
        if (onStopped) onStopped();
    }
}

std::vector<Vec2> ParticleSystem::particlePositions() const {
    std::vector<Vec2> out;
    out.reserve(mParticles.size());
    for (auto& p : mParticles)
        out.push_back(p.position);
    return out;
}

int ParticleSystem::getParticles(std::vector<Particle>& out) const {
    // Entries past the returned count are leftovers from earlier use.
    if (out.size() < mParticles.size()) out.resize(mParticles.size());
    std::copy(mParticles.begin(), mParticles.end(), out.begin());
    return int(mParticles.size());
}

void ParticleSystem::setParticles(const std::vector<Particle>& in, int count) {
    count = std::clamp(count, 0, std::min(int(in.size()), maxParticles));
    mParticles.assign(in.begin(), in.begin() + count);
}

void ParticleSystem::onEnable() {
    // Only the first enable starts playback; switching the component off and on later does not
    // restart it.
    if (playOnAwake && !mAwoke) play();
    mAwoke = true;
}

void ParticleSystem::update() {
    simulate(Time::deltaTime());
}

void ParticleSystem::draw(const RenderContext& ctx) {
    for (const Particle& p : mParticles) {
        Color32 c = p.color;
        if (fadeOut) c.a = uint8_t(float(c.a) * std::clamp(1.f - p.age / p.lifetime, 0.f, 1.f));
        float s = p.size * ctx.pixelsPerUnit;
        Vec2 sp = ctx.toScreen(p.position);
        Rectf dst{sp.x - s * 0.5f, sp.y - s * 0.5f, s, s};
        drawSpriteRect(ctx.sdl, sprite ? sprite : whiteSquare(), dst, c, blend);
    }
}

} // namespace pf
