// ConsentTest: the publisher test application with the consent keys named, the consent manager's
// class-wide state back at its start, no record file, and build indices 0 and 1 taken by empty
// scenes, so a start-up can load "the loading scene".
#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "ConsentState.h"
#include "PublisherTest.h"
#include "engine/io/SavingSystem.h"
#include "publisher/consent/CMP.h"

namespace publisher::test {

class ConsentTest : public PublisherTest {
protected:
    using RecordFile = engine::SavingSystem<Pelora::CMP::TCData>;

    ConsentTest() {
        PublisherKeys::Set({{"sessionNumber", 0.0f},
                            {"GDPR", 0},
                            {"IABConsent_CMPPresent", ""},
                            {"IABConsent_ConsentString", ""},
                            {"IABConsent_ParsedPurposeConsents", ""},
                            {"IABConsent_ParsedVendorConsents", ""},
                            {"IABConsent_SubjectToGDPR", ""},
                            {"UseNonStandardStacks", ""}});
        ResetConsentState();
        std::filesystem::remove(RecordFile::savePath());
        app.Scenes().Register("Start", [](engine::Scene&) {});
        app.Scenes().Register("Loading", [](engine::Scene&) {});
    }
    ~ConsentTest() override {
        ResetConsentState();
        std::filesystem::remove(RecordFile::savePath());
    }

    // The record file as JSON; null when there is none.
    static nlohmann::ordered_json RecordOnDisk() {
        std::string error;
        const auto text = engine::JsonFile::ReadText(RecordFile::savePath(), &error);
        return text ? nlohmann::ordered_json::parse(*text) : nlohmann::ordered_json();
    }
};

}  // namespace publisher::test
