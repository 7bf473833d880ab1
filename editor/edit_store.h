// An editor's copy of its icon and the collection it came from: whether the
// copy holds changes the collection lacks, and storing it back, which closing
// the editor does for its own copy and saving the collection does for every
// editor on the collection's icons.
#pragma once
#include <cstdint>

// The slot of the open collection editor `slot` stores into, or -1 when it
// has none left (the slot is free, or its collection closed meanwhile).
int16_t edit_source_doc(int16_t slot);
// Copies the editor's icon into its source document as one step of the
// document's history (its partner's caption with it), and nothing when the
// icon it stands for is gone or is now of another size.
void edit_store_back(int16_t slot);
// Whether storing the editor's icon back would change its collection: its
// planes, colours, letter and caption places or caption differ from the
// collection's icon, or it has no icon left to store into. A caption the
// editor holds only the start of counts as unchanged.
bool edit_differs(int16_t slot);
// Whether an editor on one of doc's icons holds changes the collection
// lacks. Comparing takes memory; without it the answer is yes, so that a
// save too many is what memory costs, never work lost unasked.
bool edit_changes_held(int16_t doc);
// Every editor on doc's icons that holds changes stores them back, as its
// closing would, and stays open, its copy now the collection's. Only those
// that held changes store: an editor whose icon another one's storing just
// changed (a paired caption) does not undo that change. The collection is
// announced changed once, when one stored.
void edit_store_all(int16_t doc);
