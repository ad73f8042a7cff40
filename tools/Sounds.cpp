// Sound effects synthesized from noise bursts, decaying tones and sweeps, written with libsndfile.
#include "Sounds.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "DataFiles.h"
#include "Drawing.h"

namespace {

using Samples = std::vector<float>;

// Turns a sound name into mono float samples in memory and saves them as a WAV file. WriteSound
// prepares the folder, has Synthesize build the samples and hands them to libsndfile. Synthesize
// picks a recipe by name and must size the buffer with Silence first, because the layering helpers
// add into existing samples and never lengthen the buffer. One generator seeded from the name is
// passed through the noise calls, so reordering them changes the noise each one gets. A last
// scaling step brings the mixed layers to a common peak.
Samples Silence(double seconds) { return Samples(static_cast<std::size_t>(seconds * SoundRate), 0.0f); }

// A noise burst through a one-pole low-pass, decaying exponentially: shots and booms.
void Burst(Samples& s, double at, double length, double decay, double lowpass, double gain, Rng& rng) {
  const std::size_t start = static_cast<std::size_t>(at * SoundRate);
  const std::size_t n = static_cast<std::size_t>(length * SoundRate);
  double y = 0;
  // The second condition drops whatever would run past the buffer, so a layer that is too long is
  // cut, not written out of bounds.
  for (std::size_t i = 0; i < n && start + i < s.size(); ++i) {
    const double t = static_cast<double>(i) / SoundRate;
    const double x = rng.Real() * 2 - 1;
    // The output moves only the fraction lowpass towards the new noise value: near 1 the noise
    // stays bright, near 0 it becomes dull and also quieter.
    y += lowpass * (x - y);
    // The decay is a rate per second: at 40 the burst falls to about 37% after 25 ms.
    s[start + i] += static_cast<float>(gain * y * std::exp(-t * decay));
  }
}

// A sine from f0 to f1 with an attack-decay envelope.
void Tone(Samples& s, double at, double length, double f0, double f1, double gain) {
  const std::size_t start = static_cast<std::size_t>(at * SoundRate);
  const std::size_t n = static_cast<std::size_t>(length * SoundRate);
  double phase = 0;
  for (std::size_t i = 0; i < n && start + i < s.size(); ++i) {
    const double u = static_cast<double>(i) / static_cast<double>(n);
    const double f = f0 + (f1 - f0) * u;
    // Phase is summed step by step because the frequency changes; computing the sine from f times
    // the elapsed time would sweep twice as far as f1.
    phase += 2 * M_PI * f / SoundRate;
    // Rises over the first 5% of the tone, then falls linearly towards zero, so neither end
    // clicks. A 0.4 s tone has its attack in the first 20 ms.
    const double env = std::min(1.0, u * 20) * (1 - u);
    s[start + i] += static_cast<float>(gain * env * std::sin(phase));
  }
}

// Engine: filtered noise with a slow swell and a humming partial.
void Engine(Samples& s, double f0, double f1, double lowpass, double gain, Rng& rng) {
  double y = 0, phase = 0;
  const std::size_t n = s.size();
  for (std::size_t i = 0; i < n; ++i) {
    const double u = static_cast<double>(i) / static_cast<double>(n);
    y += lowpass * ((rng.Real() * 2 - 1) - y);
    phase += 2 * M_PI * (f0 + (f1 - f0) * u) / SoundRate;
    // Half a sine over the whole buffer: silent at the start, loudest in the middle, fading out at
    // the end.
    const double env = std::sin(M_PI * u);
    s[i] += static_cast<float>(gain * env * (0.7 * y + 0.3 * std::sin(phase)));
  }
}

// Shots use 90% of their gap and so never overlap. With a gap of 0.07 each lasts 63 ms and has
// decayed to about 8% when it stops.
void Rattle(Samples& s, int shots, double gap, double lowpass, double gain, Rng& rng) {
  for (int k = 0; k < shots; ++k) Burst(s, k * gap, gap * 0.9, 40, lowpass, gain, rng);
}

Samples Synthesize(const std::string& name) {
  Rng rng(HashText(name));
  const std::string n = LowerAscii(name);
  Samples s;
  if (n == "1click.wav") {
    s = Silence(0.04);
    Burst(s, 0, 0.01, 300, 0.9, 0.6, rng);
    Tone(s, 0, 0.03, 2400, 1800, 0.3);
  } else if (n == "1_rafal.wav") {  // rocket salvo
    s = Silence(0.9);
    for (int k = 0; k < 4; ++k) {
      Burst(s, k * 0.18, 0.35, 9, 0.25, 0.7, rng);
      Tone(s, k * 0.18, 0.3, 900, 300, 0.15);
    }
  } else if (n.rfind("1_art", 0) == 0) {  // cannon: the larger the number, the deeper the boom
    // Reads up to two characters after the prefix, so "1_art20.wav" gives 20. There must be a
    // digit there, since stoi throws otherwise.
    const int calibre = std::stoi(n.substr(5, 2));
    s = Silence(0.6 + calibre / 60.0);
    const double lp = 0.5 - calibre / 80.0;
    Burst(s, 0, 0.05, 60, 0.9, 0.6, rng);
    // For 20 the filter is 0.25 and the decay 8.2. The floor of 0.06 takes over above 35; without
    // it the filter would reach zero at 40 and mute this layer.
    Burst(s, 0, s.size() / static_cast<double>(SoundRate), 5 + 80.0 / (calibre + 5), std::max(0.06, lp), 1.0, rng);
    Tone(s, 0, 0.4, 90 - calibre, 40, 0.5);
  } else if (n == "1_jet.wav" || n == "1_jetf.wav" || n == "1_jetb.wav") {
    const bool fast = n == "1_jetf.wav", big = n == "1_jetb.wav";
    s = Silence(fast ? 0.8 : 1.0);
    Engine(s, big ? 70 : fast ? 260 : 140, big ? 55 : fast ? 180 : 110, big ? 0.08 : fast ? 0.35 : 0.18, 0.8, rng);
  } else if (n.rfind("1_mgun", 0) == 0) {  // machine guns of four rates
    const int kind = n[6] - '0';
    const double gap = kind == 1 ? 0.07 : kind == 2 ? 0.055 : kind == 3 ? 0.1 : 0.045;
    s = Silence(0.6);
    // The cast rounds down so that the last shot ends inside the 0.6 s buffer: a gap of 0.1 gives
    // 5 shots, the last ending at 0.49 s.
    Rattle(s, static_cast<int>(0.58 / gap), gap, kind == 4 ? 0.3 : 0.55, 0.8, rng);
    if (kind == 4) Engine(s, 30, 28, 0.05, 0.4, rng);  // the helicopter's rotor under the gun
  } else if (n == "1_kiss.wav") {
    s = Silence(0.35);
    Tone(s, 0.02, 0.06, 1400, 2600, 0.5);
    Burst(s, 0.07, 0.03, 120, 0.7, 0.4, rng);
    Tone(s, 0.18, 0.08, 1200, 2200, 0.4);
  } else if (n == "1_law.wav") {  // a gavel: two knocks on wood
    s = Silence(0.5);
    for (double at : {0.0, 0.22}) {
      Tone(s, at, 0.08, 420, 380, 0.7);
      Burst(s, at, 0.05, 80, 0.6, 0.4, rng);
    }
  } else if (n == "1_crimi.wav") {  // pistol shots
    s = Silence(0.7);
    for (double at : {0.0, 0.25, 0.4}) Burst(s, at, 0.2, 25, 0.7, 0.9, rng);
  } else if (n == "1_agent.wav") {  // silenced shots
    s = Silence(0.5);
    for (double at : {0.0, 0.2}) {
      Burst(s, at, 0.08, 60, 0.2, 0.7, rng);
      Tone(s, at, 0.05, 300, 150, 0.3);
    }
  } else {
    // Names matched by no recipe still get a short generic thud instead of an error.
    s = Silence(0.3);
    Burst(s, 0, 0.3, 15, 0.4, 0.8, rng);
  }
  // Normalize to leave a little headroom.
  float peak = 0;
  for (float v : s) peak = std::max(peak, std::fabs(v));
  // Gains above only set the balance between layers, whose sum may exceed 1. An all-zero buffer is
  // left alone to avoid dividing by zero.
  if (peak > 0)
    for (float& v : s) v = v / peak * 0.85f;
  return s;
}

}  // namespace

bool WriteSound(const std::string& name, const std::string& path, std::string& error) {
  if (!MakeParents(path, error)) return false;
  const Samples s = Synthesize(name);
  SF_INFO info{};
  info.samplerate = SoundRate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!f) {
    // No handle exists after a failed open, so the null argument asks libsndfile for its global
    // error.
    error = "cannot write " + path + ": " + sf_strerror(nullptr);
    return false;
  }
  const sf_count_t written = sf_write_float(f, s.data(), static_cast<sf_count_t>(s.size()));
  const bool ok = written == static_cast<sf_count_t>(s.size());
  // The close comes first in the condition so that it also runs after a short write; with the
  // operands swapped the handle would leak.
  if (sf_close(f) != 0 || !ok) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}
