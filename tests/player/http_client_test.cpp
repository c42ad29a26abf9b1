#include "player/http_client.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

// A web server on a loopback port for one connection: it takes the whole request, then sends
// the reply and hangs up, or with silent set says nothing until the client hangs up.
class LocalServer {
 public:
  LocalServer(std::string reply, bool silent = false) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 1);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    HttpPort = ntohs(address.sin_port);
    peer_ = std::thread([this, reply, silent] { Serve(reply, silent); });
  }
  ~LocalServer() {
    if (peer_.joinable()) peer_.join();
    close(listener_);
  }
  // What the client sent, once the exchange is over.
  std::string Request() {
    peer_.join();
    return request_;
  }

 private:
  void Serve(const std::string& reply, bool silent) {
    const int client = accept(listener_, nullptr, nullptr);
    char buffer[256];
    ssize_t count;
    // Every request ends with the CR LF that follows its last line.
    while ((silent || request_.size() < 2 || request_.substr(request_.size() - 2) != "\r\n") &&
           (count = recv(client, buffer, sizeof buffer, 0)) > 0) {
      request_.append(buffer, static_cast<size_t>(count));
    }
    send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    close(client);
  }

  int listener_;
  std::thread peer_;
  std::string request_;
};

TEST(HttpClient, GetSendsTheRequestAndJoinsTheResponseLines) {
  LocalServer server("HTTP/1.0 200 OK\r\nA: b\r\n\r\nx\n");
  Thttp http;
  ASSERT_EQ(http.Open(u"localhost", 1), 1);
  EXPECT_EQ(http.host, u"localhost");
  EXPECT_EQ(http.Get(u"/teaser_demo_data/virel_data.000"), u"HTTP/1.0 200 OK\nA: b\n\nx");
  EXPECT_EQ(
      server.Request(),
      "GET //teaser_demo_data/virel_data.000 HTTP/1.0\nHost: localhost\nUser-Agent: \n\n\r\n");
  EXPECT_EQ(http.stream, nullptr);  // closed after the response
  http.Close();                     // a second close does nothing
}

TEST(HttpClient, PostSendsTheFormEncodedPairs) {
  LocalServer server("HTTP/1.0 200 OK\r\n\r\nthanks");
  Thttp http;
  ASSERT_EQ(http.Open(u"127.0.0.1", 0), 1);
  EXPECT_EQ(http.Post(u"score", {u"x", u"y"}, {u"1", u"2"}), u"HTTP/1.0 200 OK\n\nthanks");
  EXPECT_NE(http.stream, nullptr);  // the caller closes
  EXPECT_EQ(http.Close(), 0);
  EXPECT_EQ(server.Request(),
            "POST /score HTTP/1.0\nHost: 127.0.0.1\nUser-Agent: \nContent-Length: 7\n"
            "Content-Type: application/x-www-form-urlencoded\n\nx=1&y=2\r\n");
}

TEST(HttpClient, OpenFailsOnARefusedOrUnknownHost) {
  {
    LocalServer server("");  // takes one connection, then the port is closed
    Thttp first;
    ASSERT_EQ(first.Open(u"localhost", 1), 1);
    first.Close();
  }
  Thttp http;
  EXPECT_EQ(http.Open(u"localhost", 1), 0);
  EXPECT_EQ(http.Open(u"no-such-host.invalid", 1), 0);
  EXPECT_EQ(http.host, u"");
  EXPECT_EQ(http.stream, nullptr);
  EXPECT_EQ(http.autoClose, 0);
  http.Close();
}

// The client gives up on a server that never answers instead of hanging the game.
TEST(HttpClient, SilentServerTimesOutWithAnEmptyResponse) {
  LocalServer server("", true);
  Thttp http;
  ASSERT_EQ(http.Open(u"localhost", 1), 1);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(http.Get(u"news"), u"");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
}

TEST(HttpClient, UrlEncodingKeepsLettersDigitsAndPlusDashDotUnderscore) {
  struct Case {
    String plain;
    String encoded;
  };
  const Case cases[] = {
      {u"a b+c", u"a%20b+c"},
      {u"100%", u"100%25"},
      {u"Az09-._+", u"Az09-._+"},
      {u"&=/\n", u"%26%3D%2F%0A"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Thttp::UrlEncode(c.plain), c.encoded);
    EXPECT_EQ(Thttp::UrlDecode(c.encoded), c.plain);
  }
  // A unit above 255 keeps only its low byte.
  EXPECT_EQ(Thttp::UrlEncode(u"\u20AC"), u"%AC");
}

TEST(HttpClient, UrlDecodingLeavesAPercentWithoutTwoHexDigits) {
  struct Case {
    String encoded;
    String plain;
  };
  const Case cases[] = {
      {u"%41%42", u"AB"}, {u"%e9", u"\u00E9"}, {u"a+b", u"a+b"},
      {u"50%", u"50%"},   {u"%4", u"%4"},      {u"%G1x", u"%G1x"},
  };
  for (const Case& c : cases) EXPECT_EQ(Thttp::UrlDecode(c.encoded), c.plain);
}

}  // namespace
