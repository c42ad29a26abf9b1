// Small pictures made in memory for tests that must see what was drawn without the
// generated art: a solid-colour PNG registered as an embedded file under a test name.
#pragma once

#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/embedded_files.h"

// Registers a width x height RGB picture of one colour as "incbin::" + name; returns the URL.
// The bytes stay alive for the whole test process.
inline std::string RegisterSolidPng(const std::string& name, int width, int height, uint8_t r,
                                    uint8_t g, uint8_t b) {
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 3);
  for (size_t i = 0; i < pixels.size(); i += 3) {
    pixels[i] = r;
    pixels[i + 1] = g;
    pixels[i + 2] = b;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = width;
  image.height = height;
  image.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
  auto* bytes = new std::vector<uint8_t>(size);
  png_image_write_to_memory(&image, bytes->data(), &size, 0, pixels.data(), 0, nullptr);
  AddEmbeddedFile(name, bytes->data(), size);
  return "incbin::" + name;
}
