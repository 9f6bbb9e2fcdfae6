#!/usr/bin/python3
"""The real quorvel on a virtual X server, driven by real key presses and read
through the accessibility tree, the way a keyboard or screen-reader user meets
it.

After one click on the title picture (the only way in while Enter is still
disabled) everything is done with keys: Tab through the controls in their
documented order, arrow keys, type-ahead and the drop-down popup to choose
INTEGRITY, DOUBLE HUNG and IDH3048, Space on Enter. The result, the lists'
entries and the notes are read back from AT-SPI, as a screen reader reads them.

It runs in the session language given, English or Korean: the captions and
the menu bar are read in that language, the catalogue's own texts (lines,
types, sizes, notes, rough openings) are the same in both.

Usage: keyboard_and_screen_reader.py <path to quorvel> [en|ko]
Exit status 77 (skipped) only when no accessibility bus can be started.
"""

import os
import subprocess
import sys
from dataclasses import dataclass

from desktop_session import Failed, enter_private_session, start_program, start_x_server, stop, \
    wait_for

enter_private_session()

import pyatspi  # noqa: E402

PROGRAM = os.path.abspath(sys.argv[1])


@dataclass
class Language:
    lang: str  # the session's LANG
    menus: list  # the menu bar's captions, as a screen reader names them
    help_items: list
    enter: str
    feet: str
    company: str
    type: str
    size: str
    picture: str
    result: str
    notes: str


LANGUAGES = {
    "en": Language(lang="C.UTF-8", menus=["File", "Option", "Link", "Help"],
                   help_items=["About.."], enter="Enter", feet="Feet", company="COMPANY",
                   type="TYPE", size="SIZE", picture="Window picture",
                   result="ROUGH OPENING SIZE", notes="Notes"),
    "ko": Language(lang="ko_KR.UTF-8", menus=["파일(F)", "옵션(O)", "링크(L)", "도움말(H)"],
                   help_items=["프로그램 정보(A)"], enter="조회", feet="피트", company="브랜드",
                   type="종류", size="규격", picture="창호 사진", result="개구부 치수",
                   notes="특징·연락처"),
}
LANG = LANGUAGES[sys.argv[2] if len(sys.argv) > 2 else "en"]

INTEGRITY_TYPES = ["AWNING", "CASEMENT", "CASEMENT PICTURE", "DOUBLE HUNG", "ELLIPSE",
                   "INSWING DOOR", "SLIDER(GLIDER)", "DOUBLE HUNG PICTURE", "ROUND TOP",
                   "SLIDING PATIO DOOR", "TRANSOM"]
DOUBLE_HUNG_SIZES = ["IDH2636", "IDH2648", "IDH2660", "IDH3036", "IDH3048", "IDH3060", "IDH3636",
                     "IDH3648", "IDH3660", "IDH3848", "IDH4236", "IDH4248", "IDH4260"]
INTEGRITY_NOTES = ["1. Low-E glass II 사용", "2. Algon Gas주입",
                   "3. 단열유리 사용 - 에너지 효율성 우수", "4. ULTREX소재 사용"]
IDH3048_FEET = "2'-6 1/2\" x 4'-0 1/4\""
IDH3048_MM = "775 x 1,226"

failures = []


def check(what, probe, expected, timeout=10.0):
    got = []

    def matches():
        try:
            got[:] = [probe()]
        except Failed as error:
            got[:] = [str(error)]
            return False
        return got[0] == expected

    try:
        wait_for(what, matches, timeout)
    except Failed:
        raise Failed(f"{what}: expected {expected!r}, got {got[0] if got else None!r}")


# --- the accessibility tree --------------------------------------------------

def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield child
            yield from descendants(child)


def find(role, name):
    for node in descendants(app):
        if node.getRoleName() == role and node.name == name:
            return node
    return None


def the(role, name):
    node = find(role, name)
    if node is None:
        raise Failed(f"no {role} named {name!r} in the accessibility tree")
    return node


def labelled_by(label_text):
    """A list's accessible name is its current entry; its caption comes in
    through the labelled-by relation."""
    for node in descendants(app):
        if node.getRoleName() != "combo box":
            continue
        for relation in node.getRelationSet():
            if relation.getRelationType() != pyatspi.RELATION_LABELLED_BY:
                continue
            if any(relation.getTarget(i).name == label_text
                   for i in range(relation.getNTargets())):
                return node
    raise Failed(f"no list labelled {label_text!r}")


