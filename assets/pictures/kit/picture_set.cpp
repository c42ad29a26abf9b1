/*
 * Encodes each picture to a PNG, hands it to the MediaWriter and keeps a reduced copy. The copies
 * are later laid out in rows with their names on a single RGB contact sheet. Add must be called
 * for every picture before WriteContactSheet, which only draws the thumbnails gathered so far.
 */
#include "pictures/kit/picture_set.h"

#include <algorithm>

#include "pictures/kit/lettering.h"

namespace pic {
namespace {

constexpr int kSheetWidth = 2000;
constexpr int kGap = 8;
constexpr int kLabelHeight = 16;

// Shrinks the picture to fit within 960x300 and never enlarges it. For example, 2000x500 gives a
// scale of 0.48 and a size of 960x240. Both sides are kept at least 1.
Canvas Thumb(const Canvas& c) {
  double scale = 1;
  if (c.Width() > 960) scale = 960.0 / c.Width();
  if (c.Height() * scale > 300) scale = 300.0 / c.Height();
  const int w = std::max(1, static_cast<int>(c.Width() * scale));
  const int h = std::max(1, static_cast<int>(c.Height() * scale));
  // When no shrinking is needed, the canvas is returned unchanged.
  return scale == 1 ? c : c.Resized(w, h);
}

}  // namespace

void PictureSet::Add(const std::string& name, const Canvas& canvas, PngType type) {
  const std::vector<uint8_t> bytes =
      EncodePng(canvas.Width(), canvas.Height(), type, CanvasSamples(canvas, type));
  out_.Write(name, bytes);
  // The count covers only the PNGs written through Add, not the contact sheet.
  total_bytes_ += bytes.size();
  Canvas thumb = Thumb(canvas);
  if (type != PngType::kRgba) {
    // Light pictures are what they add to black.
    for (int y = 0; y < thumb.Height(); ++y) {
      for (int x = 0; x < thumb.Width(); ++x) thumb.At(x, y).a = 1;
    }
  }
  thumbnails_.push_back({name, std::move(thumb)});
}

// Works in two passes. The first lays out cells left to right and wraps to a new row when the next
// cell would pass the sheet width. The second draws each cell.
void PictureSet::WriteContactSheet(const std::string& name) {
  struct Place {
    int x, y;
  };
  std::vector<Place> places;
  std::vector<Mask> labels;
  int x = kGap, y = kGap, row_height = 0;
  for (const Thumbnail& t : thumbnails_) {
    // Labels are 11 pixels high with no margin. A cell is as wide as its picture or its label,
    // whichever is wider.
    labels.push_back(TextMask(t.name, 11, 1, 0, 0));
    const int w = std::max(t.picture.Width(), labels.back().width);
    // A cell wider than the whole sheet still starts a row of its own at kGap.
    if (x + w + kGap > kSheetWidth) {
      x = kGap;
      y += row_height + kLabelHeight + kGap;
      row_height = 0;
    }
    places.push_back({x, y});
    x += w + kGap;
    row_height = std::max(row_height, t.picture.Height());
  }
  // The sheet's height follows from the last row and its label strip.
  const int height = y + row_height + kLabelHeight + kGap;
  Canvas sheet(kSheetWidth, height);
  sheet.Fill(Colour(40, 40, 44));
  for (size_t i = 0; i < thumbnails_.size(); ++i) {
    const Canvas& p = thumbnails_[i].picture;
    const Place at = places[i];
    // An 8-pixel grey checkerboard is drawn behind each thumbnail, so transparent areas show up.
    sheet.Over(
        at.x, at.y, at.x + p.Width(), at.y + p.Height(), [](float, float) { return 1.0f; },
        [&](float px, float py) {
          const int cx = static_cast<int>(px - at.x) / 8, cy = static_cast<int>(py - at.y) / 8;
          return (cx + cy) % 2 ? Colour(112, 112, 112) : Colour(144, 144, 144);
        });
    sheet.Draw(p, at.x, at.y);
    // The label sits 2 pixels below its picture, inside the kLabelHeight strip.
    PaintMask(sheet, labels[i], at.x, at.y + p.Height() + 2, Flat(Colour(230, 230, 230)));
  }
  out_.WriteUnlisted(name, EncodePng(sheet.Width(), sheet.Height(), PngType::kRgb,
                                     CanvasSamples(sheet, PngType::kRgb)));
}

}  // namespace pic
