/*
 * Flies a plane by turning a pivot from the departure's rotation to the destination's while the
 * visible model chases a point, jetTarget. SetTarget picks one of four starts: route line, fresh
 * flight, resumed flight, or one that ended while the app was away. The three flights go through
 * FlyTo, whose tween counts the destination's remaining time down and calls Arrive on completion;
 * the line only turns and follows. Arrive hands the plane to the destination, pays the card, ends
 * the trip and destroys the flight object. The physics step moves the model and shrinks the shown
 * distance.
 */
#include "game/flights/Jet.h"

#include <cmath>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/math/Numbers.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Tween.h"
#include "game/flights/AirPort.h"
#include "game/flights/ItemPlane.h"
#include "game/flights/PlaneController.h"
#include "game/frame/StoreKeys.h"
#include "game/world/LevelContainer.h"

namespace skyroutes {

using engine::Tween;

namespace {

// The saved remaining time counts down from the leg's full duration: more than that, or no number,
// is a damaged store and would keep the plane in the air for ever. It flies the whole leg again,
// or lands at once when the full duration is not known either.
float SaneRemaining(const AirPort& d) {
    const float saved = d.fakeTime;
    const float full = d.MaxTimeAtOtherAirport;
    const bool fullKnown = std::isfinite(full) && full > 0.0f;
    // With the full duration unknown, a finite saved time stands, as there is nothing to measure
    // it against. With a full duration of 120, a saved 90 stands and a saved 500 becomes 120.
    if (std::isfinite(saved) && (!fullKnown || saved <= full)) return saved;
    const float taken = fullKnown ? full : 0.0f;
    engine::Log::Warning("Jet: [airport " + std::to_string(d.airportsNumber) + "] saved remaining time " +
                         std::to_string(saved) + " is beyond its leg, taken as " + std::to_string(taken));
    return taken;
}

}  // namespace

// `airport` is the destination, which holds the leg's time, distance and price; `targetAir` is the
// departure, whose card tells through halfFly whether the trip is resumed.
void Jet::SetTarget(engine::Node* startPoint, engine::Node* endPoint, AirPort& airport, AirPort& targetAir, float sp) {
    if (!startPoint || !endPoint || !phyics || !jet || !jetTarget) {
        engine::Log::Warning("Jet: [" + GetNode().Name() + "] lacks its route or parts, the flight does not start");
        return;
    }
    if (lineDrawer) {
        StartLine(*startPoint, *endPoint, airport);
        return;
    }
    const ItemPlane* card = targetAir.IP.Get();
    const bool resumed = card && card->halfFly;
    air = &airport;
    otherAir = &targetAir;
    if (!resumed) {
        StartFresh(*startPoint, *endPoint, airport, targetAir, sp);
        return;
    }
    // Time spent away counts as flown: 90 s saved and 60 s away leave 30 s to fly, while 100 s
    // away give -10, so the trip has already landed.
    const float away = LevelContainer::instance ? LevelContainer::instance->fakePassedTime : 0.0f;
    const float left = SaneRemaining(airport) - away;
    if (left < 0.0f) StartLandedWhileAway(*startPoint, *endPoint, airport, targetAir);
    else StartResumed(*startPoint, *endPoint, airport, targetAir, left);
}

// No arrival is attached to this turn, so a line drawer never touches the trip's time or card.
void Jet::StartLine(engine::Node& startPoint, engine::Node& endPoint, AirPort& airport) {
    air = &airport;
    phyics->SetRotation(startPoint.Rotation());
    Snap();
    Tween::Scale(*jet, 1.0f, kGrowSeconds);
    target = &endPoint;
    Tween::Rotate(*phyics, endPoint.Rotation(), kLineTurn).SetEase(engine::Ease::Linear);
}

void Jet::StartFresh(engine::Node& startPoint, engine::Node& endPoint, AirPort& d, AirPort& s, float sp) {
    // Must come first: FixedUpdate eats away at `meters` during the flight, and GrowPlane below
    // halves `time`. 5500 at speed 55 gives 100 s.
    time = d.meters / sp;
    phyics->SetRotation(startPoint.Rotation());
    Snap();
    Tween::Scale(*jet, 1.0f, kGrowSeconds);
    target = &endPoint;
    d.MaxTimeAtOtherAirport = time;
    // Cutting to whole seconds keeps the remaining time at or below the full duration, as
    // SaneRemaining requires: 100.7 becomes 100.
    d.fakeTime = static_cast<float>(engine::TruncToInt(time));
    keys::maxtimeAirport(d.airportsNumber).Write(d.MaxTimeAtOtherAirport);
    GrowPlane();
    ShowVipOf(s);
    FlyTo(time, Arrival::Normal, true);
    StartCoroutine(SwitchOnLater(), "SwitchOnLater");
}

// A very short turn still ends in Arrive, so the landing is settled on the same path as the
// others. No grow tween follows Snap, which leaves the model at scale 0.
void Jet::StartLandedWhileAway(engine::Node& startPoint, engine::Node& endPoint, AirPort& d, AirPort& s) {
    time = kLandedTime;
    phyics->SetRotation(startPoint.Rotation());
    Snap();
    target = &endPoint;
    d.fakeTime = 0.0f;
    ShowVipOf(s);
    FlyTo(kLandedTurn, Arrival::LandedWhileAway, false);
    StartCoroutine(SwitchOnLater(), "SwitchOnLater");
}

void Jet::StartResumed(engine::Node& startPoint, engine::Node& endPoint, AirPort& d, AirPort& s, float left) {
    time = d.fakeTime;
    d.fakeTime = left;
    const float full = d.MaxTimeAtOtherAirport;
    // With 30 of 120 s left, flown is 0.75: the pivot starts three quarters along and covers the
    // last quarter in 30 s, the pace of the whole leg. An unknown full duration puts it at the
    // destination.
    const float flown = full > 0.0f ? (full - left) / full : 1.0f;
    phyics->SetRotation(engine::Lerp(startPoint.Rotation(), endPoint.Rotation(), flown));
    Snap();
    Tween::Scale(*jet, 1.0f, kGrowSeconds);
    target = &endPoint;
    ShowVipOf(s);
    FlyTo(left, Arrival::Resumed, true);
    StartCoroutine(SwitchOnLater(), "SwitchOnLater");
}

// Callers set the pivot's rotation first, so the model starts from the place jetTarget has on the
// new route. Scale 0 hides it until a grow tween runs.
void Jet::Snap() {
    jet->SetPosition(jetTarget->Position());
    jet->SetRotation(jetTarget->Rotation());
    jet->SetLocalScale(engine::Vec3(0.0f));
}

// The plane grows while climbing and shrinks while descending.
void Jet::GrowPlane() {
    engine::Node* display = DisplayNode();
    if (!display) return;
    display->SetLocalScale(engine::Vec3(kStartScale));
    const float half = time * 0.5f;
    // The descent starts half a flight later, when the node may be gone, so the callback holds a
    // Ref and checks it.
    engine::Ref<engine::Node> shown = display;
    Tween::Scale(*display, kClimbScale, half).OnComplete([shown, half] {
        if (shown) Tween::Scale(*shown, kDescendScale, half);
    });
}

void Jet::ShowVipOf(const AirPort& s) {
    if (s.vip && vipicon) vipicon->SetActive(true);
}

// `target` must be set before this call, as its rotation is read at once. The callbacks check
// `self` because the tween may outlive the flight.
void Jet::FlyTo(float seconds, Arrival form, bool linear) {
    engine::Ref<Jet> self = this;
    auto turn = Tween::Rotate(*phyics, target->Rotation(), seconds);
    if (linear) turn.SetEase(engine::Ease::Linear);
    turn.OnUpdate([self] {
            if (self && self->air) self->air->fakeTime -= engine::Time::deltaTime;
        })
        .OnComplete([self, form] {
            if (self) self->Arrive(form);
        });
}

void Jet::Arrive(Arrival form) {
    AirPort* d = air.Get();
    PlaneController* pc = d && d->current ? d->current->GetComponent<PlaneController>() : nullptr;
    ItemPlane* card = pc ? pc->Card() : nullptr;
    // Without a plane there is no card to pay, so the flight object is only removed and the trip's
    // end steps are not run.
    if (!d || !pc) {
        engine::Log::Warning("Jet: [" + GetNode().Name() + "] landed with no plane to hand over");
        Destroy(&GetNode(), kDestroyDelay);
        return;
    }
    pc->PlaneAirport = &d->GetNode();
    Tween::KillTarget(*d);
    if (form != Arrival::LandedWhileAway && d->line) Destroy(d->line.Get());
    target = nullptr;
    // The departure is looked up before ApplyPlane changes the airport's state, and is kept for
    // EndTrip below.
    AirPort* start = d->target ? d->target->GetComponent<AirPort>() : nullptr;
    d->ApplyPlane();
    engine::Node& model = pc->GetNode();
    model.SetLocalEulerAngles(engine::Vec3(0.0f, 90.0f, -90.0f));
    if (model.ChildCount() > 0) {
        engine::Node& body = *model.Child(0);
        body.SetLocalRotation(engine::kIdentity);
        body.SetLocalPosition(engine::Vec3(0.0f));
        body.SetLocalScale(engine::Vec3(1.0f));
    }
    // The model was scaled to nothing when it left; parked, it shows again at its parking size.
    Tween::Scale(model, pc->normalScale, kParkSeconds).SetEase(engine::Ease::OutBack);
    if (form != Arrival::LandedWhileAway) d->onInformation = false;
    if (form == Arrival::Resumed) engine::Log::Info("Jet: resumed flight landed at [" + d->GetNode().Name() + "]");
    // A landing while away adds to the earnings kept on the card, so 300 and a price of 120 make
    // 420; the other forms reset the card first and leave 120.
    if (card) card->Land(form, d->airportPrice);
    d->EndTrip(start);
    if (form != Arrival::LandedWhileAway) d->onLanded.Invoke();
    if (form == Arrival::LandedWhileAway) {
        d->onInformation = false;
        if (d->line)
            if (auto* trailRenderer = d->line->GetComponentInChildren<engine::TrailRenderer>(true)) trailRenderer->SetEnabled(false);
    }
    if (otherAir && otherAir->vip) otherAir->VIPDeActive();
    // Destruction waits half a second, so running scale tweens on this node are stopped and it is
    // hidden meanwhile.
    Tween::KillTarget(GetNode());
    GetNode().SetLocalScale(engine::Vec3(0.0f));
    Destroy(&GetNode(), kDestroyDelay);
}

void Jet::FixedUpdate() {
    const float dt = engine::Time::fixedDeltaTime;
    if (!lineDrawer) CountDownDistance(dt);
    if (target) Follow(dt);
}

// The shown distance falls by a share of itself each step: fast at first, never quite 0.
void Jet::CountDownDistance(float dt) {
    AirPort* d = air.Get();
    if (!d || time == 0.0f) return;
    // The rate is negative, so this subtracts: 1000 at a `time` of 60 s and a 0.02 s step loses
    // 1.9. The check above keeps a zero `time` out of the division.
    d->meters = d->meters + dt * (d->meters / time) * kShrinkRate;
    if (d->distanceText) d->distanceText->SetText(distanceText.Of(engine::TruncToInt(d->meters)));
}

std::string Jet::Kilometres(int32_t value) { return engine::FormatInt(value) + " km"; }

void Jet::Follow(float dt) {
    if (!jet || !jetTarget) return;
    const engine::Vec3 old = jet->Position();
    // At 0.02 s and speed 2 the model closes 4% of the gap each step, trailing smoothly; the clamp
    // stops a long step from overshooting. The default rotation speed gives 2, clamped to 1, so it
    // turns fully at once.
    const float c = engine::Clamp01(dt * visualForwardSpeed);
    jet->SetPosition(old + (jetTarget->Position() - old) * c);
    const engine::Vec3 ahead = jetTarget->Position() - jet->Position();
    const engine::Quat look = engine::LookRotation(ahead, jetTarget->Up());
    jet->SetRotation(engine::Lerp(jet->Rotation(), look, engine::Clamp01(dt * visualRotationSpeed)));
}

engine::Node* Jet::DisplayNode() const {
    engine::Node* holder = phyics ? phyics->Parent() : nullptr;
    return holder && holder->ChildCount() > 0 ? holder->Child(0) : nullptr;
}

engine::Routine Jet::SwitchOnLater() {
    co_await engine::WaitForSeconds(kSwitchOnDelay);
    engine::Node* n = &GetNode();
    // Walks down first children to the third level; a missing level gives null and nothing is
    // switched on.
    for (int depth = 0; depth < 3 && n; ++depth) n = n->ChildCount() > 0 ? n->Child(0) : nullptr;
    if (n) n->SetActive(true);
}

}  // namespace skyroutes
