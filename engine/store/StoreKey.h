// StoreKey<T>: one key of the persistent store with its type, its value when missing and the value
// a reader puts in place of a stored 0, so that a key's literal and defaults are written once.
// KeyFamily<T> builds keys as prefix + number ("price" and 12 give "price12").
#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/store/Store.h"

namespace engine {

template <class T>
struct StoreKey {
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, std::string>,
                  "the store holds 32-bit integers, 32-bit floats and strings");

    std::string name;
    T whenMissing{};
    T takenAs = whenMissing;  // what a stored 0 stands for; applied in memory, never written back

    T Read() const {
        Store& store = Store::Main();
        if constexpr (std::is_same_v<T, int>) return store.GetInt(name, whenMissing);
        else if constexpr (std::is_same_v<T, float>) return store.GetFloat(name, whenMissing);
        else return store.GetString(name, whenMissing);
    }
    // Read, with a 0 replaced by `takenAs`.
    T ReadOrTaken() const {
        T value = Read();
        if constexpr (std::is_same_v<T, std::string>) return value.empty() ? takenAs : value;
        else return value == T{} ? takenAs : value;
    }
    void Write(const T& value) const {
        Store& store = Store::Main();
        if constexpr (std::is_same_v<T, int>) store.SetInt(name, value);
        else if constexpr (std::is_same_v<T, float>) store.SetFloat(name, value);
        else store.SetString(name, value);
    }
    // For a key written every frame; the caller keeps `slot` with the key.
    void Write(const T& value, Store::Slot& slot) const {
        Store& store = Store::Main();
        if constexpr (std::is_same_v<T, int>) store.SetInt(name, value, slot);
        else if constexpr (std::is_same_v<T, float>) store.SetFloat(name, value, slot);
        else store.SetString(name, value, slot);
    }
    bool Has() const { return Store::Main().Has(name); }
    // The key holds a value, but not a T: reads give the default in its place.
    bool HoldsAnotherType() const {
        const std::optional<StoreValue> value = Store::Main().Get(name);
        return value && !std::holds_alternative<T>(*value);
    }
    void Delete() const { Store::Main().Delete(name); }
};

template <class T>
struct KeyFamily {
    std::string prefix;
    T whenMissing{};
    T takenAs = whenMissing;

    StoreKey<T> operator()(int number) const { return {prefix + std::to_string(number), whenMissing, takenAs}; }
};

}  // namespace engine
