// TweenManager: the per-application home of every tween and sequence. Their packed records sit in
// one array of fixed chunks in creation order (addresses stay put while callbacks create more, and
// of two tweens writing one value the later wins); the frame loop walks it straight once a frame in
// FramePhase::Tweens. Dead records are swept out in one pass once no callback runs, the rest of each
// tween waits by slot in its TweenExtras, and slots and chunks are reused, so a steady frame with
// running tweens allocates nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/FrameHook.h"
#include "engine/tween/MotionSettings.h"
#include "engine/tween/TweenExtras.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenRecord.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

class TweenManager : public Service {
public:
    TweenManager();
    ~TweenManager() override;

    static TweenManager& Current();

    TweenId CreateTween(TweenTarget target, const Vec4& to, float duration);
    // A plain value written through `setter`, starting from what `getter` gives.
    TweenId CreateValueTween(std::function<Vec4()> getter, std::function<void(const Vec4&)> setter, const Vec4& to,
                             float duration);
    TweenId CreateSequence();
    // The live record behind a handle, or null for a stale or empty one.
    const TweenRecord* Find(TweenId id) const;
    TweenRecord* Find(TweenId id) { return const_cast<TweenRecord*>(std::as_const(*this).Find(id)); }

    // complete: jump to the end value first and run OnComplete (sequences skip the callbacks
    // they hold on the way). A tween inside a sequence goes only with its sequence.
    void Kill(TweenId id, bool complete);
    // Kills the tweens and sequences written to or linked to `target`; returns how many.
    int KillTarget(const Object& target, bool complete);

    // Puts `tween` into `sequence` at `atTime` seconds into its loop (before it begins playing).
    void Insert(TweenId sequence, double atTime, TweenId tween);
    void AppendInterval(TweenId sequence, float seconds);
    void InsertCallback(TweenId sequence, double atTime, std::function<void()> callback);

    // Options kept apart from the record.
    void Link(TweenRecord& record, Object& object);
    void SetOnUpdate(TweenRecord& record, std::function<void()> callback);
    void SetOnComplete(TweenRecord& record, std::function<void()> callback);
    // The sequence holding a tween, if any; where a sequence's Join puts the next tween.
    TweenId ParentOf(const TweenRecord& record) const { return Extras(record).parent; }
    double LastInsertTime(const TweenRecord& sequence) const { return Extras(sequence).lastInsertTime; }

    // False once what the tween writes to, or an object it is linked to, has been destroyed.
    bool Alive(const TweenRecord& record) const {
        return record.target.SubjectAlive() && (!record.target.Linked() || Extras(record).link);
    }
    Vec4 Read(const TweenRecord& tween) const;
    // Shows `from` as the tween's given start value.
    void ShowStart(TweenRecord& tween, const Vec4& from);

    // One frame: scaled tweens move by deltaTime, those asked to ignore the time scale by unscaled.
    void Update(float deltaTime, float unscaledDeltaTime);

    // Live tweens and sequences outside any sequence.
    std::size_t ActiveCount() const;

private:
    static constexpr std::uint32_t kChunkSize = 256;
    static constexpr std::uint32_t kRecordChunkSize = 1024;

    TweenExtras& ExtrasAt(std::uint32_t slot) const { return extrasChunks[slot / kChunkSize][slot % kChunkSize]; }
    TweenExtras& Extras(const TweenRecord& record) const { return ExtrasAt(record.slot); }
    TweenRecord& RecordAt(std::uint32_t index) const {
        return recordChunks[index / kRecordChunkSize][index % kRecordChunkSize];
    }
    TweenId Allocate();
    // Closes the gaps dead records left, keeping the order; records that move tell their extras.
    void Compact();
    // The tween (and a sequence's children) dies at once; its slot is wiped when no callback runs.
    void Release(TweenId id);
    void RecycleWhenIdle();
    void Invoke(const std::function<void()>& callback);
    TweenRecord* Editable(TweenId sequence);

    void KillNow(TweenId id, TweenRecord& record, bool complete);
    void Finish(TweenId id);
    // False when the target has gone, which makes completing a silent death.
    bool JumpToEnd(TweenRecord& record);
    void Advance(TweenId id, TweenRecord& record, double delta);
    // Advance for a plain tween past its delay with no per-frame callback: most running tweens.
    void Step(TweenRecord& tween, double delta);
    // `delta` of frame time as `record` plays it at the pace of its kind of motion.
    double Paced(const TweenRecord& record, double delta) const;
    // Writes a tween's value at `at` (taking its start value first if it has none); false when its
    // target has gone.
    bool Render(TweenRecord& tween, double at);
    void Write(const TweenRecord& tween, float t) const;
    bool RenderStart(TweenRecord& tween);

    // Sequence playback; each returns false when the sequence died on the way.
    bool PlaySequence(TweenId id, TweenRecord& sequence, double to);
    bool PlayForward(TweenId id, TweenRecord& sequence, double at);
    bool PlayBackward(TweenId id, TweenRecord& sequence, double at);
    bool NotifyChild(TweenId sequence, TweenRecord& child, bool completed);
    // Every child to its start (a restart, a yoyo ending backwards) or to its end.
    bool SettleChildren(TweenRecord& sequence, bool atStart);

    Application& app;
    const MotionSettings& motion;
    std::vector<std::unique_ptr<TweenExtras[]>> extrasChunks;
    std::uint32_t slotCount = 0;
    std::vector<std::uint32_t> freeSlots;
    std::vector<std::uint32_t> released;  // dead slots waiting until no callback can still be running
    // Every tween's and sequence's record in creation order; the frame skips the dead ones, and
    // those a sequence drives, and the dead are swept out once no callback runs.
    std::vector<std::unique_ptr<TweenRecord[]>> recordChunks;
    std::uint32_t recordCount = 0;
    bool recordsHaveHoles = false;
    int busy = 0;  // depth of updates and callbacks in progress
    FrameHook hook;  // last, so it goes before the pool it updates
};

}  // namespace engine
