// The histories and their steps. Each step is one block from the program's
// memory; all steps together stay within a budget, and when the budget or the
// memory runs out the oldest steps of all histories go first.
#include "undo/undo_history.h"

#include <cstring>

#include "base/memory.h"

namespace {

UNDO_HISTORY histories[UNDO_HISTORIES];
uint32_t next_serial = 1;
size_t memory_used = 0;
long steps_held = 0;
size_t memory_limit = UNDO_MEMORY;
// The program's blocks hold at most this much: a larger step cannot be had.
constexpr size_t BLOCK_MAX = 65535;
constexpr size_t STEP_HEAD = (sizeof(UNDO_STEP) + 7) & ~size_t(7);

int find(UNDO_STEP* const* list, int n, const UNDO_STEP* s) {
    for (int i = 0; i < n; ++i)
        if (list[i] == s) return i;
    return -1;
}

// Takes the first `count` entries off the list.
void remove_first(UNDO_STEP** list, int16_t& n, int count) {
    std::memmove(list, list + count, size_t(n - count) * sizeof *list);
    n = int16_t(n - count);
}

UNDO_STEP* last(UNDO_STEP* const* list, int n) { return n > 0 ? list[n - 1] : nullptr; }

// Steps waiting to be dropped. Each step is in it at most once, and every
// history holds at most UNDO_DEPTH steps done and undone together: it needs
// no memory of its own, which is short when steps are dropped.
UNDO_STEP* work[UNDO_HISTORIES * UNDO_DEPTH];
int work_n = 0;

// Drops a step from every history that holds it, and with it whatever can no
// longer be reached there: the steps done before it (undoing them would need
// it undone first) or the steps to redo after it.
void drop(UNDO_STEP* first) {
    auto also = [](UNDO_STEP* s) {
        if (s->dropping) return;
        s->dropping = true;
        work[work_n++] = s;
    };
    also(first);
    while (work_n > 0) {
        UNDO_STEP* s = work[--work_n];
        for (UNDO_HISTORY* g : s->in) {
            if (g == nullptr) continue;
            const int i = find(g->done, g->done_n, s);
            if (i >= 0) {
                for (int k = 0; k < i; ++k) also(g->done[k]);
                // What is left of the history starts where this step led.
                g->base = s->serial;
                remove_first(g->done, g->done_n, i + 1);
                continue;
            }
            const int j = find(g->undone, g->undone_n, s);
            if (j >= 0) {
                for (int k = 0; k < j; ++k) also(g->undone[k]);
                remove_first(g->undone, g->undone_n, j + 1);
            }
        }
        memory_used -= s->bytes;
        --steps_held;
        mem_free(s);
    }
}

void drop_all(UNDO_HISTORY* h) {
    if (UNDO_STEP* s = last(h->undone, h->undone_n)) drop(s);
    if (UNDO_STEP* s = last(h->done, h->done_n)) drop(s);
}

// The oldest step done in any history, else the last of any to redo.
bool drop_oldest() {
    UNDO_STEP* oldest = nullptr;
    for (UNDO_HISTORY& h : histories)
        if (h.in_use && h.done_n > 0 && (oldest == nullptr || h.done[0]->serial < oldest->serial)) oldest = h.done[0];
    for (UNDO_HISTORY& h : histories)
        if (oldest == nullptr && h.in_use && h.undone_n > 0) oldest = h.undone[0];
    if (oldest == nullptr) return false;
    drop(oldest);
    return true;
}

// The other history a step is held in besides h, or null.
UNDO_HISTORY* partner(const UNDO_STEP* s, const UNDO_HISTORY* h) {
    for (UNDO_HISTORY* g : s->in)
        if (g != nullptr && g != h) return g;
    return nullptr;
}

// The step that undo (or redo) in h would take, if every history holding it
// has it next in line.
UNDO_STEP* next_in_line(const UNDO_HISTORY* h, bool redo) {
    UNDO_STEP* s = redo ? last(h->undone, h->undone_n) : last(h->done, h->done_n);
    if (s == nullptr) return nullptr;
    const UNDO_HISTORY* g = partner(s, h);
    if (g == nullptr) return s;
    if (g->pending != nullptr) return nullptr;
    return (redo ? last(g->undone, g->undone_n) : last(g->done, g->done_n)) == s ? s : nullptr;
}

bool take(UNDO_HISTORY* h, bool redo) {
    if (h == nullptr) return false;
    undo_settle(h);
    UNDO_STEP* top = redo ? last(h->undone, h->undone_n) : last(h->done, h->done_n);
    if (top == nullptr) return false;
    undo_settle(partner(top, h));
    UNDO_STEP* s = next_in_line(h, redo);
    if (s == nullptr) return false;
    if (!s->kind->apply(s, redo)) {
        drop(s);
        return false;
    }
    for (UNDO_HISTORY* g : s->in) {
        if (g == nullptr) continue;
        // Every history keeps done + undone within its depth, so there is room.
        if (redo) {
            --g->undone_n;
            g->done[g->done_n++] = s;
        } else {
            --g->done_n;
            g->undone[g->undone_n++] = s;
        }
    }
    return true;
}

}  // namespace

