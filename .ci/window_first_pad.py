#!/usr/bin/env python3
"""The first minute of the game in its real window, played with a mouse as a person would.

From an empty data folder the player drags the on-screen stick to the money that the first steps
point at, then onto the first pad, and stands there until it is bought; then the game is quit.
Started again on the same folder, the player walks straight onto the pad's spot: the pad must
still be bought, so nothing more is paid and the money is what it was.

Where to walk is read from the built first shelter: where the player starts, the money the
first steps send a new player to, and the pad their arrow then points at. The stick steers at
one fixed speed, so each walk is a drag held for distance / speed seconds; the pad and the money
take the player anywhere within about a metre of their middle.

The game is seen only from outside: through its window and the files in its data folder.

usage: window_first_pad.py GAME [WORK_FOLDER]   (under a display, e.g. xvfb-run)
"""

import json
import math
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

SCENE = "FlopHouse1"
# A small window draws fast, so the game keeps pace with the clock even on a busy machine.
WINDOW = (360, 640)
# The stick appears where the finger lands; it is pushed this far from there, in window pixels.
PUSH = 50
# The first visit opens with a short camera tour; the player waits it out.
SETTLE_SECONDS = 5
PAY_SECONDS = 8


class Failure(Exception):
    pass


def Load(path):
    with open(path, encoding="utf-8") as file:
        return json.load(file)


def FindObject(objects, name):
    for thing in objects:
        if thing.get("name") == name:
            return thing
        found = FindObject(thing.get("children", []), name)
        if found is not None:
            return found
    return None


def Component(thing, kind):
    return next((c for c in thing.get("components", []) if c.get("type") == kind), None)


def Ground(thing):
    """A top-level object's place on the floor, as (x, z)."""
    position = thing.get("position", [0, 0, 0])
    return position[0], position[2]


def AllObjects(objects):
    for thing in objects:
        yield thing
        yield from AllObjects(thing.get("children", []))


class Plan:
    """What the first shelter's content says about the walk."""

    def __init__(self, content):
        scene = Load(content / "scenes" / f"{SCENE}.json")["objects"]

        def Need(name):
            thing = FindObject(scene, name)
            if thing is None:
                raise Failure(f"the first shelter has no object named {name!r}")
            return thing

        self.start = Ground(Need("Player"))
        self.money = Ground(Need("Tutorial Money Point"))
        arrow = Ground(Need("Arrow To Pad"))
        pads = [t for t in AllObjects(scene) if Component(t, "BuyControllerData")]
        if not pads:
            raise Failure("the first shelter has no pads")
        pad = min(pads, key=lambda t: math.dist(Ground(t), arrow))
        self.pad = Ground(pad)
        self.padKey = Component(pad, "BuyControllerData")["Key"]
        self.price = int(Component(pad, "BuyController")["MaxCapacity"])
        self.startMoney = int(Load(content / "Configs" / "StartMoneyConfig.json")["cost"])
        movement = Load(content / "Configs" / "PlayerMovement.json")
        self.speed = float(movement["Speed"]) * (1 + float(movement.get("BonusSpeed", 0)))
        # The stick steers along the camera's view over the floor.
        offset = Component(Need("Follow"), "VirtualCamera")["followOffset"]
        length = math.hypot(offset[0], offset[2])
        self.forward = (-offset[0] / length, -offset[2] / length)
        self.right = (-self.forward[1], self.forward[0])


