// The file selector's editable lines, character by character.
#include "gem/aes/fsel_field.h"

namespace aes::fsel {

void Field::set(const std::string& host) {
    host_ = host.substr(0, cap_);
    chars_ = dos_name_chars(host_);
}

void Field::clear() {
    chars_.clear();
    host_.clear();
}

bool Field::type(uint8_t ch) {
    std::string bytes = dos_typed_char(ch);
    // Both refusals come before either member changes, so a rejected character leaves the line as
    // it was.
    if (bytes.empty() || host_.size() + bytes.size() > cap_) return false;
    host_ += bytes;
    chars_.push_back({std::move(bytes), char(ch)});
    return true;
}

void Field::erase_last() {
    if (chars_.empty()) return;
    // The count is read before pop_back destroys the character. A character of two host bytes
    // shortens host_ by two.
    host_.resize(host_.size() - chars_.back().bytes.size());
    chars_.pop_back();
}

std::string Field::shown() const {
    std::string s;
    s.reserve(chars_.size());
    for (const DosNameChar& c : chars_) s += c.shown;
    return s;
}

}  // namespace aes::fsel
