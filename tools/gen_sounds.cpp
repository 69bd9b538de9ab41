// Synthesises the game's sound effects and music loops as 16-bit mono 44.1 kHz WAV files.
// Usage: gen_sounds <output folder>. Every run writes the same bytes.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Both the time-to-sample conversions and the WAV header use this rate, so pitch and duration stay
// right if it changes.
constexpr int kSampleRate = 44100;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<double>;

// Rounds to the nearest sample instead of truncating: 0.0005 s is 22.05 samples and gives 22.
int samplesFor(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

// Equal temperament around note 69 = 440 Hz: 81 gives 880 and 57 gives 220. Fractions are valid,
// which is what lets mix() bend a pitch by parts of a semitone.
double noteFrequency(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// A fixed-seed xorshift keeps the noise (and so the files) identical on every run and platform.
class Noise {
public:
    // Dividing by 2^31 and subtracting 1 maps the 32-bit state to a value strictly between -1 and
    // 1, because the state is never 0.
    double next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

private:
    // Must not be zero, since xorshift would then return zero forever. Each sound builds its own
    // Noise from this seed, so changing one sound leaves the noise in the others untouched.
    std::uint32_t state_ = 0x2545F491u;
};

enum class Wave { Sine, Triangle, Bell, Bright };

// Takes the phase in cycles, not radians, and returns a value within -1 to 1 for each shape.
double oscillator(Wave wave, double phase)
{
    const double cycle = phase - std::floor(phase);
    const double angle = 2.0 * kPi * cycle;
    switch (wave) {
    case Wave::Sine:
        return std::sin(angle);
    case Wave::Triangle:
        // The quarter-cycle shift makes the triangle start at zero and rise like a sine: cycle 0
        // gives 0, 0.25 gives 1, 0.5 gives 0 and 0.75 gives -1.
        return 1.0 - 4.0 * std::abs(cycle + 0.25 - std::floor(cycle + 0.25) - 0.5);
    case Wave::Bell:
        // The harmonic weights add up to 1, here and in Bright, so changing a note's wave cannot
        // push it past its amplitude.
        return 0.75 * std::sin(angle) + 0.18 * std::sin(2.0 * angle) + 0.07 * std::sin(3.0 * angle);
    case Wave::Bright:
        return 0.6 * std::sin(angle) + 0.25 * std::sin(3.0 * angle) + 0.15 * std::sin(5.0 * angle);
    }
    return 0.0;
}

// One note as mix() plays it, sounding for length + release seconds. Callers use designated
// initialisers, which must follow declaration order, so reordering these fields breaks them;
// fields left out keep the defaults.
struct Note {
    double start = 0.0;     // seconds
    double length = 0.2;    // seconds until the release begins
    double midi = 69.0;
    double amplitude = 0.2;
    Wave wave = Wave::Sine;
    double attack = 0.01;   // seconds
    double release = 0.1;   // seconds
    double decay = 0.0;     // exponential decay per second, 0 holds the level
    double glide = 0.0;     // semitones reached by the end of `length`
    double vibrato = 0.0;   // depth in semitones
};

// Raised-cosine ramps at both ends so no note starts or stops with a step.
double envelope(const Note& note, double t)
{
    // The decay runs from the start of the note and carries on through the release. With decay 3,
    // the level is down to about 5% after one second.
    double level = note.decay > 0.0 ? std::exp(-t * note.decay) : 1.0;
    // The strict comparison also means an attack of 0 skips the division.
    if (t < note.attack)
        level *= 0.5 - 0.5 * std::cos(kPi * t / note.attack);
    // Capping the ratio at 1 holds the level at zero once the release is over; without it the
    // cosine would rise again.
    if (t > note.length)
        level *= 0.5 + 0.5 * std::cos(kPi * std::min(1.0, (t - note.length) / note.release));
    return level;
}

// Adds the note to the buffer; a looping buffer wraps the tail round to its start.
void mix(Samples& out, const Note& note, bool wrap)
{
    const int first = samplesFor(note.start);
    const int count = samplesFor(note.length + note.release);
    const int size = static_cast<int>(out.size());
    // The phase is accumulated sample by sample because the pitch moves during the note. Computing
    // it as frequency times t would distort the pitch whenever glide or vibrato is in use.
    double phase = 0.0;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Glide and vibrato both grow with progress and stay at full depth through the release. A
        // note at 90 with glide -10 is at 85 halfway through its length and at 80 from its end on.
        const double progress = std::min(1.0, t / note.length);
        const double bend = note.glide * progress + note.vibrato * std::sin(2.0 * kPi * 5.5 * t) * progress;
        phase += noteFrequency(note.midi + bend) / kSampleRate;
        int index = first + i;
        // In the 8-second menu loop, the last pad starts at 6.0 s and sounds for 2.7 s, so its
        // final 0.7 s is added to the start of the buffer. Without wrap, the part past the end is
        // dropped. Wrapping needs a non-empty buffer.
        if (wrap)
            index %= size;
        else if (index >= size)
            break;
        out[index] += note.amplitude * envelope(note, t) * oscillator(note.wave, phase);
    }
}

// A short burst of high-passed noise: the "contact" part of a click.
void mixNoiseBurst(Samples& out, double start, double amplitude, double decaySeconds, Noise& noise, bool wrap)
{
    const int first = samplesFor(start);
    // After eight time constants the level is about 0.0003 of its start, so the burst can stop
    // there without a release ramp.
    const int count = samplesFor(decaySeconds * 8.0);
    const int size = static_cast<int>(out.size());
    const int ramp = samplesFor(0.0005);
    double previous = 0.0;
    for (int i = 0; i < count; ++i) {
        const double white = noise.next();
        // The difference between neighbouring samples cancels slow movement and keeps fast
        // changes. It can reach almost ±2, hence the 0.5 factor when it is mixed in.
        const double highPassed = white - previous;
        previous = white;
        const double t = static_cast<double>(i) / kSampleRate;
        double level = amplitude * std::exp(-t / decaySeconds);
        // A ramp of 22 samples, about half a millisecond, lets the burst start from zero instead
        // of with a step.
        if (i < ramp)
            level *= static_cast<double>(i) / ramp;
        int index = first + i;
        if (wrap)
            index %= size;
        else if (index >= size)
            break;
        out[index] += level * 0.5 * highPassed;
    }
}

// Echo taps read circularly, so a loop's echoes carry across its seam.
Samples withLoopEcho(const Samples& dry, double delaySeconds, double feedback, int taps)
{
    const int size = static_cast<int>(dry.size());
    const int delay = samplesFor(delaySeconds);
    // Taps read from dry and add to this copy. Reading from wet would echo the echoes and make the
    // result depend on where the loop begins.
    Samples wet = dry;
    for (int i = 0; i < size; ++i) {
        double gain = 1.0;
        for (int k = 1; k <= taps; ++k) {
            gain *= feedback;
            // In C++ the remainder of a negative number is negative, so size is added before the
            // second modulo. With size 352800 and delay 16538, sample 0 takes its first tap from
            // 336262, near the end of the loop.
            const int source = ((i - k * delay) % size + size) % size;
            wet[i] += gain * dry[source];
        }
    }
    return wet;
}

void normalise(Samples& samples, double peakDbfs)
{
    double peak = 0.0;
    for (double s : samples)
        peak = std::max(peak, std::abs(s));
    // A silent buffer has no peak to scale to and would divide by zero.
    if (peak <= 0.0)
        return;
    // Converts decibels to a linear peak: -6 gives about 0.50 and -12 about 0.25. Since the whole
    // buffer is rescaled, amplitudes within a sound matter only relative to each other.
    const double gain = std::pow(10.0, peakDbfs / 20.0) / peak;
    for (double& s : samples)
        s *= gain;
}

// One-shots end on a short fade as a guard against any tail that reaches the end of the buffer.
void fadeOut(Samples& samples, double seconds)
{
    // Limits the fade to the buffer's length; an empty buffer gives 0 and skips the loop.
    const int count = std::min(samplesFor(seconds), static_cast<int>(samples.size()));
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / count;
        // Works backwards from the end: i = 0 is the last sample and is multiplied by 0, and the
        // gain rises towards 1 further in.
        samples[samples.size() - 1 - i] *= 0.5 - 0.5 * std::cos(kPi * t);
    }
}

