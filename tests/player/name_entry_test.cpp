#include "player/name_entry.h"

#include <gtest/gtest.h>

#include "platform/test_mode.h"
#include "player/profiles.h"
#include "player/save_files.h"
#include "tests/support/save_folder.h"
#include "tests/support/test_platform.h"

namespace {

class NameEntryTest : public SaveFolderTest {
 protected:
  void SetUp() override {
    SaveFolderTest::SetUp();
    StartTestPlatform();
    ResetProfiles();
  }
  // One call a frame, as the profiles page makes them.
  static void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) UpdateNameEntry();
  }
};

TEST_F(NameEntryTest, TypedNameIsStoredByEnter) {
  BeginProfileSignIn(0);
  EXPECT_EQ(ProfileIndex, 0);
  EXPECT_EQ(NameEntryActive, 1);
  testmode::TypeText(u"\b\b\b\b\bJUNO\r");
  RunFrames(9);
  EXPECT_EQ(NameEntryActive, 1);  // one character a frame: Enter is still waiting
  RunFrames(1);
  EXPECT_EQ(NameEntryActive, 0);
  EXPECT_EQ(ProfileNames[0], u"JUNO");
  EXPECT_EQ(GetProfileName(), u"JUNO");

  // Enter wrote the profiles file.
  ProfileNames[0] = u"GUEST";
  LoadProfiles();
  EXPECT_EQ(ProfileNames[0], u"JUNO");
}

TEST_F(NameEntryTest, NameTakesFourteenUnitsAndBackspaceStopsAtEmpty) {
  BeginProfileSignIn(1);
  // Eight Backspaces on the seven units of "EMPTY 1"; a tab is taken like any other character.
  testmode::TypeText(u"\b\b\b\b\b\b\b\bABCDEFGHIJKL\tM\u20ACOP");
  RunFrames(25);
  EXPECT_EQ(ProfileNames[1], u"ABCDEFGHIJKL\tM");
  testmode::TypeText(u"\b");
  RunFrames(1);
  EXPECT_EQ(ProfileNames[1], u"ABCDEFGHIJKL\t");
  EXPECT_EQ(NameEntryActive, 1);
}

TEST_F(NameEntryTest, PressingAnotherRowRestoresTheEditedName) {
  BeginProfileSignIn(1);
  testmode::TypeText(u"X");
  RunFrames(1);
  EXPECT_EQ(ProfileNames[1], u"EMPTY 1X");
  testmode::TypeText(u"Q");  // still waiting when the next row is pressed
  RestoreProfileName();
  BeginProfileSignIn(2);
  EXPECT_EQ(ProfileNames[1], u"EMPTY 1");
  EXPECT_EQ(ProfileIndex, 2);
  EXPECT_EQ(EditProfileIndex, 2);
  EXPECT_EQ(NameBackup, u"EMPTY 2");
  RunFrames(1);
  EXPECT_EQ(ProfileNames[2], u"EMPTY 2");  // the sign-in emptied the typed-character queue
}

}  // namespace
