// An editable line of the file selector. It holds a host name or path as the
// characters a person sees, each keeping the bytes it stands for on the host,
// so that a name shown with stand-ins still reaches its file, and editing one
// character of it never splits another.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "gem/dos/dos.h"

namespace aes::fsel {

class Field {
public:
    // cap: the most host bytes the line may hold.
    explicit Field(size_t cap) : cap_(cap) {}

    void set(const std::string& host);
    void clear();
    bool empty() const { return chars_.empty(); }
    // Adds a character typed in the font's code; false when it is none or would not fit.
    bool type(uint8_t ch);
    void erase_last();

    const std::string& host() const { return host_; }
    // One glyph for each character.
    std::string shown() const;

private:
    std::vector<DosNameChar> chars_;
    std::string host_;  // the bytes of chars_, kept in step
    size_t cap_;
};

}  // namespace aes::fsel
