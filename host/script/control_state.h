// What a scenario can read of a control: its properties by name as values
// (`text`, `enabled`, `visible`, `x`, `y`, `width`, `height`; `date` of a
// date field; `totalitems` and `items` of a list box; `readonly` of a
// DataWindow) and a one-line summary of its content for `show`. A property
// the control's kind lacks is a ScenarioError.
#pragma once

#include <string>

#include "runtime/ui/control.h"
#include "runtime/value/value.h"

namespace host::script {

rt::Value control_property(const rt::ui::Control& c, const std::string& property);
// The caption, text, date, items or rows the control shows.
std::string control_content(const rt::ui::Control& c);

}  // namespace host::script
