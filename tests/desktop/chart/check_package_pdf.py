"""Checks quorvel-chart --schedule with a job package, a ZIP archive written
here by Python's zipfile (not by the program): on both papers every photo is
printed once as an image on the page of its opening, and no opening is
split from its photos across pages; --csv writes the job file the package
holds byte for byte; a bad package is refused with every problem, status 2,
and nothing written.

Usage: check_package_pdf.py CHART CATALOGUE_JSON PDFTOTEXT PDFINFO PDFIMAGES CONVERT"""
import csv
import io
import os
import re
import subprocess
import sys
import tempfile
import zipfile

from pdf_readback import chart, check, finish, read_pdf

pdfimages, convert = sys.argv[5:7]
HEADER = "Job,Site,Mark,Location,Measured opening,Unit,Quantity,Product line,Type,Size,Note"
PAPERS = {"a4": (842, 595), "letter": (792, 612)}
# Photos as the page stores them are at most 1600 pixels; these print as
# thumbnails of PhotoThumbnailEdge (400) on their long edge.
LANDSCAPE, PORTRAIT = (800, 600), (600, 800)
THUMBNAILS = {(400, 300), (300, 400)}

marks = [f"W{i:02}" for i in range(1, 13)] + ["거실 창", 'W"13']
photo_counts = [i % 4 for i in range(len(marks))]
photo_counts[5] = 6
photo_counts[-2] = 2
photo_counts[-1] = 1
rows = []
for i, mark in enumerate(marks):
    note = "창틀 교체, 사진 참고" if i % 3 == 0 else ""
    rows.append(["김 주택 (Kim house)", "서울시 강남구 테헤란로 1", mark, f"Room {i}",
                 "36 1/2 x 48", "in", "1", "", "", "", note])
out = io.StringIO()
writer = csv.writer(out, lineterminator="\r\n")
out.write(HEADER + "\r\n")
for row in rows:
    writer.writerow(row)


def photo(folder, name, size, colour):
    path = os.path.join(folder, name)
    subprocess.run([convert, "-size", f"{size[0]}x{size[1]}", f"xc:{colour}", "-fill", "white",
                    "-draw", "circle 100,100 160,160", path], check=True)
    with open(path, "rb") as f:
        return f.read()


def package(path, entries):
    with zipfile.ZipFile(path, "w") as z:
        for name, data, method in entries:
            z.writestr(zipfile.ZipInfo(name, (2026, 12, 18, 9, 0, 0)), data, compress_type=method)


with tempfile.TemporaryDirectory() as folder:
    plain = os.path.join(folder, "job.csv")
    with open(plain, "wb") as f:
        f.write(("\ufeff" + out.getvalue()).encode())
    # The job file as this program writes it, which is what export packs.
    job_file = subprocess.run([chart, "--schedule", plain, "--csv", "-", "--lang", "en"],
                              check=True, capture_output=True).stdout

    entries = [("김 주택 (Kim house).csv", job_file, zipfile.ZIP_DEFLATED)]
    index = "\ufeffMark,File\r\n"
    index_rows = io.StringIO()
    index_writer = csv.writer(index_rows, lineterminator="\r\n")
    colours = ["#8a3b12", "#1d5e8c", "#3f7a2a", "#7a2a6b", "#a08a1c", "#2a7a78"]
    for i, (mark, count) in enumerate(zip(marks, photo_counts)):
        for n in range(1, count + 1):
            png = n % 2 == 0
            name = f"photos/{i + 1:04}-{n}.{'png' if png else 'jpg'}"
            data = photo(folder, f"p{i}-{n}.{'png' if png else 'jpg'}",
                         PORTRAIT if png else LANDSCAPE, colours[(i + n) % len(colours)])
            entries.append((name, data, zipfile.ZIP_STORED))
            index_writer.writerow([mark, name])
    entries.append(("photos.csv", (index + index_rows.getvalue()).encode(), zipfile.ZIP_DEFLATED))
    good = os.path.join(folder, "Kim house.zip")
    package(good, entries)

    for paper, (width, height) in PAPERS.items():
        pdf = os.path.join(folder, f"{paper}.pdf")
        run = subprocess.run([chart, "--schedule", good, "--pdf", pdf, "--paper", paper,
                              "--lang", "en"], capture_output=True, text=True)
        check(run.returncode == 0, f"{paper}: status {run.returncode}: {run.stderr}")
        if run.returncode != 0:
            continue
        read = read_pdf(pdf, paper, width, height)
        listing = subprocess.run([pdfimages, "-list", pdf], check=True, capture_output=True,
                                 text=True).stdout.splitlines()[2:]
        photos_on = {}
        for line in listing:
            fields = line.split()
            page, size = int(fields[0]), (int(fields[3]), int(fields[4]))
            if size in THUMBNAILS:
                photos_on[page] = photos_on.get(page, 0) + 1
        expected = {}
        for mark, count in zip(marks, photo_counts):
            pages = [p + 1 for p, text in enumerate(read.page_texts)
                     if re.search(r"(^|\s)" + re.escape(mark) + r"(\s|$)", text)]
            check(len(pages) == 1, f"{paper}: mark {mark} on pages {pages}")
            if pages and count:
                expected[pages[0]] = expected.get(pages[0], 0) + count
        check(photos_on == expected,
              f"{paper}: photos by page {photos_on}, their openings' {expected}")
        check(sum(photos_on.values()) == sum(photo_counts),
              f"{paper}: {sum(photos_on.values())} photos printed of {sum(photo_counts)}")
        check(read.pages >= 2, f"{paper}: the photos should take more than one page")

    csv_out = os.path.join(folder, "out.csv")
    run = subprocess.run([chart, "--schedule", good, "--csv", csv_out, "--lang", "ko"],
                         capture_output=True)
    check(run.returncode == 0, f"--csv: status {run.returncode}")
    if run.returncode == 0:
        with open(csv_out, "rb") as f:
            check(f.read() == job_file, "--csv differs from the job file in the package")

    bad = os.path.join(folder, "bad.zip")
    package(bad, entries[:-1] + [("../../evil.csv", job_file, zipfile.ZIP_STORED),
                                 ("photos/0001-9.jpg", b"<html>", zipfile.ZIP_STORED),
                                 ("photos.csv", (index + index_rows.getvalue()).encode(),
                                  zipfile.ZIP_DEFLATED)])
    pdf = os.path.join(folder, "bad.pdf")
    run = subprocess.run([chart, "--schedule", bad, "--pdf", pdf, "--csv", csv_out + "2",
                          "--lang", "en"], capture_output=True, text=True)
    check(run.returncode == 2, f"bad package: status {run.returncode}")
    check("../../evil.csv\u201d: the name climbs out" in run.stderr,
          f"bad package: traversal not said: {run.stderr}")
    check(not os.path.exists(pdf) and not os.path.exists(csv_out + "2"),
          "bad package: something was written")

    not_zip = os.path.join(folder, "job.zip")
    with open(not_zip, "wb") as f:
        f.write(job_file)
    run = subprocess.run([chart, "--schedule", not_zip, "--csv", csv_out + "3", "--lang", "en"],
                         capture_output=True, text=True)
    check(run.returncode == 2 and "not a ZIP archive" in run.stderr,
          f"a job file named .zip: status {run.returncode}, {run.stderr}")

finish()
