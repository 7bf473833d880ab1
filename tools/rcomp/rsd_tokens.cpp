#include "tools/rcomp/rsd_tokens.h"

#include <cctype>
#include <cstdlib>

namespace rcomp {

namespace {

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads a quoted string starting at line[i] == '"'; i ends past the closing quote.
bool read_quoted(const std::string& line, size_t& i, std::string& out, std::string& error) {
    ++i;
    while (i < line.size() && line[i] != '"') {
        char c = line[i++];
        if (c != '\\') {
            out += c;
            continue;
        }
        if (i >= line.size()) break;
        char e = line[i++];
        if (e == '"' || e == '\\') {
            out += e;
        } else if (e == 'x' && i + 1 < line.size() && hex_digit(line[i]) >= 0 && hex_digit(line[i + 1]) >= 0) {
            int v = hex_digit(line[i]) * 16 + hex_digit(line[i + 1]);
            if (v == 0) {
                error = "a string cannot hold a NUL byte";
                return false;
            }
            out += char(v);
            i += 2;
        } else {
            error = std::string("unknown escape \\") + e + " (use \\\", \\\\ or \\xNN)";
            return false;
        }
    }
    if (i >= line.size()) {
        error = "string without its closing quote";
        return false;
    }
    ++i;
    return true;
}

}  // namespace

bool tokenise(const std::string& line, std::vector<Token>& out, std::string& error) {
    out.clear();
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (c == '#') break;
        Token tok;
        if (c == '"') {
            tok.quoted = true;
            if (!read_quoted(line, i, tok.text, error)) return false;
            out.push_back(tok);
            continue;
        }
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '=' &&
               line[i] != '"') {
            if (line[i] == '\'' && i + 2 < line.size() && line[i + 2] == '\'') {
                i += 3;  // a character constant such as '#' or ' '
                continue;
            }
            ++i;
        }
        std::string word = line.substr(start, i - start);
        if (i < line.size() && line[i] == '=') {
            ++i;
            tok.key = word;
            if (i < line.size() && line[i] == '"') {
                tok.quoted = true;
                if (!read_quoted(line, i, tok.text, error)) return false;
            } else {
                size_t vstart = i;
                while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
                    if (line[i] == '\'' && i + 2 < line.size() && line[i + 2] == '\'') {
                        i += 3;
                        continue;
                    }
                    ++i;
                }
                tok.text = line.substr(vstart, i - vstart);
                if (tok.text.empty()) {
                    error = "no value after " + word + "=";
                    return false;
                }
            }
        } else {
            tok.text = word;
        }
        if (word.empty() && tok.key.empty()) {
            error = std::string("unexpected character '") + c + "'";
            return false;
        }
        out.push_back(tok);
    }
    return true;
}

std::optional<long> parse_int(const std::string& s) {
    // Comes before the sign test, so '-' yields its character code, 45. The cast keeps bytes above
    // 127 from turning negative.
    if (s.size() == 3 && s[0] == '\'' && s[2] == '\'') return static_cast<unsigned char>(s[1]);
    if (s.empty()) return std::nullopt;
    // Decimal, or hexadecimal after 0x; a leading 0 does not mean octal.
    bool neg = s[0] == '-';
    std::string digits = neg ? s.substr(1) : s;
    int base = 10;
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        base = 16;
        digits = digits.substr(2);
    }
    // strtol would itself accept leading blanks or a second sign; this check rejects input such as
    // --5.
    if (digits.empty() || !std::isxdigit(static_cast<unsigned char>(digits[0]))) return std::nullopt;
    char* end = nullptr;
    long v = std::strtol(digits.c_str(), &end, base);
    if (neg) v = -v;
    // Rejects trailing characters, as in 12ab, and hex letters without 0x, where strtol stops at
    // the first one.
    if (end == nullptr || *end != '\0') return std::nullopt;
    return v;
}

}  // namespace rcomp
