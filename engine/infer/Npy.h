#pragma once
// NumPy .npy files (format 1.0 to 3.0, C order, little-endian) for tools that feed a model
// from files and write its outputs for comparison with other runtimes. Readers are bounded
// and fail with a message on any malformed header or size.
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/infer/Status.h"
#include "engine/infer/Tensor.h"

namespace engine::infer {

// Reads float32, int64, int32 and bool arrays; float64 arrays are narrowed to float32.
Result<Tensor> ReadNpy(std::span<const std::uint8_t> bytes, std::size_t maxBytes = std::size_t{1} << 30);
Result<Tensor> ReadNpyFile(const std::filesystem::path& path, std::size_t maxBytes = std::size_t{1} << 30);

std::vector<std::uint8_t> WriteNpy(const Tensor& tensor);
Status WriteNpyFile(const std::filesystem::path& path, const Tensor& tensor);

}  // namespace engine::infer
