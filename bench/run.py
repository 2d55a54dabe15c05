#!/usr/bin/env python3
"""Benchmarks: each case beside its peer in the same run, alternating, several rounds,
the median of each, and a table of ratios against the targets.

    bench/run.py [--rounds N] [--quick]

Builds a release build in build-release/ first.
"""
import argparse
import contextlib
import os
import pty
import resource
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.path.join(ROOT, "build-release")


def build():
    subprocess.run(["cmake", "-S", ROOT, "-B", BUILD, "-DCMAKE_BUILD_TYPE=Release",
                    "-DTREL_TESTS=OFF"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", BUILD, "-j", str(os.cpu_count() or 2), "--target",
                    "trelcmdi", "catdump", "catmake"], check=True, stdout=subprocess.DEVNULL)


def program(name):
    return os.path.join(BUILD, name)


def timed(command, stdin_bytes=None, cwd=None, env=None, stdout_path=None):
    """Wall seconds and peak resident kilobytes of one whole process."""
    out = open(stdout_path, "wb") if stdout_path else subprocess.DEVNULL
    before = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
    start = time.perf_counter()
    completed = subprocess.run(command, input=stdin_bytes, cwd=cwd, env=env, stdout=out,
                               stderr=subprocess.DEVNULL)
    elapsed = time.perf_counter() - start
    if stdout_path:
        out.close()
    peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
    if completed.returncode != 0:
        raise RuntimeError(f"{command[0]} exited with {completed.returncode}")
    return elapsed, max(peak, before)


def peak_kilobytes(command, stdin_bytes, cwd, env, stdout_path):
    """Peak resident memory of one run, as GNU time reports it for the program alone."""
    keys = os.path.join(cwd, "keys.bin")
    with open(keys, "wb") as handle:
        handle.write(stdin_bytes)
    report = os.path.join(cwd, "peak.txt")
    with open(keys, "rb") as stdin, open(stdout_path, "wb") as stdout:
        subprocess.run(["/usr/bin/time", "-f", "%M", "-o", report] + command, stdin=stdin,
                       stdout=stdout, cwd=cwd, env=env, check=True)
    with open(report) as handle:
        return int(handle.read().split()[-1])


def alternate(rounds, first, second):
    """Runs first and second in turn; medians of both."""
    a, b = [], []
    for _ in range(rounds):
        a.append(first())
        b.append(second())
    return statistics.median(a), statistics.median(b)


def drive_env(folder):
    env = dict(os.environ)
    env["TREL_DRIVES"] = "C=" + folder
    env.pop("NO_COLOR", None)
    return env


def pty_output_bytes(command, stdin_script, cwd, env):
    """Bytes a program writes to a terminal (a pty) while running the keys given."""
    pid, fd = pty.fork()
    if pid == 0:
        os.chdir(cwd)
        os.execve(command[0], command, env)
    total = 0
    pending = stdin_script
    while True:
        readable, writable, _ = select.select([fd], [fd] if pending else [], [], 30)
        if not readable and not writable:
            break
        if writable:
            # Keys go in one at a time, as typed.
            os.write(fd, pending[:1])
            pending = pending[1:]
        if readable:
            try:
                chunk = os.read(fd, 65536)
            except OSError:
                break
            if not chunk:
                break
            total += len(chunk)
            # Answer the cursor-position query so start-up does not wait for it.
            if b"\x1b[6n" in chunk:
                os.write(fd, b"\x1b[1;1R")
    os.waitpid(pid, 0)
    return total


def case_copy(rounds, size_mib, results):
    work = tempfile.mkdtemp(prefix="trel-bench-copy-")
    try:
        source = os.path.join(work, "BIG.DAT")
        with open(source, "wb") as handle:
            block = os.urandom(1 << 20)
            for _ in range(size_mib):
                handle.write(block)
        os.mkdir(os.path.join(work, "OUT"))
        os.mkdir(os.path.join(work, "CPOUT"))
        env = drive_env(work)
        keys = b"COPY BIG.DAT OUT\rEXIT\r"

        def trel():
            return timed([program("trelcmdi")], keys, work, env)[0]

        def cp():
            return timed(["cp", source, os.path.join(work, "CPOUT", "BIG.DAT")])[0]

        trel_time, cp_time = alternate(rounds, trel, cp)
        results.append((f"COPY {size_mib} MiB (piped) vs cp: throughput", cp_time / trel_time,
                        ">=", 0.9, f"{trel_time:.3f} s vs {cp_time:.3f} s"))
        out_bytes = pty_output_bytes([program("trelcmdi")], keys, work, env)
        results.append((f"COPY {size_mib} MiB at a terminal: output KiB", out_bytes / 1024, "<=", 64,
                        f"{out_bytes} bytes"))
    finally:
        shutil.rmtree(work, ignore_errors=True)


