"""Checks that the printed schedule and order cut nothing, from the word
boxes poppler reads out of them (pdftotext -bbox): a job holding every type
of the catalogue (so its longest type names), each with the size of the
type whose rough opening reads longest, the catalogue's longest size codes,
measured cells of several measures (`36 1/2 / 36 3/8 x 48 / 47 7/8`, in
feet and inches, in millimetres) with diagonals, Hangul locations and notes
with mixed numbers in them; printed in English and in Korean, on A4 and on
Letter, as a schedule and as an order of three jobs, one of a long name. On
every page:

- no two word boxes cover each other (by more than a rounding's worth);
- no word reaches into the page's side margins;
- a text that starts a cell of the table ends before the next column's cell;
- every catalogue text (product line, type, size, both rough-opening texts)
  reads whole, on one line, as often as it is printed;
- every measured cell reads back whole, its lines broken only between
  measures (after ` / ` or ` x `) or between its parts (the measurement,
  its unit, the diagonals' label and measures);
- no line ends inside a mixed number (`60` on one line, `1/2` on the next).

Usage: check_schedule_words.py CHART CATALOGUE_JSON PDFTOTEXT PDFINFO KOREAN_TS"""
import csv
import html
import io
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from collections import Counter
from dataclasses import dataclass

from pdf_readback import catalogue, chart, check, finish, pdftotext, read_pdf

korean_ts = sys.argv[5]
HEADER = ("Job,Site,Mark,Location,Measured opening,Unit,Quantity,Product line,Type,Size,Note,"
          "Diagonals")
PAPERS = {"a4": (842, 595), "letter": (792, 612)}
MARGIN = 36  # the pages' side margins, in points
PAD = 6      # a cell's text starts this far inside it
SLACK = 1    # points of rounding tolerated between word boxes
SEPARATORS = {"/", "x"}
FRACTION = re.compile(r"^\d+/\d+")

# --------------------------------------------------------------- the words

# What the program says in each language, by the English it says it in; the
# Korean from the translation the program is built with.
korean = {}
for context in ElementTree.parse(korean_ts).getroot():
    name = context.findtext("name")
    for message in context.findall("message"):
        translation = message.find("translation")
        if translation.text:
            korean[(name, message.findtext("source"))] = translation.text


def said(language, context, english):
    return english if language == "en" else korean[(context, english)]


SCHEDULE_HEADINGS = ["Mark", "Location", "Measured", "Qty", "Size", "Drawing", "Rough opening",
                     "Gap (mm)"]
SUMMARY_HEADINGS = ["Product line", "Type", "Size", "Rough opening, ft-in", "Rough opening, mm",
                    "Qty"]

# ----------------------------------------------------------------- the job

rows = catalogue["rows"]
types = list(dict.fromkeys((r["brand"], r["type"]) for r in rows))
check(len(types) >= 10, f"the catalogue lists only {len(types)} types")


def longest_opening(brand, type_):
    """The type's size whose rough opening reads longest, or its first."""
    sizes = [r for r in rows if (r["brand"], r["type"]) == (brand, type_)]
    with_opening = [r for r in sizes if "feetInches" in r]
    if not with_opening:
        return sizes[0]
    return max(with_opening, key=lambda r: len(r["feetInches"]) + len(r["millimetres"]))


picks = [longest_opening(*t) for t in types]
picks += sorted(rows, key=lambda r: -len(r["size"]))[:3]
# Measured cells of several measures, in both units, with diagonals that
# suit them, and one size alone that must stay whole.
MEASURED = [
    ("36 1/2 / 36 3/8 x 48 / 47 7/8", "in", "60 1/4 / 60 1/2"),
    ("3'-0 1/2\" / 3'-0 3/8\" / 3'-0 1/4\" x 4'-0\" / 3'-11 7/8\" / 3'-11 3/4\"", "in",
     "5'-0 1/4\" / 5'-0 1/2\""),
    ("1,219 / 1,218 / 1,217 x 2,096 / 2,095 / 2,094", "mm", "2,425 / 2,431"),
    ("36 1/2 x 48", "in", ""),
    ("60 1/2 / 60 1/4 x 36 3/4", "in", "70 / 70 1/8"),
]
LOCATIONS = ["Kitchen, north wall", "거실 남쪽 벽, 소파 뒤 큰 창", "Stair landing",
             "안방 동쪽 벽 창틀 교체 예정"]
