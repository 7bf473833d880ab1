// Objects' rectangles and icon planes between standard and device form.
#pragma once
#include <cstdint>

#include "gem/gem.h"

int16_t obj_rect(OBJECT* tree, int16_t obj, GRECT* out);
void obj_to_device(int16_t handle, OBJECT* tree, int16_t obj);
void set_mfdb(MFDB* m, void* addr, int16_t bytes_per_row, int16_t rows);
void to_device_form(void* src, int16_t src_bpr, void* dst, int16_t dst_bpr, int16_t rows);
void to_standard_form(void* src, int16_t src_bpr, void* dst, int16_t dst_bpr, int16_t rows);
