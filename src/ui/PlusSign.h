#pragma once
#include <string>

// "+12": an amount shown as a gain. Built by appending: GCC 12 at -O3 warns falsely
// (-Wrestrict) on "+" + std::to_string(n).
inline std::string PlusSign(long long amount) {
    std::string text(1, '+');
    text.append(std::to_string(amount));
    return text;
}