NOTES = ["", "창틀 교체, 아래에서 60 1/2 in 띄움", "", "sill 1 3/4 in above the floor tile"]


def job_rows(job, site, count_from=1):
    out = []
    for i, pick in enumerate(picks):
        measured, unit, diagonals = MEASURED[i % len(MEASURED)]
        out.append([job, site, f"W{i + count_from}", LOCATIONS[i % len(LOCATIONS)], measured,
                    unit, str(i % 3 + 1), pick["brand"], pick["type"], pick["size"],
                    NOTES[i % len(NOTES)], diagonals])
    measured, unit, diagonals = MEASURED[0]
    out.append([job, site, f"W{len(picks) + count_from}", "Bath", measured, unit, "1", "", "",
                "", "size to follow", diagonals])
    return out


def job_file(rows_):
    out = io.StringIO()
    writer = csv.writer(out, lineterminator="\r\n")
    out.write(HEADER + "\r\n")
    for row in rows_:
        writer.writerow(row)
    return ("\ufeff" + out.getvalue()).encode()


KIM = ("김 주택 (Kim house)", "서울시 강남구 테헤란로 1")
PARK = ("Park residence, second floor remodel", "12 Elm Road, Springfield")
# Named at length: the order's running head names every job.
LEE = ("Lee family farmhouse: north wing, sunroom extension and the detached garage workshop",
       "4410 County Road 17, Riverbend")
kim_rows = job_rows(*KIM)
park_rows = job_rows(*PARK)
lee_rows = job_rows(*LEE)

# ------------------------------------------------------------- the reading


@dataclass
class Word:
    x0: float
    y0: float
    x1: float
    y1: float
    text: str


@dataclass
class Run:
    """Words set one after another on one line, a space apart."""
    words: list

    @property
    def x0(self):
        return self.words[0].x0

    @property
    def y0(self):
        return self.words[0].y0

    @property
    def x1(self):
        return self.words[-1].x1

    @property
    def middle(self):
        return (self.words[0].y0 + self.words[0].y1) / 2

    @property
    def height(self):
        return self.words[0].y1 - self.words[0].y0

    @property
    def text(self):
        return " ".join(w.text for w in self.words)


def page_words(pdf):
    xhtml = subprocess.run([pdftotext, "-bbox", "-enc", "UTF-8", pdf, "-"], check=True,
                           capture_output=True, text=True).stdout
    pages = []
    for page in xhtml.split("<page ")[1:]:
        width, height = map(float, re.search(r'width="([\d.]+)" height="([\d.]+)"', page).groups())
        words = [Word(float(a), float(b), float(c), float(d), html.unescape(t)) for a, b, c, d, t in
                 re.findall(r'<word xMin="([\d.-]+)" yMin="([\d.-]+)" xMax="([\d.-]+)" '
                            r'yMax="([\d.-]+)">([^<]*)</word>', page)]
        pages.append((width, height, words))
    return pages


def runs_of(words):
    """The page's words joined into runs: on one line (Hangul and Latin
    boxes differ a little in height, so lines go by the boxes' middles), at
    most a wide space apart."""
    lines = []
    for w in sorted(words, key=lambda w: w.y0 + w.y1):
        middle = (w.y0 + w.y1) / 2
        if lines and middle - lines[-1][0] < 1:
            lines[-1][1].append(w)
        else:
            lines.append((middle, [w]))
    runs = []
    for _, line in lines:
        line.sort(key=lambda w: w.x0)
        runs.append(Run([line[0]]))
        for w in line[1:]:
            last = runs[-1].words[-1]
            if 0 <= w.x0 - last.x1 < 0.5 * (w.y1 - w.y0):
                runs[-1].words.append(w)
            else:
                runs.append(Run([w]))
    return runs


def paragraphs_at(runs, x, below):
    """The runs starting at x below the y given, as paragraphs: runs one
    line under another (less than 1.4 lines apart) belong together."""
    column = sorted((r for r in runs if abs(r.x0 - x) < 0.5 and r.y0 > below), key=lambda r: r.y0)
    paragraphs = []
    for run in column:
        if paragraphs and run.y0 - paragraphs[-1][-1].y0 < 1.4 * paragraphs[-1][-1].height:
            paragraphs[-1].append(run)
        else:
            paragraphs.append([run])
    return paragraphs


