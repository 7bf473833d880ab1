// The one collection that --convert and --import-png write.
#pragma once
#include <cstdint>
#include <string>

#include "batch/batch_options.h"
#include "documents/doc_store.h"

// The format to write: --format when given, else the output's extension:
// .ico is ICO; .icn, which both the desktop format and RCS sources use,
// is the desktop format, and that is said on stderr. -1 for any other name,
// which is bad usage (told by the caller). Asked once, before the work.
int16_t output_format(const BatchOptions& o);

// Writes the document to o.output with the editor's writers and its atomic
// write. False after telling why; the file is then as it was.
bool write_collection(int16_t doc, const std::string& output, int16_t format);

// Adds icon k of document `from` to document `to`, planes, colours and caption
// alike. 0, or the store's DOC_FULL or -1 when `to` did not take it.
int16_t copy_icon(int16_t from, int k, int16_t to);

// Takes one input into the collection `into`: false after telling why not.
// `whole` says whether every input so far was taken. What the input file
// holds that the collection did not take (doc_store.h) goes to *held.
using TakeInput = bool (*)(const std::string& name, int16_t into, bool whole, FileLosses* held);
// One new collection of every input in order, each put in by `take`, written
// to o.output only when every input was taken: a collection short of some of
// what was asked for is not written (every input is still read, so that all
// that is wrong is told at once). `inputs` names them in the message.
// Writing over an input that holds more than it gave is a warning, or with
// --strict a failure, as what OUT's format cannot keep is.
void collect_and_write(const BatchOptions& o, const char* inputs, TakeInput take);
