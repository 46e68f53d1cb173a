#pragma once
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/Doubles.h"
#include "engine/Engine.h"

// Helpers of the saved-progress tests.

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lexideck-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::filesystem::path path;
};

// A file's bytes as they are on disk, and a file made of these bytes.
inline std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
inline void WriteAll(const std::filesystem::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
}

// An engine whose saved integers live in memory, for the tests of what is stored where.
class MemoryStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto store = std::make_unique<engine::MemorySavedIntegers>();
        saved = store.get();
        eng.services().saved = std::move(store);
    }
    engine::Engine eng;
    engine::MemorySavedIntegers* saved = nullptr;
};
