#!/usr/bin/env python3
"""Draws the charts of a simulator run and the page that shows them together.

Usage: tools/sim/charts.py RUN_FOLDER
Reads hours.csv, milestones.csv, dead_spots.csv, summary.csv and summary.txt written by
kestravon-sim, writes PNG charts and index.html into the same folder.
"""
import csv
import html
import statistics
import sys
from collections import defaultdict
from pathlib import Path

try:
    import matplotlib

    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
except ImportError:
    sys.exit("charts.py needs matplotlib: apt-get install python3-matplotlib")

SUMMARY_MILESTONES = [
    "first_app_sold", "first_game", "level_5", "level_10", "room2", "office", "first_order",
    "first_event_won", "level_20", "room3", "everything_bought", "rebirth_1", "rebirth_2", "rebirth_3",
]
INCOME_SOURCES = ["apps", "games", "orders", "events", "interest"]


def read_rows(path):
    with open(path, newline="") as file:
        return list(csv.DictReader(file))


def quantile(values, q):
    values = sorted(values)
    return values[min(len(values) - 1, int(q * (len(values) - 1) + 0.5))]


def by_strategy_and_hour(rows, value):
    """strategy -> hour -> list of the value over the players."""
    table = defaultdict(lambda: defaultdict(list))
    for row in rows:
        table[row["strategy"]][int(row["hour"])].append(value(row))
    return table


def draw_over_time(table, title, ylabel, path, log=False):
    figure, axes = plt.subplots(figsize=(9, 5))
    for strategy, hours in table.items():
        xs = sorted(hours)
        days = [hour / 24 for hour in xs]
        axes.plot(days, [statistics.median(hours[h]) for h in xs], label=strategy)
        axes.fill_between(days, [quantile(hours[h], 0.1) for h in xs], [quantile(hours[h], 0.9) for h in xs],
                          alpha=0.2)
    axes.set_title(title)
    axes.set_xlabel("days since the first start")
    axes.set_ylabel(ylabel)
    if log:
        axes.set_yscale("symlog", linthresh=100)
    axes.grid(alpha=0.3)
    axes.legend()
    figure.tight_layout()
    figure.savefig(path, dpi=100)
    plt.close(figure)


def draw_milestones(milestones, strategies, path):
    names = [name for name in SUMMARY_MILESTONES if any(name in milestones[s] for s in strategies)]
    figure, axes = plt.subplots(figsize=(11, 5.5))
    width = 0.8 / max(len(strategies), 1)
    for index, strategy in enumerate(strategies):
        positions = [n + (index - (len(strategies) - 1) / 2) * width for n in range(len(names))]
        data = [milestones[strategy].get(name, []) for name in names]
        shown = [(p, d) for p, d in zip(positions, data) if d]
        if not shown:
            continue
        parts = axes.boxplot([d for _, d in shown], positions=[p for p, _ in shown], widths=width * 0.9,
                             patch_artist=True, manage_ticks=False)
        colour = f"C{index}"
        for box in parts["boxes"]:
            box.set_facecolor(colour)
            box.set_alpha(0.6)
        axes.plot([], [], color=colour, linewidth=8, alpha=0.6, label=strategy)
    axes.set_xticks(range(len(names)))
    axes.set_xticklabels(names, rotation=30, ha="right")
    axes.set_yscale("log")
    axes.set_ylabel("hours played by then (log)")
    axes.set_title("Play time to each milestone, spread over the players")
    axes.grid(alpha=0.3, axis="y")
    axes.legend()
    figure.tight_layout()
    figure.savefig(path, dpi=100)
    plt.close(figure)


def draw_income(rows, strategies, path):
    totals = {s: defaultdict(int) for s in strategies}
    for row in rows:
        for source in INCOME_SOURCES:
            totals[row["strategy"]][source] += int(row["income_" + source])
    figure, axes = plt.subplots(figsize=(9, 5))
    bottoms = [0.0] * len(strategies)
    for source in INCOME_SOURCES:
        shares = []
        for strategy in strategies:
            whole = sum(max(v, 0) for v in totals[strategy].values()) or 1
            shares.append(100.0 * max(totals[strategy][source], 0) / whole)
        axes.bar(strategies, shares, bottom=bottoms, label=source)
        bottoms = [b + s for b, s in zip(bottoms, shares)]
    axes.set_ylabel("share of all income, %")
    axes.set_title("Income by source over the whole run")
    axes.legend()
    figure.tight_layout()
    figure.savefig(path, dpi=100)
    plt.close(figure)


