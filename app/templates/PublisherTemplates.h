// PublisherTemplates: registers every screen the publisher services load by path, and the
// pictures they show.
#pragma once

namespace skyroutes {

struct PublisherTemplates {
    static void Register();
};

}  // namespace skyroutes
