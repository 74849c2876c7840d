/*
 * Builds a WAV file byte by byte, low byte first whatever the host's byte order, and writes
 * finished bytes to disk.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace sound {

// A mono 16-bit PCM WAV file in memory, from samples in [-1, 1] (clipped).
inline std::vector<unsigned char> makeWav(const std::vector<float>& samples, int rate) {
    std::vector<unsigned char> out;
    out.reserve(44 + samples.size() * 2);
    auto put16 = [&](std::uint16_t v) {
        out.push_back(static_cast<unsigned char>(v & 0xff));
        out.push_back(static_cast<unsigned char>(v >> 8));
    };
    auto put32 = [&](std::uint32_t v) {
        put16(static_cast<std::uint16_t>(v & 0xffff));
        put16(static_cast<std::uint16_t>(v >> 16));
    };
    auto tag = [&](const char* t) {
        for (int k = 0; k < 4; ++k) out.push_back(static_cast<unsigned char>(t[k]));
    };
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    tag("RIFF");
    // The RIFF length leaves out its own 8-byte head: 4 for WAVE, 24 for the format chunk and 8
    // for the data head make 36. Three samples give 6 data bytes, 42 here and a file of 50.
    put32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(static_cast<std::uint32_t>(rate));
    put32(static_cast<std::uint32_t>(rate) * 2);
    put16(2);
    put16(16);
    tag("data");
    put32(dataBytes);
    for (float s : samples) {
        // Clamping keeps the product within 16 bits: 1.0 becomes 32767 and -1.0 becomes -32767, so
        // -32768 is not produced.
        float c = std::clamp(s, -1.0f, 1.0f);
        put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32767.0f))));
    }
    return out;
}

inline bool writeFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    // Replaces an existing file. If the path cannot be opened, the write does nothing and the
    // result is false.
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

}  // namespace sound
