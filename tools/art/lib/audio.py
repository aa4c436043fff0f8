"""Sound effects (WAV) and music loops (OGG Vorbis), synthesised from numbers.

Every clip is levelled to one loudness: the loudest 50 ms window of each effect sits
at the same RMS and no sample goes above the peak ceiling; the music sits lower, so
effects read over it. A music loop is rendered into a ring: each note's tail wraps to
the start, so the last sample meets the first without a click.

Sections: levelling and files - voices - effects - music.
"""
import os
import subprocess
import tempfile
import wave

import numpy as np

from .common import AUDIO

RATE = 44100
PEAK = 10 ** (-1.0 / 20)        # sample ceiling, -1 dBFS
FX_RMS = 10 ** (-14.0 / 20)      # loudest 50 ms of every effect
MUSIC_RMS = 10 ** (-20.0 / 20)   # whole-loop RMS of every music loop


# ---- levelling and files ---------------------------------------------------------
def loudest(x):
    win = int(RATE * 0.05)
    return np.sqrt(np.convolve(x ** 2, np.ones(win) / win, mode="same").max())


def level_effect(x):
    """The loudest 50 ms at FX_RMS; where the peaks would pass the ceiling first, a soft
    limiter (tanh) takes them down so that the clip still reaches the level."""
    x = x * (FX_RMS / loudest(x))
    for _ in range(4):
        if np.abs(x).max() <= PEAK:
            break
        x = np.tanh(x / PEAK) * PEAK
        x = x * (FX_RMS / loudest(x))
    return x * min(1.0, PEAK / np.abs(x).max())


def level_music(x):
    rms = np.sqrt(np.mean(x ** 2))
    x = x * (MUSIC_RMS / rms)
    over = np.abs(x).max()
    if over > PEAK:  # a gentle soft clip keeps the ceiling without changing the level much
        x = np.tanh(x / PEAK) * PEAK
    return x


def pcm16(x):
    return (np.clip(x, -1, 1) * 32767).round().astype("<i2")


def write_wav(path, x, channels=1):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm16(x).tobytes())


def write_ogg(path, stereo, quality=2):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "loop.wav")
        write_wav(wav, stereo.reshape(-1), channels=2)
        # a fixed stream serial keeps the file byte-identical from build to build
        subprocess.run(["oggenc", "-Q", "-q", str(quality), "--serial", "1207", "-o", path, wav], check=True)


# ---- voices --------------------------------------------------------------------
def t_of(n):
    return np.arange(n) / RATE


def env_ad(n, attack, decay_rate):
    t = t_of(n)
    a = np.minimum(1.0, t / max(attack, 1e-4))
    return a * np.exp(-t * decay_rate)


def noise(n, seed):
    return np.random.default_rng(seed).uniform(-1, 1, n)


def lp_fast(x, cutoff):
    """A one-pole low-pass at a fixed cutoff (Hz): y[n] = y[n-1] + a (x[n] - y[n-1]).

    Solved in closed form block by block; a block is short enough that b^-k stays
    far inside the floating-point range."""
    a = 1 - np.exp(-2 * np.pi * cutoff / RATE)
    b = 1 - a
    block = max(1, min(4096, int(200 / -np.log(b))))
    y = np.empty_like(x)
    s = 0.0
    for i in range(0, len(x), block):
        seg = x[i:i + block]
        k = np.arange(len(seg))
        pw = b ** k
        out = np.cumsum(seg * b ** (-k)) * pw * a + s * b * pw
        y[i:i + len(seg)] = out
        s = out[-1]
    return y


def hp_fast(x, cutoff):
    return x - lp_fast(x, cutoff)


def sweep_sine(n, f0, f1, curve=1.0):
    t = np.linspace(0, 1, n) ** curve
    f = f0 + (f1 - f0) * t
    return np.sin(2 * np.pi * np.cumsum(f) / RATE)


def metal(n, base, partials, decay, seed):
    rng = np.random.default_rng(seed)
    t = t_of(n)
    x = np.zeros(n)
    for k, r in enumerate(partials):
        x += np.sin(2 * np.pi * base * r * t + rng.uniform(0, 6.28)) * np.exp(-t * decay * (1 + 0.4 * k)) / (1 + 0.5 * k)
    return x


def pad(x, n):
    return np.concatenate([x, np.zeros(max(0, n - len(x)))])


def place(buf, x, at):
    end = min(len(buf), at + len(x))
    buf[at:end] += x[:end - at]


# ---- effects ----------------------------------------------------------------------
def fx_button():
    n = int(RATE * 0.09)
    x = sweep_sine(n, 900, 1500, 0.5) * env_ad(n, 0.002, 55)
    x += 0.3 * hp_fast(noise(n, 1), 3000) * env_ad(n, 0.0005, 400)
    return x


