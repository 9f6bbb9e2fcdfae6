#!/usr/bin/env python3
"""Every message of the given Qt translation files is translated, and keeps
the source's placeholders (%1, %2 ...) and the leading blanks a table relies
on; a file without messages is a mistake too. Usage: check_ts.py FILE.ts..."""
import re
import sys
import xml.etree.ElementTree as ET

problems = []
for path in sys.argv[1:]:
    if not any(True for _ in ET.parse(path).getroot().iter('message')):
        problems.append(f'{path}: no messages')
    for context in ET.parse(path).getroot().iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            source = message.findtext('source') or ''
            translation = message.find('translation')
            text = translation.text or '' if translation is not None else ''
            where = f'{path}: {name}: {source!r}'
            if translation is None or translation.get('type') in ('unfinished', 'vanished', 'obsolete') or not text:
                problems.append(f'{where}: not translated')
                continue
            if sorted(re.findall(r'%\d', source)) != sorted(re.findall(r'%\d', text)):
                problems.append(f'{where}: placeholders differ in {text!r}')
            if len(source) - len(source.lstrip(' ')) != len(text) - len(text.lstrip(' ')):
                problems.append(f'{where}: leading blanks differ in {text!r}')
for problem in problems:
    print(problem)
sys.exit(1 if problems else 0)
