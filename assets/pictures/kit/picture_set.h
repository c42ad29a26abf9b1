// Writes each finished picture as an embedded PNG and keeps a small copy of it for the
// contact sheet that shows the whole set on one page for review.
#pragma once

#include <string>
#include <vector>

#include "media_writer.h"
#include "pictures/kit/canvas.h"
#include "pictures/kit/png_encoder.h"

namespace pic {

class PictureSet {
 public:
  explicit PictureSet(MediaWriter& out) : out_(out) {}

  void Add(const std::string& name, const Canvas& canvas, PngType type);
  // Draws every picture added so far, with its name, on a grey checkerboard.
  void WriteContactSheet(const std::string& name);
  size_t TotalBytes() const { return total_bytes_; }

 private:
  struct Thumbnail {
    std::string name;
    Canvas picture;
  };

  MediaWriter& out_;
  std::vector<Thumbnail> thumbnails_;
  size_t total_bytes_ = 0;
};

}  // namespace pic
