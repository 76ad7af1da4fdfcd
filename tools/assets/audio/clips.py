"""Every clip of the game: short effects and presenter voices (Sounds/), the theme and the scene
ambience loops (Music/). One row per clip in CLIPS at the end of the file."""

import random

from synth import RATE, Track, bandpass, gain, highpass, lowpass, modulate, noise, silence, tone


def note(name):
    """Frequency of a note such as "A4" or "C#5"."""
    names = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2, "G#": -1, "A": 0, "A#": 1, "B": 2}
    pitch, octave = name[:-1], int(name[-1])
    return 440.0 * 2 ** ((names[pitch] + (octave - 4) * 12) / 12)


def sequence(notes, step, kind="triangle", volume=0.5, decay=0.12, length=None, gap=0.0):
    track = Track(step * len(notes) + (length or step) + 0.05)
    for i, n in enumerate(notes):
        if n:
            track.add(i * step + gap, tone(note(n), length or step, kind, volume, decay=decay))
    return track.samples


def soften(samples, cutoff):
    """Two one-pole low-passes: takes the fizz off saw, square and noise sounds."""
    return lowpass(lowpass(samples, cutoff), cutoff)


def mix(*parts):
    n = max(len(p) for p in parts)
    return [sum(p[i] for p in parts if i < len(p)) for i in range(n)]


def after(seconds, samples):
    return silence(seconds) + samples


# -- effects -------------------------------------------------------------------------------------

def ui_click1():
    return mix(tone(1800, 0.035, "sine", 0.6, to_freq=1200, decay=0.01), gain(highpass(noise(0.02, 1, decay=0.004), 2000), 0.3))


def ui_keyboard_click_short():
    return lowpass(highpass(noise(0.04, 2, 0.9, decay=0.008), 900), 5000) + silence(0.01)


def ui_pause2():
    return tone(880, 0.12, "sine", 0.5, decay=0.08) + tone(660, 0.18, "sine", 0.5, decay=0.1)


def ui_buy():
    return mix(tone(1319, 0.3, "triangle", 0.4, decay=0.1), after(0.08, tone(1760, 0.35, "triangle", 0.4, decay=0.12)),
               gain(highpass(noise(0.05, 3, decay=0.015), 3000), 0.25))


def ui_acquiremoney():
    return tone(988, 0.08, "square", 0.25, decay=0.05) + tone(1319, 0.35, "square", 0.25, decay=0.12)


def fx_programfinished():
    return sequence(["C5", "E5", "G5", "C6"], 0.1, "triangle", 0.5, decay=0.2, length=0.4)


def fx_levelup2():
    rise = sequence(["G4", "C5", "E5", "G5", "C6", "E6"], 0.08, "square", 0.18, decay=0.15, length=0.3)
    chord = mix(*[after(0.5, tone(note(n), 0.8, "triangle", 0.25, decay=0.35)) for n in ("C5", "E5", "G5", "C6")])
    return soften(mix(rise, chord), 6000)


def fx_health_low():
    beat = lowpass(tone(60, 0.16, "sine", 0.9, to_freq=45, decay=0.06), 400)
    return beat + silence(0.08) + gain(beat, 0.8) + silence(0.35)


def fx_rest():
    return sequence(["E6", "C6", "G5", "E5"], 0.12, "sine", 0.45, decay=0.3, length=0.5)


def fx_rest2():
    whoosh = gain(soften(highpass(noise(0.3, 4, attack=0.15, release=0.1), 500), 2500), 1.2)
    return mix(whoosh, after(0.22, tone(1568, 0.5, "sine", 0.45, decay=0.2)), after(0.22, tone(2349, 0.4, "sine", 0.2, decay=0.12)))


def fx_sleep1():
    breath = modulate(lowpass(noise(1.4, 5, 0.8, attack=0.3, release=0.4), 500), 0.9, 0.9)
    hum = tone(196, 1.4, "sine", 0.12, to_freq=147, attack=0.3, release=0.4)
    return mix(breath, hum)


