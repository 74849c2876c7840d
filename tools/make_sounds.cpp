// Makes the game's sound files: sound1.wav to sound7.wav and gunshot.wav,
// synthesized from noise, filters, envelopes and a few notes.
//
//   quorvale-make-sounds DIR
//
// The same files come out of every run (the noise has a fixed seed).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "sound/WavWriter.h"

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Signal = std::vector<float>;

Signal silence(double seconds) { return Signal(static_cast<std::size_t>(seconds * kRate), 0.0f); }
double timeOf(std::size_t i) { return static_cast<double>(i) / kRate; }

// A small, fixed pseudo-random source.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
    // Uniform in [0, 1).
    double uniform() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return (state_ >> 8) * (1.0 / 16777216.0);
    }
    double white() { return uniform() * 2.0 - 1.0; }
    double between(double lo, double hi) { return lo + (hi - lo) * uniform(); }

private:
    std::uint32_t state_;
};

// A second-order filter (the usual audio cookbook forms).
class Biquad {
public:
    static Biquad lowpass(double f, double q = 0.707) { return make(f, q, 0); }
    static Biquad highpass(double f, double q = 0.707) { return make(f, q, 1); }
    static Biquad bandpass(double f, double q) { return make(f, q, 2); }

    double operator()(double x) {
        double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }
    // Moves the corner or centre without losing the filter's state.
    void retune(double f, double q) {
        Biquad b = make(f, q, type_);
        b0_ = b.b0_, b1_ = b.b1_, b2_ = b.b2_, a1_ = b.a1_, a2_ = b.a2_;
    }

private:
    static Biquad make(double f, double q, int type) {
        f = std::clamp(f, 10.0, kRate * 0.45);
        double w = 2 * kPi * f / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
        double a0 = 1 + alpha;
        Biquad b;
        b.type_ = type;
        if (type == 0) {
            b.b0_ = (1 - c) / 2, b.b1_ = 1 - c, b.b2_ = (1 - c) / 2;
        } else if (type == 1) {
            b.b0_ = (1 + c) / 2, b.b1_ = -(1 + c), b.b2_ = (1 + c) / 2;
        } else {
            b.b0_ = alpha, b.b1_ = 0, b.b2_ = -alpha;
        }
        b.a1_ = -2 * c;
        b.a2_ = 1 - alpha;
        b.b0_ /= a0, b.b1_ /= a0, b.b2_ /= a0, b.a1_ /= a0, b.a2_ /= a0;
        return b;
    }
    int type_ = 0;
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Smooth rise and fall between 0 and 1.
double smooth(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

// 1 inside [start, end], with soft edges of the given lengths.
double gate(double t, double start, double end, double rise, double fall) {
    if (t < start || t > end) return 0;
    return smooth((t - start) / rise) * smooth((end - t) / fall);
}

void addAt(Signal& into, const Signal& what, double at, double gain = 1.0) {
    std::size_t offset = static_cast<std::size_t>(at * kRate);
    for (std::size_t i = 0; i < what.size() && offset + i < into.size(); ++i) into[offset + i] += what[i] * gain;
}

// Scales to the given peak and softens the first and last milliseconds.
void finish(Signal& s, double peak, double fadeIn = 0.01, double fadeOut = 0.05) {
    float most = 0;
    for (float v : s) most = std::max(most, std::abs(v));
    if (most > 0) {
        for (float& v : s) v = static_cast<float>(v / most * peak);
    }
    const double length = timeOf(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        double t = timeOf(i);
        s[i] *= static_cast<float>(smooth(t / fadeIn) * smooth((length - t) / fadeOut));
    }
}

// A small room: a few feedback delays and two diffusers.
Signal reverb(const Signal& dry, double wet, double decay) {
    const int combs[] = {1116, 1188, 1277, 1356};
    const int allpasses[] = {225, 556};
    Signal out(dry.size(), 0.0f);
    for (int length : combs) {
        int n = length * kRate / 44100;
        std::vector<double> line(static_cast<std::size_t>(n), 0.0);
        std::size_t p = 0;
        double damp = 0;
        for (std::size_t i = 0; i < dry.size(); ++i) {
            double y = line[p];
            damp = y * 0.6 + damp * 0.4;
            line[p] = dry[i] + damp * decay;
            p = (p + 1) % line.size();
            out[i] += static_cast<float>(y / 4);
        }
    }
    for (int length : allpasses) {
        int n = length * kRate / 44100;
        std::vector<double> line(static_cast<std::size_t>(n), 0.0);
        std::size_t p = 0;
        for (float& v : out) {
            double buffered = line[p];
            double x = v;
            line[p] = x + buffered * 0.5;
            v = static_cast<float>(buffered - x);
            p = (p + 1) % line.size();
        }
    }
    Signal mixed(dry.size());
    for (std::size_t i = 0; i < dry.size(); ++i) mixed[i] = static_cast<float>(dry[i] * (1 - wet) + out[i] * wet);
    return mixed;
}

// People talking far off: voiced syllables with wandering vowels, several
// speakers at once, softened by the distance.
Signal crowd(double seconds, int speakers, std::uint32_t seed) {
    Signal out = silence(seconds);
    Noise rnd(seed);
    const double vowels[][2] = {{800, 1200}, {400, 2000}, {300, 2300}, {500, 900}, {350, 800}, {650, 1700}};
    for (int s = 0; s < speakers; ++s) {
        double pitch = rnd.between(95, 230);
        double gain = rnd.between(0.4, 1.0);
        Biquad f1 = Biquad::bandpass(500, 5), f2 = Biquad::bandpass(1500, 6);
        Biquad distance = Biquad::lowpass(rnd.between(1400, 2600));
        double phase = 0, syllableEnd = rnd.between(0, 0.4), syllableStart = 0, syllableLength = 0.2;
        bool talking = false;
        double f1Hz = 500, f2Hz = 1500, aimF1 = 500, aimF2 = 1500, bend = 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            double t = timeOf(i);
            if (t >= syllableEnd) {
                talking = rnd.uniform() < 0.8;  // now and then a pause
                syllableStart = t;
                syllableLength = rnd.between(0.09, 0.26);
                syllableEnd = t + syllableLength + (talking ? 0 : rnd.between(0.05, 0.3));
                const double* v = vowels[static_cast<int>(rnd.uniform() * 6)];
                aimF1 = v[0] * rnd.between(0.9, 1.1);
                aimF2 = v[1] * rnd.between(0.9, 1.1);
                bend = rnd.between(-0.25, 0.2);
            }
            f1Hz += (aimF1 - f1Hz) * 0.002;
            f2Hz += (aimF2 - f2Hz) * 0.002;
            if (i % 64 == 0) {
                f1.retune(f1Hz, 5);
                f2.retune(f2Hz, 6);
            }
            double within = (t - syllableStart) / syllableLength;
            double envelope = talking ? std::sin(kPi * std::clamp(within, 0.0, 1.0)) : 0;
            double hz = pitch * (1 + bend * within) * (1 + 0.01 * rnd.white());
            phase += hz / kRate;
            if (phase >= 1) phase -= 1;
            double glottal = (phase < 0.4 ? std::sin(kPi * phase / 0.4) : 0) + 0.15 * rnd.white();
            double voice = f1(glottal) + 0.6 * f2(glottal);
            out[i] += static_cast<float>(distance(voice * envelope * gain));
        }
    }
    return out;
}

// A bell-like tone: a few inharmonic partials dying away.
Signal bell(double hz, double seconds, double decay) {
    Signal out = silence(seconds);
    const double partials[][3] = {{1.0, 1.0, 1.0}, {2.0, 0.35, 1.6}, {3.01, 0.12, 2.4}, {4.2, 0.05, 3.5}};
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = timeOf(i), v = 0;
        for (const auto& p : partials) v += p[1] * std::sin(2 * kPi * hz * p[0] * t) * std::exp(-t * p[2] / decay);
        out[i] = static_cast<float>(v * smooth(t / 0.004));
    }
    return out;
}

