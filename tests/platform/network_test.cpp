#include "platform/network.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "platform/streams.h"
#include "tests/support/loopback_listener.h"

namespace {

constexpr uint32_t kLoopback = 0x7F000001;

TEST(Network, LocalhostResolvesToItsFirstIpv4Address) {
  EXPECT_EQ(ResolveHostIp("localhost", 0), kLoopback);
  EXPECT_EQ(ResolveHostIp("127.0.0.1", 0), kLoopback);
  EXPECT_EQ(ResolveHostIp("no-such-host.invalid", 0), 0u);
}

TEST(Network, LinesGoBothWaysAndTheStreamClosesTheSocket) {
  LoopbackListener listener;
  std::string received;
  std::thread peer([&] {
    int client = listener.Accept();
    char buffer[64];
    ssize_t count;
    while (received.find("\r\n") == std::string::npos &&
           (count = recv(client, buffer, sizeof buffer, 0)) > 0) {
      received.append(buffer, count);
    }
    const char reply[] = "HTTP/1.0 200 OK\r\n\r\nnews";
    send(client, reply, sizeof reply - 1, 0);
    close(client);
  });
  TSocket* socket = CreateTCPSocket();
  ASSERT_EQ(ConnectSocket(socket, kLoopback, listener.port()), 1);
  TStream* stream = CreateSocketStream(socket, 1);
  WriteLine(stream, "GET /news.txt HTTP/1.0\n");
  std::vector<std::string> lines;
  while (!StreamEof(stream)) lines.push_back(ReadLine(stream));
  peer.join();
  EXPECT_EQ(received, "GET /news.txt HTTP/1.0\n\r\n");
  EXPECT_EQ(lines, (std::vector<std::string>{"HTTP/1.0 200 OK", "", "news"}));
  EXPECT_EQ(SocketFailed(socket), 0);  // the peer hung up after its reply
  CloseStream(stream);
  CloseSocket(socket);  // already closed with the stream: does nothing
  DeleteSocket(socket);
}

// A peer that keeps sending never holds the reader past the socket's deadline.
TEST(Network, DeadlineEndsReadingFromAPeerThatKeepsSending) {
  LoopbackListener listener;
  TSocket* socket = CreateTCPSocket();
  ASSERT_EQ(ConnectSocket(socket, kLoopback, listener.port()), 1);
  int peer = listener.Accept();
  std::thread sender([peer] {
    for (int i = 0; i < 600 && send(peer, "x", 1, MSG_NOSIGNAL) == 1; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  });
  TStream* stream = CreateSocketStream(socket, 1);
  SetSocketDeadline(socket, 300);
  auto start = std::chrono::steady_clock::now();
  while (!StreamEof(stream)) ReadLine(stream);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
  EXPECT_EQ(SocketFailed(socket), 1);
  CloseStream(stream);
  shutdown(peer, SHUT_RDWR);
  sender.join();
  close(peer);
  DeleteSocket(socket);
}

// A request far larger than the socket's buffers: the writer waits while the peer reads.
TEST(Network, ALargeWriteReachesAPeerThatReadsItAll) {
  LoopbackListener listener;
  TSocket* socket = CreateTCPSocket();
  ASSERT_EQ(ConnectSocket(socket, kLoopback, listener.port()), 1);
  int peer = listener.Accept();
  size_t received = 0;
  std::thread reader([peer, &received] {
    char buffer[65536];
    ssize_t count;
    while ((count = recv(peer, buffer, sizeof buffer, 0)) > 0) received += count;
  });
  TStream* stream = CreateSocketStream(socket, 1);
  SetSocketDeadline(socket, 20000);
  const std::string path(8 << 20, 'a');
  WriteLine(stream, path);
  EXPECT_EQ(SocketFailed(socket), 0);
  CloseStream(stream);
  reader.join();
  close(peer);
  EXPECT_EQ(received, path.size() + 2);
  DeleteSocket(socket);
}

// A peer that accepts and never reads: the write gives up at the deadline with the request
// cut short, however much is left to send.
TEST(Network, DeadlineEndsWritingToAPeerThatNeverReads) {
  LoopbackListener listener;
  TSocket* socket = CreateTCPSocket();
  ASSERT_EQ(ConnectSocket(socket, kLoopback, listener.port()), 1);
  int peer = listener.Accept();
  // The peer hangs up after twenty seconds at the latest (its unread bytes reset the
  // connection), so a writer that ignored the deadline would still come back and fail the test;
  // one that keeps it is back well before, also on a loaded machine.
  std::promise<void> written;
  std::thread hangUp([peer, done = written.get_future()] {
    done.wait_for(std::chrono::seconds(20));
    close(peer);
  });
  TStream* stream = CreateSocketStream(socket, 1);
  SetSocketDeadline(socket, 500);
  const std::string path(8 << 20, 'a');
  auto start = std::chrono::steady_clock::now();
  WriteLine(stream, "GET /" + path + " HTTP/1.0\n");
  auto took = std::chrono::steady_clock::now() - start;
  written.set_value();
  hangUp.join();
  EXPECT_LT(took, std::chrono::seconds(10));
  EXPECT_EQ(SocketFailed(socket), 1);
  CloseStream(stream);
  DeleteSocket(socket);
}

TEST(Network, RefusedConnectionFails) {
  int port;
  {
    LoopbackListener closed;
    port = closed.port();
  }
  TSocket* socket = CreateTCPSocket();
  EXPECT_EQ(ConnectSocket(socket, kLoopback, port), 0);
  EXPECT_EQ(ConnectSocket(socket, 0, 80), 0);
  DeleteSocket(socket);
}

TEST(Network, ReadingFromAPeerThatNeverAnswersTimesOut) {
  LoopbackListener listener;
  TSocket* socket = CreateTCPSocket();
  ASSERT_EQ(ConnectSocket(socket, kLoopback, listener.port()), 1);
  int peer = listener.Accept();
  TStream* stream = CreateSocketStream(socket, 1);
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(ReadLine(stream), "");
  EXPECT_EQ(StreamEof(stream), 1);
  auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_LT(waited, std::chrono::seconds(15));
  EXPECT_EQ(SocketFailed(socket), 1);  // what came in may be cut short
  CloseStream(stream);
  DeleteSocket(socket);
  close(peer);
}

}  // namespace
