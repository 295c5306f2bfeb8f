// The driver's store commands: typed writes and reads, missing keys and the dump.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/driver/Driver.h"
#include "engine/store/Store.h"

using namespace engine;

namespace {

// Sends store commands and compares the serialized replies as exact text, so field order, type
// names and the written form of numbers are all part of the check. The typed cases write a key and
// read it back through the driver, while the other tests look into Store::Main() or fill it
// directly. That store is shared, so it is emptied before and after each test to keep keys from
// leaking between them.
class DriverStore : public ::testing::Test {
protected:
    void SetUp() override { Store::Main().DeleteAll(); }
    void TearDown() override { Store::Main().DeleteAll(); }
    std::string Send(const std::string& line) { return Driver::Serialize(Driver::Current().Handle(line)); }

    Application app;
};

// Both strings are pieces of a JSON object without braces, which the test splices into a whole
// request and a whole reply.
struct TypedCase {
    std::string set;   // the "type" and "value" fields of store.set
    std::string read;  // what store.get answers afterwards
};
void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.set; }

class DriverStoreTyped : public DriverStore, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(DriverStoreTyped, AValueSetReadsBackWithItsType) {
    // Asserted, so a refused write stops here and is not reported as a wrong read.
    ASSERT_EQ(Send(R"({"cmd":"store.set","key":"k",)" + GetParam().set + "}"), R"({"ok":true})");
    EXPECT_EQ(Send(R"({"cmd":"store.get","key":"k"})"), R"({"ok":true,)" + GetParam().read + "}");
}

// -2147483648 is the lowest 32-bit int. 7.0 is whole, so it is accepted as an int and read back as
// 7, while 3 stored as a float comes back as 3.0. A float can't hold 0.1 exactly, yet the reply
// must say 0.1 and not the longer digits of its double value. An empty string counts as a value,
// not as a missing key.
INSTANTIATE_TEST_SUITE_P(
    Types, DriverStoreTyped,
    ::testing::Values(TypedCase{R"("type":"int","value":-2147483648)", R"("type":"int","value":-2147483648)"},
                      TypedCase{R"("type":"int","value":7.0)", R"("type":"int","value":7)"},
                      TypedCase{R"("type":"float","value":0.1)", R"("type":"float","value":0.1)"},
                      TypedCase{R"("type":"float","value":3)", R"("type":"float","value":3.0)"},
                      TypedCase{R"("type":"string","value":"Zürich")", R"("type":"string","value":"Zürich")"},
                      TypedCase{R"("type":"string","value":"")", R"("type":"string","value":"")"}));

TEST_F(DriverStore, AValueThatDoesNotFitItsTypeIsRefusedAndNothingIsWritten) {
    // 2147483648 is one above the largest 32-bit int, and 1e39 is beyond a float's maximum of
    // about 3.4e38. The rest have a fraction, the wrong JSON type or a type name the store
    // commands don't take.
    for (const char* set : {R"("type":"int","value":2147483648)", R"("type":"int","value":1.5)",
                            R"("type":"int","value":"1")", R"("type":"float","value":1e39)",
                            R"("type":"string","value":1)", R"("type":"bool","value":true)"}) {
        const std::string reply = Send(R"({"cmd":"store.set","key":"k",)" + std::string(set) + "}");
        EXPECT_NE(reply.find(R"("ok":false)"), std::string::npos) << set;
    }
    EXPECT_FALSE(Store::Main().Has("k"));
}

TEST_F(DriverStore, AMissingKeySaysSo) {
    // A missing key is a successful answer with its own flag, not an error.
    EXPECT_EQ(Send(R"({"cmd":"store.get","key":"money"})"), R"({"ok":true,"missing":true})");
}

TEST_F(DriverStore, DumpListsEveryKeyWithItsType) {
    // Written as money, levelbar, name but dumped in key order. 0.25 is exact in binary, so it
    // prints unchanged.
    Store::Main().SetInt("money", 700);
    Store::Main().SetFloat("levelbar", 0.25f);
    Store::Main().SetString("name", "Oslo");
    EXPECT_EQ(Send(R"({"cmd":"store.dump"})"),
              R"({"ok":true,"store":{"levelbar":{"type":"float","value":0.25},)"
              R"("money":{"type":"int","value":700},"name":{"type":"string","value":"Oslo"}}})");
}

}  // namespace
