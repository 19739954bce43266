#pragma once

// Private to the online folder: the jobs that worker threads finish and the main thread hands out.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/online/http.h"
#include "engine/scene/system.h"

namespace Engine::Online::Detail {

/// Work that a worker thread finishes; the main thread lets it be seen in a later frame.
struct Job {
    virtual ~Job() = default;

    /// What the worker does for a job that needs no network.
    virtual void Work() {}

    std::int64_t AskedInFrame = 0;
    bool Delivered = false;  ///< Main thread only.
    /// Worked on by the worker without any network, which tests may wait for.
    bool Local = false;
    std::atomic<bool> Finished = false;
};

struct Transfer : Job {
    /// Runs the step on an answer that is already there.
    void Work() override;
    /// On the worker, once the answer is in.
    void RunStep();

    std::string Address;
    HttpLimits Limits;
    AnswerStep Step;
    // Written by the worker before `Finished`, read by the main thread after `Delivered`.
    std::string Error;
    long Status = 0;
    std::string Body;
    std::any Value;
};

struct Task : Job {
    void Work() override;

    std::function<std::any()> Function;
    // Written by the worker before `Finished`, read by the main thread after `Delivered`.
    std::string Error;
    std::any Value;
};

struct Echo : Job {
    std::string Address;
    int Milliseconds = -1;
};

class CurlWorker;

/// Hands finished jobs and queued actions to the main thread at the start of each frame.
class Network : public System {
public:
    Network();
    ~Network() override;

    void Start(std::shared_ptr<Transfer> transfer);
    void Start(std::shared_ptr<Echo> echo);
    /// Hands a job that needs no network to the worker.
    void Work(std::shared_ptr<Job> job);
    /// For jobs that are finished already, such as bundled answers.
    void Deliver(std::shared_ptr<Job> job);
    void Later(std::function<void()> action);

    void BeginFrame() override;

    static inline std::atomic<bool> settleLocalWork = false;

private:
    void Track(std::shared_ptr<Job> job);
    void Worker();

    std::vector<std::shared_ptr<Job>> pending;
    std::vector<std::pair<std::int64_t, std::function<void()>>> actions;
    std::unique_ptr<CurlWorker> curl;
    /// A finished echo's thread is joined when the next one starts, or at the end of the run.
    std::vector<std::pair<std::shared_ptr<Echo>, std::jthread>> echoes;
};

}  // namespace Engine::Online::Detail
