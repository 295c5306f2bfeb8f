/*
 * Keeps tweens and sequences in packed records, with their seldom read parts in extras found by
 * slot, and moves them once a frame from a hook. Update walks the records and sends each playing
 * one outside a sequence through Step or Advance; a sequence then renders its own children through
 * PlaySequence. Death happens in two stages: Release makes a record unfindable at once, and
 * RecycleWhenIdle sweeps records and frees slots after the outermost busy scope has closed. Record
 * references therefore hold through callbacks, but whether a tween still lives must be asked again
 * with Find after each one.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Shared by every manager, so a handle kept from an earlier application never matches a new tween.
std::uint32_t lastGeneration = 0;

// 0 means no tween, so the counter steps over it when it wraps.
std::uint32_t NextGeneration() {
    if (++lastGeneration == 0) ++lastGeneration;
    return lastGeneration;
}

// Marks an update or callback in progress: dead slots are only wiped once none is.
class BusyScope {
public:
    explicit BusyScope(int& depth) : depth(depth) { ++depth; }
    // Lowered in the destructor, so an early return or an exception cannot leave the manager busy
    // for good.
    ~BusyScope() { --depth; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    int& depth;
};

// A frame that ends this close to a tween's end reaches it: float frame times summed (1/60 s
// sixty times) land a hair short as often as past, and must not cost an extra frame.
constexpr double kEndTolerance = 1e-5;

// A NaN fails the comparison too and becomes 0.
double NonNegative(double seconds) { return seconds > 0.0 ? seconds : 0.0; }

// Sizes the rate table in Update, which is indexed by the value of a record's Motion.
constexpr std::size_t kMotionKinds = 4;
}  // namespace

TweenManager::TweenManager() : app(Application::Current()), motion(MotionSettings::Current()) {
    hook = FrameHook(FramePhase::Tweens, [this] { Update(Time::deltaTime, Time::unscaledDeltaTime); });
}

TweenManager::~TweenManager() = default;

TweenManager& TweenManager::Current() { return Application::Current().GetService<TweenManager>(); }

// --- pool ------------------------------------------------------------------------------------------

TweenId TweenManager::Allocate() {
    std::uint32_t slot = 0;
    // Freed slots are used before new ones; a new chunk of extras is added only when slotCount
    // reaches a multiple of kChunkSize. Earlier chunks are not moved, so references into them stay
    // good.
    if (!freeSlots.empty()) {
        slot = freeSlots.back();
        freeSlots.pop_back();
    } else {
        if (slotCount % kChunkSize == 0) extrasChunks.push_back(std::make_unique<TweenExtras[]>(kChunkSize));
        slot = slotCount++;
    }
    if (recordCount == recordChunks.size() * kRecordChunkSize)
        recordChunks.push_back(std::make_unique<TweenRecord[]>(kRecordChunkSize));
    // Records fill up in creation order whatever slot they got, so a slot number is not a record
    // index; the extras' pointer set below links the two.
    TweenRecord& record = RecordAt(recordCount++);
    record.generation = NextGeneration();
    record.slot = slot;
    ExtrasAt(slot).record = &record;
    return record.Id();
}

const TweenRecord* TweenManager::Find(TweenId id) const {
    if (!id.Valid() || id.slot >= slotCount) return nullptr;
    // A cleared slot has a null record, and a reused one carries a newer generation; both make an
    // old id read as stale.
    const TweenRecord* record = ExtrasAt(id.slot).record;
    return record && record->generation == id.generation ? record : nullptr;
}

// Marks the tween dead without wiping anything, so its callbacks and fields can still be read
// until the next recycle. A second Release of the same id finds nothing, which keeps a slot from
// entering the free list twice. A sequence takes its children along.
void TweenManager::Release(TweenId id) {
    TweenRecord* record = Find(id);
    if (!record) return;
    record->generation = 0;
    released.push_back(id.slot);
    recordsHaveHoles = true;
    for (const TweenExtras::Child& child : Extras(*record).children) Release(child.id);
}

void TweenManager::RecycleWhenIdle() {
    // Clearing now could destroy a std::function while it is running, or move a record that a
    // caller up the stack still refers to.
    if (busy > 0) return;
    if (recordsHaveHoles) Compact();
    for (std::uint32_t slot : released) {
        ExtrasAt(slot).Clear();
        freeSlots.push_back(slot);
    }
    released.clear();
}

// Slides live records down over the dead ones, keeping their order: generations 7, 0, 9 become 7,
// 9 with a count of 2.
void TweenManager::Compact() {
    std::uint32_t kept = 0;
    for (std::uint32_t i = 0; i < recordCount; ++i) {
        TweenRecord& record = RecordAt(i);
        if (record.generation == 0) continue;
        if (i != kept) {
            TweenRecord& place = RecordAt(kept);
            place = record;
            // The extras must follow the move, or Find would look at the record's old place.
            Extras(place).record = &place;
        }
        ++kept;
    }
    // The tail goes back to defaults because Allocate sets only the generation and slot of the
    // record it hands out.
    for (std::uint32_t i = kept; i < recordCount; ++i) RecordAt(i) = TweenRecord();
    recordCount = kept;
    recordsHaveHoles = false;
}

// A sequence counts as one, however many tweens it holds.
std::size_t TweenManager::ActiveCount() const {
    std::size_t count = 0;
    for (std::uint32_t i = 0; i < recordCount; ++i) {
        const TweenRecord& record = RecordAt(i);
        if (record.generation != 0 && !record.InSequence()) ++count;
    }
    return count;
}

// Exceptions stop here, so a failing callback is logged and the walk goes on to the other tweens.
// The busy scope keeps the callback's own storage in place even if it kills its tween.
void TweenManager::Invoke(const std::function<void()>& callback) {
    BusyScope scope(busy);
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Error(std::string("Tween: a callback failed: ") + e.what());
    } catch (...) {
        Log::Error("Tween: a callback failed");
    }
}

// --- creating and killing --------------------------------------------------------------------------

TweenId TweenManager::CreateTween(TweenTarget target, const Vec4& to, float duration) {
    const TweenId id = Allocate();
    TweenRecord& record = *Find(id);
    record.target = target;
    record.to = to;
    // A negative or NaN duration becomes 0, which ends the tween as soon as its delay is over.
    record.duration = duration > 0.0f ? duration : 0.0f;
    return id;
}

TweenId TweenManager::CreateValueTween(std::function<Vec4()> getter, std::function<void(const Vec4&)> setter,
                                       const Vec4& to, float duration) {
    const TweenId id = CreateTween(TweenTarget::Value(), to, duration);
    TweenExtras& extras = ExtrasAt(id.slot);
    extras.getter = std::move(getter);
    extras.setter = std::move(setter);
    return id;
}

TweenId TweenManager::CreateSequence() {
    const TweenId id = Allocate();
    Find(id)->isSequence = true;
    return id;
}

void TweenManager::Link(TweenRecord& record, Object& object) {
    Extras(record).link = Ref<Object>(object);
    // The mark lets the frame walk tell from the packed record alone whether the extras hold a
    // link to check.
    record.target.MarkLinked();
}

void TweenManager::SetOnUpdate(TweenRecord& record, std::function<void()> callback) {
    // Mirrored in the record so Update can choose its path without touching the extras; setting an
    // empty callback turns it off again. onComplete needs no such flag, as it is looked up only at
    // the end.
    record.hasOnUpdate = static_cast<bool>(callback);
    Extras(record).onUpdate = std::move(callback);
}

void TweenManager::SetOnComplete(TweenRecord& record, std::function<void()> callback) {
    Extras(record).onComplete = std::move(callback);
}

Vec4 TweenManager::Read(const TweenRecord& tween) const {
    if (tween.target.Property() != TweenProperty::Value) return tween.target.Read();
    const TweenExtras& extras = Extras(tween);
    return extras.getter ? extras.getter() : Vec4(0.0f);
}

void TweenManager::Write(const TweenRecord& tween, float t) const {
    if (tween.target.Property() != TweenProperty::Value) return tween.target.Write(tween.from, tween.to, t);
    const TweenExtras& extras = Extras(tween);
    // glm::mix does not clamp, so an ease that overshoots carries through: from 0 to 10 at t = 1.1
    // the setter gets 11.
    if (extras.setter) extras.setter(glm::mix(tween.from, tween.to, t));
}

void TweenManager::ShowStart(TweenRecord& tween, const Vec4& from) {
    tween.from = from;
    // Keeps Render from replacing this value with the target's current one when the delay ends.
    tween.fromSet = true;
    tween.target.Begin(tween.from, tween.to);
    Write(tween, 0.0f);
}

void TweenManager::Kill(TweenId id, bool complete) {
    TweenRecord* record = Find(id);
    if (!record) return;
    if (record->InSequence()) {
        Log::Warning("Tween: a tween inside a sequence is only killed with its sequence");
        return;
    }
    {
        // The scope has to close before RecycleWhenIdle, which does nothing while busy. If a
        // callback made this call, an outer scope is still open and recycling waits for that one.
        BusyScope scope(busy);
        KillNow(id, *record, complete);
    }
    RecycleWhenIdle();
}

int TweenManager::KillTarget(const Object& target, bool complete) {
    int killed = 0;
    {
        BusyScope scope(busy);
        // Tweens that completion callbacks start on the same target are left running.
        const std::uint32_t count = recordCount;
        for (std::uint32_t i = 0; i < count; ++i) {
            TweenRecord& record = RecordAt(i);
            // Children are passed over, since a tween inside a sequence goes only with its
            // sequence.
            if (record.generation == 0 || record.InSequence()) continue;
            if (!record.target.IsSubject(target) && !(record.target.Linked() && Extras(record).link == &target)) continue;
            ++killed;
            KillNow(record.Id(), record, complete);
        }
    }
    RecycleWhenIdle();
    return killed;
}

void TweenManager::KillNow(TweenId id, TweenRecord& record, bool complete) {
    // If the target is already gone there is no end to show, so the tween is released without its
    // completion callback.
    if (complete && JumpToEnd(record))
        Finish(id);
    else
        Release(id);
}

void TweenManager::Finish(TweenId id) {
    TweenRecord* record = Find(id);
    if (!record) return;
    // Dead before its callback runs, so the callback sees it inactive; the slot waits until it returns.
    Release(id);
    // The released record still holds its slot number, which is all that is needed to reach the
    // callback.
    const TweenExtras& extras = Extras(*record);
    if (extras.onComplete) Invoke(extras.onComplete);
}

bool TweenManager::JumpToEnd(TweenRecord& record) {
    if (!Alive(record)) return false;
    const double end = record.EndPosition();
    if (!record.isSequence) return Render(record, end);
    // The direction of the last loop decides which end the children settle at: a yoyo that
    // finishes on a backward pass leaves them at their start values. One that loops for ever has
    // no last loop, so the loop at its present position is used.
    const std::int64_t lastLoop = record.LoopAt(record.Endless() ? record.position : end);
    record.position = end;
    // Children are placed without running their own callbacks; only the sequence's completion
    // follows.
    return SettleChildren(record, record.LoopIsBackward(lastLoop));
}

// --- the frame -------------------------------------------------------------------------------------

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    {
        BusyScope scope(busy);
        // The order must match the values of Motion, because the fast path below indexes this
        // array with them.
        const std::array<float, kMotionKinds> rates = {motion.Rate(Motion::Essential), motion.Rate(Motion::Decorative),
                                                       motion.Rate(Motion::Ambient), motion.Rate(Motion::Guiding)};
        // Tweens started by callbacks during this walk begin moving next frame.
        const std::uint32_t count = recordCount;
        for (std::uint32_t first = 0; first < count; first += kRecordChunkSize) {
            // The chunk itself stays put while callbacks add chunks to the list.
            TweenRecord* chunk = recordChunks[first / kRecordChunkSize].get();
            const std::uint32_t size = std::min(count - first, kRecordChunkSize);
            for (std::uint32_t i = 0; i < size; ++i) {
                TweenRecord& record = chunk[i];
                if (record.generation == 0 || !record.playing || record.InSequence()) continue;
                const float delta = record.unscaled ? unscaledDeltaTime : deltaTime;
                // Past its delay a tween's whole frame time plays at its motion's rate.
                if (record.started && !record.isSequence && !record.hasOnUpdate && !record.target.Linked() &&
                    record.target.Property() != TweenProperty::Value)
                    Step(record, NonNegative(delta) * rates[static_cast<std::size_t>(record.motion)]);
                else
                    Advance(record.Id(), record, Paced(record, delta));
            }
        }
    }
    RecycleWhenIdle();
}

// A delay keeps its own time at any pace: it lines the motion up with something else, such as a
// camera's turn toward what then pulses.
double TweenManager::Paced(const TweenRecord& record, double delta) const {
    const float rate = motion.Rate(record.motion);
    if (rate == 1.0f) return delta;
    // The part of the frame that falls inside the delay. With a delay of 1, position 0.75, a frame
    // of 0.5 and rate 0.5, 0.25 is spent waiting and the other 0.25 plays as 0.125, giving 0.375.
    const double waiting = std::clamp(static_cast<double>(record.delay) - record.position, 0.0, NonNegative(delta));
    return waiting + (NonNegative(delta) - waiting) * rate;
}

void TweenManager::Advance(TweenId id, TweenRecord& record, double delta) {
    // A tween's target is checked as it renders; a sequence's own link here.
    if (record.isSequence && !Alive(record)) {
        Release(id);
        return;
    }
    const double full = record.FullDuration();
    double to = record.position + NonNegative(delta);
    // Snaps to the exact end, so 0.999995 of a 1 second tween finishes in this frame.
    if (to >= full - kEndTolerance) to = full;
    if (record.isSequence) {
        // When PlaySequence returns false the sequence has already been released, so nothing more
        // may be done with it here.
        if (!PlaySequence(id, record, to)) return;
    } else if (!Render(record, to)) {
        Release(id);
        return;
    }
    if (record.hasOnUpdate && to >= record.delay) {
        Invoke(Extras(record).onUpdate);
        // The callback may have killed this tween, and then it must not finish as well.
        if (!Find(id)) return;
    }
    if (to >= full) Finish(id);
}

// Advance without the delay, link and callback handling. The caller must pass a started tween and
// a delta that is not negative.
void TweenManager::Step(TweenRecord& tween, double delta) {
    const double full = tween.FullDuration();
    double to = tween.position + delta;
    if (to >= full - kEndTolerance) to = full;
    tween.position = to;
    if (!tween.target.SubjectAlive()) {
        Release(tween.Id());
        return;
    }
    tween.target.Write(tween.from, tween.to, Evaluate(tween.ease, tween.FractionAt(to)));
    if (to >= full) Finish(tween.Id());
}

// Moves the tween to `at` and writes its value; false means only that its target or link is dead,
// and the caller then has to release it or its sequence.
bool TweenManager::Render(TweenRecord& tween, double at) {
    tween.position = at;
    if (!Alive(tween)) return false;
    // The delay holds back only a tween that has not started. Once started, it also writes when a
    // backward pass brings it to a time inside its delay.
    if (!tween.started && at < tween.delay) return true;
    if (!tween.started) {
        // Read this late so that the tween sets out from wherever earlier motion has left the
        // target.
        if (!tween.fromSet) tween.from = Read(tween);
        tween.target.Begin(tween.from, tween.to);
        tween.started = true;
    }
    Write(tween, Evaluate(tween.ease, tween.FractionAt(at)));
    return true;
}

// Puts a started tween back at its start value. `started` stays set, so the next loop plays from
// the same `from` instead of reading the target again.
bool TweenManager::RenderStart(TweenRecord& tween) {
    if (!tween.started) return true;
    if (!Alive(tween)) return false;
    Write(tween, 0.0f);
    return true;
}

// --- sequences -------------------------------------------------------------------------------------

TweenRecord* TweenManager::Editable(TweenId sequence) {
    TweenRecord* record = Find(sequence);
    if (!record || !record->isSequence) return nullptr;
    if (record->position > 0.0 || Extras(*record).loop > 0) {
        Log::Warning("Sequence: a sequence is fixed once it has begun playing; nothing added");
        return nullptr;
    }
    return record;
}

void TweenManager::Insert(TweenId sequenceId, double atTime, TweenId tweenId) {
    TweenRecord* sequence = Editable(sequenceId);
    TweenRecord* tween = Find(tweenId);
    if (!sequence || !tween) return;
    // Position above 0 means time has already passed for it, even if that was only its delay.
    if (tween->isSequence || tween->InSequence() || tween->position > 0.0) {
        Log::Warning("Sequence: a tween joins one sequence, before it has begun playing; this one is left as it is");
        return;
    }
    if (tween->Endless()) {
        Log::Warning("Sequence: a tween looping for ever plays its loop once inside a sequence");
        tween->loops = 1;
    }
    atTime = NonNegative(atTime);
    Extras(*tween).parent = sequenceId;
    tween->inSequence = true;
    // Marks a child the sequence has not come to yet, which is different from one standing at its
    // time 0.
    tween->position = TweenRecord::kNotReached;
    auto& children = Extras(*sequence).children;
    // upper_bound places equal start times in the order they were added, so of two tweens starting
    // together the later one writes last on a forward pass.
    const auto place = std::upper_bound(children.begin(), children.end(), atTime,
                                        [](double at, const TweenExtras::Child& child) { return at < child.start; });
    children.insert(place, TweenExtras::Child{tweenId, atTime});
    // The span grows only when the tween ends past it: 1.5 with a 0.9 tween put at 1.0 becomes
    // 1.9, while the same tween at 0.2 changes nothing.
    sequence->duration = std::max(sequence->duration, static_cast<float>(atTime + tween->FullDuration()));
    Extras(*sequence).lastInsertTime = atTime;
}

void TweenManager::AppendInterval(TweenId sequenceId, float seconds) {
    TweenRecord* sequence = Editable(sequenceId);
    if (!sequence) return;
    // Join after an interval starts with it: from a length of 2, an interval of 0.5 sends Join to
    // 2.0 and Append to 2.5.
    Extras(*sequence).lastInsertTime = sequence->duration;
    sequence->duration += static_cast<float>(NonNegative(seconds));
}

void TweenManager::InsertCallback(TweenId sequenceId, double atTime, std::function<void()> callback) {
    // Tested before the tween is made, or a refused callback would leave a stray tween running on
    // its own.
    if (!Editable(sequenceId)) return;
    // A callback is a tween of no length, so the pass that reaches its start also completes it and
    // runs onComplete.
    const TweenId id = CreateTween(TweenTarget(), Vec4(0.0f), 0.0f);
    ExtrasAt(id.slot).onComplete = std::move(callback);
    Insert(sequenceId, atTime, id);
}

// Plays up to `to`, loop by loop, so a long frame skips none. With a span of 1, no delay and
// enough loops, going from 0.9 to 2.3 ends loop 0, plays all of loop 1 and then 0.3 of loop 2.
// Returns false once the sequence has died.
bool TweenManager::PlaySequence(TweenId id, TweenRecord& sequence, double to) {
    const double span = sequence.duration;
    std::int64_t& loop = Extras(sequence).loop;
    for (;;) {
        const double loopStart = sequence.delay + span * static_cast<double>(loop);
        // Still in the delay: only the position moves.
        if (to < loopStart) {
            sequence.position = to;
            return true;
        }
        const double loopEnd = loopStart + span;
        const double reached = std::min(to, loopEnd);
        const double local = reached - loopStart;
        const bool backward = sequence.LoopIsBackward(loop);
        // A backward loop is measured from the far end: 0.3 into a span of 1 puts the children at
        // 0.7.
        if (!(backward ? PlayBackward(id, sequence, span - local) : PlayForward(id, sequence, local))) return false;
        sequence.position = reached;
        // A span of 0 counts as the last loop, because its end never moves past `to` and the loop
        // would not stop.
        const bool lastLoop = !(span > 0.0) || (!sequence.Endless() && loop + 1 >= sequence.loops);
        if (to < loopEnd || lastLoop) return true;
        ++loop;
        // Restart rewinds the children here and marks them not reached, so they play and complete
        // again. In a yoyo the backward pass does that rewinding itself.
        if (sequence.loopType == LoopType::Restart && !SettleChildren(sequence, true)) {
            Release(id);
            return false;
        }
    }
}

bool TweenManager::PlayForward(TweenId id, TweenRecord& sequence, double at) {
    // Children are in start order, so each one overrides what an earlier one wrote.
    const std::vector<TweenExtras::Child>& children = Extras(sequence).children;
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Copied and found by index, so a callback that adds to the list cannot leave a reference
        // to moved storage.
        const TweenExtras::Child entry = children[i];
        const double local = at - entry.start;
        // The list is sorted by start, so no later child has been reached either.
        if (local < 0.0) break;
        TweenRecord* child = Find(entry.id);
        if (!child) continue;
        const double full = child->FullDuration();
        // Already at its end in this pass; going on would run its completion again each frame.
        if (child->position >= full) continue;
        if (!Render(*child, std::min(local, full))) {
            Release(id);
            return false;
        }
        if (!NotifyChild(id, *child, local >= full)) return false;
    }
    return true;
}

bool TweenManager::PlayBackward(TweenId id, TweenRecord& sequence, double at) {
    // Latest first, so where two children share a value the earlier one has the last word.
    const std::vector<TweenExtras::Child>& children = Extras(sequence).children;
    for (std::size_t i = children.size(); i-- > 0;) {
        const TweenExtras::Child entry = children[i];
        TweenRecord* child = Find(entry.id);
        if (!child) continue;
        const double local = at - entry.start;
        // The pass has gone back past this child's start, so it is rewound once and marked; later
        // frames then skip it.
        if (local <= 0.0) {
            if (child->position == TweenRecord::kNotReached) continue;
            if (!RenderStart(*child)) {
                Release(id);
                return false;
            }
            child->position = TweenRecord::kNotReached;
            continue;
        }
        const double childAt = std::min(local, child->FullDuration());
        // The pass is still beyond the child's end, or it has not moved. A 1 second child starting
        // at 0 stays untouched at 2.0 and is written again from 0.4.
        if (childAt == child->position) continue;
        if (!Render(*child, childAt)) {
            Release(id);
            return false;
        }
        // Never reported as completed, so a backward pass runs a child's onUpdate but not its
        // onComplete.
        if (!NotifyChild(id, *child, false)) return false;
    }
    return true;
}

// Runs a child's callbacks and returns false if one of them killed the sequence; the caller must
// then stop, as the children were released with it. A child still in its own delay gets no
// onUpdate.
bool TweenManager::NotifyChild(TweenId sequence, TweenRecord& child, bool completed) {
    const TweenExtras& extras = Extras(child);
    if (child.hasOnUpdate && child.started) {
        Invoke(extras.onUpdate);
        if (!Find(sequence)) return false;
    }
    if (completed && extras.onComplete) {
        Invoke(extras.onComplete);
        if (!Find(sequence)) return false;
    }
    return true;
}

// Puts all children at one end without callbacks. It stops at the first dead target and returns
// false, leaving the release of the sequence to the caller.
bool TweenManager::SettleChildren(TweenRecord& sequence, bool atStart) {
    const std::vector<TweenExtras::Child>& children = Extras(sequence).children;
    const std::size_t count = children.size();
    for (std::size_t n = 0; n < count; ++n) {
        // Latest first towards the start, earliest first towards the end: the child nearest that end
        // writes last.
        const TweenExtras::Child entry = children[atStart ? count - 1 - n : n];
        TweenRecord* child = Find(entry.id);
        if (!child) continue;
        if (atStart) {
            if (!RenderStart(*child)) return false;
            child->position = TweenRecord::kNotReached;
        } else if (!Render(*child, child->FullDuration())) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
