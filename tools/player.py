"""player.py: a diligent Skyroutes player that reads the buttons the game shows and taps them.

It buys planes while there is room and money, sends every parked plane to the best-paying
destination it is offered, collects landed planes, carries VIP customers, buys hangar upgrades it
can afford and closes the new-city panel. It knows the game only through the automation
interface, so it plays the same with or without the guided tutorial's hints.

`act()` does one thing worth knowing about and returns it as an Action (or None when there is
nothing to do); `advance()` lets game time run. The soak runner checks the store between them.
"""

import re
from dataclasses import dataclass, field

TIERS = ("PlaneMarket.LevelOne", "PlaneMarket.LevelTwo", "PlaneMarket.LevelThree", "PlaneMarket.LevelFour")
PRICE_KEYS = ("price-one-key", "price-two-key", "price-three-key", "price-four-key")
RANGE_BUY = "HangarManager.BuyFuel"  # fuel lengthens a plane's range
HANGAR_BUYS = ("HangarManager.BuyWings", "HangarManager.BuyEngine", "HangarManager.BuyChairs",
               "HangarManager.BuyFuel", "HangarManager.BuyStaff")
COUNT = re.compile(r"^\s*(\d+)\s*/\s*(\d+)\s*$")
CLOCK = re.compile(r"^(\d+):(\d+)$")
HOURS = re.compile(r"^(\d+):(\d+):(\d+)$")


class PlayError(RuntimeError):
    """The game refused a request the player had every reason to make."""


@dataclass
class Action:
    kind: str            # buy-plane, upgrade, depart, collect, close-city
    cost: int = 0        # money a purchase should take
    price: int = 0       # what a departure will pay on landing
    detail: str = ""


@dataclass
class Tally:
    planes: int = 0
    upgrades: int = 0
    departures: int = 0
    vip_departures: int = 0
    collects: int = 0
    cities_opened: int = 0
    refused: list = field(default_factory=list)
    spent: int = 0
    booked: int = 0


def whole(text):
    """A label that is a plain whole number, else None."""
    text = text.strip()
    return int(text) if text.isdigit() else None


def seconds_of(row):
    """The flight time a destination row shows, in seconds (hh:mm:ss)."""
    for text in row.get("texts", []):
        match = HOURS.match(text.strip())
        if match:
            hours, minutes, seconds = map(int, match.groups())
            return hours * 3600 + minutes * 60 + seconds
    return 0


def label_number(button):
    for text in button.get("texts", []):
        value = whole(text)
        if value is not None:
            return value
    return None


