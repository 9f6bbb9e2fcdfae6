"""What the PDF read-back scripts share: the command line they are given (the
chart tool, the catalogue's JSON printer, pdftotext and pdfinfo), a PDF read
through poppler's tools with the checks every printed file must pass, and the
failures collected on the way."""
import json
import re
import subprocess
import sys
from dataclasses import dataclass

chart, catalogue_json, pdftotext, pdfinfo = sys.argv[1:5]
catalogue = json.loads(subprocess.run([catalogue_json], check=True, capture_output=True).stdout)
# pdftotext -bbox gives a word the height of its font's line box, 1.12 em
# for Liberation Sans and more for NanumGothic: 10 pt text is 11.19 pt high.
MIN_WORD_HEIGHT = 11.1
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def squeeze(text):
    return " ".join(text.split())


def find_in_order(text, parts, at=0):
    """The position after the last part, or -1."""
    for part in parts:
        at = text.find(part, at)
        if at < 0:
            return -1
        at += len(part)
    return at


@dataclass
class PdfText:
    pages: int
    text: str
    page_texts: list
    word_heights: list


def read_pdf(path, paper, width, height):
    """The PDF's page count and text, whole and by page, and its words'
    heights; checked on the way: the page size, no text below 10 pt, and
    pdftotext finding as many pages as pdfinfo counts."""
    info = subprocess.run([pdfinfo, path], check=True, capture_output=True, text=True).stdout
    text = subprocess.run([pdftotext, "-layout", "-enc", "UTF-8", path, "-"], check=True,
                          capture_output=True, text=True).stdout
    boxes = subprocess.run([pdftotext, "-bbox", "-enc", "UTF-8", path, "-"], check=True,
                           capture_output=True, text=True).stdout

    size = re.search(r"^Page size:\s+([\d.]+) x ([\d.]+) pts", info, re.M)
    check((round(float(size.group(1))), round(float(size.group(2)))) == (width, height),
          f"{paper}: page size {size.group(0)}")
    pages = int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))

    heights = [(float(y1) - float(y0), word) for y0, y1, word in re.findall(
        r'<word xMin="[\d.]+" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)</word>', boxes)]
    small = [(round(h, 2), w) for h, w in heights if h < MIN_WORD_HEIGHT]
    check(not small, f"{paper}: text below 10 pt: {small[:5]}")

    page_texts = text.split("\f")
    if page_texts and not page_texts[-1].strip():
        page_texts.pop()
    check(len(page_texts) == pages, f"{paper}: pdftotext saw {len(page_texts)} pages")
    return PdfText(pages, text, page_texts, heights)


def finish():
    for failure in failures[:20]:
        print("FAIL:", failure)
    print(f"{len(failures)} failures")
    sys.exit(1 if failures else 0)
