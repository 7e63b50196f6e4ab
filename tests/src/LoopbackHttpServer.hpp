// A small HTTP server on 127.0.0.1 for the update tests. It runs on a thread of its own, answers
// one request per connection from a table of paths, and stops by itself after a number of
// requests or a time; the destructor stops it at once.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class LoopbackHttpServer {
public:
    enum class Form {
        Whole,     // status, headers and the whole body
        Truncated, // the headers announce the whole body, half of it comes, then the connection closes
        Silent,    // the connection closes without an answer
        Hang,      // the connection stays open without an answer until the server stops
        Stall,   // the headers announce the whole body, half of it comes, then nothing more until the server
                 // stops
        Drip,    // the body a byte at a time, `pause` before each
        Unsized, // no Content-Length: the body, then the connection closes
    };
    struct Response {
        int status = 200;
        std::string body;
        Form form = Form::Whole;
        // The Content-Length announced when it is not the body's.
        std::optional<std::uint64_t> announced = std::nullopt;
        std::chrono::milliseconds pause{100};
    };
    struct Request {
        std::string path;
        std::string userAgent;
    };

    // Paths not in the table are answered 404 with a small HTML page.
    explicit LoopbackHttpServer(std::map<std::string, Response> routes, int maxRequests = 16,
                                std::chrono::milliseconds lifetime = std::chrono::seconds(20));
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // Adds or replaces the answer to a path (for answers that name the server's own address).
    void Route(const std::string& path, Response response);

    // "http://127.0.0.1:<port>/"
    std::string Address() const;
    std::vector<Request> Requests() const;
    std::vector<std::string> RequestedPaths() const;

private:
    void Serve(int maxRequests, std::chrono::steady_clock::time_point until);
    void Answer(int connection);

    std::map<std::string, Response> routes_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<Request> requests_;
    std::vector<int> hanging_;
    std::thread thread_;
};
