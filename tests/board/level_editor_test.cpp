/*
 * Checks the level editor by feeding simulated mouse and key input through editor frames, then
 * comparing board globals, saved level files, palette hit tests and the panel's draw log. Boards
 * are compared as flat vectors of colour and special-flag pairs in row-major order. BoardNow
 * snapshots the live board, BuiltInLevel fetches a level without leaving it on the board, and
 * DiskLevel decodes a saved file into the same layout. The fixture makes a scratch folder the
 * current folder for each test, so saves land in its Levels subfolder, and TearDown puts the old
 * folder back.
 */
#include "board/level_editor.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/include/embedded_media.h"
#include "board/level_files.h"
#include "board/paint_stroke.h"
#include "board_fixture.h"
#include "picture_fixture.h"
#include "platform/embedded_files.h"
#include "platform/input.h"
#include "shell/game_main.h"
#include "shell/screen_hooks.h"
#include "tests/support/scratch_folder.h"

namespace {

using Board = std::vector<Int>;

// The board's colours and special flags, cell by cell in level-file order.
Board BoardNow() {
  // Cell (x, y) lands at index 2 * (y * BoardColumns + x), with its flag one after; on the
  // 8-column board, cell (3, 4) takes indices 70 and 71.
  Board board;
  for (Int y = 0; y < BoardRows; y++) {
    for (Int x = 0; x < BoardColumns; x++) {
      board.push_back(CellColour[x][y]);
      board.push_back(CellSpecial[x][y]);
    }
  }
  return board;
}

Board BuiltInLevel(Int n) {
  // The board is snapshotted first because LoadLevelFile overwrites it; the loop below writes
  // every cell back, so callers see only the returned copy. The save test shows LoadLevelFile
  // still yields the built-in level after a file of the same number has been saved.
  const Board before = BoardNow();
  LoadLevelFile(n);
  const Board level = BoardNow();
  for (Int y = 0; y < BoardRows; y++) {
    for (Int x = 0; x < BoardColumns; x++) {
      // Same indexing as BoardNow: the colour is at the even index and the special flag at the
      // next one.
      CellColour[x][y] = before[2 * (y * BoardColumns + x)];
      CellSpecial[x][y] = before[2 * (y * BoardColumns + x) + 1];
    }
  }
  return level;
}

// The editor in a temporary current folder, with the levels built in and a test window.
class LevelEditorTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    // Picture, screen hooks and embedded media are set up before the editor runs, so the panel can
    // draw and built-in levels can load.
    TestPicture("editor");
    InstallScreenHooks();
    RegisterEmbeddedMedia();
    // Saves need this Levels subfolder; removing it makes a save report "not saved ".
    std::filesystem::create_directories(folder_.path() / "Levels");
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_.path());
    // These editor globals persist between tests, so each test starts from level 1, brush 1 and no
    // message.
    EditLevel = 1;
    EditBrush = 1;
    EditorMessage.clear();
  }
  void TearDown() override { std::filesystem::current_path(previous_); }

  static void PointAtCell(Int x, Int y) {
    // Cells are 46 pixels wide and 42 high from BoardX, BoardY, and the +23 and +21 aim inside the
    // cell: cell (3, 4) is BoardX + 161, BoardY + 189.
    testmode::MoveMouse(BoardX + 46 * x + 23, BoardY + 42 * y + 21);
  }

  // One editor frame as the game screen runs it.
  static void Frame() {
    RunEditorPanel();
    UpdateEditor();
  }

  static Board DiskLevel(Int n) {
    // The file is read raw, and every four bytes become one little-endian value; a trailing group
    // shorter than four bytes is dropped by the i + 3 bound.
    std::ifstream in(LevelFileName(n), std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in),
                                           std::istreambuf_iterator<char>()};
    Board board;
    for (size_t i = 0; i + 3 < bytes.size(); i += 4) {
      // Bytes 05 00 00 00 give 5. The save test compares this result directly with a BoardNow
      // snapshot, so the file holds the same colour-then-flag layout.
      board.push_back(bytes[i] | bytes[i + 1] << 8 | bytes[i + 2] << 16 | bytes[i + 3] << 24);
    }
    return board;
  }

  ScratchFolder folder_{"virel_editor_"};
  std::filesystem::path previous_;
};

// A screen point and the brush the palette should report there.
struct PalettePoint {
  Int x;
  Int y;
  Int brush;
};

class PalettePick : public ::testing::TestWithParam<PalettePoint> {};

TEST_P(PalettePick, ThePointPicksItsCellsBrush) {
  // Runs without the editor fixture, so the hit test depends only on the point.
  EXPECT_EQ(GetPaletteItem(GetParam().x, GetParam().y), GetParam().brush);
}