bool undo_drop_oldest_of(UNDO_HISTORY* h) {
    if (h == nullptr) return false;
    if (h->done_n > 0) {
        drop(h->done[0]);
        return true;
    }
    if (h->undone_n > 0) {
        drop(h->undone[0]);
        return true;
    }
    return false;
}

UNDO_HISTORY* undo_open(void (*settle)(void* owner), void* owner) {
    for (UNDO_HISTORY& h : histories) {
        if (h.in_use) continue;
        h.in_use = 1;
        h.done_n = h.undone_n = 0;
        h.base = next_serial++;
        h.pending = nullptr;
        h.settle = settle;
        h.owner = owner;
        return &h;
    }
    return nullptr;
}

void undo_close(UNDO_HISTORY* h) {
    if (h == nullptr || !h->in_use) return;
    drop_all(h);
    h->in_use = 0;
    h->pending = nullptr;
    h->settle = nullptr;
    h->owner = nullptr;
}

void undo_forget(UNDO_HISTORY* h) {
    if (h == nullptr) return;
    drop_all(h);
    h->base = next_serial++;
    h->pending = nullptr;
}

void* undo_alloc(size_t bytes) {
    if (bytes > BLOCK_MAX) return nullptr;
    for (;;) {
        if (void* p = mem_alloc(bytes)) return p;
        if (!drop_oldest()) return nullptr;
    }
}

UNDO_STEP* undo_step_new(const UNDO_KIND* kind, const char* name, size_t data) {
    if (kind == nullptr || data > BLOCK_MAX - STEP_HEAD) return nullptr;
    const size_t bytes = STEP_HEAD + data;
    while (memory_used + bytes > memory_limit)
        if (!drop_oldest()) return nullptr;
    auto* s = static_cast<UNDO_STEP*>(undo_alloc(bytes));
    if (s == nullptr) return nullptr;
    std::memset(s, 0, bytes);
    s->kind = kind;
    s->name = name;
    s->serial = next_serial++;
    s->bytes = uint32_t(bytes);
    memory_used += bytes;
    ++steps_held;
    return s;
}

void* undo_step_data(UNDO_STEP* s) { return s == nullptr ? nullptr : reinterpret_cast<uint8_t*>(s) + STEP_HEAD; }

void undo_step_free(UNDO_STEP* s) {
    if (s == nullptr) return;
    memory_used -= s->bytes;
    --steps_held;
    mem_free(s);
}

void undo_record(UNDO_STEP* s, UNDO_HISTORY* a, UNDO_HISTORY* b) {
    if (s == nullptr) return;
    if (b == a || (b != nullptr && !b->in_use)) b = nullptr;
    if (a == nullptr || !a->in_use) {
        a = b;
        b = nullptr;
    }
    if (a == nullptr) {
        undo_step_free(s);
        return;
    }
    s->in[0] = a;
    s->in[1] = b;
    for (UNDO_HISTORY* g : s->in) {
        if (g == nullptr) continue;
        if (UNDO_STEP* redo = last(g->undone, g->undone_n)) drop(redo);
        if (g->done_n == UNDO_DEPTH) drop(g->done[0]);
    }
    for (UNDO_HISTORY* g : s->in)
        if (g != nullptr) g->done[g->done_n++] = s;
}

void undo_set_pending(UNDO_HISTORY* h, const char* name) {
    if (h != nullptr) h->pending = name;
}

void undo_settle(UNDO_HISTORY* h) {
    if (h == nullptr || h->pending == nullptr) return;
    if (h->settle != nullptr) h->settle(h->owner);
    h->pending = nullptr;
}

bool undo_can_undo(const UNDO_HISTORY* h) {
    if (h == nullptr) return false;
    return h->pending != nullptr || next_in_line(h, false) != nullptr;
}

bool undo_can_redo(const UNDO_HISTORY* h) {
    return h != nullptr && h->pending == nullptr && next_in_line(h, true) != nullptr;
}

const char* undo_undo_name(const UNDO_HISTORY* h) {
    if (h == nullptr) return nullptr;
    if (h->pending != nullptr) return h->pending;
    const UNDO_STEP* s = last(h->done, h->done_n);
    return s != nullptr ? s->name : nullptr;
}

const char* undo_redo_name(const UNDO_HISTORY* h) {
    if (h == nullptr || h->pending != nullptr) return nullptr;
    const UNDO_STEP* s = last(h->undone, h->undone_n);
    return s != nullptr ? s->name : nullptr;
}

bool undo_undo(UNDO_HISTORY* h) { return take(h, false); }
bool undo_redo(UNDO_HISTORY* h) { return take(h, true); }

uint32_t undo_state(const UNDO_HISTORY* h) {
    if (h == nullptr) return 0;
    const UNDO_STEP* s = last(h->done, h->done_n);
    return s != nullptr ? s->serial : h->base;
}

void undo_set_memory_limit(size_t bytes) { memory_limit = bytes == 0 ? UNDO_MEMORY : bytes; }
size_t undo_memory_used() { return memory_used; }
long undo_steps_held() { return steps_held; }