def entries(combo):
    items = []
    for node in descendants(combo):
        if node.getRoleName() == "list item":
            items.append(node.name)
    return items


def has(node, state):
    return node.getState().contains(state)


CONTROLS = ("combo box", "push button", "radio button")


def focused():
    """The control holding the keyboard focus. A closed list's entries may keep
    a focused state of their own, so only controls count."""
    for node in descendants(app):
        if node.getRoleName() in CONTROLS and has(node, pyatspi.STATE_FOCUSED):
            return (node.getRoleName(), node.name)
    return None


def result_text():
    """The result is a notification, so that screen readers speak each new one."""
    box = the("filler", LANG.result)
    notes = [node.name for node in descendants(box) if node.getRoleName() == "notification"]
    return notes[0] if len(notes) == 1 else notes


def notes():
    box = the("filler", LANG.notes)
    return sorted(node.name for node in descendants(box) if node.getRoleName() == "label")


# --- the keyboard and the one click ------------------------------------------

def keys(*names):
    for name in names:
        subprocess.run(["xdotool", "key", name], check=True)


def click_centre_of(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", "--sync", str(box.x + box.width // 2),
                    str(box.y + box.height // 2), "click", "1"], check=True)


# --- the scenario ------------------------------------------------------------

def start_screen():
    check("first focus", focused, ("radio button", "mm"))
    check("Enter is disabled at start", lambda: has(the("push button", LANG.enter),
                                                    pyatspi.STATE_ENABLED), False)
    check("Feet is checked at start", lambda: has(the("radio button", LANG.feet),
                                                  pyatspi.STATE_CHECKED), True)
    check("COMPANY at start", lambda: entries(labelled_by(LANG.company)), [""])


def menu_bar():
    bar = wait_for("the menu bar", lambda: next(
        (node for node in descendants(app) if node.getRoleName() == "menu bar"), None))
    check("menu bar captions", lambda: [bar.getChildAtIndex(i).name
                                        for i in range(bar.childCount)], LANG.menus)
    # Alt with the letter in the caption opens the menu; Escape closes it
    # and leaves the menu bar, and the focus is where it was.
    help_popup = bar.getChildAtIndex(bar.childCount - 1).getChildAtIndex(0)
    keys("alt+h")
    check("Alt+H opens Help", lambda: has(help_popup, pyatspi.STATE_SHOWING), True)
    check("Help's items", lambda: [help_popup.getChildAtIndex(i).name
                                   for i in range(help_popup.childCount)], LANG.help_items)
    keys("Escape", "Escape")
    check("Escape closes Help", lambda: has(help_popup, pyatspi.STATE_SHOWING), False)
    check("focus back after the menu", focused, ("radio button", "mm"))


def begin_catalogue_screen():
    click_centre_of(the("image", LANG.picture))
    check("Enter enabled by the title picture", lambda: has(the("push button", LANG.enter),
                                                            pyatspi.STATE_ENABLED), True)
    check("COMPANY entries", lambda: entries(labelled_by(LANG.company)),
          ["WEATHER SEAL", "INTEGRITY"])
    check("COMPANY choice", lambda: labelled_by(LANG.company).name, "WEATHER SEAL")


def choose_with_keys():
    # The click leaves the focus where it was, on mm, which comes before the
    # now enabled Enter; from there Tab starts over at the lists.
    keys("Tab")
    check("Tab from mm", focused, ("push button", LANG.enter))
    keys("Tab")
    check("Tab from Enter", focused, ("combo box", "WEATHER SEAL"))
    keys("Down")
    check("Down in COMPANY", lambda: labelled_by(LANG.company).name, "INTEGRITY")
    check("TYPE entries of INTEGRITY", lambda: entries(labelled_by(LANG.type)), INTEGRITY_TYPES)
    check("TYPE choice after COMPANY", lambda: labelled_by(LANG.type).name, "AWNING")
    check("notes of INTEGRITY", notes, sorted(INTEGRITY_NOTES))

    keys("Tab")
    check("Tab to TYPE", focused, ("combo box", "AWNING"))
    keys("Down", "Down")
    check("two Downs in TYPE", lambda: labelled_by(LANG.type).name, "CASEMENT PICTURE")
    # Type-ahead: the first entry after the current one that starts with D.
    keys("d")
    check("typing D in TYPE", lambda: labelled_by(LANG.type).name, "DOUBLE HUNG")
    check("SIZE entries of DOUBLE HUNG", lambda: entries(labelled_by(LANG.size)), DOUBLE_HUNG_SIZES)
    check("SIZE choice after TYPE", lambda: labelled_by(LANG.size).name, "IDH2636")

    keys("Tab")
    check("Tab to SIZE", focused, ("combo box", "IDH2636"))
    # The popup, as a mouse user would open it, but from the keyboard.
    keys("alt+Down")
    wait_for("SIZE popup open", lambda: any(
        node.getRoleName() == "list" and has(node, pyatspi.STATE_SHOWING)
        for node in descendants(labelled_by(LANG.size))))
    keys("Down", "Down", "Down", "Down", "Return")
    check("SIZE chosen in the popup", lambda: labelled_by(LANG.size).name, "IDH3048")
    check("focus back on SIZE", focused, ("combo box", "IDH3048"))


def look_up_with_keys():
    check("no result before Enter", result_text, "")
    keys("Tab")
    check("Tab to the unit box", focused, ("radio button", LANG.feet))
    keys("Tab")
    check("Tab to Enter", focused, ("push button", LANG.enter))
    keys("space")
    check("result in feet after Space on Enter", result_text, IDH3048_FEET)


def unit_buttons():
    keys("shift+Tab")
    check("Shift+Tab back to the unit box", focused, ("radio button", LANG.feet))
    keys("Right")
    check("Right moves to mm", focused, ("radio button", "mm"))
    check("keys never check a unit button", lambda: has(the("radio button", LANG.feet),
                                                        pyatspi.STATE_CHECKED), True)
    check("result unchanged by moving the focus", result_text, IDH3048_FEET)

    # A screen reader presses the button through its action.
    mm = the("radio button", "mm")
    action = mm.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        raise Failed(f"mm offers the actions {names}, no Press")
    action.doAction(names.index("Press"))
    check("mm checked by its action", lambda: has(the("radio button", "mm"),
                                                  pyatspi.STATE_CHECKED), True)
    check("result in mm", result_text, IDH3048_MM)

    keys("Tab")
    check("Tab from the unit box to Enter", focused, ("push button", LANG.enter))
    keys("Return")
    check("Return on Enter looks up again", result_text, IDH3048_MM)


def back_to_weather_seal():
    keys("Tab")
    check("Tab from Enter wraps to COMPANY", focused, ("combo box", "INTEGRITY"))
    keys("Up")
    check("Up in COMPANY", lambda: labelled_by(LANG.company).name, "WEATHER SEAL")
    check("TYPE back to WEATHER SEAL", lambda: labelled_by(LANG.type).name, "AWNING")
    check("SIZE back to WEATHER SEAL", lambda: labelled_by(LANG.size).name, "2016")
    check("a new line empties the result", result_text, "")


STEPS = [start_screen, menu_bar, begin_catalogue_screen, choose_with_keys, look_up_with_keys,
         unit_buttons, back_to_weather_seal]


def locale_generated(name):
    def normal(locale):
        return locale.lower().replace("utf-8", "utf8")
    listed = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    return normal(name) in map(normal, listed)


def main():
    global app
    # A desktop session runs in a locale its system has generated.
    if not locale_generated(LANG.lang):
        print(f"FAIL the locale {LANG.lang} is not generated (tools/install-deps.sh does it)")
        return 1
    server, display = start_x_server()
    os.environ["DISPLAY"] = display
    program = None
    try:
        program, app = start_program(PROGRAM, LANG.lang)

        for step in STEPS:
            try:
                step()
                print(f"ok   {step.__name__}")
            except Failed as failure:
                print(f"FAIL {step.__name__}: {failure}")
                failures.append(step.__name__)
                break  # later steps start from where this one should have ended
        if program.poll() is not None:
            failures.append(f"quorvel ended early with status {program.returncode}")
    finally:
        stop(program)
        stop(server)
    return 1 if failures else 0


app = None
if __name__ == "__main__":
    sys.exit(main())
