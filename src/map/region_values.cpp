/*
 * Gathers the current label settings and data values into a LabelRun. Its values are a view of the
 * thematic entries, not a copy, so a run must not outlive a change to their storage.
 */
#include "map/region_values.h"

#include "common/number_text.h"
#include "shell/settings_words.h"

namespace korvo::map {

bool regionValuesLoaded(const Session& session) { return session.thematic.variableLoaded; }

std::span<const float> regionValues(const Session& session) { return session.thematic.values.entries; }

LabelRun currentLabelRun(const Session& session) {
  LabelRun run;
  // Any kind other than 1 means names.
  run.kind = session.map.labels.kind == 1 ? LabelKind::Data : LabelKind::Names;
  run.sizeIndex = session.map.labels.sizeIndex;
  run.values = regionValues(session);
  run.style = common::numberStyleOf(shell::settingsWord(session, shell::SettingsWord::LegendValueStyle));
  return run;
}

}  // namespace korvo::map
