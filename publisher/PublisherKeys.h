// PublisherKeys: the store keys the publisher services use. Their literals live in the game's key
// catalogue, which the publisher may not include, so the app fills this record at start-up and
// tests fill it themselves.
#pragma once

#include <utility>

#include "engine/store/StoreKey.h"

namespace publisher {

struct PublisherKeys {
    engine::StoreKey<float> sessionNumber;  // launch count, a float holding a whole number

    static const PublisherKeys& Current() { return Storage(); }
    static void Set(PublisherKeys keys) { Storage() = std::move(keys); }

private:
    static PublisherKeys& Storage() {
        static PublisherKeys keys;
        return keys;
    }
};

}  // namespace publisher
