// The command line of batch work: which command, its output and its files.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

enum class BatchCommand { NONE, HELP, VERSION, LIST, CONVERT, EXPORT_PNG, IMPORT_PNG };

struct BatchOptions {
    BatchCommand command = BatchCommand::NONE;
    std::string output;   // --output: a file, or the folder of --export-png
    int16_t format = -1;  // --format as FMT_DESKTOP, FMT_ICO or FMT_RCS; -1 when not given
    int scale = 1;        // --scale of the pictures exported, or of those imported
    bool strict = false;  // --strict: what OUT's format would drop fails the run
    std::vector<std::string> files;
};

// The largest --scale: a 64 x 48 icon then makes a picture of 2048 x 1536.
constexpr int MAX_SCALE = 32;
// The most pixels an exported picture may have: what the largest scale makes
// of a 64 x 48 icon. Larger icons (RCS sources and resource files hold them)
// are refused at a scale that would pass it, rather than filling the memory.
constexpr long MAX_PICTURE_PIXELS = 64L * 48L * MAX_SCALE * MAX_SCALE;

// True when the command line asks for batch work (or help) rather than the
// editor: some argument before a "--" begins with '-' and is not "-" alone.
bool batch_wanted(int argc, char** argv);

// Reads the command line. False, with what is wrong, for bad usage.
bool parse_batch_options(int argc, char** argv, BatchOptions& out, std::string& error);

// The format named by --format ("desktop", "ico" or "rcs", in any case), or -1.
int16_t format_named(const std::string& name);
