#pragma once
#include <cstdint>
#include <string_view>

namespace engine {

// FNV-1a over 64 bits: a quick, stable fingerprint of some bytes (the same on every machine
// and in every build). It tells changed data from unchanged; it is no protection against
// someone who means to forge it.
class Fnv1a {
public:
    static constexpr uint64_t kOffset = 14695981039346656037ull;
    static constexpr uint64_t kPrime = 1099511628211ull;

    Fnv1a& Add(std::string_view bytes) {
        for (unsigned char c : bytes) _hash = (_hash ^ c) * kPrime;
        return *this;
    }
    uint64_t Value() const { return _hash; }

    static uint64_t Of(std::string_view bytes) { return Fnv1a().Add(bytes).Value(); }

private:
    uint64_t _hash = kOffset;
};

}  // namespace engine
