#pragma once
// The map cursor box and the field menus.
#include "shell/session.h"

namespace korvo::shell {

void cursorUp(Session& session);
void cursorDown(Session& session);
void cursorLeft(Session& session);
void cursorRight(Session& session);
void resetMapCursor(Session& session);
void smallMapCursor(Session& session);
void setLabelSize(Session& session);
void drawMapCursor(Session& session);
// Takes the cursor box off the map screen (restores what lies under it).
void hideMapCursor(Session& session);
void paintFieldChoice(Session& session, std::uint8_t attribute);
void paintAllChoices(Session& session);

}  // namespace korvo::shell
