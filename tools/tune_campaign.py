#!/usr/bin/env python3
"""Fits the campaign's deck sizes, rank-ups and joker price by measurement with the level tuner.

The rows and targets of each level, and the share of games a patient player should win,
are written below by the designer. The deck sizes are not: starting from a first guess the
tuner plays every level, and each deck grows or shrinks by the cards the measured win rate
says it is off, until the rates sit near their aims. The result goes into the "levels" of
assets/design.json; then the rank-ups are placed on the measured curve (closer together
where levels take more play), the ranks' points follow from the words won, and the joker
is priced from the coins late levels bring. Everything else in the file stays as it is.

    tools/tune_campaign.py [--rounds N] [--seeds N] [--workers N] [--tuner PATH]
    tools/tune_campaign.py --check --seeds 1000    # the campaign as it is, against its aims

A level left a card off its band after the rounds is best moved by hand by one card and
measured again with the tuner at full seeds (lexideck-tuner --levels N --seeds 1000);
--ranks-only then places the rank-ups and prices the joker for the decks as they are.
"""
import argparse
import csv
import json
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DESIGN = os.path.join(ROOT, "assets", "design.json")

# (rows as (length, words), patient win rate aimed at). New lengths arrive on the easier
# level that follows each hard stretch: 4 on level 3, 5 on 6, 6 on 16, 7 on 26.
R = lambda *rows: list(rows)
CAMPAIGN = [
    (R((3, 2)), 1.00),
    (R((3, 1), (3, 1)), 1.00),
    (R((3, 1), (4, 1)), 1.00),
    (R((3, 2), (4, 1)), 1.00),
    (R((4, 1), (4, 2)), 1.00),
    # 6-10
    (R((3, 1), (5, 1)), 0.97),
    (R((3, 2), (4, 1), (5, 1)), 0.95),
    (R((4, 2), (5, 1)), 0.93),
    (R((3, 2), (4, 2), (5, 1)), 0.91),
    (R((3, 1), (4, 1), (4, 1), (5, 1)), 0.89),
    # 11-15
    (R((4, 1), (5, 1)), 0.94),
    (R((4, 2), (5, 2)), 0.88),
    (R((3, 2), (4, 1), (5, 2)), 0.86),
    (R((3, 1), (4, 2), (5, 1), (5, 1)), 0.84),
    (R((4, 2), (5, 2), (3, 2)), 0.82),
    # 16-20
    (R((3, 1), (4, 1), (6, 1)), 0.91),
    (R((4, 2), (5, 1), (6, 1)), 0.82),
    (R((3, 2), (4, 1), (5, 1), (6, 1)), 0.80),
    (R((4, 1), (5, 2), (6, 1)), 0.79),
    (R((3, 2), (4, 2), (5, 1), (6, 1)), 0.77),
    # 21-25
    (R((4, 1), (6, 1), (3, 1)), 0.88),
    (R((3, 2), (5, 2), (6, 1)), 0.77),
    (R((4, 2), (5, 1), (6, 2)), 0.76),
    (R((3, 1), (4, 1), (5, 1), (6, 1)), 0.75),
    (R((4, 2), (5, 2), (6, 1)), 0.74),
    # 26-30
    (R((3, 1), (4, 1), (7, 1)), 0.85),
    (R((4, 2), (5, 1), (7, 1)), 0.75),
    (R((3, 2), (5, 1), (6, 1), (7, 1)), 0.74),
    (R((4, 1), (5, 2), (6, 1), (3, 1)), 0.73),
    (R((3, 2), (4, 2), (6, 1), (7, 1)), 0.72),
]
# 31-60: the same climb in six stretches, each opened by a breather that a patient player
# wins clearly more often than the levels on either side; each stretch a little harder.
BREATHER_AIM = 0.87
HARD_AIMS = [0.77, 0.74, 0.71, 0.68]
STRETCHES = [
    [R((3, 1), (5, 1), (7, 1)), R((4, 2), (5, 2), (6, 1)), R((3, 2), (4, 1), (6, 1), (7, 1)),
     R((4, 2), (5, 1), (6, 1), (3, 1)), R((3, 2), (5, 2), (7, 1), (4, 1))],
    [R((4, 1), (6, 1), (3, 2)), R((3, 2), (4, 2), (5, 1), (7, 1)), R((4, 1), (5, 1), (6, 2)),
     R((3, 2), (5, 1), (6, 1), (7, 1)), R((4, 2), (5, 2), (6, 1), (3, 1))],
    [R((3, 1), (4, 1), (7, 1)), R((3, 2), (5, 2), (6, 1), (4, 1)), R((4, 2), (6, 1), (7, 1)),
     R((3, 1), (4, 1), (5, 1), (6, 1), (7, 1)), R((4, 2), (5, 2), (7, 1), (3, 1))],
    [R((3, 2), (5, 1), (6, 1)), R((4, 2), (5, 1), (6, 1), (7, 1)), R((3, 2), (4, 2), (6, 2)),
     R((3, 1), (5, 2), (6, 1), (7, 1)), R((4, 2), (5, 1), (6, 1), (3, 2))],
    [R((4, 1), (5, 1), (7, 1)), R((3, 2), (4, 1), (6, 1), (7, 1)), R((4, 2), (5, 2), (6, 1), (3, 1)),
     R((3, 1), (4, 1), (5, 2), (6, 1), (7, 1)), R((4, 2), (5, 2), (6, 1), (7, 1))],
    [R((3, 2), (4, 1), (6, 1)), R((4, 2), (5, 2), (7, 1), (3, 1)), R((3, 2), (5, 1), (6, 1), (7, 1)),
     R((4, 1), (5, 2), (6, 2), (3, 1)), R((3, 2), (4, 2), (5, 1), (6, 1), (7, 1))],
]
for k, stretch in enumerate(STRETCHES):
    aims = [BREATHER_AIM] + [aim - 0.01 * k for aim in HARD_AIMS]
    for i, rows in enumerate(stretch):
        CAMPAIGN.append((rows, aims[i]))


