#!/usr/bin/env python3
"""The daily quests and the job objective of a date, written from the game's rules on their
own (not from the C++), so a test can compare the game against an independent table.

    tools/goals_golden.py 2025-06-15      # the five quests' text forms, then the job draw
    tools/goals_golden.py --draws SEED N  # the generator's first N raw 32-bit outputs
"""
import sys

M32 = 0xFFFFFFFF

MINIGAMES = [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 25, 27, 28]
NAMES = {1: "Pofo Ball", 2: "Pofo Space", 3: "Flappy Pofo", 4: "Pofo Climb", 5: "Cyber Pofo",
         6: "Fenko Barber", 7: "Pofo Food", 8: "Pofo Car", 9: "Helix Pofo", 10: "Pofo Tennis",
         11: "Pofo Find", 12: "Pofo Futbol", 13: "Pofo Merge", 14: "Pofo Hockey", 15: "Angry Pofo",
         16: "Pofo Moto", 25: "Pofo Pizza", 26: "Pofo Crash", 27: "Pofo Wood", 28: "Pofo Miner"}
POTIONS = ["el VENENO MATADOR", "el VENENO RADIOACTIVO", "la POCION CUADRADA", "la POCION SKIBIDI",
           "la POCION BLACK", "la POCION HOLOGRAMA", "la POCION RTX", "la POCION CURADORA",
           "la POCION DEL PEXU", "la POCION VENCIDA", "la POCION GOMB", "la POCION POFO MAMA",
           "la POCION POFOA"]


def s32(v):
    v &= M32
    return v - (1 << 32) if v & 0x80000000 else v


class Gen:
    def __init__(self, seed):
        self.state = seed & M32

    def uint(self):
        self.state = (self.state + 0x9E3779B9) & M32
        z = self.state
        z = ((z ^ (z >> 16)) * 0x85EBCA6B) & M32
        z = ((z ^ (z >> 13)) * 0xC2B2AE35) & M32
        return z ^ (z >> 16)

    def next(self, lo, hi):
        if hi <= lo:
            return lo
        return lo + ((self.uint() * (hi - lo)) >> 32)


def seed_of(y, m, d):
    return s32(y * 1000000 + m * 10000 + d * 100 - 2000000000)


def quest(seed):
    qtype = Gen(seed + 1).next(0, 4)
    reward = Gen(seed + 2).next(0, 2)
    g = Gen(seed + 3)
    a = g.next(1, 6)
    b = 1 if a == 1 else 5 * a - 5
    base = 20 * b if reward == 1 else 10 * b
    potions = 1 if b == 1 else b // 5 + 1
    if qtype == 0:
        index = MINIGAMES[g.next(0, len(MINIGAMES))]
        target, pay, text = 50 * b, 5 * base, "Gana {0} puntos en " + NAMES[index]
    elif qtype == 1:
        index, target, pay, text = 0, 2 * b, base, "Come {0} veces"
    elif qtype == 2:
        index, target, pay = 0, potions, 5 * base
        text = "Toma {0} pocion" if potions == 1 else "Toma {0} pociones"
    else:
        index = g.next(0, 13)
        target, pay = potions, 27 * base
        text = ("Toma {0} vez " if potions == 1 else "Toma {0} veces ") + POTIONS[index]
    return (qtype, reward, text.replace("{0}", str(target), 1), index, target, pay)


def day(y, m, d):
    dseed = seed_of(y, m, d)
    out = []
    for i in range(5):
        s = s32(dseed + i)
        while True:
            q = quest(s)
            same = [e for e in out if e[0] == q[0]]
            if not any(e[3] == q[3] for e in same) and len(same) < 2:
                break
            s = s32(s + 123987)
        out.append(q)
    return out


def job(y, m, d):
    g = Gen(seed_of(y, m, d))
    objective = g.next(0, 2)
    number = g.next(5, 11) if objective == 1 else 10 * g.next(5, 21)
    return objective, number


if __name__ == "__main__":
    if sys.argv[1] == "--draws":
        g = Gen(int(sys.argv[2]))
        print(" ".join(str(g.uint()) for _ in range(int(sys.argv[3]))))
        sys.exit(0)
    y, m, d = (int(p) for p in sys.argv[1].split("-"))
    print("seed", seed_of(y, m, d))
    for q in day(y, m, d):
        print(",".join(str(f) for f in q))
    print("job objective=%d number=%d" % job(y, m, d))