def fx_alloy():  # a hammer on an anvil, then a rising shimmer: two items become one
    n = int(RATE * 0.9)
    x = metal(n, 620, [1, 2.76, 5.4, 8.93], 7, 2) * env_ad(n, 0.001, 4)
    x += 0.5 * hp_fast(noise(n, 3), 2000) * env_ad(n, 0.0005, 120)
    s = int(RATE * 0.25)
    sh = np.zeros(n)
    for k, f in enumerate((1047, 1319, 1568, 2093)):
        m = int(RATE * 0.4)
        place(sh, 0.25 * np.sin(2 * np.pi * f * t_of(m)) * env_ad(m, 0.01, 9), s + k * int(RATE * 0.07))
    return x + sh


def fx_undo():  # two notes falling
    n = int(RATE * 0.26)
    x = np.zeros(n)
    for k, f in enumerate((880, 587)):
        m = int(RATE * 0.13)
        v = np.sin(2 * np.pi * f * t_of(m)) + 0.3 * np.sin(4 * np.pi * f * t_of(m))
        place(x, v * env_ad(m, 0.003, 22), k * int(RATE * 0.11))
    return x


def fx_pay():  # coins
    n = int(RATE * 0.6)
    x = np.zeros(n)
    for k, (f, at) in enumerate(((2637, 0.0), (3136, 0.07), (2637, 0.16), (3520, 0.22))):
        m = int(RATE * 0.35)
        place(x, metal(m, f, [1, 1.5, 2.1], 14, 10 + k) * env_ad(m, 0.0008, 10), int(RATE * at))
    return x


def gunshot(seed, length=0.32):
    n = int(RATE * length)
    crack = hp_fast(noise(n, seed), 1200) * env_ad(n, 0.0003, 60)
    body = lp_fast(noise(n, seed + 1), 900) * env_ad(n, 0.001, 18) * 3
    thump = sweep_sine(n, 150, 45, 0.3) * env_ad(n, 0.001, 22)
    return crack * 0.8 + body + thump * 0.9


def fx_fire():
    return gunshot(20)


def fx_continuous():
    n = int(RATE * 0.75)
    x = np.zeros(n)
    for k in range(6):
        place(x, gunshot(30 + k, 0.22) * (1 - 0.05 * k), int(RATE * 0.09 * k))
    return x


def fx_attack():  # a blade's swish and its hit
    n = int(RATE * 0.35)
    t = np.linspace(0, 1, n)
    sw = lp_fast(noise(n, 40), 2500) * np.sin(np.pi * np.clip(t / 0.55, 0, 1)) ** 2
    sw = hp_fast(sw, 500)
    hit = np.zeros(n)
    m = int(RATE * 0.16)
    place(hit, (sweep_sine(m, 220, 70, 0.4) + 0.6 * lp_fast(noise(m, 41), 1500)) * env_ad(m, 0.001, 26), int(RATE * 0.17))
    return sw * 1.6 + hit * 1.3


def fx_shellcase():  # a casing dropping and bouncing
    n = int(RATE * 0.55)
    x = np.zeros(n)
    for k, (at, a) in enumerate(((0.0, 1.0), (0.14, 0.6), (0.24, 0.4), (0.31, 0.25), (0.36, 0.15))):
        m = int(RATE * 0.12)
        place(x, a * metal(m, 4200, [1, 1.41, 2.23, 2.9], 40, 50 + k), int(RATE * at))
    return x


def fx_reload():  # magazine out, magazine in, slide
    n = int(RATE * 0.7)
    x = np.zeros(n)
    for k, (at, f, a) in enumerate(((0.0, 1800, 0.7), (0.28, 1300, 1.0), (0.5, 2400, 0.9))):
        m = int(RATE * 0.09)
        click = hp_fast(noise(m, 60 + k), 800) * env_ad(m, 0.0003, 90)
        click += 0.6 * metal(m, f, [1, 1.7, 2.6], 60, 70 + k)
        place(x, a * click, int(RATE * at))
    return x


EFFECTS = {"Button": fx_button, "Alloy": fx_alloy, "Undo": fx_undo, "Pay": fx_pay, "Fire": fx_fire,
           "continuousFire": fx_continuous, "Attack": fx_attack, "ShellCase": fx_shellcase, "Reload": fx_reload}


# ---- music -------------------------------------------------------------------------
NOTE = {"C": 0, "C#": 1, "Db": 1, "D": 2, "D#": 3, "Eb": 3, "E": 4, "F": 5, "F#": 6, "Gb": 6, "G": 7, "G#": 8,
        "Ab": 8, "A": 9, "A#": 10, "Bb": 10, "B": 11}


