/*
 * Accepts connections on the loopback interface and answers them one at a time on its own thread,
 * which records each request and passes its path to the handler. The handler therefore runs off
 * the test's thread. The mutex guards the request list, which both threads use.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/core/error.h"
#include "platform/core/text.h"

namespace dentwell {

LoopbackServer::LoopbackServer(std::function<Reply(const std::string&)> answer)
    : handler(std::move(answer)), listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port stays zero, so the system picks a free one, and getsockname reads it back for Url.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener, generic, size) != 0 || listen(listener, 8) != 0 || getsockname(listener, generic, &size) != 0) {
        throw Error("cannot listen on the loopback interface");
    }
    port = ntohs(address.sin_port);
    thread = std::thread([this] {
        // Ends when accept fails, which the destructor brings about. The close runs after every
        // Answer, early returns included.
        for (int connection = 0; (connection = accept(listener, nullptr, nullptr)) >= 0; close(connection)) {
            Answer(connection);
        }
    });
}

LoopbackServer::~LoopbackServer() {
    // Wakes the thread out of accept; without it the join would wait forever. The descriptor is
    // closed last, when the thread no longer uses it.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", port, path);
}

std::vector<std::string> LoopbackServer::Requests() const {
    const std::scoped_lock lock(mutex);
    return requests;
}

void LoopbackServer::Answer(int connection) {
    // A silent client holds up a read for at most five seconds.
    const timeval patience{.tv_sec = 5};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    std::string request;
    // Headers may arrive in pieces, so it reads up to the blank line that ends them.
    for (char block[4096]; !Contains(request, "\r\n\r\n");) {
        const ssize_t count = read(connection, block, sizeof block);
        if (count <= 0) return;
        request.append(block, count);
    }
    {
        // Recorded before the reply, so a client that has its answer finds its request listed.
        const std::scoped_lock lock(mutex);
        requests.push_back(request);
    }
    // "GET /echo HTTP/1.1" gives "/echo".
    const Reply reply = handler(std::string(Split(request, ' ').at(1)));
    if (reply.status == 0) return;
    const std::string response = fmt::format("HTTP/1.1 {} Reply\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                                             reply.status, reply.body.size(), reply.body);
    // With this flag a client that has gone causes an error, not a SIGPIPE that would end the
    // process.
    send(connection, response.data(), response.size(), MSG_NOSIGNAL);
}

}  // namespace dentwell
