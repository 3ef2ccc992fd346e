#pragma once
// Reads the fuzzer's bytes as the arguments of surface and canvas calls.
// Every value is chosen by a selector byte: a table of values at the edges
// (NaN, infinities, +-1e300, denormals, the Integer range's ends, zero and
// negative units and steps), small values that land on the bitmap, or raw
// bits. Past the end of the input every byte reads as zero, so any input
// decodes to a complete call sequence.

#include "real_point.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

class TFuzzInput {
public:
    TFuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool AtEnd() const { return pos_ >= size_; }

    uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }

    // One of n choices, for the enumerations of the canvas.
    unsigned Choice(unsigned n) { return Byte() % n; }

    int32_t Int() {
        static constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
        static constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
        static constexpr int32_t kEdges[] = {
            0,         1,         -1,          2,           -2,        40,         60,
            150,       300,       -300,        255,         256,       1000,       -1000,
            46341,     65535,     65536,       1 << 30,     -(1 << 30), kMax / 2,  kMin / 2,
            kMax - 1,  kMax,      kMin + 1,    kMin,
        };
        constexpr unsigned kCount = sizeof kEdges / sizeof kEdges[0];
        const uint8_t selector = Byte();
        if (selector < kCount) return kEdges[selector];
        if (selector < 192) return static_cast<int8_t>(Byte());
        uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) bits = bits << 8 | Byte();
        return static_cast<int32_t>(bits);
    }

    double Real() {
        using limits = std::numeric_limits<double>;
        static constexpr double kEdges[] = {
            0.0,
            -0.0,
            1.0,
            -1.0,
            0.5,
            -0.5,
            2.0,
            0.05,
            1e-10,
            1e-300,
            limits::quiet_NaN(),
            -limits::quiet_NaN(),
            limits::infinity(),
            -limits::infinity(),
            1e300,
            -1e300,
            limits::max(),
            -limits::max(),
            limits::min(),
            limits::denorm_min(),
            -limits::denorm_min(),
            1e20,
            2147483647.0,
            2147483647.5,
            2147483648.0,
            -2147483648.0,
            -2147483648.5,
            -2147483649.0,
            4503599627370496.0,     // 2^52: no fractional part beyond
            9223372036854775808.0,  // 2^63: the first value beyond 64 bits
            -9223372036854775808.0,
        };
        constexpr unsigned kCount = sizeof kEdges / sizeof kEdges[0];
        const uint8_t selector = Byte();
        if (selector < kCount) return kEdges[selector];
        // Eighths from -16 to +16: with the surface's units they reach the
        // bitmap, its edges and a little beyond.
        if (selector < 160) return static_cast<int8_t>(Byte()) / 8.0;
        if (selector < 224) return Int();
        uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits = bits << 8 | Byte();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    // An alignment letter: one that means something, in either case, or any
    // byte.
    char Letter() {
        static constexpr char kLetters[] = {'L', 'R', 'B', 'T', 'C', 'l', 'r', 'b', 't', '\0'};
        const uint8_t selector = Byte();
        if (selector < sizeof kLetters) return kLetters[selector];
        return static_cast<char>(Byte());
    }

    // Up to 31 raw bytes (not always valid UTF-8), or such a piece repeated
    // to a few thousand bytes.
    std::string Text() {
        const uint8_t length = Byte();
        std::string piece;
        for (unsigned i = 0; i < (length & 31u); ++i) piece.push_back(static_cast<char>(Byte()));
        if (length < 248 || piece.empty()) return piece;
        std::string text;
        while (text.size() < 4000) text += piece;
        return text;
    }

    // Up to 16 points read one by one (none at all included), or a long
    // zigzag of a few thousand points from one start and one step.
    std::vector<TRealPoint> Points() {
        const uint8_t count = Byte();
        std::vector<TRealPoint> points;
        if (count < 240) {
            for (unsigned i = 0; i < count % 17u; ++i) points.push_back({Real(), Real()});
            return points;
        }
        const size_t n = 1000 + size_t{Byte()} * 16;
        const double x = Real(), y = Real(), dx = Real(), dy = Real();
        for (size_t i = 0; i < n; ++i)
            points.push_back({x + static_cast<double>(i) * dx, i % 2 == 0 ? y : y + dy});
        return points;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};
