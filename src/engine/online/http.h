#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace Engine::Online {

namespace Detail {
struct Transfer;
}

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

private:
    friend HttpRequest Get(std::string address, HttpLimits limits);
    explicit HttpRequest(std::shared_ptr<Detail::Transfer> transfer) : transfer(std::move(transfer)) {}

    std::shared_ptr<Detail::Transfer> transfer;
};

/// Fetches an http(s) address off the frame's path. Other schemes fail without any traffic. An address that has
/// bundled content is answered from it, and nothing is contacted.
HttpRequest Get(std::string address, HttpLimits limits = {});

/// What a bundled address answers, made when first asked for. It lasts for the run.
void Bundle(std::string address, std::function<std::string()> content);
bool IsBundled(const std::string& address);

/// Runs on the main thread at the start of the next frame, also at time scale 0. A failure is logged.
void Later(std::function<void()> action);

/// Whether the address is one that the game may fetch or open: http(s), with no blank or control character.
bool IsWebAddress(std::string_view address);

}  // namespace Engine::Online
