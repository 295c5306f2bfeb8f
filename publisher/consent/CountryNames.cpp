// CountryNames: the "3166-1" list of the iso-codes JSON, code "alpha_2" and English "name".
#include "publisher/consent/CountryNames.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/io/JsonFile.h"

namespace publisher {

namespace {
// Turns country codes into countries through one shared table that is filled lazily: FromCode
// looks in Names, which calls Read only while the table is unread, and Named falls back on the
// bare code. SetSource empties the table and marks it unread, so the next lookup loads the new
// file. Codes are put in upper case both when stored and when looked up, so "de" and "DE" find the
// same entry.
std::string Upper(std::string_view code) {
    std::string upper(code);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return upper;
}
}  // namespace

CountryNames::Table& CountryNames::table() {
    static Table instance;
    return instance;
}

void CountryNames::SetSource(std::filesystem::path file) {
    Table& t = table();
    t.source = std::move(file);
    t.read = false;
    t.names.clear();
}

const std::unordered_map<std::string, std::string>& CountryNames::Names() {
    Table& t = table();
    if (!t.read) Read(t);
    return t.names;
}

void CountryNames::Read(Table& t) {
    // Marked before the file is opened, so a failed read is neither repeated nor logged again by
    // later lookups.
    t.read = true;
    std::string error;
    const auto json = engine::JsonFile::ReadJson(t.source, &error);
    const std::string where = "CountryNames: [" + t.source.string() + "]";
    if (!json) {
        engine::Log::Error(where + " cannot be read (" + error + "), no country has a name");
        return;
    }
    const auto list = json->find("3166-1");
    if (list == json->end() || !list->is_array()) {
        engine::Log::Error(where + " has no \"3166-1\" list, no country has a name");
        return;
    }
    for (const auto& entry : *list) {
        if (!entry.is_object()) continue;
        const auto code = entry.find("alpha_2");
        const auto name = entry.find("name");
        if (code == entry.end() || name == entry.end() || !code->is_string() || !name->is_string()) continue;
        // emplace keeps the first name when a code occurs twice.
        t.names.emplace(Upper(code->get<std::string>()), name->get<std::string>());
    }
}

std::optional<Country> CountryNames::FromCode(std::string_view code) {
    const std::string upper = Upper(code);
    const auto& names = Names();
    const auto it = names.find(upper);
    if (it == names.end()) return std::nullopt;
    return Country{upper, it->second};
}

Country CountryNames::Named(std::string_view code) {
    if (auto country = FromCode(code)) return *country;
    // An unknown "xx" becomes code "XX" with an empty name, and its Empty() is still false.
    return Country{Upper(code), ""};
}

}  // namespace publisher
