// What a file of a format would not keep of a collection: the writers write
// what their format holds, and the commands ask or warn about the rest first.
#pragma once
#include <cstdint>
#include <string>

enum : uint16_t {
    LOSS_CAPTIONS = 1,    // captions other than the names TAMBEX gave itself
    LOSS_LETTERS = 2,     // drive letters that are set
    LOSS_COLOURS = 4,     // colours other than black on white
    LOSS_TEXT_BOXES = 8,  // caption boxes away from the format's own place
};

// The losses of saving doc in format (-1: its own), as LOSS_ bits; 0 when the
// file would show what the collection shows. The desktop format's paired
// captions are told apart (documents/caption_pairs.h); an RCS source's one
// icon is its writer's refusal.
uint16_t save_losses(int16_t doc, int16_t format);
// The losses in words, joined with sep between the last two and ", " before.
std::string save_losses_text(uint16_t losses, const char* sep = " and ");
