#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace Testing {

/// A web server on loopback that answers each path as its handler says. Handlers run on threads of their own.
class LoopbackServer {
public:
    /// Gets the request's path and the stop flag; returns the raw bytes to send, status line included.
    using Handler = std::function<std::string(const std::string& path, const std::atomic<bool>& stopping)>;

    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();

    std::string Address(const std::string& path) const;

    static std::string Answer(int status, const std::string& body);

private:
    void Serve();

    Handler handler;
    int listening = -1;
    int port = 0;
    std::atomic<bool> stopping = false;
    std::thread acceptor;
    std::vector<std::thread> connections;
};

}  // namespace Testing
