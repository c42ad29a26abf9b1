/*
 * Streams over embedded files (named with the "incbin::" prefix), disk files and a byte sink share
 * one set of read and write calls. The tests cover the following: numbers are stored
 * little-endian, lines are written with CR LF and read up to LF, a zero byte or the end, and disk
 * reads open regular files only and say why they refuse. They also check that a failed read is a
 * fault rather than the end, and that skips stop at the end. Reading past the end throws in test
 * mode and otherwise ends the process with code 1.
 */
#include "platform/streams.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "platform/embedded_files.h"
#include "platform/test_mode.h"

namespace {

// testing::TempDir ends with a path separator, so the name is appended directly.
std::string TempPath(const char* name) {
  return testing::TempDir() + name;
}

TEST(EmbeddedFiles, LookupIsExactAndTheFirstRegistrationStays) {
  static const char first[] = "first";
  static const char second[] = "second!";
  EXPECT_EQ(AddEmbeddedFile("gfx/bg/bg1.png", first, 5), 1);
  // A second registration under the same name returns 0 and leaves the first in place: the lookup
  // still gives the first data with size 5.
  EXPECT_EQ(AddEmbeddedFile("gfx/bg/bg1.png", second, 7), 0);
  size_t size = 0;
  EXPECT_EQ(FindEmbeddedFile("gfx/bg/bg1.png", &size), first);
  EXPECT_EQ(size, 5u);

  TStream* stream = OpenFileForRead("incbin::gfx/bg/bg1.png");
  ASSERT_NE(stream, nullptr);
  // A last line with no line break is returned whole, after which the stream is at its end.
  EXPECT_EQ(ReadLine(stream), "first");
  EXPECT_EQ(StreamEof(stream), 1);
  CloseStream(stream);
  // Lookups are exact, so a different case does not match, and an embedded name cannot be opened
  // for writing.
  EXPECT_EQ(OpenFileForRead("incbin::GFX/bg/bg1.png"), nullptr);
  EXPECT_EQ(OpenFileForRead("incbin::gfx/bg/bg2.png"), nullptr);
  EXPECT_EQ(OpenFileForWrite("incbin::gfx/bg/bg1.png"), nullptr);
}

TEST(Streams, NumbersRoundTripLittleEndian) {
  std::string path = TempPath("numbers.dat");
  TStream* out = OpenFileForWrite(path);
  ASSERT_NE(out, nullptr);
  WriteInt(out, -2);
  WriteLong(out, 0x0102030405060708LL);
  WriteDouble(out, 1.5);
  CloseStream(out);

  TStream* in = OpenFileForRead(path);
  ASSERT_NE(in, nullptr);
  uint8_t bytes[20];
  ASSERT_EQ(ReadBytes(in, bytes, 20), 20);
  EXPECT_EQ(StreamEof(in), 1);
  CloseStream(in);
  // -2 as a 32-bit int is FE FF FF FF, and the long is written low byte first. 1.5 as an IEEE
  // double is 0x3FF8000000000000, which ends in F8 3F. That makes 4 + 8 + 8 = 20 bytes.
  const uint8_t expected[20] = {0xFE, 0xFF, 0xFF, 0xFF, 8, 7, 6, 5, 4,    3,
                                2,    1,    0,    0,    0, 0, 0, 0, 0xF8, 0x3F};
  EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 20), std::vector<uint8_t>(expected, expected + 20));

  in = OpenFileForRead(path);
  EXPECT_EQ(ReadInt(in), -2);
  EXPECT_EQ(ReadLong(in), 0x0102030405060708LL);
  EXPECT_EQ(ReadDouble(in), 1.5);
  CloseStream(in);
  std::remove(path.c_str());
}

