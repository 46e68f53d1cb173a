#pragma once
#include <cstring>
#include <type_traits>

// The bits of one value as another type of the same size (a double kept as an integer):
// std::bit_cast, which the browser build's library lacks.
template <class To, class From>
To SameBits(const From& from) {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<From>);
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}
