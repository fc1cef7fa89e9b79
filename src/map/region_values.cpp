#include "map/region_values.h"

#include "common/number_text.h"
#include "shell/shell_state.h"

namespace korvo::map {

namespace {

constexpr int kNumberStyleWord = 15;  // Options: legend value style

}  // namespace

bool regionValuesLoaded(const Session& session) { return session.thematic.variableLoaded; }

std::span<const float> regionValues(const Session&) { return {}; }

LabelRun currentLabelRun(const Session& session) {
  LabelRun run;
  run.kind = session.map.labels.kind == 1 ? LabelKind::Data : LabelKind::Names;
  run.sizeIndex = session.map.labels.sizeIndex;
  run.values = regionValues(session);
  run.style = common::numberStyleOf(session.shell.workspace.settingsBlock[kNumberStyleWord]);
  return run;
}

}  // namespace korvo::map