// Special blocks in the upper row, plain ones below; the gaps between cells give brush 1.
INSTANTIATE_TEST_SUITE_P(Points, PalettePick,
                         ::testing::Values(PalettePoint{310, 30, 21}, PalettePoint{457, 75, 4},
                                           PalettePoint{333, 30, 1}, PalettePoint{500, 20, 25},
                                           PalettePoint{500, 80, 5}, PalettePoint{300, 49, 1},
                                           PalettePoint{284, 20, 1}));

TEST_F(LevelEditorTest, AClickOnThePalettePicksTheBrushAndAClickBelowItDoesNot) {
  testmode::MoveMouse(457, 75);
  testmode::SetMouseButton(1, true);
  // Press and release both happen before the frame, and the brush still changes, so a click made
  // between frames is enough to pick.
  testmode::SetMouseButton(1, false);
  Frame();
  EXPECT_EQ(EditBrush, 4);
  // 21 pixels lower, just under the palette, the click leaves brush 4 in place.
  testmode::MoveMouse(457, 96);
  testmode::SetMouseButton(1, true);
  testmode::SetMouseButton(1, false);
  Frame();
  EXPECT_EQ(EditBrush, 4);
}

struct Stroke {
  Int brush;
  Int colour;
  Int special;
};

class EditorPainting : public LevelEditorTest, public ::testing::WithParamInterface<Stroke> {};

TEST_P(EditorPainting, HoldingTheButtonPaintsTheCellUnderTheMouse) {
  // Colour 1 with the special flag set, so brush 2 must also clear the flag and the other brushes
  // must recolour the cell.
  CellColour[3][4] = 1;
  CellSpecial[3][4] = 1;
  EditBrush = GetParam().brush;
  PointAtCell(3, 4);
  // A frame with the button up comes first, then a frame with it held; only the held frame is
  // expected to paint.
  Frame();
  testmode::SetMouseButton(1, true);
  Frame();
  EXPECT_EQ(CellColour[3][4], GetParam().colour);
  EXPECT_EQ(CellSpecial[3][4], GetParam().special);
}

// Brushes above 20 paint colour brush - 20 with the special flag, and lower ones paint their own
// number without it: 23 gives colour 3 flagged, 25 gives 5 flagged, 2 gives 2 plain.
INSTANTIATE_TEST_SUITE_P(Brushes, EditorPainting,
                         ::testing::Values(Stroke{23, 3, 1}, Stroke{2, 2, 0}, Stroke{25, 5, 1}));

TEST_F(LevelEditorTest, TheButtonHeldBesideTheBoardPaintsNothing) {
  const Board before = BoardNow();
  EditBrush = 24;
  // (100, 300) lies beside the board, so even with brush 24 held down, every cell and flag stays
  // as snapshotted.
  testmode::MoveMouse(100, 300);
  Frame();
  testmode::SetMouseButton(1, true);
  Frame();
  EXPECT_EQ(BoardNow(), before);
}

TEST_F(LevelEditorTest, ColourKeysRecolourTheEditCellAndKeepItsSpecialFlag) {
  CellSpecial[2][5] = 1;
  PointAtCell(2, 5);
  testmode::PressKey('4');
  // Only UpdateEditor runs, so key edits need no panel frame; the key changes the colour alone.
  UpdateEditor();
  EXPECT_EQ(CellColour[2][5], 4);
  EXPECT_EQ(CellSpecial[2][5], 1);
}

TEST_F(LevelEditorTest, ArrowKeysShiftTheCellOfTheSameFrameWithinTheBoard) {
  PointAtCell(2, 5);
  // Right adds one to the column and Up takes one from the row, moving the edit cell from (2, 5)
  // to (3, 4) before '5' paints it.
  testmode::PressKey(kKeyRight);
  testmode::PressKey(kKeyUp);
  testmode::PressKey('5');
  UpdateEditor();
  EXPECT_EQ(CellColour[3][4], 5);
  // The next frame takes the cell from the mouse again, and the edge holds it on the board.
  PointAtCell(7, 0);
  testmode::PressKey(kKeyRight);
  testmode::PressKey(kKeyUp);
  testmode::PressKey('4');
  UpdateEditor();
  // The edit cell is kept in StrokeCellX and StrokeCellY; at column 7 and row 0 both moves would
  // leave the board, so it stays at (7, 0).
  EXPECT_EQ(StrokeCellX, 7);
  EXPECT_EQ(StrokeCellY, 0);
  EXPECT_EQ(CellColour[7][0], 4);
}