TEST(Streams, LinesAreWrittenWithCrLfAndReadUpToLfZeroOrTheEnd) {
  // sizeof - 1 keeps the embedded zero and drops only the terminator.
  static const char text[] = "one\r\ntwo\nthr\0ee\nlast";
  AddEmbeddedFile("lines.txt", text, sizeof text - 1);
  TStream* in = OpenFileForRead("incbin::lines.txt");
  std::vector<std::string> lines;
  while (!StreamEof(in)) lines.push_back(ReadLine(in));
  CloseStream(in);
  // The CR before LF is dropped, the zero ends "thr" as a line break would, and "last" counts even
  // without a break.
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "thr", "ee", "last"}));

  std::string path = TempPath("line.txt");
  TStream* out = OpenFileForWrite(path);
  WriteLine(out, "GET /");
  CloseStream(out);
  in = OpenFileForRead(path);
  char bytes[16];
  int count = ReadBytes(in, bytes, sizeof bytes);
  CloseStream(in);
  // "GET /" plus CR LF gives 7 bytes.
  EXPECT_EQ(std::string(bytes, count), "GET /\r\n");
  std::remove(path.c_str());
}

struct Refused {
  std::string path;
  ReadRefusal refusal;
  std::string reason;
};

// Only regular files are opened from disk: a FIFO without a writer, an endless device and a
// folder are refused at once. A refused open says why: nothing there, no regular file, or the
// system's reason, which tells a file the game may not read from a missing one.
TEST(Streams, DiskReadsOpenRegularFilesOnlyAndSayWhyNot) {
  alarm(20);  // an open that waits for the FIFO's writer fails the case instead of hanging it
  const std::string fifo = TempPath("streams_fifo");
  const std::string folder = TempPath("streams_folder");
  const std::string loop = TempPath("streams_loop");
  const std::string nowhere = TempPath("streams_nowhere");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
  // A link to itself fails to resolve with the system's looping-links error, and that text becomes
  // the reason.
  ASSERT_EQ(::symlink(loop.c_str(), loop.c_str()), 0);
  // A link whose target does not exist is refused as missing, the same as a missing file.
  ASSERT_EQ(::symlink(TempPath("streams_gone").c_str(), nowhere.c_str()), 0);
  const Refused cases[] = {{fifo, ReadRefusal::kNotRegular, ""},
                           {folder, ReadRefusal::kNotRegular, ""},
                           {"/dev/urandom", ReadRefusal::kNotRegular, ""},
                           {TempPath("streams_missing.dat"), ReadRefusal::kMissing, ""},
                           {nowhere, ReadRefusal::kMissing, ""},
                           {fifo + "/inside", ReadRefusal::kMissing, ""},
                           {loop, ReadRefusal::kFault, "Too many levels of symbolic links"}};
  for (const Refused& c : cases) {
    ReadRefusal refusal = ReadRefusal::kNotRegular;
    // Each expected reason differs from "unset", so every case shows the reason was written.
    std::string reason = "unset";
    EXPECT_EQ(OpenDiskFileForRead(c.path, &refusal, &reason), nullptr) << c.path;
    EXPECT_EQ(refusal, c.refusal) << c.path;
    EXPECT_EQ(reason, c.reason) << c.path;
    // The general open refuses the same paths.
    EXPECT_EQ(OpenFileForRead(c.path), nullptr) << c.path;
  }
  for (const std::string& path : {fifo, loop, nowhere}) std::remove(path.c_str());
  ::rmdir(folder.c_str());
  alarm(0);

  const std::string path = TempPath("streams_regular.dat");
  TStream* out = OpenFileForWrite(path);
  WriteLong(out, 5);
  CloseStream(out);
  TStream* in = OpenFileForRead(path);
  ASSERT_NE(in, nullptr);
  // The written long is 8 bytes, and 4 remain after one int.
  EXPECT_EQ(StreamBytesLeft(in), 8);
  ReadInt(in);
  EXPECT_EQ(StreamBytesLeft(in), 4);
  ReadInt(in);
  uint8_t past;
  // A read at the end returns 0 bytes and sets no fault; only StreamFault tells the end apart from
  // a failed read.
  EXPECT_EQ(ReadBytes(in, &past, 1), 0);
  EXPECT_EQ(StreamFault(in), "");  // the end is no fault
  CloseStream(in);
  std::remove(path.c_str());
}

