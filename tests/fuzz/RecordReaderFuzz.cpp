// Any bytes as a level record, read as the game and the tools read one: a refusal is one
// line saying why, and a record read is written back to the very same text. The input is
// also read with a check line made for it, so the fuzzer reaches the lines past the check.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/Hash.h"
#include "record/RecordText.h"

namespace {

void ReadAndWriteBack(std::string_view text) {
    const RecordText::Read read = RecordText::Parse(text);
    if (!read.record) {
        if (read.fault.empty() || read.fault.find('\n') != std::string::npos) std::abort();
        return;
    }
    if (RecordText::Write(*read.record) != text) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ReadAndWriteBack(bytes);
    if (size > 0 && bytes.back() == '\n') {
        char check[32];
        std::snprintf(check, sizeof check, "check %016llx\n",
                      static_cast<unsigned long long>(engine::Fnv1a::Of(bytes)));
        ReadAndWriteBack(std::string(bytes) + check);
    }
    return 0;
}
