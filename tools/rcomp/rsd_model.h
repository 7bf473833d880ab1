// What a resource source describes, before it is laid out into a file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace rcomp {

// A one-plane picture in standard form: rows of 16-bit words, bit 15 leftmost.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint16_t> words;  // ((width + 15) / 16) per row
};

struct IconDef {
    std::string name;
    int line = 0;
    Picture mask, data;
    uint16_t ib_char = 0x1000;
    int16_t xchar = 0, ychar = 0, xicon = 0, yicon = 0;
    int16_t xtext = 0, ytext = 0, wtext = 0, htext = 0;
    std::string text;
};

struct ImageDef {
    std::string name;
    int line = 0;
    Picture pic;
    int16_t colour = 1;
};

struct TedDef {
    std::string text, tmplt, valid;
    int16_t font = 3, just = 0, colour = 0x1180, thickness = 0;
};

struct ObjectDef {
    int line = 0;
    int index = 0;
    int order = 0;  // place in the source: siblings are linked in this order
    std::string name;
    int parent = -1;  // index within the tree, -1 for the root
    uint16_t type = 0, flags = 0, state = 0;
    uint32_t value = 0;                   // ob_spec of the box types
    std::string str;                      // string types
    TedDef ted;                           // TEDINFO types
    std::string ref;                      // icon or image name
    uint16_t x = 0, y = 0, w = 0, h = 0;  // character cells and pixel extras
};

struct TreeDef {
    int line = 0;
    int index = 0;
    std::string name;
    std::vector<ObjectDef> objects;
};

struct FreeString {
    int line = 0;
    int index = 0;
    std::string name, text;
};

struct FreeImage {
    int line = 0;
    int index = 0;
    std::string name, image;
};

struct Source {
    std::vector<TreeDef> trees;
    std::vector<FreeString> strings;
    std::vector<FreeImage> images;
    std::vector<IconDef> icon_defs;
    std::vector<ImageDef> image_defs;
};

const IconDef* find_icon(const Source& src, const std::string& name);
const ImageDef* find_image(const Source& src, const std::string& name);

}  // namespace rcomp
