#pragma once
// Scripted input for the runner: one event a line, "FRAME kind args".
//   FRAME down X Y | FRAME move X Y | FRAME up X Y   (frame pixels, origin bottom-left)
//   FRAME accel X Y Z | FRAME background | FRAME foreground | FRAME back
//   FRAME text STRING  (the rest of the line after one space, UTF-8, '#' included)
//   FRAME key return | FRAME key backspace   (to the field that holds the keyboard)
// '#' starts a comment; blank lines are skipped.

#include <string>
#include <vector>

namespace runner {

enum class InputKind { Down, Move, Up, Accel, Background, Foreground, Back, Text, Key };

struct InputEvent {
  long frame = 0;
  InputKind kind = InputKind::Down;
  double x = 0, y = 0, z = 0;
  /// Typed text of a Text event; "return" or "backspace" for a Key event.
  std::string text;
};

/// Parses the whole script; on failure the error names the line and the fault.
/// Events are returned in file order; frames must not go backwards.
bool parseInputScript(const std::string& text, std::vector<InputEvent>* out, std::string* error);

}  // namespace runner