def short_names(count):
    return [f"F{number:07d}.TXT" for number in range(count)]


def fill_folder(folder, names):
    """A fresh folder holding the names given, each of 0 to 99 bytes."""
    shutil.rmtree(folder, ignore_errors=True)
    os.mkdir(folder)
    for number, name in enumerate(names):
        with open(os.path.join(folder, name), "wb") as handle:
            handle.write(b"x" * (number % 100))


def dir_keys(folder, count):
    """DIR of the folder with Enter for every pause, then EXIT."""
    return b"DIR " + folder.encode() + b"\\\r" + b"\r" * (count // 18 + 2) + b"EXIT\r"


@contextlib.contextmanager
def scratch(prefix):
    """A temporary folder, removed afterwards."""
    work = tempfile.mkdtemp(prefix=prefix)
    try:
        yield work
    finally:
        shutil.rmtree(work, ignore_errors=True)


def time_ratio(rounds, results, name, target, trel, peer):
    """Our time over the peer's, the medians of alternating rounds."""
    trel_time, peer_time = alternate(rounds, trel, peer)
    results.append((f"{name}: time ratio", trel_time / peer_time, "<=", target,
                    f"{trel_time:.3f} s vs {peer_time:.3f} s"))


def listing_case(rounds, results, name, target, names):
    """DIR of a folder holding the names given, against ls -l of it."""
    with scratch("trel-bench-dir-") as work:
        listed = os.path.join(work, "LISTED")
        fill_folder(listed, names)
        env = drive_env(work)
        keys = dir_keys("LISTED", len(names))
        time_ratio(rounds, results, name, target,
                   lambda: timed([program("trelcmdi")], keys, work, env)[0],
                   lambda: timed(["ls", "-l", listed])[0])


def case_dir(rounds, count, results):
    listing_case(rounds, results, f"DIR of {count} files vs ls -l", 1.0, short_names(count))


def case_first_dir(rounds, count, results):
    """Long names sharing one stem: every one needs an alias at the folder's first listing."""
    names = [f"IMG_20200101_{number:06d}.jpg" for number in range(count)]
    listing_case(rounds, results, f"First DIR of {count} names on one stem vs ls -l", 3.0, names)


def case_del(rounds, count, results):
    """Each round erases a folder filled afresh, outside the timing."""
    with scratch("trel-bench-del-") as work:
        folder = os.path.join(work, "MANY")
        names = short_names(count)
        env = drive_env(work)

        def trel():
            fill_folder(folder, names)
            elapsed = timed([program("trelcmdi")], b"DEL MANY\\*.*\rYEXIT\r", work, env)[0]
            if os.listdir(folder):
                raise RuntimeError("DEL left files behind")
            return elapsed

        def rm():
            fill_folder(folder, names)
            return timed(["rm", "-f"] + names, cwd=folder)[0]

        time_ratio(rounds, results, f"DEL *.* of {count} files vs rm", 1.5, trel, rm)


def case_copy_many(rounds, count, results):
    """Each round copies into an empty folder, emptied outside the timing."""
    with scratch("trel-bench-many-") as work:
        source = os.path.join(work, "SMALL")
        names = short_names(count)
        fill_folder(source, names)
        out = os.path.join(work, "OUT")
        env = drive_env(work)

        def trel():
            fill_folder(out, [])
            elapsed = timed([program("trelcmdi")], b"COPY SMALL\\*.* OUT\rEXIT\r", work, env)[0]
            if len(os.listdir(out)) != count:
                raise RuntimeError("COPY left files out")
            return elapsed

        def cp():
            fill_folder(out, [])
            return timed(["cp", "-t", out] + names, cwd=source)[0]

        time_ratio(rounds, results, f"COPY *.* of {count} small files vs cp", 1.5, trel, cp)


def case_batch(rounds, lines, results):
    work = tempfile.mkdtemp(prefix="trel-bench-batch-")
    try:
        with open(os.path.join(work, "MANY.BAT"), "wb") as handle:
            handle.write(b"@ECHO OFF\r\n")
            for number in range(lines):
                handle.write(b"ECHO line %d of the batch file\r\n" % number)
        with open(os.path.join(work, "many.sh"), "wb") as handle:
            for number in range(lines):
                handle.write(b"echo line %d of the batch file\n" % number)
        env = drive_env(work)
        keys = b"MANY\rEXIT\r"
        out = os.path.join(work, "out.txt")

        def trel():
            return timed([program("trelcmdi")], keys, work, env, out)[0]

        def dash():
            return timed(["dash", os.path.join(work, "many.sh")], None, work, None, out)[0]

        trel_time, dash_time = alternate(rounds, trel, dash)
        results.append((f"Batch of {lines} ECHO lines vs dash: time ratio", trel_time / dash_time,
                        "<=", 1.0, f"{trel_time:.3f} s vs {dash_time:.3f} s"))
        peak = peak_kilobytes([program("trelcmdi")], keys, work, env, out)
        results.append(("Peak memory during the batch case: MiB", peak / 1024, "<=", 4.0,
                        f"{peak} KiB"))
    finally:
        shutil.rmtree(work, ignore_errors=True)


def case_startup(rounds, results):
    work = tempfile.mkdtemp(prefix="trel-bench-start-")
    try:
        env = drive_env(work)

        def trel():
            return timed([program("trelcmdi")], b"EXIT\r", work, env)[0]

        def dash():
            return timed(["dash", "-c", "exit"])[0]

        trel_time, dash_time = alternate(rounds * 4, trel, dash)
        results.append(("Start-up to EXIT vs dash -c exit: time ratio", trel_time / dash_time, "<=",
                        3.0, f"{trel_time * 1000:.2f} ms vs {dash_time * 1000:.2f} ms"))
    finally:
        shutil.rmtree(work, ignore_errors=True)


def case_tools(rounds, results):
    work = tempfile.mkdtemp(prefix="trel-bench-tools-")
    try:
        with open(os.path.join(work, "big.lng"), "wb") as handle:
            for number in range(8191):
                text = (b"message %d " % number).ljust(255, b"x")
                handle.write(b"#\r\n" + text + b"\r\n")
        env = drive_env(work)
        make = [timed([program("catmake"), "big.lng", "big.msg"], None, work, env)[0]
                for _ in range(rounds)]
        dump = [timed([program("catdump"), "big.msg", "back.lng"], None, work, env)[0]
                for _ in range(rounds)]
        results.append(("catmake of 8,191 messages: ms", statistics.median(make) * 1000, "<=", 6, ""))
        results.append(("catdump of 8,191 messages: ms", statistics.median(dump) * 1000, "<=", 20, ""))
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--quick", action="store_true", help="small sizes, to check the script")
    arguments = parser.parse_args()
    build()
    results = []
    quick = arguments.quick
    case_copy(arguments.rounds, 16 if quick else 256, results)
    case_dir(arguments.rounds, 1000 if quick else 10000, results)
    case_first_dir(arguments.rounds, 2000 if quick else 20000, results)
    case_del(arguments.rounds, 1000 if quick else 10000, results)
    case_copy_many(arguments.rounds, 1000 if quick else 10000, results)
    case_batch(arguments.rounds, 10000 if quick else 100000, results)
    case_startup(arguments.rounds, results)
    case_tools(arguments.rounds, results)
    print(f"{'case':58} {'figure':>10}  target    met   detail")
    failed = 0
    for name, value, relation, target, detail in results:
        met = value >= target if relation == ">=" else value <= target
        failed += not met
        print(f"{name:58} {value:10.3f}  {relation} {target:<6} {'yes' if met else 'NO':5} {detail}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
