#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// A small file read and written whole. A write goes to a temporary file beside it, is
// flushed to the disk and renamed over the old one, and the folder is flushed too: a kill
// or a power cut at any moment leaves either the old file or the new one, never a part.
// Symbolic links in the file's place are not followed.
class WholeFile {
public:
    // The file's bytes; nothing when it is missing, not a plain file, or cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& file);
    // Replaces the file with `text` (mode 0600); false with `error` saying why.
    static bool Write(const std::filesystem::path& file, const std::string& text, std::string& error);
    // The temporary file a write goes through; one a kill left is overwritten by the next.
    static std::filesystem::path TemporaryOf(const std::filesystem::path& file);
};

}  // namespace engine
