// PeloraSDKSettings: one list of the record's fields drives both reading and writing, and the
// parsed asset is kept per application so every class that loads it sees the same record.
#include "publisher/config/PeloraSDKSettings.h"

#include <set>
#include <string>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace publisher {

namespace {

using nlohmann::json;

// Reads, checks and writes the settings record through one field list: VisitFields hands a visitor
// each field's JSON name and a reference to it, and Reader, Checker and Writer are the visitors.
// Load asks the application's SettingsCache, which on first use has ReadAsset parse the asset, lay
// the overrides over it and build the record with FromJson. Callers share that record through a
// pointer to const. New overrides make the next Load build another record, while pointers handed
// out earlier keep the old one.
const std::string kWhere = std::string("PeloraSDKSettings: [") + PeloraSDKSettings::SETTING_RESOURCES_PATH + "]";

// Settings is deduced as const for Checker and Writer, and as non-const for Reader, which assigns
// to the fields. A field added to the record must be listed here too, or it is neither read nor
// written and OverridesProblem rejects it as unknown. The strings are the asset's keys, so
// changing one stops existing assets from filling that field.
template <class Settings, class Visitor>
void VisitFields(Settings& s, Visitor&& v) {
    v("Social", s.Social);
    v("socialAppId", s.socialAppId);
    v("socialClientId", s.socialClientId);
    v("ProgressionAnalytics", s.ProgressionAnalytics);
    v("progressionAnalyticsIosGameKey", s.progressionAnalyticsIosGameKey);
    v("progressionAnalyticsIosSecretKey", s.progressionAnalyticsIosSecretKey);
    v("progressionAnalyticsAndroidGameKey", s.progressionAnalyticsAndroidGameKey);
    v("progressionAnalyticsAndroidSecretKey", s.progressionAnalyticsAndroidSecretKey);
    v("AttributionBasic", s.AttributionBasic);
    v("attributionAppToken", s.attributionAppToken);
    v("attributionLevelDataCompleteEventToken", s.attributionLevelDataCompleteEventToken);
    v("attributionLevelDataStartEventToken", s.attributionLevelDataStartEventToken);
    v("StudioLogo", s.StudioLogo);
    v("studioLogoSprite", s.studioLogoSprite);
    v("AttributionAdvanced", s.AttributionAdvanced);
    v("attributionConsentToken", s.attributionConsentToken);
    v("attributionPurchaseRevenueToken", s.attributionPurchaseRevenueToken);
    v("attributionTestEventToken", s.attributionTestEventToken);
    v("Mediation", s.Mediation);
    v("mediationSDKKey", s.mediationSDKKey);
    v("mediationInterstitialAndroidAdUnit", s.mediationInterstitialAndroidAdUnit);
    v("mediationRewardedVideoAndroidAdUnit", s.mediationRewardedVideoAndroidAdUnit);
    v("mediationBannerAndroidAdUnit", s.mediationBannerAndroidAdUnit);
    v("mediationInterstitialIOSAdUnit", s.mediationInterstitialIOSAdUnit);
    v("mediationRewardedVideoIOSAdUnit", s.mediationRewardedVideoIOSAdUnit);
    v("mediationBannerIOSAdUnit", s.mediationBannerIOSAdUnit);
    v("AdNetwork", s.AdNetwork);
    v("adNetworkIOSAppKey", s.adNetworkIOSAppKey);
    v("adNetworkAndroidAppKey", s.adNetworkAndroidAppKey);
    v("Analytics", s.Analytics);
    v("int_sessions_grace", s.int_sessions_grace);
    v("cooldown_between_INTs", s.cooldown_between_INTs);
    v("cooldown_after_RVs", s.cooldown_after_RVs);
    v("show_int_if_fail", s.show_int_if_fail);
    v("int_in_stage", s.int_in_stage);
    v("customRemoteConfig", s.customRemoteConfig);
    v("isIntGraceLevel", s.isIntGraceLevel);
    v("int_ftue_grace_level", s.int_ftue_grace_level);
    v("isIntGraceTime", s.isIntGraceTime);
    v("int_ftue_grace_time", s.int_ftue_grace_time);
    v("isCloudMessagingEnabled", s.isCloudMessagingEnabled);
    v("Bidding", s.Bidding);
    v("biddingAndroidAppId", s.biddingAndroidAppId);
    v("BiddingAndroidRewardedVideoSlotID", s.BiddingAndroidRewardedVideoSlotID);
    v("BiddingAndroidInterstitialSlotID", s.BiddingAndroidInterstitialSlotID);
    v("BiddingAndroidBannerSlotID", s.BiddingAndroidBannerSlotID);
    v("biddingIOSAppId", s.biddingIOSAppId);
    v("BiddingIOSRewardedVideoSlotID", s.BiddingIOSRewardedVideoSlotID);
    v("BiddingIOSInterstitialSlotID", s.BiddingIOSInterstitialSlotID);
    v("BiddingIOSBannerSlotID", s.BiddingIOSBannerSlotID);
    v("rateUsScreen", s.rateUsScreen);
    v("googlePlayLink", s.googlePlayLink);
    v("appStoreLink", s.appStoreLink);
    v("appIcon", s.appIcon);
    v("simulatedAdFillRate", s.simulatedAdFillRate);
    v("simulatedAdLatencySeconds", s.simulatedAdLatencySeconds);
    v("simulatedRewardedSeconds", s.simulatedRewardedSeconds);
    v("remoteConfigUrl", s.remoteConfigUrl);
    v("remoteConfigAsset", s.remoteConfigAsset);
    v("countryServiceHost", s.countryServiceHost);
}

// --- reading ---------------------------------------------------------------------------------

bool Matches(const json& value, const bool&) { return value.is_boolean(); }
// The second argument only picks the overload by its type; its value is not read. JSON integers
// count as numbers, so 30 suits a double, but "30" in quotes does not.
bool Matches(const json& value, const double&) { return value.is_number(); }
bool Matches(const json& value, const float&) { return value.is_number(); }
bool Matches(const json& value, const std::string&) { return value.is_string(); }

// The names carry their article because they complete messages such as "must be a boolean".
const char* KindName(const bool&) { return "a boolean"; }
const char* KindName(const double&) { return "a number"; }
const char* KindName(const std::string&) { return "a string"; }

// The blank model lends only the type of its defaultValue, so one test serves all three lists.
// Each contains call must come before its read, as indexing a const json by a missing key is
// undefined. Further keys in the entry are let through.
template <class Model>
bool IsEntry(const json& entry) {
    Model model;
    return entry.is_object() && entry.contains("valueName") && entry["valueName"].is_string() &&
           entry.contains("defaultValue") && Matches(entry["defaultValue"], model.defaultValue);
}

// An entry of one custom list, or nothing (logged) when it is not {valueName, defaultValue}.
template <class Model>
std::optional<Model> ReadEntry(const json& entry, const std::string& where) {
    Model model;
    if (!IsEntry<Model>(entry)) {
        engine::Log::Error(kWhere + " " + where + " is not {valueName, defaultValue}, skipped");
        return std::nullopt;
    }
    model.valueName = entry["valueName"].get<std::string>();
    // IsEntry has already proved the kinds, so these conversions do not throw; a number is
    // narrowed to float here.
    model.defaultValue = entry["defaultValue"].get<decltype(model.defaultValue)>();
    return model;
}

template <class Model>
void ReadList(const json& custom, const char* name, std::vector<Model>& out) {
    // An absent or null list is no error and leaves out as it was.
    if (!custom.contains(name) || custom[name].is_null()) return;
    const json& list = custom[name];
    if (!list.is_array()) {
        engine::Log::Error(kWhere + " customRemoteConfig." + name + " is not a list, skipped");
        return;
    }
    // A malformed entry drops out alone: if the second of three is bad, the log names [1] and out
    // gets the other two.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (auto model = ReadEntry<Model>(list[i], std::string("customRemoteConfig.") + name + "[" + std::to_string(i) + "]"))
            out.push_back(std::move(*model));
}

// Fills a record from a JSON object. A field is assigned only when its key is present with the
// right kind, and otherwise keeps the value it had, which for FromJson is the record's default.
struct Reader {
    const json& source;

