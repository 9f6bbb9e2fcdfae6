"""Reads quorvel-chart's CSV back with Python's csv module and compares every
field with the catalogue, as chart_catalogue_json prints it."""
import csv
import io
import json
import os
import subprocess
import sys
import tempfile

chart, catalogue_json = sys.argv[1], sys.argv[2]
catalogue = json.loads(subprocess.run([catalogue_json], check=True, capture_output=True).stdout)
expected = [["Product line", "Type", "Size", "Rough opening (feet-inches)", "Rough opening (mm)"]]
expected += [[r["brand"], r["type"], r["size"], r.get("feetInches", ""), r.get("millimetres", "")]
             for r in catalogue["rows"]]
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


with tempfile.TemporaryDirectory() as folder:
    path = os.path.join(folder, "chart.csv")
    subprocess.run([chart, "--csv", path], check=True)
    with open(path, "rb") as f:
        data = f.read()
    piped = subprocess.run([chart, "--csv", "-"], check=True, capture_output=True).stdout
    check(piped == data, "standard output differs from the file")

check(len(catalogue["rows"]) == 148, f"catalogue has {len(catalogue['rows'])} sizes")
check(data.endswith(b"\r\n"), "last record is not ended by CRLF")
check(data.count(b"\n") == data.count(b"\r\n") == len(expected), "line ends are not all CRLF")
text = data.decode("utf-8")  # raises on anything that is not UTF-8
check(not text.startswith("\ufeff"), "byte-order mark before the header")

records = list(csv.reader(io.StringIO(text, newline=""), strict=True))
check(len(records) == len(expected), f"{len(records)} records, expected {len(expected)}")
for got, want in zip(records, expected):
    check(got == want, f"record {got!r} differs from {want!r}")

# Writing the records back out the standard way gives the very same bytes.
rewritten = io.StringIO(newline="")
csv.writer(rewritten, lineterminator="\r\n").writerows(records)
check(rewritten.getvalue() == text, "csv.writer does not reproduce the file")

for failure in failures[:20]:
    print("FAIL:", failure)
print(f"{len(records)} records read back, {len(failures)} failures")
sys.exit(1 if failures else 0)