TEST_F(LevelEditorTest, SavedBoardIsWrittenAsTheLevelFileAndLoadBringsBackTheBuiltInOne) {
  EditLevel = 12;
  // The built-in level 12 is loaded first, so the two SetCell edits are the only differences from
  // it.
  LoadLevelFile(12);
  SetCell(0, 0, 5, 1);
  SetCell(7, 9, 2, 0);
  const Board edited = BoardNow();
  testmode::PressKey('S');
  UpdateEditor();
  EXPECT_EQ(EditorMessage, u"saved ");
  // The saved file matches the snapshot exactly: colour then flag for each cell, row by row.
  EXPECT_EQ(DiskLevel(12), edited);
  testmode::PressKey('L');
  UpdateEditor();
  EXPECT_EQ(EditorMessage, u"loaded ");
  // 'L' reloads the built-in level 12, not the file just saved.
  EXPECT_EQ(BoardNow(), BuiltInLevel(12));
  // Shows the edits really differ from the built-in level, so the equality above is not trivial.
  EXPECT_NE(BoardNow(), edited);
}

// The starting level, the key pressed, and the level expected after it.
struct LevelStep {
  Int from;
  int key;
  Int to;
};

class EditorLevelChange : public LevelEditorTest,
                          public ::testing::WithParamInterface<LevelStep> {};

TEST_P(EditorLevelChange, SavesTheBoardThenLoadsTheBuiltInLevelWithinRange) {
  EditLevel = GetParam().from;
  SetCell(4, 4, 3, 1);
  const Board edited = BoardNow();
  testmode::PressKey(GetParam().key);
  UpdateEditor();
  // Plus and minus step within 1..55: 7 goes to 8 or 6, while 55 with plus and 1 with minus stay
  // put.
  EXPECT_EQ(EditLevel, GetParam().to);
  // The old level is saved before the switch, even at the ends of the range where the level does
  // not change.
  EXPECT_EQ(DiskLevel(GetParam().from), edited);
  // The new or same level is then loaded from its built-in file, which discards the edit on the
  // board.
  EXPECT_EQ(BoardNow(), BuiltInLevel(GetParam().to));
}

INSTANTIATE_TEST_SUITE_P(LevelSteps, EditorLevelChange,
                         ::testing::Values(LevelStep{7, kKeyPadPlus, 8},
                                           LevelStep{7, kKeyPadMinus, 6},
                                           LevelStep{55, kKeyPadPlus, 55},
                                           LevelStep{1, kKeyPadMinus, 1}));

TEST_F(LevelEditorTest, ASaveThatCannotBeWrittenSaysSoAndKeepsTheLevel) {
  // With Levels gone, the save cannot create its file.
  std::filesystem::remove_all(folder_.path() / "Levels");
  EditLevel = 7;
  SetCell(4, 4, 3, 1);
  const Board edited = BoardNow();
  testmode::PressKey('S');
  UpdateEditor();
  EXPECT_EQ(EditorMessage, u"not saved ");
  // The plus key's save fails the same way, and that failure stops the step: level and board stay
  // as edited.
  testmode::PressKey(kKeyPadPlus);
  UpdateEditor();
  EXPECT_EQ(EditLevel, 7);
  EXPECT_EQ(BoardNow(), edited);
}

TEST_F(LevelEditorTest, PanelDrawsThePaletteAndTheStatusLines) {
  EditLevel = 9;
  EditBrush = 22;
  SetEditorMessage(u"saved ");
  ImgBlockSpecial1 = TestPicture("special1");
  ImgBlockIdle5 = TestPicture("idle5");
  PointAtCell(6, 2);
  // UpdateEditor takes the edit cell (6, 2) from the mouse. Moving the mouse afterwards shows that
  // the panel prints the stored cell and the live mouse position separately.
  UpdateEditor();
  testmode::MoveMouse(10, 20);
  // Only draws made by RunEditorPanel from here on are logged.
  StartDrawLog();
  RunEditorPanel();
  // Each of the two block pictures is drawn exactly once by the panel, at its fixed palette spot.
  ASSERT_EQ(DrawsOf(ImgBlockSpecial1).size(), 1u);
  EXPECT_EQ(DrawsOf(ImgBlockSpecial1)[0].x, 307);
  EXPECT_EQ(DrawsOf(ImgBlockSpecial1)[0].y, 25);
  ASSERT_EQ(DrawsOf(ImgBlockIdle5).size(), 1u);
  EXPECT_EQ(DrawsOf(ImgBlockIdle5)[0].x, 507);
  EXPECT_EQ(DrawsOf(ImgBlockIdle5)[0].y, 75);
  std::vector<std::string> texts;
  for (const testmode::DrawRecord& draw : testmode::DrawLog()) {
    if (draw.kind == testmode::DrawKind::kText) texts.push_back(draw.text);
  }
  // Text lines in draw order: level, edit cell, mouse position, message and brush.
  EXPECT_EQ(texts, (std::vector<std::string>{"EDITOR Level: 9", "6 2", "10 20", "saved ", "22"}));
}

}  // namespace
