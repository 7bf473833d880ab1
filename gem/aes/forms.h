// What form_do's modules share: the running form and its text cursor.
#pragma once
#include <cstdint>

#include "gem/records.h"

namespace aes {

struct Form {
    OBJECT* tree = nullptr;
    int16_t field = 0;  // editable object with the cursor, 0 for none
    int16_t idx = 0;    // cursor position in its text
};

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
