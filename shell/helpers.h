// Small operations every part of the program uses.
#pragma once
#include <cstddef>
#include <cstdint>

#include "gem/gem.h"

// Resource strings and alerts.
char* get_rsrc_string(int16_t n);
int16_t alert_rsrc(int16_t n, int16_t default_button);

// Memory blocks of at most 65535 bytes.
void* mem_alloc(size_t bytes);
void* mem_realloc(void* block, size_t bytes);
void mem_free(void* block);
// Tests: make the nth allocation from now fail (1 = the next); 0 turns it off.
void mem_fail_after(int n);

// A WM_REDRAW sent to ourselves.
void post_redraw(int16_t handle, const GRECT& r);

// Windows.
void wind_set_str(int16_t handle, int16_t field, const char* str);
void toggle_full(int16_t handle);
int16_t word_align_x(int16_t x);

// Objects and bitmaps.
int16_t obj_rect(OBJECT* tree, int16_t obj, GRECT* out);
void obj_to_device(int16_t handle, OBJECT* tree, int16_t obj);
void set_mfdb(MFDB* m, void* addr, int16_t bytes_per_row, int16_t rows);
void to_device_form(void* src, int16_t src_bpr, void* dst, int16_t dst_bpr, int16_t rows);
void to_standard_form(void* src, int16_t src_bpr, void* dst, int16_t dst_bpr, int16_t rows);

// Rectangles.
bool point_in_rect(int16_t x, int16_t y, const GRECT& r);
void grect_to_pxy(const GRECT& r, int16_t pxy[4]);
bool rect_equal(const GRECT& a, const GRECT& b);
bool rc_intersect(const GRECT& a, GRECT& b);
void rect_constrain(const GRECT& bound, GRECT& r);