// Low, steady noise of a place: road, hall or cabin.
Signal rumble(double seconds, double corner, std::uint32_t seed) {
    Signal out = silence(seconds);
    Noise rnd(seed);
    Biquad lp = Biquad::lowpass(corner), lp2 = Biquad::lowpass(corner);
    double brown = 0;
    for (float& v : out) {
        brown = brown * 0.995 + rnd.white() * 0.1;
        v = static_cast<float>(lp2(lp(brown + 0.3 * rnd.white())));
    }
    return out;
}

// --- The sounds ----------------------------------------------------------------

// Arrival at a busy airport: the hall's murmur, rolling suitcases, heels, a
// jet far off and the chime before an announcement.
Signal airportArrival() {
    const double length = 4.0;
    Signal out = silence(length);
    addAt(out, crowd(length, 9, 11), 0, 1.0);
    addAt(out, rumble(length, 300, 12), 0, 2.0);

    Noise rnd(13);
    // Suitcase wheels over the joints of the floor tiles.
    for (double start : {0.3, 2.1}) {
        Signal wheels = silence(1.6);
        Biquad body = Biquad::bandpass(180, 1.5), click = Biquad::bandpass(2500, 3);
        double nextJoint = 0;
        for (std::size_t i = 0; i < wheels.size(); ++i) {
            double t = timeOf(i);
            double impulse = 0;
            if (t >= nextJoint) {
                impulse = 1;
                nextJoint = t + rnd.between(0.14, 0.17);
            }
            double roll = body(rnd.white()) * 0.6 + click(impulse * 8);
            wheels[i] = static_cast<float>(roll * gate(t, 0, 1.6, 0.4, 0.5));
        }
        addAt(out, wheels, start, 0.5);
    }
    // Heels on a hard floor.
    Biquad heelTone = Biquad::bandpass(1800, 2);
    Signal heels = silence(length);
    for (double step = 0.2; step < length; step += rnd.between(0.45, 0.55)) {
        std::size_t at = static_cast<std::size_t>(step * kRate);
        for (std::size_t k = 0; k < 600 && at + k < heels.size(); ++k) {
            heels[at + k] += static_cast<float>(rnd.white() * std::exp(-timeOf(k) / 0.006));
        }
    }
    for (float& v : heels) v = static_cast<float>(heelTone(v));
    addAt(out, heels, 0, 0.8);
    // A jet taxiing outside, behind the glass.
    Signal jet = silence(length);
    Biquad jetLp = Biquad::lowpass(500);
    for (std::size_t i = 0; i < jet.size(); ++i) {
        double t = timeOf(i);
        jet[i] = static_cast<float>(jetLp(rnd.white()) * (0.3 + 0.7 * smooth(t / length)) +
                                    0.05 * std::sin(2 * kPi * (3100 + 40 * t) * t));
    }
    addAt(out, jet, 0, 0.35);
    // The chime before an announcement.
    addAt(out, bell(784, 1.6, 0.9), 1.2, 0.5);
    addAt(out, bell(659, 1.6, 0.9), 1.55, 0.5);
    addAt(out, bell(523, 1.9, 1.1), 1.9, 0.5);
    out = reverb(out, 0.35, 0.8);
    finish(out, 0.8, 0.35, 0.6);
    return out;
}