    template <class T>
    void operator()(const char* name, T& field) const {
        if (!source.contains(name)) {
            engine::Log::Warning(kWhere + " has no field '" + name + "', taken as off or empty");
            return;
        }
        const json& value = source[name];
        if (!Matches(value, field)) {
            engine::Log::Error(kWhere + " field '" + name + "' is not " + KindName(field) + ", taken as off or empty");
            return;
        }
        field = value.get<T>();
    }

    // May be absent: no line for that.
    void operator()(const char* name, std::optional<CustomRemoteConfigModel>& field) const {
        // Being no template, this overload is preferred for the optional field. Null counts as
        // absent, which is also what Writer puts for an empty optional.
        if (!source.contains(name) || source[name].is_null()) return;
        const json& value = source[name];
        if (!value.is_object()) {
            engine::Log::Error(kWhere + " field '" + name + "' is not an object, ignored");
            return;
        }
        CustomRemoteConfigModel model;
        ReadList(value, "stringValues", model.stringValues);
        ReadList(value, "booleanValues", model.booleanValues);
        ReadList(value, "numberValues", model.numberValues);
        // Set even when all three lists came out empty, so an empty object gives a present but
        // empty model, distinct from none.
        field = std::move(model);
    }
};

// --- checking overrides ------------------------------------------------------------------------

template <class Model>
std::string ListProblem(const json& custom, const char* name) {
    // Stricter than ReadList: one bad entry is a problem for the whole list instead of being
    // skipped.
    if (!custom.contains(name) || custom[name].is_null()) return {};
    const json& list = custom[name];
    const std::string where = std::string("customRemoteConfig.") + name;
    if (!list.is_array()) return where + " must be a list";
    for (std::size_t i = 0; i < list.size(); ++i)
        if (!IsEntry<Model>(list[i])) return where + "[" + std::to_string(i) + "] must be {valueName, defaultValue}";
    return {};
}

std::string CustomProblem(const json& custom) {
    if (custom.is_null()) return {};
    if (!custom.is_object()) return "customRemoteConfig must be an object or null";
    // Unknown keys are turned down before any list is looked at; Reader would pass over them
    // without a word.
    for (const auto& [key, value] : custom.items())
        if (key != "stringValues" && key != "booleanValues" && key != "numberValues")
            return "customRemoteConfig has no list '" + key + "'";
    // All three checks have run before the loop starts; their order here decides which problem is
    // reported.
    for (const std::string& problem : {ListProblem<StringValueModel>(custom, "stringValues"),
                                       ListProblem<BooleanValueModel>(custom, "booleanValues"),
                                       ListProblem<NumberValueModel>(custom, "numberValues")})
        if (!problem.empty()) return problem;
    return {};
}

// Names every field it visits and the first one whose override has the wrong kind.
struct Checker {
    // The members refer to the caller's objects, which is how the names and the problem outlast
    // the visit.
    const json& overrides;
    std::set<std::string>& fields;
    std::string& problem;

