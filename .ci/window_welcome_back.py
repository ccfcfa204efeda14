#!/usr/bin/env python3
"""The welcome-back window in the real game window, answered with a mouse as a person would.

A first run from an empty data folder sets the first shelter up and is quit. Its save is then
made to say that the player left three hours ago with the offline income already open, as it
would after an afternoon away. On the next start the welcome-back window offers the income; the
player lets it wait for longer than the idle guard's minute, as someone who put the phone down
would, and then clicks "Take" twice in quick succession. The income must be paid exactly once,
no idle warning may have come over the window, and the money must be kept after the game is
quit.

Where to click is read from the built window template: the centre of its free "Take" button,
laid out in the interface's design space and scaled to the window.

usage: window_welcome_back.py GAME [WORK_FOLDER]   (under a display, e.g. xvfb-run)
"""

import datetime
import json
import shutil
import sys
import tempfile
import time
from pathlib import Path

import window_first_pad as window
from window_first_pad import Failure, Events, Load, Saved

TEMPLATE = Path("UI") / "PopUp" / "OfflineIncome_popup.json"
BUTTON = ["Panel", "Free", "Button"]
ROOT_UI = Path("UI") / "--- Runtime UI ---.json"
# The idle guard's minute of game time, and a little more.
IDLE_SECONDS = 70
AWAY_HOURS = 3


def Rect(component, parent):
    """The rectangle (x, y, width, height) of an interface element inside its parent's, in the
    design space, whose y grows down the screen."""
    px, py, pw, ph = parent
    amin = component.get("anchorMin", [0.5, 0.5])
    amax = component.get("anchorMax", [0.5, 0.5])
    pivot = component.get("pivot", [0.5, 0.5])
    delta = component.get("sizeDelta", [0, 0])
    moved = component.get("anchoredPosition", [0, 0])
    left, top = px + pw * amin[0], py + ph * amin[1]
    spanX, spanY = pw * (amax[0] - amin[0]), ph * (amax[1] - amin[1])
    width, height = spanX + delta[0], spanY + delta[1]
    x = left + spanX * pivot[0] + moved[0] - width * pivot[0]
    y = top + spanY * pivot[1] + moved[1] - height * pivot[1]
    return x, y, width, height


def RectTransform(thing):
    found = window.Component(thing, "RectTransform")
    if found is None:
        raise Failure(f"{thing.get('name')!r} in the window template is no interface element")
    return found


def TakePoint(content):
    """The window pixel at the centre of the free Take button."""
    canvas = window.Component(Load(content / ROOT_UI)["object"], "Canvas")
    reference = canvas["referenceSize"]
    if canvas.get("match") != "expand":
        raise Failure(f"the interface canvas matches by {canvas.get('match')!r}; this check lays out 'expand' only")
    scale = min(window.WINDOW[0] / reference[0], window.WINDOW[1] / reference[1])
    rect = (0, 0, window.WINDOW[0] / scale, window.WINDOW[1] / scale)
    thing = Load(content / TEMPLATE)["object"]
    rect = Rect(RectTransform(thing), rect)
    for name in BUTTON:
        thing = next((child for child in thing.get("children", []) if child.get("name") == name), None)
        if thing is None:
            raise Failure(f"the welcome-back template has no {'/'.join(BUTTON)}")
        rect = Rect(RectTransform(thing), rect)
    x, y, width, height = rect
    return round((x + width / 2) * scale), round((y + height / 2) * scale)


def Edit(path, changes):
    """Sets keys of a save file as the game stores them."""
    document = Load(path)
    data = document["Data"]
    for key, value in changes.items():
        if key in data["keys"]:
            data["values"][data["keys"].index(key)] = value
        else:
            data["keys"].append(key)
            data["values"].append(value)
    path.write_text(json.dumps(document), encoding="utf-8")


def Popup(result):
    return lambda event: (event.get("event") == "popupAction"
                          and event["params"].get("popupName") == "OfflineIncome_PopUp"
                          and event["params"].get("popupResult") == result)


def OfflineIncome(event):
    return event.get("event") == "incomeTransaction" and event["params"].get("source") == "OfflineIncome"


def IdleWarning(event):
    return event.get("event") == "popupAction" and event["params"].get("popupName") == "AFK Warning"


def Main(binary, work):
    content = Path(binary).resolve().parent / "content"
    take = TakePoint(content)
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    data = work / "data"

    game = window.Game(binary, data, work / "first-run.log")
    game.WaitForShelter()
    game.Quit()
    left = datetime.datetime.now(datetime.timezone.utc) - datetime.timedelta(hours=AWAY_HOURS)
    Edit(data / "GeneralData.json", {"OfflineIncomeIsOpened": "True"})
    Edit(data / f"{window.SCENE}Data.json", {"LastExitTime": left.strftime("%Y-%m-%dT%H:%M:%S.0000000Z")})
    money = int(Saved(data).get("Money", "0"))

    game = window.Game(binary, data, work / "second-run.log")
    if not game.WaitForEvent(Popup("popupOpen"), 30):
        game.Screenshot(work / "second-run.png")
        raise Failure("no welcome-back window after three hours away")
    time.sleep(IDLE_SECONDS)
    game.Screenshot(work / "waited.png")
    game.Mouse("mousemove", "--window", game.window, *take)
    time.sleep(0.1)
    game.Mouse("click", 1)
    time.sleep(0.1)
    game.Mouse("click", 1)
    paid = game.WaitForEvent(OfflineIncome, 5)
    time.sleep(2)
    game.Screenshot(work / "taken.png")
    events = Events(data)[game.eventsBefore:]
    if any(IdleWarning(event) for event in events):
        raise Failure("the idle warning came over the welcome-back window and took the click")
    if not paid:
        raise Failure(f"the click on Take at {take} paid nothing")
    incomes = [event["params"]["amount"] for event in events if OfflineIncome(event)]
    if len(incomes) != 1:
        raise Failure(f"two clicks on Take paid {len(incomes)} times: {incomes}")
    game.Quit()
    kept = int(Saved(data).get("Money", "0"))
    if kept != money + incomes[0]:
        raise Failure(f"the money kept is {kept}, not {money} + {incomes[0]}")
    print(f"welcome back: waited {IDLE_SECONDS} s, took {incomes[0]} once, money {money} -> {kept}")


if __name__ == "__main__":
    window.RunCheck("window welcome back", __doc__, Main)
