// Packed resources: gzip read back whole, refused when damaged, and served in place of a
// missing plain file.
#include "support/Gunzip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "data/TempDir.h"
#include "support/FileTextResources.h"

namespace {

// These are 28 bytes, the length that the trailer of the packed form has to state.
const std::string kText = "cat\tn\tfeline mammal\ncats\t=1\n";

// kText as Python's gzip writes it at level 9, with the name "meanings.txt" in its header.
std::string Packed() {
    static const unsigned char bytes[] = {
        0x1f, 0x8b, 0x08, 0x08, 0x00, 0x00, 0x00, 0x00, 0x02, 0xff, 0x6d, 0x65, 0x61, 0x6e, 0x69, 0x6e,
        0x67, 0x73, 0x2e, 0x74, 0x78, 0x74, 0x00, 0x4b, 0x4e, 0x2c, 0xe1, 0xcc, 0xe3, 0x4c, 0x4b, 0xcd,
        0xc9, 0xcc, 0x4b, 0x55, 0xc8, 0x4d, 0xcc, 0xcd, 0x4d, 0xcc, 0xe1, 0x4a, 0x4e, 0x2c, 0x29, 0xe6,
        0xb4, 0x35, 0xe4, 0x02, 0x00, 0xfd, 0x37, 0x6c, 0x86, 0x1c, 0x00, 0x00, 0x00};
    // The length is passed because the data holds zero bytes; built from the pointer alone, the
    // string would end at the first of them.
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

std::string Bytes(std::initializer_list<unsigned char> bytes) { return std::string(bytes.begin(), bytes.end()); }

TEST(Gunzip, ReadsBackWhatGzipWrotePastEveryFieldOfItsHeader) {
    // Extra field (holding a NUL), name, comment and header CRC.
    const std::string everyField = Bytes(
        {0x1f, 0x8b, 0x08, 0x1e, 0x00, 0x00, 0x00, 0x00, 0x02, 0xff, 0x06, 0x00, 0x61, 0x62, 0x02, 0x00, 0x78, 0x79,
         0x6d, 0x2e, 0x74, 0x78, 0x74, 0x00, 0x61, 0x20, 0x63, 0x6f, 0x6d, 0x6d, 0x65, 0x6e, 0x74, 0x00, 0xc6, 0xb9,
         0x2b, 0x4a, 0xcc, 0xe3, 0xb4, 0x35, 0x2a, 0xcd, 0xe3, 0x2a, 0x2a, 0xcd, 0xe3, 0x2c, 0xe3, 0xcc, 0xcd, 0x2f,
         0x4b, 0x55, 0x48, 0x4b, 0x2c, 0x2e, 0xe1, 0x02, 0x00, 0xb9, 0x56, 0xd1, 0x9f, 0x19, 0x00, 0x00, 0x00});
    const std::string empty =
        Bytes({0x1f, 0x8b, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0xff, 0x03, 0x00, 0, 0, 0, 0, 0, 0, 0, 0});
    // Comparing with a filled optional fails both on a refusal and on wrong text, and for the
    // empty stream it tells success without content from a refusal.
    EXPECT_EQ(engine::Gunzip::Contents(Packed()), std::optional<std::string>(kText));
    EXPECT_EQ(engine::Gunzip::Contents(everyField), std::optional<std::string>("ran\t=2un\nrun\tv\tmove fast\n"));
    EXPECT_EQ(engine::Gunzip::Contents(empty), std::optional<std::string>(""));
    EXPECT_EQ(engine::Gunzip::Crc32("123456789"), 0xcbf43926u);  // the check value of CRC-32
}

TEST(Gunzip, RefusesWhatIsDamagedOrNotGzip) {
    // Offsets from the end reach the trailer, whose last eight bytes are the CRC and then the
    // length, low byte first.
    const size_t size = Packed().size();
    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
    };
    // The fixed positions follow from gzip's layout: ten header bytes, then the name's 12 letters
    // and a NUL, so the blocks start at byte 23. Byte 30 and a cut at 40 thus fall in the blocks,
    // and a cut at 15 in the name. Raising the byte at size - 4 turns the length 28 into 29, while
    // the one at size - 1 is its highest byte, so 0x7f there claims about two gigabytes. The extra
    // field claims 65535 bytes.
    const Case cases[] = {
        {"plain text", [](std::string& d) { d = kText; }},
        {"empty", [](std::string& d) { d.clear(); }},
        {"a byte of the blocks changed", [](std::string& d) { d[30] = static_cast<char>(d[30] ^ 0x10); }},
        {"the CRC changed", [&](std::string& d) { d[size - 8] = static_cast<char>(d[size - 8] ^ 1); }},
        {"claims more than it holds", [&](std::string& d) { d[size - 4] = static_cast<char>(d[size - 4] + 1); }},
        {"claims less than it holds", [&](std::string& d) { d[size - 4] = static_cast<char>(d[size - 4] - 1); }},
        {"claims more than is ever read", [&](std::string& d) { d[size - 1] = 0x7f; }},
        {"cut in its blocks", [](std::string& d) { d.resize(40); }},
        {"cut in its trailer", [](std::string& d) { d.pop_back(); }},
        {"cut in its name", [](std::string& d) { d.resize(15); }},
        {"a reserved flag", [](std::string& d) { d[3] = static_cast<char>(d[3] | 0x20); }},
        {"an extra field past the end", [](std::string& d) { d[3] = 0x04, d[10] = '\xff', d[11] = '\xff'; }},
        {"another method than deflate", [](std::string& d) { d[2] = 7; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case damages a fresh copy, so no damage carries over to the next.
        std::string data = Packed();
        c.damage(data);
        EXPECT_FALSE(engine::Gunzip::Contents(data).has_value());
    }
}

TEST(FileTextResources, ServesAPackedFileWhereThePlainOneIsMissing) {
    TempDir dir;
    const auto folder = dir.path / "Text";
    std::filesystem::create_directories(folder);
    // Binary mode keeps the bytes as they are, and the temporary stream is closed before the write
    // returns.
    auto write = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
    };
    write("packed.txt.gz", Packed());
    write("both.txt", "plain\n");
    write("both.txt.gz", Packed());
    std::string damaged = Packed();
    // The same change to the blocks that Gunzip refuses in the test above.
    damaged[30] = static_cast<char>(damaged[30] ^ 0x10);
    write("damaged.txt.gz", damaged);
    write("unpacked.txt.gz", kText);  // as a server that unpacks on the way leaves a download
    engine::FileTextResources text(dir.path);

    // Resources are named without an ending; the loader itself adds .txt or .txt.gz.
    EXPECT_EQ(text.Load("Text/packed"), std::optional<std::string>(kText));
    // The two files differ in content, which shows that the plain one is preferred.
    EXPECT_EQ(text.Load("Text/both"), std::optional<std::string>("plain\n"));
    EXPECT_FALSE(text.Load("Text/damaged").has_value());
    // Gunzip refuses this text, as the plain text case above shows, so the loader has to hand out
    // such a file unchanged.
    EXPECT_EQ(text.Load("Text/unpacked"), std::optional<std::string>(kText));
}

}  // namespace
