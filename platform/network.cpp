#include "platform/network.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "platform/internal/stream_types.h"

struct TSocket {
  int fd = -1;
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

class SocketStream : public TStream {
 public:
  SocketStream(TSocket* socket, bool autoClose) : socket_(socket), autoClose_(autoClose) {}
  ~SocketStream() override {
    if (autoClose_) CloseSocket(socket_);
  }
  int Read(void* buffer, int size) override {
    if (socket_->fd < 0 || !WaitFor(socket_->fd, POLLIN, kReadTimeoutMs)) return 0;
    ssize_t count = recv(socket_->fd, buffer, static_cast<size_t>(size), 0);
    return count > 0 ? static_cast<int>(count) : 0;
  }
  void Write(const void* data, int size) override {
    const auto* bytes = static_cast<const char*>(data);
    while (socket_->fd >= 0 && size > 0) {
      ssize_t count = send(socket_->fd, bytes, static_cast<size_t>(size), MSG_NOSIGNAL);
      if (count <= 0) return;
      bytes += count;
      size -= static_cast<int>(count);
    }
  }
  // At the end when the peer has closed, or has sent nothing within the read time-out.
  bool AtEnd() override {
    if (socket_->fd < 0 || !WaitFor(socket_->fd, POLLIN, kReadTimeoutMs)) return true;
    char byte;
    return recv(socket_->fd, &byte, 1, MSG_PEEK) <= 0;
  }

 private:
  TSocket* socket_;
  bool autoClose_;
};

}  // namespace

TSocket* CreateTCPSocket() {
  auto* created = new TSocket();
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
  fcntl(socket->fd, F_SETFL, flags | O_NONBLOCK);
  int result = connect(socket->fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  bool connected = result == 0;
  if (!connected && errno == EINPROGRESS && WaitFor(socket->fd, POLLOUT, kConnectTimeoutMs)) {
    int error = 0;
    socklen_t length = sizeof error;
    connected = getsockopt(socket->fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
  }
  fcntl(socket->fd, F_SETFL, flags);
  return connected ? 1 : 0;
}

TStream* CreateSocketStream(TSocket* socket, int autoClose) {
  return socket ? new SocketStream(socket, autoClose != 0) : nullptr;
}

void CloseSocket(TSocket* socket) {
  if (!socket || socket->fd < 0) return;
  close(socket->fd);
  socket->fd = -1;
}
