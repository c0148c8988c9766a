#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// An HTTP server on 127.0.0.1 with fixed answers. Any other path gives 404.
class LoopbackServer {
public:
    struct Answer {
        std::string body;
        int status = 200;
        // Whole lines, each ending in CR LF.
        std::string headers;
        bool refusesHead = false;
    };

    explicit LoopbackServer(std::map<std::string, Answer> answers);
    ~LoopbackServer();

    // `path` starts with '/'.
    std::string Url(const std::string& path) const;

    // What was asked so far, as in "GET /a.png".
    std::vector<std::string> Requests() const;

private:
    void Serve(int connection);

    std::map<std::string, Answer> answers_;
    int listener_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};
