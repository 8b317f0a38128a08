/*
 * Converts between NumPy's npy format and Tensor. Reading goes from the fixed prefix to the text
 * header, then to the element type and shape, and copies data only once the byte count matches the
 * shape exactly. Writing builds the same layout in reverse, always as version 1.0 in C order. The
 * file functions wrap the in-memory ones and add size checks and the path to messages.
 */
#include "engine/infer/Npy.h"

#include <cstring>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/infer/OpContext.h"

namespace engine::infer {
namespace {

using detail::Str;

constexpr std::string_view kMagic("\x93NUMPY", 6);
// Versions 2 and 3 store the header length in 32 bits, so without a cap a file could ask for
// gigabytes of header text.
constexpr std::size_t kMaxHeader = 1 << 16;

void SkipSpace(std::string_view s, std::size_t& i) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n')) ++i;
}

// Parses the header dict, e.g. {'descr': '<f4', 'fortran_order': False, 'shape': (1, 23), }.
Status ParseHeader(std::string_view h, std::string& descr, bool& fortran, Shape& shape) {
    std::size_t i = 0;
    bool haveDescr = false, haveOrder = false, haveShape = false;
    SkipSpace(h, i);
    if (i >= h.size() || h[i++] != '{') return Status::Error("npy header is not a dict");
    // Each pass takes one key and its value, in any order. The comma after a value is optional,
    // and the text after the closing brace, normally padding and a newline, is not looked at.
    for (;;) {
        SkipSpace(h, i);
        if (i < h.size() && h[i] == '}') break;
        if (i >= h.size() || (h[i] != '\'' && h[i] != '"')) return Status::Error("npy header: expected a key");
        char q = h[i++];
        std::size_t end = h.find(q, i);
        if (end == std::string_view::npos) return Status::Error("npy header: unterminated key");
        std::string_view key = h.substr(i, end - i);
        i = end + 1;
        SkipSpace(h, i);
        if (i >= h.size() || h[i++] != ':') return Status::Error("npy header: expected ':'");
        SkipSpace(h, i);
        if (key == "descr") {
            if (i >= h.size() || (h[i] != '\'' && h[i] != '"')) return Status::Error("npy header: descr is not a string");
            char dq = h[i++];
            end = h.find(dq, i);
            if (end == std::string_view::npos) return Status::Error("npy header: unterminated descr");
            descr = std::string(h.substr(i, end - i));
            i = end + 1;
            haveDescr = true;
        } else if (key == "fortran_order") {
            // `i` never passes h.size(), so substr cannot throw; at the end of the text it gives
            // an empty view and the error branch is taken.
            if (h.substr(i, 4) == "True") fortran = true, i += 4;
            else if (h.substr(i, 5) == "False") fortran = false, i += 5;
            else return Status::Error("npy header: fortran_order is not True or False");
            haveOrder = true;
        } else if (key == "shape") {
            if (i >= h.size() || h[i++] != '(') return Status::Error("npy header: shape is not a tuple");
            // Reads dims until the closing bracket: "(1, 23)" gives 1 and 23, "(23,)" gives 23,
            // and "()" leaves the shape empty, which is a scalar.
            for (;;) {
                SkipSpace(h, i);
                if (i < h.size() && h[i] == ')') {
                    ++i;
                    break;
                }
                std::int64_t v = 0;
                std::size_t digits = 0;
                while (i < h.size() && h[i] >= '0' && h[i] <= '9') {
                    // Fifteen digits stay below 10^15, far within int64, so the sum on the next
                    // line cannot overflow.
                    if (++digits > 15) return Status::Error("npy header: a dim is too large");
                    v = v * 10 + (h[i++] - '0');
                }
                // Catches a minus sign, other stray text and the end of the header. It also
                // guarantees that each pass moves forward, so the loop ends.
                if (digits == 0) return Status::Error("npy header: a dim is not a number");
                if (shape.size() >= detail::kMaxRank) return Status::Error("npy header: rank is too large");
                shape.push_back(v);
                SkipSpace(h, i);
                if (i < h.size() && h[i] == ',') ++i;
            }
            haveShape = true;
        } else {
            return Status::Error(Str("npy header: unknown key '", key, "'"));
        }
        SkipSpace(h, i);
        if (i < h.size() && h[i] == ',') ++i;
    }
    if (!haveDescr || !haveOrder || !haveShape) return Status::Error("npy header lacks descr, fortran_order or shape");
    return Status::Ok();
}

}  // namespace

