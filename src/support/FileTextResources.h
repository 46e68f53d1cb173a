#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "engine/Services.h"

namespace engine {

// Text resources read from files: "Text/words" is <assetsRoot>/Text/words.txt, or else the
// same text packed as Text/words.txt.gz (read as missing when damaged). Only plain relative
// paths inside the assets folder are served: an absolute path, a ".." step, a backslash or
// a NUL byte reads as missing.
class FileTextResources : public TextResources {
public:
    explicit FileTextResources(std::filesystem::path assetsRoot) : _root(std::move(assetsRoot)) {}
    std::optional<std::string> Load(const std::string& path) override;

    const std::filesystem::path& Root() const { return _root; }
    static bool IsSafeResourcePath(const std::string& path);

private:
    std::filesystem::path _root;
};

}  // namespace engine