    template <class T>
    void operator()(const char* name, const T& field) const {
        // Names are gathered even after a problem, while the empty() test keeps the first one. A
        // null override fails here, being no boolean, number or string.
        fields.insert(name);
        if (problem.empty() && overrides.contains(name) && !Matches(overrides[name], field))
            problem = std::string(name) + " must be " + KindName(field);
    }
    void operator()(const char* name, const std::optional<CustomRemoteConfigModel>&) const {
        fields.insert(name);
        // Null passes here, unlike for the plain fields: laid over the asset, it switches the
        // custom defaults off.
        if (problem.empty() && overrides.contains(name)) problem = CustomProblem(overrides[name]);
    }
};

// --- writing ---------------------------------------------------------------------------------

struct Writer {
    json& target;

    template <class T>
    void operator()(const char* name, const T& field) const { target[name] = field; }

    void operator()(const char* name, const std::optional<CustomRemoteConfigModel>& field) const {
        if (!field) {
            target[name] = nullptr;
            return;
        }
        // Starting from explicit arrays makes an empty list come out as [] instead of going
        // missing.
        json custom = {{"stringValues", json::array()}, {"booleanValues", json::array()}, {"numberValues", json::array()}};
        for (const auto& v : field->stringValues) custom["stringValues"].push_back({{"valueName", v.valueName}, {"defaultValue", v.defaultValue}});
        for (const auto& v : field->booleanValues) custom["booleanValues"].push_back({{"valueName", v.valueName}, {"defaultValue", v.defaultValue}});
        // The float widens to double, so 0.1 is stored as 0.10000000149011612; reading narrows it
        // back to the same float.
        for (const auto& v : field->numberValues) custom["numberValues"].push_back({{"valueName", v.valueName}, {"defaultValue", v.defaultValue}});
        target[name] = std::move(custom);
    }
};

// --- the per-application copy ----------------------------------------------------------------

std::shared_ptr<const PeloraSDKSettings> ReadAsset(const json& overrides) {
    const auto text = engine::Resources::LoadTextAsset(PeloraSDKSettings::SETTING_RESOURCES_PATH);
    if (!text) {
        engine::Log::Error(kWhere + " missing, every publisher service is off");
        return nullptr;
    }
    // With exceptions turned off, a syntax error gives a discarded value, which is no object, so
    // broken text ends in the branch below too.
    json parsed = json::parse(*text, nullptr, false);
    if (!parsed.is_object()) {
        engine::Log::Error(kWhere + " is not a JSON object, every publisher service is off");
        return nullptr;
    }
    // Whole top-level keys are replaced: a customRemoteConfig override holding only numberValues
    // drops the asset's string and boolean lists. Overrides that are not an object would throw
    // here.
    parsed.update(overrides);
    return std::make_shared<const PeloraSDKSettings>(PeloraSDKSettings::FromJson(parsed));
}

class SettingsCache : public engine::Service {
public:
    const std::shared_ptr<const PeloraSDKSettings>& Get() {
        // The flag, not the pointer, tells whether the asset was tried. A failed read leaves null
        // and is not repeated until the overrides change, so its error is not logged on every Get.
        if (!read) settings = ReadAsset(overrides);
        read = true;
        return settings;
    }
    // The new set replaces the earlier one entirely. Nothing is read yet; clearing the flag leaves
    // that to the next Get.
    void SetOverrides(json fields) {
        overrides = std::move(fields);
        read = false;
    }

private:
    json overrides = json::object();
    bool read = false;
    std::shared_ptr<const PeloraSDKSettings> settings;
};

}  // namespace

