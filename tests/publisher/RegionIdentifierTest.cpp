// The region check: the IP lookup's answers and failures against a loopback service, the system
// region it falls back to, the names it compares, and the addresses it asks.
#include "publisher/consent/RegionIdentifier.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "ConsentTest.h"
#include "CountryServer.h"
#include "ScopedLocale.h"
#include "publisher/consent/CheckGDPRCountry.h"

namespace publisher::test {
namespace {

// Points a region detection at a loopback service, waits for its callback and reads the country
// from the static RegionIdentifier::region, which CheckGDPRCountry then judges. A scoped locale
// supplies the system region, chosen to differ from the service's answer so that the result shows
// which of the two decided. The tests of the country table need no lookup: they compare names
// directly, write the region themselves or replace the country list through
// CountryNames::SetSource.
constexpr const char* kFetched = "Fetched IP's country";
constexpr const char* kFallback = "Couldn't fetch the country IP, using system region";
// The 27 member states of the European Union and the United Kingdom.
const std::set<std::string> kAsked = {"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE",
                                      "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB"};

class RegionCheck : public ConsentTest {
protected:
    // Runs one detection against `host`; the country it settled on.
    Country Detect(const std::string& host, float timeoutSeconds = 5.0f) {
        RegionIdentifier::hostOverride = host;
        RegionIdentifier& identifier = scene().CreateNode("Region").AddComponent<RegionIdentifier>();
        identifier.timeoutSeconds = timeoutSeconds;
        bool done = false;
        identifier.SetCurrentRegion([&done] { done = true; });
        // The wait gives up after ten real seconds, longer than the default lookup timeout of
        // five, so a stalled lookup can still end in its fallback. EXPECT is needed here because a
        // fatal ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(StepUntil([&done] { return done; }));
        return RegionIdentifier::region;
    }
};

TEST_F(RegionCheck, TheServiceAnswerDecidesWhenItNamesACountry) {
    // No case below answers FR, so a fallback to this locale would show up as a wrong code.
    const ScopedLocale france("fr_FR.UTF-8");
    const struct {
        std::string body;
        std::string code;
        bool asked;
    } cases[] = {
        {"DE", "DE", true},
        {"us\n", "US", false},
        {" GB \r\n", "GB", true},
        {"JP", "JP", false},
    };
    for (const auto& c : cases) {
        engine::Log::ClearRecent();
        CountryServer service({200, c.body});
        // The answer is trimmed and upper-cased before it is looked up: "us\n" gives US and " GB
        // \r\n" gives GB.
        EXPECT_EQ(Detect(service.Host()).code, c.code) << c.body;
        // Judges the region that Detect has just stored, so it has to follow that call.
        EXPECT_EQ(CheckGDPRCountry::CheckCountryForGDPR(), c.asked) << c.body;
        EXPECT_TRUE(Logged(kFetched)) << c.body;
        EXPECT_FALSE(Logged(kFallback)) << c.body;
    }
}

TEST_F(RegionCheck, AnyFailureFallsBackToTheSystemRegionWithItsReasonInTheLog) {
    const ScopedLocale france("fr_FR.UTF-8");
    const struct {
        const char* what;
        CountryServer::Answer answer;
        const char* reason;  // null: no reason line
    } cases[] = {
        {"server error", {500, "DE"}, "country lookup failed"},
        {"garbage", {200, "<html>\x01 not a country</html>"}, "answered [<html>\\x01 not a country</h...], which is not a known country code"},
        {"unknown code", {200, "XZ"}, "answered [XZ], which is not a known country code"},
        {"empty", {200, ""}, nullptr},
        {"stall", {200, "DE", true}, "country lookup failed"},
    };
    for (const auto& c : cases) {
        engine::Log::ClearRecent();
        CountryServer service(c.answer);
        // The short timeout keeps the stalled case quick. The server error carries DE as its body,
        // so getting FR also shows that the status is heeded before the text.
        const Country region = Detect(service.Host(), 0.5f);
        EXPECT_EQ(region.code, "FR") << c.what;
        EXPECT_EQ(region.englishName, "France") << c.what;
        EXPECT_TRUE(CheckGDPRCountry::CheckCountryForGDPR()) << c.what;
        EXPECT_TRUE(Logged(kFallback)) << c.what;
        EXPECT_FALSE(Logged(kFetched)) << c.what;
        // The garbage case fixes how a bad answer is quoted: the first 24 characters of the body,
        // then dots, with the control byte spelled out as \x01. An empty answer has no reason line
        // at all, so there the count of the class's own lines must be zero.
        if (c.reason) EXPECT_TRUE(Logged(c.reason)) << c.what;
        else EXPECT_EQ(CountLogged("RegionIdentifier:"), 0) << c.what;
    }
}

TEST_F(RegionCheck, AClosedPortOrABadHostAlsoFallsBack) {
    const ScopedLocale germany("de_DE.UTF-8");
    // The first host is well formed but nothing should listen on its port; the others are not
    // plain host names, the kind for which LookupUrl returns an empty string.
    for (const char* host : {"127.0.0.1:1", "", "evil.example/steal?x=", "two words"}) {
        engine::Log::ClearRecent();
        EXPECT_EQ(Detect(host).code, "DE") << host;
        EXPECT_TRUE(Logged(kFallback)) << host;
    }
}

TEST_F(RegionCheck, WithoutAnyRegionTheUnitedStatesIsAssumedAndNotAsked) {
    const ScopedLocale none("C.UTF-8");
    // The same result is expected before a detection has run and after one that found no region.
    EXPECT_FALSE(CheckGDPRCountry::CheckCountryForGDPR());
    Detect("127.0.0.1:1");
    EXPECT_TRUE(RegionIdentifier::region.Empty());
    EXPECT_FALSE(CheckGDPRCountry::CheckCountryForGDPR());
}

TEST_F(RegionCheck, ACountryWhoseNameIsWrittenDifferentlyIsNotAsked) {
    // This list gives CZ a name the table does not use, and the code alone does not make up for
    // it. Slovakia keeps its usual name and is asked, which shows that the replacement list is in
    // use.
    const auto names = Dir("names") / "iso_3166-1.json";
    ASSERT_TRUE(engine::JsonFile::WriteText(names, R"({"3166-1": [{"alpha_2": "CZ", "name": "Czech Republic"},
                                                               {"alpha_2": "SK", "name": "Slovakia"}]})"));
    CountryNames::SetSource(names);
    CountryServer czech({200, "CZ"});
    EXPECT_EQ(Detect(czech.Host()).englishName, "Czech Republic");
    EXPECT_FALSE(CheckGDPRCountry::CheckCountryForGDPR());
    CountryServer slovak({200, "SK"});
    Detect(slovak.Host());
    EXPECT_TRUE(CheckGDPRCountry::CheckCountryForGDPR());
}

TEST_F(RegionCheck, TheTableNamesTheTwentySevenMemberStatesAndTheUnitedKingdomAsTheCountryListDoes) {
    // Checks one direction only, that each name in the table belongs to one of the 28 codes; a
    // country missing from the table is caught by the next test.
    for (const auto& [name, callingCode] : CheckGDPRCountry::countryCodesMapping) {
        bool listed = false;
        for (const std::string& code : kAsked) listed = listed || CountryNames::Named(code).englishName == name;
        EXPECT_TRUE(listed) << name << " (+" << callingCode << ")";
    }
    EXPECT_FALSE(CheckGDPRCountry::NeedsConsent("Switzerland"));
    // Names are compared with case, so a lower-case spelling does not match.
    EXPECT_FALSE(CheckGDPRCountry::NeedsConsent("germany"));
}

// Both ways round: every one of the 28 countries asks, and every other country of the list (their
// neighbours among them) does not, so a country of the table swapped for another shows.
TEST_F(RegionCheck, ExactlyTheTwentyEightCountriesOfTheCountryListAreAsked) {
    const std::optional<nlohmann::json> list = engine::JsonFile::ReadJson(CountryNames::kDefaultSource);
    ASSERT_TRUE(list && list->contains("3166-1"));
    std::set<std::string> asked;
    int countries = 0;
    for (const nlohmann::json& country : (*list)["3166-1"]) {
        const std::string code = country.value("alpha_2", "");
        // Written directly, without a lookup, so the whole list can be tried quickly.
        RegionIdentifier::region = CountryNames::Named(code);
        ++countries;
        EXPECT_EQ(CheckGDPRCountry::CheckCountryForGDPR(), kAsked.contains(code)) << code << " " << RegionIdentifier::region.englishName;
        if (CheckGDPRCountry::CheckCountryForGDPR()) asked.insert(code);
    }
    EXPECT_EQ(asked, kAsked);
    // A list cut down to the asked countries would pass the comparison above; the count makes sure
    // many others were tried too.
    EXPECT_GT(countries, 200);
}

TEST_F(RegionCheck, AMissingCountryListIsLoggedOnceAndNamesNothing) {
    CountryNames::SetSource(Dir("names") / "missing.json");
    EXPECT_FALSE(CountryNames::FromCode("DE").has_value());
    // Without a list the code is still kept and upper-cased, but the name stays empty. This second
    // query must not log the failure again.
    EXPECT_EQ(CountryNames::Named("de"), (Country{"DE", ""}));
    EXPECT_EQ(CountLogged("missing.json] cannot be read"), 1);
}

TEST_F(RegionCheck, TheLookupGoesOverHttpsExceptOnTheLoopback) {
    EXPECT_EQ(RegionIdentifier::LookupUrl("ipapi.co"), "https://ipapi.co/country/");
    EXPECT_EQ(RegionIdentifier::LookupUrl("geo.example:8443"), "https://geo.example:8443/country/");
    EXPECT_EQ(RegionIdentifier::LookupUrl("127.0.0.1:8080"), "http://127.0.0.1:8080/country/");
    EXPECT_EQ(RegionIdentifier::LookupUrl("localhost"), "http://localhost/country/");
    // Starting with "127." is not enough to count as loopback, so this name still gets https.
    EXPECT_EQ(RegionIdentifier::LookupUrl("127.evil.example"), "https://127.evil.example/country/");
    // An empty result means that no URL is built for a host that is blank or holds a space, slash,
    // question mark or at sign.
    for (const char* bad : {"", "a/b", "user@host", "host?q", "a b"}) EXPECT_EQ(RegionIdentifier::LookupUrl(bad), "") << bad;
}

}  // namespace
}  // namespace publisher::test
