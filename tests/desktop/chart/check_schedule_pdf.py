"""Checks quorvel-chart --schedule with poppler's tools, on both papers: a job
of 26 openings with Hangul in its name, site, locations and notes is printed
on landscape pages with a header and a page number on each, no text below
10 pt; every opening in order with its mark, size and both rough-opening
texts exactly as the catalogue stores them; every warning the job file
carries, marked; and the order summary in catalogue order with its
quantities. The Hangul texts must come back out of the PDF as text."""
import csv
import io
import os
import subprocess
import tempfile

from pdf_readback import catalogue, chart, check, find_in_order, finish, read_pdf, squeeze

HEADER = ("Job,Site,Mark,Location,Measured opening,Unit,Quantity,Product line,Type,Size,Note,"
          "Rough opening (feet-inches),Rough opening (mm),Width gap (mm),Height gap (mm),Warning")
JOB = "김 주택 (Kim house)"
SITE = "서울시 강남구 테헤란로 1"
PAPERS = {"a4": (842, 595), "letter": (792, 612)}

# Sizes with a rough opening, from different lines and types; their stored
# millimetre text typed back as the measurement fits with no gap.
sized = [row for row in catalogue["rows"] if "feetInches" in row]
picks = [sized[i * len(sized) // 20] for i in range(20)]
no_opening = next(row for row in catalogue["rows"] if "feetInches" not in row)
rows = []
for i, row in enumerate(picks):
    location = "거실 남쪽 벽" if i % 2 else f"Kitchen, wall {i}"
    rows.append([f"W{i + 1}", location, row["millimetres"], "mm", str(i % 3 + 1),
                 row["brand"], row["type"], row["size"], "창틀 교체" if i % 5 == 0 else ""])
rows += [
    ["W21", "Bedroom", "100 x 100", "mm", "2", picks[0]["brand"], picks[0]["type"], picks[0]["size"], ""],
    ["W22", "Bath", "3000 x 3000", "mm", "1", picks[1]["brand"], picks[1]["type"], picks[1]["size"], ""],
    ["W23", "Stair", "36 x 48", "in", "1", "", "", "", "size to follow"],
    ["W24", "Bay", "80 x 50", "in", "1", no_opening["brand"], no_opening["type"], no_opening["size"], ""],
    ["PW-1", "Porch", picks[2]["millimetres"], "mm", "4", picks[2]["brand"], picks[2]["type"],
     picks[2]["size"], "=SUM(A1)"],
    ["PW-2", "현관", picks[2]["millimetres"], "mm", "1", picks[2]["brand"], picks[2]["type"],
     picks[2]["size"], ""],
]
out = io.StringIO()
writer = csv.writer(out, lineterminator="\r\n")
out.write(HEADER + "\r\n")
for row in rows:
    writer.writerow([JOB, SITE] + row)
job_file = ("\ufeff" + out.getvalue()).encode()

with tempfile.TemporaryDirectory() as folder:
    job_path = os.path.join(folder, "job.csv")
    with open(job_path, "wb") as f:
        f.write(job_file)
    normalised = subprocess.run([chart, "--schedule", job_path, "--csv", "-"], check=True,
                                capture_output=True).stdout
    written = list(csv.DictReader(io.StringIO(normalised.decode("utf-8-sig"), newline="")))
    check(len(written) == len(rows), f"the normalised file has {len(written)} rows")
    warned = [r for r in written if r["Warning"]]
    check(len(warned) >= 4, f"only {len(warned)} openings with warnings")

    for paper, (width, height) in PAPERS.items():
        path = os.path.join(folder, f"schedule-{paper}.pdf")
        subprocess.run([chart, "--schedule", job_path, "--pdf", path, "--paper", paper], check=True)
        pdf = read_pdf(path, paper, width, height)
        pages, text, page_texts = pdf.pages, pdf.text, pdf.page_texts
        check(2 <= pages <= 8, f"{paper}: {pages} pages")

        for number, page in enumerate(page_texts, 1):
            lines = [squeeze(l) for l in page.splitlines() if l.strip()]
            check(lines and lines[0].startswith(f"Window schedule · {JOB}"),
                  f"{paper}: page {number} header is {lines[0] if lines else None!r}")
            check(lines and lines[-1] == f"Page {number} of {pages}",
                  f"{paper}: page {number} footer is {lines[-1] if lines else None!r}")

        body = squeeze(text)
        for hangul in (JOB, SITE, "거실 남쪽 벽", "창틀 교체", "현관"):
            check(hangul in body, f"{paper}: {hangul!r} not found as text")
        check(f"{len(rows)} openings, " in body, f"{paper}: no opening count")

        # Every opening in order: its mark, size and both texts, then its warnings.
        at = 0
        for r in written:
            parts = [r["Mark"]]
            if r["Size"]:
                parts.append(r["Size"])
            if r["Rough opening (feet-inches)"]:
                parts += [r["Rough opening (feet-inches)"], r["Rough opening (mm)"]]
            parts += r["Warning"].split("; ") if r["Warning"] else []
            found = find_in_order(body, parts, at)
            check(found >= 0, f"{paper}: opening {parts!r} not found in order")
            at = max(at, found)
        check(body.count("!") >= len(warned), f"{paper}: {body.count('!')} warning marks")
        check("Note: =SUM(A1)" in body, f"{paper}: the note is not shown as typed")

        # The order summary: quantity per size in catalogue order.
        quantities = {}
        for r in written:
            if r["Size"]:
                key = (r["Product line"], r["Type"], r["Size"])
                quantities[key] = quantities.get(key, 0) + int(r["Quantity"])
        order = [(row["brand"], row["type"], row["size"]) for row in catalogue["rows"]]
        summary_at = body.find("Order summary")
        check(summary_at >= 0, f"{paper}: no order summary")
        summary_lines = [squeeze(l) for l in text[text.find("Order summary"):].splitlines()]
        at = 0
        for key in sorted(quantities, key=order.index):
            brand, type_, size_ = key
            found = next((i for i in range(at, len(summary_lines))
                          if find_in_order(summary_lines[i], [brand, type_, size_]) >= 0), None)
            check(found is not None, f"{paper}: summary line {key} missing or out of order")
            if found is not None:
                check(summary_lines[found].endswith(f" {quantities[key]}"),
                      f"{paper}: summary line {summary_lines[found]!r} should end with {quantities[key]}")
                at = found + 1
        total = sum(quantities.values())
        check(f"Windows to order {total}" in body, f"{paper}: no total of {total}")
        check("No size chosen yet: 1 opening, 1 window" in body, f"{paper}: unsized openings not said")

finish()