def fx_eat():
    rng = random.Random(6)
    track = Track(0.5)
    for i in range(4):
        track.add(i * 0.11 + rng.random() * 0.02, highpass(noise(0.06, 10 + i, 0.9, decay=0.015), 700))
    return soften(track.samples, 3500)


def fx_job_get():
    return mix(tone(note("E5"), 0.45, "sine", 0.5, decay=0.18), after(0.15, tone(note("A5"), 0.5, "sine", 0.5, decay=0.2)))


def fx_game_win():
    lead = sequence(["C5", "E5", "G5", None, "E5", "G5"], 0.11, "square", 0.2, decay=0.1, length=0.2)
    chord = mix(*[after(0.66, tone(note(n), 0.9, "triangle", 0.28, decay=0.4)) for n in ("C5", "E5", "G5", "C6")])
    return mix(lead, chord)


def fx_game_win2():
    return mix(sequence(["G5", "C6", "E6"], 0.09, "triangle", 0.45, decay=0.2, length=0.5),
               after(0.27, tone(note("G6"), 0.5, "sine", 0.25, decay=0.2)))


def fx_game_lose():
    return soften(tone(note("G4"), 0.25, "saw", 0.25, decay=0.2, vibrato=0.01) + tone(note("F#4"), 0.25, "saw", 0.25, decay=0.2, vibrato=0.01) +
            tone(note("F4"), 0.6, "saw", 0.25, to_freq=note("D4"), decay=0.4, vibrato=0.015), 1800)


def fx_errorcode1():
    return lowpass(tone(150, 0.25, "square", 0.5, release=0.03), 2500)


def fx_errorcode2():
    buzz = lowpass(tone(120, 0.14, "square", 0.5, release=0.02), 2200)
    return buzz + silence(0.06) + buzz


def voice(base, seed, syllables=7):
    """Babble of a presenter: short vowel-like syllables around the presenter's pitch."""
    rng = random.Random(seed)
    out = []
    for _ in range(syllables):
        pitch = base * (0.85 + rng.random() * 0.4)
        length = 0.07 + rng.random() * 0.06
        formant = 600 + rng.random() * 900
        syllable = highpass(soften(tone(pitch, length, "saw", 0.8, to_freq=pitch * (0.9 + rng.random() * 0.2),
                                        attack=0.01, release=0.02, vibrato=0.02, vibrato_rate=7), formant), 120)
        out += syllable + silence(0.02 + rng.random() * 0.03)
    return out


# -- music and ambience ---------------------------------------------------------------------------

def devtheme():
    """Sixteen bars at 100 beats a minute: an intro, the tune, a bridge and the tune again."""
    bpm = 100.0
    beat = 60.0 / bpm
    verse = [("A2", ["A3", "C4", "E4"]), ("F2", ["F3", "A3", "C4"]), ("C3", ["C4", "E4", "G4"]), ("G2", ["G3", "B3", "D4"])]
    bridge = [("F2", ["F3", "A3", "C4"]), ("G2", ["G3", "B3", "D4"]), ("E2", ["E3", "G3", "B3"]), ("A2", ["A3", "C4", "E4"])]
    chords = verse * 2 + bridge + verse
    tune = ["E5", None, "C5", "D5", "E5", None, "G5", None, "F5", None, "E5", "C5", "A4", None, None, None,
            "G4", None, "C5", "E5", "G5", None, "E5", None, "D5", None, "B4", "G4", "D5", None, None, None]
    bridge_tune = ["A4", None, "C5", None, "F5", None, "E5", "D5", "B4", None, "D5", None, "G5", None, "F5", "E5",
                   "G4", None, "B4", None, "E5", None, "D5", "B4", "C5", None, "A4", None, "E4", None, None, None]
    melody = [None] * 32 + tune + bridge_tune + tune
    track = Track(len(chords) * 4 * beat, loop=True)
    arp_order = [0, 1, 2, 1, 0, 2, 1, 2]
    for bar, (root, triad) in enumerate(chords):
        t0 = bar * 4 * beat
        for k in range(8):
            track.add(t0 + k * beat / 2, lowpass(tone(note(root), beat / 2 * 0.9, "square", 0.16, decay=0.15), 900))
        for k in range(16):
            n = triad[arp_order[k % 8]]
            octave_up = n[:-1] + str(int(n[-1]) + 1)
            track.add(t0 + k * beat / 4, tone(note(octave_up), beat / 4 * 0.95, "triangle", 0.09, decay=0.08))
        for n in triad:
            track.add(t0, tone(note(n), 4 * beat * 0.98, "sine", 0.05, attack=0.3, release=0.5))
        for k in range(8):
            m = melody[bar * 8 + k]
            if m:
                track.add(t0 + k * beat / 2, tone(note(m), beat / 2 * 0.95, "square", 0.06, decay=0.2, vibrato=0.004))
        if bar % 2 == 1:
            for k in (1, 3):
                track.add(t0 + k * beat, gain(highpass(noise(0.08, 100 + bar * 4 + k, decay=0.03), 2500), 0.12))
    return track.samples


