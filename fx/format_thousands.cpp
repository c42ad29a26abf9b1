#include "fx/format_thousands.h"

#include <string>

String FormatThousands(int64_t value) {
  const std::string digits = std::to_string(value);
  const size_t n = digits.size();
  // Separators go after every character whose count from the end is a multiple of three.
  const bool grouped = n >= 4 && n <= 10;
  String text;
  for (size_t i = 0; i < n; ++i) {
    text += static_cast<char16_t>(digits[i]);
    const size_t left = n - (i + 1);
    if (grouped && left > 0 && left % 3 == 0) text += u',';
  }
  return text;
}