def draw_dead_spots(rows, strategies, path):
    stuck = {s: defaultdict(int) for s in strategies}
    for row in rows:
        if int(row["stuck_minutes"]):
            stuck[row["strategy"]][int(row["level"])] += int(row["stuck_minutes"])
    players = defaultdict(set)
    for row in rows:
        players[row["strategy"]].add(row["player"])
    figure, axes = plt.subplots(figsize=(9, 5))
    width = 0.8 / max(len(strategies), 1)
    for index, strategy in enumerate(strategies):
        levels = sorted(stuck[strategy])
        count = max(len(players[strategy]), 1)
        axes.bar([level + (index - (len(strategies) - 1) / 2) * width for level in levels],
                 [stuck[strategy][level] / count for level in levels], width=width, label=strategy)
    axes.set_xlabel("level")
    axes.set_ylabel("played minutes with nothing to buy, per player")
    axes.set_title("Where players wait: played time with nothing affordable and no level gained")
    axes.grid(alpha=0.3, axis="y")
    axes.legend()
    figure.tight_layout()
    figure.savefig(path, dpi=100)
    plt.close(figure)


def write_page(folder, strategies, summary_rows, summary_text, charts):
    rows = []
    for row in summary_rows:
        reached = f'{row["reached"]}/{row["players"]}'
        median = row["median_hours"] and f'{float(row["median_hours"]):.1f}'
        spread = row["p10_hours"] and f'{float(row["p10_hours"]):.1f} - {float(row["p90_hours"]):.1f}'
        played = row["median_played_hours"] and f'{float(row["median_played_hours"]):.2f}'
        rows.append(f"<tr><td>{html.escape(row['strategy'])}</td><td>{html.escape(row['milestone'])}</td>"
                    f"<td>{reached}</td><td>{median or 'never'}</td><td>{spread}</td><td>{played}</td></tr>")
    figures = "\n".join(f'<figure><img src="{name}" alt="{html.escape(caption)}"><figcaption>'
                        f"{html.escape(caption)}</figcaption></figure>" for name, caption in charts)
    page = f"""<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Kestravon economy run</title>
<style>body{{font-family:sans-serif;max-width:1100px;margin:2em auto;}}
img{{max-width:100%;}} table{{border-collapse:collapse;}} td,th{{border:1px solid #ccc;padding:2px 8px;}}
pre{{background:#f4f4f4;padding:1em;}}</style></head><body>
<h1>Kestravon economy run</h1>
<p>Strategies: {html.escape(", ".join(strategies))}. Hours count from the first start of each player
(day 0, 00:00); charts show the median and the 10th to 90th percentile over the players.</p>
{figures}
<h2>Milestones</h2>
<table><tr><th>strategy</th><th>milestone</th><th>reached</th><th>median hours since the start</th><th>10th - 90th</th><th>median hours played</th></tr>
{"".join(rows)}</table>
<h2>Summary</h2><pre>{html.escape(summary_text)}</pre>
<p>Data: <a href="hours.csv">hours.csv</a>, <a href="milestones.csv">milestones.csv</a>,
<a href="dead_spots.csv">dead_spots.csv</a>, <a href="players.csv">players.csv</a>,
<a href="summary.csv">summary.csv</a>.</p>
</body></html>
"""
    (folder / "index.html").write_text(page)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = Path(sys.argv[1])
    hours = read_rows(folder / "hours.csv")
    strategies = list(dict.fromkeys(row["strategy"] for row in hours))
    milestones = defaultdict(lambda: defaultdict(list))
    for row in read_rows(folder / "milestones.csv"):
        milestones[row["strategy"]][row["milestone"]].append(max(float(row["played_hours"]), 0.01))
    charts = [
        ("level.png", "Level over time"),
        ("money.png", "Money over time (cash and bank)"),
        ("milestones.png", "Play time to each milestone"),
        ("income.png", "Income by source"),
        ("dead_spots.png", "Dead spots by level"),
    ]
    draw_over_time(by_strategy_and_hour(hours, lambda r: int(r["level"])), "Level over time", "level",
                   folder / "level.png")
    draw_over_time(by_strategy_and_hour(hours, lambda r: int(r["cash"]) + int(r["bank"])),
                   "Money over time (cash and bank)", "money (symmetric log)", folder / "money.png", log=True)
    draw_milestones(milestones, strategies, folder / "milestones.png")
    draw_income(hours, strategies, folder / "income.png")
    draw_dead_spots(hours, strategies, folder / "dead_spots.png")
    write_page(folder, strategies, read_rows(folder / "summary.csv"), (folder / "summary.txt").read_text(), charts)
    print(f"charts and index.html in {folder}")


if __name__ == "__main__":
    main()