def hz(midi):
    return 440.0 * 2 ** ((midi - 69) / 12)


def chord(root, kind, octave=4):
    r = 12 * (octave + 1) + NOTE[root]
    return [r + i for i in {"maj": (0, 4, 7), "min": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
                              "sus": (0, 5, 7), "maj7": (0, 4, 7, 11)}[kind]]


class Ring:
    """A stereo loop buffer: anything placed past the end wraps to the start."""

    def __init__(self, n):
        self.buf = np.zeros((n, 2))
        self.n = n

    def add(self, x, at, pan=0.0, gain=1.0):
        at %= self.n
        l, r = np.cos((pan + 1) * np.pi / 4) * gain, np.sin((pan + 1) * np.pi / 4) * gain
        i = 0
        while i < len(x):
            take = min(len(x) - i, self.n - at)
            self.buf[at:at + take, 0] += x[i:i + take] * l
            self.buf[at:at + take, 1] += x[i:i + take] * r
            i += take
            at = 0

    def echo(self, delay_s, fb, taps=4, wet=0.3):
        d = int(RATE * delay_s)
        out = self.buf.copy()
        for k in range(1, taps + 1):
            rolled = np.roll(self.buf, d * k, axis=0)
            if k % 2:
                rolled = rolled[:, ::-1]  # ping-pong
            out += wet * fb ** (k - 1) * rolled
        self.buf = out


def v_pluck(f, dur, bright=1.0, seed=0):
    n = int(RATE * dur)
    t = t_of(n)
    x = np.zeros(n)
    for k in range(1, 7):
        x += np.sin(2 * np.pi * f * k * t) * np.exp(-t * (3 + 2.5 * k / bright)) / k ** 1.2
    return x * np.minimum(1, t / 0.003)


def v_pad(f, dur, seed=0):
    n = int(RATE * dur)
    t = t_of(n)
    x = np.zeros(n)
    for det in (-0.12, 0.0, 0.11):
        ff = f * 2 ** (det / 12)
        for k in range(1, 6):
            x += np.sin(2 * np.pi * ff * k * t + k * det * 10) / k ** 1.6
    att = np.minimum(1, t / 0.35)
    rel = np.minimum(1, (dur - t) / 0.5).clip(0, 1)
    return x * att * rel / 3


def v_bass(f, dur):
    n = int(RATE * dur)
    t = t_of(n)
    x = np.sin(2 * np.pi * f * t) + 0.35 * np.sin(4 * np.pi * f * t) + 0.15 * np.sign(np.sin(2 * np.pi * f * t))
    return x * np.minimum(1, t / 0.005) * np.exp(-t * 3.5) * np.minimum(1, (dur - t) / 0.02).clip(0, 1)


def v_kick():
    n = int(RATE * 0.35)
    return sweep_sine(n, 140, 42, 0.25) * env_ad(n, 0.001, 11)


def v_snare(seed):
    n = int(RATE * 0.22)
    return 0.7 * hp_fast(noise(n, seed), 900) * env_ad(n, 0.001, 20) + 0.5 * np.sin(2 * np.pi * 190 * t_of(n)) * env_ad(n, 0.001, 30)


def v_hat(seed, open_=False):
    n = int(RATE * (0.18 if open_ else 0.05))
    return hp_fast(noise(n, seed), 6000) * env_ad(n, 0.0005, 14 if open_ else 70)


def v_shaker(seed):
    n = int(RATE * 0.08)
    t = np.linspace(0, 1, n)
    return hp_fast(noise(n, seed), 4000) * np.sin(np.pi * t) ** 2


