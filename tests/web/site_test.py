#!/usr/bin/python3
"""The web page in headless Chromium, as a teacher uses it: sheets opened by number (a cup in
cc, a school container, a written kind), the key turned on, the PDF downloaded and its text
compared with the desktop's PDF of the same number (typed into シート番号から開く with real key
events, or given in the page's address); the print handed to the browser's print; a
class set with an answer list, whose choices the page remembers on the next visit; the paper
chosen in プリンタ設定 on the PDF file; a wrong number refused with the usual message, which
goes away with Enter. The page must log no error.

    site_test.py SITE_FOLDER SHEETPDF

SHEETPDF is the desktop's tool that writes the PDF of a sheet number (tools/sheetpdf.cpp).
Ends with 0 when every check passed; prints '<passed> passed, <failed> failed'.
"""
import base64
import functools
import http.server
import os
import subprocess
import sys
import tempfile
import threading
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                "packaging", "web"))
from browser import Browser  # noqa: E402
import serve  # noqa: E402

CUP_NUMBER = "1AH9-6BG0-009W"
SCHOOL_NUMBER = "20G0-WFRZ-00NR"
WRITTEN_NUMBER = "3A0Z-000W-FS80-0TC"
WRONG_NUMBER = "1AH9-6BG0-009X"
INVALID_MESSAGE = "シート番号が正しくありません。"
# The kinds of the menu 問題, by the letter of their item and the name their PDF files begin with.
KINDS = (("L", "1Lます"), ("D", "1dLます"), ("C", "1Lの計量カップ"), ("S", "1Lます"),
         ("B", "1Lますと1dLます"), ("F", "1dLます"), ("T", "単位の換算"), ("P", "かさの計算"),
         ("W", "文章題"), ("H", "かさくらべ"), ("R", "とけいの よみかた"),
         ("G", "とけいの はりを かこう"), ("J", "時こくと時間"), ("U", "時間の たんい"),
         ("K", "計量カップ"))


def pdf_text(path):
    """The words of a PDF file, in reading order."""
    return subprocess.run(["pdftotext", "-enc", "UTF-8", path, "-"], check=True,
                          capture_output=True, text=True).stdout.split()


def same_words(words):
    """The words regardless of their order, which follows the positions of the boxes the words
    are drawn in: those stand where they stand on the desktop within a fraction of a point. The
    program's "～" is one glyph of IPAGothic with "〜", and the full face's PDF names it so."""
    return sorted(w.replace("\u301c", "\uff5e") for w in words)


def pdf_page_size(path):
    """The first page's size in points, as pdfinfo gives it ("708.66 x 498.9")."""
    info = subprocess.run(["pdfinfo", path], check=True, capture_output=True, text=True).stdout
    return next(line.split(":", 1)[1].split("pts")[0].strip() for line in info.splitlines()
                if line.startswith("Page size:"))


def pdf_pages(path):
    info = subprocess.run(["pdfinfo", path], check=True, capture_output=True, text=True).stdout
    return int(next(line.split()[1] for line in info.splitlines() if line.startswith("Pages:")))


