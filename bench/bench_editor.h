// An editor opened on an icon of given planes, for the editor benchmarks: GEM
// on the headless host, the program's resource, one document, one editor
// sized to the full screen.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "tests/support/gem_session.h"

struct BenchEditor {
    std::unique_ptr<GemSession> gem;
    std::vector<uint8_t> mask, data;  // standard form, kept for the document's copy
    char caption[8] = "Bench";
    bool ok = false;

    BenchEditor(int16_t w, int16_t h, std::vector<uint8_t> mask_plane, std::vector<uint8_t> data_plane);
    ~BenchEditor();
    BenchEditor(const BenchEditor&) = delete;
    BenchEditor& operator=(const BenchEditor&) = delete;
};

// Hands every waiting redraw message to the editor, as the event loop would.
void deliver_redraws();
