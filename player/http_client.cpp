/*
 * Connects with Open, builds a GET or POST request as text, and hands it to Exchange, which sends
 * each unit as one byte and collects the reply through ReadHttpResponse. Open keeps the host for
 * the headers, and Exchange checks the path and the agent before anything is written. Close closes
 * the stream and the socket but keeps sock, which the next Open or the destructor deletes.
 */
#include "player/http_client.h"

#include <algorithm>

#include "platform/network.h"
#include "platform/streams.h"

int32_t HttpPort = 80;
int32_t HttpDeadlineMs = 10000;

namespace {

// How many bytes of the reply one read asks for.
constexpr size_t kReadBlock = 4096;

const char16_t kHexDigits[] = u"0123456789ABCDEF";

bool IsUnreserved(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') ||
         c == u'+' || c == u'-' || c == u'.' || c == u'_';
}

// The digit's value, -1 for anything that is not a hex digit.
int HexValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  return -1;
}

// Each header line ends in a bare LF; the blank line that ends the headers is added by the caller.
String HeaderStart(const char16_t* method, const String& path, const String& host,
                   const String& agent) {
  return String(method) + u" /" + path + u" HTTP/1.0\nHost: " + host + u"\nUser-Agent: " + agent +
         u"\n";
}

}  // namespace

Thttp::~Thttp() {
  Close();
  DeleteSocket(sock);
}

int32_t Thttp::Open(const String& hostName, int32_t closeAfterReply) {
  Close();
  DeleteSocket(sock);
  sock = nullptr;
  if (!IsWireSafe(hostName)) return 0;
  sock = CreateTCPSocket();
  if (ConnectSocket(sock, ResolveHostIp(ToUtf8(hostName), 0), HttpPort) != 1) {
    DeleteSocket(sock);
    sock = nullptr;
    return 0;
  }
  host = hostName;
  stream = CreateSocketStream(sock, 1);
  autoClose = closeAfterReply;
  return 1;
}

String Thttp::Get(const String& path) {
  return Exchange(path, HeaderStart(u"GET", path, host, agent) + u"\n");
}

String Thttp::Post(const String& path, const std::vector<String>& names,
                   const std::vector<String>& values) {
  String body;
  for (size_t i = 0; i < names.size(); ++i) {
    // Each pair adds "name=value&" and the trailing "&" is dropped, so names "a", "b" with values
    // "1", "x y" give "a=1&b=x%20y".
    body += UrlEncode(names[i]) + u"=" + UrlEncode(values[i]) + u"&";
  }
  if (!body.empty()) body.pop_back();
  // After UrlEncode the body holds only ASCII, so its unit count equals its byte count on the
  // wire.
  return Exchange(path, HeaderStart(u"POST", path, host, agent) + u"Content-Length: " +
                            ToGameString(std::to_string(body.size())) +
                            u"\nContent-Type: application/x-www-form-urlencoded\n\n" + body);
}

String Thttp::Exchange(const String& path, const String& request) {
  String response;
  if (stream && IsWireSafe(path) && IsWireSafe(agent)) {
    SetSocketDeadline(sock, HttpDeadlineMs);
    WriteLine(stream, TextToBytes(request));
    if (!ReadHttpResponse(stream, kHttpReplyCap, &response) || SocketFailed(sock) != 0) {
      response.clear();
    }
  }
  // This happens whether or not the exchange succeeded.
  if (autoClose != 0) Close();
  // Drops the LF that ReadHttpResponse adds after the last line: the reply "OK\r\n\r\nhi" reads as
  // "OK\n\nhi\n" and is returned as "OK\n\nhi".
  if (!response.empty()) response.pop_back();
  return response;
}

int32_t Thttp::Close() {
  // Forgetting the stream once it is closed makes a second Close, or a Get after the automatic
  // one, harmless.
  CloseStream(stream);
  stream = nullptr;
  CloseSocket(sock);
  return 0;
}

String Thttp::UrlEncode(const String& s) {
  String encoded;
  for (char16_t c : s) {
    if (IsUnreserved(c)) {
      encoded += c;
    } else {
      encoded += u'%';
      // Only the low byte is encoded: U+263A gives "%3A", and a space gives "%20".
      encoded += kHexDigits[(c >> 4) & 0xF];
      encoded += kHexDigits[c & 0xF];
    }
  }
  return encoded;
}

String Thttp::UrlDecode(const String& s) {
  String decoded;
  for (size_t i = 0; i < s.size(); ++i) {
    // The check i + 2 < size makes sure both digits exist: "%4A" decodes to unit 74, while a "%4"
    // at the end stays as it is.
    const int high = s[i] == u'%' && i + 2 < s.size() ? HexValue(s[i + 1]) : -1;
    const int low = high >= 0 ? HexValue(s[i + 2]) : -1;
    if (low >= 0) {
      decoded += static_cast<char16_t>(high * 16 + low);
      i += 2;
    } else {
      decoded += s[i];
    }
  }
  return decoded;
}

bool ReadHttpResponse(TStream* stream, size_t cap, String* text) {
  text->clear();
  char block[kReadBlock];
  size_t total = 0;
  bool lineOpen = false;
  int count;
  // One byte past the cap is enough to know the reply is too long.
  while (total <= cap &&
         (count = ReadBytes(stream, block,
                            static_cast<int>(std::min(kReadBlock, cap + 1 - total)))) > 0) {
    total += static_cast<size_t>(count);
    for (int i = 0; i < count; ++i) {
      const auto byte = static_cast<unsigned char>(block[i]);
      // A carriage return keeps the line open but adds nothing, so a reply ending in "\r" still
      // gets a closing LF.
      lineOpen = byte != '\n' && byte != 0;
      if (!lineOpen) {
        *text += u'\n';
      } else if (byte != '\r') {
        *text += static_cast<char16_t>(byte);
      }
    }
  }
  if (lineOpen) *text += u'\n';
  return total <= cap;
}

bool IsWireSafe(const String& text) {
  return std::none_of(text.begin(), text.end(), [](char16_t unit) {
    return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F) || unit > 0xFF;
  });
}

std::string TextToBytes(const String& text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (char16_t unit : text) bytes += static_cast<char>(unit & 0xFF);
  return bytes;
}
