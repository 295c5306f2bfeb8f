// The catalogue of every key the game keeps in the persistent store: each key's literal, type,
// value when missing and the value a stored 0 is taken as, written here once. n is an airport's
// number, s a plane's purchase number, c the hangar's plane number, i a list position.
#pragma once

#include <string>

#include "engine/store/StoreKey.h"

namespace skyroutes::keys {

using engine::KeyFamily;
using engine::StoreKey;

// --- game frame and city progression -----------------------------------------------------------
inline const StoreKey<int> level{"level", 1};
inline const StoreKey<int> money{"money", 0};
inline const StoreKey<int> sound{"sound", 1};          // 1 = on; any other value is off
inline const StoreKey<int> vibration{"vibration", 1};  // 1 = on; any other value is off
inline const StoreKey<int> hangarGM{"hangarGM", 0};    // the scene was restarted with the hangar open
inline const StoreKey<int> hangar{"hangar", 0};        // the hangar is open
inline const StoreKey<int> levelSession{"levelSession", 0};  // only ever deleted
inline const StoreKey<int> airport{"airport", 0, 1};   // highest unlocked city index

// --- airports, flights and plane cards ---------------------------------------------------------------
inline const KeyFamily<float> savespd{"savespd"};                // + n
inline const KeyFamily<float> savefaketime{"savefaketime"};      // + n
inline const KeyFamily<float> maxtimeAirport{"maxtimeAirport"};  // + n
inline const KeyFamily<int> order{"order"};                      // + n; 0 = no plane
inline const KeyFamily<int> price{"price"};                      // + n
// An airport's plane-tier key is a literal set on each airport in the scene.
inline StoreKey<int> PlaneTier(std::string literal) { return {std::move(literal), 0}; }

inline const StoreKey<int> targetListCount{"TargetList_Count", 0};
inline const StoreKey<int> startListCount{"StartList_Count", 0};
inline const StoreKey<int> typeListCount{"TypeList_Count", 0};
inline const StoreKey<int> orderListCount{"OrderList_Count", 0};
inline const KeyFamily<int> targetList{"TargetList_"};  // + i
inline const KeyFamily<int> startList{"StartList_"};    // + i
inline const KeyFamily<int> typeList{"TypeList_"};      // + i
inline const KeyFamily<int> orderList{"OrderList_"};    // + i

inline const KeyFamily<float> slider{"slider"};       // + s
inline const KeyFamily<int> takemoney{"takemoney"};   // + s
inline const KeyFamily<int> sp{"sp", 0, 55};          // + s
inline const KeyFamily<int> in{"in", 0, 5};           // + s
inline const KeyFamily<int> di{"di", 0, 5};           // + s

inline const StoreKey<std::string> timeSave{"timeSave", ""};  // absent: no time away is computed
inline const StoreKey<int> devam{"Devam", 0};
inline const StoreKey<float> barval{"barval", 0.0f};

// --- fleet and economy -------------------------------------------------------------------------------
inline const StoreKey<float> priceOne{"price-one-key", 0.0f, 500.0f};
inline const StoreKey<float> priceTwo{"price-two-key", 0.0f, 2500.0f};
inline const StoreKey<float> priceThree{"price-three-key", 0.0f, 3200.0f};
inline const StoreKey<float> priceFour{"price-four-key", 0.0f, 5000.0f};

inline const KeyFamily<int> wingMoney{"wingMoney", 0, 90};      // + c
inline const KeyFamily<int> engineMoney{"engineMoney", 0, 120};  // + c
inline const KeyFamily<int> fuelMoney{"fuelMoney", 0, 120};      // + c
inline const KeyFamily<int> staffMoney{"staffMoney", 0, 125};    // + c
inline const KeyFamily<int> chairMoney{"chairMoney", 0, 130};    // + c
inline const KeyFamily<int> wingLevel{"wingLevel", 0, 4};        // + c
inline const KeyFamily<int> engineLevel{"engineLevel", 0, 1};    // + c
inline const KeyFamily<int> fuelLevel{"fuelLevel", 0, 1};        // + c
inline const KeyFamily<int> staffLevel{"staffLevel", 0, 1};      // + c
inline const KeyFamily<int> chairLevel{"chairLevel", 0, 4};      // + c

inline const KeyFamily<float> planeSpeed{"plane-speed", 0.0f, 55.0f};   // + s
inline const KeyFamily<float> planeIncome{"plane-income", 0.0f, 5.0f};  // + s
inline const KeyFamily<float> planeDis{"plane-dis", 0.0f, 5.0f};        // + s

// --- player preferences beyond sound and vibration ---------------------------------------------------
// Each reads its default when absent or out of range, so an older save loads as it always did.
inline const StoreKey<int> textSize{"text-size", 100};        // per cent: 100, 125 or 150
inline const StoreKey<int> reduceMotion{"reduce-motion", 0};  // 1 = shortened decorative motion
inline const StoreKey<int> landingNotices{"landing-notices", 1};  // 1 = desktop notices while hidden

// --- tutorial ----------------------------------------------------------------------------------------
inline const StoreKey<int> tuto{"Tuto", 0};
inline const StoreKey<int> tuto2{"Tuto2", 0};
inline const StoreKey<int> tutorialSample{"tutorial-sample", 0};

// --- publisher services ----------------------------------------------------------------------------
// The publisher layer never includes the game: the app hands these to it at start-up.
inline const StoreKey<float> sessionNumber{"sessionNumber", 0.0f};
inline const StoreKey<int> gdpr{"GDPR", 0};
inline const StoreKey<std::string> iabCmpPresent{"IABConsent_CMPPresent", ""};
inline const StoreKey<std::string> iabConsentString{"IABConsent_ConsentString", ""};
inline const StoreKey<std::string> iabParsedPurposeConsents{"IABConsent_ParsedPurposeConsents", ""};
inline const StoreKey<std::string> iabParsedVendorConsents{"IABConsent_ParsedVendorConsents", ""};
inline const StoreKey<std::string> iabSubjectToGdpr{"IABConsent_SubjectToGDPR", ""};
inline const StoreKey<std::string> useNonStandardStacks{"UseNonStandardStacks", ""};

}  // namespace skyroutes::keys
