/*
 * Runs coroutines in step with the frame loop. Each awaiter hands its coroutine handle to the
 * current scheduler, which queues a Wake by kind of wait: next frame, a time, a condition or the
 * end of the frame. The frame steps later take wakes out and resume them. A Wake names its routine
 * by slot and generation, so one left over from a finished routine no longer matches and is
 * dropped when reached.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
RoutineScheduler* currentScheduler = nullptr;

// Min-heap on the due time.
bool LaterThan(const auto& a, const auto& b) { return a.due > b.due; }
}  // namespace

// Destroys the frame held so far before taking the other one; without the self check, a self-move
// would destroy the frame it means to keep.
Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = other.handle;
        other.handle = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

// Runs in the awaiting routine once the awaited one has ended, so an exception travels up the
// chain of awaiting routines.
void Routine::await_resume() const {
    if (handle && handle.promise().exception) std::rethrow_exception(handle.promise().exception);
}

void WaitForSeconds::await_suspend(std::coroutine_handle<> h) const {
    RoutineScheduler::Current().WaitSeconds(h, seconds, false);
}
void WaitForSecondsRealtime::await_suspend(std::coroutine_handle<> h) const {
    RoutineScheduler::Current().WaitSeconds(h, seconds, true);
}
void NextFrame::await_suspend(std::coroutine_handle<> h) const { RoutineScheduler::Current().WaitNextFrame(h); }
void EndOfFrame::await_suspend(std::coroutine_handle<> h) const { RoutineScheduler::Current().WaitEndOfFrame(h); }
void WaitUntil::await_suspend(std::coroutine_handle<> h) const {
    // Passes a pointer, not a copy: an awaiter made in the co_await expression lives in the
    // suspended frame and lasts as long as the wait.
    RoutineScheduler::Current().WaitCondition(h, &predicate);
}

RoutineScheduler::RoutineScheduler() { currentScheduler = this; }

RoutineScheduler::~RoutineScheduler() {
    StopEverything();
    // A newer scheduler may have taken over the pointer, which must then stay.
    if (currentScheduler == this) currentScheduler = nullptr;
}

RoutineScheduler& RoutineScheduler::Current() {
    assert(currentScheduler && "No Application is running: create one before starting routines");
    return *currentScheduler;
}

// Runs the routine at once up to its first wait, so the returned handle may already be out of
// date. An empty or finished routine gives a handle with generation 0.
RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner, std::string_view name) {
    if (!routine.Valid() || routine.Done()) return {};
    std::uint32_t slot;
    if (!freeSlots.empty()) {
        slot = freeSlots.back();
        freeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(entries.size());
        entries.emplace_back();
    }
    Entry& entry = entries[slot];
    entry.root = routine.Release();
    entry.owner = owner;
    entry.name = name.empty() ? "routine" : std::string(name);
    entry.alive = true;
    entry.stopRequested = false;
    ++running;
    // Taken before the first resume: the routine may start others, which can grow `entries` and
    // leave `entry` dangling, or may end and advance the generation.
    RoutineHandle handle{slot, entry.generation};
    if (owner) owner->routines.push_back(handle);

    Wake first;
    first.slot = slot;
    first.generation = entry.generation;
    first.handle = entry.root;
    Resume(first);
    return handle;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return handle.Valid() && handle.slot < entries.size() && entries[handle.slot].alive &&
           entries[handle.slot].generation == handle.generation;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!IsRunning(handle)) return;
    Entry& entry = entries[handle.slot];
    if (entry.resuming) {
        // The routine is on the stack right now: it ends when it next waits.
        entry.stopRequested = true;
        return;
    }
    Finish(handle.slot);
}

void RoutineScheduler::StopAll(Component& owner) {
    // Finish erases from the owner's list, so the loop walks a list moved out of it.
    auto handles = std::move(owner.routines);
    owner.routines.clear();
    for (RoutineHandle h : handles) Stop(h);
}

// The wait queues are left alone; their wakes no longer match a live entry.
void RoutineScheduler::StopEverything() {
    for (std::uint32_t slot = 0; slot < entries.size(); ++slot)
        if (entries[slot].alive) {
            entries[slot].resuming = false;
            Finish(slot);
        }
}

void RoutineScheduler::Finish(std::uint32_t slot) {
    Entry& entry = entries[slot];
    if (!entry.alive) return;
    if (entry.root.done() && entry.root.promise().exception) {
        try {
            std::rethrow_exception(entry.root.promise().exception);
        } catch (const std::exception& e) {
            Log::Error("Routine '" + entry.name + "'" + (entry.owner ? " of " + entry.owner->TypeName() : "") +
                       " failed: " + e.what());
        } catch (...) {
            Log::Error("Routine '" + entry.name + "' failed with an unknown exception");
        }
    }
    if (entry.owner) {
        auto& owned = entry.owner->routines;
        owned.erase(std::remove(owned.begin(), owned.end(), RoutineHandle{slot, entry.generation}), owned.end());
    }
    // The slot is given up before the frame is destroyed, because destructors of the routine's
    // locals may call the scheduler and even start a routine in this same slot.
    auto root = entry.root;
    entry.root = nullptr;
    entry.alive = false;
    entry.owner = nullptr;
    entry.resuming = false;
    // Makes old handles and wakes stale. 0 means no routine, so 4294967295 is followed by 1.
    if (++entry.generation == 0) entry.generation = 1;
    freeSlots.push_back(slot);
    --running;
    root.destroy();  // destroys the frames of awaited routines too
}

// `h` may belong to an awaited inner routine, while the slot is that of the started root, so
// stopping the root also voids this wake.
RoutineScheduler::Wake RoutineScheduler::MakeWake(std::coroutine_handle<> h) const {
    assert(currentSlot >= 0 && "A routine waited outside StartCoroutine");
    Wake wake;
    wake.slot = static_cast<std::uint32_t>(currentSlot);
    wake.generation = entries[wake.slot].generation;
    wake.frame = Time::frameCount;
    wake.handle = h;
    return wake;
}

bool RoutineScheduler::IsCurrent(const Wake& wake) const {
    const Entry& entry = entries[wake.slot];
    return entry.alive && entry.generation == wake.generation;
}

void RoutineScheduler::Resume(const Wake& wake) {
    if (!IsCurrent(wake)) return;
    // Resumes nest when a running routine starts another; the outer slot must come back for its
    // later waits.
    const std::int64_t previous = currentSlot;
    currentSlot = wake.slot;
    entries[wake.slot].resuming = true;
    std::coroutine_handle<> handle = wake.handle;
    // When an awaited routine ends, its final awaiter passes control to the one awaiting it, all
    // within this call.
    handle.resume();
    currentSlot = previous;
    // Looked up afresh, since `entries` may have grown during the resume.
    Entry& entry = entries[wake.slot];
    entry.resuming = false;
    if (entry.root.done() || entry.stopRequested) Finish(wake.slot);
}

void RoutineScheduler::WaitSeconds(std::coroutine_handle<> h, float seconds, bool realtime) {
    // Written as a negation so that NaN comes here too; a NaN due time would break the heap order.
    if (!(seconds > 0.0f)) {
        WaitNextFrame(h);
        return;
    }
    Wake wake = MakeWake(h);
    // A 0.5 s wait begun at 10.0 is due at 10.5; with frames at 10.48 and 10.52 it resumes at
    // 10.52.
    wake.due = (realtime ? Time::preciseUnscaledTime : Time::preciseTime) + seconds;
    auto& heap = realtime ? realtimeHeap : scaledHeap;
    heap.push_back(wake);
    std::push_heap(heap.begin(), heap.end(), LaterThan<Wake, Wake>);
}

void RoutineScheduler::WaitNextFrame(std::coroutine_handle<> h) { nextFrame.push_back(MakeWake(h)); }
void RoutineScheduler::WaitEndOfFrame(std::coroutine_handle<> h) { endOfFrame.push_back(MakeWake(h)); }

void RoutineScheduler::WaitCondition(std::coroutine_handle<> h, const std::function<bool()>* predicate) {
    Wake wake = MakeWake(h);
    wake.predicate = predicate;
    conditions.push_back(wake);
}

void RoutineScheduler::ResumeDue(std::vector<Wake>& heap, double now) {
    // Waits begun in this very frame wait at least until the next one.
    scratch.clear();
    while (!heap.empty() && heap.front().due <= now) {
        std::pop_heap(heap.begin(), heap.end(), LaterThan<Wake, Wake>);
        // Copied and popped first, because the resumed routine may push onto this same heap.
        Wake wake = heap.back();
        heap.pop_back();
        if (wake.frame == Time::frameCount)
            scratch.push_back(wake);
        else
            Resume(wake);
    }
    // Put back only after the loop; inside it, a wake already due would return to the front
    // without end.
    for (const Wake& w : scratch) {
        heap.push_back(w);
        std::push_heap(heap.begin(), heap.end(), LaterThan<Wake, Wake>);
    }
}

void RoutineScheduler::ResumeList(std::vector<Wake>& list, std::vector<Wake>& buffer) {
    buffer.clear();
    // Waits added during the pass land in the emptied list and are left for the next pass.
    std::swap(list, buffer);
    for (const Wake& wake : buffer) {
        // Only next-frame waits are held back; an end-of-frame wait may resume in the frame it
        // began.
        if (wake.frame == Time::frameCount && &list == &nextFrame)
            list.push_back(wake);
        else
            Resume(wake);
    }
    buffer.clear();
}

void RoutineScheduler::ResumeConditions() {
    // Resuming may add new conditions; only those present before this pass are checked.
    const std::size_t count = conditions.size();
    // Packs the waits still open towards the front: if 1 and 3 of 0 to 4 are ready, 0, 2 and 4
    // move to places 0, 1 and 2.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Wake wake = conditions[i];
        if (!IsCurrent(wake)) continue;
        bool ready = false;
        if (wake.frame != Time::frameCount) {
            try {
                ready = (*wake.predicate)();
            } catch (const std::exception& e) {
                Log::Error("Routine '" + entries[wake.slot].name + "' wait condition failed: " + e.what());
                // A condition that throws would likely do so each frame, so its routine ends here.
                Finish(wake.slot);
                continue;
            }
        }
        if (ready) {
            conditions[i].handle = nullptr;  // consumed
            Resume(wake);
        } else {
            conditions[kept++] = wake;
        }
    }
    // Conditions added while resuming sit after `count`; keep them.
    for (std::size_t i = count; i < conditions.size(); ++i) conditions[kept++] = conditions[i];
    conditions.resize(kept);
}

// A routine resumed by one step can queue for a later step of this same call; the frame stamp
// holds it until another frame.
void RoutineScheduler::ResumeFrameWaits() {
    ResumeList(nextFrame, listBuffer);
    ResumeDue(scaledHeap, Time::preciseTime);
    ResumeDue(realtimeHeap, Time::preciseUnscaledTime);
    ResumeConditions();
}

void RoutineScheduler::ResumeEndOfFrame() { ResumeList(endOfFrame, listBuffer); }

}  // namespace engine