class Player:
    def __init__(self, game, rng, dt=0.1, step_seconds=2.0):
        self.game = game
        self.rng = rng
        self.dt = dt
        self.step_seconds = step_seconds
        self.tally = Tally()
        self.time = 0.0
        self.market = {}            # tier index -> last price seen
        self.hangar_cheapest = None  # lowest upgrade price seen on the last visit
        self.hangar_pages = 0       # planes looked at during this hangar visit
        self.hangar_bought = False
        self.hangar_held = False
        self.no_destinations = set()  # parked cards looked at since the last step of time
        self.upgrade_exits = 0
        self.hangar_done = set()
        self.hangar_rest_until = 0.0  # after a visit that bought nothing, game time before the next
        self.market_rest_until = 0.0  # after the market would not sell, game time before asking again
        self.card = 0
        self.grounded = False  # every plane parked with nowhere in range to go, at the last look

    # -- talking to the game ------------------------------------------------------------------

    def send(self, request):
        reply = self.game.send(request)
        if not reply.get("ok"):
            raise PlayError(f"{request} -> {reply.get('error')}")
        return reply

    def click(self, handler, index=0):
        self.send({"cmd": "click", "handler": handler, "index": index})
        self.frames(2)

    def frames(self, count):
        reply = self.send({"cmd": "frames", "count": count})
        self.time = reply.get("time", self.time)

    def buttons(self):
        return self.send({"cmd": "buttons"})["buttons"]

    def texts(self):
        return self.send({"cmd": "texts"})["texts"]

    def scene(self):
        return self.send({"cmd": "scene"})["scene"]

    def stored(self, key, default=0):
        reply = self.send({"cmd": "store.get", "key": key})
        return default if reply.get("missing") else reply["value"]

    def money(self):
        return self.stored("money")

    def spendable(self):
        """The money the HUD's counter shows, which is what the game spends: a new player's first
        money is the game's alone until the first purchase stores what is left."""
        for item in self.texts():
            if item["path"].endswith("CoinPanel/Amount/Text"):
                try:
                    return int(item["text"])
                except ValueError:
                    break
        return self.money()

    def part_bought(self, handler, cost):
        """Whether a hangar part's purchase went through: its price rises with every purchase (or
        turns to MAX), while money alone cannot tell, with the HUD's counter still running toward
        an earlier sum and landings paying in at the same moment."""
        shown = self.with_handler(self.buttons(), handler)
        return not shown or label_number(shown[0]) != cost

    def advance(self, seconds=None):
        reply = self.send({"cmd": "advance", "seconds": seconds or self.step_seconds, "dt": self.dt})
        self.time = reply.get("time", self.time)
        self.no_destinations.clear()

    def reach_game(self, patience=120.0):
        """Runs the start-up until the game scene is up and its cover has lifted."""
        waited = 0.0
        while self.scene() != "Game":
            if waited > patience:
                raise PlayError(f"no game scene after {patience:.0f} s of game time")
            self.advance(0.5)
            waited += 0.5
        self.advance(1.5)

    # -- what the screen says -------------------------------------------------------------------

    @staticmethod
    def with_handler(buttons, handler):
        return [b for b in buttons if handler in b.get("handlers", [b["handler"]])]

    def fleet(self, texts=None):
        """(planes, room) from the fleet counter "k / m"."""
        for item in texts or self.texts():
            if item["path"].endswith("Fleet/Header/PlaneCount"):
                match = COUNT.match(item["text"])
                if match:
                    return int(match.group(1)), int(match.group(2))
        return 0, 0

    def status(self):
        """Money, unlocked cities and planes, as a player reads them."""
        planes, cap = self.fleet()
        return {"time": round(self.time, 1), "money": self.money(), "cities": max(self.stored("airport"), 1) + 1,
                "planes": planes, "cap": cap}

    # -- one move ---------------------------------------------------------------------------------

    def act(self, depth=0):
        """Does the most pressing thing on the screen; the Action when it was worth noting.

        Panels that only lead somewhere (the fleet list, the market, the hangar) are opened and
        the move goes on inside them; `depth` keeps a panel that will not open from looping."""
        if depth > 8:
            return None
        buttons = self.buttons()
        has = lambda handler: bool(self.with_handler(buttons, handler))
        if has("TutorialSample.KillTutorial"):
            self.click("TutorialSample.KillTutorial")  # a hint over the screen, gone with a tap
            return Action("dismiss-hint")
        # The hangar first: while it is open the HUD under it, a new-city panel too, takes no taps.
        if has("HangarManager.CloseHangar"):
            return self.in_hangar(buttons, depth)
        city = self.with_handler(buttons, "GamePanel.CloseCityPanel")
        if city and not city[0]["interactable"]:
            return None  # the panel is still coming in
        if city:
            self.click("GamePanel.CloseCityPanel")
            self.tally.cities_opened += 1
            return Action("close-city")
        welcome = self.with_handler(buttons, "WelcomeBack.CollectAll")
        if welcome and welcome[0]["interactable"]:
            self.click("WelcomeBack.CollectAll")  # every card's earnings, as each card's collect
            self.tally.collects += 1
            return Action("collect-all")
        if has("WelcomeBack.Close"):
            self.click("WelcomeBack.Close")  # only flights in the air to hear of
            return self.act(depth + 1)
        if has("CityScroll.Exit"):
            return self.choose_destination(buttons, depth)
        if has("GamePanel.PSalesClose"):
            return self.in_market(buttons)
        if has("GamePanel.UpgradePanelExit") and self.upgrade_exits < 3:
            self.upgrade_exits += 1
            self.click("GamePanel.UpgradePanelExit")
            return self.act(depth + 1)
        if has("ProgressRunning.OpenPanel"):
            self.click("ProgressRunning.OpenPanel")
            return self.act(depth + 1)
        collect = self.with_handler(buttons, "ItemPlane.CollectMoney")
        if collect:
            amount = label_number(collect[0]) or 0
            self.click("ItemPlane.CollectMoney")
            self.tally.collects += 1
            return Action("collect", price=amount)
        cards = self.with_handler(buttons, "ItemPlane.StartLocations")
        for index, _ in enumerate(cards):
            if index not in self.no_destinations:
                # Each card is looked at once a turn, so a fleet of grounded planes is gone through
                # without running into the depth limit before the hangar's turn comes.
                self.no_destinations.add(index)
                self.click("ItemPlane.StartLocations", index)
                self.card = index
                return self.act(depth)
        if self.wants_plane(buttons):
            self.click("ProgressRunning.AddPlane")
            return self.act(depth + 1)
        self.grounded = self.all_grounded(buttons)
        if self.wants_hangar(buttons):
            self.hangar_pages = 0
            self.hangar_bought = False
            self.hangar_done = set()  # parts of the plane shown that take no more money
            self.click("HangarManager.OpenHangar")
            return self.act(depth + 1)
        return None

    def wants_plane(self, buttons):
        if not self.with_handler(buttons, "ProgressRunning.AddPlane"):
            return False
        planes, cap = self.fleet()
        if planes >= cap or self.time < self.market_rest_until:
            return False
        return not self.market or self.spendable() >= min(self.market.values())

    def wants_hangar(self, buttons):
        if not self.with_handler(buttons, "HangarManager.OpenHangar") or self.fleet()[0] == 0:
            return False
        if self.time < self.hangar_rest_until:
            return False
        if self.hangar_cheapest is None:
            return True
        return self.spendable() >= self.hangar_cheapest + self.reserve()

    def all_grounded(self, buttons):
        """Every plane is parked and none has a destination in range: no money comes in until an
        upgrade lengthens a range."""
        planes, _ = self.fleet()
        parked = self.with_handler(buttons, "ItemPlane.StartLocations")
        return planes > 0 and len(parked) == planes and all(i in self.no_destinations for i in range(planes))

    def reserve(self):
        """With room in the fleet the money goes to the next plane first, while planes are cheap
        next to upgrades; dearer planes wait for the upgrades that make the fleet earn more. A
        grounded fleet earns nothing to wait for, so then nothing is held back."""
        planes, cap = self.fleet()
        if planes >= cap or not self.market or self.grounded:
            return 0
        plane = min(self.market.values())
        return plane if self.hangar_cheapest is None or plane <= 3 * self.hangar_cheapest else 0

    def card_left(self, index):
        """A departed plane's card loses its FLY button: the cards after it move up one place."""
        self.no_destinations = {i if i < index else i - 1 for i in self.no_destinations if i != index}

    def choose_destination(self, buttons, depth):
        rows = self.with_handler(buttons, "ItemButton.StartGo")
        priced = [(label_number(row) or 0, index, row) for index, row in enumerate(rows)]
        if not priced:
            self.click("CityScroll.Exit")
            return self.act(depth)
        # A waiting VIP customer is worth the trip when the plane gets there in time.
        waiting = self.vip_customers()
        timely = [item for item in priced
                  if item[2].get("texts") and waiting.get(item[2]["texts"][0], 0) > seconds_of(item[2])]
        offered = timely or priced
        best = max(item[0] for item in offered)
        price, index, row = self.rng.choice([item for item in offered if item[0] == best])
        vip = "VIP" in row.get("texts", [])
        self.click("ItemButton.StartGo", index)
        self.card_left(self.card)
        self.tally.departures += 1
        self.tally.vip_departures += vip
        self.tally.booked += price
        name = row["texts"][0] if row.get("texts") else "?"
        return Action("depart", price=price, detail=name + (" VIP" if vip else ""))

    def vip_customers(self):
        """City name -> seconds its VIP customer still waits, read off the globe."""
        waiting = {}
        for item in self.texts():
            parts = item["path"].split("/")
            if len(parts) >= 4 and parts[-2:] == ["VipCustomer", "Countdown"]:
                match = CLOCK.match(item["text"])
                if match:
                    waiting[parts[-3]] = int(match.group(2))
        return waiting

    def in_market(self, buttons):
        """Looks through the tiers and buys the dearest plane the money covers."""
        planes, cap = self.fleet()
        money = self.spendable()
        for _ in range(len(TIERS)):
            for tier, handler in enumerate(TIERS):
                shown = self.with_handler(buttons, handler)
                if shown and label_number(shown[0]) is not None:
                    self.market[tier] = label_number(shown[0])
            if len(self.market) == len(TIERS) or not self.with_handler(buttons, "PlaneMarket.RightArrow"):
                break
            self.click("PlaneMarket.RightArrow")
            buttons = self.buttons()
        affordable = [tier for tier, price in self.market.items() if price <= money]
        if planes >= cap or not affordable:
            self.click("GamePanel.PSalesClose")
            return None
        tier = max(affordable)
        for _ in range(len(TIERS)):
            shown = self.with_handler(buttons, TIERS[tier])
            cost = label_number(shown[0]) if shown else None
            if shown and shown[0]["interactable"] and cost is not None and cost <= money:
                # The label rounds the price; the charge drops its fraction (7812.5 shows 7813, costs 7812).
                exact = self.stored(PRICE_KEYS[tier], None)
                cost = int(exact) if isinstance(exact, float) and exact > 0 else cost
                self.click(TIERS[tier])
                # The new city's panel may come up as the market closes and hide the fleet counter;
                # then the money tells whether the plane was bought.
                after, _ = self.fleet()
                left = self.spendable()
                bought = after > planes if after else left is not None and left <= money - (cost or 0)
                if not bought:
                    # The market would not sell (no free airport, say): nothing was bought.
                    self.tally.refused.append(f"tier {tier + 1} at {cost} with {money} money, fleet {planes}/{cap}")
                    self.market_rest_until = self.time + 30.0
                    self.click("GamePanel.PSalesClose")
                    return None
                self.tally.planes += 1
                self.tally.spent += cost or 0
                return Action("buy-plane", cost=cost or 0, detail=f"tier {tier + 1}")
            self.click("PlaneMarket.RightArrow")
            buttons = self.buttons()
        self.click("GamePanel.PSalesClose")
        return None

    def in_hangar(self, buttons, depth):
        """Buys the cheapest affordable part on this plane, then looks at the next, then leaves."""
        offers = []
        for handler in HANGAR_BUYS:
            if handler in self.hangar_done:
                continue
            for button in self.with_handler(buttons, handler):
                cost = label_number(button)
                if cost is not None:
                    offers.append((cost, handler, button["interactable"]))
        # A hangar that would not close wants a purchase first, whatever is being saved for.
        reserve = 0 if self.hangar_held else self.reserve()
        money = self.spendable()
        affordable = [offer for offer in offers if offer[2] and offer[0] + reserve <= money]
        if self.grounded and any(handler == RANGE_BUY for _, handler, _ in affordable):
            affordable = [offer for offer in affordable if offer[1] == RANGE_BUY]
        if offers:
            cheapest = min(cost for cost, _, _ in offers)
            self.hangar_cheapest = cheapest if self.hangar_pages == 0 else min(self.hangar_cheapest, cheapest)
        if affordable:
            cost, handler, _ = min(affordable)
            self.click(handler)
            if not self.part_bought(handler, cost):
                # A part at its top level takes no money: the other parts and planes are still open.
                self.hangar_done.add(handler)
                return self.act(depth + 1)
            self.hangar_bought = True
            self.hangar_held = False
            self.tally.upgrades += 1
            self.tally.spent += cost
            return Action("upgrade", cost=cost, detail=handler.split("Buy")[-1])
        planes = self.hangar_planes()
        self.hangar_pages += 1
        if self.hangar_pages < planes and self.with_handler(buttons, "HangarManager.RightArrow"):
            self.hangar_done.clear()
            self.click("HangarManager.RightArrow")
            return self.act(depth + 1)
        if not self.hangar_bought:
            self.hangar_rest_until = self.time + 30.0
        self.click("HangarManager.CloseHangar")
        self.hangar_held = bool(self.with_handler(self.buttons(), "HangarManager.CloseHangar"))
        return None

    def hangar_planes(self):
        for item in self.texts():
            if "/HangarPanel/PlaneCount" in item["path"]:
                match = COUNT.match(item["text"].replace(" ", ""))
                if match:
                    return int(match.group(2))
        return 1

    def turn(self):
        """Every move the screen offers, then one step of game time; the actions taken."""
        actions = []
        for _ in range(64):
            action = self.act()
            if action is None:
                break
            actions.append(action)
        self.advance()
        return actions
