/*
 * Serves HTTP on a free loopback port. One thread accepts connections and gives each a thread of
 * its own, which reads the request, calls the handler, sends its bytes and closes the socket. The
 * handler may therefore run on several threads at once.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>

namespace Testing {
namespace {

std::string ReadRequestPath(int socket) {
    std::string request;
    char buffer[1024];
    while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t length = recv(socket, buffer, sizeof buffer, 0);
        if (length <= 0) break;
        request.append(buffer, static_cast<std::size_t>(length));
    }
    // For "GET /a HTTP/1.1" the first space is at 3, so the path starts at 4 and ends before the
    // space at 6. A client that sends nothing gives an empty path.
    const std::size_t start = request.find(' ') + 1;
    return request.substr(start, request.find(' ', start) - start);
}

void SendAll(int socket, const std::string& bytes) {
    for (std::size_t sent = 0; sent < bytes.size();) {
        // May send only a part, hence the loop. Without the flag, a client that has hung up would
        // kill the process with SIGPIPE.
        const ssize_t length = send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (length <= 0) return;
        sent += static_cast<std::size_t>(length);
    }
}

}  // namespace

LoopbackServer::LoopbackServer(Handler handler) : handler(std::move(handler)) {
    listening = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is left at zero, so the system picks a free one, which is read back below.
    bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    listen(listening, 16);
    acceptor = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer() {
    stopping = true;
    // The acceptor is joined first, as it alone adds connections. A handler that waits has to
    // watch the stop flag, or the joins never end.
    acceptor.join();
    for (std::thread& connection : connections) connection.join();
    close(listening);
}

std::string LoopbackServer::Address(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", port, path);
}

std::string LoopbackServer::Answer(int status, const std::string& body) {
    return fmt::format("HTTP/1.1 {} Whatever\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status, body.size(),
                       body);
}

void LoopbackServer::Serve() {
    while (!stopping) {
        pollfd waiting{listening, POLLIN, 0};
        // Wakes every 20 ms without a client, to notice the stop flag.
        if (poll(&waiting, 1, 20) <= 0) continue;
        const int socket = accept(listening, nullptr, nullptr);
        if (socket < 0) continue;
        connections.emplace_back([this, socket] {
            SendAll(socket, handler(ReadRequestPath(socket), stopping));
            close(socket);
        });
    }
}

}  // namespace Testing
