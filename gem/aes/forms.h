// What form_do's modules share: the running form and its text cursor.
#pragma once
#include <cstdint>

#include "gem/records.h"

namespace aes {

struct Form {
    OBJECT* tree = nullptr;
    int16_t field = 0;  // editable object with the cursor, 0 for none
    int16_t idx = 0;    // cursor position in its text
    int16_t focus = 0;  // button with the focus ring, 0 for none (a field has the cursor)
};

// The keyboard focus (form_focus.cpp): on start, the start field, else the
// first field, else the first radio group; the ring goes before form_do ends.
void form_focus_start(Form& f, int16_t start);
void form_focus_end(Form& f);
// Tab (dir 1) and Shift-Tab (-1): the next stop, wrapping.
void form_focus_step(Form& f, int dir);
// Escape, and the keys of a focused button: the exit object, NIL when the
// key was used, FOCUS_PASS when it is for the field or the default button.
constexpr int16_t FOCUS_PASS = -2;
int16_t form_focus_key(Form& f, uint16_t key);
// Selects a radio button and deselects the others of its group (forms.cpp).
void form_select_radio(OBJECT* tree, int16_t obj);

// Moves the text cursor to another field (0: none).
void form_set_field(Form& f, int16_t obj);
// Whether an object can take part: neither hidden nor disabled.
bool form_usable(const OBJECT* tree, int16_t obj);
// The next (dir 1) or previous (dir -1) usable editable object after obj in
// array order, NIL when there is none.
int16_t form_next_field(const OBJECT* tree, int16_t obj, int dir);

// One key; returns the exit object or NIL to go on (form_keys.cpp).
int16_t form_key(Form& f, uint16_t key, int16_t kstate);

}  // namespace aes
