#include "support/FileTextResources.h"

#include <cstdio>
#include <memory>

#include "support/Gunzip.h"

namespace engine {

bool FileTextResources::IsSafeResourcePath(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos || path.find('\\') != std::string::npos) return false;
    std::filesystem::path p(path);
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

namespace {

// In one read: streaming the file's buffer into a string stream goes a byte at a time,
// which costs a phone's browser over a second for the word lists.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) return std::nullopt;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.string().c_str(), "rb"), &std::fclose);
    if (!in) return std::nullopt;
    std::string text(static_cast<size_t>(size), '\0');
    const size_t got = std::fread(text.data(), 1, text.size(), in.get());
    if (std::ferror(in.get())) return std::nullopt;
    text.resize(got);
    return text;
}

}  // namespace

std::optional<std::string> FileTextResources::Load(const std::string& path) {
    if (!IsSafeResourcePath(path)) return std::nullopt;
    const std::filesystem::path file = _root / (path + ".txt");
    if (auto text = ReadWholeFile(file)) return text;
    auto packed = ReadWholeFile(file.string() + ".gz");
    if (!packed) return std::nullopt;
    // A server may have unpacked it already on the way (a browser's download of a .gz).
    if (!Gunzip::LooksLikeGzip(*packed)) return packed;
    return Gunzip::Contents(*packed);
}

}  // namespace engine
