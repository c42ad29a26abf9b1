// HTTP reply reading: a reply of the largest size the client takes, read from a loopback socket
// line by line with an end check before each line, and in blocks as the client reads it.
// Run: build/default/bench/http_bench
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/network.h"
#include "platform/streams.h"
#include "player/http_client.h"
#include "tests/support/loopback_listener.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr uint32_t kLoopback = 0x7F000001;
constexpr int kRounds = 20;

// Serves the reply to `rounds` connections, one after another, then stops.
std::thread Serve(LoopbackListener& listener, const std::string& reply, int rounds) {
  return std::thread([&listener, reply, rounds] {
    for (int i = 0; i < rounds; ++i) {
      const int client = listener.Accept();
      send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
      close(client);
    }
  });
}

// Each byte one character (0..255), as the line-by-line reading builds its text.
String BytesToText(const std::string& bytes) {
  String text;
  text.reserve(bytes.size());
  for (char byte : bytes) text += static_cast<char16_t>(static_cast<unsigned char>(byte));
  return text;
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
  LoopbackListener listener;
  const int port = listener.port();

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
  std::printf("%zu-byte reply: line by line %.2f ms, in blocks %.2f ms (%.0fx)\n", reply.size(),
              byLine, inBlocks, byLine / inBlocks);
  return 0;
}