# The ranks in climbing order: (name, description, picture). Twenty rank-ups, the last on
# level 60, each 2 to 5 levels after the one before; where they fall follows the measured
# curve (rank_ups below). The points each rank spans come from the words a patient player
# collects on a win, as the tuner measures them.
RANK_UP_SPACING = (2, 5)
RANKS = [
    ("Sprout", "Every word begins with a single letter.", "rank_1"),
    ("Letter Finder", "You spot the letter a row is waiting for.", "rank_11"),
    ("Reader", "You know your way around a deck.", "rank_2"),
    ("Page Turner", "One level more, and then another.", "rank_12"),
    ("Scribe", "Your rows fill up faster every day.", "rank_3"),
    ("Spelling Bee", "Busy as a bee, and never a letter wrong.", "rank_13"),
    ("Wordsmith", "You forge words from any letters.", "rank_4"),
    ("Crossword Fan", "Empty squares are an invitation to you.", "rank_14"),
    ("Silver Speller", "Tricky letters hardly slow you down.", "rank_5"),
    ("Bookworm", "You have eaten through a library of words.", "rank_15"),
    ("Golden Pen", "Long rows? No problem for you.", "rank_6"),
    ("Riddle Solver", "Where others see a jumble, you see a word.", "rank_16"),
    ("Storyteller", "Your words could fill a whole book.", "rank_17"),
    ("Laureate", "Your word finds are worthy of a prize.", "rank_7"),
    ("Grammarian", "Every letter in its proper place.", "rank_18"),
    ("Word Guardian", "Hardly a word escapes you.", "rank_8"),
    ("Lexicographer", "You could write the dictionary yourself.", "rank_19"),
    ("Wordmaster", "You hold the key to every row.", "rank_20"),
    ("Lexicon Royal", "The dictionary bows to its ruler.", "rank_9"),
    ("Grand Lexicon", "Seven letters, no trouble at all.", "rank_21"),
    ("Lexideck Legend", "The top rank. Every word is yours!", "rank_10"),
]


def rank_ups(play_per_level, count=len(RANKS) - 1, spacing=RANK_UP_SPACING):
    """The levels after which the ranks go up: as near as the spacing allows to equal shares of
    the play the campaign takes, so they come closer together where levels take longer to win.
    play_per_level[n] is the play level n + 1 takes (cards dealt until its win)."""
    levels = len(play_per_level)
    done = [0.0]
    for play in play_per_level:
        done.append(done[-1] + play)
    share = done[-1] / count
    lo, hi = spacing
    # best[k][n]: the least squared miss of k rank-ups, the k-th after level n.
    inf = float("inf")
    best = [[inf] * (levels + 1) for _ in range(count + 1)]
    came_from = [[0] * (levels + 1) for _ in range(count + 1)]
    best[0][0] = 0.0
    for k in range(1, count + 1):
        for n in range(1, levels + 1):
            for gap in range(lo, hi + 1):
                if n - gap >= 0 and best[k - 1][n - gap] < inf:
                    miss = best[k - 1][n - gap] + (done[n] - k * share) ** 2
                    if miss < best[k][n]:
                        best[k][n], came_from[k][n] = miss, n - gap
    if best[count][levels] == inf:
        raise SystemExit(f"{count} rank-ups {lo} to {hi} levels apart cannot end on level {levels}")
    ups, n = [], levels
    for k in range(count, 0, -1):
        ups.append(n)
        n = came_from[k][n]
    return ups[::-1]