// A street: traffic, a car going by, a horn and people walking past.
Signal street() {
    const double length = 3.5;
    Signal out = silence(length);
    addAt(out, rumble(length, 180, 21), 0, 3.0);
    addAt(out, crowd(length, 3, 22), 0, 0.5);

    Noise rnd(23);
    // The car: engine harmonics and tyre noise, rising and falling as it
    // passes, its pitch dropping as it goes away.
    Signal car = silence(length);
    Biquad tyres = Biquad::bandpass(700, 0.8), engineLp = Biquad::lowpass(900);
    double phase = 0;
    for (std::size_t i = 0; i < car.size(); ++i) {
        double t = timeOf(i);
        double closeness = 1 / (1 + std::pow((t - 1.5) / 0.45, 2));
        double doppler = 1 + 0.08 * std::tanh((1.5 - t) / 0.35);
        phase += 85 * doppler / kRate;
        phase -= std::floor(phase);
        double engine = engineLp(2 * phase - 1);
        car[i] = static_cast<float>((engine * 0.7 + tyres(rnd.white()) * 0.9) * closeness);
    }
    addAt(out, car, 0, 1.0);
    // Two short blasts of a horn.
    for (double start : {2.35, 2.62}) {
        Signal horn = silence(0.2);
        Biquad hornLp = Biquad::lowpass(2200);
        for (std::size_t i = 0; i < horn.size(); ++i) {
            double t = timeOf(i);
            double square = (std::sin(2 * kPi * 410 * t) > 0 ? 1 : -1) + (std::sin(2 * kPi * 515 * t) > 0 ? 1 : -1);
            horn[i] = static_cast<float>(hornLp(square * 0.5) * gate(t, 0, 0.2, 0.01, 0.03));
        }
        addAt(out, horn, start, 0.35);
    }
    out = reverb(out, 0.15, 0.6);
    finish(out, 0.8, 0.3, 0.5);
    return out;
}