// Writes the low byte first by shifting, so the result doesn't depend on the host's byte order:
// 44100 (0xAC44) in four bytes becomes 44 AC 00 00.
void putLittleEndian(std::ofstream& file, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        file.put(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

bool writeWav(const std::filesystem::path& path, const Samples& samples)
{
    std::ofstream file(path, std::ios::binary);
    if (!file) {
        std::cerr << "gen_sounds: cannot write " << path.string() << "\n";
        return false;
    }
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    file.write("RIFF", 4);
    // The RIFF size counts what follows this field: 4 bytes for "WAVE", 24 for the fmt chunk, 8
    // for the data header, then the samples.
    putLittleEndian(file, 36 + dataBytes, 4);
    file.write("WAVEfmt ", 8);
    putLittleEndian(file, 16, 4);              // fmt chunk size
    putLittleEndian(file, 1, 2);               // PCM
    putLittleEndian(file, 1, 2);               // mono
    putLittleEndian(file, kSampleRate, 4);
    putLittleEndian(file, kSampleRate * 2, 4); // byte rate
    putLittleEndian(file, 2, 2);               // block align
    putLittleEndian(file, 16, 2);              // bits per sample
    file.write("data", 4);
    putLittleEndian(file, dataBytes, 4);
    for (double s : samples) {
        // Full scale maps to ±32767, and anything louder is clamped instead of wrapping round to
        // the opposite sign.
        const long value = std::clamp(std::lround(s * 32767.0), -32767L, 32767L);
        putLittleEndian(file, static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(value))), 2);
    }
    // Closing flushes buffered data, so a late failure such as a full disk shows up in the check
    // below.
    file.close();
    if (!file) {
        std::cerr << "gen_sounds: failed while writing " << path.string() << "\n";
        return false;
    }
    return true;
}

