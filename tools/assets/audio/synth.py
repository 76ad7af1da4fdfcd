"""A very small synthesiser: tones, noise, envelopes, one-pole filters and seamless loops, in pure
Python so the clips need nothing but the encoder. All randomness comes from seeded generators."""

import math
import random
import struct
import wave

RATE = 44100


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def envelope(n, attack=0.005, decay=None, release=0.005):
    """Linear attack, optional exponential decay (time constant in seconds), linear release at the
    end so that every sound ends at exactly zero."""
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    out = []
    for i in range(n):
        g = min(1.0, i / a)
        if decay:
            g *= math.exp(-max(0, i - a) / (decay * RATE))
        if i >= n - r:
            g *= (n - 1 - i) / r
        out.append(g)
    return out


def polyblep(t, dt):
    """Smooths the jump of a saw or square wave over one sample, which keeps its harmonics from
    folding back as audible aliasing."""
    if t < dt:
        t /= dt
        return t + t - t * t - 1.0
    if t > 1.0 - dt:
        t = (t - 1.0) / dt
        return t * t + t + t + 1.0
    return 0.0


def oscillator(kind, phase, dt):
    p = phase % 1.0
    if kind == "sine":
        return math.sin(2 * math.pi * p)
    if kind == "square":
        naive = 1.0 if p < 0.5 else -1.0
        return naive + polyblep(p, dt) - polyblep((p + 0.5) % 1.0, dt)
    if kind == "saw":
        return 2.0 * p - 1.0 - polyblep(p, dt)
    if kind == "triangle":
        return 4.0 * p - 1.0 if p < 0.5 else 3.0 - 4.0 * p
    raise ValueError(kind)


def tone(freq, seconds, kind="sine", volume=0.5, to_freq=None, attack=0.005, decay=None, release=0.01,
         vibrato=0.0, vibrato_rate=5.0):
    n = int(seconds * RATE)
    env = envelope(n, attack, decay, release)
    out = []
    phase = 0.0
    end = to_freq or freq
    for i in range(n):
        t = i / n
        f = freq * (end / freq) ** t
        if vibrato:
            f *= 1.0 + vibrato * math.sin(2 * math.pi * vibrato_rate * i / RATE)
        phase += f / RATE
        out.append(oscillator(kind, phase, f / RATE) * env[i] * volume)
    return out


def noise(seconds, seed, volume=0.5, attack=0.002, decay=None, release=0.01):
    rng = random.Random(seed)
    n = int(seconds * RATE)
    env = envelope(n, attack, decay, release)
    return [(rng.random() * 2 - 1) * env[i] * volume for i in range(n)]


def lowpass(samples, cutoff):
    a = 1.0 - math.exp(-2 * math.pi * cutoff / RATE)
    y = 0.0
    out = []
    for x in samples:
        y += a * (x - y)
        out.append(y)
    return out


def highpass(samples, cutoff):
    low = lowpass(samples, cutoff)
    return [x - l for x, l in zip(samples, low)]


def bandpass(samples, low_cut, high_cut):
    return highpass(lowpass(samples, high_cut), low_cut)


def gain(samples, factor):
    return [x * factor for x in samples]


def modulate(samples, rate, depth, phase=0.0):
    """Slow amplitude movement (chatter, breathing)."""
    return [x * (1.0 - depth * 0.5 * (1 + math.sin(2 * math.pi * (rate * i / RATE + phase)))) for i, x in enumerate(samples)]


class Track:
    """A clip being assembled: sounds are added at a time; in a loop, a sound that runs past the
    end continues at the start, so the loop has no seam."""

    def __init__(self, seconds, loop=False):
        self.samples = [0.0] * int(seconds * RATE)
        self.loop = loop

    def add(self, at, sound):
        start = int(at * RATE)
        n = len(self.samples)
        for i, x in enumerate(sound):
            j = start + i
            if j >= n:
                if not self.loop:
                    break
                j %= n
            self.samples[j] += x

    def add_bed(self, make, crossfade):
        """A continuous sound (noise, hum) made a little longer than the loop; its end is
        crossfaded into its start so the loop repeats without a click."""
        n = len(self.samples)
        x = int(crossfade * RATE)
        bed = make(n + x)
        for i in range(n):
            s = bed[i]
            if i < x:
                w = i / x
                s = s * w + bed[n + i] * (1.0 - w)
            self.samples[i] += s


def normalise(samples, peak):
    top = max(1e-9, max(abs(x) for x in samples))
    return [x * peak / top for x in samples]


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(round(x * 32767))))) for x in samples))
