"""The About window as a screen reader or voice control reaches it over AT-SPI: the program is
asked to show it through the About button's action, the window's description holds its lines,
and the web-address line is a link with the action "click", which opens the page. Prints what
it found; exits with 1 at the first fault. Run by tests/gui/about_over_atspi.sh."""
import sys
import time

import pyatspi


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def find(accessible, wanted, depth=0):
    if accessible is None or depth > 12:
        return None
    if wanted(accessible):
        return accessible
    for index in range(accessible.childCount):
        found = find(accessible.getChildAtIndex(index), wanted, depth + 1)
        if found:
            return found
    return None


def waited_for(look, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = look()
        if found:
            return found
        time.sleep(0.1)
    return None


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        candidate = desktop.getChildAtIndex(index)
        if candidate is not None and candidate.name == "Kurvalon":
            return candidate
    return None


app = waited_for(application) or fail("the program did not register with AT-SPI")
button = waited_for(lambda: find(app, lambda a: a.getRoleName() == "push button"
                                 and a.name == "About")) or fail("no button About")
press = button.queryAction()
press.doAction([press.getName(i) for i in range(press.nActions)].index("Press"))
about = waited_for(lambda: find(app, lambda a: a.getRoleName() == "frame"
                                and a.name == "About")) or fail("the About window did not open")
lines = [about.getChildAtIndex(i) for i in range(about.childCount)]
texts = [line.name for line in lines if line.getRoleName() in ("label", "link")]
print("About window: " + about.description)
if about.description != ". ".join(texts):
    fail("the window's description is not what its lines say: " + repr(texts))
web = next((line for line in lines if line.getRoleName() == "link"), None) or fail("no link")
if not web.name.startswith("Webseite: "):
    fail("the link is not the web-address line: " + web.name)
if web.getState().contains(pyatspi.STATE_FOCUSABLE):
    fail("the web-address line takes the keyboard focus")
action = web.queryAction()
names = [(action.getName(i), action.getDescription(i)) for i in range(action.nActions)]
print("web-address line: %s, actions %s" % (web.name, names))
if [name for name, _ in names] != ["click"]:
    fail("the web-address line does not offer exactly the action click")
if not action.doAction(0):
    fail("the action click was refused")
print("ran click")
