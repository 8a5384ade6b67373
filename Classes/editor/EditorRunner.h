#pragma once
// What the desktop runner needs of the editor: opening it on the level picker
// and a JSON picture of its state with the live rows of its touch table.

#include <json/json.h>

class Editor_Enter_Layer;

/// Opens the editor on the level picker, as whoever opens it must.
void EnterEditorForRunner();
/// The editor layer of the running scene, or null.
Editor_Enter_Layer* RunningEditor();
/// View, level, base values, waves, barriers, the field with the keyboard and
/// `hitAreas`: each live row of the view's touch table with its view, member
/// name, code (-1: a field or a drop target, which store no code) and
/// rectangle (lower-left corner and size in frame pixels).
Json::Value EditorDump(const Editor_Enter_Layer& editor);