std::shared_ptr<const PeloraSDKSettings> PeloraSDKSettings::Load() {
    // Without an application there is no cache to ask, so each call parses the asset again, with
    // no overrides.
    if (!engine::Application::HasCurrent()) return ReadAsset(json::object());
    return engine::Application::Current().GetService<SettingsCache>().Get();
}

std::shared_ptr<const PeloraSDKSettings> PeloraSDKSettings::LoadOrOff() {
    // One blank record for all callers, built on first use. It stays out of the cache, so Load
    // still returns null and a caller can tell a missing asset from one with everything off.
    static const auto allOff = std::make_shared<const PeloraSDKSettings>();
    auto settings = Load();
    return settings ? settings : allOff;
}

void PeloraSDKSettings::SetOverrides(nlohmann::json fields) {
    // Needs a current application, unlike Load, and stores the fields unchecked.
    engine::Application::Current().GetService<SettingsCache>().SetOverrides(std::move(fields));
}

std::string PeloraSDKSettings::OverridesProblem(const nlohmann::json& fields) {
    if (!fields.is_object()) return "must be an object of settings fields";
    std::set<std::string> known;
    std::string problem;
    const PeloraSDKSettings blank;
    // Must run before the loop below, since the visit fills known; the blank record only supplies
    // names and types. A wrong kind is thus reported ahead of an unknown name.
    VisitFields(blank, Checker{fields, known, problem});
    if (!problem.empty()) return problem;
    for (const auto& [key, value] : fields.items())
        if (!known.contains(key)) return "has no field '" + key + "'";
    return {};
}

PeloraSDKSettings PeloraSDKSettings::FromJson(const nlohmann::json& source) {
    PeloraSDKSettings settings;
    // Without this test Reader would find no key and log a warning for every plain field; a
    // non-object gives the default record silently.
    if (!source.is_object()) return settings;
    VisitFields(settings, Reader{source});
    return settings;
}

nlohmann::json PeloraSDKSettings::ToJson() const {
    json out = json::object();
    // Fields at their defaults are written too, so reading the result back logs no missing field.
    VisitFields(*this, Writer{out});
    return out;
}

}  // namespace publisher
