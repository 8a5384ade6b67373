#pragma once
// A tiny HTTP/1.0 server on 127.0.0.1 for the web client's tests. Each
// connection is answered by its own thread from a fixed set of routes:
//   /ok            200 "avatar-bytes"
//   /missing       404 "not here"
//   /hop/N         302 to /hop/N-1; /hop/0 answers 200 "arrived"
//   /to-file       302 to file:///etc/hostname
//   /big           200 with Content-Length just over the client's cap
//   /big-stream    200 without a length, more bytes than the cap
//   /stall         accepts and never answers
// and the routes a test adds with serve().

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace iotest {

class LoopbackHttpServer {
 public:
  LoopbackHttpServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 16);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { acceptLoop(); });
  }

  ~LoopbackHttpServer() {
    stop_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    ::close(listener_);
    acceptor_.join();
    std::lock_guard<std::mutex> lock(mutex_);
    for (std::thread& t : connections_) t.join();
  }

  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

  /// A port on which nothing listens (bound, then closed again).
  static int closedPort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(s);
    return ntohs(address.sin_port);
  }

  int requestsServed() const { return served_.load(); }

  /// Adds a route answering 200 with `body` (set before the requests are made).
  void serve(const std::string& path, const std::string& body) {
    std::lock_guard<std::mutex> lock(routesMutex_);
    extraRoutes_.emplace_back(path, body);
  }

 private:
  void acceptLoop() {
    while (!stop_) {
      const int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0) return;
      std::lock_guard<std::mutex> lock(mutex_);
      connections_.emplace_back([this, client] { answer(client); });
    }
  }

  void answer(int client) {
    const std::string path = readRequestPath(client);
    ++served_;
    if (path == "/stall") {
      while (!stop_) ::poll(nullptr, 0, 20);
    } else {
      sendAll(client, extraRouteFor(path).value_or(responseFor(path)));
    }
    ::close(client);
  }

  static std::string readRequestPath(int client) {
    std::string request;
    char buffer[1024];
    while (request.find("\r\n\r\n") == std::string::npos) {
      const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      request.append(buffer, static_cast<size_t>(n));
    }
    const size_t start = request.find(' ') + 1;
    return request.substr(start, request.find(' ', start) - start);
  }

  static std::string reply(const char* status, const std::string& body,
                           const std::string& extraHeaders = "") {
    return std::string("HTTP/1.0 ") + status +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" + extraHeaders + "\r\n" +
           body;
  }

  std::optional<std::string> extraRouteFor(const std::string& path) {
    std::lock_guard<std::mutex> lock(routesMutex_);
    for (const auto& [route, body] : extraRoutes_) {
      if (route == path) return reply("200 OK", body);
    }
    return std::nullopt;
  }

  static std::string responseFor(const std::string& path) {
    const size_t overCap = 4u * 1024u * 1024u + 1024u;
    if (path == "/ok") return reply("200 OK", "avatar-bytes");
    if (path == "/missing") return reply("404 Not Found", "not here");
    if (path == "/hop/0") return reply("200 OK", "arrived");
    if (path.rfind("/hop/", 0) == 0) {
      const int hops = std::stoi(path.substr(5));
      return reply("302 Found", "", "Location: /hop/" + std::to_string(hops - 1) + "\r\n");
    }
    if (path == "/to-file") return reply("302 Found", "", "Location: file:///etc/hostname\r\n");
    if (path == "/big") return reply("200 OK", std::string(overCap, 'b'));
    if (path == "/big-stream") return "HTTP/1.0 200 OK\r\n\r\n" + std::string(overCap, 's');
    return reply("500 Internal Server Error", "unknown route");
  }

  static void sendAll(int client, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
      const ssize_t n = ::send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return;
      sent += static_cast<size_t>(n);
    }
  }

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> served_{0};
  std::thread acceptor_;
  std::mutex mutex_;
  std::vector<std::thread> connections_;
  std::mutex routesMutex_;  // apart from mutex_, which the destructor holds while joining
  std::vector<std::pair<std::string, std::string>> extraRoutes_;
};

}  // namespace iotest