def ambience(seconds, bed, events=(), crossfade=1.0):
    track = Track(seconds, loop=True)
    track.add_bed(bed, crossfade)
    for at, sound in events:
        track.add(at, sound)
    return track.samples


def room_tone(seed, cutoff, volume):
    return lambda n: gain(lowpass(lowpass(noise(n / RATE, seed, 1.0, attack=0.0, release=0.0), cutoff), cutoff), volume)


def murmur(seed, volume, rate):
    def make(n):
        voices = bandpass(noise(n / RATE, seed, 1.0, attack=0.0, release=0.0), 250, 1200)
        return gain(modulate(voices, rate, 0.6), volume)
    return make


def hum(freq, volume):
    return lambda n: [sum(x) for x in zip(tone(freq, n / RATE, "sine", volume, attack=0.0, release=0.0),
                                          tone(freq * 2, n / RATE, "sine", volume / 3, attack=0.0, release=0.0))]


def both(*beds):
    return lambda n: [sum(x) for x in zip(*(b(n) for b in beds))]


def tick(seed):
    return gain(highpass(noise(0.015, seed, 1.0, decay=0.003), 3000), 0.25)


def amb_home():
    return ambience(16.0, room_tone(20, 300, 6.0), [(i + 0.3, tick(30 + i % 2)) for i in range(16)])


def amb_shop():
    beep = tone(2093, 0.12, "sine", 0.12, decay=0.06)
    chime = tone(1760, 0.2, "triangle", 0.08, decay=0.1)
    return ambience(16.0, murmur(21, 3.0, 0.7), [(2.2, beep), (2.36, beep), (6.1, chime), (10.4, beep), (13.7, chime)])


def amb_bank():
    step = lowpass(noise(0.05, 40, 0.8, decay=0.015), 500)
    steps = [(1.0 + i * 0.55, gain(step, 0.6 + 0.2 * (i % 2))) for i in range(6)]
    steps += [(9.5 + i * 0.6, gain(step, 0.5 + 0.2 * (i % 2))) for i in range(5)]
    return ambience(16.0, murmur(22, 1.6, 0.4), steps)


def amb_office():
    rng = random.Random(23)
    keys = [(1.0 + i * 0.13 + rng.random() * 0.05, gain(ui_keyboard_click_short(), 0.15)) for i in range(14)]
    keys += [(5.2 + i * 0.12 + rng.random() * 0.05, gain(ui_keyboard_click_short(), 0.12)) for i in range(10)]
    keys += [(9.8 + i * 0.14 + rng.random() * 0.05, gain(ui_keyboard_click_short(), 0.14)) for i in range(18)]
    return ambience(16.0, both(room_tone(24, 500, 5.0), hum(60, 0.02)), keys)


