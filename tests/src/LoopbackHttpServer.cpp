/*
 * Answers HTTP requests over a loopback socket, including in deliberately broken ways, so that a
 * client can be tested against them. The constructor binds the socket and starts a thread in
 * Serve, which accepts one connection at a time and hands it to Answer. Answer reads the request
 * head, records the request, looks up its path and sends the reply in the form the route asks for.
 * The route table and the request log are shared with the calling thread under mutex_, and stop_
 * ends the waiting loops early.
 */
#include "tests/src/LoopbackHttpServer.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <stdexcept>

namespace {

const char* Reason(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

// send may take less than it was given, so the loop goes on from what was sent. MSG_NOSIGNAL turns
// a connection the client has closed into an error return instead of a SIGPIPE that would end the
// test process; the rest of the data is then dropped.
void SendAll(int connection, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        const ssize_t n = send(connection, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        sent += size_t(n);
    }
}

// Starts at the first line break, so the request line is skipped, and compares names without
// regard to case. A header that is not there gives an empty string.
std::string HeaderValue(const std::string& head, const std::string& name) {
    size_t line = head.find("\r\n");
    while (line != std::string::npos && line + 2 < head.size()) {
        const size_t start = line + 2;
        const size_t end = head.find("\r\n", start);
        const std::string header = head.substr(start, end - start);
        const size_t colon = header.find(':');
        if (colon != std::string::npos && colon == name.size()) {
            bool same = true;
            for (size_t i = 0; i < colon; ++i)
                same = same && std::tolower(static_cast<unsigned char>(header[i])) ==
                                   std::tolower(static_cast<unsigned char>(name[i]));
            if (same)
                return header.substr(header.find_first_not_of(' ', colon + 1));
        }
        line = end;
    }
    return {};
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer(std::map<std::string, Response> routes, int maxRequests,
                                       std::chrono::milliseconds lifetime)
    : routes_(std::move(routes)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, and getsockname below reads the chosen one back
    // into `address`.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, 8) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // The destructor does not run when the constructor throws, so the socket is closed here.
        if (listener_ >= 0)
            close(listener_);
        throw std::runtime_error("LoopbackHttpServer: cannot listen on 127.0.0.1");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread(&LoopbackHttpServer::Serve, this, maxRequests,
                          std::chrono::steady_clock::now() + lifetime);
}

// The thread is joined before the sockets are closed, so it cannot be using one of them, and
// hanging_ can then be read without the lock.
LoopbackHttpServer::~LoopbackHttpServer() {
    stop_ = true;
    thread_.join();
    close(listener_);
    for (int connection : hanging_)
        close(connection);
}

void LoopbackHttpServer::Route(const std::string& path, Response response) {
    std::lock_guard<std::mutex> lock(mutex_);
    routes_[path] = std::move(response);
}

std::string LoopbackHttpServer::Address() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::Requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

std::vector<std::string> LoopbackHttpServer::RequestedPaths() const {
    std::vector<std::string> paths;
    for (const Request& request : Requests())
        paths.push_back(request.path);
    return paths;
}

void LoopbackHttpServer::Serve(int maxRequests, std::chrono::steady_clock::time_point until) {
    // The 20 ms poll lets the loop notice stop_ and the deadline while no client connects. A poll
    // that times out does not count as a served request.
    for (int served = 0; served < maxRequests && !stop_ && std::chrono::steady_clock::now() < until;) {
        pollfd waiting{listener_, POLLIN, 0};
        if (poll(&waiting, 1, 20) <= 0)
            continue;
        const int connection = accept(listener_, nullptr, nullptr);
        if (connection < 0)
            continue;
        ++served;
        Answer(connection);
    }
}

void LoopbackHttpServer::Answer(int connection) {
    std::string head;
    char buffer[4096];
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Reads up to the blank line that ends the headers, for five seconds at most; what has come by
    // then is still parsed.
    while (head.find("\r\n\r\n") == std::string::npos && !stop_ && std::chrono::steady_clock::now() < until) {
        pollfd readable{connection, POLLIN, 0};
        if (poll(&readable, 1, 20) <= 0)
            continue;
        const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        head.append(buffer, size_t(n));
    }
    // The path lies between the first two spaces: in "GET /a HTTP/1.1" they are at 3 and 6, which
    // gives the two characters "/a". Without two spaces the path stays empty.
    const size_t pathStart = head.find(' ');
    const size_t pathEnd = pathStart == std::string::npos ? pathStart : head.find(' ', pathStart + 1);
    Request request;
    if (pathEnd != std::string::npos)
        request.path = head.substr(pathStart + 1, pathEnd - pathStart - 1);
    request.userAgent = HeaderValue(head, "User-Agent");
    Response response{404, "<html><body>Not found</body></html>", Form::Whole};
    {
        // The request is logged before anything is sent, so a client that has its answer finds it
        // in Requests(). The response is copied, so Route may replace the entry while this one is
        // being sent.
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back(request);
        const auto route = routes_.find(request.path);
        if (route != routes_.end())
            response = route->second;
    }
    if (response.form == Form::Hang) {
        hanging_.push_back(connection);
        return;
    }
    if (response.form == Form::Silent) {
        close(connection);
        return;
    }
    std::string answer =
        "HTTP/1.1 " + std::to_string(response.status) + " " + Reason(response.status) + "\r\n";
    if (response.status == 302)
        answer += "Location: /elsewhere\r\n";
    // `announced` changes the header and not the body, which lets a test promise a length that
    // does not match.
    if (response.form != Form::Unsized)
        answer +=
            "Content-Length: " + std::to_string(response.announced.value_or(response.body.size())) + "\r\n";
    answer += "Connection: close\r\n\r\n";
    switch (response.form) {
    case Form::Truncated:
    case Form::Stall:
        // Half is rounded down: of a five-byte body two bytes are sent, while the header still
        // says 5.
        SendAll(connection, answer + response.body.substr(0, response.body.size() / 2));
        break;
    case Form::Drip:
        SendAll(connection, answer);
        // stop_ is checked before each byte, so the destructor waits for about one pause and not
        // for the whole body.
        for (size_t i = 0; i < response.body.size() && !stop_; ++i) {
            std::this_thread::sleep_for(response.pause);
            if (send(connection, &response.body[i], 1, MSG_NOSIGNAL) != 1)
                break;
        }
        break;
    default:
        SendAll(connection, answer + response.body);
        break;
    }
    if (response.form == Form::Stall) {
        std::lock_guard<std::mutex> lock(mutex_);
        hanging_.push_back(connection);
        return;
    }
    close(connection);
}
