/*
 * Passes one call on to the three view templates and the picture set, so a single Register covers
 * the screens and their textures.
 */
#include "app/templates/PublisherTemplates.h"

#include "app/templates/GDPRViewTemplate.h"
#include "app/templates/PrivacySettingsViewTemplate.h"
#include "app/templates/PublisherPictures.h"
#include "app/templates/RateUsViewTemplate.h"

namespace skyroutes {

void PublisherTemplates::Register() {
    GDPRViewTemplate::Register();
    PrivacySettingsViewTemplate::Register();
    RateUsViewTemplate::Register();
    PublisherPictures::Register();
}

}  // namespace skyroutes