Samples buttonClick()
{
    // Exactly the tone's 0.045 s length plus its 0.015 s release.
    Samples out(samplesFor(0.06), 0.0);
    Noise noise;
    mix(out, {.start = 0.0, .length = 0.045, .midi = 90.0, .amplitude = 0.5, .wave = Wave::Sine, .attack = 0.001,
                 .release = 0.015, .decay = 60.0, .glide = -10.0},
        false);
    mixNoiseBurst(out, 0.0, 0.25, 0.002, noise, false);
    normalise(out, -9.0);
    fadeOut(out, 0.003);
    return out;
}

// Holds MIDI note numbers. The melody and arpeggio tables store indices into voices, so their
// entries must stay within 0 to 3.
struct Chord {
    int bass;
    std::array<int, 4> voices;
};

// Warm major progression: sine pad, soft bass and a bell playing the chord tones on the beat.
Samples menuMusic()
{
    const double bar = 2.0;
    const double beat = bar / 4.0;
    const std::array<Chord, 4> chords = {{
        {48, {60, 64, 67, 71}}, // Cmaj7
        {45, {57, 60, 64, 67}}, // Am7
        {41, {53, 57, 60, 64}}, // Fmaj7
        {43, {55, 59, 62, 64}}, // G6
    }};
    // One row per chord, one entry per beat. The first row picks 64, 67, 71, 67 from Cmaj7, which
    // the bell plays an octave higher as 76, 79, 83, 79.
    const std::array<std::array<int, 4>, 4> melody = {{{1, 2, 3, 2}, {3, 2, 1, 2}, {1, 3, 2, 3}, {2, 1, 0, 1}}};
    Samples out(samplesFor(bar * chords.size()), 0.0);
    for (std::size_t c = 0; c < chords.size(); ++c) {
        const double start = bar * static_cast<double>(c);
        // Each pad note sounds for 2.7 s in a 2 s bar, so its release overlaps the slow attack of
        // the next chord.
        for (int voice : chords[c].voices)
            mix(out, {.start = start, .length = bar - 0.2, .midi = static_cast<double>(voice), .amplitude = 0.09,
                         .wave = Wave::Sine, .attack = 0.5, .release = 0.9, .vibrato = 0.04},
                true);
        mix(out, {.start = start, .length = bar - 0.3, .midi = static_cast<double>(chords[c].bass), .amplitude = 0.2,
                     .wave = Wave::Triangle, .attack = 0.04, .release = 0.6, .decay = 0.6},
            true);
        for (int b = 0; b < 4; ++b) {
            const int voice = chords[c].voices[static_cast<std::size_t>(melody[c][static_cast<std::size_t>(b)])];
            mix(out, {.start = start + beat * b, .length = beat * 0.8, .midi = voice + 12.0, .amplitude = 0.11,
                         .wave = Wave::Bell, .attack = 0.008, .release = 0.4, .decay = 3.0},
                true);
        }
    }
    // Runs after all notes are mixed, so tails already wrapped to the start get echoes too. The
    // delay is 0.375 s, three quarters of a beat. Echoes raise the peak, so normalising has to
    // come last.
    out = withLoopEcho(out, beat * 0.75, 0.35, 5);
    normalise(out, -12.0);
    return out;
}

