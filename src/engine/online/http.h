#pragma once

#include <any>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace Engine::Online {

namespace Detail {
struct Transfer;
struct Task;
}  // namespace Detail

/// How long and how large an answer may be before the request fails.
struct HttpLimits {
    std::chrono::milliseconds Time{10'000};
    std::size_t Bytes = 4 << 20;
};

/// A web request under way. It is answered on the main thread, at the start of a later frame than the one that asked,
/// whatever the time scale; until then it reads as not done.
class HttpRequest {
public:
    HttpRequest() = default;

    bool IsDone() const;
    /// Once done: a transport failure, a refused address, an HTTP status of 400 or more, or an answer over the limits.
    bool Failed() const { return IsDone() && !Error().empty(); }
    /// Empty unless it failed.
    const std::string& Error() const;
    /// 0 when no answer came.
    long Status() const;
    /// What the server sent, also with a failing status.
    const std::string& Body() const;
    const std::string& Address() const;
    /// Once done, what the request's step made of the answer; empty without a step or when the request failed.
    const std::any& Value() const;

private:
    friend HttpRequest Get(std::string address, HttpLimits limits, std::function<std::any(const std::string&)> step);
    explicit HttpRequest(std::shared_ptr<Detail::Transfer> transfer) : transfer(std::move(transfer)) {}

    std::shared_ptr<Detail::Transfer> transfer;
};

/// What to make of an answer before the main thread sees it, such as a decoded picture or parsed text. It runs on the
/// online worker, so that nothing heavy runs on the frame, and only for an answer that did not fail. A step that
/// throws fails the request with its message.
using AnswerStep = std::function<std::any(const std::string& body)>;

/// Fetches an http(s) address off the frame's path. Other schemes fail without any traffic. An address that has
/// bundled content is answered from it, and nothing is contacted; its step runs off the frame all the same.
HttpRequest Get(std::string address, HttpLimits limits = {}, AnswerStep step = {});

/// Work done on the online worker, such as reading and parsing a cached download. Like an answer, its value is
/// seen on the main thread at the start of a later frame than the one that asked; until then it reads as not done.
class Offloaded {
public:
    Offloaded() = default;

    bool IsDone() const;
    /// Once done: the work's message when it threw, else empty.
    const std::string& Error() const;
    bool Failed() const { return IsDone() && !Error().empty(); }
    /// Once done, what the work returned.
    const std::any& Value() const;

private:
    friend Offloaded Offload(std::function<std::any()> work);
    explicit Offloaded(std::shared_ptr<Detail::Task> task) : task(std::move(task)) {}

    std::shared_ptr<Detail::Task> task;
};

Offloaded Offload(std::function<std::any()> work);

/// For tests, so that a run repeats frame for frame: each frame first waits for the work off the frame that needs
/// no network (steps of bundled answers, offloaded work) to be finished.
void SettleLocalWork(bool settle);

/// What a bundled address answers, made when first asked for. It lasts for the run.
void Bundle(std::string address, std::function<std::string()> content);
bool IsBundled(const std::string& address);

/// Runs on the main thread at the start of the next frame, also at time scale 0. A failure is logged.
void Later(std::function<void()> action);

/// Whether the address is one that the game may fetch or open: http(s), with no blank or control character.
bool IsWebAddress(std::string_view address);

}  // namespace Engine::Online
