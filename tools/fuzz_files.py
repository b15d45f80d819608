#!/usr/bin/env python3
"""Runs many seeded bad-file cases in parallel processes and keeps each case that fails as a fixture.

    tools/fuzz_files.py BUILD_FOLDER --cases 100000 --jobs 6 --keep /tmp/found

Each process runs a range of cases of the robustness tests; a process that dies (a sanitizer finding, a crash) or
says nothing for --stall seconds (a hang) has its current case written to the keep folder, and the range resumes
after it. The kept folders are laid out as tests/robustness/fixtures/bad_files/ expects.
"""
import argparse
import os
import queue
import subprocess
import sys
import threading
import time


def run_range(program, first, last, keep, stall, env, report):
    number = first
    while number <= last:
        child_env = dict(env, SKARVEL_BAD_FILES_FIRST=str(number), SKARVEL_BAD_FILES_CASES=str(last - number + 1),
                         SKARVEL_BAD_FILES_KEEP=keep)
        child = subprocess.Popen([program, "--gtest_filter=BadFilesTest.SeededDamageGetsAClearMessage"],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=child_env, text=True,
                                 errors="replace")
        lines = queue.Queue()
        def read(stream=child.stderr):
            for line in stream:
                lines.put(line)
            lines.put(None)

        threading.Thread(target=read, daemon=True).start()
        current, found, died_log = None, None, []
        while True:
            try:
                line = lines.get(timeout=stall)
            except queue.Empty:
                child.kill()
                report(f"case {current} stalled for {stall} s")
                died_log.append("stalled")
                break
            if line is None:
                break
            if line.startswith("[case] "):
                current = int(line.split()[1])
                died_log = []
            elif line.startswith("[found] "):
                found = int(line.split()[1])
            else:
                died_log.append(line)
        child.wait()
        if found is not None and child.returncode == 0:
            return
        if current is None:
            report(f"range from {number} died before its first case: {''.join(died_log)[-2000:]}")
            return
        report(f"case {current} ended the process ({child.returncode})")
        subprocess.run([program, "--gtest_filter=BadFilesTest.SeededDamageGetsAClearMessage"],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       env=dict(env, SKARVEL_BAD_FILES_WRITE=str(current), SKARVEL_BAD_FILES_KEEP=keep))
        with open(os.path.join(keep, f"{current:06}", "how.txt"), "a") as how:
            how.write("".join(died_log)[-6000:])
        number = current + 1


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("--cases", type=int, default=100000)
    parser.add_argument("--first", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--keep", required=True)
    parser.add_argument("--stall", type=int, default=300)
    arguments = parser.parse_args()
    program = os.path.join(arguments.build, "tests", "skarvel_robustness_tests")
    os.makedirs(arguments.keep, exist_ok=True)
    env = dict(os.environ)
    env.setdefault("SKARVEL_ASSETS", os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets"))
    lock = threading.Lock()

    def report(text):
        with lock:
            print(text, flush=True)

    started = time.monotonic()
    size = -(-arguments.cases // arguments.jobs)
    threads = []
    for job in range(arguments.jobs):
        first = arguments.first + job * size
        last = min(arguments.first + arguments.cases - 1, first + size - 1)
        if first > last:
            continue
        thread = threading.Thread(target=run_range,
                                  args=(program, first, last, arguments.keep, arguments.stall, env, report))
        thread.start()
        threads.append(thread)
    for thread in threads:
        thread.join()
    kept = [name for name in os.listdir(arguments.keep) if name.isdigit()]
    print(f"{arguments.cases} cases in {time.monotonic() - started:.0f} s; {len(kept)} kept in {arguments.keep}")


if __name__ == "__main__":
    sys.exit(main())
