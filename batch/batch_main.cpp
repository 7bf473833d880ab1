// Batch runs read and write through the editor's own readers, store and
// writers, but never start GEM: no display, no resource file, no fonts.
#include "batch/batch_main.h"

#include <cstdio>
#include <string>

#include "batch/batch_commands.h"
#include "batch/batch_options.h"
#include "batch/batch_output.h"
#include "batch/batch_report.h"

namespace {

int usage_error(const std::string& what) {
    std::fprintf(stderr, "tambex: %s\nTry 'tambex --help' for more information.\n", what.c_str());
    return BATCH_USAGE;
}

bool writes_collection(BatchCommand c) { return c == BatchCommand::CONVERT || c == BatchCommand::IMPORT_PNG; }

}  // namespace

// Nothing is read from the inputs until the command line has passed every test, so bad usage costs
// no work and returns 2 at once. The commands called below return no result: each failure they
// report through batch_fail is remembered there, and batch_status turns it into the exit status at
// the end.
int batch_main(int argc, char** argv) {
    BatchOptions o;
    std::string error;
    if (!parse_batch_options(argc, argv, o, error)) return usage_error(error);
    if (o.command == BatchCommand::HELP) {
        batch_help();
        return BATCH_OK;
    }
    if (o.command == BatchCommand::VERSION) {
        batch_version();
        return BATCH_OK;
    }
    if (writes_collection(o.command)) {
        // The commands find o.format settled, 0 or above. With --convert and an output named
        // out.png, no extension matches and the run ends here as bad usage.
        o.format = output_format(o);
        if (o.format < 0) return usage_error(o.output + ": no format for this name; give --format desktop, ico or rcs");
    }

    switch (o.command) {
    case BatchCommand::LIST: batch_list(o); break;
    case BatchCommand::CONVERT: batch_convert(o); break;
    case BatchCommand::EXPORT_PNG: batch_export_png(o); break;
    case BatchCommand::IMPORT_PNG: batch_import_png(o); break;
    default: break;
    }
    std::fflush(stdout);
    return batch_status();
}
