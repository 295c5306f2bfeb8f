// City: one city of the world as data: its name and where it lies.
#pragma once

namespace skyroutes::content {

struct City {
    const char* name;
    float latitude;   // degrees, north positive
    float longitude;  // degrees, east positive
};

}  // namespace skyroutes::content
