// WAV effects through SDL2_mixer: opened on first use; without a device or a file the game stays silent.
#include "platform/Sound.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "platform/Paths.h"

namespace {

class MixerPlayer : public ISoundPlayer {
 public:
  ~MixerPlayer() override {
    // The process is ending; the mixer is left to the system to avoid shutdown-order trouble.
  }
  void PlayAsync(const std::string& path) override {
    if (!FileExists(path)) return;
    if (!Open()) return;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) return;
    // A new effect replaces the one still playing.
    Mix_HaltChannel(0);
    if (current_) Mix_FreeChunk(current_);
    current_ = chunk;
    if (Mix_PlayChannel(0, current_, 0) < 0) {
      Mix_FreeChunk(current_);
      current_ = nullptr;
    }
  }

 private:
  bool Open() {
    if (tried_) return open_;
    tried_ = true;
    // SDL would otherwise catch SIGINT and SIGTERM for its event queue, which the game never reads:
    // a logout or a kill would no longer end it.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    Mix_AllocateChannels(1);
    open_ = true;
    return true;
  }
  bool tried_ = false, open_ = false;
  Mix_Chunk* current_ = nullptr;
};

ISoundPlayer* g_player = nullptr;

}  // namespace

ISoundPlayer& SoundPlayer() {
  static MixerPlayer* real = new MixerPlayer;
  return g_player ? *g_player : *real;
}

void SetSoundPlayer(ISoundPlayer* player) { g_player = player; }