// Pensive minor progression: triangle pad, a quiet eighth-note arpeggio and a pulsing bass.
Samples gameplayMusic()
{
    const double bar = 2.0;
    const double eighth = bar / 8.0;
    const std::array<Chord, 4> chords = {{
        {45, {57, 60, 64, 71}}, // Am(add9)
        {41, {57, 60, 65, 69}}, // F
        {48, {55, 60, 64, 67}}, // C
        {43, {55, 59, 62, 67}}, // G
    }};
    const std::array<int, 8> arpeggio = {0, 1, 2, 3, 2, 1, 2, 1};
    Samples out(samplesFor(bar * chords.size()), 0.0);
    for (std::size_t c = 0; c < chords.size(); ++c) {
        const double start = bar * static_cast<double>(c);
        for (int voice : chords[c].voices)
            mix(out, {.start = start, .length = bar - 0.3, .midi = static_cast<double>(voice), .amplitude = 0.05,
                         .wave = Wave::Triangle, .attack = 0.7, .release = 1.0},
                true);
        // Pulses start 1 s apart and sound for 0.9 s, so each bass note has ended before the next
        // begins.
        for (int pulse = 0; pulse < 2; ++pulse)
            mix(out, {.start = start + bar * 0.5 * pulse, .length = 0.6, .midi = static_cast<double>(chords[c].bass),
                         .amplitude = 0.22, .wave = Wave::Sine, .attack = 0.02, .release = 0.3, .decay = 1.5},
                true);
        for (std::size_t step = 0; step < arpeggio.size(); ++step) {
            const int voice = chords[c].voices[static_cast<std::size_t>(arpeggio[step])];
            // Even steps are louder than odd ones, which accents every quarter note.
            mix(out, {.start = start + eighth * static_cast<double>(step), .length = eighth * 0.7, .midi = voice + 12.0,
                         .amplitude = step % 2 == 0 ? 0.08 : 0.055, .wave = Wave::Sine, .attack = 0.006,
                         .release = 0.25, .decay = 6.0},
                true);
        }
    }
    out = withLoopEcho(out, eighth * 1.5, 0.3, 4);
    normalise(out, -12.0);
    return out;
}

Samples winJingle()
{
    Samples out(samplesFor(1.5), 0.0);
    const std::array<int, 5> rising = {72, 76, 79, 84, 88}; // C5 E5 G5 C6 E6
    for (std::size_t i = 0; i < rising.size(); ++i)
        mix(out, {.start = 0.09 * static_cast<double>(i), .length = 0.25, .midi = static_cast<double>(rising[i]),
                     .amplitude = 0.22, .wave = Wave::Bell, .attack = 0.005, .release = 0.2, .decay = 4.0},
            false);
    // The held chord enters at 0.5 s, while the last rising notes are still sounding, and ends at
    // 1.48 s, just before the 0.02 s fade.
    for (int voice : {72, 76, 79, 84})
        mix(out, {.start = 0.5, .length = 0.7, .midi = static_cast<double>(voice), .amplitude = 0.14,
                     .wave = Wave::Bell, .attack = 0.01, .release = 0.28, .decay = 1.8, .vibrato = 0.08},
            false);
    normalise(out, -5.0);
    fadeOut(out, 0.02);
    return out;
}

Samples failMotif()
{
    Samples out(samplesFor(1.5), 0.0);
    const std::array<int, 3> falling = {67, 66, 65}; // G4 F#4 F4
    // Each note takes 0.28 s of its 0.3 s slot, leaving a short gap between steps.
    for (std::size_t i = 0; i < falling.size(); ++i) {
        const double start = 0.3 * static_cast<double>(i);
        mix(out, {.start = start, .length = 0.22, .midi = static_cast<double>(falling[i]), .amplitude = 0.25,
                     .wave = Wave::Triangle, .attack = 0.02, .release = 0.06, .decay = 1.5},
            false);
        mix(out, {.start = start, .length = 0.22, .midi = falling[i] - 12.0, .amplitude = 0.15, .wave = Wave::Sine,
                     .attack = 0.02, .release = 0.06, .decay = 1.5},
            false);
    }
    // The last, longest note sags and wobbles.
    mix(out, {.start = 0.9, .length = 0.42, .midi = 64.0, .amplitude = 0.25, .wave = Wave::Triangle, .attack = 0.02,
                 .release = 0.16, .decay = 1.2, .glide = -0.7, .vibrato = 0.3},
        false);
    // The same timing, glide and vibrato as the note above, so the two stay exactly an octave
    // apart as they bend.
    mix(out, {.start = 0.9, .length = 0.42, .midi = 52.0, .amplitude = 0.15, .wave = Wave::Sine, .attack = 0.02,
                 .release = 0.16, .decay = 1.2, .glide = -0.7, .vibrato = 0.3},
        false);
    normalise(out, -5.0);
    fadeOut(out, 0.02);
    return out;
}

