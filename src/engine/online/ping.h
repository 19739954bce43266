#pragma once

#include <memory>
#include <string>

namespace Engine::Online {

namespace Detail {
struct Echo;
}

/// One echo request to a host, answered on the main thread in a later frame. Where the system refuses echo sockets,
/// the time to open a connection to the host's web port stands in for it.
class Ping {
public:
    explicit Ping(std::string address);

    const std::string& Address() const;
    bool IsDone() const;
    /// Milliseconds of the round trip once done; -1 when no answer came within a second.
    int Time() const;

private:
    std::shared_ptr<Detail::Echo> echo;
};

/// An address whose echo the game answers itself, next frame, in `milliseconds`.
void BundlePing(std::string address, int milliseconds);

}  // namespace Engine::Online