// A taxi starting: the starter cranks, the engine catches, revs and settles.
Signal taxiStarting() {
    const double length = 3.2;
    Signal out = silence(length);
    Noise rnd(31);

    // The starter motor, labouring against each compression.
    Signal starter = silence(1.1);
    Biquad starterLp = Biquad::lowpass(1200);
    double phase = 0;
    for (std::size_t i = 0; i < starter.size(); ++i) {
        double t = timeOf(i);
        double stroke = 0.5 + 0.5 * std::sin(2 * kPi * 7.5 * t);
        phase += (150 + 50 * stroke) / kRate;
        phase -= std::floor(phase);
        double whine = (2 * phase - 1) * (0.5 + 0.5 * stroke) + 0.3 * rnd.white() * stroke;
        starter[i] = static_cast<float>(starterLp(whine) * gate(t, 0, 1.1, 0.05, 0.2));
    }
    addAt(out, starter, 0.1, 0.5);

    // The engine: one low thump per firing, faster as it revs.
    Signal engine = silence(length);
    Biquad thumpLp = Biquad::lowpass(700), exhaust = Biquad::bandpass(120, 1.2), pop = Biquad::bandpass(600, 1.0);
    double firing = 0, ring = 0, ringPhase = 0;
    for (std::size_t i = 0; i < engine.size(); ++i) {
        double t = timeOf(i);
        if (t < 1.0) continue;
        double rate;  // firings per second
        if (t < 1.4) {
            rate = 12 + 40 * smooth((t - 1.0) / 0.4);  // catches and flares
        } else if (t < 2.0) {
            rate = 52 - 24 * smooth((t - 1.4) / 0.6);  // settles to idle
        } else {
            rate = 28 + 30 * smooth((t - 2.2) / 0.7);  // pulls away
        }
        firing += rate / kRate;
        if (firing >= 1) {
            firing -= 1;
            ring = rnd.between(0.7, 1.0);
            ringPhase = 0;
        }
        ringPhase += 70.0 / kRate;
        double thump = ring * std::sin(2 * kPi * ringPhase);
        ring *= std::exp(-1.0 / (0.025 * kRate));
        // The bark of the exhaust at each firing.
        double bark = pop(rnd.white()) * ring * ring * 1.2;
        double loud = 0.6 + 0.4 * smooth((t - 2.2) / 0.7);
        engine[i] = static_cast<float>((thumpLp(thump) + bark + exhaust(rnd.white()) * (0.2 + 0.4 * ring)) * loud);
    }
    addAt(out, engine, 0, 1.0);
    finish(out, 0.85, 0.02, 0.5);
    return out;
}