Result<Tensor> ReadNpy(std::span<const std::uint8_t> bytes, std::size_t maxBytes) {
    // Ten bytes are the 6 of the magic, 2 of the version and 2 of a version 1 header length, so
    // the reads up to bytes[9] are in range.
    if (bytes.size() < 10 || std::memcmp(bytes.data(), kMagic.data(), kMagic.size()) != 0)
        return Status::Error("not an npy file (bad magic)");
    const int major = bytes[6];
    std::size_t headerLen = 0, start = 0;
    if (major == 1) {
        // The length is little-endian: bytes 0x76 0x00 give 118.
        headerLen = bytes[8] | (std::size_t{bytes[9]} << 8);
        start = 10;
    } else if (major == 2 || major == 3) {
        if (bytes.size() < 12) return Status::Error("npy file is truncated");
        headerLen = bytes[8] | (std::size_t{bytes[9]} << 8) | (std::size_t{bytes[10]} << 16) |
                    (std::size_t{bytes[11]} << 24);
        start = 12;
    } else {
        return Status::Error(Str("npy format version ", major, " is not supported"));
    }
    // Testing the cap first keeps the sum small, and the second test ensures that dataStart below
    // does not pass the end of the bytes.
    if (headerLen > kMaxHeader || start + headerLen > bytes.size()) return Status::Error("npy header is truncated or too long");
    std::string_view header(reinterpret_cast<const char*>(bytes.data() + start), headerLen);
    std::string descr;
    bool fortran = false;
    Shape shape;
    Status s = ParseHeader(header, descr, fortran, shape);
    if (!s.ok()) return s;
    if (fortran) return Status::Error("npy arrays in Fortran order are not supported");

    DType type;
    // Element size in the file, which differs from the tensor's for "<f8": 8 bytes are read for
    // each 4-byte float stored.
    std::size_t fileElem;
    if (descr == "<f4") type = DType::Float32, fileElem = 4;
    else if (descr == "<f8") type = DType::Float32, fileElem = 8;
    else if (descr == "<i8") type = DType::Int64, fileElem = 8;
    else if (descr == "<i4") type = DType::Int32, fileElem = 4;
    else if (descr == "|b1") type = DType::Bool, fileElem = 1;
    else return Status::Error("npy element type '" + descr + "' is not supported");

    std::size_t count = 1;
    for (std::int64_t d : shape) {
        // Divides rather than multiplies, so a huge shape cannot wrap around; a zero dim is
        // skipped here and makes the count 0.
        if (d != 0 && count > maxBytes / static_cast<std::size_t>(d)) return Status::Error("npy array is too large");
        count *= static_cast<std::size_t>(d);
    }
    if (count > maxBytes / fileElem) return Status::Error("npy array is too large");
    const std::size_t dataStart = start + headerLen;
    // Extra bytes are refused as well as missing ones. Shape (1, 23) of "<f4" needs exactly 23 * 4
    // = 92.
    if (bytes.size() - dataStart != count * fileElem)
        return Status::Error(Str("npy data holds ", bytes.size() - dataStart, " bytes, shape ", ShapeToString(shape),
                                 " needs ", count * fileElem));
    Tensor t = Tensor::Uninitialized(type, shape);
    const std::uint8_t* src = bytes.data() + dataStart;
    if (descr == "<f8") {
        float* dst = t.mutable_data<float>();
        for (std::size_t i = 0; i < count; ++i) {
            double v;
            // The data may start at any offset, so each double is copied out instead of being read
            // through a possibly misaligned pointer. The cast then rounds it to float precision.
            std::memcpy(&v, src + i * 8, 8);
            dst[i] = static_cast<float>(v);
        }
    } else if (type == DType::Bool) {
        bool* dst = t.mutable_data<bool>();
        for (std::size_t i = 0; i < count; ++i) dst[i] = src[i] != 0;
    } else {
        std::memcpy(t.mutable_raw(), src, count * fileElem);
    }
    return t;
}

Result<Tensor> ReadNpyFile(const std::filesystem::path& path, std::size_t maxBytes) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return Status::Error("cannot open " + path.string());
    std::streamoff size = in.tellg();
    // Leaves room for the largest header plus the 10 or 12 bytes before it. ReadNpy then applies
    // maxBytes to the data itself.
    if (size < 0 || static_cast<std::uint64_t>(size) > maxBytes + kMaxHeader + 16)
        return Status::Error(path.string() + " is too large");
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return Status::Error("cannot read " + path.string());
    Result<Tensor> t = ReadNpy(bytes, maxBytes);
    if (!t.ok()) return Status::Error(path.string() + ": " + t.error());
    return t;
}

std::vector<std::uint8_t> WriteNpy(const Tensor& tensor) {
    const char* descr = "<f4";
    switch (tensor.dtype()) {
        case DType::Float32: descr = "<f4"; break;
        case DType::Int64: descr = "<i8"; break;
        case DType::Int32: descr = "<i4"; break;
        case DType::Bool: descr = "|b1"; break;
    }
    std::string shape = "(";
    // A single dim needs its trailing comma, "(23,)", because Python reads "(23)" as a plain
    // number. Higher ranks are separated as in "(1, 23)", and a scalar gives "()".
    for (std::size_t i = 0; i < tensor.rank(); ++i) shape += std::to_string(tensor.dim(i)) + (tensor.rank() == 1 ? "," : i + 1 < tensor.rank() ? ", " : "");
    shape += ")";
    std::string header = Str("{'descr': '", descr, "', 'fortran_order': False, 'shape': ", shape, ", }");
    // Pad so that the data starts on a 64-byte boundary, as NumPy does.
    std::size_t total = 10 + header.size() + 1;
    // `total` counts the 10-byte prefix and the final newline. For "<f4" with shape (1, 23) the
    // text is 60 long, so total is 71, 57 spaces are added and the data starts at 128. The outer %
    // 64 adds nothing when total is already a multiple.
    header.append((64 - total % 64) % 64, ' ');
    header += '\n';
    std::vector<std::uint8_t> out(kMagic.begin(), kMagic.end());
    out.push_back(1);
    out.push_back(0);
    out.push_back(static_cast<std::uint8_t>(header.size() & 0xff));
    out.push_back(static_cast<std::uint8_t>(header.size() >> 8));
    out.insert(out.end(), header.begin(), header.end());
    const auto* data = static_cast<const std::uint8_t*>(tensor.raw());
    // A tensor without storage writes the header alone.
    if (data) out.insert(out.end(), data, data + tensor.bytes());
    return out;
}

Status WriteNpyFile(const std::filesystem::path& path, const Tensor& tensor) {
    std::vector<std::uint8_t> bytes = WriteNpy(tensor);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out || !out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return Status::Error("cannot write " + path.string());
    return Status::Ok();
}

}  // namespace engine::infer
