// Sound effects of the data folder: short synthesized shots, engines and clicks written with libsndfile.
#pragma once

#include <string>

constexpr int SoundRate = 22050;

// Writes the named effect (a name of SoundFileNames()) as a mono 16-bit WAV file.
bool WriteSound(const std::string& name, const std::string& path, std::string& error);
