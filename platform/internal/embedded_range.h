// Where the registered embedded files lie in memory, for the memory report.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

// {data, size} of every registered file.
std::vector<std::pair<const void*, size_t>> EmbeddedFileSpans();
