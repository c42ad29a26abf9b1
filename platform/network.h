// Blocking TCP sockets, with connect and read time-outs so a silent peer cannot hang the game.
#pragma once

#include <cstdint>
#include <string>

class TStream;
struct TSocket;

TSocket* CreateTCPSocket();
// The first IPv4 address of the name (host byte order), 0 when it cannot be resolved.
uint32_t ResolveHostIp(const std::string& host, int flags);
// Blocking connect; 1 on success.
int ConnectSocket(TSocket* socket, uint32_t ip, int port);
// A stream over the socket; with autoClose 1, closing the stream closes the socket.
TStream* CreateSocketStream(TSocket* socket, int autoClose);
// The socket object stays valid after closing; closing it again does nothing.
void CloseSocket(TSocket* socket);
