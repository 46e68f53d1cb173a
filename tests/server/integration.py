#!/usr/bin/env python3
"""The leaderboard server as its clients meet it: the real lexideck-server started on free
loopback ports, on a SQLite file or on a PostgreSQL this script starts itself (initdb in a
temporary folder, listening on a Unix socket in that folder only, stopped at the end).

  integration.py sqlite|postgresql SERVER TUNER ASSETS ROTATION RECORDED

Exits 77 (skipped) for postgresql only where PostgreSQL is not installed, and fails there
instead when LEXIDECK_REQUIRE_POSTGRESQL is set (.ci/run sets it).
"""
import glob
import http.client
import json
import os
import pwd
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import urllib.error
import urllib.request

DAY, TOMORROW, YESTERDAY = "2027-01-01", "2027-01-02", "2026-12-31"
FAILURES = []


def check(ok, what):
    if not ok:
        FAILURES.append(what)
        print("FAIL: " + what, flush=True)


def fnv1a(data):
    h = 14695981039346656037
    for b in data:
        h = ((h ^ b) * 1099511628211) & 0xFFFFFFFFFFFFFFFF
    return h


def resealed(text):
    """The record with its check line made again for what is above it: a forger's edit."""
    body = text[: text.index("check ")]
    return body + "check %016x\n" % fnv1a(body.encode())


