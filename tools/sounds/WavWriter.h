#pragma once
#include <string>
#include <vector>

// Writes mono 16-bit PCM WAV files.
class WavWriter {
public:
    // False with `error` set when the file cannot be written.
    static bool write(const std::string& path, const std::vector<float>& samples, int rate, std::string& error);
};
