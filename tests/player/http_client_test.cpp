#include "player/http_client.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

#include "tests/support/loopback_listener.h"

namespace {

// A listener on a free loopback port that HttpPort points at, so Open connects to it.
class Listener : public LoopbackListener {
 public:
  Listener() { HttpPort = port(); }
};

// Reads until the request's closing CR LF, or with toEnd until the client hangs up.
std::string ReadRequest(int client, bool toEnd) {
  std::string request;
  char buffer[256];
  ssize_t count;
  while ((toEnd || request.size() < 2 || request.substr(request.size() - 2) != "\r\n") &&
         (count = recv(client, buffer, sizeof buffer, 0)) > 0) {
    request.append(buffer, static_cast<size_t>(count));
  }
  return request;
}

// A web server on a loopback port for one connection. By default it takes the whole request,
// then sends the reply and hangs up; with silent set it says nothing until the client hangs up.
// A server of its own takes the connected socket and returns what it received.
class LocalServer {
 public:
  using Serve = std::function<std::string(int client)>;

  explicit LocalServer(std::string reply, bool silent = false)
      : LocalServer([reply, silent](int client) {
          std::string request = ReadRequest(client, silent);
          send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
          return request;
        }) {}
  explicit LocalServer(Serve serve) {
    peer_ = std::thread([this, serve] {
      const int client = listener_.Accept();
      request_ = serve(client);
      close(client);
    });
  }
  ~LocalServer() {
    if (peer_.joinable()) peer_.join();
  }
  // What the client sent, once the exchange is over.
  std::string Request() {
    peer_.join();
    return request_;
  }

 private:
  Listener listener_;
  std::thread peer_;
  std::string request_;
};

// A reply of exactly this many bytes: a status line, then lines of letters.
std::string ReplyOfSize(size_t size) {
  std::string reply = "HTTP/1.0 200 OK\r\n\r\n";
  while (reply.size() < size)
    reply += reply.size() % 100 == 0 ? '\n' : static_cast<char>('a' + reply.size() % 26);
  reply.resize(size);
  return reply;
}

// How the client shows a reply: CR dropped, no final LF.
String AsResponseText(const std::string& reply) {
  String text;
  for (char byte : reply) {
    if (byte != '\r') text += static_cast<char16_t>(static_cast<unsigned char>(byte));
  }
  if (!text.empty() && text.back() == u'\n') text.pop_back();
  return text;
}

int OpenDescriptorCount() {
  return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                        std::filesystem::directory_iterator()));
}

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

// A server that trickles its reply gets no more than the deadline, and the part that came is
// not passed off as the reply.
TEST(HttpClient, SlowServerIsCutOffAtTheDeadline) {
  HttpDeadlineMs = 500;
  LocalServer server([](int client) {
    std::string request = ReadRequest(client, false);
    const std::string reply = ReplyOfSize(1000);
    for (char byte : reply) {
      if (send(client, &byte, 1, MSG_NOSIGNAL) != 1) break;  // the client hung up
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return request;
  });
  Thttp http;
  ASSERT_EQ(http.Open(u"127.0.0.1", 1), 1);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(http.Get(u"news"), u"");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
  EXPECT_EQ(http.stream, nullptr);
}

TEST(HttpClient, ReplyLongerThanTheCapFails) {
  struct Case {
    size_t size;
    bool whole;
  };
  for (const Case& c :
       {Case{kHttpReplyCap, true}, Case{kHttpReplyCap + 1, false}, Case{1024 * 1024, false}}) {
    SCOPED_TRACE(c.size);
    const std::string reply = ReplyOfSize(c.size);
    LocalServer server(reply);
    Thttp http;
    ASSERT_EQ(http.Open(u"127.0.0.1", 1), 1);
    EXPECT_EQ(http.Get(u"news"), c.whole ? AsResponseText(reply) : u"");
  }
}

// Host, path and agent go on the wire as they are: a line end or a unit whose low byte is one
// would split the request, so nothing is sent.
TEST(HttpClient, RequestWithAControlCharacterOrAWideUnitIsNotSent) {
  struct Case {
    String path;
    String agent;
    bool post;
  };
  const Case cases[] = {
      {u"news\r\nX-Extra: 1", u"", false},
      {u"news", u"virel\r\nX-Extra: 1", false},
      {u"news\u010AX-Extra: 1", u"", false},
      {u"news", u"virel\u010D\u010A", false},
      {String(u"news\0x", 6), u"", false},
      {u"news\u0085", u"", false},
      {u"score\n", u"", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.path + u"|" + c.agent));
    LocalServer server([](int client) { return ReadRequest(client, true); });
    Thttp http;
    ASSERT_EQ(http.Open(u"127.0.0.1", 1), 1);
    http.agent = c.agent;
    EXPECT_EQ(c.post ? http.Post(c.path, {u"a"}, {u"b"}) : http.Get(c.path), u"");
    EXPECT_EQ(server.Request(), "");
  }
  // Latin-1 letters are single bytes and go out as they are.
  LocalServer server("HTTP/1.0 200 OK\r\n\r\nok");
  Thttp http;
  ASSERT_EQ(http.Open(u"127.0.0.1", 1), 1);
  http.agent = u"caf\u00E9";
  EXPECT_EQ(http.Get(u"\u00E9t\u00E9"), u"HTTP/1.0 200 OK\n\nok");
  EXPECT_EQ(server.Request(),
            "GET /\xE9t\xE9 HTTP/1.0\nHost: 127.0.0.1\nUser-Agent: caf\xE9\n\n\r\n");
}

// Failed opens, opening again without closing, and dropping a connected object leave no
// descriptor behind.
TEST(HttpClient, NoSocketOutlivesItsUse) {
  { Listener closed; }  // its port now refuses
  const int before = OpenDescriptorCount();
  {
    Thttp http;
    for (int i = 0; i < 200; ++i) ASSERT_EQ(http.Open(u"127.0.0.1", 1), 0);
  }
  EXPECT_EQ(OpenDescriptorCount(), before);
  {
    // Servers that hang up at once: the client's end of each connection stays ours to close.
    const auto hangUp = [](int) { return std::string(); };
    Thttp http;
    LocalServer first(hangUp);
    ASSERT_EQ(http.Open(u"127.0.0.1", 0), 1);
    LocalServer second(hangUp);
    ASSERT_EQ(http.Open(u"127.0.0.1", 0), 1);
    (void)first.Request();
    (void)second.Request();
    EXPECT_EQ(OpenDescriptorCount(), before + 3);  // two listeners and one connection
  }
  EXPECT_EQ(OpenDescriptorCount(), before);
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
