// Splitting one source line into words, numbers and quoted strings.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rcomp {

struct Token {
    std::string text;     // the word, or the string's contents with escapes resolved
    bool quoted = false;  // came from "..."
    std::string key;      // for key=value tokens, the key; text then holds the value
};

// Tokenises line (comments start with '#' outside quotes). On a lexical
// error returns false with a message in error.
bool tokenise(const std::string& line, std::vector<Token>& out, std::string& error);

// Integer in decimal, 0x hex, or a character in single quotes ('A').
std::optional<long> parse_int(const std::string& s);

}  // namespace rcomp
