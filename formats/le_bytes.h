// Little-endian numbers taken from bytes already read from a file.
#pragma once
#include <cstdint>

inline uint16_t le_u16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
inline int16_t le_i16(const uint8_t* p) { return int16_t(le_u16(p)); }
inline uint32_t le_u32(const uint8_t* p) { return uint32_t(le_u16(p)) | (uint32_t(le_u16(p + 2)) << 16); }
inline int32_t le_i32(const uint8_t* p) { return int32_t(le_u32(p)); }
