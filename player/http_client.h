// A minimal HTTP/1.0 client: one GET or POST request over one TCP connection, the whole
// response (status line and headers included) returned as text. On the wire every character
// is one byte: a text's units go out as their low 8 bits and each byte read comes back as one
// character. No screen of the game uses it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fx/game_string.h"

class TStream;
struct TSocket;

// The port Open connects to: the web's own, 80.
extern int32_t HttpPort;
// How long one Get or Post may take in all, from sending the request to the reply's last byte.
extern int32_t HttpDeadlineMs;
// The longest reply a Get or Post takes; a longer one fails. The news needs far less.
constexpr size_t kHttpReplyCap = 64 * 1024;

// Open first and check its result; then Get or Post (once in practice: an HTTP/1.0 server
// closes after one response); then Close, by the caller or by Get and Post themselves when
// autoClose is 1. Opening again, or dropping the object, closes what is still open.
// Host, path and agent go on the wire as they are, so a control character or a unit above 255
// in any of them is refused: nothing is sent and the call fails.
class Thttp {
 public:
  Thttp() = default;
  Thttp(const Thttp&) = delete;
  Thttp& operator=(const Thttp&) = delete;
  ~Thttp();

  // Connects to the host; 1 on success. On failure host and autoClose keep their values and
  // nothing stays open.
  int32_t Open(const String& host, int32_t autoClose);
  // Sends "GET /" + path and returns the response's lines joined by LF, without a final LF.
  // The empty text when the request was refused, or the reply was longer than the cap, was cut
  // short or did not come whole within the deadline.
  String Get(const String& path);
  // Sends the pairs as a form-encoded body; values holds at least as many texts as names.
  // Fails as Get does.
  String Post(const String& path, const std::vector<String>& names,
              const std::vector<String>& values);
  // Closes the stream, then the socket; 0.
  int32_t Close();

  // Letters, digits and "+-._" stay, every other unit becomes "%" and its low byte in two
  // upper-case hex digits.
  static String UrlEncode(const String& s);
  // "%" and two hex digits give one unit; a "%" without two hex digits after it stays as it is.
  static String UrlDecode(const String& s);

  TSocket* sock = nullptr;
  TStream* stream = nullptr;
  String host;
  String agent;
  int32_t autoClose = 0;

 private:
  // Sends the request unless its path or the agent is refused, then reads the reply.
  String Exchange(const String& path, const String& request);
};

// The stream's lines until its end, each followed by LF; a line ends at a line feed or a zero
// byte, carriage returns are dropped. Reads in blocks and stops once more than cap bytes came:
// false then.
bool ReadHttpResponse(TStream* stream, size_t cap, String* text);

// True when every unit of the text can go into a request line or header as it is: no control
// character, nothing above 255.
bool IsWireSafe(const String& text);

// Each unit of the text as one byte, its low 8 bits.
std::string TextToBytes(const String& text);
