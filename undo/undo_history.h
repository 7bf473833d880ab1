// Histories of changes that can be taken back and made again. A step knows
// how to undo and redo itself; a history keeps the steps done and the steps
// undone, in order. Nothing here draws or knows what the steps change: the
// editor and the documents bring their own kinds of step.
//
// A step may belong to two histories (an icon moved from one collection to
// another changes both). It can be undone only while it is the last step done
// in each of them, and redone only while it is the next one to redo in each,
// so that every step finds what it changes as it left it.
#pragma once
#include <cstddef>
#include <cstdint>

struct UNDO_STEP;
struct UNDO_HISTORY;

// What a kind of step does: apply undoes the step (redo false) or makes it
// again (redo true). It answers false, having changed nothing, when what the
// step changes is no longer as the step left it; the step is then dropped.
struct UNDO_KIND {
    bool (*apply)(UNDO_STEP* step, bool redo);
};

// Steps done that one history keeps at most, and as many undone.
constexpr int UNDO_DEPTH = 512;
// Histories open at once: one per editor window and one per document.
constexpr int UNDO_HISTORIES = 16;
// Bytes all steps together may hold before the oldest are dropped.
constexpr size_t UNDO_MEMORY = size_t(8) << 20;

struct UNDO_STEP {
    const UNDO_KIND* kind;
    const char* name;     // what it changed, for the menu: "paint", "move icon"
    uint32_t serial;      // names the state the step leads to
    uint32_t bytes;       // of the whole block, the step's data included
    UNDO_HISTORY* in[2];  // the histories holding it; in[1] null for most
    bool dropping;
};

struct UNDO_HISTORY {
    int16_t in_use;
    int16_t done_n;
    int16_t undone_n;
    UNDO_STEP* done[UNDO_DEPTH];    // oldest first
    UNDO_STEP* undone[UNDO_DEPTH];  // the next one to redo last
    uint32_t base;                  // names the state with none of its steps done
    // A change under way that becomes a step when it ends (a paint stroke
    // ends with the button): its name, and how its owner makes it a step.
    const char* pending;
    void (*settle)(void* owner);
    void* owner;
};

// A free history, empty; settle (may be null) is called with owner whenever
// a pending change must become a step first. Null when all are in use.
UNDO_HISTORY* undo_open(void (*settle)(void* owner), void* owner);
// Drops every step of the history and frees it. A step it shares with
// another history goes from that one too, with whatever depends on it there.
void undo_close(UNDO_HISTORY* h);
// A change was made that no step records: nothing before it can be undone,
// and nothing undone can be made again.
void undo_forget(UNDO_HISTORY* h);

// Drops the oldest step done in h, else the furthest one to redo, with
// whatever depends on it (in h and in a history sharing it): for an owner
// whose steps keep room of its own that it needs back. False when h holds none.
bool undo_drop_oldest_of(UNDO_HISTORY* h);

// A new step with `data` bytes of its own after the record, 8-byte aligned.
// When memory is short the oldest steps of all histories are dropped to
// make room; null when even that is not enough.
UNDO_STEP* undo_step_new(const UNDO_KIND* kind, const char* name, size_t data);
void* undo_step_data(UNDO_STEP* s);
// A new step that is not recorded after all.
void undo_step_free(UNDO_STEP* s);
// Records a change just made in history a (and b, when it changed two
// things): it becomes the last step done in each, and what was undone there
// can no longer be made again.
void undo_record(UNDO_STEP* s, UNDO_HISTORY* a, UNDO_HISTORY* b = nullptr);

// Memory for what the owners keep beside their steps (copies taken before a
// change), found the same way: the oldest steps make room.
void* undo_alloc(size_t bytes);

// Marks a change under way in h, named for the menu; its owner's settle
// turns it into a step (and clears it) when asked to.
void undo_set_pending(UNDO_HISTORY* h, const char* name);
// Turns the pending change of h, if any, into a step.
void undo_settle(UNDO_HISTORY* h);

bool undo_can_undo(const UNDO_HISTORY* h);
bool undo_can_redo(const UNDO_HISTORY* h);
// What Undo and Redo would take back or make again: the pending change or
// the step next in line, also when another history holds it up; null when
// there is none.
const char* undo_undo_name(const UNDO_HISTORY* h);
const char* undo_redo_name(const UNDO_HISTORY* h);
// Undoes the last step (a pending change first becomes one) or redoes the
// next one; false when there was none that could be.
bool undo_undo(UNDO_HISTORY* h);
bool undo_redo(UNDO_HISTORY* h);

// A number for the state the history has reached: the same state has the
// same number, and no other state reached since the history opened has it.
uint32_t undo_state(const UNDO_HISTORY* h);

// Tests: a smaller budget than UNDO_MEMORY (0 puts the default back), the
// bytes the steps hold now and the blocks they are.
void undo_set_memory_limit(size_t bytes);
size_t undo_memory_used();
long undo_steps_held();
