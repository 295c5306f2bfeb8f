// StoreFuzz: any bytes as the game's store file. Opening must always give a usable store (a
// damaged file set aside), and what is then written must read back exactly after a reopen.
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <variant>

#include "FuzzFolder.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/store/Store.h"
#include "game/frame/StoreKeys.h"

namespace {

namespace keys = skyroutes::keys;

struct Written {
    int money = 0;
    std::uint32_t barvalBits = 0;  // compared as bits: NaN must survive too
    std::string timeSave;
};

// Values taken from the input's end (its start is the same header in every database), so odd ones
// (NaN, invalid UTF-8, inner zero bytes) get written too.
Written FromInput(const std::uint8_t* data, std::size_t size) {
    Written w;
    std::uint8_t tail[8] = {};
    const std::size_t taken = size < sizeof tail ? size : sizeof tail;
    std::memcpy(tail, data + size - taken, taken);
    std::memcpy(&w.money, tail, sizeof w.money);
    std::memcpy(&w.barvalBits, tail + 4, sizeof w.barvalBits);
    const std::size_t text = size < 64 ? size : 64;
    w.timeSave.assign(reinterpret_cast<const char*>(data + size - text), text);
    return w;
}

void ReadEverything(const engine::Store& store) {
    static_cast<void>(keys::money.Read());
    static_cast<void>(keys::barval.Read());
    static_cast<void>(keys::timeSave.Read());
    static_cast<void>(keys::level.ReadOrTaken());
    for (const auto& [key, value] : store.Dump()) static_cast<void>(engine::StoreValueTypeName(value));
}

// The bits as stored: a typed read gives the default in place of a NaN, which the file must keep all the same.
bool StoredBits(const std::string& key, std::uint32_t bits) {
    const std::optional<engine::StoreValue> value = engine::Store::Main().Get(key);
    const float* stored = value ? std::get_if<float>(&*value) : nullptr;
    return stored && std::bit_cast<std::uint32_t>(*stored) == bits;
}

bool ReadsBack(const Written& w) {
    return keys::money.Read() == w.money && StoredBits(keys::barval.name, w.barvalBits) &&
           keys::timeSave.Read() == w.timeSave && !keys::hangar.Has();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::FuzzFolder folder("store");
    folder.Clear();
    engine::DataFolder::Set(folder.Path());
    const auto file = engine::DataFolder::Join("prefs.sqlite");
    fuzz::FuzzFolder::Write(file, data, size);

    engine::Store& store = engine::Store::Main();
    fuzz::Require(store.Open(file));
    ReadEverything(store);
    const Written w = FromInput(data, size);
    keys::money.Write(w.money);
    keys::barval.Write(std::bit_cast<float>(w.barvalBits));
    keys::timeSave.Write(w.timeSave);
    keys::hangar.Delete();
    fuzz::Require(store.Save());
    store.Close();

    fuzz::Require(store.Open(file));
    fuzz::Require(ReadsBack(w));
    store.Close();
    engine::Log::ClearRecent();
    return 0;
}