class Server:
    def __init__(self, binary, store, args, extra=()):
        self.proc = subprocess.Popen(
            [binary, "--listen", "127.0.0.1:0", "--store", store, "--date", DAY, "--assets", args.assets,
             "--rotation", args.rotation, "--address-rate", "100000", *extra],
            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        line = self.proc.stdout.readline()
        if "listening on" not in line:
            raise SystemExit("the server did not start: " + line + self.proc.stderr.read())
        self.port = int(line.rsplit(":", 1)[1])

    def call(self, method, path, body=None, raw=None):
        data = raw if raw is not None else (json.dumps(body).encode() if body is not None else None)
        req = urllib.request.Request("http://127.0.0.1:%d%s" % (self.port, path), data=data, method=method,
                                     headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(req, timeout=20) as r:
                return r.status, json.loads(r.read() or b"null")
        except urllib.error.HTTPError as e:
            text = e.read()
            try:
                return e.code, json.loads(text)
            except ValueError:
                return e.code, {"error": "<not JSON> " + text[:80].decode(errors="replace")}

    def post_run(self, record, install, name, date=DAY, ticket=None):
        if ticket is None:
            ticket = self.call("GET", "/v1/daily")[1]["ticket"]
        return self.call("POST", "/v1/runs", {"record": record, "ticket": ticket, "install": install,
                                              "name": name, "date": date})

    def alive(self):
        return self.proc.poll() is None and self.call("GET", "/v1/daily")[0] == 200

    def stop(self):
        self.proc.terminate()
        try:
            self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
        check(self.proc.returncode == 0, "the server ends cleanly on SIGTERM (code %s)" % self.proc.returncode)


def install_id(n):
    return "test-install-%04d" % n


def board(server, query=""):
    status, answer = server.call("GET", "/v1/boards/daily/" + DAY + query)
    return status, [(line["rank"], line["name"]) for line in answer.get("board", [])]


def make_records(tuner, assets, folder):
    # Three players on the day's deal (level 3 from seed 1): two wins apart by the cards left,
    # and a loss.
    with open(os.path.join(folder, "games.txt"), "w") as f:
        f.write("careful 3 1 careful\ngreedy 3 1 greedy\nrandom 3 1 random\n")
    subprocess.run([tuner, "--record-games", folder], check=True, stdout=subprocess.DEVNULL)
    return {name: open(os.path.join(folder, name + ".record")).read() for name in ("careful", "greedy", "random")}


def test_daily(server):
    status, daily = server.call("GET", "/v1/daily")
    check(status == 200 and daily["date"] == DAY and daily["level"] == 3 and daily["levelSeed"] == 1,
          "the daily answers the server's day and its deal: %s" % daily)
    other = server.call("GET", "/v1/daily")[1]
    check(len(daily["ticket"]) == 32 and daily["ticket"] != other["ticket"], "each daily gives a new ticket")


def test_win_accepted_and_ranked(server, records):
    status, answer = server.post_run(records["greedy"], install_id(1), "Greedy")
    check(status == 200 and answer["rank"] == 1 and answer["result"]["won"] and answer["result"]["cardsLeft"] == 1,
          "a recorded win is accepted and ranked first: %s %s" % (status, answer))
    status, answer = server.post_run(records["careful"], install_id(2), "Careful")
    check(status == 200 and answer["rank"] == 1 and answer["result"]["cardsLeft"] == 5 and answer["runs"] == 2,
          "a win with more cards left ranks above it: %s %s" % (status, answer))
    status, answer = server.post_run(records["random"], install_id(3), "Random")
    check(status == 200 and answer["rank"] == 3 and not answer["result"]["won"],
          "a loss ranks below the wins: %s %s" % (status, answer))
    status, answer = server.post_run(records["careful"], install_id(4), "Twin")
    check(status == 200 and answer["rank"] == 1, "a tie shares the rank: %s %s" % (status, answer))
    check(board(server) == (200, [(1, "Careful"), (1, "Twin"), (3, "Greedy"), (4, "Random")]),
          "the top of the board: %s" % (board(server),))
    check(board(server, "?around=Greedy&limit=1") == (200, [(1, "Twin"), (3, "Greedy"), (4, "Random")]),
          "the board around a name: %s" % (board(server, "?around=Greedy&limit=1"),))


def test_forgeries_rejected(server, records, lost_other_deal):
    won = records["careful"]
    lost = records["random"]
    longer = re.sub(r"(?m)^(\d+) (input|keys|release|held) ",
                    lambda m: "%d %s " % (int(m.group(1)) + 200000, m.group(2)), won)
    forged = [  # what is forged, its record, what the refusal says
        ("a changed end (a better score claimed)",
         resealed(re.sub(r"\nend [0-9a-f]{16}\n", "\nend 0123456789abcdef\n", won)), "ends in another state"),
        ("a loss claimed as a win", resealed(lost.replace("outcome lost", "outcome won")), "played again it was lost"),
        ("impossible letters (a row that is not there)", resealed(won.replace("input tap 0 1", "input tap 7 1", 1)),
         "is not possible then"),
        ("a card placed before it was dealt", resealed(won.replace("\n62 input tap 0 1", "\n1 input tap 0 1", 1)),
         "is not possible then"),
        ("other seeds than the day's", resealed(won.replace("\nseeds 1 ", "\nseeds 2 ", 1)), "not the day's deal"),
        ("the day's level seed with other later seeds", resealed(re.sub(r"\nseeds 1 \d+ ", "\nseeds 1 7 ", won)),
         "not the day's deal"),
        ("another level than the day's", lost_other_deal, "not the day's level 3"),
        ("another game version", resealed(won.replace("\ngame 0.1\n", "\ngame 0.0\n", 1)), "version 0.0"),
        ("other word lists", resealed(re.sub(r"\nwords [0-9a-f]{16}\n", "\nwords ffffffffffffffff\n", won)),
         "other word lists"),
        ("another frame length", resealed(won.replace("\nstep 3c888889\n", "\nstep 3c088889\n", 1)), "frame length"),
        ("a record longer than a daily run can be", resealed(longer), "longer than a daily run"),
        ("an edit without its check", won.replace("input tap 0 1", "input tap 1 1", 1), "check does not match"),
        ("text that is not a record", "hello", "not a Lexideck level record"),
    ]
    for n, (what, record, reason) in enumerate(forged):
        status, answer = server.post_run(record, install_id(100 + n), "Forger")
        error = answer.get("error", "")
        check(status == 422 and reason in error and "\n" not in error,
              "%s is refused, saying \"%s\": %s %s" % (what, reason, status, answer))
    status, answer = server.call("POST", "/v1/runs", {"record": won, "ticket": server.call("GET", "/v1/daily")[1]["ticket"],
                                                      "install": install_id(150), "name": "Forger", "date": DAY,
                                                      "score": 99999})
    check(status == 400, "a claimed score is refused: %s %s" % (status, answer))
    ticket = server.call("GET", "/v1/daily")[1]["ticket"]
    check(server.post_run(won, install_id(160), "Once", ticket=ticket)[0] == 200, "a fresh ticket is taken")
    status, answer = server.post_run(won, install_id(161), "Again", ticket=ticket)
    check(status == 403, "a reused ticket is refused: %s %s" % (status, answer))
    status, answer = server.post_run(won, install_id(162), "Guess", ticket="0" * 32)
    check(status == 403, "a guessed ticket is refused: %s %s" % (status, answer))
    status, answer = server.post_run(won, install_id(163), "Later", date=TOMORROW)
    check(status == 422 and "future" in answer["error"], "a future day is refused: %s %s" % (status, answer))
    status, answer = server.post_run(won, install_id(164), "Before", date=YESTERDAY)
    check(status == 422 and "past" in answer["error"], "a past day is refused: %s %s" % (status, answer))
    status, answer = server.post_run(won, install_id(1), "Greedy")
    check(status == 409, "a second run of an install on one day is refused: %s %s" % (status, answer))
    status, answer = server.post_run(won, install_id(160), "Once", ticket=ticket)
    check(status == 409, "a run sent again with its spent ticket (its answer lost) hears it is counted: %s %s"
          % (status, answer))
    # The game's own deny list and check, by default: a long denied word inside a name too.
    for n, name in enumerate(("arse", "Xarseholex")):
        status, answer = server.post_run(won, install_id(165 + n * 10), name)
        check(status == 422 and "not allowed" in answer.get("error", ""),
              "the denied name %r is refused: %s %s" % (name, status, answer))
    check(board(server)[1][:4] == [(1, "Careful"), (1, "Twin"), (1, "Once"), (4, "Greedy")],
          "no refused run reached the board: %s" % (board(server),))


NOON = 12 * 3600


def test_tickets_across_midnight(args, store, records):
    """A ticket taken at 23:50 still takes its day's run after midnight, within the grace."""
    won = records["careful"]
    before = Server(args.server, store, args, ["--clock-offset", str(NOON - 10 * 60)])
    day, *tickets = [before.call("GET", "/v1/daily")[1] for _ in range(4)]
    before.stop()
    check(day["date"] == DAY, "the server's clock is at %s 23:50: %s" % (DAY, day))
    tickets = [day["ticket"]] + [t["ticket"] for t in tickets]
    cases = [  # minutes after midnight, the server's grace (None: the default), the ticket, the status
        ("within the default hour", 30, None, tickets[0], 200),
        ("a ticket used already, within the grace", 30, None, tickets[0], 403),
        ("a ticket of the next day for the day before, within the grace", 30, None, "next", 422),
        ("past the default hour", 61, None, tickets[1], 422),
        ("within a grace set longer", 61, "90", tickets[2], 200),
        ("past a grace set shorter", 20, "15", tickets[3], 422),
    ]
    for n, (what, minutes, grace, ticket, expected) in enumerate(cases):
        server = Server(args.server, store, args,
                        ["--clock-offset", str(NOON + minutes * 60)] + (["--day-grace", grace] if grace else []))
        if ticket == "next":
            fresh = server.call("GET", "/v1/daily")[1]
            check(fresh["date"] == TOMORROW, "after midnight the server's day is %s: %s" % (TOMORROW, fresh))
            ticket = fresh["ticket"]
        status, answer = server.post_run(won, install_id(700 + n), "Late%d" % n, date=DAY, ticket=ticket)
        check(status == expected and (expected != 422 or "past day" in answer["error"]),
              "a run of %s sent %s: %s %s" % (DAY, what, status, answer))
        server.stop()


def test_deletion(server):
    status, answer = server.call("DELETE", "/v1/players/" + install_id(2))
    check(status == 200 and answer["deleted"] == 1, "a player's runs are deleted: %s %s" % (status, answer))
    check(server.call("GET", "/v1/boards/daily/%s?around=Careful" % DAY)[0] == 404, "the deleted run is gone")
    check(board(server)[1][:3] == [(1, "Twin"), (1, "Once"), (3, "Greedy")], "ranks close up: %s" % (board(server),))
    check(server.call("DELETE", "/v1/players/" + install_id(2))[1]["deleted"] == 0, "deleting again deletes nothing")


HALF_SENT = b"POST /v1/runs HTTP/1.1\r\nHost: x\r\nContent-Length: 5000\r\n\r\n{\"record\":"


def half_sent(port, hang_up):
    """A body cut short: by a client that hangs up, and by one that stays and says no more
    (opened first, and read at the end of the bad input's checks, past the server's wait)."""
    s = socket.create_connection(("127.0.0.1", port))
    s.sendall(HALF_SENT)
    if hang_up:
        s.shutdown(socket.SHUT_WR)
        s.recv(4096)
        s.close()
    return s


def garbage_line(port):
    with socket.create_connection(("127.0.0.1", port)) as s:
        s.sendall(b"\x00\xff\xfe garbage \r\n\r\n")
        return s.recv(4096)


def test_bad_input(server, waiting):
    cases = [
        ("POST", "/v1/runs", b"", 400), ("POST", "/v1/runs", b"\x00\xff garbage", 400),
        ("POST", "/v1/runs", b"[" * 100000, 400), ("POST", "/v1/runs", b"{\"record\": 5}", 400),
        ("POST", "/v1/runs", b"x" * (600 * 1024), 413), ("GET", "/v1/nothing", None, 404),
        ("GET", "/", None, 404), ("PUT", "/v1/runs", b"{}", 404),
        ("GET", "/v1/boards/daily/yesterday", None, 400), ("GET", "/v1/boards/daily/%s?limit=0" % DAY, None, 400),
        ("GET", "/v1/boards/daily/%s?limit=1000" % DAY, None, 400),
        ("GET", "/v1/boards/daily/%s?around=%%3Cb%%3E" % DAY, None, 400),
        ("DELETE", "/v1/players/short", None, 400), ("DELETE", "/v1/players/" + "x" * 5000, None, 400),
    ]
    for method, path, raw, expected in cases:
        status, answer = server.call(method, path, raw=raw)
        check(status == expected and "error" in answer,
              "%s %s (%s bytes) gets %d with a reason: %s %s" % (method, path[:40], len(raw or b""), expected,
                                                                 status, answer))
    half_sent(server.port, hang_up=True)
    check(garbage_line(server.port).startswith(b"HTTP/1.1 400"), "a request line of garbage gets 400")
    waiting.settimeout(15)
    answer = b""
    while b"}" not in answer:
        more = waiting.recv(4096)
        if not more:
            break
        answer += more
    waiting.close()
    check(answer.startswith(b"HTTP/1.1 400") and b'"error"' in answer,
          "a body that stops coming gets 400 with a reason: %r" % answer[:120])
    check(server.alive(), "the server keeps serving after bad input")


def test_rate_limits(server):
    statuses = [server.call("DELETE", "/v1/players/" + install_id(900))[0] for _ in range(6)]
    check(statuses[0] == 200 and statuses[-1] == 429, "one install's requests are limited: %s" % statuses)


PAGE = "http://game.test:8000"


def headers_of(port, method, path, headers):
    conn = http.client.HTTPConnection("127.0.0.1", port, timeout=20)
    conn.request(method, path, headers=headers)
    r = conn.getresponse()
    r.read()
    conn.close()
    return r.status, {k.lower(): v for k, v in r.getheaders()}


def test_other_origins(plain, open_to_page):
    # A page from another origin may read the answers only of a server that allows it: the
    # preflight before a POST or DELETE is answered, and the answers carry the page's origin.
    ask = {"Origin": PAGE, "Access-Control-Request-Method": "POST",
           "Access-Control-Request-Headers": "content-type"}
    status, h = headers_of(open_to_page.port, "OPTIONS", "/v1/runs", ask)
    check(status == 204 and h.get("access-control-allow-origin") == PAGE
          and "POST" in h.get("access-control-allow-methods", "") and "DELETE" in h.get("access-control-allow-methods", "")
          and "content-type" in h.get("access-control-allow-headers", "").lower(),
          "an allowed page's preflight is answered: %s %s" % (status, h))
    for method, path in (("GET", "/v1/daily"), ("GET", "/v1/boards/daily/" + DAY), ("GET", "/v1/no-such-route")):
        status, h = headers_of(open_to_page.port, method, path, {"Origin": PAGE})
        check(h.get("access-control-allow-origin") == PAGE and "origin" in h.get("vary", "").lower(),
              "%s %s (%d) names the allowed page's origin" % (method, path, status))
    for server, origin, why in ((open_to_page, "http://elsewhere.test", "another origin"),
                                (plain, PAGE, "a server allowing none")):
        for method in ("OPTIONS", "GET"):
            status, h = headers_of(server.port, method, "/v1/daily", dict(ask, Origin=origin))
            check("access-control-allow-origin" not in h, "%s %s from %s gets no CORS header" % (method, why, origin))


def test_two_servers_agree(a, b, records):
    """Runs sent to two servers on one store at once: both rank them the same."""
    results = []

    def send(server, n):
        name = ["careful", "greedy", "random"][n % 3]
        results.append(server.post_run(records[name], install_id(500 + n), "Pair%d" % n)[0])

    threads = [threading.Thread(target=send, args=(a if n % 2 else b, n)) for n in range(12)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    check(results == [200] * 12, "every run of both servers is counted: %s" % results)
    top_a, top_b = board(a, "?limit=100"), board(b, "?limit=100")
    check(top_a == top_b, "both servers show one board:\n%s\n%s" % (top_a, top_b))
    ranks = [rank for rank, _ in top_a[1]]
    check(ranks == sorted(ranks) and len(ranks) == a.call("GET", "/v1/boards/daily/" + DAY)[1]["runs"],
          "the shared board is in rank order: %s" % ranks)
    check(b.call("GET", "/v1/boards/daily/%s?around=Pair3" % DAY) == a.call("GET", "/v1/boards/daily/%s?around=Pair3" % DAY),
          "both servers place a name alike")


def start_postgresql(folder):
    initdbs = sorted(glob.glob("/usr/lib/postgresql/*/bin/initdb"))
    if not initdbs:
        if os.environ.get("LEXIDECK_REQUIRE_POSTGRESQL"):
            raise SystemExit("PostgreSQL is not installed, and LEXIDECK_REQUIRE_POSTGRESQL asks for it")
        print("PostgreSQL is not installed: skipped")
        sys.exit(77)
    bin_dir = os.path.dirname(initdbs[-1])
    data = os.path.join(folder, "data")
    run_as = []
    if os.geteuid() == 0:  # PostgreSQL refuses to run as root
        nobody = pwd.getpwnam("nobody")
        os.chown(folder, nobody.pw_uid, nobody.pw_gid)
        run_as = ["runuser", "-u", "nobody", "--"]
    subprocess.run(run_as + [bin_dir + "/initdb", "-D", data, "-U", "lexideck", "--auth=trust", "-E", "UTF8"],
                   check=True, stdout=subprocess.DEVNULL)
    subprocess.run(run_as + [bin_dir + "/pg_ctl", "-D", data, "-w", "-l", os.path.join(folder, "log"), "-o",
                             "-k %s -c listen_addresses='' -c fsync=off" % folder, "start"],
                   check=True, stdout=subprocess.DEVNULL)
    stop = lambda: subprocess.run(run_as + [bin_dir + "/pg_ctl", "-D", data, "-w", "-m", "fast", "stop"],
                                  stdout=subprocess.DEVNULL)
    return "postgresql:///postgres?host=%s&user=lexideck" % folder, stop


def main():
    kind = sys.argv[1]
    args = type("Args", (), dict(zip(["server", "tuner", "assets", "rotation", "recorded"], sys.argv[2:7])))
    folder = tempfile.mkdtemp(prefix="lexideck-server-test-")
    os.chmod(folder, 0o755)
    stop_db = lambda: None
    try:
        os.makedirs(os.path.join(folder, "records"))
        records = make_records(args.tuner, args.assets, os.path.join(folder, "records"))
        lost_other_deal = open(os.path.join(args.recorded, "lost.record")).read()
        if kind == "postgresql":
            store, stop_db = start_postgresql(folder)
        else:
            store = "sqlite:" + os.path.join(folder, "runs.db")
        a = Server(args.server, store, args)
        b = Server(args.server, store, args, ["--allow-origin", PAGE])
        try:
            waiting = half_sent(a.port, hang_up=False)
            test_daily(a)
            test_win_accepted_and_ranked(a, records)
            test_forgeries_rejected(a, records, lost_other_deal)
            test_deletion(a)
            test_bad_input(a, waiting)
            test_rate_limits(a)
            test_two_servers_agree(a, b, records)
            test_other_origins(a, b)
            check(a.alive() and b.alive(), "both servers are up at the end")
        finally:
            a.stop()
            b.stop()
        test_tickets_across_midnight(args, store, records)
        slow = Server(args.server, store, args, ["--address-rate", "6"])
        statuses = [slow.call("GET", "/v1/boards/daily/" + DAY)[0] for _ in range(14)]
        check(statuses[0] == 200 and statuses[-1] == 429, "one address's requests are limited: %s" % statuses)
        slow.stop()
    finally:
        stop_db()
        shutil.rmtree(folder, ignore_errors=True)
    if FAILURES:
        print("%d checks failed" % len(FAILURES))
        return 1
    print("all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
