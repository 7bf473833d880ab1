// The four commands of batch work. Each tells every failure on stderr as it
// goes and keeps going with the other files; batch_status() has the outcome.
#pragma once
#include "batch/batch_options.h"

void batch_list(const BatchOptions& o);
void batch_convert(const BatchOptions& o);
void batch_export_png(const BatchOptions& o);
void batch_import_png(const BatchOptions& o);

// Help and version on stdout.
void batch_help();
void batch_version();
