#pragma once

#include "engine/scene/scene_object.h"

namespace polvera {

class GDPR_Consent_Quarlex;

/// The privacy notices and the consent question, on their own canvas under host: host is their common parent, which
/// closing hides, so that a panel asked for later shows only once host is made visible again.
void AddConsentPanels(SceneObject& host, GDPR_Consent_Quarlex& consent);

}  // namespace polvera
