#pragma once
// CRC-32 (the common reflected polynomial 0xEDB88320), for checksums in files the engine writes.
#include <cstdint>
#include <string_view>

namespace engine {

std::uint32_t crc32(std::string_view bytes);

}  // namespace engine
