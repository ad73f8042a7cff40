// WAV effects through SDL2_mixer: the library is loaded and opened on first use; without it, a
// device or a file the game stays silent.
#include "platform/Sound.h"

#include <dlfcn.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "platform/Paths.h"

namespace {

// The few mixer calls the game makes. The library and its many dependencies are loaded only when
// the first effect plays, in a scope of their own, so a start-up without sound does not pay for them.
struct MixerCalls {
  SDL_bool (*SetHint)(const char*, const char*) = nullptr;
  int (*InitSubSystem)(Uint32) = nullptr;
  void (*QuitSubSystem)(Uint32) = nullptr;
  SDL_RWops* (*RWFromFile)(const char*, const char*) = nullptr;
  int (*OpenAudio)(int, Uint16, int, int) = nullptr;
  int (*AllocateChannels)(int) = nullptr;
  Mix_Chunk* (*LoadWAV_RW)(SDL_RWops*, int) = nullptr;
  int (*HaltChannel)(int) = nullptr;
  void (*FreeChunk)(Mix_Chunk*) = nullptr;
  int (*PlayChannelTimed)(int, Mix_Chunk*, int, int) = nullptr;

  // Loads the library; false when it or one of its calls is missing.
  bool Load() {
    void* lib = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!lib) return false;
    // The library stays loaded for the rest of the run: effects may still play while the game ends.
    return Find(lib, "SDL_SetHint", SetHint) && Find(lib, "SDL_InitSubSystem", InitSubSystem) &&
           Find(lib, "SDL_QuitSubSystem", QuitSubSystem) && Find(lib, "SDL_RWFromFile", RWFromFile) &&
           Find(lib, "Mix_OpenAudio", OpenAudio) && Find(lib, "Mix_AllocateChannels", AllocateChannels) &&
           Find(lib, "Mix_LoadWAV_RW", LoadWAV_RW) && Find(lib, "Mix_HaltChannel", HaltChannel) &&
           Find(lib, "Mix_FreeChunk", FreeChunk) && Find(lib, "Mix_PlayChannelTimed", PlayChannelTimed);
  }

 private:
  template <typename F>
  static bool Find(void* lib, const char* name, F& f) {
    f = reinterpret_cast<F>(dlsym(lib, name));
    return f != nullptr;
  }
};

class MixerPlayer : public ISoundPlayer {
 public:
  ~MixerPlayer() override {
    // The process is ending; the mixer is left to the system to avoid shutdown-order trouble.
  }
  void PlayAsync(const std::string& path) override {
    if (!FileExists(path)) return;
    if (!Open()) return;
    SDL_RWops* file = mix_.RWFromFile(path.c_str(), "rb");
    if (!file) return;
    Mix_Chunk* chunk = mix_.LoadWAV_RW(file, 1);
    if (!chunk) return;
    // A new effect replaces the one still playing.
    mix_.HaltChannel(0);
    if (current_) mix_.FreeChunk(current_);
    current_ = chunk;
    if (mix_.PlayChannelTimed(0, current_, 0, -1) < 0) {
      mix_.FreeChunk(current_);
      current_ = nullptr;
    }
  }

 private:
  bool Open() {
    if (tried_) return open_;
    tried_ = true;
    if (!mix_.Load()) return false;
    // SDL would otherwise catch SIGINT and SIGTERM for its event queue, which the game never reads:
    // a logout or a kill would no longer end it.
    mix_.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (mix_.InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (mix_.OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      mix_.QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    mix_.AllocateChannels(1);
    open_ = true;
    return true;
  }
  MixerCalls mix_;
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