def song(bpm, bars, progression, style):
    beat = int(RATE * 60 / bpm)
    assert RATE * 60 % bpm == 0, "a beat must be a whole number of samples so that the loop closes exactly"
    n = beat * 4 * bars
    ring = Ring(n)
    seed = 0
    for bar in range(bars):
        root, kind = progression[bar % len(progression)]
        notes = chord(root, kind, 4)
        at = bar * 4 * beat
        # pad: the whole bar
        for m in notes:
            ring.add(v_pad(hz(m - (12 if style == "fight" else 0)), 4 * beat / RATE + 0.4), at, pan=(m % 5 - 2) * 0.2,
                     gain={"lobby": 0.16, "shop": 0.1, "fight": 0.12}[style])
        bass_root = 12 * 2 + NOTE[root] + 12
        if style == "lobby":
            for b in (0, 2, 3):
                ring.add(v_bass(hz(bass_root), beat * (2 if b == 0 else 1) / RATE), at + b * beat, gain=0.45)
            arp = notes + [notes[0] + 12, notes[1] + 12]
            for s in range(8):
                m = arp[(s * 3 + bar) % len(arp)] + 12
                ring.add(v_pluck(hz(m), 0.9, 0.9), at + s * beat // 2, pan=0.35 * (-1) ** s, gain=0.22)
            if bar % 4 != 3:
                ring.add(v_kick(), at, gain=0.5)
                ring.add(v_kick(), at + 2 * beat + beat // 2, gain=0.35)
            for s in range(4):
                ring.add(v_hat(seed := seed + 1, s % 2 == 1), at + s * beat + beat // 2, pan=0.3, gain=0.12)
        elif style == "shop":
            for b in range(4):
                ring.add(v_bass(hz(bass_root + (7 if b % 2 else 0)), beat / RATE), at + b * beat, gain=0.45)
            mel = [notes[2] + 12, notes[1] + 12, notes[0] + 12, notes[1] + 12, notes[2] + 12, notes[2] + 14,
                   notes[2] + 12, notes[0] + 12]
            for s, m in enumerate(mel):
                if (s + bar) % 5 == 4:
                    continue
                ring.add(v_pluck(hz(m), 0.5, 1.6), at + s * beat // 2, pan=-0.25, gain=0.27)
            for s in range(8):
                ring.add(v_shaker(seed := seed + 1), at + s * beat // 2, pan=0.4, gain=0.14 if s % 2 else 0.08)
            ring.add(v_kick(), at, gain=0.45)
            ring.add(v_snare(seed := seed + 1), at + 2 * beat, gain=0.25)
        else:  # fight
            for s in range(8):
                ring.add(v_bass(hz(bass_root - 12 + (12 if s in (3, 7) else 0)), (beat // 2) / RATE), at + s * beat // 2,
                         gain=0.5)
            arp = [notes[0] + 12, notes[2] + 12, notes[1] + 12, notes[2] + 12]
            for s in range(16):
                ring.add(v_pluck(hz(arp[s % 4] + (12 if bar % 4 >= 2 else 0)), 0.3, 2.2), at + s * beat // 4,
                         pan=0.3 * (-1) ** s, gain=0.16)
            for b in range(4):
                ring.add(v_kick(), at + b * beat, gain=0.6)
                ring.add(v_hat(seed := seed + 1), at + b * beat + beat // 2, pan=0.3, gain=0.15)
            ring.add(v_snare(seed := seed + 1), at + beat, gain=0.4)
            ring.add(v_snare(seed := seed + 1), at + 3 * beat, gain=0.4)
            if bar % 8 == 7:
                for k in range(4):
                    ring.add(v_snare(seed := seed + 1), at + 3 * beat + k * beat // 4, gain=0.22 + 0.05 * k)
    ring.echo({"lobby": 0.75, "shop": 0.5, "fight": 0.32}[style] * 60 / bpm, 0.45,
              wet={"lobby": 0.28, "shop": 0.18, "fight": 0.16}[style])
    return level_music(ring.buf)


MUSIC = {
    # name: (bpm, bars, chords, style); 44100 * 60 / bpm must be whole
    "Lobby": (98, 16, [("D", "min"), ("Bb", "maj"), ("F", "maj"), ("C", "maj"), ("D", "min"), ("Bb", "maj"),
                       ("G", "min"), ("A", "7")], "lobby"),
    "Shop": (105, 16, [("C", "maj"), ("A", "min"), ("F", "maj"), ("G", "7")], "shop"),
    "MapFighting": (140, 24, [("E", "min"), ("C", "maj"), ("D", "maj"), ("B", "7"), ("E", "min"), ("C", "maj"),
                              ("A", "min"), ("B", "7")], "fight"),
}


def build():
    if os.path.isdir(AUDIO):
        for base, _, names in os.walk(AUDIO):
            for nme in names:
                os.remove(os.path.join(base, nme))
    for name, make in EFFECTS.items():
        x = level_effect(make())
        # a 5 ms fade at both ends, so no effect starts or stops with a click
        f = int(RATE * 0.005)
        x[:f] *= np.linspace(0, 1, f)
        x[-f:] *= np.linspace(1, 0, f)
        write_wav(os.path.join(AUDIO, "Sound", name + ".wav"), x)
    for name, (bpm, bars, prog, style) in MUSIC.items():
        write_ogg(os.path.join(AUDIO, "Music", name + ".ogg"), song(bpm, bars, prog, style))
    print(f"{len(EFFECTS)} effects and {len(MUSIC)} music loops in data/Audio")