// Exactly one second, tick on the first half and a lower tock on the second, so it loops as a clock.
Samples clockTick()
{
    Samples out(static_cast<std::size_t>(kSampleRate), 0.0);
    Noise noise;
    const std::array<double, 2> pitches = {100.0, 94.0};
    for (std::size_t i = 0; i < pitches.size(); ++i) {
        const double start = 0.5 * static_cast<double>(i);
        // Both bursts draw from the same Noise, so the tock gets different noise from the tick.
        mixNoiseBurst(out, start, 0.6, 0.0025, noise, true);
        mix(out, {.start = start, .length = 0.012, .midi = pitches[i], .amplitude = 0.4, .wave = Wave::Sine,
                     .attack = 0.0008, .release = 0.02, .decay = 120.0},
            true);
    }
    normalise(out, -6.0);
    return out;
}

Samples coinPing()
{
    Samples out(samplesFor(0.4), 0.0);
    mix(out, {.start = 0.0, .length = 0.07, .midi = 83.0, .amplitude = 0.3, .wave = Wave::Bright, .attack = 0.003,
                 .release = 0.02, .decay = 5.0},
        false);
    // Starts 15 ms before the first note has finished its release, so the jump up of five
    // semitones has no gap.
    mix(out, {.start = 0.075, .length = 0.2, .midi = 88.0, .amplitude = 0.3, .wave = Wave::Bright, .attack = 0.003,
                 .release = 0.12, .decay = 9.0},
        false);
    normalise(out, -6.0);
    fadeOut(out, 0.01);
    return out;
}

// A short blast: a noise crack over a low thump that falls in pitch, then a rumbling tail of
// low-passed noise.
Samples grenadeBlast()
{
    Samples out(samplesFor(1.6), 0.0);
    Noise noise;
    mixNoiseBurst(out, 0.0, 1.0, 0.03, noise, false);
    mix(out, {.start = 0.0, .length = 0.25, .midi = 40.0, .amplitude = 0.9, .wave = Wave::Sine, .attack = 0.002,
                 .release = 0.5, .decay = 4.0, .glide = -14.0},
        false);
    double low = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        low += 0.02 * (noise.next() - low);  // a one-pole low pass: rumble, not hiss
        // The filter removes most of the noise's level, and the factor 6 brings it back up. The
        // rumble fades in over 10 ms, leaving the crack clear, and is still at about 1.5% of its
        // envelope after 1.6 s, which the closing fade takes to zero.
        out[i] += 6.0 * low * std::exp(-t * 2.6) * std::min(1.0, t / 0.01);
    }
    normalise(out, -1.0);
    fadeOut(out, 0.2);
    return out;
}

// Fire: a bed of soft low-passed noise with random crackles, two seconds that loop cleanly.
Samples fireCrackle()
{
    Samples out(samplesFor(2.0), 0.0);
    Noise noise;
    double low = 0.0;
    for (double& sample : out) {
        // Moves 5% of the way to each new noise value, against 2% in grenadeBlast(), so more of
        // the higher frequencies remain.
        low += 0.05 * (noise.next() - low);
        sample += 1.5 * low;
    }
    for (int i = 0; i < 38; ++i) {
        // Maps the noise range to a start between 0 and 2 s. The start, the amplitude and the
        // burst itself all draw from one sequence, so reordering these draws changes every later
        // crackle.
        const double start = 2.0 * (0.5 + 0.5 * noise.next());
        // Amplitudes fall between 0.25 and 0.5. A burst lasts 32 ms, so one starting in the last
        // 32 ms wraps to the beginning.
        mixNoiseBurst(out, start, 0.25 + 0.25 * (0.5 + 0.5 * noise.next()), 0.004, noise, true);
    }
    normalise(out, -6.0);
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: gen_sounds <output folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    // The error_code overload reports failure through its argument instead of throwing, and a
    // folder that already exists is not an error.
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "gen_sounds: cannot create " << folder.string() << ": " << error.message() << "\n";
        return 1;
    }
    // Every sound is synthesised in memory before the first file is opened.
    const std::vector<std::pair<std::string, Samples>> sounds = {
        {"button.wav", buttonClick()},   {"music_menu.wav", menuMusic()}, {"music_gameplay.wav", gameplayMusic()},
        {"win.wav", winJingle()},        {"fail.wav", failMotif()},       {"tick.wav", clockTick()},
        {"coin.wav", coinPing()},        {"Grenade6Short.wav", grenadeBlast()}, {"fire3.wav", fireCrackle()},
    };
    // Stops at the first failure with exit code 1; files already written stay in the folder.
    for (const auto& [name, samples] : sounds)
        if (!writeWav(folder / name, samples))
            return 1;
    return 0;
}
