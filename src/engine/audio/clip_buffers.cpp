/*
 * Turns clips into OpenAL buffers, short ones on the caller's thread when asked for and the rest
 * on one worker, and keeps the buffer or the failure under its clip. The mutex guards the map, the
 * queue and the working flag, and one condition variable wakes both the worker and whoever waits
 * for it to be idle.
 */
#include "engine/audio/clip_buffers.h"

#include "engine/audio/wav.h"
#include "engine/base/log.h"

namespace Engine {
namespace {

/// Clips up to this many seconds take a few milliseconds to make, and would lose their attack by waiting.
constexpr float kLongestMadeAtOnce = 1;

}  // namespace

ClipBuffers::ClipBuffers() : worker([this](std::stop_token stop) { Work(stop); }) {}

ClipBuffers::~ClipBuffers() {
    // The worker must have ended before the buffers are deleted, since it may still be storing
    // one.
    worker.request_stop();
    worker.join();
    for (const auto& [clip, entry] : entries) {
        if (entry.Buffer) alDeleteBuffers(1, &*entry.Buffer);
    }
}

std::optional<ALuint> ClipBuffers::Find(const AudioClip& clip) {
    const std::scoped_lock lock(mutex);
    const auto [found, isNew] = entries.try_emplace(clip);
    Entry& entry = found->second;
    // An old entry with no buffer and no place in the queue is being made or has failed, so it is
    // not started again.
    if (!entry.Buffer && (isNew || std::erase(waiting, clip) > 0)) {
        if (clip.Length() <= kLongestMadeAtOnce) {
            entry = Make(clip);
        } else {
            waiting.push_front(clip);
        }
        // Also needed when a short clip was taken out of the queue, as that may have emptied it
        // for WaitUntilIdle.
        changed.notify_all();
    }
    if (!entry.Failure.empty())
        Log::Error("Cannot make the clip {}: {}", clip.Name(), std::exchange(entry.Failure, {}));
    return entry.Buffer;
}

void ClipBuffers::Preload(const AudioClip& clip) {
    const std::scoped_lock lock(mutex);
    if (!entries.try_emplace(clip).second) return;
    waiting.push_back(clip);
    changed.notify_all();
}

void ClipBuffers::WaitUntilIdle() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return waiting.empty() && !isWorking; });
}

ClipBuffers::Entry ClipBuffers::Make(const AudioClip& clip) {
    try {
        const std::vector<std::int16_t> samples = ToSixteenBits(clip.Render());
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(std::span(samples).size_bytes()), kSampleRate);
        return {.Buffer = buffer};
    } catch (const std::exception& failure) {
        return {.Failure = failure.what()};
    }
}

void ClipBuffers::Work(std::stop_token stop) {
    std::unique_lock lock(mutex);
    // With clips still queued the wait returns true even after a stop, so the second test is what
    // abandons them.
    while (changed.wait(lock, stop, [this] { return !waiting.empty(); }) && !stop.stop_requested()) {
        const AudioClip clip = waiting.front();
        waiting.pop_front();
        // Set under the same lock as the pop, so that WaitUntilIdle never sees an empty queue
        // while a clip is in hand.
        isWorking = true;
        lock.unlock();
        Entry made = Make(clip);
        lock.lock();
        entries[clip] = std::move(made);
        isWorking = false;
        changed.notify_all();
    }
}

}  // namespace Engine