def heading_row(runs, headings):
    """The runs of a table's heading row, in the order of headings, or None."""
    for first in (r for r in runs if r.text == headings[0]):
        row = [r for r in runs if abs(r.middle - first.middle) < 1]
        found = [next((r for r in row if r.text == h), None) for h in headings]
        if all(found):
            return found
    return None


def overlaps(words):
    """Pairs of words whose boxes cover each other, found from the top down:
    a word can only cover those that start above its foot."""
    found = []
    words = sorted(words, key=lambda w: w.y0)
    for i, a in enumerate(words):
        for b in words[i + 1:]:
            if b.y0 >= a.y1 - SLACK:
                break
            across = min(a.x1, b.x1) - max(a.x0, b.x0)
            down = min(a.y1, b.y1) - max(a.y0, b.y0)
            if across > SLACK and down > SLACK:
                found.append(f"{a.text!r} and {b.text!r} at ({a.x0:.0f}, {a.y0:.0f})")
    return found


def check_cells(where, runs, headings, right_edge, until, skip=()):
    """A run that starts a cell under the headings, above the y until,
    ends before the next cell."""
    for i, heading in enumerate(headings):
        if heading.text in skip:
            continue
        end = headings[i + 1].x0 - PAD if i + 1 < len(headings) else right_edge
        for paragraph in paragraphs_at(runs, heading.x0, heading.y0 + 1):
            for run in paragraph:
                check(run.y0 >= until or run.x1 <= end + SLACK,
                      f"{where}: {run.text!r} runs {run.x1 - end:.1f} pt past its cell "
                      f"under {heading.text!r}")


def mixed_numbers_whole(where, runs):
    """No line ends in a whole number whose fraction starts the next line."""
    for paragraph in paragraphs_at_every_x(runs):
        for above, below in zip(paragraph, paragraph[1:]):
            if re.search(r"\d$", above.words[-1].text) and FRACTION.match(below.words[0].text):
                check(False, f"{where}: a mixed number broken: {above.text!r} | {below.text!r}")


def paragraphs_at_every_x(runs):
    starts = sorted({round(r.x0, 1) for r in runs})
    for x in starts:
        yield from paragraphs_at(runs, x, -1)


def allowed_breaks(parts):
    """The words of a cell's parts and the word indices a line may start
    at: a part's first word, and a word after a separator."""
    words, starts = [], set()
    for part in parts:
        part_words = part.split()
        starts.add(len(words))
        for k, word in enumerate(part_words):
            if k > 0 and part_words[k - 1] in SEPARATORS:
                starts.add(len(words))
            words.append(word)
    return words, starts


def check_measured(where, paragraphs, expected):
    """Each measured cell reads back whole, broken only where allowed."""
    for parts, count in expected.items():
        words, starts = allowed_breaks(parts)
        found = [p for p in paragraphs if [w.text for r in p for w in r.words] == words]
        check(len(found) == count,
              f"{where}: the measured cell {' | '.join(parts)!r} reads whole {len(found)} "
              f"times, not {count}")
        for paragraph in found:
            at = 0
            for run in paragraph:
                check(at in starts, f"{where}: a line starts inside a measure: {run.text!r} "
                                    f"in {' | '.join(parts)!r}")
                at += len(run.words)


def expected_counts(texts):
    return Counter(t for t in texts if t)


def check_whole(where, runs, expected):
    """Every text reads as a run of its own, as often as it is printed."""
    read = Counter(r.text for r in runs)
    for text, count in expected.items():
        check(read[text] >= count,
              f"{where}: {text!r} reads whole on one line {read[text]} times, not {count}")


