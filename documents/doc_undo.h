// Each document's history. Copying, moving, replacing and deleting icons and
// storing an editor's icon back are steps; a move changes two documents and
// is one step held in the histories of both, so Undo in either window takes
// it back whole. The modified flag follows the history: it is clear exactly
// when the document is back at what was last loaded or saved.
#pragma once
#include <cstddef>
#include <cstdint>

#include "gem/gem.h"
#include "undo/icon_fields.h"

struct UNDO_HISTORY;

// The document in slot doc has just been claimed: its history starts empty,
// at the state its file will have.
void doc_undo_open(int16_t doc);
void doc_undo_close(int16_t doc);
UNDO_HISTORY* doc_history(int16_t doc);
// What the document holds now is what its file holds.
void doc_mark_saved(int16_t doc);
// Every document's modified flag from where its history stands.
void doc_sync_modified();

// Where a part of a change finds an icon's data in its document's buffers,
// as offsets, which outlive the buffers moving when they grow.
struct DOC_ENTRY {
    ICON_FIELDS fields;
    int16_t w, h;
    uint16_t mask_at, data_at, text_at;
};

enum : int16_t { DOC_PART_INSERT = 1, DOC_PART_REMOVE = 2, DOC_PART_CONTENT = 3 };

struct DOC_CHANGE_PART {
    int16_t op;
    int16_t doc;
    int16_t index;
    DOC_ENTRY entry;  // the entry inserted or removed; the icon before a content change
    uint8_t* before;  // content: its planes, then its caption, as they were
};

// One change the user makes, of at most two parts, in the order they happen.
struct DOC_CHANGE {
    const char* name;
    int16_t parts;
    bool lost;  // a part could not be kept: the change stands, unrecorded
    DOC_CHANGE_PART part[2];
};

void doc_change_begin(DOC_CHANGE* c, const char* name);
// Icon appended to doc: called after the append.
void doc_change_append(DOC_CHANGE* c, int16_t doc);
// Icon put in at place k of doc: called after it is in.
void doc_change_insert(DOC_CHANGE* c, int16_t doc, int16_t k);
// Icon k of doc about to be removed: called before the removal.
void doc_change_remove(DOC_CHANGE* c, int16_t doc, int16_t k);
// Planes, fields or caption of icon k of doc about to change: called before.
void doc_change_content(DOC_CHANGE* c, int16_t doc, int16_t k);
// The change is complete: it becomes one step of the histories of the
// documents it changed (none when nothing changed after all).
void doc_change_end(DOC_CHANGE* c);
