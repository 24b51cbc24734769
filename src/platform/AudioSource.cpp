/*
 * Starts and stops mixer voices while judging "still playing" from its own records of clip, start
 * time and loop flag. play() fills the single main record and playOneShot() appends to a list;
 * each stores the channel and serial returned by Audio::playClip, which later volume changes and
 * stops pass back.
 */
#include "platform/AudioSource.h"

#include "platform/Audio.h"
#include "platform/Time.h"

#include <algorithm>

namespace pf {

namespace {
Audio::Voice voiceOf(int channel, uint64_t serial) {
    return {channel, serial};
}
} // namespace

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    // A sound already started goes on, because its record holds its own reference to the old clip.
    mClip = std::move(clip);
}

void AudioSource::setClip(std::string_view path) {
    mClip = Audio::loadClip(path);
}

void AudioSource::setVolume(float volume) {
    mVolume = std::clamp(volume, 0.0f, 1.0f);
    if (mHasMain) Audio::setVoiceVolume(voiceOf(mMain.voiceChannel, mMain.voiceSerial), mVolume);
    for (auto& p : mOneShots)
        Audio::setVoiceVolume(voiceOf(p.voiceChannel, p.voiceSerial), mVolume * p.volumeScale);
}

void AudioSource::play() {
    if (mHasMain) Audio::stopVoice(voiceOf(mMain.voiceChannel, mMain.voiceSerial));
    // Cleared before the early return, so play() without a usable clip leaves the main sound
    // stopped.
    mHasMain = false;
    if (!mClip || mClip->isPlaceholder()) return;
    // The loop flag is copied here; a later setLoop counts from the next play().
    mMain = Playing{mClip, Time::unscaledTime(), mLoop, 1, -1, 0};
    Audio::Voice v = Audio::playClip(mClip, this, mLoop, mVolume, mReservedChannel);
    mMain.voiceChannel = v.channel;
    mMain.voiceSerial = v.serial;
    mHasMain = true;
}

void AudioSource::playOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    // Ended one-shots leave; the vector keeps its room, so a warm source plays without allocating.
    std::erase_if(mOneShots, [&](const Playing& p) { return !stillPlaying(p); });
    if (!clip || clip->isPlaceholder()) return;
    // The scale is kept apart from the source volume so setVolume can recompute the product:
    // volume 0.5 and scale 0.4 give 0.2.
    Playing p{clip, Time::unscaledTime(), false, std::clamp(volumeScale, 0.0f, 1.0f), -1, 0};
    Audio::Voice v = Audio::playClip(clip, this, false, mVolume * p.volumeScale);
    p.voiceChannel = v.channel;
    p.voiceSerial = v.serial;
    mOneShots.push_back(std::move(p));
}

void AudioSource::stop() {
    if (mHasMain) Audio::stopVoice(voiceOf(mMain.voiceChannel, mMain.voiceSerial));
    for (auto& p : mOneShots)
        Audio::stopVoice(voiceOf(p.voiceChannel, p.voiceSerial));
    mHasMain = false;
    mOneShots.clear();
}

void AudioSource::onDestroy() {
    stop();
    // The slot is cleared only while it still points here, so a source put there since is kept.
    if (mOwnerSlot && *mOwnerSlot == this) *mOwnerSlot = nullptr;
    mOwnerSlot = nullptr;
}

bool AudioSource::stillPlaying(const Playing& p) const {
    if (p.loop) return true;
    return Time::unscaledTime() - p.start < double(p.clip->lengthSeconds());
}

bool AudioSource::isPlaying() const {
    if (mHasMain && stillPlaying(mMain)) return true;
    return std::any_of(mOneShots.begin(), mOneShots.end(), [&](const Playing& p) { return stillPlaying(p); });
}

} // namespace pf