def check_pdf(where, path, paper, language, schedule_rows, order_keys):
    width, height = PAPERS[paper]
    read_pdf(path, where, width, height)
    pages = page_words(path)
    heading_texts = [said(language, "SchedulePdfWriter", h) for h in SCHEDULE_HEADINGS]
    summary_texts = [said(language, "SchedulePdfWriter", h) for h in SUMMARY_HEADINGS]
    windows_to_order = said(language, "SchedulePdfWriter", "Windows to order")
    diagonals_label = said(language, "ScheduleModel", "Diagonals %1").replace(" %1", "")
    all_runs = []
    measured_paragraphs = []
    tables = summaries = 0
    for number, (page_width, page_height, words) in enumerate(pages, 1):
        at = f"{where} page {number}"
        for found in overlaps(words):
            check(False, f"{at}: words overlap: {found}")
        for w in words:
            check(MARGIN - SLACK <= w.x0 and w.x1 <= page_width - MARGIN + SLACK
                  and 0 <= w.y0 and w.y1 <= page_height,
                  f"{at}: {w.text!r} leaves the page's printed area at ({w.x0:.0f}, {w.y0:.0f})")
        runs = runs_of(words)
        all_runs += runs
        mixed_numbers_whole(at, runs)
        table = heading_row(runs, heading_texts)
        summary = heading_row(runs, summary_texts)
        # The summary's foot runs across its columns.
        total = next((r.y0 for r in runs if r.text.startswith(windows_to_order)), page_height)
        if table:
            tables += 1
            # The notes and warnings run across the columns from the location's.
            until = summary[0].y0 if summary else page_height
            check_cells(at, runs, table, page_width - MARGIN, until, skip={heading_texts[1]})
            measured = table[SCHEDULE_HEADINGS.index("Measured")]
            measured_paragraphs += [p for p in paragraphs_at(runs, measured.x0, measured.y0 + 1)
                                    if p[0].y0 < until]
        if summary:
            summaries += 1
            # The quantity is set to the right of its cell, under its heading.
            check_cells(at, runs, summary[:-1], summary[-1].x0 - PAD, total)
    check(summaries >= 1, f"{where}: no order summary found")

    # Every catalogue text of the openings and of the order, whole.
    texts = []
    for row in schedule_rows:
        brand, type_, size = row[7:10]
        texts += [brand, type_, size]
        opening = next((r for r in rows if (r["brand"], r["type"], r["size"]) == (brand, type_, size)),
                       {})
        texts += [opening.get("feetInches"), opening.get("millimetres")]
    for brand, type_, size in order_keys:
        opening = next(r for r in rows if (r["brand"], r["type"], r["size"]) == (brand, type_, size))
        texts += [brand, type_, size, opening.get("feetInches"), opening.get("millimetres")]
    check_whole(where, all_runs, expected_counts(texts))

    if schedule_rows:
        check(tables >= 1, f"{where}: the table's headings not found")
        expected = Counter()
        for row in schedule_rows:
            measured, unit, diagonals = row[4], row[5], row[11]
            parts = (measured, unit) + ((diagonals_label, diagonals) if diagonals else ())
            expected[parts] += 1
        check_measured(where, measured_paragraphs, expected)


def order_of(*jobs):
    keys = []
    for job_rows_ in jobs:
        for row in job_rows_:
            if row[9]:
                keys.append(tuple(row[7:10]))
    return list(dict.fromkeys(keys))


with tempfile.TemporaryDirectory() as folder:
    kim = os.path.join(folder, "kim.csv")
    park = os.path.join(folder, "park.csv")
    lee = os.path.join(folder, "lee.csv")
    for path, rows_ in ((kim, kim_rows), (park, park_rows), (lee, lee_rows)):
        with open(path, "wb") as f:
            f.write(job_file(rows_))
    # The job is one the program takes: every row read, none refused.
    normalised = subprocess.run([chart, "--schedule", kim, "--csv", "-", "--lang", "en"],
                                capture_output=True)
    check(normalised.returncode == 0, f"the job is refused: {normalised.stderr.decode()[:400]}")

    for language in ("en", "ko"):
        for paper in PAPERS:
            schedule = os.path.join(folder, f"schedule-{language}-{paper}.pdf")
            subprocess.run([chart, "--schedule", kim, "--pdf", schedule, "--paper", paper,
                            "--lang", language], check=True, capture_output=True)
            check_pdf(f"schedule {language} {paper}", schedule, paper, language, kim_rows,
                      order_of(kim_rows))
            order = os.path.join(folder, f"order-{language}-{paper}.pdf")
            subprocess.run([chart, "--order", kim, park, lee, "--pdf", order, "--paper", paper,
                            "--lang", language], check=True, capture_output=True)
            check_pdf(f"order {language} {paper}", order, paper, language, [],
                      order_of(kim_rows, park_rows, lee_rows))
    if os.environ.get("QUORVEL_KEEP_PDFS"):
        for name in os.listdir(folder):
            if name.endswith(".pdf"):
                with open(os.path.join(folder, name), "rb") as source, \
                        open(os.path.join(os.environ["QUORVEL_KEEP_PDFS"], name), "wb") as kept:
                    kept.write(source.read())

finish()