// A read the system fails is a fault with its reason, not the end of the file. The process's
// own memory is a file whose reads fail: its first page is never mapped.
TEST(Streams, FailedDiskReadSaysWhy) {
  TStream* in = OpenFileForRead("/proc/self/mem");
  ASSERT_NE(in, nullptr);
  uint8_t bytes[8];
  EXPECT_EQ(ReadBytes(in, bytes, sizeof bytes), 0);
  EXPECT_EQ(StreamFault(in), "Input/output error");
  CloseStream(in);
  // A null stream reports no fault.
  EXPECT_EQ(StreamFault(nullptr), "");
}

// A skip moves ahead over a disk or embedded file, after buffered reads too, and stops at the
// end: reads go on from the byte after it.
TEST(Streams, SkipMovesAheadAndStopsAtTheEnd) {
  const std::string path = TempPath("streams_skip.dat");
  TStream* out = OpenFileForWrite(path);
  for (int32_t i = 0; i < 100; ++i) WriteInt(out, i);
  CloseStream(out);
  // 400 zero bytes give the embedded file the same size as the disk file's 100 ints.
  static const char data[400] = {};
  AddEmbeddedFile("skip.dat", data, sizeof data);
  for (const std::string& name : {path, std::string("incbin::skip.dat")}) {
    TStream* in = OpenFileForRead(name);
    ASSERT_NE(in, nullptr) << name;
    ReadInt(in);
    // After one int the position is 4. Skipping 200 reaches 204, which leaves 400 − 204 = 196
    // bytes. On disk the int at byte 204 is 51; the embedded file is all zeros, so its value is
    // not checked.
    EXPECT_EQ(SkipBytes(in, 4 * 50), 200) << name;
    EXPECT_EQ(StreamBytesLeft(in), 196) << name;
    const int32_t next = ReadInt(in);
    if (name == path) {
      EXPECT_EQ(next, 51);
    }
    // Reading that int moves to 208, leaving 192 bytes: a skip of 1000 stops after those 192, and
    // a further skip moves 0.
    EXPECT_EQ(SkipBytes(in, 1000), 192) << name;
    EXPECT_EQ(StreamEof(in), 1) << name;
    EXPECT_EQ(SkipBytes(in, 4), 0) << name;
    CloseStream(in);
  }
  std::remove(path.c_str());
}

TEST(Streams, ByteSinkCollectsWhatIsWritten) {
  std::vector<uint8_t> bytes;
  TStream* sink = OpenByteSink(&bytes);
  WriteInt(sink, 0x01020304);
  WriteLine(sink, "ok");
  CloseStream(sink);
  // The int's bytes come low first, and then the line with CR LF.
  EXPECT_EQ(bytes, (std::vector<uint8_t>{4, 3, 2, 1, 'o', 'k', '\r', '\n'}));

  static const char data[] = {1, 2, 3};
  AddEmbeddedFile("left.dat", data, 3);
  TStream* in = OpenFileForRead("incbin::left.dat");
  uint8_t first;
  ReadBytes(in, &first, 1);
  // An embedded stream counts what is left too: 3 − 1 = 2.
  EXPECT_EQ(StreamBytesLeft(in), 2);
  CloseStream(in);
}

TEST(Streams, ReadPastTheEndIsReportedInTestMode) {
  testmode::Enable();
  static const char data[] = {1, 2, 3};
  AddEmbeddedFile("short.dat", data, 3);
  TStream* in = OpenFileForRead("incbin::short.dat");
  // In test mode, reading 4 bytes from a 3-byte file throws StreamReadError. RunProgram turns the
  // same failure into exit code 1.
  EXPECT_THROW(ReadInt(in), testmode::StreamReadError);
  CloseStream(in);
  in = OpenFileForRead("incbin::short.dat");
  EXPECT_EQ(testmode::RunProgram([&] { ReadLong(in); }), 1);
  CloseStream(in);
}

TEST(StreamsDeathTest, ReadPastTheEndEndsTheProgramWithAMessage) {
  static const char data[] = {1};
  AddEmbeddedFile("tiny.dat", data, 1);
  // Without test mode, the read past the end ends the process with code 1 and the message.
  EXPECT_EXIT(
      {
        TStream* in = OpenFileForRead("incbin::tiny.dat");
        ReadInt(in);
      },
      testing::ExitedWithCode(1), "Error reading from stream");
}

}  // namespace
