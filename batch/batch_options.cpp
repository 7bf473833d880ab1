// Options are long ones ("--output FILE" or "--output=FILE"); "--" ends them,
// so that a file whose name begins with '-' can still be named.
#include "batch/batch_options.h"

#include <cstring>

#include "documents/doc_store.h"

namespace {

struct CommandName {
    const char* option;
    BatchCommand command;
};
// Searched both ways: the parser goes from option to command, command_option from command to
// option. The latter takes the first match, so "--help" stands before "-h". A command without a
// row here cannot be given.
constexpr CommandName COMMANDS[] = {
    {"--help", BatchCommand::HELP},
    {"-h", BatchCommand::HELP},
    {"--version", BatchCommand::VERSION},
    {"--list", BatchCommand::LIST},
    {"--convert", BatchCommand::CONVERT},
    {"--export-png", BatchCommand::EXPORT_PNG},
    {"--import-png", BatchCommand::IMPORT_PNG},
};

// Help outranks version, and both outrank the commands that work on files.
int rank(BatchCommand c) {
    // The parser relies on the work commands sharing a rank of at most 1: anything above 1
    // overrides, while equals at 1 compete and are refused together. A new work command falls
    // under default.
    switch (c) {
    case BatchCommand::HELP: return 3;
    case BatchCommand::VERSION: return 2;
    case BatchCommand::NONE: return 0;
    default: return 1;
    }
}

const char* command_option(BatchCommand c) {
    for (const CommandName& n : COMMANDS)
        if (n.command == c) return n.option;
    return "";
}

// "-" alone and an empty argument count as file names. "--" counts as an option, so both callers
// have to test for it themselves.
bool is_option(const char* arg) { return arg[0] == '-' && arg[1] != '\0'; }

std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

// A whole number from 1 to MAX_SCALE, digits only.
bool parse_scale(const std::string& text, int& out) {
    // Three digits at most keep v at 999 or below, so the sum cannot overflow. "032" is accepted
    // as 32, "0032" is not.
    if (text.empty() || text.size() > 3) return false;
    int v = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    // out is written only after this test, so a refused value such as 0 or 33 leaves it as it was.
    if (v < 1 || v > MAX_SCALE) return false;
    out = v;
    return true;
}

// Help and version win over everything else on the line; otherwise a
// command needs what it works on, and takes only the options that mean
// something to it.
bool check(const BatchOptions& o, bool format_given, bool scale_given, bool output_given, std::string& error) {
    // These two need neither files nor output. Errors met while scanning, such as an unknown
    // option, have already ended the parse before this point.
    if (o.command == BatchCommand::HELP || o.command == BatchCommand::VERSION) return true;
    if (o.command == BatchCommand::NONE) {
        error = "no command given (--list, --convert, --export-png or --import-png)";
        return false;
    }
    const bool lists = o.command == BatchCommand::LIST;
    const bool exports = o.command == BatchCommand::EXPORT_PNG;
    if (lists && output_given) {
        error = "--list takes no --output";
        return false;
    }
    if (!lists && !output_given) {
        error = exports ? "--export-png needs --output DIR"
                        : std::string(command_option(o.command)) + " needs --output FILE";
        return false;
    }
    // "--output=" counts as given but leaves the name empty, which the test above lets through.
    if (!lists && o.output.empty()) {
        error = "--output needs a name";
        return false;
    }
    if (format_given && (lists || exports)) {
        error = "--format goes with --convert and --import-png only";
        return false;
    }
    if (scale_given && !exports && o.command != BatchCommand::IMPORT_PNG) {
        error = "--scale goes with --export-png and --import-png only";
        return false;
    }
    if (o.files.empty()) {
        error = "no input files";
        return false;
    }
    return true;
}

}  // namespace

int16_t format_named(const std::string& name) {
    const std::string n = lower(name);
    if (n == "desktop") return FMT_DESKTOP;
    if (n == "ico") return FMT_ICO;
    if (n == "rcs") return FMT_RCS;
    return -1;
}

// The first option or "--" decides, and file names before it are passed over: "a.icn --list" is
// batch work, "-- --list" is not. "--" has to be compared first, because is_option accepts it.
bool batch_wanted(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) return false;
        if (is_option(argv[i])) return true;
    }
    return false;
}

// One pass fills out, then check judges the combination, since options may come in any order. The
// given flags are kept apart because defaults hide what was typed: "--list --scale 1" must be
// refused although scale is 1 anyway. When false is returned, out may be partly filled.
bool parse_batch_options(int argc, char** argv, BatchOptions& out, std::string& error) {
    out = BatchOptions{};
    bool format_given = false, scale_given = false, output_given = false, options_end = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (options_end || !is_option(argv[i])) {
            out.files.push_back(arg);
            continue;
        }
        if (arg == "--") {
            options_end = true;
            continue;
        }
        bool known = false;
        for (const CommandName& c : COMMANDS) {
            if (arg != c.option) continue;
            known = true;
            // The higher rank stays whichever comes first: "--list --help" moves from 1 to 3, and
            // "--help --list" keeps HELP. Neither order is an error, unlike two different work
            // commands.
            if (rank(c.command) > 1 || rank(out.command) > 1) {
                if (rank(c.command) > rank(out.command)) out.command = c.command;
            } else if (out.command == BatchCommand::NONE) {
                // Giving the same work command twice matches neither branch and passes; only a
                // different one is refused.
                out.command = c.command;
            } else if (out.command != c.command) {
                error = "one command at a time: " + arg + " and another";
                return false;
            }
        }
        if (known) continue;
        if (arg == "--strict") {
            out.strict = true;
            continue;
        }

        // The options that take a value, as "--name VALUE" or "--name=VALUE".
        const size_t eq = arg.find('=');
        // Without '=' eq is npos and substr takes the whole argument. Only the first '=' splits,
        // so "--output=a=b" gives the value "a=b".
        const std::string name = arg.substr(0, eq);
        if (name != "--output" && name != "--format" && name != "--scale") {
            error = "unknown option " + arg;
            return false;
        }
        std::string value;
        if (eq != std::string::npos) {
            value = arg.substr(eq + 1);
        } else if (i + 1 < argc) {
            // The next argument is taken whatever it looks like, so a value may begin with '-'.
            // Advancing i keeps the loop from reading it again as a file or option.
            value = argv[++i];
        } else {
            error = name + " needs a value";
            return false;
        }
        if (name == "--output") {
            // Only --output refuses a second use; for --format and --scale the last value counts.
            if (output_given) {
                error = "--output given twice";
                return false;
            }
            output_given = true;
            out.output = value;
        } else if (name == "--format") {
            format_given = true;
            out.format = format_named(value);
            if (out.format < 0) {
                error = "unknown format '" + value + "' (desktop, ico or rcs)";
                return false;
            }
        } else {
            scale_given = true;
            if (!parse_scale(value, out.scale)) {
                error = "--scale needs a whole number from 1 to " + std::to_string(MAX_SCALE);
                return false;
            }
        }
    }
    return check(out, format_given, scale_given, output_given, error);
}
