#!/usr/bin/python3
"""The web page's download and its time to the first sheet, in headless Chromium.

    web_firstsheet.py SITE_FOLDER [RUNS]

Prints the bytes the page loads, as sent compressed (brotli, else gzip) and uncompressed, and
the time from the start of the page's navigation to the window's first paint (the sheet shown),
each run with a fresh profile, so nothing is cached: served from this machine, and with the
network held to 20 Mbit/s (a school's shared line) and 20 ms of latency.
"""
import functools
import http.server
import os
import statistics
import sys
import threading

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "tests", "web"))
sys.path.insert(0, os.path.join(here, "..", "packaging", "web"))
from browser import Browser  # noqa: E402
import serve  # noqa: E402

LOADED = ("index.html", "qtloader.js", "zalvino.js", "zalvino.wasm")


def sizes(site):
    def total(suffix):
        return sum(os.path.getsize(os.path.join(site, f + suffix)) for f in LOADED)
    return total(""), total(".gz"), total(".br")


def first_sheet(url, throttle):
    with Browser() as b:
        if throttle:
            b.call("Network.enable")
            b.call("Network.emulateNetworkConditions", offline=False, latency=20,
                   downloadThroughput=20e6 / 8, uploadThroughput=5e6 / 8)
        b.open(url)
        return float(b.wait_for("document.body && document.body.dataset.shown", 120)) / 1000


def main():
    site = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    plain, gz, br = sizes(site)
    print("web_firstsheet: the page loads %.2f MB with brotli, %.2f MB with gzip, %.2f MB "
          "uncompressed (target: at most 6 MB compressed)" % (br / 1e6, gz / 1e6, plain / 1e6))
    handler = functools.partial(serve.Handler, directory=site)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    url = "http://127.0.0.1:%d/index.html" % server.server_address[1]
    try:
        for throttle, what in ((False, "served from this machine"),
                               (True, "at 20 Mbit/s and 20 ms")):
            times = [first_sheet(url, throttle) for _ in range(runs)]
            print("web_firstsheet: first sheet %s: median %.2f s, fastest %.2f s, slowest %.2f s"
                  " over %d runs (target: within 2 s on this machine)"
                  % (what, statistics.median(times), min(times), max(times), runs))
    finally:
        server.shutdown()


if __name__ == "__main__":
    main()
