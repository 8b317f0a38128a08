// .npy reading and writing: round trips of every element type, NumPy's own header layout,
// and malformed files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "TestModels.h"
#include "engine/infer/Npy.h"

namespace infer_test {
namespace {

using engine::infer::ReadNpy;
using engine::infer::WriteNpy;

// Builds a version 1.0 file: 6 magic bytes, 2 version bytes, a 2-byte header length, the padded
// header and zeroed data. The '<f8' header below has 57 characters, so total is 10 + 57 + 1 = 68;
// 60 spaces and the newline make the length field 118, and the data starts at byte 128.
std::vector<std::uint8_t> File(const std::string& header, std::size_t dataBytes) {
    std::string h = header;
    std::size_t total = 10 + h.size() + 1;
    // The outer % 64 keeps the padding at zero when total is already a multiple of 64.
    h.append((64 - total % 64) % 64, ' ');
    h += '\n';
    std::string file = "\x93NUMPY";
    file += '\x01';
    // Appended as a char, because a zero inside a string literal would end the string there.
    file += '\x00';
    file += static_cast<char>(h.size() & 0xff);
    file += static_cast<char>(h.size() >> 8);
    file += h;
    file.append(dataBytes, '\0');
    return std::vector<std::uint8_t>(file.begin(), file.end());
}

TEST(Npy, RoundTripsEveryType) {
    // The last two tensors are the edge cases: a scalar with no dims, and a shape with a zero dim
    // and so no data.
    for (const Tensor& t : {F({2, 3}, {1, 2, 3, 4, 5, 6}), I({1}, {-5}), I32({3}, {1, 2, 3}), B({2, 1}, {1, 0}),
                            F({}, {7}), F({0, 4}, {})}) {
        std::vector<std::uint8_t> bytes = WriteNpy(t);
        EXPECT_EQ((bytes.size() - t.bytes()) % 64, 0u) << "data should start on a 64-byte boundary";
        auto back = ReadNpy(bytes);
        ASSERT_TRUE(back.ok()) << back.error();
        EXPECT_TRUE(TensorNear(*back, t, 0));
    }
}

// float64 arrays, NumPy's default, are narrowed to float32.
TEST(Npy, ReadsFloat64AsFloat32) {
    auto bytes = File("{'descr': '<f8', 'fortran_order': False, 'shape': (2,), }", 16);
    double v[2] = {0.25, -3};
    // The data is the last 16 bytes. Copying doubles as they are matches '<f8' only on a
    // little-endian host.
    std::memcpy(bytes.data() + bytes.size() - 16, v, 16);
    auto t = ReadNpy(bytes);
    ASSERT_TRUE(t.ok()) << t.error();
    EXPECT_TRUE(TensorNear(*t, F({2}, {0.25f, -3})));
}

TEST(Npy, MalformedFilesFail) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::string fragment;
    };
    std::vector<std::uint8_t> truncated = File("{'descr': '<f4', 'fortran_order': False, 'shape': (3,), }", 12);
    truncated.resize(truncated.size() - 1);
    std::vector<std::uint8_t> shortHeader = File("{'descr': '<f4', 'fortran_order': False, 'shape': (3,), }", 0);
    // Byte 40 falls inside the header text, while the length field still promises 118 bytes after
    // the first 10.
    shortHeader.resize(40);
    // Apart from the fault it names, a row is kept consistent, so that no other check fires first.
    // Nine dims of 1 still mean one element and 4 bytes, which leaves only the rank to reject. The
    // "too large" rows carry no data, so the shape alone must trigger that message.
    const Case cases[] = {
        {{'n', 'o', 't', 'n', 'p', 'y', 1, 0, 0, 0}, "bad magic"},
        {truncated, "needs 12"},
        {shortHeader, "truncated"},
        {File("{'descr': '<f4', 'fortran_order': True, 'shape': (1,), }", 4), "Fortran"},
        {File("{'descr': '<c8', 'fortran_order': False, 'shape': (1,), }", 8), "'<c8' is not supported"},
        {File("{'descr': '<f4', 'fortran_order': False, 'shape': (100000, 100000, 100000), }", 0), "too large"},
        {File("{'descr': '<f4', 'fortran_order': False, 'shape': (99999999999999999,), }", 0), "too large"},
        {File("{'descr': '<f4', 'shape': (1,), }", 4), "lacks"},
        {File("{'descr': '<f4', 'fortran_order': False, 'shape': (x,), }", 4), "not a number"},
        {File("{'descr': '<f4', 'fortran_order': False, 'shape': (1, 1, 1, 1, 1, 1, 1, 1, 1), }", 4), "rank"},
    };
    for (const Case& c : cases) {
        auto t = ReadNpy(c.bytes);
        ASSERT_FALSE(t.ok()) << c.fragment;
        EXPECT_THAT(t.error(), ::testing::HasSubstr(c.fragment));
    }
}

}  // namespace
}  // namespace infer_test