class Game:
    """One run of the game in its window, until it is quit."""

    def __init__(self, binary, data, log):
        self.data = data
        self.log = log
        self.saveStamp = Stamp(data / f"{SCENE}Data.json")
        self.eventsBefore = len(Events(data))
        with open(log, "w", encoding="utf-8") as err:
            self.process = subprocess.Popen(
                [binary, "--data-dir", str(data), "--size", f"{WINDOW[0]}x{WINDOW[1]}", "--seed", "1"],
                stdout=subprocess.DEVNULL, stderr=err)
        self.window = self.FindWindow()

    def FindWindow(self):
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise Failure(f"the game stopped at its start (code {self.process.returncode})")
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                                   capture_output=True, text=True).stdout.split()
            if found:
                return found[-1]
            time.sleep(0.2)
        raise Failure("the game opened no window within 30 s")

    def WaitForShelter(self):
        """Until the shelter has started and written its save file, then for the opening camera tour."""
        deadline = time.monotonic() + 30
        while Stamp(self.data / f"{SCENE}Data.json") == self.saveStamp:
            if time.monotonic() > deadline:
                raise Failure("the shelter did not start within 30 s")
            time.sleep(0.1)
        time.sleep(SETTLE_SECONDS)

    def WaitForEvent(self, wanted, seconds):
        """Until the game reports an analytics event for which `wanted(event)` holds."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if any(wanted(event) for event in Events(self.data)[self.eventsBefore:]):
                return True
            time.sleep(0.2)
        return False

    def Mouse(self, *arguments):
        subprocess.run(["xdotool", *map(str, arguments)], check=True)

    def Drag(self, dx, dy, seconds):
        """Presses in the lower half of the window, pushes the stick by (dx, dy) and holds it."""
        x, y = WINDOW[0] // 2, WINDOW[1] * 2 // 3
        self.Mouse("mousemove", "--window", self.window, x, y)
        time.sleep(0.1)
        self.Mouse("mousedown", 1)
        # The stick settles under the finger on the frame that sees the press, before it is pushed.
        time.sleep(0.4)
        self.Mouse("mousemove", "--window", self.window, x + dx // 2, y + dy // 2)
        time.sleep(0.05)
        self.Mouse("mousemove", "--window", self.window, x + dx, y + dy)
        time.sleep(seconds)
        self.Mouse("mouseup", 1)
        # A person looks up between two walks; a card that pops up meanwhile takes no touch away.
        time.sleep(1.5)

    def Screenshot(self, path):
        subprocess.run(["import", "-window", self.window, str(path)], check=False)

    def Quit(self):
        """As when the desktop closes it: the game saves and ends by itself."""
        self.process.send_signal(signal.SIGTERM)
        try:
            code = self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise Failure("the game did not end within 30 s of being asked to quit")
        if code != 0:
            raise Failure(f"the game ended with code {code}")
        errors = [line for line in self.log.read_text(encoding="utf-8").splitlines() if line.startswith("[error]")]
        if errors:
            raise Failure("the game logged errors:\n" + "\n".join(errors))


def Heading(plan, origin, target):
    """The stick's push, in window pixels, that walks from `origin` towards `target`."""
    dx, dz = target[0] - origin[0], target[1] - origin[1]
    distance = math.hypot(dx, dz)
    across = (dx * plan.right[0] + dz * plan.right[1]) / distance
    along = (dx * plan.forward[0] + dz * plan.forward[1]) / distance
    # Screen y points down, so walking forward pushes the stick up.
    return round(PUSH * across), round(-PUSH * along)


def Walk(game, plan, origin, target):
    """Drags the stick towards `target` for as long as the walk there takes."""
    game.Drag(*Heading(plan, origin, target), math.dist(origin, target) / plan.speed)


NUDGE_SECONDS = 0.1


def WalkUntil(game, plan, origin, target, wanted, wait, steps):
    """Walks to `target`, then on in short steps until the game reports `wanted`: a game slowed
    by a busy machine walks a little short, never too far. Gives whether it was reported, where
    the player now stands at the most, and how many steps it took."""
    Walk(game, plan, origin, target)
    heading = Heading(plan, origin, target)
    for step in range(steps + 1):
        if game.WaitForEvent(wanted, wait):
            return True, Ahead(plan, origin, target, step), step
        if step < steps:
            game.Drag(*heading, NUDGE_SECONDS)
    return False, Ahead(plan, origin, target, steps), steps


def Ahead(plan, origin, target, steps):
    """`target` moved on by `steps` short steps in the direction from `origin`."""
    distance = math.dist(origin, target)
    extra = steps * NUDGE_SECONDS * plan.speed / distance
    return (target[0] + (target[0] - origin[0]) * extra, target[1] + (target[1] - origin[1]) * extra)


def Missions(events):
    return [event["params"].get("id") for event in events if event.get("event") == "mission_started"]


