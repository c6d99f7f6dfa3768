#!/usr/bin/env python3
"""Build step: writes each "MatchLibrary_<n>.tsv" of the work folder as the
workbook "MatchLibrary_<n>.xls" of the program data folder: one sample a row,
columns 1 to 100 the signature, column 101 the label (python3-xlwt)."""
import pathlib
import sys

import xlwt


def main(work, target):
    for table in sorted(pathlib.Path(work).glob("MatchLibrary_*.tsv")):
        book = xlwt.Workbook()
        sheet = book.add_sheet("Sheet1")
        for r, line in enumerate(table.read_text().splitlines()):
            cells = line.split("\t")
            for c, text in enumerate(cells[:-1]):
                sheet.write(r, c, float(text))
            sheet.write(r, len(cells) - 1, int(cells[-1]))
        book.save(str(pathlib.Path(target) / (table.stem + ".xls")))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: WriteMatchLibraries.py <work folder> <program data folder>")
    main(sys.argv[1], sys.argv[2])
