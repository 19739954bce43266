#pragma once

#include <AL/al.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/audio/audio_clip.h"

namespace Engine {

/// The device's copies of clips, each made once. Long clips are made on a thread of their own.
class ClipBuffers {
public:
    ClipBuffers();
    ~ClipBuffers();

    /// Nothing while a long clip is still being made; asking puts it first in line.
    std::optional<ALuint> Find(const AudioClip& clip);
    void Preload(const AudioClip& clip);
    void WaitUntilIdle();

private:
    struct Entry {
        std::optional<ALuint> Buffer;
        std::string Failure;  ///< Not yet logged: only the main thread may.
    };

    static Entry Make(const AudioClip& clip);
    void Work(std::stop_token stop);

    std::mutex mutex;
    std::condition_variable_any changed;
    std::map<AudioClip, Entry> entries;  ///< Made, being made or waiting.
    std::deque<AudioClip> waiting;
    bool isWorking = false;
    std::jthread worker;
};

}  // namespace Engine
