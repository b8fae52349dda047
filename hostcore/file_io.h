#pragma once

#include <cstddef>
#include <string>

#include "board/file_exchange.h"

// Reading and writing the files the learner chose, the same on every host that has a file
// system. Errors are told in Russian, as the learner reads them.

// The file's name without its folder.
std::string FileNameOf(const std::string& path);
// Reads at most `maxBytes` bytes, and one more when the file is longer.
OpenedFile ReadFileBytes(const std::string& path, std::size_t maxBytes);
// Writes the bytes beside the file first and then puts them in its place, so that a write that
// fails half-way (a full disk) leaves a file that was there as it was.
SavedFile WriteFileBytes(const std::string& path, const std::string& bytes);
