#include "support/FileTextResources.h"

#include <fstream>
#include <sstream>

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

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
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
