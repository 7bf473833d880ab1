// An editor record set up directly, without a window, filled from a picture:
// one string per row, one character per pixel: 'X' data and mask bits set
// (state 0), 'm' mask only (state 1), '.' neither (state 2), 'd' data only
// (state 3).
//
// Each plane is a heap block of exactly (ib_wicon / 8) * ib_hicon bytes of
// its own, so that under the address sanitizer a step past any one plane is
// caught, not just a step past the last.
#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "editor/edit_pixels.h"
#include "editor/edit_window.h"

using Picture = std::vector<std::string>;

class TestEditor {
public:
    // All pixels transparent.
    TestEditor(int16_t w, int16_t h)
        : n_(w > 0 && h > 0 ? static_cast<size_t>(w / 8) * static_cast<size_t>(h) : 0),
          mask_dev_(n_),
          data_dev_(n_),
          mask_std_(n_),
          data_std_(n_) {
        ed_.in_use = 1;
        ed_.handle = -1;
        ed_.icon_blk.ib_wicon = w;
        ed_.icon_blk.ib_hicon = h;
        ed_.mask_dev = mask_dev_.data();
        ed_.data_dev = data_dev_.data();
        ed_.mask_std = mask_std_.data();
        ed_.data_std = data_std_.data();
        ed_.icon_blk.ib_pmask = reinterpret_cast<int16_t*>(ed_.mask_dev);
        ed_.icon_blk.ib_pdata = reinterpret_cast<int16_t*>(ed_.data_dev);
    }
    explicit TestEditor(const Picture& p)
        : TestEditor(static_cast<int16_t>(p.empty() ? 0 : p[0].size()), static_cast<int16_t>(p.size())) {
        for (size_t y = 0; y < p.size(); ++y)
            for (size_t x = 0; x < p[y].size(); ++x) set(static_cast<int16_t>(x), static_cast<int16_t>(y), p[y][x]);
    }
    TestEditor(const TestEditor&) = delete;
    TestEditor& operator=(const TestEditor&) = delete;

    // Every pixel in one of the four states at random.
    static Picture random_picture(int w, int h, unsigned seed) {
        std::mt19937 gen(seed);
        static const char states[] = "Xm.d";
        Picture p(static_cast<size_t>(h), std::string(static_cast<size_t>(w), '.'));
        for (std::string& row : p)
            for (char& c : row) c = states[gen() % 4];
        return p;
    }

    EDITWIN* get() { return &ed_; }
    ICONBLK& blk() { return ed_.icon_blk; }
    const std::vector<uint8_t>& data_std() const { return data_std_; }
    const std::vector<uint8_t>& mask_std() const { return mask_std_; }

    char at(int16_t x, int16_t y) const {
        uint8_t d = 0, m = 0;
        edit_get_pixel(&ed_, x, y, &d, &m);
        if (d && m) return 'X';
        if (m) return 'm';
        if (d) return 'd';
        return '.';
    }
    void set(int16_t x, int16_t y, char c) { edit_set_pixel(&ed_, x, y, c == 'X' || c == 'd', c == 'X' || c == 'm'); }

    Picture picture() const {
        Picture p;
        for (int16_t y = 0; y < ed_.icon_blk.ib_hicon; ++y) {
            std::string row;
            for (int16_t x = 0; x < ed_.icon_blk.ib_wicon; ++x) row += at(x, y);
            p.push_back(row);
        }
        return p;
    }

private:
    size_t n_;
    std::vector<uint8_t> mask_dev_, data_dev_, mask_std_, data_std_;
    EDITWIN ed_{};
};
