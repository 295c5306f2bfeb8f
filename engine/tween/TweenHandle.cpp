/*
 * Answers queries and passes controls on by looking the record up by id on each call, so no record
 * pointer is kept between calls. Queries go through Record, while Pause and Play go through
 * Editable, which refuses a tween that a sequence drives.
 */
#include "engine/tween/TweenHandle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

TweenRecord* TweenHandle::Record() const {
    // The application is tested before Manager() is reached, so a handle that outlives it reads as
    // inactive.
    if (!id.Valid() || !Application::HasCurrent()) return nullptr;
    return Manager().Find(id);
}

TweenRecord* TweenHandle::Editable() const {
    TweenRecord* record = Record();
    if (record && record->InSequence()) {
        Log::Warning("Tween: options of a tween inside a sequence are fixed when it joins; unchanged");
        return nullptr;
    }
    return record;
}

TweenManager& TweenHandle::Manager() { return TweenManager::Current(); }

bool TweenHandle::IsActive() const { return Record() != nullptr; }

bool TweenHandle::IsPlaying() const {
    const TweenRecord* record = Record();
    if (record && record->InSequence()) record = Manager().Find(Manager().ParentOf(*record));
    return record && record->playing;
}

void TweenHandle::Pause() {
    if (TweenRecord* record = Editable()) record->playing = false;
}

void TweenHandle::Play() {
    if (TweenRecord* record = Editable()) record->playing = true;
}

void TweenHandle::Kill(bool complete) {
    // Record rather than Editable, because the manager itself refuses a tween inside a sequence.
    if (Record()) Manager().Kill(id, complete);
}

float TweenHandle::Elapsed() const {
    const TweenRecord* record = Record();
    if (!record) return 0.0f;
    // `position` counts the delay too: with a delay of 0.5, position 0.2 gives 0 and 1.3 gives
    // 0.8.
    return static_cast<float>(std::max(0.0, record->position - record->delay));
}

float TweenHandle::Progress() const {
    const TweenRecord* record = Record();
    if (!record) return 0.0f;
    const double played = std::max(0.0, record->position - record->delay);
    // With a duration of 2, 5 seconds played is 1 into the third loop, so 0.5.
    if (record->Endless()) return static_cast<float>(std::fmod(played, record->duration) / record->duration);
    const double length = record->FullDuration() - record->delay;
    return length > 0.0 ? static_cast<float>(std::min(1.0, played / length)) : (played > 0.0 ? 1.0f : 0.0f);
}

float TweenHandle::Duration() const {
    const TweenRecord* record = Record();
    return record ? record->duration : 0.0f;
}

}  // namespace engine
