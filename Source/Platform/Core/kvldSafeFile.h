#pragma once
// Rewriting a file so that a crash or a full disk never leaves it half written:
// the new content goes to a temporary file in the same folder, which replaces the
// old file only once it is complete.
#include <filesystem>
#include <string_view>

namespace kvld {

// Replaces the file's content with bytes. The replacement keeps the old file's
// permission bits (0644 for a new file). Raises EWriteError with the path when
// the temporary file cannot be written or renamed; the old file is then intact.
void ReplaceFileContent(const std::filesystem::path& path, std::string_view bytes);

} // namespace kvld
