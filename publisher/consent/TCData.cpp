// TCData: the record's JSON form, property names as the consent readers know them.
#include "publisher/consent/TCData.h"

#include "publisher/consent/RecordJson.h"

namespace Pelora::CMP {

// Turns a consent record into JSON and back. An ordered_json object keeps its members in the order
// they are added, so the order of the lines here is the order in the output. The two directions do
// not mirror each other: writing covers more members than reading, and those not read back, such
// as tcString and cmpId, keep the value the object already had.
void to_json(nlohmann::ordered_json& json, const TCData& data) {
    json = nlohmann::ordered_json::object();
    json["tcString"] = data.tcString;
    json["acString"] = data.acString;
    json["tcfPolicyVersion"] = data.tcfPolicyVersion;
    json["cmpId"] = data.cmpId;
    json["cmpVersion"] = data.cmpVersion;
    json["gdprApplies"] = data.gdprApplies;
    json["eventStatus"] = OptionalText(data.eventStatus);
    json["cmpStatus"] = OptionalText(data.cmpStatus);
    json["listenerId"] = data.listenerId;
    json["isServiceSpecific"] = data.isServiceSpecific;
    json["useNonStandardTexts"] = data.useNonStandardTexts;
    json["publisherCC"] = data.publisherCC;
    json["purposeOneTreatment"] = data.purposeOneTreatment;
    json["purposes"] = data.purposes;
    json["vendors"] = data.vendors;
    json["legitimateInterests"] = data.legitimateInterests;
    json["IsAlreadyAsked"] = data.IsAlreadyAsked;
}

void from_json(const nlohmann::ordered_json& json, TCData& data) {
    RequireObject(json, "the consent record");
    // Members are assigned one after another, so a throw at a later one leaves data partly
    // changed; use it only after a full read.
    ReadMember(json, "gdprApplies", data.gdprApplies);
    ReadMember(json, "eventStatus", data.eventStatus);
    ReadMember(json, "cmpStatus", data.cmpStatus);
    ReadMember(json, "listenerId", data.listenerId);
    ReadMember(json, "purposes", data.purposes);
    ReadMember(json, "vendors", data.vendors);
    ReadMember(json, "legitimateInterests", data.legitimateInterests);
    ReadMember(json, "IsAlreadyAsked", data.IsAlreadyAsked);
}

}  // namespace Pelora::CMP