def write_ranks(path, points_per_level, ups):
    """The design file with its ranks replaced: rank i spans the points won from the level
    after the i-th rank-up to the next rank-up."""
    total, totals = 0, [0]
    for points in points_per_level:
        total += points
        totals.append(total)
    bounds = [0] + [totals[level] for level in ups]
    ranks = []
    for i, (name, description, sprite) in enumerate(RANKS):
        span = bounds[i + 1] - bounds[i] if i + 1 < len(bounds) else 0
        ranks.append({"name": name, "description": description, "pointsRequiredToPass": span, "sprite": sprite})
    with open(path) as f:
        text = f.read()
    start = text.index('"ranks": [')
    end = text.index("\n  ]", start) + len("\n  ]")
    body = ",\n".join("    " + json.dumps(rank) for rank in ranks)
    with open(path, "w") as f:
        f.write(text[:start] + '"ranks": [\n' + body + "\n  ]" + text[end:])


def play_the_campaign(tuner, design, seeds, workers):
    """Per level, from a patient player's games: the median points of a win (words times
    scorePerWord) and the cards dealt until a win (the deck times the games a win takes)."""
    with open(design) as f:
        data = json.load(f)
    per_word = data.get("scorePerWord", 50)
    decks = [level["cardPackSize"] for level in data["levels"]]
    with tempfile.NamedTemporaryFile(suffix=".csv", delete=False) as out:
        games_path = out.name
    subprocess.run([tuner, "--design", design, "--seeds", str(seeds), "--workers", str(workers),
                    "--players", "patient", "--games", games_path], check=True, stdout=subprocess.DEVNULL)
    words, games = {}, {}
    with open(games_path) as f:
        for row in csv.DictReader(f):
            level = int(row["level"])
            games.setdefault(level, []).append(row["won"] == "1")
            if row["won"] == "1":
                words.setdefault(level, []).append(int(row["words"]))
    os.unlink(games_path)
    levels = range(1, len(CAMPAIGN) + 1)
    points = [per_word * sorted(words[n])[len(words[n]) // 2] for n in levels]
    play = [decks[n - 1] * len(games[n]) / max(1, sum(games[n])) for n in levels]
    return points, play


def joker_price(design, from_level=30, wins_a_joker=2.5, step=50):
    """A joker costs what a player earns from about two and a half wins late on, so that one
    who wins steadily can afford one every two or three levels there (to the nearest step)."""
    with open(design) as f:
        data = json.load(f)
    late = [sum(level["targetCounts"]) for level in data["levels"][from_level - 1:]]
    coins = data.get("scorePerWord", 50) * sum(late) / len(late)
    return int(step * round(wins_a_joker * coins / step))


def write_joker_price(path, price):
    with open(path) as f:
        text = f.read()
    with open(path, "w") as f:
        f.write(re.sub(r'"jokerCardPrice": \d+', f'"jokerCardPrice": {price}', text, count=1))


def fit_ranks_and_joker(tuner, seeds, workers):
    points, play = play_the_campaign(tuner, DESIGN, seeds, workers)
    ups = rank_ups(play)
    write_ranks(DESIGN, points, ups)
    price = joker_price(DESIGN)
    write_joker_price(DESIGN, price)
    print("rank-ups after levels:", ups, "joker price:", price, file=sys.stderr)


def breathers():
    """The levels from 31 on that open a stretch: each is a breather."""
    return [30 + 5 * k + 1 for k in range(len(STRETCHES))]


def check(rates):
    """Says how the measured patient win rates (rates[n] for level n + 1) meet the campaign's
    aims; true when all of them hold."""
    pct = lambda r: f"{100 * r:.1f}%"
    first = rates[:5]
    late = rates[29:]
    rest = {n + 1: rates[n] for n in range(29, len(rates)) if n + 1 not in breathers()}
    lines = [(min(first) >= 0.99, f"levels 1-5: {pct(min(first))} at least (aim 99% or more)"),
             (0.65 <= sum(late) / len(late) <= 0.78, f"mean from level 30: {pct(sum(late) / len(late))} (aim 65 to 78%)"),
             (all(0.60 <= r <= 0.82 for r in rest.values()),
              f"hard levels from 30: {pct(min(rest.values()))} to {pct(max(rest.values()))} (aim 60 to 82%)")]
    for b in breathers():
        around = [rates[n - 1] for n in (b - 1, b + 1) if 1 <= n <= len(rates)]
        margin = rates[b - 1] - max(around)
        lines.append((margin >= 0.08, f"breather {b}: {pct(rates[b - 1])}, {100 * margin:.1f} points above its "
                                      "neighbours (aim 8 or more)"))
    for ok, text in lines:
        print(("   " if ok else "NO ") + text, file=sys.stderr)
    return all(ok for ok, _ in lines)


def first_guess(rows):
    """Cards a patient player needs, roughly: a card and a half a letter, more for long rows."""
    return int(sum(words * (length - 1) * (1.3 + 0.12 * (length - 3)) for length, words in rows)) + 4


def write_design(path, sizes):
    """The design file with its levels replaced, one line a level as a designer reads them."""
    with open(DESIGN) as f:
        text = f.read()
    levels = [
        {"levelNumber": n + 1, "wordLengths": [l for l, _ in rows], "targetCounts": [w for _, w in rows],
         "cardPackSize": sizes[n]}
        for n, (rows, _) in enumerate(CAMPAIGN)]
    start = text.index('"levels": [')
    end = text.index("\n  ],", start) + len("\n  ],")
    body = ",\n".join("    " + json.dumps(level) for level in levels)
    with open(path, "w") as f:
        f.write(text[:start] + '"levels": [\n' + body + "\n  ]," + text[end:])


def measure(tuner, design, seeds, workers):
    with tempfile.NamedTemporaryFile(suffix=".csv", delete=False) as out:
        csv_path = out.name
    subprocess.run([tuner, "--design", design, "--seeds", str(seeds), "--workers", str(workers),
                    "--players", "patient", "--csv", csv_path], check=True, stdout=subprocess.DEVNULL)
    with open(csv_path) as f:
        rates = {int(row["level"]): float(row["win_rate"]) for row in csv.DictReader(f)}
    os.unlink(csv_path)
    return [rates[n + 1] for n in range(len(CAMPAIGN))]


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--rounds", type=int, default=4)
    p.add_argument("--seeds", type=int, default=200)
    p.add_argument("--workers", type=int, default=os.cpu_count())
    p.add_argument("--tuner", default=os.path.join(ROOT, "build", "default", "tools", "tuner", "lexideck-tuner"))
    p.add_argument("--start", help="a design file whose deck sizes to start from")
    p.add_argument("--check", action="store_true", help="only measure the campaign as it is against its aims")
    p.add_argument("--ranks-only", action="store_true",
                   help="keep the decks, only place the rank-ups and price the joker for them")
    a = p.parse_args()
    if a.check:
        sys.exit(0 if check(measure(a.tuner, DESIGN, a.seeds, a.workers)) else 1)
    if a.ranks_only:
        fit_ranks_and_joker(a.tuner, a.seeds, a.workers)
        return
    if a.start:
        with open(a.start) as f:
            sizes = [lvl["cardPackSize"] for lvl in json.load(f)["levels"]]
        sizes = (sizes + [first_guess(r) for r, _ in CAMPAIGN])[:len(CAMPAIGN)]
    else:
        sizes = [first_guess(rows) for rows, _ in CAMPAIGN]
    work = os.path.join(tempfile.mkdtemp(), "design.json")
    history = [dict() for _ in CAMPAIGN]  # per level: deck size -> measured win rate
    for round_ in range(a.rounds):
        write_design(work, sizes)
        rates = measure(a.tuner, work, a.seeds, a.workers)
        for n, rate in enumerate(rates):
            history[n][sizes[n]] = rate
        sizes = [next_size(history[n], aim) for n, (_, aim) in enumerate(CAMPAIGN)]
        print(f"round {round_ + 1}: " + " ".join(f"{n + 1}:{r:.2f}/{c[1]:.2f}" for n, (r, c) in
                                                 enumerate(zip(rates, CAMPAIGN))), file=sys.stderr)
    best = [closest(history[n], aim) for n, (_, aim) in enumerate(CAMPAIGN)]
    write_design(DESIGN, best)
    fit_ranks_and_joker(a.tuner, a.seeds, a.workers)
    check([history[n][best[n]] for n in range(len(CAMPAIGN))])
    print("deck sizes:", best, file=sys.stderr)


def closest(measured, aim):
    """The measured deck whose rate came nearest the aim (the smaller deck on a tie)."""
    return min(measured, key=lambda size: (abs(measured[size] - aim), size))


def next_size(measured, aim):
    """The next deck to try: between the nearest decks measured on either side of the aim,
    else a step of a card for every five points missed (at most three)."""
    below = [s for s, r in measured.items() if r < aim - 0.005]
    above = [s for s, r in measured.items() if r >= aim - 0.005]
    if min(abs(r - aim) for r in measured.values()) <= (0.005 if aim >= 0.99 else 0.012):
        return closest(measured, aim)
    if below and above:
        lo, hi = max(below), min(above)
        if hi - lo <= 1:
            return closest(measured, aim)
        t = (aim - measured[lo]) / max(1e-6, measured[hi] - measured[lo])
        return min(hi - 1, max(lo + 1, round(lo + t * (hi - lo))))
    last = min(above) if not below else max(below)
    miss = aim - measured[last]
    return max(4, last + max(-3, min(3, round(miss * 100 / 5) or (1 if miss > 0 else -1))))


if __name__ == "__main__":
    main()
