// Asynchronous WAV playback; without an audio device or a file, play goes on silently.
#pragma once

#include <string>

class ISoundPlayer {
 public:
  virtual ~ISoundPlayer() = default;
  // Starts playing the file and returns at once; the previous effect may be cut.
  virtual void PlayAsync(const std::string& path) = 0;
};

ISoundPlayer& SoundPlayer();
void SetSoundPlayer(ISoundPlayer* player);  // nullptr restores the real one
