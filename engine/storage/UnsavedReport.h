#pragma once

namespace engine {

/// For the end of a session: saves what still can be saved, then logs one line naming what the
/// running World could not save (preferences and events). True when everything was saved.
bool ReportUnsaved();

}  // namespace engine
