// Blocking TCP sockets, with connect, read and write time-outs so a silent peer cannot hang the
// game, and an optional deadline for everything done on a socket after it is set.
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
// A stream over the socket; with autoClose 1, closing the stream closes the socket. The socket
// must outlive the stream.
TStream* CreateSocketStream(TSocket* socket, int autoClose);
// From now on, reads and writes on the socket give up once this many milliseconds have passed.
void SetSocketDeadline(TSocket* socket, int milliseconds);
// 1 once a read or write on the socket failed or ran out of time: what came in may be cut short.
// A peer that hung up after sending everything is no failure.
int SocketFailed(TSocket* socket);
// The socket object stays valid after closing; closing it again does nothing.
void CloseSocket(TSocket* socket);
// Closes the socket if it is open and frees the object. Null is ignored.
void DeleteSocket(TSocket* socket);
