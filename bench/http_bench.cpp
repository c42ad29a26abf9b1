// HTTP reply reading: a reply of the largest size the client takes, read from a loopback socket
// line by line with an end check before each line, and in blocks as the client reads it.
// Run: build/default/bench/http_bench
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/network.h"
#include "platform/streams.h"
#include "player/http_client.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr uint32_t kLoopback = 0x7F000001;
constexpr int kRounds = 20;

// Serves the reply to `rounds` connections, one after another, then stops.
std::thread Serve(int listener, const std::string& reply, int rounds) {
  return std::thread([listener, reply, rounds] {
    for (int i = 0; i < rounds; ++i) {
      const int client = accept(listener, nullptr, nullptr);
      send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
      close(client);
    }
  });
}

// Milliseconds for one read of the whole reply over a fresh connection.
template <typename Read>
double ReadMs(int port, Read read) {
  double total = 0;
  for (int i = 0; i < kRounds; ++i) {
    TSocket* socket = CreateTCPSocket();
    ConnectSocket(socket, kLoopback, port);
    TStream* stream = CreateSocketStream(socket, 1);
    const auto start = Clock::now();
    read(stream);
    total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    CloseStream(stream);
    DeleteSocket(socket);
  }
  return total / kRounds;
}

}  // namespace

int main() {
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
  listen(listener, 4);
  socklen_t length = sizeof address;
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  const int port = ntohs(address.sin_port);

  std::string reply = "HTTP/1.0 200 OK\r\n\r\n";
  while (reply.size() < kHttpReplyCap) reply += "[news_line1=A line of the news text.]\r\n";
  reply.resize(kHttpReplyCap);

  std::thread server = Serve(listener, reply, 2 * kRounds);
  const double byLine = ReadMs(port, [](TStream* stream) {
    String text;
    while (StreamEof(stream) == 0) text += BytesToText(ReadLine(stream)) + u"\n";
  });
  const double inBlocks = ReadMs(port, [](TStream* stream) {
    String text;
    ReadHttpResponse(stream, kHttpReplyCap, &text);
  });
  server.join();
  close(listener);
  std::printf("%zu-byte reply: line by line %.2f ms, in blocks %.2f ms (%.0fx)\n", reply.size(),
              byLine, inBlocks, byLine / inBlocks);
  return 0;
}