def amb_hall():
    blip = tone(1175, 0.1, "sine", 0.07, decay=0.05)
    return ambience(16.0, both(murmur(25, 4.0, 1.1), hum(50, 0.015)), [(3.0, blip), (3.15, gain(blip, 0.8)), (11.2, blip)])


def amb_military():
    ping = tone(1400, 0.9, "sine", 0.12, decay=0.3)
    static = lambda seed: gain(bandpass(noise(0.4, seed, 1.0, attack=0.03, release=0.05), 800, 3500), 0.05)
    events = [(0.5 + i * 4.0, ping) for i in range(4)] + [(2.4, static(50)), (6.7, static(51)), (12.9, static(52))]
    return ambience(16.0, both(room_tone(26, 120, 12.0), hum(45, 0.03)), events)


EFFECT_PEAK, VOICE_PEAK, MUSIC_PEAK, AMBIENCE_PEAK = 0.85, 0.8, 0.6, 0.35

CLIPS = {  # name: (folder, make, peak level)
    "ui_click1": ("Sounds", ui_click1, EFFECT_PEAK),
    "ui_keyboard_clickSHORT": ("Sounds", ui_keyboard_click_short, 0.6),
    "ui_pause2": ("Sounds", ui_pause2, EFFECT_PEAK),
    "ui_buy": ("Sounds", ui_buy, EFFECT_PEAK),
    "ui_acquiremoney": ("Sounds", ui_acquiremoney, EFFECT_PEAK),
    "fx_programfinished": ("Sounds", fx_programfinished, EFFECT_PEAK),
    "fx_levelup2": ("Sounds", fx_levelup2, EFFECT_PEAK),
    "fx_health_low": ("Sounds", fx_health_low, EFFECT_PEAK),
    "fx_rest": ("Sounds", fx_rest, EFFECT_PEAK),
    "fx_rest2": ("Sounds", fx_rest2, EFFECT_PEAK),
    "fx_sleep1": ("Sounds", fx_sleep1, EFFECT_PEAK),
    "fx_eat": ("Sounds", fx_eat, EFFECT_PEAK),
    "fx_job_get": ("Sounds", fx_job_get, EFFECT_PEAK),
    "fx_game_win": ("Sounds", fx_game_win, EFFECT_PEAK),
    "fx_game_win2": ("Sounds", fx_game_win2, EFFECT_PEAK),
    "fx_game_lose": ("Sounds", fx_game_lose, EFFECT_PEAK),
    "fx_errorcode1": ("Sounds", fx_errorcode1, EFFECT_PEAK),
    "fx_errorcode2": ("Sounds", fx_errorcode2, EFFECT_PEAK),
    "voice_room": ("Sounds", lambda: voice(260, 61), VOICE_PEAK),
    "voice_shop": ("Sounds", lambda: voice(150, 62), VOICE_PEAK),
    "voice_bank": ("Sounds", lambda: voice(125, 63), VOICE_PEAK),
    "voice_tax": ("Sounds", lambda: voice(105, 64, 6), VOICE_PEAK),
    "voice_conference": ("Sounds", lambda: voice(235, 65), VOICE_PEAK),
    "voice_office": ("Sounds", lambda: voice(215, 66), VOICE_PEAK),
    "devtheme": ("Music", devtheme, MUSIC_PEAK),
    "amb_1_home2": ("Music", amb_home, AMBIENCE_PEAK),
    "amb_2_shop": ("Music", amb_shop, AMBIENCE_PEAK),
    "amb_3_bank": ("Music", amb_bank, AMBIENCE_PEAK),
    "amb_4_office": ("Music", amb_office, AMBIENCE_PEAK),
    "amb_5_hackeshall": ("Music", amb_hall, AMBIENCE_PEAK),
    "amb_6_military": ("Music", amb_military, AMBIENCE_PEAK),
}
LOOPS = {name for name, (folder, _, _) in CLIPS.items() if folder == "Music"}