class SiteTest:
    def __init__(self, site, sheetpdf):
        self.sheetpdf = sheetpdf
        self.scratch = tempfile.mkdtemp(prefix="zalvino-site-test.")
        handler = functools.partial(serve.Handler, directory=site)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.url = "http://127.0.0.1:%d/index.html" % self.server.server_address[1]
        self.browser = Browser()
        self.taken = 0
        self.passed = self.failed = 0

    def close(self):
        self.browser.close()
        self.server.shutdown()

    def check(self, what, condition, detail=""):
        if condition:
            self.passed += 1
            print("PASS   %s" % what)
        else:
            self.failed += 1
            print("FAIL!  %s %s" % (what, detail))

    # The page.

    def open(self, query="", click=True):
        b = self.browser
        # A mark on the page before, so that the wait is for the new page's first paint.
        b.evaluate("window.zalvinoLeft = true")
        b.open(self.url + query)
        b.wait_for("!window.zalvinoLeft && document.body && document.body.dataset.shown", 60,
                   "the window's first paint")
        b.pump(0.5)
        if not click:
            return
        self.click_page()

    def click_page(self):
        """The window takes the keyboard once it is clicked, as a teacher's first click does, and
        again after a dialog that had it has closed; the status bar's corner is a place where a
        click does nothing else."""
        b = self.browser
        b.click(5, b.evaluate("window.innerHeight") - 5)
        b.pump(0.3)

    def new_download(self, timeout=60):
        """The name of the next file downloaded, taken out of the downloads folder (a second
        file of the same name may replace the first there) into a folder of its own."""
        (name,) = self.browser.downloaded(timeout)
        self.taken += 1
        folder = os.path.join(self.scratch, "download-%d" % self.taken)
        os.mkdir(folder)
        os.rename(os.path.join(self.browser.downloads, name), os.path.join(folder, name))
        self.last_download = os.path.join(folder, name)
        return name

    def open_number(self, number):
        b = self.browser
        b.key("o", ["Control"])
        b.pump(1.5)
        b.type(number)
        b.key("Enter")
        b.pump(0.5)

    def desktop_pdf(self, number, key):
        path = os.path.join(self.scratch, "%s%s.pdf" % (number, "-key" if key else ""))
        subprocess.run([self.sheetpdf, number, path] + (["--key"] if key else []), check=True,
                       env={**os.environ, "QT_QPA_PLATFORM": "offscreen"})
        return path

    def saved_pdf_matches_desktop(self, kind, number, name):
        self.browser.key("s", ["Control"])
        downloaded = self.new_download()
        self.check("%s: PDFに保存 downloads %s" % (kind, name), downloaded == name, downloaded)
        got = pdf_text(self.last_download)
        want = pdf_text(self.desktop_pdf(number, key=True))
        self.check("%s: the PDF's text is the desktop's for %s" % (kind, number),
                   same_words(got) == same_words(want),
                   "\n  browser: %s\n  desktop: %s" % (" ".join(got), " ".join(want)))

    # The cases.

    def sheets_by_number(self):
        self.open("?number=" + CUP_NUMBER)
        self.browser.key("k", ["Control"])
        self.saved_pdf_matches_desktop(
            "cup in cc", CUP_NUMBER, "計量カップ200cc_%s_こたえ.pdf" % CUP_NUMBER)
        self.open_number(SCHOOL_NUMBER)
        self.saved_pdf_matches_desktop(
            "school kind", SCHOOL_NUMBER, "1Lます_%s_こたえ.pdf" % SCHOOL_NUMBER)
        # The address opens a sheet of every kind; the key stays off on a new visit.
        self.open("?number=" + WRITTEN_NUMBER)
        self.browser.key("k", ["Control"])
        self.saved_pdf_matches_desktop(
            "written kind", WRITTEN_NUMBER, "単位の換算_%s_こたえ.pdf" % WRITTEN_NUMBER)

    def every_kind_from_the_menu(self):
        """Each kind chosen in the menu 問題, set up in its 問題の設定 (OK on what it shows, and
        for 単位の換算 the place table added), drawn anew with 更新, keyed and saved: the PDF is
        the desktop's for the number it is named by."""
        b = self.browser
        self.open()
        for letter, name in KINDS:
            b.key("m", ["Alt"])
            b.pump(0.5)
            b.key(letter.lower())
            b.pump(1)
            if letter != "K":
                b.key("m", ["Alt"])
                b.pump(0.5)
                b.key("e")
                b.pump(1.5)
                if letter == "T":
                    b.key("h", ["Alt"])  # たすけの表 too
                    b.pump(0.5)
                b.key("Enter")
                b.pump(1)
            b.key("n", ["Alt"])
            b.pump(0.5)
            b.key("k", ["Control"])
            b.pump(0.5)
            b.key("s", ["Control"])
            downloaded = self.new_download()
            b.key("k", ["Control"])
            parts = downloaded[: -len(".pdf")].split("_")
            self.check("%s: chosen in the menu, its sheet saved as %s" % (name, downloaded),
                       len(parts) == 3 and parts[0].startswith(name) and parts[2] == "こたえ",
                       downloaded)
            if len(parts) != 3:
                continue
            got = pdf_text(self.last_download)
            if letter == "T":
                self.check("単位の換算: 問題の設定 put the place table on the sheet",
                           "たすけの表:あり" in " ".join(got), " ".join(got))
            want = pdf_text(self.desktop_pdf(parts[1], key=True))
            self.check("%s: the PDF's text is the desktop's for %s" % (name, parts[1]),
                       same_words(got) == same_words(want),
                       "\n  browser: %s\n  desktop: %s" % (" ".join(got), " ".join(want)))

    def print_goes_to_the_browser(self):
        b = self.browser
        before = b.evaluate("window.zalvinoPrintJobs || 0")
        b.key("p", ["Control"])
        b.wait_for("(window.zalvinoPrintJobs || 0) > %d" % before, 30, "a print job")
        pdf = b.evaluate("""fetch(document.getElementById('zalvino-print').src)
            .then(r => r.arrayBuffer()).then(b => {
                let s = ''; new Uint8Array(b).forEach(c => s += String.fromCharCode(c));
                return btoa(s); })""", wait=True)
        path = os.path.join(self.scratch, "printed.pdf")
        with open(path, "wb") as f:
            f.write(base64.b64decode(pdf))
        words = pdf_text(path)
        self.check("印刷 hands the browser's print a page of the sheet shown",
                   pdf_pages(path) == 1 and WRITTEN_NUMBER in words, " ".join(words))

    def class_set(self):
        b = self.browser
        b.key("f", ["Alt"])
        b.pump(0.5)
        b.key("k")
        b.pump(1.5)
        # The number of sheets has the focus, its text selected; then the key's choices, then
        # the output's, each a row of radio buttons that the arrows go through.
        b.type("3")
        b.key("Tab")
        for _ in range(3):
            b.key("ArrowDown")
        b.key("Tab")
        b.key("ArrowDown")
        b.pump(0.5)
        b.key("Enter")
        name = self.new_download()
        path = self.last_download
        self.check("クラス分を作成 downloads クラス分_3枚.pdf", name == "クラス分_3枚.pdf", name)
        words = pdf_text(path)
        self.check("the class set has 3 sheets and their answer list",
                   pdf_pages(path) == 4 and words.count("こたえ") == 0, "%d pages" % pdf_pages(path))
        return words

    def remembered_across_visits(self):
        self.open()
        b = self.browser
        b.key("f", ["Alt"])
        b.pump(0.5)
        b.key("k")
        b.pump(1.5)
        # From the number of sheets to the key's choices, which keep what was chosen.
        b.key("Tab")
        b.key("Enter")
        name = self.new_download()
        self.check("the class set's choices are remembered on the next visit",
                   name == "クラス分_3枚.pdf" and pdf_pages(self.last_download) == 4, name)

    def paper_choice(self):
        """プリンタ設定 chooses the paper of the PDF files: B5, the item after A4. The keys
        reach the window after the class set's dialog and this one have closed, unclicked."""
        b = self.browser
        b.key("f", ["Alt"])
        b.pump(0.5)
        b.key("u")
        b.pump(1.5)
        b.key("z", ["Alt"])
        b.key("ArrowDown")
        b.key("Enter")
        b.pump(0.5)
        b.key("s", ["Control"])
        self.new_download()
        size = pdf_page_size(self.last_download)
        width, height = (float(side) for side in size.split(" x "))
        # B5, 250 × 176 mm, in points.
        self.check("プリンタ設定's B5 is the PDF file's paper, landscape",
                   abs(width - 708.66) < 1 and abs(height - 498.90) < 1, size)

    def wrong_number(self):
        b = self.browser
        self.open("?number=" + WRONG_NUMBER, click=False)
        announced = b.wait_for("document.getElementById('announce').textContent", 30,
                               "the error box")
        b.pump(1)
        self.check("a wrong number in the address is refused with the usual message",
                   announced == INVALID_MESSAGE, announced)
        b.key("Enter")
        b.pump(0.5)
        self.check("Enter dismisses the message",
                   b.evaluate("document.getElementById('announce').textContent") == "")
        self.check("the program still runs after the refused number", self.running(),
                   b.evaluate("document.querySelector('#status').textContent"))

    def run(self):
        for case in (self.sheets_by_number, self.print_goes_to_the_browser, self.class_set,
                     self.every_kind_from_the_menu,
                     self.remembered_across_visits, self.paper_choice, self.wrong_number):
            try:
                case()
                self.check("the program still runs after " + case.__name__, self.running(),
                           self.browser.evaluate("document.querySelector('#status').textContent"))
            except Exception:
                self.check(case.__name__, False, traceback.format_exc())
                self.browser.screenshot(os.path.join(self.scratch, case.__name__ + ".png"))
        errors = self.browser.errors()
        self.check("the page logged no error", not errors, "\n  ".join(errors))

    def running(self):
        """Whether the program still runs: the page shows its window, not the words it shows
        once the program has ended or failed."""
        return self.browser.evaluate("document.querySelector('#screen').style.display") == "block"


def main():
    site, sheetpdf = sys.argv[1:3]
    test = SiteTest(site, sheetpdf)
    try:
        test.run()
    finally:
        test.close()
    print("%d passed, %d failed" % (test.passed, test.failed))
    return 0 if test.failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
