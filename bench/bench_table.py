#!/usr/bin/env python3
"""Prints the benchmarks' medians as a short table, the side-by-side ratios
and the program's memory. Arguments: Google Benchmark JSON files, then
optionally the key/value file program_memory.sh wrote."""
import json
import re
import sys


def short_name(run_name):
    """The benchmark's name and arguments, without the run settings."""
    parts = [p for p in run_name.split("/") if not re.match(r"(iterations|repeats):|real_time$|manual_time$", p)]
    return "/".join(parts)


medians = {}
process_cpu = {}  # median CPU time of a spawned process, where one was
paired = {}  # name -> {aggregate: counters}, for benchmarks that pair ours with a yardstick
for path in sys.argv[1:]:
    if not path.endswith(".json"):
        continue
    with open(path) as f:
        data = json.load(f)
    for run in data["benchmarks"]:
        name = short_name(run["run_name"])
        if "ratio" in run and run.get("run_type") == "aggregate":
            paired.setdefault(name, {})[run["aggregate_name"]] = run
        if run.get("aggregate_name") == "median" or (run.get("run_type") == "iteration" and name not in medians):
            if run.get("error_occurred"):
                medians[name] = None
                continue
            scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[run["time_unit"]]
            medians[name] = run["real_time"] * scale
            if "process_cpu_ms" in run:
                process_cpu[name] = run["process_cpu_ms"]

print(f"{'benchmark (median of repetitions where repeated)':<55} {'median ms':>12} {'process CPU ms':>15}")
for name, ms in medians.items():
    cpu = f"{process_cpu[name]:15.0f}" if name in process_cpu else ""
    print(f"{name:<55} {'failed' if ms is None else f'{ms:12.3f}':>12} {cpu}")

ours = medians.get("ours_grid_to_jpeg")
others = {k: medians.get(k) for k in ("imagemagick_convert", "chromium_screenshot")}
if ours:
    print("\nside by side (same page, same inputs):")
    for name, ms in others.items():
        if ms:
            print(f"  {name} / ours_grid_to_jpeg = {ms / ours:.1f}x")
    fastest = min((ms for ms in others.values() if ms), default=None)
    if fastest:
        print(f"  fastest other / ours = {fastest / ours:.1f}x (aim: at least 10x)")

if paired:
    print("\npaired with a yardstick in the same run (ours / yardstick per pair; median [lowest-highest]):")
    for name, runs in paired.items():
        median = runs.get("median", {})
        spread = ""
        if "min" in runs and "max" in runs:
            spread = f" [{runs['min']['ratio']:.2f}-{runs['max']['ratio']:.2f}]"
        yardstick = median.get("floor_ms", median.get("yardstick_ms"))
        load = ""
        if "load" in median:
            low, high = runs.get("min", median)["load"], runs.get("max", median)["load"]
            load = f", load {low:.1f}-{high:.1f}"
        print(f"  {name:<30} ratio {median['ratio']:.2f}{spread}  (ours {medians.get(name, 0):.1f} ms, "
              f"yardstick {yardstick:.1f} ms{load})")

for path in sys.argv[1:]:
    if path.endswith(".json"):
        continue
    print("\nprogram memory (service unreachable):")
    with open(path) as f:
        for line in f:
            key, value = line.split()
            if key.endswith("_kb"):
                print(f"  {key[:-3]:<45} {int(value) / 1024:8.1f} MB")
            else:
                print(f"  {key:<45} {value:>8}")
