/*
 * Builds a timeline by handing tween ids, callbacks and start times to the manager under this
 * sequence's id. Calls chain through returned copies of the handle, and do nothing once Record()
 * finds no record.
 */
#include "engine/tween/Sequence.h"

#include <utility>

#include "engine/tween/TweenManager.h"

namespace engine {

Sequence Sequence::Create() { return Sequence(Manager().CreateSequence()); }

Sequence Sequence::Append(Tween tween) {
    // With 0.5 s already in the sequence, the tween goes in at 0.5.
    if (const TweenRecord* record = Record()) Manager().Insert(id, record->duration, tween.Id());
    return *this;
}

Sequence Sequence::Join(Tween tween) {
    // Takes the last insertion's time, not the end, so call order matters.
    if (const TweenRecord* record = Record()) Manager().Insert(id, Manager().LastInsertTime(*record), tween.Id());
    return *this;
}

Sequence Sequence::Insert(float atTime, Tween tween) {
    if (Record()) Manager().Insert(id, atTime, tween.Id());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) {
    if (Record()) Manager().AppendInterval(id, seconds);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) {
    if (const TweenRecord* record = Record()) Manager().InsertCallback(id, record->duration, std::move(callback));
    return *this;
}

Sequence Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    if (Record()) Manager().InsertCallback(id, atTime, std::move(callback));
    return *this;
}

}  // namespace engine
