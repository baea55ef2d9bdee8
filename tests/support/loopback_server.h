#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace dentwell {

/// A small HTTP server on 127.0.0.1 that answers from a thread of its own.
class LoopbackServer {
public:
    struct Reply {
        int status = 200;  // 0 hangs up without a word
        std::string body;
    };

    /// The handler gets the path with its query.
    explicit LoopbackServer(std::function<Reply(const std::string& path)> handler);
    ~LoopbackServer();

    /// As "http://127.0.0.1:port" + path.
    std::string Url(const std::string& path = "") const;
    /// Each request so far, with its headers.
    std::vector<std::string> Requests() const;

private:
    void Answer(int connection);

    std::function<Reply(const std::string&)> handler;
    int listener = -1;
    int port = 0;
    mutable std::mutex mutex;
    std::vector<std::string> requests;
    std::thread thread;
};

}  // namespace dentwell
