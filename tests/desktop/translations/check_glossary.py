#!/usr/bin/env python3
"""No Korean text the programs and the page show uses a variant the glossary
lists as not to use. Reads the variants from the glossary's "쓰지 않는 말"
table (each in backticks in its first column) and looks for them in the
Korean each front end shows: the translations of the Qt .ts files, the string
literals of the page's scripts and of the C++ sources (the message tables).

Usage: check_glossary.py GLOSSARY.md SOURCE_ROOT"""
import os
import re
import sys
import xml.etree.ElementTree as ET

HANGUL = re.compile('[\uac00-\ud7a3]')
# Folders that hold no text a user is shown: tests pin texts rather than
# choose them; builds, history and pictures are not ours to read.
SKIPPED = {'.git', 'tests', 'assets', 'assetgen', 'node_modules', 'fonts', 'tools'}


def forbidden_variants(glossary):
    """The backticked variants of the first column of the table that follows
    the heading "## 쓰지 않는 말"."""
    variants = []
    in_section = False
    for line in open(glossary, encoding='utf-8'):
        if line.startswith('## '):
            in_section = line.startswith('## 쓰지 않는 말')
            continue
        if in_section and line.startswith('|') and not line.startswith('|---'):
            first = line.split('|')[1]
            variants += re.findall(r'`([^`]+)`', first)
    return variants


def cpp_literals(text):
    # Comments may quote a wrong form to say why it is wrong; literals are
    # what is shown.
    text = re.sub(r'//[^\n]*', '', text)
    return re.findall(r'"((?:[^"\\\n]|\\.)*)"', text)


def js_literals(text):
    text = re.sub(r'^\s*//[^\n]*', '', text, flags=re.M)
    return [m.group(2) for m in re.finditer(r"(['\"`])((?:(?!\1)[^\\]|\\.)*)\1", text, re.S)]


def ts_translations(path):
    return [t.text or '' for t in ET.parse(path).getroot().iter('translation')]


def korean_texts(root):
    """(file, texts) for every source file under root that shows Korean."""
    for folder, folders, files in os.walk(root):
        folders[:] = sorted(f for f in folders if f not in SKIPPED and not f.startswith('build'))
        for name in sorted(files):
            path = os.path.join(folder, name)
            if name.endswith('.d.ts'):
                # A TypeScript declaration, not a Qt translation: no Korean there.
                continue
            if name.endswith('.ts'):
                texts = ts_translations(path)
            elif name.endswith(('.cpp', '.h')):
                texts = cpp_literals(open(path, encoding='utf-8', errors='replace').read())
            elif name.endswith('.js'):
                texts = js_literals(open(path, encoding='utf-8', errors='replace').read())
            else:
                continue
            texts = [t for t in texts if HANGUL.search(t)]
            if texts:
                yield os.path.relpath(path, root), texts


def main(glossary, root):
    variants = forbidden_variants(glossary)
    if not variants:
        print(f'{glossary}: no variants listed under "## 쓰지 않는 말"')
        return 1
    problems = []
    seen = set()
    for path, texts in korean_texts(root):
        seen.add(path.replace(os.sep, '/'))
        for text in texts:
            for variant in variants:
                if variant in text:
                    problems.append(f'{path}: "{variant}" in {text!r}')
    # The scan itself must have found the Korean it is meant to read.
    for needed in ('web/site/lang/ko.js', 'desktop/translations/quorvel_ko.ts',
                   'desktop/translations/quorvel-chart_ko.ts'):
        if needed not in seen:
            problems.append(f'{needed}: no Korean text found')
    if not any(p.endswith('.cpp') for p in seen):
        problems.append('no message table with Korean text found')
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1], sys.argv[2]))