// The ending: a short theme that starts in the minor and ends in the major.
Signal endingMusic() {
    const double beat = 60.0 / 140;
    struct Note {
        double at, beats, midi;
    };
    auto hz = [](double midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12); };
    const Note melody[] = {{0, 1, 76},   {1, 1, 81},   {2, 0.5, 79}, {2.5, 0.5, 77}, {3, 1, 76},
                           {4, 1, 74},   {5, 0.5, 76}, {5.5, 0.5, 77}, {6, 2, 76},  {8, 0.5, 77},
                           {8.5, 0.5, 76}, {9, 1, 74}, {10, 3, 81}};
    const Note chords[] = {{0, 4, 57}, {4, 2, 62}, {6, 2, 64}, {8, 1, 65}, {9, 1, 64}, {10, 3, 57}};
    // Chord tones above each root: minor, minor, major, major, dominant seventh, major.
    const std::vector<std::vector<int>> shapes = {{0, 3, 7, 12}, {0, 3, 7, 12}, {0, 4, 7, 12},
                                                  {0, 4, 7, 12}, {0, 4, 7, 10}, {0, 4, 7, 12}};
    const double length = 13 * beat + 0.8;
    Signal out = silence(length);

    // Lead: a soft electric-piano tone with a little vibrato.
    for (const Note& n : melody) {
        Signal tone = silence(n.beats * beat + 0.6);
        double f = hz(n.midi);
        for (std::size_t i = 0; i < tone.size(); ++i) {
            double t = timeOf(i);
            double vib = 1 + 0.004 * std::sin(2 * kPi * 5.5 * t) * smooth(t / 0.3);
            double x = 2 * kPi * f * vib * t;
            double v = std::sin(x + 0.8 * std::sin(x) * std::exp(-t * 4)) + 0.25 * std::sin(2 * x);
            tone[i] = static_cast<float>(v * smooth(t / 0.01) * std::exp(-t * 1.2) *
                                         smooth((n.beats * beat + 0.5 - t) / 0.15));
        }
        addAt(out, tone, n.at * beat, 0.45);
    }
    // Pad: detuned saw waves through a soft filter.
    for (std::size_t c = 0; c < std::size(chords); ++c) {
        const Note& n = chords[c];
        double seconds = n.beats * beat + 0.4;
        Signal pad = silence(seconds);
        for (int step : shapes[c]) {
            double f = hz(n.midi + step);
            Biquad lp = Biquad::lowpass(1400);
            for (std::size_t i = 0; i < pad.size(); ++i) {
                double t = timeOf(i);
                double a = std::fmod(f * 1.003 * t, 1.0), b = std::fmod(f * 0.997 * t, 1.0);
                pad[i] += static_cast<float>(lp((a + b - 1.0)) * 0.22);
            }
        }
        for (std::size_t i = 0; i < pad.size(); ++i) {
            pad[i] *= static_cast<float>(gate(timeOf(i), 0, seconds, 0.12, 0.35));
        }
        addAt(out, pad, n.at * beat, 0.35);
        // Bass: the root, plucked.
        Signal bass = silence(seconds);
        double f = hz(n.midi - 12);
        for (std::size_t i = 0; i < bass.size(); ++i) {
            double t = timeOf(i);
            double v = std::sin(2 * kPi * f * t) + 0.3 * std::sin(4 * kPi * f * t);
            bass[i] = static_cast<float>(v * std::exp(-t * 1.5) * gate(t, 0, seconds, 0.005, 0.2));
        }
        addAt(out, bass, n.at * beat, 0.5);
    }
    out = reverb(out, 0.3, 0.82);
    finish(out, 0.8, 0.01, 0.8);
    return out;
}

// The cabin's two-tone chime, over the hum of the engines.
Signal cabinChime() {
    const double length = 2.0;
    Signal out = silence(length);
    addAt(out, rumble(length, 250, 51), 0, 0.6);
    addAt(out, bell(659.3, 1.4, 0.8), 0.1, 1.0);
    addAt(out, bell(523.3, 1.5, 0.9), 0.55, 1.0);
    out = reverb(out, 0.2, 0.7);
    finish(out, 0.75, 0.05, 0.4);
    return out;
}

