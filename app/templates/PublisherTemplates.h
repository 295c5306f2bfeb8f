// PublisherTemplates: registers every screen the publisher services load by path.
#pragma once

namespace skyroutes {

struct PublisherTemplates {
    static void Register();
};

}  // namespace skyroutes
