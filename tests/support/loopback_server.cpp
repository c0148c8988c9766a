/*
 * Answers HTTP requests from a fixed table on one background thread, one connection after another
 * and one request on each. The constructor binds, learns its port and only then starts the thread;
 * the destructor stops it. The answers do not change after construction and are read without a
 * lock, while the request log is shared with the test and guarded by the mutex.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

LoopbackServer::LoopbackServer(std::map<std::string, Answer> answers)
    : answers_(std::move(answers)), listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    // The port is left at zero, so the system picks a free one and getsockname reads it back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, generic, &size) != 0)
        throw std::runtime_error("cannot listen on the loopback address");
    port_ = ntohs(address.sin_port);
    setenv("no_proxy", "127.0.0.1", 1);

    thread_ = std::thread([this] {
        for (int connection; (connection = accept(listener_, nullptr, nullptr)) >= 0; close(connection))
            Serve(connection);
    });
}

LoopbackServer::~LoopbackServer() {
    // Makes the waiting accept fail, which ends the loop. The listener is closed only after the
    // join, so the thread cannot meet a closed or reused descriptor.
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> LoopbackServer::Requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

void LoopbackServer::Serve(int connection) {
    std::string request;
    while (request.find("\r\n\r\n") == request.npos) {
        char block[1024];
        const ssize_t count = recv(connection, block, sizeof block, 0);
        if (count <= 0)
            return;
        request.append(block, count);
    }
    // The line "GET /a.png HTTP/1.1" and the headers after it shrink to "GET /a.png".
    request.resize(request.find(" HTTP/"));
    {
        const std::lock_guard lock(mutex_);
        requests_.push_back(request);
    }

    const auto known = answers_.find(request.substr(request.find(' ') + 1));
    const bool isHead = request.starts_with("HEAD");
    const bool isServed = known != answers_.end() && !(isHead && known->second.refusesHead);
    const Answer answer = isServed ? known->second : Answer{.body = "not found", .status = 404};
    // An answer to HEAD still gives the length of the body that it leaves out.
    const std::string response = "HTTP/1.1 " + std::to_string(answer.status) + " -\r\nConnection: close\r\n" +
                                 "Content-Length: " + std::to_string(answer.body.size()) + "\r\n" + answer.headers +
                                 "\r\n" + (isHead ? "" : answer.body);
    // Without the flag, a client that has hung up would raise SIGPIPE and end the test program.
    send(connection, response.data(), response.size(), MSG_NOSIGNAL);
}