// A couch dragged over a wooden floor in three heaves: the legs judder and
// scrape, and land with a thud between the heaves.
Signal couchDragged() {
    const double length = 2.4;
    Signal out = silence(length);
    Noise rnd(61);
    const double heaves[][2] = {{0.05, 0.6}, {0.8, 1.45}, {1.65, 2.25}};
    for (const auto& h : heaves) {
        double seconds = h[1] - h[0];
        Signal scrape = silence(seconds);
        Biquad wood = Biquad::bandpass(260, 3), grit = Biquad::bandpass(1100, 1.2), body = Biquad::lowpass(400);
        double nextSlip = 0;
        for (std::size_t i = 0; i < scrape.size(); ++i) {
            double t = timeOf(i);
            double slip = 0;
            if (t >= nextSlip) {
                slip = rnd.between(0.6, 1.0);
                nextSlip = t + 1 / rnd.between(28, 45);  // stick, then slip
            }
            double v = wood(slip * 6) + grit(rnd.white()) * 0.35 + body(rnd.white()) * 0.3;
            scrape[i] = static_cast<float>(v * gate(t, 0, seconds, 0.06, 0.08));
        }
        addAt(out, scrape, h[0], 1.0);
        // The thud of the legs set down.
        Signal thud = silence(0.25);
        for (std::size_t i = 0; i < thud.size(); ++i) {
            double t = timeOf(i);
            thud[i] = static_cast<float>(std::sin(2 * kPi * (75 - 30 * t) * t) * std::exp(-t / 0.05));
        }
        addAt(out, thud, h[1], 0.8);
    }
    out = reverb(out, 0.15, 0.6);
    finish(out, 0.85, 0.01, 0.15);
    return out;
}

// The way back into the airport: a jet taking off overhead, the hall's murmur
// underneath.
Signal airportReturn() {
    const double length = 3.6;
    Signal out = silence(length);
    addAt(out, crowd(length, 6, 71), 0, 0.7);
    Noise rnd(72);
    Signal jet = silence(length);
    Biquad roar = Biquad::lowpass(300), roar2 = Biquad::lowpass(300);
    double whinePhase = 0, brown = 0;
    for (std::size_t i = 0; i < jet.size(); ++i) {
        double t = timeOf(i);
        double closeness = 1 / (1 + std::pow((t - 1.6) / 0.7, 2));
        if (i % 32 == 0) {
            roar.retune(250 + 1800 * closeness, 0.7);
            roar2.retune(250 + 1800 * closeness, 0.7);
        }
        brown = brown * 0.99 + rnd.white() * 0.2;
        double doppler = 1 + 0.12 * std::tanh((1.6 - t) / 0.4);
        whinePhase += 2600 * doppler / kRate;
        whinePhase -= std::floor(whinePhase);
        double v = roar2(roar(rnd.white() + brown)) * 1.5 + 0.06 * std::sin(2 * kPi * whinePhase) * closeness;
        jet[i] = static_cast<float>(v * closeness);
    }
    addAt(out, jet, 0, 1.0);
    out = reverb(out, 0.25, 0.75);
    finish(out, 0.8, 0.3, 0.6);
    return out;
}

// A pistol shot in a room: the crack, the blast, and the walls answering.
Signal gunshot() {
    const double length = 0.8;
    Signal out = silence(length);
    Noise rnd(81);
    Biquad crackHp = Biquad::highpass(1500), blastLp = Biquad::lowpass(2500);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = timeOf(i);
        double attack = smooth(t / 0.0006);
        double crack = crackHp(rnd.white()) * std::exp(-t / 0.007);
        double blast = blastLp(rnd.white()) * std::exp(-t / 0.045);
        phase += (45 + 130 * std::exp(-t / 0.02)) / kRate;
        double thump = std::sin(2 * kPi * phase) * std::exp(-t / 0.07);
        out[i] = static_cast<float>(std::tanh(3 * attack * (crack * 1.2 + blast + thump * 0.9)));
    }
    // A slap back from the far wall.
    Signal echo = out;
    addAt(out, echo, 0.085, 0.25);
    out = reverb(out, 0.3, 0.78);
    finish(out, 0.95, 0.0005, 0.2);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::pair<const char*, std::function<Signal()>> sounds[] = {
        {"sound1.wav", street},       {"sound2.wav", taxiStarting}, {"sound3.wav", endingMusic},
        {"sound4.wav", airportArrival}, {"sound5.wav", cabinChime}, {"sound6.wav", couchDragged},
        {"sound7.wav", airportReturn}, {"gunshot.wav", gunshot},
    };
    for (const auto& [name, make] : sounds) {
        const std::string path = (dir / name).string();
        if (!sound::writeFile(path, sound::makeWav(make(), kRate))) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
