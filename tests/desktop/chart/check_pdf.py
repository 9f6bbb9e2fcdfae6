"""Checks quorvel-chart's PDF on both papers with poppler's tools: page size,
page count, a header and a page number on every page, no text below 10 pt,
the feature notes on the title page and a type's own notes in its section,
and every size in catalogue order on one text line with both of its
rough-opening texts (or the no-opening mark); a size whose two texts disagree
with a footnote mark, and the catalogue's warning in that footnote on the
same page."""
import os
import re
import subprocess
import tempfile

from pdf_readback import catalogue, chart, check, find_in_order, finish, read_pdf, squeeze

HEADER = "Tevrin · Quorvel rough-opening chart"
NO_OPENING = "no rough opening listed"
PAPERS = {"a4": (595, 842), "letter": (612, 792)}

for paper, (width, height) in PAPERS.items():
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "chart.pdf")
        subprocess.run([chart, "--pdf", path, "--paper", paper], check=True)
        pdf = read_pdf(path, paper, width, height)

    check(len(pdf.word_heights) > 1000, f"{paper}: only {len(pdf.word_heights)} words with boxes")
    pages, page_texts = pdf.pages, pdf.page_texts
    check(15 <= pages <= 35, f"{paper}: {pages} pages")
    for number, page in enumerate(page_texts, 1):
        lines = [squeeze(l) for l in page.splitlines() if l.strip()]
        check(lines and lines[0].startswith(HEADER), f"{paper}: page {number} has no header")
        check(lines and lines[-1] == f"Page {number} of {pages}",
              f"{paper}: page {number} footer is {lines[-1] if lines else None!r}")

    title = squeeze(page_texts[0]) if page_texts else ""
    for brand in catalogue["brands"]:
        for note in brand["notes"]:
            check(note in title, f"{paper}: note {note!r} missing from the title page")

    body = squeeze("\n".join(page_texts[1:]))
    for entry in catalogue["ownNotes"]:
        heading = f"{entry['type']} {entry['brand']}"
        at = body.find(heading)
        check(at >= 0, f"{paper}: no heading {heading!r}")
        for note in filter(None, entry["notes"]):
            check(body.find(note, at) >= 0, f"{paper}: {entry['type']} note {note!r} missing")

    # Every size, in catalogue order, on a line of its own section's pages;
    # footnote marks count from [1] on each page.
    lines = []  # (page, line)
    for number, page in enumerate(page_texts[1:], 2):
        lines += [(number, squeeze(l)) for l in page.splitlines()]
    at = 0
    marks = {}  # page -> marks seen
    footnotes = 0
    for row in catalogue["rows"]:
        parts = [row["size"]]
        parts += [row["feetInches"], row["millimetres"]] if "feetInches" in row else [NO_OPENING]
        found = next((i for i in range(at, len(lines)) if find_in_order(lines[i][1], parts) >= 0),
                     None)
        check(found is not None, f"{paper}: no line with {parts!r} after line {at}")
        if found is None:
            continue
        number, line = lines[found]
        check(line.startswith(row["size"] + " "),
              f"{paper}: {row['size']!r} does not lead its line {line!r}")
        at = found + 1
        mark = re.search(r" \[(\d+)\]$", line)
        check(bool(mark) == ("warning" in row), f"{paper}: footnote mark on {line!r}")
        if mark and "warning" in row:
            footnotes += 1
            marks[number] = marks.get(number, 0) + 1
            check(int(mark.group(1)) == marks[number], f"{paper}: mark {line!r} out of order")
            note = f"[{mark.group(1)}] {row['size']}: {row['warning']}"
            check(note in [squeeze(l) for l in page_texts[number - 1].splitlines()],
                  f"{paper}: page {number} has no footnote {note!r}")
    check(footnotes == sum("warning" in row for row in catalogue["rows"]) and footnotes > 30,
          f"{paper}: {footnotes} footnotes")

finish()