def Stamp(path):
    """When a file was last written, or None while there is none."""
    try:
        return path.stat().st_mtime_ns
    except FileNotFoundError:
        return None


def Events(data):
    """The analytics events the game has reported so far, oldest first."""
    try:
        lines = (data / "analytics.jsonl").read_text(encoding="utf-8").splitlines()
    except FileNotFoundError:
        return []
    events = []
    for line in lines:
        try:
            events.append(json.loads(line))
        except json.JSONDecodeError:
            break  # a line still being written
    return events


def Income(event):
    return event.get("event") == "incomeTransaction" and event["params"].get("category") != "StartMoney"


def Spending(event):
    return event.get("event") == "spentTransaction"


def Saved(data):
    """The shelter's save file as a dictionary of its keys and values."""
    stored = Load(data / f"{SCENE}Data.json")["Data"]
    return dict(zip(stored["keys"], stored["values"]))


def Main(binary, work):
    content = Path(binary).resolve().parent / "content"
    plan = Plan(content)
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    data = work / "data"
    bought = plan.padKey + "isBuyed"

    game = Game(binary, data, work / "first-run.log")
    game.WaitForShelter()
    reached, there, _ = WalkUntil(game, plan, plan.start, plan.money, Income, wait=1.5, steps=6)
    if not reached:
        game.Screenshot(work / "first-run.png")
        raise Failure("the player reached no money")
    paid, _, steps = WalkUntil(game, plan, there, plan.pad, Spending, wait=3, steps=8)
    if not paid:
        game.Screenshot(work / "first-run.png")
        raise Failure(f"the player walked onto {plan.padKey!r} but nothing was paid")
    time.sleep(1)
    game.Screenshot(work / "first-run.png")
    game.Quit()
    first = Saved(data)
    if first.get(bought) != "True":
        raise Failure(f"{plan.padKey!r} was paid but not kept as bought; the save holds {first}")
    money = int(first.get("Money", "0"))
    if money <= plan.startMoney - plan.price:
        raise Failure(f"no money was collected: {money} after paying {plan.price} of {plan.startMoney}")
    mission = Missions(Events(data))[-1]
    print(f"first run: bought {plan.padKey!r}, money {money}, mission {mission}")

    # The same walk again, with as many short steps onto the pad as it took the first time.
    game = Game(binary, data, work / "second-run.log")
    game.WaitForShelter()
    resumed = Missions(Events(data)[game.eventsBefore:])
    if resumed[:1] != [mission]:
        raise Failure(f"the restarted game began mission {resumed[:1]}, not {mission} where it was left")
    reached, there, _ = WalkUntil(game, plan, plan.start, plan.money, Income, wait=1.5, steps=6)
    Walk(game, plan, there, plan.pad)
    for _ in range(steps):
        game.Drag(*Heading(plan, there, plan.pad), NUDGE_SECONDS)
    if game.WaitForEvent(Spending, PAY_SECONDS):
        game.Screenshot(work / "second-run.png")
        raise Failure(f"after the restart {plan.padKey!r} took money again")
    game.Screenshot(work / "second-run.png")
    game.Quit()
    second = Saved(data)
    if second.get(bought) != "True":
        raise Failure(f"{plan.padKey!r} is no longer bought after the restart; the save holds {second}")
    print(f"second run: {plan.padKey!r} still bought, money {second.get('Money')}")


def RunCheck(name, usage, main):
    """Runs `main(binary, folder)` as the check `name` with the command line's binary and folder
    (a fresh temporary one when none is given), and prints the outcome as a test summary."""
    if len(sys.argv) not in (2, 3):
        sys.exit(usage)
    prefix = name.replace(" ", "-") + "-"
    folder = Path(sys.argv[2]) if len(sys.argv) == 3 else Path(tempfile.mkdtemp(prefix=prefix))
    try:
        main(sys.argv[1], folder)
    except Failure as failure:
        print(f"{name}: {failure}", file=sys.stderr)
        print(f"logs and screenshots are in {folder}", file=sys.stderr)
        print("0 passed, 1 failed")
        sys.exit(1)
    print("1 passed, 0 failed")


if __name__ == "__main__":
    RunCheck("window first pad", __doc__, Main)
