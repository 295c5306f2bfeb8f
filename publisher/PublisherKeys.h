// PublisherKeys: the store keys the publisher services use. Their literals live in the game's key
// catalogue, which the publisher may not include, so the app fills this record at start-up and
// tests fill it themselves.
#pragma once

#include <string>
#include <utility>

#include "engine/store/StoreKey.h"

namespace publisher {

struct PublisherKeys {
    engine::StoreKey<float> sessionNumber;  // launch count, a float holding a whole number
    // Keys a caller leaves out stay unnamed; the services log that instead of writing them.
    engine::StoreKey<int> gdpr{};  // the simple agreement popup was answered
    // The consent keys other SDKs read.
    engine::StoreKey<std::string> iabCmpPresent{};
    engine::StoreKey<std::string> iabConsentString{};
    engine::StoreKey<std::string> iabParsedPurposeConsents{};
    engine::StoreKey<std::string> iabParsedVendorConsents{};
    engine::StoreKey<std::string> iabSubjectToGdpr{};
    engine::StoreKey<std::string> useNonStandardStacks{};

    static const PublisherKeys& Current() { return Storage(); }
    static void Set(PublisherKeys keys) { Storage() = std::move(keys); }

private:
    static PublisherKeys& Storage() {
        static PublisherKeys keys;
        return keys;
    }
};

}  // namespace publisher
