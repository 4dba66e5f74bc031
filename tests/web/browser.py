"""Headless Chromium driven over its DevTools protocol, for the tests of the web page.

Debian's chromium, found on PATH, starts with a profile of its own that is removed afterwards,
and with nothing that would reach the network (this machine's network is closed).
"""
import base64
import json
import os
import shutil
import subprocess
import tempfile
import time
import urllib.request

import websocket

# Windows virtual key codes of the keys the tests press, as DevTools wants them.
KEY_CODES = {"Enter": 13, "Escape": 27, "Tab": 9, "Backspace": 8, "Delete": 46, "Alt": 18,
             "Control": 17, "Shift": 16, "ArrowDown": 40, "ArrowUp": 38, "ArrowLeft": 37,
             "ArrowRight": 39, "Home": 36, "End": 35, " ": 32}
MODIFIERS = {"Alt": 1, "Control": 2, "Meta": 4, "Shift": 8}


class BrowserError(Exception):
    pass


class Browser:
    def __init__(self, width=1400, height=1000):
        executable = shutil.which("chromium")
        if not executable:
            raise BrowserError("chromium is not on PATH")
        self.profile = tempfile.mkdtemp(prefix="zalvino-chromium.")
        self.downloads = os.path.join(self.profile, "downloads")
        os.mkdir(self.downloads)
        arguments = [
            executable, "--headless=new", "--remote-debugging-port=0",
            "--user-data-dir=" + self.profile, "--window-size=%d,%d" % (width, height),
            "--disable-background-networking", "--disable-component-update",
            "--disable-default-apps", "--disable-sync", "--no-first-run",
            "--disable-features=Translate,MediaRouter,OptimizationHints",
            "--metrics-recording-only", "--no-default-browser-check", "--disable-gpu",
            "about:blank",
        ]
        if os.geteuid() == 0:
            arguments.insert(1, "--no-sandbox")
        self.process = subprocess.Popen(arguments, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.next_id = 0
        self.events = []
        self.socket = websocket.create_connection(self._page_socket(), timeout=60)
        for domain in ("Page", "Runtime", "Log"):
            self.call(domain + ".enable")
        self.call("Browser.setDownloadBehavior", behavior="allow",
                  downloadPath=self.downloads, eventsEnabled=True)

    def _page_socket(self):
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.monotonic() + 30
        while not os.path.exists(port_file) or os.path.getsize(port_file) == 0:
            if time.monotonic() > deadline or self.process.poll() is not None:
                raise BrowserError("chromium did not open its DevTools port")
            time.sleep(0.1)
        port = open(port_file).read().split()[0]
        deadline = time.monotonic() + 30
        while True:
            try:
                with urllib.request.urlopen("http://127.0.0.1:%s/json" % port) as answer:
                    pages = [t for t in json.load(answer) if t.get("type") == "page"]
                if pages:
                    return pages[0]["webSocketDebuggerUrl"]
            except OSError:
                pass
            if time.monotonic() > deadline:
                raise BrowserError("chromium shows no page")
            time.sleep(0.1)

    def close(self):
        try:
            self.socket.close()
        finally:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
            shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # The protocol.

    def call(self, method, **params):
        self.next_id += 1
        asked = self.next_id
        self.socket.send(json.dumps({"id": asked, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == asked:
                if "error" in message:
                    raise BrowserError("%s: %s" % (method, message["error"]))
                return message.get("result", {})
            if "method" in message:
                self.events.append(message)

    def pump(self, seconds):
        """Takes the events that arrive within `seconds`."""
        deadline = time.monotonic() + seconds
        while True:
            left = deadline - time.monotonic()
            if left <= 0:
                return
            self.socket.settimeout(left)
            try:
                message = json.loads(self.socket.recv())
            except websocket.WebSocketTimeoutException:
                return
            finally:
                self.socket.settimeout(60)
            if "method" in message:
                self.events.append(message)

    def evaluate(self, expression, wait=False):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=wait)
        if "exceptionDetails" in result:
            raise BrowserError("%s: %s" % (expression, result["exceptionDetails"]))
        return result["result"].get("value")

    def wait_for(self, expression, timeout=30, what=None):
        """Waits until `expression` is true in the page; its value."""
        deadline = time.monotonic() + timeout
        while True:
            value = self.evaluate(expression)
            if value:
                return value
            if time.monotonic() > deadline:
                raise BrowserError("timed out waiting for " + (what or expression))
            self.pump(0.1)

    # What the page shows and logs.

    def open(self, url):
        self.call("Page.navigate", url=url)

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def errors(self):
        """What the page logged as an error, and the exceptions nobody caught."""
        found = []
        for event in self.events:
            method, params = event["method"], event.get("params", {})
            if method == "Runtime.exceptionThrown":
                found.append(params["exceptionDetails"].get("text", "") + " " + json.dumps(
                    params["exceptionDetails"].get("exception", {}).get("description", "")))
            elif method == "Runtime.consoleAPICalled" and params.get("type") in ("error", "assert"):
                found.append(" ".join(str(a.get("value", a.get("description", "")))
                                      for a in params.get("args", [])))
            elif method == "Log.entryAdded" and params["entry"].get("level") == "error":
                found.append(params["entry"].get("text", ""))
        return found

    def console(self):
        return [" ".join(str(a.get("value", a.get("description", "")))
                         for a in event["params"].get("args", []))
                for event in self.events if event["method"] == "Runtime.consoleAPICalled"]

    # Real key events, as a keyboard sends them.

    def key(self, key, modifiers=()):
        mask = sum(MODIFIERS[m] for m in modifiers)
        held = 0
        for modifier in modifiers:
            held |= MODIFIERS[modifier]
            self._key_event("rawKeyDown", modifier, held)
        text = key if len(key) == 1 and not mask & (MODIFIERS["Control"] | MODIFIERS["Alt"]) else ""
        self._key_event("keyDown" if text else "rawKeyDown", key, mask, text)
        self._key_event("keyUp", key, mask)
        for modifier in reversed(modifiers):
            held &= ~MODIFIERS[modifier]
            self._key_event("keyUp", modifier, held)
        self.pump(0.05)

    def _key_event(self, kind, key, modifiers, text=""):
        if len(key) == 1:
            upper = key.upper()
            if upper.isascii() and upper.isalnum():
                code = ("Key" if upper.isalpha() else "Digit") + upper
                virtual = ord(upper)
            elif key == "-":
                code, virtual = "Minus", 189
            elif key == " ":
                code, virtual = "Space", 32
            else:
                code, virtual = "", 0
        else:
            code = {"Control": "ControlLeft", "Alt": "AltLeft", "Shift": "ShiftLeft"}.get(key, key)
            virtual = KEY_CODES[key]
        params = {"type": kind, "key": key, "code": code, "windowsVirtualKeyCode": virtual,
                  "nativeVirtualKeyCode": virtual, "modifiers": modifiers}
        if text:
            params["text"] = text
            params["unmodifiedText"] = text
        self.call("Input.dispatchKeyEvent", **params)

    def type(self, text):
        for character in text:
            self.key(character)

    def click(self, x, y):
        for kind in ("mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                      clickCount=1)
        self.pump(0.05)

    def downloaded(self, timeout=60):
        """The files downloaded so far, once none is still on its way."""
        deadline = time.monotonic() + timeout
        while True:
            self.pump(0.1)
            names = os.listdir(self.downloads)
            if names and not any(n.endswith(".crdownload") for n in names):
                return sorted(names)
            if time.monotonic() > deadline:
                raise BrowserError("no download finished")
