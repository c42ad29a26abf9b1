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

// Open first and check its result; then Get or Post (once in practice: an HTTP/1.0 server
// closes after one response); then Close, by the caller or by Get and Post themselves when
// autoClose is 1. Dropping the object does not close the connection: close before that, and
// before opening again.
class Thttp {
 public:
  // Connects to the host; 1 on success. On failure host, stream and autoClose keep their values.
  int32_t Open(const String& host, int32_t autoClose);
  // Sends "GET /" + path and returns the response's lines joined by LF, without a final LF.
  String Get(const String& path);
  // Sends the pairs as a form-encoded body; values holds at least as many texts as names.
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
  String Exchange(const String& request);
};

// The stream's lines until its end, each followed by LF; carriage returns dropped.
String ReadHttpResponse(TStream* stream);

// Each byte one character (0..255), and back: each unit its low 8 bits.
String BytesToText(const std::string& bytes);
std::string TextToBytes(const String& text);
