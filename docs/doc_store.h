// The table of open icon collections and each collection's icon store.
#pragma once
#include <cstdint>

#include "gem/gem.h"

constexpr int MAX_DOCS = 8;
constexpr int MAX_DOC_ICONS = 72;

struct DOCWIN {
    int16_t in_use;
    int16_t handle;
    char title[GEM_PATH_MAX + 3];  // " name ": holds any host path
    char info[80];
    ICONBLK* icons;
    uint16_t icons_size;
    uint16_t icon_count;
    char* text;
    uint16_t text_size;
    uint16_t text_used;
    uint8_t* bits;
    uint16_t bits_size;
    uint16_t bits_used;
    OBJECT* tree;
    uint16_t tree_size;
    uint8_t modified;
    GRECT work;
    int16_t content_h;
    int16_t columns;
    int16_t scroll_y;
    int16_t format;
};

extern DOCWIN doc_win[MAX_DOCS];

// Shared caption text of the icon about to be added.
extern char caption_buf[];

int16_t doc_alloc();
void doc_free(int16_t doc);
int16_t doc_ensure_buffers(DOCWIN* d);
int16_t doc_add_icon(int16_t doc, const ICONBLK* src);
void doc_set_caption(int16_t k, DOCWIN* d, const char* caption);
