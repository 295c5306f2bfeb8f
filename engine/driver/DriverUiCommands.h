// DriverUiCommands: the driver's view of the scene and its input: buttons, click, texts, tap,
// link, type, node, pointer and key. Scene order is the active scene, then the scene of nodes kept across loads.
#pragma once

#include <string>
#include <vector>

#include "engine/driver/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLink.h"

namespace engine {

class DriverUiCommands {
public:
    static void Register(Driver& driver);

private:
    static Driver::Reply Buttons(const DriverRequest& request);
    static Driver::Reply Click(const DriverRequest& request);
    static Driver::Reply Texts(const DriverRequest& request);
    static Driver::Reply Tap(const DriverRequest& request);
    static Driver::Reply Link(const DriverRequest& request);
    static Driver::Reply Type(const DriverRequest& request);
    static Driver::Reply NodeInfo(const DriverRequest& request);
    static Driver::Reply Pointer(const DriverRequest& request);
    static Driver::Reply Key(const DriverRequest& request);

    // Every enabled T on an active node, in scene order.
    template <class T>
    static std::vector<T*> ActiveInScenes();
    // The texts of the active labels under a button, its own first.
    static std::vector<std::string> Labels(const Button& button);
    // The one button a click means; throws DriverError naming what did not match.
    static Button& ChooseButton(const DriverRequest& request);

    struct LabelLink {
        Text* label = nullptr;
        TextLink link;
    };
    // The one link a request means, by "id", shown "text" and "index"; throws naming what did not match.
    static LabelLink ChooseLink(const DriverRequest& request);
    // The field named by "path" (focused as a tap on it would), else the focused one.
    static InputField& FieldToTypeInto(const DriverRequest& request);
};

}  // namespace engine
