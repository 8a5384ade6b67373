/*
 * Serves canned HTTP replies to code under test. The constructor opens the listening socket and
 * starts the thread, which accepts and answers connections until the destructor sets the stop flag
 * and joins it. Tests fill the route map and build addresses from the chosen port while that
 * thread runs, so the map is guarded by a mutex, and the stop flag and reply count are atomic.
 * Because one thread does all the work, a delayed reply also holds up the connections queued
 * behind it.
 */
#pragma once
// A web server on 127.0.0.1 that answers each GET with the body the test set
// for its path (404 for any other path), one connection after another on a
// single thread. Paths may be set to answer only after a delay.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace hubtest {

class AvatarServer {
 public:
  AvatarServer() {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(socket_, 32);
    // The bind above asked for port 0, so the system picked a free one; it is read back here for
    // url().
    socklen_t size = sizeof address;
    ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
  }

  ~AvatarServer() {
    done_ = true;
    // Joining before the close keeps the thread from polling a closed descriptor; an idle loop
    // sees the flag within about 20 ms.
    thread_.join();
    ::close(socket_);
  }

  void route(const std::string& path, std::string body, int delayMs = 0) {
    std::lock_guard<std::mutex> lock(mutex_);
    routes_[path] = {std::move(body), delayMs};
  }

  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

  // Counts replies sent in full, 404s included.
  int served() const { return served_; }

 private:
  struct Route {
    std::string body;
    int delayMs = 0;
  };

  void serve() {
    while (!done_) {
      pollfd waiting{socket_, POLLIN, 0};
      if (::poll(&waiting, 1, 20) <= 0) continue;
      const int client = ::accept(socket_, nullptr, nullptr);
      if (client < 0) continue;
      answer(client);
      ::close(client);
    }
  }

  void answer(int client) {
    std::string head;
    char chunk[512];
    while (head.find("\r\n\r\n") == std::string::npos) {
      const ssize_t n = ::recv(client, chunk, sizeof chunk, 0);
      if (n <= 0) return;
      head.append(chunk, static_cast<std::size_t>(n));
    }
    // For "GET /a.png HTTP/1.0", from is 4 and the next space is at 10, which gives "/a.png".
    const std::size_t from = head.find(' ') + 1;
    const std::string path = head.substr(from, head.find(' ', from) - from);
    Route found{"", 0};
    bool known = false;
    {
      // The route is copied out so that the lock is not held during the delay or the send.
      std::lock_guard<std::mutex> lock(mutex_);
      const auto it = routes_.find(path);
      if (it != routes_.end()) {
        found = it->second;
        known = true;
      }
    }
    if (found.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(found.delayMs));
    const std::string reply = std::string(known ? "HTTP/1.0 200 OK" : "HTTP/1.0 404 Not Found") +
                              "\r\nContent-Length: " + std::to_string(found.body.size()) +
                              "\r\n\r\n" + found.body;
    for (std::size_t sent = 0; sent < reply.size();) {
      // A send may take only part of the reply; MSG_NOSIGNAL turns a closed peer into an error
      // return instead of a SIGPIPE.
      const ssize_t n = ::send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return;
      sent += static_cast<std::size_t>(n);
    }
    ++served_;
  }

  int socket_ = -1;
  int port_ = 0;
  std::atomic<bool> done_{false};
  std::atomic<int> served_{0};
  std::mutex mutex_;
  std::map<std::string, Route> routes_;
  std::thread thread_;
};

}  // namespace hubtest
