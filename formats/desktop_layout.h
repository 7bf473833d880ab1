// The GEM desktop icon file's fixed layout, shared by its reader and writer.
#pragma once
#include <cstdint>

constexpr int DESK_ICON_COUNT = 72;
constexpr int DESK_DRIVE_ICONS = 8;
constexpr int DESK_CAPTION_COUNT = 32;
constexpr long DESK_RECORDS = 4;
constexpr int DESK_RECORD_BYTES = 34;
constexpr long DESK_BITMAP_BASE = DESK_RECORDS + DESK_ICON_COUNT * DESK_RECORD_BYTES;
constexpr uint16_t DESK_ADDRESS_BASE = 2312;
// Caption addresses become file offsets as signed 16-bit numbers, so the
// captions and their table must end at or below this offset.
constexpr long DESK_ADDRESS_LIMIT = 32768;
// "The desktop format needs 72 icons of one size".
