// City: one city of the world as data: its name, where it lies and the pictures of its new-city
// panel (sprite names the renderer draws itself).
#pragma once

namespace skyroutes::content {

struct City {
    const char* name;
    float latitude;   // degrees, north positive
    float longitude;  // degrees, east positive
    const char* badge = "circle";     // the new-city panel's badge
    const char* picture = "rounded";  // the picture inside the badge
};

}  // namespace skyroutes::content
