#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/Component.h"

namespace pf {

class AudioClip;

// Plays a clip from a scene object: volume, loop, play, stop, isPlaying. isPlaying follows the game clock
// (unscaled time since play against the clip's length), so it reads the same with or without a sound device.
// Pitch is kept but not applied: SDL_mixer cannot resample a playing channel.
// The source's own clip (play) and its one-shots (playOneShot) take separate channels: a one-shot never replaces
// the source's loop, and one-shots of one source overlap.
class AudioSource : public Component {
public:
    void setClip(std::shared_ptr<AudioClip> clip);
    // By resource path, through Audio::loadClip.
    void setClip(std::string_view path);
    const std::shared_ptr<AudioClip>& clip() const { return mClip; }

    float volume() const { return mVolume; }
    void setVolume(float volume);
    bool loop() const { return mLoop; }
    void setLoop(bool loop) { mLoop = loop; }
    float pitch() const { return mPitch; }
    void setPitch(float pitch) { mPitch = pitch; }
    // The kept loop channel (0 .. Audio::LoopChannels-1) the source's own clip plays on, or -1 (the default) for
    // any free channel of the pool. One-shots always take the pool.
    int reservedChannel() const { return mReservedChannel; }
    void setReservedChannel(int channel) { mReservedChannel = channel; }
    // Cleared to nullptr when this source goes, so an owner outside the scene (a sound group) never holds a
    // dangling pointer.
    void setOwnerSlot(AudioSource** slot) { mOwnerSlot = slot; }

    // Restarts the clip from its beginning.
    void play();
    // Plays a clip beside whatever plays already; stop() stops it too.
    void playOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);
    void stop();
    bool isPlaying() const;

    void onDisable() override { stop(); }
    void onDestroy() override;

private:
    struct Playing {
        std::shared_ptr<AudioClip> clip;
        double start = 0;
        bool loop = false;
        float volumeScale = 1;
        int voiceChannel = -1;
        uint64_t voiceSerial = 0;
    };
    bool stillPlaying(const Playing& p) const;

    std::shared_ptr<AudioClip> mClip;
    int mReservedChannel = -1;
    AudioSource** mOwnerSlot = nullptr;
    float mVolume = 1;
    bool mLoop = false;
    float mPitch = 1;
    bool mHasMain = false;
    Playing mMain;
    std::vector<Playing> mOneShots;
};

} // namespace pf
