/*
 * Implements the TSocket calls over POSIX IPv4 TCP sockets: a TSocket holds the descriptor, an
 * optional absolute deadline and a sticky failure flag. ConnectSocket makes the descriptor
 * non-blocking only for the connect, and waits for it with poll. SocketStream wraps a socket as a
 * TStream. Each read, write and end check first waits in WaitForSocket, which cuts the five-second
 * wait down to what is left of the deadline and sets the failure flag when time runs out. Once the
 * flag is set, every later stream call on that socket returns at once.
 */
#include "platform/network.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <optional>

#include "platform/internal/stream_types.h"

struct TSocket {
  int fd = -1;
  // Set by SetSocketDeadline; while empty, only the per-wait time-out applies.
  std::optional<std::chrono::steady_clock::time_point> deadline;
  // Nothing here clears it, so after one error or time-out, Read returns 0, Write stops and AtEnd
  // reports the end.
  bool failed = false;
};

namespace {

// A peer that accepts nothing or never answers gives up after these.
constexpr int kConnectTimeoutMs = 5000;
constexpr int kReadTimeoutMs = 5000;

bool WaitFor(int fd, short events, int timeoutMs) {
  pollfd entry{fd, events, 0};
  int ready;
  do {
    ready = poll(&entry, 1, timeoutMs);
  } while (ready < 0 && errno == EINTR);
  return ready > 0;
}

// Waits until the socket is ready within the read time-out and what is left of its deadline;
// a wait that runs out marks the socket failed.
bool WaitForSocket(TSocket* socket, short events) {
  if (socket->fd < 0 || socket->failed) return false;
  int timeoutMs = kReadTimeoutMs;
  if (socket->deadline) {
    // Rounded up, so 0.3 ms left still waits 1 ms, and 1200.3 ms gives 1201. When 7000 ms are
    // left, the wait is clamped to 5000; a passed deadline gives a negative count, which is
    // clamped to 0.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(
        *socket->deadline - std::chrono::steady_clock::now());
    timeoutMs = static_cast<int>(std::clamp<int64_t>(left.count(), 0, kReadTimeoutMs));
  }
  // A zero budget fails without polling at all.
  if (timeoutMs == 0 || !WaitFor(socket->fd, events, timeoutMs)) socket->failed = true;
  return !socket->failed;
}

class SocketStream : public TStream {
 public:
  SocketStream(TSocket* socket, bool autoClose) : socket_(socket), autoClose_(autoClose) {}
  ~SocketStream() override {
    if (autoClose_) CloseSocket(socket_);
  }
  int Read(void* buffer, int size) override {
    if (!WaitForSocket(socket_, POLLIN)) return 0;
    ssize_t count = recv(socket_->fd, buffer, static_cast<size_t>(size), 0);
    // Zero bytes means the peer closed; that ends the stream without marking a failure.
    if (count < 0) socket_->failed = true;
    return count > 0 ? static_cast<int>(count) : 0;
  }
  // Sends only what the socket takes at once and waits between sends, so a peer that stops
  // reading holds the writer no longer than the deadline (or the time-out) allows.
  void Write(const void* data, int size) override {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0 && WaitForSocket(socket_, POLLOUT)) {
      ssize_t count =
          send(socket_->fd, bytes, static_cast<size_t>(size), MSG_NOSIGNAL | MSG_DONTWAIT);
      // MSG_DONTWAIT keeps each send from blocking, and MSG_NOSIGNAL turns a closed peer into an
      // error instead of SIGPIPE. Would-block or interrupted sends go back to waiting.
      if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
      if (count <= 0) {
        socket_->failed = true;
        return;
      }
      bytes += count;
      size -= static_cast<int>(count);
    }
  }
  // At the end when the peer has closed, or has sent nothing within the read time-out.
  bool AtEnd() override {
    if (!WaitForSocket(socket_, POLLIN)) return true;
    char byte;
    // MSG_PEEK leaves the byte queued for the next Read.
    const ssize_t count = recv(socket_->fd, &byte, 1, MSG_PEEK);
    if (count < 0) socket_->failed = true;
    return count <= 0;
  }

 private:
  TSocket* socket_;
  bool autoClose_;
};

}  // namespace

TSocket* CreateTCPSocket() {
  auto* created = new TSocket();
  // If socket() fails, fd stays -1, and the other calls then treat the socket as closed.
  created->fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  return created;
}

uint32_t ResolveHostIp(const std::string& host, int /*flags*/) {
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found) return 0;
  uint32_t ip = ntohl(reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr.s_addr);
  freeaddrinfo(found);
  return ip;
}

int ConnectSocket(TSocket* socket, uint32_t ip, int port) {
  if (!socket || socket->fd < 0 || ip == 0) return 0;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(ip);
  int flags = fcntl(socket->fd, F_GETFL);
  // Non-blocking, so the connect can be bounded by kConnectTimeoutMs; the old flags are put back
  // below whatever the outcome.
  fcntl(socket->fd, F_SETFL, flags | O_NONBLOCK);
  int result = connect(socket->fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  bool connected = result == 0;
  if (!connected && errno == EINPROGRESS && WaitFor(socket->fd, POLLOUT, kConnectTimeoutMs)) {
    int error = 0;
    socklen_t length = sizeof error;
    // POLLOUT only shows that the attempt finished; SO_ERROR tells whether it succeeded.
    connected = getsockopt(socket->fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
  }
  fcntl(socket->fd, F_SETFL, flags);
  return connected ? 1 : 0;
}

TStream* CreateSocketStream(TSocket* socket, int autoClose) {
  return socket ? new SocketStream(socket, autoClose != 0) : nullptr;
}

void SetSocketDeadline(TSocket* socket, int milliseconds) {
  if (socket) {
    // Counted from this call, and a later call replaces it. A negative value makes the next wait
    // fail at once.
    socket->deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  }
}

int SocketFailed(TSocket* socket) {
  return socket && socket->failed ? 1 : 0;
}

void CloseSocket(TSocket* socket) {
  if (!socket || socket->fd < 0) return;
  close(socket->fd);
  // With fd at -1, a second close does nothing and every wait is refused.
  socket->fd = -1;
}

void DeleteSocket(TSocket* socket) {
  CloseSocket(socket);
  delete socket;
}
